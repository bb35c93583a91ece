/*
 * Declares the registry rows of three exercise groups and returns each group as a span: the Euclid
 * algorithm exercises 187 to 189, the irreducible-fraction exercises 191 to 193 and the two exam
 * exercises 195 and 196. Only 191 carries its questions as data here. The other rows delegate
 * their statement, solution and, where set, judging and wrong-answer display to callbacks from
 * euclidech04. Rows leave fields out freely, and each omitted member takes Texercice's default.
 */
#include "exercises/ch04/algorithmech04.h"

#include "exercises/ch04/euclidech04.h"

namespace exo5ch04 {

namespace {

using enum TgenreReponse;

// Course page shared by 187, 188 and 189, kept in one constant so the three rows stay in step.
constexpr int pageEuclide = 1035;

// All three rows share the scale of 6, two-points-per-attempt scoring and a judging callback of
// their own. They differ in their callbacks and in the wrong-answer helper, which is
// restesSansZeroFinal for 188 and resteFauxAuMilieu for 187 and 189.
constexpr Texercice exercicesAlgorithme[] = {
    {.index = 187,
     .titre = "Calcul du PGCD par l'algorithme d'Euclide",
     .bareme = 6,
     .pageCours = pageEuclide,
     .etiquettes = Etiquettes::aucune,
     .poserEnonce = &poserPgcdEuclide,
     .jugerReponse = &jugerPgcdParEuclide,
     .notation = Tnotation::deuxPointsParEssai,
     .donnerSolution = &solutionPgcdEuclide,
     .donnerReponseFausse = &resteFauxAuMilieu},
    {.index = 188,
     .titre = "Calcul et quotients par le PGCD",
     .bareme = 6,
     .pageCours = pageEuclide,
     .etiquettes = Etiquettes::aucune,
     .poserEnonce = &poserQuotientsPgcd,
     .jugerReponse = &jugerQuotientsPgcd,
     .notation = Tnotation::deuxPointsParEssai,
     .donnerSolution = &solutionQuotientsPgcd,
     .donnerReponseFausse = &restesSansZeroFinal},
    {.index = 189,
     .titre = "Calcul du PGCD et diviseurs communs",
     .bareme = 6,
     .pageCours = pageEuclide,
     .etiquettes = Etiquettes::aucune,
     .poserEnonce = &poserDiviseursCommunsEuclide,
     .jugerReponse = &jugerDiviseursCommunsEuclide,
     .notation = Tnotation::deuxPointsParEssai,
     .donnerSolution = &solutionDiviseursCommunsEuclide,
     .donnerReponseFausse = &resteFauxAuMilieu},
};

// Index 191 : « Réduire une fraction avec les critères de divisibilité ». Chaque solution
// nomme le critère employé et divise numérateur et dénominateur par le même nombre.
constexpr const char* criteres191 = "en utilisant les $LPcridivi;critères de divisibilité;.";

// Each question has one fraction field, given both as the expected irreducible text and as a
// numeric value. The value is written as the unreduced quotient, which equals the reduced one:
// 105.0 / 75 = 1.4 = 7 / 5. For 7/13 and 23/9 the fraction is already irreducible, so the expected
// text is the statement's own fraction. Keep the text, the value and the statement's $F fraction
// consistent when editing.
constexpr QuestionSaisie criteres[] = {
    {.enonce = {{.texte = "Rendre la fraction  $F7;13;  irréductible"}, {.texte = criteres191}},
     .champs = {texteEtValeur(fraction, "7/13", 7.0 / 13)},
     .solution = {{.texte = "7 et 13 n'ont pas d'autre diviseur commun que 1."},
                  {.texte = "$F7;13; est déjà irréductible."}}},
    {.enonce = {{.texte = "Rendre la fraction  $F21;15;  irréductible"}, {.texte = criteres191}},
     .champs = {texteEtValeur(fraction, "7/5", 21.0 / 15)},
     .solution = {{.texte = "2 + 1 = 3  et  1 + 5 = 6\u00A0: 21 et 15 sont divisibles par 3."},
                  {.texte = "$F21;15; = $F7 * 3;5 * 3; = $F7;5;"}}},
    {.enonce = {{.texte = "Rendre la fraction  $F105;75;  irréductible"}, {.texte = criteres191}},
     .champs = {texteEtValeur(fraction, "7/5", 105.0 / 75)},
     .solution = {{.texte = "105 et 75 se terminent par 5\u00A0: ils sont divisibles par 5."},
                  {.texte = "$F105;75; = $F21 * 5;15 * 5; = $F21;15;"},
                  {.texte = "2 + 1 = 3  et  1 + 5 = 6\u00A0: 21 et 15 sont divisibles par 3."},
                  {.texte = "$F21;15; = $F7 * 3;5 * 3; = $F7;5;"}}},
    {.enonce = {{.texte = "Rendre la fraction  $F24;36;  irréductible"}, {.texte = criteres191}},
     .champs = {texteEtValeur(fraction, "2/3", 24.0 / 36)},
     .solution = {{.texte = "24 et 36 sont pairs\u00A0: ils sont divisibles par 2."},
                  {.texte = "2 + 4 = 6  et  3 + 6 = 9\u00A0: ils sont aussi divisibles par 3."},
                  {.texte = "$F24;36; = $F12 * 2;18 * 2; = $F12;18; = $F4 * 3;6 * 3; = "
                            "$F4;6; = $F2 * 2;3 * 2; = $F2;3;"}}},
    {.enonce = {{.texte = "Rendre la fraction  $F48;72;  irréductible"}, {.texte = criteres191}},
     .champs = {texteEtValeur(fraction, "2/3", 48.0 / 72)},
     .solution = {{.texte = "48 et 72 sont pairs\u00A0: ils sont divisibles par 2."},
                  {.texte =
                       "4 + 8 = 12  et  7 + 2 = 9\u00A0: ils sont aussi divisibles par 3, donc par "
                       "2 * 3 = 6."},
                  {.texte = "$F48;72; = $F8 * 6;12 * 6; = $F8;12;"},
                  {.texte = "8 et 12 sont divisibles par 4 (8 = 2 * 4  et  12 = 3 * 4)\u00A0:"},
                  {.texte = "$F8;12; = $F2 * 4;3 * 4; = $F2;3;"}}},
    {.enonce = {{.texte = "Rendre la fraction  $F23;9;  irréductible"}, {.texte = criteres191}},
     .champs = {texteEtValeur(fraction, "23/9", 23.0 / 9)},
     .solution = {{.texte = "Les diviseurs de 9 sont 1, 3 et 9."},
                  {.texte = "2 + 3 = 5\u00A0: 23 n'est pas divisible par 3, donc $F23;9; est déjà "
                            "irréductible."}}},
    {.enonce = {{.texte = "Rendre la fraction  $F207;81;  irréductible"}, {.texte = criteres191}},
     .champs = {texteEtValeur(fraction, "23/9", 207.0 / 81)},
     .solution = {{.texte = "2 + 0 + 7 = 9  et  8 + 1 = 9\u00A0: 207 et 81 sont divisibles par 9."},
                  {.texte = "$F207;81; = $F23 * 9;9 * 9; = $F23;9;"},
                  {.texte = "2 + 3 = 5\u00A0: 23 n'est pas divisible par 3, donc $F23;9; est "
                            "irréductible."}}},
    {.enonce = {{.texte = "Rendre la fraction  $F44;10;  irréductible"}, {.texte = criteres191}},
     .champs = {texteEtValeur(fraction, "22/5", 44.0 / 10)},
     .solution = {{.texte = "44 et 10 sont pairs\u00A0: ils sont divisibles par 2."},
                  {.texte = "$F44;10; = $F22 * 2;5 * 2; = $F22;5;"},
                  {.texte =
                       "22 ne se termine ni par 0 ni par 5\u00A0: $F22;5; est irréductible."}}},
};

// 191 relies on its data table and leaves bareme at its default. 192 follows the same callback
// pattern as the Euclid rows. 193 names only a statement and a solution callback, with no judging
// or scoring set here.
constexpr Texercice exercicesFraction[] = {
    {.index = 191,
     .titre = "Réduire une fraction avec les critères de divisibilité",
     .pageCours = 1036,
     .cadre = cadreMesure,
     .questions = criteres},
    {.index = 192,
     .titre = "Rendre une fraction irréductible avec le PGCD",
     .bareme = 6,
     .pageCours = 1038,
     .etiquettes = Etiquettes::aucune,
     .poserEnonce = &poserFractionEuclide,
     .jugerReponse = &jugerFractionEuclide,
     .notation = Tnotation::deuxPointsParEssai,
     .donnerSolution = &solutionFractionEuclide,
     .donnerReponseFausse = &resteFauxAuMilieu},
    {.index = 193,
     .titre = "Réduire une fraction avec la calculatrice",
     .pageCours = 1039,
     .poserEnonce = &poserFractionCalculatrice,
     .donnerSolution = &solutionFractionCalculatrice},
};

// Both exam exercises label their parts with letters and provide only a statement and a solution
// callback, with no judging callback set.
constexpr Texercice exercicesReussir[] = {
    {.index = 195,
     .titre = "PGCD et mosaïques",
     .bareme = 6,
     .etiquettes = Etiquettes::lettres,
     .poserEnonce = &poserMosaique,
     .donnerSolution = &solutionMosaique},
    {.index = 196,
     .titre = "PGCD et racine carrée",
     .bareme = 6,
     .etiquettes = Etiquettes::lettres,
     .poserEnonce = &poserPgcdRacine,
     .donnerSolution = &solutionPgcdRacine},
};

} // namespace

// Each of the three accessors returns a span over one static table, so the views stay valid for
// the whole run and never copy rows.
std::span<const Texercice> exercicesEuclide() {
    return exercicesAlgorithme;
}

std::span<const Texercice> exercicesFractions() {
    return exercicesFraction;
}

std::span<const Texercice> exercicesBrevet() {
    return exercicesReussir;
}

} // namespace exo5ch04
