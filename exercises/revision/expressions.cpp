/*
 * Builds exercise 70, « Écrire une expression », from five fixed word problems. Each problem has
 * one to three answer fields, each expecting an expression in x. Each solution line is placed on a
 * fractional line number between 2.5 and 4.9. The same exercise is listed again under index 244
 * through reprise, whose lambda changes only the index. exercicesExpressions hands both entries to
 * the revision registration.
 */
#include "exercises/revision/expressions.h"

namespace revision {

namespace {

// Une longueur ou un âge : une expression développée et réduite. Un nombre d'objets : une
// expression juste, sous toute forme non simplifiable.
constexpr ChampAttendu reduite(const char* attendue) {
    // Uses genre developpee with letter x. For example, the ladder's length 40 + 9x + 20 is
    // expected as 9x+60, and the rectangle's perimeter 2(x + 2x + 10) as 6x+20.
    return texteAttendu(TgenreReponse::developpee, attendue, "x");
}

// Same letter x, but with genre expression instead of developpee. It is used for counts such as
// the hens, 20-x, or the books of 2 cm, 35-x.
constexpr ChampAttendu nombreDeChoses(const char* attendue) {
    return texteAttendu(TgenreReponse::expression, attendue, "x");
}

// Les solutions s'arrêtent à la ligne 6 : la remarque des exercices de plusieurs chapitres
// occupe la ligne 7.
constexpr QuestionSaisie questions[] = {
    {.enonce = {{2, "Une échelle comporte 10 barreaux. Le premier à 40 cm du"},
                {3, "sol et le dernier à 20 cm de l'extrémité supérieure."},
                {4, "On appelle x l'écart (en cm) entre deux barreaux."},
                {5, "Exprimer la longueur (en cm) de cette échelle en fonction de x."}},
     .champs = {reduite("9x+60")},
     .solution = {{2.5, "Entre le premier et le dernier barreau, il y a 10 -1 = 9 écarts de x cm."},
                  {3.7, "Longueur de l'échelle (en cm)\u00A0:  40 + 9 x + 20 = 9 x + 60"}}},
    {.enonce = {{2, "Une fermière possède 20 animaux de basse$-cour,"},
                {3, "poules ou lapins. On appelle x le nombre des lapins."},
                {4, "Exprimer en fonction de x :"},
                {5, "a. Le nombre de poules"},
                {6, "b. Le nombre de pattes de l'ensemble des animaux"}},
     .champs = {nombreDeChoses("20-x"), nombreDeChoses("2x+40")},
     .solution = {{2.5, "a. Nombre de poules\u00A0:  20 -x"},
                  {3.7, "b. Un lapin a 4 pattes et une poule 2 pattes."},
                  {4.9, "    Nombre de pattes\u00A0:  4 x + 2(20 -x) = 4 x + 40 -2 x = 2 x + 40"}}},
    {.enonce = {{2, "La longueur d'un rectangle dépasse de 10 cm le double"},
                {3, "de sa largeur. On appelle x sa largeur (en cm)."},
                {4, "Exprimer en fonction de x (réduire les réponses)\u00A0:"},
                {5, "a. la longueur du rectangle (en cm)"},
                {6, "b. le périmètre du rectangle (en cm)"}},
     .champs = {reduite("2x+10"), reduite("6x+20")},
     .solution = {{2.5, "a. Longueur\u00A0:  2 x + 10"},
                  {3.7, "b. Périmètre\u00A0:  2(x + 2 x + 10) = 2(3 x + 10) = 6 x + 20"}}},
    {.enonce = {{2, "Sur une étagère, on a rangé 35 livres\u00A0: les uns ont 3 cm"},
                {3, "d'épaisseur, les autres 2 cm. On appelle x le nombre"},
                {4, "des livres de 3 cm. Exprimer en fonction de x\u00A0:"},
                {5, "a. le nombre de livres de 2 cm"},
                {6, "b. la longueur (en cm) occupée par les 35 livres (réduire)"}},
     .champs = {nombreDeChoses("35-x"), reduite("x+70")},
     .solution = {{2.5, "a. Nombre de livres de 2 cm\u00A0:  35 -x"},
                  {3.7, "b. Longueur\u00A0:  3 x + 2(35 -x) = 3 x + 70 -2 x = x + 70"}}},
    {.enonce = {{2, "Mon âge est x et mon frère a 3 ans de plus que moi."},
                {3, "Exprimer en fonction de x (réduire les réponses)\u00A0:"},
                {4, "a. mon âge dans 5 ans"},
                {5, "b. l'âge de mon frère dans 5 ans"},
                {6, "c. la somme de nos âges dans 5 ans"}},
     .champs = {reduite("x+5"), reduite("x+8"), reduite("2x+13")},
     .solution =
         {{2.5, "a. Mon âge dans 5 ans\u00A0:  x + 5"},
          {3.7, "b. Mon frère a aujourd'hui x + 3 ans\u00A0; dans 5 ans\u00A0:  x + 3 + 5 = x + 8"},
          {4.9, "c. Somme de nos âges dans 5 ans\u00A0:  x + 5 + x + 8 = 2 x + 13"}}},
};

// Scale 3, with input help on. It is flagged multiChapitre because the same questions are offered
// again under index 244.
constexpr Texercice ecrireUneExpression = {.index = 70,
                                           .titre = "Écrire une expression",
                                           .bareme = 3,
                                           .questions = questions,
                                           .aideSaisie = true,
                                           .multiChapitre = true};

// Both entries share every field except the index. The second one comes from ecrireUneExpression
// through a lambda that only sets the index to 244.
constexpr Texercice exercices[] = {
    ecrireUneExpression,
    reprise(ecrireUneExpression, [](Texercice& e) { e.index = 244; }),
};

} // namespace

// Returns a span over the static array, so it stays valid for the whole run: 70 first, then 244.
std::span<const Texercice> exercicesExpressions() {
    return exercices;
}

} // namespace revision
