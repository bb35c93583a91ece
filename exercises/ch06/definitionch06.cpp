/*
 * Fixed question series for "Calculer une expression" (245) and four affine-function exercises
 * (256 to 259). Each series is a constant table of questions, each holding its statement lines,
 * its expected fields in order and its solution lines; the texts keep the renderer's $ codes as
 * they stand. Only 257 needs callbacks: poserSituation lets field b be empty when nothing is
 * expected there, and situationFausse builds a wrong answer. The exercices table ties each series
 * to its title, marks, course page and frame, and exercicesDefinition exposes it as a span.
 */
#include "exercises/ch06/definitionch06.h"

#include "core/controles/champsaisie.h"
#include "core/donneescommunes.h"

#include <string>

namespace exo5ch06 {

namespace {

using enum TgenreReponse;

// Course pages: pageDefinition goes with 256 and 257, pageImages with 258 and 259.
constexpr int pageDefinition = 1054;
constexpr int pageImages = 1058;

// ---- 245 : « Calculer une expression » (deux valeurs de x par question) ----

constexpr LigneTexte consigneCalculer[] = {
    {.texte = "Calculer la valeur de l'expression A pour chacune"},
    {.texte = "des valeurs de x données."}};

// Two fields per question, a then b; e.g. 2·4 − 3 = 5 and 2·(−1) − 3 = −5.
constexpr QuestionSaisie calculs[] = {
    {.enonce = {{.texte = "A = 2 x -3"}, {.texte = "a. pour x = 4        b. pour x = -1"}},
     .champs = {nombreAttendu(5), nombreAttendu(-5)},
     .solution = {{.texte = "a. Pour x = 4\u00A0:  A = 2 * 4 -3 = 8 -3 = 5"},
                  {.texte = "b. Pour x = -1\u00A0:  A = 2 * (-1) -3 = -2 -3 = -5"}}},
    {.enonce = {{.texte = "A = -2 x + 1"}, {.texte = "a. pour x = 3        b. pour x = -2"}},
     .champs = {nombreAttendu(-5), nombreAttendu(5)},
     .solution = {{.texte = "a. Pour x = 3\u00A0:  A = -2 * 3 + 1 = -6 + 1 = -5"},
                  {.texte = "b. Pour x = -2\u00A0:  A = -2 * (-2) + 1 = 4 + 1 = 5"}}},
    {.enonce = {{.texte = "A = $F1;3; x + 2"}, {.texte = "a. pour x = 6        b. pour x = -3"}},
     .champs = {nombreAttendu(4), nombreAttendu(1)},
     .solution = {{.texte = "a. Pour x = 6\u00A0:  A = $F1;3; * 6 + 2 = 2 + 2 = 4"},
                  {.texte = "b. Pour x = -3\u00A0:  A = $F1;3; * (-3) + 2 = -1 + 2 = 1"}}},
};

// ---- 256 : « Reconnaître une fonction affine par son expression » ----

constexpr LigneTexte consigneExpression[] = {
    {.texte = "La fonction f ci$-dessous est une fonction affine x $d a x + b."},
    {.texte = "Donner les valeurs de a et de b."}};

// Fields are a then b. The cases include a factored form (3(x + 2) gives a = 3, b = 6), a linear
// one with b = 0 and a constant one with a = 0. The fourth a is given as 1.0 / 3.
constexpr QuestionSaisie expressions[] = {
    {.enonce = {{.texte = "f : x $d 4 x -3"}},
     .champs = {nombreAttendu(4), nombreAttendu(-3)},
     .solution = {{.texte = "f(x) = 4 x -3 = 4 x + (-3)"}, {.texte = "donc  a = 4  et  b = -3"}}},
    {.enonce = {{.texte = "f : x $d 5 -2 x"}},
     .champs = {nombreAttendu(-2), nombreAttendu(5)},
     .solution = {{.texte = "f(x) = 5 -2 x = -2 x + 5"}, {.texte = "donc  a = -2  et  b = 5"}}},
    {.enonce = {{.texte = "f : x $d 3 (x + 2)"}},
     .champs = {nombreAttendu(3), nombreAttendu(6)},
     .solution = {{.texte = "f(x) = 3 (x + 2) = 3 x + 6"}, {.texte = "donc  a = 3  et  b = 6"}}},
    {.enonce = {{.texte = "f : x $d $Fx + 3;   3;"}},
     .champs = {nombreAttendu(1.0 / 3), nombreAttendu(1)},
     .solution = {{.texte = "f(x) = $Fx + 3;   3; = $Fx;3; + $F3;3; = $F1;3; x + 1"},
                  {.texte = "donc  a = $F1;3;  et  b = 1"}}},
    {.enonce = {{.texte = "f : x $d 3 x + 2 x"}},
     .champs = {nombreAttendu(5), nombreAttendu(0)},
     .solution = {{.texte = "f(x) = 3 x + 2 x = 5 x = 5 x + 0"},
                  {.texte = "donc  a = 5  et  b = 0  (f est linéaire)"}}},
    {.enonce = {{.texte = "f : x $d 4 -3 x + 3 x"}},
     .champs = {nombreAttendu(0), nombreAttendu(4)},
     .solution = {{.texte = "f(x) = 4 -3 x + 3 x = 4 = 0 x + 4"},
                  {.texte = "donc  a = 0  et  b = 4  (f est constante)"}}},
};

// ---- 257 : « Reconnaître une fonction affine à partir d'une situation » ----

constexpr LigneTexte consigneSituation[] = {
    {.texte = "a. Dire si la fonction f associée à la situation est une fonction affine "
              "(répondre O ou N)."},
    {.texte = "b. Dans l'affirmative, avec x $d a x + b, donner les valeurs de a et b."},
    {.texte = "   (a puis b, séparés par un point$-virgule\u00A0; si f n'est pas affine, laisser b "
              "vide)."}};

// Une fonction qui n'est pas affine n'a pas de réponse b : le champ reste vide.
constexpr ChampAttendu pasDeCoefficients = texteAttendu(valeursOrdonnees, "");

// Field 1 pairs the letter with a value (O with 0, N with 1); field 2 holds a;b in order with a
// decimal comma, as in "2,5;3".
constexpr QuestionSaisie situations[] = {
    {.enonce = {{.texte = "f(x) est le périmètre en cm d'un rectangle de 8 cm sur x cm."}},
     .champs = {texteEtValeur(ouiNon, "O", 0), texteAttendu(valeursOrdonnees, "2;16")},
     .solution = {{.texte = "a. f(x) = 2 (8 + x) = 2 x + 16\u00A0: f est une fonction affine."},
                  {.texte = "b. a = 2  et  b = 16"}}},
    {.enonce = {{.texte = "f(x) est l'aire en cm² d'un carré de x cm de côté."}},
     .champs = {texteEtValeur(ouiNon, "N", 1), pasDeCoefficients},
     .solution = {{.texte = "a. f(x) = x * x = x²\u00A0: f n'est pas une fonction affine."},
                  {.texte = "b. Pas de valeurs de a et b\u00A0: le champ reste vide."}}},
    {.enonce = {{.texte = "f(x) est le prix en € de x kg de pommes à 2,5 € le kg,"},
                {.texte = "avec 3 € de frais de livraison."}},
     .champs = {texteEtValeur(ouiNon, "O", 0), texteAttendu(valeursOrdonnees, "2,5;3")},
     .solution = {{.texte = "a. f(x) = 2,5 x + 3\u00A0: f est une fonction affine."},
                  {.texte = "b. a = 2,5  et  b = 3"}}},
    {.enonce = {{.texte = "f(x) est l'aire en cm² d'un rectangle de 5 cm sur x cm."}},
     .champs = {texteEtValeur(ouiNon, "O", 0), texteAttendu(valeursOrdonnees, "5;0")},
     .solution = {{.texte = "a. f(x) = 5 x = 5 x + 0\u00A0: f est une fonction affine (linéaire)."},
                  {.texte = "b. a = 5  et  b = 0"}}},
    {.enonce = {{.texte = "f(x) est la durée en heures d'un trajet de 100 km"},
                {.texte = "parcouru à la vitesse de x km/h."}},
     .champs = {texteEtValeur(ouiNon, "N", 1), pasDeCoefficients},
     .solution = {{.texte = "a. f(x) = $F100;x;\u00A0: f n'est pas une fonction affine."},
                  {.texte = "b. Pas de valeurs de a et b\u00A0: le champ reste vide."}}},
};

// Le champ b d'une fonction qui n'est pas affine est attendu vide.
void poserSituation(TdonneesCommunes& d) {
    // Field 2 may be left empty only when its expected text is empty, that is for the square area
    // and the travel time.
    d.reponseVidePermise[2] = d.reponseAttendue[2].empty();
}

// La réponse fausse : l'autre lettre au champ a, le champ b comme attendu.
void situationFausse(TdonneesCommunes& d) {
    // Each field is filled only if champReponse returns it.
    if (TchampSaisie* a = champReponse(d, 1)) {
        // Any expected text other than "O" is treated as "N", so the wrong answer becomes "O".
        const bool oui = d.reponseAttendue[1].texte() == "O";
        a->texte = std::string(oui ? "N" : "O");
    }
    if (TchampSaisie* b = champReponse(d, 2)) {
        // Field b copies the expected text (empty for a non-affine case), so only the letter makes
        // the answer wrong.
        b->texte = d.reponseAttendue[2].texte();
    }
}

// ---- 258 : « Calculer l'image d'un nombre par une fonction affine » ----

constexpr LigneTexte consigneImage[] = {{.texte = "Calculer l'image du nombre donné par la "
                                                  "fonction affine f."}};

// One field per question holding the image; e.g. 5 − 4·(−2) = 13.
constexpr QuestionSaisie images[] = {
    {.enonce = {{.texte = "f : x $d 3 x -1        Calculer f(-3)."}},
     .champs = {nombreAttendu(-10)},
     .solution = {{.texte = "f(-3) = 3 * (-3) -1 = -9 -1 = -10"}}},
    {.enonce = {{.texte = "f : x $d -2 x + 5        Calculer f(4)."}},
     .champs = {nombreAttendu(-3)},
     .solution = {{.texte = "f(4) = -2 * 4 + 5 = -8 + 5 = -3"}}},
    {.enonce = {{.texte = "f : x $d $F1;2; x + 3        Calculer f(6)."}},
     .champs = {nombreAttendu(6)},
     .solution = {{.texte = "f(6) = $F1;2; * 6 + 3 = 3 + 3 = 6"}}},
    {.enonce = {{.texte = "f : x $d 5 -4 x        Calculer f(-2)."}},
     .champs = {nombreAttendu(13)},
     .solution = {{.texte = "f(-2) = 5 -4 * (-2) = 5 + 8 = 13"}}},
    {.enonce = {{.texte = "f : x $d 0,5 x -2        Calculer f(3)."}},
     .champs = {nombreAttendu(-0.5)},
     .solution = {{.texte = "f(3) = 0,5 * 3 -2 = 1,5 -2 = -0,5"}}},
};

// ---- 259 : « Trouver le nombre ayant une image donnée par une fonction affine » ----

constexpr LigneTexte consigneAntecedent[] = {
    {.texte = "Trouver le nombre x qui a l'image donnée par la fonction affine f."}};

// The solutions subtract the constant and then divide by the coefficient; 6x − 1 = 3 gives x =
// 4/6, expected as 2.0 / 3.
constexpr QuestionSaisie antecedents[] = {
    {.enonce = {{.texte = "f : x $d 3 x -5        f(x) = 1"}},
     .champs = {nombreAttendu(2)},
     .solution = {{.texte = "f(x) = 1  donc  3 x -5 = 1"},
                  {.texte = "3 x -5 $r+ 5$n = 1 $r+ 5$n  donc  3 x = 6"},
                  {.texte = "$F3 x;$r3$n; = $F6;$r3$n;  donc  x = 2"}}},
    {.enonce = {{.texte = "f : x $d 2 x + 7        f(x) = -1"}},
     .champs = {nombreAttendu(-4)},
     .solution = {{.texte = "f(x) = -1  donc  2 x + 7 = -1"},
                  {.texte = "2 x + 7 $r-7$n = -1 $r-7$n  donc  2 x = -8"},
                  {.texte = "$F2 x;$r2$n; = $F-8;$r2$n;  donc  x = -4"}}},
    {.enonce = {{.texte = "f : x $d -4 x + 3        f(x) = 11"}},
     .champs = {nombreAttendu(-2)},
     .solution = {{.texte = "f(x) = 11  donc  -4 x + 3 = 11"},
                  {.texte = "-4 x + 3 $r-3$n = 11 $r-3$n  donc  -4 x = 8"},
                  {.texte = "$F-4 x;$r-4$n; = $F8;$r-4$n;  donc  x = -2"}}},
    {.enonce = {{.texte = "f : x $d 6 x -1        f(x) = 3"}},
     .champs = {nombreAttendu(2.0 / 3)},
     .solution = {{.texte = "f(x) = 3  donc  6 x -1 = 3"},
                  {.texte = "6 x -1 $r+ 1$n = 3 $r+ 1$n  donc  6 x = 4"},
                  {.texte = "$F6 x;$r6$n; = $F4;$r6$n;  donc  x = $F4;6; = $F2;3;"}}},
    {.enonce = {{.texte = "f : x $d $F1;2; x + 4        f(x) = 1"}},
     .champs = {nombreAttendu(-6)},
     .solution = {{.texte = "f(x) = 1  donc  $F1;2; x + 4 = 1"},
                  {.texte = "$F1;2; x + 4 $r-4$n = 1 $r-4$n  donc  $F1;2; x = -3"},
                  {.texte = "$F1;2; x $r* 2$n = -3 $r* 2$n  donc  x = -6"}}},
};

// 258 and 259 set no bareme and keep the default; 256 labels its fields with letters; 257 adds
// input help and the two callbacks.
constexpr Texercice exercices[] = {
    {.index = 245,
     .titre = "Calculer une expression",
     .bareme = 2,
     .cadre = cadreMesure,
     .consigne = consigneCalculer,
     .questions = calculs},
    {.index = 256,
     .titre = "Reconnaître une fonction affine par son expression",
     .bareme = 2,
     .pageCours = pageDefinition,
     .cadre = cadreMesure,
     .consigne = consigneExpression,
     .questions = expressions,
     .etiquettes = Etiquettes::lettres},
    {.index = 257,
     .titre = "Reconnaître une fonction affine à partir d'une situation",
     .bareme = 2,
     .pageCours = pageDefinition,
     .cadre = cadreMesure,
     .consigne = consigneSituation,
     .questions = situations,
     .aideSaisie = true,
     .poserEnonce = &poserSituation,
     .donnerReponseFausse = &situationFausse},
    {.index = 258,
     .titre = "Calculer l'image d'un nombre par une fonction affine",
     .pageCours = pageImages,
     .cadre = cadreMesure,
     .consigne = consigneImage,
     .questions = images},
    {.index = 259,
     .titre = "Trouver le nombre ayant une image donnée par une fonction affine",
     .pageCours = pageImages,
     .cadre = cadreMesure,
     .consigne = consigneAntecedent,
     .questions = antecedents},
};

} // namespace

// Span over the file's constant table.
std::span<const Texercice> exercicesDefinition() {
    return exercices;
}

} // namespace exo5ch06
