#pragma once

// Chapitre 8, « Médiane et moyenne d'une série statistique » (336 à 339).

#include "exercises/commun/exercice.h"

#include <span>

namespace exo5ch08 {

std::span<const Texercice> exercicesMediane();

} // namespace exo5ch08
