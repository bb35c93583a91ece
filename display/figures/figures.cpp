/*
 * Builds the objects of a figure zone from names: free and constrained points, points constructed
 * from other objects, segments, lines, circles, arcs, ellipses, polygons, dimensions and curves,
 * plus the label settings of points. Each constructor looks up its parents by name, checks that
 * each one is the right kind, stores their indices in the object's parents in argument order, adds
 * the object to the zone and usually computes it at once. Moving a point goes through deplacer,
 * which applies the rule of the point's genre. recalculerDepuis then recomputes every object from
 * that index to the end of the zone, in index order.
 */
#include "display/figures/figures.h"

#include "analysis/geometrie/constructions.h"
#include "analysis/texte/texteutf8.h"
#include "display/figures/cerclefigure.h"
#include "display/figures/lignefigure.h"
#include "display/figures/pointfigure.h"
#include "display/figures/polygonefigure.h"
#include "display/zones/zoneaffichage.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>

namespace {

// Bound passed to texteutf8::couper for labels and curve expressions.
constexpr std::size_t longueurTexte = 120;

// Ce qu'un parent doit être pour la construction.
enum class Tparent { point, droite, cercle, arc };

// A line parent is checked only by its class, never by its position. A point, circle or arc parent
// must give a usable position, centre and radius, or endpoints at the moment of the check, so a
// parent that is undefined at that moment is refused.
bool parentConvient(const TzoneAffichage& zone, int i, Tparent attendu) {
    TpointMonde p, d;
    double r = 0;
    switch (attendu) {
    case Tparent::point:
        return positionPoint(zone, i, p);
    case Tparent::droite: {
        const TobjetZone* o = zone.objet(i);
        return o != nullptr && (o->classe == Tclasse::segment || o->classe == Tclasse::demiDroite ||
                                o->classe == Tclasse::droite);
    }
    case Tparent::cercle:
        return centreRayon(zone, i, p, r);
    case Tparent::arc:
        return extremitesArc(zone, i, p, d);
    }
    // Reached only for a value outside the enumeration.
    return false;
}

// Un parent nommé : son indice et le genre d'objet qu'il doit être.
struct Tliaison {
    Tnom nom;
    Tparent attendu = Tparent::point;
};

// Ajoute l'objet après avoir retrouvé ses parents ; le calcule sauf `sansCalcul` ; rend son
// indice, 0 quand un parent manque ou ne convient pas.
int ajouterFigure(TzoneAffichage& zone, Tnom nom, std::unique_ptr<TobjetFigure> objet,
                  std::initializer_list<Tliaison> liaisons, bool sansCalcul = false) {
    // parents is filled in the order of the liaisons. For example, cercle(o, a) stores o in
    // parents[0] and a in parents[1], and the recalculation of each genre reads them in that
    // order. When a parent fails, the object is never added and is destroyed with its unique_ptr.
    std::size_t rang = 0;
    for (const Tliaison& l : liaisons) {
        const int i = indiceObjet(zone, l.nom);
        if (i == 0 || !parentConvient(zone, i, l.attendu)) {
            return 0;
        }
        objet->parents[rang++] = i;
    }
    const int indice = ajouterObjet(zone, nom, std::move(objet));
    // Points placed from given coordinates pass sansCalcul, because they have no parents to
    // compute from.
    if (indice != 0 && !sansCalcul) {
        recalculerObjet(zone, indice);
    }
    return indice;
}

// Every point starts fixed, and only the constructors below that set mobile make it draggable. The
// label starts as the name, and point replaces it.
std::unique_ptr<TpointFigure> nouveauPoint(int genre, Tnom nom, double dx, double dy,
                                           Tcouleur couleur) {
    auto p = std::make_unique<TpointFigure>(genre);
    // The outer cut to 20 is the one that bounds a name-derived label.
    p->etiquette = texteutf8::couper(texteutf8::couper(nom, longueurTexte), 20);
    p->dxEtiquette = dx;
    p->dyEtiquette = dy;
    p->couleur = couleur;
    p->mobile = false;
    return p;
}

// The parameters land in parametres in the order given. For example, pointSurCercle passes
// {angleMin, angleMax, pas, angle}, which deplacer reads back as q[0] to q[3].
int pointConstruit(TzoneAffichage& zone, int genre, Tnom nom, double dx, double dy,
                   Tcouleur couleur, std::initializer_list<Tliaison> liaisons,
                   std::initializer_list<double> parametres = {}) {
    auto p = nouveauPoint(genre, nom, dx, dy, couleur);
    std::size_t i = 0;
    for (const double v : parametres) {
        p->parametres[i++] = v;
    }
    return ajouterFigure(zone, nom, std::move(p), liaisons);
}

template <class T>
std::unique_ptr<T> nouvelleFigure(int genre, Tcouleur couleur, int style, int largeur) {
    auto o = std::make_unique<T>(genre);
    o->couleur = couleur;
    o->style = style;
    o->taille = largeur;
    return o;
}

// For example, nomLigne("[", "A", "B", "]") gives "[AB]", so a segment, a line and a half-line
// through the same points get different names.
std::string nomLigne(const char* ouvrant, Tnom a, Tnom b, const char* fermant) {
    return std::string(ouvrant) + std::string(a) + std::string(b) + fermant;
}

TpointFigure* pointDeNom(TzoneAffichage& zone, Tnom nom) {
    return dynamic_cast<TpointFigure*>(zone.objet(indiceObjet(zone, nom)));
}

const TpointFigure* pointDeNom(const TzoneAffichage& zone, Tnom nom) {
    return dynamic_cast<const TpointFigure*>(zone.objet(indiceObjet(zone, nom)));
}

// Arrondi au plus proche, égalité vers le pair.
double arrondi(double v) {
    return std::nearbyint(v);
}

// Position sur une règle graduée : xMin en deçà, sinon le pas le plus proche, xMax au-delà.
double surRegle(double m, double minimum, double maximum, double pas) {
    // The negated test also sends a NaN to minimum. For example, with minimum 0 and pas 0.5, m =
    // 3.7 gives 7.4 steps, which round to 7, so 3.5. Only the upper side is clamped after
    // snapping, so maximum stays reachable even when it is not on a step: with maximum 1 and pas
    // 0.3, m = 2 gives 2.1, which is clamped to 1.
    if (!(m > minimum)) {
        return minimum;
    }
    const double v = pas > 0 ? minimum + pas * arrondi((m - minimum) / pas) : m;
    return v > maximum ? maximum : v;
}

// Snaps a free point to the zone's polar grid, to its triangular grid or, without either, only
// clamps it into the zone.
void deplacerLibre(const TzoneAffichage& zone, TpointFigure& p, double mx, double my) {
    const Trepere& grille = zone.repere;
    if (grille.grillePolaire) {
        // The angle of the mouse from the x axis, used in degrees below. There is no angle when
        // the mouse is at the origin, and the point then stays where it is.
        auto theta = constructions::angleOriente({1, 0}, {mx, my});
        if (!theta) {
            return;
        }
        if (grille.pasAngle > 0) {
            *theta = grille.pasAngle * arrondi(*theta / grille.pasAngle);
        }
        // The radius is rounded to a whole unit after being clamped; min keeps the clamp's lower
        // bound no greater than its upper bound. For example, the mouse at (2.2, 2.1) with
        // pasAngle 15 gives about 43.7°, snapped to 45°, and a radius of about 3.04, rounded to 3,
        // so the point goes to about (2.12, 2.12).
        const double rho = arrondi(std::clamp(
            std::hypot(mx, my), std::min(grille.rayonMin, grille.rayonMax), grille.rayonMax));
        const double a = *theta * std::numbers::pi / 180;
        p.x = rho * std::cos(a);
        p.y = rho * std::sin(a);
        return;
    }
    if (grille.grilleTriangulaire) {
        // Whole abscissas at least 0.1 inside the zone. When the zone holds none, x keeps only the
        // zone clamp.
        const double bas = std::ceil(zone.xMin + 0.1);
        const double haut = std::floor(zone.xMax - 0.1);
        double x = std::clamp(arrondi(mx), zone.xMin, zone.xMax);
        x = bas <= haut ? std::clamp(x, bas, haut) : x;
        // Odd columns are shifted by half a row. The point (1, 1/√3) is then 2/√3 from (0, 0),
        // exactly the vertical step, so the nodes form equilateral triangles of side 2/√3.
        const double pasRang = 2 / std::sqrt(3.0);
        // x is a whole number here, so the exact comparison with 1 picks the odd columns.
        const double decalage = std::fmod(std::abs(x), 2.0) == 1 ? 1 / std::sqrt(3.0) : 0;
        double k = arrondi((my - decalage) / pasRang);
        const double kBas = std::ceil((zone.yMin + 0.1 - decalage) / pasRang);
        const double kHaut = std::floor((zone.yMax - 0.1 - decalage) / pasRang);
        // Rows are kept at least 0.1 inside the zone only when such a row exists.
        if (kBas <= kHaut) {
            k = std::clamp(k, kBas, kHaut);
        }
        p.x = x;
        p.y = k * pasRang + decalage;
        return;
    }
    // The bounds are ordered with min and max because std::clamp needs its lower bound no greater
    // than its upper bound.
    p.x = std::clamp(mx, std::min(zone.xMin, zone.xMax), std::max(zone.xMin, zone.xMax));
    p.y = std::clamp(my, std::min(zone.yMin, zone.yMax), std::max(zone.yMin, zone.yMax));
}

// Déplace le point vers (mx, my) selon son genre ; faux quand il ne bouge pas.
bool deplacer(const TzoneAffichage& zone, TpointFigure& p, double mx, double my) {
    // A non-finite mouse position is rejected before any genre rule runs.
    if (!std::isfinite(mx) || !std::isfinite(my)) {
        return false;
    }
    const auto& q = p.parametres;
    switch (p.genre) {
    case TpointFigure::genreLibre:
        deplacerLibre(zone, p, mx, my);
        // A free point reports a move even when snapping leaves it where it was.
        return true;
    case TpointFigure::genreSurSegmentHorizontal:
        p.x = surRegle(mx, q[0], q[1], q[2]);
        return true;
    case TpointFigure::genreSurGrille:
        p.x = surRegle(mx, q[0], q[1], q[2]);
        p.y = surRegle(my, q[3], q[4], q[5]);
        return true;
    // parents[0] is the centre A and parents[1] gives the direction AB from which angles are
    // measured. Only the angle, parametres[3], is written here.
    case TpointFigure::genreSurCercle: {
        TpointMonde a, b;
        if (!positionPoint(zone, p.parents[0], a) || !positionPoint(zone, p.parents[1], b)) {
            return false;
        }
        auto theta = constructions::angleOriente({b.x - a.x, b.y - a.y}, {mx - a.x, my - a.y});
        if (!theta) {
            return false;
        }
        double angle = *theta;
        // An angle inside [q[0], q[1]] is snapped to a multiple of q[2] counted from q[0]; a
        // clamped angle is not snapped. For example, with 0, 180 and 30, a mouse at 47° gives 0 +
        // 30·round(1.57) = 60°.
        if (angle < q[0]) {
            angle = q[0];
        } else if (angle > q[1]) {
            angle = q[1];
        } else if (q[2] > 0) {
            angle = q[0] + q[2] * arrondi((angle - q[0]) / q[2]);
        }
        // No change means no move, so deplacerPointSaisi skips both the recalculation and the
        // redraw.
        if (std::abs(angle - q[3]) < 1e-9) {
            return false;
        }
        p.parametres[3] = angle;
        return true;
    }
    case TpointFigure::genreChoix: {
        TpointMonde a, b;
        if (!positionPoint(zone, p.parents[0], a) || !positionPoint(zone, p.parents[1], b)) {
            return false;
        }
        const TpointMonde m{mx, my};
        // The point takes the parent nearer the mouse: 1 for the first, 2 for the second, and on a
        // tie the first.
        p.parametres[0] = constructions::distance(a, m) <= constructions::distance(b, m) ? 1 : 2;
        return true;
    }
    // Constructed genres cannot be dragged.
    default:
        return false;
    }
}

} // namespace

