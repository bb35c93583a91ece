#pragma once

// Les groupes « Quart de cercle de rayon 1 » (indices 364 à 369 : lire un rapport ou un angle
// sur le quart de cercle gradué) et « Avec la calculatrice » (371 à 376 : un rapport arrondi
// au millième ou un angle arrondi au centième de degré, données tirées au hasard) du
// chapitre 9. Chaque groupe a une procédure d'énoncé et une de solution, menées par la
// variante : 1 cos, 2 sin, 3 tan lus à partir d'un angle ; 4, 5, 6 l'angle à partir de son
// cosinus, sinus, tangente.

#include "exercises/commun/exercice.h"

#include <span>

namespace exo5ch09 {

std::span<const Texercice> exercicesQuartDeCercle();
std::span<const Texercice> exercicesCalculatrice();

// La lecture attendue sur le quart de cercle : pour un rapport (variantes 1 à 3), le bas u
// de la case de 0,05 qui contient la valeur ; pour un angle (4 à 6), l'angle arrondi au
// degré.
double basDeLaCase(int variante, double angle);
double angleArrondi(int variante, double valeur);

} // namespace exo5ch09
