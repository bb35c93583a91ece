#pragma once

// Un arbre de contenu qui grandit par le bout : la table écrite, puis des nœuds ajoutés à
// l'exécution (le chapitre brouillon d'un test). Chaque nœud ajouté prend l'indice suivant et
// nomme son parent ; aucun nœud de la table ne bouge.

#include "core/arbres/arbrecontenu.h"

#include <span>
#include <vector>

class TarbreExtensible {
public:
    // limite : premier indice refusé (l'identifiant y deviendrait celui d'un autre contenu).
    TarbreExtensible(std::span<const TnoeudArbre> table, int base, int limite);

    const TarbreContenu& arbre() const { return arbre_; }

    // Ajoute les lignes au bout : chacune doit prendre l'indice suivant (sous la limite), avoir
    // son parent déjà dans l'arbre (−1 pour une racine, de niveau 0) et le niveau de son parent
    // plus un ; son libellé doit vivre tout le programme. Rien n'est ajouté et la réponse est
    // fausse si une ligne ne convient pas.
    bool ajouter(std::span<const TnoeudArbre> lignes);

    // Retire les nœuds ajoutés : l'arbre redevient celui de la table.
    void retirer();

private:
    std::span<const TnoeudArbre> table_;
    std::vector<TnoeudArbre> noeuds_;
    TarbreContenu arbre_;
    int limite_;
};