// The given label replaces the one taken from the name. The point is placed at the given
// coordinates without snapping.
int point(TzoneAffichage& zone, Tnom nom, std::string_view etiquette, double x, double y, double dx,
          double dy, Tcouleur couleur, int taillePoint) {
    auto p = nouveauPoint(TpointFigure::genreLibre, nom, dx, dy, couleur);
    p->etiquette = texteutf8::couper(etiquette, longueurTexte);
    p->x = x;
    p->y = y;
    p->taille = taillePoint;
    return ajouterFigure(zone, nom, std::move(p), {}, true);
}

int pointEtiquete(TzoneAffichage& zone, Tnom nom, Tcouleur couleur, double x, double y, double dx,
                  double dy) {
    // Named points differ only by their size: 5 here, 1 in pointNomme.
    return point(zone, nom, nom, x, y, dx, dy, couleur, 5);
}

int pointNomme(TzoneAffichage& zone, Tnom nom, Tcouleur couleur, double x, double y, double dx,
               double dy) {
    return point(zone, nom, nom, x, y, dx, dy, couleur, 1);
}

int pointDeplacable(TzoneAffichage& zone, Tnom nom, Tcouleur couleur, double x, double y) {
    const int i = point(zone, nom, nom, x, y, 0, 0, couleur, 5);
    if (TobjetZone* p = zone.objet(i)) {
        p->mobile = true;
    }
    return i;
}

