/*
 * Declares nine fixed word problems with no random draw: scaling in space, compound quantities,
 * and two exam problems. Each QuestionSaisie holds the statement lines, then the expected answer
 * of each field in the order of questions a, b, c. It ends with solution lines, each paired with a
 * growing position number. Each Texercice names one such array through questions rather than
 * through poser and solution functions. The figures in each solution text must agree with the
 * values in champs, since both are written by hand.
 */
#include "exercises/ch05/problemesch05.h"

namespace exo5ch05 {

namespace {

// Shorthand for an expected decimal answer; being constexpr, it lets the tables below be built at
// compile time.
constexpr ChampAttendu decimal(double valeur) {
    return nombreAttendu(valeur, TgenreReponse::decimal);
}

// At scale 2/3, lengths are multiplied by 2/3, areas by 4/9 and volumes by 8/27. So 15 gives 10,
// 54 gives 24 and 270 gives 80, the three fields.
constexpr QuestionSaisie pyramide[] = {
    {.enonce = {{.texte = "Une pyramide a pour hauteur 15 cm, l'aire de sa base est 54 cm²"},
                {.texte = "et son volume 270 cm$03$1. On la réduit à l'échelle $F2;3;."},
                {.texte = "Calculer pour la pyramide réduite\u00A0:"},
                {.texte = "a. sa hauteur en cm\u00A0;  b. l'aire de sa base en cm²\u00A0;"},
                {.texte = "c. son volume en cm$03$1."}},
     .champs = {decimal(10), decimal(24), decimal(80)},
     .solution = {{2.5, "a. Les longueurs sont multipliées par $F2;3;\u00A0: 15 * $F2;3; = 10   la "
                        "hauteur est 10 cm."},
                  {4.4, "b. Les aires sont multipliées par $($F2;3;$)² = $F4;9;\u00A0: 54 * $F4;9; "
                        "= 24   l'aire de la base est 24 cm²."},
                  {6.3, "c. Les volumes sont multipliés par $($F2;3;$)$03$1 = $F8;27;\u00A0: 270 * "
                        "$F8;27; = 80   le volume est 80 cm$03$1."}}},
};

// 240 * 150 = 36 000 m², which is 3.6 ha at 10 000 m² per hectare. 12 mm is 0.012 m, so 36 000 *
// 0.012 = 432 m³.
constexpr QuestionSaisie aireVolume[] = {
    {.enonce = {{.texte = "Un champ rectangulaire mesure 240 m sur 150 m."},
                {.texte = "a. Calculer son aire en hectares."},
                {.texte = "b. Il est tombé 12 mm de pluie sur ce champ."},
                {.texte = "    Calculer en m$03$1 le volume d'eau tombé sur le champ."}},
     .champs = {decimal(3.6), decimal(432)},
     .solution = {{2.5, "a. 240 m * 150 m = 36 000 m²       1 ha = 10 000 m²"},
                  {3.7, "    36 000 m² = 3,6 ha"},
                  {4.9, "b. 12 mm = 0,012 m       36 000 m² * 0,012 m = 432 m$03$1"},
                  {6.1, "    Il est tombé 432 m$03$1 d'eau sur le champ."}}},
};

// 2 h 15 min = 135 min and 12 * 135 = 1 620 L. Then 1.5 m³ = 1 500 L and 1 500 / 12 = 125 min.
constexpr QuestionSaisie debit[] = {
    {.enonce = {{.texte = "Un robinet a un débit de 12 L/min."},
                {.texte = "a. Quel volume d'eau, en L, coule en 2 h 15 min\u00A0?"},
                {.texte =
                     "b. Combien de minutes faut$-il pour remplir une cuve de 1,5 m$03$1\u00A0?"}},
     .champs = {decimal(1620), decimal(125)},
     .solution = {{2.5, "a. 2 h 15 min = 2 * 60 min + 15 min = 135 min"},
                  {3.7, "    12 L/min * 135 min = 1 620 L"},
                  {4.9, "b. 1,5 m$03$1 = 1 500 dm$03$1 = 1 500 L"},
                  {6.1, "    1 500 L $: 12 L/min = 125 min"}}},
};

// A cube of 4 cm holds 64 cm³, and 64 * 2.7 = 172.8 g. Then 1 350 g / 2.7 = 500 cm³.
constexpr QuestionSaisie masseVolumique[] = {
    {.enonce = {{.texte = "La masse volumique de l'aluminium est 2,7 g/cm$03$1."},
                {.texte = "a. Calculer en g la masse d'un cube d'aluminium de 4 cm d'arête."},
                {.texte = "b. Calculer en cm$03$1 le volume d'une pièce d'aluminium de 1,35 kg."}},
     .champs = {decimal(172.8), decimal(500)},
     .solution = {{2.5, "a. Volume du cube\u00A0: 4 cm * 4 cm * 4 cm = 64 cm$03$1"},
                  {3.7, "    Masse\u00A0: 2,7 g/cm$03$1 * 64 cm$03$1 = 172,8 g"},
                  {4.9, "b. 1,35 kg = 1 350 g"},
                  {6.1, "    Volume\u00A0: 1 350 g $: 2,7 g/cm$03$1 = 500 cm$03$1"}}},
};

// Each answer is a product of load and distance: 180 * 950 = 171 000 and 12 * 350 = 4 200.
constexpr QuestionSaisie transports[] = {
    {.enonce = {{.texte = "a. Un avion transporte 180 passagers sur un vol de 950 km."},
                {.texte = "    Calculer le nombre de voyageurs$-kilomètres de ce vol."},
                {.texte = "b. Un camion transporte 12 t de marchandises sur 350 km."},
                {.texte = "    Calculer le nombre de tonnes$-kilomètres de ce transport."}},
     .champs = {decimal(171000), decimal(4200)},
     .solution = {{2.5, "a. 180 voyageurs * 950 km = 171 000 voyageurs$-kilomètres"},
                  {3.7, "b. 12 t * 350 km = 4 200 tonnes$-kilomètres"}}},
};

// A single field: 1.5 kW for 10/3 h gives 15/3 = 5 kWh.
constexpr QuestionSaisie energie[] = {
    {.enonce = {{.texte = "Un radiateur de 1 500 W fonctionne pendant 3 h 20 min."},
                {.texte = "Calculer en kWh l'énergie électrique consommée."}},
     .champs = {decimal(5)},
     .solution =
         {{2.5,
           "1 500 W = 1,5 kW       3 h 20 min = 3 h + $F20;60; h = 3 h + $F1;3; h = $F10;3; h"},
          {4.2, "1,5 kW * $F10;3; h = $F1,5 * 10;3; kWh = $F15;3; kWh = 5 kWh"},
          {5.9, "Le radiateur consomme 5 kWh."}}},
};

// 45 km in 1.5 h gives 30 km/h. Then 12 km at 30 km/h takes 0.4 h, which is 24 min.
constexpr QuestionSaisie vitesse[] = {
    {.enonce = {{.texte = "Un cycliste parcourt 45 km en 1 h 30 min."},
                {.texte = "a. Calculer sa vitesse moyenne en km/h."},
                {.texte = "b. À cette vitesse, combien de minutes met$-il pour parcourir 12 km\u00A0?"}},
     .champs = {decimal(30), decimal(24)},
     .solution = {{2.5, "a. 1 h 30 min = 1,5 h       45 km $: 1,5 h = 30 km/h"},
                  {3.7, "b. 12 km $: 30 km/h = 0,4 h       0,4 h = 0,4 * 60 min = 24 min"}}},
};

// The duration is computed by borrowing an hour: 12 h 12 min - 9 h 42 min = 2 h 30 min = 2.5 h,
// and 340 / 2.5 = 136.
constexpr QuestionSaisie brevetVitesse[] = {
    {.enonce = {{.texte = "Un train part à 9 h 42 min et arrive à 12 h 12 min,"},
                {.texte = "après avoir parcouru 340 km."},
                {.texte = "a. Donner la durée du trajet en heures (nombre décimal)."},
                {.texte = "b. Calculer la vitesse moyenne du train en km/h."}},
     .champs = {decimal(2.5), decimal(136)},
     .solution = {{2.5,
                   "a. 12 h 12 min = 11 h 72 min  (1 h = 60 min, et 60 min + 12 min = 72 min)"},
                  {3.7,
                   "    11 h 72 min - 9 h 42 min = 2 h 30 min       30 min = $F30;60; h = 0,5 h"},
                  {5.1, "    Le trajet dure 2 h 30 min = 2,5 h."},
                  {6.3, "b. 340 km $: 2,5 h = 136 km/h"}}},
};

// A reduction of 30 on 120 is 25 %. A further 5 % of 90 is 4.5, leaving 85.5, which the last
// solution line writes as 85,50 €.
constexpr QuestionSaisie brevetPourcentages[] = {
    {.enonce =
         {{.texte = "Un lecteur de DVD coûtait 120 €. Pendant les soldes, il est vendu 90 €."},
          {.texte = "a. Calculer le pourcentage de la réduction."},
          {.texte = "b. Avec sa carte de fidélité, un client obtient une réduction"},
          {.texte =
               "    supplémentaire de 5 % sur le prix soldé. Combien paiera$-t$-il (en €)\u00A0?"}},
     .champs = {decimal(25), decimal(85.5)},
     .solution =
         {{2.5, "a. 120 - 90 = 30\u00A0; $F 30;120; * 100 = 25\u00A0; la réduction est de 25 %."},
          {4.2, "b. 90 - $F  5;100; * 90 = 90 - 4,5 = 85,5"},
          {5.6, "   Le client paiera le lecteur 85,50 €"}}},
};

// Every entry uses cadreMesure and names its question array. Entries 240 and 241 set no pageCours.
constexpr Texercice exercices[] = {
    {.index = 231,
     .titre = "Utiliser un agrandissement, une réduction dans l'espace",
     .bareme = 4,
     .pageCours = 1045,
     .cadre = cadreMesure,
     .questions = pyramide},
    {.index = 233,
     .titre = "Grandeurs composées : aire et volume",
     .bareme = 4,
     .pageCours = 1046,
     .cadre = cadreMesure,
     .questions = aireVolume},
    {.index = 234,
     .titre = "Grandeurs composées : débit",
     .bareme = 4,
     .pageCours = 1046,
     .cadre = cadreMesure,
     .questions = debit},
    {.index = 235,
     .titre = "Grandeurs composées : masse volumique",
     .bareme = 4,
     .pageCours = 1046,
     .cadre = cadreMesure,
     .questions = masseVolumique},
    {.index = 236,
     .titre = "Grandeurs composées : unités utilisées dans les transports",
     .bareme = 4,
     .pageCours = 1046,
     .cadre = cadreMesure,
     .questions = transports},
    {.index = 237,
     .titre = "Grandeurs composées : énergie électrique",
     .bareme = 2,
     .pageCours = 1046,
     .cadre = cadreMesure,
     .questions = energie},
    {.index = 238,
     .titre = "Grandeurs composées : vitesse",
     .bareme = 4,
     .pageCours = 1046,
     .cadre = cadreMesure,
     .questions = vitesse},
    {.index = 240,
     .titre = "Brevet - Vitesse",
     .bareme = 2,
     .cadre = cadreMesure,
     .questions = brevetVitesse},
    {.index = 241,
     .titre = "Brevet - Pourcentages",
     .bareme = 3,
     .cadre = cadreMesure,
     .questions = brevetPourcentages},
};

} // namespace

// Span over the constant table.
std::span<const Texercice> exercicesProblemes() {
    return exercices;
}

} // namespace exo5ch05
