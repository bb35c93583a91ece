#pragma once

// Unité du chapitre 12, « Vecteurs et translations » : les exercices des indices 471 à 519 de
// l'arbre des exercices (symétries, translations, vecteurs, sommes de vecteurs, compositions
// de symétries centrales), et les secondes entrées 558 à 570 du chapitre 14, qui reprennent
// ses exercices de symétries et de translations.

namespace exo5ch12 {

// L'indice de la première entrée d'un exercice : celui du chapitre 12 pour une seconde entrée
// du chapitre 14 (558 → 474…), l'indice lui-même sinon.
int premiereEntree(int index);

// Inscrit les lignes des exercices du chapitre, et les secondes entrées, dans le registre.
void inscrireExercices();

} // namespace exo5ch12
