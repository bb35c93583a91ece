#pragma once

// « Problèmes » et « Réussir le Brevet » du chapitre 10 (indices 421 à 427) : une question
// chacun, à une, deux ou trois réponses ; les données sont fixes sauf celles de « Rapports »
// (423), tirées au hasard.

#include "exercises/commun/exercice.h"

#include <span>

namespace exo5ch10 {

std::span<const Texercice> exercicesProblemes();

} // namespace exo5ch10
