/*
 * Holds the fixed data of exercises 182 to 185 and exposes it as one constant table. The three
 * list exercises keep their questions in constant arrays. Each question gives its statement lines,
 * one expected field per lettered part, and its solution lines. Each table entry names the
 * routines that pose, judge and grade its exercise and build a wrong answer. Exercise 185 uses
 * tick boxes instead, each box flagged right or not with its own explanation. Nothing is computed
 * at run time: every expected list is written by hand and must agree with the solution lines
 * beside it.
 */
#include "exercises/ch04/diviseursch04.h"

#include "exercises/ch04/listesdiviseursch04.h"

namespace exo5ch04 {

namespace {

using enum TgenreReponse;

// Course page shared by the entries of 182, 183 and 184. Entry 185 sets no pageCours, so changing
// this value moves the page of the three list exercises only.
constexpr int pageDiviseurs = 1034;

// Index 182 : « Les diviseurs d'un nombre ». Chaque diviseur va avec un autre : n = k * (n/k).
constexpr QuestionSaisie diviseursDeN[] = {
    {.enonce = {{.texte = "Déterminer la liste des diviseurs de 15."}},
     .champs = {texteAttendu(solutions, "1;3;5;15")},
     .solution = {{.texte = "15 = 1 * 15 = 3 * 5"},
                  {.texte = "Les diviseurs de 15 sont\u00A0: 1 ; 3 ; 5 ; 15."}}},
    {.enonce = {{.texte = "Déterminer la liste des diviseurs de 16."}},
     .champs = {texteAttendu(solutions, "1;2;4;8;16")},
     .solution = {{.texte = "16 = 1 * 16 = 2 * 8 = 4 * 4"},
                  {.texte = "Les diviseurs de 16 sont\u00A0: 1 ; 2 ; 4 ; 8 ; 16."}}},
    {.enonce = {{.texte = "Déterminer la liste des diviseurs de 28."}},
     .champs = {texteAttendu(solutions, "1;2;4;7;14;28")},
     .solution = {{.texte = "28 = 1 * 28 = 2 * 14 = 4 * 7"},
                  {.texte = "Les diviseurs de 28 sont\u00A0: 1 ; 2 ; 4 ; 7 ; 14 ; 28."}}},
    {.enonce = {{.texte = "Déterminer la liste des diviseurs de 45."}},
     .champs = {texteAttendu(solutions, "1;3;5;9;15;45")},
     .solution = {{.texte = "45 = 1 * 45 = 3 * 15 = 5 * 9"},
                  {.texte = "Les diviseurs de 45 sont\u00A0: 1 ; 3 ; 5 ; 9 ; 15 ; 45."}}},
    {.enonce = {{.texte = "Déterminer la liste des diviseurs de 36."}},
     .champs = {texteAttendu(solutions, "1;2;3;4;6;9;12;18;36")},
     .solution = {{.texte = "36 = 1 * 36 = 2 * 18 = 3 * 12 = 4 * 9 = 6 * 6"},
                  {.texte =
                       "Les diviseurs de 36 sont\u00A0: 1 ; 2 ; 3 ; 4 ; 6 ; 9 ; 12 ; 18 ; 36."}}},
};

// Index 183 : « Les diviseurs communs à deux nombres ».
constexpr QuestionSaisie diviseursCommuns[] = {
    {.enonce = {{.texte = "a. Déterminer la liste des diviseurs de 15."},
                {.texte = "b. Déterminer la liste des diviseurs de 20."},
                {.texte = "c. En déduire la liste des diviseurs communs à 15 et 20."}},
     .champs = {texteAttendu(solutions, "1;3;5;15"), texteAttendu(solutions, "1;2;4;5;10;20"),
                texteAttendu(solutions, "1;5")},
     .solution = {{.texte = "a. 15 = 1 * 15 = 3 * 5"},
                  {.texte = "   Les diviseurs de 15 sont 1 ; 3 ; 5 ; 15."},
                  {.texte = "b. 20 = 1 * 20 = 2 * 10 = 4 * 5"},
                  {.texte = "   Les diviseurs de 20 sont 1 ; 2 ; 4 ; 5 ; 10 ; 20."},
                  {.texte = "c. Les diviseurs communs à 15 et 20 sont 1 ; 5."}}},
    {.enonce = {{.texte = "a. Déterminer la liste des diviseurs de 28."},
                {.texte = "b. Déterminer la liste des diviseurs de 42."},
                {.texte = "c. En déduire la liste des diviseurs communs à 28 et 42."}},
     .champs = {texteAttendu(solutions, "1;2;4;7;14;28"),
                texteAttendu(solutions, "1;2;3;6;7;14;21;42"), texteAttendu(solutions, "1;2;7;14")},
     .solution = {{.texte = "a. 28 = 1 * 28 = 2 * 14 = 4 * 7"},
                  {.texte = "   Les diviseurs de 28 sont 1 ; 2 ; 4 ; 7 ; 14 ; 28."},
                  {.texte = "b. 42 = 1 * 42 = 2 * 21 = 3 * 14 = 6 * 7"},
                  {.texte = "   Les diviseurs de 42 sont 1 ; 2 ; 3 ; 6 ; 7 ; 14 ; 21 ; 42."},
                  {.texte = "c. Les diviseurs communs à 28 et 42 sont 1 ; 2 ; 7 ; 14."}}},
    {.enonce = {{.texte = "a. Déterminer la liste des diviseurs de 35."},
                {.texte = "b. Déterminer la liste des diviseurs de 70."},
                {.texte = "c. En déduire la liste des diviseurs communs à 35 et 70."}},
     .champs = {texteAttendu(solutions, "1;5;7;35"), texteAttendu(solutions, "1;2;5;7;10;14;35;70"),
                texteAttendu(solutions, "1;5;7;35")},
     .solution = {{.texte = "a. 35 = 1 * 35 = 5 * 7"},
                  {.texte = "   Les diviseurs de 35 sont 1 ; 5 ; 7 ; 35."},
                  {.texte = "b. 70 = 1 * 70 = 2 * 35 = 5 * 14 = 7 * 10"},
                  {.texte = "   Les diviseurs de 70 sont 1 ; 2 ; 5 ; 7 ; 10 ; 14 ; 35 ; 70."},
                  {.texte = "c. Les diviseurs communs à 35 et 70 sont 1 ; 5 ; 7 ; 35."}}},
};

// Index 184 : « Le PGCD de deux nombres ».
constexpr QuestionSaisie pgcdParListes[] = {
    {.enonce = {{.texte = "a. Déterminer la liste des diviseurs de 16."},
                {.texte = "b. Déterminer la liste des diviseurs de 20."},
                {.texte = "c. En déduire le PGCD de 16 et 20"}},
     .champs = {texteAttendu(solutions, "1;2;4;8;16"), texteAttendu(solutions, "1;2;4;5;10;20"),
                nombreAttendu(4, entier)},
     .solution = {{.texte = "a. 16 = 1 * 16 = 2 * 8 = 4 * 4"},
                  {.texte = "   Les diviseurs de 16 sont 1 ; 2 ; 4 ; 8 ; 16."},
                  {.texte = "b. 20 = 1 * 20 = 2 * 10 = 4 * 5"},
                  {.texte = "   Les diviseurs de 20 sont 1 ; 2 ; 4 ; 5 ; 10 ; 20."},
                  {.texte = "c. Les diviseurs communs à 16 et 20 sont 1 ; 2 ; 4."},
                  {.texte = "   Le plus grand est 4\u00A0: PGCD(16 ; 20) = 4."}}},
    {.enonce = {{.texte = "a. Déterminer la liste des diviseurs de 35."},
                {.texte = "b. Déterminer la liste des diviseurs de 42."},
                {.texte = "c. En déduire le PGCD de 35 et 42"}},
     .champs = {texteAttendu(solutions, "1;5;7;35"), texteAttendu(solutions, "1;2;3;6;7;14;21;42"),
                nombreAttendu(7, entier)},
     .solution = {{.texte = "a. 35 = 1 * 35 = 5 * 7"},
                  {.texte = "   Les diviseurs de 35 sont 1 ; 5 ; 7 ; 35."},
                  {.texte = "b. 42 = 1 * 42 = 2 * 21 = 3 * 14 = 6 * 7"},
                  {.texte = "   Les diviseurs de 42 sont 1 ; 2 ; 3 ; 6 ; 7 ; 14 ; 21 ; 42."},
                  {.texte = "c. Les diviseurs communs à 35 et 42 sont 1 ; 7."},
                  {.texte = "   Le plus grand est 7\u00A0: PGCD(35 ; 42) = 7."}}},
    {.enonce = {{.texte = "a. Déterminer la liste des diviseurs de 36."},
                {.texte = "b. Déterminer la liste des diviseurs de 48."},
                {.texte = "c. En déduire le PGCD de 36 et 48"}},
     .champs = {texteAttendu(solutions, "1;2;3;4;6;9;12;18;36"),
                texteAttendu(solutions, "1;2;3;4;6;8;12;16;24;48"), nombreAttendu(12, entier)},
     .solution = {{.texte = "a. 36 = 1 * 36 = 2 * 18 = 3 * 12 = 4 * 9 = 6 * 6"},
                  {.texte = "   Les diviseurs de 36 sont 1 ; 2 ; 3 ; 4 ; 6 ; 9 ; 12 ; 18 ; 36."},
                  {.texte = "b. 48 = 1 * 48 = 2 * 24 = 3 * 16 = 4 * 12 = 6 * 8"},
                  {.texte =
                       "   Les diviseurs de 48 sont 1 ; 2 ; 3 ; 4 ; 6 ; 8 ; 12 ; 16 ; 24 ; 48."},
                  {.texte = "c. Les diviseurs communs à 36 et 48 sont 1 ; 2 ; 3 ; 4 ; 6 ; 12."},
                  {.texte = "   Le plus grand est 12\u00A0: PGCD(36 ; 48) = 12."}}},
};

// Index 185 : « Nombres premiers entre eux ». Un diviseur commun autre que 1 suffit à
// écarter un couple : le plus petit, que les critères de divisibilité font voir.
constexpr LigneTexte consignePremiers[] = {
    {.texte = "Indiquer les couples de nombres premiers entre eux."}};

// Two questions of five boxes each; the boxes marked .juste = true are the coprime pairs. The
// first question has one such pair (36 and 37), the second has two (83 and 17, 35 and 54). Every
// other pair is ruled out by its smallest shared divisor above 1, found with a divisibility rule:
// 212 and 324 are both even, and 81 and 108 both have digit sum 9, so both divide by 3. The five
// boxes fill the grid of 1 row by 5 columns set in the table. The solution lines repeat the
// explanations in box order and add the conclusion for the coprime pairs.
constexpr QuestionCases premiersEntreEux[] = {
    {.cases =
         {{.etiquette = "12 et 14", .explication = "12 et 14 sont tous les deux divisibles par 2."},
          {.etiquette = "18 et 33", .explication = "18 et 33 sont tous les deux divisibles par 3."},
          {.etiquette = "36 et 37",
           .juste = true,
           .explication = "36 et 37 ont 1 comme unique diviseur commun."},
          {.etiquette = "45 et 85", .explication = "45 et 85 sont tous les deux divisibles par 5."},
          {.etiquette = "42 et 49",
           .explication = "42 et 49 sont tous les deux divisibles par 7."}},
     .solution =
         {{.texte = "12 et 14 sont tous les deux divisibles par 2."},
          {.texte = "18 et 33 sont tous les deux divisibles par 3."},
          {.texte =
               "36 et 37 ont 1 comme unique diviseur commun. Ils sont donc premiers entre eux."},
          {.texte = "45 et 85 sont tous les deux divisibles par 5."},
          {.texte = "42 et 49 sont tous les deux divisibles par 7."}}},
    {.cases = {{.etiquette = "81 et 108",
                .explication = "81 et 108 sont tous les deux divisibles par 3."},
               {.etiquette = "212 et 324",
                .explication = "212 et 324 sont tous les deux divisibles par 2."},
               {.etiquette = "83 et 17",
                .juste = true,
                .explication = "83 et 17 ont 1 comme unique diviseur commun."},
               {.etiquette = "17 et 34",
                .explication = "17 et 34 sont tous les deux divisibles par 17."},
               {.etiquette = "35 et 54",
                .juste = true,
                .explication = "35 et 54 ont 1 comme unique diviseur commun."}},
     .solution =
         {{.texte = "81 et 108 sont tous les deux divisibles par 3."},
          {.texte = "212 et 324 sont tous les deux divisibles par 2."},
          {.texte =
               "83 et 17 ont 1 comme unique diviseur commun. Ils sont donc premiers entre eux."},
          {.texte = "17 et 34 sont tous les deux divisibles par 17."},
          {.texte =
               "35 et 54 ont 1 comme unique diviseur commun. Ils sont donc premiers entre eux."}}},
};
// One entry per exercise, in index order. 182 pairs a single list field with poserDiviseurs. 183
// and 184 ask three fields a, b and c and share poserTroisListes, each with its own judge. All
// three list entries use deuxPointsParEssai and listeIncomplete for a wrong answer. Expected lists
// are written with ';' and no spaces, in increasing order, while the solution lines use ' ; ' for
// display. In 184 the third field is a whole number, the largest common divisor: for 36 and 48,
// the common list 1;2;3;4;6;12 gives 12. Entry 185 takes a consigne and questionsCases instead of
// questions and routines.
constexpr Texercice exercices[] = {
    {.index = 182,
     .titre = "Les diviseurs d'un nombre",
     .bareme = 3,
     .pageCours = pageDiviseurs,
     .cadre = cadreMesure,
     .questions = diviseursDeN,
     .etiquettes = Etiquettes::aucune,
     .poserEnonce = &poserDiviseurs,
     .jugerReponse = &jugerDiviseursDeN,
     .notation = Tnotation::deuxPointsParEssai,
     .donnerReponseFausse = &listeIncomplete},
    {.index = 183,
     .titre = "Les diviseurs communs à deux nombres",
     .bareme = 4,
     .pageCours = pageDiviseurs,
     .cadre = cadreMesure,
     .questions = diviseursCommuns,
     .etiquettes = Etiquettes::aucune,
     .poserEnonce = &poserTroisListes,
     .jugerReponse = &jugerDiviseursCommunsDeAB,
     .notation = Tnotation::deuxPointsParEssai,
     .donnerReponseFausse = &listeIncomplete},
    {.index = 184,
     .titre = "Le PGCD de deux nombres",
     .bareme = 4,
     .pageCours = pageDiviseurs,
     .cadre = cadreMesure,
     .questions = pgcdParListes,
     .etiquettes = Etiquettes::aucune,
     .poserEnonce = &poserTroisListes,
     .jugerReponse = &jugerPgcdParListes,
     .notation = Tnotation::deuxPointsParEssai,
     .donnerReponseFausse = &listeIncomplete},
    {.index = 185,
     .titre = "Nombres premiers entre eux",
     .bareme = 2,
     .cadre = cadreMesure,
     .consigne = consignePremiers,
     .questionsCases = premiersEntreEux,
     .grille = {.lignes = 1, .colonnes = 5, .hauteur = 30}},
};

} // namespace

// Returns a view over the file-local table, which has static storage duration, so the span stays
// valid for the whole program and holds no copy of the entries.
std::span<const Texercice> exercicesDiviseurs() {
    // The built-in array converts to a span of its four entries, so an entry added to the table
    // needs no change here.
    return exercices;
}

} // namespace exo5ch04
