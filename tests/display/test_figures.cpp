// Figures géométriques : chaque règle de construction et ses cas dégénérés, le recalcul des
// dépendants, le glisser des seuls points libres, la peinture des points, des traits et de la
// grille.

#include "display/figures/cerclefigure.h"
#include "display/figures/courbefigure.h"
#include "display/figures/lisibilite.h"
#include "display/figures/pointfigure.h"
#include "tests/display/figure.h"

#include <array>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <numbers>

namespace {
// Une règle de construction : la figure, le point construit et sa position attendue.
struct CasConstruction {
    // The name becomes the test name suffix, so it must be a valid test identifier.
    const char* nom;
    std::function<void(TzoneAffichage&)> construire;
    double x;
    double y;
};

class Construction : public Figure, public testing::WithParamInterface<CasConstruction> {};

TEST_P(Construction, PositionDuPoint) {
    GetParam().construire(*zone);
    // Compares the position of the point named "P" with the case's expected coordinates.
    attendrePoint("P", GetParam().x, GetParam().y);
}

// Circles of radius 2 centred at (0 ; 0) and (2 ; 0) meet at (1 ; ±√3).
const double r3 = std::sqrt(3.0);

INSTANTIATE_TEST_SUITE_P(
    Regles, Construction,
    testing::Values(
        CasConstruction{"milieu",
                        [](TzoneAffichage& z) {
                            points(z, {{"A", 0, 0}, {"B", 2, 4}});
                            // The midpoint of (0 ; 0) and (2 ; 4) is (1 ; 2).
                            milieu(z, "P", "A", "B", 0, 0, 0);
                        },
                        1, 2},
        CasConstruction{"symetriqueCentral",
                        [](TzoneAffichage& z) {
                            points(z, {{"A", 1, 1}, {"B", 2, 3}});
                            // The first named point is the centre: B(2 ; 3) reflected through A(1
                            // ; 1) gives (2·1 − 2 ; 2·1 − 3) = (0 ; −1).
                            symetriqueCentral(z, "P", "A", "B", 0, 0, 0);
                        },
                        0, -1},
        CasConstruction{"pointSurDroite",
                        [](TzoneAffichage& z) {
                            points(z, {{"A", 0, 0}, {"B", 4, 8}});
                            // A + 0.25 (B − A) = (0 ; 0) + 0.25 (4 ; 8) = (1 ; 2).
                            pointSurDroite(z, "P", "A", "B", 0.25, 0, 0, 0);
                        },
                        1, 2},
        CasConstruction{"pointAffine",
                        [](TzoneAffichage& z) {
                            points(z, {{"A", 1, 1}, {"B", 3, 1}, {"C", 1, 2}});
                            // A + 0.5 (B − A) + 2 (C − A) = (1 ; 1) + (1 ; 0) + (0 ; 2) = (2 ; 3).
                            pointAffine(z, "P", "A", "B", "C", 0.5, 2, 0, 0, 0);
                        },
                        2, 3},
        CasConstruction{"quatriemeSommet",
                        [](TzoneAffichage& z) {
                            points(z, {{"A", 0, 0}, {"B", 2, 0}, {"C", 0, 1}});
                            // B + C − A = (2 ; 1) completes the parallelogram opposite A.
                            quatriemeSommet(z, "P", "A", "B", "C", 0, 0, 0);
                        },
                        2, 1},
        CasConstruction{"pointTourne_90_degres",
                        [](TzoneAffichage& z) {
                            points(z, {{"O", 0, 0}, {"M", 1, 0}});
                            // A rotation of 90° counter-clockwise about O takes (1 ; 0) to (0 ;
                            // 1).
                            pointTourne(z, "P", "O", "M", 90, 0, 0, 0);
                        },
                        0, 1},
        CasConstruction{"pointTourneAngle_angle_AOB_signe",
                        [](TzoneAffichage& z) {
                            points(z, {{"O", 0, 0}, {"A", 0, 2}, {"B", 3, 0}, {"M", 0, 1}});
                            // Going from OA (+y) to OB (+x) is −90°, so M(0 ; 1) turns clockwise
                            // to (1 ; 0); the sign of the angle matters.
                            pointTourneAngle(z, "P", "O", "A", "B", "M", 0, 0, 0);
                        },
                        1, 0},
        CasConstruction{"reportLongueur",
                        [](TzoneAffichage& z) {
                            points(z, {{"C", 1, 0}, {"D", 1, 5}, {"A", 0, 0}, {"B", 0, 2}});
                            // The length AB = 2 is carried from C along the half-line [CD): (1 ;
                            // 0) + 2 (0 ; 1) = (1 ; 2).
                            reportLongueur(z, "P", "C", "D", "A", "B", 0, 0, 0);
                        },
                        1, 2},
        CasConstruction{"pointIntersectionDroites",
                        [](TzoneAffichage& z) {
                            points(z, {{"A", 0, 0}, {"B", 2, 2}, {"C", 0, 2}, {"D", 2, 0}});
                            droiteParPoints(z, "A", "B", 0, 1, 1);
                            droiteParPoints(z, "C", "D", 0, 1, 1);
                            // The lines y = x and y = 2 − x meet at (1 ; 1); lines are named by
                            // their points in parentheses.
                            pointIntersectionDroites(z, "P", "(AB)", "(CD)", 0, 0, 0);
                        },
                        1, 1},
        CasConstruction{"intersection_segment_et_perpendiculaire",
                        [](TzoneAffichage& z) {
                            points(z, {{"A", -2, 0}, {"B", 3, 0}, {"M", 1, 2}});
                            segmentSimple(z, "A", "B", 0);
                            perpendiculaire(z, "d", "M", "[AB]", 0, 1, 1);
                            // The perpendicular to [AB] through M(1 ; 2) meets the segment at its
                            // foot (1 ; 0).
                            pointIntersectionDroites(z, "P", "d", "[AB]", 0, 0, 0);
                        },
                        1, 0},
        CasConstruction{"intersection_mediatrice",
                        [](TzoneAffichage& z) {
                            points(z, {{"A", 0, 0}, {"B", 2, 0}, {"C", -1, 1}, {"D", 4, 1}});
                            mediatrice(z, "m", "A", "B", 0, 1, 1);
                            droiteParPoints(z, "C", "D", 0, 1, 1);
                            // The perpendicular bisector of [AB] is x = 1, and it meets (CD),
                            // which is y = 1, at (1 ; 1).
                            pointIntersectionDroites(z, "P", "m", "(CD)", 0, 0, 0);
                        },
                        1, 1},
        CasConstruction{"symetriqueAxe",
                        [](TzoneAffichage& z) {
                            points(z, {{"A", 0, 0}, {"B", 1, 1}, {"M", 2, 0}});
                            droiteParPoints(z, "A", "B", 0, 1, 1);
                            // Reflecting M(2 ; 0) across y = x swaps its coordinates, giving (0 ;
                            // 2).
                            symetriqueAxe(z, "P", "(AB)", "M", 0, 0, 0);
                        },
                        0, 2},
        CasConstruction{"intersectionCercles_c1_c2_a_gauche",
                        [](TzoneAffichage& z) {
                            points(z, {{"O", 0, 0}, {"Q", 2, 0}});
                            cercle(z, "c1", "O", "Q", 0, 1, 1);
                            cercle(z, "c2", "Q", "O", 0, 1, 1);
                            // Circle order picks which intersection is kept: (c1, c2) gives (1 ;
                            // √3).
                            pointIntersectionCercles(z, "P", "c1", "c2", 0, 0, 0);
                        },
                        1, r3},
        CasConstruction{"intersectionCercles_c2_c1_l_autre_point",
                        [](TzoneAffichage& z) {
                            points(z, {{"O", 0, 0}, {"Q", 2, 0}});
                            cercle(z, "c1", "O", "Q", 0, 1, 1);
                            cercle(z, "c2", "Q", "O", 0, 1, 1);
                            // Swapping the circles gives the other intersection, (1 ; −√3).
                            pointIntersectionCercles(z, "P", "c2", "c1", 0, 0, 0);
                        },
                        1, -r3},
        CasConstruction{"intersectionDroiteCercle_plus_loin_sur_la_droite",
                        [](TzoneAffichage& z) {
                            points(z, {{"A", 3, 0}, {"B", -3, 0}, {"O", 0, 0}, {"R", 0, 2}});
                            droiteParPoints(z, "A", "B", 0, 1, 1);
                            cercle(z, "c", "O", "R", 0, 1, 1);
                            // The line runs from A(3 ; 0) towards B(−3 ; 0). Of the two
                            // intersections ±2, the one kept is (−2 ; 0), further along that
                            // direction.
                            pointIntersectionDroiteCercle(z, "P", "(AB)", "c", 0, 0, 0);
                        },
                        -2, 0},
        CasConstruction{
            "intersectionDroiteCercle_tangente",
            [](TzoneAffichage& z) {
                // A radius of 1.9999999 leaves the line y = 2 just outside the circle, yet a point
                // is still expected at (0 ; 2), so a gap of 1e-7 counts as tangency.
                points(z, {{"A", -3, 2}, {"B", 3, 2}, {"O", 0, 0}, {"R", 1.9999999, 0}});
                droiteParPoints(z, "A", "B", 0, 1, 1);
                cercle(z, "c", "O", "R", 0, 1, 1);
                pointIntersectionDroiteCercle(z, "P", "(AB)", "c", 0, 0, 0);
            },
            0, 2},
        CasConstruction{"centreCercleInscrit",
                        [](TzoneAffichage& z) {
                            points(z, {{"A", 0, 0}, {"B", 4, 0}, {"C", 0, 3}});
                            // In the 3-4-5 right triangle, the inradius is (3 + 4 − 5) / 2 = 1, so
                            // the incentre is (1 ; 1).
                            centreCercleInscrit(z, "P", "A", "B", "C", 0, 0, 0);
                        },
                        1, 1},
        CasConstruction{
            "rayonDeveloppe",
            [](TzoneAffichage& z) {
                points(z, {{"O", 0, 0}, {"A", 2, 0}, {"B", 0, 2}, {"K", 0, -1}, {"J", 4, -1}});
                arcAngle(z, "arc", "O", "A", "B", 0, 1, 1);
                rayonDeveloppe(z, "P", "K", "J", "arc", 0, 0, 0);
            },
            0.5, -1},
        CasConstruction{"mesureLongueur_au_milieu",
                        [](TzoneAffichage& z) {
                            points(z, {{"A", 0, 0}, {"B", 1, 1}});
                            // The label point of a length measure sits at the midpoint of (0 ; 0)
                            // and (1 ; 1).
                            mesureLongueur(z, "P", "A", "B", 2, 0, 0, 0);
                        },
                        0.5, 0.5},
        CasConstruction{"mesureAngleAffichee_au_sommet",
                        [](TzoneAffichage& z) {
                            points(z, {{"O", 1, 1}, {"A", 3, 1}, {"B", 1, 4}});
                            // The label point of an angle measure is placed at its vertex O.
                            mesureAngleAffichee(z, "P", "O", "A", "B", 0, 0, 0, 0);
                        },
                        1, 1},
        CasConstruction{"pointSurCercle",
                        [](TzoneAffichage& z) {
                            points(z, {{"A", 1, 0}, {"B", 3, 0}});
                            // The arguments are the minimum, maximum, step and start angles: 90°
                            // on the circle of centre A through B (radius 2) gives (1 ; 2).
                            pointSurCercle(z, "P", "A", "B", -180, 180, 10, 90, 0, 0, 0);
                        },
                        1, 2},
        CasConstruction{"choixPoint_premier",
                        [](TzoneAffichage& z) {
                            points(z, {{"A", 1, 0}, {"B", 3, 0}});
                            // The last argument picks the candidate: 1 gives A and 2 gives B.
                            choixPoint(z, "P", "A", "B", 0, 0, 0, 1);
                        },
                        1, 0},
        CasConstruction{"choixPoint_second",
                        [](TzoneAffichage& z) {
                            points(z, {{"A", 1, 0}, {"B", 3, 0}});
                            choixPoint(z, "P", "A", "B", 0, 0, 0, 2);
                        },
                        3, 0},
        CasConstruction{"pointEspace_projection_oblique",
                        [](TzoneAffichage& z) { pointEspace(z, "P", 0, 2, 1, 1, 0, 0); }, 0.2,
                        0.2}),
    [](const testing::TestParamInfo<CasConstruction>& info) { return info.param.nom; });

// The length √2 is shown with two decimals and a comma, the angle COB as 45°. Once B is at (3 ;
// 0), the length 3 drops its zeros and the angle becomes 0°. Label mode 1 then adds A's
// coordinates, written with a dot.
TEST_F(Figure, EtiquettesDeMesure) {
    points(*zone, {{"A", 0, 0}, {"B", 1, 1}, {"O", 0, 0}, {"C", 1, 0}});
    mesureLongueur(*zone, "m", "A", "B", 2, 0, 0, 0);
    mesureAngleAffichee(*zone, "a", "O", "C", "B", 1, 0, 0, 0);
    EXPECT_EQ(etiquetteObjet(*zone, "m"), "1,41");
    EXPECT_EQ(etiquetteObjet(*zone, "a"), "45\u00b0");
    placerPoint(*zone, "B", 3, 0);
    EXPECT_EQ(etiquetteObjet(*zone, "m"), "3") << "aucun zéro inutile";
    EXPECT_EQ(etiquetteObjet(*zone, "a"), "0\u00b0");
    modeEtiquette(*zone, "A", 1);
    placerPoint(*zone, "A", 0.5, -2);
    auto* a = dynamic_cast<TpointFigure*>(zone->objet(indiceObjet(*zone, "A")));
    EXPECT_EQ(a->texteEtiquette(), "A(0.5,-2)");
}

// Un cas dégénéré : la figure, les objets qui doivent devenir indéfinis, puis le placement
// qui les rend de nouveau définis (nom vide : aucun).
struct CasDegenere {
    // The name becomes the test name suffix.
    const char* nom;
    std::function<void(TzoneAffichage&)> construire;
    std::vector<const char*> indefinis;
    // An empty name means the case has no repositioning step.
    const char* point;
    double x;
    double y;
};

class Degenere : public Figure, public testing::WithParamInterface<CasDegenere> {};

TEST_P(Degenere, IndefiniPuisRetabli) {
    const CasDegenere& c = GetParam();
    c.construire(*zone);
    for (const char* nom : c.indefinis) {
        // An index of 0 would mean the object was never created; undefined objects must still
        // exist.
        ASSERT_NE(indiceObjet(*zone, nom), 0) << nom;
        EXPECT_FALSE(defini(nom)) << nom;
    }
    // Peindre une figure dégénérée ne dessine rien d'indéfini et ne plante pas.
    peindre();
    // Checks for an empty point name without comparing strings.
    if (*c.point != '\0') {
        placerPoint(*zone, c.point, c.x, c.y);
        for (const char* nom : c.indefinis) {
            EXPECT_TRUE(defini(nom)) << nom;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cas, Degenere,
    testing::Values(
        CasDegenere{
            "points_confondus",
            [](TzoneAffichage& z) {
                // A and B coincide, so every object built on them is undefined; moving B to (2 ;
                // 2) gives them a direction again.
                points(z, {{"A", 1, 1}, {"B", 1, 1}, {"M", 0, 3}, {"C", -2, -1}, {"D", 2, -1}});
                droiteParPoints(z, "A", "B", 0, 1, 1);
                demiDroite(z, "A", "B", 0, 1, 1);
                mediatrice(z, "m", "A", "B", 0, 1, 1);
                perpendiculaire(z, "p", "M", "(AB)", 0, 1, 1);
                droiteParPoints(z, "C", "D", 0, 1, 1);
                pointIntersectionDroites(z, "I", "(AB)", "(CD)", 0, 0, 0);
                symetriqueAxe(z, "S", "(AB)", "M", 0, 0, 0);
            },
            {"(AB)", "[AB)", "m", "p", "I", "S"},
            "B",
            2,
            2},
        CasDegenere{"droites_paralleles",
                    [](TzoneAffichage& z) {
                        points(z, {{"A", 0, 0}, {"B", 1, 1}, {"C", 0, 1}, {"D", 1, 2}});
                        droiteParPoints(z, "A", "B", 0, 1, 1);
                        droiteParPoints(z, "C", "D", 0, 1, 1);
                        pointIntersectionDroites(z, "I", "(AB)", "(CD)", 0, 0, 0);
                        segmentSimple(z, "A", "I", 0);
                    },
                    {"I", "[AI]"},
                    "D",
                    2,
                    1},
        CasDegenere{"cercles_concentriques",
                    [](TzoneAffichage& z) {
                        // Both centres are at the origin. With Q at (1.5 ; 0), c2 has radius 0.5
                        // and the centres are 1.5 apart, which is 1 + 0.5, so the circles touch at
                        // (1 ; 0).
                        points(z, {{"O", 0, 0}, {"A", 1, 0}, {"Q", 0, 0}, {"B", 2, 0}});
                        cercle(z, "c1", "O", "A", 0, 1, 1);
                        cercle(z, "c2", "Q", "B", 0, 1, 1);
                        pointIntersectionCercles(z, "I", "c1", "c2", 0, 0, 0);
                    },
                    {"I"},
                    "Q",
                    1.5,
                    0},
        CasDegenere{"cercles_sans_point_commun",
                    [](TzoneAffichage& z) {
                        // The centres are 5 apart with radii 1 and 1. With B at the origin, c2's
                        // radius becomes 5 and the circles cross, since 4 < 5 < 6.
                        points(z, {{"O", 0, 0}, {"A", 1, 0}, {"Q", 5, 0}, {"B", 6, 0}});
                        cercle(z, "c1", "O", "A", 0, 1, 1);
                        cercle(z, "c2", "Q", "B", 0, 1, 1);
                        pointIntersectionCercles(z, "I", "c1", "c2", 0, 0, 0);
                    },
                    {"I"},
                    "B",
                    0,
                    0},
        CasDegenere{"droite_loin_du_cercle",
                    [](TzoneAffichage& z) {
                        // The line y = 3 misses the unit circle; with R at (0 ; 4) the radius
                        // becomes 4.
                        points(z, {{"O", 0, 0}, {"R", 1, 0}, {"A", -3, 3}, {"B", 3, 3}});
                        cercle(z, "c", "O", "R", 0, 1, 1);
                        droiteParPoints(z, "A", "B", 0, 1, 1);
                        pointIntersectionDroiteCercle(z, "I", "(AB)", "c", 0, 0, 0);
                    },
                    {"I"},
                    "R",
                    0,
                    4},
        CasDegenere{"cercle_de_rayon_nul",
                    [](TzoneAffichage& z) {
                        // With O = R, the radius is zero. With R at (1 ; 3), the radius is 2 and
                        // the line y = 3 touches the circle there.
                        points(z, {{"O", 1, 1}, {"R", 1, 1}, {"A", -3, 3}, {"B", 3, 3}});
                        cercle(z, "c", "O", "R", 0, 1, 1);
                        droiteParPoints(z, "A", "B", 0, 1, 1);
                        pointIntersectionDroiteCercle(z, "I", "(AB)", "c", 0, 0, 0);
                    },
                    {"I"},
                    "R",
                    1,
                    3},
        CasDegenere{"report_sur_demi_droite_nulle",
                    [](TzoneAffichage& z) {
                        // C = D leaves no direction to carry the length along; with D at (1 ; 2),
                        // the half-line points up.
                        points(z, {{"C", 1, 1}, {"D", 1, 1}, {"A", 0, 0}, {"B", 0, 2}});
                        reportLongueur(z, "P", "C", "D", "A", "B", 0, 0, 0);
                    },
                    {"P"},
                    "D",
                    1,
                    2},
        CasDegenere{"angle_de_cote_nul",
                    [](TzoneAffichage& z) {
                        // With O = A, the side OA has no direction. The polygon uses P, so it
                        // fails with it; moving A to (0 ; 1) restores both.
                        points(z, {{"O", 0, 0}, {"A", 0, 0}, {"B", 1, 0}, {"M", 2, 0}});
                        pointTourneAngle(z, "P", "O", "A", "B", "M", 0, 0, 0);
                        polygone(z, "poly", "O B P", 0);
                    },
                    {"P", "poly"},
                    "A",
                    0,
                    1},
        CasDegenere{"triangle_reduit_a_un_point",
                    [](TzoneAffichage& z) {
                        // All three vertices coincide.
                        points(z, {{"A", 1, 1}, {"B", 1, 1}, {"C", 1, 1}});
                        centreCercleInscrit(z, "P", "A", "B", "C", 0, 0, 0);
                    },
                    {"P"},
                    "C",
                    3,
                    1},
        CasDegenere{
            "rayon_developpe_sur_demi_droite_nulle",
            [](TzoneAffichage& z) {
                // K = J gives the half-line no direction; moving J to (2 ; 1) restores it.
                points(z, {{"O", 0, 0}, {"A", 2, 0}, {"B", 0, 2}, {"K", 1, 1}, {"J", 1, 1}});
                arcAngle(z, "arc", "O", "A", "B", 0, 1, 1);
                rayonDeveloppe(z, "P", "K", "J", "arc", 0, 0, 0);
            },
            {"P"},
            "J",
            2,
            1},
        CasDegenere{"courbe_d_une_expression_illisible",
                    [](TzoneAffichage& z) { courbe(z, "f", "x^2+", -1, 1, 10, 0, 1, 1); },
                    {"f"},
                    "",
                    0,
                    0},
        CasDegenere{"courbe_jamais_calculable",
                    [](TzoneAffichage& z) {
                        // A function that never returns a value leaves the curve with no sample at
                        // all.
                        courbeFonction(
                            z, "f", [](double) { return std::optional<double>(); }, -1, 1, 10, 0, 1,
                            1);
                    },
                    {"f"},
                    "",
                    0,
                    0}),
    [](const testing::TestParamInfo<CasDegenere>& info) { return info.param.nom; });

// Each refused construction returns 0: Z does not exist, B is a point rather than a line, A and B
// are not circles, and X is unknown. The object count shows that nothing was added.
TEST_F(Figure, ParentAbsentOuMalChoisiRefuse) {
    points(*zone, {{"A", 0, 0}, {"B", 1, 0}});
    const int n = zone->nombreObjets();
    EXPECT_EQ(milieu(*zone, "M", "A", "Z", 0, 0, 0), 0);
    EXPECT_EQ(perpendiculaire(*zone, "p", "A", "B", 0, 1, 1), 0) << "B n'est pas une droite";
    EXPECT_EQ(pointIntersectionCercles(*zone, "I", "A", "B", 0, 0, 0), 0);
    EXPECT_EQ(polygone(*zone, "t", "A B X", 0), 0);
    EXPECT_EQ(zone->nombreObjets(), n);
}

// 9 samples over [−4 ; 4] are one unit apart. Negative x gives no value and those samples are
// skipped, so the left half stays blank up to just before pixel column 228, where the y axis is
// drawn in `GrilleEtAxes`.
TEST_F(Figure, CourbeSauteLesPointsIncalculables) {
    courbeFonction(
        *zone, "f",
        [](double x) { return x < 0 ? std::optional<double>() : std::optional<double>(x); }, -4, 4,
        9, 0x0000FF, 1, 1);
    EXPECT_TRUE(defini("f"));
    const QImage image = peindre();
    // Sur y = x à droite de l'origine, rien à gauche.
    EXPECT_EQ(image.pixel(xEcran(*zone, 2), yEcran(*zone, 2)), qRgb(0, 0, 255));
    EXPECT_TRUE(regionBlanche(image, QRect(0, 0, 228 - 2, 290)));
}

TEST_F(Figure, TraducteurDeCourbeInscrit) {
    // The translator returns an empty function for anything but "2x"; it is removed afterwards so
    // later curves go back to the built-in parser.
    installerTraducteurCourbe([](std::string_view e) -> TfonctionCourbe {
        if (e != "2x") {
            return {};
        }
        return [](double x) { return std::optional<double>(2 * x); };
    });
    courbe(*zone, "f", "2x", -1, 1, 3, 0, 1, 1);
    courbe(*zone, "g", "2x+", -1, 1, 3, 0, 1, 1);
    installerTraducteurCourbe(nullptr);
    EXPECT_TRUE(defini("f"));
    EXPECT_FALSE(defini("g")) << "expression illisible";
}

// Sans autre inscription, l'expression est lue par l'analyseur : y = x² − 1 passe par (2 ; 3)
// et par (0 ; −1), où elle est peinte.
TEST_F(Figure, CourbeDUneExpression) {
    // 5 samples over [−2 ; 2] fall on x = −2 … 2: index 4 is (2 ; 3) and index 2 is (0 ; −1).
    courbe(*zone, "f", "x^2-1", -2, 2, 5, 0, 1, 1);
    ASSERT_TRUE(defini("f"));
    const auto* f = dynamic_cast<const TcourbeFigure*>(zone->objet(indiceObjet(*zone, "f")));
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(f->echantillons.size(), 5u);
    EXPECT_NEAR(f->echantillons[4].x, 2, 1e-12);
    EXPECT_NEAR(f->echantillons[4].y, 3, 1e-12);
    EXPECT_NEAR(f->echantillons[2].y, -1, 1e-12);
    EXPECT_EQ(peindre().pixel(xEcran(*zone, 0), yEcran(*zone, -1)), qRgb(0, 0, 0));
}

// Les dépendants suivent un point placé, dans l'ordre de création.
TEST_F(Figure, RecalculDesDependants) {
    pointDeplacable(*zone, "A", 0, 0, 0);
    pointEtiquete(*zone, "B", 0, 2, 0, 0, 0);
    milieu(*zone, "I", "A", "B", 0, 0, 0);
    milieu(*zone, "J", "I", "B", 0, 0, 0);
    pointTourne(*zone, "K", "I", "J", 90, 0, 0, 0);
    // With A at (2 ; 4) and B at (2 ; 0): I = (2 ; 2) and J = (2 ; 1). K turns J − I = (0 ; −1) by
    // 90° to (1 ; 0), giving (3 ; 2).
    placerPoint(*zone, "A", 2, 4);
    attendrePoint("I", 2, 2);
    attendrePoint("J", 2, 1);
    attendrePoint("K", 3, 2);
    // With A on B, I, J and K all collapse onto (2 ; 0).
    placerSurPoint(*zone, "A", "B");
    attendrePoint("K", 2, 0);
    placerPoint(*zone, "I", 10, 10);
    // Un point construit ne se place pas.
    attendrePoint("I", 2, 0);
}

TEST_F(Figure, GlisserDeplaceLePointLibreEtRecalcule) {
    pointDeplacable(*zone, "A", 0, 0, 0);
    pointEtiquete(*zone, "B", 0, 2, 0, 0, 0);
    milieu(*zone, "M", "A", "B", 0, 0, 0);
    rendreMobile(*zone, "M");
    // The drag starts at the origin's pixel; +58 and −29 pixels at 29 pixels per unit move A to (2
    // ; 1), and M follows to (2 ; 0.5).
    glisser(228, 145, 228 + 58, 145 - 29);
    attendrePoint("A", 2, 1);
    attendrePoint("M", 2, 0.5);
    // One drag causes exactly one redraw, and releasing the mouse clears the grabbed object.
    EXPECT_EQ(dessins, 1);
    EXPECT_EQ(zone->objetSaisi, 0);

    // Un point construit ne se saisit pas, même rendu mobile ; un point fixe non plus.
    int px = 0;
    int py = 0;
    pixels("M", px, py);
    glisser(px, py, 10, 10);
    pixels("B", px, py);
    glisser(px, py, 10, 10);
    attendrePoint("M", 2, 0.5);
    attendrePoint("B", 2, 0);

    // Tiré loin hors de la zone : il reste sur le bord visible et le milieu le suit.
    glisser(xEcran(*zone, 2), yEcran(*zone, 1), 100000, -100000);
    // A is clamped to the top-right corner, and M stays the midpoint of A and B(2 ; 0).
    attendrePoint("A", zone->xMax, zone->yMax);
    attendrePoint("M", (zone->xMax + 2) / 2, zone->yMax / 2);
}

TEST_F(Figure, GlisserSurGrilleEtRegle) {
    // G starts at (1 ; 1) with x in [0 ; 5] by 0.5 and y in [0 ; 3] by 1; H stays on y = −2 with x
    // in [0 ; 4] by 1.
    pointSurGrille(*zone, "G", 0, 1, 1, 0, 5, 0.5, 0, 3, 1, 0, 0);
    pointSurSegmentHorizontal(*zone, "H", 0, 1, -2, 0, 4, 1, 0, 0);
    glisser(xEcran(*zone, 1), yEcran(*zone, 1), xEcran(*zone, 2.26), yEcran(*zone, 1.8));
    // La souris tombe au pixel près : 2,26 est entre 2,25 et 2,75 une fois arrondi au pixel.
    attendrePoint("G", 2.5, 2);
    // A drag towards (−3 ; 9) is clamped to the grid corner (0 ; 3).
    glisser(xEcran(*zone, 2.5), yEcran(*zone, 2), xEcran(*zone, -3), yEcran(*zone, 9));
    attendrePoint("G", 0, 3);
    // Only x moves along the horizontal segment: 2.4 rounds to 2, and a target of 7 is clamped to
    // 4.
    glisser(xEcran(*zone, 1), yEcran(*zone, -2), xEcran(*zone, 2.4), yEcran(*zone, 0));
    attendrePoint("H", 2, -2);
    glisser(xEcran(*zone, 2), yEcran(*zone, -2), xEcran(*zone, 7), yEcran(*zone, 0));
    attendrePoint("H", 4, -2);
}

TEST_F(Figure, GlisserSurGrillesPolaireEtTriangulaire) {
    zone->repere.grillePolaire = true;
    pointDeplacable(*zone, "A", 0, 5, 0);
    zone->objetSaisi = indiceObjet(*zone, "A");
    zone->sourisReelX = 0.1;
    zone->sourisReelY = 2.95;
    // On the polar grid, the mouse at (0.1 ; 2.95) snaps to radius 3 at angle π/2.
    deplacerPointSaisi(*zone);
    attendrePoint("A", std::cos(std::numbers::pi / 2) * 3, 3);

    // Grille triangulaire : colonne entière à l'intérieur du bord, rangée décalée de 1/√3
    // pour une colonne impaire, sous yMax − 0,1.
    zone->repere.grillePolaire = false;
    zone->repere.grilleTriangulaire = true;
    zone->sourisReelX = 100;
    zone->sourisReelY = 100;
    deplacerPointSaisi(*zone);
    // Rows are 2/√3 apart and odd columns are shifted by 1/√3; a far target is clamped to column 7
    // and row 3.
    attendrePoint("A", 7, 3 * 2 / std::sqrt(3.0) + 1 / std::sqrt(3.0));
    zone->sourisReelX = 2.2;
    zone->sourisReelY = 1.1;
    deplacerPointSaisi(*zone);
    // Column 2 is even, so it has no shift: y = 1.1 snaps to the first row, 2/√3 ≈ 1.155.
    attendrePoint("A", 2, 2 / std::sqrt(3.0));
}

TEST_F(Figure, GlisserSurCercleEtChoix) {
    points(*zone, {{"O", 0, 0}, {"U", 2, 0}, {"C", -2, -2}, {"D", 2, -2}});
    pointSurCercle(*zone, "P", "O", "U", 0, 90, 30, 0, 0, 0, 0);
    choixPoint(*zone, "Q", "C", "D", 0, 0, 0, 1);
    // P is on the circle of radius 2, between 0° and 90° by steps of 30°. The target (1 ; 1.2) is
    // about 50°, which snaps to 60°.
    glisser(xEcran(*zone, 2), yEcran(*zone, 0), xEcran(*zone, 1), yEcran(*zone, 1.2));
    attendrePoint("P", 2 * std::cos(std::numbers::pi / 3), 2 * std::sin(std::numbers::pi / 3));
    // Au-delà du maximum, l'angle reste au maximum.
    glisser(xEcran(*zone, 1), yEcran(*zone, 1.732), xEcran(*zone, -1), yEcran(*zone, 1));
    attendrePoint("P", 2 * std::cos(std::numbers::pi / 2), 2);
    // Dropping Q nearer D than C switches the choice to D(2 ; −2).
    glisser(xEcran(*zone, -2), yEcran(*zone, -2), xEcran(*zone, 1), yEcran(*zone, -1));
    attendrePoint("Q", 2, -2);
}

// Un point de taille 5 couvre px − 1..px + 2 ; de taille 1, rien ; un point caché n'est ni
// peint ni saisissable.
TEST_F(Figure, PeintureDesPoints) {
    // A has size 5, B has size 1 and C is hidden; the loops below probe A's mark from −2 to +3
    // pixels on both axes.
    point(*zone, "A", "", 1, 1, 0, 0, 0xFF0000, 5);
    point(*zone, "B", "", -1, -1, 0, 0, 0xFF0000, 1);
    pointDeplacable(*zone, "C", 0x00FF00, 2, -2);
    cacherObjet(*zone, "C");
    const QImage image = peindre();
    const int px = xEcran(*zone, 1);
    const int py = yEcran(*zone, 1);
    for (int dx = -2; dx <= 3; ++dx) {
        const bool dedans = dx >= -1 && dx <= 2;
        EXPECT_EQ(image.pixel(px + dx, py) == qRgb(255, 0, 0), dedans) << dx;
        EXPECT_EQ(image.pixel(px, py + dx) == qRgb(255, 0, 0), dedans) << dx;
    }
    EXPECT_TRUE(regionBlanche(image, QRect(xEcran(*zone, -1) - 3, yEcran(*zone, -1) - 3, 7, 7)));
    EXPECT_TRUE(regionBlanche(image, QRect(xEcran(*zone, 2) - 3, yEcran(*zone, -2) - 3, 7, 7)));
    // A hidden point cannot be grabbed: 0 is returned under the mouse.
    EXPECT_EQ(pointSousSouris(*zone, xEcran(*zone, 2), yEcran(*zone, -2)), 0);
}

TEST_F(Figure, DroitesEtPointsLointainsRestentDansLaZone) {
    pointEtiquete(*zone, "A", 0, 0, 0, 0, 0);
    // The coordinates are far beyond any pixel range. The drawing must clip them: the segment
    // still passes (1 ; 1), and the horizontal line through A and C spans the width.
    pointEtiquete(*zone, "B", 0, 1e200, 1e200, 0, 0);
    pointEtiquete(*zone, "C", 0, -1e300, 0, 0, 0);
    segmentSimple(*zone, "A", "B", 0x0000FF);
    droiteParPoints(*zone, "A", "C", 0xFF0000, 1, 1);
    cercle(*zone, "c", "A", "B", 0, 1, 1);
    const QImage image = peindre();
    EXPECT_EQ(image.pixel(xEcran(*zone, 1), yEcran(*zone, 1)), qRgb(0, 0, 255));
    EXPECT_EQ(image.pixel(5, 145), qRgb(255, 0, 0)) << "droite horizontale d'un bord à l'autre";
    EXPECT_EQ(image.pixel(450, 145), qRgb(255, 0, 0));
}

TEST_F(Figure, DemiDroiteCommenceASonOrigine) {
    points(*zone, {{"A", 1, 0}, {"B", 2, 0}, {"C", -20, 1}, {"D", -21, 1}});
    // The second half-line starts at x = −20, beyond the left edge, and points further left, so
    // nothing of it is visible.
    demiDroite(*zone, "A", "B", 0x0000FF, 1, 1);
    demiDroite(*zone, "C", "D", 0x0000FF, 1, 1);
    const QImage image = peindre();
    EXPECT_EQ(image.pixel(xEcran(*zone, 5), 145), qRgb(0, 0, 255));
    EXPECT_TRUE(regionBlanche(image, QRect(0, 140, xEcran(*zone, 1) - 3, 10)));
    EXPECT_TRUE(regionBlanche(image, QRect(0, yEcran(*zone, 1) - 1, 456, 3)))
        << "origine au-delà du bord dans le sens de la demi-droite";
}

TEST_F(Figure, StylesDeTraitEtRemplissage) {
    points(*zone,
           {{"A", -4, 2}, {"B", 4, 2}, {"C", -4, 0}, {"D", 4, 0}, {"O", 0, -2.5}, {"R", 1, -2.5}});
    // Style 2 is probed below as dashed, and style 5 as having a filled arrowhead at its second
    // end only.
    segment(*zone, "A", "B", 0x000000, 2, 1);
    segment(*zone, "C", "D", 0x000000, 5, 1);
    cercle(*zone, "c", "O", "R", 0xFF0000, 1, 1);
    changerRemplissage(*zone, "c", 1);
    const QImage image = peindre();
    int encreTiret = 0;
    // Counts ink pixels along y = 2 between x = −3 and 3: a dashed line has some ink but not a
    // full row.
    for (int x = xEcran(*zone, -3); x < xEcran(*zone, 3); ++x) {
        encreTiret += encre(image, x, yEcran(*zone, 2)) ? 1 : 0;
    }
    EXPECT_GT(encreTiret, 0);
    EXPECT_LT(encreTiret, xEcran(*zone, 3) - xEcran(*zone, -3)) << "un tireté a des trous";
    // Pointe pleine au second bout : de l'encre au-dessus et au-dessous du trait, 5 pixels
    // en arrière de la pointe.
    const int xd = xEcran(*zone, 4);
    const int yd = yEcran(*zone, 0);
    EXPECT_TRUE(encre(image, xd - 7, yd - 1));
    EXPECT_TRUE(encre(image, xd - 7, yd + 1));
    EXPECT_FALSE(encre(image, xEcran(*zone, -4) + 7, yd - 2)) << "pas de pointe au premier bout";
    EXPECT_EQ(image.pixel(xEcran(*zone, -0.5), yEcran(*zone, -2.8)), qRgb(255, 0, 0))
        << "disque plein";
}

TEST_F(Figure, GrilleEtAxes) {
    zone->repere.visible = true;
    pointCache(*zone, "A", 0, 0, 0);
    QImage image = peindre();
    // Axes are red at the origin's row 145 and column 228; the grid lines are grey 0xE0.
    EXPECT_EQ(image.pixel(10, 145), qRgb(255, 0, 0)) << "axe des abscisses";
    EXPECT_EQ(image.pixel(228, 10), qRgb(255, 0, 0)) << "axe des ordonnées";
    EXPECT_EQ(image.pixel(xEcran(*zone, 2), 20), qRgb(0xE0, 0xE0, 0xE0)) << "quadrillage";
    EXPECT_EQ(image.pixel(20, yEcran(*zone, -3)), qRgb(0xE0, 0xE0, 0xE0));
    // Without axes, the axis row shows only the grid. A step of 1e-12 is too fine to draw, so the
    // vertical grid line at x = 2 disappears.
    zone->repere.sansAxes = true;
    zone->repere.pasX = 1e-12;
    image = peindre();
    EXPECT_EQ(image.pixel(10, 145), qRgb(0xE0, 0xE0, 0xE0)) << "sans axes";
    EXPECT_EQ(image.pixel(xEcran(*zone, 2), 20), qRgb(255, 255, 255))
        << "un pas démesurément fin n'est pas peint";
    // `viderZone` also puts the frame back to its defaults: step 1, axes shown, x axis named "x".
    viderZone(*zone);
    EXPECT_DOUBLE_EQ(zone->repere.pasX, 1);
    EXPECT_FALSE(zone->repere.sansAxes);
    EXPECT_EQ(zone->repere.nomAxeX, "x");
}

// Demi-ellipse de centre A(0, 0) et de coin B(2, 1) : point de début selon le mode, moitié
// peinte dans le sens direct du début à son symétrique (sondée aux quatre quadrants).
TEST_F(Figure, DemiEllipses) {
    struct Cas {
        int mode;
        double xDebut;
        double yDebut;
        std::array<bool, 4> quadrants;
    };
    // Mode 1 draws the full ellipse. Modes 2 to 5 start at one end of an axis and end at the
    // opposite point; mode 2 starts at (−2 ; 0) and covers quadrants 3 and 4.
    const Cas table[] = {{1, 0, 0, {true, true, true, true}},
                         {2, -2, 0, {false, false, true, true}},
                         {3, 2, 0, {true, true, false, false}},
                         {4, 0, 1, {false, true, true, false}},
                         {5, 0, -1, {true, false, false, true}}};
    for (const Cas& c : table) {
        viderZone(*zone);
        pointCache(*zone, "A", 0, 0, 0);
        pointCache(*zone, "B", 0, 2, 1);
        cacherObjet(*zone, "A");
        cacherObjet(*zone, "B");
        auto* e = dynamic_cast<TcercleFigure*>(
            zone->objet(ellipse(*zone, "e", "A", "B", c.mode, 0x0000FF, 1, 1)));
        ASSERT_NE(e, nullptr);
        if (c.mode != 1) {
            EXPECT_DOUBLE_EQ(e->debut.x, c.xDebut) << c.mode;
            EXPECT_DOUBLE_EQ(e->debut.y, c.yDebut) << c.mode;
            EXPECT_DOUBLE_EQ(e->fin.x, -c.xDebut) << c.mode;
            EXPECT_DOUBLE_EQ(e->fin.y, -c.yDebut) << c.mode;
        }
        const QImage image = peindre();
        for (int q = 0; q < 4; ++q) {
            // Probes 5 × 5 pixel squares at 45°, 135°, 225° and 315° on x = 2 cos t, y = sin t,
            // the ellipse with semi-axes 2 and 1 given by B.
            const double t = (45 + 90 * q) * std::numbers::pi / 180;
            const QRect sonde(xEcran(*zone, 2 * std::cos(t)) - 2, yEcran(*zone, std::sin(t)) - 2, 5,
                              5);
            EXPECT_EQ(!regionBlanche(image, sonde), c.quadrants[static_cast<std::size_t>(q)])
                << "mode " << c.mode << ", quadrant " << q + 1;
        }
    }
}

// Flèches d'un arc : styles 4 et 5 au début, 4 et 7 à la fin ; secteur rempli pour un motif.
TEST_F(Figure, ArcsFlechesEtSecteurs) {
    points(*zone, {{"O", 0, 0}, {"A", 3, 0}, {"B", 0, 3}});
    cacherObjet(*zone, "O");
    cacherObjet(*zone, "A");
    cacherObjet(*zone, "B");
    // The arc of radius 3 runs counter-clockwise from A(3 ; 0) to B(0 ; 3); the two rectangles
    // below sit where arrowheads would be drawn.
    const int arc = arcAngle(*zone, "a", "O", "A", "B", 0xFF0000, 1, 1);
    // Près du début (3, 0) : les traits de la flèche partent vers le haut, de part et d'autre
    // de l'arc.
    const QRect debut(xEcran(*zone, 3) - 14, yEcran(*zone, 0) - 14, 12, 10);
    // Près de la fin (0, 3) : ils partent vers la droite, l'un au-dessus du cercle.
    const QRect fin(xEcran(*zone, 0) + 4, yEcran(*zone, 3) - 8, 9, 5);
    const struct {
        int style;
        bool auDebut;
        bool aLaFin;
    } table[] = {{1, false, false}, {4, true, true}, {5, true, false}, {7, false, true}};
    for (const auto& c : table) {
        zone->objet(arc)->style = c.style;
        const QImage image = peindre();
        EXPECT_EQ(!regionBlanche(image, debut), c.auDebut) << c.style;
        EXPECT_EQ(!regionBlanche(image, fin), c.aLaFin) << c.style;
    }
    zone->objet(arc)->style = 1;
    // When filled, the quarter disc covers (1 ; 1), while (−1 ; −1), outside the sector, stays
    // white.
    changerRemplissage(*zone, "a", 1);
    const QImage secteur = peindre();
    EXPECT_EQ(secteur.pixel(xEcran(*zone, 1), yEcran(*zone, 1)), qRgb(255, 0, 0));
    EXPECT_EQ(secteur.pixel(xEcran(*zone, -1), yEcran(*zone, -1)), qRgb(255, 255, 255));
}

TEST_F(Figure, PolygoneDeQuaranteSommetsAuPlus) {
    std::string quarante;
    // Builds 41 hidden points on the unit circle, but the list of names holds only the first 40.
    for (int i = 0; i < 41; ++i) {
        const std::string nom = "P" + std::to_string(i);
        pointCache(*zone, nom, 0, std::cos(i * 0.15), std::sin(i * 0.15));
        if (i < 40) {
            quarante += nom + " ";
        }
    }
    EXPECT_NE(polygone(*zone, "q", quarante, 0), 0);
    // 40 vertices are accepted, while 41 make the polygon fail with 0.
    EXPECT_EQ(polygone(*zone, "r", quarante + "P40", 0), 0);
}

// Une cote : flèche double décalée de quelques pixels.
TEST_F(Figure, CoteDecalee) {
    points(*zone, {{"A", -2, 0}, {"B", 2, 0}});
    cacherObjet(*zone, "A");
    cacherObjet(*zone, "B");
    // A and B are hidden and the dimension is shifted by −10 pixels, so it is drawn at row 135 and
    // the band around row 145 stays empty.
    cote(*zone, "k", "A", "B", 0, -10, 0x0000FF);
    const QImage image = peindre();
    EXPECT_EQ(image.pixel(228, 135), qRgb(0, 0, 255));
    EXPECT_TRUE(regionBlanche(image, QRect(0, 140, 456, 10)));
    EXPECT_TRUE(encre(image, xEcran(*zone, 2) - 5, 134)) << "pointe à droite";
    EXPECT_TRUE(encre(image, xEcran(*zone, -2) + 5, 136)) << "pointe à gauche";
}

// Une longueur écrite au milieu d'un côté et écartée de lui : quels que soient la direction
// du côté et la largeur du texte, aucun pixel du texte n'est à moins de l'écart de la droite
// du côté (du bon côté), et le texte reste contre le côté plutôt que loin de lui.
TEST_F(Figure, EtiquetteEcarteeDeSonCote) {
    struct Cas {
        double ax, ay, bx, by;
        const char* texte;
    };
    const Cas cas[] = {{-3, 0, 3, 0, "2,4 cm"},
                       {0, -3, 0, 3, "12,5 cm"},
                       {-3, -2, 3, 2, "2,4 cm"},
                       {-3, 2, 3, -2, "x"},
                       {-1, -3, 1, 3, "hypoténuse"}};
    constexpr double ecart = 4;
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.texte);
        libererZone(zone);
        creerZone(boite, zone);
        points(*zone, {{"A", c.ax, c.ay}, {"B", c.bx, c.by}});
        cacherObjet(*zone, "A");
        cacherObjet(*zone, "B");
        segmentSimple(*zone, "A", "B", 0x0000FF);
        const double mx = (c.ax + c.bx) / 2, my = (c.ay + c.by) / 2;
        // La normale du monde, et la même à l'écran (y vers le bas).
        const double nx = -(c.by - c.ay), ny = c.bx - c.ax;
        const double n = std::hypot(nx, ny);
        point(*zone, "L", c.texte, mx, my, 0, 0, 0xFF0000, 0);
        ecarterEtiquette(*zone, "L", nx, ny, ecart);
        const QImage image = peindre();
        const double px = xEcran(*zone, mx), py = yEcran(*zone, my);
        double plusPres = 1e9;
        int encreTexte = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QRgb p = image.pixel(x, y);
                // Keeps only reddish pixels, with red at least 150 and at least 60 above blue, so
                // the blue segment is not counted as text.
                if (qRed(p) < qBlue(p) + 60 || qRed(p) < 150) {
                    continue;
                }
                ++encreTexte;
                // This is the signed distance from the side's line along the normal; every text
                // pixel must lie between gap − 1 and gap + 8.
                plusPres = std::min(plusPres, ((x - px) * nx - (y - py) * ny) / n);
            }
        }
        ASSERT_GT(encreTexte, 0);
        EXPECT_GE(plusPres, ecart - 1);
        EXPECT_LE(plusPres, ecart + 8);
    }
}

