#pragma once

// La conduite commune d'un exercice, menée par sa ligne du registre : l'en-tête de la
// question (titre, nombre de questions, barème, page de cours), le cadre et la consigne, la
// question de la table (à saisie ou à cases), le tirage propre à l'exercice, le bouton
// d'aide, la figure et la remarque des exercices de plusieurs chapitres ; puis le jugement,
// la solution, la reprise et les réponses modèle et fausse. Un indice sans ligne : pas
// d'énoncé, le jugement standard, la solution préparée, pas de reprise.

#include "core/exercice/repartition.h"

#include <cstddef>

struct TdonneesCommunes;
struct Texercice;
struct QuestionSaisie;
struct QuestionCases;

// Les procédures de la conduite commune, à inscrire pour chaque code de chapitre du noyau.
TuniteChapitre uniteDuRegistre();

// La ligne de l'exercice en cours, nulle s'il n'en a pas.
const Texercice* exerciceEnCours(const TdonneesCommunes& d);

// La question de la table de l'exercice en cours, nulle s'il n'a pas de table de ce genre.
const QuestionSaisie* questionSaisieEnCours(const TdonneesCommunes& d);
const QuestionCases* questionCasesEnCours(const TdonneesCommunes& d);

// n champs de réponse (0 à 3), de la largeur donnée en pixels, étiquetés comme le veut la
// ligne de l'exercice en cours.
void preparerChamps(TdonneesCommunes& d, int n, int largeur = 121);

// Écrit les lignes de solution de la question de la table en cours ; rien sans table.
void ecrireSolutionQuestion(TdonneesCommunes& d);
