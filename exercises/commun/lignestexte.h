#pragma once

// Les lignes de texte des tables de questions : une ligne balisée placée à une ligne donnée
// de l'énoncé ou de la solution, ou sans numéro sur la prochaine ligne libre ; l'écriture
// d'un tableau de lignes, et celle de la consigne avec son cadre mesuré sur ses lignes.

#include "exercises/commun/cadre.h"

#include <span>

struct TdonneesCommunes;

// Une ligne de texte balisé placée à une ligne donnée d'une zone d'affichage ; une ligne
// sans numéro (0) va sur la prochaine ligne libre : sous l'encre de la ligne précédente du
// tableau, ou de la dernière ligne d'énoncé de la zone, à une ligne d'écart entre deux
// lignes simples, plus quand l'une porte une fraction ou un exposant. La première ligne sans
// numéro d'une zone vide est à la ligne 2 de l'énoncé ou 2,5 de la solution. Une ligne sans
// texte (nullptr) marque la fin des lignes utiles d'un tableau de lignes.
struct LigneTexte {
    double ligne = 0;
    const char* texte = nullptr;
};

// Les lignes d'un tableau jusqu'à la première sans texte, dans l'énoncé ou la solution.
void ecrireLignesEnonce(TdonneesCommunes& d, std::span<const LigneTexte> lignes);
void ecrireLignesSolution(TdonneesCommunes& d, std::span<const LigneTexte> lignes);

// Le cadre de la consigne et ses lignes. Une dimension nulle ou négative du cadre (la
// hauteur, la largeur ou les deux ; `cadreMesure` pour les deux) est mesurée sur l'encre des
// lignes qu'il tient, plus une marge ; une dimension positive est gardée telle quelle. Sans
// cadre (`Cadre{}`), les lignes seules.
void ecrireConsigne(TdonneesCommunes& d, Cadre cadre, std::span<const LigneTexte> lignes);
