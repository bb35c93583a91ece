#pragma once

// La question posée en JSON, comme « exercice » et « questions » l'écrivent : lignes de
// l'énoncé, champs (genre, attendu, valeur, lettres, précision) et cases ; pour « questions »,
// les points de la figure et les tableaux de l'énoncé.

#include <nlohmann/json_fwd.hpp>

#include <string>

struct TdonneesCommunes;
class Ttexte;
struct TzoneAffichage;

// {"ligne", "colonne", "texte", "lu"} d'un texte de la zone, en unités de l'énoncé ; « lu »
// est le texte tel que l'élève le lit (racines « √… », fractions « a/b », exposants « ^ »,
// codes de couleur retirés), et « balisage », s'il y en a, les fautes de son balisage.
nlohmann::json texteZone(const Ttexte& t, const TzoneAffichage& zone);

// Ajoute à une ligne de texte en JSON sa lecture (« lu ») et ses fautes de balisage.
void ajouterTexteLu(nlohmann::json& ligne, const std::string& texte);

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
