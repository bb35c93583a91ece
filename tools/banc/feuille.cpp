// calvane-banc feuille : une feuille d'exercices à imprimer, en PDF A4. Les questions sont
// choisies parmi les exercices donnés (par indice de l'arbre ou par chapitre) à partir de la
// graine : la même commande donne toujours la même feuille. La première partie porte les
// énoncés, les figures, les tableaux et une ligne de réponse par champ ; la seconde, le
// corrigé, commence sur une nouvelle page : pour chaque question la réponse attendue écrite
// comme l'élève doit l'écrire, puis les lignes de la solution. Tout est dessiné par le moteur
// d'affichage de l'écran. La réponse du corrigé est soumise au programme, qui doit la juger
// exacte ; sinon la feuille est écrite quand même et la commande sort avec 1.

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
#include "tools/banc/miseenpagepdf.h"
#include "tools/banc/papierexercice.h"

#include <nlohmann/json.hpp>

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

// Une question de la feuille posée dans un environnement neuf, comme « calvane-banc exercice
// INDEX --graine G --question Q » la pose.
struct QuestionPosee {
    QuestionPosee(int index, int question, std::uint64_t graine) {
        nombres::initialiserHasard(graine);
        environnement = std::make_unique<EnvironnementBanc>();
        TdonneesCommunes& d = environnement->d;
        d.numeroExercice = index;
        lancerExercice(d, index);
        while (d.numeroQuestion < question && d.numeroQuestion < d.nombreQuestions) {
            poserQuestion(d, true);
        }
    }
    TdonneesCommunes& d() { return environnement->d; }

    std::unique_ptr<EnvironnementBanc> environnement;
};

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

