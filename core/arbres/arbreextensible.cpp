/*
 * Keeps the written table plus any appended nodes in its own vector and repoints the TarbreContenu
 * at it after each change. ajouter checks every line on a copy and replaces the nodes only if all
 * pass, so a bad line leaves the tree as it was.
 */
#include "core/arbres/arbreextensible.h"

#include <utility>

TarbreExtensible::TarbreExtensible(std::span<const TnoeudArbre> table, int base, int limite)
    : table_(table), noeuds_(table.begin(), table.end()), arbre_{noeuds_, base}, limite_(limite) {}

bool TarbreExtensible::ajouter(std::span<const TnoeudArbre> lignes) {
    std::vector<TnoeudArbre> tous = noeuds_;
    for (const TnoeudArbre& n : lignes) {
        const int suivant = static_cast<int>(tous.size());
        const bool racine = n.parent == -1 && n.niveau == 0;
        const bool enfant = n.parent >= 0 && n.parent < suivant &&
                            n.niveau == tous[static_cast<std::size_t>(n.parent)].niveau + 1;
        if (n.index != suivant || n.index >= limite_ || !(racine || enfant)) {
            return false;
        }
        tous.push_back(n);
    }
    noeuds_ = std::move(tous);
    // arbre_ is pointed at the new vector after the move so that it reads the accepted nodes.
    arbre_.noeuds = noeuds_;
    return true;
}

void TarbreExtensible::retirer() {
    noeuds_.assign(table_.begin(), table_.end());
    arbre_.noeuds = noeuds_;
}