int pointCache(TzoneAffichage& zone, Tnom nom, Tcouleur couleur, double x, double y) {
    // The empty label makes the point unlabelled while it still has a name to be looked up by.
    return point(zone, nom, "", x, y, 0, 0, couleur, 5);
}

int pointEspace(TzoneAffichage& zone, Tnom nom, Tcouleur couleur, double profondeur, double x,
                double y, double dx, double dy) {
    // The point is moved against the vanishing direction in proportion to its depth. For example,
    // depth 2 with fuiteX 0.5 and fuiteY 0.3 takes (4, 1) to (3, 0.4).
    return pointNomme(zone, nom, couleur, x - zone.fuiteX * profondeur,
                      y - zone.fuiteY * profondeur, dx, dy);
}

int segment(TzoneAffichage& zone, Tnom a, Tnom b, Tcouleur couleur, int style, int largeur) {
    return ajouterFigure(
        zone, nomLigne("[", a, b, "]"),
        nouvelleFigure<TligneFigure>(TligneFigure::genreSegment, couleur, style, largeur),
        {{a}, {b}});
}

int segmentSimple(TzoneAffichage& zone, Tnom a, Tnom b, Tcouleur couleur) {
    return segment(zone, a, b, couleur, 1, 1);
}

// Differs from segmentSimple only by style 3.
int segmentPointille(TzoneAffichage& zone, Tnom a, Tnom b, Tcouleur couleur) {
    return segment(zone, a, b, couleur, 3, 1);
}

