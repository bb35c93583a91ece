#pragma once

// « Développements » du chapitre 1 (indices 9 à 12) : expressions diverses, opposé d'un produit,
// produit de trois facteurs en deux étapes.

#include "exercises/commun/exercice.h"

#include <span>

namespace exo5ch01 {

std::span<const Texercice> exercicesDeveloppements();

} // namespace exo5ch01
