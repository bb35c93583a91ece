/*
 * Lists six word problems that lead to a system of two equations. Each is a Texercice whose
 * consigne holds the statement lines and whose single QuestionSaisie holds the expected answers
 * and the worked solution. exercicesProblemes returns the whole table as a span. Nothing is
 * computed at run time: every expected value is written by hand and must agree with the solution
 * lines and their check. Each enonce is left empty because questions a., b. and c. are already the
 * last lines of the consigne, and the champs follow those questions in order.
 */
#include "exercises/ch07/problemesch07.h"

namespace exo5ch07 {

namespace {

using G = TgenreReponse;

// Chaque problème est une question de table : la solution choisit les inconnues, écrit le
// système, le résout par substitution ou par combinaison (opérations en rouge) et conclut.

constexpr LigneTexte enonceBibliotheque[] = {
    {.texte = "Sur un rayon de bibliothèque long de 1,30 m, on a rangé 40 livres\u00A0:"},
    {.texte = "des dictionnaires épais de 4 cm et des romans épais de 2 cm."},
    {.texte = "Le rayon est exactement rempli."},
    {.texte = "a. Combien y a$-t$-il de dictionnaires\u00A0?"},
    {.texte = "b. Combien y a$-t$-il de romans\u00A0?"}};

// The answers are 25 dictionaries and 15 novels: 25 + 15 = 40, and 4 * 25 + 2 * 15 = 130 cm, the
// shelf length once 1,30 m is converted. Both answers are typed G::entier.
constexpr QuestionSaisie bibliotheque[] = {
    {.enonce = {},
     .champs = {nombreAttendu(25, G::entier), nombreAttendu(15, G::entier)},
     .solution = {{.texte = "Soit x le nombre de dictionnaires et y celui des romans (1,30 m = 130 "
                            "cm)\u00A0:   $s2\\1.1\\-0.7\\0.7\\x + y = 40\\4 x + 2 y = 130$s"},
                  {.texte = "La première équation donne y = 40 - x\u00A0; on remplace dans la "
                            "seconde\u00A0:  4 x + 2 (40 - x) = 130"},
                  {.texte = "4 x + 2 * 40 - 2 * x = 130   donc   4 x + 80 - 2 x = 130   donc   "
                            "2 x + 80 = 130"},
                  {.texte = "a. 2 x + 80 $r-80$n = 130 $r-80$n   donc   2 x = 50   donc   x = 25"},
                  {.texte = "b. y = 40 - 25 = 15"},
                  {.texte =
                       "Il y a 25 dictionnaires et 15 romans.   Vérification\u00A0: 4 * 25 + 2 "
                       "* 15 = 130"}}},
};

constexpr LigneTexte enonceInsectes[] = {
    {.texte = "Dans une boîte, il y a 21 petites bêtes\u00A0: des insectes, qui ont"},
    {.texte = "6 pattes, et des araignées, qui en ont 8. On compte 146 pattes."},
    {.texte = "a. Combien y a$-t$-il d'insectes\u00A0?"},
    {.texte = "b. Combien y a$-t$-il d'araignées\u00A0?"}};

// The answers are 11 insects and 10 spiders: 11 + 10 = 21, and 6 * 11 + 8 * 10 = 146. Substitution
// leaves a negative coefficient, -2 x = -22, which the solution keeps as it is.
constexpr QuestionSaisie insectes[] = {
    {.enonce = {},
     .champs = {nombreAttendu(11, G::entier), nombreAttendu(10, G::entier)},
     .solution = {{.texte = "Soit x le nombre d'insectes et y celui des araignées\u00A0:   "
                            "$s2\\1.1\\-0.7\\0.7\\x + y = 21\\6 x + 8 y = 146$s"},
                  {.texte = "La première équation donne y = 21 - x\u00A0; on remplace dans la "
                            "seconde\u00A0:  6 x + 8 (21 - x) = 146"},
                  {.texte = "6 x + 8 * 21 - 8 * x = 146   donc   6 x + 168 - 8 x = 146   donc   "
                            "-2 x + 168 = 146"},
                  {.texte =
                       "a. -2 x + 168 $r-168$n = 146 $r-168$n   donc   -2 x = -22   donc   x = "
                       "11"},
                  {.texte = "b. y = 21 - 11 = 10"},
                  {.texte =
                       "Il y a 11 insectes et 10 araignées.   Vérification\u00A0: 6 * 11 + 8 * "
                       "10 = 146"}}},
};

constexpr LigneTexte enonceRectangle[] = {
    {.texte = "Un rectangle a pour périmètre 34 cm. Si on augmente sa longueur"},
    {.texte = "de 3 cm et si on diminue sa largeur de 2 cm, son aire ne change pas."},
    {.texte = "a. Quelle est sa longueur (en cm)\u00A0?"},
    {.texte = "b. Quelle est sa largeur (en cm)\u00A0?"}};

// The length is 9 and the width 8: 2 (9 + 8) = 34, and (9 + 3)(8 - 2) = 72 = 9 * 8. The x y terms
// cancel once both sides are expanded, which turns the area condition into the linear equation -2
// x + 3 y = 6.
constexpr QuestionSaisie rectangle[] = {
    {.enonce = {},
     .champs = {nombreAttendu(9, G::entier), nombreAttendu(8, G::entier)},
     .solution =
         {{.texte = "Soit x la longueur et y la largeur (en cm)\u00A0:  2 (x + y) = 34   donc  "
                    " x + y = 17"},
          {.texte = "(x + 3)(y -2) = x y   donc   x y -2 x + 3 y -6 = x y   donc   -2 x + 3 "
                    "y = 6"},
          {.texte = "On résout le système\u00A0:   $s2\\1.1\\-0.7\\0.7\\x + y = 17\\-2 x + "
                    "3 y = 6$s"},
          {.texte = "x = 17 -y\u00A0; on remplace\u00A0:  -2 (17 -y) + 3 y = 6   donc   5 y -34 "
                    "= 6   donc   5 y = 40   donc   y = 8"},
          {.texte = "a. x = 17 -8 = 9"},
          {.texte = "b. y = 8       Le rectangle mesure 9 cm sur 8 cm.   Vérification\u00A0: "
                    "12 * 6 = 9 * 8 = 72"}}},
};

constexpr LigneTexte enonceCdEtBd[] = {
    {.texte = "Paul achète 3 CD et 2 BD et paie 69 €. Julie achète 2 CD et 5 BD"},
    {.texte = "et paie 90 €. Les CD ont tous le même prix, les BD aussi."},
    {.texte = "a. Quel est le prix d'un CD (en €)\u00A0?"},
    {.texte = "b. Quel est le prix d'une BD (en €)\u00A0?"},
    {.texte = "c. Combien Marc paiera$-t$-il pour 4 CD et 3 BD (en €)\u00A0?"}};

// There are three answers, 15, 12 and 96, given with no genre, so nombreAttendu's default applies.
// This problem is solved by combination: multiplying by 5 and by -2 makes the y terms 10 y and -10
// y, which cancel in the sum 11 x = 165.
constexpr QuestionSaisie cdEtBd[] = {
    {.enonce = {},
     .champs = {nombreAttendu(15), nombreAttendu(12), nombreAttendu(96)},
     .solution = {{.texte = "Soit x le prix d'un CD et y celui d'une BD (en €)\u00A0:   "
                            "$s2\\1.1\\-0.7\\0.7\\3 x + 2 y = 69\\2 x + 5 y = 90$s"},
                  {.texte = "L'équation 1 $r* 5$n, l'équation 2 $r* (-2)$n\u00A0:   15 x + 10 y = "
                            "345   et   -4 x -10 y = -180"},
                  {.texte =
                       "a. En additionnant membre à membre\u00A0:  11 x = 165   donc   x = 15"},
                  {.texte = "b. 3 * 15 + 2 y = 69   donc   2 y = 69 -45 = 24   donc   y = 12"},
                  {.texte = "c. 4 * 15 + 3 * 12 = 60 + 36 = 96"},
                  {.texte = "Un CD coûte 15 €, une BD 12 €, et Marc paiera 96 €."}}},
};

constexpr LigneTexte enonceMusee[] = {
    {.texte = "Au musée du jouet, une famille de 2 adultes et 3 enfants a payé 20 €"},
    {.texte = "et une famille de 3 adultes et 1 enfant a payé 19,50 €."},
    {.texte = "a. Quel est le prix d'une entrée pour un adulte (en €)\u00A0?"},
    {.texte = "b. Quel est le prix d'une entrée pour un enfant (en €)\u00A0?"},
    {.texte = "c. Combien paiera un groupe de 4 adultes et 10 enfants (en €)\u00A0?"}};

// The expected values are 5.5, 3 and 52, since 2 * 5,5 + 3 * 3 = 20 and 3 * 5,5 + 3 = 19,5. The
// solution text uses a decimal comma while the expected values are C++ doubles with a point. The
// division by -7 gets a line of its own.
constexpr QuestionSaisie musee[] = {
    {.enonce = {},
     .champs = {nombreAttendu(5.5), nombreAttendu(3), nombreAttendu(52)},
     .solution = {{.texte = "Soit x le prix d'une entrée adulte et y celui d'une entrée enfant (en "
                            "€)\u00A0:   $s2\\1.1\\-0.7\\0.7\\2 x + 3 y = 20\\3 x + y = 19,5$s"},
                  {.texte =
                       "La seconde équation donne y = 19,5 -3 x\u00A0; on remplace\u00A0:  2 x "
                       "+ 3 (19,5 -3 x) = 20"},
                  {.texte = "a. 2 x + 58,5 -9 x = 20   donc   -7 x + 58,5 $r-58,5$n = 20 $r-58,5$n"
                            "   donc   -7 x = -38,5"},
                  {.texte = "   -7 x $r$: (-7)$n = -38,5 $r$: (-7)$n   donc   x = 5,5"},
                  {.texte = "b. y = 19,5 -3 * 5,5 = 19,5 -16,5 = 3"},
                  {.texte = "c. 4 * 5,5 + 10 * 3 = 22 + 30 = 52      Un adulte paie 5,50 €, un "
                            "enfant 3 €, le groupe 52 €."}}},
};

constexpr LigneTexte enonceKayak[] = {
    {.texte = "Un club de kayak possède 18 kayaks, les uns à une place,"},
    {.texte = "les autres à deux places. Quand tous les kayaks sont pleins,"},
    {.texte = "29 personnes naviguent."},
    {.texte = "a. Combien y a$-t$-il de kayaks à une place\u00A0?"},
    {.texte = "b. Combien y a$-t$-il de kayaks à deux places\u00A0?"}};

// The answers are 7 and 11. Subtracting x + y = 18 from x + 2 y = 29 removes x at once and leaves
// y = 11. No genre is given for these answers.
constexpr QuestionSaisie kayak[] = {
    {.enonce = {},
     .champs = {nombreAttendu(7), nombreAttendu(11)},
     .solution = {{.texte = "Soit x le nombre de kayaks à une place et y celui des kayaks à deux "
                            "places\u00A0:   $s2\\1.1\\-0.7\\0.7\\x + y = 18\\x + 2 y = 29$s"},
                  {.texte = "On soustrait la première équation de la seconde\u00A0:  (x + 2 y) -(x "
                            "+ y) = 29 -18   donc   y = 11"},
                  {.texte = "a. x = 18 -11 = 7"},
                  {.texte = "b. y = 11"},
                  {.texte =
                       "Le club a 7 kayaks à une place et 11 à deux places.   Vérification\u00A0: "
                       "7 + 2 * 11 = 29"}}},
};

// The indices run 305 to 307, then 309 to 311, in that order. Every entry uses cadreMesure and a
// bareme of 8, and only the first two set pageCours.
constexpr Texercice exercices[] = {
    {.index = 305,
     .titre = "Problème : Rayon de bibliothèque",
     .bareme = 8,
     .pageCours = 1069,
     .cadre = cadreMesure,
     .consigne = enonceBibliotheque,
     .questions = bibliotheque},
    {.index = 306,
     .titre = "Problème : Insectes et araignées",
     .bareme = 8,
     .pageCours = 1069,
     .cadre = cadreMesure,
     .consigne = enonceInsectes,
     .questions = insectes},
    {.index = 307,
     .titre = "Problème - Rectangle à géométrie variable",
     .bareme = 8,
     .cadre = cadreMesure,
     .consigne = enonceRectangle,
     .questions = rectangle},
    {.index = 309,
     .titre = "Brevet : CD et BD",
     .bareme = 8,
     .cadre = cadreMesure,
     .consigne = enonceCdEtBd,
     .questions = cdEtBd},
    {.index = 310,
     .titre = "Brevet : Musée du jouet",
     .bareme = 8,
     .cadre = cadreMesure,
     .consigne = enonceMusee,
     .questions = musee},
    {.index = 311,
     .titre = "Brevet : Club de Kayak",
     .bareme = 8,
     .cadre = cadreMesure,
     .consigne = enonceKayak,
     .questions = kayak},
};

} // namespace

// The span views a constexpr namespace-scope array with static storage, so it stays valid for the
// whole run.
std::span<const Texercice> exercicesProblemes() {
    return exercices;
}

} // namespace exo5ch07
