#pragma once

// Chapitre 2, « Équations et inéquations, résolution de problèmes » (indices 63 à 122, et
// les secondes entrées 253 et 254) : chaque famille rend la table de ses exercices, que
// l'unité inscrit au registre commun.

namespace exo5ch02 {

void inscrireExercices();

} // namespace exo5ch02