// Un nom posé dans l'angle libre : au décalage donné, le trait le barre ; dans l'angle libre,
// aucun trait ne le touche, et il le reste quand un point déplacé fait tourner une droite.
struct CasAngleLibre {
    const char* nom;
    std::function<void(TzoneAffichage&)> poser;
    const char* point;
    const char* deplace;
    double x, y;
};

const CasAngleLibre casAngleLibre[] = {
    {"intersection_de_deux_droites",
     [](TzoneAffichage& z) {
         point(z, "A", "A", -4, 0, -1.2, -1.3, 0, 4);
         point(z, "B", "B", 4, 0, 0.3, -1.3, 0, 4);
         point(z, "P", "P", -2, 3, -1.2, -0.5, 0, 4);
         point(z, "Q", "Q", 2, -3, 0.3, -0.5, 0, 4);
         droiteParPoints(z, "A", "B", 0, 1, 1);
         droiteParPoints(z, "P", "Q", 0, 1, 1);
         // M is the intersection at (0 ; 0), with its label offset at (0.3 ; 0.2).
         pointIntersectionDroites(z, "M", "(PQ)", "(AB)", 0.3, 0.2, 0);
     },
     "M", "P", -2, -3},
    {"bout_de_deux_segments",
     [](TzoneAffichage& z) {
         point(z, "O", "O", 0, 0, 0.3, -0.5, 0, 4);
         point(z, "A", "A", 4, 1, 0.3, -1.0, 0, 4);
         point(z, "B", "B", 4, -1, 0.3, 0, 0, 4);
         segment(z, "O", "A", 0, 1, 1);
         segment(z, "O", "B", 0, 1, 1);
     },
     "O", "A", -4, 1},
};

