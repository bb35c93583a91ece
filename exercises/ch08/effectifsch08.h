#pragma once

// Chapitre 8, « Vérifier les acquis » : effectifs et fréquences (315 à 317), moyennes (319,
// 320), effectifs et fréquences cumulés (322 à 325).

#include "exercises/commun/exercice.h"

#include <span>

namespace exo5ch08 {

std::span<const Texercice> exercicesEffectifs();

} // namespace exo5ch08
