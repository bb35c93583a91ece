#pragma once

// Les thèmes de l'arbre des exercices vus par les feuilles à imprimer : un nœud qui a des
// enfants (chapitre, section) désigne toutes les feuilles (exercices) qui en descendent.

#include <string>
#include <vector>

// Les feuilles qui descendent du nœud, dans l'ordre de l'arbre ; le nœud lui-même s'il est
// une feuille ; rien hors de l'arbre.
std::vector<int> feuillesSousNoeud(int index);

// Les libellés des ancêtres du nœud, de la racine à son parent.
std::vector<std::string> cheminDuNoeud(int index);
