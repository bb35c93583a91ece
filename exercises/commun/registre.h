#pragma once

// Le registre des exercices, par indice : les chapitres y inscrivent leurs lignes
// (exercises/commun/exercice.h) au démarrage ; les quatorze codes de chapitre du noyau mènent
// tous à la conduite commune, qui y cherche la ligne de l'exercice en cours.
//
// Indices connus : les feuilles de l'arbre des exercices, et la plage des essais
// (premierIndiceEssai à dernierIndiceEssai), réservée aux lignes que les tests inscrivent ;
// elle ne croise aucune plage d'identifiants de contenu (core/identifiants.h). Une ligne d'un
// autre indice, ou d'un indice déjà inscrit, est refusée sans arrêter l'inscription des
// suivantes : elle n'entre pas au registre et rejoint la liste des lignes refusées.

#include "exercises/commun/lignerefusee.h"

#include <span>
#include <vector>

struct Texercice;

inline constexpr int premierIndiceEssai = 9000;
inline constexpr int dernierIndiceEssai = 9999;

// Vrai pour un indice de la plage des essais.
bool indiceEssai(int index);

// Ajoute des lignes au registre (la table doit vivre tout le programme). Une ligne refusée
// laisse au registre la ligne déjà inscrite sous son indice, s'il y en a une. Renvoie le nombre
// de lignes refusées de la table.
int inscrireExercices(std::span<const Texercice> lignes);

// La ligne de l'exercice d'indice donné, nulle s'il n'en a pas.
const Texercice* exerciceInscrit(int index);

// Les indices inscrits, en ordre croissant.
std::vector<int> indicesInscrits();

// Les lignes refusées depuis le dernier effacement, dans l'ordre de leur inscription.
const std::vector<LigneRefusee>& lignesRefusees();

// Vide le registre et la liste des lignes refusées.
void effacerExercices();
