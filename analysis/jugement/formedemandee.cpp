/*
 * Checks whether an answer of the right value is written in the form that a statement asks for,
 * and reads that form from the statement's lines. ecartDeForme replaces typographic signs, removes
 * blanks, lowercases ASCII letters and splits on ';'. It tests each non-empty element with
 * aLaForme, and the first failing element returns the line naming the form. formeDeLEnonce returns
 * the first form found while scanning the lines in order.
 */
#include "analysis/jugement/formedemandee.h"

#include "analysis/expressions/preparation.h"
#include "analysis/nombres/arithmetique.h"
#include "analysis/nombres/lecturenombre.h"
#include "analysis/texte/chaines.h"

#include <cmath>
#include <cstdlib>

namespace jugement {

namespace {

// Un radicande entier qui garde un facteur carré (80 = 16 × 5), ou qui n'est pas entier.
bool radicandeSimplifiable(std::string_view radicande) {
    const nombres::LectureNombre lu = nombres::lireNombre(radicande);
    // A radicand that does not read as an integer is reported as simplifiable.
    if (lu.genre != nombres::LectureNombre::entier) {
        return true;
    }
    const auto n = static_cast<std::int64_t>(lu.valeur);
    // Trial division by k² up to √n. Example: 80 is divisible by 4 at k = 2, so true; for 7, k = 2
    // fails and k = 3 gives 9 > 7, so false.
    for (std::int64_t k = 2; k * k <= n; ++k) {
        if (n % (k * k) == 0) {
            return true;
        }
    }
    return false;
}

bool racineLaPlusSimple(std::string_view e) {
    // With a division by a root or by a parenthesis, the element passes only if it contains no
    // "rac" at all.
    if (e.find("/rac") != std::string_view::npos || e.find("/(") != std::string_view::npos) {
        return e.find("rac") == std::string_view::npos;
    }
    for (std::size_t p = e.find("rac("); p != std::string_view::npos; p = e.find("rac(", p + 1)) {
        // The radicand runs up to the first ')' after "rac("; a missing ')' fails the element.
        const std::size_t fin = e.find(')', p);
        if (fin == std::string_view::npos || radicandeSimplifiable(e.substr(p + 4, fin - p - 4))) {
            return false;
        }
    }
    return true;
}

bool fractionIrreductible(std::string_view e) {
    const nombres::LectureNombre lu = nombres::lireNombre(e);
    // An integer counts as irreducible; a fraction passes only with a denominator other than 1 and
    // terms that nombres::reductible rejects after rounding.
    if (lu.genre == nombres::LectureNombre::entier) {
        return true;
    }
    return lu.genre == nombres::LectureNombre::fraction && lu.denominateur != 1 &&
           !nombres::reductible(std::llround(lu.numerateur), std::llround(lu.denominateur));
}

bool valeurCalculee(std::string_view e) {
    // One leading sign is allowed, so "-12" passes while "150/2" fails.
    if (!e.empty() && (e.front() == '-' || e.front() == '+')) {
        e.remove_prefix(1);
    }
    return e.find_first_of("+-*/^(") == std::string_view::npos;
}

bool aLaForme(TformeDemandee forme, std::string_view e) {
    switch (forme) {
    case TformeDemandee::racineSimplifiee:
        return racineLaPlusSimple(e);
    case TformeDemandee::ecritureDecimale:
        // The text is already lowercase, so "PI" is caught too.
        return e.find('/') == std::string_view::npos && e.find("rac") == std::string_view::npos &&
               e.find("pi") == std::string_view::npos;
    case TformeDemandee::fractionIrreductible:
        return fractionIrreductible(e);
    case TformeDemandee::valeurCalculee:
        return valeurCalculee(e);
    case TformeDemandee::aucune:
        break;
    }
    // aucune, and any value not listed, always passes.
    return true;
}

std::string_view ligneDeLaForme(TformeDemandee forme) {
    switch (forme) {
    case TformeDemandee::racineSimplifiee:
        return "La forme demandée est a$4b$4, avec b entier le plus petit possible.";
    case TformeDemandee::ecritureDecimale:
        return "La forme demandée est l'écriture décimale.";
    case TformeDemandee::fractionIrreductible:
        return "La forme demandée est une fraction irréductible.";
    case TformeDemandee::valeurCalculee:
        return "Écrire seulement la valeur calculée, sans opération.";
    case TformeDemandee::aucune:
        break;
    }
    return {};
}

} // namespace

TformeDemandee formeDeLEnonce(std::span<const std::string> lignes) {
    for (const std::string& l : lignes) {
        // Within a line, the root phrases are tested before the decimal phrase. The fraction and
        // computed-value forms are never returned by this function.
        if (l.find("sous la forme a $4") != std::string::npos ||
            l.find("forme la plus simple") != std::string::npos ||
            l.find("Simplifier la somme") != std::string::npos) {
            return TformeDemandee::racineSimplifiee;
        }
        if (l.find("en écriture décimale") != std::string::npos) {
            return TformeDemandee::ecritureDecimale;
        }
    }
    return TformeDemandee::aucune;
}

std::optional<std::string> ecartDeForme(TformeDemandee forme, std::string_view reponse) {
    if (forme == TformeDemandee::aucune) {
        return std::nullopt;
    }
    const std::string texte =
        nombres::supprimerBlancs(analexpr::remplacerSignesTypographiques(reponse));
    std::string minuscules;
    for (char c : texte) {
        // Only ASCII capitals change; the bytes of UTF-8 characters are kept.
        minuscules += c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    }
    std::size_t debut = 0;
    while (true) {
        const std::size_t fin = minuscules.find(';', debut);
        const std::string_view element =
            std::string_view(minuscules)
                .substr(debut, fin == std::string::npos ? std::string::npos : fin - debut);
        // Empty elements, as in "2;;3" or after a trailing ';', are skipped. Example: with
        // racineSimplifiee, "2;rac(8)" passes "2", then fails on 8 = 4 × 2.
        if (!element.empty() && !aLaForme(forme, element)) {
            return std::string(ligneDeLaForme(forme));
        }
        if (fin == std::string::npos) {
            return std::nullopt;
        }
        debut = fin + 1;
    }
}

} // namespace jugement
