#pragma once

// Systèmes de deux équations à deux inconnues (289 à 291) : couples solutions d'une équation ou
// d'un système, système à compléter.

#include "exercises/commun/exercice.h"

#include <span>

namespace exo5ch07 {

std::span<const Texercice> exercicesCouples();

} // namespace exo5ch07
