#pragma once

// L'arbre des pages de cours (ArbreChoixCours) : 156 nœuds, les 14 chapitres avec leurs
// sections « Le cours » et « Les savoir-faire », puis le formulaire ; les 113 feuilles sont
// les pages. L'identifiant d'un nœud vaut 1000 + son indice, qui ne change jamais : l'arbre
// grandit par le bout, comme celui des exercices. Une page nouvelle (ou un chapitre nouveau,
// sa racine, ses sections et ses pages) est une ligne ajoutée à la fin de la table, qui prend
// l'indice suivant (156, 157… jusqu'à 499, sous les imagiciels) et nomme son parent ; son
// chapitre est celui de sa racine (chapitreDePage).

#include "core/arbres/arbrecontenu.h"

#include <span>

const TarbreContenu& arbreCours();

// Identifiant du dernier nœud de l'arbre (1155 pour la table écrite) : les pages vont de
// identifiant::premierePage à lui, pages ajoutées au bout comprises.
int dernierePageCours();

// Ajoute des nœuds au bout de l'arbre (les pages du chapitre brouillon d'un test), aux mêmes
// règles que ajouterNoeudsExercices ; rien n'est ajouté et la réponse est fausse si une ligne
// ne convient pas. À faire avant de créer la fenêtre, dont le sommaire est rempli une fois.
bool ajouterNoeudsCours(std::span<const TnoeudArbre> lignes);

// Retire les nœuds ajoutés : l'arbre redevient celui de la table.
void retirerNoeudsCours();
