#pragma once

// Les groupes « Sections d'un pavé, d'un cylindre » et « Sections d'un cône, d'une
// pyramide » du chapitre 11 (indices 452 à 463) : sections d'un pavé (séries fixes),
// section d'un cylindre perpendiculaire ou parallèle à l'axe, réduction d'un cône ou d'une
// pyramide coupés par un plan parallèle à leur base (volumes multipliés par k³).

#include "exercises/commun/exercice.h"

#include <span>

namespace exo5ch11 {

std::span<const Texercice> exercicesSections();

// √n = a √b avec b sans facteur carré.
struct RacineSimplifiee {
    int a;
    int b;
};
RacineSimplifiee simplifierRacine(int n);

} // namespace exo5ch11
