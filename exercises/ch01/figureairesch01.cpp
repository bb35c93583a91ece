/*
 * Draws the area problem's figure. Six hidden named points outline an L-shaped plot: the square
 * from (-4, -4) to (4, 4) minus the corner square from (-1, -4) to (4, 1). The plot is drawn as a
 * filled shape and then as a black border, with two blue side labels and dashed segments to hidden
 * point G that close the removed corner.
 */
#include "exercises/ch01/figureairesch01.h"

#include "core/donneescommunes.h"
#include "core/exercice/placement.h"
#include "display/couleur.h"
#include "display/figures/figures.h"
#include "display/zones/zoneaffichage.h"

namespace exo5ch01 {

void figureAires(TdonneesCommunes& d) {
    placerFigureEnonceCarree(d);
    // Nothing is drawn when placement leaves no figure zone.
    if (!d.zoneFigure) {
        return;
    }
    TzoneAffichage& z = *d.zoneFigure;
    struct Sommet {
        const char* nom;
        double x;
        double y;
    };
    constexpr Sommet sommets[] = {{"A", -4, 4}, {"B", 4, 4},   {"C", 4, 1},
                                  {"D", -1, 1}, {"E", -1, -4}, {"F", -4, -4}};
    for (const Sommet& s : sommets) {
        pointCache(z, s.nom, couleurs::noir, s.x, s.y);
        cacherObjet(z, s.nom);
    }
    polygone(z, "terrain", "A B C D E F", couleurs::jauneClair);
    changerRemplissage(z, "terrain", 1);
    polygone(z, "bord", "A B C D E F", couleurs::noir);
    point(z, "cote1", "2 x", 0, 4, -1.5, -1.5, couleurs::bleu, 1);
    point(z, "cote2", "x + 1", 1.5, 1, -2, 0.2, couleurs::bleu, 1);
    pointCache(z, "G", couleurs::noir, 4, -4);
    cacherObjet(z, "G");
    segmentPointille(z, "E", "G", couleurs::noir);
    segmentPointille(z, "C", "G", couleurs::noir);
}

} // namespace exo5ch01
