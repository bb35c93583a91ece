#pragma once

// Le problème « Rapports » (indice 423), seul exercice du chapitre 10 dont les données sont
// tirées au hasard : r < q premiers entre eux, BM / BA = 1 − (q − r) / 2q, et les rapports
// CN / CB, CN / CI et IN / IC à calculer. La zone de la figure garde r et q pour la solution.

struct TdonneesCommunes;

namespace exo5ch10 {

// Tire r et q, écrit BM / BA sous la consigne, attend les trois rapports et trace le triangle.
void poserRapportsAleatoires(TdonneesCommunes& d);

void solutionRapportsAleatoires(TdonneesCommunes& d);

} // namespace exo5ch10
