/*
 * Builds the chapter 2 inequality rows, numbered 89 to 105 plus 254, and hands them out as one
 * span through exercicesInequations. Rows 89 to 97 and 101 carry fixed question tables; each
 * question pairs its statement lines, its expected answer fields and a worked solution. Rows 99,
 * 100 and 103 to 105 point instead at functions declared outside this file, which build their
 * statements, figures and solutions. Rows 92 to 97 and 254 start from the shared inequation
 * template and override only their index, title, mark and questions. Everything is constexpr
 * inside an unnamed namespace, so the table is fixed at compile time and only the span leaves this
 * file.
 */
#include "exercises/ch02/inequationsch02.h"

#include "exercises/ch02/encadrementsch02.h"
#include "exercises/ch02/representationsch02.h"

namespace exo5ch02 {

namespace {

// Value of pageCours for rows 89 and 90 only.
constexpr int pageOrdre = 1013;
// Value of pageCours for the inequation template, and so for every row derived from it (92 to 97
// and 254), and for rows 103 to 105. Rows 99, 100 and 101 set no pageCours.
constexpr int pageInequations = 1014;

// La ligne « Pour >= ou <= … » : à droite, sous les trois champs (89, 101) ; au-dessus des
// deux champs et de leur bouton d'aide (90) ; sous la consigne des inéquations ; sous le
// champ pour les encadrements d'une valeur approchée et la lecture de la droite graduée.
constexpr PlaceTexte aideADroite{45, 14};
// aideSousConsigne is used only by row 90.
constexpr PlaceTexte aideSousConsigne{20, 10.6};
// aideInequation reaches every row built from the inequation template, so changing it moves the
// help line for 92 to 97 and 254 together.
constexpr PlaceTexte aideInequation{20, 11};
// aideApproche is shared by 99 and 100, which also share cadreApproche, so the two rows keep the
// same layout.
constexpr PlaceTexte aideApproche{19, 14.3};
// aideLecture is used by row 103 alone; it differs from aideApproche only in its first value.
constexpr PlaceTexte aideLecture{29, 14.3};

// cadreInequation is carried by the template and so by every row derived from it; rows 89 and 90
// write their frames inline instead.
constexpr Cadre cadreInequation{4.5, 30};
// Des cadres un peu plus larges que leurs lignes les plus longues, que le point ou les
// deux-points final ne touchent pas : « En déduire un encadrement de x. » (99, 100) et « … de : »
// (101) ; la première ligne de la consigne (103) ; « Déplacer les points bleus de façon à
// représenter » et l'encadrement le plus long, « -27 <= x <= -17. » (104, 105).
constexpr Cadre cadreApproche{4.5, 28};
// cadreDeduction belongs to row 101 alone, while cadreApproche above serves both 99 and 100.
constexpr Cadre cadreDeduction{5.5, 28};
// cadreLecture has by far the largest second value of any frame here; row 103 is its only user,
// with the three-line consigneLecture.
constexpr Cadre cadreLecture{4.5, 64};
// cadreRealisation is shared by 104 and 105; neither row sets a consigne, and each relies on its
// own figure and judging callbacks.
constexpr Cadre cadreRealisation{3.5, 42};

// Instruction lines for every row derived from the inequation template. Each question's own
// statement line is placed at 3.5, a value that falls between the 2 and the 10 used here. Each
// question is answered through a single inegalite field.
constexpr LigneTexte consigneInequation[] = {
    {2, "Résoudre l'inéquation : "},
    {10, "Répondre sous la forme  x > a   ou  x < a  ou x >= a  ou x<= a."},
};

// Used only by row 101. In each of its three questions, the second statement line lists the three
// expressions a, b and c, and three encadrement fields take the answers in that order.
constexpr LigneTexte consigneEncadrement[] = {{3, "En déduire un encadrement de :"}};

// Instruction for row 103 only. The third line begins with spaces so that the double-inequality
// forms continue under the single-inequality forms listed on the line above.
constexpr LigneTexte consigneLecture[] = {
    {2, "Écrire l'inégalité ou l'encadrement dont les solutions sont représentées en rose."},
    {3, "Répondre sous la forme  x > a   ou   x < a   ou   x >= a   ou   x<= a"},
    {4, "             ou   a < x < b   ou   a <= x <= b   ou   a < x <= b   ou   a <= x < b."},
};

// Les séries fixes : chaque question porte ses lignes d'énoncé, ses inégalités attendues et sa
// solution, où les opérations faites sur les deux membres sont en rouge.

constexpr ChampAttendu inegalite(const char* attendue) {
    // Tags an expected text with the single-inequality answer kind; being constexpr, it can be
    // used inside the constant question tables. Fractions are written inline. For example, -2 x -
    // 1 <= 6: adding 1 gives -2 x <= 7, and dividing by -2 reverses the sign, which yields the
    // expected text x >= -7/2.
    return texteAttendu(TgenreReponse::inegalite, attendue);
}

// Same as inegalite but tags the text as a double inequality; only the encadrements table of row
// 101 uses it. For 3 < x < 5 and -x, multiplying by -1 reverses both signs to -3 > -x > -5. That
// result is written in ascending order as -5 < -x < -3, the expected text.
constexpr ChampAttendu encadrement(const char* attendue) {
    return texteAttendu(TgenreReponse::encadrement, attendue);
}

// 89 : multiplier ou diviser les deux membres d'une inégalité par un nombre.
constexpr QuestionSaisie multiplication[] = {
    {.enonce = {{2, "Compléter : si  x < 4 , alors ..."},
                {3.5, "a.  3 x ...."},
                {5, "b.  -2 x ...."},
                {6.5, "c.  $Fx;4; ...."}},
     .champs = {inegalite("3 x < 12"), inegalite("-2 x > -8"), inegalite("x/4 < 1")},
     .solution = {{2.5, "a.  On multiplie par 3\u00A0:  $r3 *$n x < $r3 *$n 4  donc  3 x < 12."},
                  {3.5, "b.  On multiplie par -2 (négatif) et on change le sens\u00A0:  "
                        "$r-2 *$n x > $r-2 *$n 4  donc  -2 x > -8."},
                  {5, "c.  On divise par 4\u00A0:  $Fx;$r4$n; < $F4;$r4$n;  donc  $Fx;4; < 1."}}},
    {.enonce = {{2, "Compléter : si  x > -3 , alors ..."},
                {3.5, "a.  5 x ...."},
                {5, "b.  -x ...."},
                {6.5, "c.  -$Fx;3; ...."}},
     .champs = {inegalite("5 x > -15"), inegalite("-x < 3"), inegalite("-x/3 < 1")},
     .solution = {{2.5,
                   "a.  On multiplie par 5\u00A0:  $r5 *$n x > $r5 *$n (-3)  donc  5 x > -15."},
                  {3.5, "b.  On multiplie par -1 (négatif) et on change le sens\u00A0:  "
                        "$r-1 *$n x < $r-1 *$n (-3)  donc  -x < 3."},
                  {5, "c.  On divise par -3 (négatif) et on change le sens\u00A0:  "
                      "$Fx;$r-3$n; < $F-3;$r-3$n;  donc  -$Fx;3; < 1."}}},
    {.enonce = {{2, "Compléter : si  x >= 6 , alors ..."},
                {3.5, "a.  $Fx;2; ...."},
                {5, "b.  -4 x ...."},
                {6.5, "c.  -$Fx;6; ...."}},
     .champs = {inegalite("x/2 >= 3"), inegalite("-4 x <= -24"), inegalite("-x/6 <= -1")},
     .solution = {{2.5, "a.  On divise par 2\u00A0:  $Fx;$r2$n; >= $F6;$r2$n;  donc  $Fx;2; >= 3."},
                  {4, "b.  On multiplie par -4 (négatif) et on change le sens\u00A0:  "
                      "$r-4 *$n x <= $r-4 *$n 6  donc  -4 x <= -24."},
                  {5.5, "c.  On divise par -6 (négatif) et on change le sens\u00A0:  "
                        "$Fx;$r-6$n; <= $F6;$r-6$n;  donc  -$Fx;6; <= -1."}}},
};

// 90 : deux opérations enchaînées, le terme constant d'abord, le coefficient ensuite.
constexpr QuestionSaisie enchainees[] = {
    {.enonce = {{2, "Compléter : si  3 x + 5 < 11 , alors ..."},
                {3.5, "a.  3 x ...."},
                {5, "b.  x ...."}},
     .champs = {inegalite("3 x < 6"), inegalite("x < 2")},
     .solution = {{2.5, "a.  On soustrait 5\u00A0:  3 x + 5 $r-5$n < 11 $r-5$n  donc  3 x < 6."},
                  {4, "b.  On divise par 3\u00A0:  $F3 x;$r3$n; < $F6;$r3$n;  donc  x < 2."}}},
    {.enonce = {{2, "Compléter : si  2 x - 7 >= 1 , alors ..."},
                {3.5, "a.  2 x ...."},
                {5, "b.  x ...."}},
     .champs = {inegalite("2 x >= 8"), inegalite("x >= 4")},
     .solution = {{2.5, "a.  On ajoute 7\u00A0:  2 x - 7 $r+ 7$n >= 1 $r+ 7$n  donc  2 x >= 8."},
                  {4, "b.  On divise par 2\u00A0:  $F2 x;$r2$n; >= $F8;$r2$n;  donc  x >= 4."}}},
    {.enonce = {{2, "Compléter : si  -4 x + 3 > 15 , alors ..."},
                {3.5, "a.  -4 x ...."},
                {5, "b.  x ...."}},
     .champs = {inegalite("-4 x > 12"), inegalite("x < -3")},
     .solution = {{2.5, "a.  On soustrait 3\u00A0:  -4 x + 3 $r-3$n > 15 $r-3$n  donc  -4 x > 12."},
                  {4, "b.  On divise par -4 (négatif) et on change le sens\u00A0:  "
                      "$F-4 x;$r-4$n; < $F12;$r-4$n;  donc  x < -3."}}},
    {.enonce = {{2, "Compléter : si  5 - x <= 2 , alors ..."},
                {3.5, "a.  -x ...."},
                {5, "b.  x ...."}},
     .champs = {inegalite("-x <= -3"), inegalite("x >= 3")},
     .solution = {{2.5, "a.  On soustrait 5\u00A0:  5 - x $r-5$n <= 2 $r-5$n  donc  -x <= -3."},
                  {3.5, "b.  On multiplie par -1 (négatif) et on change le sens\u00A0:  "
                        "$r-1 *$n (-x) >= $r-1 *$n (-3)  donc  x >= 3."}}},
    {.enonce = {{2, "Compléter : si  $Fx;3; + 2 < 4 , alors ..."},
                {3.5, "a.  $Fx;3; ...."},
                {5, "b.  x ...."}},
     .champs = {inegalite("x/3 < 2"), inegalite("x < 6")},
     .solution = {{2.5,
                   "a.  On soustrait 2\u00A0:  $Fx;3; + 2 $r-2$n < 4 $r-2$n  donc  $Fx;3; < 2."},
                  {4, "b.  On multiplie par 3\u00A0:  $r3 *$n $Fx;3; < $r3 *$n 2  donc  x < 6."}}},
    {.enonce = {{2, "Compléter : si  -2 x - 1 <= 6 , alors ..."},
                {3.5, "a.  -2 x ...."},
                {5, "b.  x ...."}},
     .champs = {inegalite("-2 x <= 7"), inegalite("x >= -7/2")},
     .solution = {{2.5, "a.  On ajoute 1\u00A0:  -2 x - 1 $r+ 1$n <= 6 $r+ 1$n  donc  -2 x <= 7."},
                  {4, "b.  On divise par -2 (négatif) et on change le sens\u00A0:  "
                      "$F-2 x;$r-2$n; >= $F7;$r-2$n;  donc  x >= -$F7;2;."}}},
};

// 92 : une étape.
constexpr QuestionSaisie uneEtape[] = {
    {.enonce = {{3.5, "-3 x < 7"}},
     .champs = {inegalite("x > -7/3")},
     .solution = {{2.5, "On divise les deux membres par -3 qui est négatif\u00A0: on change le "
                        "sens de l'inégalité."},
                  {4, "$F-3 x;$r-3$n; > $F7;$r-3$n;  donc  x > -$F7;3;"}}},
    {.enonce = {{3.5, "x + 5 > 2"}},
     .champs = {inegalite("x > -3")},
     .solution = {{2.5, "x + 5 $r-5$n > 2 $r-5$n"}, {3.5, "x > -3"}}},
    {.enonce = {{3.5, "x - 4 <= -1"}},
     .champs = {inegalite("x <= 3")},
     .solution = {{2.5, "x - 4 $r+ 4$n <= -1 $r+ 4$n"}, {3.5, "x <= 3"}}},
    {.enonce = {{3.5, "5 x >= 12"}},
     .champs = {inegalite("x >= 12/5")},
     .solution =
         {{2.5, "On divise les deux membres par 5 qui est positif\u00A0: le sens ne change pas."},
          {4, "$F5 x;$r5$n; >= $F12;$r5$n;  donc  x >= $F12;5;"}}},
};

// 93 : deux étapes.
constexpr QuestionSaisie deuxEtapes[] = {
    {.enonce = {{3.5, "2 x + 3 < 9"}},
     .champs = {inegalite("x < 3")},
     .solution = {{2.5, "2 x + 3 $r-3$n < 9 $r-3$n"},
                  {3.5, "2 x < 6"},
                  {5, "$F2 x;$r2$n; < $F6;$r2$n;  donc  x < 3"}}},
    {.enonce = {{3.5, "-5 x + 1 >= 11"}},
     .champs = {inegalite("x <= -2")},
     .solution = {{2.5, "-5 x + 1 $r-1$n >= 11 $r-1$n"},
                  {3.5, "-5 x >= 10"},
                  {4.5,
                   "On divise par -5 qui est négatif\u00A0: on change le sens de l'inégalité."},
                  {6, "$F-5 x;$r-5$n; <= $F10;$r-5$n;  donc  x <= -2"}}},
    {.enonce = {{3.5, "4 x - 7 > -5"}},
     .champs = {inegalite("x > 1/2")},
     .solution = {{2.5, "4 x - 7 $r+ 7$n > -5 $r+ 7$n"},
                  {3.5, "4 x > 2"},
                  {5, "$F4 x;$r4$n; > $F2;$r4$n;  donc  x > $F1;2;"}}},
    {.enonce = {{3.5, "3 - 2 x <= 8"}},
     .champs = {inegalite("x >= -5/2")},
     .solution = {{2.5, "3 - 2 x $r-3$n <= 8 $r-3$n"},
                  {3.5, "-2 x <= 5"},
                  {4.5,
                   "On divise par -2 qui est négatif\u00A0: on change le sens de l'inégalité."},
                  {6, "$F-2 x;$r-2$n; >= $F5;$r-2$n;  donc  x >= -$F5;2;"}}},
};

// 94 : trois étapes (réduire un membre, isoler le terme en x, diviser).
constexpr QuestionSaisie troisEtapes[] = {
    {.enonce = {{3.5, "4 x - 7 + x >= 8"}},
     .champs = {inegalite("x >= 3")},
     .solution = {{2.5, "On réduit le membre de gauche\u00A0:  5 x - 7 >= 8"},
                  {3.5, "5 x - 7 $r+ 7$n >= 8 $r+ 7$n"},
                  {4.5, "5 x >= 15"},
                  {6, "$F5 x;$r5$n; >= $F15;$r5$n;  donc  x >= 3"}}},
    {.enonce = {{3.5, "2 x + 5 - 3 x < 8"}},
     .champs = {inegalite("x > -3")},
     .solution = {{2.5, "On réduit le membre de gauche\u00A0:  -x + 5 < 8"},
                  {3.5, "-x + 5 $r-5$n < 8 $r-5$n"},
                  {4.5, "-x < 3"},
                  {5.5, "On multiplie par -1 (négatif) et on change le sens\u00A0:  "
                        "$r-1 *$n (-x) > $r-1 *$n 3  donc  x > -3"}}},
    {.enonce = {{3.5, "6 - 4 x + 2 > 0"}},
     .champs = {inegalite("x < 2")},
     .solution = {{2.5, "On réduit le membre de gauche\u00A0:  8 - 4 x > 0"},
                  {3.5, "8 - 4 x $r-8$n > 0 $r-8$n"},
                  {4.5, "-4 x > -8"},
                  {5.5,
                   "On divise par -4 qui est négatif\u00A0: on change le sens de l'inégalité."},
                  {7, "$F-4 x;$r-4$n; < $F-8;$r-4$n;  donc  x < 2"}}},
    {.enonce = {{3.5, "3 x + 1 - 7 x <= 9"}},
     .champs = {inegalite("x >= -2")},
     .solution = {{2.5, "On réduit le membre de gauche\u00A0:  -4 x + 1 <= 9"},
                  {3.5, "-4 x + 1 $r-1$n <= 9 $r-1$n"},
                  {4.5, "-4 x <= 8"},
                  {5.5,
                   "On divise par -4 qui est négatif\u00A0: on change le sens de l'inégalité."},
                  {7, "$F-4 x;$r-4$n; >= $F8;$r-4$n;  donc  x >= -2"}}},
};

// 95 (et 254) : l'inconnue dans les deux membres.
constexpr QuestionSaisie deuxMembres[] = {
    {.enonce = {{3.5, "5 x - 3 < 2 x + 9"}},
     .champs = {inegalite("x < 4")},
     .solution = {{2.5, "5 x - 3 $r-2 x + 3$n < 2 x + 9 $r-2 x + 3$n"},
                  {3.5, "3 x < 12"},
                  {5, "$F3 x;$r3$n; < $F12;$r3$n;  donc  x < 4"}}},
    {.enonce = {{3.5, "2 x + 7 >= 5 x - 2"}},
     .champs = {inegalite("x <= 3")},
     .solution = {{2.5, "2 x + 7 $r-5 x - 7$n >= 5 x - 2 $r-5 x - 7$n"},
                  {3.5, "-3 x >= -9"},
                  {4.5,
                   "On divise par -3 qui est négatif\u00A0: on change le sens de l'inégalité."},
                  {6, "$F-3 x;$r-3$n; <= $F-9;$r-3$n;  donc  x <= 3"}}},
    {.enonce = {{3.5, "4 x + 1 > 7 x + 3"}},
     .champs = {inegalite("x < -2/3")},
     .solution = {{2.5, "4 x + 1 $r-7 x - 1$n > 7 x + 3 $r-7 x - 1$n"},
                  {3.5, "-3 x > 2"},
                  {4.5,
                   "On divise par -3 qui est négatif\u00A0: on change le sens de l'inégalité."},
                  {6, "$F-3 x;$r-3$n; < $F2;$r-3$n;  donc  x < -$F2;3;"}}},
    {.enonce = {{3.5, "3 - x <= 2 x + 8"}},
     .champs = {inegalite("x >= -5/3")},
     .solution = {{2.5, "3 - x $r-2 x - 3$n <= 2 x + 8 $r-2 x - 3$n"},
                  {3.5, "-3 x <= 5"},
                  {4.5,
                   "On divise par -3 qui est négatif\u00A0: on change le sens de l'inégalité."},
                  {6, "$F-3 x;$r-3$n; >= $F5;$r-3$n;  donc  x >= -$F5;3;"}}},
};

// 96 : développer d'abord.
constexpr QuestionSaisie developpements[] = {
    {.enonce = {{3.5, "3(x - 2) > 2(x + 1) - 5"}},
     .champs = {inegalite("x > 3")},
     .solution =
         {{2.5,
           "On développe\u00A0:  3(x - 2) = 3 x - 6  et  2(x + 1) - 5 = 2 x + 2 - 5 = 2 x - 3"},
          {3.5, "3 x - 6 > 2 x - 3"},
          {4.5, "3 x - 6 $r-2 x + 6$n > 2 x - 3 $r-2 x + 6$n"},
          {5.5, "x > 3"}}},
    {.enonce = {{3.5, "2(3 x + 1) <= 4(x - 2)"}},
     .champs = {inegalite("x <= -5")},
     .solution = {{2.5, "On développe\u00A0:  2(3 x + 1) = 6 x + 2  et  4(x - 2) = 4 x - 8"},
                  {3.5, "6 x + 2 <= 4 x - 8"},
                  {4.5, "6 x + 2 $r-4 x - 2$n <= 4 x - 8 $r-4 x - 2$n"},
                  {5.5, "2 x <= -10"},
                  {7, "$F2 x;$r2$n; <= $F-10;$r2$n;  donc  x <= -5"}}},
    {.enonce = {{3.5, "5 - 2(x + 3) < 3(1 - x)"}},
     .champs = {inegalite("x < 4")},
     .solution = {{2.5, "On développe\u00A0:  5 - 2(x + 3) = 5 - 2 x - 6 = -2 x - 1  et  "
                        "3(1 - x) = 3 - 3 x"},
                  {3.5, "-2 x - 1 < 3 - 3 x"},
                  {4.5, "-2 x - 1 $r+ 3 x + 1$n < 3 - 3 x $r+ 3 x + 1$n"},
                  {5.5, "x < 4"}}},
    {.enonce = {{3.5, "4(2 - x) >= 3(x + 5)"}},
     .champs = {inegalite("x <= -1")},
     .solution = {{2.5, "On développe\u00A0:  4(2 - x) = 8 - 4 x  et  3(x + 5) = 3 x + 15"},
                  {3.5, "8 - 4 x >= 3 x + 15"},
                  {4.5, "8 - 4 x $r-3 x - 8$n >= 3 x + 15 $r-3 x - 8$n"},
                  {5.5, "-7 x >= 7"},
                  {6.5,
                   "On divise par -7 qui est négatif\u00A0: on change le sens de l'inégalité."},
                  {8, "$F-7 x;$r-7$n; <= $F7;$r-7$n;  donc  x <= -1"}}},
};

// 97 : multiplier par le dénominateur commun.
constexpr QuestionSaisie denominateurs[] = {
    {.enonce = {{3.5, "$Fx;2; - $Fx;3; > 1"}},
     .champs = {inegalite("x > 6")},
     .solution =
         {{2.5,
           "On multiplie les deux membres par 6 qui est positif\u00A0: le sens ne change pas."},
          {4, "$r6 *$n $Fx;2; - $r6 *$n $Fx;3; > $r6 *$n 1"},
          {5.5, "3 x - 2 x > 6"},
          {6.5, "x > 6"}}},
    {.enonce = {{3.5, "$Fx;4; + 1 <= $Fx;3;"}},
     .champs = {inegalite("x >= 12")},
     .solution =
         {{2.5,
           "On multiplie les deux membres par 12 qui est positif\u00A0: le sens ne change pas."},
          {4, "$r12 *$n $Fx;4; + $r12 *$n 1 <= $r12 *$n $Fx;3;"},
          {5.5, "3 x + 12 <= 4 x"},
          {6.5, "3 x + 12 $r-4 x - 12$n <= 4 x $r-4 x - 12$n  donc  -x <= -12"},
          {7.5, "On multiplie par -1 (négatif) et on change le sens\u00A0:  "
                "$r-1 *$n (-x) >= $r-1 *$n (-12)  donc  x >= 12"}}},
    {.enonce = {{3.5, "$F2 x;3; - $F1;2; < $Fx;6;"}},
     .champs = {inegalite("x < 1")},
     .solution =
         {{2.5,
           "On multiplie les deux membres par 6 qui est positif\u00A0: le sens ne change pas."},
          {4, "$r6 *$n $F2 x;3; - $r6 *$n $F1;2; < $r6 *$n $Fx;6;"},
          {5.5, "4 x - 3 < x"},
          {6.5, "4 x - 3 $r-x + 3$n < x $r-x + 3$n  donc  3 x < 3"},
          {8, "$F3 x;$r3$n; < $F3;$r3$n;  donc  x < 1"}}},
    {.enonce = {{3.5, "$Fx - 1;2; >= $F2 x + 1;5;"}},
     .champs = {inegalite("x >= 7")},
     .solution =
         {{2.5,
           "On multiplie les deux membres par 10 qui est positif\u00A0: le sens ne change pas."},
          {4, "$r10 *$n $Fx - 1;2; >= $r10 *$n $F2 x + 1;5;"},
          {5.5, "5(x - 1) >= 2(2 x + 1)"},
          {6.5, "5 x - 5 >= 4 x + 2"},
          {7.5, "5 x - 5 $r-4 x + 5$n >= 4 x + 2 $r-4 x + 5$n  donc  x >= 7"}}},
};

// 101 : encadrements déduits d'un encadrement de x.
constexpr QuestionSaisie encadrements[] = {
    {.enonce = {{2, "On sait que :  3 < x < 5"}, {4.5, "a.  -x    b.  10 x    c.  x + 10"}},
     .champs = {encadrement("-5 < -x < -3"), encadrement("30 < 10 x < 50"),
                encadrement("13 < x + 10 < 15")},
     .solution = {{2.5, "a.  On multiplie par -1 (négatif) et on change le sens\u00A0:  "
                        "$r-1 *$n 3 > $r-1 *$n x > $r-1 *$n 5  donc  -5 < -x < -3"},
                  {3.5, "b.  On multiplie par 10\u00A0:  $r10 *$n 3 < $r10 *$n x < $r10 *$n 5  "
                        "donc  30 < 10 x < 50"},
                  {4.5, "c.  On ajoute 10\u00A0:  3 $r+ 10$n < x $r+ 10$n < 5 $r+ 10$n  donc  "
                        "13 < x + 10 < 15"}}},
    {.enonce = {{2, "On sait que :  -2 <= x < 4"}, {4.5, "a.  2 x    b.  x - 3    c.  -3 x"}},
     .champs = {encadrement("-4 <= 2 x < 8"), encadrement("-5 <= x - 3 < 1"),
                encadrement("-12 < -3 x <= 6")},
     .solution = {{2.5, "a.  On multiplie par 2\u00A0:  $r2 *$n (-2) <= $r2 *$n x < $r2 *$n 4  "
                        "donc  -4 <= 2 x < 8"},
                  {3.5, "b.  On soustrait 3\u00A0:  -2 $r-3$n <= x $r-3$n < 4 $r-3$n  donc  "
                        "-5 <= x - 3 < 1"},
                  {4.5, "c.  On multiplie par -3 (négatif) et on change le sens\u00A0:  "
                        "$r-3 *$n (-2) >= $r-3 *$n x > $r-3 *$n 4"},
                  {5.5, "     donc  -12 < -3 x <= 6"}}},
    {.enonce = {{2, "On sait que :  1 < x <= 6"}, {4.5, "a.  $Fx;2;    b.  -x + 1    c.  2 x - 1"}},
     .champs = {encadrement("1/2 < x/2 <= 3"), encadrement("-5 <= -x + 1 < 0"),
                encadrement("1 < 2 x - 1 <= 11")},
     .solution = {{2.5, "a.  On divise par 2\u00A0:  $F1;$r2$n; < $Fx;$r2$n; <= $F6;$r2$n;  donc  "
                        "$F1;2; < $Fx;2; <= 3"},
                  {4, "b.  On multiplie par -1 (négatif) et on change le sens\u00A0:  "
                      "-1 > -x >= -6"},
                  {5, "     On ajoute 1\u00A0:  -1 $r+ 1$n > -x $r+ 1$n >= -6 $r+ 1$n  donc  "
                      "-5 <= -x + 1 < 0"},
                  {6, "c.  On multiplie par 2, puis on soustrait 1\u00A0:  2 < 2 x <= 12  donc  "
                      "1 < 2 x - 1 <= 11"}}},
};

// ---- Les lignes du registre ----

// Une inéquation de 92 à 97 (254 est la seconde entrée de 95).
constexpr Texercice inequation = {.pageCours = pageInequations,
                                  .cadre = cadreInequation,
                                  .consigne = consigneInequation,
                                  .aideSaisie = true,
                                  .aideSupegal = aideInequation};

// Kept as a named constant because two rows use it: row 95 here, and row 254 in the table, whose
// lambda changes only the index. The template is passed to reprise together with a lambda that
// sets fields on a Texercice. Because this is a constexpr initializer, any statement added to the
// lambda must remain valid in a constant expression, or the table will not compile.
constexpr Texercice inconnueDeuxMembres = reprise(inequation, [](Texercice& e) {
    e.index = 95;
    e.titre = "Inéquations avec l'inconnue dans les deux membres";
    e.bareme = 3;
    // Four questions with one inegalite field each. For example, 5 x - 3 < 2 x + 9: subtracting 2
    // x and adding 3 on both sides gives 3 x < 12, so x < 4. Three of the four questions divide by
    // -3 and reverse the sign.
    e.questions = deuxMembres;
    // multiChapitre is set nowhere else in this file, so only rows 95 and 254 carry it.
    e.multiChapitre = true;
});

// Rows are listed by ascending index, except that 254 directly follows 95. Designated initializers
// must follow the declaration order of Texercice's members, so a new field has to be written at
// its place in that order or the table will not compile. Rows with a questions table set no
// nombreQuestions. Row 103 sets 8 and rows 104 and 105 set 4, while 99 and 100 set neither. Only
// 104 and 105 give jugerReponse and the model and wrong answer callbacks, and they set no
// aideSaisie.
constexpr Texercice exercices[] = {
    {.index = 89,
     .titre = "Multiplication ou division des deux membres d'une inégalité",
     .bareme = 3,
     .pageCours = pageOrdre,
     .cadre = {7.5, 29},
     .questions = multiplication,
     .aideSaisie = true,
     .aideSupegal = aideADroite},
    {.index = 90,
     .titre = "Inégalités et opérations enchaînées",
     .bareme = 2,
     .pageCours = pageOrdre,
     .cadre = {5.5, 34},
     .questions = enchainees,
     .aideSaisie = true,
     .aideSupegal = aideSousConsigne},
    reprise(inequation,
            [](Texercice& e) {
                // Row 92 sets no bareme, so it keeps the template's, which the initializer of
                // inequation leaves unset. Each of its four questions needs a single operation on
                // both sides. For example, -3 x < 7 divided by -3 reverses the sign and gives x >
                // -7/3.
                e.index = 92;
                e.titre = "Inéquations en une étape";
                e.questions = uneEtape;
            }),
    reprise(inequation,
            [](Texercice& e) {
                // Row 93 has a mark of 2, while rows 94 to 97 use 3. Each question moves the
                // constant and then divides. For example, 2 x + 3 < 9 gives 2 x < 6 and then x <
                // 3; -5 x + 1 >= 11 gives -5 x >= 10 and then, dividing by a negative number, x <=
                // -2.
                e.index = 93;
                e.titre = "Inéquations en deux étapes";
                e.bareme = 2;
                e.questions = deuxEtapes;
            }),
    reprise(inequation,
            [](Texercice& e) {
                // Row 94 first reduces the left side. For example, 4 x - 7 + x >= 8 becomes 5 x -
                // 7 >= 8, then 5 x >= 15, then x >= 3. Two questions end by dividing by -4 and
                // reversing the sign.
                e.index = 94;
                e.titre = "Inéquations en trois étapes";
                e.bareme = 3;
                e.questions = troisEtapes;
            }),
    inconnueDeuxMembres,
    reprise(inconnueDeuxMembres, [](Texercice& e) { e.index = 254; }),
    reprise(inequation,
            [](Texercice& e) {
                // Row 96 expands both sides before isolating x. For example, 2(3 x + 1) <= 4(x -
                // 2) gives 6 x + 2 <= 4 x - 8, then 2 x <= -10, then x <= -5. Only the last
                // question, 4(2 - x) >= 3(x + 5), needs a division by a negative number, -7.
                e.index = 96;
                e.titre = "Inéquations avec des développements";
                e.bareme = 3;
                e.questions = developpements;
            }),
    reprise(inequation,
            [](Texercice& e) {
                // Row 97 multiplies both sides by a positive common denominator, which keeps the
                // sign. For example, x/2 - x/3 > 1 multiplied by 6 gives 3 x - 2 x > 6, so x > 6.
                // The escaped quotes are part of the displayed title.
                e.index = 97;
                e.titre = "Inéquations \"à mettre au même dénominateur\"";
                e.bareme = 3;
                e.questions = denominateurs;
            }),
    {.index = 99,
     .titre = "Encadrement correspondant à un arrondi",
     .cadre = cadreApproche,
     .aideSaisie = true,
     .aideSupegal = aideApproche,
     .poserEnonce = &poserArrondi,
     .donnerSolution = &solutionArrondi},
    {.index = 100,
     .titre = "Encadrement correspondant à une troncature",
     .cadre = cadreApproche,
     .aideSaisie = true,
     .aideSupegal = aideApproche,
     .poserEnonce = &poserTroncature,
     .donnerSolution = &solutionTroncature},
    {.index = 101,
     .titre = "Travailler avec un encadrement",
     .bareme = 3,
     .cadre = cadreDeduction,
     .consigne = consigneEncadrement,
     .questions = encadrements,
     .aideSaisie = true,
     .aideSupegal = aideADroite},
    {.index = 103,
     .titre = "Lecture de la représentation d'une inégalité ou d'un encadrement",
     .pageCours = pageInequations,
     .cadre = cadreLecture,
     .consigne = consigneLecture,
     .nombreQuestions = 8,
     .aideSaisie = true,
     .aideSupegal = aideLecture,
     .figure = &figureLecture,
     .poserEnonce = &poserLecture,
     .donnerSolution = &solutionLecture},
    {.index = 104,
     .titre = "Réalisation de la représentation d'une inégalité",
     .pageCours = pageInequations,
     .cadre = cadreRealisation,
     .nombreQuestions = 4,
     .figure = &figureRealisationInegalite,
     .poserEnonce = &poserRealisationInegalite,
     .jugerReponse = &jugerRealisationInegalite,
     .donnerSolution = &solutionRealisationInegalite,
     .donnerReponseModele = &modeleRealisationInegalite,
     .donnerReponseFausse = &fausseRealisationInegalite},
    {.index = 105,
     .titre = "Réalisation de la représentation d'une inégalité",
     .pageCours = pageInequations,
     .cadre = cadreRealisation,
     .nombreQuestions = 4,
     .figure = &figureRealisationEncadrement,
     .poserEnonce = &poserRealisationEncadrement,
     .jugerReponse = &jugerRealisationEncadrement,
     .donnerSolution = &solutionRealisationEncadrement,
     .donnerReponseModele = &modeleRealisationEncadrement,
     .donnerReponseFausse = &fausseRealisationEncadrement},
};

} // namespace

// The array has static storage duration and internal linkage, so the returned span of its 15 rows
// stays valid for the whole run. This span is the only way other files reach the rows.
std::span<const Texercice> exercicesInequations() {
    return exercices;
}

} // namespace exo5ch02