int droiteParPoints(TzoneAffichage& zone, Tnom a, Tnom b, Tcouleur couleur, int style,
                    int largeur) {
    return ajouterFigure(
        zone, nomLigne("(", a, b, ")"),
        nouvelleFigure<TligneFigure>(TligneFigure::genreDroite, couleur, style, largeur),
        {{a}, {b}});
}

int demiDroite(TzoneAffichage& zone, Tnom a, Tnom b, Tcouleur couleur, int style, int largeur) {
    return ajouterFigure(
        zone, nomLigne("[", a, b, ")"),
        nouvelleFigure<TligneFigure>(TligneFigure::genreDemiDroite, couleur, style, largeur),
        {{a}, {b}});
}

int cercle(TzoneAffichage& zone, Tnom nom, Tnom o, Tnom a, Tcouleur couleur, int style,
           int largeur) {
    return ajouterFigure(
        zone, nom,
        nouvelleFigure<TcercleFigure>(TcercleFigure::genreCercle, couleur, style, largeur),
        {{o}, {a}});
}

int arcAngle(TzoneAffichage& zone, Tnom nom, Tnom o, Tnom a, Tnom b, Tcouleur couleur, int style,
             int largeur) {
    return ajouterFigure(
        zone, nom, nouvelleFigure<TcercleFigure>(TcercleFigure::genreArc, couleur, style, largeur),
        {{o}, {a}, {b}});
}

int arcOriente(TzoneAffichage& zone, Tnom nom, Tnom o, Tnom a, Tnom b, Tcouleur couleur, int style,
               int largeur) {
    // plusCourt is the only difference from arcAngle.
    auto arc = nouvelleFigure<TcercleFigure>(TcercleFigure::genreArc, couleur, style, largeur);
    arc->plusCourt = true;
    return ajouterFigure(zone, nom, std::move(arc), {{o}, {a}, {b}});
}

int ellipse(TzoneAffichage& zone, Tnom nom, Tnom a, Tnom b, int mode, Tcouleur couleur, int style,
            int largeur) {
    auto e =
        nouvelleFigure<TcercleFigure>(TcercleFigure::genreDemiEllipse, couleur, style, largeur);
    // mode 1 draws the whole ellipse, and 2 to 5 a half, as the header of TcercleFigure describes.
    e->mode = mode;
    return ajouterFigure(zone, nom, std::move(e), {{a}, {b}});
}

// The second parent must be a segment, a half-line or a line; the first must be a point.
int perpendiculaire(TzoneAffichage& zone, Tnom nom, Tnom m, Tnom d, Tcouleur couleur, int style,
                    int largeur) {
    return ajouterFigure(
        zone, nom,
        nouvelleFigure<TligneFigure>(TligneFigure::genrePerpendiculaire, couleur, style, largeur),
        {{m}, {d, Tparent::droite}});
}

int mediatrice(TzoneAffichage& zone, Tnom nom, Tnom a, Tnom b, Tcouleur couleur, int style,
               int largeur) {
    return ajouterFigure(
        zone, nom,
        nouvelleFigure<TligneFigure>(TligneFigure::genreMediatrice, couleur, style, largeur),
        {{a}, {b}});
}

