// Les exercices du chapitre 12 joués sans fenêtre : les correcteurs des placements sur le
// quadrillage (images par une symétrie ou une translation, vecteurs, compositions de
// symétries centrales) sur des figures mises dans des états choisis, la reprise de l'énoncé
// qui cache ce que le correcteur a montré, les secondes entrées du chapitre 14, et la place
// juste de chaque point bleu, qui doit être un point construit de la figure. Les réponses
// modèles de toutes les questions sont vérifiées par « calvane-banc parcours --chapitre 12 ».

#include "analysis/jugement/verdict.h"
#include "core/controles/bouton.h"
#include "core/controles/controlesfenetre.h"
#include "display/figures/figures.h"
#include "display/zones/objetzone.h"
#include "exercises/ch12/placementsch12.h"
#include "tests/exercises/exercicesessai.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

struct Place {
    const char* nom;
    double x;
    double y;
};

class ExercicesCh12 : public ExercicesEssai {
protected:
    void placerEtSoumettre(const std::vector<Place>& points) {
        for (const Place& p : points) {
            placerPoint(*d.zoneFigure, p.nom, p.x, p.y);
        }
        validerReponse(d);
    }

    const TobjetZone* objet(const std::string& nom) const {
        for (const auto& o : d.zoneFigure->objets) {
            if (o->nom == nom) {
                return o.get();
            }
        }
        return nullptr;
    }

    bool visible(const std::string& nom) const {
        const TobjetZone* o = objet(nom);
        return o != nullptr && o->visible;
    }
};

// Les bonnes images de 474 question 1 (axe y = 1), 477 question 1 (centre (1 ; 0)),
// 480 question 1 (translation de vecteur (4 ; 3)).
const std::vector<Place> axiale1 = {{"A'", 4, 4}, {"B'", 1, -4}, {"C'", -4, -3}, {"D'", 8, -1}};

struct CasPlacement {
    const char* nom;
    int index;
    int question;
    std::vector<Place> points;
    Tverdict verdict;
    std::vector<std::string> messages;
    // Objets que le correcteur montre sur la figure.
    std::vector<std::string> montres;
};

class PlacementsCh12 : public ExercicesCh12, public testing::WithParamInterface<CasPlacement> {};

