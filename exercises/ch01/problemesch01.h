#pragma once

// « Développer et factoriser », « Problèmes » et « Réussir le brevet » du chapitre 1
// (indices 52 à 62) : une expression à développer, factoriser puis calculer, et des problèmes
// à deux ou trois réponses.

#include "exercises/commun/exercice.h"

#include <span>

namespace exo5ch01 {

std::span<const Texercice> exercicesProblemes();

} // namespace exo5ch01
