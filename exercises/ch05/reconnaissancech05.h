#pragma once

// Les graphiques à reconnaître : quatre petits repères côte à côte, une case sous chacun.
// 224 : lesquels représentent une fonction linéaire ; 228 : lesquelles de ces fonctions
// linéaires ont un coefficient positif.

#include "exercises/commun/exercice.h"

#include <span>

namespace exo5ch05 {

std::span<const Texercice> exercicesReconnaissance();

} // namespace exo5ch05
