#pragma once

// Les séries de questions fixes des inégalités du chapitre 2 : compléter une inégalité
// après une multiplication ou une division (89) ou après des opérations enchaînées (90),
// résoudre une inéquation (92 à 97) et déduire des encadrements d'un encadrement (101).
// Chaque question porte ses lignes d'énoncé, ses inégalités attendues et sa solution, où les
// opérations faites sur les deux membres sont en rouge.

#include "exercises/commun/questionsaisie.h"

#include <span>

namespace exo5ch02 {

// La série de l'exercice d'indice donné (89, 90, 92 à 97, 101) ; vide pour un autre indice.
std::span<const QuestionSaisie> serieInegalites(int index);

} // namespace exo5ch02
