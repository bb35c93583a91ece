#pragma once

// Chapitre 8, « Étendue d'une série statistique » (341 à 343).

#include "exercises/commun/exercice.h"

#include <span>

namespace exo5ch08 {

std::span<const Texercice> exercicesEtendue();

} // namespace exo5ch08
