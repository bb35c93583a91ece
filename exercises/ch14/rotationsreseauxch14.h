#pragma once

// Images d'un point par une rotation sur un réseau (575 réseau concentrique, 576 réseau
// triangulaire, 577 quadrillage) : l'élève place B, comparé à l'image construite cachée ; le
// correcteur nomme la première faute (B pas à la distance OA, ou l'angle obtenu à la place de
// l'angle demandé). Aussi la flèche du sens de rotation, commune aux figures du chapitre.

#include "analysis/jugement/verdict.h"
#include "exercises/commun/exercice.h"

#include <span>
#include <string>

struct TdonneesCommunes;
struct TzoneAffichage;

namespace exo5ch14 {

// Une question : le point A donné sur le réseau et l'angle signé c de la rotation (positif :
// sens direct). Sur le réseau concentrique, (u, v) sont le rayon et l'angle polaire de A en
// degrés ; sur le réseau triangulaire, ses deux coordonnées de réseau ; sur le quadrillage,
// ses coordonnées.
struct ImagePoint {
    int u;
    int v;
    int angle;
};

enum class Reseau { concentrique, triangulaire, quadrillage };

// Le nœud du réseau triangulaire de coordonnées (a, b) : les rangs de nœuds sont verticaux,
// à 2/√3 l'un de l'autre, comme la grille triangulaire les dessine et les attrape au glisser.
void noeudTriangulaire(int a, int b, double& x, double& y);

// L'angle de A vers B autour de O, en degrés entiers de 0 à 359, compté dans le sens de la
// flèche (direct quand `sensDirect`).
int angleDansLeSens(double xA, double yA, double xB, double yB, bool sensDirect);

// La flèche du sens de rotation : arc de 40° de centre O (le point « O » de la figure), près
// du bord, pointe au bout que désigne le sens. Elle va en haut à droite (de 25° à 65°) sauf
// quand un point nommé de la figure, déjà posé, est dans cette direction : elle prend alors,
// parmi huit directions, celle qui s'écarte le plus des points nommés.
void flecheRotation(TzoneAffichage& zone, bool sensDirect);

// Le texte d'un angle de rotation pour l'énoncé : « 60° dans le sens de la flèche. ».
std::string angleDeRotation(int angle);

std::span<const Texercice> exercicesRotationsReseaux();

} // namespace exo5ch14
