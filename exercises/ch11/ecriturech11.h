#pragma once

// Les écritures communes des séries du chapitre 11 : nombres à la française, valeur exacte
// d'une racine carrée (l'entier r quand n = r², sinon « rac(n) » à taper et √n écrit), et
// les entiers tirés gardés dans la zone de la figure pour la solution.

#include "analysis/nombres/ecriturenombre.h"
#include "core/donneescommunes.h"
#include "display/zones/zoneaffichage.h"

#include <cmath>
#include <string>
#include <vector>

namespace exo5ch11 {

inline std::string v(double x) {
    return nombres::texteReelVirgule(x);
}

// La racine entière de n quand n est un carré parfait, −1 sinon.
inline int racineEntiere(int n) {
    const int r = static_cast<int>(std::lround(std::sqrt(static_cast<double>(n))));
    return r * r == n ? r : -1;
}

// √n exacte : « 35 » ou « rac(75) » à taper, « 35 » ou « $475$4 » écrite.
inline std::string racineSaisie(int n) {
    const int r = racineEntiere(n);
    return r >= 0 ? std::to_string(r) : "rac(" + std::to_string(n) + ")";
}
inline std::string racineEcrite(int n) {
    const int r = racineEntiere(n);
    return r >= 0 ? std::to_string(r) : "$4" + std::to_string(n) + "$4";
}
// « √1225 = 35 », « √2992 = 4 √187 » ou « √75 = 5 √3 » : la racine puis, s'il y a lieu, sa
// valeur entière ou sa forme simplifiée ; « √7 » seule.
std::string racineCalculee(int n);

// Les lignes d'un énoncé tiré au hasard, l'une sous l'autre dans un cadre mesuré sur leur
// encre, puis la remarque du hasard sous le cadre ; les lignes d'une solution, l'une sous
// l'autre (plus d'écart autour d'une fraction ou d'un exposant).
void ecrireEnonce(TdonneesCommunes& d, const std::vector<std::string>& lignes);
void ecrireSolution(TdonneesCommunes& d, const std::vector<std::string>& lignes);

// L'entier tiré de rang i, gardé dans la zone de la figure (0 sans zone).
inline int tire(const TdonneesCommunes& d, int i) {
    return d.zoneFigure ? d.zoneFigure->entiers[i] : 0;
}
inline void garder(TdonneesCommunes& d, int i, int valeur) {
    if (d.zoneFigure) {
        d.zoneFigure->entiers[i] = valeur;
    }
}

} // namespace exo5ch11
