#pragma once

// « Vérifier les acquis » du chapitre 4 (indices 174 à 177) : diviseurs et multiples d'un
// nombre dans une liste, division euclidienne de tête, posée à la main, à la calculatrice.

#include "exercises/commun/exercice.h"

#include <span>

struct TdonneesCommunes;

namespace exo5ch04 {

std::span<const Texercice> exercicesAcquis();

// La division posée de la question en cours de 176 : dividende et diviseur écrits.
struct DivisionAPoser {
    const char* dividende;
    const char* diviseur;
};
const DivisionAPoser& divisionDe176(const TdonneesCommunes& d);

} // namespace exo5ch04
