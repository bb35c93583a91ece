/*
 * Holds the fixed chapter 7 exercises as constexpr tables and returns them through
 * exercicesAcquis. They cover writing expressions (277), solving equations (278), word problems
 * (280 to 285) and expressions in x and y (287). Each QuestionSaisie pairs statement lines with
 * answer fields built by texteAttendu or nombreAttendu, and with worked solution lines. The six
 * word problems start from the shared probleme template, and reprise sets their own index, title,
 * frame, statement and questions. Nothing is drawn at random, so each expected answer is a
 * constant that must agree with its solution text.
 */
#include "exercises/ch07/acquisch07.h"

#include "exercises/ch07/figureairesch07.h"

namespace exo5ch07 {

namespace {

using G = TgenreReponse;

// Expected answer in x with genre expression, for parts whose statement accepts any written form.
// The third argument of texteAttendu gives the letters the answer is written in.
constexpr ChampAttendu expressionX(const char* attendue) {
    return texteAttendu(G::expression, attendue, "x");
}

// The same answer in x with genre developpee, for parts that ask for an expanded or reduced form.
constexpr ChampAttendu reduiteX(const char* attendue) {
    return texteAttendu(G::developpee, attendue, "x");
}

// ---- 277 : écrire une expression ----

// Une phrase, une expression sous toute forme ; ou trois réponses, dont deux développées.
constexpr LigneTexte consigneExpressions[] = {
    {.texte = "Écrire les expressions demandées en fonction de x."}};

constexpr QuestionSaisie expressions[] = {
    {.enonce = {{.texte = "Le triple de x, diminué de 4."}},
     .champs = {expressionX("3x-4")},
     .solution = {{.texte =
                       "Le triple de x est 3 x\u00A0; diminué de 4, il devient\u00A0:  3 x -4"}}},
    {.enonce = {{.texte = "La moitié de la somme de x et de 6."}},
     .champs = {expressionX("(x+6)/2")},
     .solution = {{.texte =
                       "La somme de x et de 6 est x + 6\u00A0; sa moitié est\u00A0:  $Fx + 6;2;"}}},
    {.enonce = {{.texte = "Le carré de la différence de x et de 5."}},
     .champs = {expressionX("(x-5)^2")},
     .solution =
         {{.texte = "La différence de x et de 5 est x -5\u00A0; son carré est\u00A0:  (x -5)²"}}},
    {.enonce = {{.texte = "Un rectangle a pour longueur 2 x + 3 et pour largeur x."},
                {.texte = "a. Écrire son aire sous la forme d'un produit."},
                {.texte = "b. Développer cette aire."},
                {.texte = "c. Écrire son périmètre sous forme réduite."}},
     .champs = {expressionX("x(2x+3)"), reduiteX("2x^2+3x"), reduiteX("6x+6")},
     .solution = {{.texte = "a. Aire\u00A0: longueur * largeur = (2 x + 3) * x = x (2 x + 3)"},
                  {.texte = "b. x (2 x + 3) = 2 x² + 3 x"},
                  {.texte = "c. Périmètre\u00A0: 2 (2 x + 3 + x) = 2 (3 x + 3) = 6 x + 6"}}},
    {.enonce = {{.texte = "On choisit un nombre entier x\u00A0; l'entier qui le suit est x + 1."},
                {.texte = "a. Écrire le produit de x par l'entier qui le suit."},
                {.texte = "b. Développer ce produit."},
                {.texte = "c. Écrire sous forme développée réduite la somme"},
                {.texte = "   des carrés de x et de l'entier qui le suit."}},
     .champs = {expressionX("x(x+1)"), reduiteX("x^2+x"), reduiteX("2x^2+2x+1")},
     .solution = {{.texte = "a. Produit\u00A0:  x (x + 1)"},
                  {.texte = "b. x (x + 1) = x² + x"},
                  {.texte = "c. x² + (x + 1)² = x² + x² + 2 x + 1 = 2 x² + 2 x + 1"}}},
    {.enonce = {{.texte = "Paul a x ans. Sa sœur a 3 ans de plus que lui et leur"},
                {.texte = "père a le triple de l'âge de Paul."},
                {.texte = "a. Écrire l'âge de la sœur de Paul."},
                {.texte = "b. Écrire sous forme réduite la somme des trois âges."},
                {.texte = "c. Écrire sous forme réduite la somme des trois âges dans 10 ans."}},
     .champs = {expressionX("x+3"), reduiteX("5x+3"), reduiteX("5x+33")},
     .solution = {{.texte = "a. La sœur de Paul a  x + 3  ans\u00A0; le père a  3 x  ans."},
                  {.texte = "b. x + x + 3 + 3 x = 5 x + 3"},
                  {.texte = "c. Dans 10 ans, chacun a 10 ans de plus\u00A0:"},
                  {.texte = "   x + 10 + x + 3 + 10 + 3 x + 10 = 5 x + 33"}}},
};

// ---- 278 : équations à une inconnue ----

constexpr LigneTexte consigneEquations[] = {
    {.texte = "Résoudre l'équation suivante, puis donner la solution"},
    {.texte = "sous la forme d'un nombre entier, décimal ou d'une fraction\u00A0:"}};

// Each expected root checks against its equation. 5x − 3 = 2x + 9 gives 3x = 12 and x = 4. 3(x −
// 2) = 7x + 4 gives −4x = 10 and x = −2.5, stored as a decimal. Multiplying the third equation by
// 6 gives 2x + 12 = 3x − 6 and x = 18. 8x + 4 − 3x + 6 = 0 gives x = −2.
constexpr QuestionSaisie equations[] = {
    {.enonce = {{.texte = "5 x -3 = 2 x + 9"}},
     .champs = {nombreAttendu(4)},
     .solution = {{.texte = "5 x -3 $r-2 x$n = 2 x + 9 $r-2 x$n   donc   3 x -3 = 9"},
                  {.texte = "3 x -3 $r+3$n = 9 $r+3$n   donc   3 x = 12"},
                  {.texte = "$F3 x;$r3$n; = $F12;$r3$n;   donc   x = 4"}}},
    {.enonce = {{.texte = "3 (x -2) = 7 x + 4"}},
     .champs = {nombreAttendu(-2.5)},
     .solution = {{.texte = "3 (x -2) = 7 x + 4   donc   3 x -6 = 7 x + 4"},
                  {.texte = "3 x -6 $r-7 x$n = 7 x + 4 $r-7 x$n   donc   -4 x -6 = 4"},
                  {.texte = "-4 x -6 $r+6$n = 4 $r+6$n   donc   -4 x = 10"},
                  {.texte = "$F-4 x;$r-4$n; = $F10;$r-4$n;   donc   x = -$F5;2;"}}},
    {.enonce = {{5.3, "$Fx;3; + 2 = $Fx;2; -1"}},
     .champs = {nombreAttendu(18)},
     .solution = {{.texte =
                       "($Fx;3; + 2) $r* 6$n = ($Fx;2; -1) $r* 6$n   donc   2 x + 12 = 3 x -6"},
                  {.texte = "2 x + 12 $r-3 x$n = 3 x -6 $r-3 x$n   donc   -x + 12 = -6"},
                  {.texte = "-x + 12 $r-12$n = -6 $r-12$n   donc   -x = -18"},
                  {.texte = "x = 18"}}},
    {.enonce = {{.texte = "4 (2 x + 1) -3 (x -2) = 0"}},
     .champs = {nombreAttendu(-2)},
     .solution = {{.texte = "4 (2 x + 1) -3 (x -2) = 8 x + 4 -3 x + 6 = 5 x + 10"},
                  {.texte =
                       "5 x + 10 = 0   donc   5 x + 10 $r-10$n = 0 $r-10$n   donc   5 x = -10"},
                  {.texte = "$F5 x;$r5$n; = $F-10;$r5$n;   donc   x = -2"}}},
};

// ---- 280 à 285 : problèmes à une inconnue ----

// Une question chacun : a. l'expression qui met le problème en équation, b. la solution.

constexpr LigneTexte enonceDevinette[] = {{2, "J'ai choisi un nombre x. Je l'ai multiplié par 7,"},
                                          {3, "puis j'ai ajouté 10."},
                                          {4, "a. Exprimer le résultat en fonction de x."},
                                          {5, "b. Déterminer x sachant que le résultat est -18."}};

// The statement comes from enonceDevinette, so this question's enonce is empty. The fields expect
// 7x + 10, then the root of 7x + 10 = −18, that is 7x = −28 and x = −4.
constexpr QuestionSaisie devinette[] = {
    {.enonce = {},
     .champs = {reduiteX("7x+10"), nombreAttendu(-4)},
     .solution = {{2.5, "a. Le résultat est 7 x + 10"},
                  {3.5, "b. On a donc :  7 x + 10 = -18"},
                  {4.5, "D'où   7 x = -28"},
                  {5.5, "puis  x = -4"},
                  {6.5, "Le nombre que j'ai choisi est donc -4."},
                  {7.5, "Vérification : -4 * 7 + 10 = -28 + 10 = -18"}}},
};

constexpr LigneTexte enonceTirelire[] = {{2, "Dans sa tirelire, Albane possède 15 pièces,"},
                                         {3, "des pièces de 2 € et des pièces de 0,50 €."},
                                         {4, "a. Exprimer en fonction du nombre x de pièces"},
                                         {5, "   de 2 € la somme totale qu'Albane possède."},
                                         {6, "b. Albane a 18 € dans sa tirelire."},
                                         {7, "   Combien a$-t$-elle de pièces de 2 € ?"}};

// With x coins of 2 € and 15 − x coins of 0.50 €, the total is 2x + 0.5(15 − x) = 1.5x + 7.5.
// Setting it to 18 gives 1.5x = 10.5 and x = 7. The answer uses a decimal point, not the comma of
// the solution text.
constexpr QuestionSaisie tirelire[] = {
    {.enonce = {},
     .champs = {reduiteX("1.5x+7.5"), nombreAttendu(7)},
     .solution =
         {{2.5, "a. Albane possède 15 -x pièces de 0,50 €."},
          {3.5, "Somme totale : 2 x + 0,5 (15 -x) = 2 x +7,5 -0,5 x = 1,5 x + 7,5"},
          {4.5, "b. On a : 1,5 x + 7,5 = 18   soit  1,5 x = 10,5   puis  x = 7 "},
          {5.5, "Albane possède donc 7 pièces de 2 € dans sa tirelire."},
          {6.5,
           "Vérification : elle a aussi 8 pièces de 0,50 €, soit 4 €  et 4 € + 14 € = 18 €."}}},
};

constexpr LigneTexte enonceAiresEgales[] = {
    {2, "a. Exprimer en fonction de x l'aire du rectangle  jaune."},
    {3, "   (l'expression sera développée)"},
    {4, "b. Déterminer x sachant que les aires des deux rectangles"},
    {5, "   sont égales."}};

// The statement names no lengths, and 282 is the only problem here that sets a figure. Per the
// solution, the yellow area 8(24 − x) = 192 − 8x equals 22x when 30x = 192, so x = 6.4.
constexpr QuestionSaisie airesEgales[] = {
    {.enonce = {},
     .champs = {reduiteX("192-8x"), nombreAttendu(6.4)},
     .solution = {{2.5, "a. Aire du rectangle jaune : 8 (24 -x) = 192 -8 x"},
                  {3.5, "b. Les deux aires sont égales donc 22 x = 192 -8 x"},
                  {4.5, "Soit 30 x = 192   ce qui donne x = 6,4"},
                  {5.5, "Vérification : 6,4 * 22 = 140,8  et  8 (24 -6,4) = 8 * 17,6 = 140,8"}}},
};

constexpr LigneTexte enonceEntiersConsecutifs[] = {
    {2, "On désigne par n le plus petit de trois nombres entiers consécutifs."},
    {3, "a. Exprimer en fonction de n la somme de ces trois nombres."},
    {4, "b. La somme des trois nombres est égale à 4 fois le premier."},
    {5, "   Déterminer le plus petit de ces trois nombres."}};

// The unknown is n, so texteAttendu gets "n" as its letters. n + (n + 1) + (n + 2) = 3n + 3, and
// 3n + 3 = 4n gives n = 3.
constexpr QuestionSaisie entiersConsecutifs[] = {
    {.enonce = {},
     .champs = {texteAttendu(G::developpee, "3n+3", "n"), nombreAttendu(3)},
     .solution = {{2.5, "a. Les trois entiers consécutifs sont n, n + 1 et n + 2."},
                  {3.5, "Leur somme est donc égale à 3 n + 3."},
                  {4.5, "b. On a donc 3 n + 3 = 4 n"},
                  {5.5, "soit 3 = n"},
                  {6.5, "Le plus petit des trois nombres est donc 3  (les suivants sont 4 et 5)."},
                  {7.5, "Vérification : leur somme 12 est bien égale à 4 * 3."}}},
};

constexpr LigneTexte enonceDepenses[] = {
    {2, "Adrien dépense le tiers de sa \"fortune\" puis encore 7 €."},
    {3, "On désigne sa fortune initiale en euros par x."},
    {4, "a. Exprimer en fonction de x le total de ses dépenses."},
    {5, "b. Trouver le montant initial de sa fortune, sachant"},
    {6, "   qu'il lui reste encore 39 €."}};

// With total spending x/3 + 7 and 39 € left, x/3 + 7 + 39 = x gives (2/3)x = 46 and x = 69. Check:
// 23 + 7 + 39 = 69.
constexpr QuestionSaisie depenses[] = {
    {.enonce = {},
     .champs = {reduiteX("x/3+7"), nombreAttendu(69)},
     .solution = {{2.5, "a. La somme en euros dépensée par Adrien est $Fx;3; + 7."},
                  {4, "b. On a donc $Fx;3; + 7 + 39 = x   soit  46 = x -$Fx;3;"},
                  {5.5, "soit  $F2 x; 3; = 46  soit  2 x = 138  soit  x = 69"},
                  {7, "La fortune initiale d'Adrien s'élevait donc à 69 €."},
                  {8.3, "Vérification : 23 + 7 + 39 = 69"}}},
};

constexpr LigneTexte enonceCroissants[] = {
    {2, "Si j'achetais deux croissants, il me resterait 2,20 €."},
    {3, "On désigne par x le prix en euros d'un croissant."},
    {4, "a. Exprimer en fonction de x la somme en euros dont je dispose."},
    {5, "b. Déterminer le prix d'un croissant sachant que si j'en achetais"},
    {6, "   quatre, il me resterait encore 0,40 €."}};

// The money held is 2x + 2.2. Equating it with 4x + 0.4 gives 2x = 1.8 and x = 0.9, and both sides
// then come to 4 €.
constexpr QuestionSaisie croissants[] = {
    {.enonce = {},
     .champs = {reduiteX("2x+2.2"), nombreAttendu(0.9)},
     .solution = {{2.5, "a. La somme dont je dispose est égale à 2 x + 2,20."},
                  {3.5, "b. On a donc : 2 x + 2,20 = 4 x + 0,40"},
                  {4.5, "soit 1,80 = 2 x    soit  x = 0,90"},
                  {5.5, "Un croissant coûte donc 0,90 €."},
                  {6.5, "Vérification : 2 * 0,90 + 2,20 = 4  et  4 * 0,90 + 0,40 = 4"}}},
};

// ---- 287 : expressions en x et y ----

constexpr ChampAttendu expressionXY(const char* attendue) {
    // For answers in two letters, "xy" passes both x and y to texteAttendu.
    return texteAttendu(G::expression, attendue, "xy");
}

constexpr ChampAttendu reduiteXY(const char* attendue) {
    return texteAttendu(G::developpee, attendue, "xy");
}

// Expected answers by question: 2x + 3y then 3x + 7y; (x + 2)(y − 1) then xy − x + 2y − 2; 2(x +
// y) − (x − y) then x + 3y; (x + y)^2 then x^2 + 2xy + y^2. Each unreduced form uses expressionXY,
// each reduced one reduiteXY.
constexpr QuestionSaisie expressionsXY[] = {
    {.enonce = {{.texte = "Une place de cinéma coûte x € pour un adulte et y € pour un enfant."},
                {.texte = "a. Écrire le prix payé par 2 adultes et 3 enfants."},
                {.texte = "b. Une autre famille, de 1 adulte et 4 enfants, les accompagne."},
                {.texte = "   Écrire sous forme réduite le prix payé par les deux familles."}},
     .champs = {expressionXY("2x+3y"), reduiteXY("3x+7y")},
     .solution = {{.texte = "a. 2 adultes et 3 enfants paient\u00A0:  2 x + 3 y"},
                  {.texte = "b. 1 adulte et 4 enfants paient x + 4 y\u00A0; en tout\u00A0:"},
                  {.texte = "   2 x + 3 y + x + 4 y = 3 x + 7 y"}}},
    {.enonce = {{.texte = "Un rectangle a pour longueur x et pour largeur y. On augmente"},
                {.texte = "sa longueur de 2 et on diminue sa largeur de 1."},
                {.texte = "a. Écrire l'aire du nouveau rectangle sous la forme d'un produit."},
                {.texte = "b. Développer et réduire cette aire."}},
     .champs = {expressionXY("(x+2)(y-1)"), reduiteXY("xy-x+2y-2")},
     .solution = {{.texte = "a. Le nouveau rectangle mesure x + 2 sur y -1\u00A0; son aire est"},
                  {.texte = "   (x + 2)(y -1)"},
                  {.texte = "b. (x + 2)(y -1) = x y -x + 2 y -2"}}},
    {.enonce = {{.texte = "a. Écrire le double de la somme de x et de y, diminué"},
                {.texte = "   de la différence x -y."},
                {.texte = "b. Réduire cette expression."}},
     .champs = {expressionXY("2(x+y)-(x-y)"), reduiteXY("x+3y")},
     .solution = {{.texte = "a. Le double de la somme de x et de y est 2 (x + y)\u00A0; diminué"},
                  {.texte = "   de x -y, il devient\u00A0:  2 (x + y) -(x -y)"},
                  {.texte = "b. 2 (x + y) -(x -y) = 2 x + 2 y -x + y = x + 3 y"}}},
    {.enonce = {{.texte = "a. Écrire le carré de la somme de x et de y."},
                {.texte = "b. Développer ce carré."}},
     .champs = {expressionXY("(x+y)^2"), reduiteXY("x^2+2xy+y^2")},
     .solution = {{.texte =
                       "a. La somme de x et de y est x + y\u00A0; son carré est\u00A0:  (x + y)²"},
                  {.texte = "b. (x + y)² = x² + 2 x y + y²"}}},
};

// Template shared by exercises 280 to 285: bareme 5 with aideSaisie on. Each reprise below starts
// from it, and its lambda sets the fields that differ.
constexpr Texercice probleme = {.bareme = 5, .aideSaisie = true};

// Listed in ascending index order. 277 and 278 use cadreMesure with a consigne. 287 sets neither
// cadre nor consigne, so its text comes only from each question's enonce.
constexpr Texercice exercices[] = {
    {.index = 277,
     .titre = "Écrire une expression",
     .bareme = 3,
     .cadre = cadreMesure,
     .consigne = consigneExpressions,
     .questions = expressions,
     .aideSaisie = true},
    {.index = 278,
     .titre = "Équations à une inconnue",
     .bareme = 2,
     .cadre = cadreMesure,
     .consigne = consigneEquations,
     .questions = equations,
     .aideSaisie = true},
    reprise(probleme,
            [](Texercice& e) {
                e.index = 280;
                e.titre = "Problèmes à une inconnue - Devinette";
                // In every problem, the first value of the cadre lies past the last numbered
                // statement line (5 here), and the second value is -1.
                e.cadre = {5.5, -1};
                e.consigne = enonceDevinette;
                e.questions = devinette;
            }),
    reprise(probleme,
            [](Texercice& e) {
                e.index = 281;
                e.titre = "Problèmes à une inconnue - Tirelire";
                e.cadre = {7.5, -1};
                e.consigne = enonceTirelire;
                e.questions = tirelire;
            }),
    reprise(probleme,
            [](Texercice& e) {
                e.index = 282;
                e.titre = "Problèmes à une inconnue - Aires égales";
                e.cadre = {5.5, -1};
                e.consigne = enonceAiresEgales;
                e.questions = airesEgales;
                // The only exercise in this table with a figure, drawn by figureAiresEgales from
                // figureairesch07.h.
                e.figure = &figureAiresEgales;
            }),
    reprise(probleme,
            [](Texercice& e) {
                e.index = 283;
                e.titre = "Problèmes à une inconnue - Entiers consécutifs";
                e.cadre = {6.5, -1};
                e.consigne = enonceEntiersConsecutifs;
                e.questions = entiersConsecutifs;
            }),
    reprise(probleme,
            [](Texercice& e) {
                e.index = 284;
                e.titre = "Problèmes à une inconnue - Dépenses";
                e.cadre = {6.5, -1};
                e.consigne = enonceDepenses;
                e.questions = depenses;
            }),
    reprise(probleme,
            [](Texercice& e) {
                e.index = 285;
                e.titre = "Problèmes à une inconnue - Croissants";
                e.cadre = {6.5, -1};
                e.consigne = enonceCroissants;
                e.questions = croissants;
            }),
    {.index = 287,
     .titre = "Travailler sur une expression en x et y",
     .bareme = 3,
     .questions = expressionsXY,
     .aideSaisie = true},
};

} // namespace

// The span covers the whole static array, so it stays valid for the whole run of the program.
std::span<const Texercice> exercicesAcquis() {
    return exercices;
}

} // namespace exo5ch07
