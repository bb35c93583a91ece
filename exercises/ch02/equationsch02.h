#pragma once

// Équations : tests d'une égalité, équations du premier degré, équations-produits (65 à 87, 253).

#include "exercises/commun/exercice.h"

#include <span>

namespace exo5ch02 {

std::span<const Texercice> exercicesEquations();

} // namespace exo5ch02
