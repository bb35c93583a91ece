#pragma once

// Données fixes des exercices d'équations du chapitre 2 (65 à 87) : pour chaque série, ses
// questions à saisie (lignes de l'énoncé propres à la question, attendus et lignes de la
// solution, où les opérations faites sur les deux membres sont écrites en rouge). Le nombre
// de questions d'une série est la taille de sa table.

#include "exercises/commun/questionsaisie.h"

#include <span>

namespace exo5ch02 {

// La série de l'exercice d'indice donné ; vide pour un indice sans série d'équations.
std::span<const QuestionSaisie> questionsEquations(int index);

} // namespace exo5ch02
