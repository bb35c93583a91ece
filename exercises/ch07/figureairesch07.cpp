/*
 * Draws the figure for exercise 282 in the statement's square figure zone. It places seven named
 * vertices and two filled rectangles that share G, each with its own black outline. Blue length
 * labels follow, including a dotted dimension line to the right of [BC]. Every coordinate is
 * derived from haut, bas and droite, so moving or resizing the figure only means changing those
 * constants.
 */
#include "exercises/ch07/figureairesch07.h"

#include "core/donneescommunes.h"
#include "core/exercice/placement.h"
#include "display/couleur.h"
#include "display/figures/figures.h"
#include "display/zones/zoneaffichage.h"

namespace exo5ch07 {

void figureAiresEgales(TdonneesCommunes& d) {
    placerFigureEnonceCarree(d);
    // Nothing is drawn when the placement leaves no figure zone.
    if (!d.zoneFigure) {
        return;
    }
    TzoneAffichage& z = *d.zoneFigure;
    // Une unité de la figure vaut 3 : [BC] mesure 24, [AB] 22, [DC] 8 ; x est dessiné à 7,5.
    struct Sommet {
        const char* nom;
        double x;
        double y;
        double dx;
        double dy;
    };
    // haut - bas = 8 figure units, which reads as 24 at the scale of 3. milieu sits 2.5 below
    // haut, which gives the 7.5 drawn for x.
    constexpr double haut = 3.6;
    constexpr double bas = -4.4;
    constexpr double droite = 3.2;
    constexpr double milieu = haut - 2.5;
    // dx and dy shift each name away from its point. A and E sit 22/3 left of droite, so [AB]
    // reads 22. F and D sit 8/3 left of droite, so [FG] and [DC] read 8.
    constexpr Sommet sommets[] = {
        {"A", droite - 22.0 / 3, haut, -1.4, -0.9}, {"B", droite, haut, 0.15, 0.5},
        {"G", droite, milieu, 0.15, 0.1},           {"E", droite - 22.0 / 3, milieu, -0.5, -0.1},
        {"F", droite - 8.0 / 3, milieu, -1.4, 0.2}, {"C", droite, bas, 0.15, 0},
        {"D", droite - 8.0 / 3, bas, -0.5, 0}};
    for (const Sommet& s : sommets) {
        pointNomme(z, s.nom, couleurs::noir, s.x, s.y, s.dx, s.dy);
    }
    // The polygons refer to their vertices by the names given in the loop above, so those points
    // must exist first. The outlines are separate black polygons on the same vertices, so the pale
    // fills keep a border.
    polygone(z, "ABGE", "A B G E", couleurs::vertPale);
    changerRemplissage(z, "ABGE", 1);
    polygone(z, "FGCD", "F G C D", couleurs::jaunePale);
    changerRemplissage(z, "FGCD", 1);
    polygone(z, "bordABGE", "A B G E", couleurs::noir);
    polygone(z, "bordFGCD", "F G C D", couleurs::noir);
    // Les longueurs : 22 au-dessus de [AB], x contre [BG] à l'intérieur, 8 sous [DC], et la cote de
    // 24 à droite de [BC].
    point(z, "long22", "22", droite - 11.0 / 3, haut, -0.3, -1.2, couleurs::bleu, 1);
    // x is placed at the mid-height of [BG] and then pushed sideways by ecarterEtiquette, so it
    // sits inside the rectangle against the side.
    point(z, "longx", "x", droite, (haut + milieu) / 2, 0, 0, couleurs::bleu, 1);
    ecarterEtiquette(z, "longx", -1, 0, 4);
    point(z, "long8", "8", droite - 4.0 / 3, bas, -0.15, -0.1, couleurs::bleu, 1);
    // B1 and C1 sit 0.7 to the right of [BC], at its two heights. They are hidden and serve only
    // as the ends of the dotted 24 line, whose label goes at their mid-height.
    pointCache(z, "B1", couleurs::noir, droite + 0.7, haut);
    pointCache(z, "C1", couleurs::noir, droite + 0.7, bas);
    cacherObjet(z, "B1");
    cacherObjet(z, "C1");
    segmentPointille(z, "B1", "C1", couleurs::bleu);
    point(z, "long24", "24", droite + 0.7, (haut + bas) / 2, 0.1, 0.25, couleurs::bleu, 1);
}

} // namespace exo5ch07
