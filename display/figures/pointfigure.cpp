#include "display/figures/pointfigure.h"

#include "analysis/geometrie/constructions.h"
#include "analysis/nombres/ecriturenombre.h"
#include "display/figures/etiquettedegagee.h"
#include "display/figures/figures.h"
#include "display/figures/lignefigure.h"
#include "display/figures/tracefigure.h"
#include "display/texte/canevas.h"
#include "display/texte/textemarque.h"
#include "display/zones/pixel.h"
#include "display/zones/zoneaffichage.h"

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <utility>
#include <vector>

namespace {

using namespace constructions;

std::optional<TpointMonde> point(const TzoneAffichage& zone, int i) {
    TpointMonde p;
    if (!positionPoint(zone, i, p)) {
        return std::nullopt;
    }
    return p;
}

// Angle de l'arc de centre o de a à b, de 0 à 360 dans le sens direct.
std::optional<double> angleArc(TpointMonde o, TpointMonde a, TpointMonde b) {
    return angleOriente360({a.x - o.x, a.y - o.y}, {b.x - o.x, b.y - o.y});
}

// Les étiquettes écrivent les nombres comme l'analyse ; une valeur non finie s'écrit « ? ».
// En mode 2, les zéros de fin sont gardés : une lecture à trois décimales reste « 1,000 ».
std::string texteMesure(int decimales, double x, bool zerosGardes) {
    if (!std::isfinite(x)) {
        return "?";
    }
    if (!zerosGardes) {
        return nombres::texteArrondiVirgule(decimales, x);
    }
    std::string texte = nombres::texteArrondiVirgule(decimales, x);
    const auto virgule = texte.find(',');
    const std::size_t presentes = virgule == std::string::npos ? 0 : texte.size() - virgule - 1;
    if (decimales > 0 && virgule == std::string::npos) {
        texte += ',';
    }
    for (std::size_t k = presentes; k < static_cast<std::size_t>(std::max(decimales, 0)); ++k) {
        texte += '0';
    }
    return texte;
}

// Coordonnée au point décimal, bornée à ±1e15 pour garder une étiquette courte.
// Largeur du texte balisé tel qu'il est peint, mesurée sur une image jetable : le canevas
// de la zone suit peut-être l'encre de ce qu'il peint, la mesure ne doit pas s'y ajouter.
double largeurEtiquette(const std::string& texte, int taille) {
    QImage image(1, 1, QImage::Format_ARGB32);
    QPainter peintre(&image);
    Tcanevas mesure(peintre);
    double x = 0;
    dessinerTexteMarque(mesure, texte, x, 0, 0, 11, taille);
    return x;
}

std::string texteCoordonnee(double x) {
    return std::isfinite(x) ? nombres::texteReel(std::clamp(x, -1e15, 1e15)) : "?";
}

} // namespace

bool TpointFigure::genreLibreDePosition(int genre) {
    return genre == genreLibre || genre == genreSurSegmentHorizontal || genre == genreSurGrille ||
           genre == genreSurCercle || genre == genreChoix;
}

TpointFigure::TpointFigure(int genre) : TobjetFigure(genre, Tclasse::point) {
    taille = 5;
    mobile = genre == genreLibre || genre == genreSurGrille || genre == genreChoix;
}

