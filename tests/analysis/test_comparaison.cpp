/*
 * Table tests for analexpr::comparerExpressions: each row gives the response, the expected
 * expression, the allowed letters and a genre as a plain int, and the returned code, cast to int,
 * must equal the row's code. Three suites share the one Code test. Accepted rows all expect 0,
 * refused rows expect other codes, and the evaluation-failure rows check that undefined values at
 * test points never make two expressions count as equal. Each generated test takes its name from
 * the row's nom, so names must be distinct within a suite.
 */
#include "analysis/expressions/comparaison.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct CasComparaison {
    const char* nom;
    const char* reponse;
    const char* attendue;
    // Every letter the answer may use; "" for purely numeric rows, where a letter such as "y"
    // against "x" in lettreInconnue is refused.
    const char* lettres;
    // Stored as int and cast to TgenreReponse at the call, so a row can hold any value.
    int typeReponse;
    // Compared with the int value of the returned code.
    int code;
};

class Comparaison : public testing::TestWithParam<CasComparaison> {};

TEST_P(Comparaison, Code) {
    const CasComparaison& c = GetParam();
    // The tolerance 1e-9 is the same for every row; the grandsCoefficients rows show that large
    // values are compared with a relative margin, yet a difference of one unit is still caught.
    EXPECT_EQ(
        static_cast<int>(analexpr::comparerExpressions(c.reponse, c.attendue, c.lettres, 1e-9,
                                                       static_cast<TgenreReponse>(c.typeReponse))),
        c.code);
}

// The same pair can pass under one genre and fail under another: "(x+1)(x+1)" against "(x+1)^2" is
// accepted with 16, while "(x-1)(x+1)" against "x²-1" with 17 gives 5 in Refusees. Rows with three
// or more letters check that the expressions are compared on every letter, including permuted sums
// such as a-b+c-d against a-d+c-b. zeroSeul accepts "0" for "x-x", which evaluates to 0
// everywhere.
INSTANTIATE_TEST_SUITE_P(
    Acceptees, Comparaison,
    testing::Values(
        CasComparaison{"developpee", "10x^2+13x-3", "(2x+3)(5x-1)", "x", 17, 0},
        CasComparaison{"factorisee", "(2x+3)(5x-1)", "10x^2+13x-3", "x", 16, 0},
        CasComparaison{"carreFactorise", "(x+1)^2", "(x+1)^2", "x", 16, 0},
        CasComparaison{"produitFactorise", "(x+1)(x+1)", "(x+1)^2", "x", 16, 0},
        CasComparaison{"sansParentheses", "x²-1", "(x-1)(x+1)", "x", 18, 0},
        CasComparaison{"racineDeHuit", "rac(8)", "2rac(2)", "", 14, 0},
        CasComparaison{"fractionIrreductible", "3/4", "0,75", "", 14, 0},
        CasComparaison{"cubeNonSimplifiable", "x^3", "x*x*x", "x", 14, 0},
        CasComparaison{"deuxLettres", "x²-y²", "(x-y)(x+y)", "xy", 17, 0},
        CasComparaison{"troisLettres", "z+y+x", "x+y+z", "xyz", 14, 0},
        CasComparaison{"quatreLettres", "a+b+c+d", "d+c+b+a", "abcd", 14, 0},
        CasComparaison{"sixLettres", "ac+ad+bc+bd-ef", "(a+b)(c+d)-fe", "abcdef", 14, 0},
        CasComparaison{"quatreLettresPermutees", "a-b+c-d", "a-d+c-b", "abcd", 14, 0},
        CasComparaison{"troisLettresQuotient", "1/(z+y+x)", "1/(x+y+z)", "xyz", 43, 0},
        // Une grande valeur attendue admet l'écart relatif des arrondis.
        CasComparaison{"grandsCoefficients", "999970000299999x^3+29999400003x^2+299997x+1",
                       "(99999x+1)^3", "x", 14, 0},
        CasComparaison{"grandsCoefficientsDeveloppee",
                       "999970000299999x^3+29999400003x^2+299997x+1",
                       "1+299997x+29999400003x^2+999970000299999x^3", "x", 17, 0},
        CasComparaison{"puissanceDePuissanceEntreParentheses", "(x^2)^3", "x^6", "x", 14, 0},
        CasComparaison{"signesTypographiques", "\u22122x\u00D7x+x\u00B3\u00F73", "-2x^2+x^3/3", "x",
                       43, 0},
        CasComparaison{"lettreAuDenominateurPermise", "1/x", "2/(2x)", "x", 43, 0},
        CasComparaison{"racinesNonCombinables", "rac(2)+rac(3)", "rac(3)+rac(2)", "", 14, 0},
        CasComparaison{"zeroSeul", "0", "x-x", "x", 14, 0}),
    [](const auto& info) { return std::string(info.param.nom); });

