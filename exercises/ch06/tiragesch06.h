#pragma once

// Les données tirées au hasard des exercices du chapitre 6 et l'écriture des fonctions
// affines : chaque tirage recommence jusqu'à ce que ses conditions tiennent, et se garde dans
// les entiers de la zone de l'énoncé, que relisent la figure, le correcteur, la solution et
// les réponses des parcours. Fonctions pures, sans zone ni enregistrement, sauf la garde et
// l'écriture de l'énoncé tiré dans son cadre.

#include "exercises/commun/cadre.h"

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>

struct TdonneesCommunes;

namespace exo5ch06 {

// « $F2;3; x -4 » : le terme en x de coefficient num/den réduit (« x », « -x », rien pour un
// coefficient nul), puis la constante avec son signe (rien si elle est nulle, « 0 » si tout
// l'est).
std::string texteAffine(std::int64_t num, std::int64_t den, std::int64_t b);

// Un nombre dans un calcul : entre parenthèses s'il est négatif, « (-3) ».
std::string entreParentheses(std::int64_t n);

// 263 : x ↦ ((y − b)/q) x + b, la droite passe par (0 ; b) et (q ; y).
struct Tirage263 {
    int b = 0;
    int q = 1;
    int y = 0;
};
Tirage263 tirer263();

// 262 et 265 : la fonction linéaire x ↦ (p/q) x et la fonction affine x ↦ (p/q) x + b.
struct Tirage262 {
    int b = 0;
    int q = 1;
    int p = 0;
};
Tirage262 tirer262();
Tirage262 tirer265();

// 264 : la droite passe par A (x1 ; y1) et B (x2 ; y2).
struct Tirage264 {
    int x1 = 0;
    int y1 = 0;
    int x2 = 0;
    int y2 = 0;
};
Tirage264 tirer264();

// 267 : f(x) = a x + b, on connaît a et f(x1), on cherche f(x2).
struct Tirage267 {
    int a = 0;
    int b = 0;
    int x1 = 0;
    int x2 = 0;
    int y1() const { return a * x1 + b; }
    int y2() const { return a * x2 + b; }
};
Tirage267 tirer267();

// 268 : f(x1) = y1 et f(x2) = y2.
struct Tirage268 {
    int x1 = 0;
    int y1 = 0;
    int x2 = 0;
    int y2 = 0;
};
Tirage268 tirer268();

// 269, 270 et 271 : un point (x1 ; y1) et des accroissements dx > 0, dy ≠ 0 premiers entre
// eux ; le second point est (x1 + dx ; y1 + dy). Le tirage commun d'une fonction affine par
// deux points (exercises/commun/fonctionaffinedeuxpoints.h), x1 et x2 non nuls pour 270 et 271.
struct TirageAccroissement {
    int x1 = 0;
    int y1 = 0;
    int dx = 1;
    int dy = 1;
    int x2() const { return x1 + dx; }
    int y2() const { return y1 + dy; }
};
TirageAccroissement tirer269();
TirageAccroissement tirer270();
TirageAccroissement tirer271();
// La réduction commune : dx et dy divisés par leur PGCD.
TirageAccroissement reduireAccroissement(int x1, int y1, int dx, int dy);

// Les entiers gardés dans la zone de l'énoncé (au plus 12) ; sans zone, des zéros.
using EntiersGardes = std::array<int, 12>;
void garderEntiers(TdonneesCommunes& d, const EntiersGardes& e);
EntiersGardes entiersGardes(const TdonneesCommunes& d);

// Une ligne de l'énoncé écrite avec les données tirées, à sa ligne.
struct LigneTiree {
    double ligne = 0;
    std::string texte;
};

// Écrit les lignes tirées dans le cadre de la consigne ; une dimension négative du cadre est
// mesurée sur leur encre (les nombres tirés changent la largeur des lignes).
void ecrireEnonceTire(TdonneesCommunes& d, Cadre cadre, std::initializer_list<LigneTiree> lignes);

} // namespace exo5ch06
