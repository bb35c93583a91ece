/*
 * Fills in the expected answers for up to three input fields. attendreChamp stores the genre and
 * form, then either the given text or a number written by attendreNombre. attendreArrondi writes
 * rounded decimals, and attendreQuotient writes reduced fractions. poserQuestionSaisie prepares n
 * fields, fills fields 1 to n, writes the statement lines and any question-specific scale.
 * donnerModeleSaisie writes model text into the fields that have it.
 */
#include "exercises/commun/questionsaisie.h"

#include "analysis/nombres/arithmetique.h"
#include "analysis/nombres/ecriturenombre.h"
#include "core/controles/champsaisie.h"
#include "core/donneescommunes.h"
#include "core/exercice/champsreponse.h"
#include "exercises/commun/conduite.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

namespace {

// Vrai quand b n'a que 2 et 5 pour facteurs premiers (a/b a une écriture décimale finie).
bool denominateurDecimal(std::int64_t b) {
    // Example: 40 goes to 20, 10, 5, then 1, so it is true; 12 leaves 3, so it is false.
    for (const std::int64_t p : {2, 5}) {
        while (b % p == 0) {
            b /= p;
        }
    }
    return b == 1;
}

} // namespace

int nombreChamps(const QuestionSaisie& q) {
    int n = 0;
    // Stops at the first absent field, or after three fields.
    while (n < 3 && q.champs[n].genre != TgenreReponse::aucun) {
        ++n;
    }
    return n;
}

void attendreNombre(TdonneesCommunes& d, int k, double v) {
    d.valeurAttendue[k] = v;
    // Looks for the smallest denominator up to 1000 that makes v·b an integer. The bound 1e-9·b
    // means |v − a/b| < 1e-9. For example, with v = 8.333…, b = 3 gives a = 25 and "25/3"; with v
    // = 0.4375, b = 16 gives 7, and since 16 is decimal the text is written in decimal form.
    for (std::int64_t b = 1; b <= 1000; ++b) {
        const double a = std::round(v * static_cast<double>(b));
        if (std::abs(v * static_cast<double>(b) - a) < 1e-9 * static_cast<double>(b)) {
            d.reponseAttendue[k] =
                denominateurDecimal(b)
                    ? nombres::texteReelVirgule(a / static_cast<double>(b))
                    : std::to_string(static_cast<std::int64_t>(a)) + "/" + std::to_string(b);
            return;
        }
    }
    // Used when no denominator up to 1000 fits.
    d.reponseAttendue[k] = nombres::texteReelVirgule(v);
}

void attendreArrondi(TdonneesCommunes& d, int k, double v, int decimales) {
    const double echelle = std::pow(10.0, decimales);
    // llround rounds halves away from zero, and the stored value is the rounded one. For example,
    // v = 39.04 with 1 decimal gives m = 390, the value 39.0 and the text from 390 with one
    // decimal.
    const std::int64_t m = std::llround(v * echelle);
    d.valeurAttendue[k] = static_cast<double>(m) / echelle;
    d.reponseAttendue[k] = nombres::texteDecimalesFixes(m, decimales);
}

void attendreQuotient(TdonneesCommunes& d, int k, std::int64_t a, std::int64_t b) {
    // Moves the sign to the numerator, so the text reads "-7/16" rather than "7/-16".
    if (b < 0) {
        a = -a;
        b = -b;
    }
    // Keeping g at least 1 means the divisions below never divide by zero. For example, 14/32
    // gives g = 2 and "7/16", and −6/−3 becomes 6/3, giving "2".
    const std::int64_t g = std::max<std::int64_t>(1, nombres::pgcd(a, b));
    d.valeurAttendue[k] = static_cast<double>(a) / static_cast<double>(b);
    d.reponseAttendue[k] =
        b / g == 1 ? std::to_string(a / g) : std::to_string(a / g) + "/" + std::to_string(b / g);
}

void attendreChamp(TdonneesCommunes& d, int k, const ChampAttendu& c) {
    d.typeReponse[k] = c.genre;
    d.formeDemandee[k] = c.forme;
    // A given text is stored as is, with a null lettres stored as an empty string.
    if (c.attendue != nullptr) {
        d.reponseAttendue[k] = c.attendue;
        d.valeurAttendue[k] = c.valeur;
        d.lettresPermises[k] = c.lettres != nullptr ? c.lettres : "";
    } else {
        attendreNombre(d, k, c.valeur);
    }
}

void poserQuestionSaisie(TdonneesCommunes& d, const QuestionSaisie& q) {
    const int n = nombreChamps(q);
    preparerChamps(d, n);
    for (int k = 1; k <= n; ++k) {
        attendreChamp(d, k, q.champs[k - 1]);
    }
    ecrireLignesEnonce(d, q.enonce);
    // A scale of 0 leaves the exercise's own scale.
    if (q.bareme > 0) {
        d.bareme = q.bareme;
    }
}

void donnerModeleSaisie(TdonneesCommunes& d, const QuestionSaisie& q) {
    for (int k = 1; k <= nombreChamps(q); ++k) {
        TchampSaisie* champ = champReponse(d, k);
        // Fields without a modele, or with no matching input field, keep their current text.
        if (q.champs[k - 1].modele != nullptr && champ != nullptr) {
            champ->texte = q.champs[k - 1].modele;
        }
    }
}
