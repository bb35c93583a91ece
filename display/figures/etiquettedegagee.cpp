#include "display/figures/etiquettedegagee.h"

#include "display/figures/lisibilite.h"
#include "display/figures/pointfigure.h"
#include "display/texte/canevas.h"
#include "display/texte/textemarque.h"
#include "display/zones/boitepeinture.h"
#include "display/zones/zoneaffichage.h"

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

// Écarts essayés entre le point et le bord le plus proche de l'encre, en pixels.
constexpr double ecarts[] = {2, 4, 7};
constexpr int directions = 16;

// Le rectangle de l'encre de `texte` quand son coin haut gauche est en (0, 0).
QRect encreRelative(const std::string& texte, int taille) {
    QImage image(1, 1, QImage::Format_ARGB32_Premultiplied);
    QPainter peintre(&image);
    Tcanevas canevas(peintre);
    QRect emprise;
    canevas.suivreEmprise(&emprise);
    double x = 0;
    dessinerTexteMarque(canevas, texte, x, 0, 0, 11, taille);
    return emprise;
}

// Les traits de la zone (ce qui peut traverser une étiquette), peints seuls, et le repère :
// ses axes et leurs nombres comptent, son quadrillage clair non (voir `encreDans`).
QImage imageDesTraits(TzoneAffichage& zone, int largeur, int hauteur) {
    QImage image(largeur, hauteur, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter peintre(&image);
    Tcanevas canevas(peintre);
    if (zone.repere.visible) {
        zone.repere.peindre(canevas, zone);
        canevas.pinceauVide();
    }
    for (int i = 1; i <= zone.nombreObjets(); ++i) {
        TobjetZone& o = *zone.objet(i);
        if (o.indefini || !o.visible || !traceUnTrait(o) || traitClair(o.couleur)) {
            continue;
        }
        o.peindre(canevas, zone);
        canevas.pinceauVide();
    }
    return image;
}

// L'image des traits, peinte une fois par dessin de la zone : les traits ne bougent pas
// pendant un dessin, chaque étiquette dégagée du même dessin lit la même image. Hors d'un
// dessin (le contrôle de lisibilité peint une étiquette seule), elle est peinte à chaque fois.
const QImage& traitsDuDessin(TzoneAffichage& zone, int largeur, int hauteur) {
    static unsigned long dessin = 0;
    static QImage image;
    if (zone.dessinEnCours == 0 || zone.dessinEnCours != dessin || image.width() != largeur ||
        image.height() != hauteur) {
        image = imageDesTraits(zone, largeur, hauteur);
        dessin = zone.dessinEnCours;
    }
    return image;
}

int encreDans(const QImage& traits, const QRect& r) {
    const QRect dedans = r & traits.rect();
    int n = 0;
    for (int y = dedans.top(); y <= dedans.bottom(); ++y) {
        const auto* ligne = reinterpret_cast<const QRgb*>(traits.constScanLine(y));
        for (int x = dedans.left(); x <= dedans.right(); ++x) {
            const QRgb c = qUnpremultiply(ligne[x]);
            const bool clair = qRed(c) >= 0xB0 && qGreen(c) >= 0xB0 && qBlue(c) >= 0xB0;
            n += qAlpha(c) >= 64 && !clair ? 1 : 0;
        }
    }
    return n;
}

double distanceAuRectangle(QPointF p, const QRect& r) {
    const double dx = std::max({r.left() - p.x(), 0.0, p.x() - r.right()});
    const double dy = std::max({r.top() - p.y(), 0.0, p.y() - r.bottom()});
    return std::hypot(dx, dy);
}

// Un autre point de la zone, tel que l'étiquette candidate le voit.
struct Voisin {
    QPointF position;
    bool marque = false;
    QRect encre; // étiquette déjà placée (vide sinon)
};

} // namespace