void TpointFigure::recalculer(const TzoneAffichage& zone) {
    if (parentIndefini(zone)) {
        return;
    }
    const auto p = [&](int rang) { return point(zone, parents[static_cast<std::size_t>(rang)]); };
    std::optional<TpointMonde> resultat;
    switch (genre) {
    case genreSurDroite:
        if (auto a = p(0), b = p(1); a && b) {
            resultat = pointSurDroite(*a, *b, parametres[0]);
        }
        break;
    case genreAffine:
        if (auto a = p(0), b = p(1), c = p(2); a && b && c) {
            resultat = pointAffine(*a, *b, *c, parametres[0], parametres[1]);
        }
        break;
    case genreTourne:
        if (auto o = p(0), m = p(1); o && m) {
            angleRotation = parametres[0];
            resultat = rotationPoint(*o, *m, parametres[0]);
        }
        break;
    case genreTourneAngle:
        if (auto o = p(0), a = p(1), b = p(2), m = p(3); o && a && b && m) {
            if (auto angle = angleOriente({a->x - o->x, a->y - o->y}, {b->x - o->x, b->y - o->y})) {
                angleRotation = *angle;
                resultat = rotationPoint(*o, *m, *angle);
            }
        }
        break;
    case genreReportLongueur:
        if (auto c = p(0), d = p(1), a = p(2), b = p(3); c && d && a && b) {
            resultat = reportLongueur(*c, *d, *a, *b);
        }
        break;
    case genreIntersectionDroites: {
        TpointMonde p1, d1, p2, d2;
        if (supportDroite(zone, parents[0], p1, d1) && supportDroite(zone, parents[1], p2, d2)) {
            resultat = intersectionDroites(p1, d1, p2, d2);
        }
        break;
    }
    case genreSymetriqueAxe: {
        TpointMonde q, d;
        if (auto m = p(1); m && supportDroite(zone, parents[0], q, d)) {
            resultat = symetriqueDroite(q, d, *m);
        }
        break;
    }
    case genreIntersectionCercles: {
        TpointMonde c1, c2;
        double r1 = 0;
        double r2 = 0;
        // parametres[0] non nul : des cercles seulement tangents ne donnent pas de point.
        if (centreRayon(zone, parents[0], c1, r1) && centreRayon(zone, parents[1], c2, r2) &&
            (parametres[0] == 0 || cerclesSecants(c1, r1, c2, r2))) {
            resultat = intersectionCercles(c1, r1, c2, r2);
        }
        break;
    }
    case genreIntersectionDroiteCercle: {
        TpointMonde q, d, c;
        double r = 0;
        if (supportDroite(zone, parents[0], q, d) && centreRayon(zone, parents[1], c, r)) {
            resultat = intersectionDroiteCercle(q, d, c, r);
        }
        break;
    }
    case genreMesureLongueur:
        if (auto a = p(0), b = p(1); a && b) {
            resultat = pointSurDroite(*a, *b, 0.5);
            etiquette =
                texteMesure(static_cast<int>(parametres[0]), distance(*a, *b), modeEtiquette == 2);
        }
        break;
    case genreMesureAngle:
        if (auto o = p(0), a = p(1), b = p(2); o && a && b) {
            resultat = *o;
            const auto angle = angleOriente({a->x - o->x, a->y - o->y}, {b->x - o->x, b->y - o->y});
            etiquette = texteMesure(static_cast<int>(parametres[0]), angle ? std::abs(*angle) : 0,
                                    modeEtiquette == 2) +
                        "\u00b0";
        }
        break;
    case genreCentreInscrit:
        if (auto a = p(0), b = p(1), c = p(2); a && b && c) {
            resultat = centreCercleInscrit(*a, *b, *c);
        }
        break;
    case genreRayonDeveloppe: {
        TpointMonde o;
        double r = 0;
        if (auto k = p(0), j = p(1); k && j && centreRayon(zone, parents[2], o, r)) {
            TpointMonde debut, fin;
            if (extremitesArc(zone, parents[2], debut, fin)) {
                const double kj = distance(*k, *j);
                if (auto theta = angleArc(o, debut, fin); theta && kj >= 1e-10) {
                    resultat = pointSurDroite(*k, *j, r * *theta / 360 / kj);
                }
            }
        }
        break;
    }
    case genreSurCercle:
        if (auto a = p(0), b = p(1); a && b) {
            resultat = rotationPoint(*a, *b, parametres[3]);
        }
        break;
    case genreChoix:
        if (auto a = p(0), b = p(1); a && b) {
            resultat = parametres[0] == 1 ? *a : *b;
        }
        break;
    default:
        // Points libres : leur position ne dépend de rien.
        return;
    }
    if (!resultat || !std::isfinite(resultat->x) || !std::isfinite(resultat->y)) {
        indefini = true;
        return;
    }
    x = resultat->x;
    y = resultat->y;
}

