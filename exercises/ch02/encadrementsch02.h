#pragma once

// Les encadrements tirés au hasard du chapitre 2 : l'encadrement d'un nombre x dont on donne
// l'arrondi (99) ou la troncature (100) au dixième, au centième ou au millième. L'énoncé
// montre la valeur approchée ; l'attendu, « 3,135 <= x < 3,145 », est gardé dans texte1 pour
// la solution, le rang de la décimale et la valeur approchée en unités de ce rang dans les
// entiers de la zone de l'énoncé.

#include <string>

struct TdonneesCommunes;

namespace exo5ch02 {

// La valeur approchée de x à n décimales (1 à 3) telle que l'énoncé l'écrit, et
// l'encadrement de x qui s'en déduit.
struct EncadrementApproche {
    // La valeur approchée en unités du rang : 314 pour 3,14 au centième.
    int unites = 0;
    std::string valeur;
    std::string encadrement;
};

// Arrondi : x·10ⁿ arrondi à l'entier le plus proche (à égalité, l'entier pair), encadré
// d'une demi-unité de ce rang de chaque côté.
EncadrementApproche encadrementArrondi(int n, double x);

// Troncature : la partie entière de x·10ⁿ, et une unité de ce rang au-dessus.
EncadrementApproche encadrementTroncature(int n, double x);

// Tirent n et x, posent l'énoncé et l'attendu (après le cadre de la consigne).
void poserArrondi(TdonneesCommunes& d);
void poserTroncature(TdonneesCommunes& d);

// « L'encadrement correspondant à cet arrondi (cette troncature) est :  » et l'attendu.
void solutionArrondi(TdonneesCommunes& d);
void solutionTroncature(TdonneesCommunes& d);

} // namespace exo5ch02
