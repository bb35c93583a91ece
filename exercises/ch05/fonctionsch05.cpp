/*
 * Holds the chapter 5 linear function exercises (214 to 218, plus second entries 250 and 251) as
 * constant question data. Each question gives its statement lines, the answers expected in its
 * fields and its worked solution lines; only the value tables of 217 have figures. The helpers at
 * the top build the expected answers of the yes/no and expression fields. The exercise table ties
 * each question array to its index, title, course page and frame, and exercicesFonctions hands it
 * out as a span. 215 and 216 are defined once as named entries so the table can list both them and
 * their second entries.
 */
#include "exercises/ch05/fonctionsch05.h"

#include "exercises/ch05/tableauxch05.h"
#include "exercises/commun/figurequestion.h"

namespace exo5ch05 {

namespace {

// Kind of the a. fields of 214, where the answer is O or N.
constexpr auto ouiNon = TgenreReponse::ouiNon;
// Kind of the b. fields of 218, where f(x) is written out as an expression.
constexpr auto developpee = TgenreReponse::developpee;

// Expected answer O, paired with the value 0; non below pairs N with 1. In 214, three situations
// (stylo, périmètre, voiture) expect oui, and two (taxi, aire) expect non.
constexpr ChampAttendu oui = texteEtValeur(ouiNon, "O", 0);
constexpr ChampAttendu non = texteEtValeur(ouiNon, "N", 1);

// Expected expression in the variable x. The texts given here put no space between the coefficient
// and x, as in "2,5x" or "-4x", although the solution lines show "2,5 x".
constexpr ChampAttendu fonction(const char* attendue) {
    return texteAttendu(developpee, attendue, "x");
}

// ---------------------------------------------------------------------------------------
// 214 : une situation ; a. est-ce une fonction linéaire, b. son coefficient (ou, quand elle
// ne l'est pas, une image).

constexpr QuestionSaisie situations[] = {
    {.enonce = {{.texte = "Un stylo coûte 1,20 €. On note f(x) le prix en euros de x stylos."},
                {.texte = "a. La fonction f est$-elle linéaire\u00A0? (répondre O ou N)"},
                {.texte = "b. Donner le coefficient de f."}},
     .champs = {oui, nombreAttendu(1.2)},
     .solution = {{2.5, "a. Le prix de x stylos est 1,2 * x\u00A0: f(x) = 1,2 x."},
                  {3.7, "    Le prix est proportionnel au nombre de stylos\u00A0: f est linéaire."},
                  {4.9, "b. f(x) = a x avec a = 1,2\u00A0: le coefficient de f est 1,2."}}},
    {.enonce = {{.texte = "Un taxi fait payer 3 € de prise en charge, puis 1,50 € par km."},
                {.texte = "On note f(x) le prix en euros d'une course de x km."},
                {.texte = "a. La fonction f est$-elle linéaire\u00A0? (répondre O ou N)"},
                {.texte = "b. Calculer f(10)."}},
     .champs = {non, nombreAttendu(18)},
     .solution = {{2.5, "a. f(x) = 1,5 x + 3\u00A0: à cause de la prise en charge, le prix n'est pas"},
                  {3.5, "    proportionnel au nombre de km. f n'est pas linéaire."},
                  {4.7, "b. f(10) = 1,5 * 10 + 3 = 15 + 3 = 18"}}},
    {.enonce = {{.texte = "Un carré a pour côté x cm. On note f(x) son périmètre en cm."},
                {.texte = "a. La fonction f est$-elle linéaire\u00A0? (répondre O ou N)"},
                {.texte = "b. Donner le coefficient de f."}},
     .champs = {oui, nombreAttendu(4)},
     .solution = {{2.5, "a. Le périmètre d'un carré de côté x est 4 * x\u00A0: f(x) = 4 x."},
                  {3.7, "    f est linéaire."},
                  {4.9, "b. f(x) = a x avec a = 4\u00A0: le coefficient de f est 4."}}},
    {.enonce = {{.texte = "Un carré a pour côté x cm. On note f(x) son aire en cm²."},
                {.texte = "a. La fonction f est$-elle linéaire\u00A0? (répondre O ou N)"},
                {.texte = "b. Calculer f(10)."}},
     .champs = {non, nombreAttendu(100)},
     .solution = {{2.5, "a. L'aire d'un carré de côté x est x * x\u00A0: f(x) = x²."},
                  {3.7, "    f(1) = 1 et f(2) = 4\u00A0: l'aire n'est pas proportionnelle au côté."},
                  {4.7, "    f n'est pas linéaire."},
                  {5.9, "b. f(10) = 10² = 100"}}},
    {.enonce = {{.texte = "Une voiture roule à la vitesse constante de 90 km/h. On note f(x)"},
                {.texte = "la distance en km qu'elle parcourt en x heures."},
                {.texte = "a. La fonction f est$-elle linéaire\u00A0? (répondre O ou N)"},
                {.texte = "b. Donner le coefficient de f."}},
     .champs = {oui, nombreAttendu(90)},
     .solution = {{2.5, "a. En x heures, la voiture parcourt 90 * x km\u00A0: f(x) = 90 x."},
                  {3.7, "    La distance est proportionnelle à la durée\u00A0: f est linéaire."},
                  {4.9, "b. f(x) = a x avec a = 90\u00A0: le coefficient de f est 90."}}},
};

// ---------------------------------------------------------------------------------------
// 215 et 250 : l'image d'un nombre.

constexpr QuestionSaisie images[] = {
    {.enonce = {{2, "f est la fonction linéaire de coefficient -3. Calculer f(4)."}},
     .champs = {nombreAttendu(-12)},
     .solution = {{2.5, "f(x) = -3 x     f(4) = -3 * 4 = -12"}}},
    {.enonce = {{2, "f est la fonction linéaire x $d 2,5 x. Calculer f(-6)."}},
     .champs = {nombreAttendu(-15)},
     .solution = {{2.5, "f(-6) = 2,5 * (-6) = -15"}}},
    {.enonce = {{2, "f est la fonction linéaire x $d $F2;3; x. Calculer f(9)."}},
     .champs = {nombreAttendu(6)},
     .solution = {{2.5, "f(9) = $F2;3; * 9 = $F2 * 9;3; = $F18;3; = 6"}}},
    {.enonce = {{2, "f est la fonction linéaire x $d -0,4 x. Calculer f(-15)."}},
     .champs = {nombreAttendu(6)},
     .solution = {{2.5, "f(-15) = -0,4 * (-15) = 6"}}},
    {.enonce = {{2, "f est la fonction linéaire x $d $F-5;4; x. Calculer f(6)."}},
     .champs = {nombreAttendu(-7.5)},
     .solution = {{2.5, "f(6) = $F-5;4; * 6 = $F-5 * 6;4; = $F-30;4; = $F-15;2; = -7,5"}}},
};

// ---------------------------------------------------------------------------------------
// 216 et 251 : le nombre qui a une image donnée.

constexpr QuestionSaisie antecedents[] = {
    {.enonce = {{.texte = "f est la fonction linéaire x $d 4 x."},
                {.texte = "Trouver le nombre x tel que f(x) = 28."}},
     .champs = {nombreAttendu(7)},
     .solution = {{.texte = "4 x = 28"}, {.texte = "x = $F28;4; = 7"}}},
    {.enonce = {{.texte = "f est la fonction linéaire x $d -2 x."},
                {.texte = "Trouver le nombre x tel que f(x) = 9."}},
     .champs = {nombreAttendu(-4.5)},
     .solution = {{.texte = "-2 x = 9"}, {.texte = "x = -$F9;2; = -4,5"}}},
    {.enonce = {{.texte = "f est la fonction linéaire x $d 0,5 x."},
                {.texte = "Trouver le nombre x tel que f(x) = -3."}},
     .champs = {nombreAttendu(-6)},
     .solution = {{.texte = "0,5 x = -3"}, {.texte = "x = $F-3;0,5; = -6"}}},
    {.enonce = {{.texte = "f est la fonction linéaire x $d $F3;5; x."},
                {.texte = "Trouver le nombre x tel que f(x) = 12."}},
     .champs = {nombreAttendu(20)},
     .solution = {{.texte = "$F3;5; x = 12"}, {.texte = "x = 12 $: $F3;5; = 12 * $F5;3; = $F60;3; = 20"}}},
    {.enonce = {{.texte = "f est la fonction linéaire x $d -7 x."},
                {.texte = "Trouver le nombre x tel que f(x) = 3."}},
     .champs = {nombreAttendu(-3.0 / 7)},
     .solution = {{.texte = "-7 x = 3"}, {.texte = "x = -$F3;7;"}}},
};

// ---------------------------------------------------------------------------------------
// 217 : compléter un tableau de valeurs.

constexpr QuestionSaisie tableauxValeurs[] = {
    {.enonce = {{2, "f est la fonction linéaire x $d 3 x. Compléter le tableau\u00A0:"}},
     .champs = {nombreAttendu(4), nombreAttendu(-6), nombreAttendu(15)},
     .solution = {{2.5, "3 a = 12  donc  a = $F12;3; = 4"},
                  {4.2, "b = f(-2) = 3 * (-2) = -6      c = f(5) = 3 * 5 = 15"}},
     .figure = &figureDeLaQuestion<TableauEnonce{"x\\-2\\a\\5\\f(x)\\b\\12\\c", 4, 3.4},
                                   &tableauEnonce>},
    {.enonce = {{2, "f est la fonction linéaire x $d -0,5 x. Compléter le tableau\u00A0:"}},
     .champs = {nombreAttendu(-6), nombreAttendu(-2), nombreAttendu(3.5)},
     .solution = {{2.5, "-0,5 a = 3  donc  a = -$F3;0,5; = -6"},
                  {4.2, "b = f(4) = -0,5 * 4 = -2      c = f(-7) = -0,5 * (-7) = 3,5"}},
     .figure = &figureDeLaQuestion<TableauEnonce{"x\\4\\a\\-7\\f(x)\\b\\3\\c", 4, 3.4},
                                   &tableauEnonce>},
    {.enonce = {{2, "f est la fonction linéaire x $d $F2;5; x. Compléter le tableau\u00A0:"}},
     .champs = {nombreAttendu(10), nombreAttendu(6), nombreAttendu(-1.2)},
     .solution = {{2.5, "$F2;5; a = 4  donc  a = 4 $: $F2;5; = 4 * $F5;2; = 10"},
                  {4.4, "b = f(15) = $F2;5; * 15 = $F30;5; = 6"},
                  {6.1, "c = f(-3) = $F2;5; * (-3) = $F-6;5; = -1,2"}},
     .figure = &figureDeLaQuestion<TableauEnonce{"x\\15\\-3\\a\\f(x)\\b\\c\\4", 4, 3.4},
                                   &tableauEnonce>},
};

// ---------------------------------------------------------------------------------------
// 218 : le coefficient à partir d'une image.

constexpr QuestionSaisie coefficients[] = {
    {.enonce = {{.texte = "f est une fonction linéaire telle que f(4) = 10."},
                {.texte = "a. Calculer le coefficient de f."},
                {.texte = "b. Exprimer f(x) en fonction de x."}},
     .champs = {nombreAttendu(2.5), fonction("2,5x")},
     .solution = {{2.5, "a. f(x) = a x et f(4) = 10, donc 4 a = 10 et a = $F10;4; = 2,5."},
                  {4.2, "b. f(x) = 2,5 x"}}},
    {.enonce = {{.texte = "f est une fonction linéaire telle que f(-3) = 12."},
                {.texte = "a. Calculer le coefficient de f."},
                {.texte = "b. Exprimer f(x) en fonction de x."}},
     .champs = {nombreAttendu(-4), fonction("-4x")},
     .solution = {{2.5, "a. f(x) = a x et f(-3) = 12, donc -3 a = 12 et a = -$F12;3; = -4."},
                  {4.2, "b. f(x) = -4 x"}}},
    {.enonce = {{.texte = "f est une fonction linéaire telle que f(6) = -9."},
                {.texte = "a. Calculer le coefficient de f."},
                {.texte = "b. Exprimer f(x) en fonction de x."}},
     .champs = {nombreAttendu(-1.5), fonction("-1,5x")},
     .solution = {{2.5, "a. f(x) = a x et f(6) = -9, donc 6 a = -9 et a = $F-9;6; = -1,5."},
                  {4.2, "b. f(x) = -1,5 x"}}},
    {.enonce = {{.texte = "f est une fonction linéaire telle que f(5) = 2."},
                {.texte = "a. Calculer le coefficient de f."},
                {.texte = "b. Exprimer f(x) en fonction de x."}},
     .champs = {nombreAttendu(0.4), fonction("0,4x")},
     .solution = {{2.5, "a. f(x) = a x et f(5) = 2, donc 5 a = 2 et a = $F2;5; = 0,4."},
                  {4.2, "b. f(x) = 0,4 x"}}},
};

// 215 is named so the table can list it and reprise can reuse it for 250. Each of its five
// questions has one field holding f(x) = a x computed from the statement, for example -0,4 * (-15)
// = 6. No bareme is set, so it keeps the default.
constexpr Texercice image = {.index = 215,
                             .titre = "Calculer l'image d'un nombre par une fonction linéaire",
                             .pageCours = 1042,
                             .cadre = cadreMesure,
                             .questions = images};

// 216 is named for the same reason and is reused for 251. Each answer is the given image divided
// by the coefficient, for example 12 / (3/5) = 20. The last one, -3.0 / 7, is stored as the
// nearest double, while the solution stops at the fraction -3/7.
constexpr Texercice antecedent = {
    .index = 216,
    .titre = "Trouver le nombre ayant une image donnée par une fonction linéaire",
    .pageCours = 1042,
    .cadre = cadreMesure,
    .questions = antecedents};

// 214 asks a. whether f is linear and b. either its coefficient or, for the two non-linear
// situations, f(10); for the taxi that is 1,5 * 10 + 3 = 18. In 217 each figure string lists x and
// its values, then f(x) and its images. Here a is the x whose image is given, so 3 a = 12 gives a
// = 4, and the fields keep the order a, b, c even when a is in the last column. Only 218 sets
// aideSaisie, for its expression fields. 250 and 251 come last, built by reprise from image and
// antecedent with a lambda that sets only the index.
constexpr Texercice exercices[] = {
    {.index = 214,
     .titre = "Reconnaître une fonction linéaire à partir d'une situation",
     .bareme = 2,
     .pageCours = 1042,
     .cadre = cadreMesure,
     .questions = situations},
    image,
    antecedent,
    {.index = 217,
     .titre = "Compléter un tableau de valeurs d'une fonction linéaire",
     .bareme = 3,
     .pageCours = 1042,
     .cadre = cadreMesure,
     .questions = tableauxValeurs,
     .etiquettes = Etiquettes::lettres},
    {.index = 218,
     .titre = "Calculer le coefficient d'une fonction linéaire",
     .bareme = 2,
     .pageCours = 1048,
     .cadre = cadreMesure,
     .questions = coefficients,
     .aideSaisie = true},
    reprise(image, [](Texercice& e) { e.index = 250; }),
    reprise(antecedent, [](Texercice& e) { e.index = 251; }),
};

} // namespace

// Returns a span over the static constant table, valid for the whole program; it keeps the table's
// order and ends with 250 and 251.
std::span<const Texercice> exercicesFonctions() {
    return exercices;
}

} // namespace exo5ch05
