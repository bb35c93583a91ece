/*
 * Holds the helpers that the chapter 13 exercises share. It sets up the chapter's grid and creates
 * draggable blue points, each with a hidden target point named after it plus "0". placesCachees
 * pairs each draggable point with that target, and jugerPointsPuisChamps judges the placements
 * before the answer fields. Coordinates are read back as clamped, rounded integers, which feed the
 * text builders for coordinates, subtractions, squares and roots. degagerEtiquettes picks label
 * directions in pixel space, testing the Boite boxes against segments and against boxes already
 * taken. examinerTriangle checks the right triangle with exact integer arithmetic.
 */
#include "exercises/ch13/coordonneesch13.h"

#include "core/donneescommunes.h"
#include "core/exercice/enonce.h"
#include "core/exercice/soumission.h"
#include "display/couleur.h"
#include "display/figures/figures.h"
#include "display/zones/zoneaffichage.h"
#include "exercises/commun/placementsattendus.h"
#include "exercises/commun/repereoij.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace exo5ch13 {

namespace {

// A non-finite value gives 0. A finite one is clamped to ±1e9 before llround, so the conversion to
// int64 cannot overflow. For example 2.6 gives 3 and -0.5 gives -1, because llround rounds halves
// away from zero.
std::int64_t entier(double v) {
    return std::isfinite(v) ? static_cast<std::int64_t>(std::llround(std::clamp(v, -1e9, 1e9))) : 0;
}

// Floor of √n for n ≥ 0. It starts from the rounded double root and corrects it both ways, because
// that estimate can be one off. For n = 24: √24 ≈ 4.9 rounds to 5, 25 > 24 brings r down to 4, and
// 5² > 24 stops the second loop. Callers pass max(n, 0).
std::int64_t racineEntiere(std::int64_t n) {
    auto r = static_cast<std::int64_t>(std::llround(std::sqrt(static_cast<double>(n))));
    while (r > 0 && r * r > n) {
        --r;
    }
    while ((r + 1) * (r + 1) <= n) {
        ++r;
    }
    return r;
}

// Le repère des figures du chapitre : de −8 à 8, pour que les points placés de −7 à 7
// gardent leur nom dans la figure.
constexpr double etendueRepere = 16;

// Une boîte alignée sur les axes, en pixels à partir de l'origine (y vers le haut).
struct Boite {
    double x0, y0, x1, y1;
    // The inequalities are strict, so two boxes that only share an edge or a corner do not touch.
    bool touche(const Boite& b) const { return x0 < b.x1 && b.x0 < x1 && y0 < b.y1 && b.y0 < y1; }
};

// Vrai quand le segment [(ax ; ay), (bx ; by)] entre dans la boîte (découpage du segment par
// les quatre bords).
bool coupe(const Boite& b, double ax, double ay, double bx, double by) {
    // Clips the segment, parametrised as t in [0, 1], against each of the four edges. p is the
    // direction component, negated for the low edges, and q is the signed room from the start
    // point to that edge.
    double t0 = 0, t1 = 1;
    const double dx = bx - ax, dy = by - ay;
    const std::array<std::array<double, 2>, 4> bords{
        {{-dx, ax - b.x0}, {dx, b.x1 - ax}, {-dy, ay - b.y0}, {dy, b.y1 - ay}}};
    for (const auto& [p, q] : bords) {
        // If the segment is parallel to this edge, it misses the box only when its start lies
        // outside the edge (q < 0).
        if (std::abs(p) < 1e-12) {
            if (q < 0) {
                return false;
            }
        } else if (p < 0) {
            // p < 0 means the segment enters across this edge, which raises the earliest t. p > 0
            // means it leaves, which lowers the latest t.
            t0 = std::max(t0, q / p);
        } else {
            t1 = std::min(t1, q / p);
        }
    }
    // Example with box [0, 10]² and segment (-5 ; 5)→(5 ; 5): the low x edge gives t0 = -5/-10 =
    // 0.5, and the high x edge gives t1 = min(1, 1.5) = 1. Both y edges have p = 0 and q = 5, so
    // the result is 0.5 ≤ 1, true.
    return t0 <= t1;
}

// Mesures approchées d'un nom de figure (une lettre, un prime) et écart voulu, en pixels :
// celles de la boîte que l'étiquette écartée centre et pousse.
constexpr double largeurLettre = 9;
constexpr double hauteurNom = 13;
constexpr double ecartNom = 3;

// La boîte du nom écarté de `ecartNom` pixels du point (px ; py) dans la direction (sx ; sy)
// unitaire, comme le dessin la pose.
Boite boiteEcartee(double px, double py, double sx, double sy, double largeur) {
    // The push is the gap plus half the box's extent along the direction. For direction (1 ; 0)
    // and width 9 the push is 3 + 4.5 = 7.5, so the box spans px+3 to px+12. For the diagonal
    // (0.707 ; 0.707) it is 3 + 0.707·4.5 + 0.707·6.5 ≈ 10.8.
    const double pousse = ecartNom + std::abs(sx) * largeur / 2 + std::abs(sy) * hauteurNom / 2;
    const double cx = px + sx * pousse, cy = py + sy * pousse;
    return {cx - largeur / 2, cy - hauteurNom / 2, cx + largeur / 2, cy + hauteurNom / 2};
}

} // namespace

