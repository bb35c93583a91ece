/*
 * Groups an integer's digits in threes from the right, for display; a leading minus sign stays
 * outside the grouping.
 */
#include "analysis/nombres/ecrituretranches.h"

namespace nombres {

std::string texteEntierTranches(std::int64_t n) {
    const std::string chiffres = std::to_string(n);
    const std::size_t debut = n < 0 ? 1 : 0;
    std::string r = chiffres.substr(0, debut);
    for (std::size_t i = debut; i < chiffres.size(); ++i) {
        // The space goes before any digit after the first that leaves a multiple of three digits
        // to its right: in "-1234567" (size 8, debut 1), i = 2 and i = 5 give "-1 234 567".
        if (i > debut && (chiffres.size() - i) % 3 == 0) {
            r += ' ';
        }
        r += chiffres[i];
    }
    return r;
}

} // namespace nombres
