#pragma once

// Unité du chapitre 14, « Rotations, angles, polygones réguliers » : les exercices des
// indices 553 à 604 de l'arbre des exercices, lignes du registre commun (angles dans un
// triangle et un cercle, images par une rotation sur des réseaux, angles inscrits, polygones
// réguliers et problèmes). Les exercices du chapitre 12 que l'arbre reprend ici sont inscrits
// par l'unité du chapitre 12.

namespace exo5ch14 {

// Inscrit les lignes des exercices du chapitre dans le registre.
void inscrireExercices();

} // namespace exo5ch14
