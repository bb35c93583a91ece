/*
 * Checks the geometric constructions against cases with known answers. A parameterised suite calls
 * each construction through a stored lambda and compares the optional point it returns with the
 * expected point. Where the construction cannot be made, the case expects no point. Functions that
 * return a plain point are wrapped in std::optional, so every case fits the same lambda type.
 * Separate tests cover the arc cosine in degrees, oriented angles in both ranges and the
 * secant-circle predicate over a table of distances.
 */
#include "analysis/geometrie/constructions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

using namespace constructions;

// Une construction et le point qu'elle doit donner (rien : la construction est impossible).
struct CasConstruction {
    std::string nom;
    // The construction is held in a lambda, so it runs inside the test body and a failure is
    // reported against the named case.
    std::function<std::optional<TpointMonde>()> construire;
    // An empty value means the construction must refuse, and the test then compares presence only.
    std::optional<TpointMonde> attendu;
};

// gtest calls this overload to print a parameter. Printing only the name keeps failure messages
// readable, since the stored std::function has no useful printed form.
void PrintTo(const CasConstruction& c, std::ostream* os) {
    *os << c.nom;
}

class Construction : public testing::TestWithParam<CasConstruction> {};

TEST_P(Construction, PointOuRien) {
    const CasConstruction& c = GetParam();
    const std::optional<TpointMonde> obtenu = c.construire();
    // ASSERT rather than EXPECT: when presence differs the test stops here, so the arrow accesses
    // below never reach an empty optional.
    ASSERT_EQ(obtenu.has_value(), c.attendu.has_value());
    if (c.attendu) {
        // Coordinates are compared within 1e-9, which is enough for results such as the unit
        // direction (0.6, 0.8) that are not exact in binary.
        EXPECT_NEAR(obtenu->x, c.attendu->x, 1e-9);
        EXPECT_NEAR(obtenu->y, c.attendu->y, 1e-9);
    }
}

// Used to build the unit direction (1/√2, 1/√2) of the line y = x in the diagonal reflection case.
const double racine2 = std::sqrt(2.0);

