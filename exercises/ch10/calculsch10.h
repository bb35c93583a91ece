#pragma once

// « Le théorème de Thalès » et « La réciproque du théorème de Thalès » du chapitre 10
// (indices 407 à 411, 414 et 415) : rapports égaux à écrire, longueurs à calculer,
// parallélisme à décider. Le placement de M à la souris (412) est avec les autres placements.

#include "exercises/commun/exercice.h"

#include <span>

namespace exo5ch10 {

std::span<const Texercice> exercicesCalculs();

} // namespace exo5ch10
