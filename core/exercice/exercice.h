#pragma once

// Cycle de vie d'un exercice : lancement depuis l'arbre des exercices, pose de chaque
// question de la série par l'unité du chapitre, et les petites opérations communes sur les
// zones de l'onglet des exercices.

struct TdonneesCommunes;

// Lance l'exercice d'indice donné de l'arbre des exercices ; si une série est en cours,
// demande d'abord confirmation (tout autre réponse que Oui annule). Un indice hors de
// l'arbre ne fait rien.
void lancerExercice(TdonneesCommunes& d, int index);

// Pose une question : la première d'une série (suite faux) ou la suivante (suite vrai).
void poserQuestion(TdonneesCommunes& d, bool suite);

// La question posée attend une réponse : elle n'est pas finie et aucun nouvel essai n'attend
// « Réessayer ». Seule une telle question laisse cocher ses cases et tirer sa figure.
bool questionAttendReponse(const TdonneesCommunes& d);

// Donne le focus selon l'état de la question : au bouton Réessayer quand un essai attend, à
// Suite ou Sommaire quand elle est finie, sinon au premier champ, ou au bouton Correction
// montré quand la question n'a pas de champ (cases, figure), sinon à aucun contrôle. Aucun
// bouton caché d'une question précédente ne le garde.
void donnerFocusQuestion(TdonneesCommunes& d);

// Lâche ce que l'élève tient dans la figure de l'énoncé : point saisi à la souris, poignée
// de diagramme tirée, point ou poignée choisi au clavier. Une question posée part toujours
// de là ; l'élève qui quitte l'onglet des exercices (autre onglet, accueil) le retrouve ainsi
// sans geste à moitié fait.
void lacherFigureEnonce(TdonneesCommunes& d);

// Vide la zone de la solution, cache et vide celle de sa figure.
void effacerSolution(TdonneesCommunes& d);

// Demande le dessin des quatre zones de l'onglet des exercices.
void redessinerZonesExercice(TdonneesCommunes& d);
