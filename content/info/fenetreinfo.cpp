/*
 * Sizes and places the info window. tailleInfo turns the sheet that an identifier maps to into a
 * pixel size in the shared data. montrerInfo computes that size before handing over to the host's
 * callback, and fermerInfo clears the open flag before calling the host's closing callback. The
 * placement functions pick a top-left corner near the pointer, either on the desktop or inside a
 * given window.
 */
#include "content/info/fenetreinfo.h"

#include "content/index/renvoisindex.h"
#include "core/donneescommunes.h"

#include <algorithm>
#include <cmath>

bool infoOuverte = false;

namespace {

struct TtailleFiche {
    int fiche;
    double colonnes;
    double lignes;
};

// Sizes are in text columns and lines. A sheet that is not listed gets tailleAutre, which is 240
// by 90 pixels.
constexpr TtailleFiche tailles[] = {
    {1997, 51, 14.9}, {1998, 61, 20},   {1999, 38, 11},     {2875, 46, 8.5},
    {2876, 40, 8},    {2877, 39, 10.5}, {2878, 46.5, 12.5}, {2879, 38.5, 16.5},
    {2880, 80, 18},   {2881, 44, 12.5}, {2882, 40, 5.5},
};
constexpr TtailleFiche tailleAutre{0, 30, 5};

} // namespace

ThoteInfo& hoteInfo() {
    static ThoteInfo hote;
    return hote;
}

void tailleInfo(TdonneesCommunes& d, int identifiant) {
    const int fiche = aliasInfo(identifiant);
    TtailleFiche taille = tailleAutre;
    // There is no break, so if a sheet were listed twice, the last entry would win.
    for (const TtailleFiche& t : tailles) {
        if (t.fiche == fiche) {
            taille = t;
        }
    }
    d.largeurInfo = static_cast<int>(std::lround(taille.colonnes * 8));
    d.hauteurInfo = static_cast<int>(std::lround(taille.lignes * 18));
}

void montrerInfo(TdonneesCommunes& d, int identifiant) {
    tailleInfo(d, identifiant);
    if (const auto& montrer = hoteInfo().montrer) {
        montrer(d, identifiant);
    }
}

void fermerInfo() {
    infoOuverte = false;
    if (const auto& fermer = hoteInfo().fermer) {
        fermer();
    }
}

TplaceInfo placerInfo(int pointX, int pointY, int largeur, int hauteur, const Trectangle& bureau) {
    TplaceInfo p;
    // The right of the pointer is preferred to the left, and below is preferred to above, with
    // gaps of 8 and 16 pixels. If neither side fits on an axis, the box is centred on the desktop
    // along that axis. The fixed corner (20, 20) is used only when no side fits at all.
    p.placeADroite = pointX + largeur + 8 < bureau.droite();
    p.placeAGauche = bureau.gauche < pointX - largeur - 4;
    p.placeEnBas = pointY + hauteur + 16 < bureau.bas();
    p.placeEnHaut = bureau.haut < pointY - hauteur - 4;
    if (!p.placeADroite && !p.placeAGauche && !p.placeEnBas && !p.placeEnHaut) {
        p.gauche = 20;
        p.haut = 20;
        return p;
    }
    p.gauche = p.placeADroite   ? pointX + 8
               : p.placeAGauche ? pointX - largeur - 4
                                : bureau.gauche + (bureau.largeur - largeur) / 2;
    p.haut = p.placeEnBas    ? pointY + 16
             : p.placeEnHaut ? pointY - hauteur - 4
                             : bureau.haut + (bureau.hauteur - hauteur) / 2;
    return p;
}

TplaceInfo placerInfoDansFenetre(int pointX, int pointY, int largeur, int hauteur,
                                 const Trectangle& fenetre, const Trectangle& bureau) {
    const bool pointeurDedans = fenetre.gauche <= pointX && pointX < fenetre.droite() &&
                                fenetre.haut <= pointY && pointY < fenetre.bas();
    // If the pointer is outside the window, or the box is larger than the window, the box is
    // placed on the desktop instead.
    if (!pointeurDedans || largeur > fenetre.largeur || hauteur > fenetre.hauteur) {
        return placerInfo(pointX, pointY, largeur, hauteur, bureau);
    }
    TplaceInfo p = placerInfo(pointX, pointY, largeur, hauteur, fenetre);
    if (!p.placeADroite && !p.placeAGauche && !p.placeEnBas && !p.placeEnHaut) {
        // The clamp bounds are in order here, because the test above ensures largeur ≤
        // fenetre.largeur and hauteur ≤ fenetre.hauteur.
        p.gauche = std::clamp(pointX + 8, fenetre.gauche, fenetre.droite() - largeur);
        p.haut = std::clamp(pointY + 16, fenetre.haut, fenetre.bas() - hauteur);
    }
    return p;
}

TplaceInfo placerBilan(const Trectangle& classeur, int largeur) {
    TplaceInfo p;
    // The right edge sits 2 pixels inside the right side of classeur, and the top sits 127 pixels
    // below its top.
    p.gauche = classeur.gauche + classeur.largeur - largeur - 2;
    p.haut = classeur.haut + 127;
    return p;
}
