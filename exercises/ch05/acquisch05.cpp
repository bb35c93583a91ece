/*
 * Holds the chapter 5 review exercises as constant data. Each question lists its statement lines,
 * the answers expected in its input fields and the lines of its worked solution. The exercise
 * table links each question array to its index, title, frame and optional instruction lines.
 * Nothing is computed at run time: exercicesAcquis hands the table out as a span. The number in
 * each text line grows from one line to the next and places the line down the frame, so the gap
 * between the two instruction lines of 199, at 2 and 6.2, is where the table figure goes.
 */
#include "exercises/ch05/acquisch05.h"

#include "exercises/ch05/tableauxch05.h"
#include "exercises/commun/figurequestion.h"

namespace exo5ch05 {

namespace {

// Answer kind for fields that take an h, min, s duration as text. In 205 such a field also carries
// the duration in seconds: 3 h 35 min 2,4 s = 10 800 + 2 100 + 2,4 = 12 902,4, and 7 h 26 min 42 s
// = 25 200 + 1 560 + 42 = 26 802.
constexpr auto duree = TgenreReponse::duree;
// Answer kind for the scale denominators of 212, which are whole numbers; the other numeric fields
// here are decimal or use nombreAttendu's own default kind.
constexpr auto entier = TgenreReponse::entier;

// Shorthand for a number expected as a decimal. The unit changes and the distances of 205 to 211
// use it, while the tables of 199 call nombreAttendu without a kind.
constexpr ChampAttendu decimal(double valeur) {
    return nombreAttendu(valeur, TgenreReponse::decimal);
}

// ---------------------------------------------------------------------------------------
// 199 : compléter un tableau de proportionnalité ; le tableau est entre les deux lignes de
// la consigne.

constexpr LigneTexte consigneTableau[] = {
    {2, "Déterminer a, b et c sachant que le tableau"},
    {6.2, "est un tableau de proportionnalité."},
};

// The three tables of 199. Each figure string lists eight cells separated by backslashes, first
// row then second row. The one column with both values gives the factor from the first row to the
// second. In the first question the column 3 over 7 gives 7/3, so a = 6 * 7/3 = 14, b = 1 * 7/3
// and c = 28 / (7/3) = 12. The fields follow the order a, b, c, whatever column each letter is in.
// Values such as 7.0 / 3 and 10.0 / 3 are stored as the nearest double, while the solution shows
// the fraction.
constexpr QuestionSaisie tableaux[] = {
    {.champs = {nombreAttendu(14), nombreAttendu(7.0 / 3), nombreAttendu(12)},
     .solution = {{2.5, "La colonne complète donne 7 $: 3 = $F7;3;\u00A0: on passe de la première"},
                  {4.2, "ligne à la seconde en multipliant par $F7;3;."},
                  {5.8, "a = 6 * $F7;3; = 14      b = 1 * $F7;3; = $F7;3;"},
                  {7.4, "c = 28 $: $F7;3; = 28 * $F3;7; = 12"}},
     .figure =
         &figureDeLaQuestion<TableauEnonce{"3\\6\\1\\c\\7\\a\\b\\28", 4, 3.4}, &tableauEnonce>},
    {.champs = {nombreAttendu(10), nombreAttendu(4.5), nombreAttendu(0.8)},
     .solution = {{2.5, "La colonne complète donne 15 $: 6 = 2,5\u00A0: on passe de la première"},
                  {3.5, "ligne à la seconde en multipliant par 2,5."},
                  {4.7, "a = 4 * 2,5 = 10      c = 2 $: 2,5 = 0,8"},
                  {5.9, "b = 11,25 $: 2,5 = 4,5"}},
     .figure =
         &figureDeLaQuestion<TableauEnonce{"4\\b\\c\\6\\a\\11,25\\2\\15", 4, 3.4}, &tableauEnonce>},
    {.champs = {nombreAttendu(1.2), nombreAttendu(45), nombreAttendu(10.0 / 3)},
     .solution = {{2.5, "La colonne complète donne 3 $: 5 = 0,6\u00A0: on passe de la première"},
                  {3.7, "ligne à la seconde en multipliant par 0,6 = $F3;5;."},
                  {5.3, "a = 2 * 0,6 = 1,2      b = 27 $: 0,6 = 45"},
                  {6.7, "c = 2 $: $F3;5; = 2 * $F5;3; = $F10;3;"}},
     .figure =
         &figureDeLaQuestion<TableauEnonce{"5\\2\\b\\c\\3\\a\\27\\2", 4, 3.4}, &tableauEnonce>},
};

// ---------------------------------------------------------------------------------------
// 205 à 208 : changements d'unités.

constexpr QuestionSaisie unitesTemps[] = {
    {.enonce = {{2, "Transformer 3 h 28 min 53 s en secondes."}},
     .champs = {decimal(12533)},
     .solution = {{2.5, "1 h = 3 600 s   et   1 min = 60 s"},
                  {3.7, "3 h 28 min 53 s = 3 * 3 600 s + 28 * 60 s + 53 s"},
                  {4.9, "3 h 28 min 53 s = 10 800 s + 1 680 s + 53 s = 12 533 s"}}},
    {.enonce = {{2, "Transformer 1 h 42 min 36 s en un nombre décimal de minutes."}},
     .champs = {decimal(102.6)},
     .solution = {{2.5, "1 h = 60 min   et   36 s = $F36;60; min = 0,6 min"},
                  {3.7, "1 h 42 min 36 s = 60 min + 42 min + 0,6 min = 102,6 min"}}},
    {.enonce = {{2, "a. Transformer 0,584 h en minutes."},
                {3, "b. Transformer 0,04 min en secondes."},
                {4, "c. Transformer 3,584 h en h, min, s"},
                {5.2, "Exemple de présentation pour la réponse c : 1 h 3 min 8,2 s"}},
     .champs = {decimal(35.04), decimal(2.4), texteEtValeur(duree, "3 h 35 min 2,4 s", 12902.4)},
     .solution = {{2.5, "a. 0,584 h = 0,584 * 60 min = 35,04 min"},
                  {3.7, "b. 0,04 min = 0,04 * 60 s = 2,4 s"},
                  {4.9, "c. 3,584 h = 3 h + 0,584 h = 3 h + 35,04 min = 3 h + 35 min + 0,04 min"},
                  {6.1, "    3,584 h = 3 h + 35 min + 2,4 s = 3 h 35 min 2,4 s"}}},
    {.enonce = {{2, "Transformer 7,445 h en h, min, s"},
                {3.2, "Exemple de présentation pour la réponse : 1 h 3 min 8,2 s"}},
     .champs = {texteEtValeur(duree, "7 h 26 min 42 s", 26802)},
     .solution = {{2.5, "0,445 h = 0,445 * 60 min = 26,7 min   et   0,7 min = 0,7 * 60 s = 42 s"},
                  {3.7, "7,445 h = 7 h + 26 min + 0,7 min = 7 h 26 min 42 s"}}},
};

// Speed conversions use 1 h = 3 600 s and 1 km = 1 000 m: 72 km/h is 72 000 / 3 600 = 20 m/s, and
// 15 m/s is 15 * 3 600 m = 54 km in one hour. Each question has a single decimal field.
constexpr QuestionSaisie unitesVitesse[] = {
    {.enonce = {{2, "Transformer 72 km/h en m/s."}},
     .champs = {decimal(20)},
     .solution = {{2.5, "72 km/h, c'est 72 000 m en 3 600 s."},
                  {3.7, "72 000 $: 3 600 = 20       72 km/h = 20 m/s"}}},
    {.enonce = {{2, "Transformer 15 m/s en km/h."}},
     .champs = {decimal(54)},
     .solution = {{2.5, "15 m/s, c'est 15 * 3 600 m = 54 000 m = 54 km en 1 h."},
                  {3.7, "15 m/s = 54 km/h"}}},
    {.enonce = {{2, "Transformer 12 m/min en km/h."}},
     .champs = {decimal(0.72)},
     .solution = {{2.5, "12 m/min, c'est 12 * 60 m = 720 m = 0,72 km en 1 h."},
                  {3.7, "12 m/min = 0,72 km/h"}}},
};

// Area conversions: each step between m², dm², cm² and mm² is a factor 100, and 1 ha = 1 hm². So
// 2,7 km² = 270 ha and 0,08 ha = 0,08 * 10 000 = 800 m².
constexpr QuestionSaisie unitesAire[] = {
    {.enonce = {{2, "Transformer 3,5 m² en cm²."}},
     .champs = {decimal(35000)},
     .solution = {{2.5, "1 m² = 100 dm² = 10 000 cm²"},
                  {3.7, "3,5 m² = 3,5 * 10 000 cm² = 35 000 cm²"}}},
    {.enonce = {{2, "Transformer 420 mm² en cm²."}},
     .champs = {decimal(4.2)},
     .solution = {{2.5, "1 cm² = 100 mm²"}, {3.7, "420 mm² = (420 $: 100) cm² = 4,2 cm²"}}},
    {.enonce = {{2, "Transformer 2,7 km² en ha."}},
     .champs = {decimal(270)},
     .solution = {{2.5, "1 km² = 100 hm² = 100 ha"}, {3.7, "2,7 km² = 2,7 * 100 ha = 270 ha"}}},
    {.enonce = {{2, "Transformer 0,08 ha en m²."}},
     .champs = {decimal(800)},
     .solution = {{2.5, "1 ha = 1 hm² = 10 000 m²"},
                  {3.7, "0,08 ha = 0,08 * 10 000 m² = 800 m²"}}},
};

// Volume conversions: each step between m³, dm³ and cm³ is a factor 1 000, and 1 L = 1 dm³. So 750
// cm³ = 0,75 L and 0,6 m³ = 600 L.
constexpr QuestionSaisie unitesVolume[] = {
    {.enonce = {{2, "Transformer 2,5 m$03$1 en dm$03$1."}},
     .champs = {decimal(2500)},
     .solution = {{2.5, "1 m$03$1 = 1 000 dm$03$1"},
                  {3.7, "2,5 m$03$1 = 2,5 * 1 000 dm$03$1 = 2 500 dm$03$1"}}},
    {.enonce = {{2, "Transformer 750 cm$03$1 en L."}},
     .champs = {decimal(0.75)},
     .solution = {{2.5, "1 L = 1 dm$03$1 = 1 000 cm$03$1"},
                  {3.7, "750 cm$03$1 = (750 $: 1 000) L = 0,75 L"}}},
    {.enonce = {{2, "Transformer 3,2 L en cm$03$1."}},
     .champs = {decimal(3200)},
     .solution = {{2.5, "1 L = 1 dm$03$1 = 1 000 cm$03$1"},
                  {3.7, "3,2 L = 3,2 * 1 000 cm$03$1 = 3 200 cm$03$1"}}},
    {.enonce = {{2, "Transformer 0,6 m$03$1 en L."}},
     .champs = {decimal(600)},
     .solution = {{2.5, "1 m$03$1 = 1 000 dm$03$1 = 1 000 L"},
                  {3.7, "0,6 m$03$1 = 0,6 * 1 000 L = 600 L"}}},
};

// ---------------------------------------------------------------------------------------
// 210 à 212 : échelles. Une échelle $F1;n; : n cm dans la réalité pour 1 cm sur la carte.
// Le cadre tient la consigne et la ligne de la question.

constexpr LigneTexte consigneDistanceReelle[] = {
    {2, "Calculer la distance réelle en km."},
    {3, "On $LPtroncarr;arrondira; si nécessaire au km près."},
};

// 210 multiplies each map distance by n, then converts the result to km. The instruction asks for
// rounding to the nearest km, so the expected value is the rounded one: 84 mm * 50 000 = 4,2 km
// gives 4, and 36 mm * 25 000 = 0,9 km gives 1. Each statement line sits at 4.5, below the two
// instruction lines at 2 and 3 that the frame also holds.
constexpr QuestionSaisie distancesReelles[] = {
    {.enonce = {{4.5, "Sur une carte à l'échelle $F1;50 000;, deux villages sont à 84 mm."}},
     .champs = {decimal(4)},
     .solution = {{2.5, "84 mm * 50 000 = 4 200 000 mm = 4 200 m = 4,2 km"},
                  {3.7, "4,2 km $= 4 km      La distance réelle est d'environ 4 km."}}},
    {.enonce = {{4.5, "Sur une carte à l'échelle $F1;1 000 000;, deux villes sont à 12 cm."}},
     .champs = {decimal(120)},
     .solution = {{2.5, "12 cm * 1 000 000 = 12 000 000 cm = 120 000 m = 120 km"},
                  {3.7, "La distance réelle est 120 km."}}},
    {.enonce = {{4.5, "Sur une carte à l'échelle $F1;250 000;, deux villes sont à 4,4 cm."}},
     .champs = {decimal(11)},
     .solution = {{2.5, "4,4 cm * 250 000 = 1 100 000 cm = 11 000 m = 11 km"},
                  {3.7, "La distance réelle est 11 km."}}},
    {.enonce = {{4.5, "Sur une carte à l'échelle $F1;200 000;, deux villes sont à 7,5 cm."}},
     .champs = {decimal(15)},
     .solution = {{2.5, "7,5 cm * 200 000 = 1 500 000 cm = 15 000 m = 15 km"},
                  {3.7, "La distance réelle est 15 km."}}},
    {.enonce = {{4.5, "Sur une carte à l'échelle $F1;25 000;, deux fermes sont à 36 mm."}},
     .champs = {decimal(1)},
     .solution = {{2.5, "36 mm * 25 000 = 900 000 mm = 900 m = 0,9 km"},
                  {3.7, "0,9 km $= 1 km      La distance réelle est d'environ 1 km."}}},
    {.enonce = {{4.5, "Sur une carte à l'échelle $F1;1 500 000;, deux villes sont à 6,8 cm."}},
     .champs = {decimal(102)},
     .solution = {{2.5, "6,8 cm * 1 500 000 = 10 200 000 cm = 102 000 m = 102 km"},
                  {3.7, "La distance réelle est 102 km."}}},
};

// 211 has a single instruction line, so its statements start higher, at 3.5.
constexpr LigneTexte consigneDistanceCarte[] = {
    {2, "Calculer en cm la distance sur la carte."},
};

// 211 reverses 210: it converts the real distance to cm and divides it by n. For example, 4,5 km =
// 450 000 cm and 450 000 / 25 000 = 18. No rounding is asked, so 2,4 km at 1/50 000 gives the
// decimal 4,8.
constexpr QuestionSaisie distancesCarte[] = {
    {.enonce = {{3.5, "Deux villes sont à 15 km. La carte est à l'échelle $F1;100 000;."}},
     .champs = {decimal(15)},
     .solution = {{2.5, "15 km = 1 500 000 cm"},
                  {3.7, "1 500 000 cm $: 100 000 = 15 cm    Sur la carte, la distance est 15 cm."}}},
    {.enonce = {{3.5, "Deux villages sont à 4,5 km. La carte est à l'échelle $F1;25 000;."}},
     .champs = {decimal(18)},
     .solution = {{2.5, "4,5 km = 450 000 cm"},
                  {3.7, "450 000 cm $: 25 000 = 18 cm    Sur la carte, la distance est 18 cm."}}},
    {.enonce = {{3.5, "Deux villes sont à 240 km. La carte est à l'échelle $F1;2 000 000;."}},
     .champs = {decimal(12)},
     .solution = {{2.5, "240 km = 24 000 000 cm"},
                  {3.7, "24 000 000 cm $: 2 000 000 = 12 cm    Sur la carte, la distance est 12 cm."}}},
    {.enonce = {{3.5, "Deux maisons sont à 800 m. Le plan est à l'échelle $F1;10 000;."}},
     .champs = {decimal(8)},
     .solution = {{2.5, "800 m = 80 000 cm"},
                  {3.7, "80 000 cm $: 10 000 = 8 cm    Sur le plan, la distance est 8 cm."}}},
    {.enonce = {{3.5, "Deux villes sont à 37,5 km. La carte est à l'échelle $F1;250 000;."}},
     .champs = {decimal(15)},
     .solution = {{2.5, "37,5 km = 3 750 000 cm"},
                  {3.7, "3 750 000 cm $: 250 000 = 15 cm    Sur la carte, la distance est 15 cm."}}},
    {.enonce = {{3.5, "Deux villages sont à 2,4 km. La carte est à l'échelle $F1;50 000;."}},
     .champs = {decimal(4.8)},
     .solution = {{2.5, "2,4 km = 240 000 cm"},
                  {3.7, "240 000 cm $: 50 000 = 4,8 cm    Sur la carte, la distance est 4,8 cm."}}},
};

// 212 asks for n itself; this line shows the scale written as the fraction 1/n.
constexpr LigneTexte consigneEchelle[] = {
    {2, "L'échelle s'écrit $F1;n;. Calculer n."},
};

// Each n is the real distance in cm divided by the map distance in cm: 1,4 km = 140 000 cm and 140
// 000 / 7 = 20 000. The fields take the kind entier, and every n here comes out whole, including 5
// km over 2,5 cm, which gives 200 000.
constexpr QuestionSaisie echelles[] = {
    {.enonce = {{3.7, "Sur une carte, 5 cm représentent 2 km dans la réalité."}},
     .champs = {nombreAttendu(40000, entier)},
     .solution = {{2.5, "2 km = 200 000 cm      200 000 $: 5 = 40 000"},
                  {3.7, "1 cm sur la carte représente 40 000 cm\u00A0: l'échelle est $F1;40 000;."}}},
    {.enonce = {{3.7, "Sur une carte, 8 cm représentent 20 km dans la réalité."}},
     .champs = {nombreAttendu(250000, entier)},
     .solution = {{2.5, "20 km = 2 000 000 cm      2 000 000 $: 8 = 250 000"},
                  {3.7, "1 cm sur la carte représente 250 000 cm\u00A0: l'échelle est $F1;250 000;."}}},
    {.enonce = {{3.7, "Sur un plan, 3 cm représentent 450 m dans la réalité."}},
     .champs = {nombreAttendu(15000, entier)},
     .solution = {{2.5, "450 m = 45 000 cm      45 000 $: 3 = 15 000"},
                  {3.7, "1 cm sur le plan représente 15 000 cm\u00A0: l'échelle est $F1;15 000;."}}},
    {.enonce = {{3.7, "Sur une carte, 12 cm représentent 60 km dans la réalité."}},
     .champs = {nombreAttendu(500000, entier)},
     .solution = {{2.5, "60 km = 6 000 000 cm      6 000 000 $: 12 = 500 000"},
                  {3.7, "1 cm sur la carte représente 500 000 cm\u00A0: l'échelle est $F1;500 000;."}}},
    {.enonce = {{3.7, "Sur une carte, 2,5 cm représentent 5 km dans la réalité."}},
     .champs = {nombreAttendu(200000, entier)},
     .solution = {{2.5, "5 km = 500 000 cm      500 000 $: 2,5 = 200 000"},
                  {3.7, "1 cm sur la carte représente 200 000 cm\u00A0: l'échelle est $F1;200 000;."}}},
    {.enonce = {{3.7, "Sur une carte, 7 cm représentent 1,4 km dans la réalité."}},
     .champs = {nombreAttendu(20000, entier)},
     .solution = {{2.5, "1,4 km = 140 000 cm      140 000 $: 7 = 20 000"},
                  {3.7, "1 cm sur la carte représente 20 000 cm\u00A0: l'échelle est $F1;20 000;."}}},
};

// The table handed to the registry, one entry per exercise, in increasing index order. 199, 205
// and 206 set a scale of marks; 207 to 212 leave bareme, like every omitted field, at its default.
// Only 199 sets letter labels, matching its fields a, b, c. 205 to 208 use cadreMesure with no
// instruction lines, while 210 to 212 give their own frame and an instruction array.
constexpr Texercice exercices[] = {
    {.index = 199,
     .titre = "Compléter un tableau de proportionnalité",
     .bareme = 3,
     .cadre = cadreMesure,
     .consigne = consigneTableau,
     .questions = tableaux,
     .etiquettes = Etiquettes::lettres},
    {.index = 205,
     .titre = "Changement d'unité de temps",
     .bareme = 2,
     .cadre = cadreMesure,
     .questions = unitesTemps},
    {.index = 206,
     .titre = "Changement d'unité de vitesse",
     .bareme = 2,
     .cadre = cadreMesure,
     .questions = unitesVitesse},
    {.index = 207, .titre = "Changement d'unité d'aire", .cadre = cadreMesure, .questions = unitesAire},
    {.index = 208,
     .titre = "Changement d'unité de volume",
     .cadre = cadreMesure,
     .questions = unitesVolume},
    {.index = 210,
     .titre = "Échelles : calculer une distance réelle",
     .cadre = {5, 52},
     .consigne = consigneDistanceReelle,
     .questions = distancesReelles},
    {.index = 211,
     .titre = "Échelles : calculer une distance sur la carte",
     .cadre = {4.1, 52},
     .consigne = consigneDistanceCarte,
     .questions = distancesCarte},
    {.index = 212,
     .titre = "Échelles : calculer une échelle",
     .cadre = {4, 48},
     .consigne = consigneEchelle,
     .questions = echelles},
};

} // namespace

// The span covers the constant array, which has static storage, so the span stays valid for the
// whole program.
std::span<const Texercice> exercicesAcquis() {
    return exercices;
}

} // namespace exo5ch05
