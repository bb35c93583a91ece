#pragma once

// Les lignes de consigne que plusieurs groupes d'exercices du chapitre 1 partagent.

#include "exercises/commun/lignestexte.h"

namespace exo5ch01 {

// Les développements simples (indices 6, 7, 9 à 11).
inline constexpr LigneTexte consigneDevelopper[] = {{2, "Développer et réduire l'expression A."}};

// Les calculs rapides (indices 17, 21, 25 et 44) ; chaque question poursuit à la ligne 3 par
// « calculer : » et son calcul.
inline constexpr LigneTexte consigneCalculRapide[] = {
    {2, "Sans calculatrice et sans poser les opérations,"}};

} // namespace exo5ch01
