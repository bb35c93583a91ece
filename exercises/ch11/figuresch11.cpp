#include "exercises/ch11/figuresch11.h"

#include "core/donneescommunes.h"
#include "core/exercice/placement.h"
#include "display/couleur.h"
#include "display/figures/figures.h"
#include "display/figures/marquesfigure.h"
#include "display/zones/zoneaffichage.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <utility>

namespace exo5ch11 {

namespace {

using namespace couleurs;

constexpr int plein = 1;
constexpr int pointille = 3;

// Un point auxiliaire, ni dessiné ni nommé (coin de la boîte d'une ellipse, bout d'un trait).
void auxiliaire(TzoneAffichage& z, const std::string& nom, Tcouleur couleur, double x, double y) {
    point(z, nom, "", x, y, 0, 0, couleur, 0);
}

// La zone de la figure, préparée carrée ; nulle sans zone.
TzoneAffichage* zoneCarree(TdonneesCommunes& d) {
    placerFigureEnonceCarree(d);
    return d.zoneFigure.get();
}

// Une longueur écrite en bleu, sans point ; rien pour une étiquette vide.
void longueur(TzoneAffichage& z, const std::string& nom, const std::string& texte, double x,
              double y, double dx, double dy) {
    if (!texte.empty()) {
        point(z, nom, texte, x, y, dx, dy, bleu, 0);
    }
}

// Le cercle d'une base vu en perspective : une ellipse de centre `centre` (point déjà
// construit en (cx ; cy)), la moitié avant pleine, la moitié arrière en pointillés quand
// elle est cachée.
void base(TzoneAffichage& z, const std::string& nom, const std::string& centre, double cx,
          double cy, double rx, double ry, bool arriereCachee, Tcouleur couleur = noir) {
    const std::string coin = nom + "coin";
    auxiliaire(z, coin, couleur, cx + rx, cy + ry);
    ellipse(z, nom + "avant", centre, coin, 2, couleur, plein, 1);
    ellipse(z, nom + "arriere", centre, coin, 3, couleur, arriereCachee ? pointille : plein, 1);
}

void trait(TzoneAffichage& z, const char* a, const char* b, bool cache = false,
           Tcouleur couleur = noir) {
    segment(z, a, b, couleur, cache ? pointille : plein, 1);
}

// Les sommets du pavé ABCDEFGH (AB = a, AD = b en profondeur, AE = c), à l'échelle de la
// zone ; la profondeur fuit vers le haut et la droite.
struct Pave {
    double k, x0, y0;
    double fx = 0.5, fy = 0.4;
    double X(double x, double y) const { return x0 + k * (x + fx * y); }
    double Y(double y, double z) const { return y0 + k * (z + fy * y); }
};

// Distance du point (px, py) au segment [(ax, ay), (bx, by)].
double distanceAuSegment(double px, double py, double ax, double ay, double bx, double by) {
    const double ux = bx - ax, uy = by - ay;
    const double n = ux * ux + uy * uy;
    const double t = n > 0 ? std::clamp(((px - ax) * ux + (py - ay) * uy) / n, 0.0, 1.0) : 0.0;
    return std::hypot(px - ax - t * ux, py - ay - t * uy);
}

// Le pavé à l'échelle de la zone, avec une fuite (fx, fy) donnée.
Pave paveFuyant(double a, double b, double c, double fx, double fy) {
    const double largeur = a + fx * b, hauteur = c + fy * b;
    Pave p{6.2 / std::max(largeur, hauteur), 0, 0, fx, fy};
    p.x0 = -largeur * p.k / 2;
    p.y0 = -hauteur * p.k / 2;
    return p;
}

// Écart, en unités de la zone, entre le sommet caché D et l'arête vue [EF] : pour certaines
// dimensions, D tombe sur [EF] et se lit comme un de ses points.
double ecartSommetCache(const Pave& p, double a, double b, double c) {
    return distanceAuSegment(p.X(0, b), p.Y(b, 0), p.X(0, 0), p.Y(0, c), p.X(a, 0), p.Y(0, c));
}

// Écart, en unités de la zone, entre les points cachés de la pyramide de sommet D (D et les
// sommets de sa section au rapport k, sur [DE], [DF], [DG], [DH]) et ce qui se voit : les
// arêtes pleines du pavé et [EG], et les sommets E, F, G, H. Sous une fuite mal choisie, un
// sommet de la section tombe sur [AE], [BF] ou [CG] (quand fx AD ≈ AB, [DF] se confond avec
// [BF]) ou tout près d'un sommet du dessus, et son nom se lit mal.
double ecartSection(const Pave& p, double a, double b, double c, double k) {
    struct Point3 {
        double x, y, z;
    };
    const Point3 A{0, 0, 0}, B{a, 0, 0}, C{a, b, 0}, D{0, b, 0}, E{0, 0, c}, F{a, 0, c}, G{a, b, c},
        H{0, b, c};
    const auto vers = [&](const Point3& q) {
        return Point3{D.x + k * (q.x - D.x), D.y + k * (q.y - D.y), D.z + k * (q.z - D.z)};
    };
    const Point3 caches[] = {D, vers(E), vers(F), vers(G), vers(H)};
    const std::pair<Point3, Point3> aretes[] = {{A, B}, {B, C}, {E, F}, {F, G}, {G, H},
                                                {H, E}, {A, E}, {B, F}, {C, G}, {E, G}};
    double ecart = 1e9;
    for (const Point3& q : caches) {
        const double qx = p.X(q.x, q.y), qy = p.Y(q.y, q.z);
        for (const auto& [u, v] : aretes) {
            ecart = std::min(ecart, distanceAuSegment(qx, qy, p.X(u.x, u.y), p.Y(u.y, u.z),
                                                      p.X(v.x, v.y), p.Y(v.y, v.z)));
        }
        for (const Point3& sommet : {E, F, G, H}) {
            ecart = std::min(
                ecart, std::hypot(qx - p.X(sommet.x, sommet.y), qy - p.Y(sommet.y, sommet.z)));
        }
    }
    return ecart;
}

// La fuite habituelle (0,5 ; 0,4), sauf quand elle pose le sommet caché D sur l'arête vue
// [EF] (ou, avec une section de rapport k > 0, un point caché de la pyramide sur une arête
// vue ou près d'un sommet du dessus) : on prend alors la première fuite voisine qui l'en
// écarte, sinon celle qui l'en écarte le plus.
Pave paveLisible(double a, double b, double c, double k = 0) {
    constexpr double ecartMinimal = 0.45, ecartSectionMinimal = 0.6;
    constexpr double fuites[][2] = {{0.5, 0.4}, {0.5, 0.3}, {0.5, 0.5}, {0.4, 0.3},
                                    {0.6, 0.5}, {0.4, 0.5}, {0.6, 0.3}};
    constexpr double fuitesSection[][2] = {{0.7, 0.4}, {0.3, 0.4},  {0.7, 0.55}, {0.3, 0.25},
                                           {0.8, 0.5}, {0.25, 0.5}, {0.8, 0.3}};
    const auto marge = [&](const Pave& p) {
        const double e = ecartSommetCache(p, a, b, c) / ecartMinimal;
        return k > 0 ? std::min(e, ecartSection(p, a, b, c, k) / ecartSectionMinimal) : e;
    };
    Pave meilleur = paveFuyant(a, b, c, fuites[0][0], fuites[0][1]);
    double meilleureMarge = marge(meilleur);
    const auto essayer = [&](double fx, double fy) {
        const Pave p = paveFuyant(a, b, c, fx, fy);
        const double m = marge(p);
        if (m > meilleureMarge) {
            meilleur = p;
            meilleureMarge = m;
        }
        return m >= 1;
    };
    for (const auto& [fx, fy] : fuites) {
        if (essayer(fx, fy)) {
            return paveFuyant(a, b, c, fx, fy);
        }
    }
    if (k > 0) {
        for (const auto& [fx, fy] : fuitesSection) {
            if (essayer(fx, fy)) {
                return paveFuyant(a, b, c, fx, fy);
            }
        }
    }
    return meilleur;
}

Pave pave(TzoneAffichage& z, double a, double b, double c, double k = 0) {
    const Pave p = paveLisible(a, b, c, k);
    const auto sommet = [&](const char* nom, double x, double y, double h, double dx, double dy) {
        pointEtiquete(z, nom, noir, p.X(x, y), p.Y(y, h), dx, dy);
        rendreFixe(z, nom);
    };
    sommet("A", 0, 0, 0, -1.3, 0.1);
    sommet("B", a, 0, 0, 0.3, 0.1);
    sommet("C", a, b, 0, 0.4, -0.3);
    sommet("D", 0, b, 0, -1.5, -0.7);
    sommet("E", 0, 0, c, -1.5, -0.6);
    sommet("F", a, 0, c, -1.5, 0.1);
    sommet("G", a, b, c, 0.4, -1.0);
    sommet("H", 0, b, c, -0.6, -1.3);
    for (const auto& [u, v] : {std::pair{"A", "B"},
                               {"B", "C"},
                               {"E", "F"},
                               {"F", "G"},
                               {"G", "H"},
                               {"H", "E"},
                               {"A", "E"},
                               {"B", "F"},
                               {"C", "G"}}) {
        trait(z, u, v);
    }
    for (const auto& [u, v] : {std::pair{"A", "D"}, {"D", "C"}, {"D", "H"}}) {
        trait(z, u, v, true);
    }
    return p;
}

// Un point de la figure au barycentre de deux points déjà placés : P + t (Q − P). Son nom
// s'écarte de l'arête [PQ] qui le porte, perpendiculairement, du côté opposé au centre du
// solide (l'origine de la zone) : le long de l'arête, il serait barré par elle.
void entre(TzoneAffichage& z, const char* nom, const char* p, const char* q, double t, double dx,
           double dy, bool visible = true) {
    const double ex = abscisseObjet(z, q) - abscisseObjet(z, p);
    const double ey = ordonneeObjet(z, q) - ordonneeObjet(z, p);
    const double x = abscisseObjet(z, p) + t * ex;
    const double y = ordonneeObjet(z, p) + t * ey;
    if (visible) {
        pointEtiquete(z, nom, bleu, x, y, dx, dy);
        rendreFixe(z, nom);
        const double n2 = ex * ex + ey * ey;
        const double projection = n2 > 0 ? (x * ex + y * ey) / n2 : 0;
        ecarterEtiquette(z, nom, x - projection * ex, y - projection * ey, 3);
    } else {
        auxiliaire(z, nom, bleu, x, y);
    }
}

} // namespace

void figureCercleDiametre(TdonneesCommunes& d, int angle, const std::string& ab,
                          const std::string& ac) {
    TzoneAffichage* zone = zoneCarree(d);
    if (!zone) {
        return;
    }
    TzoneAffichage& z = *zone;
    const double a = 2 * angle * std::numbers::pi / 180;
    point(z, "A", "A", -4, 0, -1.4, -0.5, noir, 0);
    point(z, "B", "B", 4, 0, 0.4, -0.5, noir, 0);
    pointEtiquete(z, "C", noir, 4 * std::cos(a), 4 * std::sin(a), -0.4, -1.3);
    pointEtiquete(z, "O", noir, 0, 0, -0.4, 0.1);
    rendreFixe(z, "C");
    rendreFixe(z, "O");
    cercle(z, "cercle", "O", "A", noir, plein, 1);
    trait(z, "A", "B");
    trait(z, "B", "C");
    trait(z, "A", "C");
    milieu(z, "milieuAC", "A", "C", 0, 0, bleu);
    changerEtiquette(z, "milieuAC", ac);
    // La longueur AC hors du triangle, contre son côté : la normale à [AC] du côté opposé à B,
    // sauf quand [AC], presque vertical près de A, la pousserait hors de la zone à gauche :
    // elle va alors à l'intérieur, où le triangle est large.
    const double cx = 4 * std::cos(a), cy = 4 * std::sin(a);
    double nx = -cy, ny = cx + 4;
    if (nx * (4 - (cx - 4) / 2) + ny * (0 - cy / 2) > 0) {
        nx = -nx;
        ny = -ny;
    }
    if (nx < -0.7 * std::hypot(nx, ny)) {
        nx = -nx;
        ny = -ny;
    }
    ecarterEtiquette(z, "milieuAC", nx, ny, 4);
    longueur(z, "coteAB", ab, 0, 0, -1.0, 0.9);
    // La marque d'angle droit existe mais reste cachée : que ABC soit rectangle en C est ce
    // que l'élève doit déduire du cercle.
    angleDroit(z, "droit", "C", "A", "B", 0.35, noir, 0);
    cacherObjet(z, "droit");
}

void figureCylindre(TdonneesCommunes& d, const std::string& hauteur, const std::string& rayon,
                    bool section) {
    TzoneAffichage* zone = zoneCarree(d);
    if (!zone) {
        return;
    }
    TzoneAffichage& z = *zone;
    constexpr double rx = 2.6, ry = 0.8, bas = -2.6, haut = 2.6;
    pointEtiquete(z, "O", noir, 0, bas, -0.6, 0.2);
    pointEtiquete(z, "O'", noir, 0, haut, -0.8, -1.3);
    auxiliaire(z, "A", noir, rx, bas);
    auxiliaire(z, "B", noir, -rx, bas);
    auxiliaire(z, "A'", noir, rx, haut);
    auxiliaire(z, "B'", noir, -rx, haut);
    base(z, "bas", "O", 0, bas, rx, ry, true);
    base(z, "haut", "O'", 0, haut, rx, ry, false);
    trait(z, "A", "A'");
    trait(z, "B", "B'");
    trait(z, "O", "O'", true, bleu);
    trait(z, "O", "A", false, bleu);
    angleDroit(z, "droit", "O", "A", "O'", 0.3, noir, 0);
    // h à droite de l'axe, sous la section quand il y en a une ; r sous la base, hors de
    // son ellipse.
    longueur(z, "coteH", hauteur, 0, section ? -0.9 : 0, 0, 0);
    ecarterEtiquette(z, "coteH", 1, 0, 2);
    longueur(z, "coteR", rayon, rx / 2, bas - ry, 0, 0);
    ecarterEtiquette(z, "coteR", 0, -1, 3);
    if (section) {
        auxiliaire(z, "I", bleu, 0, 0.8);
        base(z, "section", "I", 0, 0.8, rx, ry, true, bleu);
    }
}

void figureCone(TdonneesCommunes& d, const std::string& hauteur, const std::string& rayon) {
    TzoneAffichage* zone = zoneCarree(d);
    if (!zone) {
        return;
    }
    TzoneAffichage& z = *zone;
    // Le cône est assez large pour que h tienne à droite de la hauteur, juste au-dessus de la
    // base, sans toucher la génératrice [SA].
    constexpr double rx = 3.4, ry = 0.8, bas = -2.4, haut = 3.2;
    pointEtiquete(z, "O", noir, 0, bas, -0.6, 0.2);
    pointEtiquete(z, "S", noir, 0, haut, -0.5, -1.3);
    auxiliaire(z, "A", noir, rx, bas);
    auxiliaire(z, "B", noir, -rx, bas);
    base(z, "base", "O", 0, bas, rx, ry, true);
    trait(z, "S", "A");
    trait(z, "S", "B");
    trait(z, "S", "O", true, bleu);
    trait(z, "O", "A", false, bleu);
    angleDroit(z, "droit", "O", "A", "S", 0.3, noir, 0);
    // h à droite de [SO], là où le cône est le plus large ; r sous la base, hors de son
    // ellipse.
    longueur(z, "coteH", hauteur, 0, bas + ry + 0.3, 0, 0);
    ecarterEtiquette(z, "coteH", 1, 0, 2);
    longueur(z, "coteR", rayon, rx / 2, bas - ry, 0, 0);
    ecarterEtiquette(z, "coteR", 0, -1, 3);
}

void figureConeSection(TdonneesCommunes& d, double k, const std::string& so,
                       const std::string& soPrime, const std::string& rayon, const char* base_,
                       bool pointeEnBas) {
    TzoneAffichage* zone = zoneCarree(d);
    if (!zone) {
        return;
    }
    TzoneAffichage& z = *zone;
    // Pointe en bas, la figure est retournée : le sommet en bas, la base en haut.
    const double sens = pointeEnBas ? -1 : 1;
    constexpr double rx = 2.6, ry = 0.8;
    const double bas = -2.6 * sens, haut = 3.2 * sens;
    const double y = haut - k * (haut - bas);
    pointEtiquete(z, "O", noir, 0, bas, -1.3, pointeEnBas ? -1.0 : 0.2);
    pointEtiquete(z, "S", noir, 0, haut, -0.5, pointeEnBas ? 0.2 : -1.3);
    pointEtiquete(z, "O'", bleu, 0, y, -1.6, -0.6);
    pointEtiquete(z, base_, noir, rx, bas, 0.3, -0.5);
    rendreFixe(z, "O");
    rendreFixe(z, "S");
    rendreFixe(z, "O'");
    rendreFixe(z, base_);
    auxiliaire(z, "B", noir, -rx, bas);
    auxiliaire(z, "A'", bleu, k * rx, y);
    base(z, "base", "O", 0, bas, rx, ry, !pointeEnBas);
    base(z, "section", "O'", 0, y, k * rx, k * ry, !pointeEnBas, bleu);
    segment(z, "S", base_, noir, plein, 1);
    trait(z, "S", "B");
    trait(z, "S", "O", true);
    segment(z, "O", base_, noir, plein, 1);
    trait(z, "O'", "A'", false, bleu);
    angleDroit(z, "droit", "O", base_, "S", 0.3, noir, 0);
    // SO à gauche du cône, à mi-hauteur ; SO' à droite du cône, à la hauteur du milieu de
    // [SO'] : le cône y est trop étroit pour l'écrire contre l'axe, et le nom de la longueur
    // dit de quel segment il s'agit. Le rayon sous la base, hors de son ellipse (au-dessus du
    // verre, dans l'ellipse du haut).
    longueur(z, "coteSO", so, -0.5 * rx - 0.2, (bas + haut) / 2,
             -0.95 * static_cast<double>(so.size()), -0.5);
    const double yMilieu = (y + haut) / 2;
    longueur(z, "coteSOprime", soPrime, rx * (yMilieu - haut) / (bas - haut), yMilieu, 0, 0);
    ecarterEtiquette(z, "coteSOprime", 1, 0, 4);
    if (pointeEnBas) {
        longueur(z, "coteR", rayon, rx / 2, bas, -1.2, -1.2);
    } else {
        longueur(z, "coteR", rayon, rx / 2, bas - ry, 0, 0);
        ecarterEtiquette(z, "coteR", 0, -1, 3);
    }
}

void figureEmpreinte(TdonneesCommunes& d, double demiCorde, double profondeur) {
    TzoneAffichage* zone = zoneCarree(d);
    if (!zone || profondeur <= 0) {
        return;
    }
    TzoneAffichage& z = *zone;
    const double x = (demiCorde * demiCorde + profondeur * profondeur) / (2 * profondeur);
    const double k = 3.4 / x;
    // Le centre O au-dessus du sol ou dessous, H au milieu de [AB] sur le sol (y = yH).
    const double yo = 0.4 * k * x, yh = yo - k * (x - profondeur);
    pointEtiquete(z, "O", noir, 0, yo, 0.3, -0.6);
    pointEtiquete(z, "A", noir, -k * demiCorde, yh, -1.3, -1.0);
    pointEtiquete(z, "B", noir, k * demiCorde, yh, 0.3, -1.0);
    pointEtiquete(z, "H", noir, 0, yh, 0.3, -1.1);
    pointEtiquete(z, "M", noir, 0, yo - k * x, 0.3, 0.1);
    for (const char* nom : {"O", "A", "B", "H", "M"}) {
        rendreFixe(z, nom);
    }
    // A et B sur le cercle et sur le sol : leur nom hors du cercle, sous le sol. H du côté
    // de [HA] opposé à O, hors de l'angle droit marqué entre [HB] et [HO] ; O à l'opposé de
    // [OA] et [OH].
    const double ux = -k * demiCorde, uy = yh - yo, u = std::hypot(ux, uy);
    ecarterEtiquette(z, "A", ux / u - 0.6, uy / u - 1, 3);
    ecarterEtiquette(z, "B", -ux / u + 0.6, uy / u - 1, 3);
    // H du côté du sol où il y a le plus de place : vers O quand [OH] est plus long que
    // [HM], vers M sinon.
    const double versO = yo > yh ? 1 : -1;
    const double versH = std::abs(yo - yh) > k * profondeur ? versO : -versO;
    ecarterEtiquette(z, "H", -1, versH, 3);
    ecarterEtiquette(z, "O", -ux / u, versO - uy / u, 3);
    cercle(z, "tronc", "O", "M", noir, plein, 1);
    auxiliaire(z, "solG", noir, -4.4, yh);
    auxiliaire(z, "solD", noir, 4.4, yh);
    segment(z, "solG", "solD", gris, plein, 1);
    trait(z, "A", "B", false, bleu);
    trait(z, "H", "M", false, bleu);
    trait(z, "O", "A", false, rouge);
    trait(z, "O", "H", true, rouge);
    angleDroit(z, "droit", "H", "B", "O", 0.25, noir, 0);
}

void figureJouet(TdonneesCommunes& d) {
    TzoneAffichage* zone = zoneCarree(d);
    if (!zone) {
        return;
    }
    TzoneAffichage& z = *zone;
    // OB = 3, AB = 7, AO = √40 : à l'échelle 1/1,5, O un peu sous le centre de la zone.
    constexpr double k = 1 / 1.5, yo = -1.2;
    const double ao = std::sqrt(40.0) * k, r = 3 * k;
    pointEtiquete(z, "O", noir, 0, yo, -1.3, -0.2);
    pointEtiquete(z, "A", noir, 0, yo + ao, -0.5, -1.3);
    pointEtiquete(z, "B", noir, r, yo, 0.3, -0.5);
    pointEtiquete(z, "C", noir, -r, yo, -1.4, -0.5);
    for (const char* nom : {"O", "A", "B", "C"}) {
        rendreFixe(z, nom);
    }
    auxiliaire(z, "coin", noir, r, yo + 0.3 * r);
    ellipse(z, "baseAvant", "O", "coin", 2, noir, plein, 1);
    ellipse(z, "baseArriere", "O", "coin", 3, noir, pointille, 1);
    // La demi-boule : l'arc de C à B dans le sens direct, qui passe par le bas.
    arcAngle(z, "demiBoule", "O", "C", "B", noir, plein, 1);
    trait(z, "A", "B");
    trait(z, "A", "C");
    trait(z, "A", "O", true, bleu);
    trait(z, "O", "B", false, bleu);
    angleDroit(z, "droit", "O", "B", "A", 0.25, noir, 0);
}

void figurePyramidePave(TdonneesCommunes& d, PyramideDuPave p, double a, double b, double c,
                        double k) {
    TzoneAffichage* zone = zoneCarree(d);
    if (!zone) {
        return;
    }
    TzoneAffichage& z = *zone;
    // Au-delà de 0,7, les sommets de la section tombent tout près de E, F, G, H, et [DG]
    // passe près de F : la section est dessinée à 0,7 au plus.
    k = std::min(k, 0.7);
    const Pave pv = pave(z, a, b, c, k);
    // Le sommet D de la pyramide : son nom sous [DC], dans la face du dessous, loin des arêtes
    // [DE], [DG] (et [EG]) qui partent vers le haut, quand cette face est assez haute à
    // l'écran pour le tenir au-dessus de [AB].
    if (pv.fy * b * pv.k * z.echelle > 26) {
        decalerEtiquette(z, "D", 0.3, 0.1);
    }
    const bool rect = p == PyramideDuPave::rectangulaire;
    trait(z, "D", "E", true, bleu);
    trait(z, "D", "G", true, bleu);
    if (rect) {
        trait(z, "D", "F", true, bleu);
    } else {
        trait(z, "E", "G", false, bleu);
    }
    if (k <= 0) {
        return;
    }
    if (rect) {
        entre(z, "I", "D", "E", k, -1.4, -0.6);
        entre(z, "J", "D", "F", k, 0.1, 0.1);
        entre(z, "K", "D", "G", k, 0.3, -0.4);
        entre(z, "L", "D", "H", k, 0.3, -0.2);
        trait(z, "I", "J", true, bleu);
        trait(z, "J", "K", true, bleu);
        trait(z, "K", "L", true, bleu);
        trait(z, "L", "I", true, bleu);
    } else {
        entre(z, "I", "D", "E", k, -1.4, -0.6);
        entre(z, "J", "D", "G", k, 0.3, -0.4);
        entre(z, "K", "D", "H", k, 0.3, -0.2);
        trait(z, "I", "J", true, bleu);
        trait(z, "J", "K", true, bleu);
        trait(z, "K", "I", true, bleu);
    }
    // Dans un pavé étroit, les sommets de la section sont serrés entre les arêtes vues, près de
    // D et des sommets du dessus : chacun de ces noms prend, au dessin, la place libre la plus
    // proche de celle que lui donne son décalage.
    for (const char* nom : {"D", "E", "F", "G", "H", "I", "J", "K", "L"}) {
        if (rect || nom[0] != 'L') {
            degagerEtiquette(z, nom);
        }
    }
}

void figurePaveSectionFace(TdonneesCommunes& d, int face, double a, double b, double c) {
    TzoneAffichage* zone = zoneCarree(d);
    if (!zone) {
        return;
    }
    TzoneAffichage& z = *zone;
    pave(z, a, b, c);
    constexpr double t = 0.55;
    // Les quatre sommets de la section sur quatre arêtes parallèles, et les deux côtés cachés
    // (sur les faces du fond, de gauche ou du dessous).
    if (face == 0) {
        entre(z, "I", "A", "D", t, -1.4, -0.4);
        entre(z, "J", "B", "C", t, 0.3, 0.0);
        entre(z, "K", "F", "G", t, 0.2, -1.1);
        entre(z, "L", "E", "H", t, -1.4, -1.0);
        trait(z, "I", "J", true, bleu);
        trait(z, "J", "K", false, bleu);
        trait(z, "K", "L", false, bleu);
        trait(z, "L", "I", true, bleu);
    } else if (face == 1) {
        entre(z, "I", "A", "B", t, -0.4, 0.1);
        entre(z, "J", "D", "C", t, -0.4, -1.3);
        entre(z, "K", "H", "G", t, -0.4, -1.3);
        entre(z, "L", "E", "F", t, -0.2, 0.1);
        trait(z, "I", "J", true, bleu);
        trait(z, "J", "K", true, bleu);
        trait(z, "K", "L", false, bleu);
        trait(z, "L", "I", false, bleu);
    } else {
        entre(z, "I", "A", "E", t, -1.3, -0.5);
        entre(z, "J", "B", "F", t, 0.3, -0.5);
        entre(z, "K", "C", "G", t, 0.3, -0.5);
        entre(z, "L", "D", "H", t, 0.3, -0.9);
        trait(z, "I", "J", false, bleu);
        trait(z, "J", "K", false, bleu);
        trait(z, "K", "L", true, bleu);
        trait(z, "L", "I", true, bleu);
    }
}

void figurePaveSectionArete(TdonneesCommunes& d, double a, double b, double c, double ai,
                            double aj) {
    TzoneAffichage* zone = zoneCarree(d);
    if (!zone) {
        return;
    }
    TzoneAffichage& z = *zone;
    const Pave p = pave(z, a, b, c);
    // Quand I est à l'aplomb de J (AI ≈ fx AJ), la section se réduit à un segment vertical :
    // I est alors dessiné ailleurs sur [AB], assez loin de l'aplomb de J pour que IJKL garde
    // une largeur lisible, et de celui du sommet caché D pour que [LI] ne barre pas son nom.
    const double aplombJ = p.fx * aj, aplombD = p.fx * b;
    // Au-dessus de 1, I est assez loin de l'aplomb de J, de celui de D et des bouts de [AB].
    const auto marge = [&](double x) {
        return std::min({std::abs(x - aplombJ) / (0.3 * a), std::abs(x - aplombD) / (0.15 * a),
                         (a - x) / (0.15 * a), x / (0.15 * a)});
    };
    double aiDessine = ai;
    if (marge(ai) < 1) {
        for (double x = 0.1 * a; x <= 0.9 * a; x += 0.025 * a) {
            if (marge(x) > marge(aiDessine)) {
                aiDessine = x;
            }
        }
    }
    entre(z, "I", "A", "B", aiDessine / a, -0.4, 0.1);
    entre(z, "J", "A", "D", aj / b, -1.5, -0.4);
    entre(z, "K", "E", "H", aj / b, -1.5, -0.9);
    entre(z, "L", "E", "F", aiDessine / a, -0.2, 0.1);
    trait(z, "I", "J", true, bleu);
    trait(z, "J", "K", true, bleu);
    trait(z, "K", "L", false, bleu);
    trait(z, "L", "I", false, bleu);
}

void figurePyramideReguliere(TdonneesCommunes& d, double k) {
    TzoneAffichage* zone = zoneCarree(d);
    if (!zone) {
        return;
    }
    TzoneAffichage& z = *zone;
    constexpr double s = 4.4, fx = 0.45, fy = 0.35, x0 = -3.0, y0 = -3.2, h = 5.0;
    const auto X = [&](double x, double y) { return x0 + x + fx * y; };
    const auto Y = [&](double y, double hauteur) { return y0 + hauteur + fy * y; };
    const auto sommet = [&](const char* nom, double x, double y, double hauteur, double dx,
                            double dy) {
        pointEtiquete(z, nom, noir, X(x, y), Y(y, hauteur), dx, dy);
        rendreFixe(z, nom);
    };
    sommet("A", 0, 0, 0, -1.3, 0.0);
    sommet("B", s, 0, 0, 0.3, 0.1);
    sommet("C", s, s, 0, 0.4, -0.4);
    sommet("D", 0, s, 0, -1.5, -0.8);
    sommet("O", s / 2, s / 2, 0, 0.3, -0.2);
    sommet("S", s / 2, s / 2, h, -0.5, -1.3);
    trait(z, "A", "B");
    trait(z, "B", "C");
    trait(z, "S", "A");
    trait(z, "S", "B");
    trait(z, "S", "C");
    trait(z, "C", "D", true);
    trait(z, "D", "A", true);
    trait(z, "S", "D", true);
    trait(z, "A", "C", true);
    trait(z, "B", "D", true);
    trait(z, "S", "O", true, bleu);
    if (k <= 0) {
        return;
    }
    // Sous 0,3, la section est trop petite près du sommet pour que ses quatre noms se lisent :
    // elle est dessinée à 0,3 au moins.
    k = std::max(k, 0.3);
    entre(z, "E", "S", "A", k, -1.4, -0.5);
    entre(z, "F", "S", "B", k, 0.3, -0.2);
    entre(z, "G", "S", "C", k, 0.3, -0.7);
    entre(z, "H", "S", "D", k, -1.4, -0.9);
    // F entre [FB], qui descend, et [FG], qui fuit vers la droite ; H, sommet du fond, entre
    // [HG] et [HS], loin de [SA] qui passe à sa gauche.
    ecarterEtiquette(z, "F", 0.94, -0.34, 3);
    ecarterEtiquette(z, "H", 0.8, 0.6, 2);
    // Quand [EF] passe à la hauteur de D, le nom de D descend dans la base, entre [DA] et
    // [DB].
    if (const double e = ordonneeObjet(z, "E") - Y(s, 0); e > -0.15 && e < 0.5) {
        ecarterEtiquette(z, "D", 0, -1, 3);
    }
    trait(z, "E", "F", false, bleu);
    trait(z, "F", "G", false, bleu);
    trait(z, "G", "H", true, bleu);
    trait(z, "H", "E", true, bleu);
}

void figureSphereSection(TdonneesCommunes& d, double rapport) {
    TzoneAffichage* zone = zoneCarree(d);
    if (!zone) {
        return;
    }
    TzoneAffichage& z = *zone;
    constexpr double r = 3.6;
    const double yi = r * rapport;
    const double w = r * std::sqrt(std::max(0.0, 1 - rapport * rapport));
    pointEtiquete(z, "O", noir, 0, 0, -1.3, -0.2);
    pointEtiquete(z, "N", noir, 0, r, -0.5, -1.3);
    pointEtiquete(z, "S", noir, 0, -r, -0.5, 0.2);
    pointEtiquete(z, "I", bleu, 0, yi, -1.2, -0.1);
    pointEtiquete(z, "A", bleu, w, yi, 0.3, -0.6);
    for (const char* nom : {"O", "N", "S", "I", "A"}) {
        rendreFixe(z, nom);
    }
    // A est sur le contour de la sphère : son nom hors d'elle, dans le prolongement de [OA].
    ecarterEtiquette(z, "A", w, yi, 3);
    cercle(z, "sphere", "O", "N", noir, plein, 1);
    base(z, "equateur", "O", 0, 0, r, 0.25 * r, true, gris);
    base(z, "section", "I", 0, yi, w, 0.25 * w, true, bleu);
    trait(z, "S", "N", true);
    trait(z, "O", "A", false, rouge);
    trait(z, "I", "A", false, rouge);
    angleDroit(z, "droit", "I", "A", "N", 0.25, noir, 0);
    point(z, "plan", "P", -w - 0.2, yi, -1.2, -0.5, bleu, 0);
}

void figureCylindreSectionAxe(TdonneesCommunes& d, double rapport) {
    TzoneAffichage* zone = zoneCarree(d);
    if (!zone) {
        return;
    }
    TzoneAffichage& z = *zone;
    constexpr double rx = 2.6, ry = 0.9, bas = -2.6, haut = 2.4;
    // Le plan coupe la base selon une corde vue de biais : sa normale fuit vers l'avant.
    // Une corde prise dans la profondeur serait verticale à l'écran et écraserait le
    // rectangle ABCD sur un segment. La distance OI est dessinée entre 0,15 et 0,28 rayon,
    // ou entre 0,48 et 0,8 : plus près du bord, la corde presque tangente empilerait A, I et
    // B sur la génératrice du contour ; entre les deux, aucune vue ne garde [AD] hors du nom
    // de O. La direction retenue, de 2,5° en 2,5°, laisse le plus de place aux côtés [AD] et
    // [BC] loin de l'axe (OO'), du nom de O à sa gauche et des deux génératrices du contour,
    // avec [AB] assez long et ABCD assez large à l'écran.
    const double t =
        rapport < 0.38 ? std::clamp(rapport, 0.15, 0.28) : std::clamp(rapport, 0.48, 0.8);
    const double demi = std::sqrt(1 - t * t);
    const auto marge = [&](double degres) {
        const double c = std::cos(degres * std::numbers::pi / 180);
        const double s = std::sin(degres * std::numbers::pi / 180);
        const double xa = rx * (t * c + demi * s), xb = rx * (t * c - demi * s);
        const auto loin = [&](double x) {
            return std::min(x > 0 ? x - 0.45 : -x - 0.75, rx - std::abs(x) - 0.4);
        };
        const double ab = std::hypot(xb - xa, 2 * ry * demi * c);
        return std::min({loin(xa), loin(xb), ab - 1.2, std::abs(xb - xa) - 0.9});
    };
    double degres = -35;
    for (double essai = -85; essai < 0; essai += 2.5) {
        if (marge(essai) > marge(degres)) {
            degres = essai;
        }
    }
    const double cosN = std::cos(degres * std::numbers::pi / 180);
    const double sinN = std::sin(degres * std::numbers::pi / 180);
    const double xi = rx * t * cosN, yi = ry * t * sinN;
    const double ex = rx * demi * -sinN, ey = ry * demi * cosN;
    pointEtiquete(z, "O", noir, 0, bas, -1.3, -0.2);
    pointEtiquete(z, "O'", noir, 0, haut, -1.6, -0.6);
    auxiliaire(z, "P", noir, rx, bas);
    auxiliaire(z, "Q", noir, -rx, bas);
    auxiliaire(z, "P'", noir, rx, haut);
    auxiliaire(z, "Q'", noir, -rx, haut);
    pointEtiquete(z, "A", bleu, xi - ex, bas + yi - ey, -0.6, 0.2);
    pointEtiquete(z, "B", bleu, xi + ex, bas + yi + ey, 0.3, -0.4);
    pointEtiquete(z, "C", bleu, xi + ex, haut + yi + ey, 0.3, -1.0);
    pointEtiquete(z, "D", bleu, xi - ex, haut + yi - ey, -1.3, 0.0);
    pointEtiquete(z, "I", bleu, xi, bas + yi, 0.3, -0.2);
    for (const char* nom : {"O", "O'", "A", "B", "C", "D", "I"}) {
        rendreFixe(z, nom);
    }
    // Les sommets de la section sont sur les ellipses des bases : chaque nom s'écarte vers
    // l'extérieur de son ellipse, sous la base du bas (A, B) ou au-dessus de celle du haut (C,
    // D), hors des côtés [AD] et [BC] qui vont de l'une à l'autre ; I, sur la corde [AB], du
    // côté opposé à O.
    const auto hors = [&](const char* nom, double x, double sens) {
        ecarterEtiquette(z, nom, x / (rx * rx), sens / ry, 3);
    };
    hors("A", xi - ex, -1);
    hors("B", xi + ex, -1);
    hors("C", xi + ex, 1);
    hors("D", xi - ex, 1);
    ecarterEtiquette(z, "I", xi, yi, 3);
    base(z, "bas", "O", 0, bas, rx, ry, true);
    base(z, "haut", "O'", 0, haut, rx, ry, false);
    trait(z, "P", "P'");
    trait(z, "Q", "Q'");
    trait(z, "O", "O'", true);
    trait(z, "A", "B", true, bleu);
    // [BC] est sur la face latérale : vu quand B est sur l'avant de la base (A y est
    // toujours), caché sinon.
    trait(z, "B", "C", yi + ey > 0, bleu);
    trait(z, "C", "D", false, bleu);
    trait(z, "D", "A", false, bleu);
    trait(z, "O", "I", true, rouge);
    trait(z, "O", "B", true, rouge);
    angleDroit(z, "droit", "I", "O", "B", 0.25, noir, 0);
}

void figureParallele(TdonneesCommunes& d, int latitude) {
    TzoneAffichage* zone = zoneCarree(d);
    if (!zone) {
        return;
    }
    TzoneAffichage& z = *zone;
    constexpr double r = 3.6;
    const double a = latitude * std::numbers::pi / 180;
    const double w = r * std::cos(a), y = r * std::sin(a);
    pointEtiquete(z, "O", noir, 0, 0, -1.3, -0.2);
    pointEtiquete(z, "E", noir, r, 0, 0.3, -0.2);
    pointEtiquete(z, "M", bleu, w, y, 0.3, -0.8);
    pointEtiquete(z, "H", bleu, 0, y, -1.3, -0.9);
    auxiliaire(z, "N", noir, 0, r);
    for (const char* nom : {"O", "E", "M", "H"}) {
        rendreFixe(z, nom);
    }
    // Près du pôle, le cercle de la Terre passe juste au-dessus de H : son nom descend sous
    // l'avant du parallèle, à gauche de l'axe.
    if (latitude > 55) {
        ecarterEtiquette(z, "H", -0.45, -1, 0.25 * w * z.echelle + 3);
    }
    cercle(z, "terre", "O", "E", noir, plein, 1);
    base(z, "equateur", "O", 0, 0, r, 0.25 * r, true);
    base(z, "parallele", "H", 0, y, w, 0.25 * w, true, bleu);
    trait(z, "O", "N", true);
    trait(z, "O", "E");
    trait(z, "O", "M", false, rouge);
    trait(z, "H", "M", false, rouge);
    angleDroit(z, "droit", "H", "M", "O", 0.25, noir, 0);
    arcMarqueAngle(z, "latitude", "O", "E", "M", 0.9, rouge, 1);
    // La mesure juste au-dessus de [OE], au-delà de l'arc, assez loin de O pour que [OM] passe
    // au-dessus d'elle (18 pixels au bord gauche de son texte, d'environ 21 pixels de large).
    const double e = std::max(z.echelle, 1.0);
    const double gauche = std::max(1.15, 18 / std::tan(a) / e);
    longueur(z, "angle", std::to_string(latitude) + "°", gauche + 11 / e, 0, 0, 0);
    ecarterEtiquette(z, "angle", 0, 1, 3);
}

} // namespace exo5ch11
