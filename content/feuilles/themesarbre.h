#pragma once

// Les thèmes de l'arbre des exercices vus par les feuilles à imprimer : un nœud qui a des
// enfants (chapitre, section) désigne toutes les feuilles (exercices) qui en descendent ; un
// chapitre est une racine de l'arbre, numérotée à partir de 1.

#include <string>
#include <vector>

// Les feuilles qui descendent du nœud, dans l'ordre de l'arbre ; le nœud lui-même s'il est
// une feuille ; rien hors de l'arbre.
std::vector<int> feuillesSousNoeud(int index);

// Les libellés des ancêtres du nœud, de la racine à son parent.
std::vector<std::string> cheminDuNoeud(int index);

// Le numéro (1, 2…) du chapitre d'un nœud de l'arbre des exercices : le rang de sa racine
// parmi les racines, chapitres ajoutés au bout compris ; 0 hors de l'arbre.
int numeroChapitre(int index);

// Le nombre de chapitres de l'arbre des exercices (14, plus ceux qui s'y ajoutent).
int nombreChapitres();

// Les index des feuilles de l'arbre des exercices du chapitre (numéro 1, 2…), ou de tous
// les chapitres pour 0, dans l'ordre de l'arbre.
std::vector<int> feuillesDuChapitre(int chapitre);
