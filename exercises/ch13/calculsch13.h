#pragma once

// Les exercices du chapitre 13 posés par leurs coordonnées seules : calculs de relatifs,
// coordonnées de vecteurs, images par translation et symétrie centrale, milieux,
// parallélogrammes, distances, périmètre et nature d'un triangle.

#include "exercises/commun/exercice.h"

#include <span>

namespace exo5ch13 {

std::span<const Texercice> exercicesCalculs();

} // namespace exo5ch13
