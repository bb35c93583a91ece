#pragma once

// « Trouver l'axe », « Trouver le centre », « Trouver la translation » (475, 478, 481) : les
// figures verte et rouge sont-elles images l'une de l'autre ? L'élève répond Oui ou Non par une
// case et, si oui, déplace les points bleus pour montrer l'axe, le centre ou la translation.

#include "exercises/commun/exercice.h"

#include <span>

namespace exo5ch12 {

// Les lignes de 475, 478 et 481, et leurs secondes entrées 559, 562 et 565.
std::span<const Texercice> exercicesTrouver();
std::span<const Texercice> secondesTrouver();

} // namespace exo5ch12
