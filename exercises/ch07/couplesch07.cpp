/*
 * Defines exercises 289 to 291 as constant tables and hands them out as one span. In 289 and 290
 * each question is a grid of ticked boxes, each box holding a couple, a flag saying whether it is
 * a solution, and an explanation that redoes the substitution. Both grade through jugerCouples,
 * which compares the boxes the pupil ticked with the correct ones kept in the shared
 * TdonneesCommunes and writes messages there. Exercise 291 is an input question with two expected
 * numbers, a then b, and a worked solution deriving them from the given couple. The tables are
 * constexpr, so nothing here changes between questions.
 */
#include "exercises/ch07/couplesch07.h"

#include "core/donneescommunes.h"
#include "core/exercice/enonce.h"
#include "exercises/commun/conduite.h"

#include <algorithm>
#include <cstddef>

namespace exo5ch07 {

namespace {

// ---- 289 et 290 : couples solutions ----

// Chaque case est un couple ; son explication refait le calcul, et le correcteur l'écrit pour
// chaque case cochée à tort.

constexpr LigneTexte consigneEquation[] = {
    {.texte = "Cocher les couples (x\u00A0; y) qui sont solutions de l'équation\u00A0:"}};

// Each question pairs an equation with six couples, three of them marked juste. For 3 x + 2 y =
// 12, (2 ; 3) gives 6 + 6 = 12 and is flagged juste, while (0 ; 4) gives 8 and keeps the default
// flag. Six boxes fill the 2 by 3 grid declared for exercise 289, and each solution block repeats
// every substitution, so a changed couple must be updated in its label, its explanation and its
// solution line.
constexpr QuestionCases couplesEquation[] = {
    {.enonce = {{.texte = "3 x + 2 y = 12"}},
     .cases = {{.etiquette = "(2\u00A0; 3)",
                .juste = true,
                .explication = "3 * 2 + 2 * 3 = 12\u00A0: le couple (2\u00A0; 3) est solution."},
               {.etiquette = "(0\u00A0; 4)",
                .explication = "3 * 0 + 2 * 4 = 8, et non 12\u00A0: le couple (0\u00A0; 4) n'est "
                               "pas solution."},
               {.etiquette = "(4\u00A0; 0)",
                .juste = true,
                .explication = "3 * 4 + 2 * 0 = 12\u00A0: le couple (4\u00A0; 0) est solution."},
               {.etiquette = "(-2\u00A0; 9)",
                .juste = true,
                .explication =
                    "3 * (-2) + 2 * 9 = 12\u00A0: le couple (-2\u00A0; 9) est solution."},
               {.etiquette = "(1\u00A0; 4)",
                .explication = "3 * 1 + 2 * 4 = 11, et non 12\u00A0: le couple (1\u00A0; 4) n'est "
                               "pas solution."},
               {.etiquette = "(3\u00A0; 2)",
                .explication = "3 * 3 + 2 * 2 = 13, et non 12\u00A0: le couple (3\u00A0; 2) n'est "
                               "pas solution."}},
     .solution = {{.texte = "On remplace x et y par les nombres du couple dans 3 x + 2 y\u00A0:"},
                  {.texte = "(2\u00A0; 3)\u00A0: 3 * 2 + 2 * 3 = 12      (0\u00A0; 4)\u00A0: 3 * 0 "
                            "+ 2 * 4 = 8      (4\u00A0; 0)\u00A0: 3 * 4 + 2 * 0 = 12"},
                  {.texte = "(-2\u00A0; 9)\u00A0: 3 * (-2) + 2 * 9 = 12      (1\u00A0; 4)\u00A0: 3 "
                            "* 1 + 2 * 4 = 11      (3\u00A0; 2)\u00A0: 3 * 3 + 2 * 2 = 13"},
                  {.texte =
                       "Les couples solutions sont (2\u00A0; 3), (4\u00A0; 0) et (-2\u00A0; 9)."}}},
    {.enonce = {{.texte = "x -4 y = 2"}},
     .cases = {{.etiquette = "(6\u00A0; 1)",
                .juste = true,
                .explication = "6 -4 * 1 = 2\u00A0: le couple (6\u00A0; 1) est solution."},
               {.etiquette = "(0\u00A0; 2)",
                .explication = "0 -4 * 2 = -8, et non 2\u00A0: le couple (0\u00A0; 2) n'est pas "
                               "solution."},
               {.etiquette = "(0\u00A0; -0,5)",
                .juste = true,
                .explication = "0 -4 * (-0,5) = 2\u00A0: le couple (0\u00A0; -0,5) est solution."},
               {.etiquette = "(1\u00A0; 1)",
                .explication = "1 -4 * 1 = -3, et non 2\u00A0: le couple (1\u00A0; 1) n'est pas "
                               "solution."},
               {.etiquette = "(-2\u00A0; -1)",
                .juste = true,
                .explication = "-2 -4 * (-1) = 2\u00A0: le couple (-2\u00A0; -1) est solution."},
               {.etiquette = "(10\u00A0; 3)",
                .explication = "10 -4 * 3 = -2, et non 2\u00A0: le couple (10\u00A0; 3) n'est pas "
                               "solution."}},
     .solution = {{.texte = "On remplace x et y par les nombres du couple dans x -4 y\u00A0:"},
                  {.texte =
                       "(6\u00A0; 1)\u00A0: 6 -4 * 1 = 2      (0\u00A0; 2)\u00A0: 0 -4 * 2 = -8"
                       "      (0\u00A0; -0,5)\u00A0: 0 -4 * (-0,5) = 2"},
                  {.texte = "(1\u00A0; 1)\u00A0: 1 -4 * 1 = -3      (-2\u00A0; -1)\u00A0: -2 -4 * "
                            "(-1) = 2      (10\u00A0; 3)\u00A0: 10 -4 * 3 = -2"},
                  {.texte =
                       "Les couples solutions sont (6\u00A0; 1), (0\u00A0; -0,5) et (-2\u00A0; "
                       "-1)."}}},
};

// The statement uses the same $s2 brace markup as systeme() in the combination file, the two
// equations separated by a backslash. In each question exactly one couple is flagged juste, which
// is why the solution calls it the only couple. Each wrong couple fails at least one equation, and
// its explanation quotes the equation it fails.
constexpr LigneTexte consigneSysteme[] = {
    {.texte = "Cocher les couples (x\u00A0; y) qui sont solutions du système\u00A0:"}};

// Un couple solution du système vérifie les deux équations ; chaque couple faux en vérifie
// une au plus.
constexpr QuestionCases couplesSysteme[] = {
    {.enonce = {{.texte = "$s2\\1.1\\-0.7\\0.7\\x + y = 5\\2 x -y = 1$s"}},
     .cases = {{.etiquette = "(1\u00A0; 4)",
                .explication = "1 + 4 = 5 mais 2 * 1 -4 = -2, et non 1\u00A0: le couple (1\u00A0; "
                               "4) n'est pas solution du système."},
               {.etiquette = "(2\u00A0; 3)",
                .juste = true,
                .explication = "2 + 3 = 5 et 2 * 2 -3 = 1\u00A0: le couple (2\u00A0; 3) est "
                               "solution du système."},
               {.etiquette = "(3\u00A0; 5)",
                .explication = "3 + 5 = 8, et non 5\u00A0: le couple (3\u00A0; 5) n'est pas "
                               "solution du système."},
               {.etiquette = "(4\u00A0; 1)",
                .explication = "4 + 1 = 5 mais 2 * 4 -1 = 7, et non 1\u00A0: le couple (4\u00A0; "
                               "1) n'est pas solution du système."},
               {.etiquette = "(0\u00A0; -1)",
                .explication = "2 * 0 -(-1) = 1 mais 0 + (-1) = -1, et non 5\u00A0: le couple "
                               "(0\u00A0; -1) n'est pas solution du système."},
               {.etiquette = "(-1\u00A0; -3)",
                .explication = "2 * (-1) -(-3) = 1 mais -1 + (-3) = -4, et non 5\u00A0: le couple "
                               "(-1\u00A0; -3) n'est pas solution du système."}},
     .solution = {{.texte = "(1\u00A0; 4)\u00A0: 1 + 4 = 5  mais  2 * 1 - 4 = -2 <> 1"},
                  {.texte = "(2\u00A0; 3)\u00A0: 2 + 3 = 5  et  2 * 2 - 3 = 1\u00A0: seul couple "
                            "qui vérifie les deux équations."},
                  {.texte = "(3\u00A0; 5)\u00A0: 3 + 5 = 8 <> 5"},
                  {.texte = "(4\u00A0; 1)\u00A0: 4 + 1 = 5  mais  2 * 4 - 1 = 7 <> 1"},
                  {.texte = "(0\u00A0; -1)\u00A0: 0 + (-1) = -1 <> 5"},
                  {.texte = "(-1\u00A0; -3)\u00A0: -1 + (-3) = -4 <> 5"}}},

    {.enonce = {{.texte = "$s2\\1.1\\-0.7\\0.7\\3 x -2 y = 4\\x + 4 y = -1$s"}},
     .cases = {{.etiquette = "(2\u00A0; 1)",
                .explication = "3 * 2 -2 * 1 = 4 mais 2 + 4 * 1 = 6, et non -1\u00A0: le couple "
                               "(2\u00A0; 1) n'est pas solution du système."},
               {.etiquette = "(0\u00A0; -2)",
                .explication = "3 * 0 -2 * (-2) = 4 mais 0 + 4 * (-2) = -8, et non -1\u00A0: le "
                               "couple (0\u00A0; -2) n'est pas solution du système."},
               {.etiquette = "(-1\u00A0; 0)",
                .explication = "-1 + 4 * 0 = -1 mais 3 * (-1) -2 * 0 = -3, et non 4\u00A0: le "
                               "couple (-1\u00A0; 0) n'est pas solution du système."},
               {.etiquette = "(1\u00A0; -0,5)",
                .juste = true,
                .explication = "3 * 1 -2 * (-0,5) = 4 et 1 + 4 * (-0,5) = -1\u00A0: le couple "
                               "(1\u00A0; -0,5) est solution du système."},
               {.etiquette = "(3\u00A0; -1)",
                .explication = "3 + 4 * (-1) = -1 mais 3 * 3 -2 * (-1) = 11, et non 4\u00A0: le "
                               "couple (3\u00A0; -1) n'est pas solution du système."},
               {.etiquette = "(-5\u00A0; 1)",
                .explication = "-5 + 4 * 1 = -1 mais 3 * (-5) -2 * 1 = -17, et non 4\u00A0: le "
                               "couple (-5\u00A0; 1) n'est pas solution du système."}},
     .solution =
         {{.texte = "(2\u00A0; 1)\u00A0: 3 * 2 - 2 * 1 = 4  mais  2 + 4 * 1 = 6 <> -1"},
          {.texte = "(0\u00A0; -2)\u00A0: 3 * 0 - 2 * (-2) = 4  mais  0 + 4 * (-2) = -8 <> -1"},
          {.texte = "(-1\u00A0; 0)\u00A0: -1 + 4 * 0 = -1  mais  3 * (-1) - 2 * 0 = -3 <> 4"},
          {.texte = "(1\u00A0; -0,5)\u00A0: 3 * 1 - 2 * (-0,5) = 4  et  1 + 4 * (-0,5) = -1\u00A0: "
                    "seul couple solution."},
          {.texte = "(3\u00A0; -1)\u00A0: 3 + 4 * (-1) = -1  mais  3 * 3 - 2 * (-1) = 11 <> 4"},
          {.texte = "(-5\u00A0; 1)\u00A0: -5 + 4 * 1 = -1  mais  3 * (-5) - 2 * 1 = -17 <> 4"}}},

};

// Au-delà de trois cases cochées à tort, les explications ne tiendraient plus sous le verdict.
constexpr int explicationsMaximum = 3;

// Exact quand les cases choisies sont les couples solutions. Sinon, chaque case cochée à tort
// est expliquée par son calcul, dans l'ordre des cases ; une case juste oubliée n'est pas
// nommée (ce serait donner la réponse) : une ligne dit seulement qu'il en manque.
Tverdict jugerCouples(TdonneesCommunes& d) {
    // Without a question in progress there are no boxes to compare, so the answer is judged wrong
    // and no message is written.
    const QuestionCases* q = questionCasesEnCours(d);
    if (q == nullptr) {
        return Tverdict::faux;
    }
    // The answer is exact only when the two sets are equal: every ticked box is correct and no
    // correct box is left unticked.
    if (d.casesChoisies == d.casesJustes) {
        return Tverdict::exact;
    }
    // The scan stops at the smaller of the table's box count and d.nombreCases, so neither the
    // cases array nor the sets are read past what both sides hold; six boxes in the table and six
    // on screen give n = 6.
    const int n = std::min(nombreCases(*q), static_cast<int>(d.nombreCases));
    int ecrites = 0;
    bool oubliee = false;
    // Boxes are numbered from 1 in the sets, bit 0 is not read here, while the table is indexed
    // from 0, hence c - 1 below.
    for (int c = 1; c <= n; ++c) {
        const auto k = static_cast<std::size_t>(c);
        // A box ticked but not correct gets its explanation, in box order, up to
        // explicationsMaximum. In exercise 290, ticking all five wrong couples of the first
        // question writes only those for (1 ; 4), (3 ; 5) and (4 ; 1).
        if (d.casesChoisies.test(k) && !d.casesJustes.test(k)) {
            // A box without an explanation is skipped and does not count toward the limit.
            if (ecrites < explicationsMaximum && q->cases[c - 1].explication) {
                ajouterMessage(d, q->cases[c - 1].explication);
                ++ecrites;
            }
        } else if (!d.casesChoisies.test(k) && d.casesJustes.test(k)) {
            // A forgotten correct box only sets a flag, so the message never says which couple was
            // missed.
            oubliee = true;
        }
    }
    // Only one such line is added however many correct boxes were missed, and it comes after the
    // explanations.
    if (oubliee) {
        ajouterMessage(d, "Un couple solution n'a pas été coché.");
    }
    // Every mismatch ends here as faux, including the case where nothing wrong was ticked and a
    // correct box was merely left out; there is no partial grade.
    return Tverdict::faux;
}

// ---- 291 : compléter un système ----

constexpr LigneTexte consigneCompleter[] = {
    {.texte = "Trouver les nombres a et b pour que le système"},
    {.texte = "ait pour solution le couple donné."}};

// Each question expects a in the first field and b in the second. With the couple (2 ; -1), 3 * 2
// + a * (-1) = 4 gives a = 2, and 2 + 4 * (-1) = b gives b = -2, the two values passed to
// nombreAttendu.
constexpr QuestionSaisie completer[] = {
    {.enonce = {{.texte = "Couple (2\u00A0; -1), système\u00A0:  $s2\\1.1\\-0.7\\0.7\\3 x + a y = "
                          "4\\x + 4 y = b$s"}},
     .champs = {nombreAttendu(2), nombreAttendu(-2)},
     .solution =
         {{.texte = "a. Le couple (2\u00A0; -1) vérifie la première équation\u00A0:"},
          {.texte =
               "   3 * 2 + a * (-1) = 4   donc   6 - a = 4   donc   -a = 4 - 6 = -2   et   a = 2"},
          {.texte = "b. Il vérifie aussi la seconde\u00A0:"},
          {.texte = "   2 + 4 * (-1) = b   donc   b = -2"}}},
    {.enonce = {{.texte = "Couple (-3\u00A0; 5), système\u00A0:  $s2\\1.1\\-0.7\\0.7\\a x + 2 y = "
                          "16\\5 x + b y = 10$s"}},
     .champs = {nombreAttendu(-2), nombreAttendu(5)},
     .solution = {{.texte = "a. Le couple (-3\u00A0; 5) vérifie la première équation\u00A0:"},
                  {.texte = "   a * (-3) + 2 * 5 = 16   donc   -3 a + 10 $r-10$n = 16 $r-10$n"},
                  {.texte = "   -3 a = 6   donc   a = -$F6;3; = -2"},
                  {.texte = "b. Il vérifie aussi la seconde\u00A0:"},
                  {.texte = "   5 * (-3) + b * 5 = 10   donc   -15 + 5 b $r+15$n = 10 $r+15$n"},
                  {.texte = "   5 b = 25   donc   b = $F25;5; = 5"}}},
};

// Exercises 289 and 290 read questionsCases with a 2 by 3 grid, matching the six boxes of each
// question, and both judge with jugerCouples. Exercise 291 reads questions instead, with its
// fields labelled by letters, and sets no judging function of its own.
constexpr Texercice exercices[] = {
    {.index = 289,
     .titre = "Reconnaître si un couple est solution d'une équation",
     .bareme = 2,
     .pageCours = 1064,
     .cadre = cadreMesure,
     .consigne = consigneEquation,
     .questionsCases = couplesEquation,
     .grille = {.lignes = 2, .colonnes = 3, .hauteur = 30},
     .jugerReponse = &jugerCouples},
    {.index = 290,
     .titre = "Reconnaître si un couple est solution d'un système",
     .bareme = 3,
     .pageCours = 1064,
     .cadre = cadreMesure,
     .consigne = consigneSysteme,
     .questionsCases = couplesSysteme,
     .grille = {.lignes = 2, .colonnes = 3, .hauteur = 30},
     .jugerReponse = &jugerCouples},
    {.index = 291,
     .titre = "Compléter un système de solution donnée",
     .bareme = 4,
     .cadre = cadreMesure,
     .consigne = consigneCompleter,
     .questions = completer,
     .etiquettes = Etiquettes::lettres},
};

} // namespace

// The span views the static array, so it stays valid for the whole program.
std::span<const Texercice> exercicesCouples() {
    return exercices;
}

} // namespace exo5ch07
