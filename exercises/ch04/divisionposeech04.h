#pragma once

// La solution de la division euclidienne posée à la main (176) : les lignes de la question,
// puis la division posée à droite.

struct TdonneesCommunes;

namespace exo5ch04 {

void solutionDivisionPosee(TdonneesCommunes& d);

} // namespace exo5ch04
