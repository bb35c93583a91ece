/*
 * Holds the chapter 1 development exercises, indices 9 to 12, as constant tables returned as one
 * span. Indices 9 to 11 share consigneDevelopper and expect one expanded, reduced expression per
 * question. Index 12 has its own three-line consigne and two answer fields per question. Long
 * solutions continue on a second line at 4.5. Each opposeProduit solution shows both methods on
 * four lines, from 2.5 to 6, and both reach the same result, such as -2 x² -7 x -3 for -(2x + 1)
 * (x + 3).
 */
#include "exercises/ch01/developpementsch01.h"

#include "exercises/ch01/consignesch01.h"

namespace exo5ch01 {

namespace {

using enum TgenreReponse;

// Course page number set as .pageCours on all four exercises of this file; the acquis exercises
// set none.
constexpr int pageDeveloppement = 1002;

// Index 9 : « Développement d'expressions diverses, série 1 ».
constexpr QuestionSaisie developpementSerie1[] = {
    {.enonce = {{3.5, "A = 3 (x + 2) + (x + 1) (x -4)"}},
     .champs = {texteAttendu(developpee, "x^2+2", "x")},
     .solution = {{2.5, "A = 3 x + 6 + x² -4 x + x -4 = x² + 2"}}},
    {.enonce = {{3.5, "A = (2 x + 1) (x + 3) -5 x"}},
     .champs = {texteAttendu(developpee, "2x^2+2x+3", "x")},
     .solution = {{2.5, "A = 2 x² + 6 x + x + 3 -5 x = 2 x² + 2 x + 3"}}},
    {.enonce = {{3.5, "A = (x + 2) (x + 5) + (x -1) (x + 3)"}},
     .champs = {texteAttendu(developpee, "2x^2+9x+7", "x")},
     .solution = {{2.5, "A = x² + 5 x + 2 x + 10 + x² + 3 x -x -3"}, {4.5, "A = 2 x² + 9 x + 7"}}},
    {.enonce = {{3.5, "A = (3 x -1) (x + 2) -(x + 4) (x -3)"}},
     .champs = {texteAttendu(developpee, "2x^2+4x+10", "x")},
     .solution = {{2.5, "A = 3 x² + 6 x -x -2 -(x² -3 x + 4 x -12)"},
                  {4.5, "A = 3 x² + 5 x -2 -x² -x + 12 = 2 x² + 4 x + 10"}}},
    {.enonce = {{3.5, "A = 2 x (x -3) -(x -5) (2 x + 1)"}},
     .champs = {texteAttendu(developpee, "3x+5", "x")},
     .solution = {{2.5, "A = 2 x² -6 x -(2 x² + x -10 x -5)"},
                  {4.5, "A = 2 x² -6 x -2 x² + 9 x + 5 = 3 x + 5"}}},
};

// Index 10 : « Développement d'expressions diverses, série 2 ».
constexpr QuestionSaisie developpementSerie2[] = {
    {.enonce = {{3.5, "A = x (3 x² -7 x + 4)"}},
     .champs = {texteAttendu(developpee, "3x^3-7x^2+4x", "x")},
     .solution = {{2.5, "A = x * 3 x² -x * 7 x + x * 4 = 3 x$03$1 -7 x² + 4 x"}}},
    {.enonce = {{3.5, "A = (x + 2) (x² -x + 3)"}},
     .champs = {texteAttendu(developpee, "x^3+x^2+x+6", "x")},
     .solution = {{2.5, "A = x$03$1 -x² + 3 x + 2 x² -2 x + 6"}, {4.5, "A = x$03$1 + x² + x + 6"}}},
    {.enonce = {{3.5, "A = (2 x -1) (x² + 3 x -2)"}},
     .champs = {texteAttendu(developpee, "2x^3+5x^2-7x+2", "x")},
     .solution = {{2.5, "A = 2 x$03$1 + 6 x² -4 x -x² -3 x + 2"},
                  {4.5, "A = 2 x$03$1 + 5 x² -7 x + 2"}}},
    {.enonce = {{3.5, "A = (a + b) (a² -a b + b²)"}},
     .champs = {texteAttendu(developpee, "a^3+b^3", "ab")},
     .solution = {{2.5, "A = a$03$1 -a² b + a b² + a² b -a b² + b$03$1"},
                  {4.5, "A = a$03$1 + b$03$1"}}},
};

// Index 11 : « Développement de l'opposé d'un produit » : deux façons de faire.
constexpr QuestionSaisie opposeProduit[] = {
    {.enonce = {{3.5, "A = -(2x + 1) (x + 3)"}},
     .champs = {texteAttendu(developpee, "-2x^2-7x-3", "x")},
     .solution =
         {{2.5, "On peut effectuer d'abord le produit : calculer a * b puis prendre son opposé."},
          {3.5, "Solution 1 : A = -(2 x² + 6 x + x + 3) = -(2 x² + 7 x + 3) = -2 x² -7 x -3"},
          {5, "On peut aussi prendre d'abord l'opposé d'un facteur."},
          {6, "Solution 2 : A = (-2 x -1) (x + 3) = -2 x² -6 x -x -3 = -2 x² -7 x -3"}}},
    {.enonce = {{3.5, "A = -(x -4) (3 x + 2)"}},
     .champs = {texteAttendu(developpee, "-3x^2+10x+8", "x")},
     .solution =
         {{2.5, "On peut effectuer d'abord le produit : calculer a * b puis prendre son opposé."},
          {3.5, "Solution 1 : A = -(3 x² + 2 x -12 x -8) = -(3 x² -10 x -8) = -3 x² + 10 x + 8"},
          {5, "On peut aussi prendre d'abord l'opposé d'un facteur."},
          {6, "Solution 2 : A = (-x + 4) (3 x + 2) = -3 x² -2 x + 12 x + 8 = -3 x² + 10 x + 8"}}},
    {.enonce = {{3.5, "A = -(2 x -5) (-x + 3)"}},
     .champs = {texteAttendu(developpee, "2x^2-11x+15", "x")},
     .solution =
         {{2.5, "On peut effectuer d'abord le produit : calculer a * b puis prendre son opposé."},
          {3.5,
           "Solution 1 : A = -(-2 x² + 6 x + 5 x -15) = -(-2 x² + 11 x -15) = 2 x² -11 x + 15"},
          {5, "On peut aussi prendre d'abord l'opposé d'un facteur."},
          {6, "Solution 2 : A = (-2 x + 5) (-x + 3) = 2 x² -6 x -5 x + 15 = 2 x² -11 x + 15"}}},
};

// Index 12 : « Développement avec 3 facteurs » : le produit des deux premiers facteurs,
// puis le produit entier.
constexpr LigneTexte consigneTroisFacteurs[] = {
    {3.5, "a. Développer et réduire le produit des deux premiers facteurs."},
    {5, "b. Utiliser la question a pour développer et réduire le produit"},
    {6.5, "    des trois facteurs."}};

constexpr QuestionSaisie troisFacteurs[] = {
    {.enonce = {{2, "On donne l'expression A = x(x + 3)(2 x -1)"}},
     .champs = {texteAttendu(developpee, "x^2+3x", "x"),
                texteAttendu(developpee, "2x^3+5x^2-3x", "x")},
     .solution =
         {{2.5, "a.  x(x + 3) = x² + 3 x"},
          {4,
           "b. Donc  A = (x² + 3 x) (2 x -1) = 2 x$03$1 -x² + 6 x² -3 x = 2 x$03$1 + 5 x² -3 x"}}},
    {.enonce = {{2, "On donne l'expression A = (x + 3)(x -3)(x + 1)"}},
     .champs = {texteAttendu(developpee, "x^2-9", "x"),
                texteAttendu(developpee, "x^3+x^2-9x-9", "x")},
     .solution = {{2.5, "a.  (x + 3)(x -3) = x² -3² = x² -9"},
                  {4, "b. Donc  A = (x² -9) (x + 1) = x$03$1 + x² -9 x -9"}}},
};

// Four entries, indices 9 to 12, all with .aideSaisie and pageDeveloppement. Index 12 has a
// .bareme of 5 instead of 3 and a larger .cadre {7, 52}, in step with its two answers and taller
// consigne.
constexpr Texercice exercices[] = {
    {.index = 9,
     .titre = "Développement d'expressions diverses, série 1",
     .bareme = 3,
     .pageCours = pageDeveloppement,
     .cadre = {4.5, 31},
     .consigne = consigneDevelopper,
     .questions = developpementSerie1,
     .aideSaisie = true},
    {.index = 10,
     .titre = "Développement d'expressions diverses, série 2",
     .bareme = 3,
     .pageCours = pageDeveloppement,
     .cadre = {4.5, 31},
     .consigne = consigneDevelopper,
     .questions = developpementSerie2,
     .aideSaisie = true},
    {.index = 11,
     .titre = "Développement de l'opposé d'un produit",
     .bareme = 3,
     .pageCours = pageDeveloppement,
     .cadre = {4.5, 31},
     .consigne = consigneDevelopper,
     .questions = opposeProduit,
     .aideSaisie = true},
    {.index = 12,
     .titre = "Développement avec 3 facteurs",
     .bareme = 5,
     .pageCours = pageDeveloppement,
     .cadre = {7, 52},
     .consigne = consigneTroisFacteurs,
     .questions = troisFacteurs,
     .aideSaisie = true},
};

} // namespace

// Returns the static table as a const span of four exercises; the span stays valid for the whole
// run, and its size follows the array.
std::span<const Texercice> exercicesDeveloppements() {
    return exercices;
}

} // namespace exo5ch01
