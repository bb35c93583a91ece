#pragma once

// « Représentation graphique d'une fonction affine » du chapitre 6 : construire la droite
// en plaçant des points bleus, avec la fonction linéaire associée (262) ou sans elle (263 et
// sa seconde entrée 286), lire une image et un antécédent (264), déterminer a et b avec la
// fonction linéaire associée (265). Données tirées au hasard ; 262 et 263 ont leurs
// correcteurs, qui lisent les points placés.

#include "exercises/commun/exercice.h"

#include <span>

namespace exo5ch06 {

std::span<const Texercice> exercicesGraphiques();

} // namespace exo5ch06
