#pragma once

// « Équations de la forme x² = a » du chapitre 3 (indices 149 à 151) : deux solutions
// opposées, une seule ou aucune selon le signe de a.

#include "exercises/commun/exercice.h"

#include <span>

namespace exo5ch03 {

std::span<const Texercice> exercicesEquationsCarres();

} // namespace exo5ch03
