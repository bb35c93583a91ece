/*
 * Judges the points the pupil drags: examinerPlacements first tests each pair that must stay
 * apart, then each expected place in table order, and stops at the first failure with its rank.
 * jugerPlacements turns that outcome into a verdict and messages in the shared data. surSaPlace
 * compares the Euclidean distance with tolerancePlacement, and surUnNoeud divides by the grid step
 * and checks that both quotients are near whole numbers. Points are found by name through a
 * dynamic_cast, so a name that does not lead to a TpointFigure makes both tests false.
 */
#include "exercises/commun/placementsattendus.h"

#include "core/donneescommunes.h"
#include "core/exercice/enonce.h"
#include "core/exercice/verdicts.h"
#include "display/figures/pointfigure.h"
#include "display/zones/zoneaffichage.h"

#include <cmath>

namespace {

// Le point nommé de la figure, nul s'il n'y est pas (abscisseObjet lirait alors 0).
const TpointFigure* pointNomme(const TzoneAffichage& zone, std::string_view nom) {
    // The dynamic_cast gives null when the object is not a TpointFigure, so a name held by some
    // other kind of figure object counts as absent.
    return dynamic_cast<const TpointFigure*>(zone.objet(indiceObjet(zone, nom)));
}

} // namespace

bool surSaPlace(const TzoneAffichage& zone, std::string_view point, std::string_view cible) {
    const TpointFigure* p = pointNomme(zone, point);
    const TpointFigure* c = pointNomme(zone, cible);
    // Un nom absent ne désigne aucune place : deux noms absents ne sont pas « à leur place ».
    return p != nullptr && c != nullptr &&
           std::hypot(p->x - c->x, p->y - c->y) < tolerancePlacement;
}

bool surUnNoeud(const TzoneAffichage& zone, std::string_view point, double pas) {
    const TpointFigure* p = pointNomme(zone, point);
    // Written as !(pas > 0) so that a NaN step is refused too, since pas <= 0 would be false for
    // NaN.
    if (p == nullptr || !(pas > 0)) {
        return false;
    }
    // The tolerance applies to these quotients, so in coordinate units it scales with the step.
    // For example, with pas 0.5, x = 1.5 gives 3 and is on a node, while x = 1.25 gives 2.5 and is
    // off by 0.5.
    const double x = p->x / pas;
    const double y = p->y / pas;
    // An infinite or NaN quotient, from a non-finite coordinate or a division by a tiny step that
    // overflows, is never treated as a node.
    return std::isfinite(x) && std::isfinite(y) &&
           std::abs(x - std::round(x)) < tolerancePlacement &&
           std::abs(y - std::round(y)) < tolerancePlacement;
}

TexamenPlacement examinerPlacements(const TzoneAffichage& zone, const PlacementsAttendus& p) {
    // Pairs come before places, so a collapsed pair is reported as degenerate even when some
    // places are also wrong.
    for (std::size_t k = 0; k < p.distincts.size(); ++k) {
        if (surSaPlace(zone, p.distincts[k].premier, p.distincts[k].second)) {
            return {TissuePlacement::degenere, k};
        }
    }
    for (std::size_t k = 0; k < p.places.size(); ++k) {
        const PlaceAttendue& place = p.places[k];
        if (!surSaPlace(zone, place.point, place.cible) ||
            (p.pasNoeuds > 0 && !surUnNoeud(zone, place.point, p.pasNoeuds))) {
            return {TissuePlacement::malPlace, k};
        }
    }
    // The default value is juste with rank 0, which is also the result when both lists are empty.
    return {};
}

std::string messageMalPlace(std::string_view point) {
    std::string message = "Le point ";
    message.append(point).append(" est mal placé.");
    return message;
}

Tverdict jugerPlacements(TdonneesCommunes& d, const PlacementsAttendus& p,
                         const TfautePlacement& faute) {
    // With no figure zone, the result is faux and no message is written.
    if (!d.zoneFigure) {
        return Tverdict::faux;
    }
    const TexamenPlacement examen = examinerPlacements(*d.zoneFigure, p);
    switch (examen.issue) {
    case TissuePlacement::juste:
        return Tverdict::exact;
    case TissuePlacement::degenere: {
        // Here rang indexes distincts; in the malPlace case it indexes places.
        const PointsDistincts& paire = p.distincts[examen.rang];
        verdictIncorrect(d);
        ajouterMessage(d, !paire.message.empty() ? paire.message
                                                 : "Les points " + paire.premier + " et " +
                                                       paire.second + " sont confondus.");
        return Tverdict::illisible;
    }
    case TissuePlacement::malPlace:
        // When a callback is given, it replaces the default message entirely.
        if (faute) {
            faute(d, examen.rang);
        } else {
            ajouterMessage(d, messageMalPlace(p.places[examen.rang].point));
        }
        return Tverdict::faux;
    }
    // Reached only if issue holds a value outside the three enumerators; it keeps every path
    // returning a verdict.
    return Tverdict::faux;
}
