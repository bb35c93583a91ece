#pragma once

// Ce que partagent les figures du chapitre 6 : le repère quadrillé de l'énoncé, gradué de 5
// en 5 (O, I et J nommés « 0 », « 5 », « 5 »), et le contrôle qu'un point de la grille est
// sur la droite d'une fonction affine de coefficient rationnel.

#include "display/couleur.h"

#include <cstdint>
#include <initializer_list>
#include <utility>

struct TdonneesCommunes;
struct TzoneAffichage;

namespace exo5ch06 {

// La figure carrée de l'énoncé, quadrillée de 1 en 1 de −10 à 10 dans les deux sens, avec
// ses axes (OI) et (OJ) de la couleur donnée ; nulle sans zone de figure.
TzoneAffichage* repereGradue(TdonneesCommunes& d, Tcouleur couleurAxes);

// La figure carrée de l'énoncé pour un problème : l'origine en bas à gauche, x et y de −1 à
// etendue − 1 en unités du repère, quadrillée de 1 en 1, les axes (OI) et (OJ) gradués par
// I (5 ; 0) et J (0 ; 5) ; nulle sans zone.
TzoneAffichage* repereProbleme(TdonneesCommunes& d, double etendue);

// Les graduations « 5 » de I et de J et le « 0 » de l'origine mis du côté de leur axe que les
// droites données (par deux points nommés chacune) ne traversent pas : J à gauche ou à droite
// de l'axe des ordonnées, à la hauteur de son point ou un peu plus haut ou plus bas ; I sous
// ou sur l'axe des abscisses, sous son point ou à côté ; « 0 » dans le coin des axes le plus loin
// des droites.
void graduationsHorsDeLaDroite(TzoneAffichage& z,
                               std::initializer_list<std::pair<const char*, const char*>> droites);

// Le point (x ; y), nœud de la grille (coordonnées entières), est sur la droite de
// x ↦ (num/den) x + b (den > 0) : den·y = num·x + den·b, en entiers.
bool surLaDroite(double x, double y, std::int64_t num, std::int64_t den, std::int64_t b);

// Les coordonnées du point nommé arrondies à l'entier (pour les messages).
std::int64_t abscisseEntiere(const TzoneAffichage& z, const char* nom);
std::int64_t ordonneeEntiere(const TzoneAffichage& z, const char* nom);

} // namespace exo5ch06
