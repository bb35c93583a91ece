/*
 * Defines the five fixed exercises 125 to 129 of the chapter 3 review and hands them out through
 * exercicesAcquis. Each exercise pairs a consigne with one of two kinds of question table:
 * checkbox questions (QuestionCases) for 125 and 127, or typed-answer questions (QuestionSaisie)
 * for 126, 128 and 129. Every table sits in an anonymous namespace, so only the exercices array
 * reaches the outside. Exercise 129 alone plugs in a custom corrector, correcteurFacteurCarre,
 * which works from the two expected values of each question rather than from the statement text.
 */
#include "exercises/ch03/acquisch03.h"

#include "exercises/ch03/couplesentiersch03.h"

namespace exo5ch03 {

namespace {

using enum TgenreReponse;

// Index 125 : les nombres positifs parmi des carrés et des opposés de carrés.
constexpr LigneTexte consigneSigneCarre[] = {
    {.texte = "Sans effectuer le calcul, indiquer dans la"},
    {.texte = "liste ci$-dessous les nombres positifs."}};

// One question with five cases. The two squares are marked juste and the three opposites of
// squares are left false. The 1 row by 5 column grid given to exercise 125 in the exercices array
// matches these five cases, and each case carries its own explication.
constexpr QuestionCases signeCarre[] = {
    {.cases = {{.etiquette = "(-2,3)²",
                .juste = true,
                .explication = "(-2,3)² est le carré de -2,3  donc un nombre positif."},
               {.etiquette = "-5²",
                .explication = "-5² est l'opposé du carré de 5, donc un nombre négatif."},
               {.etiquette = "-$F3²; 4;",
                .explication = "$F3²; 4; est positif, donc son opposé est négatif."},
               {.etiquette = "(1 -7,5)²",
                .juste = true,
                .explication = "(1-7,5)² est le carré de (1 -7,5)  donc un nombre positif."},
               {.etiquette = "-(-2)²",
                .explication =
                    "(-2)² est positif en tant que carré, donc son opposé est négatif."}},
     .solution = {
         {.texte = "Un carré est toujours positif\u00A0: (-2,3)² et (1 -7,5)² sont positifs."},
         {.texte = "-5², -$F3²;4; et -(-2)² sont les opposés de carrés non nuls\u00A0:"},
         {.texte = "ils sont négatifs."}}}};

// Index 126 : priorités, le carré avant le produit, le produit avant la somme.
constexpr LigneTexte consignePriorites[] = {
    {.texte = "Calculer sans utiliser la calculatrice\u00A0:"}};

// Eight typed questions, each with a single numeric field whose nombreAttendu is the value the
// answer is checked against. The solution line replays the order of operations, e.g. 3 + 2 * 4² is
// 3 + 2 * 16 = 3 + 32 = 35.
constexpr QuestionSaisie priorites[] = {
    {.enonce = {{.texte = "A = 3 + 2 * 4²"}},
     .champs = {nombreAttendu(35)},
     .solution = {{.texte = "A = 3 + 2 * 16 = 3 + 32 = 35"}}},
    {.enonce = {{.texte = "A = (3 + 2)²"}},
     .champs = {nombreAttendu(25)},
     .solution = {{.texte = "A = 5² = 25"}}},
    {.enonce = {{.texte = "A = -3² + 5"}},
     .champs = {nombreAttendu(-4)},
     .solution = {{.texte = "A = -9 + 5 = -4"}}},
    {.enonce = {{.texte = "A = (-3)² + 5"}},
     .champs = {nombreAttendu(14)},
     .solution = {{.texte = "A = 9 + 5 = 14"}}},
    {.enonce = {{.texte = "A = 2 * 5² -4 * 3"}},
     .champs = {nombreAttendu(38)},
     .solution = {{.texte = "A = 2 * 25 -4 * 3 = 50 -12 = 38"}}},
    {.enonce = {{.texte = "A = (2 * 5)² -4²"}},
     .champs = {nombreAttendu(84)},
     .solution = {{.texte = "A = 10² -4² = 100 -16 = 84"}}},
    {.enonce = {{.texte = "A = 10 -2 * (1 -4)²"}},
     .champs = {nombreAttendu(-8)},
     .solution = {{.texte = "A = 10 -2 * (-3)² = 10 -2 * 9 = 10 -18 = -8"}}},
    {.enonce = {{.texte = "A = -2² * 3 + (-1)²"}},
     .champs = {nombreAttendu(-11)},
     .solution = {{.texte = "A = -4 * 3 + 1 = -12 + 1 = -11"}}},
};

// Index 127 : les carrés de décimaux.
constexpr LigneTexte consigneCarreDecimal[] = {
    {.texte = "Indiquer dans la liste ci$-dessous les nombres"},
    {.texte = "qui sont le carré d'un nombre décimal."}};

// Ten cases, six of them juste, laid out in the 2 by 5 grid of exercise 127. A case is juste only
// when its value is the square of an integer or of a decimal. So 250 stays false, since it falls
// between 15² = 225 and 16² = 256.
constexpr QuestionCases carreDecimal[] = {
    {.cases = {{.etiquette = "25", .juste = true, .explication = "25 est le carré de 5."},
               {.etiquette = "250",
                .explication = "15² = 225 et 16² = 256\u00A0: 250 n'est le carré d'aucun décimal."},
               {.etiquette = "2 500", .juste = true, .explication = "2 500 est le carré de 50."},
               {.etiquette = "2,5",
                .explication = "2,5 a 1 décimale\u00A0: ce n'est pas le carré d'un décimal."},
               {.etiquette = "0,25", .juste = true, .explication = "0,25 est le carré de 0,5."},
               {.etiquette = "4", .juste = true, .explication = "4 est le carré de 2."},
               {.etiquette = "0,4",
                .explication = "0,4 a 1 décimale\u00A0: ce n'est pas le carré d'un décimal."},
               {.etiquette = "40 000", .juste = true, .explication = "40 000 est le carré de 200."},
               {.etiquette = "0,04", .juste = true, .explication = "0,04 est le carré de 0,2."},
               {.etiquette = "0,004",
                .explication = "0,004 a 3 décimales\u00A0: ce n'est pas le carré d'un décimal."}},
     .solution = {{.texte = "25 = 5²\u00A0; 2 500 = 50²\u00A0; 0,25 = 0,5²"},
                  {.texte = "4 = 2²\u00A0; 40 000 = 200²\u00A0; 0,04 = 0,2²"},
                  {.texte = "Le carré d'un décimal a deux fois plus de décimales que lui\u00A0:"},
                  {.texte = "2,5 et 0,4 (1 décimale), 0,004 (3 décimales) ne sont pas des carrés."},
                  {.texte = "15² = 225 et 16² = 256\u00A0: 250 n'est pas le carré d'un entier,"},
                  {.texte = "ni d'un décimal non entier (dont le carré a des décimales)."}}}};

// Index 128 : une phrase traduite par un calcul.
constexpr LigneTexte consigneOperation[] = {
    {.texte = "Traduire la phrase par un calcul, puis l'effectuer\u00A0:"}};

// Six sentences that come in contrasting pairs (square of a sum against sum of squares, and so
// on), so the same numbers give different results: (3 + 4)² = 49 while 3² + 4² = 25.
constexpr QuestionSaisie operations[] = {
    {.enonce = {{.texte = "le carré de la somme de 3 et de 4"}},
     .champs = {nombreAttendu(49)},
     .solution = {{.texte = "(3 + 4)² = 7² = 49"}}},
    {.enonce = {{.texte = "la somme des carrés de 3 et de 4"}},
     .champs = {nombreAttendu(25)},
     .solution = {{.texte = "3² + 4² = 9 + 16 = 25"}}},
    {.enonce = {{.texte = "le carré de la différence de 7 et de 2"}},
     .champs = {nombreAttendu(25)},
     .solution = {{.texte = "(7 -2)² = 5² = 25"}}},
    {.enonce = {{.texte = "la différence des carrés de 7 et de 2"}},
     .champs = {nombreAttendu(45)},
     .solution = {{.texte = "7² -2² = 49 -4 = 45"}}},
    {.enonce = {{.texte = "le double du carré de 5"}},
     .champs = {nombreAttendu(50)},
     .solution = {{.texte = "2 * 5² = 2 * 25 = 50"}}},
    {.enonce = {{.texte = "le carré du double de 5"}},
     .champs = {nombreAttendu(100)},
     .solution = {{.texte = "(2 * 5)² = 10² = 100"}}},
};

// Index 129 : a b = N, a le plus grand carré parfait qui divise N.
constexpr LigneTexte consigneFacteurCarre[] = {
    {.texte = "Déterminer deux entiers a et b tels que\u00A0:"},
    {.texte = "   a est le carré d'un entier\u00A0;"},
    {.texte = "   b est un entier le plus petit possible\u00A0;"}};

// Each question has two integer fields in the order a then b. correcteurFacteurCarre takes
// valeurAttendue[1] as the square and multiplies the two expected values to get N, so the number
// in the statement is never read: for 54, the fields 9 and 6 give N = 54. An answer a = 1, b = 54
// has the right product but is not 9, and 54 / 54 = 1 is a perfect square, so it is not counted
// rather than marked false.
constexpr QuestionSaisie facteursCarres[] = {
    {.enonce = {{.texte = "   a b = 18."}},
     .champs = {nombreAttendu(9, entier), nombreAttendu(2, entier)},
     .solution = {{.texte = "18 = 9 * 2 = 3² * 2"}}},
    {.enonce = {{.texte = "   a b = 200."}},
     .champs = {nombreAttendu(100, entier), nombreAttendu(2, entier)},
     .solution = {{.texte = "200 = 100 * 2 = 10² * 2"}}},
    {.enonce = {{.texte = "   a b = 12."}},
     .champs = {nombreAttendu(4, entier), nombreAttendu(3, entier)},
     .solution = {{.texte = "12 = 4 * 3 = 2² * 3"}}},
    {.enonce = {{.texte = "   a b = 72."}},
     .champs = {nombreAttendu(36, entier), nombreAttendu(2, entier)},
     .solution = {{.texte = "72 = 36 * 2 = 6² * 2"}}},
    {.enonce = {{.texte = "   a b = 54."}},
     .champs = {nombreAttendu(9, entier), nombreAttendu(6, entier)},
     .solution = {{.texte = "54 = 9 * 6 = 3² * 6"}}},
    {.enonce = {{.texte = "   a b = 48."}},
     .champs = {nombreAttendu(16, entier), nombreAttendu(3, entier)},
     .solution = {{.texte = "48 = 16 * 3 = 4² * 3"}}},
};

// Exercises 125 and 127 use questionsCases with a grid and a ligneExplication; the others use
// questions. Only 125 and 127 set bareme (to 2), and only 129 sets lettres labels and a
// jugerReponse.
constexpr Texercice exercices[] = {
    {.index = 125,
     .titre = "Connaître le signe du carré d'un nombre",
     .bareme = 2,
     .cadre = cadreMesure,
     .consigne = consigneSigneCarre,
     .questionsCases = signeCarre,
     .grille = {.lignes = 1, .colonnes = 5, .hauteur = 40},
     .ligneExplication = 2.5},
    {.index = 126,
     .titre = "Respecter les conventions de priorité",
     .cadre = cadreMesure,
     .consigne = consignePriorites,
     .questions = priorites},
    {.index = 127,
     .titre = "Reconnaître le carré d'un nombre décimal",
     .bareme = 2,
     .cadre = cadreMesure,
     .consigne = consigneCarreDecimal,
     .questionsCases = carreDecimal,
     .grille = {.lignes = 2, .colonnes = 5},
     .ligneExplication = 2.5},
    {.index = 128,
     .titre = "Reconnaître l'opération à effectuer",
     .cadre = cadreMesure,
     .consigne = consigneOperation,
     .questions = operations},
    {.index = 129,
     .titre = "Trouver un facteur carré parfait dans un entier",
     .cadre = cadreMesure,
     .consigne = consigneFacteurCarre,
     .questions = facteursCarres,
     .etiquettes = Etiquettes::lettres,
     .jugerReponse = &correcteurFacteurCarre},
};

} // namespace

// Returns a view over the constant array, which has static storage, so the span stays valid for
// the whole run and holds the five exercises in index order.
std::span<const Texercice> exercicesAcquis() {
    return exercices;
}

} // namespace exo5ch03
