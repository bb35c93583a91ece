// Les points à placer de la boîte à outils : le contrôle « chaque place est occupée par l'un
// des points » sur une petite figure (trois points sur grille et le milieu de deux d'entre
// eux), la réponse modèle qui recalcule ce qui dépend des points, et la réponse fausse.

#include "display/figures/figures.h"
#include "exercises/commun/pointsaplacer.h"
#include "tests/display/zoneessai.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class PointsAPlacerEssai : public ZoneEssai {
protected:
    PointsAPlacerEssai() : ZoneEssai(200, 200) {}

    void SetUp() override {
        ZoneEssai::SetUp();
        for (const char* nom : {"P1", "P2", "P3"}) {
            pointSurGrille(*zone, nom, 0x0000FF, -4, -4, -5, 5, 0.5, -5, 5, 0.5, 0, 0);
        }
        milieu(*zone, "M", "P1", "P2", 0, 0, 0x000000);
    }

    void placer(const std::vector<PlaceCible>& positions) {
        for (std::size_t k = 0; k < positions.size(); ++k) {
            placerPoint(*zone, table.points[k], positions[k].x, positions[k].y);
        }
    }

    PointsAPlacer table{{"P1", "P2", "P3"}, {{1, 2}, {-3, 0}, {2, -2}}};
};

struct CasPlaces {
    const char* nom;
    std::vector<PlaceCible> positions;
    int placeLibre;
};

class PremierePlaceLibre : public PointsAPlacerEssai,
                           public testing::WithParamInterface<CasPlaces> {};

TEST_P(PremierePlaceLibre, RangDeLaPremierePlaceInoccupee) {
    placer(GetParam().positions);
    EXPECT_EQ(premierePlaceLibre(*zone, table), GetParam().placeLibre);
}

INSTANTIATE_TEST_SUITE_P(
    Places, PremierePlaceLibre,
    testing::Values(CasPlaces{"chacunSurSaPlace", {{1, 2}, {-3, 0}, {2, -2}}, 0},
                    // N'importe quel point sur n'importe quelle place.
                    CasPlaces{"dansUnAutreOrdre", {{2, -2}, {1, 2}, {-3, 0}}, 0},
                    CasPlaces{"deuxiemeADemiUnite", {{1, 2}, {-3, 0.5}, {2, -2}}, 2},
                    // Deux points sur une même place en laissent une autre libre.
                    CasPlaces{"deuxSurLaPremiere", {{1, 2}, {1, 2}, {2, -2}}, 2},
                    CasPlaces{
                        "aLaToleranceDuContenu", {{1 + 1e-10, 2}, {-3, 0}, {2, -2 - 1e-10}}, 0},
                    CasPlaces{"justeAuDelaDeLaTolerance", {{1, 2}, {-3, 0}, {2, -2 + 1e-8}}, 3},
                    CasPlaces{"aucunDeplace", {}, 1}),
    [](const testing::TestParamInfo<CasPlaces>& info) { return std::string(info.param.nom); });

TEST_F(PointsAPlacerEssai, SansPlaceToutEstOccupe) {
    EXPECT_EQ(premierePlaceLibre(*zone, PointsAPlacer{{"P1"}, {}}), 0);
}

// Comme un glisser, la réponse modèle recalcule le milieu de [P1P2].
TEST_F(PointsAPlacerEssai, ReponseModeleRecalculeLesDependants) {
    placerSurLesPlaces(*zone, table);
    EXPECT_EQ(premierePlaceLibre(*zone, table), 0);
    EXPECT_DOUBLE_EQ(abscisseObjet(*zone, "M"), -1);
    EXPECT_DOUBLE_EQ(ordonneeObjet(*zone, "M"), 1);
}

TEST_F(PointsAPlacerEssai, ReponseFausseLaissePremierePlaceLibre) {
    placerUnPointAcote(*zone, table, 0, 0.5);
    EXPECT_EQ(premierePlaceLibre(*zone, table), 1);
    EXPECT_DOUBLE_EQ(ordonneeObjet(*zone, "P1"), 2.5);
    EXPECT_DOUBLE_EQ(abscisseObjet(*zone, "P2"), -3);
}

// Écarter un point d'une place en double ne la libère pas : c'est le suivant qui s'écarte.
TEST_F(PointsAPlacerEssai, ReponseFausseEviteLesPlacesEnDouble) {
    table.places = {{1, 2}, {1, 2}, {2, -2}};
    placerUnPointAcote(*zone, table, 0.5, 0);
    EXPECT_EQ(premierePlaceLibre(*zone, table), 3);
}

} // namespace