namespace {

// La direction (unitaire, y du monde vers le haut) de la bissectrice du plus grand angle
// libre autour de (x ; y) que laissent les segments, droites et demi-droites visibles de la
// zone qui passent par ce point ; (1 ; 1)/√2 quand aucun n'y passe.
std::pair<double, double> directionAngleLibre(const TzoneAffichage& zone, double x, double y) {
    const double tolerance = 1e-6 * std::max(1.0, std::hypot(x, y));
    std::vector<double> angles;
    const auto ajouter = [&](double dx, double dy) {
        if (std::hypot(dx, dy) > tolerance) {
            angles.push_back(std::atan2(dy, dx));
        }
    };
    for (const auto& o : zone.objets) {
        const auto* l = dynamic_cast<const TligneFigure*>(o.get());
        if (l == nullptr || l->indefini || l->cache || !l->visible ||
            l->genre == TligneFigure::genreCote) {
            continue;
        }
        if (l->genre == TligneFigure::genreSegment) {
            // Par le point : sur le segment, à la tolérance près.
            const double ux = l->b.x - l->a.x, uy = l->b.y - l->a.y;
            const double n = std::hypot(ux, uy);
            if (n <= tolerance) {
                continue;
            }
            const double t = ((x - l->a.x) * ux + (y - l->a.y) * uy) / (n * n);
            const double ecart = std::abs((x - l->a.x) * uy - (y - l->a.y) * ux) / n;
            if (ecart > tolerance * 10 || t < -1e-9 || t > 1 + 1e-9) {
                continue;
            }
            ajouter(l->a.x - x, l->a.y - y);
            ajouter(l->b.x - x, l->b.y - y);
            continue;
        }
        const double ecart =
            std::abs((x - l->origine.x) * l->direction.y - (y - l->origine.y) * l->direction.x);
        if (ecart > tolerance * 10) {
            continue;
        }
        const double t = (x - l->origine.x) * l->direction.x + (y - l->origine.y) * l->direction.y;
        if (l->genre == TligneFigure::genreDemiDroite) {
            if (t < -tolerance) {
                continue;
            }
            ajouter(l->direction.x, l->direction.y);
            if (t > tolerance) {
                ajouter(-l->direction.x, -l->direction.y);
            }
        } else {
            ajouter(l->direction.x, l->direction.y);
            ajouter(-l->direction.x, -l->direction.y);
        }
    }
    if (angles.empty()) {
        return {std::numbers::sqrt2 / 2, std::numbers::sqrt2 / 2};
    }
    std::sort(angles.begin(), angles.end());
    // Le plus grand angle libre ; à égalité, celui dont la bissectrice est la plus proche du
    // haut à droite, la place habituelle d'un nom.
    const auto ecartAuHautDroit = [](double a) {
        return std::abs(std::remainder(a - std::numbers::pi / 4, 2 * std::numbers::pi));
    };
    double bissectrice = 0, meilleurLargeur = -1;
    for (std::size_t i = 0; i < angles.size(); ++i) {
        const double debut = angles[i];
        const double fin = i + 1 < angles.size() ? angles[i + 1] : angles[0] + 2 * std::numbers::pi;
        const double largeur = fin - debut, milieu = debut + largeur / 2;
        if (largeur > meilleurLargeur + 1e-6 ||
            (largeur > meilleurLargeur - 1e-6 &&
             ecartAuHautDroit(milieu) < ecartAuHautDroit(bissectrice))) {
            meilleurLargeur = std::max(meilleurLargeur, largeur);
            bissectrice = milieu;
        }
    }
    return {std::cos(bissectrice), std::sin(bissectrice)};
}

} // namespace

