// calvane-banc feuille : une feuille d'exercices à imprimer, en PDF A4. Les questions sont
// choisies parmi les exercices donnés (par indice de l'arbre, d'exercice ou de thème, ou par
// chapitre) à partir de la graine : la même commande donne toujours le même fichier, octet
// pour octet. La feuille de l'élève porte un en-tête (titre, nom, prénom, classe, date, total
// des points), puis les questions tassées dans l'ordre tiré : les énoncés, les figures, les
// tableaux, une ligne de réponse par champ et des lignes pour les calculs en proportion de ce
// que la question demande. Le corrigé, sur une nouvelle page, donne pour chaque question la
// réponse attendue écrite comme l'élève doit l'écrire, puis les lignes de la solution. Avec
// --versions N, N feuilles des mêmes questions avec d'autres tirages et un autre ordre, les
// feuilles d'abord, les corrigés ensuite. Tout est dessiné par le moteur d'affichage de
// l'écran. La réponse du corrigé est soumise au programme, qui doit la juger exacte ; sinon
// la feuille est écrite quand même et la commande sort avec 1.

#include "analysis/jugement/verdict.h"
#include "analysis/nombres/hasard.h"
#include "core/arbres/arbreexercices.h"
#include "core/clelien.h"
#include "core/controles/champsaisie.h"
#include "core/exercice/cases.h"
#include "core/exercice/exercice.h"
#include "core/exercice/reponsemodele.h"
#include "core/exercice/soumission.h"
#include "core/identifiants.h"
#include "display/texte/textemarque.h"
#include "tools/banc/applicationqt.h"
#include "tools/banc/arguments.h"
#include "tools/banc/choixfeuille.h"
#include "tools/banc/commandes.h"
#include "tools/banc/environnementbanc.h"
#include "tools/banc/feuilles.h"
#include "tools/banc/messagesqt.h"
#include "tools/banc/miseenpagepdf.h"
#include "tools/banc/papierexercice.h"
#include "tools/banc/questionposee.h"
#include "tools/banc/themesarbre.h"

#include <nlohmann/json.hpp>

#include <QHashFunctions>

#include <algorithm>
#include <cstdint>
#include <iostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

using json = nlohmann::json;

constexpr int questionsParDefaut = 10;
constexpr int questionsMaximum = 200;
constexpr int ecartQuestions = 14;
constexpr int versionsMaximum = 10;
// L'écart des graines de deux versions : leurs tirages ne se recouvrent pas avec ceux des
// graines voisines qu'un enseignant essaierait.
constexpr std::uint64_t ecartGrainesVersions = 1000003;

// Les nombres d'une liste « 1,2 » ; chaque option peut aussi être répétée.
std::vector<long long> entiersDeListes(const Arguments& arguments, const std::string& nom) {
    std::vector<long long> entiers;
    for (const std::string& liste : arguments.valeurs(nom)) {
        std::stringstream flux(liste);
        std::string morceau;
        while (std::getline(flux, morceau, ',')) {
            entiers.push_back(Arguments::entier(nom, morceau));
        }
    }
    return entiers;
}

// Les feuilles de l'arbre demandées, sans doublon, dans l'ordre de l'arbre : l'indice d'un
// thème (chapitre, section) demande toutes les feuilles qui en descendent.
std::vector<int> exercicesDemandes(const Arguments& arguments) {
    const TarbreContenu& arbre = arbreExercices();
    std::set<int> demandes;
    for (const long long index : entiersDeListes(arguments, "exercice")) {
        if (index < 0 || index >= arbre.nombreNoeuds()) {
            throw ErreurArguments("--exercice " + std::to_string(index) +
                                  " : il faut l'indice d'un exercice ou d'un thème de l'arbre, "
                                  "de 0 à " +
                                  std::to_string(arbre.nombreNoeuds() - 1) +
                                  " (voir « calvane-banc liste »)");
        }
        for (const int feuille : feuillesSousNoeud(static_cast<int>(index))) {
            demandes.insert(feuille);
        }
    }
    const std::vector<long long> chapitres = entiersDeListes(arguments, "chapitre");
    for (const long long chapitre : chapitres) {
        for (const int index : feuillesDuChapitre(chapitreValide(chapitre))) {
            demandes.insert(index);
        }
    }
    if (demandes.empty() && chapitres.empty()) {
        for (const int index : feuillesDuChapitre(0)) {
            demandes.insert(index);
        }
    }
    return {demandes.begin(), demandes.end()};
}