// The names are separated by spaces. Empty pieces from repeated spaces are skipped, so "A  B C"
// gives three vertices. The loop runs once more when debut equals the size, which reads the last
// piece; fin is then the size, so debut passes it and the loop ends. A list that is empty or only
// spaces gives no vertex and returns 0.
int polygone(TzoneAffichage& zone, Tnom nom, std::string_view liste, Tcouleur couleur) {
    auto p = std::make_unique<TpolygoneFigure>();
    p->couleur = couleur;
    std::size_t debut = 0;
    while (debut <= liste.size()) {
        std::size_t fin = liste.find(' ', debut);
        if (fin == std::string_view::npos) {
            fin = liste.size();
        }
        const Tnom sommet = liste.substr(debut, fin - debut);
        if (!sommet.empty()) {
            const int i = indiceObjet(zone, sommet);
            // A single unknown name, non-point or extra vertex beyond sommetsMaximum drops the
            // whole polygon, and nothing is added.
            if (i == 0 || !parentConvient(zone, i, Tparent::point) ||
                p->sommets.size() >= TpolygoneFigure::sommetsMaximum) {
                return 0;
            }
            p->sommets.push_back(i);
        }
        debut = fin + 1;
    }
    if (p->sommets.empty()) {
        return 0;
    }
    const int indice = ajouterObjet(zone, nom, std::move(p));
    recalculerObjet(zone, indice);
    return indice;
}

int cote(TzoneAffichage& zone, Tnom nom, Tnom a, Tnom b, double decalageX, double decalageY,
         Tcouleur couleur) {
    // A dimension always has style 4 and width 1.
    auto c = nouvelleFigure<TligneFigure>(TligneFigure::genreCote, couleur, 4, 1);
    c->decalageX = decalageX;
    c->decalageY = decalageY;
    return ajouterFigure(zone, nom, std::move(c), {{a}, {b}});
}

int courbeFonction(TzoneAffichage& zone, Tnom nom, TfonctionCourbe fonction, double xDebut,
                   double xFin, int nombre, Tcouleur couleur, int style, int largeur) {
    auto c = std::make_unique<TcourbeFigure>();
    c->couleur = couleur;
    c->style = style;
    c->taille = largeur;
    c->fonction = std::move(fonction);
    c->xDebut = xDebut;
    c->xFin = xFin;
    // The number of points is clamped between 2 and pointsMaximum, so 0 or a negative count gives
    // 2.
    c->nombre = std::clamp(nombre, 2, TcourbeFigure::pointsMaximum);
    return ajouterFigure(zone, nom, std::move(c), {});
}

int courbe(TzoneAffichage& zone, Tnom nom, std::string_view expression, double xDebut, double xFin,
           int nombre, Tcouleur couleur, int style, int largeur) {
    const TtraducteurCourbe traduire = traducteurCourbe();
    // Without a translator, the curve is added with an empty function. Its expression is stored
    // only when the object was created.
    const int i = courbeFonction(zone, nom, traduire ? traduire(expression) : TfonctionCourbe{},
                                 xDebut, xFin, nombre, couleur, style, largeur);
    if (auto* c = dynamic_cast<TcourbeFigure*>(zone.objet(i))) {
        c->expression = texteutf8::couper(expression, longueurTexte);
    }
    return i;
}

int pointSurDroite(TzoneAffichage& zone, Tnom nom, Tnom a, Tnom b, double t, double dx, double dy,
                   Tcouleur couleur) {
    return pointConstruit(zone, TpointFigure::genreSurDroite, nom, dx, dy, couleur, {{a}, {b}},
                          {t});
}

// The middle and the central symmetric differ only by t: 0.5 for the first, −1 for the second.
int milieu(TzoneAffichage& zone, Tnom nom, Tnom a, Tnom b, double dx, double dy, Tcouleur couleur) {
    return pointSurDroite(zone, nom, a, b, 0.5, dx, dy, couleur);
}

int symetriqueCentral(TzoneAffichage& zone, Tnom nom, Tnom a, Tnom b, double dx, double dy,
                      Tcouleur couleur) {
    return pointSurDroite(zone, nom, a, b, -1, dx, dy, couleur);
}

int pointAffine(TzoneAffichage& zone, Tnom nom, Tnom a, Tnom b, Tnom c, double u, double v,
                double dx, double dy, Tcouleur couleur) {
    return pointConstruit(zone, TpointFigure::genreAffine, nom, dx, dy, couleur, {{a}, {b}, {c}},
                          {u, v});
}

