/*
 * Draws random statistical series and derives counts, cumulative counts and medians from them. A
 * Tserie stores values, counts and weights at indices 1 to nombreValeurs. serieStatistique fills
 * it, valeursSerie may then relabel the values, and the other functions only read it. The text
 * helpers join counts with a backslash, as table cells are written, or with a semicolon, as list
 * answers are written.
 */
#include "exercises/ch08/seriestatistique.h"

#include "analysis/nombres/hasard.h"
#include "core/donneescommunes.h"

#include <algorithm>
#include <array>

namespace exo5ch08 {

namespace {

// Les poids de tirage des valeurs, par nombre de valeurs (4 à 8) : un profil en cloche.
constexpr std::array<std::array<int, 8>, 5> poidsDeBase = {{
    {15, 30, 35, 20},
    {10, 18, 25, 20, 8},
    {10, 18, 22, 25, 15, 10},
    {10, 15, 18, 22, 15, 12, 8},
    {7, 11, 14, 18, 18, 14, 11, 7},
}};

// Each entry divides 1000, so any count over the total has at most three decimal places.
constexpr std::array<int, 8> totauxOrdinaires = {20, 25, 40, 50, 125, 200, 250, 500};
// Each entry divides 360, so one unit of count is a whole number of degrees, e.g. 360 / 24 = 15.
constexpr std::array<int, 8> totauxDiviseurs360 = {20, 24, 30, 36, 45, 60, 90, 180};

int choisir(const std::array<int, 8>& t) {
    return t[static_cast<std::size_t>(nombres::hasardEntier(static_cast<std::int64_t>(t.size())))];
}

// For the decreasing case, total − effectifCumule(i − 1) counts the draws at rank i or above. The
// first entry is therefore the whole total, and the last is the count of the largest value.
std::string joindre(const Tserie& s, const char* separateur, bool cumule, bool decroissant) {
    std::string texte;
    for (int i = 1; i <= s.nombreValeurs; ++i) {
        int v = s.effectifs[i];
        if (cumule) {
            v = decroissant ? s.effectifTotal - effectifCumule(s, i - 1) : effectifCumule(s, i);
        }
        if (i > 1) {
            texte += separateur;
        }
        texte += std::to_string(v);
    }
    return texte;
}

} // namespace

// n is clamped to 4..8 so that n − 4 indexes poidsDeBase. Mode 0 or 1 picks a total from a list,
// and any other mode is the total itself, floored at 0. The reset clears counts from an earlier
// series, which the draw loop would otherwise add to. Each draw walks the weights: with 15, 30,
// 35, 20 and r = 50, the walk goes 50 − 15 = 35, then 35 − 30 = 5 < 35, so value 3 gains one. The
// i < n guard sends any leftover to the last value.
void serieStatistique(Tserie& s, int n, int mode) {
    n = std::clamp(n, 4, 8);
    s = Tserie{};
    s.nombreValeurs = n;
    for (int i = 1; i <= n; ++i) {
        s.valeurs[i] = i;
    }
    if (mode == 0) {
        s.effectifTotal = choisir(totauxOrdinaires);
    } else if (mode == 1) {
        s.effectifTotal = choisir(totauxDiviseurs360);
    } else {
        s.effectifTotal = std::max(mode, 0);
    }
    const auto& base = poidsDeBase[static_cast<std::size_t>(n - 4)];
    s.sommePoids = 0;
    for (int i = 1; i <= n; ++i) {
        s.poids[i] =
            base[static_cast<std::size_t>(i - 1)] + static_cast<int>(nombres::hasardEntre(-3, 3));
        s.sommePoids += s.poids[i];
    }
    for (int tirage = 0; tirage < s.effectifTotal; ++tirage) {
        auto r = static_cast<int>(nombres::hasardEntier(s.sommePoids));
        int i = 1;
        while (i < n && r >= s.poids[i]) {
            r -= s.poids[i];
            ++i;
        }
        s.effectifs[i] += 1;
    }
}

void valeursSerie(Tserie& s, double pas, double debut) {
    for (int i = 1; i <= s.nombreValeurs; ++i) {
        s.valeurs[i] = debut + pas * (i - 1);
    }
}

int effectifCumule(const Tserie& s, int i) {
    int c = 0;
    for (int j = 1; j <= std::min(i, s.nombreValeurs); ++j) {
        c += s.effectifs[j];
    }
    return c;
}

std::optional<double> valeurDeRang(const Tserie& s, int k) {
    if (k < 1) {
        return std::nullopt;
    }
    int c = 0;
    for (int i = 1; i <= s.nombreValeurs; ++i) {
        c += s.effectifs[i];
        if (c >= k) {
            return s.valeurs[i];
        }
    }
    return std::nullopt;
}

// Au premier effectif cumulé c tel que 2c ≥ N : la valeur si 2c > N ; si 2c = N, la moyenne
// de cette valeur et de la suivante qui a un effectif (une valeur d'effectif nul n'est pas
// dans la série), c'est-à-dire des valeurs de rangs N/2 et N/2 + 1.
std::optional<double> medianeSerie(const Tserie& s) {
    // With counts 6, 14, 12, 8 on values 10, 15, 20, 25, N = 40 reads ranks 20 and 21, which are
    // 15 and 20, so the median is 17,5. For odd N both ranks are the same, e.g. 13 for N = 25.
    const int n = s.effectifTotal;
    if (n <= 0) {
        return std::nullopt;
    }
    const auto bas = valeurDeRang(s, (n + 1) / 2);
    const auto haut = valeurDeRang(s, n / 2 + 1);
    if (!bas || !haut) {
        return std::nullopt;
    }
    return (*bas + *haut) / 2;
}

std::string texteEffectifs(const Tserie& s) {
    return joindre(s, "\\", false, false);
}

std::string texteEffectifsCumules(const Tserie& s) {
    return joindre(s, "\\", true, false);
}

std::string listeEffectifsCumules(const Tserie& s) {
    return joindre(s, ";", true, false);
}

std::string listeEffectifsCumulesDecroissants(const Tserie& s) {
    return joindre(s, ";", true, true);
}

} // namespace exo5ch08
