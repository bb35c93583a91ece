#pragma once

// Une question posée sans fenêtre, dessinée pour le papier par le moteur d'affichage de
// l'écran : l'énoncé (texte, tableaux, cases, figure) avec une ligne de réponse à la place
// de chaque champ, la réponse attendue telle que l'élève l'écrit dans ses champs (ou les
// cases justes cochées, ou la figure mise dans son état juste), et la zone de la solution.
// Ce qui n'a de sens qu'à l'écran (boutons de lien et d'aide, images des contrôles, fonds
// colorés des zones) n'est pas dessiné.

#include "content/feuilles/miseenpagepdf.h"

#include <string>
#include <vector>

struct TdonneesCommunes;

// Vrai quand la question se fait sur papier : l'élève y répond dans des champs (une ligne
// de réponse), en cochant des cases, ou en plaçant sur la figure imprimée les points que
// l'écran fait glisser (la feuille imprime la figure sans eux ni ce qui en dépend). Une
// réponse donnée sur un diagramme ou une droite graduée, à la souris, n'a pas de forme
// papier : ces questions peuvent être laissées hors des feuilles.
bool aUneFormePapier(const TdonneesCommunes& d);

// Le nombre d'objets de la figure laissés à l'élève sur sa feuille : les points mobiles et
// ce qui se construit à partir d'eux.
int objetsLaissesAEleve(const TdonneesCommunes& d);

// Ce que la feuille doit dire des couleurs pour qu'une copie en gris se lise (les lignes
// vertes de la figure sont imprimées en tirets, les lignes fines roses en points) ; vide
// s'il n'y a rien à dire.
std::string noteDeCouleurs(const TdonneesCommunes& d);

// Les textes visibles de l'énoncé (après preparerPourLePapier : sans les phrases d'écran,
// dits pour le crayon).
std::vector<std::string> textesSurPapier(const TdonneesCommunes& d);

// Le nombre de lignes laissées sous l'énoncé pour les calculs, en proportion de la
// solution (de sa hauteur en pixels) : aucune pour une question à cases ou sur la figure,
// de 1 à 8 pour une question à champs.
int lignesDeReponse(const TdonneesCommunes& d, int hauteurSolution);

// Retire des zones de la question ce qui n'a de sens qu'à l'écran. À appeler une fois la
// question posée (et, pour le corrigé, la réponse donnée), avant de dessiner.
void preparerPourLePapier(TdonneesCommunes& d);

// Une question à cases dont la solution n'écrit rien (l'écran n'explique qu'une case mal
// choisie) reçoit sur le corrigé l'explication de chacune de ses cases, pour que
// l'enseignant ait une solution à lire. À appeler sur la question dont la solution est
// demandée, après preparerPourLePapier.
void expliquerLesCasesSurPapier(TdonneesCommunes& d);

// L'énoncé de la question posée, les champs remplacés par des lignes pointillées.
MorceauDessin enonceSurPapier(TdonneesCommunes& d);

// La réponse que la question a reçue : pour des champs, les textes à leur gauche sur leur
// ligne (étiquettes) et chaque champ avec son texte ; pour des cases, les cases seules avec
// les cases choisies ; sinon l'énoncé entier dans son état (figure déplacée, droite graduée).
MorceauDessin reponseSurPapier(TdonneesCommunes& d);

// La zone de la solution (et sa figure, s'il y en a une).
MorceauDessin solutionSurPapier(TdonneesCommunes& d);
