#pragma once

// Les marques de l'arbre des exercices pour un élève nommé : une feuille faite (au moins une
// série finie) porte « ✓ » et sa meilleure note, chaque thème et chapitre le nombre de ses
// exercices faits sur le nombre de ses exercices. Sans élève, il n'y a pas de marque.

#include "core/progres/resultatexercice.h"

#include <QString>

#include <vector>

// Une marque par nœud de l'arbre des exercices (indice absolu), vide pour une feuille pas
// encore faite ; chaque marque commence par des espaces, pour suivre le libellé.
std::vector<QString> marquesArbreExercices(const std::vector<TresultatExercice>& resultats);
