#pragma once

// Le diagramme statistique que l'élève trace à la souris dans la zone de la figure de
// l'énoncé : ses réponses modèle et fausse des parcours de contrôle. Les valeurs attendues
// sont celles que l'exercice a lues par lireValeursAttendues (entiers 1, 2… de la zone).

struct TdonneesCommunes;

// Donne à chaque catégorie du diagramme sa valeur attendue ; rien sans diagramme.
void placerValeursAttendues(TdonneesCommunes& d);

// Les valeurs attendues, sauf une unité (un degré pour un diagramme circulaire) passée de la
// première catégorie à la deuxième, ou ajoutée à la première barre (ôtée d'une barre à 20).
void placerValeursFausses(TdonneesCommunes& d);
