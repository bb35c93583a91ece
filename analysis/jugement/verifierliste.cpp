#include "analysis/jugement/verifierliste.h"

#include "analysis/expressions/solutions.h"
#include "analysis/jugement/messages.h"
#include "analysis/jugement/unites.h"
#include "analysis/jugement/valeurexacte.h"

#include <cmath>
#include <memory>
#include <string>

namespace jugement {

namespace {

using analexpr::TlisteSolutions;
using analexpr::Tsolution;

// Différentes à la tolérance près, sans compter un arrondi de la valeur exacte.
bool differentes(const Tsolution& a, const Tsolution& b, double tolerance) {
    return !(std::abs(a.valeur - b.valeur) <= tolerance) &&
           !elementApprocheSeulement(a, b, tolerance);
}

TjugementChamp jugerCoordonnees(const TchampAJuger& c, const TlisteSolutions& eleve,
                                const TlisteSolutions& attendue, double tolerance) {
    // « de A » quand le champ nomme son point, sinon « de la réponse » (avec la lettre du champ
    // quand la question en a plusieurs) : le message dit toujours ce qui est faux.
    const std::string point =
        c.lettres.empty() ? "l" + libelleReponse(c).substr(1) : std::string(c.lettres) + " ";
    TjugementChamp j = verdictSeul(Tverdict::faux);
    const bool abscisse = differentes(eleve.solutions[1], attendue.solutions[1], tolerance);
    const bool ordonnee = eleve.nombreSolutions >= 2 &&
                          differentes(eleve.solutions[2], attendue.solutions[2], tolerance);
    if (abscisse && ordonnee) {
        ajouterLignes(j, {"Les coordonnées de " + point + "sont fausses."});
    } else if (ordonnee) {
        ajouterLignes(j, {"L'ordonnée de " + point + "est fausse."});
    } else if (abscisse) {
        ajouterLignes(j, {"L'abscisse de " + point + "est fausse."});
    }
    return j;
}

} // namespace

bool valeurSimplifiable(const Tsolution& eleve, const Tsolution& attendue) {
    const bool attendueDecimaleOuFraction = attendue.forme == Tsolution::decimal ||
                                            attendue.forme == Tsolution::fraction ||
                                            attendue.forme == Tsolution::fractionDecimale;
    // « 1,00 » pour 1 : des zéros après la virgule ne se simplifient pas, ce n'est pas une
    // faute d'écriture.
    const bool entierEcrit = eleve.forme == Tsolution::entier || eleve.forme == Tsolution::decimal;
    return eleve.simplifiable || (attendue.forme == Tsolution::entier && !entierEcrit) ||
           (eleve.forme == Tsolution::expression && attendueDecimaleOuFraction);
}

TjugementChamp verifierListe(const TchampAJuger& c) {
    const TgenreReponse code = c.genre;
    const bool trier = code == TgenreReponse::solutions || code == TgenreReponse::valeursAnnoncees;
    const auto attendue = std::make_unique<TlisteSolutions>();
    const auto eleve = std::make_unique<TlisteSolutions>();
    analexpr::lireListeSolutions(*attendue, c.attendu, trier);
    // « 90°;54° » quand la question demande des degrés : chaque élément est jugé comme son
    // nombre.
    analexpr::lireListeSolutions(*eleve, oterUniteDesElements(c.reponse, c.unite), trier);
    const std::string p = libelleReponse(c);

    if (attendue->etatListe != 0 || attendue->doublon) {
        return attenduIncorrect();
    }
    if (eleve->etatListe == TlisteSolutions::elementTropLong) {
        return refuser(Tverdict::illisible, {p + std::string(valeurTropLongue)});
    }
    if (eleve->etatListe == TlisteSolutions::elementDivisionParZero) {
        return refuser(Tverdict::illisible, {p + std::string(divisionParZero)});
    }
    if (eleve->etatListe != 0) {
        return refuser(Tverdict::illisible, {p + "n'a pas été comprise."});
    }
    if (code == TgenreReponse::solutions && eleve->doublon) {
        return refuser(Tverdict::illisible, {p + "contient une solution en double."});
    }
    if (eleve->nombreSolutions != attendue->nombreSolutions) {
        if (code == TgenreReponse::solutions) {
            return verdictSeul(Tverdict::faux);
        }
        return refuser(
            Tverdict::illisible,
            {p + "doit contenir " + std::to_string(attendue->nombreSolutions) + " valeurs."});
    }
    if (eleve->nombreSolutions == 0) {
        return verdictSeul(Tverdict::exact);
    }

    const double tol = tolerance(c);
    // Un élément qui n'est qu'un arrondi de la valeur exacte (« 8,94427191 » pour 4√5) n'est
    // ni juste ni faux : il rend la liste refusée si aucun autre élément n'est faux.
    bool approchee = false;
    for (int h = 1; h <= eleve->nombreSolutions; ++h) {
        if (elementApprocheSeulement(eleve->solutions[h], attendue->solutions[h], tol)) {
            approchee = true;
            continue;
        }
        if (!differentes(eleve->solutions[h], attendue->solutions[h], tol)) {
            continue;
        }
        if (code == TgenreReponse::coordonnees) {
            return jugerCoordonnees(c, *eleve, *attendue, tol);
        }
        TjugementChamp j = verdictSeul(Tverdict::faux);
        if (code == TgenreReponse::valeursOrdonnees) {
            ajouterLignes(j, {"La valeur numéro " + std::to_string(h) + " de l" + p.substr(1) +
                              "est fausse."});
        }
        return j;
    }
    if (approchee) {
        return refuserValeurApprochee(c);
    }
    for (int h = 1; h <= eleve->nombreSolutions; ++h) {
        if (valeurSimplifiable(eleve->solutions[h], attendue->solutions[h])) {
            return refuser(Tverdict::malEcrit, {reponseSimplifiable, p + "peut être simplifiée."});
        }
    }
    return verdictSeul(Tverdict::exact);
}

} // namespace jugement
