#pragma once

// « Vérifier les acquis » du chapitre 1 (indices 2 à 7) : reconnaître une somme ou un produit
// parmi des cases, réduire, supprimer des parenthèses, développer k (a + b) et (a + b)(c + d).

#include "exercises/commun/exercice.h"

#include <span>

namespace exo5ch01 {

std::span<const Texercice> exercicesAcquis();

} // namespace exo5ch01