int quatriemeSommet(TzoneAffichage& zone, Tnom nom, Tnom a, Tnom b, Tnom c, double dx, double dy,
                    Tcouleur couleur) {
    // The fourth vertex is the affine point with u = v = 1.
    return pointAffine(zone, nom, a, b, c, 1, 1, dx, dy, couleur);
}

int pointTourne(TzoneAffichage& zone, Tnom nom, Tnom o, Tnom m, double angle, double dx, double dy,
                Tcouleur couleur) {
    return pointConstruit(zone, TpointFigure::genreTourne, nom, dx, dy, couleur, {{o}, {m}},
                          {angle});
}

int pointTourneAngle(TzoneAffichage& zone, Tnom nom, Tnom o, Tnom a, Tnom b, Tnom m, double dx,
                     double dy, Tcouleur couleur) {
    return pointConstruit(zone, TpointFigure::genreTourneAngle, nom, dx, dy, couleur,
                          {{o}, {a}, {b}, {m}});
}

int reportLongueur(TzoneAffichage& zone, Tnom nom, Tnom c, Tnom d, Tnom a, Tnom b, double dx,
                   double dy, Tcouleur couleur) {
    return pointConstruit(zone, TpointFigure::genreReportLongueur, nom, dx, dy, couleur,
                          {{c}, {d}, {a}, {b}});
}

int pointIntersectionDroites(TzoneAffichage& zone, Tnom nom, Tnom d1, Tnom d2, double dx, double dy,
                             Tcouleur couleur) {
    return pointConstruit(zone, TpointFigure::genreIntersectionDroites, nom, dx, dy, couleur,
                          {{d1, Tparent::droite}, {d2, Tparent::droite}});
}

int symetriqueAxe(TzoneAffichage& zone, Tnom nom, Tnom axe, Tnom m, double dx, double dy,
                  Tcouleur couleur) {
    return pointConstruit(zone, TpointFigure::genreSymetriqueAxe, nom, dx, dy, couleur,
                          {{axe, Tparent::droite}, {m}});
}

int pointIntersectionCercles(TzoneAffichage& zone, Tnom nom, Tnom c1, Tnom c2, double dx, double dy,
                             Tcouleur couleur) {
    return pointConstruit(zone, TpointFigure::genreIntersectionCercles, nom, dx, dy, couleur,
                          {{c1, Tparent::cercle}, {c2, Tparent::cercle}});
}

int pointIntersectionCerclesSecants(TzoneAffichage& zone, Tnom nom, Tnom c1, Tnom c2, double dx,
                                    double dy, Tcouleur couleur) {
    // Same construction as pointIntersectionCercles, with 1 stored in parametres[0].
    return pointConstruit(zone, TpointFigure::genreIntersectionCercles, nom, dx, dy, couleur,
                          {{c1, Tparent::cercle}, {c2, Tparent::cercle}}, {1});
}

int pointIntersectionDroiteCercle(TzoneAffichage& zone, Tnom nom, Tnom d, Tnom c, double dx,
                                  double dy, Tcouleur couleur) {
    return pointConstruit(zone, TpointFigure::genreIntersectionDroiteCercle, nom, dx, dy, couleur,
                          {{d, Tparent::droite}, {c, Tparent::cercle}});
}

int mesureLongueur(TzoneAffichage& zone, Tnom nom, Tnom a, Tnom b, int decimales, double dx,
                   double dy, Tcouleur couleur) {
    // The number of decimals is kept as a double in parametres[0]. A measure point is given size 1
    // once it exists.
    const int i = pointConstruit(zone, TpointFigure::genreMesureLongueur, nom, dx, dy, couleur,
                                 {{a}, {b}}, {static_cast<double>(decimales)});
    if (TobjetZone* p = zone.objet(i)) {
        p->taille = 1;
    }
    return i;
}

int mesureAngleAffichee(TzoneAffichage& zone, Tnom nom, Tnom o, Tnom a, Tnom b, int decimales,
                        double dx, double dy, Tcouleur couleur) {
    const int i = pointConstruit(zone, TpointFigure::genreMesureAngle, nom, dx, dy, couleur,
                                 {{o}, {a}, {b}}, {static_cast<double>(decimales)});
    if (TobjetZone* p = zone.objet(i)) {
        p->taille = 1;
    }
    return i;
}

int centreCercleInscrit(TzoneAffichage& zone, Tnom nom, Tnom a, Tnom b, Tnom c, double dx,
                        double dy, Tcouleur couleur) {
    return pointConstruit(zone, TpointFigure::genreCentreInscrit, nom, dx, dy, couleur,
                          {{a}, {b}, {c}});
}

