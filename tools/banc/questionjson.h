#pragma once

// La question posée en JSON, comme « exercice » et « questions » l'écrivent : lignes de
// l'énoncé, champs (genre, attendu, valeur, lettres, précision) et cases ; pour « questions »,
// les points de la figure et les tableaux de l'énoncé.

#include <nlohmann/json_fwd.hpp>

struct TdonneesCommunes;
class Ttexte;
struct TzoneAffichage;

// {"ligne", "colonne", "texte"} d'un texte de la zone, en unités de l'énoncé.
nlohmann::json texteZone(const Ttexte& t, const TzoneAffichage& zone);

nlohmann::json enonceEnJson(const TdonneesCommunes& d);
nlohmann::json champsEnJson(const TdonneesCommunes& d);
nlohmann::json casesEnJson(const TdonneesCommunes& d);

// Les points de la figure de l'énoncé, {"nom", "x", "y", "mobile", "visible"}, et les tableaux
// de l'énoncé, {"nom", "cellules"} ligne par ligne : ce que l'élève lit ailleurs que dans les
// lignes de texte.
nlohmann::json figureEnJson(const TdonneesCommunes& d);
nlohmann::json tableauxEnJson(const TdonneesCommunes& d);

// Le diagramme à tracer de la zone de la figure (genre, libellés, valeurs attendues lues par
// lireValeursAttendues) ; nul sans diagramme.
nlohmann::json diagrammeEnJson(const TdonneesCommunes& d);
