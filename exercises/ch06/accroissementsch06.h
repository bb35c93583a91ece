#pragma once

// « Proportionnalité des accroissements » du chapitre 6 (267 à 271) : calculer une image,
// le coefficient directeur à partir de deux nombres et de leurs images ou d'un graphique,
// déterminer une fonction affine à partir de deux nombres et de leurs images ou de sa
// représentation graphique. Données tirées au hasard.

#include "exercises/commun/exercice.h"

#include <span>

namespace exo5ch06 {

std::span<const Texercice> exercicesAccroissements();

} // namespace exo5ch06
