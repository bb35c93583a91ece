#pragma once

// Vérifier les acquis (277 à 287) : expressions, équations et problèmes à une inconnue,
// expressions en x et y.

#include "exercises/commun/exercice.h"

#include <span>

namespace exo5ch07 {

std::span<const Texercice> exercicesAcquis();

} // namespace exo5ch07
