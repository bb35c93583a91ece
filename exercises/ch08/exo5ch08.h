#pragma once

// Unité du chapitre 8, « Statistique » : les exercices des indices 312 à 346 de l'arbre des
// exercices, lignes du registre commun tenues par les groupes de l'arbre (effectifs,
// fréquences et moyennes, diagrammes, tableur, médiane, étendue, brevet).

namespace exo5ch08 {

// Inscrit les lignes des exercices du chapitre dans le registre.
void inscrireExercices();

} // namespace exo5ch08
