#pragma once

// « Vérifier les acquis » du chapitre 5 : tableau de proportionnalité (199), changements
// d'unités de temps, de vitesse, d'aire et de volume (205 à 208), échelles (210 à 212).

#include "exercises/commun/exercice.h"

#include <span>

namespace exo5ch05 {

std::span<const Texercice> exercicesAcquis();

} // namespace exo5ch05
