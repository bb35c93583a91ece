#pragma once

// Le jugement des points que l'élève fait glisser, chacun vers sa place juste, sur un
// quadrillage ou un réseau : la place juste est un point caché de la figure (construit ou
// posé par l'exercice). Un point est bien placé quand il est à moins de `tolerancePlacement`
// de sa place et, sur un quadrillage, sur un nœud. Avant les places, les paires de points qui
// ne doivent pas être confondues (un vecteur nul, deux sommets d'une même image) : un
// placement dégénéré est refusé sans compter l'essai. L'exercice garde ses données et écrit
// ses propres messages à partir du rang du premier point mal placé.

#include "analysis/jugement/verdict.h"

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

struct TdonneesCommunes;
struct TzoneAffichage;

// Écart permis entre un point et sa place, en unités du repère : les points sont aimantés
// aux nœuds et les places calculées, seule l'erreur d'arrondi des calculs est admise.
inline constexpr double tolerancePlacement = 1e-6;

// Un point à faire glisser et le point caché qui marque sa place juste.
struct PlaceAttendue {
    std::string point;
    std::string cible;
};

// Deux points qui ne doivent pas être confondus, et le message du refus (vide : « Les points
// X et Y sont confondus. »).
struct PointsDistincts {
    std::string premier;
    std::string second;
    std::string message;
};

struct PlacementsAttendus {
    std::vector<PlaceAttendue> places;
    std::vector<PointsDistincts> distincts;
    // Pas du quadrillage dont chaque point doit occuper un nœud ; 0 : pas de nœud imposé
    // (réseau concentrique ou triangulaire, où la place suffit).
    double pasNoeuds = 0;
};

enum class TissuePlacement { juste, malPlace, degenere };

// L'issue et le rang (à partir de 0) de la place mal occupée ou de la paire confondue.
struct TexamenPlacement {
    TissuePlacement issue = TissuePlacement::juste;
    std::size_t rang = 0;
};

// Vrai quand le point nommé est à sa place (à la tolérance près) ; faux si l'un des deux
// n'est pas dans la figure.
bool surSaPlace(const TzoneAffichage& zone, std::string_view point, std::string_view cible);

// Vrai quand le point nommé est sur un nœud du quadrillage de pas donné (> 0) ; faux s'il
// n'est pas dans la figure.
bool surUnNoeud(const TzoneAffichage& zone, std::string_view point, double pas = 1);

// Les paires d'abord (la première confondue : dégénéré), puis les places dans l'ordre (la
// première mal occupée : mal placé).
TexamenPlacement examinerPlacements(const TzoneAffichage& zone, const PlacementsAttendus& p);

// « Le point X est mal placé. »
std::string messageMalPlace(std::string_view point);

// Ce qu'un exercice écrit pour la place de rang donné restée mal occupée.
using TfautePlacement = std::function<void(TdonneesCommunes&, std::size_t rang)>;

// Juge les points de la figure de l'énoncé : dégénéré, le refus est montré (image
// « incorrecte » et bip) avec le message de la paire, 6 ; mal placé, `faute` écrit ses
// messages (sans elle, messageMalPlace du point parmi les messages), 3 ; sinon 1. Sans
// figure : 3.
Tverdict jugerPlacements(TdonneesCommunes& d, const PlacementsAttendus& p,
                         const TfautePlacement& faute = {});
