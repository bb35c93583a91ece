#pragma once

// Un tableau de valeurs tiré au hasard et son graphique : le représenter en plaçant ses
// points sur un quadrillage (200, 247), ou lire ses ordonnées sur le graphique (201, 248).

#include "exercises/commun/exercice.h"

#include <span>

namespace revision {

std::span<const Texercice> exercicesTableauxValeurs();

} // namespace revision