// Les exercices qui ont un énoncé, avec le nombre de questions de leur série ; un exercice
// demandé par son indice qui n'en a pas encore est une erreur d'arguments. Pour une feuille
// papier seulement, les questions sans forme papier sont écartées et comptées.
std::vector<ExerciceCandidat> candidats(const std::vector<int>& exercices,
                                        const std::vector<long long>& demandesParIndice,
                                        std::uint64_t graine, bool papierSeulement,
                                        int& questionsEcartees) {
    std::vector<ExerciceCandidat> liste;
    for (const int index : exercices) {
        QuestionPosee posee(index, 1, graine);
        if (questionPosee(posee.d())) {
            ExerciceCandidat candidat{index, posee.d().nombreQuestions};
            for (int q = 1; papierSeulement && q <= candidat.nombreQuestions; ++q) {
                QuestionPosee question(index, q, graine);
                if (!aUneFormePapier(question.d())) {
                    candidat.ecartees.push_back(q);
                    ++questionsEcartees;
                }
            }
            liste.push_back(std::move(candidat));
        } else if (std::find(demandesParIndice.begin(), demandesParIndice.end(), index) !=
                   demandesParIndice.end()) {
            throw ErreurArguments("l'exercice " + std::to_string(index) +
                                  " n'a pas encore d'énoncé");
        }
    }
    return liste;
}

// Un texte simple (libellé de l'arbre, titre d'exercice) écrit en texte balisé : son trait
// d'union reste un trait d'union au lieu d'un signe moins.
std::string balise(std::string_view texte) {
    std::string sortie;
    for (const char c : texte) {
        sortie += c == '-' ? std::string("$-") : std::string(1, c);
    }
    return sortie;
}

// Les libellés des chapitres (racines de l'arbre) des questions, dans l'ordre de l'arbre.
std::vector<std::string> chapitresDe(const std::vector<QuestionChoisie>& questions) {
    const TarbreContenu& arbre = arbreExercices();
    std::set<int> racines;
    for (const QuestionChoisie& q : questions) {
        const int racine = arbre.racine(q.index);
        if (racine >= 0) {
            racines.insert(racine);
        }
    }
    std::vector<std::string> libelles;
    for (const int racine : racines) {
        libelles.push_back(balise(arbre.noeuds[racine].libelle));
    }
    return libelles;
}

std::string points(int n) {
    return std::to_string(n) + (n > 1 ? " points" : " point");
}

// « Question 3 (2 points) » puis le titre de l'exercice, et ce qu'il faut savoir des
// couleurs de la figure sur une copie en gris.
std::string enteteQuestion(int numero, const TdonneesCommunes& d) {
    const std::string couleurs = noteDeCouleurs(d);
    return "$gQuestion " + std::to_string(numero) + "$N  (" + points(d.bareme) + ")  $Q" +
           balise(d.titreExercice) + (couleurs.empty() ? "" : "$N  $i(" + couleurs + ")");
}

// Une version de la feuille : les questions dans leur ordre, et la graine de leurs tirages.
struct VersionFeuille {
    int numero = 1;
    std::uint64_t graine = 0;
    std::vector<QuestionChoisie> questions;
    int totalPoints = 0;
};

std::uint64_t graineDeVersion(std::uint64_t graine, int version) {
    return graine + ecartGrainesVersions * static_cast<std::uint64_t>(version - 1);
}

// Ce que toutes les pages d'une version répètent : son titre et sa graine, en petit au pied.
std::string piedDeVersion(const VersionFeuille& v, int versions) {
    return (versions > 1 ? "Version " + std::to_string(v.numero) + " — " : std::string()) +
           "graine " + std::to_string(v.graine);
}

