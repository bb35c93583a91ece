#include "exercises/ch14/figurespolygonesch14.h"

#include "core/donneescommunes.h"
#include "core/exercice/placement.h"
#include "display/couleur.h"
#include "display/figures/figures.h"
#include "display/figures/marquesfigure.h"
#include "display/zones/zoneaffichage.h"

#include <cmath>
#include <numbers>
#include <string>

namespace exo5ch14 {

using namespace couleurs;

void figurePolygone(TdonneesCommunes& d, FigurePolygone f) {
    // Nothing is drawn when there is no figure zone or when the side count is outside 3 to 40.
    if (!d.zoneFigure || f.cotes < 3 || f.cotes > 40) {
        return;
    }
    placerFigureEnonceCarree(d);
    TzoneAffichage& z = *d.zoneFigure;
    z.echelle = z.largeur / 16.0;
    bornesZone(z);
    // [AB] en bas, horizontal ; les sommets suivants dans le sens direct.
    const double pas = 2 * std::numbers::pi / f.cotes;
    // Starting half a step below -90° centres the first side on the downward vertical. For 4
    // sides, pas is 90°, so A sits at -135° and B at -45°, symmetric about the y-axis.
    const double depart = -std::numbers::pi / 2 - pas / 2;
    std::string liste;
    for (int k = 0; k < f.cotes; ++k) {
        const double t = depart + k * pas;
        const std::string nom =
            k < f.nommes ? std::string(1, static_cast<char>('A' + k)) : "S" + std::to_string(k);
        const double x = 6 * std::cos(t);
        const double y = 6 * std::sin(t);
        if (k < f.nommes) {
            // The label offset follows the vertex direction, so each name lands outside the
            // polygon.
            pointEtiquete(z, nom, noir, x, y, -0.5 + 1.2 * std::cos(t), -0.5 - std::sin(t));
        } else {
            pointCache(z, nom, noir, x, y);
        }
        liste += (k ? " " : "") + nom;
    }
    polygone(z, "polygone", liste, noir);
    pointEtiquete(z, "O", noir, 0, 0, -0.5, -1.3);
    segment(z, "O", "A", rouge, 1, 1);
    segment(z, "O", "B", rouge, 1, 1);
    // C exists only when at least three vertices are named. [OC] is also left out when [OI] is
    // drawn.
    if (f.nommes >= 3 && !f.milieuI) {
        segment(z, "O", "C", rouge, 1, 1);
    }
    if (f.milieuI) {
        milieu(z, "I", "A", "B", -0.3, 0.1, noir);
        segment(z, "O", "I", rouge, 2, 1);
        angleDroit(z, "droitI", "I", "B", "O", 0.4, noir, 0);
    }
}

} // namespace exo5ch14
