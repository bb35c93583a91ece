/*
 * Judges one answer field by sending it to the checker of its genre, with two writing checks
 * around that call. Permitted empty answers are settled first. For genres that allow fractions, an
 * answer with its minus sign in the denominator is judged again with the sign moved to the front,
 * and a right value is refused with the correct writing. Otherwise the normal verdict applies, and
 * an exact answer is then checked against the form the statement asks for. Angles default to a
 * computed value.
 */
#include "analysis/jugement/jugement.h"

#include "analysis/expressions/preparation.h"
#include "analysis/jugement/messages.h"
#include "analysis/jugement/signedenominateur.h"
#include "analysis/jugement/verifierexpression.h"
#include "analysis/jugement/verifierinegalite.h"
#include "analysis/jugement/verifierliste.h"
#include "analysis/jugement/verifiernombre.h"
#include "analysis/jugement/verifiernomspoints.h"
#include "analysis/texte/texteutf8.h"

#include <algorithm>
#include <array>

namespace jugement {

namespace {

using Tcorrecteur = TjugementChamp (*)(const TchampAJuger&);

struct TgenreCorrecteur {
    // Each genre appears once; the search keeps the first match.
    TgenreReponse genre;
    Tcorrecteur correcteur;
};

// Les genres qui ne sont pas des nombres ; tous les autres vont à verifierNombre.
constexpr std::array correcteurs{
    TgenreCorrecteur{TgenreReponse::deuxPoints, verifierNomsPoints},
    TgenreCorrecteur{TgenreReponse::couplePoints, verifierNomsPoints},
    TgenreCorrecteur{TgenreReponse::unPoint, verifierNomsPoints},
    TgenreCorrecteur{TgenreReponse::troisPoints, verifierNomsPoints},
    TgenreCorrecteur{TgenreReponse::quadrilatere, verifierNomsPoints},
    TgenreCorrecteur{TgenreReponse::expression, verifierExpression},
    TgenreCorrecteur{TgenreReponse::factorisee, verifierExpression},
    TgenreCorrecteur{TgenreReponse::developpee, verifierExpression},
    TgenreCorrecteur{TgenreReponse::developpeeSansParentheses, verifierExpression},
    TgenreCorrecteur{TgenreReponse::expressionDenominateurs, verifierExpression},
    TgenreCorrecteur{TgenreReponse::solutions, verifierListe},
    TgenreCorrecteur{TgenreReponse::valeursAnnoncees, verifierListe},
    TgenreCorrecteur{TgenreReponse::valeursOrdonnees, verifierListe},
    TgenreCorrecteur{TgenreReponse::coordonnees, verifierListe},
    TgenreCorrecteur{TgenreReponse::inegalite, verifierInegalite},
    TgenreCorrecteur{TgenreReponse::inegaliteStricte, verifierInegalite},
    TgenreCorrecteur{TgenreReponse::encadrement, verifierEncadrement},
};

} // namespace

std::string normaliserReponse(std::string_view tapee) {
    // The text is cut to 120 characters before trimming, so leading spaces count toward the limit.
    const std::string coupee = texteutf8::couper(tapee, longueurReponse);
    const auto debut = coupee.find_first_not_of(' ');
    // An all-space answer becomes empty; only spaces are trimmed, not other blanks. Example: "  12
    // " becomes "12".
    if (debut == std::string::npos) {
        return {};
    }
    return coupee.substr(debut, coupee.find_last_not_of(' ') - debut + 1);
}

namespace {

TjugementChamp jugerParGenre(const TchampAJuger& champ) {
    const auto trouve =
        std::find_if(correcteurs.begin(), correcteurs.end(),
                     [&champ](const TgenreCorrecteur& c) { return c.genre == champ.genre; });
    // A genre absent from the table is judged as a number.
    return trouve != correcteurs.end() ? trouve->correcteur(champ) : verifierNombre(champ);
}

// Les genres où une fraction de nombres se tape : nombres, listes, expressions, bornes.
bool fractionPossible(TgenreReponse genre) {
    // Yes/no answers, durations, spreadsheet formulas and point names never take a fraction.
    switch (genre) {
    case TgenreReponse::vraiFaux:
    case TgenreReponse::ouiNon:
    case TgenreReponse::duree:
    case TgenreReponse::formuleTableur:
    case TgenreReponse::deuxPoints:
    case TgenreReponse::couplePoints:
    case TgenreReponse::unPoint:
    case TgenreReponse::troisPoints:
    case TgenreReponse::quadrilatere:
        return false;
    default:
        return true;
    }
}

} // namespace

TjugementChamp jugerChamp(const TchampAJuger& champ) {
    const bool attenduVide = champ.attendu.empty();
    const bool donneVide = champ.reponse.empty();
    // Without videPermis, empty texts go on to the checkers.
    if (champ.videPermis && (attenduVide || donneVide)) {
        TjugementChamp j;
        j.verdict = attenduVide && donneVide ? Tverdict::exact : Tverdict::faux;
        return j;
    }
    // « 3/-7 » : la fraction remise avec son signe devant est jugée ; de bonne valeur, la
    // réponse est refusée sans compter l'essai avec l'écriture à donner.
    if (fractionPossible(champ.genre)) {
        // Typographic signs are replaced first, so a typographic minus in the denominator is found
        // too.
        const std::string typographie = analexpr::remplacerSignesTypographiques(champ.reponse);
        if (const auto remise = signeRemisDevant(typographie)) {
            TchampAJuger corrige = champ;
            // corrige.reponse views remise, which lives until the end of this block, so the view
            // stays valid while jugerParGenre runs.
            corrige.reponse = *remise;
            TjugementChamp j = jugerParGenre(corrige);
            if (valeurJuste(j.verdict)) {
                // A right value is refused as malEcrit, giving the fraction with its sign in
                // front.
                return refuser(Tverdict::malEcrit,
                               {libelleReponse(champ) + "a un signe moins au dénominateur.",
                                "Écrire le signe devant la fraction\u00A0: " + *remise + "."});
            }
            // Other verdicts, such as illisible, fall through to judging the text as typed.
            if (j.verdict == Tverdict::faux) {
                return j;
            }
        }
    }
    TjugementChamp j = jugerParGenre(champ);
    // La bonne valeur sous une autre forme que celle que demande l'énoncé.
    // Un angle se donne calculé (« 150/2 » ne l'est pas), sans qu'un énoncé le dise.
    const bool angle =
        champ.genre == TgenreReponse::angle180 || champ.genre == TgenreReponse::angle360;
    // Example: for an angle with no requested form, "150/2" is judged exact but then refused as
    // not computed.
    const TformeDemandee forme = champ.forme == TformeDemandee::aucune && angle
                                     ? TformeDemandee::valeurCalculee
                                     : champ.forme;
    if (j.verdict == Tverdict::exact) {
        // Only exact verdicts are checked, and the check uses the raw response rather than the
        // rewritten one.
        if (const auto ligne = ecartDeForme(forme, champ.reponse)) {
            return refuser(Tverdict::malEcrit,
                           {libelleReponse(champ) + "n'est pas sous la forme demandée.", *ligne});
        }
    }
    return j;
}

} // namespace jugement