std::string TpointFigure::texteEtiquette() const {
    if (modeEtiquette == 1) {
        return etiquette + "(" + texteCoordonnee(x) + "," + texteCoordonnee(y) + ")";
    }
    return etiquette;
}

void TpointFigure::peindre(Tcanevas& canevas, TzoneAffichage& zone) {
    const QPointF pixels = versPixels(zone, {x, y});
    if (!std::isfinite(pixels.x()) || !std::isfinite(pixels.y())) {
        return;
    }
    pxDernier = enPixel(pixels.x());
    pyDernier = enPixel(pixels.y());
    if (taille > 0) {
        const int d = taille / 2;
        canevas.remplir(pxDernier - d + 1, pyDernier - d + 1, pxDernier + d + 1, pyDernier + d + 1,
                        couleur);
    }
    const std::string texte = texteEtiquette();
    if (texte.empty()) {
        return;
    }
    canevas.definirTaillePolice(tailleEtiquette);
    double plume = pxDernier + largeurCaractere(canevas) * dxEtiquette;
    double haut = pyDernier + hauteurLigne(canevas) * dyEtiquette;
    if (etiquetteDegagee) {
        const QPointF coin =
            coinEtiquetteDegagee(zone, *this, texte, QPointF(plume, haut), encreEtiquette);
        plume = coin.x();
        haut = coin.y();
    } else if (etiquetteEcartee || etiquetteAngleLibre) {
        // La boîte (largeur mesurée, hauteur de la cellule de la police) est centrée sur le
        // point, puis poussée le long de la direction (y de l'écran vers le bas) de sa demi-
        // étendue dans cette direction plus l'écart : son bord le plus proche est à l'écart.
        const double largeur = largeurEtiquette(texte, tailleEtiquette);
        const double hauteur = canevas.hauteurTexte();
        const auto [nx, ny] = etiquetteAngleLibre ? directionAngleLibre(zone, x, y)
                                                  : std::pair{nxEtiquette, nyEtiquette};
        const double sx = nx, sy = -ny;
        const double pousse =
            ecartEtiquette + std::abs(sx) * largeur / 2 + std::abs(sy) * hauteur / 2;
        plume = pxDernier + sx * pousse - largeur / 2;
        haut = pyDernier + sy * pousse - hauteur / 2;
    } else if (etiquetteTournante && (genre == genreTourne || genre == genreTourneAngle)) {
        // Le centre de la boîte de l'étiquette tourne autour du point (y de l'écran vers le
        // bas : le sens direct du monde est le sens inverse à l'écran).
        const double demiLargeur = largeurTexteSimple(canevas, texte) / 2.0;
        const double demiHauteur = hauteurLigne(canevas) / 2.0;
        const double cx = plume - pxDernier + demiLargeur;
        const double cy = haut - pyDernier + demiHauteur;
        const double radians = angleRotation * std::numbers::pi / 180;
        const double c = std::cos(radians);
        const double s = std::sin(radians);
        plume = pxDernier + cx * c + cy * s - demiLargeur;
        haut = pyDernier - cx * s + cy * c - demiHauteur;
    }
    dessinerTexteMarque(canevas, texte, plume, haut, couleur, 11, tailleEtiquette);
}

bool TpointFigure::positionEcran(const TzoneAffichage& zone, int& px, int& py) const {
    const QPointF pixels = versPixels(zone, {x, y});
    px = enPixel(pixels.x());
    py = enPixel(pixels.y());
    return std::isfinite(pixels.x()) && std::isfinite(pixels.y());
}

bool TpointFigure::position(TpointMonde& p) const {
    p = {x, y};
    return true;
}

void TpointFigure::glisser(TzoneAffichage& zone) {
    deplacerPointSaisi(zone);
}
