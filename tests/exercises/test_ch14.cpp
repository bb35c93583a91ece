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
#include <numbers>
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

// ---- Les figures images : chaque point bleu comparé à sa réponse cachée ----

struct Place {
    const char* nom;
    double x;
    double y;
};

struct CasFigure {
    const char* nom;
    int index;
    std::vector<Place> points;
    Tverdict verdict;
    std::string message;
};

class ImagesFigures : public ExercicesEssai, public testing::WithParamInterface<CasFigure> {};

TEST_P(ImagesFigures, PremiereFauteNommee) {
    const CasFigure& c = GetParam();
    lancer(c.index, 1);
    for (const Place& p : c.points) {
        placerPoint(*d.zoneFigure, p.nom, p.x, p.y);
    }
    validerReponse(d);
    EXPECT_EQ(d.codeVerdict, c.verdict);
    if (!c.message.empty()) {
        const std::vector<std::string> t = textes(*d.zoneSolution);
        EXPECT_NE(std::find(t.begin(), t.end(), c.message), t.end())
            << "message absent : " << c.message;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Chapitre14, ImagesFigures,
    testing::Values(
        // 582 : A' (−1 ; √3) et B' (−3 ; √3) ; tout point de la demi-droite convient.
        CasFigure{
            "d582LoinSurLaDemiDroite", 582, {{"A'", -1, r3}, {"B'", -5, r3}}, Tverdict::exact, ""},
        CasFigure{"d582DemiDroiteOpposee",
                  582,
                  {{"A'", -1, r3}, {"B'", 1, r3}},
                  Tverdict::faux,
                  "Le point B' n'est pas sur l'image de la demi$-droite [AB)."},
        CasFigure{"d582OrigineConfondue",
                  582,
                  {{"A'", -1, r3}, {"B'", -1, r3}},
                  Tverdict::illisible,
                  "Les points A' et B' sont confondus."},
        // 583 : l'image de (AB) passe par (−2 ; 1) et (−3 ; 4).
        CasFigure{
            "d583DeuxAutresPoints", 583, {{"A'", -1, -2}, {"B'", -4, 7}}, Tverdict::exact, ""},
        CasFigure{"d583HorsDeLImage",
                  583,
                  {{"A'", -1, -2}, {"B'", -4, 6}},
                  Tverdict::faux,
                  "Le point B' n'est pas sur l'image de la droite (AB)."},
        // 588 : A, B, C dont l'image par la rotation de 60° est le triangle noir A'B'C'.
        CasFigure{"t588Juste",
                  588,
                  {{"A", 2, 2 / r3}, {"B", 4, 2 / r3}, {"C", 4, -2 / r3}},
                  Tverdict::exact,
                  ""},
        CasFigure{"t588ASurAPrime",
                  588,
                  {{"A", 0, 4 / r3}, {"B", 4, 2 / r3}, {"C", 4, -2 / r3}},
                  Tverdict::faux,
                  "Actuellement, A' est l'image de A par la rotation de centre O et d'angle 0° "
                  "dans le sens de la flèche."}),
    [](const testing::TestParamInfo<CasFigure>& i) { return i.param.nom; });

// ---- 593 : le triangle d'angles donnés ----

class TriangleAngles : public ExercicesEssai {
protected:
    // Les sommets sur le cercle de rayon 9 aux angles polaires donnés, puis le jugement.
    void placerSurCercle(double a, double b, double c) {
        const double degre = std::numbers::pi / 180;
        placerPoint(*d.zoneFigure, "A", 9 * std::cos(a * degre), 9 * std::sin(a * degre));
        placerPoint(*d.zoneFigure, "B", 9 * std::cos(b * degre), 9 * std::sin(b * degre));
        placerPoint(*d.zoneFigure, "C", 9 * std::cos(c * degre), 9 * std::sin(c * degre));
        validerReponse(d);
    }
    bool visible(const char* nom) const {
        return d.zoneFigure->objet(indiceObjet(*d.zoneFigure, nom))->visible;
    }
};

TEST_F(TriangleAngles, AlignesPuisHorsCerclePuisUnAngleFauxPuisJuste) {
    lancer(593);
    const int boc = d.zoneFigure->entiers[1];
    const int aoc = d.zoneFigure->entiers[2];
    const int aob = d.zoneFigure->entiers[3];
    placerPoint(*d.zoneFigure, "A", 5, 0);
    placerPoint(*d.zoneFigure, "B", 7, 0);
    placerPoint(*d.zoneFigure, "C", 9, 0);
    validerReponse(d);
    EXPECT_EQ(d.codeVerdict, Tverdict::illisible);
    EXPECT_EQ(d.essai, 1);
    BoutonReessayerClick(d);

    // L'angle ABC de ce triangle dépasse 80° : jamais l'angle demandé.
    placerPoint(*d.zoneFigure, "B", 0, 7);
    placerPoint(*d.zoneFigure, "C", -9, 0);
    validerReponse(d);
    EXPECT_EQ(d.codeVerdict, Tverdict::faux);
    std::vector<std::string> t = textes(*d.zoneSolution);
    EXPECT_NE(std::find(t.begin(), t.end(), "Les angles demandés ne sont pas respectés."), t.end());
    EXPECT_FALSE(visible("[OA]"));
    BoutonReessayerClick(d);

    // B avancé de 10° vers C : seul BAC change, de 5°.
    placerSurCercle(0, aob + 10, aob + boc);
    EXPECT_EQ(d.codeVerdict, Tverdict::faux);
    t = textes(*d.zoneSolution);
    const std::string faux = "L'angle $3BAC$1 mesure " + std::to_string(boc / 2 - 5) +
                             "° au lieu de " + std::to_string(boc / 2) + "°.";
    const std::string juste = "L'angle $3ABC$1 mesure bien " + std::to_string(aoc / 2) + "°.";
    EXPECT_NE(std::find(t.begin(), t.end(), faux), t.end()) << faux;
    EXPECT_NE(std::find(t.begin(), t.end(), juste), t.end()) << juste;
    EXPECT_TRUE(visible("[OA]"));
    BoutonReessayerClick(d);
    EXPECT_FALSE(visible("[OA]"));

    // Le triangle tourné d'un angle quelconque sur le cercle reste juste.
    placerSurCercle(40, 40 + aob, 40 + aob + boc);
    EXPECT_EQ(d.codeVerdict, Tverdict::exact);
    EXPECT_TRUE(visible("C0"));
}

// ---- 603 : la première image fausse est nommée ----

class Brevet : public ExercicesEssai {};

TEST_F(Brevet, PremiereImageFausseNommee603) {
    lancer(603);
    // Images de A (1 ; 2), B (3 ; 2), C (1 ; 5) : symétrie d'axe y = x, de centre J (−1 ; 3),
    // translation de vecteur (4 ; −3), rotation de 90° de centre O.
    const double images[4][3][2] = {{{2, 1}, {2, 3}, {5, 1}},
                                    {{-3, 4}, {-5, 4}, {-3, 1}},
                                    {{5, -1}, {7, -1}, {5, 2}},
                                    {{-2, 1}, {-2, 3}, {-5, 1}}};
    for (int k = 0; k < 4; ++k) {
        for (int s = 0; s < 3; ++s) {
            placerPoint(*d.zoneFigure, "P" + std::to_string(k) + std::to_string(s), images[k][s][0],
                        images[k][s][1]);
        }
    }
    // Le triangle bleu tourné au lieu d'être symétrique : c'est lui que le message nomme,
    // même si le vert est faux aussi.
    placerPoint(*d.zoneFigure, "P10", 3, 4);
    placerPoint(*d.zoneFigure, "P32", 0, 0);
    validerReponse(d);
    EXPECT_EQ(d.codeVerdict, Tverdict::faux);
    const std::vector<std::string> t = textes(*d.zoneSolution);
    EXPECT_NE(
        std::find(t.begin(), t.end(), "Le triangle bleu n'est pas l'image du triangle ABC par"),
        t.end());
    EXPECT_NE(std::find(t.begin(), t.end(), "la symétrie de centre J."), t.end());
    BoutonReessayerClick(d);
    placerPoint(*d.zoneFigure, "P10", -3, 4);
    placerPoint(*d.zoneFigure, "P32", -5, 1);
    validerReponse(d);
    EXPECT_EQ(d.codeVerdict, Tverdict::exact);
}

} // namespace
