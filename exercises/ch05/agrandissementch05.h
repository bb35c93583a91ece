#pragma once

// Agrandissement, réduction dans le plan (230) : placer C pour une aire donnée de ABC, puis
// B' sur (AB) pour que l'aire de AB'C' soit la fraction tirée de celle de ABC.

#include "exercises/commun/exercice.h"

#include <span>
#include <string>

namespace exo5ch05 {

std::span<const Texercice> exercicesAgrandissement();

// Le rapport k = AB'/AB (numérateur, dénominateur) dont le carré est le rapport des aires.
struct RapportAgrandissement {
    int numerateur;
    int denominateur;
};

// Les messages du correcteur, pour C à la hauteur `hauteurC` au-dessus de (AB) et B' à
// `distanceAB` de A (AB = 8) : vides quand la figure est juste.
struct MessagesAgrandissement {
    std::string lignes[2];
    bool juste() const { return lignes[0].empty(); }
};
MessagesAgrandissement jugerAgrandissement(int aireDemandee, RapportAgrandissement k, int hauteurC,
                                           int distanceAB);

} // namespace exo5ch05
