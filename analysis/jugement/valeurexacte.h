#pragma once

// Une valeur exacte demandée et une réponse décimale qui ne fait que l'approcher :
// « 2,6666666667 » ou « 2,67 » pour 8/3, « 2,82842712 » pour 2√2 sont l'affichage d'une
// calculatrice ou un arrondi, pas la valeur exacte. Une telle réponse est refusée sans compter
// l'essai ; une écriture décimale qui n'est ni un arrondi ni une troncature de la valeur
// exacte est fausse. La règle vaut pour un nombre, un élément de liste et une borne
// d'inégalité ou d'encadrement ; les expressions la suivent dans la comparaison.

#include "analysis/jugement/jugement.h"

#include <string_view>

namespace analexpr {
struct Tsolution;
}

namespace jugement {

// Vrai quand le texte tapé est un arrondi ou une troncature (nombres::estValeurApprochee)
// d'une valeur attendue qui n'a pas d'écriture décimale finie, sous la tolérance d'une valeur
// exacte. Un attendu décimal (2,5) ou une valeur approchée demandée (tolérance plus large)
// n'est pas concerné.
bool approcheSeulement(std::string_view texte, double valeurAttendue, double tolerance);

// Le même test pour un élément de liste ou une borne écrit en décimal : « 0,5rac(5) » est une
// expression au coefficient décimal exact, pas une valeur approchée.
bool elementApprocheSeulement(const analexpr::Tsolution& eleve, const analexpr::Tsolution& attendue,
                              double tolerance);

// Verdict 9 : « La réponse contient une valeur approchée. » (la lettre du champ quand la
// question en a plusieurs), puis « La valeur exacte est demandée. ».
TjugementChamp refuserValeurApprochee(const TchampAJuger& champ);

} // namespace jugement
