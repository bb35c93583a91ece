/*
 * Builds the chapter's remarkable-identity exercises entirely from constexpr tables. Each
 * QuestionSaisie array is one series of questions. Every question pairs statement lines,
 * expected-answer fields and model-solution lines, and each line carries a number before its text.
 * The table near the end wraps each series in a Texercice with its index, title, scoring, course
 * page, frame and instruction, and exercicesIdentites hands that table out as a span. Expansion
 * exercises expect a developed expression built by texteAttendu over the listed letters, while
 * quick-calculation exercises expect a whole number built by nombreAttendu with entier.
 */
#include "exercises/ch01/identitesch01.h"

#include "exercises/ch01/consignesch01.h"

namespace exo5ch01 {

namespace {

using enum TgenreReponse;

// Every entry of the exercise table uses this one value as its course page, so changing it here
// changes all thirteen exercises together; the problem exercises in problemesch01.cpp set no
// course page at all.
constexpr int pageIdentites = 1003;

// Shared instruction for every expansion exercise; the three quick-calculation exercises (17, 21,
// 25) use consigneCalculRapide from consignesch01.h instead. The expected strings paired with it
// use caret powers and implicit products, e.g. (2 x + 3)² is expected as 4x^2+12x+9. The last
// argument of texteAttendu lists the letters, which becomes xy in the two-variable cases. Where a
// statement shows a fraction through its $F markup, the expected string writes it with a slash, as
// the 1/4 in x^2+x+1/4.
constexpr LigneTexte consigneDeveloppee[] = {
    {2, "Donner l'expression A sous forme développée réduite."}};

// ---- Développement avec une identité remarquable ----

// Index 15 : carré d'une somme, série 1.
constexpr QuestionSaisie carreSommeSerie1[] = {
    {.enonce = {{3.5, "A = (x + 3)²"}},
     .champs = {texteAttendu(developpee, "x^2+6x+9", "x")},
     .solution = {{2.5, "A = x² + 2 * 3 * x + 3² = x² + 6 x + 9"}}},
    {.enonce = {{3.5, "A = (x + 5)²"}},
     .champs = {texteAttendu(developpee, "x^2+10x+25", "x")},
     .solution = {{2.5, "A = x² + 2 * 5 * x + 5² = x² + 10 x + 25"}}},
    {.enonce = {{3.5, "A = (a + 1)²"}},
     .champs = {texteAttendu(developpee, "a^2+2a+1", "a")},
     .solution = {{2.5, "A = a² + 2 * 1 * a + 1² = a² + 2 a + 1"}}},
    {.enonce = {{3.5, "A = (y + 7)²"}},
     .champs = {texteAttendu(developpee, "y^2+14y+49", "y")},
     .solution = {{2.5, "A = y² + 2 * 7 * y + 7² = y² + 14 y + 49"}}},
};

// Index 16 : carré d'une somme, série 2.
constexpr QuestionSaisie carreSommeSerie2[] = {
    {.enonce = {{3.5, "A = (2 x + 3)²"}},
     .champs = {texteAttendu(developpee, "4x^2+12x+9", "x")},
     .solution = {{2.5, "A = (2 x)² + 2 * 2 x * 3 + 3² = 4 x² + 12 x + 9"}}},
    {.enonce = {{3.5, "A = (3 a + 5)²"}},
     .champs = {texteAttendu(developpee, "9a^2+30a+25", "a")},
     .solution = {{2.5, "A = (3 a)² + 2 * 3 a * 5 + 5² = 9 a² + 30 a + 25"}}},
    {.enonce = {{3.5, "A = (3 x + 2 y)²"}},
     .champs = {texteAttendu(developpee, "9x^2+12xy+4y^2", "xy")},
     .solution = {{2.5, "A = (3 x)² + 2 * 3 x * 2 y + (2 y)² = 9 x² + 12 x y + 4 y²"}}},
    {.enonce = {{3.5, "A = (x + $F1;2;)²"}},
     .champs = {texteAttendu(developpee, "x^2+x+1/4", "x")},
     .solution = {{2.5, "A = x² + 2 * $F1;2; * x + ($F1;2;)² = x² + x + $F1;4;"}}},
};

// Index 19 : carré d'une différence, série 1.
constexpr QuestionSaisie carreDifferenceSerie1[] = {
    {.enonce = {{3.5, "A = (x -4)²"}},
     .champs = {texteAttendu(developpee, "x^2-8x+16", "x")},
     .solution = {{2.5, "A = x² -2 * 4 * x + 4² = x² -8 x + 16"}}},
    {.enonce = {{3.5, "A = (x -1)²"}},
     .champs = {texteAttendu(developpee, "x^2-2x+1", "x")},
     .solution = {{2.5, "A = x² -2 * 1 * x + 1² = x² -2 x + 1"}}},
    {.enonce = {{3.5, "A = (a -6)²"}},
     .champs = {texteAttendu(developpee, "a^2-12a+36", "a")},
     .solution = {{2.5, "A = a² -2 * 6 * a + 6² = a² -12 a + 36"}}},
    {.enonce = {{3.5, "A = (y -10)²"}},
     .champs = {texteAttendu(developpee, "y^2-20y+100", "y")},
     .solution = {{2.5, "A = y² -2 * 10 * y + 10² = y² -20 y + 100"}}},
};

// Index 20 : carré d'une différence, série 2.
constexpr QuestionSaisie carreDifferenceSerie2[] = {
    {.enonce = {{3.5, "A = (3 x -2)²"}},
     .champs = {texteAttendu(developpee, "9x^2-12x+4", "x")},
     .solution = {{2.5, "A = (3 x)² -2 * 3 x * 2 + 2² = 9 x² -12 x + 4"}}},
    {.enonce = {{3.5, "A = (5 a -1)²"}},
     .champs = {texteAttendu(developpee, "25a^2-10a+1", "a")},
     .solution = {{2.5, "A = (5 a)² -2 * 5 a * 1 + 1² = 25 a² -10 a + 1"}}},
    {.enonce = {{3.5, "A = (2 x -5 y)²"}},
     .champs = {texteAttendu(developpee, "4x^2-20xy+25y^2", "xy")},
     .solution = {{2.5, "A = (2 x)² -2 * 2 x * 5 y + (5 y)² = 4 x² -20 x y + 25 y²"}}},
    {.enonce = {{3.5, "A = (2 x -$F1;2;)²"}},
     .champs = {texteAttendu(developpee, "4x^2-2x+1/4", "x")},
     .solution = {{2.5, "A = (2 x)² -2 * 2 x * $F1;2; + ($F1;2;)² = 4 x² -2 x + $F1;4;"}}},
};

// Index 23 : somme par différence, série 1.
constexpr QuestionSaisie sommeDifferenceSerie1[] = {
    {.enonce = {{3.5, "A = (x + 3)(x -3)"}},
     .champs = {texteAttendu(developpee, "x^2-9", "x")},
     .solution = {{2.5, "A = x² -3² = x² -9"}}},
    {.enonce = {{3.5, "A = (x -7)(x + 7)"}},
     .champs = {texteAttendu(developpee, "x^2-49", "x")},
     .solution = {{2.5, "A = x² -7² = x² -49"}}},
    {.enonce = {{3.5, "A = (a + 1)(a -1)"}},
     .champs = {texteAttendu(developpee, "a^2-1", "a")},
     .solution = {{2.5, "A = a² -1² = a² -1"}}},
    {.enonce = {{3.5, "A = (y -8)(y + 8)"}},
     .champs = {texteAttendu(developpee, "y^2-64", "y")},
     .solution = {{2.5, "A = y² -8² = y² -64"}}},
};

// Index 24 : somme par différence, série 2.
constexpr QuestionSaisie sommeDifferenceSerie2[] = {
    {.enonce = {{3.5, "A = (2 x + 5)(2 x -5)"}},
     .champs = {texteAttendu(developpee, "4x^2-25", "x")},
     .solution = {{2.5, "A = (2 x)² -5² = 4 x² -25"}}},
    {.enonce = {{3.5, "A = (3 a -4)(3 a + 4)"}},
     .champs = {texteAttendu(developpee, "9a^2-16", "a")},
     .solution = {{2.5, "A = (3 a)² -4² = 9 a² -16"}}},
    {.enonce = {{3.5, "A = (5 x + 2 y)(5 x -2 y)"}},
     .champs = {texteAttendu(developpee, "25x^2-4y^2", "xy")},
     .solution = {{2.5, "A = (5 x)² -(2 y)² = 25 x² -4 y²"}}},
    {.enonce = {{3.5, "A = (6 -7 y)(6 + 7 y)"}},
     .champs = {texteAttendu(developpee, "36-49y^2", "y")},
     .solution = {{2.5, "A = 6² -(7 y)² = 36 -49 y²"}}},
};

// ---- Calcul rapide (réponses entières) ----

// Index 17 : avec le carré d'une somme.
constexpr QuestionSaisie calculRapideCarreSomme[] = {
    {.enonce = {{3, "calculer : 103²"}},
     .champs = {nombreAttendu(10609, entier)},
     .solution = {{2.5, "A = (100 + 3)² = 100² + 2 * 3 * 100 + 3² = 10 000 + 600 + 9 = 10 609"}}},
    {.enonce = {{3, "calculer : 301²"}},
     .champs = {nombreAttendu(90601, entier)},
     .solution = {{2.5, "A = (300 + 1)² = 300² + 2 * 1 * 300 + 1² = 90 000 + 600 + 1 = 90 601"}}},
    {.enonce = {{3, "calculer : 1001²"}},
     .champs = {nombreAttendu(1002001, entier)},
     .solution = {{2.5, "A = (1 000 + 1)² = 1 000² + 2 * 1 * 1 000 + 1²"},
                  {4.5, "A = 1 000 000 + 2 000 + 1 = 1 002 001"}}},
    {.enonce = {{3, "calculer : 2003²"}},
     .champs = {nombreAttendu(4012009, entier)},
     .solution = {{2.5, "A = (2 000 + 3)² = 2 000² + 2 * 3 * 2 000 + 3²"},
                  {4.5, "A = 4 000 000 + 12 000 + 9 = 4 012 009"}}},
};

// Index 21 : avec le carré d'une différence.
constexpr QuestionSaisie calculRapideCarreDifference[] = {
    {.enonce = {{3, "calculer : 49²"}},
     .champs = {nombreAttendu(2401, entier)},
     .solution = {{2.5, "A = (50 -1)² = 50² -2 * 1 * 50 + 1² = 2 500 -100 + 1 = 2 401"}}},
    {.enonce = {{3, "calculer : 99²"}},
     .champs = {nombreAttendu(9801, entier)},
     .solution = {{2.5, "A = (100 -1)² = 100² -2 * 1 * 100 + 1² = 10 000 -200 + 1 = 9 801"}}},
    {.enonce = {{3, "calculer : 997²"}},
     .champs = {nombreAttendu(994009, entier)},
     .solution = {{2.5, "A = (1 000 -3)² = 1 000² -2 * 3 * 1 000 + 3²"},
                  {4.5, "A = 1 000 000 -6 000 + 9 = 994 009"}}},
    {.enonce = {{3, "calculer : 398²"}},
     .champs = {nombreAttendu(158404, entier)},
     .solution = {{2.5, "A = (400 -2)² = 400² -2 * 2 * 400 + 2² = 160 000 -1 600 + 4 = 158 404"}}},
};

// Index 25 : avec le produit d'une somme par une différence.
constexpr QuestionSaisie calculRapideSommeDifference[] = {
    {.enonce = {{3, "calculer : 49 * 51"}},
     .champs = {nombreAttendu(2499, entier)},
     .solution = {{2.5, "A = (50 -1)(50 + 1) = 50² -1² = 2 500 -1 = 2 499"}}},
    {.enonce = {{3, "calculer : 1997 * 2003"}},
     .champs = {nombreAttendu(3999991, entier)},
     .solution = {{2.5, "A = (2 000 -3)(2 000 + 3) = 2 000² -3² = 4 000 000 -9 = 3 999 991"}}},
    {.enonce = {{3, "calculer : 501 * 499"}},
     .champs = {nombreAttendu(249999, entier)},
     .solution = {{2.5, "A = (500 + 1)(500 -1) = 500² -1² = 250 000 -1 = 249 999"}}},
    {.enonce = {{3, "calculer : 402 * 398"}},
     .champs = {nombreAttendu(159996, entier)},
     .solution = {{2.5, "A = (400 + 2)(400 -2) = 400² -2² = 160 000 -4 = 159 996"}}},
};

// ---- Développer et réduire avec des identités remarquables ----

// Index 27 à 30 : « Développement avec des identités remarquables, série 1 » à 4.
constexpr QuestionSaisie developperReduire1[] = {
    {.enonce = {{3.5, "A = (x + 7)² -9"}},
     .champs = {texteAttendu(developpee, "x^2+14x+40", "x")},
     .solution = {{2.5, "A = (x + 7)² -9 = x² + 14 x + 49 -9"}, {4.5, "A = x² + 14 x + 40"}}},
    {.enonce = {{3.5, "A = (x -3)² + 2 x (x + 1)"}},
     .champs = {texteAttendu(developpee, "3x^2-4x+9", "x")},
     .solution = {{2.5, "A = (x -3)² + 2 x (x + 1) = x² -6 x + 9 + 2 x² + 2 x"},
                  {4.5, "A = 3 x² -4 x + 9"}}},
};

// Second combined series: each answer adds or subtracts two identities, so the expected string is
// only the final reduced form. In the first question, (2 x + 1)² gives 4 x² + 4 x + 1 and (x −
// 4)(x + 4) gives x² − 16, so the x² terms add to 5 x² and the constants to 1 − 16 = −15, giving
// 5x^2+4x-15. In the second, the subtracted square stays in brackets so its sign reaches every
// term: 9 x² − x² = 8 x², −6 x − 4 x = −10 x, 1 − 4 = −3.
constexpr QuestionSaisie developperReduire2[] = {
    {.enonce = {{3.5, "A = (2 x + 1)² + (x -4)(x + 4)"}},
     .champs = {texteAttendu(developpee, "5x^2+4x-15", "x")},
     .solution = {{2.5, "A = (2 x + 1)² + (x -4)(x + 4) = 4 x² + 4 x + 1 + x² -16"},
                  {4.5, "A = 5 x² + 4 x -15"}}},
    {.enonce = {{3.5, "A = (3 x -1)² -(x + 2)²"}},
     .champs = {texteAttendu(developpee, "8x^2-10x-3", "x")},
     .solution = {{2.5, "A = (3 x -1)² -(x + 2)² = 9 x² -6 x + 1 -(x² + 4 x + 4)"},
                  {4.5, "A = 9 x² -6 x + 1 -x² -4 x -4 = 8 x² -10 x -3"}}},
};

// Third series, where the subtracted pieces cancel terms. In (x + 5)² − (x − 5)², both x² and 25
// vanish and the middle terms add, 10 x + 10 x = 20 x, so the expected string 20x has neither a
// square nor a constant. In the second question the factor 2 doubles the whole developed square, 2
// (x² − 6 x + 9) = 2 x² − 12 x + 18, and subtracting x² − 1 then gives x² − 12 x + 19.
constexpr QuestionSaisie developperReduire3[] = {
    {.enonce = {{3.5, "A = (x + 5)² -(x -5)²"}},
     .champs = {texteAttendu(developpee, "20x", "x")},
     .solution = {{2.5, "A = (x + 5)² -(x -5)² = x² + 10 x + 25 -(x² -10 x + 25)"},
                  {4.5, "A = x² + 10 x + 25 -x² + 10 x -25 = 20 x"}}},
    {.enonce = {{3.5, "A = 2 (x -3)² -(x + 1)(x -1)"}},
     .champs = {texteAttendu(developpee, "x^2-12x+19", "x")},
     .solution = {{2.5, "A = 2 (x -3)² -(x + 1)(x -1) = 2 (x² -6 x + 9) -(x² -1)"},
                  {4.5, "A = 2 x² -12 x + 18 -x² + 1 = x² -12 x + 19"}}},
};

// Fourth series: both answers drop to degree one because the squared terms cancel. In the first, 4
// x² − 9 − (4 x² − 4 x + 1) leaves 4 x − 10. In the second, the factor 3 multiplies the product (x
// + 1)(3 x − 1) = 3 x² + 2 x − 1, so subtracting 9 x² + 6 x − 3 from 9 x² + 12 x + 4 leaves 6 x +
// 7. The expected strings 4x-10 and 6x+7 therefore contain no x^2.
constexpr QuestionSaisie developperReduire4[] = {
    {.enonce = {{3.5, "A = (2 x -3)(2 x + 3) -(2 x -1)²"}},
     .champs = {texteAttendu(developpee, "4x-10", "x")},
     .solution = {{2.5, "A = (2 x -3)(2 x + 3) -(2 x -1)² = 4 x² -9 -(4 x² -4 x + 1)"},
                  {4.5, "A = 4 x² -9 -4 x² + 4 x -1 = 4 x -10"}}},
    {.enonce = {{3.5, "A = (3 x + 2)² -3 (x + 1)(3 x -1)"}},
     .champs = {texteAttendu(developpee, "6x+7", "x")},
     .solution = {{2.5,
                   "A = (3 x + 2)² -3 (x + 1)(3 x -1) = 9 x² + 12 x + 4 -3 (3 x² -x + 3 x -1)"},
                  {4.5, "A = 9 x² + 12 x + 4 -9 x² -6 x + 3 = 6 x + 7"}}},
};

// One entry per exercise, in ascending index order, which is also the order of the returned span.
// Designated initializers must follow Texercice's member declaration order, so any field added to
// an entry has to be placed in that order. The three quick-calculation entries (17, 21, 25) give
// no bareme and so keep the member's default; they also use a narrower cadre, {4, 37} instead of
// {4, 45}. Single-identity expansions score 2 and the combined series 27 to 30 score 3. Every
// entry sets aideSaisie to true.
constexpr Texercice exercices[] = {
    {.index = 15,
     .titre = "Identités remarquables -Carré d'une somme -Développement, série 1",
     .bareme = 2,
     .pageCours = pageIdentites,
     .cadre = {4, 45},
     .consigne = consigneDeveloppee,
     .questions = carreSommeSerie1,
     .aideSaisie = true},
    {.index = 16,
     .titre = "Identités remarquables -Carré d'une somme -Développement, série 2",
     .bareme = 2,
     .pageCours = pageIdentites,
     .cadre = {4, 45},
     .consigne = consigneDeveloppee,
     .questions = carreSommeSerie2,
     .aideSaisie = true},
    {.index = 17,
     .titre = "Identités remarquables -Carré d'une somme -Calcul rapide",
     .pageCours = pageIdentites,
     .cadre = {4, 37},
     .consigne = consigneCalculRapide,
     .questions = calculRapideCarreSomme,
     .aideSaisie = true},
    {.index = 19,
     .titre = "Identités remarquables -Carré d'une différence -Développement, série 1",
     .bareme = 2,
     .pageCours = pageIdentites,
     .cadre = {4, 45},
     .consigne = consigneDeveloppee,
     .questions = carreDifferenceSerie1,
     .aideSaisie = true},
    {.index = 20,
     .titre = "Identités remarquables -Carré d'une différence -Développement, série 2",
     .bareme = 2,
     .pageCours = pageIdentites,
     .cadre = {4, 45},
     .consigne = consigneDeveloppee,
     .questions = carreDifferenceSerie2,
     .aideSaisie = true},
    {.index = 21,
     .titre = "Identités remarquables -Carré d'une différence -Calcul rapide",
     .pageCours = pageIdentites,
     .cadre = {4, 37},
     .consigne = consigneCalculRapide,
     .questions = calculRapideCarreDifference,
     .aideSaisie = true},
    {.index = 23,
     .titre = "Identités remarquables -Somme x Différence -Développement, série 1",
     .bareme = 2,
     .pageCours = pageIdentites,
     .cadre = {4, 45},
     .consigne = consigneDeveloppee,
     .questions = sommeDifferenceSerie1,
     .aideSaisie = true},
    {.index = 24,
     .titre = "Identités remarquables -Somme x Différence -Développement, série 2",
     .bareme = 2,
     .pageCours = pageIdentites,
     .cadre = {4, 45},
     .consigne = consigneDeveloppee,
     .questions = sommeDifferenceSerie2,
     .aideSaisie = true},
    {.index = 25,
     .titre = "Identités remarquables -Somme x Différence -Calcul rapide",
     .pageCours = pageIdentites,
     .cadre = {4, 37},
     .consigne = consigneCalculRapide,
     .questions = calculRapideSommeDifference,
     .aideSaisie = true},
    {.index = 27,
     .titre = "Développement avec des identités remarquables, série 1",
     .bareme = 3,
     .pageCours = pageIdentites,
     .cadre = {4, 45},
     .consigne = consigneDeveloppee,
     .questions = developperReduire1,
     .aideSaisie = true},
    {.index = 28,
     .titre = "Développement avec des identités remarquables, série 2",
     .bareme = 3,
     .pageCours = pageIdentites,
     .cadre = {4, 45},
     .consigne = consigneDeveloppee,
     .questions = developperReduire2,
     .aideSaisie = true},
    {.index = 29,
     .titre = "Développement avec des identités remarquables, série 3",
     .bareme = 3,
     .pageCours = pageIdentites,
     .cadre = {4, 45},
     .consigne = consigneDeveloppee,
     .questions = developperReduire3,
     .aideSaisie = true},
    {.index = 30,
     .titre = "Développement avec des identités remarquables, série 4",
     .bareme = 3,
     .pageCours = pageIdentites,
     .cadre = {4, 45},
     .consigne = consigneDeveloppee,
     .questions = developperReduire4,
     .aideSaisie = true},
};

} // namespace

// Returns a view over the table above. The array is a namespace-scope constant with static storage
// duration, so the span stays valid for the whole program and the caller needs neither a copy nor
// ownership.
std::span<const Texercice> exercicesIdentites() {
    return exercices;
}

} // namespace exo5ch01
