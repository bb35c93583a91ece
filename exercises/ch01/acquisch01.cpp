/*
 * Holds the chapter 1 « acquis » exercises, indices 2 to 7, as constant tables and hands them out
 * as one span. Each entry of `exercices` points to a consigne and to its own question array. Index
 * 2 fills `questionsCases`, a choice among labelled boxes, each with an explanation. Indices 3 to
 * 7 fill `questions`, where each question pairs an expected expression with a written solution.
 * consigneReduire serves both 3 and 4, and consigneDevelopper, from consignesch01.h, serves 6 and
 * 7. Every table has static storage and is only read, so no call order is needed.
 */
#include "exercises/ch01/acquisch01.h"

#include "exercises/ch01/consignesch01.h"

namespace exo5ch01 {

namespace {

using enum TgenreReponse;

// Index 2 : « Reconnaître une somme, un produit ». L'élève choisit les expressions écrites
// sous la forme d'une somme (question 1) ou d'un produit (question 2) ; une case mal choisie
// est expliquée, aucune solution n'est écrite.
constexpr LigneTexte consigneSommeProduit[] = {
    {2, "Parmi les expressions ci$-dessous, indiquer celles"}};

// Two questions of six boxes each, and in both exactly three boxes set .juste. In question 1 these
// are the sums 3 x + 4, x (x + 1) + 7 and 3(x + 2) + 5(x + 3); in question 2 the products (x +
// 6)(x -6), (2 x -3)² and x(5 -2 x). Boxes that omit .juste keep its default. Six boxes per
// question equal the 2 × 3 cells of index 2's grid. .demiLargeur grows with the label, from 3 for
// "3 x + 4" to 8 for "3(x * 2)  -5(x * 3)", so a new or longer label needs a value in step with
// its width.
constexpr QuestionCases sommeOuProduit[] = {
    {.enonce = {{3, "qui sont écrites sous la forme d'une somme."}},
     .cases = {{.etiquette = "3 x + 4",
                .demiLargeur = 3,
                .juste = true,
                .explication = "3 x + 4 est la somme de 3 x et de 4."},
               {.etiquette = "x (3 + x)",
                .demiLargeur = 3.5,
                .explication = "x (3 + x) est le produit de x par 3 + x."},
               {.etiquette = "x (x + 1) + 7",
                .demiLargeur = 5,
                .juste = true,
                .explication = "x (x + 1) + 7 est la somme de x (x + 1) et de 7."},
               {.etiquette = "(x + 3) (x + 5)",
                .demiLargeur = 5,
                .explication = "(x + 3) (x + 5) est le produit de x + 3  par  x + 5."},
               {.etiquette = "(3 x + 1)²",
                .demiLargeur = 4,
                .explication = "(3 x + 1)² est le produit de 3 x + 1  par  3 x + 1."},
               {.etiquette = "3(x + 2) + 5(x + 3)",
                .demiLargeur = 7,
                .juste = true,
                .explication = "3(x + 2) + 5(x + 3) est la somme de 3(x + 2) et de 5(x + 3)."}}},
    {.enonce = {{3, "qui sont écrites sous la forme d'un produit."}},
     .cases = {{.etiquette = "(x + 6)(x -6)",
                .demiLargeur = 5,
                .juste = true,
                .explication = "(x + 6)(x -6) est le produit de x + 6  par  x -6."},
               {.etiquette = "(2 x -3)²",
                .demiLargeur = 4,
                .juste = true,
                .explication = "(2 x -3)² est le produit de 2 x -3  par  2 x -3."},
               {.etiquette = "(x + 1)(x + 2) -1",
                .demiLargeur = 7,
                .explication = "(x + 1)(x + 2) -1 est la somme de (x + 1)(x + 2)  et de -1."},
               {.etiquette = "3(x * 2)  -5(x * 3)",
                .demiLargeur = 8,
                .explication = "3(x * 2)  -5(x * 3) est la somme de 3(x * 2) et de -5(x * 3)."},
               {.etiquette = "x(5 -2 x)",
                .demiLargeur = 4,
                .juste = true,
                .explication = "x(5 -2 x) est le produit de x par  5 -2 x."},
               {.etiquette = "x + 3 (x + 4)",
                .demiLargeur = 5,
                .explication = "x + 3 (x + 4) est la somme de x  et de 3 (x + 4)"}}},
};

// ---- Réduire, supprimer des parenthèses, développer (réponses développées réduites) ----

constexpr LigneTexte consigneReduire[] = {{2, "Réduire l'expression A."}};

// Index 3 : « Réduire une somme, une différence ».
constexpr QuestionSaisie reduireSomme[] = {
    {.enonce = {{3.5, "A = 2 a -3 b + 8 -5 a + 7 b -13"}},
     .champs = {texteAttendu(developpee, "-3a+4b-5", "ab")},
     .solution = {{2.5, "A = 2 a -5 a -3 b + 7 b + 8 -13 = -3 a + 4 b -5"}}},
    {.enonce = {{3.5, "A = 5 x + 3 -2 x + 4"}},
     .champs = {texteAttendu(developpee, "3x+7", "x")},
     .solution = {{2.5, "A = 5 x -2 x + 3 + 4 = 3 x + 7"}}},
    {.enonce = {{3.5, "A = 7 y -4 + y -9 y + 1"}},
     .champs = {texteAttendu(developpee, "-y-3", "y")},
     .solution = {{2.5, "A = 7 y + y -9 y -4 + 1 = -y -3"}}},
    {.enonce = {{3.5, "A = 3 x² + 5 x -x² + 2 -7 x"}},
     .champs = {texteAttendu(developpee, "2x^2-2x+2", "x")},
     .solution = {{2.5, "A = 3 x² -x² + 5 x -7 x + 2 = 2 x² -2 x + 2"}}},
    {.enonce = {{3.5, "A = 4 a + 6 b -a -6 b + 2"}},
     .champs = {texteAttendu(developpee, "3a+2", "ab")},
     .solution = {{2.5, "A = 4 a -a + 6 b -6 b + 2 = 3 a + 2"}}},
    {.enonce = {{3.5, "A = x² -3 x + 5 -4 x² + 3 x -8"}},
     .champs = {texteAttendu(developpee, "-3x^2-3", "x")},
     .solution = {{2.5, "A = x² -4 x² -3 x + 3 x + 5 -8 = -3 x² -3"}}},
    {.enonce = {{3.5, "A = 2 x y -5 x + 3 y -x y + 4 x -y"}},
     .champs = {texteAttendu(developpee, "xy-x+2y", "xy")},
     .solution = {{2.5, "A = 2 x y -x y -5 x + 4 x + 3 y -y = x y -x + 2 y"}}},
    {.enonce = {{3.5, "A = 3,5 a -2 b + 1,5 -4 a + 2,5 b -3"}},
     .champs = {texteAttendu(developpee, "-0,5a+0,5b-1,5", "ab")},
     .solution = {{2.5, "A = 3,5 a -4 a -2 b + 2,5 b + 1,5 -3 = -0,5 a + 0,5 b -1,5"}}},
};

// Index 4 : « Réduire un produit ».
constexpr QuestionSaisie reduireProduit[] = {
    {.enonce = {{3.5, "A = 3 x * 5 x"}},
     .champs = {texteAttendu(developpee, "15x^2", "x")},
     .solution = {{2.5, "A = 3 * 5 * x * x = 15 x²"}}},
    {.enonce = {{3.5, "A = -2 a * 4 a"}},
     .champs = {texteAttendu(developpee, "-8a^2", "a")},
     .solution = {{2.5, "A = -2 * 4 * a * a = -8 a²"}}},
    {.enonce = {{3.5, "A = 4 x² * 3 x"}},
     .champs = {texteAttendu(developpee, "12x^3", "x")},
     .solution = {{2.5, "A = 4 * 3 * x² * x = 12 x$03$1"}}},
    {.enonce = {{3.5, "A = -3 y * (-5 y)"}},
     .champs = {texteAttendu(developpee, "15y^2", "y")},
     .solution = {{2.5, "A = (-3) * (-5) * y * y = 15 y²"}}},
    {.enonce = {{3.5, "A = 2 a * 3 b * (-4 a)"}},
     .champs = {texteAttendu(developpee, "-24a^2b", "ab")},
     .solution = {{2.5, "A = 2 * 3 * (-4) * a * a * b = -24 a² b"}}},
};

// Index 5 : la consigne tient sur deux lignes, l'expression vient dessous.
constexpr LigneTexte consigneParentheses[] = {{2, "Supprimer les parenthèses, puis"},
                                              {3.3, "réduire l'expression A."}};

// Index 5 : « Simplifier et réduire, série 1 » (supprimer des parenthèses).
constexpr QuestionSaisie supprimerParentheses[] = {
    {.enonce = {{4.7, "A = (2 x + 3) + (x -8)"}},
     .champs = {texteAttendu(developpee, "3x-5", "x")},
     .solution = {{2.5, "A = 2 x + 3 + x -8 = 3 x -5"}}},
    {.enonce = {{4.7, "A = (5 x -2) -(3 x + 4)"}},
     .champs = {texteAttendu(developpee, "2x-6", "x")},
     .solution = {{2.5, "A = 5 x -2 -3 x -4 = 2 x -6"}}},
    {.enonce = {{4.7, "A = (4 a + 1) -(a -7)"}},
     .champs = {texteAttendu(developpee, "3a+8", "a")},
     .solution = {{2.5, "A = 4 a + 1 -a + 7 = 3 a + 8"}}},
    {.enonce = {{4.7, "A = -(3 y -5) + (2 y -6)"}},
     .champs = {texteAttendu(developpee, "-y-1", "y")},
     .solution = {{2.5, "A = -3 y + 5 + 2 y -6 = -y -1"}}},
    {.enonce = {{4.7, "A = (x² -3 x + 1) -(2 x² -x -4)"}},
     .champs = {texteAttendu(developpee, "-x^2-2x+5", "x")},
     .solution = {{2.5, "A = x² -3 x + 1 -2 x² + x + 4 = -x² -2 x + 5"}}},
    {.enonce = {{4.7, "A = (3 a -2 b) -(5 a -b) + (a + 4 b)"}},
     .champs = {texteAttendu(developpee, "-a+3b", "ab")},
     .solution = {{2.5, "A = 3 a -2 b -5 a + b + a + 4 b = -a + 3 b"}}},
    {.enonce = {{4.7, "A = 2 x -(x² + 3 x -5) -(4 -x²)"}},
     .champs = {texteAttendu(developpee, "-x+1", "x")},
     .solution = {{2.5, "A = 2 x -x² -3 x + 5 -4 + x² = -x + 1"}}},
};

// Index 6 : « Développer k (a + b) ou k (a -b) ».
constexpr QuestionSaisie developperKab[] = {
    {.enonce = {{3.5, "A = 8 x + 7 -3 (x + 2)"}},
     .champs = {texteAttendu(developpee, "5x+1", "x")},
     .solution = {{2.5, "A = 8 x + 7 -3 x -6 = 5 x + 1"}}},
    {.enonce = {{3.5, "A = 5 (2 x -3) + 4 x"}},
     .champs = {texteAttendu(developpee, "14x-15", "x")},
     .solution = {{2.5, "A = 10 x -15 + 4 x = 14 x -15"}}},
    {.enonce = {{3.5, "A = 3 x (x + 4) -5 x"}},
     .champs = {texteAttendu(developpee, "3x^2+7x", "x")},
     .solution = {{2.5, "A = 3 x² + 12 x -5 x = 3 x² + 7 x"}}},
    {.enonce = {{3.5, "A = 7 -2 (3 a -4)"}},
     .champs = {texteAttendu(developpee, "-6a+15", "a")},
     .solution = {{2.5, "A = 7 -6 a + 8 = -6 a + 15"}}},
    {.enonce = {{3.5, "A = -4 y (2 y -1) + 3 y²"}},
     .champs = {texteAttendu(developpee, "-5y^2+4y", "y")},
     .solution = {{2.5, "A = -8 y² + 4 y + 3 y² = -5 y² + 4 y"}}},
    {.enonce = {{3.5, "A = 2 (x + 3) + 5 (x -1)"}},
     .champs = {texteAttendu(developpee, "7x+1", "x")},
     .solution = {{2.5, "A = 2 x + 6 + 5 x -5 = 7 x + 1"}}},
    {.enonce = {{3.5, "A = 3 (2 a -b) -2 (a -4 b)"}},
     .champs = {texteAttendu(developpee, "4a+5b", "ab")},
     .solution = {{2.5, "A = 6 a -3 b -2 a + 8 b = 4 a + 5 b"}}},
    {.enonce = {{3.5, "A = x (x -5) -3 (x² -2 x + 1)"}},
     .champs = {texteAttendu(developpee, "-2x^2+x-3", "x")},
     .solution = {{2.5, "A = x² -5 x -3 x² + 6 x -3 = -2 x² + x -3"}}},
};

// Index 7 : « Développer (a+b)(c+d) ».
constexpr QuestionSaisie developperDoubleProduit[] = {
    {.enonce = {{3.5, "A = (x + 1) (y + 2)"}},
     .champs = {texteAttendu(developpee, "xy+2x+y+2", "xy")},
     .solution = {{2.5, "A = x * y + x * 2 + 1 * y + 1 * 2 = x y + 2 x + y + 2"}}},
    {.enonce = {{3.5, "A = (x + 3) (x + 5)"}},
     .champs = {texteAttendu(developpee, "x^2+8x+15", "x")},
     .solution = {{2.5, "A = x² + 5 x + 3 x + 15 = x² + 8 x + 15"}}},
    {.enonce = {{3.5, "A = (2 a -1) (a + 4)"}},
     .champs = {texteAttendu(developpee, "2a^2+7a-4", "a")},
     .solution = {{2.5, "A = 2 a² + 8 a -a -4 = 2 a² + 7 a -4"}}},
    {.enonce = {{3.5, "A = (3 y -2) (y -5)"}},
     .champs = {texteAttendu(developpee, "3y^2-17y+10", "y")},
     .solution = {{2.5, "A = 3 y² -15 y -2 y + 10 = 3 y² -17 y + 10"}}},
    {.enonce = {{3.5, "A = (x -2 y) (3 x + y)"}},
     .champs = {texteAttendu(developpee, "3x^2-5xy-2y^2", "xy")},
     .solution = {{2.5, "A = 3 x² + x y -6 x y -2 y² = 3 x² -5 x y -2 y²"}}},
    {.enonce = {{3.5, "A = (4 -x) (2 x -3)"}},
     .champs = {texteAttendu(developpee, "-2x^2+11x-12", "x")},
     .solution = {{2.5, "A = 8 x -12 -2 x² + 3 x = -2 x² + 11 x -12"}}},
};

constexpr Texercice exercices[] = {
    {.index = 2,
     .titre = "Reconnaître une somme, un produit",
     .cadre = {3.5, 41},
     .consigne = consigneSommeProduit,
     .questionsCases = sommeOuProduit,
     .grille = {.lignes = 2, .colonnes = 3, .largeur = 600, .nombreCases = 9}},
    {.index = 3,
     .titre = "Réduire une somme, une différence",
     .bareme = 3,
     .cadre = {4, 31},
     .consigne = consigneReduire,
     .questions = reduireSomme,
     .aideSaisie = true},
    {.index = 4,
     .titre = "Réduire un produit",
     .bareme = 3,
     .cadre = {4, 22},
     .consigne = consigneReduire,
     .questions = reduireProduit,
     .aideSaisie = true},
    {.index = 5,
     .titre = "Simplifier et réduire, série 1",
     .bareme = 2,
     .cadre = {5.5, 30},
     .consigne = consigneParentheses,
     .questions = supprimerParentheses,
     .aideSaisie = true},
    {.index = 6,
     .titre = "Développer k (a + b) ou k (a -b)",
     .bareme = 3,
     .cadre = {4.5, 31},
     .consigne = consigneDevelopper,
     .questions = developperKab,
     .aideSaisie = true},
    {.index = 7,
     .titre = "Développer (a+b)(c+d)",
     .bareme = 3,
     .cadre = {4.5, 31},
     .consigne = consigneDevelopper,
     .questions = developperDoubleProduit,
     .aideSaisie = true},
};

} // namespace

// Returns the table as a read-only span of six exercises. The array sits in an unnamed namespace
// with static storage, so the span stays valid for the whole run and every call returns the same
// data. Its const element type keeps callers from changing an entry.
std::span<const Texercice> exercicesAcquis() {
    // The array converts implicitly to std::span<const Texercice>, which takes its size from the
    // array, so entries added or removed above need no change here.
    return exercices;
}

} // namespace exo5ch01
