#pragma once

// Les exercices aux nombres tirés au hasard (187 à 189, 192, 193, 195, 196) : tirage du
// couple et énoncé, correcteurs des restes de l'algorithme d'Euclide et du PGCD, solutions
// qui écrivent chaque division. Le couple tiré est gardé dans les entiers de la zone de
// l'énoncé : 1 = a, 2 = b, 3 = PGCD(a ; b), 4 = nombre de divisions ; 5 à 7 = l'étape du
// premier reste faux (dividende, diviseur, valeur tapée) ; 8 et 9 = p et q de 196.

#include "analysis/jugement/verdict.h"

struct TdonneesCommunes;

namespace exo5ch04 {

// 187 : calcul du PGCD par l'algorithme d'Euclide.
void poserPgcdEuclide(TdonneesCommunes& d);
Tverdict jugerPgcdParEuclide(TdonneesCommunes& d);
void solutionPgcdEuclide(TdonneesCommunes& d);

// 188 : PGCD d, puis a/d et b/d.
void poserQuotientsPgcd(TdonneesCommunes& d);
Tverdict jugerQuotientsPgcd(TdonneesCommunes& d);
void solutionQuotientsPgcd(TdonneesCommunes& d);

// 189 : PGCD et liste des diviseurs communs.
void poserDiviseursCommunsEuclide(TdonneesCommunes& d);
Tverdict jugerDiviseursCommunsEuclide(TdonneesCommunes& d);
void solutionDiviseursCommunsEuclide(TdonneesCommunes& d);

// 192 : PGCD, puis la fraction a/b irréductible.
void poserFractionEuclide(TdonneesCommunes& d);
Tverdict jugerFractionEuclide(TdonneesCommunes& d);
void solutionFractionEuclide(TdonneesCommunes& d);

// 193 : fraction rendue irréductible à la calculatrice (jugement standard).
void poserFractionCalculatrice(TdonneesCommunes& d);
void solutionFractionCalculatrice(TdonneesCommunes& d);

// 195 : mosaïques.
void poserMosaique(TdonneesCommunes& d);
void solutionMosaique(TdonneesCommunes& d);

// 196 : PGCD et racine carrée.
void poserPgcdRacine(TdonneesCommunes& d);
void solutionPgcdRacine(TdonneesCommunes& d);

// Réponse fausse des exercices à liste de restes : le dernier reste non nul (0 final ôté),
// les autres champs justes.
void restesSansZeroFinal(TdonneesCommunes& d);
// Réponse fausse : un reste faux au milieu de la liste.
void resteFauxAuMilieu(TdonneesCommunes& d);

} // namespace exo5ch04