TzoneAffichage* repereDuChapitre(TdonneesCommunes& d, bool efface) {
    TzoneAffichage* z = repereOIJ(d, etendueRepere);
    // A null zone is returned unchanged. With `efface`, the axes are switched off and O, I, J are
    // hidden, which leaves only the grid.
    if (z != nullptr && efface) {
        z->repere.sansAxes = true;
        cacherObjet(*z, "O");
        cacherObjet(*z, "I");
        cacherObjet(*z, "J");
    }
    return z;
}

void pointAPlacer(TzoneAffichage& z, const char* nom, int x, int y) {
    pointSurGrille(z, nom, couleurs::bleu, x, y, -7, 7, 1, -7, 7, 1, -0.5, 0.3);
}

void placeCachee(TzoneAffichage& z, const std::string& nom, int x, int y) {
    // The "0" suffix is the name that placesCachees and the placement helpers look up. The target
    // is created and then hidden at once.
    pointCache(z, nom + "0", couleurs::noir, x, y);
    cacherObjet(z, nom + "0");
}

PointEntier pointEntier(const TzoneAffichage& z, std::string_view nom) {
    return {entier(abscisseObjet(z, nom)), entier(ordonneeObjet(z, nom))};
}

PlacementsAttendus placesCachees(std::initializer_list<const char*> noms) {
    PlacementsAttendus p;
    // Each pair is (draggable name, name + "0"), in the order the names are given.
    p.pasNoeuds = 1;
    for (const char* nom : noms) {
        p.places.push_back({nom, std::string(nom) + "0"});
    }
    return p;
}

Tverdict jugerPointsPuisChamps(TdonneesCommunes& d, std::initializer_list<const char*> noms,
                               int n) {
    const PlacementsAttendus p = placesCachees(noms);
    // The callback gets the index k of the misplaced point in `p.places`. It adds the "misplaced"
    // message, then the coordinates read for that point on the figure.
    const Tverdict figure = jugerPlacements(d, p, [&p](TdonneesCommunes& dd, std::size_t k) {
        const std::string& nom = p.places[k].point;
        ajouterMessage(dd, messageMalPlace(nom));
        ajouterMessage(dd, lectureFigure(*dd.zoneFigure, nom));
    });
    // The fields are judged only when every placement is exact. Otherwise the placement verdict is
    // returned as it is.
    return figure == Tverdict::exact ? jugerChamps(d, n) : figure;
}

std::string lectureFigure(const TzoneAffichage& z, std::string_view nom) {
    return "On a sur cette figure " + std::string(nom) + texteCoordonnees(pointEntier(z, nom)) +
           ".";
}

