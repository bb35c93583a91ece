#pragma once

// Les figures des exercices du chapitre 10 où l'élève répond en déplaçant des points (412,
// 417, 418 et 419), les correcteurs qui les lisent, les solutions qui les mettent dans l'état
// juste et les réponses modèle et fausse des parcours de contrôle. Les données de chaque
// question sont dans placementsch10.h.

#include "analysis/jugement/verdict.h"

struct TdonneesCommunes;

namespace exo5ch10 {

// 412 : placer M sur la demi-droite opposée à [AB) pour que MN soit dans le rapport demandé.
void poserPlacerM(TdonneesCommunes& d);
Tverdict jugerPlacerM(TdonneesCommunes& d);
void solutionPlacerM(TdonneesCommunes& d);
void placerMModele(TdonneesCommunes& d);
void placerMFaux(TdonneesCommunes& d);

// 417 et 418 : placer P et Q pour que (PQ) coupe (AB) en M dans le rapport demandé, sur un
// quadrillage (417) ou sur deux parallèles graduées (418).
void poserRapport(TdonneesCommunes& d);
Tverdict jugerRapport(TdonneesCommunes& d);
void solutionRapport(TdonneesCommunes& d);
void rapportModele(TdonneesCommunes& d);
void rapportFaux(TdonneesCommunes& d);

// 419 : placer A, B, C pour qu'un côté du triangle se partage sur le quadrillage.
void poserPartage(TdonneesCommunes& d);
Tverdict jugerPartage(TdonneesCommunes& d);
void solutionPartage(TdonneesCommunes& d);
void partageModele(TdonneesCommunes& d);
void partageFaux(TdonneesCommunes& d);

} // namespace exo5ch10
