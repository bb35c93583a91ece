#pragma once

// « Proportionnalité et fonction linéaire » (214 à 218, et les secondes entrées 250 et 251
// de 215 et 216) : reconnaître une fonction linéaire, image, antécédent, tableau de valeurs,
// coefficient.

#include "exercises/commun/exercice.h"

#include <span>

namespace exo5ch05 {

std::span<const Texercice> exercicesFonctions();

} // namespace exo5ch05
