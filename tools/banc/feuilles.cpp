/*
 * Reads the options shared by several banc commands and turns chapter numbers into leaves of the
 * exercise tree. A chapter number is the rank of a level-0 node among all level-0 nodes in tree
 * order. numeroChapitre, nombreChapitres and feuillesDuChapitre all count this way, so they agree
 * on numbering. chapitreValide and feuillesDesChapitres map a --chapitre value onto that
 * numbering, where 0 means every chapter.
 */
#include "tools/banc/feuilles.h"

#include "core/arbres/arbreexercices.h"
#include "tools/banc/arguments.h"

#include <string>

Arguments argumentsDeChapitres(const std::vector<std::string>& brut,
                               const std::vector<std::string>& autres) {
    // graines and chapitre are always accepted, and the command's own value options are added
    // after them; no flag is accepted.
    std::vector<std::string> options{"graines", "chapitre"};
    options.insert(options.end(), autres.begin(), autres.end());
    Arguments arguments(brut, options, {});
    if (!arguments.positionnels().empty()) {
        throw ErreurArguments("aucun argument positionnel attendu");
    }
    return arguments;
}

int lireGraines(const Arguments& arguments) {
    const long long graines =
        Arguments::entier("graines", arguments.valeur("graines").value_or("1"));
    if (graines < 1 || graines > 1000) {
        throw ErreurArguments("--graines doit être entre 1 et 1000");
    }
    return static_cast<int>(graines);
}

int numeroChapitre(int index) {
    const TarbreContenu& arbre = arbreExercices();
    const int racine = arbre.racine(index);
    if (racine < 0) {
        return 0;
    }
    // Counts level-0 nodes up to and including the root. With nodes at levels 0, 1, 0, 1 and the
    // root being the third node, the count ends at 2.
    int numero = 0;
    for (const TnoeudArbre& n : arbre.noeuds) {
        numero += n.niveau == 0 ? 1 : 0;
        if (n.index == racine) {
            break;
        }
    }
    return numero;
}

int nombreChapitres() {
    int nombre = 0;
    for (const TnoeudArbre& n : arbreExercices().noeuds) {
        nombre += n.niveau == 0 ? 1 : 0;
    }
    return nombre;
}

int chapitreValide(long long n) {
    // With an empty tree, nombreChapitres is 0 and every n is rejected.
    if (n < 1 || n > nombreChapitres()) {
        throw ErreurArguments("--chapitre doit être entre 1 et " +
                              std::to_string(nombreChapitres()));
    }
    return static_cast<int>(n);
}

std::vector<int> feuillesDesChapitres(const Arguments& arguments) {
    if (const auto chapitre = arguments.valeur("chapitre")) {
        return feuillesDuChapitre(chapitreValide(Arguments::entier("chapitre", *chapitre)));
    }
    return feuillesDuChapitre(0);
}

std::vector<int> feuillesDuChapitre(int chapitre) {
    const TarbreContenu& arbre = arbreExercices();
    std::vector<int> feuilles;
    for (const TnoeudArbre& n : arbre.noeuds) {
        // A leaf is a node without children. numeroChapitre scans the tree again for each leaf
        // that is tested.
        if (!arbre.aDesEnfants(n.index) && (chapitre == 0 || numeroChapitre(n.index) == chapitre)) {
            feuilles.push_back(n.index);
        }
    }
    return feuilles;
}
