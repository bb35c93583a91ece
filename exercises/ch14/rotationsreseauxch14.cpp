/*
 * Places B as the image of A by a rotation about O on three grids. It also supplies helpers shared
 * by the chapter: triangular nodes, angles read along the arrow, the arrow itself and the angle's
 * wording. One base exercise is copied three times by reprise; reseauDe maps the exercise number
 * to a grid, and questionImage picks the question from the matching table. Setup builds a hidden
 * target A2 and a hidden circle C1, and judging compares B with A2. On failure, fauteImagePoint
 * either names the angle obtained or reveals C1, which reprendreImagePoint hides again before the
 * next try.
 */
#include "exercises/ch14/rotationsreseauxch14.h"

#include "core/donneescommunes.h"
#include "core/exercice/enonce.h"
#include "core/exercice/placement.h"
#include "display/couleur.h"
#include "display/figures/figures.h"
#include "display/figures/pointfigure.h"
#include "display/zones/zoneaffichage.h"
#include "exercises/commun/placementsattendus.h"
#include "exercises/commun/serie.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <numbers>
#include <vector>

namespace exo5ch14 {

using namespace couleurs;

// (1, 0) gives (0, 2/√3 ≈ 1.155) and (0, 1) gives (1, 1/√3). Both have length 1.155 and lie 60°
// apart, so the nodes form a regular triangular lattice.
void noeudTriangulaire(int a, int b, double& x, double& y) {
    x = b;
    y = (2.0 * a + b) / std::sqrt(3.0);
}

int angleDansLeSens(double xA, double yA, double xB, double yB, bool sensDirect) {
    // atan2 of the cross and dot products gives the signed angle from OA to OB in (−π, π]. A = (1,
    // 0) and B = (0, 1) give 90°.
    const double radians = std::atan2(xA * yB - yA * xB, xA * xB + yA * yB);
    int d = static_cast<int>(std::lround(radians * 180 / std::numbers::pi));
    // The double modulo brings negative values into 0..359: −90 becomes 270.
    d = ((d % 360) + 360) % 360;
    // Along a clockwise arrow the reading is 360 − d; the final % 360 keeps 0 at 0 instead of 360.
    return sensDirect ? d : (360 - d) % 360;
}

namespace {

// Écart angulaire en degrés (0 à 180) entre deux directions.
double ecartAngulaire(double a, double b) {
    // fmod of the absolute difference, then folding above 180: 350 and 10 give 340, then 20.
    const double e = std::fmod(std::abs(a - b), 360.0);
    return e > 180 ? 360 - e : e;
}

// Le milieu de l'arc de la flèche : 45° si aucun point nommé n'est à moins de 40° de cette
// direction, sinon la direction (de 45 en 45°) la plus écartée des points nommés, pour que
// la flèche ne passe pas sur leurs noms.
double milieuFleche(const TzoneAffichage& zone) {
    std::vector<double> directions;
    // Objects are numbered from 1 up to nombreObjets().
    for (int i = 1; i <= zone.nombreObjets(); ++i) {
        const auto* p = dynamic_cast<const TpointFigure*>(zone.objet(i));
        // Only named points count. Points at the origin, such as O, have no direction and are
        // skipped.
        if (p != nullptr && !p->etiquette.empty() && std::hypot(p->x, p->y) > 1e-9) {
            directions.push_back(std::atan2(p->y, p->x) * 180 / std::numbers::pi);
        }
    }
    // Returns 180 when there is no named direction, so 45° is kept.
    const auto ecartMinimal = [&](double milieu) {
        double e = 180;
        for (const double d : directions) {
            e = std::min(e, ecartAngulaire(milieu, d));
        }
        return e;
    };
    double meilleur = 45;
    // The search runs only while the current best is within 40° of a name, and stops as soon as a
    // candidate reaches 40°.
    for (int k = 0; k < 8 && ecartMinimal(meilleur) < 40; ++k) {
        const double candidat = 45.0 * k;
        // A strict comparison keeps the earlier candidate on ties. With a name at 50°, 45 is 5°
        // away and 0 is 50° away, so 0 is chosen and the loop stops.
        if (ecartMinimal(candidat) > ecartMinimal(meilleur)) {
            meilleur = candidat;
        }
    }
    return meilleur;
}

} // namespace

void flecheRotation(TzoneAffichage& zone, bool sensDirect) {
    // Arc de centre O, de 40°, près du bord de la figure.
    const double rayon = 0.85 * zone.xMax;
    const double radian = std::numbers::pi / 180;
    const double milieu = milieuFleche(zone);
    // F1 and F2 lie at milieu − 20 and milieu + 20, which span the 40° arc.
    pointCache(zone, "F1", noir, rayon * std::cos((milieu - 20) * radian),
               rayon * std::sin((milieu - 20) * radian));
    pointCache(zone, "F2", noir, rayon * std::cos((milieu + 20) * radian),
               rayon * std::sin((milieu + 20) * radian));
    cacherObjet(zone, "F1");
    cacherObjet(zone, "F2");
    // Style 7 : pointe au bout de l'arc parcouru dans le sens direct ; 5 : au début.
    arcAngle(zone, "fleche", "O", "F1", "F2", noir, sensDirect ? 7 : 5, 2);
}

std::string angleDeRotation(int angle) {
    // Only the absolute value is written, because the arrow carries the direction: −90 reads
    // "centre O et d'angle 90° …".
    return "centre O et d'angle " + std::to_string(std::abs(angle)) +
           "° dans le sens de la flèche.";
}

namespace {

// Radius, polar angle in degrees, and signed rotation angle.
constexpr ImagePoint concentriques[] = {{6, 20, 70}, {8, 130, -90}, {5, -40, 120}, {7, 200, -150}};
// Lattice coordinates with turns of ±60 or ±120, which map the regular triangular lattice onto
// itself, so B falls on a node.
constexpr ImagePoint triangulaires[] = {{0, 3, 60},   {-4, 0, -120}, {3, 0, -60},
                                        {5, 0, -120}, {4, 3, 60},    {-4, -1, -60}};
// Turns of ±90 map integer points onto integer points, so B is a grid node.
constexpr ImagePoint quadrilles[] = {{3, 2, 90},  {-2, 4, -90}, {4, -1, 90},
                                     {1, 5, -90}, {-3, -2, 90}, {5, 3, -90}};

// 577, and any other number, uses the square grid.
Reseau reseauDe(const TdonneesCommunes& d) {
    switch (d.numeroExercice) {
    case 575:
        return Reseau::concentrique;
    case 576:
        return Reseau::triangulaire;
    default:
        return Reseau::quadrillage;
    }
}

// The table must match the grid, because u and v mean different things on each.
const ImagePoint& questionImage(const TdonneesCommunes& d) {
    switch (reseauDe(d)) {
    case Reseau::concentrique:
        return questionCourante(d, std::span<const ImagePoint>(concentriques));
    case Reseau::triangulaire:
        return questionCourante(d, std::span<const ImagePoint>(triangulaires));
    default:
        return questionCourante(d, std::span<const ImagePoint>(quadrilles));
    }
}

// Les coordonnées de A dans le repère de la figure.
void positionA(Reseau r, const ImagePoint& q, double& x, double& y) {
    switch (r) {
    case Reseau::concentrique: {
        // Concentric questions store A in polar form: radius u at angle v.
        const double t = q.v * std::numbers::pi / 180;
        x = q.u * std::cos(t);
        y = q.u * std::sin(t);
        return;
    }
    case Reseau::triangulaire:
        noeudTriangulaire(q.u, q.v, x, y);
        return;
    default:
        x = q.u;
        y = q.v;
    }
}

// L'image de (x, y) par la rotation de centre O et d'angle a degrés.
void tourner(double x, double y, double a, double& xi, double& yi) {
    // Standard rotation matrix: (1, 0) turned by 90 gives (0, 1).
    const double t = a * std::numbers::pi / 180;
    xi = x * std::cos(t) - y * std::sin(t);
    yi = x * std::sin(t) + y * std::cos(t);
}

void poserImagePoint(TdonneesCommunes& d) {
    const Reseau r = reseauDe(d);
    const ImagePoint& q = questionImage(d);
    ajouterLigneEnonce(d, "Placer le point B image du point A par la rotation de", 2);
    ajouterLigneEnonce(d, angleDeRotation(q.angle), 3);
    // The confirmation that solutionImagePoint writes when no solution was asked for.
    d.texte1 = "Le point B est bien placé.";
    if (!d.zoneFigure) {
        return;
    }
    placerFigureEnonceCarree(d);
    TzoneAffichage& z = *d.zoneFigure;
    z.repere.visible = true;
    z.repere.sansAxes = true;
    // A half-side of 10 on the concentric grid keeps radius 9 inside; the other grids show 8.5
    // units on each side of O.
    double demiCote = 8.5;
    if (r == Reseau::concentrique) {
        z.repere.grillePolaire = true;
        z.repere.rayonMin = 1;
        z.repere.rayonMax = 9;
        demiCote = 10;
    } else if (r == Reseau::triangulaire) {
        z.repere.grilleTriangulaire = true;
    }
    // The scale must be set before bornesZone, which flecheRotation relies on.
    z.echelle = z.largeur / (2 * demiCote);
    bornesZone(z);
    double xA = 0;
    double yA = 0;
    positionA(r, q, xA, yA);
    pointEtiquete(z, "O", noir, 0, 0, -1.5, 0.1);
    pointEtiquete(z, "A", noir, xA, yA, 0.4, -1.2);
    if (r == Reseau::quadrillage) {
        // On the square grid B is a grid-bound point. On the other grids B is freely movable and
        // starts at (0, −3) on the concentric grid or (6, 0) on the triangular grid.
        pointSurGrille(z, "B", bleu, -6, -6, -7, 7, 1, -7, 7, 1, 0.4, -1.2);
    } else {
        pointDeplacable(z, "B", bleu, r == Reseau::concentrique ? 0 : 6,
                        r == Reseau::concentrique ? -3 : 0);
    }
    // These rays follow A and B, which shows the angle AOB.
    segment(z, "O", "A", citron, 1, 2);
    segment(z, "O", "B", citron, 1, 2);
    // A2 is the hidden expected position of B.
    pointTourne(z, "A2", "O", "A", q.angle, 0.4, -1.2, rouge);
    cacherObjet(z, "A2");
    // C1 is the circle through A, hidden until a distance error is found or the solution is shown.
    cercle(z, "C1", "O", "A", rouge, 3, 1);
    cacherObjet(z, "C1");
    // The arrow is drawn after O, A and B exist, so it avoids their names; the sense comes from
    // the angle's sign.
    flecheRotation(z, q.angle > 0);
    // B bouge : chaque nom se pose, au dessin, hors des rayons et de la flèche.
    for (const char* nom : {"O", "A", "B"}) {
        degagerEtiquette(z, nom);
    }
}

// B n'est pas à sa place : l'angle obtenu quand il est à la distance OA de O, sinon le cercle
// de centre O passant par A.
void fauteImagePoint(TdonneesCommunes& d, bool direct) {
    TzoneAffichage& z = *d.zoneFigure;
    const double xA = abscisseObjet(z, "A");
    const double yA = ordonneeObjet(z, "A");
    const double xB = abscisseObjet(z, "B");
    const double yB = ordonneeObjet(z, "B");
    // Compares OB with OA within tolerancePlacement; a distance error is named before any angle
    // error.
    if (std::abs(std::hypot(xB, yB) - std::hypot(xA, yA)) < tolerancePlacement) {
        ajouterLigneSolution(d,
                             "Actuellement, B est l'image de A par la rotation de centre O et "
                             "d'angle " +
                                 std::to_string(angleDansLeSens(xA, yA, xB, yB, direct)) +
                                 "° dans le sens de la flèche.",
                             3);
    } else {
        ajouterLigneSolution(d, "B n'est pas à la même distance que A du centre O de la rotation.",
                             3);
        ajouterLigneSolution(
            d, "B ne peut donc pas être l'image de A par une rotation de centre O.", 4.5);
        montrerObjet(z, "C1");
    }
}

Tverdict jugerImagePoint(TdonneesCommunes& d) {
    // The judging sense follows the same sign rule as the arrow drawn in poserImagePoint.
    const bool direct = questionImage(d).angle > 0;
    return jugerPlacements(
        d, {.places = {{"B", "A2"}}},
        [direct](TdonneesCommunes& dd, std::size_t) { fauteImagePoint(dd, direct); });
}

// Avant un nouvel essai, le cercle montré par le correcteur se cache de nouveau.
void reprendreImagePoint(TdonneesCommunes& d) {
    if (d.zoneFigure) {
        cacherObjet(*d.zoneFigure, "C1");
    }
}

void imagePointModele(TdonneesCommunes& d) {
    if (d.zoneFigure) {
        // Moves B onto the hidden target A2.
        placerSurPoint(*d.zoneFigure, "B", "A2");
    }
}

// B à la bonne distance, mais tourné dans l'autre sens.
void imagePointFaux(TdonneesCommunes& d) {
    if (!d.zoneFigure) {
        return;
    }
    TzoneAffichage& z = *d.zoneFigure;
    double x = 0;
    double y = 0;
    // A = (3, 2) with angle 90 gives B = (2, −3), which fauteImagePoint reads as 270° along the
    // direct arrow.
    tourner(abscisseObjet(z, "A"), ordonneeObjet(z, "A"), -questionImage(d).angle, x, y);
    placerPoint(z, "B", x, y);
}

void solutionImagePoint(TdonneesCommunes& d) {
    const ImagePoint& q = questionImage(d);
    // When no solution was asked for, the answer was right, so only the message stored in texte1
    // is written.
    if (!d.solutionDemandee) {
        ajouterLigneSolution(d, d.texte1, 3);
        return;
    }
    ajouterLigneSolution(d, "B est sur le cercle de centre O passant par A (OB = OA) et", 2.5);
    ajouterLigneSolution(d,
                         "$3AOB$1 = " + std::to_string(std::abs(q.angle)) +
                             "° en tournant dans le sens de la flèche.",
                         4);
    // Moves B onto its answer and shows C1 to illustrate OB = OA.
    imagePointModele(d);
    if (d.zoneFigure) {
        montrerObjet(*d.zoneFigure, "C1");
    }
}

// Course page shared by the three grids.
constexpr int pageRotation = 1130;

// Base for all three exercises, with a score weight (bareme) of 1; each copy below sets its own
// number, title and question count.
constexpr Texercice imagePoint{.bareme = 1,
                               .pageCours = pageRotation,
                               .poserEnonce = &poserImagePoint,
                               .jugerReponse = &jugerImagePoint,
                               .donnerSolution = &solutionImagePoint,
                               .reprendreEnonce = &reprendreImagePoint,
                               .donnerReponseModele = &imagePointModele,
                               .donnerReponseFausse = &imagePointFaux};

constexpr Texercice exercices[] = {
    reprise(imagePoint,
            [](Texercice& e) {
                e.index = 575;
                e.titre = "Image d'un point sur un réseau concentrique";
                e.nombreQuestions = static_cast<int>(std::size(concentriques));
            }),
    reprise(imagePoint,
            [](Texercice& e) {
                e.index = 576;
                e.titre = "Image d'un point sur un réseau triangulaire";
                // Only the triangular grid gets a score weight of 2.
                e.bareme = 2;
                e.nombreQuestions = static_cast<int>(std::size(triangulaires));
            }),
    reprise(imagePoint,
            [](Texercice& e) {
                e.index = 577;
                e.titre = "Image d'un point sur un quadrillage";
                e.nombreQuestions = static_cast<int>(std::size(quadrilles));
            }),
};

} // namespace

// Exposes the three exercises to the exercise registry.
std::span<const Texercice> exercicesRotationsReseaux() {
    return exercices;
}

} // namespace exo5ch14
