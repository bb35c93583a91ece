// Les exercices du chapitre 14 joués sans fenêtre : l'image d'un point par une rotation sur
// les trois réseaux (575, 576, 577) avec les messages qui nomment la première faute, la
// mesure de l'angle obtenu dans le sens de la flèche, les nœuds du réseau triangulaire, et le
// tirage des angles au centre de 590. Les réponses modèles de toutes les questions sont
// vérifiées par « calvane-banc parcours --chapitre 14 ».

#include "analysis/jugement/verdict.h"
#include "core/exercice/soumission.h"
#include "display/figures/figures.h"
#include "exercises/ch14/inscritsch14.h"
#include "exercises/ch14/rotationsreseauxch14.h"
#include "tests/exercises/exercicesessai.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

using exo5ch14::angleDansLeSens;
using exo5ch14::noeudTriangulaire;

// ---- L'angle de A vers B dans le sens de la flèche ----

struct CasAngle {
    double xA, yA, xB, yB;
    bool direct;
    int attendu;
};

TEST(AngleDansLeSens, TableDeCas) {
    const CasAngle cas[] = {
        {1, 0, 0, 1, true, 90},   {1, 0, 0, 1, false, 270}, {1, 0, 1, 0, true, 0},
        {1, 0, 1, 0, false, 0},   {1, 0, -1, 0, true, 180}, {1, 0, 0, -1, true, 270},
        {1, 0, 0, -1, false, 90}, {0, 2, -2, 0, true, 90},  {-3, 0, 0, 3, false, 90},
    };
    for (const CasAngle& c : cas) {
        EXPECT_EQ(angleDansLeSens(c.xA, c.yA, c.xB, c.yB, c.direct), c.attendu)
            << c.xA << "," << c.yA << " -> " << c.xB << "," << c.yB;
    }
}

// Les nœuds du réseau triangulaire sont ceux que la grille dessine : tous à 2/√3 de leurs six
// voisins, les rangs verticaux aux abscisses entières.
TEST(NoeudTriangulaire, VoisinsAEgaleDistance) {
    double x0 = 0;
    double y0 = 0;
    noeudTriangulaire(0, 0, x0, y0);
    EXPECT_EQ(x0, 0);
    EXPECT_EQ(y0, 0);
    const int voisins[][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, -1}, {-1, 1}};
    for (const auto& v : voisins) {
        double x = 0;
        double y = 0;
        noeudTriangulaire(v[0], v[1], x, y);
        EXPECT_NEAR(std::hypot(x, y), 2 / std::sqrt(3.0), 1e-12);
        EXPECT_EQ(x, std::round(x));
    }
}

// ---- Le tirage de 590 ----

TEST(AnglesAuCentre, ChaqueTirageAccepteEstValide) {
    int acceptes = 0;
    for (int i = 0; i < 15; ++i) {
        for (int j = 0; j < 15; ++j) {
            exo5ch14::AnglesAuCentre a{};
            if (!exo5ch14::anglesAuCentre(i, j, a)) {
                continue;
            }
            ++acceptes;
            EXPECT_EQ(a.boc + a.aoc + a.aob, 360);
            for (const int v : {a.boc, a.aoc, a.aob}) {
                EXPECT_GE(v, 20);
                EXPECT_LE(v, 160);
                EXPECT_EQ(v % 2, 0);
            }
        }
    }
    EXPECT_GT(acceptes, 0);
}

// ---- Les placements jugés par le correcteur ----

struct CasImage {
    const char* nom;
    int index;
    int question;
    double x, y;
    Tverdict verdict;
    std::vector<std::string> messages;
    bool cercleMontre;
};

class ImagesPoint : public ExercicesEssai, public testing::WithParamInterface<CasImage> {};

TEST_P(ImagesPoint, VerdictEtMessages) {
    const CasImage& c = GetParam();
    lancer(c.index, c.question);
    placerPoint(*d.zoneFigure, "B", c.x, c.y);
    validerReponse(d);
    EXPECT_EQ(d.codeVerdict, c.verdict);
    const std::vector<std::string> t = textes(*d.zoneSolution);
    for (const std::string& m : c.messages) {
        EXPECT_NE(std::find(t.begin(), t.end(), m), t.end()) << "message absent : " << m;
    }
    const int cercle = indiceObjet(*d.zoneFigure, "C1");
    ASSERT_GT(cercle, 0);
    EXPECT_EQ(d.zoneFigure->objet(cercle)->visible, c.cercleMontre);
    if (c.verdict == Tverdict::faux) {
        // Un nouvel essai cache de nouveau le cercle.
        BoutonReessayerClick(d);
        EXPECT_FALSE(d.zoneFigure->objet(cercle)->visible);
    }
}

const double r3 = std::sqrt(3.0);

INSTANTIATE_TEST_SUITE_P(
    Chapitre14, ImagesPoint,
    testing::Values(
        // 576 question 2 : A nœud (−4, 0) du réseau, en (0 ; −8/√3), 120° dans le sens
        // indirect : l'image est en (−4 ; 4/√3). B au bon nœud, au bon rayon mais tourné dans
        // l'autre sens (240° dans le sens de la flèche), puis au mauvais rayon.
        CasImage{"t576Juste", 576, 2, -4, 4 / r3, Tverdict::exact, {}, false},
        CasImage{"t576MauvaisNoeud",
                 576,
                 2,
                 4,
                 4 / r3,
                 Tverdict::faux,
                 {"Actuellement, B est l'image de A par la rotation de centre O et d'angle 240° "
                  "dans le sens de la flèche."},
                 false},
        CasImage{"t576MauvaisRayon",
                 576,
                 2,
                 1,
                 1 / r3,
                 Tverdict::faux,
                 {"B n'est pas à la même distance que A du centre O de la rotation.",
                  "B ne peut donc pas être l'image de A par une rotation de centre O."},
                 true},
        CasImage{"q577AutreSens",
                 577,
                 1,
                 2,
                 -3,
                 Tverdict::faux,
                 {"Actuellement, B est l'image de A par la rotation de centre O et d'angle 270° "
                  "dans le sens de la flèche."},
                 false},
        CasImage{"q577Juste", 577, 1, -2, 3, Tverdict::exact, {}, false},
        CasImage{"c575Juste", 575, 1, 0, 6, Tverdict::exact, {}, false}),
    [](const testing::TestParamInfo<CasImage>& i) { return i.param.nom; });

} // namespace
