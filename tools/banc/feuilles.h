#pragma once

// Ce que « parcours », « questions », « feuille » et « liste » lisent de la même façon : le nombre
// de graines, le chapitre demandé, et les feuilles de l'arbre des exercices de ces chapitres.

#include "tools/banc/arguments.h"

#include <string>
#include <vector>

// Les arguments de « parcours » et « questions » : --graines et --chapitre, sans argument
// positionnel ; `autres` : les options à valeur propres à la commande.
Arguments argumentsDeChapitres(const std::vector<std::string>& brut,
                               const std::vector<std::string>& autres = {});

// Le numéro (1, 2…) du chapitre d'un nœud de l'arbre des exercices : le rang de sa racine
// parmi les racines, chapitres ajoutés au bout compris ; 0 hors de l'arbre.
int numeroChapitre(int index);

// Le nombre de chapitres de l'arbre des exercices (14, plus ceux qui s'y ajoutent).
int nombreChapitres();

// Le numéro de chapitre demandé par --chapitre, de 1 au nombre de chapitres de l'arbre ;
// ErreurArguments au-delà.
int chapitreValide(long long n);

// --graines N (1 par défaut, de 1 à 1000).
int lireGraines(const Arguments& arguments);

// Les index des feuilles de l'arbre des exercices du chapitre --chapitre N (de 1 au nombre de
// chapitres), ou de tous les chapitres sans l'option.
std::vector<int> feuillesDesChapitres(const Arguments& arguments);

// Les index des feuilles de l'arbre des exercices du chapitre (numéro 1, 2…), ou de tous
// les chapitres pour 0, dans l'ordre de l'arbre.
std::vector<int> feuillesDuChapitre(int chapitre);
