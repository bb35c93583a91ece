#pragma once

// Le registre des exercices, par indice dans l'arbre des exercices : les chapitres y
// inscrivent leurs lignes (exercises/commun/exercice.h) au démarrage ; les quatorze codes de
// chapitre du noyau mènent tous à la conduite commune, qui y cherche la ligne de l'exercice
// en cours.

struct Texercice;

#include <span>
#include <stdexcept>

// Deux lignes d'un même indice : la seconde remplacerait la première sans bruit. Le message
// nomme l'indice et les titres des deux lignes.
class IndiceEnDouble : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// Ajoute des lignes au registre (la table doit vivre tout le programme). Une ligne d'un indice
// déjà inscrit est refusée par IndiceEnDouble, et le registre garde la première.
void inscrireExercices(std::span<const Texercice> lignes);

// La ligne de l'exercice d'indice donné, nulle s'il n'en a pas.
const Texercice* exerciceInscrit(int index);

// Vide le registre.
void effacerExercices();
