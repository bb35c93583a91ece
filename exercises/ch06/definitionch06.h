#pragma once

// « Calculer une expression » (245) et « Définition d'une fonction affine » du chapitre 6
// (256 à 259) : reconnaître une fonction affine par son expression ou dans une situation,
// calculer une image, trouver le nombre qui a une image donnée. Séries fixes.

#include "exercises/commun/exercice.h"

#include <span>

namespace exo5ch06 {

std::span<const Texercice> exercicesDefinition();

} // namespace exo5ch06
