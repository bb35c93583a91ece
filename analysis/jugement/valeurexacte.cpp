/*
 * Detects a decimal answer that only approaches an exact expected value, and builds the refusal
 * for that case.
 */
#include "analysis/jugement/valeurexacte.h"

#include "analysis/expressions/tsolution.h"
#include "analysis/jugement/messages.h"
#include "analysis/nombres/arithmetique.h"
#include "analysis/nombres/valeurapprochee.h"

#include <string>

namespace jugement {

bool approcheSeulement(std::string_view texte, double valeurAttendue, double tolerance) {
    // A tolerance above nombres::toleranceExacte means an approximate value is asked for, so
    // rounding is accepted and the result is false.
    return tolerance <= nombres::toleranceExacte &&
           nombres::estValeurApprochee(texte, valeurAttendue);
}

bool elementApprocheSeulement(const analexpr::Tsolution& eleve, const analexpr::Tsolution& attendue,
                              double tolerance) {
    // Only the decimal form is tested.
    return eleve.forme == analexpr::Tsolution::decimal &&
           approcheSeulement(eleve.texte, attendue.valeur, tolerance);
}

TjugementChamp refuserValeurApprochee(const TchampAJuger& champ) {
    return refuser(Tverdict::malEcrit, {libelleReponse(champ) + "contient une valeur approchée.",
                                        "La valeur exacte est demandée."});
}

} // namespace jugement
