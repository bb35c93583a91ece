#pragma once

// Vérification de la mise en page d'une question posée, à partir des rectangles que peignent
// les objets de ses zones : aucun texte sur la figure, un tableau, un diagramme, un champ
// de réponse (à la hauteur où la fenêtre le dessine) ou le bouton « ? » de l'aide ; rien hors de sa
// zone ; deux lignes de texte qui ne se chevauchent pas ; un texte commencé dans un cadre qui s'y
// termine ; dans une question à cases, l'étiquette de chaque case dans sa case (une fraction dans
// sa hauteur), aucune case sur une autre ni sur un texte ou un cadre de l'énoncé.

#include <nlohmann/json_fwd.hpp>

#include <string_view>

struct TdonneesCommunes;

// Les manquements de l'état présent de la zone de l'énoncé et de sa figure (`enonce`), ou de
// la zone de la solution, de sa figure et de la figure de l'énoncé après la réponse ; chacun nomme
// le moment donné, l'exercice et la question, la zone, l'objet (« case 2 » pour une case et son
// étiquette), son rectangle, sa place en unités de l'auteur (ligne et colonne), la règle et le
// rectangle qu'il enfreint.
nlohmann::json verifierDisposition(TdonneesCommunes& d, std::string_view moment, bool enonce);

// Les manquements du texte et de la figure de l'onglet des imagiciels à l'étape présente :
// aucun texte sous la figure ni hors de sa zone, deux lignes qui ne se chevauchent pas, un
// texte commencé dans un cadre qui s'y termine ; aucun point ni texte hors de la figure.
nlohmann::json verifierDispositionImagiciel(TdonneesCommunes& d, std::string_view moment);
