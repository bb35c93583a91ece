#pragma once

// Une réponse tapée dans un champ (« rac(29) », « x^2-2x+1 », « 7/16 », « -rac(7);rac(7) »)
// récrite en texte balisé, pour que le corrigé imprimé la montre en notation mathématique :
// racine dessinée, exposant levé, fraction posée, liste séparée par « ; ». Le texte tapé
// reste celui que le programme juge ; seule son écriture change.

#include <string>
#include <string_view>

std::string notationDeReponse(std::string_view tapee);

// L'intervalle accepté d'une lecture (valeur ± précision), écrit à la française avec les
// décimales utiles : « de 0,5 à 0,55 ».
std::string intervalleAccepte(double valeur, double precision);
