#pragma once

// « Représentation graphique d'une fonction linéaire » (224 à 227) et l'interprétation du
// coefficient (228) : reconnaître les graphiques, lire une image et un antécédent, calculer
// le coefficient, placer deux points pour tracer la droite.

#include "exercises/commun/exercice.h"

#include <span>
#include <string>

namespace exo5ch05 {

std::span<const Texercice> exercicesGraphiques();

// Le coefficient q/r d'une droite de 227, écrit avec son signe : « -$F2;3; », « 4 ».
std::string texteCoefficient(int q, int r);

// Ce que dit la droite (AB) de 227 quand elle ne représente pas x ↦ (q/r) x : les lignes
// des messages, dans l'ordre ; vide quand elle la représente ; une seule ligne quand A et B
// sont confondus.
struct LectureDroite {
    bool confondus = false;
    bool juste = false;
    std::string lignes[4];
};
LectureDroite lireDroite(int q, int r, int xA, int yA, int xB, int yB);

} // namespace exo5ch05
