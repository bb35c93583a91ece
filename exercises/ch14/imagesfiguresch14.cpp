/*
 * Builds exercises 581 to 588, where the pupil drags blue points to form the image of a black
 * figure by a rotation of centre O; in 588 the pupil places the antecedent instead. Each Genre
 * entry ties an exercise number to a grid, a shape, a point count, a question list and instruction
 * lines. genreDe finds the entry from d.numeroExercice, and questionCourante picks the question
 * among its list. poserImageFigure draws the black figure, the movable blue points and the hidden
 * answer points H1 to H4 built by pointTourne. jugerImageFigure compares blue points with those
 * hidden points and reports the first fault, while the model and wrong answers move the blue
 * points onto or away from them.
 */
#include "exercises/ch14/imagesfiguresch14.h"

#include "core/donneescommunes.h"
#include "core/exercice/enonce.h"
#include "core/exercice/placement.h"
#include "display/couleur.h"
#include "display/figures/figures.h"
#include "display/zones/zoneaffichage.h"
#include "exercises/ch14/rotationsreseauxch14.h"
#include "exercises/commun/placementsattendus.h"
#include "exercises/commun/serie.h"

#include <cmath>
#include <iterator>
#include <numbers>
#include <string>

namespace exo5ch14 {

namespace {

using namespace couleurs;

// antecedent is the 588 case, where the drawn black figure is the image and the blue one is
// sought. Like triangle and quadrilatere, it is drawn by the polygon branch of tracer.
enum class Forme { segment, demiDroite, droite, triangle, cercle, quadrilatere, antecedent };

// Une question : l'angle signé de la rotation et les points de la figure noire, en
// coordonnées du réseau (rayon et angle polaire sur le réseau concentrique).
struct ImageFigure {
    int angle;
    // Only the first nombrePoints pairs are read; the unused ones are zero-initialised. On the
    // triangular grid a pair goes through noeudTriangulaire, and on the square grid it is taken as
    // (x, y).
    int points[4][2];
};

// Concentric pairs are (radius, degrees). For example, {4, 30} lies at (4·cos30°, 4·sin30°) ≈
// (3.46, 2).
constexpr ImageFigure segments581[] = {
    {80, {{4, 30}, {8, 60}}}, {-120, {{6, 100}, {3, 160}}}, {150, {{7, -20}, {5, 40}}}};
// These pairs are triangular-grid nodes, turned into coordinates by noeudTriangulaire.
constexpr ImageFigure demiDroites582[] = {{60, {{1, 1}, {3, 0}}},
                                          {-120, {{0, 2}, {-2, 3}}},
                                          {120, {{-2, 0}, {0, -2}}},
                                          {-60, {{2, -1}, {4, -3}}}};
// Square-grid turns are quarter or half turns, so a lattice point maps to a lattice point: (1, 2)
// turned by 90° about O gives (-2, 1).
constexpr ImageFigure droites583[] = {{90, {{1, 2}, {4, 3}}},
                                      {-90, {{-3, 1}, {2, 3}}},
                                      {180, {{2, -2}, {5, 1}}},
                                      {90, {{-1, 4}, {3, 5}}}};
constexpr ImageFigure triangles584[] = {{100, {{5, 10}, {8, 40}, {6, 80}}},
                                        {-90, {{4, 200}, {7, 170}, {9, 230}}},
                                        {130, {{3, -60}, {8, -30}, {6, 20}}}};
// Each circle is given by its centre A and a point B on it. For example, (3, 1) and (3, 3) give
// radius 2.
constexpr ImageFigure cercles585[] = {{90, {{3, 1}, {3, 3}}},
                                      {-90, {{-2, 3}, {0, 3}}},
                                      {180, {{4, -3}, {4, -1}}},
                                      {90, {{-3, -2}, {-1, -3}}}};
constexpr ImageFigure triangles586[] = {{60, {{1, 0}, {3, 0}, {1, 2}}},
                                        {-60, {{0, 1}, {-3, 2}, {-1, 4}}},
                                        {120, {{2, 1}, {4, -1}, {1, -2}}},
                                        {-120, {{-2, -1}, {-4, 1}, {-1, -3}}}};
constexpr ImageFigure quadrilateres587[] = {{60, {{1, 1}, {3, 0}, {4, 1}, {2, 2}}},
                                            {-60, {{-1, 2}, {-3, 3}, {-2, 5}, {0, 4}}},
                                            {120, {{2, -1}, {4, -2}, {4, 0}, {2, 1}}},
                                            {-120, {{-1, -1}, {-3, 0}, {-4, 2}, {-2, 1}}}};
// Here the pairs are the given black points A', B' and C'. The expected blue points are these
// turned by the opposite angle.
constexpr ImageFigure antecedents588[] = {{60, {{2, 0}, {3, 1}, {1, 3}}},
                                          {-60, {{-1, -1}, {-3, 0}, {-2, -3}}},
                                          {120, {{0, 2}, {2, 2}, {3, 0}}},
                                          {-120, {{1, -2}, {-1, -3}, {2, -4}}}};

// Ce que chaque exercice fait placer, sur quel réseau, et les lignes de sa consigne.
struct Genre {
    // Matched against d.numeroExercice by genreDe.
    int index;
    Reseau reseau;
    Forme forme;
    // The number of points drawn, placed and checked for each question. It is at most 4, the size
    // of points and of every name table.
    int nombrePoints;
    std::span<const ImageFigure> questions;
    const char* ligne2;
    const char* ligne3;
};

// Only the first entry's position matters, because genreDe falls back to it.
const Genre genres[] = {
    {581, Reseau::concentrique, Forme::segment, 2, segments581,
     "Placer le segment bleu image du segment noir par la rotation", nullptr},
    {582, Reseau::triangulaire, Forme::demiDroite, 2, demiDroites582,
     "Placer la demi$-droite bleue image de la demi$-droite noire par la", " rotation de "},
    {583, Reseau::quadrillage, Forme::droite, 2, droites583,
     "Placer la droite bleue image de la droite noire par la rotation", nullptr},
    {584, Reseau::concentrique, Forme::triangle, 3, triangles584,
     "Placer le triangle bleu image du triangle noir par la rotation", nullptr},
    {585, Reseau::quadrillage, Forme::cercle, 2, cercles585,
     "Placer le cercle bleu image du cercle noir par la rotation", nullptr},
    {586, Reseau::triangulaire, Forme::triangle, 3, triangles586,
     "Placer le triangle bleu image du triangle noir par la rotation", nullptr},
    {587, Reseau::triangulaire, Forme::quadrilatere, 4, quadrilateres587,
     "Placer le quadrilatère bleu image du quadrilatère noir par la", " rotation de "},
    {588, Reseau::triangulaire, Forme::antecedent, 3, antecedents588,
     "Placer le triangle bleu dont l'image par la rotation de", nullptr},
};

const Genre& genreDe(const TdonneesCommunes& d) {
    for (const Genre& g : genres) {
        if (g.index == d.numeroExercice) {
            return g;
        }
    }
    // An exercise number missing from the table falls back to the 581 entry instead of failing.
    return genres[0];
}

// The question is chosen from the genre's list by questionCourante, from the shared data d.
const ImageFigure& questionFigure(const TdonneesCommunes& d) {
    return questionCourante(d, genreDe(d).questions);
}

// Noms des points noirs (donnés) et bleus (placés) : en 588, l'élève place A, B, C dont
// l'image A', B', C' est donnée.
const char* const sansPrime[] = {"A", "B", "C", "D"};
const char* const avecPrime[] = {"A'", "B'", "C'", "D'"};
// Names of the hidden answer points, one per rank k. They are created by the poser and read by the
// judge and by the model answer.
const char* const cachesNoms[] = {"H1", "H2", "H3", "H4"};

// In 588 the given black points carry the primes and the pupil places the unprimed ones, the
// reverse of the other exercises.
const char* nomNoir(const Genre& g, int k) {
    return g.forme == Forme::antecedent ? avecPrime[k] : sansPrime[k];
}

const char* nomBleu(const Genre& g, int k) {
    return g.forme == Forme::antecedent ? sansPrime[k] : avecPrime[k];
}

// On the concentric grid a (radius, degrees) pair goes through cos and sin. For example, {6, 100}
// gives about (-1.04, 5.91).
void position(Reseau r, const int p[2], double& x, double& y) {
    if (r == Reseau::concentrique) {
        const double t = p[1] * std::numbers::pi / 180;
        x = p[0] * std::cos(t);
        y = p[0] * std::sin(t);
    } else if (r == Reseau::triangulaire) {
        noeudTriangulaire(p[0], p[1], x, y);
    } else {
        x = p[0];
        y = p[1];
    }
}

// La place de départ du k-ième point bleu, loin des réponses : en bas de la figure.
void depart(Reseau r, int k, double& x, double& y) {
    if (r == Reseau::concentrique) {
        // The concentric starts lie on radius 2 at -150°, -110°, -70° and -30°. That is inside
        // radius 3, the smallest radius used by the questions, which a rotation keeps.
        const double t = (-150 + 40 * k) * std::numbers::pi / 180;
        x = 2 * std::cos(t);
        y = 2 * std::sin(t);
    } else if (r == Reseau::triangulaire) {
        // The other grids line the points up at x = -6, -4, -2, 0. Their height is -10/√3 ≈ -5.77
        // on the triangular grid and -6 on the square grid.
        x = -6 + 2 * k;
        y = -10 / std::sqrt(3.0);
    } else {
        x = -6 + 2 * k;
        y = -6;
    }
}

// Le tracé d'une forme entre les points de noms donnés.
void tracer(TzoneAffichage& z, Forme f, const char* const noms[], int n, Tcouleur couleur,
            const char* nomFigure) {
    // Segment, half-line, line and circle use only the first two names, with the circle centred on
    // the first. Every other shape joins n names into a space-separated list for polygone.
    switch (f) {
    case Forme::segment:
        segment(z, noms[0], noms[1], couleur, 1, 2);
        return;
    case Forme::demiDroite:
        demiDroite(z, noms[0], noms[1], couleur, 1, 2);
        return;
    case Forme::droite:
        droiteParPoints(z, noms[0], noms[1], couleur, 1, 2);
        return;
    case Forme::cercle:
        cercle(z, nomFigure, noms[0], noms[1], couleur, 1, 2);
        return;
    default: {
        std::string liste;
        for (int k = 0; k < n; ++k) {
            liste += std::string(k ? " " : "") + noms[k];
        }
        polygone(z, nomFigure, liste, couleur);
    }
    }
}

void poserImageFigure(TdonneesCommunes& d) {
    const Genre& g = genreDe(d);
    const ImageFigure& q = questionFigure(d);
    ajouterLigneEnonce(d, g.ligne2, 2);
    if (g.forme == Forme::antecedent) {
        const std::string angle = angleDeRotation(q.angle);
        ajouterLigneEnonce(d, angle.substr(0, angle.size() - 1), 3);
        ajouterLigneEnonce(d, "est le triangle noir.", 4);
    } else {
        ajouterLigneEnonce(
            d, (g.ligne3 ? std::string(g.ligne3) : std::string("de ")) + angleDeRotation(q.angle),
            3);
    }
    // The instruction is written even without a figure zone; everything below needs the zone.
    if (!d.zoneFigure) {
        return;
    }
    placerFigureEnonceCarree(d);
    TzoneAffichage& z = *d.zoneFigure;
    z.repere.visible = true;
    z.repere.sansAxes = true;
    // demiCote is half the visible width in grid units: 8.5 on the square and triangular grids,
    // and 10 on the concentric grid, whose circles reach radius 9. The scale is width /
    // (2·demiCote), so 17 units span the square grid.
    double demiCote = 8.5;
    if (g.reseau == Reseau::concentrique) {
        z.repere.grillePolaire = true;
        z.repere.rayonMin = 1;
        z.repere.rayonMax = 9;
        demiCote = 10;
    } else if (g.reseau == Reseau::triangulaire) {
        z.repere.grilleTriangulaire = true;
    }
    z.echelle = z.largeur / (2 * demiCote);
    bornesZone(z);
    pointEtiquete(z, "O", noir, 0, 0, -1.5, 0.1);
    const char* noirs[4];
    const char* bleus[4];
    for (int k = 0; k < g.nombrePoints; ++k) {
        noirs[k] = nomNoir(g, k);
        bleus[k] = nomBleu(g, k);
        double x = 0;
        double y = 0;
        // The black point is placed at its question position. x and y are then reused for the blue
        // start.
        position(g.reseau, q.points[k], x, y);
        pointEtiquete(z, noirs[k], noir, x, y, 0.4, -1.2);
        depart(g.reseau, k, x, y);
        // On the square grid the blue point is made with pointSurGrille and the bounds -7 to 7 on
        // each axis. On the other grids it is a free movable point.
        if (g.reseau == Reseau::quadrillage) {
            pointSurGrille(z, bleus[k], bleu, x, y, -7, 7, 1, -7, 7, 1, 0.4, -1.2);
        } else {
            pointDeplacable(z, bleus[k], bleu, x, y);
        }
    }
    // Both figures are drawn after all their points exist, since tracer refers to points by name.
    tracer(z, g.forme, noirs, g.nombrePoints, noir, "figureNoire");
    tracer(z, g.forme, bleus, g.nombrePoints, bleu, "figureBleue");
    // Les réponses cachées : images des points noirs, ou antécédents en 588.
    const int angle = g.forme == Forme::antecedent ? -q.angle : q.angle;
    for (int k = 0; k < g.nombrePoints; ++k) {
        pointTourne(z, cachesNoms[k], "O", noirs[k], angle, 0.4, -1.2, rouge);
        // Hidden from the pupil, but still read by the judge and used by placerSurPoint.
        cacherObjet(z, cachesNoms[k]);
    }
    // The arrow's sense follows the sign of the angle, with positive meaning the direct sense.
    flecheRotation(z, q.angle > 0);
    // Les points bleus bougent : chaque nom se pose, au dessin, hors des côtés et de la flèche.
    degagerEtiquette(z, "O");
    for (int k = 0; k < g.nombrePoints; ++k) {
        degagerEtiquette(z, noirs[k]);
        degagerEtiquette(z, bleus[k]);
    }
}

struct Point {
    double x;
    double y;
};

Point lire(const TzoneAffichage& z, const char* nom) {
    return {abscisseObjet(z, nom), ordonneeObjet(z, nom)};
}

// Returns twice the signed area of triangle o, a, b. It is zero when the three points are aligned;
// for example, o = (0,0), a = (1,0), b = (0,1) gives 1.
double produitVectoriel(Point o, Point a, Point b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// La faute d'un point qui n'est pas à sa place : l'angle obtenu quand il est à la bonne
// distance de O, sinon la distance. `image` est l'image, `antecedent` son antécédent.
void fautePoint(TdonneesCommunes& d, const char* image, const char* antecedent, Point pImage,
                Point pAntecedent, bool sensDirect) {
    // A rotation about O keeps the distance to O. When both distances agree within
    // tolerancePlacement, only the angle is wrong, so that angle is measured in the arrow's sense
    // and reported; otherwise two lines explain the distance fault.
    if (std::abs(std::hypot(pImage.x, pImage.y) - std::hypot(pAntecedent.x, pAntecedent.y)) <
        tolerancePlacement) {
        ajouterLigneSolution(d,
                             std::string("Actuellement, ") + image + " est l'image de " +
                                 antecedent + " par la rotation de centre O et d'angle " +
                                 std::to_string(angleDansLeSens(pAntecedent.x, pAntecedent.y,
                                                                pImage.x, pImage.y, sensDirect)) +
                                 "° dans le sens de la flèche.",
                             3);
        return;
    }
    ajouterLigneSolution(d,
                         std::string(image) + " n'est pas à la même distance que " + antecedent +
                             " du centre O de la rotation.",
                         3);
    ajouterLigneSolution(d,
                         std::string(image) + " ne peut donc pas être l'image de " + antecedent +
                             " par une rotation de centre O.",
                         4.5);
}

Tverdict jugerImageFigure(TdonneesCommunes& d) {
    if (!d.zoneFigure) {
        return Tverdict::faux;
    }
    const TzoneAffichage& z = *d.zoneFigure;
    const Genre& g = genreDe(d);
    // The arrow's sense, used by fautePoint to measure a wrong angle.
    const bool direct = questionFigure(d).angle > 0;
    // Deux points bleus confondus ne définissent pas l'image : refus sans compter l'essai.
    PlacementsAttendus distincts;
    // Only ranks 0 and 1 are checked for coinciding, even for triangles and quadrilaterals.
    distincts.distincts.push_back({nomBleu(g, 0), nomBleu(g, 1), {}});
    if (jugerPlacements(d, distincts) == Tverdict::illisible) {
        return Tverdict::illisible;
    }
    const Point b0 = lire(z, nomBleu(g, 0));
    const Point b1 = lire(z, nomBleu(g, 1));
    // A line counts as right when both blue points lie on the line through H1 and H2, wherever
    // they sit on it. The order of the blue points does not matter.
    if (g.forme == Forme::droite) {
        const Point h0 = lire(z, cachesNoms[0]);
        const Point h1 = lire(z, cachesNoms[1]);
        for (int k = 0; k < 2; ++k) {
            if (std::abs(produitVectoriel(h0, h1, k == 0 ? b0 : b1)) > tolerancePlacement) {
                ajouterLigneSolution(d,
                                     std::string("Le point ") + nomBleu(g, k) +
                                         " n'est pas sur l'image de la droite (AB).",
                                     3);
                return Tverdict::faux;
            }
        }
        return Tverdict::exact;
    }
    // Le premier point (l'origine, le centre, un sommet) doit être à sa place ; les autres
    // aussi, sauf le second point d'une demi-droite (sur la demi-droite image) et le point
    // d'un cercle (à la distance du rayon).
    for (int k = 0; k < g.nombrePoints; ++k) {
        const Point b = lire(z, nomBleu(g, k));
        const Point h = lire(z, cachesNoms[k]);
        // For the half-line, B' must lie on the line through H1 and H2, on the same side of H1 as
        // H2, which needs a positive dot product. With H1 = (0,0) and H2 = (2,0), B' = (5,0)
        // passes and B' = (-1,0) fails. H1 itself was already checked at k = 0.
        if (k == 1 && g.forme == Forme::demiDroite) {
            const Point o = lire(z, cachesNoms[0]);
            if (std::abs(produitVectoriel(o, h, b)) > tolerancePlacement ||
                (b.x - o.x) * (h.x - o.x) + (b.y - o.y) * (h.y - o.y) <= 0) {
                ajouterLigneSolution(
                    d, "Le point B' n'est pas sur l'image de la demi$-droite [AB).", 3);
                return Tverdict::faux;
            }
            continue;
        }
        // The circle's centre was checked at k = 0, so B' only needs the same radius: |A'B'| is
        // compared with the black |AB|.
        if (k == 1 && g.forme == Forme::cercle) {
            const Point a = lire(z, "A");
            const Point bn = lire(z, "B");
            if (std::abs(std::hypot(b.x - b0.x, b.y - b0.y) - std::hypot(bn.x - a.x, bn.y - a.y)) >
                tolerancePlacement) {
                ajouterLigneSolution(d, "Le cercle bleu n'a pas le même rayon que le cercle noir.",
                                     3);
                return Tverdict::faux;
            }
            continue;
        }
        // Every other point must sit on its hidden answer. The first one that does not ends the
        // judging with a single fault message.
        if (surSaPlace(z, nomBleu(g, k), cachesNoms[k])) {
            continue;
        }
        const Point n = lire(z, nomNoir(g, k));
        // In 588 the black point is the image and the blue one the antecedent, so the image and
        // antecedent arguments are swapped.
        if (g.forme == Forme::antecedent) {
            fautePoint(d, nomNoir(g, k), nomBleu(g, k), n, b, direct);
        } else {
            fautePoint(d, nomBleu(g, k), nomNoir(g, k), b, n, direct);
        }
        return Tverdict::faux;
    }
    return Tverdict::exact;
}

void imageFigureModele(TdonneesCommunes& d) {
    if (!d.zoneFigure) {
        return;
    }
    const Genre& g = genreDe(d);
    for (int k = 0; k < g.nombrePoints; ++k) {
        // Moves each blue point onto the hidden answer of the same rank.
        placerSurPoint(*d.zoneFigure, nomBleu(g, k), cachesNoms[k]);
    }
}

// La réponse modèle, puis le premier point tourné de la moitié de l'angle seulement.
void imageFigureFaux(TdonneesCommunes& d) {
    imageFigureModele(d);
    if (!d.zoneFigure) {
        return;
    }
    TzoneAffichage& z = *d.zoneFigure;
    const Genre& g = genreDe(d);
    // Integer division halves the angle: -120 becomes -60 and 150 becomes 75. The opposite sign is
    // used in 588.
    const int angle = questionFigure(d).angle / 2;
    const Point n = lire(z, nomNoir(g, 0));
    const double t = (g.forme == Forme::antecedent ? -angle : angle) * std::numbers::pi / 180;
    // This is the rotation of black point 0 about O: (x cos t − y sin t, x sin t + y cos t).
    placerPoint(z, nomBleu(g, 0), n.x * std::cos(t) - n.y * std::sin(t),
                n.x * std::sin(t) + n.y * std::cos(t));
}

void solutionImageFigure(TdonneesCommunes& d) {
    const Genre& g = genreDe(d);
    const ImageFigure& q = questionFigure(d);
    // Without a requested solution, the text only confirms the placement. With one, it explains
    // the rotation and then shows the model answer.
    if (!d.solutionDemandee) {
        ajouterLigneSolution(d, "La figure bleue est bien placée.", 3);
        return;
    }
    // The arrow gives the sense, so only the absolute value is printed: -120 becomes "120°".
    const std::string angle = std::to_string(std::abs(q.angle)) + "°";
    if (g.forme == Forme::antecedent) {
        ajouterLigneSolution(
            d, "A, B et C s'obtiennent en tournant A', B' et C' de " + angle + " autour de O,",
            2.5);
        ajouterLigneSolution(d, "dans le sens contraire de la flèche.", 4);
    } else {
        ajouterLigneSolution(
            d,
            "Chaque point bleu est l'image du point noir de même nom\u00A0: il est "
            "à la même distance de O",
            2.5);
        ajouterLigneSolution(d,
                             "et l'angle de sommet O qu'ils forment mesure " + angle +
                                 " dans le sens de la flèche.",
                             4);
    }
    imageFigureModele(d);
}

// Course page shared by all eight exercises.
constexpr int pageRotation = 1130;

// Shared hooks. ligne starts from this record and adds the per-exercise fields.
constexpr Texercice imageFigure{.pageCours = pageRotation,
                                .poserEnonce = &poserImageFigure,
                                .jugerReponse = &jugerImageFigure,
                                .donnerSolution = &solutionImageFigure,
                                .donnerReponseModele = &imageFigureModele,
                                .donnerReponseFausse = &imageFigureFaux};

// reprise is given imageFigure and a lambda that sets the number, title, bareme and question count
// from the template arguments.
template <int index, int bareme, int questions> constexpr Texercice ligne(const char* titre) {
    return reprise(imageFigure, [titre](Texercice& e) {
        e.index = index;
        e.titre = titre;
        e.bareme = bareme;
        e.nombreQuestions = questions;
    });
}

// These numbers must match the Genre table, since genreDe finds the shape by the same number. Each
// question count equals the length of that genre's question array, e.g. 3 for 581 and 584.
constexpr Texercice exercices[] = {
    ligne<581, 2, 3>("Image d'un segment sur un réseau concentrique"),
    ligne<582, 3, 4>("Image d'une demi-droite sur un réseau triangulaire"),
    ligne<583, 3, 4>("Image d'une droite sur un quadrillage"),
    ligne<584, 3, 3>("Image d'un triangle sur un réseau concentrique"),
    ligne<585, 3, 4>("Image d'un cercle sur un quadrillage"),
    ligne<586, 4, 4>("Image d'un triangle sur un réseau triangulaire"),
    ligne<587, 4, 4>("Image d'un quadrilatère sur un réseau triangulaire"),
    ligne<588, 4, 4>("Triangle d'image donnée sur un réseau triangulaire"),
};

} // namespace

// The span views the static array, so it stays valid for the whole program.
std::span<const Texercice> exercicesImagesFigures() {
    return exercices;
}

} // namespace exo5ch14
