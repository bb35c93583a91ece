#include "analysis/jugement/valeurexacte.h"

#include "analysis/expressions/tsolution.h"
#include "analysis/jugement/messages.h"
#include "analysis/nombres/arithmetique.h"

#include <string>

namespace jugement {

bool approcheSeulement(bool ecritureDecimale, double valeurAttendue, double tolerance) {
    return ecritureDecimale && tolerance <= nombres::toleranceExacte &&
           !nombres::estDecimalFini(valeurAttendue);
}

bool elementApprocheSeulement(const analexpr::Tsolution& eleve,
                              const analexpr::Tsolution& attendue, double tolerance) {
    return approcheSeulement(eleve.texte.find_first_of(",.") != std::string::npos,
                             attendue.valeur, tolerance);
}

TjugementChamp refuserValeurApprochee(const TchampAJuger& champ, bool reponseEntiere) {
    const std::string p = libelleReponse(champ);
    if (reponseEntiere) {
        return refuser(Tverdict::malEcrit,
                       {p + "est une valeur approchée.",
                        "La valeur exacte est demandée\u00A0: une fraction, pas un nombre décimal."});
    }
    return refuser(Tverdict::malEcrit,
                   {p + "contient une valeur approchée.", "La valeur exacte est demandée."});
}

} // namespace jugement
