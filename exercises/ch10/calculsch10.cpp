/*
 * Declares seven exercises on Thales' theorem (407 to 411, 414 and 415) as constexpr tables, and
 * returns them through exercicesCalculs as a span over a static array. Exercise 407 expects
 * segment names such as "AB" as text, and its poserEnonce hook sets the accepted point letters.
 * Exercises 408 to 411 expect two lengths per question, and 414 expects two ratios followed by an
 * O/N verdict. Exercise 415 is a multiple choice whose three answer cells come from reponseQcm,
 * one per row of its grid. Every typed-answer question carries its drawing as a figureDeLaQuestion
 * instantiation on a FigureThales value, while the QCM entries set no figure.
 */
#include "exercises/ch10/calculsch10.h"

#include "core/donneescommunes.h"
#include "exercises/ch10/figuresch10.h"
#include "exercises/commun/figurequestion.h"

namespace exo5ch10 {

namespace {

using enum TgenreReponse;

// Course page for the direct-theorem computations 408 to 411. Worked case from series 1: RH/TU =
// 7/21 = 1/3, so ST = 4 × 3 = 12 and SU = 5 × 3 = 15. In series 2 the common ratio comes first,
// for example 3/7.5 = 0.4, giving OQ = 2 ÷ 0.4 = 5 and PQ = 4 ÷ 0.4 = 10.
constexpr int pageCalculs = 1092;
// Course page for the converse, used only by 414; 407 and 415 set no pageCours.
constexpr int pageReciproque = 1093;

// ---- Index 407 : « Écrire les rapports égaux » (M sur (AB), N sur (AC)) ----

constexpr LigneTexte consigneRapportsEgaux[] = {
    {2, "(MB) et (NC) sont sécantes en A. (MN) et (BC) sont parallèles."},
    {3.5, "Remplacer a, b et c sachant que (MN)//(BC) :"}};

// Each entry has three fields, for a, b and c in the order they appear in its enonce line, and the
// expected texts make that line match AM/AB = AN/AC = MN/BC. Worked case: the first line AM/a =
// b/AC = MN/c gives a = AB, b = AN, c = BC. The last two entries keep the same ratios, and only
// their alignment sentence changes to M, A, B.
constexpr QuestionSaisie rapportsAEcrire[] = {
    {.enonce = {{5, "$FAM;a; = $Fb;AC; = $FMN;c;"}},
     .champs = {texteAttendu(deuxPoints, "AB"), texteAttendu(deuxPoints, "AN"),
                texteAttendu(deuxPoints, "BC")},
     .solution =
         {{2,
           "Les points A, M, B sont alignés ainsi que les points A, N, C. Les droites (MN) et (BC) "
           "sont parallèles."},
          {3.5, "Donc d'après le théorème de Thalès : $FAM;AB; = $FAN;AC; = $FMN;BC; "},
          {5.5, "a = AB \u00A0;  b = AN \u00A0;  c = BC"}},
     .figure = &figureDeLaQuestion<FigureThales{"AMNBC", 0.6}, &figureThales>},
    {.enonce = {{5, "$Fa;AB; = $FAN;b; = $Fc;BC;"}},
     .champs = {texteAttendu(deuxPoints, "AM"), texteAttendu(deuxPoints, "AC"),
                texteAttendu(deuxPoints, "MN")},
     .solution =
         {{2,
           "Les points A, M, B sont alignés ainsi que les points A, N, C. Les droites (MN) et (BC) "
           "sont parallèles."},
          {3.5, "Donc d'après le théorème de Thalès : $FAM;AB; = $FAN;AC; = $FMN;BC; "},
          {5.5, "a = AM \u00A0;  b = AC \u00A0;  c = MN"}},
     .figure = &figureDeLaQuestion<FigureThales{"AMNBC", 0.4}, &figureThales>},
    {.enonce = {{5, "$FAB;a; = $Fb;AN; = $FBC;c;"}},
     .champs = {texteAttendu(deuxPoints, "AM"), texteAttendu(deuxPoints, "AC"),
                texteAttendu(deuxPoints, "MN")},
     .solution =
         {{2,
           "Les points M, A, B sont alignés ainsi que les points N, A, C. Les droites (MN) et (BC) "
           "sont parallèles."},
          {3.5, "Donc d'après le théorème de Thalès : $FAM;AB; = $FAN;AC; = $FMN;BC; "},
          {5.5, "a = AM \u00A0;  b = AC \u00A0;  c = MN"}},
     .figure = &figureDeLaQuestion<FigureThales{"AMNBC", -0.5}, &figureThales>},
    {.enonce = {{5, "$Fa;AC; = $FAM;b; = $FMN;c;"}},
     .champs = {texteAttendu(deuxPoints, "AN"), texteAttendu(deuxPoints, "AB"),
                texteAttendu(deuxPoints, "BC")},
     .solution =
         {{2,
           "Les points M, A, B sont alignés ainsi que les points N, A, C. Les droites (MN) et (BC) "
           "sont parallèles."},
          {3.5, "Donc d'après le théorème de Thalès : $FAM;AB; = $FAN;AC; = $FMN;BC; "},
          {5.5, "a = AN \u00A0;  b = AB \u00A0;  c = BC"}},
     .figure = &figureDeLaQuestion<FigureThales{"AMNBC", -0.75}, &figureThales>},
};

// 407 : les champs nomment des segments de la figure, dont les points sont A, B, C, M, N.
void nommerPointsRapportsEgaux(TdonneesCommunes& d) {
    // Set in the hook registered as poserEnonce for 407. All four figures of rapportsAEcrire use
    // the points "AMNBC", which are exactly these five letters.
    d.lettresPoints = "ABCMN";
}

// ---- Index 408 à 411 : deux longueurs par le théorème de Thalès ----

// Index 408 : « Calculs de base avec le théorème de Thalès, série 1 ».
constexpr QuestionSaisie calculsBase1[] = {
    {.enonce = {{2, "(RT) et (HU) sont sécantes en S. (RH) et (TU) sont parallèles."},
                {3, "SR = 4 ; RH = 7 ; SH = 5 ; TU = 21"},
                {4, "Calculer :  a. ST     b. SU"}},
     .champs = {nombreAttendu(12), nombreAttendu(15)},
     .solution =
         {{2,
           "Les points R, S, T sont alignés ainsi que les points H, S, U. Les droites (RH) et (TU) "
           "sont parallèles."},
          {3.5,
           "Donc d'après le théorème de Thalès : $FSR;ST; = $FSH;SU; = $FRH;TU;  c'est$-à$-dire  "
           "$F 4;ST; = $F 5;SU; = $F 7;21; = $F1;3;"},
          {5.5, "a. $F 4;ST; = $F1;3;   donc  ST = 12"},
          {7.5, "b. $F 5;SU; = $F1;3;   donc  SU = 15"}},
     .figure = &figureDeLaQuestion<FigureThales{"SHRUT", -1.0 / 3}, &figureThales>},
    {.enonce = {{2, "(RT) et (HU) sont sécantes en A. (RH) et (TU) sont parallèles."},
                {3, "AR = 5 ; AT = 12 ; AH = 6 ; TU = 18"},
                {4, "Calculer :  a. RH     b. AU"}},
     .champs = {nombreAttendu(7.5), nombreAttendu(14.4)},
     .solution =
         {{2,
           "Les points A, R, T sont alignés ainsi que les points A, H, U. Les droites (RH) et (TU) "
           "sont parallèles."},
          {3.5,
           "Donc d'après le théorème de Thalès : $FAR;AT; = $FAH;AU; = $FRH;TU;  c'est$-à$-dire  "
           "$F 5;12; = $F 6;AU; = $FRH;18;"},
          {5.5, "a. $F 5;12; = $FRH;18;   donc  12 RH = 90  donc  RH = 7,5"},
          {7.5, "b. $F 5;12; = $F 6;AU;   donc  5 AU = 72  donc  AU = 14,4"}},
     .figure = &figureDeLaQuestion<FigureThales{"AHRUT", 5.0 / 12}, &figureThales>},
    {.enonce = {{2, "(RT) et (HU) sont sécantes en S. (RH) et (TU) sont parallèles."},
                {3, "SR = 6 ; ST = 7,5 ; RH = 2 ; SU = 5"},
                {4, "Calculer :  a. SH     b. TU"}},
     .champs = {nombreAttendu(4), nombreAttendu(2.5)},
     .solution =
         {{2,
           "Les points R, S, T sont alignés ainsi que les points H, S, U. Les droites (RH) et (TU) "
           "sont parallèles."},
          {3.5,
           "Donc d'après le théorème de Thalès : $FSR;ST; = $FSH;SU; = $FRH;TU;  c'est$-à$-dire  "
           "$F 6;7,5; = $FSH; 5; = $F 2;TU;"},
          {5.5, "a. $F 6;7,5; = $FSH; 5;   donc  7,5 SH = 30  donc  SH = 4"},
          {7.5, "b. $F 6;7,5; = $F 2;TU;   donc  6 TU = 15  donc  TU = 2,5"}},
     .figure = &figureDeLaQuestion<FigureThales{"SRHTU", -0.8}, &figureThales>},
    {.enonce = {{2, "(RT) et (HU) sont sécantes en S. (RH) et (TU) sont parallèles."},
                {3, "SH = 3 ; SU = 5 ; ST = 7 ; RH = 6,6"},
                {4, "Calculer :  a. SR     b. TU"}},
     .champs = {nombreAttendu(4.2), nombreAttendu(11)},
     .solution =
         {{2,
           "Les points R, S, T sont alignés ainsi que les points H, S, U. Les droites (RH) et (TU) "
           "sont parallèles."},
          {3.5,
           "Donc d'après le théorème de Thalès : $FSR;ST; = $FSH;SU; = $FRH;TU;  c'est$-à$-dire  "
           "$FSR; 7; = $F3;5; = $F6,6;TU;"},
          {5.5, "a. $FSR; 7; = $F3;5;   donc  5 SR = 21  donc  SR = $F21; 5;"},
          {7.5, "b. $F3;5; = $F6,6;TU;   donc  3 TU = 33  donc  TU = 11"}},
     .figure = &figureDeLaQuestion<FigureThales{"SRHTU", -0.6}, &figureThales>},
};

// Index 409 : « Calculs de base avec le théorème de Thalès, série 2 ».
constexpr QuestionSaisie calculsBase2[] = {
    {.enonce = {{2, "(MP) et (NQ) sont sécantes en O. (MN) et (PQ) sont parallèles."},
                {3, "OM = 3\u00A0; OP = 7,5\u00A0; ON = 2\u00A0; MN = 4"},
                {4, "Calculer :  a. OQ     b. PQ"}},
     .champs = {nombreAttendu(5), nombreAttendu(10)},
     .solution =
         {{2,
           "Les points O, M, P sont alignés ainsi que les points O, N, Q. Les droites (MN) et (PQ) "
           "sont parallèles."},
          {3.5,
           "Donc d'après le théorème de Thalès : $FOM;OP; = $FON;OQ; = $FMN;PQ;  c'est$-à$-dire  "
           "$F 3;7,5; = $F 2;OQ; = $F 4;PQ; = 0,4"},
          {5.5, "a. $F 2;OQ; = 0,4   donc  0,4 OQ = 2  donc  OQ = 5"},
          {7.5, "b. $F 4;PQ; = 0,4   donc  0,4 PQ = 4  donc  PQ = 10"}},
     .figure = &figureDeLaQuestion<FigureThales{"OMNPQ", 0.4}, &figureThales>},
    {.enonce = {{2, "(EG) et (FH) sont sécantes en I. (EF) et (GH) sont parallèles."},
                {3, "IE = 6\u00A0; IG = 3\u00A0; IF = 5\u00A0; GH = 4"},
                {4, "Calculer :  a. IH     b. EF"}},
     .champs = {nombreAttendu(2.5), nombreAttendu(8)},
     .solution =
         {{2,
           "Les points E, I, G sont alignés ainsi que les points F, I, H. Les droites (EF) et (GH) "
           "sont parallèles."},
          {3.5,
           "Donc d'après le théorème de Thalès : $FIE;IG; = $FIF;IH; = $FEF;GH;  c'est$-à$-dire  "
           "$F 6; 3; = $F 5;IH; = $FEF; 4; = 2"},
          {5.5, "a. $F 5;IH; = 2   donc  2 IH = 5  donc  IH = 2,5"},
          {7.5, "b. $FEF; 4; = 2   donc  EF = 8"}},
     .figure = &figureDeLaQuestion<FigureThales{"IEFGH", -2}, &figureThales>},
    {.enonce = {{2, "(RT) et (HU) sont sécantes en S. (RH) et (TU) sont parallèles."},
                {3, "SR = 4,5\u00A0; ST = 7,5\u00A0; SH = 3,6\u00A0; TU = 5"},
                {4, "Calculer :  a. SU     b. RH"}},
     .champs = {nombreAttendu(6), nombreAttendu(3)},
     .solution =
         {{2,
           "Les points S, R, T sont alignés ainsi que les points S, H, U. Les droites (RH) et (TU) "
           "sont parallèles."},
          {3.5,
           "Donc d'après le théorème de Thalès : $FSR;ST; = $FSH;SU; = $FRH;TU;  c'est$-à$-dire  "
           "$F4,5;7,5; = $F3,6;SU; = $FRH; 5; = 0,6"},
          {5.5, "a. $F3,6;SU; = 0,6   donc  0,6 SU = 3,6  donc  SU = 6"},
          {7.5, "b. $FRH; 5; = 0,6   donc  RH = 3"}},
     .figure = &figureDeLaQuestion<FigureThales{"SRHTU", 0.6}, &figureThales>},
    {.enonce = {{2, "(DB) et (EC) sont sécantes en A. (DE) et (BC) sont parallèles."},
                {3, "AD = 2\u00A0; AB = 5\u00A0; DE = 3,2\u00A0; AE = 2,6"},
                {4, "Calculer :  a. BC     b. AC"}},
     .champs = {nombreAttendu(8), nombreAttendu(6.5)},
     .solution =
         {{2,
           "Les points D, A, B sont alignés ainsi que les points E, A, C. Les droites (DE) et (BC) "
           "sont parallèles."},
          {3.5,
           "Donc d'après le théorème de Thalès : $FAD;AB; = $FAE;AC; = $FDE;BC;  c'est$-à$-dire  "
           "$F 2; 5; = $F2,6;AC; = $F3,2;BC;"},
          {5.5, "a. $F 2; 5; = $F3,2;BC;   donc  2 BC = 16  donc  BC = 8"},
          {7.5, "b. $F 2; 5; = $F2,6;AC;   donc  2 AC = 13  donc  AC = 6,5"}},
     .figure = &figureDeLaQuestion<FigureThales{"ADEBC", -0.4}, &figureThales>},
};

// Index 410 : « Calculs complémentaires, série 1 » : une somme ou une différence d'abord.
constexpr QuestionSaisie calculsComplementaires1[] = {
    {.enonce = {{2, "(MB) et (NC) sont sécantes en A. (MN) et (BC) sont parallèles."},
                {3, "AM = 3\u00A0; MB = 2\u00A0; AN = 4,5\u00A0; BC = 7"},
                {4, "Calculer :  a. AC     b. MN"}},
     .champs = {nombreAttendu(7.5), nombreAttendu(4.2)},
     .solution =
         {{2,
           "Les points A, M, B sont alignés ainsi que les points A, N, C. Les droites (MN) et (BC) "
           "sont parallèles."},
          {3.5,
           "Donc d'après le théorème de Thalès : $FAM;AB; = $FAN;AC; = $FMN;BC;  c'est$-à$-dire  "
           "$F 3; 5; = $F4,5;AC; = $FMN; 7;"},
          {5, "Les points A, M, B sont alignés dans cet ordre\u00A0: AB = AM + MB = 3 + 2 = 5"},
          {6.5, "a. $F 3; 5; = $F4,5;AC;   donc  3 AC = 22,5  donc  AC = 7,5"},
          {8.3, "b. $F 3; 5; = $FMN; 7;   donc  5 MN = 21  donc  MN = 4,2"}},
     .figure = &figureDeLaQuestion<FigureThales{"AMNBC", 0.6}, &figureThales>},
    {.enonce = {{2, "(RT) et (HU) sont sécantes en A. (RH) et (TU) sont parallèles."},
                {3, "AT = 10\u00A0; RT = 4\u00A0; AH = 4,2\u00A0; TU = 7,5"},
                {4, "Calculer :  a. RH     b. HU"}},
     .champs = {nombreAttendu(4.5), nombreAttendu(2.8)},
     .solution =
         {{2,
           "Les points A, R, T sont alignés ainsi que les points A, H, U. Les droites (RH) et (TU) "
           "sont parallèles."},
          {3.5,
           "Donc d'après le théorème de Thalès : $FAR;AT; = $FAH;AU; = $FRH;TU;  c'est$-à$-dire  "
           "$F 6;10; = $F4,2;AU; = $FRH;7,5; = 0,6"},
          {5, "Les points A, R, T sont alignés dans cet ordre\u00A0: AR = AT -RT = 10 -4 = 6"},
          {6.5, "a. $FRH;7,5; = 0,6   donc  RH = 4,5"},
          {8.3, "b. $F4,2;AU; = 0,6   donc  AU = 7   donc  HU = AU -AH = 7 -4,2 = 2,8"}},
     .figure = &figureDeLaQuestion<FigureThales{"ARHTU", 0.6}, &figureThales>},
};

// Index 411 : « Calculs complémentaires, série 2 » (triangles opposés par le sommet).
constexpr QuestionSaisie calculsComplementaires2[] = {
    {.enonce = {{2, "(AC) et (BD) sont sécantes en O. (AB) et (CD) sont parallèles."},
                {3, "AC = 10\u00A0; OC = 6\u00A0; OB = 3\u00A0; CD = 9"},
                {4, "Calculer :  a. AB     b. BD"}},
     .champs = {nombreAttendu(6), nombreAttendu(7.5)},
     .solution =
         {{2,
           "Les points A, O, C sont alignés ainsi que les points B, O, D. Les droites (AB) et (CD) "
           "sont parallèles."},
          {3.5,
           "Donc d'après le théorème de Thalès : $FOA;OC; = $FOB;OD; = $FAB;CD;  c'est$-à$-dire  "
           "$F 4; 6; = $F 3;OD; = $FAB; 9; = $F2;3;"},
          {5, "Le point O est sur le segment [AC]\u00A0: OA = AC -OC = 10 -6 = 4"},
          {6.5, "a. $FAB; 9; = $F2;3;   donc  3 AB = 18  donc  AB = 6"},
          {8.3,
           "b. $F 3;OD; = $F2;3;   donc  2 OD = 9  donc  OD = 4,5   donc  BD = OB + OD = 7,5"}},
     .figure = &figureDeLaQuestion<FigureThales{"OABCD", -2.0 / 3}, &figureThales>},
    {.enonce = {{2, "(RT) et (HU) sont sécantes en S. (RH) et (TU) sont parallèles."},
                {3, "SR = 2,4\u00A0; RT = 6\u00A0; SU = 4,5\u00A0; TU = 5,4"},
                {4, "Calculer :  a. RH     b. HU"}},
     .champs = {nombreAttendu(3.6), nombreAttendu(7.5)},
     .solution =
         {{2,
           "Les points R, S, T sont alignés ainsi que les points H, S, U. Les droites (RH) et (TU) "
           "sont parallèles."},
          {3.5,
           "Donc d'après le théorème de Thalès : $FSR;ST; = $FSH;SU; = $FRH;TU;  c'est$-à$-dire  "
           "$F2,4;3,6; = $FSH;4,5; = $FRH;5,4; = $F2;3;"},
          {5, "Le point S est sur le segment [RT]\u00A0: ST = RT -SR = 6 -2,4 = 3,6"},
          {6.5, "a. $FRH;5,4; = $F2;3;   donc  3 RH = 10,8  donc  RH = 3,6"},
          {8.3, "b. $FSH;4,5; = $F2;3;   donc  SH = 3   donc  HU = SH + SU = 3 + 4,5 = 7,5"}},
     .figure = &figureDeLaQuestion<FigureThales{"SRHTU", -2.0 / 3}, &figureThales>},
};

// ---- Index 414 : « Réciproque du théorème de Thalès, avec les calculs intermédiaires » ----
// Le champ c attend « O » quand les deux rapports sont égaux, « N » sinon.

constexpr LigneTexte consigneReciproque[] = {
    {2, "Les points sont alignés dans l'ordre visible sur la figure."},
    {3, "Par contre le parallélisme apparent n'est pas garanti."},
    {5.5, "a. Calculer $FAM;AB;     b. Calculer $FAN;AC;"},
    {7, "c. (MN) et (BC) sont$-elles parallèles ? (O / N)"}};

// Fields a and b expect AM/AB and AN/AC, and field c the verdict: "N" where the ratios differ, "O"
// where they agree, with 1 paired with "N" and 0 with "O" in all four entries. Worked cases: 7/9 ≈
// 0.778 against 6/8 = 0.75 gives "N". In the second entry AC = 6 + 2 = 8 and 7.5/10 = 6/8 = 0.75.
// In the fourth AM = MB − AB = 9 − 5 = 4, and 4/5 = 6.4/8 = 0.8.
constexpr QuestionSaisie reciproques[] = {
    {.enonce = {{4, "On donne : AB = 9 ; AC = 8 ; AM = 7 ; AN = 6."}},
     .champs = {nombreAttendu(7.0 / 9), nombreAttendu(0.75), texteEtValeur(ouiNon, "N", 1)},
     .solution = {{2.5, "a. $FAM;AB; = $F7;9;"},
                  {4.5, "b. $FAN;AC; = $F6;8; = $F3;4;"},
                  {6.5, "c. $FAM;AB; <> $FAN;AC;\u00A0: si (MN) et (BC) étaient parallèles, ces "
                        "rapports seraient "
                        "égaux (théorème de Thalès)."},
                  {8, "Donc les droites (MN) et (BC) ne sont pas parallèles."}},
     .figure = &figureDeLaQuestion<FigureThales{"AMNBC", -0.85}, &figureThales>},
    {.enonce = {{4, "AB = 10 ; AN = 6 ; AM = 7,5 ; NC = 2"}},
     .champs = {nombreAttendu(0.75), nombreAttendu(0.75), texteEtValeur(ouiNon, "O", 0)},
     .solution =
         {{2.5, "a. $FAM;AB; = $F7,5;10; = 0,75"},
          {4.5, "b. AC = AN + NC = 8  ;  $FAN;AC; = $F6;8; = $F3;4; = 0,75"},
          {6.5, "c. Les points A, M, B et les points A, N, C sont alignés dans le même ordre et "
                "$FAM;AB; = $FAN;AC;."},
          {8, "Donc d'après la réciproque du théorème de Thalès, les droites (MN) et (BC) sont "
              "parallèles."}},
     .figure = &figureDeLaQuestion<FigureThales{"AMNBC", 0.75}, &figureThales>},
    {.enonce = {{4, "AB = 9 ; AC = 7,5 ; AM = 6 ; AN = 5"}},
     .champs = {nombreAttendu(2.0 / 3), nombreAttendu(2.0 / 3), texteEtValeur(ouiNon, "O", 0)},
     .solution =
         {{2.5, "a. $FAM;AB; = $F6;9; = $F2;3;"},
          {4.5, "b. $FAN;AC; = $F 5;7,5; = $F10;15; = $F2;3;"},
          {6.5, "c. Les points M, A, B et les points N, A, C sont alignés dans le même ordre et "
                "$FAM;AB; = $FAN;AC;."},
          {8, "Donc d'après la réciproque du théorème de Thalès, les droites (MN) et (BC) sont "
              "parallèles."}},
     .figure = &figureDeLaQuestion<FigureThales{"AMNBC", -0.67}, &figureThales>},
    {.enonce = {{4, "AB = 5 ; AC = 8 ; MB = 9 ; AN = 6,4"}},
     .champs = {nombreAttendu(0.8), nombreAttendu(0.8), texteEtValeur(ouiNon, "O", 0)},
     .solution =
         {{2.5, "a. AM = MB -AB = 4 ; $FAM;AB; = $F4;5; = 0,8"},
          {4.5, "b. $FAN;AC; = $F6,4; 8; = 0,8"},
          {6.5, "c. Les points M, A, B et les points N, A, C sont alignés dans le même ordre et "
                "$FAM;AB; = $FAN;AC;."},
          {8, "Donc d'après la réciproque du théorème de Thalès, les droites (MN) et (BC) sont "
              "parallèles."}},
     .figure = &figureDeLaQuestion<FigureThales{"AMNBC", -0.8}, &figureThales>},
};

// ---- Index 415 : « Q. C. M. » sur le parallélisme de (MN) et (BC) ----

constexpr LigneTexte consigneQcm[] = {{4.5, "Choisir la bonne réponse\u00A0:"}};

// La réponse de rang donné (1 parallèles, 2 non parallèles, 3 on ne peut pas savoir), juste
// ou non. La demi-largeur compte 0,38 colonne par caractère de la police des cases.
constexpr CaseQuestion reponseQcm(int rang, int juste) {
    // The labels are 40, 47 and 65 characters long, each accented letter counting once, so the
    // first half-width is 0.38 × 40 = 15.2 columns. Changing a label's wording without changing
    // its multiplier leaves its cell sized for the old text.
    constexpr CaseQuestion reponses[] = {
        {.etiquette = "Les droites (MN) et (BC) sont parallèles", .demiLargeur = 0.38 * 40},
        {.etiquette = "Les droites (MN) et (BC) ne sont pas parallèles", .demiLargeur = 0.38 * 47},
        {.etiquette = "On ne peut pas savoir si les droites (MN) et (BC) sont parallèles",
         .demiLargeur = 0.38 * 65},
    };
    // rang must be 1, 2 or 3 because it indexes a three-entry array. Every call in qcm passes one
    // of these values, and since qcm is constexpr, an out-of-range rank would stop compilation
    // rather than read past the array.
    CaseQuestion c = reponses[rang - 1];
    // Each question calls reponseQcm three times with the same juste, so exactly one of its cells
    // is right; reponseQcm(2, 1), for instance, yields the "not parallel" cell marked wrong.
    c.juste = rang == juste;
    return c;
}

constexpr QuestionCases qcm[] = {
    {.enonce = {{2,
                 "Les points A, M, B sont alignés dans cet ordre, ainsi que les points A, N, C."},
                {3, "On donne : AM = 3\u00A0; AB = 5\u00A0; AN = 4,2\u00A0; AC = 7"}},
     .cases = {reponseQcm(1, 1), reponseQcm(2, 1), reponseQcm(3, 1)},
     .solution = {{2.5, "$FAM;AB; = $F3;5; = 0,6  et  $FAN;AC; = $F4,2;7; = 0,6\u00A0: les "
                        "rapports sont égaux et"},
                  {3.8, "les points sont dans le même ordre, donc (MN) et (BC) sont parallèles."}}},
    {.enonce = {{2,
                 "Les points A, M, B sont alignés dans cet ordre, ainsi que les points A, N, C."},
                {3, "On donne : AM = 4\u00A0; AB = 6\u00A0; AN = 5\u00A0; AC = 8"}},
     .cases = {reponseQcm(1, 2), reponseQcm(2, 2), reponseQcm(3, 2)},
     .solution = {{2.5, "$FAM;AB; = $F4;6; = $F2;3;  et  $FAN;AC; = $F5;8;\u00A0: les rapports ne "
                        "sont pas égaux,"},
                  {3.8, "donc (MN) et (BC) ne sont pas parallèles."}}},
    {.enonce = {{2,
                 "Les points M, A, B sont alignés dans cet ordre, ainsi que les points N, A, C."},
                {3, "On donne : AM = 2\u00A0; AB = 5\u00A0; AN = 3\u00A0; AC = 7,5"}},
     .cases = {reponseQcm(1, 1), reponseQcm(2, 1), reponseQcm(3, 1)},
     .solution = {{2.5, "$FAM;AB; = $F2;5; = 0,4  et  $FAN;AC; = $F3;7,5; = 0,4\u00A0: les "
                        "rapports sont égaux et"},
                  {3.8, "les points sont dans le même ordre, donc (MN) et (BC) sont parallèles."}}},
    {.enonce = {{2,
                 "Les points M, A, B sont alignés dans cet ordre, ainsi que les points A, N, C."},
                {3, "On donne : AM = 2\u00A0; AB = 6\u00A0; AN = 3\u00A0; AC = 9"}},
     .cases = {reponseQcm(1, 2), reponseQcm(2, 2), reponseQcm(3, 2)},
     .solution =
         {{2.5, "Les rapports $FAM;AB; et $FAN;AC; sont égaux, mais M et B sont de part et d'autre "
                "de A"},
          {3.8, "alors que N et C sont du même côté\u00A0: (MN) et (BC) ne sont pas parallèles."}}},
    {.enonce = {{2, "Les points A, M, B sont alignés, ainsi que les points A, N, C."},
                {3, "On donne : AM = 3\u00A0; AB = 9\u00A0; AN = 2\u00A0; AC = 6"}},
     .cases = {reponseQcm(1, 3), reponseQcm(2, 3), reponseQcm(3, 3)},
     .solution =
         {{2.5, "Les rapports $FAM;AB; et $FAN;AC; sont égaux, mais l'ordre des points n'est pas "
                "connu\u00A0:"},
          {3.8, "on ne peut pas savoir si (MN) et (BC) sont parallèles."}}},
    {.enonce = {{2,
                 "Les points A, M, B sont alignés dans cet ordre, ainsi que les points A, N, C."},
                {3, "On donne : AM = 5\u00A0; AB = 8\u00A0; MN = 4\u00A0; BC = 6,4"}},
     .cases = {reponseQcm(1, 3), reponseQcm(2, 3), reponseQcm(3, 3)},
     .solution =
         {{2.5,
           "Les rapports $FAM;AB; et $FMN;BC; sont égaux, mais $FAN;AC; n'est pas connu\u00A0:"},
          {3.8, "on ne peut pas savoir si (MN) et (BC) sont parallèles."}}},
    {.enonce = {{2,
                 "Les points A, M, B sont alignés dans cet ordre, ainsi que les points A, N, C."},
                {3, "On donne : AM = 4,5\u00A0; MB = 1,5\u00A0; AN = 6\u00A0; NC = 2"}},
     .cases = {reponseQcm(1, 1), reponseQcm(2, 1), reponseQcm(3, 1)},
     .solution =
         {{2.5, "AB = 6 et AC = 8\u00A0;  $FAM;AB; = $F4,5;6; = 0,75  et  $FAN;AC; = $F6;8; = "
                "0,75\u00A0: les "
                "rapports"},
          {3.8,
           "sont égaux et les points dans le même ordre, donc (MN) et (BC) sont parallèles."}}},
    {.enonce = {{2,
                 "Les points M, A, B sont alignés dans cet ordre, ainsi que les points N, A, C."},
                {3, "On donne : MB = 10\u00A0; AB = 6\u00A0; AN = 3\u00A0; AC = 5"}},
     .cases = {reponseQcm(1, 2), reponseQcm(2, 2), reponseQcm(3, 2)},
     .solution = {{2.5, "AM = MB -AB = 4 ;  $FAM;AB; = $F4;6; = $F2;3;  et  $FAN;AC; = "
                        "$F3;5;\u00A0: les rapports"},
                  {3.8, "ne sont pas égaux, donc (MN) et (BC) ne sont pas parallèles."}}},
};

// 407 sets neither bareme nor pageCours and labels its fields with letters. 408 to 411 share
// bareme 4 and cadre {4.3, 52}; 410 and 411 add a step first, for example AB = 3 + 2 = 5 so that
// 3/5 = 4.5/AC gives AC = 7.5, or OA = 10 − 6 = 4 so that 4/6 = 3/OD gives BD = 3 + 4.5 = 7.5. 414
// has a taller cadre for its four-line consigne, and 415 stacks its three cells in three rows.
constexpr Texercice exercices[] = {
    {.index = 407,
     .titre = "Théorème de Thalès. Écrire les rapports égaux",
     .cadre = {5.3, 52},
     .consigne = consigneRapportsEgaux,
     .questions = rapportsAEcrire,
     .etiquettes = Etiquettes::lettres,
     .poserEnonce = &nommerPointsRapportsEgaux},
    {.index = 408,
     .titre = "Calculs de base avec le théorème de Thalès, série 1",
     .bareme = 4,
     .pageCours = pageCalculs,
     .cadre = {4.3, 52},
     .questions = calculsBase1},
    {.index = 409,
     .titre = "Calculs de base avec le théorème de Thalès, série 2",
     .bareme = 4,
     .pageCours = pageCalculs,
     .cadre = {4.3, 52},
     .questions = calculsBase2},
    {.index = 410,
     .titre = "Calculs complémentaires avec le théorème de Thalès, série 1",
     .bareme = 4,
     .pageCours = pageCalculs,
     .cadre = {4.3, 52},
     .questions = calculsComplementaires1},
    {.index = 411,
     .titre = "Calculs complémentaires avec le théorème de Thalès, série 2",
     .bareme = 4,
     .pageCours = pageCalculs,
     .cadre = {4.3, 52},
     .questions = calculsComplementaires2},
    {.index = 414,
     .titre = "Réciproque du théorème de Thalès, avec les calculs intermédiaires",
     .bareme = 4,
     .pageCours = pageReciproque,
     .cadre = {7.3, 52},
     .consigne = consigneReciproque,
     .questions = reciproques,
     .premierFauxSeulement = true},
    {.index = 415,
     .titre = "Réciproque du théorème de Thalès. Q. C. M.",
     .bareme = 2,
     .cadre = {4.8, 70},
     .consigne = consigneQcm,
     .questionsCases = qcm,
     .grille = {.lignes = 3, .colonnes = 1, .hauteur = 26, .choixUnique = true}},
};

} // namespace

// Span over the seven exercises of the static constexpr array, valid for the whole program and in
// index order 407, 408, 409, 410, 411, 414, 415.
std::span<const Texercice> exercicesCalculs() {
    return exercices;
}

} // namespace exo5ch10
