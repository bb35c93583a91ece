#pragma once

// « Problèmes » et « Réussir le Brevet » du chapitre 3 (indices 165 à 171) : un fromage
// cylindrique, une boîte carrée, un enclos, puis trois exercices de brevet (calcul avec
// remplacement de x, somme de racines, calculs dans un triangle).

#include "exercises/commun/exercice.h"

#include <span>

namespace exo5ch03 {

std::span<const Texercice> exercicesProblemes();

} // namespace exo5ch03