QPointF coinEtiquetteDegagee(TzoneAffichage& zone, const TpointFigure& p, const std::string& texte,
                             QPointF prefere, QRect& encre) {
    const QRect relative = encreRelative(texte, p.tailleEtiquette);
    const QPointF centre(p.pxDernier, p.pyDernier);
    encre = relative.translated(prefere.toPoint());
    if (relative.isEmpty()) {
        return prefere;
    }
    const int largeur = std::max(zone.boite != nullptr ? zone.boite->largeur : zone.largeur, 1);
    const int hauteur = std::max(zone.boite != nullptr ? zone.boite->hauteur : zone.hauteur, 1);
    const QImage& traits = traitsDuDessin(zone, largeur, hauteur);

    std::vector<Voisin> voisins;
    bool avant = true;
    for (int i = 1; i <= zone.nombreObjets(); ++i) {
        const auto* q = dynamic_cast<const TpointFigure*>(zone.objet(i));
        if (q == &p) {
            avant = false;
            continue;
        }
        if (q == nullptr || q->indefini || !q->visible) {
            continue;
        }
        int px = 0;
        int py = 0;
        if (!q->positionEcran(zone, px, py)) {
            continue;
        }
        Voisin v{QPointF(px, py), q->taille > 1 || !q->texteEtiquette().empty(), QRect()};
        // Une étiquette peinte avant celle-ci (ordre de la zone) est déjà à sa place.
        if (avant && !q->texteEtiquette().empty()) {
            v.encre = q->encreEtiquette;
        }
        voisins.push_back(v);
    }

    // Direction préférée : du point vers le centre de l'encre à la place du décalage.
    const QPointF versPrefere = QRectF(encre).center() - centre;
    const double anglePrefere = std::atan2(versPrefere.y(), versPrefere.x());
    struct Candidat {
        double ecart;
        double ecartAngle;
        QPointF coin;
    };
    std::vector<Candidat> candidats;
    const double w = relative.width();
    const double h = relative.height();
    // La place d'une marque ordinaire (un carré de 4 pixels décalé d'un pixel) reste dégagée,
    // que le point soit marqué ou non : le choix ne dépend pas de la marque peinte.
    const QRect marque(p.pxDernier - 1, p.pyDernier - 1, 4, 4);
    for (const double ecart0 : ecarts) {
        const double ecart = ecart0 + 3;
        for (int k = 0; k < directions; ++k) {
            const double a = 2 * std::numbers::pi * k / directions;
            const double sx = std::cos(a);
            const double sy = std::sin(a);
            // Le centre de l'encre poussé de sa demi-étendue dans la direction plus l'écart.
            const double pousse = ecart + std::abs(sx) * w / 2 + std::abs(sy) * h / 2;
            const QPointF centreEncre = centre + QPointF(sx * pousse, sy * pousse);
            const QPointF coin =
                centreEncre - QPointF(relative.left() + w / 2, relative.top() + h / 2);
            const double ecartAngle =
                std::abs(std::remainder(a - anglePrefere, 2 * std::numbers::pi));
            candidats.push_back({ecart0, ecartAngle, coin});
        }
    }
    std::stable_sort(candidats.begin(), candidats.end(), [](const Candidat& a, const Candidat& b) {
        return a.ecart != b.ecart ? a.ecart < b.ecart : a.ecartAngle < b.ecartAngle;
    });

    const QRect zoneEntiere(1, 1, largeur - 2, hauteur - 2);
    long meilleurCout = -1;
    QPointF meilleur = prefere;
    for (const Candidat& c : candidats) {
        const QRect r = relative.translated(QPoint(static_cast<int>(std::lround(c.coin.x())),
                                                   static_cast<int>(std::lround(c.coin.y()))));
        long cout = zoneEntiere.contains(r) ? 0 : 1000;
        if (marque.adjusted(-1, -1, 1, 1).intersects(r)) {
            cout += 500;
        }
        cout += 10L * encreDans(traits, r.adjusted(-1, -1, 1, 1));
        const double propre = distanceAuRectangle(centre, r);
        for (const Voisin& v : voisins) {
            if (v.marque && (r.adjusted(-3, -3, 3, 3).contains(v.position.toPoint()) ||
                             distanceAuRectangle(v.position, r) + 3 < propre + 1)) {
                cout += 500;
            }
            if (!v.encre.isEmpty() && v.encre.adjusted(-1, -1, 1, 1).intersects(r)) {
                cout += 300;
            }
        }
        if (meilleurCout < 0 || cout < meilleurCout) {
            meilleurCout = cout;
            meilleur = QPointF(std::lround(c.coin.x()), std::lround(c.coin.y()));
            if (cout == 0) {
                break;
            }
        }
    }
    encre = relative.translated(meilleur.toPoint());
    return meilleur;
}
