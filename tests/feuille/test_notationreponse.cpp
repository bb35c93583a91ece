// Le corrigé imprimé écrit la réponse tapée en notation mathématique : racine, exposant,
// fraction, liste ; une lecture donne l'intervalle accepté à la française.

#include "content/feuilles/notationreponse.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// One case: the test's name, the answer as the pupil types it, and the marked-up text that
// notationDeReponse must return for it.
struct CasNotation {
    const char* nom;
    const char* tapee;
    const char* balisee;
};

class NotationDeReponse : public testing::TestWithParam<CasNotation> {};

TEST_P(NotationDeReponse, EcritureMathematique) {
    EXPECT_EQ(notationDeReponse(GetParam().tapee), GetParam().balisee);
}

// Each case runs as its own test, named from its nom field. The last case checks that a lone
// slash, with nothing on either side, comes back unchanged.
INSTANTIATE_TEST_SUITE_P(
    Cas, NotationDeReponse,
    testing::Values(CasNotation{"Entier", "35", "35"}, CasNotation{"Decimal", "27,29", "27,29"},
                    CasNotation{"Racine", "rac(29)", "$429$4"},
                    CasNotation{"RacineMultipliee", "8-2rac(15)", "8 - 2$415$4"},
                    CasNotation{"Carre", "x^2-2x+1", "x$02$1 - 2x + 1"},
                    CasNotation{"ExposantParenthese", "2^(n+1)", "2$0n + 1$1"},
                    CasNotation{"Fraction", "7/16", "$F7;16;"},
                    CasNotation{"FractionNegative", "-3/4", "-$F3;4;"},
                    CasNotation{"RacineSurEntier", "rac(14)/2", "$F$414$4;2;"},
                    CasNotation{"FractionDeParentheses", "(x+1)/(x-1)", "$Fx + 1;x - 1;"},
                    CasNotation{"Liste", "-rac(7);rac(7)", "-$47$4 ; $47$4"},
                    CasNotation{"Pi", "2pi", "2$~p"}, CasNotation{"BarreSeule", "/", "/"}),
    [](const testing::TestParamInfo<CasNotation>& info) { return std::string(info.param.nom); });

TEST(IntervalleAccepte, BornesAuxDecimalesUtiles) {
    // 0.525 ± 0.025001 spans about 0.499999 to 0.550001, and the test expects two decimals with a
    // comma: 0,50 and 0,55.
    EXPECT_EQ(intervalleAccepte(0.525, 0.025001), "de 0,50 à 0,55");
    EXPECT_EQ(intervalleAccepte(1.225, 0.025001), "de 1,20 à 1,25");
    // With a tolerance of 1.8, one decimal is expected: 78 − 1.8 = 76.2 and 78 + 1.8 = 79.8.
    EXPECT_EQ(intervalleAccepte(78, 1.8), "de 76,2 à 79,8");
    EXPECT_EQ(intervalleAccepte(12, 0.5), "de 11,5 à 12,5");
}

} // namespace
