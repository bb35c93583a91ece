/*
 * Holds the fixed word problems and two exam exercises of the chapter as constant data, with no
 * drawing. Each QuestionSaisie array gives one question: its statement lines, one expected value
 * per answer field, and its solution lines. The exercices table ties each array to an index, a
 * title, a score, an optional frame and flags. exercicesProblemes hands that table out as a span.
 * Only the average problem adds a statement hook, which places the writing help for ≥ and ≤ under
 * its statement.
 */
#include "exercises/ch02/problemesch02.h"

#include "exercises/commun/aides.h"

namespace exo5ch02 {

namespace {

using G = TgenreReponse;

// Chaque problème est une question de table : l'énoncé, ce qu'attend chaque champ et la
// solution, qui pose l'équation (ou l'inéquation), écrit en rouge ce qu'on applique aux deux
// membres et conclut par une phrase.

constexpr QuestionSaisie ages[] = {
    {.enonce = {{2, "Si on multiplie par 3 l'âge de Lucas et si on ajoute"},
                {3, "l'âge de Julie, on trouve 100."},
                {4, "Sachant que Julie a 31 ans, calculer l'âge de Lucas"}},
     .champs = {nombreAttendu(23)},
     .solution = {{2.5, "Soit x l'âge de Lucas\u00A0:  3 x + 31 = 100"},
                  {3.6, "3 x + 31 $r-31$n = 100 $r-31$n"},
                  {4.7, "3 x = 69"},
                  {6.2, "$F3 x;$r3$n; = $F69;$r3$n;   donc   x = 23"},
                  {7.8, "Lucas a 23 ans."}}},
};

// Deux entiers consécutifs négatifs (-18 et -17) conviennent aussi : l'énoncé demande les
// nombres positifs et l'ordre des deux réponses.
constexpr QuestionSaisie consecutifs[] = {
    {.enonce = {{2, "La différence entre les carrés de deux nombres entiers"},
                {3, "consécutifs est égale à 35. Quels sont ces nombres ?"},
                {4, "(Nombres positifs.)  a. Le plus petit.  b. Le plus grand."}},
     .champs = {nombreAttendu(17), nombreAttendu(18)},
     .solution =
         {{2.5,
           "Soit n le plus petit nombre\u00A0; le suivant est n + 1\u00A0:  (n + 1)² -n² = 35"},
          {3.6, "n² + 2 n + 1 -n² = 35   donc   2 n + 1 = 35"},
          {4.7, "2 n + 1 $r-1$n = 35 $r-1$n   donc   2 n = 34"},
          {6.2, "a. $F2 n;$r2$n; = $F34;$r2$n;   donc   n = 17"},
          {7.8, "b. n + 1 = 17 + 1 = 18          Les deux nombres sont 17 et 18."}}},
};

// The remainder is taken off before dividing: 420 - 45 = 375 sweets go into the bags, and 375 / 15
// = 25, which is the expected number.
constexpr QuestionSaisie bonbons[] = {
    {.enonce = {{2, "Un confiseur a 420 bonbons. Il en remplit 15 sachets"},
                {3, "qui contiennent tous le même nombre de bonbons,"},
                {4, "et il lui reste alors 45 bonbons."},
                {5, "Combien de bonbons a$-t$-il mis dans chaque sachet\u00A0?"},
                {6, "(On pourra appeler x le nombre de bonbons d'un sachet.)"}},
     .champs = {nombreAttendu(25)},
     .solution = {{2.5, "Soit x le nombre de bonbons d'un sachet\u00A0:  15 x + 45 = 420"},
                  {3.6, "15 x + 45 $r-45$n = 420 $r-45$n"},
                  {4.7, "15 x = 375"},
                  {6.2, "$F15 x;$r15$n; = $F375;$r15$n;   donc   x = 25"},
                  {7.8, "Le confiseur a mis 25 bonbons dans chaque sachet."}}},
};

// The two volumes are set equal. The box gives 5 * 4 * 3 = 60 and the base gives 3 * 3 = 9, so 9h
// / 3 = 60, then 3h = 60 and h = 20. Both the solution and the expected field use 20.
constexpr QuestionSaisie volume[] = {
    {.enonce = {{2, "Une pyramide a pour base un carré de 3 cm de côté. Elle a"},
                {3, "le même volume qu'un pavé droit de 5 cm sur 4 cm sur 3 cm."},
                {4, "Calculer la hauteur de cette pyramide (en cm)."},
                {5, "(Volume d'une pyramide\u00A0: aire de la base * hauteur $: 3)"}},
     .champs = {nombreAttendu(20)},
     .solution =
         {{2.5, "Volume du pavé\u00A0:  5 * 4 * 3 = 60 cm$03$1        Aire de la base\u00A0:  3 * "
                "3 = 9 cm²"},
          {4, "Soit h la hauteur de la pyramide (en cm)\u00A0:  $F9 * h;3; = 60   donc   3 h = 60"},
          {5.6, "$F3 h;$r3$n; = $F60;$r3$n;   donc   h = 20"},
          {7.1, "La hauteur de la pyramide est 20 cm."}}},
};

// Both fractions are put over 15: 4/5 + 2/3 = 12/15 + 10/15 = 22/15. Taking x from both sides
// leaves 7/15 x = 7, so x = 15. Check: 22/15 of 15 is 22, which is 15 + 7.
constexpr QuestionSaisie cadeau[] = {
    {.enonce = {{2, "Léa et Tom veulent offrir un cadeau à leur mère."},
                {3.5, "Léa possède les $F4;5; du prix du cadeau, Tom en possède"},
                {5, "les $F2;3;. À eux deux, ils ont 7 € de plus que le prix"},
                {6.3, "du cadeau. Quel est le prix du cadeau (en €)\u00A0?"}},
     .champs = {nombreAttendu(15)},
     .solution = {{2.5, "Soit x le prix du cadeau (en €)\u00A0:  $F4;5; x + $F2;3; x = x + 7"},
                  {4.2, "$F12;15; x + $F10;15; x = x + 7   donc   $F22;15; x = x + 7"},
                  {5.9, "$F22;15; x $r-x$n = x + 7 $r-x$n   donc   $F7;15; x = 7"},
                  {7.6, "$F7;15; x $r* $F15;7;$n = 7 $r* $F15;7;$n   donc   x = 15"
                        "          Le cadeau coûte 15 €."}}},
};

// The difference of two squares gives two roots, so the single text field uses the solutions kind
// and expects both values, written in ascending order and split by a semicolon, "7;11". Check: (7
// - 9)² - 4 = 0 and (11 - 9)² - 4 = 0.
constexpr QuestionSaisie devinette[] = {
    {.enonce = {{2, "Hugo pense à un nombre et lui enlève 9."},
                {3, "Il retire 4 au carré du résultat obtenu et trouve alors 0."},
                {4, "À quel nombre a$-t$-il pensé ?"},
                {5.5, "S'il y a plusieurs possibilités, les donner toutes."},
                {6.5, "Les solutions seront séparées par un point$-virgule."}},
     .champs = {texteAttendu(G::solutions, "7;11")},
     .solution = {{2.5, "Soit x le nombre pensé\u00A0:  (x -9)² -4 = 0"},
                  {3.6, "(x -9)² -2² = 0   donc   [(x -9) -2][(x -9) + 2] = 0   donc   "
                        "(x -11)(x -7) = 0"},
                  {4.7, "x -11 = 0  pour  x = 11  \u00A0;   x -7 = 0  pour  x = 7"},
                  {5.8, "Hugo a pensé à 7 ou à 11."}}},
};

// The answer has the strict inequality kind because at n = 14 both prices equal 280 € (20 * 14,
// and 112 + 12 * 14). Tariff B is only cheaper from 15 sessions on, so the expected text is "n >
// 14", not "n >= 14".
constexpr QuestionSaisie judo[] = {
    {.enonce = {{2, "Un club de judo propose deux tarifs\u00A0:"},
                {3, "Tarif A\u00A0: 20 € par séance\u00A0;"},
                {4, "Tarif B\u00A0: 112 € pour l'année, plus 12 € par séance."},
                {5.5, "On appelle n le nombre de séances suivies dans l'année."},
                {6.5, "Pour quelles valeurs de n le tarif B est$-il plus avantageux\u00A0?"},
                {8, "Répondre sous la forme  n > a  ou  n < a."}},
     .champs = {texteAttendu(G::inegaliteStricte, "n > 14")},
     .solution = {{2.5,
                   "Pour n séances, le tarif A coûte 20 n € et le tarif B coûte (112 + 12 n) €."},
                  {3.6, "Le tarif B est plus avantageux quand\u00A0:  112 + 12 n < 20 n"},
                  {4.7, "112 + 12 n $r-12 n$n < 20 n $r-12 n$n   donc   112 < 8 n"},
                  {5.8, "112 $r$: 8$n < 8 n $r$: 8$n   donc   14 < n"},
                  {6.9, "Le tarif B est plus avantageux pour n > 14, c'est$-à$-dire à partir de "
                        "15 séances."}}},
};

// Dividing by 3, which is positive, keeps both signs: 16,2 / 3 = 5,4 and 16,5 / 3 = 5,5. The
// expected bound uses the decimal comma, in the same form as the statement.
constexpr QuestionSaisie triangle[] = {
    {.enonce = {{2, "Le périmètre P d'un triangle équilatéral est tel que\u00A0:"},
                {3.5, "16,2 < P < 16,5   (en cm)."},
                {5, "Donner un encadrement de la longueur c de son côté."},
                {6, "Répondre sous la forme  a < c < b."}},
     .champs = {texteAttendu(G::encadrement, "5,4 < c < 5,5")},
     .solution = {{2.5, "Les trois côtés mesurent c, donc  P = 3 c."},
                  {3.6, "16,2 < 3 c < 16,5   donc   16,2 $r$: 3$n < 3 c $r$: 3$n < 16,5 $r$: 3$n"
                        "   (on divise par 3 > 0)"},
                  {4.7, "5,4 < c < 5,5"},
                  {5.8, "Le côté mesure entre 5,4 cm et 5,5 cm."}}},
};

// The known marks add up to 7 + 12 + 6 = 25. Requiring (25 + n) / 4 >= 10 gives 25 + n >= 40, so n
// >= 15. The kind here is the non-strict inequality, because n = 15 gives exactly 10.
constexpr QuestionSaisie moyenne[] = {
    {.enonce = {{2, "Léo a obtenu 7, 12 et 6 à ses trois premiers contrôles."},
                {3, "On appelle n la note qu'il obtiendra au quatrième."},
                {4, "Quelles notes n lui permettent d'obtenir une moyenne"},
                {5, "supérieure ou égale à 10 sur l'ensemble des quatre contrôles\u00A0?"},
                {6.5, "Répondre sous la forme  n >= a  ou  n <= a."}},
     .champs = {texteAttendu(G::inegalite, "n >= 15")},
     .solution = {{2.5, "Moyenne des quatre notes\u00A0:  $F7 + 12 + 6 + n;4; = $F25 + n;4;"},
                  {4.1,
                   "On veut\u00A0:  $F25 + n;4; >= 10   donc   $F25 + n;4; $r* 4$n >= 10 $r* 4$n"
                   "   (on multiplie par 4 > 0)"},
                  {5.7, "25 + n >= 40   donc   25 + n $r-25$n >= 40 $r-25$n   donc   n >= 15"},
                  {6.8, "Léo doit obtenir au moins 15 au quatrième contrôle."}}},
};

// Each bound is multiplied by the 12 edges: 4 * 12 = 48 and 4,5 * 12 = 54. The strict signs of the
// given bound carry over to S.
constexpr QuestionSaisie cube[] = {
    {.enonce = {{2, "Le côté c d'un cube est tel que : 4 < c < 4,5"},
                {3, "On appelle S la somme des longueurs de toutes ses arêtes."},
                {4, "Donner un encadrement de S."},
                {5, "Répondre sous la forme  a < S < b."}},
     .champs = {texteAttendu(G::encadrement, "48 < S < 54")},
     .solution = {{2.5, "Un cube a 12 arêtes de longueur c, donc  S = 12 c."},
                  {3.6, "4 < c < 4,5   donc   4 $r* 12$n < 12 c < 4,5 $r* 12$n"
                        "   (on multiplie par 12 > 0)"},
                  {4.7, "48 < S < 54"},
                  {5.8, "La somme des longueurs des arêtes est comprise entre 48 et 54."}}},
};

// Three fields, one for each part: two inequalities and an integer. In part a, dividing by -4
// turns the sign round: -4x > -9,2 gives x < 2,3. In part b, 3x > 5,7 gives x > 1,9. The only
// integer between the two is 2. Check: 10 - 8 = 2 > 0,8 and 6 - 5 = 1 > 0,7.
constexpr QuestionSaisie soda[] = {
    {.enonce =
         {{2, "Un soda coûte x euros."},
          {3, "a. Avec 10 €, Paul achète 4 sodas et il lui reste plus de 0,80 €."},
          {4, "    Quelle inégalité vérifie x\u00A0?"},
          {5, "b. Avec 5 €, Paul ne peut pas acheter 3 sodas\u00A0: il lui manque plus de 0,70 €."},
          {6, "    Quelle inégalité vérifie x\u00A0?"},
          {7, "c. Le prix d'un soda, en euros, est un nombre entier. Quel est ce prix\u00A0?"},
          {8, "Répondre à a. et b. sous la forme  x < a  ou  x > a."}},
     .champs = {texteAttendu(G::inegalite, "x < 2,3"), texteAttendu(G::inegalite, "x > 1,9"),
                nombreAttendu(2, G::entier)},
     .solution =
         {{2.5, "a. 10 -4 x > 0,8   donc   10 -4 x $r-10$n > 0,8 $r-10$n   donc   -4 x > -9,2"},
          {3.6, "    -4 x $r$: (-4)$n < -9,2 $r$: (-4)$n   (on divise par -4 < 0\u00A0: le sens "
                "change)   donc   x < 2,3"},
          {4.9, "b. 3 x -5 > 0,7   donc   3 x -5 $r+5$n > 0,7 $r+5$n   donc   3 x > 5,7"},
          {6, "    3 x $r$: 3$n > 5,7 $r$: 3$n   donc   x > 1,9"},
          {7.3, "c. 1,9 < x < 2,3\u00A0: le seul nombre entier compris entre 1,9 et 2,3 est 2."
                "   Un soda coûte 2 €."}}},
};

// The expanded and factored fields pass "x" as a third argument to texteAttendu, and their
// expected values are written with ^ for powers. The factor -2x + 2 equals -2(x - 1), so the
// equation in part c has the same roots as E, which are 1 and 3/2.
constexpr QuestionSaisie brevet1[] = {
    {.enonce = {{2, "On considère l'expression : E = (2 x -3)²-(2 x -3)(4 x -5)"},
                {3.5, "a. Développer et réduire l'expression E."},
                {4.5, "b. Factoriser l'expression E."},
                {5.5, "c. Résoudre l'équation : (2 x -3)(x -1) = 0"},
                {7, "Les solutions seront séparées par un point$-virgule."}},
     .champs = {texteAttendu(G::developpee, "-4x^2+10x-6", "x"),
                texteAttendu(G::factorisee, "(2x-3)(-2x+2)", "x"),
                texteAttendu(G::solutions, "1;3/2")},
     .solution = {{2.5,
                   "a. E = (2 x -3)² -(2 x -3)(4 x -5) = 4 x² -12 x + 9 -(8 x² -10 x -12 x + 15)"},
                  {3.6, "    E = 4 x² -12 x + 9 -8 x² + 22 x -15 = -4 x² + 10 x -6"},
                  {4.7, "b. E = (2 x -3)[(2 x -3) -(4 x -5)] = (2 x -3)(2 x -3 -4 x + 5) = "
                        "(2 x -3)(-2 x + 2)"},
                  {5.8, "c. (2 x -3)(x -1) = 0  si  2 x -3 = 0  ou  x -1 = 0"},
                  {7.1, "    2 x -3 = 0  pour  x = $F3;2;  \u00A0;   x -1 = 0  pour  x = 1.      "
                        "Les solutions sont 1 et $F3;2;."}}},
};

// The factored form can be checked by expanding it: (2x + 9)(3x - 12) = 6x² - 24x + 27x - 108 =
// 6x² + 3x - 108, which matches part a. The roots are 2x + 9 = 0, giving -9/2, and 3x - 12 = 0,
// giving 4. They are expected as "-9/2;4".
constexpr QuestionSaisie brevet2[] = {
    {.enonce = {{2, "On considère l'expression : D = 4 x² -81 + (x -3)(2 x + 9)"},
                {3.5, "a. Développer et réduire D."},
                {4.5, "b. Factoriser 4 x² -81, puis factoriser D."},
                {5.5, "c. Résoudre l'équation : (2 x + 9)(3 x -12) = 0"},
                {7, "Les solutions seront séparées par un point$-virgule."}},
     .champs = {texteAttendu(G::developpee, "6x^2+3x-108", "x"),
                texteAttendu(G::factorisee, "(2x+9)(3x-12)", "x"),
                texteAttendu(G::solutions, "-9/2;4")},
     .solution = {{2.5, "a. D = 4 x² -81 + (x -3)(2 x + 9) = 4 x² -81 + 2 x² + 9 x -6 x -27 = "
                        "6 x² + 3 x -108"},
                  {3.6, "b. 4 x² -81 = (2 x)² -9² = (2 x -9)(2 x + 9)"},
                  {4.7,
                   "    D = (2 x -9)(2 x + 9) + (x -3)(2 x + 9) = (2 x + 9)[(2 x -9) + (x -3)] = "
                   "(2 x + 9)(3 x -12)"},
                  {5.8, "c. (2 x + 9)(3 x -12) = 0  si  2 x + 9 = 0  ou  3 x -12 = 0"},
                  {7.1,
                   "    2 x + 9 = 0  pour  x = -$F9;2;  \u00A0;   3 x -12 = 0  pour  x = 4.      "
                   "Les solutions sont -$F9;2; et 4."}}},
};

// La ligne de l'écriture de ≥ et ≤ sous l'énoncé de la moyenne.
void aideSupegalMoyenne(TdonneesCommunes& d) {
    // This function is the poserEnonce of the average entry, and no other entry in the table
    // points to it. The help line therefore only goes with that statement, whose answer uses the
    // form "n >= a".
    ajouterAideSupegal(d, 20, 10.6);
}

// Entries without .cadre keep the default value of that member. aideSaisie is set on every entry
// from the guessing problem onward, and each of those has at least one text answer (roots,
// inequalities, bounds or algebraic forms). The earlier entries only expect plain numbers. The
// score grows with the number of parts, for example 5 for soda with its three fields.
constexpr Texercice exercices[] = {
    {.index = 108, .titre = "Problème - Âges", .bareme = 2, .cadre = {4.5, 41}, .questions = ages},
    {.index = 109,
     .titre = "Problème - Nombres",
     .bareme = 3,
     .cadre = {4.5, 45},
     .questions = consecutifs},
    {.index = 110,
     .titre = "Problème - Bonbons",
     .bareme = 2,
     .cadre = {6.5, 48},
     .questions = bonbons},
    {.index = 111,
     .titre = "Problème - Volume",
     .bareme = 2,
     .cadre = {5.5, 52},
     .questions = volume},
    {.index = 112,
     .titre = "Problème - Cadeau",
     .bareme = 2,
     .cadre = {7, 46.5},
     .questions = cadeau},
    {.index = 113,
     .titre = "Problème - Devinette",
     .bareme = 2,
     .questions = devinette,
     .aideSaisie = true},
    {.index = 115,
     .titre = "Problème - Club de judo",
     .bareme = 3,
     .questions = judo,
     .aideSaisie = true},
    {.index = 116,
     .titre = "Problème - Triangle équilatéral",
     .bareme = 2,
     .questions = triangle,
     .aideSaisie = true},
    {.index = 117,
     .titre = "Problème - Moyenne",
     .bareme = 3,
     .questions = moyenne,
     .aideSaisie = true,
     .poserEnonce = &aideSupegalMoyenne},
    {.index = 118, .titre = "Problème - Cube", .bareme = 2, .questions = cube, .aideSaisie = true},
    {.index = 119,
     .titre = "Problème - Soda",
     .bareme = 5,
     .cadre = {8.5, 62},
     .questions = soda,
     .aideSaisie = true},
    {.index = 121,
     .titre = "Brevet - Exercice 1",
     .bareme = 5,
     .questions = brevet1,
     .aideSaisie = true},
    {.index = 122,
     .titre = "Brevet - Exercice 2",
     .bareme = 5,
     .questions = brevet2,
     .aideSaisie = true},
};

} // namespace

// The table is a constexpr array at namespace scope, so it has static storage. The returned span
// of its 13 entries therefore stays valid for the whole run of the program.
std::span<const Texercice> exercicesProblemes() {
    return exercices;
}

} // namespace exo5ch02
