#pragma once

// Les groupes « Pythagore dans un cercle », « Cylindre », « Cône » et « Pyramide » du
// chapitre 11 (indices 430 à 442) : une question tirée au hasard chacun, le solide dessiné
// dans la zone de l'énoncé, les résultats arrondis comme le dit la question.

#include "exercises/commun/exercice.h"

#include <span>

namespace exo5ch11 {

std::span<const Texercice> exercicesVolumes();

// 430 : AC = AB cos a arrondi à l'unité (a en degrés).
int coteACCercle(int angle, int ab);

// Le volume d'un cylindre (π r² h) ou d'un cône (π r² h / 3), arrondi au mm³.
int volumeRevolutionArrondi(bool cone, int r, int h);

} // namespace exo5ch11
