#pragma once

// Fonctions linéaires des pourcentages (219 à 222), données tirées au hasard : la part d'un
// effectif, une hausse, une baisse, un coefficient multiplicateur.

#include "exercises/commun/exercice.h"

#include <span>
#include <string>

namespace exo5ch05 {

std::span<const Texercice> exercicesPourcentages();

// Les données d'une hausse ou d'une baisse : le pourcentage signé (+12 : hausse de 12 %,
// -12 : baisse de 12 %) et l'ancien prix en euros ; le coefficient et le nouveau prix en
// sont tirés, écrits comme dans l'énoncé.
struct Variation {
    int pourcentage = 0;
    int ancienPrix = 0;

    double coefficient() const { return 1 + pourcentage / 100.0; }
    double nouveauPrix() const { return ancienPrix * (100.0 + pourcentage) / 100.0; }
};

// « 1,12x » : f(x) attendue.
std::string fonctionDeVariation(const Variation& v);

} // namespace exo5ch05
