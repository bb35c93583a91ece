// Le chapitre 7 joué sans fenêtre : les systèmes tirés pour la combinaison (contraintes sur
// beaucoup de graines, solution exacte, cas de l'énoncé où x = -3/19), l'écriture d'une
// équation en x et y, les multiplicateurs de l'énoncé guidé, et le correcteur des couples
// (289, 290) qui explique chaque case cochée à tort. Les mathématiques de chaque question sont
// vérifiées par verifier_systemes.py, les réponses modèles par
// « calvane-banc parcours --chapitre 7 ».

#include "analysis/nombres/hasard.h"
#include "exercises/ch07/combinaisonch07.h"
#include "exercises/commun/questionsaisie.h"
#include "tests/exercises/exercicesessai.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <initializer_list>
#include <string>
#include <vector>

namespace {

using exo5ch07::equationXY;
using exo5ch07::SystemeCombinaison;
using exo5ch07::systemeConvenable;
using exo5ch07::tirerSystemeCombinaison;

bool contient(const std::vector<std::string>& textes, const std::string& morceau) {
    return std::any_of(textes.begin(), textes.end(),
                       [&](const std::string& t) { return t.find(morceau) != std::string::npos; });
}

// ---- Tirage des systèmes de la combinaison ----

TEST(SystemesCombinaison, ChaqueTirageRespecteSesContraintesEtSaSolution) {
    for (std::uint64_t graine = 1; graine <= 3000; ++graine) {
        nombres::initialiserHasard(graine);
        const SystemeCombinaison s = tirerSystemeCombinaison();
        SCOPED_TRACE(graine);
        ASSERT_TRUE(systemeConvenable(s));
        EXPECT_TRUE(s.a >= 2 && s.a <= 8 && s.d >= 2 && s.d <= 8);
        EXPECT_TRUE(std::abs(s.b) >= 2 && std::abs(s.b) <= 7);
        EXPECT_TRUE(std::abs(s.c) >= 2 && std::abs(s.c) <= 7);
        EXPECT_TRUE(s.e != 0 && std::abs(s.e) <= 8 && s.f != 0 && std::abs(s.f) <= 8);
        // x = X / Δ et y = Y / Δ vérifient les deux équations (multipliées par Δ).
        const std::int64_t delta = s.determinant();
        EXPECT_EQ(s.a * s.numerateurX() + s.b * s.numerateurY(), s.e * delta);
        EXPECT_EQ(s.c * s.numerateurX() + s.d * s.numerateurY(), s.f * delta);
    }
}

TEST(SystemesCombinaison, LesSystemesDegeneresSontRefuses) {
    struct Cas {
        SystemeCombinaison s;
        const char* pourquoi;
    };
    const Cas cas[] = {
        {{3, 2, -5, 3, 1, 3}, nullptr},
        {{2, 3, 4, 6, 1, 1}, "déterminant nul"},
        {{3, 1, -5, 3, 1, 3}, "|b| < 2"},
        {{3, 2, 0, 3, 1, 3}, "c nul"},
        {{4, 2, -5, 3, 1, 3}, "(a, b) non premiers entre eux"},
        {{3, 2, -5, 5, 1, 3}, "(c, d) non premiers entre eux"},
        {{3, 2, 6, 7, 1, 3}, "(a, c) non premiers entre eux"},
        {{3, 2, -5, 4, 1, 3}, "(b, d) non premiers entre eux"},
        {{3, 2, -5, 3, 0, 3}, "e nul"},
        {{3, 2, -5, 3, 2, 3}, "x nul : e d = f b"},
        {{3, 2, -5, 3, 3, -5}, "y nul : a f = c e"},
    };
    for (const Cas& c : cas) {
        EXPECT_EQ(systemeConvenable(c.s), c.pourquoi == nullptr)
            << (c.pourquoi ? c.pourquoi : "système convenable");
    }
}

TEST(SystemesCombinaison, EquationEcriteSansCoefficientUnNiSigneDouble) {
    EXPECT_EQ(equationXY(3, 2, 1), "3 x + 2 y = 1");
    EXPECT_EQ(equationXY(-5, -1, 3), "-5 x -y = 3");
    EXPECT_EQ(equationXY(1, -7, -8), "x -7 y = -8");
    EXPECT_EQ(equationXY(-1, 1, 0), "-x + y = 0");
}

// ---- Exercices joués ----

class ExercicesCh07 : public ExercicesEssai {
protected:
    // Coche exactement les cases données.
    void cocher(std::initializer_list<int> cochees) {
        for (int n = 1; n <= d.nombreCases; ++n) {
            d.cases[n].choisie = false;
        }
        for (int n : cochees) {
            d.cases[n].choisie = true;
        }
    }

    std::vector<std::string> messages() const {
        std::vector<std::string> t;
        for (const auto& l : textesSolution()) {
            t.push_back(l.texte);
        }
        return t;
    }

