#pragma once

// Appliquer une hausse (202) ou une baisse (203) en pourcentage : trois questions fixes
// chacune, la réponse est un nombre décimal.

#include "exercises/commun/exercice.h"

#include <span>

namespace revision {

std::span<const Texercice> exercicesPourcentages();

} // namespace revision
