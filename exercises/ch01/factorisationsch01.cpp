/*
 * Holds the chapter 1 factorisation exercises, indices 33 to 50, as constant tables returned as
 * one span. They form three runs: a visible common factor (33 to 39), a remarkable identity (41 to
 * 46) and a factor that must first be uncovered (48 to 50). Every exercise except index 44 uses
 * consigneFactorisee and expects one factored expression per question. Index 44 reuses
 * consigneCalculRapide and expects an integer. Most solutions take out the factor on their first
 * line and simplify the bracket on the second; the identity questions at 41 to 43 apply the
 * identity in one line.
 */
#include "exercises/ch01/factorisationsch01.h"

#include "exercises/ch01/consignesch01.h"

namespace exo5ch01 {

namespace {

using enum TgenreReponse;

// Course page set as .pageCours on every exercise from 35 to 50; only 33 and 34 use
// pageFacteurCommun.
constexpr int pageFactorisation = 1004;
// Course page of the two sums whose common factor stays in place (33) or changes side (34). For
// example, (x -5)(2 x + 1) + (3 x + 2)(x -5) becomes (x -5)(5 x + 3).
constexpr int pageFacteurCommun = 1007;

// Used by fifteen of the sixteen exercises. An expected answer is a product with no spaces and ^
// for powers, with its factors in the order the solution ends with. For A = (5 x + 1) -(5 x + 1)(3
// x -4), the solution writes (5 x + 1) * 1, takes out the factor to get (5 x + 1)(1 -3 x + 4), and
// the field holds "(5x+1)(5-3x)". Likewise 49 -4 x² gives "(7-2x)(7+2x)".
constexpr LigneTexte consigneFactorisee[] = {{2, "Donner l'expression A sous forme factorisée."}};

// ---- Avec un facteur commun ----

// Index 33 : somme avec facteur commun, série 1.
constexpr QuestionSaisie facteurCommunSomme1[] = {
    {.enonce = {{3.5, "A = (2 x + 3)(x -2) + (2 x + 3)(4 x + 1)"}},
     .champs = {texteAttendu(factorisee, "(2x+3)(5x-1)", "x")},
     .solution = {{2.5,
                   "A = (2 x + 3)(x -2) + (2 x + 3) (4 x + 1) = (2 x + 3) [(x -2) + (4 x + 1)]"},
                  {4.5, "A = (2 x + 3)(x -2 + 4 x + 1) = (2 x + 3) (5 x -1)"}}},
    {.enonce = {{3.5, "A = (x + 4)(3 x -1) + (x + 4)(x + 6)"}},
     .champs = {texteAttendu(factorisee, "(x+4)(4x+5)", "x")},
     .solution = {{2.5, "A = (x + 4)(3 x -1) + (x + 4)(x + 6) = (x + 4) [(3 x -1) + (x + 6)]"},
                  {4.5, "A = (x + 4)(3 x -1 + x + 6) = (x + 4)(4 x + 5)"}}},
};

// Index 34 : somme avec facteur commun, série 2 (le facteur commun change de place).
constexpr QuestionSaisie facteurCommunSomme2[] = {
    {.enonce = {{3.5, "A = (x -5)(2 x + 1) + (3 x + 2)(x -5)"}},
     .champs = {texteAttendu(factorisee, "(x-5)(5x+3)", "x")},
     .solution = {{2.5, "A = (x -5)(2 x + 1) + (3 x + 2)(x -5) = (x -5) [(2 x + 1) + (3 x + 2)]"},
                  {4.5, "A = (x -5)(2 x + 1 + 3 x + 2) = (x -5)(5 x + 3)"}}},
    {.enonce = {{3.5, "A = (4 x -3)(x + 7) + (2 x -5)(4 x -3)"}},
     .champs = {texteAttendu(factorisee, "(4x-3)(3x+2)", "x")},
     .solution = {{2.5, "A = (4 x -3)(x + 7) + (2 x -5)(4 x -3) = (4 x -3) [(x + 7) + (2 x -5)]"},
                  {4.5, "A = (4 x -3)(x + 7 + 2 x -5) = (4 x -3)(3 x + 2)"}}},
};

// Index 35 : différence avec facteur commun, série 1.
constexpr QuestionSaisie facteurCommunDifference1[] = {
    {.enonce = {{3.5, "A = (3 x + 2)(x + 5) -(3 x + 2)(2 x -1)"}},
     .champs = {texteAttendu(factorisee, "(3x+2)(-x+6)", "x")},
     .solution = {{2.5, "A = (3 x + 2)(x + 5) -(3 x + 2)(2 x -1) = (3 x + 2) [(x + 5) -(2 x -1)]"},
                  {4.5, "A = (3 x + 2)(x + 5 -2 x + 1) = (3 x + 2)(-x + 6)"}}},
    {.enonce = {{3.5, "A = (x -4)(5 x + 3) -(x -4)(2 x + 7)"}},
     .champs = {texteAttendu(factorisee, "(x-4)(3x-4)", "x")},
     .solution = {{2.5, "A = (x -4)(5 x + 3) -(x -4)(2 x + 7) = (x -4) [(5 x + 3) -(2 x + 7)]"},
                  {4.5, "A = (x -4)(5 x + 3 -2 x -7) = (x -4)(3 x -4)"}}},
};

// Index 36 : différence avec facteur commun, série 2.
constexpr QuestionSaisie facteurCommunDifference2[] = {
    {.enonce = {{3.5, "A = (2 x -1)(4 x + 3) -(x -2)(2 x -1)"}},
     .champs = {texteAttendu(factorisee, "(2x-1)(3x+5)", "x")},
     .solution = {{2.5, "A = (2 x -1)(4 x + 3) -(x -2)(2 x -1) = (2 x -1) [(4 x + 3) -(x -2)]"},
                  {4.5, "A = (2 x -1)(4 x + 3 -x + 2) = (2 x -1)(3 x + 5)"}}},
    {.enonce = {{3.5, "A = (x + 6)(5 -x) -(2 x + 3)(x + 6)"}},
     .champs = {texteAttendu(factorisee, "(x+6)(-3x+2)", "x")},
     .solution = {{2.5, "A = (x + 6)(5 -x) -(2 x + 3)(x + 6) = (x + 6) [(5 -x) -(2 x + 3)]"},
                  {4.5, "A = (x + 6)(5 -x -2 x -3) = (x + 6)(-3 x + 2)"}}},
};

// Index 37 : somme avec facteur commun et carré.
constexpr QuestionSaisie facteurCommunCarreSomme[] = {
    {.enonce = {{3.5, "A = (x + 2)² + (x + 2)(3 x -1)"}},
     .champs = {texteAttendu(factorisee, "(x+2)(4x+1)", "x")},
     .solution = {{2.5, "A = (x + 2)(x + 2) + (x + 2)(3 x -1) = (x + 2) [(x + 2) + (3 x -1)]"},
                  {4.5, "A = (x + 2)(x + 2 + 3 x -1) = (x + 2)(4 x + 1)"}}},
    {.enonce = {{3.5, "A = (2 x -3)(x + 4) + (2 x -3)²"}},
     .champs = {texteAttendu(factorisee, "(2x-3)(3x+1)", "x")},
     .solution = {{2.5, "A = (2 x -3)(x + 4) + (2 x -3)(2 x -3) = (2 x -3) [(x + 4) + (2 x -3)]"},
                  {4.5, "A = (2 x -3)(x + 4 + 2 x -3) = (2 x -3)(3 x + 1)"}}},
};

// Index 38 : différence avec facteur commun et carré.
constexpr QuestionSaisie facteurCommunCarreDifference[] = {
    {.enonce = {{3.5, "A = (3 x + 1)² -(3 x + 1)(x + 4)"}},
     .champs = {texteAttendu(factorisee, "(3x+1)(2x-3)", "x")},
     .solution = {{2.5,
                   "A = (3 x + 1)(3 x + 1) -(3 x + 1)(x + 4) = (3 x + 1) [(3 x + 1) -(x + 4)]"},
                  {4.5, "A = (3 x + 1)(3 x + 1 -x -4) = (3 x + 1)(2 x -3)"}}},
    {.enonce = {{3.5, "A = (x -5)(4 x + 3) -(x -5)²"}},
     .champs = {texteAttendu(factorisee, "(x-5)(3x+8)", "x")},
     .solution = {{2.5, "A = (x -5)(4 x + 3) -(x -5)(x -5) = (x -5) [(4 x + 3) -(x -5)]"},
                  {4.5, "A = (x -5)(4 x + 3 -x + 5) = (x -5)(3 x + 8)"}}},
};

// Index 39 : facteur commun, « le coup du 1 » : le facteur seul s'écrit facteur * 1.
constexpr QuestionSaisie coupDuUn[] = {
    {.enonce = {{3.5, "A = (2 x + 5)(x -3) + (2 x + 5)"}},
     .champs = {texteAttendu(factorisee, "(2x+5)(x-2)", "x")},
     .solution = {{2.5, "A = (2 x + 5)(x -3) + (2 x + 5) * 1 = (2 x + 5) [(x -3) + 1]"},
                  {4.5, "A = (2 x + 5)(x -3 + 1) = (2 x + 5)(x -2)"}}},
    {.enonce = {{3.5, "A = (x -4) + (x -4)(3 x + 1)"}},
     .champs = {texteAttendu(factorisee, "(x-4)(3x+2)", "x")},
     .solution = {{2.5, "A = (x -4) * 1 + (x -4)(3 x + 1) = (x -4) [1 + (3 x + 1)]"},
                  {4.5, "A = (x -4)(1 + 3 x + 1) = (x -4)(3 x + 2)"}}},
    {.enonce = {{3.5, "A = (3 x -2)(x + 6) -(3 x -2)"}},
     .champs = {texteAttendu(factorisee, "(3x-2)(x+5)", "x")},
     .solution = {{2.5, "A = (3 x -2)(x + 6) -(3 x -2) * 1 = (3 x -2) [(x + 6) -1]"},
                  {4.5, "A = (3 x -2)(x + 6 -1) = (3 x -2)(x + 5)"}}},
    {.enonce = {{3.5, "A = (5 x + 1) -(5 x + 1)(3 x -4)"}},
     .champs = {texteAttendu(factorisee, "(5x+1)(5-3x)", "x")},
     .solution = {{2.5, "A = (5 x + 1) * 1 -(5 x + 1)(3 x -4) = (5 x + 1) [1 -(3 x -4)]"},
                  {4.5, "A = (5 x + 1)(1 -3 x + 4) = (5 x + 1)(5 -3 x)"}}},
};

// ---- Avec une identité remarquable ----

// Index 41 : reconnaître le carré d'une somme.
constexpr QuestionSaisie factoriserCarreSomme[] = {
    {.enonce = {{3.5, "A = x² + 6 x + 9"}},
     .champs = {texteAttendu(factorisee, "(x+3)^2", "x")},
     .solution = {{2.5, "A = x² + 2 * 3 * x + 3² = (x + 3)²"}}},
    {.enonce = {{3.5, "A = a² + 14 a + 49"}},
     .champs = {texteAttendu(factorisee, "(a+7)^2", "a")},
     .solution = {{2.5, "A = a² + 2 * 7 * a + 7² = (a + 7)²"}}},
    {.enonce = {{3.5, "A = 4 x² + 4 x + 1"}},
     .champs = {texteAttendu(factorisee, "(2x+1)^2", "x")},
     .solution = {{2.5, "A = (2 x)² + 2 * 2 x * 1 + 1² = (2 x + 1)²"}}},
    {.enonce = {{3.5, "A = 9 x² + 30 x + 25"}},
     .champs = {texteAttendu(factorisee, "(3x+5)^2", "x")},
     .solution = {{2.5, "A = (3 x)² + 2 * 3 x * 5 + 5² = (3 x + 5)²"}}},
};

// Index 42 : reconnaître le carré d'une différence.
constexpr QuestionSaisie factoriserCarreDifference[] = {
    {.enonce = {{3.5, "A = x² -10 x + 25"}},
     .champs = {texteAttendu(factorisee, "(x-5)^2", "x")},
     .solution = {{2.5, "A = x² -2 * 5 * x + 5² = (x -5)²"}}},
    {.enonce = {{3.5, "A = y² -8 y + 16"}},
     .champs = {texteAttendu(factorisee, "(y-4)^2", "y")},
     .solution = {{2.5, "A = y² -2 * 4 * y + 4² = (y -4)²"}}},
    {.enonce = {{3.5, "A = 9 x² -12 x + 4"}},
     .champs = {texteAttendu(factorisee, "(3x-2)^2", "x")},
     .solution = {{2.5, "A = (3 x)² -2 * 3 x * 2 + 2² = (3 x -2)²"}}},
    {.enonce = {{3.5, "A = 25 + 4 x² -20 x"}},
     .champs = {texteAttendu(factorisee, "(2x-5)^2", "x")},
     .solution = {{2.5, "A = 4 x² -20 x + 25 = (2 x)² -2 * 2 x * 5 + 5² = (2 x -5)²"}}},
};

// Index 43 : différence de deux carrés simple.
constexpr QuestionSaisie differenceCarresSimple[] = {
    {.enonce = {{3.5, "A = x² -25"}},
     .champs = {texteAttendu(factorisee, "(x-5)(x+5)", "x")},
     .solution = {{2.5, "A = x² -5² = (x -5)(x + 5)"}}},
    {.enonce = {{3.5, "A = a² -1"}},
     .champs = {texteAttendu(factorisee, "(a-1)(a+1)", "a")},
     .solution = {{2.5, "A = a² -1² = (a -1)(a + 1)"}}},
    {.enonce = {{3.5, "A = 9 x² -16"}},
     .champs = {texteAttendu(factorisee, "(3x-4)(3x+4)", "x")},
     .solution = {{2.5, "A = (3 x)² -4² = (3 x -4)(3 x + 4)"}}},
    {.enonce = {{3.5, "A = 49 -4 x²"}},
     .champs = {texteAttendu(factorisee, "(7-2x)(7+2x)", "x")},
     .solution = {{2.5, "A = 7² -(2 x)² = (7 -2 x)(7 + 2 x)"}}},
};

// Index 44 : avec une différence de deux carrés.
constexpr QuestionSaisie calculRapideDifferenceCarres[] = {
    {.enonce = {{3, "calculer : 103² -97²"}},
     .champs = {nombreAttendu(1200, entier)},
     .solution = {{2.5, "A = (103 + 97)(103 -97) = 200 * 6 = 1 200"}}},
    {.enonce = {{3, "calculer : 2004² -2003²"}},
     .champs = {nombreAttendu(4007, entier)},
     .solution = {{2.5, "A = (2 004 + 2 003)(2 004 -2 003) = 4 007 * 1 = 4 007"}}},
    {.enonce = {{3, "calculer : 421² -419²"}},
     .champs = {nombreAttendu(1680, entier)},
     .solution = {{2.5, "A = (421 + 419)(421 -419) = 840 * 2 = 1 680"}}},
    {.enonce = {{3, "calculer : 1999² -2000²"}},
     .champs = {nombreAttendu(-3999, entier)},
     .solution = {{2.5, "A = (1 999 + 2 000)(1 999 -2 000) = 3 999 * (-1) = -3 999"}}},
};

// Index 45 : différence de deux carrés dont l'un est le carré d'une somme.
constexpr QuestionSaisie differenceCarresUneSomme[] = {
    {.enonce = {{3.5, "A = (x + 2)² -9"}},
     .champs = {texteAttendu(factorisee, "(x-1)(x+5)", "x")},
     .solution = {{2.5, "A = (x + 2)² -3² = [(x + 2) -3][(x + 2) + 3]"},
                  {4.5, "A = (x + 2 -3)(x + 2 + 3) = (x -1)(x + 5)"}}},
    {.enonce = {{3.5, "A = (2 x -1)² -16"}},
     .champs = {texteAttendu(factorisee, "(2x-5)(2x+3)", "x")},
     .solution = {{2.5, "A = (2 x -1)² -4² = [(2 x -1) -4][(2 x -1) + 4]"},
                  {4.5, "A = (2 x -1 -4)(2 x -1 + 4) = (2 x -5)(2 x + 3)"}}},
    {.enonce = {{3.5, "A = 25 -(x + 4)²"}},
     .champs = {texteAttendu(factorisee, "(1-x)(x+9)", "x")},
     .solution = {{2.5, "A = 5² -(x + 4)² = [5 -(x + 4)][5 + (x + 4)]"},
                  {4.5, "A = (5 -x -4)(5 + x + 4) = (1 -x)(x + 9)"}}},
};

// Index 46 : différence des carrés de deux sommes.
constexpr QuestionSaisie differenceCarresDeuxSommes[] = {
    {.enonce = {{3.5, "A = (2 x + 1)² -(x + 3)²"}},
     .champs = {texteAttendu(factorisee, "(x-2)(3x+4)", "x")},
     .solution = {{2.5, "A = [(2 x + 1) -(x + 3)][(2 x + 1) + (x + 3)]"},
                  {4.5, "A = (2 x + 1 -x -3)(2 x + 1 + x + 3) = (x -2)(3 x + 4)"}}},
    {.enonce = {{3.5, "A = (3 x -2)² -(x + 5)²"}},
     .champs = {texteAttendu(factorisee, "(2x-7)(4x+3)", "x")},
     .solution = {{2.5, "A = [(3 x -2) -(x + 5)][(3 x -2) + (x + 5)]"},
                  {4.5, "A = (3 x -2 -x -5)(3 x -2 + x + 5) = (2 x -7)(4 x + 3)"}}},
};

// ---- Facteur commun à découvrir ----

// Index 48 : « le coup du -1 » : un facteur est l'opposé de l'autre.
constexpr QuestionSaisie coupDuMoinsUn[] = {
    {.enonce = {{3.5, "A = (x -3)(2 x + 1) + (3 -x)(x + 5)"}},
     .champs = {texteAttendu(factorisee, "(x-3)(x-4)", "x")},
     .solution = {{2.5, "A = (x -3)(2 x + 1) -(x -3)(x + 5) = (x -3) [(2 x + 1) -(x + 5)]"},
                  {4.5, "A = (x -3)(2 x + 1 -x -5) = (x -3)(x -4)"}}},
    {.enonce = {{3.5, "A = (5 -2 x)(x + 4) -(2 x -5)(3 x -1)"}},
     .champs = {texteAttendu(factorisee, "(5-2x)(4x+3)", "x")},
     .solution = {{2.5, "A = (5 -2 x)(x + 4) + (5 -2 x)(3 x -1) = (5 -2 x) [(x + 4) + (3 x -1)]"},
                  {4.5, "A = (5 -2 x)(x + 4 + 3 x -1) = (5 -2 x)(4 x + 3)"}}},
};

// Index 49 : facteur commun masqué par un coefficient numérique.
constexpr QuestionSaisie facteurMasque1[] = {
    {.enonce = {{3.5, "A = (2 x + 6)(x -1) + (x + 3)(4 x + 3)"}},
     .champs = {texteAttendu(factorisee, "(x+3)(6x+1)", "x")},
     .solution = {{2.5, "A = 2 (x + 3)(x -1) + (x + 3)(4 x + 3) = (x + 3) [2 (x -1) + (4 x + 3)]"},
                  {4.5, "A = (x + 3)(2 x -2 + 4 x + 3) = (x + 3)(6 x + 1)"}}},
    {.enonce = {{3.5, "A = (3 x -2)(x + 5) -(6 x -4)(2 x -1)"}},
     .champs = {texteAttendu(factorisee, "(3x-2)(-3x+7)", "x")},
     .solution = {{2.5, "A = (3 x -2)(x + 5) -2 (3 x -2)(2 x -1) = (3 x -2) [(x + 5) -2 (2 x -1)]"},
                  {4.5, "A = (3 x -2)(x + 5 -4 x + 2) = (3 x -2)(-3 x + 7)"}}},
};

// Index 50 : facteur commun masqué dans un produit déjà développé.
constexpr QuestionSaisie facteurMasque2[] = {
    {.enonce = {{3.5, "A = (x + 2)(3 x -1) + x² + 2 x"}},
     .champs = {texteAttendu(factorisee, "(x+2)(4x-1)", "x")},
     .solution = {{2.5, "A = (x + 2)(3 x -1) + x (x + 2) = (x + 2) [(3 x -1) + x]"},
                  {4.5, "A = (x + 2)(3 x -1 + x) = (x + 2)(4 x -1)"}}},
    {.enonce = {{3.5, "A = (x -3)(2 x + 5) -4 x² + 12 x"}},
     .champs = {texteAttendu(factorisee, "(x-3)(5-2x)", "x")},
     .solution = {{2.5, "A = (x -3)(2 x + 5) -4 x (x -3) = (x -3) [(2 x + 5) -4 x]"},
                  {4.5, "A = (x -3)(2 x + 5 -4 x) = (x -3)(5 -2 x)"}}},
};

constexpr Texercice exercices[] = {
    {.index = 33,
     .titre = "Factorisation d'une somme avec facteur commun, série 1",
     .bareme = 2,
     .pageCours = pageFacteurCommun,
     .cadre = {4, 38},
     .consigne = consigneFactorisee,
     .questions = facteurCommunSomme1,
     .aideSaisie = true},
    {.index = 34,
     .titre = "Factorisation d'une somme avec facteur commun, série 2",
     .bareme = 2,
     .pageCours = pageFacteurCommun,
     .cadre = {4, 38},
     .consigne = consigneFactorisee,
     .questions = facteurCommunSomme2,
     .aideSaisie = true},
    {.index = 35,
     .titre = "Factorisation d'une différence avec facteur commun, série 1",
     .bareme = 3,
     .pageCours = pageFactorisation,
     .cadre = {4, 38},
     .consigne = consigneFactorisee,
     .questions = facteurCommunDifference1,
     .aideSaisie = true},
    {.index = 36,
     .titre = "Factorisation d'une différence avec facteur commun, série 2",
     .bareme = 3,
     .pageCours = pageFactorisation,
     .cadre = {4, 38},
     .consigne = consigneFactorisee,
     .questions = facteurCommunDifference2,
     .aideSaisie = true},
    {.index = 37,
     .titre = "Factorisation d'une somme avec facteur commun et carré",
     .bareme = 3,
     .pageCours = pageFactorisation,
     .cadre = {4, 38},
     .consigne = consigneFactorisee,
     .questions = facteurCommunCarreSomme,
     .aideSaisie = true},
    {.index = 38,
     .titre = "Factorisation d'une différence avec facteur commun et carré",
     .bareme = 3,
     .pageCours = pageFactorisation,
     .cadre = {4, 38},
     .consigne = consigneFactorisee,
     .questions = facteurCommunCarreDifference,
     .aideSaisie = true},
    {.index = 39,
     .titre = "Factorisation avec un facteur commun : \"le coup du 1\"",
     .bareme = 3,
     .pageCours = pageFactorisation,
     .cadre = {4, 38},
     .consigne = consigneFactorisee,
     .questions = coupDuUn,
     .aideSaisie = true},
    {.index = 41,
     .titre = "Factorisation d'une identité remarquable -Carré d'une somme",
     .bareme = 3,
     .pageCours = pageFactorisation,
     .cadre = {4, 38},
     .consigne = consigneFactorisee,
     .questions = factoriserCarreSomme,
     .aideSaisie = true},
    {.index = 42,
     .titre = "Factorisation d'une identité remarquable -Carré d'une différence",
     .bareme = 3,
     .pageCours = pageFactorisation,
     .cadre = {4, 38},
     .consigne = consigneFactorisee,
     .questions = factoriserCarreDifference,
     .aideSaisie = true},
    {.index = 43,
     .titre = "Factorisation d'une différence de carrés simple",
     .bareme = 3,
     .pageCours = pageFactorisation,
     .cadre = {4, 38},
     .consigne = consigneFactorisee,
     .questions = differenceCarresSimple,
     .aideSaisie = true},
    {.index = 44,
     .titre = "Identités remarquables -Différence de deux carrés -Calcul rapide",
     .pageCours = pageFactorisation,
     .cadre = {4, 37},
     .consigne = consigneCalculRapide,
     .questions = calculRapideDifferenceCarres,
     .aideSaisie = true},
    {.index = 45,
     .titre = "Factorisation d'une différence de carrés dont une somme",
     .bareme = 3,
     .pageCours = pageFactorisation,
     .cadre = {4, 38},
     .consigne = consigneFactorisee,
     .questions = differenceCarresUneSomme,
     .aideSaisie = true},
    {.index = 46,
     .titre = "Factorisation d'une différence de carrés de deux sommes",
     .bareme = 4,
     .pageCours = pageFactorisation,
     .cadre = {4, 38},
     .consigne = consigneFactorisee,
     .questions = differenceCarresDeuxSommes,
     .aideSaisie = true},
    {.index = 48,
     .titre = "Factorisations diverses -Le \"coup du -1\"",
     .bareme = 4,
     .pageCours = pageFactorisation,
     .cadre = {4, 38},
     .consigne = consigneFactorisee,
     .questions = coupDuMoinsUn,
     .aideSaisie = true},
    {.index = 49,
     .titre = "Facteur commun masqué par multiplication, série 1",
     .bareme = 4,
     .pageCours = pageFactorisation,
     .cadre = {4, 38},
     .consigne = consigneFactorisee,
     .questions = facteurMasque1,
     .aideSaisie = true},
    {.index = 50,
     .titre = "Facteur commun masqué par multiplication, série 2",
     .bareme = 4,
     .pageCours = pageFactorisation,
     .cadre = {4, 38},
     .consigne = consigneFactorisee,
     .questions = facteurMasque2,
     .aideSaisie = true},
};

} // namespace

// Returns the sixteen exercises as a const span over the static table, so the data stays valid for
// the whole run and is the same on every call. The span's size comes from the array, so entries
// can be added above without changing this function.
std::span<const Texercice> exercicesFactorisations() {
    return exercices;
}

} // namespace exo5ch01