void degagerEtiquettes(TzoneAffichage& z, const std::vector<PointEntier>& trace,
                       const std::vector<std::string>& noms, bool nomsDuRepereAuDessin) {
    const double e = z.echelle;
    const std::size_t n = trace.size();
    struct Trait {
        double ax, ay, bx, by;
    };
    std::vector<Trait> traits;
    // Three or more vertices close the polygon, with n sides and the last one wrapping to
    // trace[0]. Two vertices give a single segment, and zero or one give none.
    const std::size_t cotes = n >= 3 ? n : (n == 2 ? 1 : 0);
    for (std::size_t i = 0; i < cotes; ++i) {
        const PointEntier& a = trace[i];
        const PointEntier& b = trace[(i + 1) % n];
        traits.push_back({a.x * e, a.y * e, b.x * e, b.y * e});
    }
    // The axes count as obstacles only when the frame is visible with axes. Each axis spans the
    // full ±etendueRepere, scaled to pixels.
    const bool axes = z.repere.visible && !z.repere.sansAxes;
    std::vector<Trait> obstacles = traits;
    if (axes) {
        obstacles.push_back({-etendueRepere * e, 0, etendueRepere * e, 0});
        obstacles.push_back({0, -etendueRepere * e, 0, etendueRepere * e});
    }
    // Les marques des points et les noms déjà posés.
    std::vector<Boite> pris;
    const auto marque = [&](double x, double y) {
        pris.push_back({x * e - 3, y * e - 3, x * e + 3, y * e + 3});
    };
    for (const PointEntier& p : trace) {
        marque(static_cast<double>(p.x), static_cast<double>(p.y));
    }
    if (axes) {
        marque(0, 0);
        marque(1, 0);
        marque(0, 1);
    }
    // Pose le nom du point (x ; y) dans la première des huit directions, prises de la plus
    // proche de la préférée à la plus éloignée, où sa boîte ne touche ni trait ni nom.
    const auto poser = [&](const std::string& nom, double x, double y, double px, double py,
                           bool auDessin) {
        // The width grows with the name's length in bytes, with at least one letter's width.
        const double largeur =
            largeurLettre * static_cast<double>(std::max<std::size_t>(1, nom.size()));
        const double prefere = std::atan2(py, px);
        std::array<double, 8> angles{};
        for (int k = 0; k < 8; ++k) {
            angles[static_cast<std::size_t>(k)] = k * std::numbers::pi / 4;
        }
        const auto ecartAngle = [&](double a) {
            // std::remainder folds the difference into [-π, π]. For a preferred direction (1 ;
            // -1), that is -π/4, the angle 7π/4 comes first at distance 0. The angles 0 and 3π/2
            // tie at π/4, and the stable sort keeps 0 before 3π/2.
            return std::abs(std::remainder(a - prefere, 2 * std::numbers::pi));
        };
        std::stable_sort(angles.begin(), angles.end(),
                         [&](double a, double b) { return ecartAngle(a) < ecartAngle(b); });
        // If no direction is free, the label falls back to the direction nearest the preferred
        // one.
        double sx = std::cos(angles[0]), sy = std::sin(angles[0]);
        for (const double a : angles) {
            const double cx = std::cos(a), cy = std::sin(a);
            const Boite b = boiteEcartee(x * e, y * e, cx, cy, largeur);
            const bool libre =
                std::none_of(obstacles.begin(), obstacles.end(),
                             [&](const Trait& t) { return coupe(b, t.ax, t.ay, t.bx, t.by); }) &&
                std::none_of(pris.begin(), pris.end(), [&](const Boite& o) { return b.touche(o); });
            if (libre) {
                sx = cx;
                sy = cy;
                break;
            }
        }
        // The chosen box is recorded so that names placed later avoid this one.
        pris.push_back(boiteEcartee(x * e, y * e, sx, sy, largeur));
        ecarterEtiquette(z, nom, sx, sy, ecartNom);
        if (auDessin) {
            // La direction choisie devient la place préférée (décalage en caractères et en
            // lignes du coin du texte) d'un nom reposé à chaque dessin.
            decalerEtiquette(z, nom, 1.5 * sx - 0.5, -1.2 * sy - 0.5);
            degagerEtiquette(z, nom);
        }
    };
    // Chaque sommet nommé : vers l'extérieur, à l'opposé de ses voisins sur le tracé.
    for (std::size_t i = 0; i < n && i < noms.size(); ++i) {
        if (noms[i].empty()) {
            continue;
        }
        const auto x = static_cast<double>(trace[i].x), y = static_cast<double>(trace[i].y);
        double px = 0, py = 0;
        std::vector<std::size_t> voisins;
        if (n >= 3) {
            voisins = {(i + n - 1) % n, (i + 1) % n};
        } else if (n == 2) {
            voisins = {1 - i};
        }
        // The preferred direction is the sum of unit vectors pointing away from each neighbour. At
        // (0 ; 0) with neighbours (2 ; 0) and (0 ; 2) it is (-1 ; -1), outside the corner.
        for (const std::size_t j : voisins) {
            const PointEntier& v = trace[j];
            const double ux = x - static_cast<double>(v.x), uy = y - static_cast<double>(v.y);
            const double l = std::hypot(ux, uy);
            if (l > 0) {
                px += ux / l;
                py += uy / l;
            }
        }
        // The sum cancels when the neighbours lie on opposite sides in a line, coincide with the
        // vertex, or are missing. The label then defaults to the lower right (1 ; -1).
        if (std::hypot(px, py) < 1e-9) {
            px = 1;
            py = -1;
        }
        poser(noms[i], x, y, px, py, false);
    }
    if (axes) {
        poser("O", 0, 0, -1, -1, nomsDuRepereAuDessin);
        poser("I", 1, 0, 0, -1, nomsDuRepereAuDessin);
        poser("J", 0, 1, -1, 0, nomsDuRepereAuDessin);
    }
}

