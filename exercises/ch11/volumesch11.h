#pragma once

// Les groupes « Pythagore dans un cercle », « Cylindre », « Cône » et « Pyramide » du
// chapitre 11 (indices 430 à 442) : une question tirée au hasard chacun, le solide dessiné
// dans la zone de l'énoncé, les résultats arrondis comme le dit la question.

#include "exercises/commun/exercice.h"

#include <span>

namespace exo5ch11 {

std::span<const Texercice> exercicesVolumes();

} // namespace exo5ch11
