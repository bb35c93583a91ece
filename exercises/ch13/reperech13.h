#pragma once

// Les exercices du chapitre 13 faits dans un repère dessiné : lire ou placer un point, lire
// les coordonnées d'un vecteur, placer l'extrémité ou l'origine d'un représentant, lire un
// vecteur puis calculer une longueur.

#include "exercises/commun/exercice.h"

#include <span>

namespace exo5ch13 {

std::span<const Texercice> exercicesRepere();

} // namespace exo5ch13
