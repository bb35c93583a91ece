#pragma once

// Problèmes et exercices de brevet (108 à 122).

#include "exercises/commun/exercice.h"

#include <span>

namespace exo5ch02 {

std::span<const Texercice> exercicesProblemes();

} // namespace exo5ch02
