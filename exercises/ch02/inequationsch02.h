#pragma once

// Inégalités, inéquations, encadrements et leur représentation sur une droite graduée (89 à 105,
// 254).

#include "exercises/commun/exercice.h"

#include <span>

namespace exo5ch02 {

std::span<const Texercice> exercicesInequations();

} // namespace exo5ch02
