#pragma once

// Agrandissement dans l'espace (231), « Grandeurs composées » (233 à 238) et « Réussir le
// brevet » (240, 241) : un problème par exercice, deux ou trois réponses.

#include "exercises/commun/exercice.h"

#include <span>

namespace exo5ch05 {

std::span<const Texercice> exercicesProblemes();

} // namespace exo5ch05
