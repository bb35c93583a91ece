/*
 * Fills the figure zone's diagram with the expected values for the model answer, or with those
 * values plus one deliberate error for the wrong answer; placerValeursFausses calls
 * placerValeursAttendues first, then alters it.
 */
#include "exercises/commun/diagrammeatracer.h"

#include "core/donneescommunes.h"
#include "display/tableaux/objetdiagramme.h"
#include "display/zones/zoneaffichage.h"

#include <algorithm>

namespace {

Tdiagramme* diagrammeDeLaFigure(TdonneesCommunes& d) {
    if (!d.zoneFigure) {
        return nullptr;
    }
    TzoneAffichage& z = *d.zoneFigure;
    // Index 0 means the zone holds no diagram, and an object that is not a diagram also yields
    // null.
    return z.indexDiagramme == 0 ? nullptr : dynamic_cast<Tdiagramme*>(z.objet(z.indexDiagramme));
}

} // namespace

void placerValeursAttendues(TdonneesCommunes& d) {
    Tdiagramme* diagramme = diagrammeDeLaFigure(d);
    if (diagramme == nullptr) {
        return;
    }
    const auto& attendues = d.zoneFigure->entiers;
    // The count is clamped to the array's capacity, and the loop stops early when the zone's
    // integer list is shorter; entry 0 of that list is never read.
    const int n = std::clamp(diagramme->nbCategories, 0, Tdiagramme::categoriesMaximum);
    for (int k = 1; k <= n && static_cast<std::size_t>(k) < attendues.size(); ++k) {
        diagramme->valeurs[static_cast<std::size_t>(k - 1)] =
            attendues[static_cast<std::size_t>(k)];
    }
}

void placerValeursFausses(TdonneesCommunes& d) {
    placerValeursAttendues(d);
    Tdiagramme* diagramme = diagrammeDeLaFigure(d);
    if (diagramme == nullptr) {
        return;
    }
    auto& v = diagramme->valeurs;
    if (diagramme->typeDiagramme == Tdiagramme::secteurs && diagramme->nbCategories >= 2) {
        v[0] += 1;
        v[1] -= 1;
    } else {
        // Stepping down when the first bar is at its maximum height keeps it in range.
        v[0] += v[0] >= Tdiagramme::hauteurMaximale ? -1 : 1;
    }
}
