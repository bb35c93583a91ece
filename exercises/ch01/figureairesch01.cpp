#include "exercises/ch01/figureairesch01.h"

#include "core/donneescommunes.h"
#include "core/exercice/placement.h"
#include "display/figures/figures.h"
#include "display/zones/zoneaffichage.h"

namespace exo5ch01 {

void figureAires(TdonneesCommunes& d) {
    placerFigureEnonceCarree(d);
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
        pointCache(z, s.nom, 0x000000, s.x, s.y);
        cacherObjet(z, s.nom);
    }
    polygone(z, "terrain", "A B C D E F", 0xFFFFE0);
    changerRemplissage(z, "terrain", 1);
    polygone(z, "bord", "A B C D E F", 0x000000);
    point(z, "cote1", "2 x", 0, 4, -1.5, -1.5, 0x0000FF, 1);
    point(z, "cote2", "x + 1", 1.5, 1, -2, 0.2, 0x0000FF, 1);
    pointCache(z, "G", 0x000000, 4, -4);
    cacherObjet(z, "G");
    segmentPointille(z, "E", "G", 0x000000);
    segmentPointille(z, "C", "G", 0x000000);
}

} // namespace exo5ch01
