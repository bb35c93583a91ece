// calvane-banc liste : l'arbre des exercices tel qu'un enseignant le parcourt pour choisir
// ce qu'il imprime. Chaque nœud avec son indice (celui que « feuille --exercice » prend :
// l'indice d'un thème choisit tous ses exercices), indenté selon sa profondeur ; chaque
// exercice avec son nombre de questions et combien en ont une forme papier. --json écrit
// la même chose en un objet JSON.

#include "content/feuilles/applicationqt.h"
#include "content/feuilles/environnementbanc.h"
#include "content/feuilles/papierexercice.h"
#include "content/feuilles/questionposee.h"
#include "content/feuilles/themesarbre.h"
#include "core/arbres/arbreexercices.h"
#include "core/clelien.h"
#include "display/texte/textemarque.h"
#include "tools/banc/arguments.h"
#include "tools/banc/commandes.h"
#include "tools/banc/feuilles.h"
#include "tools/banc/messagesqt.h"

#include <nlohmann/json.hpp>

#include <iostream>
#include <string>
#include <vector>

namespace {

using json = nlohmann::json;

// Ce que la liste dit d'un exercice : ses questions, celles qui se font sur papier.
struct ResumeExercice {
    std::string titre;
    int questions = 0;
    int papier = 0;
};

// Builds question 1 to read the exercise's title and question count, then builds each question in
// turn to test whether it has a paper form. When question 1 cannot be posed, the summary stays
// empty with zero questions, which the caller shows as « pas encore d'énoncé ».
ResumeExercice resumer(int index) {
    ResumeExercice resume;
    QuestionPosee premiere(index, 1, 1);
    if (!questionPosee(premiere.d())) {
        return resume;
    }
    resume.titre = premiere.d().titreExercice;
    resume.questions = premiere.d().nombreQuestions;
    for (int q = 1; q <= resume.questions; ++q) {
        QuestionPosee posee(index, q, 1);
        if (aUneFormePapier(posee.d())) {
            ++resume.papier;
        }
    }
    return resume;
}

// Examples: 3 questions all on paper give « 3 questions, toutes sur papier »; 1 of 1 gives « 1
// question, sur papier »; 1 of 3 gives « 3 questions, dont 1 sur papier ». It is only called when
// there is at least one question.
std::string phrasePapier(const ResumeExercice& r) {
    const std::string questions =
        std::to_string(r.questions) + " question" + (r.questions > 1 ? "s" : "");
    if (r.papier == r.questions) {
        return questions + (r.questions > 1 ? ", toutes sur papier" : ", sur papier");
    }
    if (r.papier == 0) {
        return questions + ", à la souris seulement (pas de forme papier)";
    }
    return questions + ", dont " + std::to_string(r.papier) + " sur papier";
}

} // namespace

int commandeListe(const std::vector<std::string>& brut) {
    const Arguments arguments(brut, {"chapitre"}, {"json"});
    if (!arguments.positionnels().empty()) {
        throw ErreurArguments("aucun argument positionnel attendu");
    }
    int chapitre = 0;
    if (const auto lu = arguments.valeur("chapitre")) {
        chapitre = chapitreValide(Arguments::entier("chapitre", *lu));
    }
    // This setup runs only after the arguments have been checked, so a bad argument exits before
    // it.
    taireMessagesQt();
    assurerApplication();
    installerResolveurCles(&identifiantDeCle);

    const TarbreContenu& arbre = arbreExercices();
    json noeuds = json::array();
    for (int index = 0; index < arbre.nombreNoeuds(); ++index) {
        // chapitre 0, the default, lists every node.
        if (chapitre != 0 && numeroChapitre(index) != chapitre) {
            continue;
        }
        const TnoeudArbre& noeud = arbre.noeuds[index];
        // A node with children is a theme: it reports how many exercises lie under it instead of a
        // question summary.
        const bool theme = arbre.aDesEnfants(index);
        json entree{{"index", index},
                    {"niveau", noeud.niveau},
                    {"libelle", std::string(noeud.libelle)},
                    {"theme", theme}};
        // Two spaces of indentation per tree level.
        std::string ligne = std::string(static_cast<std::size_t>(2 * noeud.niveau), ' ') +
                            std::string(noeud.libelle);
        if (theme) {
            const auto feuilles = feuillesSousNoeud(index);
            entree["exercices"] = feuilles.size();
            ligne += " (" + std::to_string(feuilles.size()) + " exercices)";
        } else {
            const ResumeExercice r = resumer(index);
            entree["titre"] = r.titre;
            entree["questions"] = r.questions;
            entree["questions_papier"] = r.papier;
            ligne += r.questions == 0 ? " — pas encore d'énoncé" : " — " + phrasePapier(r);
        }
        // With --json, entries are gathered and printed as one object at the end; otherwise each
        // node is printed as soon as it is built.
        if (arguments.drapeau("json")) {
            noeuds.push_back(std::move(entree));
        } else {
            const std::string numero = std::to_string(index);
            // The index is right-aligned in four columns: for example, 7 becomes three spaces
            // followed by 7. An index of four or more digits gets no padding.
            std::cout << std::string(numero.size() < 4 ? 4 - numero.size() : 0, ' ') << numero
                      << "  " << ligne << "\n";
        }
    }
    if (arguments.drapeau("json")) {
        std::cout << json{{"chapitre", chapitre}, {"noeuds", noeuds}}.dump() << "\n";
    }
    return 0;
}
