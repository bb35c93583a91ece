/*
 * Defines the chapter-3 exercises on square roots of positive numbers and calculating with them,
 * indices 132 to 147, as constant tables. Small constexpr helpers turn an expected answer string
 * into a field of a given genre. Each question array pairs statement lines with expected fields
 * and solution lines. The exercices table attaches each array to its index, title, optional course
 * page, frame and instruction lines, and exercicesRacinePositive exposes that table as a span.
 * Indices 132 to 136 expect numeric values; from 137 on, answers are strings that write roots as
 * rac(...), powers with ^, and separate listed solutions with ";".
 */
#include "exercises/ch03/racinepositivech03.h"

#include "exercises/ch03/consignesch03.h"

namespace exo5ch03 {

namespace {

using enum TgenreReponse;

// Course page given to indices 132 to 140 and to 142. Indices 144 to 147 set no page at all.
constexpr int pageRacine = 1022;
// Course page given only to 141 and 143, the identity-based developments. As a result, the two
// series 142 and 143 of the same topic point to different pages.
constexpr int pageIdentites = 1027;

// Exact-answer field of genre expressionDenominateurs, for strings such as "rac(53)", "2rac(2)+1"
// or "-(1/6)rac(7)". A fractional coefficient is written in brackets before the root, as
// "(11/4)rac(2)" from 3 − 1/4 = 12/4 − 1/4 at index 139. At index 146, 3 x = 6√2 + 3 divided by 3
// gives "2rac(2)+1". The helper must stay constexpr because it initialises constexpr tables. Being
// in the unnamed namespace, it does not clash at link time with same-named helpers elsewhere.
constexpr ChampAttendu exacte(const char* attendue) {
    return texteAttendu(expressionDenominateurs, attendue);
}

// Field of genre developpee that passes the letter "x", used for the expanded forms of 142 and
// 143. For example, (x + √2)(x + 3√2) = x² + 3√2 x + √2 x + 3 * 2, which gives "x^2+4rac(2)x+6".
constexpr ChampAttendu developpement(const char* attendue) {
    return texteAttendu(developpee, attendue, "x");
}

// Field of genre factorisee, also with "x", used for 144 and 145. Differences of squares are
// written here with the minus factor first, as "(x-rac(3))(x+rac(3))", and perfect squares with
// ^2, as "(x+rac(5))^2". x² − 12 becomes "(x-2rac(3))(x+2rac(3))" because 12 = (2√3)².
constexpr ChampAttendu factorisation(const char* attendue) {
    return texteAttendu(factorisee, attendue, "x");
}

// Field of genre TgenreReponse::solutions that holds the solutions of index 147, separated by ";"
// and listed here in increasing order, as in "-rac(3);rac(2)". Unlike developpement and
// factorisation, it takes no variable letter. Two of its four uses are wrapped in sousLaForme with
// racineSimplifiee; for instance, √2 x + 2 = 0 gives x = −2/√2 = −√2, which is expected as
// "-rac(2);1".
constexpr ChampAttendu listeSolutions(const char* liste) {
    return texteAttendu(TgenreReponse::solutions, liste);
}

// Single instruction line shared by 132, 133, 134 and 136. Index 135 uses consigneScientifique, a
// separate array with the same text, so either one can be edited without affecting the other.
constexpr LigneTexte consigneSansCalculatrice[] = {
    {.texte = "Calculer sans utiliser la calculatrice\u00A0:"}};

// Index 132 : racine carrée d'un entier, carré d'un entier.
constexpr QuestionSaisie racinesEntiers[] = {
    {.enonce = {{.texte = "A = $464$4"}},
     .champs = {nombreAttendu(8)},
     .solution = {{.texte = "A = $464$4 = $48²$4 = 8"}}},
    {.enonce = {{.texte = "A = $48 100$4"}},
     .champs = {nombreAttendu(90)},
     .solution = {{.texte = "A = $48 100$4 = $490²$4 = 90"}}},
    {.enonce = {{.texte = "A = $4121$4"}},
     .champs = {nombreAttendu(11)},
     .solution = {{.texte = "A = $4121$4 = $411²$4 = 11"}}},
    {.enonce = {{.texte = "A = $440 000$4"}},
     .champs = {nombreAttendu(200)},
     .solution = {{.texte = "A = $440 000$4 = $4200²$4 = 200"}}},
};

// Index 133 : racine carrée d'un décimal, carré d'un décimal.
constexpr QuestionSaisie racinesDecimaux[] = {
    {.enonce = {{.texte = "A = $40,36$4"}},
     .champs = {nombreAttendu(0.6)},
     .solution = {{.texte = "A = $40,36$4 = $40,6²$4 = 0,6"}}},
    {.enonce = {{.texte = "A = $41,44$4"}},
     .champs = {nombreAttendu(1.2)},
     .solution = {{.texte = "A = $41,44$4 = $41,2²$4 = 1,2"}}},
    {.enonce = {{.texte = "A = $40,0025$4"}},
     .champs = {nombreAttendu(0.05)},
     .solution = {{.texte = "A = $40,0025$4 = $40,05²$4 = 0,05"}}},
    {.enonce = {{.texte = "A = $42,25$4"}},
     .champs = {nombreAttendu(1.5)},
     .solution = {{.texte = "A = $42,25$4 = $41,5²$4 = 1,5"}}},
};

// Index 134 : racine carrée d'un quotient de carrés.
constexpr QuestionSaisie racinesFractions[] = {
    {.enonce = {{.texte = "A = $4$F9;4;$4"}},
     .champs = {nombreAttendu(1.5)},
     .solution = {{.texte = "A = $4$F9;4;$4 = $F$49$4;$44$4; = $F3;2;"}}},
    {.enonce = {{.texte = "A = $4$F25;49;$4"}},
     .champs = {nombreAttendu(5.0 / 7)},
     .solution = {{.texte = "A = $4$F25;49;$4 = $F$425$4;$449$4; = $F5;7;"}}},
    {.enonce = {{.texte = "A = $4$F1;16;$4"}},
     .champs = {nombreAttendu(0.25)},
     .solution = {{.texte = "A = $4$F1;16;$4 = $F$41$4;$416$4; = $F1;4;"}}},
    {.enonce = {{.texte = "A = $4$F81;100;$4"}},
     .champs = {nombreAttendu(0.9)},
     .solution = {{.texte = "A = $4$F81;100;$4 = $F$481$4;$4100$4; = $F9;10;"}}},
};

// Index 135 : racine carrée d'un nombre en écriture scientifique ; l'exposant de 10 rendu
// pair d'abord.
constexpr LigneTexte consigneScientifique[] = {
    {.texte = "Calculer sans utiliser la calculatrice\u00A0:"}};

// Four questions whose answers are decimal values compared as numbers. In the first two, the
// exponents 6 and −4 are already even: √16 * 10³ = 4 000 and √9 * 10⁻² = 0,03. In the last two,
// 2,5 × 10⁵ is rewritten as 25 × 10⁴, giving 5 × 10² = 500, and 4,9 × 10⁻³ as 49 × 10⁻⁴, giving
// 0,07. These statement lines are built positionally, a number followed by the text, instead of
// with .texte as elsewhere in the file.
constexpr QuestionSaisie racinesScientifiques[] = {
    {.enonce = {{4.5, "A = $416 * 10$06$1$4"},
                {11, "                  Répondre sous forme décimale."}},
     .champs = {nombreAttendu(4000)},
     .solution = {{.texte = "A = $416$4 * $410$06$1$4 = 4 * 10$03$1 = 4 000"}}},
    {.enonce = {{4.5, "A = $49 * 10$0-4$1$4"},
                {11, "                  Répondre sous forme décimale."}},
     .champs = {nombreAttendu(0.03)},
     .solution = {{.texte = "A = $49$4 * $410$0-4$1$4 = 3 * 10$0-2$1 = 0,03"}}},
    {.enonce = {{4.5, "A = $42,5 * 10$05$1$4"},
                {11, "                  Répondre sous forme décimale."}},
     .champs = {nombreAttendu(500)},
     .solution = {{.texte = "A = $425 * 10$04$1$4 = $425$4 * $410$04$1$4 = 5 * 10$02$1 = 500"}}},
    {.enonce = {{4.5, "A = $44,9 * 10$0-3$1$4"},
                {11, "                  Répondre sous forme décimale."}},
     .champs = {nombreAttendu(0.07)},
     .solution = {{.texte =
                       "A = $449 * 10$0-4$1$4 = $449$4 * $410$0-4$1$4 = 7 * 10$0-2$1 = 0,07"}}},
};

// Index 136 : carré d'une racine, racine d'une somme.
constexpr QuestionSaisie autresCalculs[] = {
    {.enonce = {{.texte = "A = ($45$4)²"}},
     .champs = {nombreAttendu(5)},
     .solution = {{.texte = "A = ($45$4)² = 5"}}},
    {.enonce = {{.texte = "A = ($43$4)² + ($46$4)²"}},
     .champs = {nombreAttendu(9)},
     .solution = {{.texte = "A = ($43$4)² + ($46$4)² = 3 + 6 = 9"}}},
    {.enonce = {{.texte = "A = (-$47$4)²"}},
     .champs = {nombreAttendu(7)},
     .solution = {{.texte = "A = (-$47$4)² = ($47$4)² = 7"}}},
    {.enonce = {{.texte = "A = $49$4 + $416$4"}},
     .champs = {nombreAttendu(7)},
     .solution = {{.texte = "A = $49$4 + $416$4 = 3 + 4 = 7"}}},
    {.enonce = {{.texte = "A = $49 + 16$4"}},
     .champs = {nombreAttendu(5)},
     .solution = {{.texte = "A = $49 + 16$4 = $425$4 = 5"}}},
};

// Index 137 : le côté manquant d'un triangle rectangle en A, par le théorème de Pythagore.
constexpr LigneTexte consigneTriangle[] = {{.texte = "ABC est un triangle rectangle en A."},
                                           {.texte = "Calculer la valeur exacte de la"},
                                           {.texte = "longueur du côté manquant"}};

// Five triangles right-angled at A, so BC is always the hypotenuse. When AB and AC are given, BC²
// is the sum of their squares: 7² + 2² = 53 gives "rac(53)". When BC is given, the missing side's
// square is the difference: 9² − 4² = 65, or 10² − 6² = 64. A perfect square is expected in
// simplified form, so the answer is "8", still as an exacte string.
constexpr QuestionSaisie triangles[] = {
    {.enonce = {{.texte = "AB = 7  et  AC = 2"}},
     .champs = {exacte("rac(53)")},
     .solution = {{.texte = "D'après le théorème de Pythagore\u00A0: BC² = AB² + AC²"},
                  {.texte = "BC² = 7² + 2² = 49 + 4 = 53"},
                  {.texte = "BC = $453$4"}}},
    {.enonce = {{.texte = "AB = 4  et  BC = 9"}},
     .champs = {exacte("rac(65)")},
     .solution = {{.texte = "D'après le théorème de Pythagore\u00A0: AC² = BC² -AB²"},
                  {.texte = "AC² = 9² -4² = 81 -16 = 65"},
                  {.texte = "AC = $465$4"}}},
    {.enonce = {{.texte = "AB = 1  et  AC = 3"}},
     .champs = {exacte("rac(10)")},
     .solution = {{.texte = "D'après le théorème de Pythagore\u00A0: BC² = AB² + AC²"},
                  {.texte = "BC² = 1² + 3² = 1 + 9 = 10"},
                  {.texte = "BC = $410$4"}}},
    {.enonce = {{.texte = "AC = 6  et  BC = 10"}},
     .champs = {exacte("8")},
     .solution = {{.texte = "D'après le théorème de Pythagore\u00A0: AB² = BC² -AC²"},
                  {.texte = "AB² = 10² -6² = 100 -36 = 64"},
                  {.texte = "AB = $464$4 = 8"}}},
    {.enonce = {{.texte = "AB = 2  et  BC = 5"}},
     .champs = {exacte("rac(21)")},
     .solution = {{.texte = "D'après le théorème de Pythagore\u00A0: AC² = BC² -AB²"},
                  {.texte = "AC² = 5² -2² = 25 -4 = 21"},
                  {.texte = "AC = $421$4"}}},
};

// Index 138 : réduire une somme de multiples d'une même racine.
constexpr QuestionSaisie reduireSerie1[] = {
    {.enonce = {{.texte = "A = 3 $46$4 + 2 $46$4 -$46$4"}},
     .champs = {exacte("4rac(6)")},
     .solution = {{.texte = "A = (3 + 2 -1) $46$4 = 4 $46$4"}}},
    {.enonce = {{.texte = "A = 5 $42$4 -7 $42$4"}},
     .champs = {exacte("-2rac(2)")},
     .solution = {{.texte = "A = (5 -7) $42$4 = -2 $42$4"}}},
    {.enonce = {{.texte = "A = 7 $43$4 -3 $43$4 + $43$4"}},
     .champs = {exacte("5rac(3)")},
     .solution = {{.texte = "A = (7 -3 + 1) $43$4 = 5 $43$4"}}},
    {.enonce = {{.texte = "A = 2 $47$4 -5 $47$4 + 3 $47$4"}},
     .champs = {exacte("0")},
     .solution = {{.texte = "A = (2 -5 + 3) $47$4 = 0 * $47$4 = 0"}}},
    {.enonce = {{.texte = "A = 4 $42$4 + 3 $45$4 -$42$4 + 2 $45$4"}},
     .champs = {exacte("3rac(2)+5rac(5)")},
     .solution = {{.texte = "A = (4 -1) $42$4 + (3 + 2) $45$4 = 3 $42$4 + 5 $45$4"}}},
};

// Index 139 : la même réduction avec des coefficients fractionnaires.
constexpr QuestionSaisie reduireSerie2[] = {
    {.enonce = {{.texte = "A = $F2;5; $43$4 + $F3;5; $43$4"}},
     .champs = {exacte("rac(3)")},
     .solution = {{.texte = "A = ($F2;5; + $F3;5;) $43$4 = $F5;5; $43$4 = $43$4"}}},
    {.enonce = {{.texte = "A = $F1;2; $45$4 + $F3;2; $45$4"}},
     .champs = {exacte("2rac(5)")},
     .solution = {{.texte = "A = ($F1;2; + $F3;2;) $45$4 = $F4;2; $45$4 = 2 $45$4"}}},
    {.enonce = {{.texte = "A = 3 $42$4 -$F1;4; $42$4"}},
     .champs = {exacte("(11/4)rac(2)")},
     .solution = {{.texte = "A = ($F12;4; -$F1;4;) $42$4 = $F11;4; $42$4"}}},
    {.enonce = {{.texte = "A = $F2;3; $47$4 -$47$4 + $F1;6; $47$4"}},
     .champs = {exacte("-(1/6)rac(7)")},
     .solution = {{.texte = "A = ($F4;6; -$F6;6; + $F1;6;) $47$4 = -$F1;6; $47$4"}}},
};

// Index 140 : développer k (a + b) et (a + b)(c + d) avec des racines.
constexpr QuestionSaisie developperNumerique[] = {
    {.enonce = {{.texte = "A = $42$4 (3 + $42$4)"}},
     .champs = {exacte("3rac(2)+2")},
     .solution = {{.texte = "A = $42$4 * 3 + $42$4 * $42$4 = 3 $42$4 + 2"}}},
    {.enonce = {{.texte = "A = $43$4 ($43$4 -1)"}},
     .champs = {exacte("3-rac(3)")},
     .solution = {{.texte = "A = $43$4 * $43$4 -$43$4 * 1 = 3 -$43$4"}}},
    {.enonce = {{.texte = "A = 2 $45$4 (4 -$45$4)"}},
     .champs = {exacte("8rac(5)-10")},
     .solution = {{.texte = "A = 2 $45$4 * 4 -2 $45$4 * $45$4 = 8 $45$4 -2 * 5 = 8 $45$4 -10"}}},
    {.enonce = {{.texte = "A = (1 + $42$4)(3 -$42$4)"}},
     .champs = {exacte("1+2rac(2)")},
     .solution = {{.texte = "A = 1 * 3 -1 * $42$4 + $42$4 * 3 -$42$4 * $42$4"},
                  {.texte = "A = 3 -$42$4 + 3 $42$4 -2 = 1 + 2 $42$4"}}},
};

// Index 141 : identités remarquables numériques.
constexpr QuestionSaisie identitesNumeriques[] = {
    {.enonce = {{.texte = "A = (3 + $42$4)²"}},
     .champs = {exacte("11+6rac(2)")},
     .solution = {{.texte = "A = 3² + 2 * 3 * $42$4 + ($42$4)² = 9 + 6 $42$4 + 2 = 11 + 6 $42$4"}}},
    {.enonce = {{.texte = "A = ($45$4 -1)²"}},
     .champs = {exacte("6-2rac(5)")},
     .solution = {{.texte = "A = ($45$4)² -2 * $45$4 * 1 + 1² = 5 -2 $45$4 + 1 = 6 -2 $45$4"}}},
    {.enonce = {{.texte = "A = (2 + $43$4)(2 -$43$4)"}},
     .champs = {exacte("1")},
     .solution = {{.texte = "A = 2² -($43$4)² = 4 -3 = 1"}}},
    {.enonce = {{.texte = "A = ($47$4 + $42$4)($47$4 -$42$4)"}},
     .champs = {exacte("5")},
     .solution = {{.texte = "A = ($47$4)² -($42$4)² = 7 -2 = 5"}}},
    {.enonce = {{.texte = "A = (2 $43$4 + 1)²"}},
     .champs = {exacte("13+4rac(3)")},
     .solution = {{.texte = "A = (2 $43$4)² + 2 * 2 $43$4 * 1 + 1² = 4 * 3 + 4 $43$4 + 1"},
                  {.texte = "A = 12 + 4 $43$4 + 1 = 13 + 4 $43$4"}}},
};

// Index 142 : développer une expression en x dont les coefficients sont des racines.
constexpr QuestionSaisie developperLitteral1[] = {
    {.enonce = {{.texte = "A = $42$4 (x + $42$4)"}},
     .champs = {developpement("rac(2)x+2")},
     .solution = {{.texte = "A = $42$4 * x + $42$4 * $42$4 = $42$4 x + 2"}}},
    {.enonce = {{.texte = "A = $43$4 (2 x -$43$4)"}},
     .champs = {developpement("2rac(3)x-3")},
     .solution = {{.texte = "A = $43$4 * 2 x -$43$4 * $43$4 = 2 $43$4 x -3"}}},
    {.enonce = {{.texte = "A = (x + $45$4)(x -$45$4)"}},
     .champs = {developpement("x^2-5")},
     .solution = {{.texte = "A = x² -($45$4)² = x² -5"}}},
    {.enonce = {{.texte = "A = (x + $43$4)²"}},
     .champs = {developpement("x^2+2rac(3)x+3")},
     .solution = {{.texte = "A = x² + 2 * x * $43$4 + ($43$4)² = x² + 2 $43$4 x + 3"}}},
};

// Index 143 : la même chose, série 2.
constexpr QuestionSaisie developperLitteral2[] = {
    {.enonce = {{.texte = "A = (x -$42$4)²"}},
     .champs = {developpement("x^2-2rac(2)x+2")},
     .solution = {{.texte = "A = x² -2 * x * $42$4 + ($42$4)² = x² -2 $42$4 x + 2"}}},
    {.enonce = {{.texte = "A = (x + $42$4)(x + 3 $42$4)"}},
     .champs = {developpement("x^2+4rac(2)x+6")},
     .solution = {{.texte = "A = x² + 3 $42$4 x + $42$4 x + 3 * ($42$4)²"},
                  {.texte = "A = x² + 4 $42$4 x + 6"}}},
    {.enonce = {{.texte = "A = ($43$4 x + 1)²"}},
     .champs = {developpement("3x^2+2rac(3)x+1")},
     .solution = {{.texte = "A = ($43$4 x)² + 2 * $43$4 x * 1 + 1² = 3 x² + 2 $43$4 x + 1"}}},
    {.enonce = {{.texte = "A = (2 x -$45$4)(2 x + $45$4)"}},
     .champs = {developpement("4x^2-5")},
     .solution = {{.texte = "A = (2 x)² -($45$4)² = 4 x² -5"}}},
};

// Index 144 : factoriser avec une identité remarquable où paraît une racine.
constexpr QuestionSaisie factoriserSerie1[] = {
    {.enonce = {{.texte = "A = x² -3"}},
     .champs = {factorisation("(x-rac(3))(x+rac(3))")},
     .solution = {{.texte = "A = x² -($43$4)² = (x -$43$4)(x + $43$4)"}}},
    {.enonce = {{.texte = "A = x² -7"}},
     .champs = {factorisation("(x-rac(7))(x+rac(7))")},
     .solution = {{.texte = "A = x² -($47$4)² = (x -$47$4)(x + $47$4)"}}},
    {.enonce = {{.texte = "A = x² + 2 $45$4 x + 5"}},
     .champs = {factorisation("(x+rac(5))^2")},
     .solution = {{.texte = "A = x² + 2 * x * $45$4 + ($45$4)² = (x + $45$4)²"}}},
    {.enonce = {{.texte = "A = x² -2 $42$4 x + 2"}},
     .champs = {factorisation("(x-rac(2))^2")},
     .solution = {{.texte = "A = x² -2 * x * $42$4 + ($42$4)² = (x -$42$4)²"}}},
};

// Index 145 : la même chose, série 2.
constexpr QuestionSaisie factoriserSerie2[] = {
    {.enonce = {{.texte = "A = 4 x² -3"}},
     .champs = {factorisation("(2x-rac(3))(2x+rac(3))")},
     .solution = {{.texte = "A = (2 x)² -($43$4)² = (2 x -$43$4)(2 x + $43$4)"}}},
    {.enonce = {{.texte = "A = x² -12"}},
     .champs = {factorisation("(x-2rac(3))(x+2rac(3))")},
     .solution = {{.texte = "A = x² -(2 $43$4)² = (x -2 $43$4)(x + 2 $43$4)"}}},
    {.enonce = {{.texte = "A = 3 x² -2 $43$4 x + 1"}},
     .champs = {factorisation("(rac(3)x-1)^2")},
     .solution = {{.texte = "A = ($43$4 x)² -2 * $43$4 x * 1 + 1² = ($43$4 x -1)²"}}},
    {.enonce = {{.texte = "A = (x + 1)² -2"}},
     .champs = {factorisation("(x+1-rac(2))(x+1+rac(2))")},
     .solution = {{.texte = "A = (x + 1)² -($42$4)² = (x + 1 -$42$4)(x + 1 + $42$4)"}}},
};

// Index 146 : équations du premier degré, solutions exactes ; chaque opération faite sur
// les deux membres est en rouge.
constexpr QuestionSaisie equationsPremierDegre[] = {
    {.enonce = {{.texte = "$Fx;$42$4; = $42$4"}},
     .champs = {exacte("2")},
     .solution = {{.texte = "$Fx;$42$4; $r* $42$4$n = $42$4 $r* $42$4$n"}, {.texte = "x = 2"}}},
    {.enonce = {{.texte = "x -$43$4 = 2 $43$4"}},
     .champs = {exacte("3rac(3)")},
     .solution = {{.texte = "x -$43$4 $r+ $43$4$n = 2 $43$4 $r+ $43$4$n"},
                  {.texte = "x = 3 $43$4"}}},
    {.enonce = {{.texte = "2 x -$47$4 = $47$4"}},
     .champs = {exacte("rac(7)")},
     .solution = {{.texte = "2 x -$47$4 $r+ $47$4$n = $47$4 $r+ $47$4$n"},
                  {.texte = "2 x = 2 $47$4"},
                  {.texte = "$F2 x;$r2$n; = $F2 $47$4;$r2$n;"},
                  {.texte = "x = $47$4"}}},
    {.enonce = {{.texte = "3 x = 6 $42$4 + 3"}},
     .champs = {exacte("2rac(2)+1")},
     .solution = {{.texte = "$F3 x;$r3$n; = $F6 $42$4 + 3;$r3$n;"},
                  {.texte = "x = $F6 $42$4;3; + $F3;3;"},
                  {.texte = "x = 2 $42$4 + 1"}}},
};

// Index 147 : équations-produits ; chaque facteur est résolu. Une solution qui a une racine
// au dénominateur (« 3/rac(3) ») est à simplifier, comme la solution le montre.
constexpr QuestionSaisie equationsProduits[] = {
    {.enonce = {{.texte = "(x -$42$4)(x + $43$4) = 0"}},
     .champs = {listeSolutions("-rac(3);rac(2)")},
     .solution = {{.texte = "Un produit est nul si l'un de ses facteurs est nul\u00A0:"},
                  {.texte = "x -$42$4 = 0  ou  x + $43$4 = 0"},
                  {.texte = "x = $42$4  ou  x = -$43$4"},
                  {.texte = "Les solutions sont $42$4 et -$43$4."}}},
    {.enonce = {{.texte = "(x + $45$4)(2 x -$45$4) = 0"}},
     .champs = {listeSolutions("-rac(5);rac(5)/2")},
     .solution = {{.texte = "Un produit est nul si l'un de ses facteurs est nul\u00A0:"},
                  {.texte = "x + $45$4 = 0  ou  2 x -$45$4 = 0"},
                  {.texte = "x = -$45$4  ou  2 x = $45$4"},
                  {.texte = "x = -$45$4  ou  x = $F$45$4;2;"},
                  {.texte = "Les solutions sont -$45$4 et $F$45$4;2;."}}},
    {.enonce = {{.texte = "x ($43$4 x -3) = 0"}},
     .champs = {sousLaForme(TformeDemandee::racineSimplifiee, listeSolutions("0;rac(3)"))},
     .solution = {{.texte = "Un produit est nul si l'un de ses facteurs est nul\u00A0:"},
                  {.texte = "x = 0  ou  $43$4 x -3 = 0"},
                  {.texte = "x = 0  ou  x = $F3;$43$4; = $F3 $43$4;3; = $43$4"},
                  {.texte = "Les solutions sont 0 et $43$4."}}},
    {.enonce = {{.texte = "($42$4 x + 2)(x -1) = 0"}},
     .champs = {sousLaForme(TformeDemandee::racineSimplifiee, listeSolutions("-rac(2);1"))},
     .solution = {{.texte = "Un produit est nul si l'un de ses facteurs est nul\u00A0:"},
                  {.texte = "$42$4 x + 2 = 0  ou  x -1 = 0"},
                  {.texte = "x = -$F2;$42$4; = -$F2 $42$4;2; = -$42$4  ou  x = 1"},
                  {.texte = "Les solutions sont -$42$4 et 1."}}},
};

// Sixteen entries, indices 132 to 147 with no gap. Entries 132 to 136 omit aideSaisie and every
// later entry sets it; only 146 sets bareme, to 2. Instruction arrays are shared in pairs:
// consigneReduire for 138 and 139, consigneDevelopperNumerique for 140 and 141,
// consigneDevelopperLitterale for 142 and 143, and consigneFactoriser for 144 and 145. Among the
// numeric answers of 134, 5.0 / 7 relies on the 5.0, because 5 / 7 would be integer division and
// give 0. Designated initializers must keep the member declaration order used here.
constexpr Texercice exercices[] = {
    {.index = 132,
     .titre = "Calculer la racine carrée d'un entier",
     .pageCours = pageRacine,
     .cadre = cadreMesure,
     .consigne = consigneSansCalculatrice,
     .questions = racinesEntiers},
    {.index = 133,
     .titre = "Calculer la racine carrée d'un décimal",
     .pageCours = pageRacine,
     .cadre = cadreMesure,
     .consigne = consigneSansCalculatrice,
     .questions = racinesDecimaux},
    {.index = 134,
     .titre = "Calculer la racine carrée d'un nombre en écriture fractionnaire",
     .pageCours = pageRacine,
     .cadre = cadreMesure,
     .consigne = consigneSansCalculatrice,
     .questions = racinesFractions},
    {.index = 135,
     .titre = "Calculer la racine carrée d'un nombre en écriture scientifique",
     .pageCours = pageRacine,
     .cadre = cadreMesure,
     .consigne = consigneScientifique,
     .questions = racinesScientifiques},
    {.index = 136,
     .titre = "Autres calculs avec des racines carrées",
     .pageCours = pageRacine,
     .cadre = cadreMesure,
     .consigne = consigneSansCalculatrice,
     .questions = autresCalculs},
    {.index = 137,
     .titre = "Racine carrée dans un triangle rectangle",
     .pageCours = pageRacine,
     .cadre = cadreMesure,
     .consigne = consigneTriangle,
     .questions = triangles,
     .aideSaisie = true},
    {.index = 138,
     .titre = "Réduire une expression numérique, série 1",
     .pageCours = pageRacine,
     .cadre = cadreMesure,
     .consigne = consigneReduire,
     .questions = reduireSerie1,
     .aideSaisie = true},
    {.index = 139,
     .titre = "Réduire une expression numérique, série 2",
     .pageCours = pageRacine,
     .cadre = cadreMesure,
     .consigne = consigneReduire,
     .questions = reduireSerie2,
     .aideSaisie = true},
    {.index = 140,
     .titre = "Développer une expression numérique",
     .pageCours = pageRacine,
     .cadre = cadreMesure,
     .consigne = consigneDevelopperNumerique,
     .questions = developperNumerique,
     .aideSaisie = true},
    {.index = 141,
     .titre = "Développer une identité remarquable numérique",
     .pageCours = pageIdentites,
     .cadre = cadreMesure,
     .consigne = consigneDevelopperNumerique,
     .questions = identitesNumeriques,
     .aideSaisie = true},
    {.index = 142,
     .titre = "Développer une expression littérale, série 1",
     .pageCours = pageRacine,
     .cadre = cadreMesure,
     .consigne = consigneDevelopperLitterale,
     .questions = developperLitteral1,
     .aideSaisie = true},
    {.index = 143,
     .titre = "Développer une expression littérale, série 2",
     .pageCours = pageIdentites,
     .cadre = cadreMesure,
     .consigne = consigneDevelopperLitterale,
     .questions = developperLitteral2,
     .aideSaisie = true},
    {.index = 144,
     .titre = "Factoriser une expression littérale, série 1",
     .cadre = cadreMesure,
     .consigne = consigneFactoriser,
     .questions = factoriserSerie1,
     .aideSaisie = true},
    {.index = 145,
     .titre = "Factoriser une expression littérale, série 2",
     .cadre = cadreMesure,
     .consigne = consigneFactoriser,
     .questions = factoriserSerie2,
     .aideSaisie = true},
    {.index = 146,
     .titre = "Équations du premier degré",
     .bareme = 2,
     .cadre = cadreMesure,
     .consigne = consigneEquationExacte,
     .questions = equationsPremierDegre,
     .aideSaisie = true},
    {.index = 147,
     .titre = "Équations-produit",
     .cadre = cadreMesure,
     .consigne = consigneEquationListe,
     .questions = equationsProduits,
     .aideSaisie = true},
};

} // namespace

// Returns the sixteen-entry table as a span over its static storage. The size comes from the array
// itself.
std::span<const Texercice> exercicesRacinePositive() {
    return exercices;
}

} // namespace exo5ch03
