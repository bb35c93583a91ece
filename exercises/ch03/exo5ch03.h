#pragma once

// Unité du chapitre 3, « Racines carrées » : les exercices des indices 123 à 171 de l'arbre
// des exercices, lignes du registre commun tenues par les groupes de l'arbre (acquis, racine
// d'un nombre positif, équations x² = a, multiplication, autres opérations, problèmes et
// brevet).

namespace exo5ch03 {

// Inscrit les lignes des exercices du chapitre dans le registre.
void inscrireExercices();

} // namespace exo5ch03
