#pragma once

// Les groupes « Problèmes » (392 à 395) et « Réussir le Brevet » (397, 398) du chapitre 9 :
// l'échelle, le regard, le losange, le pavé droit (arêtes tirées au hasard), le rectangle et
// les parallèles.

#include "exercises/commun/exercice.h"

#include <span>

namespace exo5ch09 {

std::span<const Texercice> exercicesProblemes();

// Les trois attendus du pavé d'arêtes AB = a, BC = b, AE = c : CFG et EFH arrondis au
// dixième de degré, FC arrondie au dixième.
struct AttendusPave {
    double angleCFG;
    double longueurFC;
    double angleEFH;
};
AttendusPave attendusPave(int a, int b, int c);

} // namespace exo5ch09
