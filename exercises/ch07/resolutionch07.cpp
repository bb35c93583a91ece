/*
 * Lists the resolution exercises 294 to 303 and returns them as a span. The substitution exercises
 * are static tables. In 294 and 295, which are guided, the first field expects y as an expanded
 * expression in x, followed by x and y. Exercises 296 to 299 share one consigne, and each is built
 * by reprise from the template substitution, with a lambda that sets its index, title and
 * questions. Exercises 300, 302 and 303 have no tables: their statement and solution come from the
 * functions given as poserEnonce and donnerSolution.
 */
#include "exercises/ch07/resolutionch07.h"

#include "exercises/ch07/combinaisonch07.h"
#include "exercises/ch07/fonctionaffinech07.h"

namespace exo5ch07 {

namespace {

using G = TgenreReponse;

// ---- 294 et 295 : substitution guidée ----

// a. y en fonction de x (tiré de la première équation), b. x, c. y.
constexpr LigneTexte consigneGuidee[] = {{.texte = "On veut résoudre le système suivant."}};

// The answer is x = 3, y = 1: 2 * 3 + 1 = 7 and 3 * 3 - 2 * 1 = 7. Field a expects the expression
// -2x+7 in the variable x, with the genre G::developpee.
constexpr QuestionSaisie guidee1[] = {
    {.enonce = {{.texte = "$s2\\1.1\\-0.7\\0.7\\2 x + y = 7\\3 x -2 y = 7$s"},
                {.texte = "a. Exprimer y en fonction de x à l'aide de la première équation."},
                {.texte = "b. Remplacer y par cette expression dans la seconde équation"},
                {.texte = "   et en déduire x."},
                {.texte = "c. En déduire y."}},
     .champs = {texteAttendu(G::developpee, "-2x+7", "x"), nombreAttendu(3), nombreAttendu(1)},
     .solution = {{.texte = "a. 2 x + y $r-2 x$n = 7 $r-2 x$n   donc   y = -2 x + 7"},
                  {.texte =
                       "b. 3 x -2 (-2 x + 7) = 7   donc   3 x + 4 x -14 = 7   donc   7 x -14 = 7"},
                  {.texte = "   7 x -14 $r+14$n = 7 $r+14$n   donc   7 x = 21   donc   x = 3"},
                  {.texte = "c. y = -2 * 3 + 7 = 1"},
                  {.texte = "Le système a pour solution le couple (3\u00A0; 1)."}}},
};

// y = 5 x - 13 is reached in two steps, first adding y and then subtracting 13. With x = 3 this
// gives y = 2, and 2 * 3 + 3 * 2 = 12.
constexpr QuestionSaisie guidee2[] = {
    {.enonce = {{.texte = "$s2\\1.1\\-0.7\\0.7\\5 x -y = 13\\2 x + 3 y = 12$s"},
                {.texte = "a. Exprimer y en fonction de x à l'aide de la première équation."},
                {.texte = "b. Remplacer y par cette expression dans la seconde équation"},
                {.texte = "   et en déduire x."},
                {.texte = "c. En déduire y."}},
     .champs = {texteAttendu(G::developpee, "5x-13", "x"), nombreAttendu(3), nombreAttendu(2)},
     .solution = {{.texte = "a. 5 x -y $r+ y$n = 13 $r+ y$n   donc   5 x = 13 + y"},
                  {.texte = "   5 x $r-13$n = 13 + y $r-13$n   donc   y = 5 x -13"},
                  {.texte = "b. 2 x + 3 (5 x -13) = 12   donc   2 x + 15 x -39 = 12   donc   17 x "
                            "-39 = 12"},
                  {.texte = "   17 x -39 $r+39$n = 12 $r+39$n   donc   17 x = 51   donc   x = 3"},
                  {.texte = "c. y = 5 * 3 -13 = 2"},
                  {.texte = "Le système a pour solution le couple (3\u00A0; 2)."}}},
};

// ---- 296 à 299 : substitution ----

// La solution tire de l'équation où elle a le coefficient 1 l'inconnue qu'on remplace, puis
// termine par la valeur de x (a.) et celle de y (b.).
constexpr LigneTexte consigneSubstitution[] = {
    {.texte = "Résoudre le système suivant par substitution."},
    {.texte = "a. Donner la valeur de x.   b. Donner la valeur de y."}};

// y has coefficient -1 in the second equation, so it is isolated from that equation and
// substituted into the first. The couple (2; 3) fits both equations.
constexpr QuestionSaisie substitution3[] = {
    {.enonce = {{.texte = "$s2\\1.1\\-0.7\\0.7\\x + 2 y = 8\\3 x -y = 3$s"}},
     .champs = {nombreAttendu(2), nombreAttendu(3)},
     .solution = {{.texte = "3 x -y $r+ y -3$n = 3 $r+ y -3$n   donc   y = 3 x -3"},
                  {.texte = "On remplace y dans la première équation\u00A0:  x + 2 (3 x -3) = 8   "
                            "donc   7 x -6 = 8"},
                  {.texte = "a. 7 x -6 $r+6$n = 8 $r+6$n   donc   7 x = 14   donc   x = 2"},
                  {.texte = "b. y = 3 * 2 -3 = 3"},
                  {.texte = "Le système a pour solution le couple (2\u00A0; 3)."}}},
};

// x has coefficient 1 in the second equation, so y is found first. The fields still expect x (1)
// before y (-1), following the a./b. order of the consigne.
constexpr QuestionSaisie substitution4[] = {
    {.enonce = {{.texte = "$s2\\1.1\\-0.7\\0.7\\2 x + 3 y = -1\\x -4 y = 5$s"}},
     .champs = {nombreAttendu(1), nombreAttendu(-1)},
     .solution = {{.texte = "x -4 y $r+ 4 y$n = 5 $r+ 4 y$n   donc   x = 4 y + 5"},
                  {.texte = "On remplace x dans la première équation\u00A0:  2 (4 y + 5) + 3 y = -1"
                            "   donc   11 y + 10 = -1"},
                  {.texte = "11 y + 10 $r-10$n = -1 $r-10$n   donc   11 y = -11   donc   y = -1"},
                  {.texte = "a. x = 4 * (-1) + 5 = 1"},
                  {.texte = "b. y = -1"},
                  {.texte = "Le système a pour solution le couple (1\u00A0; -1)."}}},
};

// y has coefficient 1 in the first equation. The substitution leaves -x = -3, hence x = 3, then y
// = -3 * 3 + 5 = -4.
constexpr QuestionSaisie substitution5[] = {
    {.enonce = {{.texte = "$s2\\1.1\\-0.7\\0.7\\3 x + y = 5\\5 x + 2 y = 7$s"}},
     .champs = {nombreAttendu(3), nombreAttendu(-4)},
     .solution = {{.texte = "3 x + y $r-3 x$n = 5 $r-3 x$n   donc   y = -3 x + 5"},
                  {.texte = "On remplace y dans la seconde équation\u00A0:  5 x + 2 (-3 x + 5) = 7"
                            "   donc   -x + 10 = 7"},
                  {.texte = "a. -x + 10 $r-10$n = 7 $r-10$n   donc   -x = -3   donc   x = 3"},
                  {.texte = "b. y = -3 * 3 + 5 = -4"},
                  {.texte = "Le système a pour solution le couple (3\u00A0; -4)."}}},
};

// This is the only case with non-integer answers: x = 7/3 and y = -1/9, expected as the doubles
// 7.0 / 3 and -1.0 / 9. The extra enonce line asks for exact values. Check: 7/3 - 1/3 = 2 and 14/3
// + 1/3 = 5.
constexpr QuestionSaisie substitution6[] = {
    {.enonce = {{.texte = "$s2\\1.1\\-0.7\\0.7\\x + 3 y = 2\\2 x -3 y = 5$s"},
                {.texte = "Donner les valeurs exactes."}},
     .champs = {nombreAttendu(7.0 / 3), nombreAttendu(-1.0 / 9)},
     .solution = {{.texte = "x + 3 y $r-3 y$n = 2 $r-3 y$n   donc   x = -3 y + 2"},
                  {.texte = "On remplace x dans la seconde équation\u00A0:  2 (-3 y + 2) -3 y = 5"
                            "   donc   -9 y + 4 = 5"},
                  {.texte = "-9 y + 4 $r-4$n = 5 $r-4$n   donc   -9 y = 1   donc   y = -$F1;9;"},
                  {.texte = "a. x = -3 * (-$F1;9;) + 2 = $F1;3; + 2 = $F7;3;"},
                  {.texte =
                       "b. y = -$F1;9;      Le système a pour solution le couple ($F7;3;\u00A0; "
                       "-$F1;9;)."}}},
};

// A template with no index, title or questions; the reprise entries below supply those three.
constexpr Texercice substitution = {
    .bareme = 4, .pageCours = 1067, .cadre = cadreMesure, .consigne = consigneSubstitution};

// exercicesResolution returns the entries in the order of this table.
constexpr Texercice exercices[] = {
    {.index = 294,
     .titre = "Résolution par substitution : exercice 1 (guidé)",
     .bareme = 4,
     .pageCours = 1067,
     .cadre = cadreMesure,
     .consigne = consigneGuidee,
     .questions = guidee1,
     .aideSaisie = true},
    {.index = 295,
     .titre = "Résolution par substitution : exercice 2 (guidé)",
     .bareme = 4,
     .pageCours = 1067,
     .cadre = cadreMesure,
     .consigne = consigneGuidee,
     .questions = guidee2,
     .aideSaisie = true},
    reprise(substitution,
            [](Texercice& e) {
                // Only the index, title and questions change here. The bareme of 4, page 1067,
                // cadreMesure and the substitution consigne are those written in the template.
                e.index = 296;
                e.titre = "Résolution par substitution : exercice 3";
                e.questions = substitution3;
            }),
    reprise(substitution,
            [](Texercice& e) {
                e.index = 297;
                e.titre = "Résolution par substitution : exercice 4";
                e.questions = substitution4;
            }),
    reprise(substitution,
            [](Texercice& e) {
                e.index = 298;
                e.titre = "Résolution par substitution : exercice 5";
                e.questions = substitution5;
            }),
    reprise(substitution,
            [](Texercice& e) {
                e.index = 299;
                e.titre = "Résolution par substitution : exercice 6";
                e.questions = substitution6;
            }),
    {.index = 300,
     .titre = "Déterminer une fonction affine avec deux nombres et leurs images",
     .bareme = 3,
     .pageCours = 1068,
     .cadre = {4.5, 36},
     .etiquettes = Etiquettes::lettres,
     .poserEnonce = &poserFonctionAffine,
     .donnerSolution = &solutionFonctionAffine},
    {.index = 302,
     .titre = "Résolution par combinaison (guidée)",
     .bareme = 4,
     .cadre = {9.1, 46},
     .poserEnonce = &poserCombinaisonGuidee,
     .donnerSolution = &solutionCombinaison},
    {.index = 303,
     .titre = "Résolution par combinaison (non guidée)",
     .bareme = 5,
     .cadre = {6.1, 39},
     .poserEnonce = &poserCombinaison,
     .donnerSolution = &solutionCombinaison},
};

} // namespace

// Returns a view of the static table, which stays valid for the whole run.
std::span<const Texercice> exercicesResolution() {
    return exercices;
}

} // namespace exo5ch07
