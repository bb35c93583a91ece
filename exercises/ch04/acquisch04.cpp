/*
 * Holds the fixed data of exercises 174 to 177. Each constant array of QuestionSaisie pairs a
 * statement with its expected answer fields and solution lines. The exercices table ties each
 * array to its consigne, title, scale and optional callbacks, and exercicesAcquis hands that table
 * out as a span over static storage. The hand division of 176 needs one more piece of data per
 * question, so divisions176 runs parallel to aLaMain, and divisionDe176 returns the entry for the
 * question being asked to code that draws the posed division.
 */
#include "exercises/ch04/acquisch04.h"

#include "exercises/ch04/divisionposeech04.h"
#include "exercises/ch04/listesdiviseursch04.h"
#include "exercises/commun/serie.h"

#include <iterator>

namespace exo5ch04 {

namespace {

using enum TgenreReponse;

// Index 174 : « Multiples et diviseurs ». Les étiquettes des champs nomment n ; l'élève
// écrit les nombres de la liste qui conviennent, dans l'ordre qu'il veut.
constexpr LigneTexte consigneMultiples[] = {{.texte = "Voici une liste d'entiers :"}};

// Three questions, each with two text fields in the order of parts a and b. The expected strings
// list the matching numbers in increasing order, separated by semicolons. For 12, the divisors in
// the list are 1, 4, 6, 12 and the multiples are 12, 24, 48, 120; 12 itself counts as both.
// Changing a list in a statement means updating both expected strings and the solution lines with
// it.
constexpr QuestionSaisie multiplesDiviseurs[] = {
    {.enonce = {{.texte = "1 ; 4 ; 6 ; 9 ; 12 ; 18 ; 24 ; 30 ; 48 ; 100 ; 120"},
                {.texte = "a. Indiquer les diviseurs de 12 présents dans cette liste."},
                {.texte = "b. Indiquer les multiples de 12 présents dans cette liste."}},
     .champs = {texteAttendu(solutions, "1;4;6;12"), texteAttendu(solutions, "12;24;48;120")},
     .solution = {{.texte = "a. 12 = 1 * 12 = 2 * 6 = 3 * 4"},
                  {.texte = "   Les diviseurs de 12 de la liste sont 1 ; 4 ; 6 ; 12."},
                  {.texte = "b. 12 = 12 * 1 ; 24 = 12 * 2 ; 48 = 12 * 4 ; 120 = 12 * 10"},
                  {.texte = "   Les multiples de 12 de la liste sont 12 ; 24 ; 48 ; 120."}}},
    {.enonce = {{.texte = "1 ; 3 ; 5 ; 10 ; 15 ; 25 ; 30 ; 45 ; 50 ; 60 ; 75 ; 100"},
                {.texte = "a. Indiquer les diviseurs de 15 présents dans cette liste."},
                {.texte = "b. Indiquer les multiples de 15 présents dans cette liste."}},
     .champs = {texteAttendu(solutions, "1;3;5;15"), texteAttendu(solutions, "15;30;45;60;75")},
     .solution = {{.texte = "a. 15 = 1 * 15 = 3 * 5"},
                  {.texte = "   Les diviseurs de 15 de la liste sont 1 ; 3 ; 5 ; 15."},
                  {.texte = "b. 15 = 15 * 1 ; 30 = 15 * 2 ; 45 = 15 * 3 ; 60 = 15 * 4 ; "
                            "75 = 15 * 5"},
                  {.texte = "   Les multiples de 15 de la liste sont 15 ; 30 ; 45 ; 60 ; 75."}}},
    {.enonce = {{.texte = "1 ; 2 ; 4 ; 6 ; 8 ; 10 ; 20 ; 30 ; 40 ; 50 ; 60 ; 100 ; 140"},
                {.texte = "a. Indiquer les diviseurs de 20 présents dans cette liste."},
                {.texte = "b. Indiquer les multiples de 20 présents dans cette liste."}},
     .champs = {texteAttendu(solutions, "1;2;4;10;20"),
                texteAttendu(solutions, "20;40;60;100;140")},
     .solution = {{.texte = "a. 20 = 1 * 20 = 2 * 10 = 4 * 5"},
                  {.texte = "   Les diviseurs de 20 de la liste sont 1 ; 2 ; 4 ; 10 ; 20."},
                  {.texte = "b. 20 = 20 * 1 ; 40 = 20 * 2 ; 60 = 20 * 3 ; 100 = 20 * 5 ; "
                            "140 = 20 * 7"},
                  {.texte = "   Les multiples de 20 de la liste sont 20 ; 40 ; 60 ; 100 ; "
                            "140."}}},
};

// Index 175 : « Division euclidienne, mentalement ».
constexpr LigneTexte consigneMentalement[] = {{.texte = "Déterminer mentalement :"},
                                              {.texte = "a. le quotient      b. le reste"}};

// Each question has two integer fields, quotient then remainder. Every pair satisfies dividend =
// divisor × quotient + remainder with 0 ≤ remainder < divisor. For 150 by 12, 12 × 12 = 144 and
// 150 − 144 = 6, so the fields expect 12 and 6. Editing a statement means recomputing both fields
// and the three solution lines together.
constexpr QuestionSaisie mentalement[] = {
    {.enonce = {{.texte = "dans la division euclidienne de 47 par 5."}},
     .champs = {nombreAttendu(9, entier), nombreAttendu(2, entier)},
     .solution = {{.texte = "47 = 5 * 9 + 2   avec  2 < 5"},
                  {.texte = "a. Le quotient est 9."},
                  {.texte = "b. Le reste est 2."}}},
    {.enonce = {{.texte = "dans la division euclidienne de 58 par 9."}},
     .champs = {nombreAttendu(6, entier), nombreAttendu(4, entier)},
     .solution = {{.texte = "58 = 9 * 6 + 4   avec  4 < 9"},
                  {.texte = "a. Le quotient est 6."},
                  {.texte = "b. Le reste est 4."}}},
    {.enonce = {{.texte = "dans la division euclidienne de 100 par 7."}},
     .champs = {nombreAttendu(14, entier), nombreAttendu(2, entier)},
     .solution = {{.texte = "100 = 7 * 14 + 2   avec  2 < 7"},
                  {.texte = "a. Le quotient est 14."},
                  {.texte = "b. Le reste est 2."}}},
    {.enonce = {{.texte = "dans la division euclidienne de 65 par 8."}},
     .champs = {nombreAttendu(8, entier), nombreAttendu(1, entier)},
     .solution = {{.texte = "65 = 8 * 8 + 1   avec  1 < 8"},
                  {.texte = "a. Le quotient est 8."},
                  {.texte = "b. Le reste est 1."}}},
    {.enonce = {{.texte = "dans la division euclidienne de 150 par 12."}},
     .champs = {nombreAttendu(12, entier), nombreAttendu(6, entier)},
     .solution = {{.texte = "150 = 12 * 12 + 6   avec  6 < 12"},
                  {.texte = "a. Le quotient est 12."},
                  {.texte = "b. Le reste est 6."}}},
};

// Index 176 : « Division euclidienne, à la main » ; la solution pose aussi la division.
constexpr LigneTexte consigneALaMain[] = {{.texte = "Déterminer en posant la division à la main :"},
                                          {.texte = "a. le quotient      b. le reste"}};

// Same two-field layout as mentalement, for example 173 = 12 × 14 + 5 gives fields 14 and 5. The
// dividend and divisor of each statement are repeated as text in divisions176 at the same
// position, so the two arrays must be edited together.
constexpr QuestionSaisie aLaMain[] = {
    {.enonce = {{.texte = "dans la division euclidienne de 173 par 12."}},
     .champs = {nombreAttendu(14, entier), nombreAttendu(5, entier)},
     .solution = {{.texte = "173 = 12 * 14 + 5   avec  5 < 12"},
                  {.texte = "a. Le quotient est 14."},
                  {.texte = "b. Le reste est 5."}}},
    {.enonce = {{.texte = "dans la division euclidienne de 217 par 13."}},
     .champs = {nombreAttendu(16, entier), nombreAttendu(9, entier)},
     .solution = {{.texte = "217 = 13 * 16 + 9   avec  9 < 13"},
                  {.texte = "a. Le quotient est 16."},
                  {.texte = "b. Le reste est 9."}}},
    {.enonce = {{.texte = "dans la division euclidienne de 227 par 14."}},
     .champs = {nombreAttendu(16, entier), nombreAttendu(3, entier)},
     .solution = {{.texte = "227 = 14 * 16 + 3   avec  3 < 14"},
                  {.texte = "a. Le quotient est 16."},
                  {.texte = "b. Le reste est 3."}}},
};

// One entry per question of aLaMain, in the same order, holding the dividend and divisor as
// written text; divisionDe176 picks from it by current question.
constexpr DivisionAPoser divisions176[] = {{"173", "12"}, {"217", "13"}, {"227", "14"}};
// Fails the build if a question is added to or removed from aLaMain without its matching division.
// This keeps both arrays the same length, so a position valid in one is valid in the other.
static_assert(std::size(divisions176) == std::size(aLaMain));

// Index 177 : « Division euclidienne, à la calculatrice ». La calculatrice donne le
// quotient décimal, que l'on tronque ; le reste se calcule ensuite.
constexpr LigneTexte consigneCalculatrice[] = {
    {.texte = "Déterminer à l'aide d'une calculatrice :"},
    {.texte = "a. le quotient      b. le reste"},
    {.texte = "dans la division euclidienne de :"}};

// The quotient is the calculator's decimal result truncated, and the remainder is the dividend
// minus divisor × quotient. For example, 12 731 / 442 ≈ 28.80 gives 28, then 12 731 − 442 × 28 =
// 12 731 − 12 376 = 355; these are the two expected integers.
constexpr QuestionSaisie calculatrice[] = {
    {.enonce = {{.texte = "12 731 par 442."}},
     .champs = {nombreAttendu(28, entier), nombreAttendu(355, entier)},
     .solution = {{.texte = "a. 12 731 $: 442 $= 28,8032   donc le quotient est 28 (on tronque)."},
                  {.texte = "b. 12 731 - 442 * 28 = 12 731 - 12 376 = 355   donc le reste est "
                            "355."}}},
    {.enonce = {{.texte = "39 467 par 543."}},
     .champs = {nombreAttendu(72, entier), nombreAttendu(371, entier)},
     .solution = {{.texte = "a. 39 467 $: 543 $= 72,6832   donc le quotient est 72 (on tronque)."},
                  {.texte = "b. 39 467 - 543 * 72 = 39 467 - 39 096 = 371   donc le reste est "
                            "371."}}},
    {.enonce = {{.texte = "50 000 par 73."}},
     .champs = {nombreAttendu(684, entier), nombreAttendu(68, entier)},
     .solution = {{.texte = "a. 50 000 $: 73 $= 684,9315   donc le quotient est 684 (on "
                            "tronque)."},
                  {.texte =
                       "b. 50 000 - 73 * 684 = 50 000 - 49 932 = 68   donc le reste est 68."}}},
    {.enonce = {{.texte = "98 765 par 432."}},
     .champs = {nombreAttendu(228, entier), nombreAttendu(269, entier)},
     .solution = {{.texte = "a. 98 765 $: 432 $= 228,6227   donc le quotient est 228 (on "
                            "tronque)."},
                  {.texte = "b. 98 765 - 432 * 228 = 98 765 - 98 496 = 269   donc le reste est "
                            "269."}}},
    {.enonce = {{.texte = "123 456 par 789."}},
     .champs = {nombreAttendu(156, entier), nombreAttendu(372, entier)},
     .solution = {{.texte = "a. 123 456 $: 789 $= 156,4715   donc le quotient est 156 (on "
                            "tronque)."},
                  {.texte = "b. 123 456 - 789 * 156 = 123 456 - 123 084 = 372   donc le reste "
                            "est 372."}}},
};

// Registry of the four exercises in index order; members not named take Texercice's default member
// initializers. 174 also names Etiquettes::aucune and a poserEnonce callback, and 176 names a
// donnerSolution callback. 175 and 177 rely on their tables alone.
constexpr Texercice exercices[] = {
    {.index = 174,
     .titre = "Multiples et diviseurs",
     .bareme = 2,
     .cadre = cadreMesure,
     .consigne = consigneMultiples,
     .questions = multiplesDiviseurs,
     .etiquettes = Etiquettes::aucune,
     .poserEnonce = &poserMultiplesDiviseurs},
    {.index = 175,
     .titre = "Division euclidienne, mentalement",
     .bareme = 2,
     .cadre = cadreMesure,
     .consigne = consigneMentalement,
     .questions = mentalement},
    {.index = 176,
     .titre = "Division euclidienne, à la main",
     .bareme = 2,
     .cadre = cadreMesure,
     .consigne = consigneALaMain,
     .questions = aLaMain,
     .donnerSolution = &solutionDivisionPosee},
    {.index = 177,
     .titre = "Division euclidienne, à la calculatrice",
     .bareme = 2,
     .cadre = cadreMesure,
     .consigne = consigneCalculatrice,
     .questions = calculatrice},
};

} // namespace

// Returns a view of the static table, so no row is copied and the span stays valid for the whole
// run.
std::span<const Texercice> exercicesAcquis() {
    return exercices;
}

// Looks up the 176 division that questionCourante selects for d's current question. The reference
// points into static storage, so callers may keep it.
const DivisionAPoser& divisionDe176(const TdonneesCommunes& d) {
    return questionCourante(d, std::span<const DivisionAPoser>(divisions176));
}

} // namespace exo5ch04
