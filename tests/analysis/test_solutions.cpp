/*
 * Checks how typed answers are analysed. analyserSolution classifies one text in place, filling a
 * form code, its value and whether it can be simplified. lireListeSolutions splits a semicolon
 * list into entries numbered from 1, optionally sorted, with a duplicate flag and a list state.
 * Further tests fix the 40-character limit on an element, the reading of typographic signs, and
 * how tabulerCourbe samples an expression into defined and undefined points.
 */
#include "analysis/expressions/solutions.h"
#include "analysis/expressions/tabulationcourbe.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using analexpr::Tsolution;

struct CasSolution {
    const char* nom;
    const char* texte;
    // The cases use 2 for integers, 3 for decimals, 4 for fractions, 5 for fractions with a
    // decimal part, 10 for other expressions such as rac(2) and 2+1, and 1 for unreadable text.
    int forme;
    double valeur;
    // True when the written form has a simpler one, as for 2/4, 3/1, 1,5/2 and 0/5.
    bool simplifiable;
};

class Solution : public testing::TestWithParam<CasSolution> {};

TEST_P(Solution, FormeEtValeur) {
    const CasSolution& c = GetParam();
    Tsolution s;
    s.texte = c.texte;
    // Fills forme, valeur and simplifiable from texte.
    analexpr::analyserSolution(s);
    EXPECT_EQ(s.forme, c.forme);
    EXPECT_EQ(s.simplifiable, c.simplifiable);
    // Unreadable answers carry no meaningful value, so it is not compared.
    if (s.forme != Tsolution::illisible) {
        EXPECT_NEAR(s.valeur, c.valeur, 1e-12);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Elements, Solution,
    testing::Values(
        CasSolution{"entier", "-3", 2, -3, false}, CasSolution{"decimal", "2,5", 3, 2.5, false},
        CasSolution{"fraction", "1/2", 4, 0.5, false},
        CasSolution{"fractionReductible", "2/4", 4, 0.5, true},
        CasSolution{"fractionSurUn", "3/1", 4, 3, true},
        CasSolution{"fractionDecimale", "1,5/2", 5, 0.75, true},
        // « 0/5 » se simplifie en 0, sans division par zéro.
        CasSolution{"zeroSurCinq", "0/5", 4, 0, true}, CasSolution{"zero", "0", 2, 0, false},
        CasSolution{"racine", "rac(2)", 10, 1.4142135623730951, false},
        CasSolution{"somme", "2+1", 10, 3, false}, CasSolution{"lettre", "x", 1, 0, false},
        CasSolution{"divisionParZero", "1/0", 1, 0, false},
        CasSolution{"racineDeNegatif", "rac(-4)", 1, 0, false},
        CasSolution{"infini", "((9p9)p9)p9", 1, 0, false},
        CasSolution{"puissancesEnChaine", "2^2^3", 1, 0, false},
        CasSolution{"moinsTypographique", "\u22123", 2, -3, false},
        CasSolution{"quinzeChiffres", "999999999999999/3", 4, 333333333333333, true}),
    [](const auto& info) { return std::string(info.param.nom); });

// Entries run from index 1 to nombreSolutions inclusive.
std::vector<double> valeurs(const analexpr::TlisteSolutions& l) {
    std::vector<double> v;
    for (int i = 1; i <= l.nombreSolutions; ++i) {
        v.push_back(l.solutions[i].valeur);
    }
    return v;
}

TEST(Liste, TriEtDoublon) {
    analexpr::TlisteSolutions l;
    // With true the list is sorted ascending, -3 before 2, and each entry keeps its own text. With
    // false the typed order stays.
    analexpr::lireListeSolutions(l, "2 ; -3", true);
    EXPECT_EQ(l.etatListe, 0);
    EXPECT_EQ(valeurs(l), (std::vector<double>{-3, 2}));
    EXPECT_EQ(l.solutions[1].texte, "-3");
    EXPECT_FALSE(l.doublon);

    analexpr::lireListeSolutions(l, "2 ; -3", false);
    EXPECT_EQ(valeurs(l), (std::vector<double>{2, -3}));

    // Two equal values set doublon.
    analexpr::lireListeSolutions(l, "1;1", true);
    EXPECT_TRUE(l.doublon);
}

TEST(Liste, ListesVidesEtFormesDeSeparateurs) {
    analexpr::TlisteSolutions l;
    // Each call resets the list: after earlier lists, these texts still give zero entries. "Pas de
    // solution" in any letter case or in the plural, an empty text, and separators alone all mean
    // an empty answer without error.
    for (const char* vide :
         {"pas de solution", "Pas De Solution", "pas de solutions", "", ";", " ; "}) {
        analexpr::lireListeSolutions(l, vide, true);
        EXPECT_EQ(l.nombreSolutions, 0) << vide;
        EXPECT_EQ(l.etatListe, 0) << vide;
    }
    // Empty elements, whether leading or trailing, are skipped.
    analexpr::lireListeSolutions(l, "1;2;;", true);
    EXPECT_EQ(l.nombreSolutions, 2);
    EXPECT_EQ(l.etatListe, 0);
    analexpr::lireListeSolutions(l, ";1/2;rac(2)", true);
    EXPECT_EQ(l.nombreSolutions, 2);
    EXPECT_EQ(l.solutions[2].forme, Tsolution::expression);
}

TEST(Liste, TropDElementsOuIllisible) {
    analexpr::TlisteSolutions l;
    analexpr::lireListeSolutions(l, "1;2;3;4;5;6;7;8;9;10", true);
    EXPECT_EQ(l.etatListe, 0);
    EXPECT_EQ(l.nombreSolutions, 10);
    // An eleventh element sets state 2, and only the first ten are kept.
    analexpr::lireListeSolutions(l, "1;2;3;4;5;6;7;8;9;10;11", true);
    EXPECT_EQ(l.etatListe, 2);
    EXPECT_EQ(l.nombreSolutions, 10);
    // Les éléments lus avant l'élément illisible restent.
    analexpr::lireListeSolutions(l, "1;2;x;4", true);
    EXPECT_EQ(l.etatListe, 2);
    // The unreadable x counts as the third entry and reading stops there, so 4 is never read.
    EXPECT_EQ(l.nombreSolutions, 3);
    EXPECT_EQ(l.solutions[1].valeur, 1);
    EXPECT_FALSE(l.doublon);
}

// « 50+0+…+0-45 » vaut 5 mais ses 40 premiers caractères valent 50 : un élément trop long
// est illisible, jamais jugé sur son début.
const std::string cinqEn43Caracteres = [] {
    // Nineteen "+0" after "50" make 40 characters worth 50. The final "-45" brings the text to 43
    // characters worth 5.
    std::string t = "50";
    for (int i = 0; i < 19; ++i) {
        t += "+0";
    }
    return t + "-45";
}();

TEST(Liste, ElementTropLongIllisibleSansCoupe) {
    ASSERT_EQ(cinqEn43Caracteres.size(), 43u);
    analexpr::TlisteSolutions l;
    analexpr::lireListeSolutions(l, "1;" + cinqEn43Caracteres, false);
    EXPECT_EQ(l.etatListe, analexpr::TlisteSolutions::elementTropLong);
    // The overlong element keeps its full text and is flagged tropLong and unreadable.
    EXPECT_EQ(l.solutions[2].texte, cinqEn43Caracteres);
    EXPECT_TRUE(l.solutions[2].tropLong);
    EXPECT_EQ(l.solutions[2].forme, Tsolution::illisible);

    analexpr::lireListeSolutions(l, std::string(60, '1'), false);
    EXPECT_EQ(l.etatListe, analexpr::TlisteSolutions::elementTropLong);
    EXPECT_EQ(l.solutions[1].texte.size(), 60u);

    // 40 caractères exactement sont lus.
    analexpr::lireListeSolutions(l, cinqEn43Caracteres.substr(0, 40), false);
    EXPECT_EQ(l.etatListe, 0);
    EXPECT_EQ(l.solutions[1].valeur, 50);
    Tsolution borne;
    borne.texte = cinqEn43Caracteres;
    // analyserSolution applies the same limit on its own.
    analexpr::analyserSolution(borne);
    EXPECT_TRUE(borne.tropLong);
    EXPECT_EQ(borne.forme, Tsolution::illisible);
}

// Les signes qu'un clavier ou un texte copié donne sont lus comme ceux de la syntaxe.
TEST(Liste, SignesTypographiques) {
    analexpr::TlisteSolutions l;
    // Uses the U+2212 minus, the U+00F7 division sign and the U+00D7 multiplication sign. With
    // false the order stays, giving -2, 0.75 and 6.
    analexpr::lireListeSolutions(l, "\u22122 ; 3\u00F74 ; 2\u00D73", false);
    ASSERT_EQ(l.etatListe, 0);
    EXPECT_EQ(valeurs(l), (std::vector<double>{-2, 0.75, 6}));
    EXPECT_EQ(l.solutions[1].forme, Tsolution::entier);
    EXPECT_EQ(l.solutions[2].forme, Tsolution::fraction);
}

TEST(Courbe, PointsDefinisEtIndefinis) {
    // Five points across [-2, 2] fall on -2, -1, 0, 1 and 2. 1/x is undefined at 0, the third
    // point, and worth -0.5 at -2.
    const auto c = analexpr::tabulerCourbe("1/x", 5, -2, 2);
    ASSERT_EQ(c.abscisses.size(), 5u);
    EXPECT_EQ(c.nombreDefinis, 4);
    EXPECT_TRUE(c.indefini[2]);
    EXPECT_DOUBLE_EQ(c.abscisses[4], 2);
    EXPECT_DOUBLE_EQ(c.ordonnees[0], -0.5);

    // An expression that cannot be parsed defines no point.
    EXPECT_EQ(analexpr::tabulerCourbe("x+", 5, -2, 2).nombreDefinis, 0);
    // A single point sits at the lower bound 3, where x² is 9.
    const auto un = analexpr::tabulerCourbe("x²", 1, 3, 7);
    ASSERT_EQ(un.abscisses.size(), 1u);
    EXPECT_DOUBLE_EQ(un.ordonnees[0], 9);
    // A request for 500 points yields 100.
    EXPECT_EQ(analexpr::tabulerCourbe("x", 500, 0, 1).abscisses.size(), 100u);
}

} // namespace
