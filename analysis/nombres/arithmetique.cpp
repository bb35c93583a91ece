/*
 * Integer helpers on 64-bit values plus tolerance-based tests on doubles. The divisor counts build
 * on pgcd, and reductible is pgcd(a, b) > 1. The real-number tests each compare against a fixed
 * epsilon. Only estDecimalFini scales its epsilon by the size of x.
 */
#include "analysis/nombres/arithmetique.h"

#include <algorithm>
#include <cmath>

namespace nombres {

namespace {

// The negation is done in unsigned arithmetic, so INT64_MIN gives 2^63 with no signed overflow.
std::uint64_t valeurAbsolue(std::int64_t a) {
    return a < 0 ? std::uint64_t{0} - static_cast<std::uint64_t>(a) : static_cast<std::uint64_t>(a);
}

} // namespace

std::int64_t pgcd(std::int64_t a, std::int64_t b) {
    std::uint64_t grand = std::max(valeurAbsolue(a), valeurAbsolue(b));
    std::uint64_t petit = std::min(valeurAbsolue(a), valeurAbsolue(b));
    while (petit != 0) {
        const std::uint64_t reste = grand % petit;
        grand = petit;
        petit = reste;
    }
    // pgcd(INT64_MIN, 0) is 2^63, which int64 cannot hold, so the result is capped at INT64_MAX.
    return static_cast<std::int64_t>(std::min<std::uint64_t>(grand, INT64_MAX));
}

bool reductible(std::int64_t a, std::int64_t b) {
    return pgcd(a, b) > 1;
}

std::int64_t nombreDiviseurs(std::int64_t n) {
    if (n < 1) {
        return 0;
    }
    std::int64_t compte = 0;
    // The test i <= n / i stops at √n without computing i * i, which could overflow. Each divisor
    // i pairs with n / i, and a square root counts once: for n = 36, i = 6 adds 1, for a total of
    // 9.
    for (std::int64_t i = 1; i <= n / i; ++i) {
        if (n % i == 0) {
            compte += (i == n / i) ? 1 : 2;
        }
    }
    return compte;
}

std::int64_t nombreDiviseursCommuns(std::int64_t a, std::int64_t b) {
    if (std::min(a, b) < 1) {
        return 0;
    }
    return nombreDiviseurs(pgcd(a, b));
}

std::int64_t maximum(std::int64_t a, std::int64_t b) {
    return a > b ? a : b;
}

bool estEntier(double x) {
    return std::abs(x - std::round(x)) < 1e-10;
}

bool estCarreParfait(double x) {
    const double racine = std::sqrt(x);
    return std::abs(racine - std::round(racine)) < 1e-10;
}

bool entierNonCarre(double x) {
    return x > 1 && estEntier(x) && !estCarreParfait(x);
}

bool presqueEgaux(double a, double b) {
    return std::abs(a - b) < 1e-9;
}

double arrondiEntier(double x) {
    // The 1e-10 nudge rounds halves upward even if they are stored just below: 2.5 gives
    // floor(3.0000000001) = 3, and −2.5 gives −2.
    return std::floor(x + 1e-10 + 0.5);
}

bool estDecimalFini(double x) {
    if (!std::isfinite(x)) {
        return false;
    }
    // Un écart relatif de 1e-14 couvre les arrondis d'un calcul de la valeur (0,1 + 0,2, une
    // centaine d'epsilons) sans prendre pour décimale une valeur dont les décimales au-delà
    // de la dixième sont presque nulles : 4√5 = 8,94427190999916… est à 8e-13 de 8,94427191.
    const double ecart = 1e-14 * std::max(1.0, std::abs(x));
    double puissance = 1;
    // Tries 0 to 10 decimals, with puissance = 10^decimales at each step.
    for (int decimales = 0; decimales <= 10; ++decimales, puissance *= 10) {
        if (std::abs(x - std::round(x * puissance) / puissance) <= ecart) {
            return true;
        }
    }
    return false;
}

} // namespace nombres
