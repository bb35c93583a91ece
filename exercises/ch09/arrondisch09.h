#pragma once

// Les arrondis du chapitre 9 : une valeur arrondie à n décimales (10^n multiplié, pour que
// 76,6 s'écrive sans reste de calcul), et son écriture avec ses n décimales, zéros compris
// (« 36,0° », « 8,60 cm »), comme on écrit une valeur approchée à ce rang.

#include "analysis/nombres/ecriturenombre.h"

#include <cmath>
#include <string>

namespace exo5ch09 {

inline double arrondiRang(double x, int n) {
    const double p = std::pow(10.0, n);
    return std::round(x * p) / p;
}

inline std::string texteArrondiFixe(double x, int n) {
    return nombres::texteDecimalesFixes(std::llround(x * std::pow(10.0, n)), n);
}

} // namespace exo5ch09
