/*
 * Turns the integer-list checks of the analysis layer into a verdict and a message for each answer
 * field, then combines the results of a question with several fields. Each juger function calls
 * one verifier, switches on its code and builds the message from the values the verifier reports.
 * Codes not handled become a generic refusal. jugerRestesEuclide also stores the failing step in
 * integers 5 to 7 of the statement zone. conclureChamps takes the results in field order and
 * chooses the verdict and the field the pupil must redo.
 */
#include "exercises/ch04/jugementlistesch04.h"

#include "analysis/jugement/listeentiers.h"
#include "core/donneescommunes.h"
#include "core/exercice/enonce.h"
#include "core/exercice/soumission.h"
#include "core/exercice/verdicts.h"
#include "display/zones/zoneaffichage.h"

#include <utility>

namespace exo5ch04 {

namespace {

using namespace jugement;

// Shorthands that pair a verdict with its message; the message is moved into the result.
JugementChampListe faux(std::string message) {
    return {Tverdict::faux, std::move(message)};
}

JugementChampListe illisible(std::string message) {
    return {Tverdict::illisible, std::move(message)};
}

std::string texte(std::int64_t n) {
    return std::to_string(n);
}

// « a. », « b. », « c. » devant un message d'une liste d'un exercice à trois champs.
std::string prefixe(StyleListe style) {
    switch (style) {
    case StyleListe::listeA:
        return "a. ";
    case StyleListe::listeB:
        return "b. ";
    case StyleListe::listeC:
        return "c. ";
    case StyleListe::uneListe:
        break;
    }
    // uneListe breaks out of the switch and gets no prefix.
    return "";
}

// Any style other than listeB or listeC gives 'a'. refusListe calls this only for lettered lists.
char lettre(StyleListe style) {
    return style == StyleListe::listeB ? 'b' : style == StyleListe::listeC ? 'c' : 'a';
}

// Les refus communs aux listes : illisible, trop grand, répété.
JugementChampListe refusListe(int code, StyleListe style) {
    // Only a duplicate gets its own wording. Every other refusal code gets the generic message,
    // which names the list when it is lettered: listeB gives « La liste b est incorrecte. ».
    const bool seule = style == StyleListe::uneListe;
    if (code == valeurEnDouble) {
        return illisible(seule ? "Un entier ne doit pas être répété dans la liste."
                               : "Un entier ne doit pas être répété dans une liste.");
    }
    return illisible(seule ? "La liste doit contenir des entiers positifs de moins de 10 "
                             "chiffres séparés par des points$-virgules."
                           : std::string("La liste ") + lettre(style) + " est incorrecte.");
}

} // namespace

JugementChampListe jugerDiviseurs(std::string_view t, std::int64_t n, StyleListe style) {
    // Codes not handled below, such as unreadable or too large values and duplicates, go to
    // refusListe.
    const TverificationEntiers v = verifierDiviseurs(t, n);
    switch (v.code) {
    case listeJuste:
        return {};
    case nonDiviseur:
        // With listeA, n = 12 and a typed 5, the message reads « a. 5 n'est pas un diviseur de 12.
        // ».
        return faux(prefixe(style) + texte(v.valeur) + " n'est pas un diviseur de " + texte(n) +
                    ".");
    case nombreDeValeursFaux:
        return faux(prefixe(style) + "La liste des diviseurs de " + texte(n) + " est incomplète.");
    default:
        return refusListe(v.code, style);
    }
}

// Always speaks of list c, and refuses with listeC, because common divisors are only asked in the
// third field.
JugementChampListe jugerDiviseursCommuns(std::string_view t, std::int64_t a, std::int64_t b) {
    const TverificationEntiers v = verifierDiviseursCommuns(t, a, b);
    switch (v.code) {
    case listeJuste:
        return {};
    case nonDiviseur:
        // v.nonDivise gives which of a or b the typed value fails to divide.
        return faux("c. " + texte(v.valeur) + " n'est pas un diviseur de " + texte(v.nonDivise) +
                    ".");
    case nombreDeValeursFaux:
        return faux("c. La liste des diviseurs communs à " + texte(a) + " et " + texte(b) +
                    " est incomplète.");
    default:
        return refusListe(v.code, StyleListe::listeC);
    }
}

JugementChampListe jugerDiviseursDuPgcd(std::string_view t, std::int64_t a, std::int64_t b,
                                        std::int64_t d) {
    // Same verification as jugerDiviseursCommuns; only the messages differ. d is used only in the
    // text and is not checked against a and b.
    const TverificationEntiers v = verifierDiviseursCommuns(t, a, b);
    switch (v.code) {
    case listeJuste:
        return {};
    case valeurEnDouble:
        return illisible("Un nombre est répété dans la liste c.");
    case nonDiviseur:
        // Ce qui ne divise pas a ou b ne divise pas leur PGCD.
        return faux("c. " + texte(v.valeur) + " n'est pas un diviseur de " + texte(d) + ".");
    case nombreDeValeursFaux:
        return faux("c. La liste des diviseurs de " + texte(d) + " est incomplète.");
    default:
        return illisible("La liste c est incorrecte.");
    }
}

JugementChampListe jugerPgcdDesListes(std::string_view t, std::int64_t a, std::int64_t b) {
    // verifierPgcd reports either a value that does not divide a or b, or a common divisor smaller
    // than the GCD. Every other code is a refusal.
    const TverificationEntiers v = verifierPgcd(t, a, b);
    switch (v.code) {
    case listeJuste:
        return {};
    case nonDiviseur:
        return faux("c. " + texte(v.valeur) + " n'est pas un diviseur de " + texte(v.nonDivise) +
                    ".");
    case pgcdTropPetit:
        return faux("c. " + texte(v.valeur) + " est bien un diviseur de " + texte(a) + " et " +
                    texte(b) + ", mais ce n'est pas le plus grand.");
    default:
        return illisible("La réponse c est incorrecte.");
    }
}

JugementChampListe jugerRestesEuclide(TdonneesCommunes& d, std::string_view t, std::int64_t a,
                                      std::int64_t b) {
    const TverificationEntiers v = verifierRestesEuclide(t, a, b);
    switch (v.code) {
    case listeJuste:
        return {};
    case resteFaux:
        // The step is stored only when a statement zone exists; otherwise only the message reports
        // it.
        if (d.zoneEnonce) {
            d.zoneEnonce->entiers[5] = static_cast<int>(v.dividende);
            d.zoneEnonce->entiers[6] = static_cast<int>(v.diviseur);
            d.zoneEnonce->entiers[7] = static_cast<int>(v.valeur);
        }
        // For a wrong step 84 by 36 typed as 10, the message reads « Le reste de la division de 84
        // par 36 n'est pas égal à 10. ».
        return faux("Le reste de la division de " + texte(v.dividende) + " par " +
                    texte(v.diviseur) + " n'est pas égal à " + texte(v.valeur) + ".");
    case resteNulAvantLaFin:
        // These two are refusals, not wrong answers, so conclureChamps refuses the whole answer
        // instead of marking it wrong.
        return illisible("L'algorithme ne peut se poursuivre après un reste nul.");
    case dernierResteNonNul:
        return illisible("L'algorithme doit être poursuivi jusqu'au reste nul.");
    default:
        return illisible("La liste des restes est incorrecte.");
    }
}

JugementChampListe jugerPgcdEuclide(std::string_view t, std::int64_t a, std::int64_t b,
                                    char lettre) {
    const TverificationEntiers v = verifierPgcd(t, a, b);
    // lettre names the field in the messages: 'b' with a typed 18 gives « La réponse b est fausse
    // : 18 n'est pas le dernier reste non nul. ».
    const std::string champ = std::string("La réponse ") + lettre;
    switch (v.code) {
    case listeJuste:
        return {};
    case nonDiviseur:
    // Both wrong cases get the same message, because after Euclid's algorithm the GCD is the last
    // non-zero remainder.
    case pgcdTropPetit:
        return faux(champ + " est fausse : " + texte(v.valeur) +
                    " n'est pas le dernier reste non nul.");
    default:
        return illisible(champ + " est incorrecte.");
    }
}

JugementChampListe jugerChampNombre(TdonneesCommunes& d, int k) {
    // jugerChamp has already shown its own refusal, so only exact and faux are turned into a list
    // result here.
    const Tverdict v = jugerChamp(d, k);
    if (v == Tverdict::exact) {
        return {};
    }
    if (v == Tverdict::faux) {
        // The letter comes from the field number: k = 1 gives 'a', k = 3 gives 'c'.
        return faux(std::string("La réponse ") + static_cast<char>('a' + k - 1) + " est fausse.");
    }
    // Refus déjà montré par le correcteur du champ, avec son message.
    return {v, ""};
}

// Works in two passes. Refusals are checked first, so one unreadable or badly written field stops
// the answer before any wrong-field message is added.
Tverdict conclureChamps(TdonneesCommunes& d, std::span<const JugementChampListe> champs) {
    for (std::size_t k = 0; k < champs.size(); ++k) {
        const JugementChampListe& c = champs[k];
        if (c.verdict == Tverdict::illisible || c.verdict == Tverdict::malEcrit) {
            // Fields are numbered from 1, so index k is field k + 1.
            d.champAReprendre = static_cast<std::uint8_t>(k + 1);
            if (!c.message.empty()) {
                verdictIncorrect(d);
                ajouterMessage(d, c.message);
            }
            return c.verdict;
        }
    }
    Tverdict verdict = Tverdict::exact;
    for (std::size_t k = 0; k < champs.size(); ++k) {
        if (champs[k].verdict == Tverdict::faux) {
            // Only the first wrong field becomes the one to redo, but every wrong field adds its
            // message, in field order.
            if (verdict == Tverdict::exact) {
                d.champAReprendre = static_cast<std::uint8_t>(k + 1);
            }
            verdict = Tverdict::faux;
            ajouterMessage(d, champs[k].message);
        }
    }
    return verdict;
}

} // namespace exo5ch04
