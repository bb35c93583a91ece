#pragma once

// Unité du chapitre 6, « Fonctions affines » : les exercices des indices 245 à 274 de
// l'arbre des exercices (hors révisions), lignes du registre commun tenues par les groupes
// de l'arbre (définition, représentation graphique, proportionnalité des accroissements,
// brevet).

namespace exo5ch06 {

// Inscrit les lignes des exercices du chapitre dans le registre.
void inscrireExercices();

} // namespace exo5ch06