INSTANTIATE_TEST_SUITE_P(
    Geometrie, Construction,
    testing::Values(
        CasConstruction{"droitesSecantes",
                        [] {
                            // The arguments are read as a point and a direction: two steps along
                            // (1, -1) from (0, 3) and one step along (1, 1) from (1, 0) both reach
                            // (2, 1).
                            return intersectionDroites({0, 3}, {1, -1}, {1, 0}, {1, 1});
                        },
                        TpointMonde{2, 1}},
        CasConstruction{"droitesParalleles",
                        [] {
                            // The directions (1, 1) and (2, 2) are parallel and the lines are
                            // distinct, so no single point exists.
                            return intersectionDroites({0, 0}, {1, 1}, {1, 0}, {2, 2});
                        },
                        std::nullopt},
        // Droite y = 2(1 + 1e-9) : le point de contact, pas de refus.
        CasConstruction{"droiteTangente",
                        [] {
                            // The line lies 2e-9 above the radius-2 circle, which is within
                            // tolerance. The expected point (0, 2(1 + 1e-9)) is the foot of the
                            // perpendicular from the centre.
                            return intersectionDroiteCercle({0, 2 * (1 + 1e-9)}, {1, 0}, {0, 0}, 2);
                        },
                        TpointMonde{0, 2 * (1 + 1e-9)}},
        CasConstruction{"droiteExterieure",
                        [] {
                            // At distance 3 from the centre, the line misses the radius-2 circle.
                            return intersectionDroiteCercle({0, 3}, {1, 0}, {0, 0}, 2);
                        },
                        std::nullopt},
        // Le point retenu est le plus loin dans le sens de la droite.
        CasConstruction{"droiteVersLaDroite",
                        [] {
                            // The horizontal line through the centre meets the circle at (±2, 0).
                            // Direction (1, 0) selects (2, 0), and direction (-1, 0) selects (-2,
                            // 0).
                            return intersectionDroiteCercle({0, 0}, {1, 0}, {0, 0}, 2);
                        },
                        TpointMonde{2, 0}},
        CasConstruction{"droiteVersLaGauche",
                        [] {
                            return intersectionDroiteCercle({0, 0}, {-1, 0}, {0, 0}, 2);
                        },
                        TpointMonde{-2, 0}},
        // Le point retenu est à gauche de la droite orientée du premier centre au second :
        // échanger les cercles donne l'autre point.
        CasConstruction{"cerclesDansUnSens",
                        [] {
                            // The centres are 8 apart and both radii are 5, so the chord lies at x
                            // = 4 with half-length √(25 − 16) = 3, giving (4, ±3). Seen going from
                            // (0, 0) towards (8, 0), the point on the left is (4, 3).
                            return intersectionCercles({0, 0}, 5, {8, 0}, 5);
                        },
                        TpointMonde{4, 3}},
        CasConstruction{"cerclesDansLAutre",
                        [] {
                            // Seen going from (8, 0) towards (0, 0), left is downward, hence (4,
                            // -3).
                            return intersectionCercles({8, 0}, 5, {0, 0}, 5);
                        },
                        TpointMonde{4, -3}},
        CasConstruction{"cerclesMemeCentre",
                        [] {
                            // Same centre with different radii: the circles never meet.
                            return intersectionCercles({1, 1}, 2, {1, 1}, 3);
                        },
                        std::nullopt},
        CasConstruction{"cerclesEloignes",
                        [] {
                            // The distance 5 between centres exceeds the radius sum 2.
                            return intersectionCercles({0, 0}, 1, {5, 0}, 1);
                        },
                        std::nullopt},
        CasConstruction{"direction",
                        [] {
                            // The difference (3, 4) has length 5, so the unit direction is (0.6,
                            // 0.8).
                            return directionUnitaire({1, 1}, {4, 5});
                        },
                        TpointMonde{0.6, 0.8}},
        CasConstruction{"directionNulle",
                        [] {
                            // Equal points give a zero vector, which cannot be normalised.
                            return directionUnitaire({1, 1}, {1, 1});
                        },
                        std::nullopt},
        CasConstruction{"directionSousLeSeuil",
                        [] {
                            // A length of 1e-7 is below the given threshold 1e-6, so it counts as
                            // null.
                            return directionUnitaire({0, 0}, {1e-7, 0}, 1e-6);
                        },
                        std::nullopt},
        CasConstruction{"report",
                        [] {
                            // The length from (5, 5) to (6, 6) is √2. Laid off from (0, 0) towards
                            // (2, 2), it ends at (1, 1).
                            return reportLongueur({0, 0}, {2, 2}, {5, 5}, {6, 6});
                        },
                        TpointMonde{1, 1}},
        CasConstruction{"reportSurDemiDroiteNulle",
                        [] {
                            // The first two points coincide, so the half-line has no direction
                            // along which to carry the length.
                            return reportLongueur({1, 0}, {1, 0}, {0, 0}, {1, 1});
                        },
                        std::nullopt},
        CasConstruction{"centreInscrit",
                        [] {
                            // The 3-4-5 right triangle has inradius (3 + 4 − 5) / 2 = 1, so the
                            // centre lies one unit from both legs, at (1, 1).
                            return centreCercleInscrit({0, 0}, {4, 0}, {0, 3});
                        },
                        TpointMonde{1, 1}},
        CasConstruction{"centreInscritPointsConfondus",
                        [] {
                            // Three equal points form no triangle.
                            return centreCercleInscrit({2, 2}, {2, 2}, {2, 2});
                        },
                        std::nullopt},
        CasConstruction{"symetriqueAxeVertical",
                        [] {
                            // The axis through (1, 0) with direction (0, 1) is x = 1. The point
                            // (3, 5) lies 2 to its right and maps to (-1, 5).
                            return std::optional(symetriqueDroite({1, 0}, {0, 1}, {3, 5}));
                        },
                        TpointMonde{-1, 5}},
        CasConstruction{
            "symetriqueDiagonale",
            [] {
                // Reflection in y = x swaps the coordinates, so (2, 0) becomes (0, 2).
                return std::optional(symetriqueDroite({0, 0}, {1 / racine2, 1 / racine2}, {2, 0}));
            },
            TpointMonde{0, 2}},
        CasConstruction{"rotationQuartDeTour",
                        [] {
                            // Positive degrees turn counterclockwise: (2, 1), one unit right of
                            // the centre (1, 1), moves to one unit above it.
                            return std::optional(rotationPoint({1, 1}, {2, 1}, 90));
                        },
                        TpointMonde{1, 2}},
        CasConstruction{"rotationSensIndirect",
                        [] {
                            // A negative angle turns clockwise, so (1, 0) goes to (0, -1).
                            return std::optional(rotationPoint({0, 0}, {1, 0}, -90));
                        },
                        TpointMonde{0, -1}},
        CasConstruction{"affine",
                        [] {
                            // (1, 1) + 1 × ((3, 1) − (1, 1)) + 1 × ((1, 2) − (1, 1)) = (1, 1) +
                            // (2, 0) + (0, 1) = (3, 2).
                            return std::optional(pointAffine({1, 1}, {3, 1}, {1, 2}, 1, 1));
                        },
                        TpointMonde{3, 2}},
        CasConstruction{"symetriqueCentral",
                        [] {
                            // With coefficient −1 on the line from (1, 1) to (3, 2), the result is
                            // (1, 1) − (2, 1) = (−1, 0), which is the reflection of (3, 2) through
                            // (1, 1).
                            return std::optional(pointSurDroite({1, 1}, {3, 2}, -1));
                        },
                        TpointMonde{-1, 0}}),
    [](const testing::TestParamInfo<CasConstruction>& info) { return info.param.nom; });