int rayonDeveloppe(TzoneAffichage& zone, Tnom nom, Tnom k, Tnom j, Tnom arc, double dx, double dy,
                   Tcouleur couleur) {
    return pointConstruit(zone, TpointFigure::genreRayonDeveloppe, nom, dx, dy, couleur,
                          {{k}, {j}, {arc, Tparent::arc}});
}

int pointSurSegmentHorizontal(TzoneAffichage& zone, Tnom nom, Tcouleur couleur, double x, double y,
                              double xMin, double xMax, double pas, double dx, double dy) {
    auto p = nouveauPoint(TpointFigure::genreSurSegmentHorizontal, nom, dx, dy, couleur);
    p->x = x;
    p->y = y;
    // These bounds follow the layout that deplacer hands to surRegle: minimum, maximum, step. The
    // starting x is stored as given and is neither snapped nor clamped.
    p->parametres = {xMin, xMax, pas};
    p->mobile = true;
    return ajouterFigure(zone, nom, std::move(p), {}, true);
}

int pointSurGrille(TzoneAffichage& zone, Tnom nom, Tcouleur couleur, double x, double y,
                   double xMin, double xMax, double pasX, double yMin, double yMax, double pasY,
                   double dx, double dy) {
    auto p = nouveauPoint(TpointFigure::genreSurGrille, nom, dx, dy, couleur);
    p->x = x;
    p->y = y;
    // x uses q[0] to q[2] and y uses q[3] to q[5].
    p->parametres = {xMin, xMax, pasX, yMin, yMax, pasY};
    p->mobile = true;
    return ajouterFigure(zone, nom, std::move(p), {}, true);
}

int pointSurCercle(TzoneAffichage& zone, Tnom nom, Tnom a, Tnom b, double angleMin, double angleMax,
                   double pas, double angle, double dx, double dy, Tcouleur couleur) {
    // The starting angle goes into parametres[3] as given, without the clamp and snap that
    // dragging applies.
    const int i = pointConstruit(zone, TpointFigure::genreSurCercle, nom, dx, dy, couleur,
                                 {{a}, {b}}, {angleMin, angleMax, pas, angle});
    if (TobjetZone* p = zone.objet(i)) {
        p->mobile = true;
    }
    return i;
}

int choixPoint(TzoneAffichage& zone, Tnom nom, Tnom a, Tnom b, double dx, double dy,
               Tcouleur couleur, int choix) {
    // Any choix other than 1 is stored as 2.
    const int i = pointConstruit(zone, TpointFigure::genreChoix, nom, dx, dy, couleur, {{a}, {b}},
                                 {choix == 1 ? 1.0 : 2.0});
    if (TobjetZone* p = zone.objet(i)) {
        p->mobile = true;
    }
    return i;
}

// This setter and the ones below do nothing when the name is not that of a point.
void changerEtiquette(TzoneAffichage& zone, Tnom nom, std::string_view texte) {
    if (TpointFigure* p = pointDeNom(zone, nom)) {
        p->etiquette = texteutf8::couper(texte, longueurTexte);
    }
}

std::string etiquetteObjet(const TzoneAffichage& zone, Tnom nom) {
    const TpointFigure* p = pointDeNom(zone, nom);
    return p != nullptr ? p->etiquette : std::string();
}

void decalerEtiquette(TzoneAffichage& zone, Tnom nom, double dx, double dy) {
    if (TpointFigure* p = pointDeNom(zone, nom)) {
        p->dxEtiquette = dx;
        p->dyEtiquette = dy;
    }
}

void ecarterEtiquette(TzoneAffichage& zone, Tnom nom, double nx, double ny, double ecart) {
    if (TpointFigure* p = pointDeNom(zone, nom)) {
        // The direction is normalised. For example, (3, 4) becomes (0.6, 0.8). A zero or
        // non-finite direction switches etiquetteEcartee off, and the gap is still stored.
        const double n = std::hypot(nx, ny);
        p->etiquetteEcartee = std::isfinite(n) && n > 1e-12;
        p->nxEtiquette = p->etiquetteEcartee ? nx / n : 0;
        p->nyEtiquette = p->etiquetteEcartee ? ny / n : 0;
        p->ecartEtiquette = ecart;
    }
}

void etiquetteDansAngleLibre(TzoneAffichage& zone, Tnom nom, double ecart) {
    if (TpointFigure* p = pointDeNom(zone, nom)) {
        p->etiquetteAngleLibre = true;
        // A label placed freely in an angle cancels an earlier ecarterEtiquette.
        p->etiquetteEcartee = false;
        p->ecartEtiquette = ecart;
    }
}

