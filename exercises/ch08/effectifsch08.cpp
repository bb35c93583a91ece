/*
 * Holds the counts, frequencies and means exercises as constant data. Each question pairs
 * statement lines, expected answer fields, worked-solution lines and a figure drawn by
 * tableauDeLaQuestion from a TableauDonnees. The Texercice array ties each exercise index to a
 * title, a scale, its questions and optional statement or solution callbacks. 315, 322 and 323
 * carry no question data and rely on those callbacks instead. exercicesEffectifs hands out the
 * whole array, so the array order is the order callers receive.
 */
#include "exercises/ch08/effectifsch08.h"

#include "exercises/ch08/tableauxch08.h"
#include "exercises/ch08/tiragesch08.h"

namespace exo5ch08 {

namespace {

using enum TgenreReponse;

// Index 316 : les fréquences d'une série de notes.
constexpr TableauDonnees notes316 = {.lignes = 2,
                                     .colonnes = 6,
                                     .colonne = 5,
                                     .ligne = 3.8,
                                     .largeurs = "12;4;4;4;4;4",
                                     .hauteurs = "1.3;1.3",
                                     .cellules =
                                         "Note\\8\\10\\12\\14\\16\\  Effectif\\3\\5\\6\\4\\2"};

// notes316 lists its cells row by row, lignes × colonnes = 2 × 6 = 12 entries, with one width per
// column and one height per row. Answers: 3 + 5 + 6 + 4 + 2 = 20, then each count over 20, e.g. 6
// / 20 = 0,3. The text field expects the five frequencies in table order, separated by semicolons
// and written with decimal commas. Editing the table therefore means rewriting this string and the
// solution lines together. The statement jumps from position 2 to 6.8, around the table placed at
// ligne 3.8.
constexpr QuestionSaisie frequences[] = {
    {.enonce = {{2, "a. Calculer l'effectif total de cette série statistique :"},
                {6.8, "b. Donner la liste des fréquences."},
                {7.8, "Écrire les fréquences en écriture décimale."}},
     .champs = {nombreAttendu(20, entier), texteAttendu(valeursOrdonnees, "0,15;0,25;0,3;0,2;0,1")},
     .solution =
         {{.texte = "a. 3 + 5 + 6 + 4 + 2 = 20\u00A0: l'effectif total est 20."},
          {.texte =
               "b. La fréquence d'une valeur est son effectif divisé par l'effectif total\u00A0:"},
          {.texte = "$F3;20; = 0,15   $F5;20; = 0,25   $F6;20; = 0,3   $F4;20; = 0,2   "
                    "$F2;20; = 0,1"}},
     .figure = &tableauDeLaQuestion<notes316>}};

// Index 317 : les effectifs retrouvés à partir des fréquences en pourcentage.
constexpr TableauDonnees transports317 = {
    .lignes = 2,
    .colonnes = 5,
    .colonne = 5,
    .ligne = 4.4,
    .largeurs = "14;7;7;7;7",
    .hauteurs = "1.3;1.3",
    .cellules = "Transport\\À pied\\Vélo\\Bus\\Voiture\\  Fréquence (%)\\12\\28\\36\\24"};

// Each count is 25 × percentage / 100: 12 → 3, 28 → 7, 36 → 9, 24 → 6. The percentages in
// transports317 add to 100, so the counts add back to the class size of 25, which the last
// solution line checks. Changing one percentage needs another changed to keep both sums.
constexpr QuestionSaisie effectifsParFrequences[] = {
    {.enonce = {{2, "Dans une classe de 25 élèves, on a relevé le moyen de transport"},
                {3, "utilisé pour venir au collège. Voici les fréquences en pourcentage\u00A0:"},
                {7.3, "Donner la liste des effectifs."}},
     .champs = {texteAttendu(valeursOrdonnees, "3;7;9;6")},
     .solution =
         {{.texte =
               "L'effectif d'une valeur est l'effectif total multiplié par sa fréquence\u00A0:"},
          {.texte = "25 × $F12;100; = 3   25 × $F28;100; = 7   25 × $F36;100; = 9   "
                    "25 × $F24;100; = 6"},
          {.texte = "Vérification\u00A0: 3 + 7 + 9 + 6 = 25."}},
     .figure = &tableauDeLaQuestion<transports317>}};

// Index 319 : une moyenne calculée sur une liste de 32 réponses, puis sur un tableau.
constexpr TableauDonnees vehicules319 = {
    .lignes = 2,
    .colonnes = 6,
    .colonne = 5,
    .ligne = 9.2,
    .largeurs = "20;4;4;4;4;4",
    .hauteurs = "1.3;1.3",
    .cellules = "Nombre de véhicules\\0\\1\\2\\3\\4\\  Nombre de foyers\\3\\8\\9\\4\\1"};

// Part a counts the 32 listed answers: 4 zeros, 15 ones, 10 twos and 3 threes, with sum 15 + 20 +
// 9 = 44, so 44 / 32 = 1,375. Part b uses vehicules319, whose counts 3, 8, 9, 4, 1 make 25
// households and 0 + 8 + 18 + 12 + 4 = 42 vehicles, so 42 / 25 = 1,68. The statement skips from
// position 7 to 11 around that table at ligne 9.2.
constexpr QuestionSaisie moyenneListe[] = {
    {.enonce = {{2, "Dans une rue, on a demandé à chacun des 32 foyers le nombre de"},
                {3, "véhicules qu'il possède. Voici la liste des réponses\u00A0:"},
                {4, "1   2   0   1   1   3   2   1   0   2   1   1   2   1   3   1"},
                {5, "2   1   0   2   1   2   1   2   1   0   2   3   1   2   1   1"},
                {6, "a. Calculer la moyenne à partir de la liste des réponses."},
                {7, "b. Dans une autre rue, les réponses sont données par ce tableau\u00A0:"},
                {11, "Calculer la moyenne à partir de ce tableau."}},
     .champs = {nombreAttendu(1.375, decimal), nombreAttendu(1.68, decimal)},
     .solution =
         {{.texte = "a. La liste compte 4 fois 0, 15 fois 1, 10 fois 2 et 3 fois 3\u00A0:"},
          {.texte = "moyenne = $F0 × 4 + 1 × 15 + 2 × 10 + 3 × 3;32; = $F44;32; = 1,375"},
          {.texte = "b. moyenne = $F0 × 3 + 1 × 8 + 2 × 9 + 3 × 4 + 4 × 1;25; = $F42;25; = 1,68"}},
     .figure = &tableauDeLaQuestion<vehicules319>}};

// Index 320 : une moyenne à partir d'un tableau d'effectifs.
constexpr TableauDonnees enfants320 = {
    .lignes = 2,
    .colonnes = 6,
    .colonne = 5,
    .ligne = 4.4,
    .largeurs = "20;4;4;4;4;4",
    .hauteurs = "1.3;1.3",
    .cellules = "Nombre d'enfants\\0\\1\\2\\3\\4\\  Nombre de familles\\6\\10\\12\\8\\4"};

// From enfants320, 6 + 10 + 12 + 8 + 4 = 40 families and 0 + 10 + 24 + 24 + 16 = 74 children, so
// 74 / 40 = 1,85. The fields and solution lines are literal values, so both must be edited when
// the table changes.
constexpr QuestionSaisie moyenneTableau[] = {
    {.enonce = {{2, "Une enquête a porté sur le nombre d'enfants qui vivent encore chez"},
                {3, "leurs parents, dans les familles d'un village\u00A0:"},
                {7.3, "a. Calculer le nombre de familles interrogées."},
                {8.3, "b. Calculer le nombre moyen d'enfants par famille."}},
     .champs = {nombreAttendu(40, entier), nombreAttendu(1.85)},
     .solution =
         {{.texte = "a. 6 + 10 + 12 + 8 + 4 = 40\u00A0: 40 familles ont été interrogées."},
          {.texte =
               "b. moyenne = $F0 × 6 + 1 × 10 + 2 × 12 + 3 × 8 + 4 × 4;40; = $F74;40; = 1,85"}},
     .figure = &tableauDeLaQuestion<enfants320>}};

// Index 324 : fréquences cumulées croissantes.
constexpr TableauDonnees pointures324 = {
    .lignes = 2,
    .colonnes = 6,
    .colonne = 5,
    .ligne = 3.8,
    .largeurs = "12;4;4;4;4;4",
    .hauteurs = "1.3;1.3",
    .cellules = "Pointure\\36\\37\\38\\39\\40\\  Effectif\\5\\10\\15\\12\\8"};

// Counts 5, 10, 15, 12, 8 give 50 and frequencies 0,1, 0,2, 0,3, 0,24, 0,16. Each cumulative value
// adds the next frequency to the running total: 0,1 → 0,3 → 0,6 → 0,84 → 1. The last entry must be
// 1 because it covers the whole series.
constexpr QuestionSaisie frequencesCroissantes[] = {
    {.enonce = {{2, "a. Calculer l'effectif total de cette série statistique :"},
                {6.8, "b. Donner la liste des fréquences cumulées croissantes."},
                {7.8, "Écrire les fréquences en écriture décimale."}},
     .champs = {nombreAttendu(50, entier), texteAttendu(valeursOrdonnees, "0,1;0,3;0,6;0,84;1")},
     .solution =
         {{.texte = "a. 5 + 10 + 15 + 12 + 8 = 50\u00A0: l'effectif total est 50."},
          {.texte = "b. Fréquences\u00A0: $F5;50; = 0,1   $F10;50; = 0,2   $F15;50; = 0,3   "
                    "$F12;50; = 0,24   $F8;50; = 0,16"},
          {.texte =
               "Fréquences cumulées croissantes\u00A0: 0,1   0,1 + 0,2 = 0,3   0,3 + 0,3 = 0,6"},
          {.texte = "0,6 + 0,24 = 0,84   0,84 + 0,16 = 1"}},
     .figure = &tableauDeLaQuestion<pointures324>}};

// Index 325 : fréquences cumulées décroissantes.
constexpr TableauDonnees trajets325 = {.lignes = 2,
                                       .colonnes = 5,
                                       .colonne = 5,
                                       .ligne = 3.8,
                                       .largeurs = "14;4;4;4;4",
                                       .hauteurs = "1.3;1.3",
                                       .cellules =
                                           "Durée (min)\\10\\15\\20\\25\\  Effectif\\6\\14\\12\\8"};

// Counts 6, 14, 12, 8 give 40 and frequencies 0,15, 0,35, 0,3, 0,2. Decreasing cumulatives start
// at 1, since every value is at least the smallest. Each later one subtracts the frequency of the
// value left behind: 1 − 0,15 = 0,85, then 0,5, then 0,2, which equals the frequency of the
// largest value.
constexpr QuestionSaisie frequencesDecroissantes[] = {
    {.enonce = {{2, "a. Calculer l'effectif total de cette série statistique :"},
                {6.8, "b. Donner la liste des fréquences cumulées décroissantes."},
                {7.8, "Écrire les fréquences en écriture décimale."}},
     .champs = {nombreAttendu(40, entier), texteAttendu(valeursOrdonnees, "1;0,85;0,5;0,2")},
     .solution = {{.texte = "a. 6 + 14 + 12 + 8 = 40\u00A0: l'effectif total est 40."},
                  {.texte =
                       "b. Fréquences\u00A0: $F6;40; = 0,15   $F14;40; = 0,35   $F12;40; = 0,3   "
                       "$F8;40; = 0,2"},
                  {.texte = "Fréquences cumulées décroissantes\u00A0: 1   1 - 0,15 = 0,85"},
                  {.texte = "0,85 - 0,35 = 0,5   0,5 - 0,3 = 0,2"}},
     .figure = &tableauDeLaQuestion<trajets325>}};

constexpr Texercice exercices[] = {
    {.index = 315,
     .titre = "Calcul de l'effectif total d'une série statistique",
     .cadre = {5.4, 50},
     .consigne = consigneEffectifTotal,
     .poserEnonce = &poserEffectifTotal},
    {.index = 316,
     .titre = "Calcul des fréquences",
     .bareme = 3,
     .questions = frequences,
     .poserEnonce = &aideListe<8.8>},
    {.index = 317,
     .titre = "Calcul des effectifs à partir des fréquences",
     .bareme = 3,
     .questions = effectifsParFrequences,
     .poserEnonce = &aideListe<8.3>},
    {.index = 319, .titre = "Avec une liste", .bareme = 5, .questions = moyenneListe},
    {.index = 320,
     .titre = "Moyenne à partir d'un tableau d'effectifs",
     .bareme = 5,
     .questions = moyenneTableau},
    {.index = 322,
     .titre = "Effectifs cumulés croissants",
     .bareme = 5,
     .poserEnonce = &poserEffectifsCumules,
     .donnerSolution = &solutionEffectifsCumules},
    {.index = 323,
     .titre = "Effectifs cumulés décroissants",
     .bareme = 5,
     .poserEnonce = &poserEffectifsCumulesDecroissants,
     .donnerSolution = &solutionEffectifsCumulesDecroissants},
    {.index = 324,
     .titre = "Fréquences cumulées croissantes",
     .bareme = 4,
     .questions = frequencesCroissantes,
     .poserEnonce = &aideListe<8.8>},
    {.index = 325,
     .titre = "Fréquences cumulées décroissantes",
     .bareme = 4,
     .questions = frequencesDecroissantes,
     .poserEnonce = &aideListe<8.8>},
};

} // namespace

// Returns a span viewing the static array, which lives for the whole program, so no copy is made.
std::span<const Texercice> exercicesEffectifs() {
    return exercices;
}

} // namespace exo5ch08
