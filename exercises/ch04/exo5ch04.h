#pragma once

// Unité du chapitre 4, « Nombres entiers et rationnels » : les exercices des indices 172 à
// 196 de l'arbre des exercices, lignes du registre commun tenues par les groupes de l'arbre
// (acquis, le point sur les nombres, diviseurs, algorithme d'Euclide, fractions
// irréductibles, brevet).

namespace exo5ch04 {

// Inscrit les lignes des exercices du chapitre dans le registre.
void inscrireExercices();

} // namespace exo5ch04
