/*
 * Holds chapter 2's fixed equation and inequality exercises as constant data and hands them out
 * through exercicesEquations. Each series is a QuestionSaisie array whose énoncé lines, expected
 * champs and solution lines are fixed text, and each Texercice entry ties a series to its index,
 * title, score, course page, cadre and shared consigne lines. The positions given to the consigne
 * lines leave gaps where each question's own énoncé lines fall, so a consigne and the series it
 * frames must be laid out together. Entries that share a layout are built by reprise from one of
 * three templates, premierDegre, factorisationPuisEquation and diverses, with a lambda that sets
 * what differs. The tables are constexpr, so nothing here is computed at run time and the returned
 * span views them in place.
 */
#include "exercises/ch02/equationsch02.h"

namespace exo5ch02 {

namespace {

// Course page number given to pageCours by the premierDegre template, so entries 72, 73, 253 and
// 74 carry it; entry 75 replaces it with 0, and entries 65 to 69 and 85 to 87 never set pageCours.
constexpr int pageEquations = 1011;
// Course page number of the product-equation entries: entry 77 sets it directly, and
// factorisationPuisEquation passes it on to entries 78 to 83.
constexpr int pageProduits = 1012;

// Shared consigne of the equality tests (entry 65). The first number of each LigneTexte places the
// line; the gap between 2 and 6 is where each question writes its equality at 3.5 and its value of
// x at 5. Lines a, b and c follow the order of each question's three champs: left value, right
// value, then V or F.
constexpr LigneTexte consigneEgalite[] = {
    {2, "On donne l'égalité ci$-dessous :"},
    {6, "a. donner la valeur du membre de gauche."},
    {7, "b. donner la valeur du membre de droite."},
    {8, "c. écrire si l'égalité est vraie ou fausse (écrire V ou F)."},
};

// Same layout as consigneEgalite, for entry 68; line c is longer by the "in" of "inégalité", and
// entry 68's cadre is wider to match (47 against 45 for entry 65).
constexpr LigneTexte consigneInegalite[] = {
    {2, "On donne l'inégalité ci$-dessous :"},
    {6, "a. donner la valeur du membre de gauche."},
    {7, "b. donner la valeur du membre de droite."},
    {8, "c. écrire si l'inégalité est vraie ou fausse (écrire V ou F)."},
};

// Consigne of entry 66: the instruction at 2 and the reminder at 3 sit above the equation that
// each question of uneEtape places at 4.5.
constexpr LigneTexte consigneUneEtape[] = {
    {2, "Résoudre l'équation :"},
    {3, "(indiquer la valeur de x)"},
};

// Only line b is shared in entry 67: each question of deuxEtapes writes its own "Résoudre : …" at
// 2 and its own step a at 3.5, because step a names a different part of the first member for each
// equation (3 x, $Fx;4;, -2 x, and so on).
constexpr LigneTexte consigneDeuxEtapes[] = {
    {5, "b. En déduire la valeur de x"},
};

// Consigne of entry 69; each question of inegalitesAddition ends its sentence with "...." at 4.5,
// and its single champ holds the whole completed inequality, not just the right-hand number.
constexpr LigneTexte consigneTravailInegalites[] = {
    {2, "Compléter la phrase ci$-dessous :"},
    {3, "(écrire l'inégalité complète)"},
};

// Single consigne line of the premierDegre template, used by entries 72 to 75 and 253. It sits at
// 3.5, below the "Résoudre : …" line each question writes at 2; the template sets no cadre.
constexpr LigneTexte consigneValeurTrouvee[] = {
    {3.5, "puis indiquer la valeur trouvée pour x."},
};

// Consigne of entry 77: each question's equation lands at 3.5, between the instruction at 2 and
// the separator rule at 5, and the expected lists in produitsNuls use that same semicolon, as in
// "-2/5;1/2".
constexpr LigneTexte consigneProduit[] = {
    {2, "Résoudre l'équation :"},
    {5, "Les solutions seront séparées par un point$-virgule."},
};

// Shared by entries 78 to 83 through factorisationPuisEquation: each question's "a. Factoriser : E
// = …" at 2 comes first and these two lines add part b, so every question of those series carries
// two champs, the factored form and then its roots.
constexpr LigneTexte consigneFactorisation[] = {
    {3.5, "b. Résoudre : E = 0"},
    {4.5, "   Les solutions seront séparées par un point$-virgule."},
};

// Consigne of the three "diverses" series; its third line gives the exact words "pas de solution",
// which diversesSerie1 uses as the expected text for its equation that reduces to 3 = -8.
constexpr LigneTexte consigneDiverses[] = {
    {2, "Résoudre l'équation :"},
    {5, "Les solutions seront séparées par un point$-virgule."},
    {6, "Si l'équation n'a pas de solution, écrire : pas de solution"},
};

// Les séries fixes : pour chaque série, ses questions à saisie (lignes de l'énoncé propres à la
// question, attendus et lignes de la solution, où les opérations faites sur les deux membres
// sont écrites en rouge). Le nombre de questions d'une série est la taille de sa table.

// Réponses V et F d'un test d'égalité ou d'inégalité : V vaut 0, F vaut 1.
constexpr ChampAttendu vrai = texteEtValeur(TgenreReponse::vraiFaux, "V", 0);
// Third champ of every test question in entries 65 and 68, chosen from the first two answers and
// the relation: 15 against 13 makes "$Fx;2; + 5 = x -7" false for x = 20, and 21 against 21 makes
// "4 x -7 > 3 x" false because the inequality is strict, while 10 against 10 keeps ">=" true.
constexpr ChampAttendu faux = texteEtValeur(TgenreReponse::vraiFaux, "F", 1);

// Expected roots for entry 77 and entries 85 to 87, and the second champ of entries 78 to 83.
// Every list in this file is in increasing order with ';' between roots, fractions as "a/b" or a
// decimal such as "2.5", a double root written once ("-7" for (x + 7)² = 0), or the words "pas de
// solution".
constexpr ChampAttendu solutions(const char* liste) {
    return texteAttendu(TgenreReponse::solutions, liste);
}

// Expected factored form of part a in entries 78 to 83, written without spaces and with ^ for a
// square, as "(x+3)^2", a factor x or monomial first, as "3x(x-6)"; every series here is in x, and
// the "x" passed to texteAttendu is the same for all of them.
constexpr ChampAttendu factorisation(const char* expression) {
    return texteAttendu(TgenreReponse::factorisee, expression, "x");
}

// Expected inequality for entry 69, written without spaces and with a decimal comma ("x<1,5"),
// whereas the root lists write decimals with a point ("-3;2.5").
constexpr ChampAttendu inegalite(const char* texte) {
    return texteAttendu(TgenreReponse::inegalite, texte);
}

// ---- Vérifier les acquis ----

// Index 65 : « Test d'une égalité » : valeurs des deux membres pour la valeur donnée de x.
constexpr QuestionSaisie testsEgalite[] = {
    {.enonce = {{3.5, "(x + 3)(x -1) = 2 x + 1"}, {5, "Pour x = -2\u00A0:"}},
     .champs = {nombreAttendu(-3), nombreAttendu(-3), vrai},
     .solution = {{2.5, "Membre de gauche : (-2 + 3)(-2 -1) = 1 (-3) = -3"},
                  {3.5, "Membre de droite : 2 (-2) + 1 = -4 + 1 = -3"},
                  {4.5, "L'égalité est donc vraie."}}},
    {.enonce = {{3.5, "$Fx;2; + 5 = x -7"}, {5, "Pour x = 20\u00A0:"}},
     .champs = {nombreAttendu(15), nombreAttendu(13), faux},
     .solution = {{2.5, "Membre de gauche : $F20;2; + 5 = 10 + 5 = 15"},
                  {4, "Membre de droite : 20 -7 = 13"},
                  {5, "L'égalité est donc fausse."}}},
    {.enonce = {{3.5, "2 x + 8 = x + 6"}, {5, "Pour x = -2\u00A0:"}},
     .champs = {nombreAttendu(4), nombreAttendu(4), vrai},
     .solution = {{2.5, "Membre de gauche : 2 (-2) + 8 = -4 + 8 = 4"},
                  {3.5, "Membre de droite : -2 + 6 = 4"},
                  {4.5, "L'égalité est donc vraie."}}},
    {.enonce = {{3.5, "3(x -5) = x + 1"}, {5, "Pour x = 8\u00A0:"}},
     .champs = {nombreAttendu(9), nombreAttendu(9), vrai},
     .solution = {{2.5, "Membre de gauche : 3(8 -5) = 3 * 3 = 9"},
                  {3.5, "Membre de droite : 8 + 1 = 9"},
                  {4.5, "L'égalité est donc vraie."}}},
    {.enonce = {{3.5, "$Fx + 3;  7; = 2 x -31"}, {5, "Pour x = 18\u00A0:"}},
     .champs = {nombreAttendu(3), nombreAttendu(5), faux},
     .solution = {{2.5, "Membre de gauche : $F18 + 3;  7; = $F21;7; = 3"},
                  {4, "Membre de droite : 2 * 18 -31 = 36 -31 = 5"},
                  {5, "L'égalité est donc fausse."}}},
    {.enonce = {{3.5, "x -3,5 = 10,5 -x"}, {5, "Pour x = 7\u00A0:"}},
     .champs = {nombreAttendu(3.5), nombreAttendu(3.5), vrai},
     .solution = {{2.5, "Membre de gauche : 7 -3,5 = 3,5"},
                  {3.5, "Membre de droite : 10,5 -7 = 3,5"},
                  {4.5, "L'égalité est donc vraie."}}},
};

// Index 66 : « Équations élémentaires en une étape » ; les questions 5, 6 et 8 (coefficient
// négatif ou fractionnaire) valent 2 points.
constexpr QuestionSaisie uneEtape[] = {
    {.enonce = {{4.5, "x + 7 = 5"}},
     .champs = {nombreAttendu(-2)},
     .solution = {{2.5, "x + 7 = 5"}, {3.5, "x + 7 $r-7$n = 5 $r-7$n"}, {4.5, "x = -2"}}},
    {.enonce = {{4.5, "x -6 = 4"}},
     .champs = {nombreAttendu(10)},
     .solution = {{2.5, "x -6 = 4"}, {3.5, "x -6 $r+ 6$n = 4 $r+ 6$n"}, {4.5, "x = 10"}}},
    {.enonce = {{4.5, "4 x = 28"}},
     .champs = {nombreAttendu(7)},
     .solution = {{2.5, "4 x = 28"}, {4, "$F4 x;$r4$n; = $F28;$r4$n;"}, {5.5, "x = 7"}}},
    {.enonce = {{4.5, "$Fx;5; = 3"}},
     .champs = {nombreAttendu(15)},
     .solution = {{2.5, "$Fx;5; = 3"}, {4.5, "$Fx;5; $r* 5$n = 3 $r* 5$n"}, {6, "x = 15"}}},
    {.enonce = {{4.5, "-3 x = 8"}},
     .champs = {nombreAttendu(-8.0 / 3)},
     .solution = {{2.5, "-3 x = 8"}, {4, "$F-3 x;$r-3$n; = $F8;$r-3$n;"}, {6, "x = -$F8;3;"}},
     .bareme = 2},
    {.enonce = {{4.5, "$F2;3; x = 4"}},
     .champs = {nombreAttendu(6)},
     .solution = {{2.5, "$F2;3; x = 4"},
                  {4.5, "$r$F3;2; *$n $F2;3; x = $r$F3;2; *$n 4"},
                  {6.5, "x = 6"}},
     .bareme = 2},
    {.enonce = {{4.5, "x + 2,5 = 1"}},
     .champs = {nombreAttendu(-1.5)},
     .solution = {{2.5, "x + 2,5 = 1"}, {3.5, "x + 2,5 $r-2,5$n = 1 $r-2,5$n"}, {4.5, "x = -1,5"}}},
    {.enonce = {{4.5, "-4 x = -10"}},
     .champs = {nombreAttendu(2.5)},
     .solution = {{2.5, "-4 x = -10"},
                  {4, "$F-4 x;$r-4$n; = $F-10;$r-4$n;"},
                  {6, "x = $F10;4; = 2,5"}},
     .bareme = 2},
};

// Index 67 : « Résolution assistée d'une équation en deux étapes » : a. la valeur d'une
// partie du premier membre, b. celle de x.
constexpr QuestionSaisie deuxEtapes[] = {
    {.enonce = {{2, "Résoudre : 3 x + 5 = 17"}, {3.5, "a. Donner la valeur de 3 x"}},
     .champs = {nombreAttendu(12), nombreAttendu(4)},
     .solution = {{2.5, "a. 3 x + 5 $r-5$n = 17 $r-5$n   donc   3 x = 12"},
                  {4, "b. $F3 x;$r3$n; = $F12;$r3$n;   donc   x = 4"}}},
    {.enonce = {{2, "Résoudre : 2 x -7 = 3"}, {3.5, "a. Donner la valeur de 2 x"}},
     .champs = {nombreAttendu(10), nombreAttendu(5)},
     .solution = {{2.5, "a. 2 x -7 $r+ 7$n = 3 $r+ 7$n   donc   2 x = 10"},
                  {4, "b. $F2 x;$r2$n; = $F10;$r2$n;   donc   x = 5"}}},
    {.enonce = {{2, "Résoudre : $Fx;4; + 3 = 1"}, {3.5, "a. Donner la valeur de $Fx;4;"}},
     .champs = {nombreAttendu(-2), nombreAttendu(-8)},
     .solution = {{2.5, "a. $Fx;4; + 3 $r-3$n = 1 $r-3$n   donc   $Fx;4; = -2"},
                  {4.5, "b. $Fx;4; $r* 4$n = -2 $r* 4$n   donc   x = -8"}}},
    {.enonce = {{2, "Résoudre : 5 -2 x = 11"}, {3.5, "a. Donner la valeur de -2 x"}},
     .champs = {nombreAttendu(6), nombreAttendu(-3)},
     .solution = {{2.5, "a. 5 $r-5$n -2 x = 11 $r-5$n   donc   -2 x = 6"},
                  {4, "b. $F-2 x;$r-2$n; = $F6;$r-2$n;   donc   x = -3"}}},
    {.enonce = {{2, "Résoudre : 6 x + 4 = 1"}, {3.5, "a. Donner la valeur de 6 x"}},
     .champs = {nombreAttendu(-3), nombreAttendu(-0.5)},
     .solution = {{2.5, "a. 6 x + 4 $r-4$n = 1 $r-4$n   donc   6 x = -3"},
                  {4, "b. $F6 x;$r6$n; = $F-3;$r6$n;   donc   x = -$F1;2; = -0,5"}}},
    {.enonce = {{2, "Résoudre : $F2 x;3; -1 = 7"}, {3.5, "a. Donner la valeur de $F2 x;3;"}},
     .champs = {nombreAttendu(8), nombreAttendu(12)},
     .solution = {{2.5, "a. $F2 x;3; -1 $r+ 1$n = 7 $r+ 1$n   donc   $F2 x;3; = 8"},
                  {4.5, "b. $r$F3;2; *$n $F2 x;3; = $r$F3;2; *$n 8   donc   x = 12"}}},
};

// Index 68 : « Test d'une inégalité ».
constexpr QuestionSaisie testsInegalite[] = {
    {.enonce = {{3.5, "3 x -4 < 2 x + 1"}, {5, "Pour x = 4\u00A0:"}},
     .champs = {nombreAttendu(8), nombreAttendu(9), vrai},
     .solution = {{2.5, "Membre de gauche : 3 * 4 -4 = 12 -4 = 8"},
                  {3.5, "Membre de droite : 2 * 4 + 1 = 8 + 1 = 9"},
                  {4.5, "8 < 9 donc l'inégalité est vraie."}}},
    {.enonce = {{3.5, "5 -2 x > x + 2"}, {5, "Pour x = -1\u00A0:"}},
     .champs = {nombreAttendu(7), nombreAttendu(1), vrai},
     .solution = {{2.5, "Membre de gauche : 5 -2 (-1) = 5 + 2 = 7"},
                  {3.5, "Membre de droite : -1 + 2 = 1"},
                  {4.5, "7 > 1 donc l'inégalité est vraie."}}},
    {.enonce = {{3.5, "x² + 1 < 4 x"}, {5, "Pour x = 5\u00A0:"}},
     .champs = {nombreAttendu(26), nombreAttendu(20), faux},
     .solution = {{2.5, "Membre de gauche : 5² + 1 = 25 + 1 = 26"},
                  {3.5, "Membre de droite : 4 * 5 = 20"},
                  {4.5, "26 n'est pas inférieur à 20 donc l'inégalité est fausse."}}},
    {.enonce = {{3.5, "2(x + 3) >= 5 x"}, {5, "Pour x = 2\u00A0:"}},
     .champs = {nombreAttendu(10), nombreAttendu(10), vrai},
     .solution = {{2.5, "Membre de gauche : 2(2 + 3) = 2 * 5 = 10"},
                  {3.5, "Membre de droite : 5 * 2 = 10"},
                  {4.5, "10 >= 10 donc l'inégalité est vraie."}}},
    {.enonce = {{3.5, "4 x -7 > 3 x"}, {5, "Pour x = 7\u00A0:"}},
     .champs = {nombreAttendu(21), nombreAttendu(21), faux},
     .solution = {{2.5, "Membre de gauche : 4 * 7 -7 = 28 -7 = 21"},
                  {3.5, "Membre de droite : 3 * 7 = 21"},
                  {4.5, "21 n'est pas strictement supérieur à 21 donc l'inégalité est fausse."}}},
    {.enonce = {{3.5, "$Fx + 1;3; <= 2 x -5"}, {5, "Pour x = 2\u00A0:"}},
     .champs = {nombreAttendu(1), nombreAttendu(-1), faux},
     .solution = {{2.5, "Membre de gauche : $F2 + 1;3; = $F3;3; = 1"},
                  {4, "Membre de droite : 2 * 2 -5 = 4 -5 = -1"},
                  {5, "1 n'est pas inférieur ou égal à -1 donc l'inégalité est fausse."}}},
};

// Index 69 : « Travailler avec des inégalités » : ajouter ou retrancher un même nombre aux
// deux membres.
constexpr QuestionSaisie inegalitesAddition[] = {
    {.enonce = {{4.5, "Si  2 x -5 < 7 , alors  2 x ...."}},
     .champs = {inegalite("2x<12")},
     .solution = {{2.5, "Si  2 x -5 < 7 , alors  2 x -5 + 5 < 7 + 5  c'est$-à$-dire  2 x < 12"}}},
    {.enonce = {{4.5, "Si  x + 8 > 3 , alors  x ...."}},
     .champs = {inegalite("x>-5")},
     .solution = {{2.5, "Si  x + 8 > 3 , alors  x + 8 -8 > 3 -8  c'est$-à$-dire  x > -5"}}},
    {.enonce = {{4.5, "Si  5 -x > 2 , alors  -x ...."}},
     .champs = {inegalite("-x>-3")},
     .solution = {{2.5, "Si  5 -x > 2 , alors  5 -x -5 > 2 -5  c'est$-à$-dire  -x > -3"}}},
    {.enonce = {{4.5, "Si  4 x + 9 < 1 , alors  4 x ...."}},
     .champs = {inegalite("4x<-8")},
     .solution = {{2.5, "Si  4 x + 9 < 1 , alors  4 x + 9 -9 < 1 -9  c'est$-à$-dire  4 x < -8"}}},
    {.enonce = {{4.5, "Si  x -2,5 < -1 , alors  x ...."}},
     .champs = {inegalite("x<1,5")},
     .solution = {{2.5,
                   "Si  x -2,5 < -1 , alors  x -2,5 + 2,5 < -1 + 2,5  c'est$-à$-dire  x < 1,5"}}},
};

// ---- Équations du premier degré à une inconnue ----

// Index 72 : « Équations avec l'inconnue dans le premier membre ».
constexpr QuestionSaisie premierMembre[] = {
    {.enonce = {{2, "Résoudre : 3 x + 7 = 0"}},
     .champs = {nombreAttendu(-7.0 / 3)},
     .solution = {{2.5, "3 x + 7 $r-7$n = 0 $r-7$n   donc   3 x = -7"},
                  {4, "$F3 x;$r3$n; = $F-7;$r3$n;   donc   x = -$F7;3;"}}},
    {.enonce = {{2, "Résoudre : 5 x -8 = 12"}},
     .champs = {nombreAttendu(4)},
     .solution = {{2.5, "5 x -8 $r+ 8$n = 12 $r+ 8$n   donc   5 x = 20"},
                  {4, "$F5 x;$r5$n; = $F20;$r5$n;   donc   x = 4"}}},
    {.enonce = {{2, "Résoudre : -2 x + 9 = 3"}},
     .champs = {nombreAttendu(3)},
     .solution = {{2.5, "-2 x + 9 $r-9$n = 3 $r-9$n   donc   -2 x = -6"},
                  {4, "$F-2 x;$r-2$n; = $F-6;$r-2$n;   donc   x = 3"}}},
    {.enonce = {{2, "Résoudre : 4 x + 1 = -6"}},
     .champs = {nombreAttendu(-1.75)},
     .solution = {{2.5, "4 x + 1 $r-1$n = -6 $r-1$n   donc   4 x = -7"},
                  {4, "$F4 x;$r4$n; = $F-7;$r4$n;   donc   x = -$F7;4; = -1,75"}}},
    {.enonce = {{2, "Résoudre : $Fx;3; -2 = 5"}},
     .champs = {nombreAttendu(21)},
     .solution = {{2.5, "$Fx;3; -2 $r+ 2$n = 5 $r+ 2$n   donc   $Fx;3; = 7"},
                  {4.5, "$Fx;3; $r* 3$n = 7 $r* 3$n   donc   x = 21"}}},
    {.enonce = {{2, "Résoudre : 0,5 x + 3 = 1"}},
     .champs = {nombreAttendu(-4)},
     .solution = {{2.5, "0,5 x + 3 $r-3$n = 1 $r-3$n   donc   0,5 x = -2"},
                  {4, "$F0,5 x;$r0,5$n; = $F-2;$r0,5$n;   donc   x = -4"}}},
};

// Index 73 (et 253) : « Équations avec l'inconnue dans les deux membres ».
constexpr QuestionSaisie deuxMembres[] = {
    {.enonce = {{2, "Résoudre : 4 x -5 = 5 x + 1"}},
     .champs = {nombreAttendu(-6)},
     .solution = {{2.5, "4 x -5 x = 1 + 5"}, {3.5, "-x = 6"}, {4.5, "x = -6"}}},
    {.enonce = {{2, "Résoudre : 7 x + 3 = 2 x -12"}},
     .champs = {nombreAttendu(-3)},
     .solution = {{2.5, "7 x -2 x = -12 -3"}, {3.5, "5 x = -15"}, {5, "x = $F-15;5; = -3"}}},
    {.enonce = {{2, "Résoudre : 3 x -8 = 6 -4 x"}},
     .champs = {nombreAttendu(2)},
     .solution = {{2.5, "3 x + 4 x = 6 + 8"}, {3.5, "7 x = 14"}, {5, "x = $F14;7; = 2"}}},
    {.enonce = {{2, "Résoudre : 2 x + 9 = 8 x -1"}},
     .champs = {nombreAttendu(5.0 / 3)},
     .solution = {{2.5, "2 x -8 x = -1 -9"}, {3.5, "-6 x = -10"}, {5, "x = $F10;6; = $F5;3;"}}},
};

// Index 74 : « Équations avec des développements ».
constexpr QuestionSaisie developpements[] = {
    {.enonce = {{2, "Résoudre : 3(x + 2) = 5 x -4"}},
     .champs = {nombreAttendu(5)},
     .solution = {{2.5, "3 x + 6 = 5 x -4"},
                  {3.5, "3 x -5 x = -4 -6"},
                  {4.5, "-2 x = -10"},
                  {6, "x = $F10;2; = 5"}}},
    {.enonce = {{2, "Résoudre : 2(3 x -1) -4(x + 2) = 4"}},
     .champs = {nombreAttendu(7)},
     .solution = {{2.5, "6 x -2 -4 x -8 = 4"},
                  {3.5, "2 x -10 = 4"},
                  {4.5, "2 x = 14"},
                  {6, "x = $F14;2; = 7"}}},
    {.enonce = {{2, "Résoudre : (x + 3)(x -2) = x² + 5"}},
     .champs = {nombreAttendu(11)},
     .solution = {{2.5, "x² -2 x + 3 x -6 = x² + 5"},
                  {3.5, "x² + x -6 $r-x²$n = x² + 5 $r-x²$n"},
                  {4.5, "x -6 = 5"},
                  {5.5, "x = 11"}}},
    {.enonce = {{2, "Résoudre : 5 -2(x -4) = 3(2 x + 1)"}},
     .champs = {nombreAttendu(1.25)},
     .solution = {{2.5, "5 -2 x + 8 = 6 x + 3"},
                  {3.5, "13 -2 x = 6 x + 3"},
                  {4.5, "-2 x -6 x = 3 -13"},
                  {5.5, "-8 x = -10"},
                  {7, "x = $F10;8; = $F5;4; = 1,25"}}},
};

// Index 75 : « Équations avec des termes à mettre au même dénominateur ».
constexpr QuestionSaisie memeDenominateur[] = {
    {.enonce = {{2, "Résoudre : $Fx;2; + $Fx;3; = 10"}},
     .champs = {nombreAttendu(12)},
     .solution = {{2.5, "$F3 x;6; + $F2 x;6; = $F60;6;"},
                  {4.5, "$F5 x;6; = $F60;6;   donc   5 x = 60"},
                  {6.5, "x = $F60;5; = 12"}}},
    {.enonce = {{2, "Résoudre : $Fx + 1;4; = $F2 x -1;3;"}},
     .champs = {nombreAttendu(1.4)},
     .solution = {{2.5, "$F3(x + 1);12; = $F4(2 x -1);12;   donc   3(x + 1) = 4(2 x -1)"},
                  {4, "3 x + 3 = 8 x -4   donc   3 + 4 = 8 x -3 x"},
                  {5.5, "7 = 5 x   donc   x = $F7;5; = 1,4"}}},
    {.enonce = {{2, "Résoudre : $Fx;4; -$F2;3; = $F5 x;6;"}},
     .champs = {nombreAttendu(-8.0 / 7)},
     .solution = {{2.5, "$F3 x;12; -$F8;12; = $F10 x;12;   donc   3 x -8 = 10 x"},
                  {4, "-8 = 10 x -3 x   donc   -8 = 7 x"},
                  {5.5, "x = -$F8;7;"}}},
};

// ---- Équations de la forme (a x + b)(c x + d) = 0 ----

// Index 77 : « Équations-produit "prêtes à l'emploi" ».
constexpr QuestionSaisie produitsNuls[] = {
    {.enonce = {{3.5, "(2 x -5)(x + 3) = 0"}},
     .champs = {solutions("-3;2.5")},
     .solution = {{2.5, "On résout 2 x - 5 = 0 :  x = $F5;2;"},
                  {4, "On résout x + 3 = 0 :  x = -3"},
                  {5.5, "Les solutions sont -3 et $F5;2; ."}}},
    {.enonce = {{3.5, "(x -4)(3 x + 6) = 0"}},
     .champs = {solutions("-2;4")},
     .solution = {{2.5, "On résout x -4 = 0\u00A0:  x = 4"},
                  {4, "On résout 3 x + 6 = 0\u00A0:  x = $F-6;3; = -2"},
                  {5.5, "Les solutions sont -2 et 4."}}},
    {.enonce = {{3.5, "x (4 x -3) = 0"}},
     .champs = {solutions("0;3/4")},
     .solution = {{2.5, "Le facteur x est nul pour x = 0."},
                  {4, "On résout 4 x -3 = 0\u00A0:  x = $F3;4;"},
                  {5.5, "Les solutions sont 0 et $F3;4; ."}}},
    {.enonce = {{3.5, "(5 x + 2)(2 x -1) = 0"}},
     .champs = {solutions("-2/5;1/2")},
     .solution = {{2.5, "On résout 5 x + 2 = 0\u00A0:  x = -$F2;5;"},
                  {4, "On résout 2 x -1 = 0\u00A0:  x = $F1;2;"},
                  {5.5, "Les solutions sont -$F2;5; et $F1;2; ."}}},
    {.enonce = {{3.5, "(x + 7)² = 0"}},
     .champs = {solutions("-7")},
     .solution = {{2.5, "Les deux facteurs du produit (x + 7)(x + 7) sont égaux."},
                  {3.5, "On résout x + 7 = 0\u00A0:  x = -7"},
                  {4.5, "L'équation a une seule solution\u00A0: -7."}}},
    {.enonce = {{3.5, "x (x -1)(2 x + 5) = 0"}},
     .champs = {solutions("-5/2;0;1")},
     .solution = {{2.5, "Le facteur x est nul pour x = 0."},
                  {3.5, "On résout x -1 = 0\u00A0:  x = 1"},
                  {5, "On résout 2 x + 5 = 0\u00A0:  x = -$F5;2;"},
                  {6.5, "Les solutions sont -$F5;2; , 0 et 1."}}},
};

// Index 78 : factorisation par x ou par un monôme (niveau 1, série 1).
constexpr QuestionSaisie factoriserN1S1[] = {
    {.enonce = {{2, "a. Factoriser : E = 2 x² -3 x"}},
     .champs = {factorisation("x(2x-3)"), solutions("0;3/2")},
     .solution = {{2.5, "a. E = 2 x² -3 x = x (2 x -3)"},
                  {4, "b. 2 x -3 = 0  pour  2 x = 3   ;  x = $F3;2;"},
                  {5.5, "L'équation a pour solutions 0 et $F3;2; ."}}},
    {.enonce = {{2, "a. Factoriser : E = x² + 5 x"}},
     .champs = {factorisation("x(x+5)"), solutions("-5;0")},
     .solution = {{2.5, "a. E = x² + 5 x = x (x + 5)"},
                  {3.5, "b. x + 5 = 0  pour  x = -5"},
                  {4.5, "L'équation a pour solutions -5 et 0."}}},
    {.enonce = {{2, "a. Factoriser : E = 4 x² + 6 x"}},
     .champs = {factorisation("2x(2x+3)"), solutions("-3/2;0")},
     .solution =
         {{2.5, "a. E = 4 x² + 6 x = 2 x * 2 x + 2 x * 3 = 2 x (2 x + 3)"},
          {4,
           "b. 2 x = 0  pour  x = 0  \u00A0;   2 x + 3 = 0  pour  2 x = -3  \u00A0;  x = -$F3;2;"},
          {5.5, "L'équation a pour solutions -$F3;2; et 0."}}},
    {.enonce = {{2, "a. Factoriser : E = 5 x -x²"}},
     .champs = {factorisation("x(5-x)"), solutions("0;5")},
     .solution = {{2.5, "a. E = 5 x -x² = x (5 -x)"},
                  {3.5, "b. 5 -x = 0  pour  x = 5"},
                  {4.5, "L'équation a pour solutions 0 et 5."}}},
};

// Index 79 : facteur commun entre parenthèses (niveau 1, série 2).
constexpr QuestionSaisie factoriserN1S2[] = {
    {.enonce = {{2, "a. Factoriser : E = (x + 2)(3 x -1) + (x + 2)(x + 4)"}},
     .champs = {factorisation("(x+2)(4x+3)"), solutions("-2;-3/4")},
     .solution = {{2.5, "a. E = (x + 2)[(3 x -1) + (x + 4)] = (x + 2)(4 x + 3)"},
                  {4, "b. x + 2 = 0  pour  x = -2  \u00A0;   4 x + 3 = 0  pour  x = -$F3;4;"},
                  {5.5, "L'équation a pour solutions -2 et -$F3;4; ."}}},
    {.enonce = {{2, "a. Factoriser : E = (x + 1)(3 x -4) -(x + 1)(x + 3)"}},
     .champs = {factorisation("(x+1)(2x-7)"), solutions("-1;7/2")},
     .solution = {{2.5, "a. E = (x + 1)[(3 x -4) -(x + 3)]"},
                  {3.5, "E = (x + 1)(3 x -4 -x -3) = (x + 1)(2 x -7)"},
                  {4.5, "b. x + 1 = 0  pour  x = -1  \u00A0;   2 x -7 = 0  pour  x = $F7;2;"},
                  {6, "L'équation a pour solutions -1 et $F7;2; ."}}},
    {.enonce = {{2, "a. Factoriser : E = (x -5)(2 x + 3) + (x -5)²"}},
     .champs = {factorisation("(x-5)(3x-2)"), solutions("2/3;5")},
     .solution = {{2.5, "a. E = (x -5)(2 x + 3) + (x -5)(x -5)"},
                  {3.5, "E = (x -5)[(2 x + 3) + (x -5)] = (x -5)(3 x -2)"},
                  {5, "b. x -5 = 0  pour  x = 5  \u00A0;   3 x -2 = 0  pour  x = $F2;3;"},
                  {7, "L'équation a pour solutions $F2;3; et 5."}}},
    {.enonce = {{2, "a. Factoriser : E = (3 x -2)(x + 1) -(3 x -2)(2 x -5)"}},
     .champs = {factorisation("(3x-2)(-x+6)"), solutions("2/3;6")},
     .solution = {{2.5, "a. E = (3 x -2)[(x + 1) -(2 x -5)]"},
                  {3.5, "E = (3 x -2)(x + 1 -2 x + 5) = (3 x -2)(-x + 6)"},
                  {5, "b. 3 x -2 = 0  pour  x = $F2;3;  \u00A0;   -x + 6 = 0  pour  x = 6"},
                  {7, "L'équation a pour solutions $F2;3; et 6."}}},
};

// Index 80 : facteur commun caché dans un carré ou derrière un facteur 1 (niveau 1,
// série 3).
constexpr QuestionSaisie factoriserN1S3[] = {
    {.enonce = {{2, "a. Factoriser : E = (x + 3)² + (x + 3)(2 x -1)"}},
     .champs = {factorisation("(x+3)(3x+2)"), solutions("-3;-2/3")},
     .solution = {{2.5, "a. E = (x + 3)(x + 3) + (x + 3)(2 x -1)"},
                  {3.5, "E = (x + 3)[(x + 3) + (2 x -1)] = (x + 3)(3 x + 2)"},
                  {5, "b. x + 3 = 0  pour  x = -3  \u00A0;   3 x + 2 = 0  pour  x = -$F2;3;"},
                  {7, "L'équation a pour solutions -3 et -$F2;3; ."}}},
    {.enonce = {{2, "a. Factoriser : E = (2 x -1)(x + 4) + 2 x -1"}},
     .champs = {factorisation("(2x-1)(x+5)"), solutions("-5;1/2")},
     .solution = {{2.5, "a. E = (2 x -1)(x + 4) + (2 x -1) * 1"},
                  {3.5, "E = (2 x -1)[(x + 4) + 1] = (2 x -1)(x + 5)"},
                  {5, "b. 2 x -1 = 0  pour  x = $F1;2;  \u00A0;   x + 5 = 0  pour  x = -5"},
                  {7, "L'équation a pour solutions -5 et $F1;2; ."}}},
    {.enonce = {{2, "a. Factoriser : E = (x -6)(3 x + 1) -(x -6)"}},
     .champs = {factorisation("3x(x-6)"), solutions("0;6")},
     .solution = {{2.5, "a. E = (x -6)(3 x + 1) -(x -6) * 1"},
                  {3.5, "E = (x -6)[(3 x + 1) -1] = (x -6) * 3 x = 3 x (x -6)"},
                  {4.5, "b. 3 x = 0  pour  x = 0  \u00A0;   x -6 = 0  pour  x = 6"},
                  {5.5, "L'équation a pour solutions 0 et 6."}}},
    {.enonce = {{2, "a. Factoriser : E = (4 x + 1)² -(4 x + 1)(x + 2)"}},
     .champs = {factorisation("(4x+1)(3x-1)"), solutions("-1/4;1/3")},
     .solution = {{2.5, "a. E = (4 x + 1)(4 x + 1) -(4 x + 1)(x + 2)"},
                  {3.5, "E = (4 x + 1)[(4 x + 1) -(x + 2)] = (4 x + 1)(3 x -1)"},
                  {5, "b. 4 x + 1 = 0  pour  x = -$F1;4;  \u00A0;   3 x -1 = 0  pour  x = $F1;3;"},
                  {7, "L'équation a pour solutions -$F1;4; et $F1;3; ."}}},
};

// Index 81 : différence de deux carrés (niveau 2, série 1).
constexpr QuestionSaisie factoriserN2S1[] = {
    {.enonce = {{2, "a. Factoriser : E = x² -25"}},
     .champs = {factorisation("(x-5)(x+5)"), solutions("-5;5")},
     .solution = {{2.5, "a. E = x² -5² = (x -5)(x + 5)"},
                  {3.5, "b. x -5 = 0  pour  x = 5  \u00A0;   x + 5 = 0  pour  x = -5"},
                  {4.5, "L'équation a pour solutions -5 et 5."}}},
    {.enonce = {{2, "a. Factoriser : E = 9 x² -4"}},
     .champs = {factorisation("(3x-2)(3x+2)"), solutions("-2/3;2/3")},
     .solution = {{2.5, "a. E = (3 x)² -2² = (3 x -2)(3 x + 2)"},
                  {4, "b. 3 x -2 = 0  pour  x = $F2;3;  \u00A0;   3 x + 2 = 0  pour  x = -$F2;3;"},
                  {5.5, "L'équation a pour solutions -$F2;3; et $F2;3; ."}}},
    {.enonce = {{2, "a. Factoriser : E = (x + 1)² -16"}},
     .champs = {factorisation("(x-3)(x+5)"), solutions("-5;3")},
     .solution = {{2.5, "a. E = (x + 1)² -4² = (x + 1 -4)(x + 1 + 4) = (x -3)(x + 5)"},
                  {3.5, "b. x -3 = 0  pour  x = 3  \u00A0;   x + 5 = 0  pour  x = -5"},
                  {4.5, "L'équation a pour solutions -5 et 3."}}},
};

// Index 82 : carrés d'une somme ou d'une différence, différence de deux carrés de sommes
// (niveau 2, série 2).
constexpr QuestionSaisie factoriserN2S2[] = {
    {.enonce = {{2, "a. Factoriser : E = x² + 6 x + 9"}},
     .champs = {factorisation("(x+3)^2"), solutions("-3")},
     .solution = {{2.5, "a. E = x² + 2 * x * 3 + 3² = (x + 3)²"},
                  {3.5, "b. x + 3 = 0  pour  x = -3"},
                  {4.5, "L'équation a une seule solution\u00A0: -3."}}},
    {.enonce = {{2, "a. Factoriser : E = 4 x² -12 x + 9"}},
     .champs = {factorisation("(2x-3)^2"), solutions("3/2")},
     .solution = {{2.5, "a. E = (2 x)² -2 * 2 x * 3 + 3² = (2 x -3)²"},
                  {4, "b. 2 x -3 = 0  pour  x = $F3;2;"},
                  {5.5, "L'équation a une seule solution\u00A0: $F3;2; ."}}},
    {.enonce = {{2, "a. Factoriser : E = (2 x + 1)² -(x -3)²"}},
     .champs = {factorisation("(x+4)(3x-2)"), solutions("-4;2/3")},
     .solution = {{2.5, "a. E = [(2 x + 1) -(x -3)][(2 x + 1) + (x -3)]"},
                  {3.5, "E = (2 x + 1 -x + 3)(2 x + 1 + x -3) = (x + 4)(3 x -2)"},
                  {5, "b. x + 4 = 0  pour  x = -4  \u00A0;   3 x -2 = 0  pour  x = $F2;3;"},
                  {7, "L'équation a pour solutions -4 et $F2;3; ."}}},
};

// Index 83 : identité remarquable puis facteur commun (niveau 2, série 3).
constexpr QuestionSaisie factoriserN2S3[] = {
    {.enonce = {{2, "a. Factoriser : E = x² -9 + (x + 3)(2 x -1)"}},
     .champs = {factorisation("(x+3)(3x-4)"), solutions("-3;4/3")},
     .solution = {{2.5, "a. E = (x -3)(x + 3) + (x + 3)(2 x -1)"},
                  {3.5, "E = (x + 3)[(x -3) + (2 x -1)] = (x + 3)(3 x -4)"},
                  {5, "b. x + 3 = 0  pour  x = -3  \u00A0;   3 x -4 = 0  pour  x = $F4;3;"},
                  {7, "L'équation a pour solutions -3 et $F4;3; ."}}},
    {.enonce = {{2, "a. Factoriser : E = x² -10 x + 25 -(x -5)(2 x + 1)"}},
     .champs = {factorisation("(x-5)(-x-6)"), solutions("-6;5")},
     .solution = {{2.5, "a. E = (x -5)² -(x -5)(2 x + 1)"},
                  {3.5, "E = (x -5)[(x -5) -(2 x + 1)] = (x -5)(-x -6)"},
                  {4.5, "b. x -5 = 0  pour  x = 5  \u00A0;   -x -6 = 0  pour  x = -6"},
                  {5.5, "L'équation a pour solutions -6 et 5."}}},
    {.enonce = {{2, "a. Factoriser : E = 4 x² -1 -(2 x + 1)(x + 3)"}},
     .champs = {factorisation("(2x+1)(x-4)"), solutions("-1/2;4")},
     .solution = {{2.5, "a. E = (2 x -1)(2 x + 1) -(2 x + 1)(x + 3)"},
                  {3.5, "E = (2 x + 1)[(2 x -1) -(x + 3)] = (2 x + 1)(x -4)"},
                  {5, "b. 2 x + 1 = 0  pour  x = -$F1;2;  \u00A0;   x -4 = 0  pour  x = 4"},
                  {7, "L'équation a pour solutions -$F1;2; et 4."}}},
};

// ---- Équations diverses ----

// Index 85 : « Équations diverses, série 1 ».
constexpr QuestionSaisie diversesSerie1[] = {
    {.enonce = {{3.5, "x² = 5 x"}},
     .champs = {solutions("0;5")},
     .solution = {{2.5, "x² -5 x = 0   donc   x (x -5) = 0"},
                  {3.5, "x = 0   ou   x -5 = 0"},
                  {4.5, "Les solutions sont 0 et 5."}}},
    {.enonce = {{3.5, "3 (x + 1) -x = 2(x -4)"}},
     .champs = {solutions("pas de solution")},
     .solution = {{2.5, "3 x + 3 -x = 2 x -8   donc   2 x + 3 = 2 x -8"},
                  {3.5, "2 x + 3 $r-2 x$n = 2 x -8 $r-2 x$n   donc   3 = -8"},
                  {4.5, "L'égalité 3 = -8 est impossible\u00A0: l'équation n'a pas de solution."}}},
    {.enonce = {{3.5, "(x -3)² = 25"}},
     .champs = {solutions("-2;8")},
     .solution = {{2.5, "(x -3)² -25 = 0   donc   (x -3)² -5² = 0"},
                  {3.5, "(x -3 -5)(x -3 + 5) = 0   donc   (x -8)(x + 2) = 0"},
                  {4.5, "x -8 = 0   ou   x + 2 = 0"},
                  {5.5, "Les solutions sont -2 et 8."}}},
};

// Index 86 : « Équations diverses, série 2 ».
constexpr QuestionSaisie diversesSerie2[] = {
    {.enonce = {{3.5, "4 x² = 9"}},
     .champs = {solutions("-3/2;3/2")},
     .solution = {{2.5, "4 x² -9 = 0   donc   (2 x)² -3² = 0"},
                  {3.5, "(2 x -3)(2 x + 3) = 0   donc   2 x -3 = 0   ou   2 x + 3 = 0"},
                  {5, "x = $F3;2;   ou   x = -$F3;2;"},
                  {6.5, "Les solutions sont -$F3;2; et $F3;2; ."}}},
    {.enonce = {{3.5, "2(x -1) + 3 = 5 x -2"}},
     .champs = {solutions("1")},
     .solution = {{2.5, "2 x -2 + 3 = 5 x -2   donc   2 x + 1 = 5 x -2"},
                  {3.5, "1 + 2 = 5 x -2 x   donc   3 = 3 x"},
                  {4.5, "x = 1\u00A0: l'équation a une seule solution, 1."}}},
    {.enonce = {{3.5, "(x + 2)(x -1) = (x + 2)(3 x + 5)"}},
     .champs = {solutions("-3;-2")},
     .solution = {{2.5, "(x + 2)(x -1) -(x + 2)(3 x + 5) = 0"},
                  {3.5, "(x + 2)[(x -1) -(3 x + 5)] = 0   donc   (x + 2)(-2 x -6) = 0"},
                  {4.5, "x + 2 = 0   ou   -2 x -6 = 0   donc   x = -2   ou   x = -3"},
                  {5.5, "Les solutions sont -3 et -2."}}},
};

// Index 87 : « Équations diverses, série 3 ».
constexpr QuestionSaisie diversesSerie3[] = {
    {.enonce = {{3.5, "x (x + 3) = x (2 x -1)"}},
     .champs = {solutions("0;4")},
     .solution = {{2.5, "x (x + 3) -x (2 x -1) = 0   donc   x [(x + 3) -(2 x -1)] = 0"},
                  {3.5, "x (x + 3 -2 x + 1) = 0   donc   x (-x + 4) = 0"},
                  {4.5, "x = 0   ou   -x + 4 = 0"},
                  {5.5, "Les solutions sont 0 et 4."}}},
    {.enonce = {{3.5, "$Fx + 2;3; = $F2 x -1;5;"}},
     .champs = {solutions("13")},
     .solution = {{2.5, "$F5(x + 2);15; = $F3(2 x -1);15;   donc   5(x + 2) = 3(2 x -1)"},
                  {4, "5 x + 10 = 6 x -3   donc   10 + 3 = 6 x -5 x"},
                  {5, "x = 13\u00A0: l'équation a une seule solution, 13."}}},
    {.enonce = {{3.5, "(2 x -1)² = (x + 4)²"}},
     .champs = {solutions("-1;5")},
     .solution = {{2.5, "(2 x -1)² -(x + 4)² = 0"},
                  {3.5, "[(2 x -1) -(x + 4)][(2 x -1) + (x + 4)] = 0"},
                  {4.5, "(x -5)(3 x + 3) = 0   donc   x -5 = 0   ou   3 x + 3 = 0"},
                  {5.5, "Les solutions sont -1 et 5."}}},
};

// ---- Les lignes du registre ----

// Une équation du premier degré à résoudre, sans cadre.
constexpr Texercice premierDegre = {
    .bareme = 2, .pageCours = pageEquations, .consigne = consigneValeurTrouvee, .aideSaisie = true};

// Named so it can serve twice: as entry 73 in the registry and as the base of its copy 253, whose
// lambda changes only the index, so the title, series and multiChapitre set here apply to both.
constexpr Texercice inconnueDeuxMembres = reprise(premierDegre, [](Texercice& e) {
    // Score 2, pageEquations, consigneValeurTrouvee and aideSaisie come from premierDegre.
    e.index = 73;
    e.titre = "Équations avec l'inconnue dans les deux membres";
    // Four questions; each solution gathers the x terms on the left and the constants on the right
    // before dividing, e.g. 7 x + 3 = 2 x -12 gives 5 x = -15, then x = -3.
    e.questions = deuxMembres;
    // Set on this shared base rather than on entry 253 alone, so both entries of the series carry
    // it.
    e.multiChapitre = true;
});

// Une expression à factoriser, puis l'équation produit nul qui s'en déduit.
constexpr Texercice factorisationPuisEquation = {.bareme = 3,
                                                 .pageCours = pageProduits,
                                                 .cadre = {5.5, 43.5},
                                                 .consigne = consigneFactorisation,
                                                 .aideSaisie = true};

// Template of entries 85 to 87: three points, a cadre starting at 6.5, just past the consigne's
// last line at 6, and no pageCours.
constexpr Texercice diverses = {
    .bareme = 3, .cadre = {6.5, 46}, .consigne = consigneDiverses, .aideSaisie = true};

// Les cadres laissent quelques pixels entre la plus longue ligne de leur consigne et leur
// bord droit, dans les polices du dessin.
constexpr Texercice exercices[] = {
    {.index = 65,
     .titre = "Test d'une égalité",
     .bareme = 3,
     .cadre = {8.5, 45},
     .consigne = consigneEgalite,
     .questions = testsEgalite},
    {.index = 66,
     .titre = "Équations élémentaires en une étape",
     .cadre = {5.25, 21},
     .consigne = consigneUneEtape,
     .questions = uneEtape,
     .aideSaisie = true},
    {.index = 67,
     .titre = "Résolution assistée d'une équation en deux étapes",
     .bareme = 2,
     .cadre = {6, 24},
     .consigne = consigneDeuxEtapes,
     .questions = deuxEtapes,
     .aideSaisie = true},
    {.index = 68,
     .titre = "Test d'une inégalité",
     .bareme = 3,
     .cadre = {8.5, 47},
     .consigne = consigneInegalite,
     .questions = testsInegalite},
    {.index = 69,
     .titre = "Travailler avec des inégalités",
     .cadre = {5.5, 30},
     .consigne = consigneTravailInegalites,
     .questions = inegalitesAddition},
    reprise(premierDegre,
            [](Texercice& e) {
                // Entry 72 keeps all of premierDegre, score 2 included, and only names its index,
                // title and series.
                e.index = 72;
                e.titre = "Équations avec l'inconnue dans le premier membre";
                // Six questions of the form a x + b = c; fractional answers are held as doubles
                // computed from the fraction, as -7.0 / 3 for 3 x + 7 = 0, or as a decimal such as
                // -1.75.
                e.questions = premierMembre;
            }),
    inconnueDeuxMembres,
    // Seconde entrée de 73, depuis le chapitre des fonctions affines.
    reprise(inconnueDeuxMembres, [](Texercice& e) { e.index = 253; }),
    reprise(premierDegre,
            [](Texercice& e) {
                // Entry 74 keeps the template's two points although each equation first needs an
                // expansion.
                e.index = 74;
                e.titre = "Équations avec des développements";
                // In the third question the x² terms cancel on both sides, leaving x -6 = 5, so
                // the answer is 11.
                e.questions = developpements;
            }),
    reprise(premierDegre,
            [](Texercice& e) {
                // Entry 75 is the only premierDegre entry that overrides more than index, title
                // and series.
                e.index = 75;
                e.titre = "Équations avec des termes à mettre au même dénominateur";
                // Three points instead of the template's two.
                e.bareme = 3;
                // Zero replaces pageEquations for this entry only.
                e.pageCours = 0;
                // Its solutions first bring every fraction to one denominator (6, 12, or 12 again)
                // and then solve a first-degree equation, e.g. 3 x -8 = 10 x gives -8.0 / 7.
                e.questions = memeDenominateur;
            }),
    {.index = 77,
     .titre = "Équations-produit \"prêtes à l'emploi\"",
     .pageCours = pageProduits,
     .cadre = {5.5, 42},
     .consigne = consigneProduit,
     .questions = produitsNuls,
     .aideSaisie = true},
    reprise(factorisationPuisEquation,
            [](Texercice& e) {
                // Entries 78 to 80 keep the template's three points, cadre, consigne and
                // pageProduits; only index, title and series change.
                e.index = 78;
                e.titre = "Équations avec factorisation, niveau 1, série 1";
                // Factoring by x or a monomial: 2 x² -3 x gives x(2x-3), whose roots 0 and 3/2
                // make up the second champ.
                e.questions = factoriserN1S1;
            }),
    reprise(factorisationPuisEquation,
            [](Texercice& e) {
                // Same template fields as entry 78.
                e.index = 79;
                e.titre = "Équations avec factorisation, niveau 1, série 2";
                // Common factor in brackets: in the second question (3 x -4) -(x + 3) becomes 2 x
                // -7, so the roots are -1 and 7/2.
                e.questions = factoriserN1S2;
            }),
    reprise(factorisationPuisEquation,
            [](Texercice& e) {
                // Same template fields as entry 78.
                e.index = 80;
                e.titre = "Équations avec factorisation, niveau 1, série 3";
                // Hidden factor: a lone (2 x -1) is read as (2 x -1) * 1, so (x + 4) + 1 gives the
                // second factor x + 5 and the roots -5 and 1/2.
                e.questions = factoriserN1S3;
            }),
    reprise(factorisationPuisEquation,
            [](Texercice& e) {
                // Level 2 entries 81 to 83 each raise the score; the rest of
                // factorisationPuisEquation, cadre and consigne included, stays.
                e.index = 81;
                e.titre = "Équations avec factorisation, niveau 2, série 1";
                // Four points, overriding the template's three.
                e.bareme = 4;
                // Difference of squares: (x + 1)² -16 = (x + 1 -4)(x + 1 + 4) = (x -3)(x + 5),
                // roots -5 and 3.
                e.questions = factoriserN2S1;
            }),
    reprise(factorisationPuisEquation,
            [](Texercice& e) {
                e.index = 82;
                e.titre = "Équations avec factorisation, niveau 2, série 2";
                // Four points, as for entry 81.
                e.bareme = 4;
                // A perfect square has a single root, so x² + 6 x + 9 = (x+3)^2 expects the list
                // "-3" alone.
                e.questions = factoriserN2S2;
            }),
    reprise(factorisationPuisEquation,
            [](Texercice& e) {
                e.index = 83;
                e.titre = "Équations avec factorisation, niveau 2, série 3";
                // Four points, as for entries 81 and 82.
                e.bareme = 4;
                // An identity reveals the common factor: x² -9 becomes (x -3)(x + 3), then (x + 3)
                // is taken out to give (x + 3)(3 x -4), roots -3 and 4/3.
                e.questions = factoriserN2S3;
            }),
    reprise(diverses,
            [](Texercice& e) {
                // The diverses template supplies the three points, cadre and consigne; only index,
                // title and series change.
                e.index = 85;
                e.titre = "Équations diverses, série 1";
                // Series 1 mixes a product equation, an equation with no solution and a square
                // equal to 25, solved as a difference of squares with roots -2 and 8.
                e.questions = diversesSerie1;
            }),
    reprise(diverses,
            [](Texercice& e) {
                e.index = 86;
                e.titre = "Équations diverses, série 2";
                // Series 2: 4 x² = 9 via a difference of squares, a first-degree equation with the
                // single root 1, and the common factor (x + 2) taken out of both sides, giving -3
                // and -2.
                e.questions = diversesSerie2;
            }),
    reprise(diverses,
            [](Texercice& e) {
                e.index = 87;
                e.titre = "Équations diverses, série 3";
                // Series 3: the common factor x, fractions brought to 15 giving 13, and (2 x -1)²
                // = (x + 4)² as a difference of squares giving -1 and 5.
                e.questions = diversesSerie3;
            }),
};

} // namespace

// Returns a view over the constant registry; the array has static storage, so the span stays valid
// for the whole run and every call yields the same 20 entries, in index order except that 253
// follows 73.
std::span<const Texercice> exercicesEquations() {
    // Converting the array to std::span copies no entries, so callers read the constexpr data in
    // place.
    return exercices;
}

} // namespace exo5ch02
