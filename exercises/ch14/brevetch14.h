#pragma once

// Les deux exercices du Brevet du chapitre 14 (603, 604) : sur un quadrillage, placer les
// images d'une figure par une symétrie axiale, une symétrie centrale, une translation et une
// rotation. Chaque sommet placé est comparé à sa réponse calculée et cachée ; le correcteur
// nomme la première image fausse.

#include "exercises/commun/exercice.h"

#include <span>

namespace exo5ch14 {

std::span<const Texercice> exercicesBrevet();

} // namespace exo5ch14
