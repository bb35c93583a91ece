#pragma once

// Le groupe « Calculs de base » du chapitre 9 (indices 378 à 387) : dans le triangle ABC
// rectangle en A, un angle aigu à 0,1° près à partir de deux côtés (378 à 380), ou un côté à
// 0,01 cm près à partir d'un angle et d'un côté, chacun avec son rapport (381 à 386) ; 387
// tire l'un des neuf. L'angle a (15° à 75°, jamais de 41° à 49°) et la longueur L (5 à 15 cm,
// au dixième) sont tirés au hasard.

#include "exercises/commun/exercice.h"

#include <span>

namespace exo5ch09 {

std::span<const Texercice> exercicesCalculsBase();

// Le calcul de base que choisit le tirage r (0 à 23) de 387.
int calculDuTirage(int r);

// Les données et les attendus d'un calcul de base, pour l'indice 378 à 386, l'angle a et
// L = 5 + k / 10 : le côté donné, le second côté (arrondi au dixième, 378 à 380) ou le côté
// demandé non arrondi, et l'attendu (l'angle recalculé à partir des longueurs arrondies,
// arrondi au dixième de degré, ou le côté arrondi au centième).
struct CalculBaseTire {
    double longueur;
    double second;
    double attendu;
};
CalculBaseTire calculerBase(int index, int a, int k);

} // namespace exo5ch09
