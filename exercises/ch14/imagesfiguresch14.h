#pragma once

// Images de figures par une rotation sur un réseau (581 à 588) : l'élève place les points
// bleus de l'image d'un segment, d'une demi-droite, d'une droite, d'un triangle, d'un cercle
// ou d'un quadrilatère (ou, en 588, les sommets du triangle dont l'image est donnée). Chaque
// point est comparé à sa réponse construite cachée, et le correcteur nomme la première faute.

#include "exercises/commun/exercice.h"

#include <span>

namespace exo5ch14 {

std::span<const Texercice> exercicesImagesFigures();

} // namespace exo5ch14
