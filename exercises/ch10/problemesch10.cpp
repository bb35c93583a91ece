/*
 * Declares the six chapter 10 problems 421, 422, 423, 425, 426 and 427 and registers them in one
 * table. Five are fixed QuestionSaisie data with statement lines, typed expected answers and
 * solution lines; 426 and 427 add a Thalès figure through figureDeLaQuestion, and 421 takes
 * figureTrapeze at the exercise level. 423 has no question table: its instruction is static, and
 * poserRapportsAleatoires and solutionRapportsAleatoires supply the random data and the solution.
 * In 421, OD = 15 × 36 / 20 = 27, the area is 56 × 42 / 2 = 1176, and Pythagoras gives sides 25,
 * 39, 45 and √1129, hence 109 + √1129.
 */
#include "exercises/ch10/problemesch10.h"

#include "exercises/ch10/figuresch10.h"
#include "exercises/ch10/problemerapportsch10.h"
#include "exercises/commun/figurequestion.h"

namespace exo5ch10 {

namespace {

using enum TgenreReponse;

// Index 421 : « Pythagore, aire et périmètre » ; la figure montre le trapèze.
constexpr QuestionSaisie trapeze[] = {
    {.enonce = {{2, "ABCD est un trapèze de bases [AB] et [CD]."},
                {3, "Ses diagonales [AC] et [BD] sont perpendiculaires"},
                {4, "et se coupent en O. OA = 20\u00A0; OB = 15\u00A0; OC = 36 (en mm)."},
                {5.5, "a. Calculer OD.     b. Calculer l'aire de ABCD en mm²."},
                {7, "c. Donner la valeur exacte du périmètre de ABCD en mm."}},
     .champs = {nombreAttendu(27), nombreAttendu(1176),
                texteEtValeur(expressionDenominateurs, "109+rac(1129)", 0)},
     .solution = {
         {2.5, "a. (AB)//(CD)\u00A0; A, O, C et B, O, D sont alignés. D'après le théorème de "
               "Thalès\u00A0:"},
         {4,
          "   $FOA;OC; = $FOB;OD;   soit  $F20;36; = $F15;OD;   donc  20 OD = 540  donc  OD = 27"},
         {5.7, "b. Aire = $FAC * BD;2; = $F56 * 42;2; = 1 176 mm²"},
         {7.2, "c. Pythagore dans AOB, BOC, COD, DOA\u00A0: AB = 25\u00A0; BC = 39\u00A0; CD = "
               "45\u00A0; AD = $41 129$4"},
         {8.5, "   Périmètre = 25 + 39 + 45 + $41 129$4 = 109 + $41 129$4 mm"}}}};

// Index 422 : « Réciproques ».
constexpr QuestionSaisie reciproquesProbleme[] = {
    {.enonce = {{2, "ABC est un triangle tel que AB = 72\u00A0; BC = 54\u00A0; AC = 90"},
                {3, "(en mm). M est le point de [AB] et N le point de [AC]"},
                {4, "tels que AM = CN = 40."},
                {5.5, "a. Calculer l'angle $3ABC$1.     b. Calculer l'angle $3AMN$1."},
                {7, "c. Calculer MN."}},
     .champs = {nombreAttendu(90, angle180), nombreAttendu(90, angle180), nombreAttendu(30)},
     .solution = {
         {2.5, "a. AB² + BC² = 5 184 + 2 916 = 8 100 et AC² = 8 100\u00A0: d'après la réciproque"},
         {3.8,
          "   du théorème de Pythagore, le triangle ABC est rectangle en B\u00A0: $3ABC$1 = 90°."},
         {5.1,
          "b. AN = 90 -40 = 50\u00A0;  $FAM;AB; = $F40;72; = $F5;9;  et  $FAN;AC; = $F50;90; = "
          "$F5;9;"},
         {6.4, "   D'après la réciproque du théorème de Thalès, (MN)//(BC), donc $3AMN$1 = $3ABC$1 "
               "= 90°."},
         {7.7, "c. $FMN;BC; = $F5;9;   donc  MN = $F5;9;*54 = 30"}}}};

// Index 425 : « Avec un parallélogramme ».
constexpr QuestionSaisie parallelogramme[] = {
    {.enonce = {{2, "ABCD est un parallélogramme tel que AB = 8 cm"},
                {3, "et AD = 4,5 cm. E est le point de [AD] tel que AE = 1,5 cm."},
                {4, "La droite (CE) coupe la droite (AB) en M. Calculer AM."}},
     .champs = {nombreAttendu(4)},
     .solution = {
         {2.5,
          "Les points M, E, C sont alignés ainsi que les points A, E, D. Les droites (AM) et (CD)"},
         {3.8,
          "sont parallèles. D'après le théorème de Thalès\u00A0: $FEA;ED; = $FEM;EC; = $FAM;DC;"},
         {5.5, "ED = AD -AE = 3\u00A0;  $F1,5; 3; = $FAM; 8;   donc  3 AM = 12  donc  AM = 4"}}}};

// Index 426 : « Avec deux sécantes » : OA = 4 OC.
constexpr QuestionSaisie deuxSecantes[] = {
    {.enonce = {{2, "Les droites (AC) et (BD) se coupent en O\u00A0;"},
                {3, "(AB) et (CD) sont parallèles."},
                {4, "OA = 8 ; OB = 10 ; OC = 2 ; DC = 1,5 (en cm)."},
                {5, "Calculer :  a. AB     b. OD"}},
     .champs = {nombreAttendu(6), nombreAttendu(2.5)},
     .solution =
         {{2.5, "Les points A, O, C sont alignés ainsi que les points B, O, D. Les droites (AB) et "
                "(CD)"},
          {3.8,
           "sont parallèles. D'après le théorème de Thalès\u00A0: $FOA;OC; = $FOB;OD; = $FAB;CD;"},
          {5.5, "a. $FAB;1,5; = $F8;2; = 4   donc  AB = 6"},
          {7.2, "b. $F10;OD; = 4   donc  4 OD = 10  donc  OD = 2,5"}},
     .figure = &figureDeLaQuestion<FigureThales{"OABCD", -4}, &figureThales>}};

// Index 427 : « Avec une double inconnue » : AM = $F1;3; AB.
constexpr QuestionSaisie doubleInconnue[] = {
    {.enonce = {{2, "ABC est un triangle\u00A0; M est un point de [AB] et N un point"},
                {3, "de [AC] tels que (MN)//(BC)."},
                {4, "On donne AB = 6\u00A0; BC = 9\u00A0; AM = 2."},
                {5.5, "a. Calculer MN."},
                {7, "b. On pose AN = x et on donne NC = 4,5. Calculer x."}},
     .champs = {nombreAttendu(3), nombreAttendu(2.25)},
     .solution =
         {{2.5,
           "D'après le théorème de Thalès\u00A0: $FAM;AB; = $FAN;AC; = $FMN;BC;  soit  $F2;6; = "
           "$FAN;AC; = $FMN;9;"},
          {4, "a. $FMN;9; = $F1;3;   donc  MN = 3"},
          {5.5,
           "b. $Fx;x + 4,5; = $F1;3;   donc  3 x = x + 4,5   donc  2 x = 4,5   donc  x = 2,25"}},
     .figure = &figureDeLaQuestion<FigureThales{"AMNBC", 1.0 / 3}, &figureThales>}};

// Index 423 : « Rapports » : BM / BA est tiré au hasard, sa ligne suit la deuxième.
constexpr LigneTexte consigneRapports[] = {
    {2, "Dans le triangle ABC, I est le milieu de [BC]."},
    {3, "N appartient à [IC]. M appartient à [BA]. (MN)//(AC)."},
    {5.5, "Calculer les valeurs exactes des rapports :"},
    {7, "a. $FCN;CB;        b. $FCN;CI;        c. $FIN;IC;"}};

// Each frame's first value is the last statement line plus 0.3: statements ending at 7 give 7.3,
// 425's ending at 4 gives 4.3 and 426's ending at 5 gives 5.3. Every entry except 425 sets
// premierFauxSeulement. The other expected answers check out: 422 has AM/AB = 40/72 = 5/9 = 50/90
// = AN/AC, so MN = 5/9 × 54 = 30; 425 has EA/ED = 1.5/3, so AM = 8/2 = 4; 426 has OA/OC = 4, so AB
// = 6 and OD = 2.5; 427 has AM/AB = 1/3, so MN = 3, and x/(x + 4.5) = 1/3 gives x = 2.25.
constexpr Texercice exercices[] = {
    {.index = 421,
     .titre = "Problème - Pythagore, aire et périmètre",
     .bareme = 8,
     .cadre = {7.3, 52},
     .questions = trapeze,
     .premierFauxSeulement = true,
     .figure = &figureTrapeze},
    {.index = 422,
     .titre = "Problème - Réciproques",
     .bareme = 6,
     .cadre = {7.3, 52},
     .questions = reciproquesProbleme,
     .premierFauxSeulement = true},
    {.index = 423,
     .titre = "Problème - Rapports",
     .bareme = 8,
     .cadre = {7.3, 52},
     .consigne = consigneRapports,
     .premierFauxSeulement = true,
     .poserEnonce = &poserRapportsAleatoires,
     .donnerSolution = &solutionRapportsAleatoires},
    {.index = 425,
     .titre = "Problème - Avec un parallélogramme",
     .bareme = 3,
     .cadre = {4.3, 52},
     .questions = parallelogramme},
    {.index = 426,
     .titre = "Problème - Avec deux sécantes",
     .bareme = 3,
     .cadre = {5.3, 52},
     .questions = deuxSecantes,
     .premierFauxSeulement = true},
    {.index = 427,
     .titre = "Problème - Avec une double inconnue",
     .bareme = 5,
     .cadre = {7.3, 52},
     .questions = doubleInconnue,
     .premierFauxSeulement = true},
};

} // namespace

// The view refers to the static table and stays valid for the whole run; it lists the problems in
// the table's order.
std::span<const Texercice> exercicesProblemes() {
    return exercices;
}

} // namespace exo5ch10
