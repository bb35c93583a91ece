#include "content/feuilles/feuilleimprimee.h"

#include "analysis/jugement/verdict.h"
#include "content/feuilles/environnementbanc.h"
#include "content/feuilles/miseenpagepdf.h"
#include "content/feuilles/papierexercice.h"
#include "content/feuilles/questionposee.h"
#include "core/arbres/arbreexercices.h"
#include "core/controles/champsaisie.h"
#include "core/exercice/cases.h"
#include "core/exercice/exercice.h"
#include "core/exercice/reponsemodele.h"
#include "core/exercice/soumission.h"
#include "core/exercice/suiviprogres.h"

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int ecartQuestions = 14;
// L'écart des graines de deux versions : leurs tirages ne se recouvrent pas avec ceux des
// graines voisines qu'un enseignant essaierait.
constexpr std::uint64_t ecartGrainesVersions = 1000003;

// Les questions de la feuille sont posées et jugées hors de la séance de l'élève : le suivi de
// ses progrès (dans la fenêtre, un élève nommé) n'en voit rien, puis reprend tel quel.
class SeanceALEcart {
public:
    SeanceALEcart() : garde_(std::exchange(suiviProgres(), TsuiviProgres{})) {}
    ~SeanceALEcart() { suiviProgres() = std::move(garde_); }
    SeanceALEcart(const SeanceALEcart&) = delete;
    SeanceALEcart& operator=(const SeanceALEcart&) = delete;

private:
    TsuiviProgres garde_;
};

// Ce qui distingue un exercice d'un autre sur une feuille : son titre, son nombre de
// questions et les textes de sa première question pour la graine de la feuille. Un exercice
// que plusieurs chapitres proposent a la même signature dans chacun.
std::string signature(const TdonneesCommunes& d) {
    std::string s = d.titreExercice + '\n' + std::to_string(d.nombreQuestions);
    for (const std::string& texte : textesSurPapier(d)) {
        s += '\n' + texte;
    }
    return s;
}

// Les exercices qui ont un énoncé, avec le nombre de questions de leur série ; pour une
// feuille papier seulement, les questions sans forme papier sont écartées et comptées. Un
// exercice proposé par plusieurs chapitres ne compte qu'une fois : la feuille ne pose pas
// deux fois la même question.
void chercherCandidats(const DemandeFeuille& demande, PlanFeuille& plan) {
    std::set<std::string> vus;
    for (const int index : demande.exercices) {
        QuestionPosee posee(index, 1, demande.graine);
        if (!questionPosee(posee.d())) {
            plan.sansEnonce.push_back(index);
            continue;
        }
        if (!vus.insert(signature(posee.d())).second) {
            plan.enDouble.push_back(index);
            continue;
        }
        ExerciceCandidat candidat{index, posee.d().nombreQuestions};
        for (int q = 1; demande.papierSeulement && q <= candidat.nombreQuestions; ++q) {
            QuestionPosee question(index, q, demande.graine);
            if (!aUneFormePapier(question.d())) {
                candidat.ecartees.push_back(q);
                ++plan.questionsEcartees;
            }
        }
        plan.offerts.push_back(std::move(candidat));
    }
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

// L'en-tête d'une question, « Question 3 (2 points) » puis le titre de l'exercice, et ce
// qu'il faut savoir des couleurs de la figure sur une copie en gris ; cette note passe à la
// ligne quand l'en-tête déborderait.
void ecrireEnteteQuestion(MiseEnPagePdf& page, int numero, const TdonneesCommunes& d) {
    const std::string entete = "$gQuestion " + std::to_string(numero) + "$N  (" + points(d.bareme) +
                               ")  $Q" + balise(d.titreExercice);
    const std::string couleurs = noteDeCouleurs(d);
    if (couleurs.empty()) {
        page.ecrireLigne(entete, 12, 11);
        return;
    }
    const std::string note = "$i(" + couleurs + ")";
    const std::string uneLigne = entete + "$N  " + note;
    if (MiseEnPagePdf::largeurLigneTexte(uneLigne, 12, 11) <= MiseEnPagePdf::largeurUtile()) {
        page.ecrireLigne(uneLigne, 12, 11);
        return;
    }
    page.ecrireLigne(entete, 12, 11);
    page.ecrireLigne(note, 11, 11, 0, 10);
}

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
// page ; elles se suivent dans l'ordre tiré, tassées tant qu'elles tiennent. Note, pour
// chaque question, la page où elle commence, les objets de la figure laissés à l'élève et
// les textes imprimés de l'énoncé.
std::vector<QuestionImprimee> ecrireEnonces(MiseEnPagePdf& page, const VersionFeuille& v) {
    std::vector<QuestionImprimee> imprimees;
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
        QuestionImprimee imprimee;
        imprimee.imprimee = true;
        imprimee.page = page.pages();
        imprimee.aPlacer = objetsLaissesAEleve(d);
        imprimee.enoncePapier = textesSurPapier(d);
        imprimees.push_back(std::move(imprimee));
        ecrireEnteteQuestion(page, ++numero, d);
        page.poser(enonce, 10);
        if (page.tient(lignes * MiseEnPagePdf::interligneReponse)) {
            page.lignesDeReponse(lignes, 20);
        }
        page.espacer(ecartQuestions);
    }
    return imprimees;
}

