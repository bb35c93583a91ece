/*
 * Answers questions about the shared exercise tree from arbreExercices(), where a node's index is
 * also its position in noeuds. Leaves under a node come from a contiguous preorder range. Ancestor
 * paths follow parent links. A chapter number is the rank of a node's root among the level-0
 * nodes.
 */
#include "content/feuilles/themesarbre.h"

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
    // Example with levels [0,1,2,2,1] and index 1: fin moves past 2 and 3 and stops at 4, whose
    // level 1 is not deeper. Nodes 1 to 3 are then checked.
    int fin = index + 1;
    while (fin < arbre.nombreNoeuds() && arbre.noeuds[fin].niveau > niveau) {
        ++fin;
    }
    // Starting at index itself means a leaf returns just its own index.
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
    // The walk goes up until parent falls outside the tree. The node itself is never added, and a
    // root gives an empty path.
    for (int p = arbre.noeuds[index].parent; arbre.contient(p); p = arbre.noeuds[p].parent) {
        chemin.emplace_back(arbre.noeuds[p].libelle);
    }
    // The labels were collected from parent up to root, so reversing puts the root first.
    std::reverse(chemin.begin(), chemin.end());
    return chemin;
}
int numeroChapitre(int index) {
    const TarbreContenu& arbre = arbreExercices();
    const int racine = arbre.racine(index);
    if (racine < 0) {
        return 0;
    }
    int numero = 0;
    for (const TnoeudArbre& n : arbre.noeuds) {
        // Counts the roots up to and including racine. Example: with roots at positions 0, 5 and
        // 9, a node under the root at 9 gets chapter 3.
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

std::vector<int> feuillesDuChapitre(int chapitre) {
    const TarbreContenu& arbre = arbreExercices();
    std::vector<int> feuilles;
    for (const TnoeudArbre& n : arbre.noeuds) {
        // Chapter 0 keeps every leaf. Otherwise each leaf's chapter is found again with a full
        // scan in numeroChapitre.
        if (!arbre.aDesEnfants(n.index) && (chapitre == 0 || numeroChapitre(n.index) == chapitre)) {
            feuilles.push_back(n.index);
        }
    }
    return feuilles;
}