    // Remplace le système tiré de 303 par celui de l'énoncé a = 3, b = 2, c = -5, d = 3,
    // e = 1, f = 3 (déterminant 19), comme l'aurait posé le tirage.
    void poserSysteme19() {
        lancer(303);
        auto& n = d.zoneEnonce->entiers;
        n[0] = 3;
        n[1] = 2;
        n[2] = -5;
        n[3] = 3;
        n[4] = 1;
        n[5] = 3;
        attendreNombre(d, 1, -3.0 / 19);
        attendreNombre(d, 2, 14.0 / 19);
    }
};

TEST_F(ExercicesCh07, Combinaison303JugeLesFractionsExactes) {
    struct Cas {
        const char* x;
        const char* y;
        Tverdict verdict;
    };
    const Cas cas[] = {
        // Un arrondi de la valeur exacte est refusé sans compter l'essai.
        {"-3/19", "14/19", Tverdict::exact},    {"-0,158", "14/19", Tverdict::malEcrit},
        {"-6/38", "14/19", Tverdict::malEcrit}, {"-3/19", "0,737", Tverdict::malEcrit},
        {"-0,159", "14/19", Tverdict::faux},    {"3/19", "14/19", Tverdict::faux},
    };
    for (const Cas& c : cas) {
        poserSysteme19();
        EXPECT_EQ(d.reponseAttendue[1].texte(), "-3/19");
        EXPECT_EQ(d.reponseAttendue[2].texte(), "14/19");
        repondre({c.x, c.y});
        EXPECT_EQ(d.codeVerdict, c.verdict) << c.x << " ; " << c.y;
    }
}

TEST_F(ExercicesCh07, Combinaison303SolutionEliminePuisReduit) {
    poserSysteme19();
    donnerSolution(d);
    const std::vector<std::string> t = messages();
    EXPECT_TRUE(contient(t, "On a donc 19 x = -3"));
    EXPECT_TRUE(contient(t, "D'où : x = -$F 3;19;"));
    EXPECT_TRUE(contient(t, "On a donc 19 y = 14"));
    EXPECT_TRUE(contient(t, "D'où : y = $F14;19;"));
    // x : l'équation 1 multipliée par d = 3, l'équation 2 par -b = -2.
    EXPECT_TRUE(contient(t, "9 x + 6 y = 3\\10 x -6 y = -6"));
    // y : l'équation 1 multipliée par -c = 5, l'équation 2 par a = 3.
    EXPECT_TRUE(contient(t, "15 x + 10 y = 5\\-15 x + 9 y = 9"));
    EXPECT_TRUE(contient(t, "le couple ( -$F 3;19; ; $F14;19; )."));
}

TEST_F(ExercicesCh07, Combinaison302DonneLesMultiplicateurs) {
    nombres::initialiserHasard(7);
    lancer(302);
    const auto& n = d.zoneEnonce->entiers;
    const std::vector<std::string> t = textes(*d.zoneEnonce);
    const auto multiplier = [](int m, int equation) {
        return "Multiplier par " + std::to_string(m) + " les deux membres de l'équation " +
               std::to_string(equation) + ".";
    };
    EXPECT_TRUE(contient(t, "a. " + multiplier(n[3], 1)));
    EXPECT_TRUE(contient(t, "   " + multiplier(-n[1], 2)));
    EXPECT_TRUE(contient(t, "b. " + multiplier(-n[2], 1)));
    EXPECT_TRUE(contient(t, "   " + multiplier(n[0], 2)));
}

TEST_F(ExercicesCh07, CouplesUneCaseMalJugeeEstExpliquee) {
    lancer(290);
    ASSERT_EQ(d.nombreCases, 6);
    // La seule case juste de la première question est (2 ; 3), la deuxième.
    cocher({1, 2});
    validerReponse(d);
    EXPECT_EQ(d.codeVerdict, Tverdict::faux);
    const std::vector<std::string> t = messages();
    EXPECT_TRUE(contient(t, "le couple (1\u00A0; 4) n'est pas solution du système."));
    EXPECT_FALSE(contient(t, "Un couple solution n'a pas été coché."));
}

TEST_F(ExercicesCh07, CouplesUneCaseOublieeEstSignaleeSansEtreNommee) {
    lancer(289);
    // Solutions de 3 x + 2 y = 12 : (2 ; 3), (4 ; 0) et (-2 ; 9), cases 1, 3 et 4.
    cocher({1, 3});
    validerReponse(d);
    EXPECT_EQ(d.codeVerdict, Tverdict::faux);
    const std::vector<std::string> t = messages();
    EXPECT_TRUE(contient(t, "Un couple solution n'a pas été coché."));
    EXPECT_FALSE(contient(t, "(-2\u00A0; 9)"));
}

TEST_F(ExercicesCh07, CouplesAuPlusTroisExplications) {
    lancer(290);
    // Les cinq couples faux cochés, le seul couple solution (2 ; 3) oublié.
    cocher({1, 3, 4, 5, 6});
    validerReponse(d);
    EXPECT_EQ(d.codeVerdict, Tverdict::faux);
    const std::vector<std::string> t = messages();
    const auto n = std::count_if(t.begin(), t.end(), [](const std::string& s) {
        return s.find("n'est pas solution du système.") != std::string::npos;
    });
    EXPECT_EQ(n, 3);
    EXPECT_TRUE(contient(t, "Un couple solution n'a pas été coché."));
}

TEST_F(ExercicesCh07, CouplesJustesExacts) {
    lancer(290, 2);
    // (1 ; -0,5), la quatrième case, est la seule solution du second système.
    cocher({4});
    validerReponse(d);
    EXPECT_EQ(d.codeVerdict, Tverdict::exact);
}

} // namespace
