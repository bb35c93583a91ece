/*
 * Recognises a typed decimal number and decides whether it is a rounding or a truncation of an
 * exact value. compterChiffres scans one number from a start position. lireEcritureDecimale uses
 * it to read a whole typed string, and arrondiOuTroncature compares the result with the exact
 * value. decimalesEcrites reuses the same scan across an expression to find the fewest decimals
 * written.
 */
#include "analysis/nombres/valeurapprochee.h"

#include "analysis/nombres/arithmetique.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

namespace nombres {

namespace {

bool chiffre(char c) {
    return c >= '0' && c <= '9';
}

// Les chiffres d'un nombre décimal qui commence en debut : décimales et chiffres
// significatifs ; fin est la position qui suit le nombre.
struct Chiffres {
    int decimales = 0;
    int significatifs = 0;
    bool separateur = false;
    std::size_t fin = 0;
};

// Significant digits start at the first nonzero digit and include the zeros after it: "0,0300"
// gives significatifs 3 and decimales 4.
Chiffres compterChiffres(std::string_view t, std::size_t debut) {
    Chiffres c;
    bool nonNul = false;
    std::size_t i = debut;
    for (; i < t.size(); ++i) {
        if (chiffre(t[i])) {
            nonNul = nonNul || t[i] != '0';
            c.significatifs += nonNul ? 1 : 0;
            c.decimales += c.separateur ? 1 : 0;
        } else if ((t[i] == ',' || t[i] == '.') && !c.separateur) {
            c.separateur = true;
        } else {
            break;
        }
    }
    c.fin = i;
    return c;
}

} // namespace

std::optional<EcritureDecimale> lireEcritureDecimale(std::string_view texte) {
    std::string t;
    for (char c : texte) {
        // Only ordinary spaces are dropped, so "2,828 427" reads as 2,828427.
        if (c != ' ') {
            t += c;
        }
    }
    bool negatif = false;
    std::size_t debut = 0;
    if (!t.empty() && (t[0] == '-' || t[0] == '+')) {
        negatif = t[0] == '-';
        debut = 1;
    }
    // A digit must follow the optional sign, so ",5" and "-" are rejected.
    if (debut >= t.size() || !chiffre(t[debut])) {
        return std::nullopt;
    }
    const Chiffres c = compterChiffres(t, debut);
    // The whole remaining text must be one number with at least one decimal, so "12", "12," and
    // "1,2x" are rejected.
    if (c.fin != t.size() || !c.separateur || c.decimales == 0) {
        return std::nullopt;
    }
    std::string point = t.substr(debut);
    std::replace(point.begin(), point.end(), ',', '.');
    EcritureDecimale e;
    // The sign was consumed before the scan, so it is applied after strtod reads the unsigned
    // digits with a point.
    e.valeur = std::strtod(point.c_str(), nullptr) * (negatif ? -1 : 1);
    e.decimales = c.decimales;
    e.chiffresSignificatifs = c.significatifs;
    return e;
}

bool arrondiOuTroncature(const EcritureDecimale& ecriture, double exacte) {
    if (ecriture.chiffresSignificatifs < chiffresSignificatifsApproches || !std::isfinite(exacte) ||
        estDecimalFini(exacte)) {
        return false;
    }
    // A nonzero writing must have the sign of the exact value; a written zero passes this test.
    if (ecriture.valeur != 0 && (ecriture.valeur < 0) != (exacte < 0)) {
        return false;
    }
    // En unités de la dernière décimale écrite : n est l'écriture, x la valeur exacte. Une
    // troncature vérifie n <= x < n + 1, un arrondi |x - n| <= 1/2 ; la marge couvre les
    // arrondis du double, relatifs à la grandeur de x.
    const double echelle = std::pow(10.0, ecriture.decimales);
    const double x = std::abs(exacte) * echelle;
    // Rounding n cancels binary error in valeur × echelle. For 2√2 ≈ 2,828427 and "2,82": x =
    // 282,84 and n = 282, a truncation. For "2,83": n = 283 and |x − n| = 0,16, a rounding.
    const double n = std::round(std::abs(ecriture.valeur) * echelle);
    const double marge = 1e-6 + 1e-14 * x;
    const bool troncature = n <= x + marge && x < n + 1 + marge;
    const bool arrondi = std::abs(x - n) <= 0.5 + marge;
    return troncature || arrondi;
}

bool estValeurApprochee(std::string_view texte, double exacte) {
    const auto ecriture = lireEcritureDecimale(texte);
    return ecriture && arrondiOuTroncature(*ecriture, exacte);
}

int decimalesEcrites(std::string_view expression) {
    int minimum = 0;
    std::size_t i = 0;
    while (i < expression.size()) {
        if (!chiffre(expression[i])) {
            ++i;
            continue;
        }
        const Chiffres c = compterChiffres(expression, i);
        // "1,414x+0,5" gives 3: "1,414" has 4 significant digits and 3 decimals, while "0,5" has
        // too few significant digits to count.
        if (c.decimales > 0 && c.significatifs >= chiffresSignificatifsApproches) {
            minimum = minimum == 0 ? c.decimales : std::min(minimum, c.decimales);
        }
        // Resumes after the number just read, and always at least one character further on, so the
        // loop ends.
        i = std::max(c.fin, i + 1);
    }
    return minimum;
}

} // namespace nombres