// L'en-tête : le titre coupé à la largeur de la page (texte simple : rien n'y est balisé),
// les chapitres, puis pour l'élève la ligne du nom et le total des points.
void ecrireEntete(MiseEnPagePdf& page, const std::string& titre, const VersionFeuille& v,
                  int versions, const std::vector<std::string>& chapitres, bool corrige) {
    std::string titreComplet = titre;
    if (versions > 1) {
        titreComplet += " — version " + std::to_string(v.numero);
    }
    if (corrige) {
        titreComplet += " — corrigé";
    }
    page.ecrireParagraphe(titreComplet, 16, true);
    std::string ligne;
    for (const std::string& chapitre : chapitres) {
        ligne += (ligne.empty() ? "" : " ; ") + chapitre;
    }
    if (MiseEnPagePdf::largeurLigneTexte(ligne, 12, 11) <= MiseEnPagePdf::largeurUtile()) {
        page.ecrireLigne(ligne, 12, 11);
    } else {
        for (const std::string& chapitre : chapitres) {
            page.ecrireLigne(chapitre, 12, 11);
        }
    }
    page.espacer(6);
    if (corrige) {
        page.ecrireLigne("Total\u00A0: " + points(v.totalPoints), 12, 11);
    } else {
        page.ecrireLigne("Nom\u00A0: ………………………  Prénom\u00A0: ………………………  "
                         "Classe\u00A0: …………  Date\u00A0: …………",
                         12, 11);
        page.espacer(4);
        page.ecrireLigne("Note\u00A0: ………… / " + std::to_string(v.totalPoints), 12, 13);
    }
    page.filet();
    page.espacer(ecartQuestions);
}

// La hauteur de la solution d'une question : la mesure de ce qu'elle demande de l'élève.
int hauteurSolution(const QuestionChoisie& q, std::uint64_t graine);

// La feuille de l'élève : chaque question (en-tête, énoncé, lignes de réponse) reste sur une
// page ; elles se suivent dans l'ordre tiré, tassées tant qu'elles tiennent. Rend, pour
// chaque question, la page où elle commence, les objets de la figure laissés à l'élève et
// les textes imprimés de l'énoncé.
std::vector<json> ecrireEnonces(MiseEnPagePdf& page, const VersionFeuille& v) {
    std::vector<json> imprimees;
    int numero = 0;
    for (const QuestionChoisie& q : v.questions) {
        QuestionPosee posee(q.index, q.question, v.graine);
        TdonneesCommunes& d = posee.d();
        const int lignes = lignesDeReponse(d, hauteurSolution(q, v.graine));
        preparerPourLePapier(d);
        const MorceauDessin enonce = enonceSurPapier(d);
        const int hauteur = MiseEnPagePdf::hauteurLigneTexte(12) +
                            MiseEnPagePdf::hauteurPosee(enonce, 10) +
                            lignes * MiseEnPagePdf::interligneReponse;
        if (!page.tient(hauteur)) {
            page.nouvellePage();
        }
        imprimees.push_back(json{{"page", page.pages()},
                                 {"a_placer", objetsLaissesAEleve(d)},
                                 {"enonce_papier", textesSurPapier(d)}});
        page.ecrireLigne(enteteQuestion(++numero, d), 12, 11);
        page.poser(enonce, 10);
        if (page.tient(lignes * MiseEnPagePdf::interligneReponse)) {
            page.lignesDeReponse(lignes, 20);
        }
        page.espacer(ecartQuestions);
    }
    return imprimees;
}

// La réponse attendue d'une question du corrigé, sous l'en-tête de la question : la réponse
// modèle, dessinée (si `dessiner`) puis soumise au programme, qui doit la juger exacte.
json ecrireReponseAttendue(MiseEnPagePdf& page, int numero, const QuestionChoisie& q,
                           std::uint64_t graine, bool dessiner) {
    json rapport{
        {"numero", numero}, {"index", q.index}, {"question", q.question}, {"graine", graine}};
    QuestionPosee reponse(q.index, q.question, graine);
    TdonneesCommunes& d = reponse.d();
    rapport["titre"] = d.titreExercice;
    rapport["points"] = d.bareme;
    rapport["papier"] = aUneFormePapier(d);
    donnerReponseModele(d);
    json reponses = json::array();
    for (int k = 1; k <= std::min<int>(d.nombreChamps, 3); ++k) {
        reponses.push_back(champReponse(d, k)->texte);
    }
    json cases = json::array();
    for (int n = 1; n <= nombreMaxCases; ++n) {
        if (d.cases[n].active && d.cases[n].choisie) {
            cases.push_back(n);
        }
    }
    rapport["reponses"] = reponses;
    rapport["cases"] = cases;

    // La réponse est dessinée avant d'être soumise : la correction peut changer la figure.
    if (dessiner) {
        preparerPourLePapier(d);
        const MorceauDessin morceau = reponseSurPapier(d);
        const int ligne = MiseEnPagePdf::hauteurLigneTexte(12);
        if (!page.tient(2 * ligne + MiseEnPagePdf::hauteurPosee(morceau, 20))) {
            page.nouvellePage();
        }
        page.ecrireLigne(enteteQuestion(numero, d), 12, 11);
        page.ecrireLigne("$iRéponse attendue\u00A0:", 11, 11, 0, 10);
        page.poser(morceau, 20);
    }
    validerReponse(d);
    rapport["verdict"] = static_cast<int>(d.codeVerdict);
    rapport["exacte"] = d.codeVerdict == Tverdict::exact && d.questionTerminee;
    return rapport;
}

