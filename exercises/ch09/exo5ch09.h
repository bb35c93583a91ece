#pragma once

// Unité du chapitre 9, « Trigonométrie » : les exercices des indices 347 à 398 de l'arbre
// des exercices, lignes du registre commun tenues par les groupes de l'arbre (acquis,
// rapports, quart de cercle, calculatrice, calculs de base, deux formules, problèmes).

namespace exo5ch09 {

// Inscrit les lignes des exercices du chapitre dans le registre.
void inscrireExercices();

} // namespace exo5ch09
