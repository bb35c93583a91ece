#pragma once

// Une couleur du programme : 24 bits au format #RRGGBB (0xRRGGBB). Les couleurs circulent
// sous cette forme entre le contenu, le noyau et l'affichage ; seul le canevas les traduit
// en couleurs Qt.

#include <cstdint>

using Tcouleur = std::uint32_t;

// Les couleurs nommées que figures, tableaux et exercices partagent.
namespace couleurs {
inline constexpr Tcouleur noir = 0x000000;
inline constexpr Tcouleur blanc = 0xFFFFFF;
inline constexpr Tcouleur rouge = 0xFF0000;
inline constexpr Tcouleur bleu = 0x0000FF;
inline constexpr Tcouleur vert = 0x008000;
inline constexpr Tcouleur magenta = 0xFF00FF;
inline constexpr Tcouleur cyan = 0x00FFFF;
inline constexpr Tcouleur olive = 0x808000;
inline constexpr Tcouleur citron = 0x00FF00;
inline constexpr Tcouleur gris = 0x808080;
inline constexpr Tcouleur argent = 0xC0C0C0;
inline constexpr Tcouleur jaunePale = 0xFFFF80;
inline constexpr Tcouleur jauneClair = 0xFFFFE0;
inline constexpr Tcouleur vertPale = 0xE0FFE0;
} // namespace couleurs
