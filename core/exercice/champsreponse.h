#pragma once

// Les champs de réponse d'une question (Edit1 à Edit3) et leurs étiquettes. Les champs sont
// alignés à droite sur le pixel 421 de leur panneau, centrés verticalement sur le groupe ;
// une étiquette se pose dans la zone de l'énoncé, à gauche de son champ et à sa hauteur.

#include "core/controles/rectangle.h"

#include <string_view>

struct TdonneesCommunes;

// Hauteur en pixels d'un champ de réponse tel que la fenêtre le dessine.
inline constexpr int hauteurChampReponse = 23;
// La zone de l'énoncé commence 27 pixels sous le haut du panneau des champs.
inline constexpr int decalageZoneEnonce = 27;

// Montre n champs (0 à 3) de largeur w pixels, vides, modifiables et limités à 78
// caractères ; les autres sont cachés. Un nombre hors de 0..3 est ramené dans ces bornes.
void preparerChampsReponse(TdonneesCommunes& d, int n, int largeur = 121);

// Le rectangle du champ k (1 à 3) tel qu'il est dessiné, en pixels de la zone de l'énoncé :
// ce que la mise en page d'une question doit laisser libre, et où l'image d'une question le
// peint. Un rectangle vide pour un k hors de 1..3.
Trectangle rectangleChampDansEnonce(const TdonneesCommunes& d, int k);

// Étiquette du champ k (1 à 3), de largeur c colonnes, au ras gauche du champ.
void placerEtiquetteChamp(TdonneesCommunes& d, int k, std::string_view texte, double colonnes);

void etiquetterReponse(TdonneesCommunes& d);
void etiquetterAB(TdonneesCommunes& d);
void etiquetterABC(TdonneesCommunes& d);
void etiquetterReponsesAB(TdonneesCommunes& d);
void etiquetterReponsesABC(TdonneesCommunes& d);

// Le bouton « ? » de l'aide à la saisie, centré sur le groupe de champs.
void placerBoutonAideSaisie(TdonneesCommunes& d);
