/*
 * Judges an answer such as 'x>3' against an expected inequality, and 'a<x<=b' against an expected
 * double inequality. Both paths remove blanks, cut the text at its signs and read each bound with
 * analexpr::analyserSolution through lireBorne. They then apply the same order of tests:
 * readability of the expected and pupil texts, then a wrong sign or a far bound (faux), then an
 * approximate decimal bound, then a simplifiable bound, and finally exact. signeInegalite gives
 * each sign a code from 1 to 4, so signs are compared as integers.
 */
#include "analysis/jugement/verifierinegalite.h"

#include "analysis/expressions/preparation.h"
#include "analysis/expressions/solutions.h"
#include "analysis/jugement/messages.h"
#include "analysis/jugement/valeurexacte.h"
#include "analysis/jugement/verifierliste.h"
#include "analysis/texte/chaines.h"
#include "analysis/texte/texteutf8.h"

#include <cmath>
#include <optional>
#include <string>

namespace jugement {

namespace {

using analexpr::Tsolution;

// Une borne lue par le lecteur des éléments de liste ; nullopt si elle est illisible (trop
// longue comprise : elle n'est jamais jugée sur son début).
std::optional<Tsolution> lireBorne(std::string_view texte) {
    Tsolution borne;
    borne.texte = std::string(texte);
    analexpr::analyserSolution(borne);
    if (borne.forme == Tsolution::illisible) {
        return std::nullopt;
    }
    return borne;
}

bool tropLongue(std::string_view borne) {
    return texteutf8::longueur(borne) > Tsolution::longueurMaximum;
}

// La ligne d'une borne illisible : trop longue, divisant par zéro, ou pas comprise.
std::string borneIllisible(const std::string& prefixe, std::string_view borne) {
    if (tropLongue(borne)) {
        return prefixe + std::string(valeurTropLongue);
    }
    Tsolution lue;
    lue.texte = std::string(borne);
    // The bound is read again only to learn whether it failed on a division by zero.
    analexpr::analyserSolution(lue);
    return prefixe + (lue.divisionParZero ? std::string(divisionParZero) : "n'a pas été comprise.");
}

// La réponse sans blancs, les signes d'un clavier ou d'un texte copié (« ≤ », « − »…) lus
// comme ceux de la syntaxe.
std::string reponseLue(std::string_view reponse) {
    return nombres::supprimerBlancs(analexpr::remplacerSignesTypographiques(reponse));
}

// La borne a de l'élève est loin de b : hors de la tolérance, et pas un arrondi de b.
bool loin(const Tsolution& a, const Tsolution& b, double tol) {
    // The comparison is written as a negated '<=', so a NaN difference counts as far. A bound that
    // only rounds the expected one counts as near here, so it reaches the approximate-value
    // refusal instead of faux (2,67 against 8/3).
    return !(std::abs(a.valeur - b.valeur) <= tol) && !elementApprocheSeulement(a, b, tol);
}

// Premier « > », sinon premier « < », sinon (si demandé) premier « = ».
std::size_t positionSigne(std::string_view texte, bool avecEgal) {
    // '>' takes precedence over '<' whatever their positions. '=' is only a last resort, so 'x=3'
    // is cut at '='.
    std::size_t position = texte.find('>');
    if (position == std::string_view::npos) {
        position = texte.find('<');
    }
    if (position == std::string_view::npos && avecEgal) {
        position = texte.find('=');
    }
    return position;
}

// Un encadrement coupé : borne inférieure, signe, milieu, signe, borne supérieure.
struct Tencadrement {
    std::string inferieure;
    int signe1 = 0;
    std::string milieu;
    int signe2 = 0;
    std::string superieure;
};

// Coupe un texte sans blancs ; nullopt s'il n'a pas la forme « b < m < b ».
std::optional<Tencadrement> couperEncadrement(std::string_view t) {
    const std::size_t premier = t.find('<');
    // A leading '<' leaves no lower bound, so it is refused. A second '<' placed right after the
    // first sign is refused too ('1<<x'). '0<x<=5' gives '0', 1, 'x', 2, '5'.
    if (premier == std::string_view::npos || premier == 0) {
        return std::nullopt;
    }
    Tencadrement e;
    e.inferieure = std::string(t.substr(0, premier));
    const SigneInegalite s1 = signeInegalite(t.substr(premier));
    e.signe1 = s1.signe;
    const std::string_view suite = t.substr(premier + s1.longueur);
    const std::size_t second = suite.find('<');
    if (second == std::string_view::npos || second == 0) {
        return std::nullopt;
    }
    e.milieu = std::string(suite.substr(0, second));
    const SigneInegalite s2 = signeInegalite(suite.substr(second));
    e.signe2 = s2.signe;
    e.superieure = std::string(suite.substr(second + s2.longueur));
    if (e.signe1 == 0 || e.signe2 == 0) {
        return std::nullopt;
    }
    return e;
}

} // namespace

SigneInegalite signeInegalite(std::string_view texte) {
    // '<=' is tested before '<' so that its '=' is not left in the bound. The codes are 1 for '<',
    // 2 for '<=', 3 for '>' and 4 for '>=', each with its length. Any other text gives sign 0,
    // which callers treat as no sign.
    if (texte.starts_with("<=")) {
        return {2, 2};
    }
    if (texte.starts_with("<")) {
        return {1, 1};
    }
    if (texte.starts_with(">=")) {
        return {4, 2};
    }
    if (texte.starts_with(">")) {
        return {3, 1};
    }
    return {};
}

TjugementChamp verifierInegalite(const TchampAJuger& c) {
    const TgenreReponse code = c.genre;
    const std::string e = nombres::supprimerBlancs(c.attendu);
    const std::string p = reponseLue(c.reponse);
    const std::string prefixe = libelleReponse(c);

    const std::size_t coupeAttendue = positionSigne(e, false);
    if (coupeAttendue == std::string::npos) {
        return attenduIncorrect();
    }
    // The expected left side ('x' in 'x>=2') is what the pupil's text must start with. A different
    // left side clears coupe.
    const std::string lettre = e.substr(0, coupeAttendue);
    std::size_t coupe = positionSigne(p, true);
    if (coupe != std::string::npos && p.substr(0, coupe) != lettre) {
        coupe = std::string::npos;
    }
    const std::string commencer = prefixe + "doit commencer par :  " + lettre + ">  ou  " + lettre +
                                  "<  ou  " + lettre + "Supégal  ou  " + lettre + "Infégal";
    // This is tested before the cut, so 'y<=3' in a strict field gets the strict message rather
    // than the 'must begin with' one.
    if (code == TgenreReponse::inegaliteStricte && p.find('=') != std::string::npos) {
        return refuser(Tverdict::illisible,
                       {prefixe + "doit contenir une inégalité $LPstrilar;stricte;."});
    }
    if (coupe == std::string::npos) {
        return refuser(Tverdict::illisible, {commencer});
    }

    const std::string_view resteAttendu = std::string_view(e).substr(coupeAttendue);
    const SigneInegalite signeAttendu = signeInegalite(resteAttendu);
    const auto borneAttendue = signeAttendu.signe != 0
                                   ? lireBorne(resteAttendu.substr(signeAttendu.longueur))
                                   : std::nullopt;
    if (!borneAttendue) {
        return attenduIncorrect();
    }
    const std::string_view resteEleve = std::string_view(p).substr(coupe);
    const SigneInegalite signeEleve = signeInegalite(resteEleve);
    // 'x=3' is cut at '=', which is not an inequality sign, so it ends up here.
    if (signeEleve.signe == 0) {
        return refuser(Tverdict::illisible, {commencer});
    }
    const std::string_view texteBorne = resteEleve.substr(signeEleve.longueur);
    const auto borneEleve = lireBorne(texteBorne);
    // An unreadable bound is refused before the sign is compared, so 'x>abc' never counts as faux.
    if (!borneEleve) {
        return refuser(Tverdict::illisible, {borneIllisible(prefixe, texteBorne)});
    }
    // Expected 'x<8/3', answer 'x<2,67': the signs agree and 2,67 is not far because it approaches
    // 8/3. The next test then refuses it as an approximate value.
    if (signeEleve.signe != signeAttendu.signe || loin(*borneEleve, *borneAttendue, tolerance(c))) {
        return verdictSeul(Tverdict::faux);
    }
    if (elementApprocheSeulement(*borneEleve, *borneAttendue, tolerance(c))) {
        return refuserValeurApprochee(c);
    }
    if (valeurSimplifiable(*borneEleve, *borneAttendue)) {
        return refuser(Tverdict::malEcrit,
                       {reponseSimplifiable, prefixe + "peut être simplifiée."});
    }
    return verdictSeul(Tverdict::exact);
}

TjugementChamp verifierEncadrement(const TchampAJuger& c) {
    const std::string prefixe = libelleReponse(c);
    // An expected text that is not of the form 'b<m<b', or that has an unreadable bound, is
    // reported as the teacher's error.
    const auto attendu = couperEncadrement(nombres::supprimerBlancs(c.attendu));
    const auto infAttendue = attendu ? lireBorne(attendu->inferieure) : std::nullopt;
    const auto supAttendue = attendu ? lireBorne(attendu->superieure) : std::nullopt;
    if (!infAttendue || !supAttendue) {
        return attenduIncorrect();
    }

    const std::string p = reponseLue(c.reponse);
    // Un encadrement écrit avec « > » (« -3 > -x > -5 ») est refusé pour ses signes seuls : le
    // lire avec « < » le dirait aussi « pas un encadrement de l'expression demandée », ce qui
    // égarerait l'élève dont le milieu est juste. « Infégal » s'affiche « <= ».
    if (p.find('>') != std::string::npos) {
        return refuser(Tverdict::illisible,
                       {prefixe + "ne doit utiliser que les signes  <  ou  Infégal  (pour <=)"});
    }
    const auto eleve = couperEncadrement(p);
    // The middle is compared as text without blanks, so '2x' and '2*x' differ.
    if (!eleve || eleve->milieu != attendu->milieu) {
        return refuser(Tverdict::illisible,
                       {prefixe + "n'est pas un encadrement de l'expression demandée."});
    }
    const auto inf = lireBorne(eleve->inferieure);
    const auto sup = lireBorne(eleve->superieure);
    if (!inf || !sup) {
        return refuser(Tverdict::illisible,
                       {borneIllisible(prefixe, inf ? eleve->superieure : eleve->inferieure)});
    }
    const double tol = tolerance(c);
    // Sign codes must match one by one: '<' where '<=' is expected is faux even when the bounds
    // are right.
    if (eleve->signe1 != attendu->signe1 || eleve->signe2 != attendu->signe2 ||
        loin(*inf, *infAttendue, tol) || loin(*sup, *supAttendue, tol)) {
        return verdictSeul(Tverdict::faux);
    }
    if (elementApprocheSeulement(*inf, *infAttendue, tol) ||
        elementApprocheSeulement(*sup, *supAttendue, tol)) {
        return refuserValeurApprochee(c);
    }
    if (valeurSimplifiable(*inf, *infAttendue) || valeurSimplifiable(*sup, *supAttendue)) {
        return refuser(Tverdict::malEcrit,
                       {reponseSimplifiable, prefixe + "peut être simplifiée."});
    }
    return verdictSeul(Tverdict::exact);
}

} // namespace jugement
