/*
 * Drives every registered exercise through one chapter unit. Each hook looks up the current
 * Texercice by exercise number, then runs the exercise's own procedure if it has one, or a core
 * default otherwise. Questions come from the list of typed questions, the list of checkbox
 * questions, or only a count; questionCourante picks the one in play. poser fills the shared data
 * first, then the question, then the exercise's own statement, then help lines, figures and
 * remarks, in that order.
 */
#include "exercises/commun/conduite.h"

#include "core/donneescommunes.h"
#include "core/exercice/cases.h"
#include "core/exercice/champsreponse.h"
#include "core/exercice/enonce.h"
#include "core/exercice/reponsemodele.h"
#include "core/exercice/soumission.h"
#include "exercises/commun/aides.h"
#include "exercises/commun/exercice.h"
#include "exercises/commun/registre.h"
#include "exercises/commun/serie.h"

namespace {

// Typed questions take precedence, then checkbox questions, then the count; a count of 0 or less
// still gives one question.
int tailleSerie(const Texercice& e) {
    if (!e.questions.empty()) {
        return static_cast<int>(e.questions.size());
    }
    if (!e.questionsCases.empty()) {
        return static_cast<int>(e.questionsCases.size());
    }
    return e.nombreQuestions > 0 ? e.nombreQuestions : 1;
}

// Le cadre de la question à saisie posée s'il en a un, sinon celui de l'exercice.
Cadre cadreConsigne(const TdonneesCommunes& d, const Texercice& e) {
    // The question's frame is used only when it has a nonzero size; otherwise the exercise's frame
    // applies.
    const QuestionSaisie* q = questionSaisieEnCours(d);
    return q != nullptr && q->cadre.present() ? q->cadre : e.cadre;
}

// La figure propre à la question posée ; nulle si elle n'en a pas.
ProcedureChapitre figureDeLaQuestionPosee(const TdonneesCommunes& d) {
    // A question has either a typed form or a checkbox form, so the first one found supplies the
    // figure.
    if (const QuestionSaisie* q = questionSaisieEnCours(d)) {
        return q->figure;
    }
    if (const QuestionCases* q = questionCasesEnCours(d)) {
        return q->figure;
    }
    return nullptr;
}

void poser(TdonneesCommunes& d) {
    const Texercice* e = exerciceEnCours(d);
    if (e == nullptr) {
        return;
    }
    d.titreExercice = e->titre;
    d.nombreQuestions = tailleSerie(*e);
    d.bareme = e->bareme;
    d.pageCoursLiee = e->pageCours;
    d.premierFauxSeulement = e->premierFauxSeulement;
    // The instructions come first, so the question and poserEnonce write below them.
    ecrireConsigne(d, cadreConsigne(d, *e), e->consigne);
    if (const QuestionSaisie* q = questionSaisieEnCours(d)) {
        poserQuestionSaisie(d, *q);
    } else if (const QuestionCases* q = questionCasesEnCours(d)) {
        poserQuestionCases(d, *q, e->grille);
        d.ligneExplicationCases = e->ligneExplication;
    }
    if (e->poserEnonce != nullptr) {
        // Runs after the question is set up, so it can add fields and lines to it.
        e->poserEnonce(d);
    }
    // The input-help button is placed only once some field exists.
    if (e->aideSaisie && d.nombreChamps > 0) {
        placerBoutonAideSaisie(d);
    }
    if (e->aideSupegal.ligne > 0) {
        ajouterAideSupegal(d, e->aideSupegal.colonne, e->aideSupegal.ligne);
    }
    // The exercise's figure is drawn before the question's own figure, which can add to it.
    if (e->figure != nullptr) {
        e->figure(d);
    }
    if (const ProcedureChapitre figure = figureDeLaQuestionPosee(d)) {
        figure(d);
    }
    if (e->multiChapitre) {
        ajouterRemarqueMultiChapitre(d, e->ligneRemarqueMultiChapitre);
    }
}

void juger(TdonneesCommunes& d) {
    const Texercice* e = exerciceEnCours(d);
    if (e != nullptr && e->jugerReponse != nullptr) {
        // A custom verdict is scored with the exercise's notation, then handled like a standard
        // one.
        conclureQuestion(d, e->jugerReponse(d), e->notation);
        // Comme au jugement standard.
        offrirSolutionSiFaux(d);
    } else {
        // Les questions à cases sont jugées par le noyau, comme les réponses tapées.
        jugerReponseStandard(d);
    }
    // Le moment où la solution est offerte, quand la ligne en choisit un.
    if (e != nullptr && e->essaiSolution != 0) {
        // A second call offers the solution after the try number set by essaiSolution.
        offrirSolutionSiFaux(d, e->essaiSolution);
    }
}

void resoudre(TdonneesCommunes& d) {
    const Texercice* e = exerciceEnCours(d);
    // La solution demandée d'une question à cases montre les cases justes choisies.
    if (d.solutionDemandee && questionCasesEnCours(d) != nullptr) {
        // The correct boxes are checked before any written solution, so the solution text
        // describes boxes already shown.
        choisirCasesJustes(d);
    }
    if (e != nullptr && e->donnerSolution != nullptr) {
        e->donnerSolution(d);
    } else if (e != nullptr && (!e->questions.empty() || !e->questionsCases.empty())) {
        ecrireSolutionQuestion(d);
    } else {
        ecrireSolutionPreparee(d);
    }
}

void reprendre(TdonneesCommunes& d) {
    // Only exercises with something to reset, such as a revealed circle, provide this hook.
    if (const Texercice* e = exerciceEnCours(d); e != nullptr && e->reprendreEnonce != nullptr) {
        e->reprendreEnonce(d);
    }
}

void modele(TdonneesCommunes& d) {
    const Texercice* e = exerciceEnCours(d);
    if (e != nullptr && e->donnerReponseModele != nullptr) {
        e->donnerReponseModele(d);
        return;
    }
    // The default model answer is given first, then the typed question's own model.
    donnerReponseModeleParDefaut(d);
    if (const QuestionSaisie* q = questionSaisieEnCours(d)) {
        donnerModeleSaisie(d, *q);
    }
}

void fausse(TdonneesCommunes& d) {
    if (const Texercice* e = exerciceEnCours(d);
        e != nullptr && e->donnerReponseFausse != nullptr) {
        e->donnerReponseFausse(d);
    } else {
        donnerReponseFausseParDefaut(d);
    }
}

} // namespace

