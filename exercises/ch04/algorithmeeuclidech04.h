#pragma once

// L'algorithme d'Euclide tel que l'élève l'écrit : la suite des divisions euclidiennes
// (dividende = diviseur × quotient + reste), du couple (a ; b) jusqu'au reste nul, et le
// tirage des couples des exercices sous contraintes sur le PGCD et le nombre de divisions.

#include <cstdint>
#include <vector>

namespace exo5ch04 {

struct DivisionEuclide {
    std::int64_t dividende = 0;
    std::int64_t diviseur = 0;
    std::int64_t quotient = 0;
    std::int64_t reste = 0;
};

// Les divisions de l'algorithme, le plus grand des deux nombres divisé par l'autre, puis le
// diviseur par le reste, jusqu'au reste nul compris. Vide si l'un des nombres n'est pas
// strictement positif (aucune division par zéro).
std::vector<DivisionEuclide> divisionsEuclide(std::int64_t a, std::int64_t b);

// Le nombre de divisions : celui des restes de la liste que tape l'élève, 0 final compris.
int nombreDivisionsEuclide(std::int64_t a, std::int64_t b);

// Un couple tiré, son PGCD et son nombre de divisions.
struct CoupleTire {
    std::int64_t a = 0;
    std::int64_t b = 0;
    std::int64_t pgcd = 0;
    int divisions = 0;
};

// Les contraintes d'un tirage : a dans [aMin, aMin + aPlage), b dans [bMin, bMin + bPlage),
// le PGCD dans [pgcdMin, pgcdMax], le nombre de divisions dans [divisionsMin,
// divisionsMax], et a / PGCD comme b / PGCD au moins reduitMin (2 écarte une fraction
// réduite à 1/2 ou un motif d'un seul carré).
struct ContraintesCouple {
    std::int64_t aMin;
    std::int64_t aPlage;
    std::int64_t bMin;
    std::int64_t bPlage;
    std::int64_t pgcdMin = 1;
    std::int64_t pgcdMax = 1'000'000'000;
    int divisionsMin = 1;
    int divisionsMax = 100;
    std::int64_t reduitMin = 1;
};

// Tire des couples jusqu'à en trouver un qui satisfait les contraintes (une large part des
// couples les satisfait ; après 100 000 essais, le dernier tiré est gardé tel quel).
CoupleTire tirerCouple(const ContraintesCouple& c);

// Les contraintes des exercices : 187 (6 à 8 divisions), 188 et 192 (PGCD > 10, 5 à 8
// divisions), 189 (20 < PGCD < 100, 5 à 8 divisions), 193 (PGCD > 10, fraction réduite
// dont aucun terme ne vaut 1), 195 (PGCD ≥ 20, au plus 6 divisions, au moins 2 carrés de
// chaque couleur par motif).
inline constexpr ContraintesCouple couple187{.aMin = 30000,
                                             .aPlage = 40000,
                                             .bMin = 10000,
                                             .bPlage = 19000,
                                             .divisionsMin = 6,
                                             .divisionsMax = 8};
inline constexpr ContraintesCouple couple188{.aMin = 30000,
                                             .aPlage = 40000,
                                             .bMin = 10000,
                                             .bPlage = 19000,
                                             .pgcdMin = 11,
                                             .divisionsMin = 5,
                                             .divisionsMax = 8};
inline constexpr ContraintesCouple couple189{.aMin = 30000,
                                             .aPlage = 40000,
                                             .bMin = 10000,
                                             .bPlage = 19000,
                                             .pgcdMin = 21,
                                             .pgcdMax = 99,
                                             .divisionsMin = 5,
                                             .divisionsMax = 8};
inline constexpr ContraintesCouple couple193{
    .aMin = 1000, .aPlage = 1990, .bMin = 3000, .bPlage = 1990, .pgcdMin = 11, .reduitMin = 2};
inline constexpr ContraintesCouple couple195{.aMin = 3000,
                                             .aPlage = 4000,
                                             .bMin = 1000,
                                             .bPlage = 1900,
                                             .pgcdMin = 20,
                                             .divisionsMax = 6,
                                             .reduitMin = 2};

} // namespace exo5ch04
