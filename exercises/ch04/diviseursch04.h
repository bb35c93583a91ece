#pragma once

// « Diviseurs communs à deux nombres entiers » (indices 182 à 185) : la liste des diviseurs
// d'un nombre, les diviseurs communs à deux nombres, leur PGCD par les listes, les couples de
// nombres premiers entre eux.

#include "exercises/commun/exercice.h"

#include <span>

namespace exo5ch04 {

std::span<const Texercice> exercicesDiviseurs();

} // namespace exo5ch04
