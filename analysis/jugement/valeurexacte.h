#pragma once

// Une valeur exacte demandée et une réponse décimale qui ne fait que l'approcher :
// « 2,6666666667 » pour 8/3 tient dans la tolérance par défaut, mais c'est l'affichage d'une
// calculatrice, pas la valeur exacte. La règle vaut pour un nombre, un élément de liste et
// une borne d'inégalité ou d'encadrement ; les expressions ont la leur dans la comparaison.

#include "analysis/jugement/jugement.h"

#include <string_view>

namespace analexpr {
struct Tsolution;
}

namespace jugement {

// Vrai quand une écriture décimale (ecritureDecimale) est jugée contre une valeur attendue
// qui n'a pas d'écriture décimale finie, sous la tolérance d'une valeur exacte. Un attendu
// décimal (2,5) ou une valeur approchée demandée (tolérance plus large) n'est pas concerné.
bool approcheSeulement(bool ecritureDecimale, double valeurAttendue, double tolerance);

// Le même test pour un élément de liste ou une borne : l'élément de l'élève est écrit avec
// une virgule ou un point.
bool elementApprocheSeulement(const analexpr::Tsolution& eleve,
                              const analexpr::Tsolution& attendue, double tolerance);

// Verdict 9 : « La réponse est une valeur approchée. » (toute la réponse est le nombre) ou
// « … contient une valeur approchée. », puis la ligne qui dit ce qui est demandé.
TjugementChamp refuserValeurApprochee(const TchampAJuger& champ, bool reponseEntiere);

} // namespace jugement
