#include "exercises/ch09/figuresch09.h"

#include "core/donneescommunes.h"
#include "core/exercice/enonce.h"
#include "core/exercice/placement.h"
#include "display/couleur.h"
#include "display/figures/figures.h"
#include "display/figures/marquesfigure.h"
#include "display/zones/zoneaffichage.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string>

namespace exo5ch09 {

namespace {

using namespace couleurs;

struct Position {
    double x;
    double y;
};

double radians(double degres) {
    return degres * std::numbers::pi / 180;
}

std::string lettre(const char* lettres, int i) {
    return std::string(1, lettres[i] != '\0' ? lettres[i] : '?');
}

// Décalage d'étiquette (en largeurs de caractère et hauteurs de ligne) qui écarte un texte de
// `largeur` caractères du centre de la figure, dans la direction du centre vers p.
Position decalageVers(Position centre, Position p, double largeur = 1) {
    const double ux = p.x - centre.x;
    const double uy = p.y - centre.y;
    const double n = std::hypot(ux, uy);
    if (n < 1e-9) {
        return {-largeur / 2, -0.5};
    }
    return {-largeur / 2 + (0.8 + largeur / 2) * ux / n, -0.5 - 1.1 * uy / n};
}

// Les sommets R, P, Q d'un triangle rectangle en R, mis à l'échelle et centrés pour tenir
// dans un carré de demi-côté `demiCote` de la vue.
std::array<Position, 3> sommetsTriangle(double angleQ, double rotation, bool miroir,
                                        double demiCote) {
    const double t = std::tan(radians(std::clamp(angleQ, 5.0, 85.0)));
    const double u = radians(rotation);
    const double v = u + (miroir ? -1 : 1) * std::numbers::pi / 2;
    std::array<Position, 3> s{Position{0, 0}, Position{t * std::cos(v), t * std::sin(v)},
                              Position{std::cos(u), std::sin(u)}};
    double xMin = 0, xMax = 0, yMin = 0, yMax = 0;
    for (const Position& p : s) {
        xMin = std::min(xMin, p.x);
        xMax = std::max(xMax, p.x);
        yMin = std::min(yMin, p.y);
        yMax = std::max(yMax, p.y);
    }
    const double k = 2 * demiCote / std::max(xMax - xMin, yMax - yMin);
    for (Position& p : s) {
        p = {(p.x - (xMin + xMax) / 2) * k, (p.y - (yMin + yMax) / 2) * k};
    }
    return s;
}

// Les sommets fixes, leurs noms écartés du centre du triangle, les trois côtés en noir et
// l'angle droit.
void tracerTriangle(TzoneAffichage& z, const std::array<std::string, 3>& noms,
                    const std::array<Position, 3>& s, Tcouleur remplissage) {
    const Position centre{(s[0].x + s[1].x + s[2].x) / 3, (s[0].y + s[1].y + s[2].y) / 3};
    for (int i = 0; i < 3; ++i) {
        const Position dec = decalageVers(centre, s[i]);
        pointEtiquete(z, noms[i], noir, s[i].x, s[i].y, dec.x, dec.y);
        rendreFixe(z, noms[i]);
    }
    if (remplissage != blanc) {
        polygone(z, "triangle", noms[0] + " " + noms[1] + " " + noms[2], remplissage);
        changerRemplissage(z, "triangle", 1);
    }
    segment(z, noms[0], noms[1], noir, 1, 1);
    segment(z, noms[1], noms[2], noir, 1, 1);
    segment(z, noms[2], noms[0], noir, 1, 1);
    angleDroit(z, "droit", noms[0], noms[1], noms[2], 0.35, noir, 0);
}

// L'arc qui marque l'angle du sommet i (parcouru dans le sens direct, à l'intérieur).
void marquerAngle(TzoneAffichage& z, const std::array<std::string, 3>& noms,
                  const std::array<Position, 3>& s, int i) {
    const int j = (i + 1) % 3, k = (i + 2) % 3;
    const double produit =
        (s[j].x - s[i].x) * (s[k].y - s[i].y) - (s[j].y - s[i].y) * (s[k].x - s[i].x);
    const int premier = produit > 0 ? j : k, second = produit > 0 ? k : j;
    arcMarqueAngle(z, "angle", noms[i], noms[premier], noms[second], 0.8, rouge, 1);
}

// Un texte de la figure au milieu de [s_i s_j], écarté du côté vers l'extérieur du triangle
// (perpendiculairement au côté, du côté opposé au troisième sommet).
void etiquetteCote(TzoneAffichage& z, const std::string& nom, const std::string& texte,
                   const std::array<Position, 3>& s, int i, int j) {
    const Position m{(s[i].x + s[j].x) / 2, (s[i].y + s[j].y) / 2};
    const Position& autre = s[3 - i - j];
    double nx = -(s[j].y - s[i].y), ny = s[j].x - s[i].x;
    const double n = std::hypot(nx, ny);
    if (n < 1e-9) {
        return;
    }
    nx /= n;
    ny /= n;
    if (nx * (autre.x - m.x) + ny * (autre.y - m.y) > 0) {
        nx = -nx;
        ny = -ny;
    }
    // Le texte, mesuré au dessin, est posé hors du triangle à quelques pixels du côté.
    point(z, nom, texte, m.x, m.y, 0, 0, bleu, 0);
    ecarterEtiquette(z, nom, nx, ny, 4);
}

int rangDe(const char* lettres, char c) {
    for (int i = 0; i < 3; ++i) {
        if (lettres[i] == c) {
            return i;
        }
    }
    return -1;
}

} // namespace

void figureTriangle(TdonneesCommunes& d, const FigureTriangle& f) {
    if (!d.zoneFigure) {
        return;
    }
    placerFigureEnonceCarree(d);
    TzoneAffichage& z = *d.zoneFigure;
    const std::array<std::string, 3> noms{lettre(f.lettres, 0), lettre(f.lettres, 1),
                                          lettre(f.lettres, 2)};
    // Une longueur écrite hors d'un côté prend jusqu'à deux unités de la vue : le triangle
    // qui en porte est plus petit, pour que ses textes tiennent dans la zone.
    const bool longueurs =
        f.longueurs[0][0] != '\0' || f.longueurs[1][0] != '\0' || f.longueurs[2][0] != '\0';
    const std::array<Position, 3> s =
        sommetsTriangle(f.angleQ, f.rotation, f.miroir, longueurs ? 2.6 : 3.3);
    tracerTriangle(z, noms, s, blanc);
    if (const int i = rangDe(f.lettres, f.angleMarque); i > 0) {
        marquerAngle(z, noms, s, i);
    }
    // [RP], [RQ], [PQ].
    constexpr int bouts[3][2] = {{0, 1}, {0, 2}, {1, 2}};
    for (int c = 0; c < 3; ++c) {
        if (f.longueurs[c][0] != '\0') {
            etiquetteCote(z, "longueur" + std::to_string(c), f.longueurs[c], s, bouts[c][0],
                          bouts[c][1]);
        }
    }
}

void figureDefinition(TdonneesCommunes& d, const FigureDefinition& f) {
    if (!d.zoneFigure) {
        return;
    }
    placerFigureEnonceCarree(d);
    TzoneAffichage& z = *d.zoneFigure;
    // R le sommet droit, Q l'angle demandé, P le troisième sommet de ABC.
    std::string autre = "ABC";
    std::erase(autre, f.droit);
    std::erase(autre, f.angle);
    const char lettres[4] = {f.droit, autre.empty() ? '?' : autre[0], f.angle, '\0'};
    const std::array<std::string, 3> noms{lettre(lettres, 0), lettre(lettres, 1),
                                          lettre(lettres, 2)};
    const std::array<Position, 3> s = sommetsTriangle(50, f.rotation, f.miroir, 2.7);
    tracerTriangle(z, noms, s, vertPale);
    marquerAngle(z, noms, s, 2);
    etiquetteCote(z, "adjacent", "adjacent", s, 0, 2);
    etiquetteCote(z, "hypotenuse", "hypoténuse", s, 1, 2);
    etiquetteCote(z, "oppose", "opposé", s, 0, 1);
    for (const char* nom : {"adjacent", "hypotenuse", "oppose"}) {
        cacherObjet(z, nom);
    }
}

void montrerNomsDesCotes(TdonneesCommunes& d) {
    if (!d.zoneFigure) {
        return;
    }
    for (const char* nom : {"adjacent", "hypotenuse", "oppose"}) {
        montrerObjet(*d.zoneFigure, nom);
    }
    rafraichirZone(*d.zoneFigure);
}

void triangleRectangle(TdonneesCommunes& d, double angle, char sommet) {
    if (!d.zoneFigure) {
        return;
    }
    placerFigureEnonceCarree(d);
    TzoneAffichage& z = *d.zoneFigure;
    const double dessine = angle > 44 ? 60 : 30;
    // Angle dessiné en C : Q = C ; en B : Q = B (la forme est la même, tournée).
    const bool enC = sommet != 'B';
    const std::array<std::string, 3> noms{"A", enC ? "B" : "C", enC ? "C" : "B"};
    const std::array<Position, 3> s = sommetsTriangle(dessine, enC ? 0 : 180, false, 3.3);
    tracerTriangle(z, noms, s, jauneClair);
    marquerAngle(z, noms, s, 2);
}

namespace {

// Rayon 10 unités de la vue lu comme 1 : O en (−5, −5).
constexpr double rayon = 10;
constexpr double ox = -5, oy = -5;

Position surCercle(double angle, double r) {
    return {ox + r * std::cos(radians(angle)), oy + r * std::sin(radians(angle))};
}

void texteFigure(TzoneAffichage& z, const std::string& nom, const std::string& texte, Position p,
                 Position dec, Tcouleur couleur = noir) {
    point(z, nom, texte, p.x, p.y, dec.x, dec.y, couleur, 0);
}

// La légende « a° » du rapporteur, écrite au-delà de l'arc dans la direction `position`
// (celle de son trait, ou à côté quand un rayon passe par ce trait).
Position decalageLegende(double position) {
    return {-0.5 + 0.9 * std::cos(radians(position)) - 0.9,
            -0.5 - 0.6 * std::sin(radians(position))};
}

// La légende est à `distance` fois le rayon du centre (1,12 : juste au-delà des traits).
void legendeRapporteur(TzoneAffichage& z, int a, double position, double distance = 1.12) {
    const std::string nom = "t" + std::to_string(a) + "c";
    const Position p = surCercle(position, rayon * distance);
    const Position dec = decalageLegende(position);
    if (indiceObjet(z, nom) != 0) {
        placerPoint(z, nom, p.x, p.y);
        decalerEtiquette(z, nom, dec.x, dec.y);
        return;
    }
    texteFigure(z, nom, std::to_string(a) + "°", p, dec, gris);
}

// Un rayon de O dans la direction `angle` traverse la légende d'un multiple de 15° voisin :
// cette légende est écartée de quelques degrés, du côté opposé au rayon.
void ecarterLegendesDuRayon(TzoneAffichage& z, double angle) {
    for (int a = 15; a < 90; a += 15) {
        if (indiceObjet(z, "t" + std::to_string(a) + "c") == 0) {
            continue;
        }
        const double ecart = angle - a;
        legendeRapporteur(z, a, std::abs(ecart) < 6 ? angle + (ecart > 0 ? -6 : 6) : a);
    }
}

// L'encre d'une légende « a° » (trois caractères de 8 pixels, l'encre dans les lignes 2 à 13
// de sa ligne de 15 pixels) écrite dans la direction `position`, en pixels de la zone.
struct BoiteLegende {
    double gauche, haut, droite, bas;
};

BoiteLegende boiteLegende(const TzoneAffichage& z, double position, double distance) {
    const Position p = surCercle(position, rayon * distance);
    const Position dec = decalageLegende(position);
    const double x = xEcran(z, p.x) + 8 * dec.x;
    const double y = yEcran(z, p.y) + 15 * dec.y;
    return {x, y + 2, x + 22, y + 13};
}

// Un trait du monde de a à b passe-t-il dans la boîte (un pixel de marge) ? Il est suivi
// pixel par pixel.
bool traitDansLaBoite(const TzoneAffichage& z, const BoiteLegende& boite, Position a, Position b) {
    const double xa = xEcran(z, a.x), ya = yEcran(z, a.y);
    const double xb = xEcran(z, b.x), yb = yEcran(z, b.y);
    const int pas = std::max(1, static_cast<int>(std::hypot(xb - xa, yb - ya)));
    for (int i = 0; i <= pas; ++i) {
        const double x = xa + (xb - xa) * i / pas;
        const double y = ya + (yb - ya) * i / pas;
        if (x >= boite.gauche - 1 && x <= boite.droite + 1 && y >= boite.haut - 1 &&
            y <= boite.bas + 1) {
            return true;
        }
    }
    return false;
}

// La lecture d'une tangente trace le rayon [OT), le segment vertical [AT] et le trait
// horizontal [TQ] : chaque légende qu'un de ces traits traverserait s'éloigne de l'arc dans
// sa direction (au-delà du segment vertical), ou glisse de quelques degrés au plus le long de
// l'arc, jusqu'à une place libre : elle reste en face de son trait.
void ecarterLegendesDesTraits(TzoneAffichage& z, double angle, Position t, Position q) {
    const Position a{ox + rayon, oy};
    const Position loin = surCercle(angle, rayon * 3);
    const Position o{ox, oy};
    const auto libre = [&](double position, double distance) {
        const BoiteLegende b = boiteLegende(z, position, distance);
        return !traitDansLaBoite(z, b, o, loin) && !traitDansLaBoite(z, b, a, t) &&
               !traitDansLaBoite(z, b, t, q);
    };
    for (int l = 15; l < 90; l += 15) {
        if (indiceObjet(z, "t" + std::to_string(l) + "c") == 0) {
            continue;
        }
        struct Place {
            double ecart, distance;
        };
        Place choisie{0, 1.12};
        for (const Place p :
             {Place{0, 1.12}, Place{0, 1.22}, Place{0, 1.32}, Place{3, 1.12}, Place{-3, 1.12},
              Place{3, 1.22}, Place{-3, 1.22}, Place{6, 1.12}, Place{-6, 1.12}}) {
            if (libre(l + p.ecart, p.distance)) {
                choisie = p;
                break;
            }
        }
        legendeRapporteur(z, l, l + choisie.ecart, choisie.distance);
    }
}

} // namespace

void quartDeCercle(TdonneesCommunes& d) {
    if (!d.zoneFigure) {
        return;
    }
    placerFigureEnonceCarree(d);
    dessinerQuartDeCercle(*d.zoneFigure, true);
}

void dessinerQuartDeCercle(TzoneAffichage& z, bool legendes) {
    // La vue montre le carré de 0 à 1,5 sur les deux axes, avec la place des légendes ; une
    // petite figure (celle de la solution) garde les noms de O, A et B mais pas les légendes
    // des axes ni du rapporteur, qui la déborderaient.
    const double marge = legendes ? 17.6 : 19.5;
    z.echelle = std::min(z.largeur, z.hauteur) / marge;
    z.origineX = z.largeur / 2.0 - (legendes ? 1.6 : 1.8) * z.echelle;
    z.origineY = z.hauteur / 2.0 + (legendes ? 1.6 : 1.8) * z.echelle;
    bornesZone(z);
    pointEtiquete(z, "O", noir, ox, oy, -0.8, 0.1);
    changerEtiquette(z, "O", "0");
    pointEtiquete(z, "A", noir, ox + rayon, oy, -0.3, 0.2);
    changerEtiquette(z, "A", "1");
    pointEtiquete(z, "B", noir, ox, oy + rayon, -1.3, -0.5);
    changerEtiquette(z, "B", "1");
    point(z, "D", "", ox + rayon, oy + rayon, 0, 0, noir, 0);
    // Les pas des deux quadrillages : 0,05 et 0,2 sur chaque axe.
    point(z, "C", "", ox, oy + 0.05 * rayon, 0, 0, noir, 0);
    point(z, "E", "", ox + 0.05 * rayon, oy, 0, 0, noir, 0);
    point(z, "C2", "", ox, oy + 0.2 * rayon, 0, 0, noir, 0);
    point(z, "E2", "", ox + 0.2 * rayon, oy, 0, 0, noir, 0);
    for (const char* nom : {"O", "A", "B", "D", "C", "E", "C2", "E2"}) {
        rendreFixe(z, nom);
    }
    droiteParPoints(z, "A", "D", noir, 1, 1);
    cacherObjet(z, "(AD)");
    quadrillage(z, "q1", "O", "E", "C", 30, 30, 0xE0E0E0);
    // Le quadrillage de 0,2 : 8 cases font 1,6, au-delà de la vue, coupées à son bord.
    quadrillage(z, "q2", "O", "E2", "C2", 8, 8, argent);
    const char* axeX[] = {"0,2", "0,4", "0,6", "0,8", "", "1,2"};
    const char* axeY[] = {"0,2", "0,4", "0,6", "0,8", "", "1,2", "1,4"};
    for (int i = 0; legendes && i < 7; ++i) {
        const double t = 0.2 * (i + 1) * rayon;
        if (i < 6 && axeX[i][0] != '\0') {
            texteFigure(z, "gx" + std::to_string(i), axeX[i], {ox + t, oy}, {-1.5, 0.1});
        }
        if (axeY[i][0] != '\0') {
            texteFigure(z, "gy" + std::to_string(i), axeY[i], {ox, oy + t}, {-3.4, -0.5});
        }
    }
    demiDroite(z, "O", "A", gris, 1, 1);
    arcAngle(z, "arc1", "O", "A", "B", vert, 1, 1);
    // Le rapporteur : un long trait tous les 5°, un court chaque degré, les multiples de 15°
    // écrits.
    for (int a = 0; a <= 90; ++a) {
        const bool long5 = a % 5 == 0;
        const Position p1 = surCercle(a, rayon * (long5 ? 0.967 : 0.985));
        const Position p2 = surCercle(a, rayon * (long5 ? 1.025 : 1.0));
        std::string n = "t";
        n += std::to_string(a);
        point(z, n + "a", "", p1.x, p1.y, 0, 0, noir, 0);
        point(z, n + "b", "", p2.x, p2.y, 0, 0, noir, 0);
        segmentSimple(z, n + "a", n + "b", long5 ? noir : gris);
        if (legendes && a % 15 == 0 && a > 0 && a < 90) {
            legendeRapporteur(z, a, a);
        }
    }
}

void figureQuartDeCercleLecture(TdonneesCommunes& d) {
    ajouterLigneEnonce(d, "On peut déplacer le point bleu pour faciliter la lecture demandée.", 7);
    if (!d.zoneFigure) {
        return;
    }
    TzoneAffichage& z = *d.zoneFigure;
    // Le point part entre deux légendes du rapporteur (à 45°, le rayon barrerait « 45° »).
    pointSurCercle(z, "W", "O", "A", 0, 90, 0, 37.5, 0, 0, bleu);
    changerEtiquette(z, "W", "");
    demiDroite(z, "O", "W", bleu, 1, 1);
}

void marquerLecture(TzoneAffichage& z, int rapport, double angle) {
    if (indiceObjet(z, "O") == 0) {
        return;
    }
    if (indiceObjet(z, "W") != 0) {
        placerPoint(z, "W", angle, 0);
    }
    if (rapport != 3) {
        ecarterLegendesDuRayon(z, angle);
    }
    const Position n = surCercle(angle, rayon);
    point(z, "N", "", n.x, n.y, 0, 0, rouge, 5);
    if (rapport != 3) {
        point(z, "M", "", n.x, oy, 0, 0, rouge, 5);
    }
    if (rapport == 2) {
        point(z, "P", "", ox, n.y, 0, 0, rouge, 5);
    }
    if (rapport == 1) {
        segment(z, "M", "N", rouge, 2, 1);
        segment(z, "O", "M", rouge, 1, 2);
    } else if (rapport == 2) {
        segment(z, "N", "P", rouge, 2, 1);
        segment(z, "O", "P", rouge, 1, 2);
        segment(z, "M", "N", rouge, 1, 2);
    } else {
        const double t = std::tan(radians(std::clamp(angle, 0.0, 60.0)));
        ecarterLegendesDesTraits(z, angle, {ox + rayon, oy + rayon * t}, {ox, oy + rayon * t});
        point(z, "T", "", ox + rayon, oy + rayon * t, 0, 0, rouge, 5);
        point(z, "Q", "", ox, oy + rayon * t, 0, 0, rouge, 5);
        segment(z, "O", "T", bleu, 1, 1);
        segment(z, "A", "T", rouge, 1, 2);
        segment(z, "T", "Q", rouge, 2, 1);
    }
    rafraichirZone(z);
}

} // namespace exo5ch09