void tailleEtiquette(TzoneAffichage& zone, Tnom nom, int taille) {
    if (TpointFigure* p = pointDeNom(zone, nom)) {
        p->tailleEtiquette = taille;
    }
}

void degagerEtiquette(TzoneAffichage& zone, Tnom nom) {
    if (TpointFigure* p = pointDeNom(zone, nom)) {
        p->etiquetteDegagee = true;
    }
}

void tournerEtiquette(TzoneAffichage& zone, Tnom nom) {
    if (TpointFigure* p = pointDeNom(zone, nom)) {
        p->etiquetteTournante = true;
    }
}

void modeEtiquette(TzoneAffichage& zone, Tnom nom, int mode) {
    if (TpointFigure* p = pointDeNom(zone, nom)) {
        p->modeEtiquette = mode;
        // Une étiquette de mesure se réécrit aussitôt dans le nouveau mode.
        recalculerObjet(zone, indiceObjet(zone, nom));
    }
}

void rendreFixe(TzoneAffichage& zone, Tnom nom) {
    if (TpointFigure* p = pointDeNom(zone, nom)) {
        p->mobile = false;
    }
}

void rendreMobile(TzoneAffichage& zone, Tnom nom) {
    // Only genres for which genreLibreDePosition is true can be made mobile, while rendreFixe
    // accepts any point.
    if (TpointFigure* p = pointDeNom(zone, nom);
        p != nullptr && TpointFigure::genreLibreDePosition(p->genre)) {
        p->mobile = true;
    }
}

double abscisseObjet(const TzoneAffichage& zone, Tnom nom) {
    const TpointFigure* p = pointDeNom(zone, nom);
    // An unknown name also gives 0, which cannot be told apart from a real coordinate 0.
    return p != nullptr ? p->x : 0;
}

double ordonneeObjet(const TzoneAffichage& zone, Tnom nom) {
    const TpointFigure* p = pointDeNom(zone, nom);
    return p != nullptr ? p->y : 0;
}

void placerPoint(TzoneAffichage& zone, Tnom nom, double x, double y) {
    const int i = indiceObjet(zone, nom);
    auto* p = dynamic_cast<TpointFigure*>(zone.objet(i));
    if (p == nullptr || !TpointFigure::genreLibreDePosition(p->genre) || !std::isfinite(x) ||
        !std::isfinite(y)) {
        return;
    }
    // For a point on a circle, x is taken as its angle and y is ignored, with no clamp to angleMin
    // and angleMax. A choice point goes through deplacer, so it takes the parent nearer (x, y).
    // Other genres take (x, y) as given, with no grid snap or zone clamp.
    if (p->genre == TpointFigure::genreSurCercle) {
        p->parametres[3] = x;
    } else if (p->genre == TpointFigure::genreChoix) {
        deplacer(zone, *p, x, y);
    } else {
        p->x = x;
        p->y = y;
    }
    recalculerDepuis(zone, i);
}

void placerSurPoint(TzoneAffichage& zone, Tnom nom, Tnom autre) {
    // The cast selects the const overload of pointDeNom.
    if (const TpointFigure* q = pointDeNom(static_cast<const TzoneAffichage&>(zone), autre)) {
        placerPoint(zone, nom, q->x, q->y);
    }
}

void recalculerObjet(TzoneAffichage& zone, int indice) {
    if (auto* f = dynamic_cast<TobjetFigure*>(zone.objet(indice))) {
        f->recalculer(zone);
    }
}

void recalculerDepuis(TzoneAffichage& zone, int indice) {
    // Objects are indexed from 1. An index below 1 recomputes the whole zone, and each object is
    // recomputed after those with smaller indices.
    for (int i = std::max(indice, 1); i <= zone.nombreObjets(); ++i) {
        recalculerObjet(zone, i);
    }
}

// The caller sets objetSaisi and sourisReelX/Y first; toucheFigure does this for a step made with
// the keyboard.
void deplacerPointSaisi(TzoneAffichage& zone) {
    auto* p = dynamic_cast<TpointFigure*>(zone.objet(zone.objetSaisi));
    if (p == nullptr || !p->mobile) {
        return;
    }
    // The recalculation and the redraw happen only when deplacer reports a move, so a drag that
    // changes nothing does not repaint.
    if (deplacer(zone, *p, zone.sourisReelX, zone.sourisReelY)) {
        recalculerDepuis(zone, zone.objetSaisi);
        rafraichirZone(zone);
    }
}
