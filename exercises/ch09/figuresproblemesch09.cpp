/*
 * Draws the figures of four problems: a rhombus with its diagonals, a cuboid in oblique
 * perspective, a rectangle with two segments from E, and a right triangle cut by a parallel. Each
 * function returns at once without a figure zone, squares the zone, creates and fixes named
 * points, then draws the segments and marks that refer to those names, so the points must come
 * first.
 */
#include "exercises/ch09/figuresproblemesch09.h"

#include "core/donneescommunes.h"
#include "core/exercice/placement.h"
#include "display/couleur.h"
#include "display/figures/figures.h"
#include "display/figures/marquesfigure.h"
#include "display/zones/zoneaffichage.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace exo5ch09 {

namespace {

using namespace couleurs;

void fixer(TzoneAffichage& z, std::initializer_list<const char*> noms) {
    for (const char* nom : noms) {
        rendreFixe(z, nom);
    }
}

} // namespace

void figureLosange(TdonneesCommunes& d) {
    if (!d.zoneFigure) {
        return;
    }
    placerFigureEnonceCarree(d);
    TzoneAffichage& z = *d.zoneFigure;
    // BD = 40 cm, AC = 40 tan 62° ≈ 75,2 cm, au 1/13 : la cote de [BD] tient sous C.
    constexpr double echelle = 1 / 13.0;
    // The half-diagonals at scale 1/13: tan 62° ≈ 1.881 gives demiAC ≈ 20 × 1.881 / 13 ≈ 2.89 view
    // units, and demiBD = 20 / 13 ≈ 1.54.
    const double demiAC = 20 * std::tan(62 * std::numbers::pi / 180) * echelle;
    const double demiBD = 20 * echelle;
    pointEtiquete(z, "A", noir, 0, demiAC, -0.5, -1.3);
    pointEtiquete(z, "B", noir, -demiBD, 0, -1.6, -0.5);
    pointEtiquete(z, "C", noir, 0, -demiAC, -0.5, 0.2);
    pointEtiquete(z, "D", noir, demiBD, 0, 0.6, -0.5);
    pointEtiquete(z, "O", noir, 0, 0, -1.4, 0.1);
    fixer(z, {"A", "B", "C", "D", "O"});
    segment(z, "A", "B", noir, 1, 1);
    segment(z, "B", "C", noir, 1, 1);
    segment(z, "C", "D", noir, 1, 1);
    segment(z, "D", "A", noir, 1, 1);
    segment(z, "A", "C", bleu, 1, 1);
    segment(z, "B", "D", bleu, 1, 1);
    angleDroit(z, "droit", "O", "D", "A", 0.3, noir, 0);
    arcMarqueAngle(z, "angle", "B", "C", "A", 0.6, rouge, 1);
    // « 40 cm » est la diagonale [BD] entière : une cote fléchée de B à D, tirée sous le
    // losange par deux traits de rappel, porte la longueur (posée sur [BD], elle se lirait
    // comme celle de la moitié [OD]).
    const double yCote = -demiAC - 1.0;
    // The dimension line lies one unit below C, at y ≈ −3.89. B1 and D1 are hidden anchors
    // straight below B and D.
    pointCache(z, "B1", gris, -demiBD, yCote);
    pointCache(z, "D1", gris, demiBD, yCote);
    cacherObjet(z, "B1");
    cacherObjet(z, "D1");
    segment(z, "B", "B1", argent, 3, 1);
    segment(z, "D", "D1", argent, 3, 1);
    cote(z, "coteBD", "B1", "D1", 0, 0, bleu);
    point(z, "cote", "40 cm", 0, yCote, 0, 0, bleu, 0);
    // The label is pushed in direction (0, −1), below the arrowed line and away from the rhombus.
    ecarterEtiquette(z, "cote", 0, -1, 2);
}

