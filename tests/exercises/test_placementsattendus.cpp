// Le jugement des points à placer chacun sur sa place : sur la figure d'un exercice lancé,
// deux points libres P et Q et leurs places cachées P0 et Q0, jugés comme un correcteur le
// fait. Juste, un point à un nœud de sa place, un point entre deux nœuds, un point absent, un
// placement dégénéré (les deux points confondus, refusé avant les places).

#include "analysis/jugement/verdict.h"
#include "display/figures/figures.h"
#include "exercises/commun/placementsattendus.h"
#include "tests/exercises/exercicesessai.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

struct Position {
    const char* nom;
    double x;
    double y;
};

struct CasPlacement {
    const char* nom;
    std::vector<Position> positions;
    // La place de Q n'est pas sur un nœud quand ce décalage n'est pas entier.
    double decalageQ0;
    std::string messageDegenere;
    TissuePlacement issue;
    std::size_t rang;
    Tverdict verdict;
    std::vector<std::string> messages;
};

class PlacementsAttendusEssai : public ExercicesEssai,
                                public testing::WithParamInterface<CasPlacement> {
protected:
    void SetUp() override {
        ExercicesEssai::SetUp();
        // Une figure à quadrillage : le placement d'un point du chapitre 13.
        lancer(523);
        TzoneAffichage& z = *d.zoneFigure;
        pointCache(z, "P", 0, -6, -6);
        pointCache(z, "Q", 0, -5, -6);
        pointCache(z, "P0", 0, 2, 3);
        pointCache(z, "Q0", 0, -1 + GetParam().decalageQ0, -4);
    }

    PlacementsAttendus attendus() const {
        PlacementsAttendus p;
        p.places = {{"P", "P0"}, {"Q", "Q0"}, {"P", "P0"}};
        p.distincts = {{"P", "Q", GetParam().messageDegenere}};
        p.pasNoeuds = 1;
        return p;
    }
};

TEST_P(PlacementsAttendusEssai, IssueVerdictEtMessage) {
    const CasPlacement& c = GetParam();
    for (const Position& p : c.positions) {
        placerPoint(*d.zoneFigure, p.nom, p.x, p.y);
    }
    const PlacementsAttendus p = attendus();
    const TexamenPlacement examen = examinerPlacements(*d.zoneFigure, p);
    EXPECT_EQ(examen.issue, c.issue);
    if (c.issue != TissuePlacement::juste) {
        EXPECT_EQ(examen.rang, c.rang);
    }
    const int essai = d.essai;
    EXPECT_EQ(jugerPlacements(d, p), c.verdict);
    EXPECT_EQ(d.essai, essai) << "le jugement des points ne conclut pas la question";
    EXPECT_EQ(textes(*d.zoneSolution), c.messages);
}

INSTANTIATE_TEST_SUITE_P(
    Table, PlacementsAttendusEssai,
    testing::Values(CasPlacement{"juste",
                                 {{"P", 2, 3}, {"Q", -1, -4}},
                                 0,
                                 {},
                                 TissuePlacement::juste,
                                 0,
                                 Tverdict::exact,
                                 {}},
                    // Une place calculée garde son erreur d'arrondi : elle reste admise.
                    CasPlacement{"aLErreurDeCalculPres",
                                 {{"P", 2 + 1e-9, 3}, {"Q", -1, -4 - 1e-9}},
                                 0,
                                 {},
                                 TissuePlacement::juste,
                                 0,
                                 Tverdict::exact,
                                 {}},
                    CasPlacement{"unNoeudACote",
                                 {{"P", 2, 3}, {"Q", 0, -4}},
                                 0,
                                 {},
                                 TissuePlacement::malPlace,
                                 1,
                                 Tverdict::faux,
                                 {"Le point Q est mal placé."}},
                    CasPlacement{"premierMalPlaceSeulNomme",
                                 {{"P", 2, 2}, {"Q", 0, -4}},
                                 0,
                                 {},
                                 TissuePlacement::malPlace,
                                 0,
                                 Tverdict::faux,
                                 {"Le point P est mal placé."}},
                    // Sur sa place mais entre deux nœuds du quadrillage : mal placé.
                    CasPlacement{"surSaPlaceHorsDUnNoeud",
                                 {{"P", 2, 3}, {"Q", -0.5, -4}},
                                 0.5,
                                 {},
                                 TissuePlacement::malPlace,
                                 1,
                                 Tverdict::faux,
                                 {"Le point Q est mal placé."}},
                    CasPlacement{"confondus",
                                 {{"P", 2, 3}, {"Q", 2, 3}},
                                 0,
                                 {},
                                 TissuePlacement::degenere,
                                 0,
                                 Tverdict::illisible,
                                 {"Les points P et Q sont confondus."}},
                    CasPlacement{"confondusMessageDeLExercice",
                                 {{"P", 1, 1}, {"Q", 1, 1}},
                                 0,
                                 "Le vecteur $5PQ$1 est nul.",
                                 TissuePlacement::degenere,
                                 0,
                                 Tverdict::illisible,
                                 {"Le vecteur $5PQ$1 est nul."}}),
    [](const auto& info) { return std::string(info.param.nom); });

TEST_F(ExercicesEssai, PointAbsentMalPlaceEtFauteDeLExercice) {
    lancer(523);
    PlacementsAttendus p;
    // Une place absente elle aussi : deux noms absents ne font pas un point bien placé.
    p.places = {{"A", "A0"}, {"Absent", "A0"}, {"Absent", "Inconnu"}};
    placerPoint(*d.zoneFigure, "A", abscisseObjet(*d.zoneFigure, "A0"),
                ordonneeObjet(*d.zoneFigure, "A0"));
    std::vector<std::size_t> rangs;
    const Tverdict v = jugerPlacements(
        d, p, [&rangs](TdonneesCommunes&, std::size_t rang) { rangs.push_back(rang); });
    EXPECT_EQ(v, Tverdict::faux);
    EXPECT_EQ(rangs, std::vector<std::size_t>{1}) << "la faute de l'exercice reçoit le rang";
    EXPECT_TRUE(textes(*d.zoneSolution).empty()) << "l'exercice écrit seul son message";
    EXPECT_FALSE(surSaPlace(*d.zoneFigure, "Absent", "A0"));
    EXPECT_FALSE(surSaPlace(*d.zoneFigure, "Absent", "Inconnu"));
    EXPECT_FALSE(surUnNoeud(*d.zoneFigure, "Absent"));
}

} // namespace