// The single unit that the registry gives to every exercise in this scheme.
TuniteChapitre uniteDuRegistre() {
    return {.poserEnonce = &poser,
            .jugerReponse = &juger,
            .donnerSolution = &resoudre,
            .reprendreEnonce = &reprendre,
            .donnerReponseModele = &modele,
            .donnerReponseFausse = &fausse};
}

const Texercice* exerciceEnCours(const TdonneesCommunes& d) {
    // Null when no exercise is registered under the current number; every hook checks for this.
    return exerciceInscrit(d.numeroExercice);
}

const QuestionSaisie* questionSaisieEnCours(const TdonneesCommunes& d) {
    const Texercice* e = exerciceEnCours(d);
    // questionCourante is called only on a non-empty list.
    return e != nullptr && !e->questions.empty() ? &questionCourante(d, e->questions) : nullptr;
}

const QuestionCases* questionCasesEnCours(const TdonneesCommunes& d) {
    const Texercice* e = exerciceEnCours(d);
    return e != nullptr && !e->questionsCases.empty() ? &questionCourante(d, e->questionsCases)
                                                      : nullptr;
}

void preparerChamps(TdonneesCommunes& d, int n, int largeur) {
    preparerChampsReponse(d, n, largeur);
    const Texercice* e = exerciceEnCours(d);
    // With no current exercise, fields get the "réponses" label style.
    const Etiquettes style = e != nullptr ? e->etiquettes : Etiquettes::reponses;
    if (style == Etiquettes::aucune) {
        return;
    }
    const bool lettres = style == Etiquettes::lettres;
    // Labels exist only for one to three fields; other counts stay unlabelled.
    switch (n) {
    case 1:
        etiquetterReponse(d);
        break;
    case 2:
        lettres ? etiquetterAB(d) : etiquetterReponsesAB(d);
        break;
    case 3:
        lettres ? etiquetterABC(d) : etiquetterReponsesABC(d);
        break;
    default:
        break;
    }
}

// Writes nothing when the exercise has no question list.
void ecrireSolutionQuestion(TdonneesCommunes& d) {
    if (const QuestionSaisie* q = questionSaisieEnCours(d)) {
        ecrireLignesSolution(d, q->solution);
    } else if (const QuestionCases* q = questionCasesEnCours(d)) {
        ecrireLignesSolution(d, q->solution);
    }
}