std::string texteCoordonnees(PointEntier p) {
    return "(" + std::to_string(p.x) + " ; " + std::to_string(p.y) + ")";
}

std::string moins(std::int64_t n) {
    // A negative subtrahend is put in parentheses, so 3 gives "- 3" and -3 gives "-(-3)".
    return n < 0 ? "-(" + std::to_string(n) + ")" : "- " + std::to_string(n);
}

std::string carreEcrit(std::int64_t n) {
    return n < 0 ? "(" + std::to_string(n) + ")²" : std::to_string(n) + "²";
}

std::string racineEcrite(std::int64_t n) {
    const std::int64_t r = racineEntiere(std::max<std::int64_t>(n, 0));
    const std::string racine = "$4" + std::to_string(n) + "$4";
    // A perfect square gets its integer root appended: 25 gives the root text followed by " = 5".
    return r * r == n ? racine + " = " + std::to_string(r) : racine;
}

std::string racineAttendue(std::int64_t n) {
    const std::int64_t r = racineEntiere(std::max<std::int64_t>(n, 0));
    // For example 25 gives "5" and 34 gives "rac(34)". Non-square factors are not taken out, so 20
    // gives "rac(20)".
    return r * r == n ? std::to_string(r) : "rac(" + std::to_string(n) + ")";
}

TriangleRectangle examinerTriangle(PointEntier a, PointEntier b, PointEntier c) {
    TriangleRectangle t;
    const std::int64_t abx = b.x - a.x, aby = b.y - a.y;
    const std::int64_t acx = c.x - a.x, acy = c.y - a.y;
    const std::int64_t bcx = c.x - b.x, bcy = c.y - b.y;
    // A zero cross product of AB and AC means the points are collinear or coincide. The three
    // squared sides are then left at 0.
    if (abx * acy - aby * acx == 0) {
        t.refus = "Les points A, B et C ne forment pas un triangle.";
        return t;
    }
    t.ab2 = abx * abx + aby * aby;
    t.ac2 = acx * acx + acy * acy;
    t.bc2 = bcx * bcx + bcy * bcy;
    // The converse of Pythagoras, in exact integers. The checks run in order and only the first
    // refusal is kept.
    if (t.bc2 != t.ab2 + t.ac2) {
        t.refus = "Le triangle ABC n'est pas rectangle en A.";
    } else if (t.ab2 == t.ac2) {
        t.refus = "Le triangle ABC est isocèle en A.";
    } else if (abx == 0 || aby == 0) {
        t.refus = "(AB) et (AC) sont parallèles aux axes de coordonnées.";
    }
    return t;
}

} // namespace exo5ch13
