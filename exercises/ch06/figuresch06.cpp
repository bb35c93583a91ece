#include "exercises/ch06/figuresch06.h"

#include "core/donneescommunes.h"
#include "core/exercice/placement.h"
#include "display/figures/figures.h"
#include "display/zones/zoneaffichage.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>
#include <utility>

namespace exo5ch06 {

using namespace couleurs;

namespace {

// Le « 0 » de l'origine dans un coin des axes, hors des deux axes : en bas à gauche ou à
// droite, en haut à gauche ou à droite (décalages en caractères et en lignes).
constexpr double dxZeroGauche = -0.9;
constexpr double dxZeroDroite = 0.3;
constexpr double dyZeroDessous = 0.1;
constexpr double dyZeroDessus = -1.0;

// Les axes nommés par leurs points : O « 0 », I et J avec leurs graduations. La graduation
// de J est à gauche de l'axe, à la hauteur de son point ; celle de I sous l'axe, ou au-dessus
// quand l'axe longe le bas de la zone, et « 0 » de même, à gauche de l'axe des ordonnées.
void axesOIJ(TzoneAffichage& z, Tcouleur couleur, double xI, double yJ, bool graduationXDessus) {
    const auto texte = [](double v) { return std::to_string(std::lround(v)); };
    point(z, "O", "0", 0, 0, dxZeroGauche, graduationXDessus ? dyZeroDessus : dyZeroDessous, noir,
          3);
    point(z, "I", texte(xI), xI, 0, -0.3, graduationXDessus ? -1.2 : 0.2, noir, 3);
    point(z, "J", texte(yJ), 0, yJ, -1.2, -0.5, noir, 3);
    droiteParPoints(z, "O", "I", couleur, 1, 1);
    droiteParPoints(z, "O", "J", couleur, 1, 1);
}

} // namespace

TzoneAffichage* repereGradue(TdonneesCommunes& d, Tcouleur couleurAxes) {
    if (!d.zoneFigure) {
        return nullptr;
    }
    placerFigureEnonceCarree(d);
    TzoneAffichage& z = *d.zoneFigure;
    z.repere.visible = true;
    z.repere.sansAxes = true;
    z.echelle = std::min(z.largeur, z.hauteur) / 20.0;
    bornesZone(z);
    axesOIJ(z, couleurAxes, 5, 5, false);
    return &z;
}

TzoneAffichage* repereProbleme(TdonneesCommunes& d, double etendue) {
    if (!d.zoneFigure) {
        return nullptr;
    }
    placerFigureEnonceCarree(d);
    TzoneAffichage& z = *d.zoneFigure;
    z.repere.visible = true;
    z.repere.sansAxes = true;
    z.echelle = std::min(z.largeur, z.hauteur) / etendue;
    z.origineX = z.echelle;
    z.origineY = z.hauteur - z.echelle;
    bornesZone(z);
    axesOIJ(z, noir, 5, 5, true);
    return &z;
}

void graduationsHorsDeLaDroite(TzoneAffichage& z,
                               std::initializer_list<std::pair<const char*, const char*>> droites) {
    // Distance en pixels du centre de la boîte d'une graduation d'un caractère (8 × 15
    // pixels) décalée de (dx, dy) à la plus proche des droites.
    const auto distance = [&](const char* point, double dx, double dy) {
        const double cx = xEcran(z, abscisseObjet(z, point)) + 8 * dx + 4;
        const double cy = yEcran(z, ordonneeObjet(z, point)) + 15 * dy + 7.5;
        double plusPres = 1e9;
        for (const auto& [p, q] : droites) {
            const double xp = xEcran(z, abscisseObjet(z, p)), yp = yEcran(z, ordonneeObjet(z, p));
            const double xq = xEcran(z, abscisseObjet(z, q)), yq = yEcran(z, ordonneeObjet(z, q));
            const double n = std::hypot(xq - xp, yq - yp);
            if (n > 0 && std::isfinite(n)) {
                plusPres =
                    std::min(plusPres, std::abs((xq - xp) * (cy - yp) - (yq - yp) * (cx - xp)) / n);
            }
        }
        return plusPres;
    };
    struct Decalage {
        double dx, dy;
    };
    // Le premier décalage assez loin des droites, sinon le plus éloigné.
    const auto placer = [&](const char* point, std::initializer_list<Decalage> choix) {
        Decalage meilleur = *choix.begin();
        for (const Decalage& c : choix) {
            if (distance(point, c.dx, c.dy) >= 14) {
                meilleur = c;
                break;
            }
            if (distance(point, c.dx, c.dy) > distance(point, meilleur.dx, meilleur.dy)) {
                meilleur = c;
            }
        }
        decalerEtiquette(z, point, meilleur.dx, meilleur.dy);
    };
    placer("J", {{-1.2, -0.5},
                 {0.4, -0.5},
                 {-1.2, -0.9},
                 {0.4, -0.9},
                 {-1.2, -0.1},
                 {0.4, -0.1},
                 {-1.2, -1.3},
                 {0.4, -1.3}});
    placer("I", {{-0.3, 0.2}, {-0.3, -1.2}, {0.4, 0.2}, {-1.1, 0.2}, {0.4, -1.2}, {-1.1, -1.2}});
    placer("O", {{dxZeroGauche, dyZeroDessous},
                 {dxZeroDroite, dyZeroDessous},
                 {dxZeroGauche, dyZeroDessus},
                 {dxZeroDroite, dyZeroDessus}});
}

bool surLaDroite(double x, double y, std::int64_t num, std::int64_t den, std::int64_t b) {
    if (!std::isfinite(x) || !std::isfinite(y) || std::abs(x) > 1e6 || std::abs(y) > 1e6) {
        return false;
    }
    const auto xe = static_cast<std::int64_t>(std::llround(x));
    const auto ye = static_cast<std::int64_t>(std::llround(y));
    // Un point hors des nœuds de la grille n'est pas jugé sur son arrondi.
    if (std::abs(x - static_cast<double>(xe)) > 1e-9 ||
        std::abs(y - static_cast<double>(ye)) > 1e-9) {
        return false;
    }
    return den * ye == num * xe + den * b;
}

std::int64_t abscisseEntiere(const TzoneAffichage& z, const char* nom) {
    const double x = abscisseObjet(z, nom);
    return std::isfinite(x) ? static_cast<std::int64_t>(std::llround(std::clamp(x, -1e9, 1e9))) : 0;
}

std::int64_t ordonneeEntiere(const TzoneAffichage& z, const char* nom) {
    const double y = ordonneeObjet(z, nom);
    return std::isfinite(y) ? static_cast<std::int64_t>(std::llround(std::clamp(y, -1e9, 1e9))) : 0;
}

} // namespace exo5ch06
