#pragma once

// Angles inscrits et angles au centre tirés au hasard : calcul des angles d'un triangle
// inscrit dans un cercle (590), construction d'un angle de mesure donnée (592) et d'un
// triangle d'angles donnés (593) sur le réseau concentrique.

#include "exercises/commun/exercice.h"

#include <span>

namespace exo5ch14 {

// Les trois angles au centre d'un tirage : multiples de 10 entre 20° et 160°, de somme 360°.
struct AnglesAuCentre {
    int boc;
    int aoc;
    int aob;
};

// Le tirage à partir des deux entiers de 0 à 14 tirés ; faux quand un angle sort de 20°–160°
// (le tirage se refait).
bool anglesAuCentre(int i, int j, AnglesAuCentre& a);

std::span<const Texercice> exercicesInscrits();

} // namespace exo5ch14
