/*
 * Draws or builds an affine function from a point and integer increments reduced by their gcd, and
 * gives the numerator of its intercept over dx.
 */
#include "exercises/commun/fonctionaffinedeuxpoints.h"

#include "analysis/nombres/arithmetique.h"
#include "analysis/nombres/hasard.h"

FonctionAffineDeuxPoints fonctionAffineDeuxPoints(std::int64_t x1, std::int64_t y1, std::int64_t dx,
                                                  std::int64_t dy) {
    const std::int64_t g = nombres::pgcd(dx, dy);
    // Example: dx = 6, dy = 4 gives g = 2, hence dx = 3, dy = 2 and x2 = x1 + 3.
    if (g > 1) {
        dx /= g;
        dy /= g;
    }
    return {.x1 = x1, .y1 = y1, .dx = dx, .dy = dy, .x2 = x1 + dx, .y2 = y1 + dy};
}

FonctionAffineDeuxPoints tirerFonctionAffineDeuxPoints(bool nombresNonNuls) {
    std::int64_t x1 = 0;
    std::int64_t y1 = 0;
    std::int64_t dx = 0;
    std::int64_t dy = 0;
    // The rejection tests use the unreduced increments, so x2 and y2 are checked before any
    // reduction.
    do {
        x1 = nombres::hasardEntre(-8, 6);
        y1 = nombres::hasardEntre(-8, 8);
        dx = nombres::hasardEntre(2, 9);
        dy = nombres::hasardEntre(-8, 8);
    } while (x1 + dx >= 9 || dy == 0 || y1 + dy <= -9 || y1 + dy >= 9 ||
             (nombresNonNuls && (x1 + dx == 0 || x1 == 0)));
    return fonctionAffineDeuxPoints(x1, y1, dx, dy);
}

std::int64_t numerateurOrdonnee(const FonctionAffineDeuxPoints& f) {
    // For x1 = 2, y1 = 1, dx = 3, dy = 2, this gives 1·3 − 2·2 = −1, so b = −1/3.
    return f.y1 * f.dx - f.dy * f.x1;
}
