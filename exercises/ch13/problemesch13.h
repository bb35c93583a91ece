#pragma once

// Les problèmes du chapitre 13 : le triangle rectangle que l'élève construit sur le
// quadrillage puis dont il calcule les longueurs, l'aire et un angle, ou le cercle
// circonscrit (548, 549), et les deux exercices de brevet où il place des points images par
// translation avant de calculer (551, 552).

#include "exercises/commun/exercice.h"

#include <span>

namespace exo5ch13 {

std::span<const Texercice> exercicesProblemes();

} // namespace exo5ch13
