/*
 * Declares two statistics exercises, 345 and 346, as constant tables and returns them as a span
 * through exercicesBrevet. Each enonce line starts with a vertical position. In 346, the gap
 * between positions 3 and 7.3 leaves room for the table vitesses346, which the question draws
 * through tableauDeLaQuestion. The expected answers are the values that the solution lines derive.
 */
#include "exercises/ch08/brevetch08.h"

#include "exercises/ch08/tableauxch08.h"
#include "exercises/ch08/tiragesch08.h"

namespace exo5ch08 {

namespace {

using enum TgenreReponse;

// Index 345 : étendue, médiane et moyenne de dix températures.
constexpr QuestionSaisie temperatures[] = {
    {.enonce = {{2, "Voici les températures, en °C, relevées à 8 h pendant dix jours\u00A0:"},
                {3, "-2   3   5   -4   0   1   4   -1   2   6"},
                {4.5, "a. Calculer l'étendue de cette série."},
                {5.5, "b. Calculer la médiane de cette série."},
                {6.5, "c. Calculer la moyenne de cette série."}},
     .champs = {nombreAttendu(10, decimal), nombreAttendu(1.5, decimal),
                nombreAttendu(1.4, decimal)},
     .solution = {{.texte = "Températures rangées\u00A0: -4   -2   -1   0   1   2   3   4   5   6"},
                  {.texte = "a. Étendue = 6 - (-4) = 10\u00A0: l'étendue est 10 °C."},
                  {.texte = "b. 10 valeurs\u00A0: la médiane est la moyenne des 5$0e$1 et 6$0e$1 "
                            "valeurs, 1 et 2\u00A0:"},
                  {.texte = "médiane = $F1 + 2;2; = 1,5"},
                  {.texte = "c. moyenne = $F-2 + 3 + 5 + (-4) + 0 + 1 + 4 + (-1) + 2 + 6;10; = "
                            "$F14;10; = 1,4"}}}};

// Index 346 : vitesses relevées par un radar, fréquences et classe de la médiane.
constexpr TableauDonnees vitesses346 = {
    .lignes = 2,
    .colonnes = 6,
    .colonne = 3,
    .ligne = 4.4,
    .largeurs = "14;9;9;9;9;10",
    .hauteurs = "1.3;1.3",
    .cellules = "Vitesse (km/h)\\[50\u00A0; 60[\\[60\u00A0; 70[\\[70\u00A0; 80[\\[80\u00A0; "
                "90[\\[90\u00A0; 100[\\  "
                "Effectif\\24\\46\\70\\40\\20"};

// Frequencies are effectif / 200 * 100, expected as the ordered list 12;23;35;20;10. With 200
// values the median lies between ranks 100 and 101. The cumulative counts 70 then 140 put both
// ranks in [70; 80[, so 70 is expected. The table gives six widths and two heights, one for each
// column and row.
constexpr QuestionSaisie vitesses[] = {
    {.enonce = {{2, "Un radar a relevé la vitesse de 200 véhicules sur une route"},
                {3, "limitée à 90 km/h\u00A0:"},
                {7.3, "a. Donner la liste des fréquences en pourcentage."},
                {9.3, "b. Donner la borne inférieure de la classe qui contient la médiane."}},
     .champs = {texteAttendu(valeursOrdonnees, "12;23;35;20;10"), nombreAttendu(70, decimal)},
     .solution =
         {{.texte = "a. Fréquence en % = $Feffectif;200; × 100\u00A0: $F24;200; × 100 = 12   "
                    "$F46;200; × 100 = 23"},
          {.texte = "$F70;200; × 100 = 35   $F40;200; × 100 = 20   $F20;200; × 100 = 10"},
          {.texte = "b. Effectifs cumulés croissants\u00A0: 24   70   140   180   200"},
          {.texte = "200 véhicules\u00A0: la médiane est entre les vitesses de rangs 100 et 101,"},
          {.texte = "dans la classe [70\u00A0; 80[ car 70 < 100 et 101 <= 140. La borne inférieure "
                    "est 70."}},
     .figure = &tableauDeLaQuestion<vitesses346>}};

// For 345, the sorted series gives a range of 6 - (-4) = 10, a median of (1 + 2) / 2 = 1,5 and a
// mean of 14 / 10 = 1,4. Only 346 sets poserEnonce.
constexpr Texercice exercices[] = {
    {.index = 345, .titre = "Températures", .bareme = 5, .questions = temperatures},
    {.index = 346,
     .titre = "Vitesses",
     .bareme = 5,
     .questions = vitesses,
     .poserEnonce = &aideListe<8.3>},
};

} // namespace

std::span<const Texercice> exercicesBrevet() {
    return exercices;
}

} // namespace exo5ch08