// La réponse attendue d'une question du corrigé, sous l'en-tête de la question : la réponse
// modèle, dessinée (si `dessiner`) puis soumise au programme, qui doit la juger exacte ;
// le rapport de la question en garde le texte et le verdict.
void ecrireReponseAttendue(MiseEnPagePdf& page, QuestionImprimee& rapport, bool dessiner) {
    QuestionPosee reponse(rapport.question.index, rapport.question.question, rapport.graine);
    TdonneesCommunes& d = reponse.d();
    rapport.titre = d.titreExercice;
    rapport.points = d.bareme;
    rapport.papier = aUneFormePapier(d);
    donnerReponseModele(d);
    rapport.reponses.clear();
    for (int k = 1; k <= std::min<int>(d.nombreChamps, 3); ++k) {
        rapport.reponses.push_back(champReponse(d, k)->texte);
    }
    rapport.cases.clear();
    for (int n = 1; n <= nombreMaxCases; ++n) {
        if (d.cases[n].active && d.cases[n].choisie) {
            rapport.cases.push_back(n);
        }
    }

    // La réponse est dessinée avant d'être soumise : la correction peut changer la figure.
    if (dessiner) {
        preparerPourLePapier(d);
        const MorceauDessin morceau = reponseSurPapier(d);
        const int ligne = MiseEnPagePdf::hauteurLigneTexte(12);
        if (!page.tient(2 * ligne + MiseEnPagePdf::hauteurPosee(morceau, 20))) {
            page.nouvellePage();
        }
        ecrireEnteteQuestion(page, rapport.numero, d);
        page.ecrireLigne("$iRéponse attendue\u00A0:", 11, 11, 0, 10);
        page.poser(morceau, 20);
    }
    validerReponse(d);
    rapport.verdict = static_cast<int>(d.codeVerdict);
    rapport.exacte = d.codeVerdict == Tverdict::exact && d.questionTerminee;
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
        expliquerLesCasesSurPapier(s);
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

PlanFeuille planifierFeuille(const DemandeFeuille& demande) {
    const SeanceALEcart aLEcart;
    PlanFeuille plan;
    chercherCandidats(demande, plan);
    if (plan.offerts.empty()) {
        plan.refus = "aucun exercice de la demande n'a d'énoncé";
        return plan;
    }
    plan.questions = choisirQuestions(plan.offerts, demande.questions, demande.graine);
    if (plan.questions.empty()) {
        plan.refus = "aucune question de la demande n'a de forme papier";
        return plan;
    }
    if (plan.questionsEcartees > 0) {
        plan.avertissements.push_back(
            std::to_string(plan.questionsEcartees) +
            " question(s) qui se font à la souris, sans forme papier, laissée(s) hors de la "
            "feuille");
    }
    const std::size_t nombre = plan.questions.size();
    if (static_cast<int>(nombre) < demande.questions) {
        plan.avertissements.push_back(
            (nombre > 1 ? "les exercices demandés n'offrent que " + std::to_string(nombre) +
                              " questions\u00A0; la feuille en a " + std::to_string(nombre)
                        : std::string("les exercices demandés n'offrent qu'une question\u00A0; "
                                      "la feuille en a une")) +
            " au lieu de " + std::to_string(demande.questions));
    }
    for (const int index : plan.enDouble) {
        plan.avertissements.push_back("l'exercice " + std::to_string(index) +
                                      " est proposé par un autre chapitre déjà choisi\u00A0: "
                                      "il n'est posé qu'une fois");
    }
    for (int v = 1; v <= demande.versions; ++v) {
        VersionFeuille version{v, graineDeVersion(demande.graine, v), plan.questions};
        if (v > 1) {
            version.questions = melangerQuestions(plan.questions, version.graine);
        }
        version.totalPoints = totalDesPoints(version.questions, version.graine);
        plan.versions.push_back(std::move(version));
    }
    return plan;
}

std::string titreDocumentFeuille(const DemandeFeuille& demande) {
    return demande.titre + ", graine " + std::to_string(demande.graine);
}

FeuilleEcrite ecrireFeuille(MiseEnPagePdf& page, const DemandeFeuille& demande,
                            const PlanFeuille& plan) {
    const SeanceALEcart aLEcart;
    const std::vector<VersionFeuille>& feuilles = plan.versions;
    const int nombreVersions = static_cast<int>(feuilles.size());
    const std::vector<std::string> chapitres = chapitresDe(plan.questions);
    FeuilleEcrite ecrite;
    std::vector<std::vector<QuestionImprimee>> imprimees(feuilles.size());
    if (demande.avecEnonces) {
        for (std::size_t v = 0; v < feuilles.size(); ++v) {
            page.nouvellePage();
            page.changerPied(piedDeVersion(feuilles[v], nombreVersions));
            ecrireEntete(page, demande.titre, feuilles[v], nombreVersions, chapitres, false);
            imprimees[v] = ecrireEnonces(page, feuilles[v]);
        }
    }
    ecrite.pagesEnonces = demande.avecEnonces ? page.pages() : 0;

    for (std::size_t v = 0; v < feuilles.size(); ++v) {
        const VersionFeuille& version = feuilles[v];
        if (demande.avecCorrige) {
            page.nouvellePage();
            page.changerPied(piedDeVersion(version, nombreVersions));
            ecrireEntete(page, demande.titre, version, nombreVersions, chapitres, true);
        }
        std::vector<QuestionImprimee> rapports;
        int numero = 0;
        for (const QuestionChoisie& q : version.questions) {
            QuestionImprimee rapport;
            if (!imprimees[v].empty()) {
                rapport = imprimees[v][static_cast<std::size_t>(numero)];
            }
            rapport.numero = ++numero;
            rapport.question = q;
            rapport.graine = version.graine;
            ecrireReponseAttendue(page, rapport, demande.avecCorrige);
            if (demande.avecCorrige) {
                ecrireSolution(page, q, version.graine);
            }
            ecrite.toutesExactes = ecrite.toutesExactes && rapport.exacte;
            rapports.push_back(std::move(rapport));
        }
        ecrite.versions.push_back(std::move(rapports));
    }
    ecrite.pages = page.pages();
    return ecrite;
}
