/*
 * Draws the random data of the chapter 6 exercises and formats affine functions for their
 * statements. Most draws repeat entre until their conditions hold. Draws 269 to 271 convert the
 * shared two-point affine draw into a TirageAccroissement. The drawn integers go into and out of
 * the statement zone through garderEntiers and entiersGardes.
 */
#include "exercises/ch06/tiragesch06.h"

#include "analysis/nombres/arithmetique.h"
#include "analysis/nombres/ecriturenombre.h"
#include "analysis/nombres/hasard.h"
#include "core/donneescommunes.h"
#include "display/zones/zoneaffichage.h"
#include "exercises/commun/fonctionaffinedeuxpoints.h"
#include "exercises/commun/lignestexte.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace exo5ch06 {

namespace {

int entre(int m, int n) {
    return static_cast<int>(nombres::hasardEntre(m, n));
}

} // namespace

// Example: num 2, den 3, b -4 gives the coefficient text, then " x", then " -4". With num 0 and b
// 5 the result is "5".
std::string texteAffine(std::int64_t num, std::int64_t den, std::int64_t b) {
    std::string texte;
    if (num != 0) {
        // « x », « -x », « 2 x », « $F1;3; x ».
        texte = nombres::texteCoefficient(num, den, true);
        // An empty or "-" coefficient text stands for 1 or -1, so x is written right after it with
        // no space.
        texte.append(texte.empty() || texte == "-" ? "x" : " x");
    }
    if (b == 0) {
        return texte.empty() ? "0" : texte;
    }
    if (texte.empty()) {
        return std::to_string(b);
    }
    // A negative constant keeps the minus sign from to_string, so it reads " -4" and never "+ -4".
    texte.append(b > 0 ? " + " : " ").append(std::to_string(b));
    return texte;
}

std::string entreParentheses(std::int64_t n) {
    std::string texte = std::to_string(n);
    if (n < 0) {
        texte.insert(texte.begin(), '(');
        texte.push_back(')');
    }
    return texte;
}

Tirage263 tirer263() {
    Tirage263 t;
    // y ≠ b keeps the slope (y − b)/q nonzero.
    do {
        t.b = entre(-9, 9);
        t.q = entre(1, 8);
        t.y = entre(-8, 8);
    } while (t.y == t.b);
    return t;
}

Tirage262 tirer262() {
    Tirage262 t;
    do {
        t.b = entre(-9, 9);
        t.q = entre(1, 8);
        t.p = entre(-8, 8);
    } while (t.b == 0 || t.p == 0);
    return t;
}

Tirage262 tirer265() {
    Tirage262 t;
    do {
        t = tirer262();
    } while (nombres::pgcd(t.q, std::abs(t.p)) != 1);
    return t;
}

Tirage264 tirer264() {
    Tirage264 t;
    const auto loin = [](int v) { return std::abs(v) >= 2; };
    // Redraws until the x values differ and the y values differ. It also needs x2 + y2 ≠ x1 + y1,
    // which rules out slope -1, and every coordinate at least 2 away from 0.
    do {
        t = {entre(-8, 8), entre(-8, 8), entre(-8, 8), entre(-8, 8)};
    } while (t.x2 == t.x1 || t.y2 == t.y1 || t.x2 + t.y2 == t.x1 + t.y1 || !loin(t.x1) ||
             !loin(t.y1) || !loin(t.x2) || !loin(t.y2));
    return t;
}

Tirage267 tirer267() {
    Tirage267 t;
    do {
        t.a = entre(-6, 6);
    } while (std::abs(t.a) < 2);
    // b is 10 to 19 with the sign opposite to a. For example, a = 3 gives b between -19 and -10.
    t.b = 10 + entre(0, 9);
    if (t.a > 0) {
        t.b = -t.b;
    }
    t.x1 = entre(1, 8);
    t.x2 = t.x1 + 2 + entre(0, 7);
    return t;
}

Tirage268 tirer268() {
    Tirage268 t;
    // Redraws until x1 < x2 with x1 ≠ 0, then separately until y1 ≠ y2.
    do {
        t.x1 = entre(-5, 4);
        t.x2 = entre(1, 8);
    } while (t.x1 >= t.x2 || t.x1 == 0);
    do {
        t.y1 = entre(-7, 7);
        t.y2 = entre(-7, 7);
    } while (t.y2 == t.y1);
    return t;
}

namespace {

TirageAccroissement accroissementDe(const FonctionAffineDeuxPoints& f) {
    return {static_cast<int>(f.x1), static_cast<int>(f.y1), static_cast<int>(f.dx),
            static_cast<int>(f.dy)};
}

} // namespace

TirageAccroissement reduireAccroissement(int x1, int y1, int dx, int dy) {
    return accroissementDe(fonctionAffineDeuxPoints(x1, y1, dx, dy));
}

TirageAccroissement tirer269() {
    return accroissementDe(tirerFonctionAffineDeuxPoints(false));
}

TirageAccroissement tirer270() {
    return accroissementDe(tirerFonctionAffineDeuxPoints());
}

TirageAccroissement tirer271() {
    return accroissementDe(tirerFonctionAffineDeuxPoints());
}

void garderEntiers(TdonneesCommunes& d, const EntiersGardes& e) {
    if (d.zoneEnonce) {
        std::copy(e.begin(), e.end(), d.zoneEnonce->entiers.begin());
    }
}

EntiersGardes entiersGardes(const TdonneesCommunes& d) {
    EntiersGardes e{};
    if (d.zoneEnonce) {
        std::copy_n(d.zoneEnonce->entiers.begin(), e.size(), e.begin());
    }
    return e;
}

void ecrireEnonceTire(TdonneesCommunes& d, Cadre cadre, std::initializer_list<LigneTiree> lignes) {
    std::vector<LigneTexte> textes;
    textes.reserve(lignes.size() + 1);
    for (const LigneTiree& l : lignes) {
        // The c_str pointers stay valid while ecrireConsigne runs, since lignes outlives this
        // call.
        textes.push_back({l.ligne, l.texte.c_str()});
    }
    // An empty last entry closes the list, which is why one extra slot is reserved.
    textes.push_back({});
    ecrireConsigne(d, cadre, textes);
}

} // namespace exo5ch06
