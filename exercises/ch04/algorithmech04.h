#pragma once

// « Algorithme d'Euclide » (indices 187 à 189), « Fractions irréductibles » (191 à 193) et
// « Réussir le brevet » (195, 196) : les lignes du registre ; tirages, correcteurs et
// solutions sont dans euclidech04.

#include "exercises/commun/exercice.h"

#include <span>

namespace exo5ch04 {

std::span<const Texercice> exercicesEuclide();
std::span<const Texercice> exercicesFractions();
std::span<const Texercice> exercicesBrevet();

} // namespace exo5ch04
