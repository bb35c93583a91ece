#pragma once

// Les exercices du chapitre 14 dont chaque question est un calcul fixe : angles dans un
// triangle inscrit dans un cercle et dans un triangle isocèle (555, 556), longueurs et angles
// conservés par une rotation (578, 579), angle au centre à partir de l'angle inscrit (591),
// polygones réguliers (595, 596, 597, 601) et problèmes d'angles inscrits (599, 600).

#include "exercises/commun/exercice.h"

#include <span>

namespace exo5ch14 {

std::span<const Texercice> exercicesAngles();

} // namespace exo5ch14
