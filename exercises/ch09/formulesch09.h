#pragma once

// Le groupe « Deux formules de trigonométrie » du chapitre 9 (indices 389 et 390) : de
// cos x = c / h tiré au hasard, déduire sin x puis tan x (et de sin x, cos x puis tan x),
// valeurs exactes écrites avec rac( ).

#include "exercises/commun/exercice.h"

#include <span>
#include <string>

namespace exo5ch09 {

std::span<const Texercice> exercicesFormules();

// √(h² − c²) simplifiée : q √m, m sans facteur carré (m = 1 pour un carré parfait).
struct RacineSimplifiee {
    long long q;
    long long m;
};
RacineSimplifiee racineSimplifiee(long long b);

// Les attendus en saisie : le rapport déduit (√b / h) et la tangente (√b / c pour 389,
// c / √b rendue à dénominateur entier pour 390).
struct FormulesAttendues {
    std::string rapport;
    std::string tangente;
};
FormulesAttendues formulesAttendues(bool depuisCosinus, long long c, long long h);

} // namespace exo5ch09
