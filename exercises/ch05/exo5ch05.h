#pragma once

// Unité du chapitre 5, « Proportionnalité et fonctions linéaires » : les exercices des
// indices 197 à 241 de l'arbre des exercices (et les secondes entrées 250 et 251), lignes du
// registre commun tenues par les groupes de l'arbre (acquis, fonctions linéaires et
// pourcentages, graphiques, agrandissements, grandeurs composées et brevet). Les exercices
// 200 à 203 sont ceux des exercices de révision.

namespace exo5ch05 {

// Inscrit les lignes des exercices du chapitre dans le registre.
void inscrireExercices();

} // namespace exo5ch05