// A parse failure of the response gives 2 ("x+" and ""), and of the expected side gives 16
// ("attendueIncorrecte"). nulAuxEntiers adds x(x²-1)(x²-4)(x²-9)(x²-16)(x²-25), which is 0 at 0,
// ±1, ±2, ±3, ±4 and ±5, so only a non-integer point tells it from "x". The same "1/x" gets 4 here
// with genre 14, but 0 with 43 in lettreAuDenominateurPermise. Chained powers such as "x^2^3" get
// their own code, 19, instead of being read either way. The last four rows show that 10x/4 is
// refused as reducible while 3x/4 is accepted.
INSTANTIATE_TEST_SUITE_P(
    Refusees, Comparaison,
    testing::Values(
        CasComparaison{"malEcrite", "x+", "x", "x", 14, 2},
        // Avec trois lettres ou plus, la valeur est comparée en tous les points.
        CasComparaison{"troisLettresValeurFausse", "7", "x+y+z", "xyz", 14, 3},
        CasComparaison{"troisLettresAutreQuotient", "1/(x-y)", "1/(x+y+z)", "xyz", 43, 3},
        CasComparaison{"troisLettresSomme", "x+y+z", "2x", "xyz", 14, 3},
        CasComparaison{"quatriemeLettreOubliee", "a+b+c", "a+b+c+d", "abcd", 14, 3},
        // Un terme nul en tous les entiers d'essai est vu hors de la grille.
        CasComparaison{"nulAuxEntiers", "x+x(x²-1)(x²-4)(x²-9)(x²-16)(x²-25)", "x", "x", 14, 3},
        CasComparaison{"nulAuxEntiersFactorisee", "x+x(x²-1)(x²-4)(x²-9)(x²-16)(x²-25)", "x", "x",
                       16, 3},
        CasComparaison{"nulAuxEntiersDeveloppee", "x+x(x²-1)(x²-4)(x²-9)(x²-16)(x²-25)", "x", "x",
                       17, 3},
        CasComparaison{"nulAuxEntiersDeuxLettres", "x+y+(x-y)(x²-1)(y²-4)", "x+y", "xy", 14, 3},
        // Une erreur d'une unité reste vue malgré la tolérance relative.
        CasComparaison{"grandsCoefficientsFaux", "999970000299999x^3+29999400003x^2+299997x+2",
                       "(99999x+1)^3", "x", 14, 3},
        CasComparaison{"constanteGrandeFausse", "123456789,1", "123456789", "", 14, 3},
        CasComparaison{"puissancesEnChaine", "x^2^3", "x^6", "x", 14, 19},
        CasComparaison{"puissancesEnChaineFacteur", "2x^3^2", "2x^9", "x", 14, 19},
        CasComparaison{"vide", "", "x", "x", 14, 2},
        CasComparaison{"valeurFausse", "x+2", "x+1", "x", 14, 3},
        CasComparaison{"constanteFausse", "3", "2", "", 14, 3},
        CasComparaison{"lettreAuDenominateur", "1/x", "1/x", "x", 14, 4},
        CasComparaison{"nonDeveloppee", "(x-1)(x+1)", "x²-1", "x", 17, 5},
        CasComparaison{"opposeDeSomme", "-(x+1)", "-x-1", "x", 17, 5},
        CasComparaison{"tropDeTermes", "x+x+1", "2x+1", "x", 17, 6},
        CasComparaison{"termeNulEnTrop", "x²-1+0", "x²-1", "x", 17, 6},
        CasComparaison{"sommeNonFactorisee", "x²+2x+1", "(x+1)^2", "x", 16, 7},
        CasComparaison{"pasAssezFactorisee", "(x²-1)(x+2)", "(x-1)(x+1)(x+2)", "x", 16, 8},
        CasComparaison{"lettreInconnue", "y", "x", "x", 14, 9},
        CasComparaison{"parentheses", "(x+1", "x+1", "x", 14, 10},
        CasComparaison{"termeNul", "x²-1+0", "x²-1", "x", 14, 11},
        CasComparaison{"deuxCoefficients", "2*3x", "6x", "x", 14, 11},
        CasComparaison{"coefficientUn", "1x", "x", "x", 14, 11},
        CasComparaison{"facteurUn", "x*1", "x", "x", 14, 11},
        CasComparaison{"fractionReductible", "6/4", "3/2", "", 14, 11},
        CasComparaison{"barreInutile", "4/2", "2", "", 14, 11},
        CasComparaison{"zeroSurCinq", "0/5", "0", "", 14, 11},
        CasComparaison{"racineDeCarre", "rac(4)", "2", "", 14, 11},
        CasComparaison{"racineDecimale", "rac(1,5)", "rac(1,5)", "", 14, 11},
        CasComparaison{"racineFractionCarree", "rac(4/9)", "2/3", "", 14, 11},
        CasComparaison{"racineFractionReductible", "rac(6/4)", "rac(6/4)", "", 14, 11},
        CasComparaison{"produitDeRacines", "rac(2)*rac(3)", "rac(6)", "", 14, 11},
        CasComparaison{"racinesSemblables", "rac(2)+rac(8)", "3rac(2)", "", 14, 11},
        CasComparaison{"moinsUnNegatif", "x-(-3)", "x+3", "x", 14, 11},
        CasComparaison{"doubleOppose", "-(-x)", "x", "x", 14, 11},
        CasComparaison{"deuxSignesMoins", "(-2)(-x)", "2x", "x", 14, 11},
        CasComparaison{"carreDUnNombre", "3²", "9", "", 14, 11},
        CasComparaison{"puissanceDeDix", "10^3", "1000", "", 14, 11},
        CasComparaison{"parenthesesInterdites", "(x²)-1", "x²-1", "x", 18, 12},
        CasComparaison{"exposant", "x^10", "x", "x", 14, 13},
        CasComparaison{"quotientProduit", "1/2x", "x/2", "x", 14, 14},
        CasComparaison{"quotientQuotient", "x/2/3", "x/6", "x", 43, 15},
        CasComparaison{"attendueIncorrecte", "x", "x+", "x", 14, 16},
        CasComparaison{"racineDeLettre", "rac(x)", "x", "x", 14, 17},
        CasComparaison{"facteurReductible", "(x+x)(x+1)", "2x(x+1)", "x", 16, 18},
        CasComparaison{"valeurApprochee", "2,6666666667", "8/3", "", 14, 20},
        CasComparaison{"racineApprochee", "1,4142135624", "rac(2)", "", 14, 20},
        CasComparaison{"coefficientApproche", "0,3333333333x+1", "x/3+1", "x", 43, 20},
        // 218, 219 : un quotient laissé non simplifié dans une écriture développée.
        CasComparaison{"monomeSurEntierReductible", "10x/4", "2,5x", "x", 17, 11},
        CasComparaison{"monomeSurCentReductible", "18x/100+1", "0,18x+1", "x", 17, 11},
        CasComparaison{"monomeSurEntierIrreductible", "3x/4", "0,75x", "x", 17, 0},
        CasComparaison{"lettreSurEntier", "x/4", "0,25x", "x", 17, 0}),
    [](const auto& info) { return std::string(info.param.nom); });

