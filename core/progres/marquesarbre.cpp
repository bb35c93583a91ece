/*
 * Builds the short text shown after each node's label in the exercise tree. A done leaf gets a
 * check mark with its best score over its scale, and an inner node gets its done leaves over all
 * the leaves beneath it. Results are indexed by node first, then leaf counts are pushed up to
 * every ancestor, and finally each mark is formatted.
 */
#include "core/progres/marquesarbre.h"

#include "core/arbres/arbreexercices.h"

std::vector<QString> marquesArbreExercices(const std::vector<TresultatExercice>& resultats) {
    const TarbreContenu& arbre = arbreExercices();
    const auto n = static_cast<std::size_t>(arbre.nombreNoeuds());
    std::vector<const TresultatExercice*> parNoeud(n, nullptr);
    for (const TresultatExercice& r : resultats) {
        // Results outside the tree or with no finished series are ignored; a later result for the
        // same node replaces the earlier pointer.
        if (arbre.contient(r.exercice) && r.fois > 0) {
            parNoeud[static_cast<std::size_t>(r.exercice)] = &r;
        }
    }
    // Feuilles faites et feuilles en tout sous chaque nœud, remontées de parent en parent.
    std::vector<int> faites(n, 0);
    std::vector<int> feuilles(n, 0);
    for (std::size_t i = 0; i < n; ++i) {
        if (arbre.aDesEnfants(static_cast<int>(i))) {
            continue;
        }
        // Climbs from each leaf towards the root and stops at a negative or out-of-range parent,
        // so each ancestor counts every leaf below it once.
        for (int p = arbre.noeuds[i].parent; p >= 0 && static_cast<std::size_t>(p) < n;
             p = arbre.noeuds[static_cast<std::size_t>(p)].parent) {
            feuilles[static_cast<std::size_t>(p)] += 1;
            faites[static_cast<std::size_t>(p)] += parNoeud[i] != nullptr ? 1 : 0;
        }
    }
    std::vector<QString> marques(n);
    for (std::size_t i = 0; i < n; ++i) {
        if (arbre.aDesEnfants(static_cast<int>(i))) {
            marques[i] = QStringLiteral("   (%1/%2)").arg(faites[i]).arg(feuilles[i]);
        } else if (const TresultatExercice* r = parNoeud[i]) {
            marques[i] = QStringLiteral("   \u2713 %1/%2").arg(r->meilleurScore).arg(r->bareme);
        }
    }
    return marques;
}
