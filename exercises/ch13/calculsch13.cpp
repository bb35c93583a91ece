/*
 * Holds the chapter 13 computing exercises (relative numbers, vector coordinates, images,
 * midpoints, distances, triangle nature) as constant tables that exercicesCalculs returns. Each
 * answer is described by a field type and an expected text or number rather than by code. The only
 * code run per exercise is the poserEnonce hooks: they add the coordinate help line and, for the
 * two parallelogram exercises, restrict point names to A, B, C, D.
 */
#include "exercises/ch13/calculsch13.h"

#include "core/donneescommunes.h"
#include "exercises/commun/aides.h"

namespace exo5ch13 {

namespace {

using enum TgenreReponse;

// Coordinate answers are written x;y with a semicolon and decimal commas, as in "-1,5;0,5".
constexpr ChampAttendu point(const char* attendue) {
    return texteAttendu(coordonnees, attendue);
}

// Exact answers are expressions; square roots are written rac(n), as in the distance tables.
constexpr ChampAttendu exacte(const char* attendue) {
    return texteAttendu(expressionDenominateurs, attendue);
}

// La ligne « Séparer les coordonnées avec un point-virgule. » sous les questions.
void aideCoordonnees(TdonneesCommunes& d) {
    ajouterAideCoordonnees(d, 8);
}

// Les quadrilatères nommés par leurs sommets, dans l'un de leurs huit ordres.
void pointsABCD(TdonneesCommunes& d) {
    // The letters limit the quadrilateral field to names made from A, B, C and D.
    d.lettresPoints = "ABCD";
    ajouterAideCoordonnees(d, 8);
}

// ---------------------------------------------------------------------------------------
// 524 : calculs avec des relatifs, ceux des coordonnées et des distances.

constexpr LigneTexte consigneRelatifs[] = {{2, "Calculer\u00A0:"}};

// Each solution line traces the computation to the expected value, e.g. (2 −(−1))² + (−3 − 1)² = 9
// + 16 = 25.
constexpr QuestionSaisie relatifs[] = {
    {.enonce = {{3.5, "-6 -(-5)"}},
     .champs = {exacte("-1")},
     .solution = {{2.5, "-6 -(-5) = -6 + 5 = -1"}}},
    {.enonce = {{3.5, "(-7)²"}},
     .champs = {exacte("49")},
     .solution = {{2.5, "(-7)² = (-7) * (-7) = 49"}}},
    {.enonce = {{3.5, "3 -(-4)"}},
     .champs = {exacte("7")},
     .solution = {{2.5, "3 -(-4) = 3 + 4 = 7"}}},
    {.enonce = {{3.5, "-2 - 5"}},
     .champs = {exacte("-7")},
     .solution = {{2.5, "-2 - 5 = -7"}}},
    {.enonce = {{3.5, "(-3)² + 4²"}},
     .champs = {exacte("25")},
     .solution = {{2.5, "(-3)² + 4² = 9 + 16 = 25"}}},
    {.enonce = {{3.5, "(2 -(-1))² + (-3 - 1)²"}},
     .champs = {exacte("25")},
     .solution = {{2.5, "(2 -(-1))² + (-3 - 1)² = 3² + (-4)² = 9 + 16 = 25"}}},
};

// ---------------------------------------------------------------------------------------
// 531 : coordonnées de $5AB$1 (xB − xA ; yB − yA).

constexpr LigneTexte consigneVecteur[] = {{2, "Calculer les coordonnées du vecteur $5AB$1\u00A0:"}};

// The expected answer is B − A: for A(−3 ; −1) and B(2 ; 3) it is 5;4.
constexpr QuestionSaisie vecteurs[] = {
    {.enonce = {{3.5, "A(-3 ; -1) et B(2 ; 3)."}},
     .champs = {point("5;4")},
     .solution = {{2.5, "$5AB$1 (x$2B$1 - x$2A$1 ; y$2B$1 - y$2A$1)"},
                  {4, "$5AB$1 (2 -(-3) ; 3 -(-1))     $5AB$1 (5 ; 4)"}}},
    {.enonce = {{3.5, "A(-3 ; 4) et B(-3 ; -3)."}},
     .champs = {point("0;-7")},
     .solution = {{2.5, "$5AB$1 (x$2B$1 - x$2A$1 ; y$2B$1 - y$2A$1)"},
                  {4, "$5AB$1 (-3 -(-3) ; -3 - 4)     $5AB$1 (0 ; -7)"}}},
    {.enonce = {{3.5, "A(3 ; 8) et B(2 ; -1)."}},
     .champs = {point("-1;-9")},
     .solution = {{2.5, "$5AB$1 (x$2B$1 - x$2A$1 ; y$2B$1 - y$2A$1)"},
                  {4, "$5AB$1 (2 - 3 ; -1 - 8)     $5AB$1 (-1 ; -9)"}}},
};

// ---------------------------------------------------------------------------------------
// 532 : les trois vecteurs d'un triangle.

constexpr LigneTexte consigneTroisVecteurs[] = {
    {3.2, "Calculer les coordonnées des vecteurs\u00A0:"},
    {4.4, "a. $5AB$1       b. $5BC$1       c. $5CA$1"}};

// Three fields, in the order AB, BC, CA. Their sum is the zero vector: in the first row, −5 + 8 −
// 3 = 0 and 5 − 2 − 3 = 0.
constexpr QuestionSaisie troisVecteurs[] = {
    {.enonce = {{2, "A(2 ; -1), B(-3 ; 4), C(5 ; 2)."}},
     .champs = {point("-5;5"), point("8;-2"), point("-3;-3")},
     .solution = {{2.5, "a. $5AB$1 (-3 - 2 ; 4 -(-1))     $5AB$1 (-5 ; 5)"},
                  {4, "b. $5BC$1 (5 -(-3) ; 2 - 4)     $5BC$1 (8 ; -2)"},
                  {5.5, "c. $5CA$1 (2 - 5 ; -1 - 2)     $5CA$1 (-3 ; -3)"}}},
    {.enonce = {{2, "A(-4 ; -2), B(1 ; 3), C(6 ; -5)."}},
     .champs = {point("5;5"), point("5;-8"), point("-10;3")},
     .solution = {{2.5, "a. $5AB$1 (1 -(-4) ; 3 -(-2))     $5AB$1 (5 ; 5)"},
                  {4, "b. $5BC$1 (6 - 1 ; -5 - 3)     $5BC$1 (5 ; -8)"},
                  {5.5, "c. $5CA$1 (-4 - 6 ; -2 -(-5))     $5CA$1 (-10 ; 3)"}}},
};

// ---------------------------------------------------------------------------------------
// 533 : $5AB$1 = $5CD$1, donc ABDC est un parallélogramme.

constexpr QuestionSaisie parallelogrammeVecteurs[] = {
    {.enonce = {{2, "A(-3 ; 1), B(3 ; 3), C(-2 ; -3), D(4 ; -1)."},
                {3.2, "a. Calculer les coordonnées de $5AB$1."},
                {4.4, "b. Calculer les coordonnées de $5CD$1."},
                {5.6, "c. En déduire le nom d'un parallélogramme."}},
     .champs = {point("6;2"), point("6;2"),
                {.genre = quadrilatere, .attendue = "ABDC BDCA DCAB CABD CDBA DBAC BACD ACDB", .modele = "ABDC"}},
     .solution = {{2.5, "a. $5AB$1 (3 -(-3) ; 3 - 1)     $5AB$1 (6 ; 2)"},
                  {4, "b. $5CD$1 (4 -(-2) ; -1 -(-3))     $5CD$1 (6 ; 2)"},
                  {5.5, "c. $5AB$1 = $5CD$1, donc ABDC est un parallélogramme."}}},
};

// ---------------------------------------------------------------------------------------
// 534 à 537 : images par translation et symétrie centrale, quatrième sommet.

constexpr QuestionSaisie imageTranslation[] = {
    {.enonce = {{2, "A(3 ; -5), B(-2 ; -3), C(1 ; 2)."},
                {3.2, "Calculer les coordonnées du point D image de B"},
                {4.4, "par la translation de vecteur $5AC$1."}},
     .champs = {point("-4;4")},
     .solution = {{2.5, "$5AC$1 (1 - 3 ; 2 -(-5))     $5AC$1 (-2 ; 7)"},
                  {4, "D est l'image de B par la translation de vecteur $5AC$1 : $5BD$1 = $5AC$1."},
                  {5.5, "x$2D$1 -(-2) = -2     x$2D$1 = -4        y$2D$1 -(-3) = 7     y$2D$1 = 4"},
                  {7, "D(-4 ; 4)"}}},
};

// Field a checks AB = (−2 ; 4) and field b checks C = B + AB = (1 − 2 ; −1 + 4) = (−1 ; 3).
constexpr QuestionSaisie symetrieVecteur[] = {
    {.enonce = {{2, "A(3 ; -5), B(1 ; -1)."},
                {3.2, "a. Calculer les coordonnées de $5AB$1."},
                {4.4, "b. Calculer les coordonnées du point C image de A"},
                {5.6, "    par la symétrie de centre B."}},
     .champs = {point("-2;4"), point("-1;3")},
     .solution = {{2.5, "a. $5AB$1 (1 - 3 ; -1 -(-5))     $5AB$1 (-2 ; 4)"},
                  {4, "b. B est le milieu de [AC], donc $5BC$1 = $5AB$1."},
                  {5.5, "x$2C$1 - 1 = -2     x$2C$1 = -1        y$2C$1 -(-1) = 4     y$2C$1 = 3"},
                  {7, "C(-1 ; 3)"}}},
};

// D = A + BC = (3 − 4 ; 5 − 1) = (−1 ; 4).
constexpr QuestionSaisie quatriemeSommet[] = {
    {.enonce = {{2, "A(3 ; 5), B(-2 ; -3), C(-6 ; -4)."},
                {3.2, "Calculer les coordonnées du point D tel que ABCD"},
                {4.4, "soit un parallélogramme."}},
     .champs = {point("-1;4")},
     .solution = {{2.5, "ABCD est un parallélogramme, donc $5AD$1 = $5BC$1."},
                  {4, "$5BC$1 (-6 -(-2) ; -4 -(-3))     $5BC$1 (-4 ; -1)"},
                  {5.5, "x$2D$1 - 3 = -4     x$2D$1 = -1        y$2D$1 - 5 = -1     y$2D$1 = 4"},
                  {7, "D(-1 ; 4)"}}},
};

// The answer is the point whose image is C, so D = C − AB = (−1 − 3 ; 4 − 4) = (−4 ; 0).
constexpr QuestionSaisie antecedentTranslation[] = {
    {.enonce = {{2, "A(2 ; -1), B(5 ; 3), C(-1 ; 4)."},
                {3.2, "Calculer les coordonnées du point D dont l'image"},
                {4.4, "par la translation de vecteur $5AB$1 est C."}},
     .champs = {point("-4;0")},
     .solution = {{2.5, "C est l'image de D par la translation de vecteur $5AB$1 : $5DC$1 = $5AB$1."},
                  {4, "$5AB$1 (5 - 2 ; 3 -(-1))     $5AB$1 (3 ; 4)"},
                  {5.5, "-1 - x$2D$1 = 3     x$2D$1 = -4        4 - y$2D$1 = 4     y$2D$1 = 0"},
                  {7, "D(-4 ; 0)"}}},
};

// ---------------------------------------------------------------------------------------
// 539 à 541 : milieux.

constexpr LigneTexte consigneMilieu[] = {{2, "Calculer les coordonnées de I milieu de [AB]."}};

// Half-unit answers such as −1,5;0,5 and 2;−3,5 use the decimal comma.
constexpr QuestionSaisie milieux[] = {
    {.enonce = {{3.5, "A(2 ; 4) et B(6 ; -2)."}},
     .champs = {point("4;1")},
     .solution = {{2.5, "x$2I$1 = $F2 + 6;2; = $F8;2; = 4     y$2I$1 = $F4 + (-2);2; = $F2;2; = 1"},
                  {4.5, "I(4 ; 1)"}}},
    {.enonce = {{3.5, "A(-3 ; 5) et B(1 ; -1)."}},
     .champs = {point("-1;2")},
     .solution = {{2.5,
                   "x$2I$1 = $F-3 + 1;2; = $F-2;2; = -1     y$2I$1 = $F5 + (-1);2; = $F4;2; = 2"},
                  {4.5, "I(-1 ; 2)"}}},
    {.enonce = {{3.5, "A(-5 ; -2) et B(2 ; 3)."}},
     .champs = {point("-1,5;0,5")},
     .solution = {{2.5,
                   "x$2I$1 = $F-5 + 2;2; = $F-3;2; = -1,5     y$2I$1 = $F-2 + 3;2; = $F1;2; = 0,5"},
                  {4.5, "I(-1,5 ; 0,5)"}}},
    {.enonce = {{3.5, "A(0 ; -7) et B(4 ; 0)."}},
     .champs = {point("2;-3,5")},
     .solution = {{2.5,
                   "x$2I$1 = $F0 + 4;2; = $F4;2; = 2     y$2I$1 = $F-7 + 0;2; = $F-7;2; = -3,5"},
                  {4.5, "I(2 ; -3,5)"}}},
    {.enonce = {{3.5, "A(-6 ; 3) et B(-2 ; -3)."}},
     .champs = {point("-4;0")},
     .solution =
         {{2.5, "x$2I$1 = $F-6 + (-2);2; = $F-8;2; = -4     y$2I$1 = $F3 + (-3);2; = $F0;2; = 0"},
          {4.5, "I(-4 ; 0)"}}},
};

// C = 2B − A = (−4 + 6 ; 8 − 2) = (2 ; 6).
constexpr QuestionSaisie symetrieMilieu[] = {
    {.enonce = {{2, "A(-6 ; 2), B(-2 ; 4)."},
                {3.2, "Calculer les coordonnées du point C image de A"},
                {4.4, "par la symétrie de centre B (B est le milieu de [AC])."}},
     .champs = {point("2;6")},
     .solution = {{2.5, "B est le milieu de [AC]\u00A0: x$2B$1 = $Fx$2A$1 + x$2C$1;2;  et  y$2B$1 = $Fy$2A$1 + y$2C$1;2;"},
                  {4.5, "-6 + x$2C$1 = 2 * (-2) = -4     x$2C$1 = 2"},
                  {5.7, "2 + y$2C$1 = 2 * 4 = 8     y$2C$1 = 6"},
                  {7, "C(2 ; 6)"}}},
};

// Both midpoints are (1 ; 0,5), so [AB] and [CD] are the diagonals and the vertices alternate A,
// C, B, D. The last field lists the eight readings of that name, four starting points in each
// direction, with ACBD as the model; the list in 533 does the same for ABDC.
constexpr QuestionSaisie parallelogrammeMilieux[] = {
    {.enonce = {{2, "A(-3 ; 4), B(5 ; -3), C(-3 ; -5), D(5 ; 6)."},
                {3.2, "a. Calculer les coordonnées de I milieu de [AB]."},
                {4.4, "b. Calculer les coordonnées de J milieu de [CD]."},
                {5.6, "c. En déduire le nom d'un parallélogramme."}},
     .champs = {point("1;0,5"), point("1;0,5"),
                {.genre = quadrilatere, .attendue = "ACBD CBDA BDAC DACB ADBC DBCA BCAD CADB", .modele = "ACBD"}},
     .solution = {{2.5, "a. x$2I$1 = $F-3 + 5;2; = 1     y$2I$1 = $F4 + (-3);2; = 0,5     I(1 ; 0,5)"},
                  {4.5, "b. x$2J$1 = $F-3 + 5;2; = 1     y$2J$1 = $F-5 + 6;2; = 0,5     J(1 ; 0,5)"},
                  {6.5, "c. [AB] et [CD] ont le même milieu, donc ACBD est un parallélogramme."}}},
};

// ---------------------------------------------------------------------------------------
// 544 à 546 : distances AB = $4(x$2B$1 - x$2A$1)² + (y$2B$1 - y$2A$1)²$4.

constexpr LigneTexte consigneDistance[] = {{2, "Calculer la valeur exacte de AB."}};

// The expected texts are 5, rac(29), rac(45) and 10. The third solution also shows 3√5, but its
// field's expected text is rac(45).
constexpr QuestionSaisie distances[] = {
    {.enonce = {{3.5, "A(1 ; -2) et B(4 ; 2)."}},
     .champs = {exacte("5")},
     .solution = {{2.5, "AB² = (4 - 1)² + (2 -(-2))² = 3² + 4² = 9 + 16 = 25"},
                  {4, "AB = $425$4 = 5"}}},
    {.enonce = {{3.5, "A(-3 ; 1) et B(2 ; 3)."}},
     .champs = {exacte("rac(29)")},
     .solution = {{2.5, "AB² = (2 -(-3))² + (3 - 1)² = 5² + 2² = 25 + 4 = 29"},
                  {4, "AB = $429$4"}}},
    {.enonce = {{3.5, "A(-1 ; -4) et B(5 ; -1)."}},
     .champs = {exacte("rac(45)")},
     .solution = {{2.5, "AB² = (5 -(-1))² + (-1 -(-4))² = 6² + 3² = 36 + 9 = 45"},
                  {4, "AB = $445$4  (ou 3 $45$4 )"}}},
    {.enonce = {{3.5, "A(2 ; 7) et B(-4 ; -1)."}},
     .champs = {exacte("10")},
     .solution = {{2.5, "AB² = (-4 - 2)² + (-1 - 7)² = (-6)² + (-8)² = 36 + 64 = 100"},
                  {4, "AB = $4100$4 = 10"}}},
};

// Field b is a number: 5 + √37 + √34 ≈ 5 + 6.083 + 5.831 = 16.914, rounded to 16,9.
constexpr QuestionSaisie perimetre[] = {
    {.enonce = {{2, "A(-2 ; 1), B(2 ; 4), C(3 ; -2)."},
                {3.2, "a. Calculer les valeurs exactes de AB, BC, AC"},
                {4.2, "    (dans cet ordre, séparées par un point$-virgule)."},
                {5.4, "b. En déduire le périmètre de ABC arrondi à 0,1."}},
     .champs = {texteAttendu(valeursOrdonnees, "5;rac(37);rac(34)"), nombreAttendu(16.9)},
     .solution = {{2.5, "a. AB² = (2 -(-2))² + (4 - 1)² = 16 + 9 = 25     AB = 5"},
                  {3.7, "    BC² = (3 - 2)² + (-2 - 4)² = 1 + 36 = 37     BC = $437$4"},
                  {4.9, "    AC² = (3 -(-2))² + (-2 - 1)² = 25 + 9 = 34     AC = $434$4"},
                  {6.3, "b. AB + BC + AC = 5 + $437$4 + $434$4 $= 16,9"}}},
};

// Shared by every row of natures, whose statements give only the three points.
constexpr LigneTexte consigneNature[] = {
    {3.2, "a. Calculer les valeurs exactes de AB, BC, AC"},
    {4.2, "    (dans cet ordre, séparées par un point$-virgule)."},
    {5.4, "b. ABC est$-il isocèle (O/N)\u00A0?"},
    {6.6, "c. ABC est$-il rectangle (O/N)\u00A0?"}};

// Each ouiNon field pairs the letter with a value, 0 for O and 1 for N in every row. Second row:
// AB = AC = 5 and BC = 6, and 25 + 25 = 50 ≠ 36, so the triangle is isosceles but not
// right-angled.
constexpr QuestionSaisie natures[] = {
    {.enonce = {{2, "A(-1 ; 1), B(3 ; 3), C(1 ; -3)."}},
     .champs = {texteAttendu(valeursOrdonnees, "rac(20);rac(40);rac(20)"),
                texteEtValeur(ouiNon, "O", 0), texteEtValeur(ouiNon, "O", 0)},
     .solution =
         {{2.5, "a. AB² = (3 - (-1))² + (3 - 1)² = 4² + 2² = 16 + 4 = 20   AB = $420$4"},
          {3.7, "    BC² = (1 - 3)² + (-3 - 3)² = (-2)² + (-6)² = 4 + 36 = 40   BC = $440$4"},
          {4.9, "    AC² = (1 - (-1))² + (-3 - 1)² = 2² + (-4)² = 4 + 16 = 20   AC = $420$4"},
          {6.1, "b. AB = AC\u00A0: ABC est isocèle en A."},
          {7.3, "c. [BC] est le plus long côté et AB² + AC² = 20 + 20 = 40 = BC²\u00A0:"},
          {8.5, "    d'après la réciproque du théorème de Pythagore, ABC est rectangle en A."}}},
    {.enonce = {{2, "A(-2 ; 0), B(2 ; 3), C(2 ; -3)."}},
     .champs = {texteAttendu(valeursOrdonnees, "5;6;5"), texteEtValeur(ouiNon, "O", 0),
                texteEtValeur(ouiNon, "N", 1)},
     .solution =
         {{2.5, "a. AB² = (2 - (-2))² + (3 - 0)² = 4² + 3² = 16 + 9 = 25   AB = $425$4 = 5"},
          {3.7, "    BC² = (2 - 2)² + (-3 - 3)² = 0² + (-6)² = 0 + 36 = 36   BC = $436$4 = 6"},
          {4.9, "    AC² = (2 - (-2))² + (-3 - 0)² = 4² + (-3)² = 16 + 9 = 25   AC = $425$4 = 5"},
          {6.1, "b. AB = AC\u00A0: ABC est isocèle en A."},
          {7.3, "c. [BC] est le plus long côté\u00A0: BC² = 36 et AB² + AC² = 25 + 25 = 50."},
          {8.5, "    BC² <> AB² + AC²\u00A0: d'après la contraposée du théorème de Pythagore,"
                " ABC n'est pas rectangle."}}},
    {.enonce = {{2, "A(-1 ; -2), B(3 ; 0), C(-2 ; 0)."}},
     .champs = {texteAttendu(valeursOrdonnees, "rac(20);5;rac(5)"), texteEtValeur(ouiNon, "N", 1),
                texteEtValeur(ouiNon, "O", 0)},
     .solution =
         {{2.5, "a. AB² = (3 - (-1))² + (0 - (-2))² = 4² + 2² = 16 + 4 = 20   AB = $420$4"},
          {3.7, "    BC² = (-2 - 3)² + (0 - 0)² = (-5)² + 0² = 25 + 0 = 25   BC = $425$4 = 5"},
          {4.9, "    AC² = (-2 - (-1))² + (0 - (-2))² = (-1)² + 2² = 1 + 4 = 5   AC = $45$4"},
          {6.1, "b. Les trois longueurs sont différentes\u00A0: ABC n'est pas isocèle."},
          {7.3, "c. [BC] est le plus long côté et AB² + AC² = 20 + 5 = 25 = BC²\u00A0:"},
          {8.5, "    d'après la réciproque du théorème de Pythagore, ABC est rectangle en A."}}},
};

// premierFauxSeulement is set only on 532, 533, 535, 541, 545 and 546, each of which has several
// fields. Exercises with no consigne carry the whole statement in each question's enonce. 524,
// 544, 545 and 546 add no coordinate help line.
constexpr Texercice exercices[] = {
    {.index = 524,
     .titre = "Calculer avec des nombres relatifs",
     .consigne = consigneRelatifs,
     .questions = relatifs},
    {.index = 531,
     .titre = "Calculer les coordonnées d'un vecteur - Série 1",
     .consigne = consigneVecteur,
     .questions = vecteurs,
     .poserEnonce = &aideCoordonnees},
    {.index = 532,
     .titre = "Calculer les coordonnées d'un vecteur - Série 2",
     .bareme = 3,
     .consigne = consigneTroisVecteurs,
     .questions = troisVecteurs,
     .premierFauxSeulement = true,
     .poserEnonce = &aideCoordonnees},
    {.index = 533,
     .titre = "Reconnaître un parallélogramme",
     .bareme = 3,
     .questions = parallelogrammeVecteurs,
     .premierFauxSeulement = true,
     .poserEnonce = &pointsABCD},
    {.index = 534,
     .titre = "Calculer les coordonnées d'une image par translation",
     .bareme = 3,
     .questions = imageTranslation,
     .poserEnonce = &aideCoordonnees},
    {.index = 535,
     .titre = "Calculer les coordonnées d'une image par symétrie centrale",
     .bareme = 3,
     .questions = symetrieVecteur,
     .premierFauxSeulement = true,
     .poserEnonce = &aideCoordonnees},
    {.index = 536,
     .titre = "Calculer les coordonnées d'un sommet d'un parallélogramme",
     .bareme = 3,
     .questions = quatriemeSommet,
     .poserEnonce = &aideCoordonnees},
    {.index = 537,
     .titre = "Calculer les coordonnées d'un point d'image donnée par translation",
     .bareme = 3,
     .questions = antecedentTranslation,
     .poserEnonce = &aideCoordonnees},
    {.index = 539,
     .titre = "Calculer les coordonnées d'un milieu",
     .consigne = consigneMilieu,
     .questions = milieux,
     .poserEnonce = &aideCoordonnees},
    {.index = 540,
     .titre = "Calculer les coordonnées d'une image par symétrie centrale",
     .bareme = 3,
     .questions = symetrieMilieu,
     .poserEnonce = &aideCoordonnees},
    {.index = 541,
     .titre = "Reconnaître un parallélogramme",
     .bareme = 3,
     .questions = parallelogrammeMilieux,
     .premierFauxSeulement = true,
     .poserEnonce = &pointsABCD},
    {.index = 544,
     .titre = "Calculer à partir des coordonnées des points",
     .consigne = consigneDistance,
     .questions = distances},
    {.index = 545,
     .titre = "Calculer un périmètre",
     .bareme = 5,
     .questions = perimetre,
     .premierFauxSeulement = true},
    {.index = 546,
     .titre = "Rechercher la nature d'un triangle",
     .bareme = 5,
     .consigne = consigneNature,
     .questions = natures,
     .premierFauxSeulement = true},
};

} // namespace

std::span<const Texercice> exercicesCalculs() {
    return exercices;
}

} // namespace exo5ch13
