#pragma once

// « La racine carrée d'un nombre positif » du chapitre 3 (indices 132 à 147) : racines
// calculées sans calculatrice, côté d'un triangle rectangle, réduction, développement et
// factorisation d'expressions avec des racines carrées, équations du premier degré et
// équations-produits.

#include "exercises/commun/exercice.h"

#include <span>

namespace exo5ch03 {

std::span<const Texercice> exercicesRacinePositive();

} // namespace exo5ch03
