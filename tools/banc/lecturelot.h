#pragma once

// Le chemin rapide de « calvane-banc juger --lot » : une ligne du lot lue sans construire
// d'arbre JSON quand elle a la forme que le lot a presque toujours (un objet plat dont les clés
// connues ont des chaînes sans échappement, des nombres, des booléens ou null), et le résultat
// écrit directement. Toute autre ligne (échappement, clé inconnue, octets qui ne sont pas de
// l'UTF-8, type inattendu) est rendue à la lecture JSON complète, qui garde ses messages : le
// contrat de la commande ne change pas.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Une ligne du lot lue : les clés absentes ou nulles restent absentes.
struct LigneLot {
    std::optional<long long> type;
    std::optional<std::string_view> attendu;
    std::optional<double> valeur;
    std::optional<std::string_view> lettres;
    std::optional<long long> points;
    std::optional<double> precision;
    std::optional<bool> videPermis;
    std::optional<std::string_view> reponse;
    std::optional<std::string_view> pointsFigure;
};

// La ligne lue par le chemin rapide (ses textes sont des vues sur `ligne`), ou rien quand
// elle doit passer par la lecture JSON complète.
std::optional<LigneLot> lireLigneRapide(std::string_view ligne);

// Ajoute à `sortie` l'objet {"messages":[…],"reponse":…,"verdict":…} tel que la bibliothèque
// JSON l'écrirait ; faux (et `sortie` inchangée) quand un texte n'est pas de l'UTF-8 valide,
// que la bibliothèque écrit avec ses remplacements.
bool ecrireResultatRapide(std::string& sortie, int verdict,
                          const std::vector<std::string>& messages, std::string_view reponse);
