#pragma once

// Une fraction dont le signe est au dénominateur (« 3/-7 », « 1/(-2) ») a la bonne valeur
// mais pas l'écriture attendue : le signe s'écrit devant la fraction (« -3/7 »).

#include <optional>
#include <string>
#include <string_view>

namespace jugement {

// La réponse réécrite avec chaque signe de dénominateur remis devant sa fraction, élément par
// élément d'une liste ; rien quand aucun élément n'est une fraction de ce genre (ou quand un
// élément en a un ailleurs que dans une fraction de deux nombres).
std::optional<std::string> signeRemisDevant(std::string_view reponse);

} // namespace jugement
