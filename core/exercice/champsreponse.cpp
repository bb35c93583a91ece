/*
 * Positions up to three answer fields and the labels and help button that go with them.
 * preparerChampsReponse stores each field's top in d.hautChamp and sets its geometry;
 * rectangleChampDansEnonce, placerEtiquetteChamp and placerBoutonAideSaisie read those tops back,
 * so it must run first for each question. Field tops are in panel pixels, and subtracting
 * decalageZoneEnonce turns them into statement-zone pixels.
 */
#include "core/exercice/champsreponse.h"

#include "core/controles/champsaisie.h"
#include "core/donneescommunes.h"
#include "display/zones/zoneaffichage.h"

#include <algorithm>

namespace {

// Right edge shared by all fields; the left edge is this minus the field width.
constexpr int bordDroitChamps = 421;
constexpr int longueurChamp = 78;
// Vertical step in pixels from one field's top to the next.
constexpr int ecartChamps = 28;
// Une étiquette à hautChamp − 27 est à la hauteur de son champ.
constexpr int decalageEtiquette = decalageZoneEnonce;

} // namespace

void preparerChampsReponse(TdonneesCommunes& d, int n, int largeur) {
    n = std::clamp(n, 0, 3);
    d.nombreChamps = static_cast<std::uint8_t>(n);
    // The group's first top depends on the count: one field at 251, two at 235 and 263, three (or
    // zero) at 207, 235 and 263.
    const int haut = n == 1 ? 251 : n == 2 ? 235 : 207;
    // All three tops are stored, hidden fields included, so later readers of hautChamp always find
    // a position.
    for (int k = 1; k <= 3; ++k) {
        d.hautChamp[k] = haut + ecartChamps * (k - 1);
        if (TchampSaisie* champ = champReponse(d, k)) {
            champ->haut = d.hautChamp[k];
            champ->largeur = largeur;
            champ->hauteur = hauteurChampReponse;
            champ->gauche = bordDroitChamps - largeur;
            champ->longueurMax = longueurChamp;
            champ->visible = k <= n;
            champ->lectureSeule = false;
            champ->texte.clear();
        }
    }
}

Trectangle rectangleChampDansEnonce(const TdonneesCommunes& d, int k) {
    const TchampSaisie* champ = champReponse(d, k);
    if (champ == nullptr || k < 1 || k > 3) {
        return {};
    }
    return {champ->gauche, d.hautChamp[k] - decalageZoneEnonce, champ->largeur,
            hauteurChampReponse};
}

void placerEtiquetteChamp(TdonneesCommunes& d, int k, std::string_view texte, double colonnes) {
    if (!d.zoneEnonce || k < 1 || k > 3) {
        return;
    }
    const TchampSaisie* champ = champReponse(d, k);
    // With no field control the default width 121 is assumed for the left edge.
    const int gaucheChamps = champ != nullptr ? champ->gauche : bordDroitChamps - 121;
    TzoneAffichage& zone = *d.zoneEnonce;
    const double x = gaucheChamps - 8 * colonnes;
    const double y = d.hautChamp[k] - decalageEtiquette;
    // Pixels become zone units: x / 8 columns less the margin, y / 18 lines. Example: field left
    // 300 with an 8-column label puts x at 236, column 29.5 − marge.
    ecrireTexte(zone, texte, 0x000000, x / 8 - zone.marge, y / 18);
}

void etiquetterReponse(TdonneesCommunes& d) {
    placerEtiquetteChamp(d, 1, "Réponse :", 8);
}

void etiquetterAB(TdonneesCommunes& d) {
    placerEtiquetteChamp(d, 1, "a :", 3);
    placerEtiquetteChamp(d, 2, "b :", 3);
}

void etiquetterABC(TdonneesCommunes& d) {
    etiquetterAB(d);
    placerEtiquetteChamp(d, 3, "c :", 3);
}

void etiquetterReponsesAB(TdonneesCommunes& d) {
    placerEtiquetteChamp(d, 1, "Réponse a :", 10);
    placerEtiquetteChamp(d, 2, "Réponse b :", 10);
}

void etiquetterReponsesABC(TdonneesCommunes& d) {
    etiquetterReponsesAB(d);
    placerEtiquetteChamp(d, 3, "Réponse c :", 10);
}

void placerBoutonAideSaisie(TdonneesCommunes& d) {
    if (!d.zoneEnonce) {
        return;
    }
    // The help button's offset shrinks as more fields are shown, keeping it centred on the group.
    const int ecart = d.nombreChamps <= 1 ? -27 : d.nombreChamps == 2 ? -13 : 1;
    ajouterBoutonAide(*d.zoneEnonce, d.hautChamp[1] + ecart);
}
