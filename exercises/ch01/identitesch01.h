#pragma once

// « Identités remarquables » du chapitre 1 (indices 15 à 30) : développer (a + b)², (a − b)² et
// (a + b)(a − b), calculer de tête avec elles, développer et réduire des expressions qui en
// contiennent.

#include "exercises/commun/exercice.h"

#include <span>

namespace exo5ch01 {

std::span<const Texercice> exercicesIdentites();

} // namespace exo5ch01
