#pragma once

// La figure des ensembles de nombres (179, 180) : les entiers dans les décimaux, dans les
// rationnels, et les irrationnels à droite d'une frontière verticale, tous dans les réels ;
// un point bleu déplaçable par nombre, étiqueté par le nombre, d'abord rangé hors des
// ensembles. Le correcteur lit l'ensemble où est chaque point ; la solution et la réponse
// modèle mettent chacun dans le sien.

#include "analysis/jugement/verdict.h"
#include "exercises/ch04/nombresch04.h"

#include <optional>

struct TdonneesCommunes;

namespace exo5ch04 {

// L'ensemble où se trouve le point (x ; y) de la figure ; rien quand il est hors des réels
// ou à moins de 0,15 d'une frontière : sa place n'est pas claire.
std::optional<Ensemble> ensembleSous(double x, double y);

void figureEnsembles(TdonneesCommunes& d);
Tverdict jugerEnsembles(TdonneesCommunes& d);
void solutionEnsembles(TdonneesCommunes& d);
void ensemblesModele(TdonneesCommunes& d);
// Le premier nombre placé dans un ensemble qui ne convient pas.
void ensemblesFaux(TdonneesCommunes& d);

} // namespace exo5ch04
