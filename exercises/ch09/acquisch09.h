#pragma once

// Le groupe « Vérifier les acquis » du chapitre 9 (indice 349) : les équations de la forme
// x / a = b et a / x = b, à résoudre avant de calculer un côté.

#include "exercises/commun/exercice.h"

#include <span>

namespace exo5ch09 {

std::span<const Texercice> exercicesAcquis();

} // namespace exo5ch09