class EtiquetteAngleLibre : public Figure, public testing::WithParamInterface<CasAngleLibre> {};

TEST_P(EtiquetteAngleLibre, AucunTraitNeLaTouche) {
    const CasAngleLibre& c = GetParam();
    c.poser(*zone);
    // Keeps only the readability faults of the point under test; other labels may still be at
    // fault.
    const auto fautes = [&] {
        std::string lu;
        for (const TmanquementLisibilite& m : verifierLisibilite(*zone)) {
            if (m.objet == c.point) {
                lu += m.objet + " : " + m.regle + "\n";
            }
        }
        return lu;
    };
    EXPECT_NE(fautes(), "") << "le décalage donné devait être barré";
    etiquetteDansAngleLibre(*zone, c.point, 3);
    EXPECT_EQ(fautes(), "");
    // Moving this point turns a line through the labelled point, so the label must be placed again
    // to stay clear.
    placerPoint(*zone, c.deplace, c.x, c.y);
    EXPECT_EQ(fautes(), "");
}

INSTANTIATE_TEST_SUITE_P(Figures, EtiquetteAngleLibre, testing::ValuesIn(casAngleLibre),
                         [](const testing::TestParamInfo<CasAngleLibre>& i) {
                             // The name is converted to `std::string` to become the test name
                             // suffix.
                             return std::string(i.param.nom);
                         });

} // namespace
