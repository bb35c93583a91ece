#pragma once

// Chapitre 7, « Systèmes d'équations. Résolution de problèmes » (indices 275 à 311) : chaque
// groupe de l'arbre rend la table de ses exercices, que l'unité inscrit au registre commun.

namespace exo5ch07 {

void inscrireExercices();

} // namespace exo5ch07
