/*
 * Maps a node index to its identifier (base + index, or 0 outside the tree) and back (or −1),
 * tests for children by scanning later entries for the parent index, and finds a node's root by
 * following parent links until a negative parent.
 */
#include "core/arbres/arbrecontenu.h"

int TarbreContenu::identifiant(int index) const {
    return contient(index) ? base + index : 0;
}

int TarbreContenu::indexDIdentifiant(int identifiant) const {
    const int index = identifiant - base;
    return contient(index) ? index : -1;
}

bool TarbreContenu::aDesEnfants(int index) const {
    if (!contient(index)) {
        return false;
    }
    // Un nœud ajouté au bout de la table suit son parent sans le suivre immédiatement.
    for (std::size_t i = static_cast<std::size_t>(index) + 1; i < noeuds.size(); ++i) {
        if (noeuds[i].parent == index) {
            return true;
        }
    }
    return false;
}

int TarbreContenu::racine(int index) const {
    if (!contient(index)) {
        return -1;
    }
    while (noeuds[index].parent >= 0) {
        index = noeuds[index].parent;
    }
    return index;
}
