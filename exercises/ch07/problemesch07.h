#pragma once

// Problèmes (305 à 307) et sujets de brevet (309 à 311) qui mènent à un système.

#include "exercises/commun/exercice.h"

#include <span>

namespace exo5ch07 {

std::span<const Texercice> exercicesProblemes();

} // namespace exo5ch07
