#pragma once

// Écrire une expression à partir d'une situation (70 au chapitre 2, 244 au chapitre 6) :
// cinq questions fixes, une à trois expressions en x par question.

#include "exercises/commun/exercice.h"

#include <span>

namespace revision {

std::span<const Texercice> exercicesExpressions();

} // namespace revision
