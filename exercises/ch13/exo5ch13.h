#pragma once

// Unité du chapitre 13, « Coordonnées et distances » : les exercices des indices 520 à 552 de
// l'arbre des exercices, lignes du registre commun tenues par les groupes de l'arbre (repère,
// vecteurs, translations et symétries, milieux, distances, problèmes).

namespace exo5ch13 {

// Inscrit les lignes des exercices du chapitre dans le registre.
void inscrireExercices();

} // namespace exo5ch13