void figurePave(TdonneesCommunes& d, int a, int b, int c) {
    if (!d.zoneFigure) {
        return;
    }
    placerFigureEnonceCarree(d);
    TzoneAffichage& z = *d.zoneFigure;
    // La profondeur BC fuit vers le haut et la droite.
    z.fuiteX = -0.5;
    z.fuiteY = -0.4;
    // Each unit of depth adds 0.5 across and 0.4 up, the sizes of fuiteX and fuiteY. The larger
    // extent is scaled to 6.4 units and centred. For example, a = 4, b = 3, c = 2 give largeur
    // 5.5, hauteur 3.2, k ≈ 1.164, x0 = −3.2 and y0 ≈ −1.86.
    const double largeur = a + 0.5 * b, hauteur = c + 0.4 * b;
    const double k = 6.4 / std::max(largeur, hauteur);
    const double x0 = -largeur * k / 2, y0 = -hauteur * k / 2;
    const double pa = a * k, pb = b * k, pc = c * k;
    pointEspace(z, "A", noir, 0, x0, y0, -1.0, 0.1);
    pointEspace(z, "B", noir, 0, x0 + pa, y0, 0.2, 0.1);
    pointEspace(z, "C", noir, pb, x0 + pa, y0, 0.4, -0.2);
    pointEspace(z, "D", noir, pb, x0, y0, -1.4, -0.6);
    pointEspace(z, "E", noir, 0, x0, y0 + pc, -1.6, -0.5);
    pointEspace(z, "F", noir, 0, x0 + pa, y0 + pc, -1.5, 0.0);
    pointEspace(z, "G", noir, pb, x0 + pa, y0 + pc, 0.3, -1.0);
    pointEspace(z, "H", noir, pb, x0, y0 + pc, -0.5, -1.3);
    fixer(z, {"A", "B", "C", "D", "E", "F", "G", "H"});
    for (const auto& [p, q] : {std::pair{"A", "B"},
                               {"B", "C"},
                               {"E", "F"},
                               {"F", "G"},
                               {"G", "H"},
                               {"H", "E"},
                               {"A", "E"},
                               {"B", "F"},
                               {"C", "G"}}) {
        segment(z, p, q, noir, 1, 1);
    }
    // These are the three edges meeting at the back lower corner D, drawn dashed.
    for (const auto& [p, q] : {std::pair{"A", "D"}, {"D", "C"}, {"D", "H"}}) {
        segmentPointille(z, p, q, noir);
    }
    // The blue segments are the diagonals of faces BCGF and EFGH.
    segment(z, "F", "C", bleu, 1, 1);
    segment(z, "F", "H", bleu, 1, 1);
}

void figureRectangle(TdonneesCommunes& d) {
    if (!d.zoneFigure) {
        return;
    }
    placerFigureEnonceCarree(d);
    TzoneAffichage& z = *d.zoneFigure;
    // A 10 by 6 rectangle at 0.68 unit per cm, centred on the origin. I, at height 0 on [AF], is
    // its midpoint, and two-stroke marks code AI = IF.
    constexpr double k = 0.68;
    pointEtiquete(z, "A", noir, -5 * k, 3 * k, -1.5, -1.0);
    pointEtiquete(z, "D", noir, 5 * k, 3 * k, 0.4, -1.0);
    pointEtiquete(z, "E", noir, 5 * k, -3 * k, 0.4, 0.0);
    pointEtiquete(z, "F", noir, -5 * k, -3 * k, -1.5, 0.0);
    pointEtiquete(z, "I", noir, -5 * k, 0, -1.6, -0.5);
    fixer(z, {"A", "D", "E", "F", "I"});
    segment(z, "A", "D", noir, 1, 1);
    segment(z, "D", "E", noir, 1, 1);
    segment(z, "E", "F", noir, 1, 1);
    segment(z, "F", "A", noir, 1, 1);
    segment(z, "E", "A", bleu, 1, 1);
    segment(z, "E", "I", bleu, 1, 1);
    angleDroit(z, "droitD", "D", "E", "A", 0.3, noir, 0);
    angleDroit(z, "droitF", "F", "I", "E", 0.3, noir, 0);
    codageSegment(z, "codeAI", "A", "I", 0.25, noir, 2);
    codageSegment(z, "codeIF", "I", "F", 0.25, noir, 2);
    point(z, "coteAD", "10 cm", 0, 3 * k, -2.5, -1.1, bleu, 0);
    point(z, "coteDE", "6 cm", 5 * k, 0, 0.4, -0.5, bleu, 0);
}

void figureParalleles(TdonneesCommunes& d) {
    if (!d.zoneFigure) {
        return;
    }
    placerFigureEnonceCarree(d);
    TzoneAffichage& z = *d.zoneFigure;
    // AB = 5 and BC = 8 at 0.8 unit each, so [BC] runs from x = −3.2 to 3.2. At height 2, [AC] has
    // x = 8 × 3 / 5 = 4.8. N therefore lies on [AC], and [MN] is parallel to [BC].
    constexpr double k = 0.8, dx = -3.2, dy = -2.2;
    pointEtiquete(z, "B", noir, dx, dy, -1.5, 0.0);
    pointEtiquete(z, "A", noir, dx, dy + 5 * k, -1.5, -1.0);
    pointEtiquete(z, "C", noir, dx + 8 * k, dy, 0.4, 0.0);
    pointEtiquete(z, "M", noir, dx, dy + 2 * k, -1.7, -0.5);
    pointEtiquete(z, "N", noir, dx + 4.8 * k, dy + 2 * k, 0.3, -1.1);
    fixer(z, {"A", "B", "C", "M", "N"});
    segment(z, "A", "B", noir, 1, 1);
    segment(z, "B", "C", noir, 1, 1);
    segment(z, "C", "A", noir, 1, 1);
    segment(z, "M", "N", bleu, 1, 1);
    segmentPointille(z, "M", "C", bleu);
    // The right angle is marked at B.
    angleDroit(z, "droit", "B", "C", "A", 0.3, noir, 0);
}

} // namespace exo5ch09
