/*
 * Defines exercises 161 to 163 on square roots, where each answer is an exact expression typed as
 * text, and hands them out through exercicesAutresOperations. Every field is built by exacte, so
 * all expected answers share the expressionDenominateurs genre. Those answers are written in a
 * plain notation with rac(...) and /, unlike the markup used in statements and solutions. All
 * three exercises turn on aideSaisie, and only 161 links to a course page.
 */
#include "exercises/ch03/autresoperationsch03.h"

namespace exo5ch03 {

namespace {

using enum TgenreReponse;

// Course page shown for exercise 161 only, through its pageCours field.
constexpr int pageQuotient = 1025;

// Wraps texteAttendu so that every field of this file gets the expressionDenominateurs genre;
// changing the genre here changes it for all three exercises at once.
constexpr ChampAttendu exacte(const char* attendue) {
    return texteAttendu(expressionDenominateurs, attendue);
}

// Index 161 : √a / √b = √(a / b).
constexpr LigneTexte consigneQuotient[] = {{.texte = "Simplifier l'expression ci$-dessous\u00A0:"}};

// The expected answers are rac(7), rac(8), 3 and 1/2. When the quotient under the root reduces to
// a perfect square, the root is written out as a number or fraction; otherwise it stays as
// rac(...).
constexpr QuestionSaisie quotients[] = {
    {.enonce = {{.texte = "A = $F$421$4;$43$4;"}},
     .champs = {exacte("rac(7)")},
     .solution = {{.texte = "A = $4$F21;3;$4 = $47$4"}}},
    {.enonce = {{.texte = "A = $F$456$4;$47$4;"}},
     .champs = {exacte("rac(8)")},
     .solution = {{.texte = "A = $4$F56; 7;$4 = $48$4  (ou 2 $42$4 )"}}},
    {.enonce = {{.texte = "A = $F$445$4;$45$4;"}},
     .champs = {exacte("3")},
     .solution = {{.texte = "A = $4$F45;5;$4 = $49$4 = 3"}}},
    {.enonce = {{.texte = "A = $F$46$4;$424$4;"}},
     .champs = {exacte("1/2")},
     .solution = {{.texte = "A = $4$F6;24;$4 = $4$F1;4;$4 = $F1;2;"}}},
};

// Index 162 : produits, quotients, sommes et identités mêlés.
constexpr LigneTexte consigneMixte[] = {
    {.texte = "Calculer l'expression ci$-dessous et donner le résultat"},
    {.texte = "sous la forme la plus simple possible\u00A0:"}};

// Four mixed calculations, each with one exact field. The last has the longest chain: 2√3 × 5√6 −
// √50 = 10√18 − √50, then √18 = 3√2 and √50 = 5√2, leaving 30√2 − 5√2 = 25√2, expected as
// 25rac(2).
constexpr QuestionSaisie mixtes[] = {
    {.enonce = {{.texte = "A = $F$418$4;$42$4; + $43$4 * $412$4"}},
     .champs = {exacte("9")},
     .solution = {{.texte = "A = $4$F18;2;$4 + $43 * 12$4 = $49$4 + $436$4 = 3 + 6 = 9"}}},
    {.enonce = {{.texte = "A = ($42$4 + 1)² -2 $42$4"}},
     .champs = {exacte("3")},
     .solution = {{.texte = "A = ($42$4)² + 2 $42$4 + 1 -2 $42$4 = 2 + 1 = 3"}}},
    {.enonce = {{.texte = "A = $45$4 ($420$4 -$45$4) + $F$490$4;$410$4;"}},
     .champs = {exacte("8")},
     .solution = {{.texte =
                       "A = $4100$4 -($45$4)² + $4$F90;10;$4 = 10 -5 + $49$4 = 10 -5 + 3 = 8"}}},
    {.enonce = {{.texte = "A = 2 $43$4 * 5 $46$4 -$450$4"}},
     .champs = {exacte("25rac(2)")},
     .solution =
         {{.texte =
               "A = 2 * 5 * $43$4 * $46$4 - $450$4 = 10 $43 * 6$4 - $450$4 = 10 $418$4 - $450$4"},
          {.texte = "$418$4 = $49 * 2$4 = $49$4 * $42$4 = 3 $42$4   et   $450$4 = $425 * 2$4 = "
                    "$425$4 * $42$4 = 5 $42$4"},
          {.texte = "A = 10 * 3 $42$4 - 5 $42$4 = 30 $42$4 - 5 $42$4 = 25 $42$4"}}},
};

// Index 163 : triangle rectangle en A, côté manquant, périmètre et aire exacts.
constexpr LigneTexte consignePerimetreAire[] = {
    {.texte = "ABC est un triangle rectangle en A."},
    {.texte = "Calculer la valeur exacte\u00A0:"},
    {.texte = "a. de la longueur du côté manquant\u00A0;"},
    {.texte = "b. du périmètre du triangle ABC\u00A0;"},
    {.texte = "c. de l'aire du triangle ABC."}};

// Each triangle gets three fields in the order of parts a, b and c of the consigne: missing side,
// perimeter, area. Pythagoras gives the side, e.g. AB = 2 and BC = 6 give AC² = 36 − 4 = 32, so AC
// = 4√2. The area 2 × 4√2 / 2 is then also 4√2, which is why that question expects 4rac(2) twice.
constexpr QuestionSaisie perimetresAires[] = {
    {.enonce = {{.texte = "AB = 3  et  AC = 7"}},
     .champs = {exacte("rac(58)"), exacte("10+rac(58)"), exacte("21/2")},
     .solution = {{.texte = "a. ABC est rectangle en A\u00A0: d'après le théorème de Pythagore,"},
                  {.texte = "BC² = AB² + AC² = 3² + 7² = 9 + 49 = 58  donc  BC = $458$4"},
                  {.texte = "b. AB + AC + BC = 3 + 7 + $458$4 = 10 + $458$4"},
                  {.texte = "c. Aire = $FAB * AC;2; = $F3 * 7;2; = $F21;2;"}}},
    {.enonce = {{.texte = "AB = 2  et  BC = 6"}},
     .champs = {exacte("4rac(2)"), exacte("8+4rac(2)"), exacte("4rac(2)")},
     .solution = {{.texte = "a. ABC est rectangle en A\u00A0: d'après le théorème de Pythagore,"},
                  {.texte = "BC² = AB² + AC²  donc  AC² = BC² - AB² = 6² - 2² = 36 - 4 = 32"},
                  {.texte = "AC = $432$4 = $416 * 2$4 = $416$4 * $42$4 = 4 $42$4"},
                  {.texte = "b. AB + AC + BC = 2 + 4 $42$4 + 6 = 8 + 4 $42$4"},
                  {.texte = "c. Aire = $FAB * AC;2; = $F2 * 4 $42$4;2; = 4 $42$4"}}},
    {.enonce = {{.texte = "AB = $42$4  et  AC = $47$4"}},
     .champs = {exacte("3"), exacte("3+rac(2)+rac(7)"), exacte("rac(14)/2")},
     .solution =
         {{.texte = "a. ABC est rectangle en A\u00A0: d'après le théorème de Pythagore,"},
          {.texte = "BC² = AB² + AC² = ($42$4)² + ($47$4)² = 2 + 7 = 9  donc  BC = $49$4 = 3"},
          {.texte = "b. AB + AC + BC = $42$4 + $47$4 + 3"},
          {.texte = "c. Aire = $FAB * AC;2; = $F$42$4 * $47$4;2; = $F$42 * 7$4;2; = $F$414$4;2;"}}},
    {.enonce = {{.texte = "AC = 4  et  BC = 2 $47$4"}},
     .champs = {exacte("2rac(3)"), exacte("4+2rac(3)+2rac(7)"), exacte("4rac(3)")},
     .solution =
         {{.texte = "a. ABC est rectangle en A\u00A0: d'après le théorème de Pythagore,"},
          {.texte = "BC² = AB² + AC²  donc  AB² = BC² - AC² = (2 $47$4)² - 4² = 4 * 7 - 16 = 12"},
          {.texte = "AB = $412$4 = $44 * 3$4 = $44$4 * $43$4 = 2 $43$4"},
          {.texte = "b. AB + AC + BC = 2 $43$4 + 4 + 2 $47$4"},
          {.texte = "c. Aire = $FAB * AC;2; = $F2 $43$4 * 4;2; = $F8 $43$4;2; = 4 $43$4"}}},
    {.enonce = {{.texte = "AB = 1  et  AC = 2 $42$4"}},
     .champs = {exacte("3"), exacte("4+2rac(2)"), exacte("rac(2)")},
     .solution = {{.texte = "a. ABC est rectangle en A\u00A0: d'après le théorème de Pythagore,"},
                  {.texte =
                       "BC² = AB² + AC² = 1² + (2 $42$4)² = 1 + 4 * 2 = 9  donc  BC = $49$4 = 3"},
                  {.texte = "b. AB + AC + BC = 1 + 2 $42$4 + 3 = 4 + 2 $42$4"},
                  {.texte = "c. Aire = $FAB * AC;2; = $F1 * 2 $42$4;2; = $42$4"}}},
};

// bareme is 2 for 161 and 162, and 3 for 163, the one whose questions carry three fields; all
// three keep cadreMesure and aideSaisie.
constexpr Texercice exercices[] = {
    {.index = 161,
     .titre = "Quotients de racines carrées",
     .bareme = 2,
     .pageCours = pageQuotient,
     .cadre = cadreMesure,
     .consigne = consigneQuotient,
     .questions = quotients,
     .aideSaisie = true},
    {.index = 162,
     .titre = "Calculs mixtes, série 1",
     .bareme = 2,
     .cadre = cadreMesure,
     .consigne = consigneMixte,
     .questions = mixtes,
     .aideSaisie = true},
    {.index = 163,
     .titre = "Périmètres et aires",
     .bareme = 3,
     .cadre = cadreMesure,
     .consigne = consignePerimetreAire,
     .questions = perimetresAires,
     .aideSaisie = true},
};

} // namespace

// Returns a span over the static constant array, valid for the whole run, with the three exercises
// in index order.
std::span<const Texercice> exercicesAutresOperations() {
    return exercices;
}

} // namespace exo5ch03
