/*
 * Checks each exercise line by replaying it under the numbered seeds 1 to `graines`. For every
 * question and seed, `soumettre` builds a fresh environment twice, once submitting the model
 * answer and once a wrong one, and records the verdict, entries and layout faults.
 * verifierExercice counts a case as passed only when the model answer is exact and finished, the
 * wrong answer is judged and not accepted, and no layout fault remains after known readability
 * faults are removed. The two other functions compare registered lines with the exercise tree.
 */
#include "tools/banc/autoverification.h"

#include "analysis/jugement/verdict.h"
#include "analysis/nombres/hasard.h"
#include "core/arbres/arbreexercices.h"
#include "core/controles/bouton.h"
#include "core/controles/champsaisie.h"
#include "core/exercice/exercice.h"
#include "core/exercice/reponsemodele.h"
#include "core/exercice/soumission.h"
#include "exercises/commun/registre.h"
#include "exercises/inscriptionchapitres.h"
#include "tools/banc/disposition.h"
#include "tools/banc/environnementbanc.h"
#include "tools/banc/feuilles.h"
#include "tools/banc/lisibiliteconnue.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>

namespace {

using json = nlohmann::json;

// Ce qu'une soumission a donné.
struct Soumission {
    json reponses = json::array();
    json cases = json::array();
    Tverdict verdict = Tverdict::aucun;
    int points = 0;
    bool jugee = false;
    bool terminee = false;
    // Manquements de mise en page : de l'énoncé posé, puis de la solution ou des messages.
    json disposition = json::array();
};

// Layout faults are left out here because verifierExercice reports them separately, with
// duplicates removed.
json enJson(const Soumission& s) {
    return {{"reponses", s.reponses}, {"cases", s.cases}, {"verdict", static_cast<int>(s.verdict)},
            {"points", s.points},     {"jugee", s.jugee}, {"terminee", s.terminee}};
}

// Lance l'exercice comme un clic sur sa feuille ; une ligne qu'aucune feuille n'atteint est
// posée directement, pour que ses propres fautes se voient aussi.
void lancerLigne(TdonneesCommunes& d, int index) {
    // A leaf of the exercise tree is started as a user click would start it. Any other index is
    // posed by setting the exercise number directly.
    if (arbreExercices().contient(index)) {
        lancerExercice(d, index);
        return;
    }
    d.numeroExercice = index;
    poserQuestion(d, false);
}

// Pose la question de rang donné de l'exercice avec la graine, dans un environnement neuf,
// et y soumet la réponse modèle ou une réponse fausse.
Soumission soumettre(int index, int question, std::uint64_t graine, bool juste) {
    // The seed is reset before each submission, so the model run and the wrong run with the same
    // seed pose the same question.
    nombres::initialiserHasard(graine);
    Soumission s;
    EnvironnementBanc environnement;
    TdonneesCommunes& d = environnement.d;
    lancerLigne(d, index);
    // Questions are posed one by one until rank `question` is reached. A rank above the exercise's
    // question count stops at the last question.
    while (d.numeroQuestion < question && d.numeroQuestion < d.nombreQuestions) {
        poserQuestion(d, true);
    }
    if (juste) {
        // The statement's layout is checked only on the model run, since both runs pose the same
        // statement.
        s.disposition = verifierDisposition(d, "enonce", true);
    }
    if (juste) {
        donnerReponseModele(d);
    } else {
        donnerReponseFausse(d);
    }
    // At most the first three fields are recorded.
    for (int k = 1; k <= d.nombreChamps && k <= 3; ++k) {
        s.reponses.push_back(champReponse(d, k)->texte);
    }
    // Case numbers start at 1, and only cases that are both active and chosen are listed.
    for (int n = 1; n <= nombreMaxCases; ++n) {
        if (d.cases[n].active && d.cases[n].choisie) {
            s.cases.push_back(n);
        }
    }
    validerReponse(d);
    s.verdict = d.codeVerdict;
    s.points = d.points;
    // Une soumission refusée (champ requis vide) laisse le bouton Correction visible.
    s.jugee = d.BoutonCorrection == nullptr || !d.BoutonCorrection->visible;
    s.terminee = d.questionTerminee;
    // After a wrong answer, the messages are checked instead of the solution.
    for (json& m : verifierDisposition(d, juste ? "solution" : "messages", false)) {
        s.disposition.push_back(std::move(m));
    }
    return s;
}

} // namespace

