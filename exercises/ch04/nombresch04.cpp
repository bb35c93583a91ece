/*
 * Defines the two « point on numbers » sorting exercises, 179 and 180. They share every callback
 * and differ only by index, title and the numbers to place. nombresAClasser chooses the right
 * table from the current exercise number, so the shared callbacks work for both.
 */
#include "exercises/ch04/nombresch04.h"

#include "core/donneescommunes.h"
#include "exercises/ch04/ensemblesch04.h"

namespace exo5ch04 {

namespace {

using enum Ensemble;

constexpr int pagePointNombres = 1033;

constexpr LigneTexte consigneClasser[] = {
    {.texte = "Placer le point bleu associé à chaque nombre dans l'ensemble qui convient."}};

// Each entry gives the text shown, the set the number belongs to and the explanation. A number's
// value decides its set, not how it is written: $F12;4; goes into entiers.
constexpr NombreAClasser nombres179[] = {
    {"-7", entiers, "-7 est un nombre entier."},
    {"2,5", decimaux, "2,5 est décimal, il n'est pas entier."},
    {"$F1;3;", rationnels, "$F1;3; = 0,333… n'a pas d'écriture décimale finie."},
    {"$42$4", irrationnels, "$42$4 n'est pas un quotient d'entiers."},
    {"$F12;4;", entiers, "$F12;4; = 3 est un nombre entier."},
    {"$~p", irrationnels, "$~p n'est pas un quotient d'entiers."},
};

constexpr NombreAClasser nombres180[] = {
    {"$416$4", entiers, "$416$4 = 4 est un nombre entier."},
    {"$F7;4;", decimaux, "$F7;4; = 1,75 est décimal, il n'est pas entier."},
    {"$F10;3;", rationnels, "$F10;3; = 3,333… n'a pas d'écriture décimale finie."},
    {"-$45$4", irrationnels, "-$45$4 n'est pas un quotient d'entiers."},
    {"0,333", decimaux, "0,333 = $F333;1000; est décimal, il n'est pas entier."},
    {"$F-8;2;", entiers, "$F-8;2; = -4 est un nombre entier."},
};

// The scale, course page, frame and every callback defined here also apply to 180.
constexpr Texercice classer179{.index = 179,
                               .titre = "Le point sur les nombres, exercice 1",
                               .bareme = 3,
                               .pageCours = pagePointNombres,
                               .cadre = cadreMesure,
                               .consigne = consigneClasser,
                               .figure = &figureEnsembles,
                               .jugerReponse = &jugerEnsembles,
                               .donnerSolution = &solutionEnsembles,
                               .donnerReponseModele = &ensemblesModele,
                               .donnerReponseFausse = &ensemblesFaux};

// 180 ne diffère de 179 que par ses nombres, que la figure lit selon l'indice.
constexpr Texercice exercices[] = {classer179, reprise(classer179, [](Texercice& e) {
                                       // The lambda changes only the index and the title;
                                       // everything else comes from classer179.
                                       e.index = 180;
                                       e.titre = "Le point sur les nombres, exercice 2";
                                   })};

} // namespace

std::span<const Texercice> exercicesNombres() {
    return exercices;
}

std::span<const NombreAClasser> nombresAClasser(const TdonneesCommunes& d) {
    // Any exercise number other than 180 gets the 179 table.
    if (d.numeroExercice == 180) {
        return nombres180;
    }
    return nombres179;
}

} // namespace exo5ch04
