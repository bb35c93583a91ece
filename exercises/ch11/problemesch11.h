#pragma once

// Les groupes « Problèmes » et « Brevet » du chapitre 11 (indices 465 à 470) : longueur
// d'un parallèle terrestre, rayon d'un tronc d'arbre (tirés au hasard), tronc de cône et
// pourcentages, un verre et un jouet (séries fixes).

#include "exercises/commun/exercice.h"

#include <span>

namespace exo5ch11 {

std::span<const Texercice> exercicesProblemes();

// Le rayon x du tronc dont l'empreinte a la demi-largeur m et la profondeur p :
// x² = m² + (x − p)², soit x = (m² + p²) / (2 p).
double rayonTronc(int m, int p);

} // namespace exo5ch11
