#pragma once

// La figure d'une série fixe quand elle change d'une question à l'autre : une table de ses
// paramètres (lettres, rapport, position d'un point, nombres d'un tableau…), une ligne par
// question dans l'ordre de la table des questions, et la procédure qui construit la figure à
// partir d'une ligne. `&figureDeLaQuestion<table, &construire>` se met dans `.figure` de la
// ligne de l'exercice.

#include "exercises/commun/serie.h"

#include <iterator>

struct TdonneesCommunes;

// Construit la figure de la question posée à partir de sa ligne de `parametres`.
template <const auto& parametres, auto construire> void figureDeLaQuestion(TdonneesCommunes& d) {
    construire(d, parametres[rangQuestion(d, std::size(parametres))]);
}
