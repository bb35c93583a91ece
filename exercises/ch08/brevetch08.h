#pragma once

// Chapitre 8, « Réussir le Brevet » : températures (345) et vitesses (346).

#include "exercises/commun/exercice.h"

#include <span>

namespace exo5ch08 {

std::span<const Texercice> exercicesBrevet();

} // namespace exo5ch08
