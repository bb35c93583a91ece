#pragma once

// « Vérifier les acquis » du chapitre 3 (indices 125 à 129) : signe d'un carré, priorités,
// carrés de décimaux, opération décrite par une phrase, facteur carré parfait d'un entier.

#include "exercises/commun/exercice.h"

#include <span>

namespace exo5ch03 {

std::span<const Texercice> exercicesAcquis();

} // namespace exo5ch03
