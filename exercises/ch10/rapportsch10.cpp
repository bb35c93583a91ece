/*
 * Holds the five fixed exercises 401 to 405 as constexpr tables and hands them out through
 * exercicesRapports. Each Texercice joins a title, a score, a frame size and an optional
 * instruction to a table of questions. QuestionSaisie rows expect typed numbers that are checked
 * against nombreAttendu values. QuestionCases rows expect a ticked box. Every enonce and solution
 * line gives its vertical position first, and these positions rise from line to line within a
 * question. The tables are built at compile time and never change.
 */
#include "exercises/ch10/rapportsch10.h"

#include "exercises/ch10/figuresch10.h"
#include "exercises/commun/figurequestion.h"

namespace exo5ch10 {

namespace {

// Index 401 : « Équation avec deux rapports égaux » (produits en croix).
constexpr QuestionSaisie deuxRapports[] = {
    {.enonce = {{2, "Calculer le nombre x tel que : $Fx;6; = $F3;4;"}},
     .champs = {nombreAttendu(4.5)},
     .solution = {{2.5, "Les produits en croix sont égaux\u00A0: 4 * x = 6 * 3"},
                  {4.5, "x = $F6 * 3;4; = $F18;4; = 4,5"}}},
    {.enonce = {{2, "Calculer le nombre x tel que : $F5;x; = $F2;3;"}},
     .champs = {nombreAttendu(7.5)},
     .solution = {{2.5, "Les produits en croix sont égaux\u00A0: 2 * x = 5 * 3"},
                  {4.5, "x = $F5 * 3;2; = $F15;2; = 7,5"}}},
    {.enonce = {{2, "Calculer le nombre x tel que : $F7;2; = $Fx;6;"}},
     .champs = {nombreAttendu(21)},
     .solution = {{2.5, "Les produits en croix sont égaux\u00A0: 2 * x = 7 * 6"},
                  {4.5, "x = $F7 * 6;2; = $F42;2; = 21"}}},
    {.enonce = {{2, "Calculer le nombre x tel que : $F4;5; = $F7;x;"}},
     .champs = {nombreAttendu(8.75)},
     .solution = {{2.5, "Les produits en croix sont égaux\u00A0: 4 * x = 5 * 7"},
                  {4.5, "x = $F5 * 7;4; = $F35;4; = 8,75"}}},
    {.enonce = {{2, "Calculer le nombre x tel que : $Fx;5; = $F5;3;"}},
     .champs = {nombreAttendu(25.0 / 3)},
     .solution = {{2.5, "Les produits en croix sont égaux\u00A0: 3 * x = 5 * 5"},
                  {4.5, "x = $F5 * 5;3; = $F25;3;"}}},
    {.enonce = {{2, "Calculer le nombre x tel que : $F7;x; = $F8;9;"}},
     .champs = {nombreAttendu(7.875)},
     .solution = {{2.5, "Les produits en croix sont égaux\u00A0: 8 * x = 7 * 9"},
                  {4.5, "x = $F7 * 9;8; = $F63;8; = 7,875"}}},
};

// Index 402 : « Équations avec trois rapports égaux ».
constexpr LigneTexte consigneTroisRapports[] = {{3.5, "a. Donner x.     b. Donner y."}};

// Each question has two fields, filled in the order a then b of the instruction: x first, y
// second. Each solution line pairs the ratio that holds the unknown with a known ratio. For x/5 =
// 3/4 = 8/y, x = 5 × 3 / 4 = 3,75 and y = 8 × 4 / 3 = 32/3. A value that does not terminate, such
// as 32/3, is written as a fraction in the text and passed to nombreAttendu as 32.0 / 3.
constexpr QuestionSaisie troisRapportsEgaux[] = {
    {.enonce = {{2, "Calculer x et y sachant que\u00A0:   $Fx;5; = $F3;4; = $F8;y;"}},
     .champs = {nombreAttendu(3.75), nombreAttendu(32.0 / 3)},
     .solution = {{2.5, "a. $Fx;5; = $F3;4;   donc  x = $F5 * 3;4; = $F15;4; = 3,75"},
                  {4.5, "b. $F3;4; = $F8;y;   donc  y = $F8 * 4;3; = $F32;3;"}}},
    {.enonce = {{2, "Calculer x et y sachant que\u00A0:   $F6;x; = $F3;5; = $Fy;4;"}},
     .champs = {nombreAttendu(10), nombreAttendu(2.4)},
     .solution = {{2.5, "a. $F6;x; = $F3;5;   donc  x = $F6 * 5;3; = $F30;3; = 10"},
                  {4.5, "b. $F3;5; = $Fy;4;   donc  y = $F3 * 4;5; = $F12;5; = 2,4"}}},
    {.enonce = {{2, "Calculer x et y sachant que\u00A0:   $Fx;9; = $F2;3; = $F5;y;"}},
     .champs = {nombreAttendu(6), nombreAttendu(7.5)},
     .solution = {{2.5, "a. $Fx;9; = $F2;3;   donc  x = $F9 * 2;3; = $F18;3; = 6"},
                  {4.5, "b. $F2;3; = $F5;y;   donc  y = $F5 * 3;2; = $F15;2; = 7,5"}}},
    {.enonce = {{2, "Calculer x et y sachant que\u00A0:   $F4;7; = $Fx;21; = $F10;y;"}},
     .champs = {nombreAttendu(12), nombreAttendu(17.5)},
     .solution = {{2.5, "a. $F4;7; = $Fx;21;   donc  x = $F4 * 21;7; = $F84;7; = 12"},
                  {4.5, "b. $F4;7; = $F10;y;   donc  y = $F10 * 7;4; = $F70;4; = 17,5"}}},
    {.enonce = {{2, "Calculer x et y sachant que\u00A0:   $F2,5;x; = $Fy;6; = $F5;8;"}},
     .champs = {nombreAttendu(4), nombreAttendu(3.75)},
     .solution = {{2.5, "a. $F2,5;x; = $F5;8;   donc  x = $F2,5 * 8;5; = $F20;5; = 4"},
                  {4.5, "b. $Fy;6; = $F5;8;   donc  y = $F5 * 6;8; = $F30;8; = 3,75"}}},
};

// Index 403 : « Équations avec l'inconnue présente deux fois ».
constexpr LigneTexte consigneDeuxFois[] = {{2, "Trouver le nombre inconnu x sachant que :"}};

// The unknown sits on both sides, so the cross product gives a linear equation to collect. For
// example, x/(x + 2) = 3/5 gives 5x = 3x + 6, then 2x = 6 and x = 3. The enonce starts at 3.5,
// under the instruction line at 2. Exercise 403 sets no bareme and keeps the Texercice default.
constexpr QuestionSaisie inconnueDeuxFois[] = {
    {.enonce = {{3.5, "$Fx;x + 2; = $F3;5;"}},
     .champs = {nombreAttendu(3)},
     .solution = {{2.5, "5 * x = 3 * (x + 2)   donc  5 x = 3 x + 6   donc  2 x = 6"},
                  {4.5, "x = $F6;2; = 3"}}},
    {.enonce = {{3.5, "$F3;x; = $F5;x + 4;"}},
     .champs = {nombreAttendu(6)},
     .solution = {{2.5, "3 * (x + 4) = 5 * x   donc  3 x + 12 = 5 x   donc  12 = 2 x"},
                  {4.5, "x = $F12;2; = 6"}}},
};

// Index 404 : « Évaluer des rapports à partir de trois points alignés ». Une à trois
// égalités à compléter : le cadre descend d'une ligne par égalité, le barème vaut 3 pour
// trois ou deux champs, 2 pour un seul. La figure de chaque question place B sur [AC] à la
// position AB / AC de sa ligne.
constexpr LigneTexte consigneCompleter[] = {{3.5, "Compléter :"}};

// Each question carries its own bareme, cadre and figure, so exercise 404 sets no cadre. The cadre
// height follows the number of lines to fill: 6.8 for three, 5.8 for two, 4.8 for one. The champs
// keep the order a, b, c. The figure template receives AB / AC: with AB = 7 and BC = 4, AC = 11,
// so B sits at 7/11; with BC = 3 AB, AC = 4 AB gives 0.25. From AB = 4/5 AC, the expected answers
// are 1/5 = 0.2, 1/4 = 0.25 and 4.
constexpr QuestionSaisie rapportsTroisPoints[] = {
    {.enonce = {{2, "B est le point de [AC] tel que AB = $F4;5;*AC."},
                {4.5, "a. BC = ….*AC"},
                {5.5, "b. BC = ….*AB"},
                {6.5, "c. AB = ….*BC"}},
     .champs = {nombreAttendu(0.2), nombreAttendu(0.25), nombreAttendu(4)},
     .solution = {{2.5, "a. BC = AC -AB = AC -$F4;5;*AC = $F1;5;*AC"},
                  {4.2, "b. $FBC;AB; = $F1;5; * $F5;4; = $F1;4;   donc  BC = $F1;4;*AB"},
                  {5.9, "c. $FAB;BC; = $F4;5; * $F5;1; = 4   donc  AB = 4*BC"}},
     .bareme = 3,
     .cadre = {6.8, 44},
     .figure = &figureDeLaQuestion<0.8, &figurePointsAlignes>},
    {.enonce = {{2, "B est le point de [AC] tel que AB = 7 et BC = 4."},
                {4.5, "a. BC = ….*AC"},
                {5.5, "b. BC = ….*AB"},
                {6.5, "c. AB = ….*BC"}},
     .champs = {nombreAttendu(4.0 / 11), nombreAttendu(4.0 / 7), nombreAttendu(1.75)},
     .solution = {{2.5, "a. AC = AB + BC = 11   donc  $FBC;AC; = $F4;11;   et  BC = $F4;11;*AC"},
                  {4.2, "b. $FBC;AB; = $F4;7;   donc  BC = $F4;7;*AB"},
                  {5.9, "c. $FAB;BC; = $F7;4;   donc  AB = $F7;4;*BC"}},
     .bareme = 3,
     .cadre = {6.8, 44},
     .figure = &figureDeLaQuestion<7.0 / 11, &figurePointsAlignes>},
    {.enonce = {{2, "B est le point de [AC] tel que AB = $F2;3;*AC."},
                {4.5, "a. BC = ….*AC"},
                {5.5, "b. AB = ….*BC"}},
     .champs = {nombreAttendu(1.0 / 3), nombreAttendu(2)},
     .solution = {{2.5, "a. BC = AC -AB = AC -$F2;3;*AC = $F1;3;*AC"},
                  {4.2, "b. $FAB;BC; = $F2;3; * $F3;1; = 2   donc  AB = 2*BC"}},
     .bareme = 3,
     .cadre = {5.8, 44},
     .figure = &figureDeLaQuestion<2.0 / 3, &figurePointsAlignes>},
    {.enonce = {{2, "B est le point de [AC] tel que BC = 3*AB."}, {4.5, "a. AB = ….*AC"}},
     .champs = {nombreAttendu(0.25)},
     .solution = {{2.5, "a. AC = AB + BC = AB + 3*AB = 4*AB   donc  AB = $F1;4;*AC"}},
     .bareme = 2,
     .cadre = {4.8, 44},
     .figure = &figureDeLaQuestion<0.25, &figurePointsAlignes>},
};

// Index 405 : « Contrôler la proportionnalité » : les deux lignes du tableau, « Oui » ou
// « Non ».
constexpr LigneTexte consigneProportionnalite[] = {
    {2, "Ce tableau est$-il un tableau de proportionnalité ?"}};

// Every question has exactly one box with juste set, matching the single-choice grid of one row
// and two columns in exercise 405. The enonce is empty because the instruction asks the question
// and the table comes from the TableauDeuxLignes passed to the figure. The answer follows the
// quotients of the second row by the first. {2, 3, 5} with {6, 9, 15} gives 3 each time, so Oui;
// {3, 7, 12} with {4, 8, 13} gives 4/3 ≈ 1,33 and 8/7 ≈ 1,14, so Non.
constexpr QuestionCases proportionnalite[] = {
    {.enonce = {},
     .cases = {{.etiquette = "Oui", .demiLargeur = 1.5, .juste = true},
               {.etiquette = "Non", .demiLargeur = 1.5}},
     .solution =
         {{3, "$F6;2; = 3\u00A0;  $F9;3; = 3\u00A0;  $F15;5; = 3\u00A0: les quotients sont égaux,"},
          {4.7, "c'est un tableau de proportionnalité."}},
     .figure =
         &figureDeLaQuestion<TableauDeuxLignes{{2, 3, 5}, {6, 9, 15}}, &tableauProportionnalite>},
    {.enonce = {},
     .cases = {{.etiquette = "Oui", .demiLargeur = 1.5},
               {.etiquette = "Non", .demiLargeur = 1.5, .juste = true}},
     .solution = {{3, "$F10;4; = 2,5\u00A0;  $F15;6; = 2,5\u00A0;  $F24;10; = 2,4\u00A0: les "
                      "quotients ne sont "
                      "pas tous égaux,"},
                  {4.7, "ce n'est pas un tableau de proportionnalité."}},
     .figure = &figureDeLaQuestion<TableauDeuxLignes{{4, 6, 10}, {10, 15, 24}},
                                   &tableauProportionnalite>},
    {.enonce = {},
     .cases = {{.etiquette = "Oui", .demiLargeur = 1.5, .juste = true},
               {.etiquette = "Non", .demiLargeur = 1.5}},
     .solution =
         {{3, "$F4,5;1,5; = 3\u00A0;  $F6;2; = 3\u00A0;  $F10,5;3,5; = 3\u00A0: les quotients sont "
              "égaux,"},
          {4.7, "c'est un tableau de proportionnalité."}},
     .figure = &figureDeLaQuestion<TableauDeuxLignes{{1.5, 2, 3.5}, {4.5, 6, 10.5}},
                                   &tableauProportionnalite>},
    {.enonce = {},
     .cases = {{.etiquette = "Oui", .demiLargeur = 1.5},
               {.etiquette = "Non", .demiLargeur = 1.5, .juste = true}},
     .solution = {{3,
                   "$F4;3; $= 1,33\u00A0;  $F8;7; $= 1,14\u00A0: les quotients ne sont pas égaux,"},
                  {4.7, "ce n'est pas un tableau de proportionnalité."}},
     .figure =
         &figureDeLaQuestion<TableauDeuxLignes{{3, 7, 12}, {4, 8, 13}}, &tableauProportionnalite>},
};

// Array order follows the indices 401 to 405, and each entry points at one question table through
// either questions or questionsCases. Exercise 404 leaves out cadre because its questions size
// their own. Its exercise-level bareme of 3 differs from the bareme of 2 set on its one-field
// question.
constexpr Texercice exercices[] = {
    {.index = 401,
     .titre = "Équation avec deux rapports égaux",
     .bareme = 2,
     .cadre = {2.3, 44},
     .questions = deuxRapports},
    {.index = 402,
     .titre = "Équations avec trois rapports égaux",
     .bareme = 2,
     .cadre = {3.8, 44},
     .consigne = consigneTroisRapports,
     .questions = troisRapportsEgaux},
    {.index = 403,
     .titre = "Équations avec l'inconnue présente deux fois",
     .cadre = {3.8, 44},
     .consigne = consigneDeuxFois,
     .questions = inconnueDeuxFois},
    {.index = 404,
     .titre = "Évaluer des rapports à partir de trois points alignés",
     .bareme = 3,
     .consigne = consigneCompleter,
     .questions = rapportsTroisPoints,
     .etiquettes = Etiquettes::lettres},
    {.index = 405,
     .titre = "Contrôler la proportionnalité",
     .cadre = {2.3, 52},
     .consigne = consigneProportionnalite,
     .questionsCases = proportionnalite,
     .grille = {.lignes = 1, .colonnes = 2, .largeur = 240, .choixUnique = true}},
};

} // namespace

// The span views the static array of five exercises, so it stays valid for the whole run; callers
// can only read it.
std::span<const Texercice> exercicesRapports() {
    return exercices;
}

} // namespace exo5ch10
