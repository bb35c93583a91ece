#pragma once

// Les exercices du chapitre 10 sont des lignes du registre commun (exercises/commun/
// exercice.h) : chaque famille (équations de rapports, calculs, placements, problèmes) rend
// la table de ses exercices, que l'unité inscrit.

#include "exercises/commun/exercice.h"
#include "exercises/commun/registre.h"
