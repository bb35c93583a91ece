/*
 * Builds exercises 202 (raise) and 203 (cut). Each has three fixed questions with one decimal
 * answer field. Each solution first computes the percentage of the starting quantity as a fraction
 * times the base, then states the new value. Each question sets its own cadre, sized to the length
 * and number of its statement lines. exercicesPourcentages returns both entries for registration.
 */
#include "exercises/revision/pourcentages.h"

namespace revision {

namespace {

// Wraps nombreAttendu with genre decimal. For example, 13 % of 150 € is 13/100 × 150 = 19.5, so
// the new price is given as decimal(169.5). A 70 % cut of 880 ko removes 616, which leaves
// decimal(264).
constexpr ChampAttendu decimal(double valeur) {
    return nombreAttendu(valeur, TgenreReponse::decimal);
}

// 202 : le cadre de chaque énoncé suit la longueur de ses lignes.
constexpr QuestionSaisie hausses[] = {
    {.enonce = {{2, "On augmente de 13 % un prix de 150 €."}, {3, "Calculer le nouveau prix."}},
     .champs = {decimal(169.5)},
     .solution = {{2.5, "$F 13;100; * 150 = 19,5        Le prix augmente de 19,50 €."},
                  {4, "Le nouveau prix est donc 169,50 €."}},
     .cadre = {3.5, 32.5}},
    {.enonce = {{2, "Un garçon qui mesurait 1 m 40 a vu sa taille augmenter"},
                {3, "de 15 % dans l'année. Calculer sa taille actuelle en cm."}},
     .champs = {decimal(161)},
     .solution = {{2.5, "$F 15;100; * 140 = 21       La taille a augmenté de 21 cm."},
                  {4, "La taille actuelle du garçon est donc 161 cm."}},
     .cadre = {3.5, 46.5}},
    {.enonce = {{2, "Un fichier d'une taille de 350 ko a été infecté par un virus,"},
                {3, "et sa taille a augmenté de 5 %. Calculer sa nouvelle taille."}},
     .champs = {decimal(367.5)},
     .solution = {{2.5, "$F  5;100; * 350 = 17,5      La taille a augmenté de 17,5 ko."},
                  {4, "La taille du fichier infecté est 367,5 ko."}},
     .cadre = {3.5, 48.5}},
};

// 203 : l'énoncé de l'image compressée tient sur trois lignes, dans un cadre plus haut.
constexpr QuestionSaisie baisses[] = {
    {.enonce = {{2, "On diminue de 22 % un prix de 145 €."}, {3, "Calculer le nouveau prix."}},
     .champs = {decimal(113.1)},
     .solution = {{2.5, "$F 22;100; * 145 = 31,9        Le prix baisse de 31,90 €."},
                  {4, "Le nouveau prix est donc 113,10 €."}},
     .cadre = {3.5, 32.5}},
    {.enonce = {{2, "Sur un ordinateur, une image a une taille de 880 ko."},
                {3, "Une opération de compression fait réduire sa taille"},
                {4, "de 70 %. Calculer la taille de l'image compressée."}},
     .champs = {decimal(264)},
     .solution = {{2.5, "$F 70;100; * 880 = 616       La taille diminue de 616 ko."},
                  {4, "La taille de l'image compressée est donc 264 ko."}},
     .cadre = {4.5, 43}},
    {.enonce = {{2, "Une ville comptait 12 500 habitants. Sa population"},
                {3, "a baissé de 4 %. Calculer sa nouvelle population."}},
     .champs = {decimal(12000)},
     .solution = {{2.5, "$F  4;100; * 12 500 = 500       La population a baissé de 500 habitants."},
                  {4, "La ville compte donc maintenant 12 000 habitants."}},
     .cadre = {3.5, 43}},
};

// Scale 2 each. Unlike the expression and value-table exercises, neither entry has a second index
// or the multiChapitre flag.
constexpr Texercice exercices[] = {
    {.index = 202,
     .titre = "Appliquer une hausse en pourcentage",
     .bareme = 2,
     .questions = hausses},
    {.index = 203,
     .titre = "Appliquer une baisse en pourcentage",
     .bareme = 2,
     .questions = baisses},
};

} // namespace

// Returns a span over the static array: 202 first, then 203.
std::span<const Texercice> exercicesPourcentages() {
    return exercices;
}

} // namespace revision
