#pragma once

// « Racine carrée et multiplication » du chapitre 3 (indices 153 à 159) : produits de
// racines, développements, carré parfait sorti du radical, sommes simplifiées.

#include "exercises/commun/exercice.h"

#include <span>

namespace exo5ch03 {

std::span<const Texercice> exercicesMultiplication();

} // namespace exo5ch03