TEST_P(PlacementsCh12, VerdictEtMessages) {
    const CasPlacement& c = GetParam();
    lancer(c.index, c.question);
    placerEtSoumettre(c.points);
    EXPECT_EQ(d.codeVerdict, c.verdict);
    EXPECT_EQ(d.questionTerminee, c.verdict == Tverdict::exact);
    if (c.verdict == Tverdict::exact) {
        EXPECT_EQ(d.points, d.bareme);
        return;
    }
    EXPECT_EQ(d.essai, c.verdict == Tverdict::faux ? 2 : 1);
    const std::vector<std::string> t = textes(*d.zoneSolution);
    for (const std::string& m : c.messages) {
        EXPECT_NE(std::find(t.begin(), t.end(), m), t.end()) << "message absent : " << m;
    }
    for (const std::string& o : c.montres) {
        EXPECT_TRUE(visible(o)) << o;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Chapitre12, PlacementsCh12,
    testing::Values(
        CasPlacement{"axialeJuste", 474, 1, axiale1, Tverdict::exact, {}, {}},
        // A' laissé sur A : pas de médiatrice, et le jugement s'arrête à A même si B' est faux.
        CasPlacement{"axialeSurLePoint",
                     474,
                     1,
                     {{"A'", 4, -2}, {"B'", 0, 0}},
                     Tverdict::faux,
                     {"A et A' sont du même côté de l'axe\u00A0!"},
                     {}},
        CasPlacement{"axialeSecondPointFaux",
                     474,
                     1,
                     {{"A'", 4, 4}, {"B'", 1, -5}, {"C'", -4, -3}, {"D'", 8, -1}},
                     Tverdict::faux,
                     {"La médiatrice de [BB'] (en rouge) n'est pas l'axe de symétrie."},
                     {"[BB']", "MedB"}},
        CasPlacement{"secondeEntreeAxiale",
                     558,
                     1,
                     {{"A'", 4, -2}},
                     Tverdict::faux,
                     {"A et A' sont du même côté de l'axe\u00A0!"},
                     {}},
        CasPlacement{"centraleFaux",
                     477,
                     1,
                     {{"A'", -2, 3}},
                     Tverdict::faux,
                     {"Le milieu de [AA'] (en rouge) n'est pas le point O."},
                     {"[AA']", "IA"}},
        CasPlacement{"translationFaux",
                     480,
                     1,
                     {{"A'", -2, 5}, {"B'", 4, -1}},
                     Tverdict::faux,
                     {"Le vecteur $5BB'$1 (en rouge) n'a pas à la fois la même direction,"},
                     {"[BB']"}},
        CasPlacement{"translationJuste",
                     564,
                     4,
                     {{"A'", -1, 2}, {"B'", 2, -5}, {"C'", 6, 4}, {"D'", -3, -3}},
                     Tverdict::exact,
                     {},
                     {}},
        // 489 : D sur C, l'essai ne compte pas ; la question 5 n'accepte que D = (4 ; −2).
        CasPlacement{"vecteurNul",
                     489,
                     2,
                     {{"D", 0, 0}},
                     Tverdict::illisible,
                     {"La direction du vecteur $5CD$1 n'est pas définie."},
                     {}},
        CasPlacement{"vecteursEgaux", 489, 5, {{"D", 4, -2}}, Tverdict::exact, {}, {}},
        CasPlacement{"vecteursOpposes",
                     489,
                     5,
                     {{"D", -4, 2}},
                     Tverdict::faux,
                     {"Les vecteurs $5AB$1 et $5CD$1 n'ont pas le même sens."},
                     {}},
        CasPlacement{"longueurNonDemandee",
                     489,
                     1,
                     {{"D", -4, 2}},
                     Tverdict::faux,
                     {"Les vecteurs $5AB$1 et $5CD$1 ont la même longueur car AB = CD."},
                     {}},
        CasPlacement{"directionNonDemandee",
                     489,
                     3,
                     {{"D", 4, -2}},
                     Tverdict::faux,
                     {"Les vecteurs $5AB$1 et $5CD$1 ont la même direction car les droites "
                      "(AB) et (CD) sont parallèles."},
                     {}},
        CasPlacement{"longueurManquante",
                     489,
                     3,
                     {{"D", 2, 3}},
                     Tverdict::faux,
                     {"Les vecteurs $5AB$1 et $5CD$1 n'ont pas la même longueur car AB <> CD."},
                     {}},
        CasPlacement{"vecteurEgalNul",
                     490,
                     1,
                     {{"D", 1, -2}},
                     Tverdict::illisible,
                     {"Le vecteur $5CD$1 est nul\u00A0: il n'a pas de direction."},
                     {}},
        // 509 question 1 : N0 = (4 ; 2), seule place juste de P : (−4 ; −2).
        CasPlacement{"composeeJuste", 509, 1, {{"P", -4, -2}}, Tverdict::exact, {}, {}},
        CasPlacement{"composeeSurIntermediaire",
                     509,
                     1,
                     {{"P", 4, 2}, {"N", 4, 2}},
                     Tverdict::faux,
                     {"Le point P est mal placé."},
                     {}},
        CasPlacement{"sommeTroisVecteurs", 502, 1, {{"H", 0, -6}}, Tverdict::exact, {}, {}},
        CasPlacement{
            "rendrePossible", 486, 1, {{"D", 0, -2}, {"E", 7, 0}}, Tverdict::exact, {}, {}},
        CasPlacement{"rendrePossibleEFaux",
                     569,
                     1,
                     {{"D", 0, -2}, {"E", 6, 0}},
                     Tverdict::faux,
                     {"Le point E est mal placé."},
                     {}}),
    [](const testing::TestParamInfo<CasPlacement>& i) { return std::string(i.param.nom); });

// Réessayer cache le segment et la médiatrice montrés, et garde les points de l'élève.
TEST_F(ExercicesCh12, ReprendreCacheCeQueLeCorrecteurAMontre) {
    lancer(474, 1);
    placerEtSoumettre({{"A'", 4, 4}, {"B'", 1, -5}});
    ASSERT_TRUE(visible("MedB"));
    reessayer(d);
    EXPECT_FALSE(visible("MedB"));
    EXPECT_FALSE(visible("[BB']"));
    EXPECT_DOUBLE_EQ(ordonneeObjet(*d.zoneFigure, "B'"), -5);
    placerEtSoumettre(axiale1);
    EXPECT_EQ(d.codeVerdict, Tverdict::exact);
    EXPECT_EQ(d.points, d.bareme - 1);
}

// Chaque point bleu de chaque question a pour place juste un point construit caché de la
// figure : une construction dont un parent manque ne laisse aucun objet, et le point
// absent se lirait (0 ; 0).
TEST_F(ExercicesCh12, ChaqueCibleEstUnPointConstruit) {
    for (int index : {474, 477, 480, 486, 487, 490, 491, 493, 494, 495, 499, 500,
                      501, 502, 503, 507, 508, 509, 510, 511, 512, 513, 516, 519}) {
        const exo5ch12::ExercicePlacement* e = exo5ch12::exercicePlacement(index);
        ASSERT_NE(e, nullptr) << index;
        for (std::size_t q = 0; q < e->questions.size(); ++q) {
            lancer(index, static_cast<int>(q) + 1);
            const exo5ch12::QuestionPlacement& question = e->questions[q];
            for (int k = 0; k < 9 && question.aPlacer[k].nom != nullptr; ++k) {
                const TobjetZone* cible = objet(question.cibles[k]);
                ASSERT_NE(cible, nullptr)
                    << index << " question " << q + 1 << " " << question.cibles[k];
                EXPECT_FALSE(cible->visible) << index << " " << question.cibles[k];
            }
        }
    }
}

// Les figures à lire (réponses tapées, aucun point à placer) se passent des axes, dont les
// nombres tombaient sur leurs sommets ; celles où l'élève place des points les gardent.
TEST_F(ExercicesCh12, AxesSeulementQuandOnPlaceDesPoints) {
    for (const auto& [index, axes] :
         {std::pair{474, true}, std::pair{519, true}, std::pair{484, false}, std::pair{485, false},
          std::pair{518, false}, std::pair{568, false}}) {
        lancer(index, 1);
        ASSERT_TRUE(d.zoneFigure) << index;
        EXPECT_EQ(!d.zoneFigure->repere.sansAxes, axes) << index;
    }
}

} // namespace