// Les feuilles de l'arbre demandées, sans doublon, dans l'ordre de l'arbre.
std::vector<int> exercicesDemandes(const Arguments& arguments) {
    const TarbreContenu& arbre = arbreExercices();
    std::set<int> demandes;
    for (const long long index : entiersDeListes(arguments, "exercice")) {
        if (index < 0 || index >= arbre.nombreNoeuds() ||
            arbre.aDesEnfants(static_cast<int>(index))) {
            throw ErreurArguments("--exercice " + std::to_string(index) +
                                  " : il faut l'indice d'un exercice (une feuille de l'arbre)");
        }
        demandes.insert(static_cast<int>(index));
    }
    const std::vector<long long> chapitres = entiersDeListes(arguments, "chapitre");
    for (const long long chapitre : chapitres) {
        if (chapitre < 1 || chapitre > 14) {
            throw ErreurArguments("--chapitre doit être entre 1 et 14");
        }
        for (const int index : feuillesDuChapitre(static_cast<int>(chapitre))) {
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
// demandé par son indice qui n'en a pas encore est une erreur d'arguments.
std::vector<ExerciceCandidat> candidats(const std::vector<int>& exercices,
                                        const std::vector<long long>& demandesParIndice,
                                        std::uint64_t graine) {
    std::vector<ExerciceCandidat> liste;
    for (const int index : exercices) {
        QuestionPosee posee(index, 1, graine);
        if (questionPosee(posee.d())) {
            liste.push_back({index, posee.d().nombreQuestions});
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

// Les libellés des chapitres (racines de l'arbre) des questions, dans l'ordre.
std::vector<std::string> chapitresDe(const std::vector<QuestionChoisie>& questions) {
    const TarbreContenu& arbre = arbreExercices();
    std::vector<int> racines;
    for (const QuestionChoisie& q : questions) {
        const int racine = arbre.racine(q.index);
        if (racine >= 0 && std::find(racines.begin(), racines.end(), racine) == racines.end()) {
            racines.push_back(racine);
        }
    }
    std::vector<std::string> libelles;
    for (const int racine : racines) {
        libelles.push_back(balise(arbre.noeuds[racine].libelle));
    }
    return libelles;
}

std::string enteteQuestion(int numero, const TdonneesCommunes& d) {
    return "$gQuestion " + std::to_string(numero) + "$N  $Q" + balise(d.titreExercice);
}

// Le titre, puis les chapitres sur une ligne, ou un par ligne s'ils n'y tiennent pas.
void ecrireTitre(MiseEnPagePdf& page, const std::string& titre,
                 const std::vector<std::string>& chapitres, std::uint64_t graine, int nombre) {
    page.ecrireLigne("$g" + balise(titre), 16, 11);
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
    page.ecrireLigne("$Q" + std::to_string(nombre) + " question" + (nombre > 1 ? "s" : "") +
                         ", graine " + std::to_string(graine),
                     11, 11);
    page.filet();
    page.espacer(ecartQuestions);
}

// La première partie : l'en-tête de chaque question reste sur la page de son énoncé.
void ecrireEnonces(MiseEnPagePdf& page, const std::vector<QuestionChoisie>& questions,
                   std::uint64_t graine) {
    int numero = 0;
    for (const QuestionChoisie& q : questions) {
        QuestionPosee posee(q.index, q.question, graine);
        TdonneesCommunes& d = posee.d();
        preparerPourLePapier(d);
        const MorceauDessin enonce = enonceSurPapier(d);
        const int hauteur = MiseEnPagePdf::hauteurPosee(encreDuMorceau(enonce), 10);
        if (!page.tient(MiseEnPagePdf::hauteurLigneTexte(12) + hauteur)) {
            page.nouvellePage();
        }
        page.ecrireLigne(enteteQuestion(++numero, d), 12, 11);
        page.poser(enonce, 10);
        page.espacer(ecartQuestions);
    }
}

// La réponse attendue d'une question du corrigé, sous l'en-tête de la question : la réponse
// modèle, dessinée puis soumise au programme, qui doit la juger exacte.
json ecrireReponseAttendue(MiseEnPagePdf& page, int numero, const QuestionChoisie& q,
                           std::uint64_t graine) {
    json rapport{
        {"numero", numero}, {"index", q.index}, {"question", q.question}, {"graine", graine}};
    QuestionPosee reponse(q.index, q.question, graine);
    TdonneesCommunes& d = reponse.d();
    rapport["titre"] = d.titreExercice;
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
    preparerPourLePapier(d);
    const MorceauDessin morceau = reponseSurPapier(d);
    const int ligne = MiseEnPagePdf::hauteurLigneTexte(12);
    if (!page.tient(2 * ligne + MiseEnPagePdf::hauteurPosee(encreDuMorceau(morceau), 20))) {
        page.nouvellePage();
    }
    page.ecrireLigne(enteteQuestion(numero, d), 12, 11);
    page.ecrireLigne("$iRéponse attendue\u00A0:", 11, 11, 0, 10);
    page.poser(morceau, 20);
    validerReponse(d);
    rapport["verdict"] = static_cast<int>(d.codeVerdict);
    rapport["exacte"] = d.codeVerdict == Tverdict::exact && d.questionTerminee;
    return rapport;
}

// La solution telle que l'élève la demande, posée à part : la soumission de la réponse modèle
// ne s'y mêle pas. « Solution : » reste sur la page de sa solution ; une solution qui ne
// tient que dans l'énoncé (cases justes marquées) n'en a pas.
void ecrireSolution(MiseEnPagePdf& page, const QuestionChoisie& q, std::uint64_t graine) {
    QuestionPosee solution(q.index, q.question, graine);
    TdonneesCommunes& s = solution.d();
    s.solutionDemandee = true;
    s.solutionsDemandees += 1;
    validerReponse(s);
    preparerPourLePapier(s);
    const MorceauDessin morceau = solutionSurPapier(s);
    const int hauteur = MiseEnPagePdf::hauteurPosee(encreDuMorceau(morceau), 20);
    if (hauteur > 0) {
        if (!page.tient(MiseEnPagePdf::hauteurLigneTexte(12) + hauteur)) {
            page.nouvellePage();
        }
        page.ecrireLigne("$iSolution\u00A0:", 11, 11, 0, 10);
        page.poser(morceau, 20);
    }
    page.espacer(ecartQuestions);
}

} // namespace

int commandeFeuille(const std::vector<std::string>& brut) {
    const Arguments arguments(brut, {"exercice", "chapitre", "questions", "graine", "pdf", "titre"},
                              {});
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
    const auto graine = static_cast<std::uint64_t>(graineLue);
    const std::string titre = arguments.valeur("titre").value_or("Feuille d'exercices");

    assurerApplication();
    installerResolveurCles(&identifiantDeCle);
    const std::vector<int> exercices = exercicesDemandes(arguments);
    const std::vector<ExerciceCandidat> offerts =
        candidats(exercices, entiersDeListes(arguments, "exercice"), graine);
    if (offerts.empty()) {
        throw ErreurArguments("aucun exercice de la demande n'a d'énoncé");
    }
    const std::vector<QuestionChoisie> questions =
        choisirQuestions(offerts, static_cast<int>(nombre), graine);

    const std::string reference = ", graine " + std::to_string(graine);
    MiseEnPagePdf page(*pdf, titre + reference, balise(titre) + reference);
    if (!page.valide()) {
        throw ErreurArguments("impossible d'écrire « " + *pdf + " »");
    }
    const std::vector<std::string> chapitres = chapitresDe(questions);
    const int n = static_cast<int>(questions.size());
    ecrireTitre(page, titre, chapitres, graine, n);
    ecrireEnonces(page, questions, graine);
    const int pagesEnonces = page.pages();

    page.nouvellePage();
    ecrireTitre(page, titre + " — corrigé", chapitres, graine, n);
    json rapports = json::array();
    bool toutesExactes = true;
    int numero = 0;
    for (const QuestionChoisie& q : questions) {
        json rapport = ecrireReponseAttendue(page, ++numero, q, graine);
        ecrireSolution(page, q, graine);
        if (!rapport["exacte"].get<bool>()) {
            toutesExactes = false;
            std::cerr << "calvane-banc feuille : la réponse du corrigé de la question " << numero
                      << " (exercice " << q.index << ", question " << q.question
                      << ") n'est pas jugée exacte\n";
        }
        rapports.push_back(std::move(rapport));
    }
    const int pages = page.pages();
    if (!page.terminer()) {
        throw ErreurArguments("impossible d'écrire « " + *pdf + " »");
    }
    std::cout << json{{"pdf", *pdf},
                      {"graine", graine},
                      {"questions_demandees", nombre},
                      {"exercices_offerts", offerts.size()},
                      {"pages", pages},
                      {"pages_enonces", pagesEnonces},
                      {"pages_corrige", pages - pagesEnonces},
                      {"questions", rapports}}
                     .dump()
              << "\n";
    return toutesExactes ? 0 : 1;
}
