#pragma once

// Chapitre 8, « Utiliser un tableur » : formules de l'effectif total (331), d'un effectif
// cumulé croissant (332) ou décroissant (333) et d'une moyenne pondérée (334).

#include "exercises/commun/exercice.h"

#include <span>

namespace exo5ch08 {

std::span<const Texercice> exercicesTableur();

// Une formule attendue : genre du correcteur des formules (1 SOMME, 2 cellule opérateur
// cellule, 3 MAX, 4 MIN, 5 MEDIANE), plage ou formules acceptées, et réponse modèle.
constexpr ChampAttendu formuleAttendue(int genre, const char* attendue, const char* modele) {
    return {.genre = TgenreReponse::formuleTableur,
            .attendue = attendue,
            .valeur = static_cast<double>(genre),
            .modele = modele};
}

} // namespace exo5ch08
