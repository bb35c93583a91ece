#pragma once

// Les gestes de souris que calvane-banc exercice rejoue avant le jugement : un point tiré
// dans la figure de l'énoncé (--glisser NOM,X,Y), le haut d'une barre (--barre K,VALEUR) ou
// la limite d'un secteur (--secteur K,ANGLE) d'un diagramme. Chacun passe par les mêmes
// événements de souris que la fenêtre, donc par le même aimantage et les mêmes bornes.

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

struct TdonneesCommunes;

// Rejoue les gestes dans l'ordre (ErreurArguments pour un geste impossible : point absent
// ou non déplaçable, pas de diagramme, catégorie hors du diagramme) et rend ce qu'ils ont
// donné : {"points_places": [{"nom", "x", "y"}…]} pour chaque point tiré, où il a fini, et
// {"diagramme": [valeurs…]} après une barre ou un secteur.
nlohmann::json rejouerGlissers(TdonneesCommunes& d, const std::vector<std::string>& points,
                               const std::vector<std::string>& barres,
                               const std::vector<std::string>& secteurs);
