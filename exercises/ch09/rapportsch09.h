#pragma once

// Le groupe « Cosinus, sinus, tangente d'un angle aigu » du chapitre 9 (indices 351 à 362) :
// les définitions à compléter par une case, les rapports exacts et les côtés calculés sur
// des triangles rectangles dessinés dans toutes les orientations.

#include "exercises/commun/exercice.h"

#include <span>

namespace exo5ch09 {

std::span<const Texercice> exercicesRapports();

} // namespace exo5ch09
