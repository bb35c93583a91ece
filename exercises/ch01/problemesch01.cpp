/*
 * Defines the chapter's longer exercises as constexpr tables, in the same way as the identity
 * exercises: develop-factorise-calculate drills, word problems and exam-style exercises. Here a
 * single question holds several answer fields of mixed kinds, in a fixed order: a developed
 * expression, a factorised expression and a number from nombreAttendu. One entry points its figure
 * member at figureAires from figureairesch01.cpp. exercicesProblemes returns the whole table as a
 * span.
 */
#include "exercises/ch01/problemesch01.h"

#include "exercises/ch01/figureairesch01.h"

namespace exo5ch01 {

namespace {

using enum TgenreReponse;

// ---- Index 52 à 54 : « Développer, factoriser, calculer » (une question chacun) ----
// Les champs a et b attendent toute expression égale à A, sous la forme demandée ; la
// colonne `modele` donne cette forme pour la réponse modèle.

constexpr LigneTexte consigneDevelopperFactoriser[] = {
    {3.5, "a. Développer et réduire l'expression A."}, {5, "b. Factoriser l'expression A."}};

// Fields a and b share the same attendue, the starting expression itself, so genre alone tells the
// two forms apart, while modele holds each form's model answer. The numeric field expects 105:
// with x = 5, 2 x + 1 = 11 and 11² − 16 = 121 − 16. The factorised form agrees, since (10 + 5)(10
// − 3) = 15 * 7.
constexpr QuestionSaisie developperFactoriserCalculer1[] = {
    {.enonce = {{2, "On pose : A = (2 x + 1)² -16"},
                {6.5, "c. Calculer la valeur de A pour x = 5."}},
     .champs =
         {{.genre = developpee, .attendue = "(2x+1)^2-16", .lettres = "x", .modele = "4x^2+4x-15"},
          {.genre = factorisee,
           .attendue = "(2x+1)^2-16",
           .lettres = "x",
           .modele = "(2x+5)(2x-3)"},
          nombreAttendu(105)},
     .solution = {{2.5, "a. A = (2 x + 1)² -16 = 4 x² + 4 x + 1 -16 = 4 x² + 4 x -15"},
                  {3.8, "b. A = (2 x + 1)² -16 = (2 x + 1 + 4)(2 x + 1 -4) = (2 x + 5)(2 x -3)"},
                  {5.1, "c. Pour x = 5, on a : A = 11² -16 = 121 -16 = 105"},
                  {6.4, "   Avec la forme développée : A = 100 + 20 -15 = 105"},
                  {7.7, "   Avec la forme factorisée : A = 15 * 7 = 105"}}},
};

constexpr QuestionSaisie developperFactoriserCalculer2[] = {
    {.enonce = {{2, "On pose : A = (x + 3)² -5 (x + 3)"},
                {6.5, "c. Calculer la valeur de A pour x = 7."}},
     .champs =
         {{.genre = developpee, .attendue = "(x+3)^2-5(x+3)", .lettres = "x", .modele = "x^2+x-6"},
          {.genre = factorisee,
           .attendue = "(x+3)^2-5(x+3)",
           .lettres = "x",
           .modele = "(x+3)(x-2)"},
          nombreAttendu(50)},
     .solution = {{2.5, "a. A = (x + 3)² -5 (x + 3) = x² + 6 x + 9 -5 x -15 = x² + x -6"},
                  {3.8, "b. A = (x + 3)(x + 3) -5 (x + 3) = (x + 3)(x + 3 -5) = (x + 3)(x -2)"},
                  {5.1, "c. Pour x = 7, on a\u00A0: A = 10² -5 * 10 = 100 -50 = 50"},
                  {6.4, "   Avec la forme factorisée : A = 10 * 5 = 50"}}},
};

// Here A starts with the constant, so the developed form has a negative leading term, −x² − 2 x +
// 24, and the expected number is negative: with x = 5, 25 − 6² = −11, matching (4 − 5)(5 + 6) = −1
// * 11. The factorisation treats 25 as 5², giving [5 − (x + 1)][5 + (x + 1)] = (4 − x)(x + 6).
constexpr QuestionSaisie developperFactoriserCalculer3[] = {
    {.enonce = {{2, "On pose : A = 25 -(x + 1)²"}, {6.5, "c. Calculer la valeur de A pour x = 5."}},
     .champs =
         {{.genre = developpee, .attendue = "25-(x+1)^2", .lettres = "x", .modele = "-x^2-2x+24"},
          {.genre = factorisee, .attendue = "25-(x+1)^2", .lettres = "x", .modele = "(4-x)(x+6)"},
          nombreAttendu(-11)},
     .solution = {{2.5, "a. A = 25 -(x² + 2 x + 1) = 25 -x² -2 x -1 = -x² -2 x + 24"},
                  {3.8, "b. A = 5² -(x + 1)² = [5 -(x + 1)][5 + (x + 1)] = (4 -x)(x + 6)"},
                  {5.1, "c. Pour x = 5, on a : A = 25 -6² = 25 -36 = -11"},
                  {6.4, "   Avec la forme factorisée : A = (4 -5)(5 + 6) = -1 * 11 = -11"}}},
};

// ---- Index 55 : « Développer pour factoriser » : la forme développée est une identité ----

constexpr LigneTexte consignePourFactoriser[] = {
    {3.5, "a. Développer et réduire l'expression A."},
    {5, "b. En déduire la factorisation de l'expression A."}};

// Unlike the exercises above, each field expects one fixed string rather than the starting
// expression, and there is no numeric part. In each question the added 4 turns the product into a
// perfect square: (x + 1)(x + 5) + 4 = x² + 6 x + 5 + 4 = x² + 6 x + 9 = (x + 3)². Likewise, (2 x
// + 1)(2 x − 3) + 4 = 4 x² − 4 x − 3 + 4 = (2 x − 1)².
constexpr QuestionSaisie developperPourFactoriser[] = {
    {.enonce = {{2, "On pose : A = (x + 1)(x + 5) + 4"}},
     .champs = {texteAttendu(developpee, "x^2+6x+9", "x"),
                texteAttendu(factorisee, "(x+3)^2", "x")},
     .solution = {{2.5, "a. A = x² + 5 x + x + 5 + 4 = x² + 6 x + 9"},
                  {4, "b. A = x² + 2 * 3 * x + 3² = (x + 3)²"}}},
    {.enonce = {{2, "On pose : A = (2 x + 1)(2 x -3) + 4"}},
     .champs = {texteAttendu(developpee, "4x^2-4x+1", "x"),
                texteAttendu(factorisee, "(2x-1)^2", "x")},
     .solution = {{2.5, "a. A = 4 x² -6 x + 2 x -3 + 4 = 4 x² -4 x + 1"},
                  {4, "b. A = (2 x)² -2 * 2 x * 1 + 1² = (2 x -1)²"}}},
};

// ---- Problèmes ----

// Index 57 : « Problème - Avec des aires » ; la figure montre le terrain.
constexpr QuestionSaisie problemeAires[] = {
    {.enonce = {{2, "D'un terrain carré de côté 2 x, on a retiré un"},
                {3, "carré de côté x + 1. Déterminer en fonction"},
                {4, "de x l'aire A du terrain restant :"},
                {5, "a. sous forme développée réduite ;"},
                {6, "b. sous forme factorisée."}},
     .champs = {texteAttendu(developpee, "3x^2-2x-1", "x"),
                texteAttendu(factorisee, "(3x+1)(x-1)", "x")},
     .solution =
         {{2.5, "a. A = (2 x)² -(x + 1)² = 4 x² -(x² + 2 x + 1) = 4 x² -x² -2 x -1 = 3 x² -2 x -1"},
          {4, "b. A = (2 x)² -(x + 1)² = [(2 x) + (x + 1)][(2 x) -(x + 1)]"},
          {5.5, "   A = (2 x + x + 1)(2 x -x -1) = (3 x + 1)(x -1)"}}},
};

// Index 58 : « Problème - Avec des âges ». Chaque enfant a x + 2 ans.
constexpr QuestionSaisie problemeAges[] = {
    {.enonce = {{2, "Nous sommes x enfants qui avons tous le même âge."},
                {3, "Si nous étions deux de plus, notre nombre serait égal à notre âge."},
                {4, "Justement deux nouveaux enfants de notre âge nous rejoignent."},
                {5, "a. Donner en fonction de x la somme de nos âges, avec les deux"},
                {6, "   nouveaux, sous forme développée réduite."},
                {7, "b. L'un des nouveaux a en réalité un an de moins, que devient"},
                {8, "   alors la somme de nos âges, sous forme factorisée ?"}},
     .champs = {texteAttendu(developpee, "x^2+4x+4", "x"),
                texteAttendu(factorisee, "(x+1)(x+3)", "x")},
     .solution =
         {{2.5, "a. Notre âge est x + 2\u00A0; avec les deux nouveaux, nous sommes x + 2 enfants."},
          {3.8, "   La somme de nos âges est\u00A0: (x + 2)(x + 2) = (x + 2)² = x² + 4 x + 4"},
          {5.1, "b. La somme diminue d'un an\u00A0: (x + 2)² -1 = (x + 2)² -1² = [(x + 2) -1][(x + "
                "2) + 1]"},
          {6.4, "   La somme de nos âges est donc\u00A0: (x + 2 -1)(x + 2 + 1) = (x + 1)(x + 3)"}}},
};

// ---- Réussir le brevet ----

// Index 60 : « Brevet - Exercice 1 » : E = (3 x -1)² -81.
constexpr QuestionSaisie brevet1[] = {
    {.enonce = {{2, "On considère l'expression : E = (3 x -1)² -81"},
                {3.5, "a. Calculer la valeur de E lorsque x = 0."},
                {5, "b. Calculer la valeur de E lorsque x = $F10; 3;."},
                {6.5, "c. Factoriser E."}},
     .champs = {nombreAttendu(-80), nombreAttendu(0),
                texteAttendu(factorisee, "(3x+8)(3x-10)", "x")},
     .solution =
         {{2.5, "a. Pour x = 0\u00A0: E = (3 * 0 -1)² -81 = (-1)² -81 = 1 -81 = -80"},
          {4, "b. Pour x = $F10; 3;\u00A0: E = (3 * $F10; 3; -1)² -81 = (10 -1)² -81 = 81 -81 = 0"},
          {5.5, "c. E = (3 x -1)² -9² = [(3 x -1) + 9][(3 x -1) -9] = (3 x + 8)(3 x -10)"}}},
};

// Index 61 : « Brevet - Exercice 2 » : E = (3 x -2)² -(3 x -2)(2 x -3).
constexpr QuestionSaisie brevet2[] = {
    {.enonce = {{2, "On donne l'expression E = (3 x -2)² -(3 x -2)(2 x -3)."},
                {3.5, "a. Développer et réduire E."},
                {5, "b. Factoriser E."},
                {6.5, "c. Calculer E pour x = $F2;3;."}},
     .champs = {texteAttendu(developpee, "3x^2+x-2", "x"),
                texteAttendu(factorisee, "(3x-2)(x+1)", "x"), nombreAttendu(0)},
     .solution =
         {{2.5, "a. E = 9 x² -12 x + 4 -(6 x² -9 x -4 x + 6)"},
          {3.8, "   E = 9 x² -12 x + 4 -6 x² + 13 x -6 = 3 x² + x -2"},
          {5.1,
           "b. E = (3 x -2) [(3 x -2) -(2 x -3)] = (3 x -2)(3 x -2 -2 x + 3) = (3 x -2)(x + 1)"},
          {6.4,
           "c. Avec la forme factorisée\u00A0: E = (3 * $F2;3; -2)($F2;3; + 1) = 0 * $F5;3; = 0"}}},
};

// Index 62 : « Brevet - Exercice 3 » : E = (2 x + 5)² -x (2 x + 5).
constexpr QuestionSaisie brevet3[] = {
    {.enonce = {{2, "Soit E = (2 x + 5)² -x (2 x + 5)"},
                {3.3, "a. Développer et réduire E."},
                {4.6, "b. Factoriser E."},
                {5.9, "c. Calculer E lorsque x = -1."}},
     .champs = {texteAttendu(developpee, "2x^2+15x+25", "x"),
                texteAttendu(factorisee, "(2x+5)(x+5)", "x"), nombreAttendu(12)},
     .solution = {{2.5, "a. E = 4 x² + 20 x + 25 -2 x² -5 x = 2 x² + 15 x + 25"},
                  {3.8, "b. E = (2 x + 5) [(2 x + 5) -x] = (2 x + 5)(x + 5)"},
                  {5.1, "c. Pour x = -1\u00A0: E = (-2 + 5)(-1 + 5) = 3 * 4 = 12"}}},
};

// One entry per exercise in ascending index order, with fields in Texercice's declaration order,
// as designated initializers require. Entries 52 to 54 share one instruction array and 55 has its
// own. The problems and exam exercises set no consigne and put every instruction in their
// statement lines. Only entry 57 sets figure, pointing to figureAires. The cadre varies with the
// statement, e.g. {8.5, 54} for the ages problem, whose statement runs to seven lines. No entry
// sets pageCours, unlike the identity exercises.
constexpr Texercice exercices[] = {
    {.index = 52,
     .titre = "Développer, factoriser, calculer, exercice 1",
     .bareme = 5,
     .cadre = {7, 34},
     .consigne = consigneDevelopperFactoriser,
     .questions = developperFactoriserCalculer1,
     .aideSaisie = true},
    {.index = 53,
     .titre = "Développer, factoriser, calculer, exercice 2",
     .bareme = 5,
     .cadre = {7, 34},
     .consigne = consigneDevelopperFactoriser,
     .questions = developperFactoriserCalculer2,
     .aideSaisie = true},
    {.index = 54,
     .titre = "Développer, factoriser, calculer, exercice 3",
     .bareme = 5,
     .cadre = {7, 34},
     .consigne = consigneDevelopperFactoriser,
     .questions = developperFactoriserCalculer3,
     .aideSaisie = true},
    {.index = 55,
     .titre = "Développer pour factoriser",
     .bareme = 3,
     .cadre = {5.5, 40},
     .consigne = consignePourFactoriser,
     .questions = developperPourFactoriser,
     .aideSaisie = true},
    {.index = 57,
     .titre = "Problème - Avec des aires",
     .bareme = 5,
     .cadre = {6.5, 36},
     .questions = problemeAires,
     .aideSaisie = true,
     .figure = &figureAires},
    {.index = 58,
     .titre = "Problème - Avec des âges",
     .bareme = 5,
     .cadre = {8.5, 54},
     .questions = problemeAges,
     .aideSaisie = true},
    {.index = 60,
     .titre = "Brevet - Exercice 1",
     .bareme = 5,
     .cadre = {7, 38.5},
     .questions = brevet1,
     .aideSaisie = true},
    {.index = 61,
     .titre = "Brevet - Exercice 2",
     .bareme = 5,
     .cadre = {7.5, 47},
     .questions = brevet2,
     .aideSaisie = true},
    {.index = 62,
     .titre = "Brevet - Exercice 3",
     .bareme = 5,
     .cadre = {6.4, 28},
     .questions = brevet3,
     .aideSaisie = true},
};

} // namespace

// Returns a view over the table above; the array is a namespace-scope constant that outlives every
// caller, so the span never dangles.
std::span<const Texercice> exercicesProblemes() {
    return exercices;
}

} // namespace exo5ch01
