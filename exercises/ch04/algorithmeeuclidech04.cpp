/*
 * Computes the division steps of Euclid's algorithm, then draws random pairs until their GCD and
 * step count fit an exercise's constraints.
 */
#include "exercises/ch04/algorithmeeuclidech04.h"

#include "analysis/nombres/arithmetique.h"
#include "analysis/nombres/hasard.h"

#include <utility>

namespace exo5ch04 {

std::vector<DivisionEuclide> divisionsEuclide(std::int64_t a, std::int64_t b) {
    std::vector<DivisionEuclide> divisions;
    if (a <= 0 || b <= 0) {
        return divisions;
    }
    // Putting the larger number first avoids an opening step a = b × 0 + a. For (12 ; 30) the list
    // is 30 = 12 × 2 + 6, then 12 = 6 × 2 + 0: two divisions.
    if (a < b) {
        std::swap(a, b);
    }
    while (b != 0) {
        divisions.push_back({a, b, a / b, a % b});
        const std::int64_t r = a % b;
        a = b;
        b = r;
    }
    return divisions;
}

int nombreDivisionsEuclide(std::int64_t a, std::int64_t b) {
    return static_cast<int>(divisionsEuclide(a, b).size());
}

CoupleTire tirerCouple(const ContraintesCouple& c) {
    CoupleTire t;
    for (int essai = 0; essai < 100000; ++essai) {
        t.a = c.aMin + nombres::hasardEntier(c.aPlage);
        t.b = c.bMin + nombres::hasardEntier(c.bPlage);
        t.pgcd = nombres::pgcd(t.a, t.b);
        t.divisions = nombreDivisionsEuclide(t.a, t.b);
        if (t.pgcd >= c.pgcdMin && t.pgcd <= c.pgcdMax && t.divisions >= c.divisionsMin &&
            t.divisions <= c.divisionsMax && t.a / t.pgcd >= c.reduitMin &&
            t.b / t.pgcd >= c.reduitMin) {
            break;
        }
    }
    return t;
}

} // namespace exo5ch04