// Une évaluation qui échoue ne rend jamais deux expressions égales : ni par une valeur
// restée d'un point précédent, ni par un infini ou un NaN.
INSTANTIATE_TEST_SUITE_P(
    EchecsDEvaluation, Comparaison,
    testing::Values(CasComparaison{"divisionParZero", "1/0", "1/0", "", 43, 21},
                    CasComparaison{"divisionParZeroAvecLettre", "x/(2-2)", "x", "x", 14, 21},
                    CasComparaison{"racineDeNegatif", "rac(-4)", "rac(-4)", "", 14, 3},
                    CasComparaison{"infinis", "((9p9)p9)p9", "((9p9)p9)p9", "", 14, 3},
                    CasComparaison{"infiniContreNombre", "((9p9)p9)p9", "2", "", 14, 3},
                    CasComparaison{"nombreContreInfini", "2", "((9p9)p9)p9", "", 14, 3},
                    // En x = 1 seule la réponse échoue : ce point est sauté, les valeurs
                    // concordent ailleurs et la fraction se simplifie.
                    CasComparaison{"unPointDefaillant", "(x²-1)/(x-1)", "x+1", "x", 43, 11},
                    CasComparaison{"attendueDefaillante", "x+1", "(x²-1)/(x-1)", "x", 43, 0},
                    CasComparaison{"deuxLettresDefaillantes", "x+y", "(x²-y²)/(x-y)", "xy", 43, 0},
                    // Quatre points entiers sur onze où seule la réponse échoue : trop pour
                    // conclure à l'égalité.
                    CasComparaison{"tropDePointsDefaillants", "(x^4-5x^2+4)/((x-1)(x+1)(x-2)(x+2))",
                                   "1", "x", 43, 3},
                    // Hors de la grille, un point où une seule échoue reste une différence.
                    CasComparaison{"defaillanteHorsGrille", "(100x-37)/(100x-37)", "1", "x", 43, 3},
                    // Les deux échouent en x = 0 : ce point est sauté, les autres concordent.
                    CasComparaison{"memePointDefaillant", "1/x+1", "(1+x)/x", "x", 43, 0},
                    // Elles échouent partout : aucun point comparé, pas d'égalité.
                    CasComparaison{"partoutIndefinie", "1/(x-x)", "1/(x-x)", "x", 43, 3},
                    CasComparaison{"deuxLettresPartoutIndefinie", "1/(x-x+y-y)", "1/(x-x+y-y)",
                                   "xy", 43, 3}),
    [](const auto& info) { return std::string(info.param.nom); });

} // namespace
