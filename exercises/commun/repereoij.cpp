#include "exercises/commun/repereoij.h"

#include "core/donneescommunes.h"
#include "core/exercice/placement.h"
#include "display/couleur.h"
#include "display/figures/figures.h"
#include "display/zones/zoneaffichage.h"

#include <algorithm>

namespace {

// Les décalages des noms, en caractères et en lignes : O en bas à gauche de l'origine, I sous
// son point, J à gauche du sien.
constexpr double dxO = -1.3;
constexpr double dxI = -0.3;
constexpr double dxJ = -1.2;
constexpr double dyJ = -0.7;
// Au-dessus de l'axe des abscisses, l'encre du nom finit deux pixels au-dessus de l'axe ; O y
// recule un peu plus à gauche pour ne pas toucher la marque de J.
constexpr double dyAuDessus = -0.95;
constexpr double dxOAuDessus = -1.5;
constexpr double dxJADroite = 0.5;

} // namespace

TzoneAffichage* repereOIJ(TdonneesCommunes& d, double etendue) {
    if (!d.zoneFigure) {
        return nullptr;
    }
    placerFigureEnonceCarree(d);
    TzoneAffichage& z = *d.zoneFigure;
    z.repere.visible = true;
    z.repere.texteOrigine = "";
    z.repere.texteGraduationX = "";
    z.repere.texteGraduationY = "";
    z.echelle = std::min(z.largeur, z.hauteur) / etendue;
    bornesZone(z);
    pointEtiquete(z, "O", couleurs::noir, 0, 0, dxO, 0);
    pointEtiquete(z, "I", couleurs::noir, 1, 0, dxI, 0);
    pointEtiquete(z, "J", couleurs::noir, 0, 1, dxJ, dyJ);
    return &z;
}

void degagerRepereDeLaDroite(TzoneAffichage& z, double pente) {
    // Par quadrant : la droite d'une pente positive passe en haut à droite et en bas à
    // gauche (le O ordinaire), celle d'une pente négative en haut à gauche (J) et en bas à
    // droite (I).
    const bool positive = pente > 0;
    const bool negative = pente < 0;
    decalerEtiquette(z, "O", positive ? dxOAuDessus : dxO, positive ? dyAuDessus : 0);
    decalerEtiquette(z, "I", dxI, negative ? dyAuDessus : 0);
    decalerEtiquette(z, "J", negative ? dxJADroite : dxJ, dyJ);
}
