/*
 * Checks the number helpers. Reading turns typed text into a kind code with its value and fraction
 * parts, and writing produces reals, fractions and amounts in the $F markup these strings use.
 * Further tests cover integer arithmetic, near-integer reals, string operations and seeded random
 * draws. Reading and writing run as parameterised suites named by case; the rest are plain tests.
 * The random functions replay together after initialiserHasard, so each random test seeds first
 * and does not depend on earlier tests.
 */
#include "analysis/nombres/arithmetique.h"
#include "analysis/nombres/ecriturenombre.h"
#include "analysis/nombres/ecrituretranches.h"
#include "analysis/nombres/hasard.h"
#include "analysis/nombres/lecturenombre.h"
#include "analysis/texte/chaines.h"

#include <gtest/gtest.h>

#include <cmath>

#include <limits>
#include <vector>

namespace {

using nombres::LectureNombre;

// Expected reading of one text: the kind code and, for readable kinds, the value with its
// numerator and denominator.
struct CasLecture {
    const char* nom;
    const char* texte;
    // The cases pair 2 with integers, 3 with decimals, 4 with integer fractions, 5 with fractions
    // that have a decimal part, 7 with a zero denominator and 1 with unreadable text.
    int genre;
    double valeur;
    // Numerator and denominator keep their magnitudes: "-6 / 4" expects 6 and 4, while the sign
    // goes into the value -1.5.
    double numerateur;
    double denominateur;
};

class Lecture : public testing::TestWithParam<CasLecture> {};

TEST_P(Lecture, GenreEtValeur) {
    const CasLecture& c = GetParam();
    const LectureNombre lu = nombres::lireNombre(c.texte);
    EXPECT_EQ(lu.genre, c.genre);
    // Kind 1 and the zero-denominator kind 7 both count as unreadable, so their value parts are
    // not compared.
    EXPECT_EQ(lu.estIllisible(), c.genre == 1 || c.genre == 7);
    if (!lu.estIllisible()) {
        // EXPECT_DOUBLE_EQ allows a few units in the last place, which is enough for 12/18
        // computed by division.
        EXPECT_DOUBLE_EQ(lu.valeur, c.valeur);
        EXPECT_DOUBLE_EQ(lu.numerateur, c.numerateur);
        EXPECT_DOUBLE_EQ(lu.denominateur, c.denominateur);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Nombres, Lecture,
    testing::Values(
        CasLecture{"decimalNegatifAvecBlancs", "- 3,50", 3, -3.5, 3.5, 1},
        CasLecture{"entierSigne", "+7", 2, 7, 7, 1},
        CasLecture{"decimalPoint", "2.25", 3, 2.25, 2.25, 1},
        CasLecture{"troisVirguleZero", "3,0", 3, 3, 3, 1},
        CasLecture{"denominateurNul", "3/0", 7, 0, 3, 0},
        CasLecture{"fractionDecimale", "1,5/3", 5, 0.5, 1.5, 3},
        CasLecture{"fractionEntiers", "12/18", 4, 12.0 / 18, 12, 18},
        CasLecture{"fractionNegative", "-6 / 4", 4, -1.5, 6, 4},
        CasLecture{"zeroSurCinq", "0/5", 4, 0, 0, 5}, CasLecture{"vide", "", 1, 0, 0, 1},
        // 15 chiffres se lisent exactement (au-delà de 32 bits).
        CasLecture{"quinzeChiffres", "123456789012345", 2, 123456789012345.0, 123456789012345.0, 1},
        CasLecture{"seizeChiffres", "1234567890123456", 1, 0, 0, 1},
        CasLecture{"pointFinal", "3.", 1, 0, 0, 1}, CasLecture{"virguleInitiale", ",5", 1, 0, 0, 1},
        CasLecture{"deuxSeparateurs", "1,2.3", 1, 0, 0, 1},
        CasLecture{"signeSeul", "-", 1, 0, 0, 1},
        CasLecture{"notationScientifique", "3,5e4", 1, 0, 0, 1},
        CasLecture{"deuxBarres", "1/2/3", 1, 0, 0, 1}),
    [](const auto& info) { return std::string(info.param.nom); });

// Comma and point both work as the decimal separator, and surrounding blanks are ignored. Text
// that is not a number gives 0.
TEST(Lecture, TexteVersReel) {
    EXPECT_DOUBLE_EQ(nombres::texteVersReel("3,25"), 3.25);
    EXPECT_DOUBLE_EQ(nombres::texteVersReel(" -0.5 "), -0.5);
    EXPECT_DOUBLE_EQ(nombres::texteVersReel("abc"), 0);
}

// The output of a formatting call, paired with its expected text.
struct CasEcriture {
    const char* nom;
    // Computed while the parameter list is built rather than in the test body, so the test only
    // compares strings.
    std::string obtenu;
    std::string attendu;
};

// texteReel keeps at most 11 decimals, so 1/3 gives 0.33333333333. Negative zero and -1e-13 print
// as 0 with no sign. texteReelSigne puts "+ " before positives only. texteArrondi rounds 2.5 to 3,
// drops trailing zeros even when 40 decimals are asked, and writes 1.5e12, -2e11 and 2.5e-12 as "m
// x 10^(e)". texteDecimalesFixes scales its integer by the decimal count, so 520 with 2 decimals
// gives 5,20. texteEuros shows two decimals unless the amount is whole.
class Ecriture : public testing::TestWithParam<CasEcriture> {};

TEST_P(Ecriture, Texte) {
    EXPECT_EQ(GetParam().obtenu, GetParam().attendu);
}

// texteFraction moves a negative sign in front of the $F markup and, when its last argument is
// true, reduces by the gcd: 6/−4 gives −$F3;2;, and 4/2 gives 2. signesDevantLesFractions moves a
// denominator's minus, whether ASCII or U+2212, in front of the fraction. It cancels a preceding
// minus and swaps + and −, and leaves alone a negative numerator over a positive denominator,
// non-numeric denominators and an unterminated fraction. texteEntierTranches groups digits by
// threes. texteFacteur puts negative and fractional factors in parentheses.
INSTANTIATE_TEST_SUITE_P(
    Nombres, Ecriture,
    testing::Values(
        CasEcriture{"reelDixieme", nombres::texteReel(0.1), "0.1"},
        CasEcriture{"reelTiers", nombres::texteReel(1.0 / 3), "0.33333333333"},
        CasEcriture{"reelNegatif", nombres::texteReel(-2.5), "-2.5"},
        CasEcriture{"reelEntier", nombres::texteReel(12), "12"},
        CasEcriture{"virguleDemi", nombres::texteReelVirgule(0.5), "0,5"},
        CasEcriture{"virguleZeroNegatif", nombres::texteReelVirgule(-0.0), "0"},
        CasEcriture{"virguleQuasiZeroNegatif", nombres::texteReelVirgule(-1e-13), "0"},
        CasEcriture{"signePositif", nombres::texteReelSigne(3), "+ 3"},
        CasEcriture{"signeNegatif", nombres::texteReelSigne(-2), "-2"},
        CasEcriture{"signeZero", nombres::texteReelSigne(0), "0"},
        CasEcriture{"arrondiPi", nombres::texteArrondi(2, 3.14159), "3.14"},
        CasEcriture{"arrondiMoitie", nombres::texteArrondi(0, 2.5), "3"},
        CasEcriture{"arrondiNegatifNul", nombres::texteArrondi(2, -0.001), "0"},
        CasEcriture{"arrondiEntier", nombres::texteArrondi(1, 7), "7"},
        CasEcriture{"arrondiTiers", nombres::texteArrondi(3, 1.0 / 3), "0.333"},
        CasEcriture{"arrondiGrand", nombres::texteArrondi(2, 1.5e12), "1.5 x 10^(12)"},
        CasEcriture{"arrondiTresGrand", nombres::texteArrondi(2, 1.23e15), "1.23 x 10^(15)"},
        // Un double inexact montre ses 18 chiffres significatifs, correctement arrondis.
        CasEcriture{"arrondiTresPetit", nombres::texteArrondi(11, 2.5e-12),
                    "2.49999999999999985 x 10^(-12)"},
        CasEcriture{"arrondiGrandNegatif", nombres::texteArrondi(0, -2e11), "-2 x 10^(11)"},
        CasEcriture{"arrondiDecimalesBornees", nombres::texteArrondi(40, 0.5), "0.5"},
        CasEcriture{"arrondiVirgule", nombres::texteArrondiVirgule(2, -3.14159), "-3,14"},
        CasEcriture{"decimalesFixesZeroFinal", nombres::texteDecimalesFixes(520, 2), "5,20"},
        CasEcriture{"decimalesFixesPetit", nombres::texteDecimalesFixes(-5, 3), "-0,005"},
        CasEcriture{"decimalesFixesNul", nombres::texteDecimalesFixes(0, 1), "0,0"},
        CasEcriture{"decimalesFixesEntier", nombres::texteDecimalesFixes(42, 0), "42"},
        CasEcriture{"decimalesFixesDix", nombres::texteDecimalesFixes(100, 1), "10,0"},
        CasEcriture{"eurosDemi", nombres::texteEuros(12.5), "12,50 €"},
        CasEcriture{"eurosEntier", nombres::texteEuros(3), "3 €"},
        CasEcriture{"eurosArrondi", nombres::texteEuros(0.456), "0,46 €"},
        CasEcriture{"eurosQuatre", nombres::texteEuros(4), "4 €"},
        CasEcriture{"eurosDixieme", nombres::texteEuros(4.1), "4,10 €"},
        CasEcriture{"normaliserZeros", nombres::normaliserDecimal("007,500"), "7,5"},
        CasEcriture{"normaliserPoint", nombres::normaliserDecimal(".5"), "0,5"},
        CasEcriture{"normaliserZero", nombres::normaliserDecimal("0,0"), "0"},
        CasEcriture{"normaliserBlancs", nombres::normaliserDecimal(" 1 000,20 "), "1000,2"},
        CasEcriture{"fractionReduiteNegative", nombres::texteFraction(6, -4, true), "-$F3;2;"},
        CasEcriture{"fractionCompletee", nombres::texteFraction(1, 12, false), "$F 1;12;"},
        CasEcriture{"fractionEntiere", nombres::texteFraction(4, 2, true), "2"},
        CasEcriture{"fractionNonReduite", nombres::texteFraction(4, 2, false), "$F4;2;"},
        CasEcriture{"fractionDeuxSignes", nombres::texteFraction(-3, -4, false), "$F3;4;"},
        CasEcriture{"fractionNulle", nombres::texteFraction(0, 5, true), "0"},
        CasEcriture{"fractionSigne", nombres::texteFractionSigne(1, 2, false), "+ $F1;2;"},
        CasEcriture{"fractionSigneNegative", nombres::texteFractionSigne(-7, 1, false), "-7"},
        CasEcriture{"signeDenominateurDevant",
                    nombres::signesDevantLesFractions("x = $F9;-2; = -4,5"), "x = -$F9;2; = -4,5"},
        CasEcriture{"signeDenominateurDeuxSignes",
                    nombres::signesDevantLesFractions("x = $F-10;-6; = $F5;3;"),
                    "x = $F10;6; = $F5;3;"},
        CasEcriture{"signeDenominateurDecimal",
                    nombres::signesDevantLesFractions("a = $F3;-0,5; = -6"), "a = -$F3;0,5; = -6"},
        CasEcriture{"signeDenominateurTypographique",
                    nombres::signesDevantLesFractions("$F 3;\u22127;"), "-$F 3;7;"},
        CasEcriture{"signeDenominateurApresMoins", nombres::signesDevantLesFractions("= -$F3;-7;"),
                    "= $F3;7;"},
        CasEcriture{"signeDenominateurSoustraction",
                    nombres::signesDevantLesFractions("2 - $F3;-7; et 2 -$F1;-2;"),
                    "2 + $F3;7; et 2 +$F1;2;"},
        CasEcriture{"signeDenominateurAddition", nombres::signesDevantLesFractions("x + $F1;-2;"),
                    "x - $F1;2;"},
        CasEcriture{"signeDenominateurAbsent",
                    nombres::signesDevantLesFractions("$F-3;7; $r$: (-4)$n $FAM;AB;"),
                    "$F-3;7; $r$: (-4)$n $FAM;AB;"},
        CasEcriture{"signeDenominateurImbrique",
                    nombres::signesDevantLesFractions("$W$F1;2;\\-3\\ $F1;-;"),
                    "$W$F1;2;\\-3\\ $F1;-;"},
        CasEcriture{"signeDenominateurTronque", nombres::signesDevantLesFractions("$F3;-7"),
                    "$F3;-7"},
        CasEcriture{"tranchesCinqChiffres", nombres::texteEntierTranches(54054), "54 054"},
        CasEcriture{"tranchesNegatif", nombres::texteEntierTranches(-1234567), "-1 234 567"},
        CasEcriture{"tranchesTroisChiffres", nombres::texteEntierTranches(999), "999"},
        CasEcriture{"tranchesQuatreChiffres", nombres::texteEntierTranches(1000), "1 000"},
        CasEcriture{"tranchesZero", nombres::texteEntierTranches(0), "0"},
        CasEcriture{"coefficientMoinsUn", nombres::texteCoefficient(-2, 2, true), "-"},
        CasEcriture{"coefficientUn", nombres::texteCoefficient(3, 3, true), ""},
        CasEcriture{"facteurPositif", nombres::texteFacteur(3, 1, false), " * 3"},
        CasEcriture{"facteurNegatif", nombres::texteFacteur(-2, 1, false), " * (-2)"},
        CasEcriture{"facteurFraction", nombres::texteFacteur(-1, 2, false), " * (-$F1;2; )"}),
    [](const auto& info) { return std::string(info.param.nom); });

// pgcd ignores signs, returns the other argument when one is 0, and returns 0 for (0, 0). The
// value 600851475143 needs more than 32 bits. reductible is true for 0/5, which reduces to 0, but
// false for 0/1, already in lowest terms, and for 0/0.
TEST(Arithmetique, PgcdEtReductibleSansDivisionParZero) {
    EXPECT_EQ(nombres::pgcd(12, 18), 6);
    EXPECT_EQ(nombres::pgcd(18, 12), 6);
    EXPECT_EQ(nombres::pgcd(-12, 18), 6);
    EXPECT_EQ(nombres::pgcd(0, 5), 5);
    EXPECT_EQ(nombres::pgcd(5, 0), 5);
    EXPECT_EQ(nombres::pgcd(0, 0), 0);
    EXPECT_EQ(nombres::pgcd(600851475143, 6857), 6857);
    EXPECT_TRUE(nombres::reductible(6, 4));
    EXPECT_FALSE(nombres::reductible(3, 4));
    // « 0/5 » s'écrit 0 : la fraction se simplifie, sans diviser par zéro.
    EXPECT_TRUE(nombres::reductible(0, 5));
    EXPECT_FALSE(nombres::reductible(0, 1));
    EXPECT_FALSE(nombres::reductible(0, 0));
}

TEST(Arithmetique, Diviseurs) {
    EXPECT_EQ(nombres::nombreDiviseurs(1), 1);
    // 12 has the six divisors 1, 2, 3, 4, 6 and 12, and 36 has nine. 12 and 18 share 1, 2, 3 and
    // 6, the divisors of their gcd 6. Zero gives 0 in both counts.
    EXPECT_EQ(nombres::nombreDiviseurs(12), 6);
    EXPECT_EQ(nombres::nombreDiviseurs(36), 9);
    EXPECT_EQ(nombres::nombreDiviseurs(0), 0);
    EXPECT_EQ(nombres::nombreDiviseursCommuns(12, 18), 4);
    EXPECT_EQ(nombres::nombreDiviseursCommuns(0, 18), 0);
    EXPECT_EQ(nombres::maximum(-3, 2), 2);
}

TEST(Arithmetique, ReelsPresqueEntiers) {
    // estEntier accepts a gap of 1e-11 but not 1e-7, and presqueEgaux accepts 1e-10 but not 1e-8.
    // estCarreParfait rejects negatives. entierNonCarre needs a whole number that is not a square,
    // so 1, 9 and 2.5 all fail.
    EXPECT_TRUE(nombres::estEntier(3.00000000001));
    EXPECT_FALSE(nombres::estEntier(3.0000001));
    EXPECT_TRUE(nombres::estCarreParfait(49));
    EXPECT_FALSE(nombres::estCarreParfait(-4));
    EXPECT_TRUE(nombres::entierNonCarre(8));
    EXPECT_FALSE(nombres::entierNonCarre(1));
    EXPECT_FALSE(nombres::entierNonCarre(9));
    EXPECT_FALSE(nombres::entierNonCarre(2.5));
    EXPECT_TRUE(nombres::presqueEgaux(1, 1 + 1e-10));
    EXPECT_FALSE(nombres::presqueEgaux(1, 1 + 1e-8));
    EXPECT_EQ(nombres::arrondiEntier(2.5), 3);
    EXPECT_EQ(nombres::arrondiEntier(2.49999), 2);
    // Halves round toward positive infinity: 2.5 gives 3 and -2.5 gives -2.
    EXPECT_EQ(nombres::arrondiEntier(-2.5), -2);
}

// Une valeur attendue a-t-elle une écriture décimale finie (au plus dix décimales) ? Les
// arrondis de son calcul ne comptent pas, une fraction comme 8/3 ou 1/7 n'en a pas.
TEST(Arithmetique, DecimalFini) {
    // 0.1 + 0.2 carries binary error yet counts as finite. 1/1024 = 0.0009765625 and 0.0000000001
    // each use exactly ten decimals.
    for (const double x :
         {0.0, 2.5, -0.125, 0.1 + 0.2, 1.0 / 1024, 123456789.25, 1e12, 0.0000000001}) {
        EXPECT_TRUE(nombres::estDecimalFini(x)) << x;
    }
    // 4√5 = 8,944271909999158… : ses décimales au-delà de la dixième sont presque nulles.
    for (const double x : {8.0 / 3, -7.0 / 3, 1.0 / 7, 1.0 / 3e5, 1.4142135623730951, 1.0 / 65536,
                           4 * std::sqrt(5.0)}) {
        // 1/65536 = 0.0000152587890625 needs sixteen decimals, more than ten, so it fails like the
        // repeating fractions.
        EXPECT_FALSE(nombres::estDecimalFini(x)) << x;
    }
    // Infinity and NaN have no decimal writing.
    EXPECT_FALSE(nombres::estDecimalFini(std::numeric_limits<double>::infinity()));
    EXPECT_FALSE(nombres::estDecimalFini(std::numeric_limits<double>::quiet_NaN()));
}

TEST(Chaines, Operations) {
    // The no-break space U+00A0 counts as a blank, like the ASCII space.
    EXPECT_EQ(nombres::supprimerBlancs(" 1 2\u00A03 "), "123");
    EXPECT_EQ(nombres::rognerBlancs("  a b  "), "a b");
    // ASCII letters are uppercased while é is left as is.
    EXPECT_EQ(nombres::majuscules("pas de Solution é"), "PAS DE SOLUTION é");
    // The run of four separators collapses to a single one, not to the two that one left-to-right
    // pass would leave.
    EXPECT_EQ(nombres::remplacerTout("1;;;;2", ";;", ";"), "1;2");
    // Un remplacement qui contient son motif ne boucle pas sans fin.
    EXPECT_EQ(nombres::remplacerTout("a-a", "a", "aa"), "aa-aa");
    EXPECT_EQ(nombres::supprimerCaracteres("[AB)", "()[]"), "AB");
    EXPECT_EQ(nombres::supprimerCaracteres("x²é", "²"), "xé");
}

TEST(Hasard, UneGraineRejoueLesMemesTirages) {
    // Draws integers and reals alternately and stores the integers as doubles, so one vector
    // compares the whole interleaved sequence.
    const auto tirer = [] {
        std::vector<double> tirages;
        for (int i = 0; i < 50; ++i) {
            tirages.push_back(static_cast<double>(nombres::hasardEntier(7)));
            tirages.push_back(nombres::hasardReel());
        }
        return tirages;
    };
    // Reseeding with the same value must replay the sequence exactly, and a different seed must
    // change it.
    nombres::initialiserHasard(42);
    const auto premiers = tirer();
    nombres::initialiserHasard(42);
    EXPECT_EQ(tirer(), premiers);
    nombres::initialiserHasard(43);
    EXPECT_NE(tirer(), premiers);
}

TEST(Hasard, TiragesDansLeursBornes) {
    nombres::initialiserHasard(7);
    // Counts per value from -2 to 2, indexed by n + 2.
    std::vector<int> vus(5, 0);
    for (int i = 0; i < 2000; ++i) {
        const auto n = nombres::hasardEntre(-2, 2);
        // ASSERT stops the test before an out-of-range n could index past the vector.
        ASSERT_GE(n, -2);
        ASSERT_LE(n, 2);
        ++vus[static_cast<std::size_t>(n + 2)];
        const double r = nombres::hasardReel();
        ASSERT_GE(r, 0);
        ASSERT_LT(r, 1);
    }
    for (int compte : vus) {
        // 2000 draws over five values average 400 each, so requiring more than 300 for each value
        // is a loose check of uniformity.
        EXPECT_GT(compte, 300);
    }
    // An upper bound of 0 gives 0.
    EXPECT_EQ(nombres::hasardEntier(0), 0);
}

} // namespace
