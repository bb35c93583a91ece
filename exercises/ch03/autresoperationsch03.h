#pragma once

// « Racine carrée et autres opérations » du chapitre 3 (indices 161 à 163) : quotients de
// racines, calculs mixtes, périmètres et aires de triangles rectangles en valeur exacte.

#include "exercises/commun/exercice.h"

#include <span>

namespace exo5ch03 {

std::span<const Texercice> exercicesAutresOperations();

} // namespace exo5ch03
