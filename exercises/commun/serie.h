#pragma once

// Ce que toute série de questions fixes partage : le rang de la question en cours dans sa
// table.

#include <cstddef>
#include <span>

struct TdonneesCommunes;

// Rang (0 à n − 1) de la question en cours dans une série de n questions : numeroQuestion − 1
// ramené dans ces bornes, pour qu'un numéro inattendu ne lise jamais hors de la table.
std::size_t rangQuestion(const TdonneesCommunes& d, std::size_t n);

// La question en cours d'une table non vide.
template <class T> const T& questionCourante(const TdonneesCommunes& d, std::span<const T> table) {
    return table[rangQuestion(d, table.size())];
}