json verifierExercice(int index, int graines, BilanParcours& bilan,
                      const ListeLisibiliteConnue* connus) {
    // This probe run uses seed 1 only to learn the question count and the title. Its environment
    // is destroyed at the end of the block, before the submissions.
    nombres::initialiserHasard(1);
    int nombreQuestions = 0;
    std::string titre;
    {
        EnvironnementBanc environnement;
        lancerLigne(environnement.d, index);
        if (!questionPosee(environnement.d)) {
            // A null JSON value tells the caller that the line posed no question.
            return nullptr;
        }
        nombreQuestions = environnement.d.nombreQuestions;
        titre = environnement.d.titreExercice;
    }
    json cas = json::array();
    int echecs = 0;
    // Every question is tried with each seed from 1 to `graines`, so "cas" equals questions ×
    // seeds. For example, 4 questions and 5 seeds give 20 cases.
    for (int q = 1; q <= nombreQuestions; ++q) {
        // Les manquements de la question déjà signalés, et la graine qui les a montrés.
        std::map<std::string, int> signales;
        for (int g = 1; g <= graines; ++g) {
            const auto graine = static_cast<std::uint64_t>(g);
            const Soumission modele = soumettre(index, q, graine, true);
            const Soumission fausse = soumettre(index, q, graine, false);
            const bool modeleExact = modele.verdict == Tverdict::exact && modele.terminee;
            const bool fausseRefusee =
                fausse.jugee && !(fausse.verdict == Tverdict::exact && fausse.terminee);
            json disposition = json::array();
            for (const json* liste : {&modele.disposition, &fausse.disposition}) {
                for (const json& m : *liste) {
                    // A readability fault found in the known list for this exercise and question
                    // is only counted, not reported.
                    if (connus != nullptr && m.value("lisibilite", false) &&
                        connus->connu("exercice", index, q, m.value("objet", ""))) {
                        bilan.lisibiliteConnus += 1;
                    } else {
                        disposition.push_back(m);
                    }
                }
            }
            const bool reussi = modeleExact && fausseRefusee && disposition.empty();
            (reussi ? bilan.reussis : bilan.echecs) += 1;
            bilan.manquements += static_cast<int>(disposition.size());
            echecs += reussi ? 0 : 1;
            if (!reussi) {
                json echec{{"question", q}, {"graine", g}};
                // Both submissions are copied into the report only when the answers themselves
                // failed, not when only layout faults remain.
                if (!(modeleExact && fausseRefusee)) {
                    echec["modele"] = enJson(modele);
                    echec["fausse"] = enJson(fausse);
                }
                json nouveaux = json::array();
                for (json& m : disposition) {
                    // Faults are compared by their JSON text within one question. Only a fault's
                    // first seed reports it; a later seed that repeats it gets
                    // "disposition_comme_graine" set to that first seed instead.
                    const auto [deja, nouveau] = signales.try_emplace(m.dump(), g);
                    if (nouveau) {
                        nouveaux.push_back(std::move(m));
                    } else {
                        echec["disposition_comme_graine"] = deja->second;
                    }
                }
                if (!nouveaux.empty()) {
                    echec["disposition"] = std::move(nouveaux);
                }
                cas.push_back(std::move(echec));
            }
        }
    }
    return {{"index", index},
            {"titre", titre},
            {"questions", nombreQuestions},
            {"cas", nombreQuestions * graines},
            {"echecs", echecs},
            {"detail_echecs", cas}};
}

std::vector<int> lignesHorsArbre() {
    const TarbreContenu& arbre = arbreExercices();
    std::vector<int> horsArbre;
    for (const int index : indicesInscrits()) {
        // An index counts as outside the tree when the tree lacks it or when it has children, that
        // is, when it is not a leaf.
        if (!arbre.contient(index) || arbre.aDesEnfants(index)) {
            horsArbre.push_back(index);
        }
    }
    return horsArbre;
}

namespace {

bool cite(std::span<const int> chapitres, int chapitre) {
    return std::find(chapitres.begin(), chapitres.end(), chapitre) != chapitres.end();
}

} // namespace

std::vector<int> feuillesSansLigne(std::span<const int> feuilles, bool chapitreDemande) {
    std::vector<int> manquantes;
    for (const int index : feuilles) {
        if (exerciceInscrit(index) != nullptr) {
            continue;
        }
        const int chapitre = numeroChapitre(index);
        // A leaf with no registered exercise is reported if its chapter is written. When
        // `chapitreDemande` is set, it is also reported if its chapter is not listed as partial.
        if (cite(chapitresEcrits(), chapitre) ||
            (chapitreDemande && !cite(chapitresPartiels(), chapitre))) {
            manquantes.push_back(index);
        }
    }
    return manquantes;
}
