#include "exercises/ch14/figuresanglesch14.h"

#include "core/donneescommunes.h"
#include "core/exercice/placement.h"
#include "display/couleur.h"
#include "display/figures/figures.h"
#include "display/figures/marquesfigure.h"
#include "display/zones/zoneaffichage.h"

#include <cmath>
#include <numbers>

namespace exo5ch14 {

namespace {

using namespace couleurs;

constexpr double rayon = 6;

// La zone de l'énoncé, carrée, de 16 unités de côté ; nulle sans zone.
TzoneAffichage* zone(TdonneesCommunes& d) {
    if (!d.zoneFigure) {
        return nullptr;
    }
    placerFigureEnonceCarree(d);
    TzoneAffichage& z = *d.zoneFigure;
    z.echelle = z.largeur / 16.0;
    bornesZone(z);
    return &z;
}

// Un point du cercle de centre O et de rayon 6, à l'angle polaire donné, nom à l'extérieur.
void surCercle(TzoneAffichage& z, const char* nom, double angle) {
    const double t = angle * std::numbers::pi / 180;
    pointEtiquete(z, nom, noir, rayon * std::cos(t), rayon * std::sin(t), -0.5 + 1.2 * std::cos(t),
                  -0.5 - std::sin(t));
    degagerEtiquette(z, nom);
}

void cercleO(TzoneAffichage& z, const char* par) {
    pointEtiquete(z, "O", noir, 0, 0, -0.5, 0.2);
    degagerEtiquette(z, "O");
    cercle(z, "cercle", "O", par, bleu, 1, 1);
}

} // namespace

// B et C diamétralement opposés, A à arcAC degrés de C : ABC = arcAC / 2, AOB = 180 − arcAC.
void figureDiametre(TdonneesCommunes& d, int arcAC) {
    TzoneAffichage* z = zone(d);
    if (!z) {
        return;
    }
    surCercle(*z, "B", 180);
    surCercle(*z, "C", 0);
    surCercle(*z, "A", arcAC);
    cercleO(*z, "B");
    polygone(*z, "ABC", "A B C", noir);
    segment(*z, "O", "A", rouge, 1, 1);
}

void figureIsocele(TdonneesCommunes& d) {
    TzoneAffichage* z = zone(d);
    if (!z) {
        return;
    }
    pointEtiquete(*z, "A", noir, 0, 6, -0.5, -1.3);
    degagerEtiquette(*z, "A");
    pointEtiquete(*z, "B", noir, -3, -4, -1.5, -0.3);
    degagerEtiquette(*z, "B");
    pointEtiquete(*z, "C", noir, 3, -4, 0.5, -0.3);
    degagerEtiquette(*z, "C");
    polygone(*z, "ABC", "A B C", noir);
    milieu(*z, "I", "B", "C", -0.3, 0.1, noir);
    segment(*z, "A", "I", rouge, 1, 1);
    codageSegment(*z, "codeAB", "A", "B", 0.4, noir, 2);
    codageSegment(*z, "codeAC", "A", "C", 0.4, noir, 2);
}

// ACB = 40°, BAC = 65° : A à 210°, B à 290° (arc AB de 80°), C à 60° (arc BC de 130°).
void figureCercleCirconscrit(TdonneesCommunes& d) {
    TzoneAffichage* z = zone(d);
    if (!z) {
        return;
    }
    surCercle(*z, "A", 210);
    surCercle(*z, "B", 290);
    surCercle(*z, "C", 60);
    cercleO(*z, "A");
    polygone(*z, "ABC", "A B C", noir);
    for (const char* s : {"A", "B", "C"}) {
        segment(*z, "O", s, rouge, 1, 1);
    }
}

// A à 150°, B à 113,6°, C à 43° (rotations de 36,4° et 70,6° dans le sens des aiguilles
// d'une montre), D à 250°, hors de l'arc ABC.
void figureRotationsInscrits(TdonneesCommunes& d) {
    TzoneAffichage* z = zone(d);
    if (!z) {
        return;
    }
    surCercle(*z, "A", 150);
    surCercle(*z, "B", 113.6);
    surCercle(*z, "C", 43);
    surCercle(*z, "D", 250);
    cercleO(*z, "A");
    segment(*z, "D", "B", noir, 1, 1);
    segment(*z, "D", "C", noir, 1, 1);
    for (const char* s : {"A", "B", "C"}) {
        segment(*z, "O", s, rouge, 1, 1);
    }
}

// Diamètre [BC] horizontal, A à 120° (BCA = 30°), D à 50° (DBC = 25°), E à −70°.
void figureInscritsDiametre(TdonneesCommunes& d) {
    TzoneAffichage* z = zone(d);
    if (!z) {
        return;
    }
    surCercle(*z, "B", 180);
    surCercle(*z, "C", 0);
    surCercle(*z, "A", 120);
    surCercle(*z, "D", 50);
    surCercle(*z, "E", -70);
    cercleO(*z, "B");
    segment(*z, "B", "C", noir, 1, 1);
    polygone(*z, "ABC", "A B C", noir);
    segment(*z, "B", "D", noir, 1, 1);
    segment(*z, "E", "A", noir, 1, 1);
    segment(*z, "E", "D", noir, 1, 1);
}

} // namespace exo5ch14
