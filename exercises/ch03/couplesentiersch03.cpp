/*
 * Judges answers made of two integers a and b: a b = N with a the largest square, and √N = a √b
 * with b the smallest. Each corrector first passes the two fields to jugerChamps, which settles
 * the verdict from field results alone when it can. Only otherwise are the typed values
 * valeurDonnee[1] and [2] judged against the expected pair in valeurAttendue[1] and [2], and
 * conclure writes the verdict's message into the shared TdonneesCommunes.
 */
#include "exercises/ch03/couplesentiersch03.h"

#include "analysis/nombres/arithmetique.h"
#include "analysis/nombres/ecriturenombre.h"
#include "core/donneescommunes.h"
#include "core/exercice/enonce.h"
#include "core/exercice/verdicts.h"

#include <cmath>
#include <optional>

namespace exo5ch03 {

using namespace nombres;

namespace {

JugementCouple nonCompte(std::string message) {
    return {Tverdict::illisible, std::move(message)};
}

JugementCouple faux(std::string message) {
    return {Tverdict::faux, std::move(message)};
}

// Un nombre entier écrit sans virgule (les valeurs jugées sont déjà des entiers).
std::string entier(double x) {
    return texteReel(std::round(x));
}

// Les deux champs jugés comme à deux réponses : rend le verdict de la question quand il est
// décidé par les champs (illisible, exact, mal écrit), rien quand il faut juger les valeurs.
std::optional<Tverdict> jugerChamps(TdonneesCommunes& d) {
    // Size 3 so that fields are indexed 1 and 2, like valeurAttendue; slot 0 is never used.
    Tverdict r[3] = {Tverdict::aucun, Tverdict::aucun, Tverdict::aucun};
    for (int k = 1; k <= 2; ++k) {
        r[k] = jugerChamp(d, k);
        if (r[k] == Tverdict::illisible) {
            d.champAReprendre = static_cast<std::uint8_t>(k);
            return Tverdict::illisible;
        }
    }
    if (r[1] == Tverdict::exact && r[2] == Tverdict::exact) {
        return Tverdict::exact;
    }
    // A badly written first field goes uncounted only if the second is right in value, while a
    // badly written second field needs the first to be exact.
    if (r[1] == Tverdict::malEcrit && valeurJuste(r[2])) {
        d.champAReprendre = 1;
        return Tverdict::malEcrit;
    }
    if (r[1] == Tverdict::exact && r[2] == Tverdict::malEcrit) {
        d.champAReprendre = 2;
        return Tverdict::malEcrit;
    }
    return std::nullopt;
}

Tverdict conclure(TdonneesCommunes& d, const JugementCouple& j) {
    if (j.verdict == Tverdict::illisible) {
        verdictIncorrect(d);
    }
    if (!j.message.empty()) {
        ajouterMessage(d, j.message);
    }
    // Always points back to field 1 whatever the verdict, and only an illisible verdict also calls
    // verdictIncorrect.
    d.champAReprendre = 1;
    return j.verdict;
}

} // namespace

JugementCouple jugerFacteurCarre(double a, double b, int n, int carre) {
    if (!std::isfinite(a) || !estEntier(a)) {
        return nonCompte("a n'est pas un entier.");
    }
    if (!std::isfinite(b) || !estEntier(b)) {
        return nonCompte("b n'est pas un entier.");
    }
    if (!presqueEgaux(a * b, n)) {
        return faux("Le produit de a et b n'est pas égal à " + std::to_string(n) + ".");
    }
    if (presqueEgaux(a, carre)) {
        return {Tverdict::exact, {}};
    }
    // a b = n et b n'est pas nul : n / b vaut a.
    if (a >= 0 && estCarreParfait(n / b)) {
        return nonCompte("a n'est pas le carré le plus grand possible.");
    }
    if (a >= 0) {
        return faux("a n'est pas un carré parfait.");
    }
    return nonCompte("a n'est pas un carré.");
}

JugementCouple jugerSortieRadical(double a, double b, int racine, int facteur) {
    if (!std::isfinite(a) || !estEntier(a) || a < 0) {
        return nonCompte("a n'est pas un entier positif.");
    }
    if (!std::isfinite(b) || !estEntier(b) || b < 0) {
        return nonCompte("b n'est pas un entier positif.");
    }
    if (presqueEgaux(a, racine) && presqueEgaux(b, facteur)) {
        return {Tverdict::exact, {}};
    }
    // Compares a²b with the expected racine² × facteur. For an expected (2, 3), the answer (1, 12)
    // gives 12 = 12 and is not counted. The answer (3, 2) gives 18 and is false, with a message
    // built from 3, 9 and 18.
    const double produit = a * a * b;
    if (presqueEgaux(produit, static_cast<double>(racine) * racine * facteur)) {
        return nonCompte("b n'est pas l'entier le plus petit possible.");
    }
    // Ce que vaut la réponse de l'élève : a √b = √(a²) √b = √(a² b).
    return faux(entier(a) + " $4" + entier(b) + "$4 = $4" + entier(a * a) + "$4 $4" + entier(b) +
                "$4 = $4" + entier(produit) + "$4.");
}

Tverdict correcteurFacteurCarre(TdonneesCommunes& d) {
    if (const std::optional<Tverdict> v = jugerChamps(d)) {
        return *v;
    }
    // n is rebuilt as the product of the two expected values, e.g. 16 × 3 = 48.
    const int carre = static_cast<int>(std::lround(d.valeurAttendue[1]));
    const int n = carre * static_cast<int>(std::lround(d.valeurAttendue[2]));
    return conclure(d, jugerFacteurCarre(d.valeurDonnee[1], d.valeurDonnee[2], n, carre));
}

Tverdict correcteurSortieRadical(TdonneesCommunes& d) {
    if (const std::optional<Tverdict> v = jugerChamps(d)) {
        return *v;
    }
    return conclure(d, jugerSortieRadical(d.valeurDonnee[1], d.valeurDonnee[2],
                                          static_cast<int>(std::lround(d.valeurAttendue[1])),
                                          static_cast<int>(std::lround(d.valeurAttendue[2]))));
}

} // namespace exo5ch03
