#pragma once

// Approche expérimentale des rotations sur le réseau concentrique : tourner la figure verte
// autour de O jusqu'à ce qu'elle soit l'image de la figure rose (572), lire l'angle de la
// rotation qui envoie la figure rose sur la figure verte (573).

#include "exercises/commun/exercice.h"

#include <span>

namespace exo5ch14 {

std::span<const Texercice> exercicesRotationsExperimentales();

} // namespace exo5ch14
