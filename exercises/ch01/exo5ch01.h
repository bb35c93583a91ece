#pragma once

// Unité du chapitre 1, « Calcul littéral - Identités remarquables » : les exercices des indices
// 0 à 62 de l'arbre des exercices, lignes du registre commun tenues par les groupes de
// l'arbre (acquis, développements, identités remarquables, factorisations, problèmes).

namespace exo5ch01 {

// Inscrit les lignes des exercices du chapitre dans le registre.
void inscrireExercices();

} // namespace exo5ch01
