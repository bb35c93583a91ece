#pragma once

// Le clavier d'une zone de figure : la touche de tabulation donne le clavier à ce que la
// souris pourrait tirer ensuite dans la zone, les flèches le déplacent d'un pas, où irait la
// souris : mêmes bornes, même recalcul, même demande de dessin.
// - Un point déplaçable (visible, défini, mobile) avance d'un pas de sa grille, ou d'un petit
//   pas du monde (4 pixels) pour un point libre sans grille, d'un pas d'angle (au moins
//   1 degré) pour un point sur un cercle.
// - Dans une zone qui a un diagramme, la souris ne va qu'au diagramme : ses poignées sont
//   les seules étapes de la tabulation (chaque barre, chaque limite entre deux secteurs ;
//   aucune quand il est figé ou caché). Haut et bas changent d'une unité la barre choisie ;
//   droite et haut tournent la limite choisie d'un degré dans le sens direct, gauche et bas
//   dans l'autre sens.

struct TzoneAffichage;

enum class ToucheFigure { suivant, precedent, gauche, droite, haut, bas };

// La tabulation avant (suivant) et arrière (precedent) parcourt les étapes dans les deux
// sens ; depuis rien de choisi, elle part de la première ou de la dernière.
// Rend vrai quand la touche a servi : faux dans une zone figée, pour une tabulation au-delà
// de la dernière ou de la première étape (le clavier quitte la zone, qui n'a plus rien de
// choisi), pour une flèche sans rien de choisi ou une flèche gauche ou droite sur une barre.
bool toucheFigure(TzoneAffichage& zone, ToucheFigure touche);

// Le clavier quitte la zone : plus rien n'y est choisi. Rend vrai quand quelque chose l'était
// (l'anneau est alors à effacer).
bool quitterClavierFigure(TzoneAffichage& zone);