TEST(Geometrie, ArcCosinusExactPresDesBornes) {
    // The cosines 0.5 and -1 give the exact angles 60 and 180. The value for 0.8 is compared with
    // the standard library result converted to degrees.
    EXPECT_NEAR(arcCosDegres(0.5), 60, 1e-9);
    EXPECT_NEAR(arcCosDegres(0.8), std::acos(0.8) * 180 / std::numbers::pi, 1e-9);
    EXPECT_NEAR(arcCosDegres(-1), 180, 1e-9);
    // Un cosinus qui déborde un peu de 1 par l'arrondi donne 0, pas un nombre non numérique.
    EXPECT_EQ(arcCosDegres(1.0000000001), 0);
}

TEST(Geometrie, AnglesOrientes) {
    // angleOriente is signed by turning direction and gives a half turn as +180. angleOriente360
    // maps the clockwise quarter turn to 270.
    EXPECT_NEAR(*angleOriente({1, 0}, {0, 1}), 90, 1e-9);
    EXPECT_NEAR(*angleOriente({1, 0}, {0, -1}), -90, 1e-9);
    EXPECT_NEAR(*angleOriente({1, 0}, {-1, 0}), 180, 1e-9);
    EXPECT_NEAR(*angleOriente360({1, 0}, {0, -1}), 270, 1e-9);
    EXPECT_NEAR(*angleOriente360({1, 0}, {1, 1}), 45, 1e-9);
    // A null vector, or one as short as 1e-11, gives no angle.
    EXPECT_FALSE(angleOriente({0, 0}, {1, 0}));
    EXPECT_FALSE(angleOriente360({1, 0}, {1e-11, 0}));
}

// Deux cercles sécants se coupent en deux points distincts ; tangents (à 1e-6 près, dedans ou
// dehors), disjoints ou concentriques, ils ne le sont pas.
TEST(Geometrie, CerclesSecants) {
    // Each row places a second circle against the fixed circle with centre (0, 0) and radius 5.
    const struct {
        TpointMonde c2;
        double r2;
        bool secants;
    } cas[] = {{{8, 0}, 5, true},  {{6, 0}, 3, true},         {{7, 0}, 3, true},
               {{2, 0}, 3, false}, {{2 + 1e-9, 0}, 3, false}, {{8 + 1e-9, 0}, 3, false},
               {{9, 0}, 3, false}, {{0, 0}, 5, false},        {{1, 0}, 3, false}};
    for (const auto& c : cas) {
        // With radius 3, the distance must lie strictly between 5 − 3 = 2 and 5 + 3 = 8. Distances
        // 6 and 7 pass. Distances 2 and 8 + 1e-9 count as tangencies even with the 1e-9 shift. 9
        // is outside and 1 is nested. The streamed centre and radius identify a failing row.
        EXPECT_EQ(cerclesSecants({0, 0}, 5, c.c2, c.r2), c.secants) << c.c2.x << " " << c.r2;
    }
}

} // namespace