// La solution telle que l'élève la demande, posée à part : la soumission de la réponse modèle
// ne s'y mêle pas.
struct SolutionPosee {
    SolutionPosee(const QuestionChoisie& q, std::uint64_t graine)
        : posee(q.index, q.question, graine) {
        TdonneesCommunes& s = posee.d();
        s.solutionDemandee = true;
        s.solutionsDemandees += 1;
        validerReponse(s);
        preparerPourLePapier(s);
    }
    QuestionPosee posee;
};

int hauteurSolution(const QuestionChoisie& q, std::uint64_t graine) {
    SolutionPosee solution(q, graine);
    return MiseEnPagePdf::hauteurPosee(solutionSurPapier(solution.posee.d()), 20);
}

// « Solution : » reste sur la page de sa solution ; une solution qui ne tient que dans
// l'énoncé (cases justes marquées) n'en a pas.
void ecrireSolution(MiseEnPagePdf& page, const QuestionChoisie& q, std::uint64_t graine) {
    SolutionPosee solution(q, graine);
    const MorceauDessin morceau = solutionSurPapier(solution.posee.d());
    const int hauteur = MiseEnPagePdf::hauteurPosee(morceau, 20);
    if (hauteur > 0) {
        if (!page.tient(MiseEnPagePdf::hauteurLigneTexte(12) + hauteur)) {
            page.nouvellePage();
        }
        page.ecrireLigne("$iSolution\u00A0:", 11, 11, 0, 10);
        page.poser(morceau, 20);
    }
    page.espacer(ecartQuestions);
}

int totalDesPoints(const std::vector<QuestionChoisie>& questions, std::uint64_t graine) {
    int total = 0;
    for (const QuestionChoisie& q : questions) {
        QuestionPosee posee(q.index, q.question, graine);
        total += posee.d().bareme;
    }
    return total;
}

} // namespace

