#pragma once

// Les exercices « Vérifier les acquis » que plusieurs chapitres proposent : écrire une
// expression (70, 244), représenter un tableau de valeurs (200, 247), lire un graphique
// (201, 248), appliquer une hausse ou une baisse en pourcentage (202, 203). Les indices de
// chaque chapitre sont des lignes du registre commun.

namespace revision {

void inscrireExercices();

} // namespace revision
