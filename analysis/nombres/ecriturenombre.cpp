/*
 * Writes numbers as French text. formater runs snprintf, then small passes drop trailing zeros,
 * swap the point for a comma and turn "-0" into "0". The functions stack: texteReel feeds
 * texteReelVirgule and then texteReelSigne, while texteArrondi feeds texteArrondiVirgule and then
 * texteEuros. Fractions come out as marked text "$Fnum;den;", with both rows padded to the same
 * width. signesDevantLesFractions edits that marked text in place.
 */
#include "analysis/nombres/ecriturenombre.h"

#include "analysis/nombres/arithmetique.h"
#include "analysis/texte/chaines.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>

namespace nombres {

namespace {

std::string formater(const char* format, int decimales, double x) {
    char tampon[400];
    // snprintf returns the length it wanted to write, or a negative value on error, which gives an
    // empty string. The min keeps only what the buffer holds.
    const int n = std::snprintf(tampon, sizeof tampon, format, decimales, x);
    if (n < 0) {
        return {};
    }
    return std::string(tampon, static_cast<std::size_t>(std::min<int>(n, sizeof tampon - 1)));
}

// Retire les zéros après le point décimal, puis le point final.
void retirerZerosFinaux(std::string& t) {
    // Without a point there are no decimals, so "100" must keep its zeros.
    if (t.find('.') == std::string::npos) {
        return;
    }
    while (!t.empty() && t.back() == '0') {
        t.pop_back();
    }
    if (!t.empty() && t.back() == '.') {
        t.pop_back();
    }
}

void virgule(std::string& t) {
    const std::size_t point = t.find('.');
    if (point != std::string::npos) {
        t[point] = ',';
    }
}

// Un zéro négatif s'écrit « 0 ».
void sansZeroNegatif(std::string& t) {
    if (t == "-0") {
        t = "0";
    }
}

std::string entierEnTexte(std::int64_t n) {
    return std::to_string(n);
}

} // namespace

std::string texteReel(double x) {
    // Values within 1e-10 of an integer get no decimals; others get 11, then are trimmed: 0.1
    // gives "0.10000000000" and then "0.1".
    std::string t = formater("%.*f", estEntier(x) ? 0 : 11, x);
    t = rognerBlancs(t);
    retirerZerosFinaux(t);
    // −1e-12 prints as "-0.00000000000", which trims to "-0" and becomes "0" here.
    sansZeroNegatif(t);
    return t;
}

std::string texteReelVirgule(double x) {
    std::string t = texteReel(x);
    virgule(t);
    return t;
}

std::string texteReelSigne(double x) {
    std::string t = texteReelVirgule(x);
    // The 1e-10 threshold keeps tiny positive values from getting a plus sign.
    return x > 1e-10 ? "+ " + t : t;
}

std::string texteArrondi(int n, double x) {
    n = std::clamp(n, 0, 11);
    const double b = std::abs(x);
    std::string t;
    // Works on |x| throughout, and the sign is added at the end.
    if (b >= 1e11 || (b <= 1e-11 && n == 11)) {
        // A 17-digit mantissa with trailing zeros removed: 1.5e12 gives "1.50000000000000000e+12",
        // then mantissa "1.5" and exponent 12, so "1.5 x 10^(12)".
        const std::string scientifique = formater("%.*e", 17, b);
        const std::size_t e = scientifique.find('e');
        std::string mantisse = scientifique.substr(0, e);
        retirerZerosFinaux(mantisse);
        t = mantisse;
        if (e != std::string::npos) {
            const int exposant = std::atoi(scientifique.c_str() + e + 1);
            if (exposant != 0) {
                t += " x 10^(";
                if (exposant < 0) {
                    t += "-";
                }
                t += std::to_string(std::abs(exposant)) + ")";
            }
        }
    } else {
        const double f = std::pow(10.0, n);
        const double tronque = std::trunc(b * f);
        // Rounds half up on |x|, so once the sign is restored, negatives round half away from
        // zero. For n = 2 and x = 0.456: 45.6 − 45 = 0.6, so 46 / 100 = 0.46.
        const double arrondi = (b * f - tronque >= 0.5) ? (tronque + 1) / f : tronque / f;
        t = rognerBlancs(formater("%.*f", std::max(n, 1), arrondi));
        retirerZerosFinaux(t);
    }
    // When rounding wipes out a negative value (−0.001 with n = 2 gives "0"), no sign is added.
    if (x < 0 && t != "0") {
        t = "-" + t;
    }
    return t;
}

std::string texteArrondiVirgule(int n, double x) {
    std::string t = texteArrondi(n, x);
    virgule(t);
    return t;
}

std::string texteDecimalesFixes(std::int64_t unites, int n) {
    n = std::clamp(n, 0, 18);
    // Valeur absolue sans débordement pour le plus petit entier.
    const std::uint64_t a =
        unites < 0 ? 0 - static_cast<std::uint64_t>(unites) : static_cast<std::uint64_t>(unites);
    const auto decimales = static_cast<std::size_t>(n);
    const std::string chiffres = std::to_string(a);
    // Des zéros devant quand il n'y a pas de chiffre des unités : 5 millièmes → 0,005.
    const std::size_t zeros = chiffres.size() <= decimales ? decimales + 1 - chiffres.size() : 0;
    const std::size_t entiers = zeros + chiffres.size() - decimales;
    std::string texte = unites < 0 ? "-" : "";
    for (std::size_t i = 0; i < zeros + chiffres.size(); ++i) {
        if (i == entiers) {
            texte.push_back(',');
        }
        texte.push_back(i < zeros ? '0' : chiffres[i - zeros]);
    }
    return texte;
}

std::string texteEuros(double x) {
    std::string t = texteArrondiVirgule(2, x);
    const std::size_t v = t.find(',');
    // A single decimal after the comma is padded, so "12,5" becomes "12,50". An integer such as
    // "3" stays as it is.
    if (v != std::string::npos && t.size() - v - 1 == 1) {
        t += "0";
    }
    return t + " €";
}

std::string normaliserDecimal(std::string_view texte) {
    std::string t = supprimerBlancs(texte);
    std::replace(t.begin(), t.end(), '.', ',');
    if (!t.empty() && t.front() == ',') {
        t.insert(t.begin(), '0');
    }
    // Trailing zeros are removed only when there is a decimal part: "0,0" becomes "0," and then
    // "0".
    if (t.find(',') != std::string::npos) {
        while (!t.empty() && t.back() == '0') {
            t.pop_back();
        }
        if (!t.empty() && t.back() == ',') {
            t.pop_back();
        }
    }
    // Removes leading zeros but keeps the one before the comma: "007,5" gives "7,5", and "000"
    // gives "0".
    while (t.size() > 1 && t.front() == '0' && t[1] != ',') {
        t.erase(0, 1);
    }
    return t;
}

std::string texteFraction(std::int64_t a, std::int64_t b, bool reduire) {
    if (a == 0) {
        return "0";
    }
    // Moves the sign so the denominator is positive. The sign of the numerator then decides the
    // sign of the result.
    if (b < 0) {
        a = -a;
        b = -b;
    }
    const bool negatif = a < 0;
    if (negatif) {
        a = -a;
    }
    if (reduire) {
        const std::int64_t d = pgcd(a, b);
        if (d > 1) {
            a /= d;
            b /= d;
        }
    }
    const std::string signe = negatif ? "-" : "";
    std::string haut = entierEnTexte(a);
    if (b == 1) {
        return signe + haut;
    }
    std::string bas = entierEnTexte(b);
    // Pads the shorter row with leading blanks so both rows are equally wide: 1/12 gives "$F
    // 1;12;".
    if (haut.size() < bas.size()) {
        haut.insert(0, bas.size() - haut.size(), ' ');
    } else if (bas.size() < haut.size()) {
        bas.insert(0, haut.size() - bas.size(), ' ');
    }
    return signe + "$F" + haut + ";" + bas + ";";
}

std::string texteFractionSigne(std::int64_t a, std::int64_t b, bool reduire) {
    const std::string t = texteFraction(a, b, reduire);
    return (!t.empty() && t.front() == '-') ? t : "+ " + t;
}

namespace {

constexpr std::string_view moinsTypographique = "\u2212";

// Longueur du signe moins qui commence t après ses blancs (« - » ou « − »), 0 sans signe ;
// `blancs` reçoit le nombre de blancs sautés.
std::size_t signeMoinsEnTete(std::string_view t, std::size_t& blancs) {
    blancs = t.find_first_not_of(' ');
    if (blancs == std::string_view::npos) {
        blancs = 0;
        return 0;
    }
    const std::string_view reste = t.substr(blancs);
    if (reste.starts_with('-')) {
        return 1;
    }
    // U+2212 takes 3 bytes in UTF-8, so the returned length is its byte count.
    return reste.starts_with(moinsTypographique) ? moinsTypographique.size() : 0;
}

} // namespace

std::string signesDevantLesFractions(std::string_view texte) {
    std::string t(texte);
    std::size_t debut = 0;
    while ((debut = t.find("$F", debut)) != std::string::npos) {
        const std::size_t finNum = t.find(';', debut + 2);
        const std::size_t finDen =
            finNum == std::string::npos ? std::string::npos : t.find(';', finNum + 1);
        if (finDen == std::string::npos) {
            break;
        }
        const std::string_view num = std::string_view(t).substr(debut + 2, finNum - debut - 2);
        const std::string_view den = std::string_view(t).substr(finNum + 1, finDen - finNum - 1);
        std::size_t blancsDen = 0;
        const std::size_t signeDen = signeMoinsEnTete(den, blancsDen);
        // Skips a fraction that has no minus in its denominator, a nested "$" in either row, or a
        // denominator made only of the sign.
        if (signeDen == 0 || num.find('$') != std::string_view::npos ||
            den.find('$') != std::string_view::npos || den.size() == blancsDen + signeDen) {
            debut += 2;
            continue;
        }
        std::size_t blancsNum = 0;
        const std::size_t signeNum = signeMoinsEnTete(num, blancsNum);
        // The denominator's sign is erased first because it lies after the numerator, so the
        // numerator's offsets still hold.
        t.erase(finNum + 1 + blancsDen, signeDen);
        if (signeNum > 0) {
            // Deux signes : la fraction est positive.
            t.erase(debut + 2 + blancsNum, signeNum);
            debut += 2;
            continue;
        }
        // Le signe remonte devant : il annule un moins qui la précède, change un plus en moins.
        std::size_t avant = debut;
        while (avant > 0 && t[avant - 1] == ' ') {
            --avant;
        }
        if (avant > 0 && t[avant - 1] == '-') {
            std::size_t operande = avant - 1;
            while (operande > 0 && t[operande - 1] == ' ') {
                --operande;
            }
            // The minus is binary if a letter, digit or ')' comes before it. "2 - $F3;-7;" becomes
            // "2 + $F3;7;". Otherwise it is removed, and debut moves back one place.
            const bool binaire =
                operande > 0 && (std::isalnum(static_cast<unsigned char>(t[operande - 1])) != 0 ||
                                 t[operande - 1] == ')');
            if (binaire) {
                t[avant - 1] = '+';
            } else {
                t.erase(avant - 1, 1);
                --debut;
            }
        } else if (avant > 0 && t[avant - 1] == '+') {
            t[avant - 1] = '-';
        } else {
            // With no operator before the fraction, the minus is inserted, and debut shifts past
            // it.
            t.insert(debut, 1, '-');
            ++debut;
        }
        debut += 2;
    }
    return t;
}

std::string texteCoefficient(std::int64_t a, std::int64_t b, bool reduire) {
    const std::string t = texteFraction(a, b, reduire);
    if (t == "1") {
        return "";
    }
    if (t == "-1") {
        return "-";
    }
    return t;
}

std::string texteFacteur(std::int64_t a, std::int64_t b, bool reduire) {
    const std::string t = texteFraction(a, b, reduire);
    if (t.empty() || t.front() != '-') {
        return " * " + t;
    }
    // A stacked fraction gets a blank before the closing parenthesis: "(-$F1;2; )".
    const bool empilee = t.find("$F") != std::string::npos;
    return " * (" + t + (empilee ? " )" : ")");
}

} // namespace nombres
