#pragma once

// L'arbre des exercices (ArbreChoixExercice) : les 14 chapitres, leurs sections et leurs 460
// exercices (les feuilles), 605 nœuds en ordre préfixe. L'identité d'un nœud est son indice :
// celle des 460 exercices ne change jamais (les progrès enregistrés la désignent). L'arbre
// grandit par le bout : un nœud nouveau (feuille, section ou chapitre) est une ligne ajoutée
// à la fin de la table, qui prend l'indice suivant et nomme son parent ; aucun autre nœud ne
// bouge. Le sommaire le montre à la suite des enfants de son parent, un chapitre nouveau
// après les autres ; son appartenance à un chapitre se lit dans l'arbre (chapitreDExercice).

#include "core/arbres/arbrecontenu.h"

#include <span>

const TarbreContenu& arbreExercices();

// Ajoute des nœuds au bout de l'arbre (le chapitre brouillon d'un test) : chacun doit prendre
// l'indice suivant (au plus 999, sous les identifiants des pages de cours), avoir son parent
// déjà dans l'arbre (−1 pour un chapitre) et le niveau de son parent plus un ; son libellé
// doit vivre tout le programme. Rien n'est ajouté et la réponse est fausse si une ligne ne
// convient pas. À faire avant de créer la fenêtre, dont le sommaire est rempli une fois.
bool ajouterNoeudsExercices(std::span<const TnoeudArbre> lignes);

// Retire les nœuds ajoutés : l'arbre redevient celui de la table.
void retirerNoeudsExercices();
