#include "exercises/commun/repereoij.h"

#include "core/donneescommunes.h"
#include "core/exercice/placement.h"
#include "display/couleur.h"
#include "display/figures/figures.h"
#include "display/zones/zoneaffichage.h"

#include <algorithm>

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
    pointEtiquete(z, "O", couleurs::noir, 0, 0, -1.3, 0);
    pointEtiquete(z, "I", couleurs::noir, 1, 0, -0.3, 0);
    pointEtiquete(z, "J", couleurs::noir, 0, 1, -1.2, -0.7);
    return &z;
}
