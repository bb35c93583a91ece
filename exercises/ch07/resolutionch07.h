#pragma once

// Résolution d'un système (294 à 303) : par substitution, guidée ou non, fonction affine de deux
// nombres et de leurs images, par combinaison.

#include "exercises/commun/exercice.h"

#include <span>

namespace exo5ch07 {

std::span<const Texercice> exercicesResolution();

} // namespace exo5ch07