int commandeFeuille(const std::vector<std::string>& brut) {
    const Arguments arguments(
        brut, {"exercice", "chapitre", "questions", "graine", "pdf", "titre", "versions"},
        {"corrige-seul", "sans-corrige", "papier-seulement"});
    if (!arguments.positionnels().empty()) {
        throw ErreurArguments("aucun argument positionnel attendu");
    }
    const auto pdf = arguments.valeur("pdf");
    if (!pdf || pdf->empty()) {
        throw ErreurArguments("--pdf FICHIER est demandé");
    }
    const long long nombre = Arguments::entier(
        "questions", arguments.valeur("questions").value_or(std::to_string(questionsParDefaut)));
    if (nombre < 1 || nombre > questionsMaximum) {
        throw ErreurArguments("--questions doit être entre 1 et " +
                              std::to_string(questionsMaximum));
    }
    const long long graineLue =
        Arguments::entier("graine", arguments.valeur("graine").value_or("1"));
    if (graineLue < 0) {
        throw ErreurArguments("--graine doit être un entier positif ou nul");
    }
    const long long versions =
        Arguments::entier("versions", arguments.valeur("versions").value_or("1"));
    if (versions < 1 || versions > versionsMaximum) {
        throw ErreurArguments("--versions doit être entre 1 et " + std::to_string(versionsMaximum));
    }
    const bool avecEnonces = !arguments.drapeau("corrige-seul");
    const bool avecCorrige = !arguments.drapeau("sans-corrige");
    if (!avecEnonces && !avecCorrige) {
        throw ErreurArguments("--corrige-seul et --sans-corrige ne vont pas ensemble");
    }
    const bool papierSeulement = arguments.drapeau("papier-seulement");
    const auto graine = static_cast<std::uint64_t>(graineLue);
    const std::string titre = arguments.valeur("titre").value_or("Feuille d'exercices");

    // Les tables de hachage de Qt (polices du PDF) rangées toujours de la même façon.
    QHashSeed::setDeterministicGlobalSeed();
    taireMessagesQt();
    assurerApplication();
    installerResolveurCles(&identifiantDeCle);
    const std::vector<int> exercices = exercicesDemandes(arguments);
    int questionsEcartees = 0;
    const std::vector<ExerciceCandidat> offerts =
        candidats(exercices, entiersDeListes(arguments, "exercice"), graine, papierSeulement,
                  questionsEcartees);
    if (offerts.empty()) {
        throw ErreurArguments("aucun exercice de la demande n'a d'énoncé");
    }
    const std::vector<QuestionChoisie> questions =
        choisirQuestions(offerts, static_cast<int>(nombre), graine);
    if (questions.empty()) {
        throw ErreurArguments("aucune question de la demande n'a de forme papier");
    }
    if (questionsEcartees > 0) {
        std::cerr << "calvane-banc feuille : " << questionsEcartees
                  << " question(s) qui se font à la souris, sans forme papier, laissée(s) hors "
                     "de la feuille\n";
    }
    if (static_cast<long long>(questions.size()) < nombre) {
        std::cerr << "calvane-banc feuille : les exercices demandés n'offrent que "
                  << questions.size() << " question" << (questions.size() > 1 ? "s" : "")
                  << " ; la feuille en a " << questions.size() << " au lieu de " << nombre << "\n";
    }

    std::vector<VersionFeuille> feuilles;
    for (int v = 1; v <= versions; ++v) {
        VersionFeuille version{v, graineDeVersion(graine, v), questions};
        if (v > 1) {
            version.questions = melangerQuestions(questions, version.graine);
        }
        version.totalPoints = totalDesPoints(version.questions, version.graine);
        feuilles.push_back(std::move(version));
    }

    const auto nombreVersions = static_cast<int>(versions);
    const std::vector<std::string> chapitres = chapitresDe(questions);
    MiseEnPagePdf page(*pdf, titre + ", graine " + std::to_string(graine),
                       piedDeVersion(feuilles.front(), nombreVersions));
    if (!page.valide()) {
        throw ErreurArguments("impossible d'écrire « " + *pdf + " »");
    }
    std::vector<std::vector<json>> imprimees(feuilles.size());
    if (avecEnonces) {
        for (std::size_t v = 0; v < feuilles.size(); ++v) {
            page.nouvellePage();
            page.changerPied(piedDeVersion(feuilles[v], nombreVersions));
            ecrireEntete(page, titre, feuilles[v], nombreVersions, chapitres, false);
            imprimees[v] = ecrireEnonces(page, feuilles[v]);
        }
    }
    const int pagesEnonces = avecEnonces ? page.pages() : 0;

    json rapportsVersions = json::array();
    bool toutesExactes = true;
    for (std::size_t v = 0; v < feuilles.size(); ++v) {
        const VersionFeuille& version = feuilles[v];
        if (avecCorrige) {
            page.nouvellePage();
            page.changerPied(piedDeVersion(version, nombreVersions));
            ecrireEntete(page, titre, version, nombreVersions, chapitres, true);
        }
        json rapports = json::array();
        int numero = 0;
        for (const QuestionChoisie& q : version.questions) {
            json rapport = ecrireReponseAttendue(page, ++numero, q, version.graine, avecCorrige);
            if (avecCorrige) {
                ecrireSolution(page, q, version.graine);
            }
            if (!imprimees[v].empty()) {
                rapport.update(imprimees[v][static_cast<std::size_t>(numero - 1)]);
            }
            if (!rapport["exacte"].get<bool>()) {
                toutesExactes = false;
                std::cerr << "calvane-banc feuille : la réponse du corrigé de la question "
                          << numero << " (exercice " << q.index << ", question " << q.question
                          << ", graine " << version.graine << ") n'est pas jugée exacte\n";
            }
            rapports.push_back(std::move(rapport));
        }
        rapportsVersions.push_back(json{{"version", version.numero},
                                        {"graine", version.graine},
                                        {"total_points", version.totalPoints},
                                        {"questions", std::move(rapports)}});
    }
    const int pages = page.pages();
    if (!page.terminer()) {
        throw ErreurArguments("impossible d'écrire « " + *pdf + " »");
    }
    std::cout << json{{"pdf", *pdf},
                      {"graine", graine},
                      {"questions_demandees", nombre},
                      {"exercices_offerts", offerts.size()},
                      {"questions_ecartees", questionsEcartees},
                      {"pages", pages},
                      {"pages_enonces", pagesEnonces},
                      {"pages_corrige", pages - pagesEnonces},
                      {"total_points", feuilles.front().totalPoints},
                      {"questions", rapportsVersions.front()["questions"]},
                      {"versions", rapportsVersions}}
                     .dump()
              << "\n";
    return toutesExactes ? 0 : 1;
}
