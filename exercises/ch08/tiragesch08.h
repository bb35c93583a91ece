#pragma once

// Les exercices du chapitre 8 dont la série est tirée au hasard (315, 322, 323, 337, 338) :
// tirage, énoncé, attendus et solution écrite pas à pas ; et la ligne d'aide des listes.

#include "exercises/commun/aides.h"
#include "exercises/commun/lignestexte.h"

struct TdonneesCommunes;

namespace exo5ch08 {

// « Utiliser le point-virgule… » à la ligne donnée de l'énoncé.
template <double ligne> void aideListe(TdonneesCommunes& d) {
    ajouterAideListe(d, ligne);
}

// 315 : l'effectif total de six effectifs tirés.
inline constexpr LigneTexte consigneEffectifTotal[] = {
    {2, "Calculer l'effectif total de cette série statistique :"}};
void poserEffectifTotal(TdonneesCommunes& d);

// 322 et 323 : compléter la ligne des effectifs cumulés croissants ou décroissants.
void poserEffectifsCumules(TdonneesCommunes& d);
void solutionEffectifsCumules(TdonneesCommunes& d);
void poserEffectifsCumulesDecroissants(TdonneesCommunes& d);
void solutionEffectifsCumulesDecroissants(TdonneesCommunes& d);

// 337 et 338 : la médiane d'une série de valeurs 7 à 14 dont la médiane est tirée (10, 11 ou
// 10,5), avec ou sans la ligne des effectifs cumulés.
void poserMedianeCumuls(TdonneesCommunes& d);
void poserMedianeEffectifs(TdonneesCommunes& d);
void solutionMediane(TdonneesCommunes& d);

// La médiane tirée pour 337 (t de 0 à 2 : 10, 11, 10,5) et pour 338 (t de 0 à 4 : 10, 10,
// 11, 11, 10,5).
double medianeVisee337(int t);
double medianeVisee338(int t);

} // namespace exo5ch08
