/*
 * Answers two questions about the exercise tree from arbreExercices: which leaves descend from a
 * node, and which labels lead down to it. Both functions return an empty result for an index
 * outside the tree.
 */
#include "tools/banc/themesarbre.h"

#include "core/arbres/arbreexercices.h"

#include <algorithm>

std::vector<int> feuillesSousNoeud(int index) {
    const TarbreContenu& arbre = arbreExercices();
    if (!arbre.contient(index)) {
        return {};
    }
    // L'arbre est rangé en ordre préfixe : les descendants suivent le nœud jusqu'au premier
    // nœud de profondeur égale ou moindre.
    const int niveau = arbre.noeuds[index].niveau;
    std::vector<int> feuilles;
    // For example, node 4 at level 1, followed by nodes 5 and 6 at level 2 and then node 7 at
    // level 1, stops at fin = 7, so nodes 4 to 6 are examined.
    int fin = index + 1;
    while (fin < arbre.nombreNoeuds() && arbre.noeuds[fin].niveau > niveau) {
        ++fin;
    }
    // The scan starts at the node itself, so a leaf returns just itself.
    for (int i = index; i < fin; ++i) {
        if (!arbre.aDesEnfants(i)) {
            feuilles.push_back(i);
        }
    }
    return feuilles;
}

std::vector<std::string> cheminDuNoeud(int index) {
    const TarbreContenu& arbre = arbreExercices();
    std::vector<std::string> chemin;
    if (!arbre.contient(index)) {
        return chemin;
    }
    // The climb stops at the first parent index outside the tree. The labels are collected child
    // first, hence the reversal that follows.
    for (int p = arbre.noeuds[index].parent; arbre.contient(p); p = arbre.noeuds[p].parent) {
        chemin.emplace_back(arbre.noeuds[p].libelle);
    }
    std::reverse(chemin.begin(), chemin.end());
    return chemin;
}
