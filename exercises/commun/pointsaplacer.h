#pragma once

// Les points que l'élève fait glisser dans la figure de l'énoncé pour les mettre à des places
// données (représenter un tableau de valeurs, placer des points d'une droite…) : la table des
// places à occuper, le contrôle « chaque place est occupée par l'un des points », et les
// réponses modèle et fausse des parcours de contrôle. L'exercice tire et garde ses données,
// construit la table quand il juge ou répond, et écrit lui-même son message à partir du rang
// de la place restée libre.

#include <string>
#include <vector>

struct TzoneAffichage;

// Une place de la figure, en coordonnées du repère.
struct PlaceCible {
    double x = 0;
    double y = 0;
};

// Les points déplaçables, par leur nom dans la figure, et les places à occuper. Le contrôle
// accepte n'importe quel point sur n'importe quelle place ; dans la réponse modèle, le
// k-ième point va sur la k-ième place.
struct PointsAPlacer {
    std::vector<std::string> points;
    std::vector<PlaceCible> places;
};

// Rang (1 à n) de la première place qu'aucun des points n'occupe (les deux coordonnées égales
// à 1e-9 près), 0 quand chaque place est occupée.
int premierePlaceLibre(const TzoneAffichage& zone, const PointsAPlacer& p);

// Réponse modèle : chaque point sur sa place, comme un glisser l'y mettrait (placerPoint
// recalcule les objets qui en dépendent). Un point sans place reste où il est.
void placerSurLesPlaces(TzoneAffichage& zone, const PointsAPlacer& p);

// Réponse fausse : la réponse modèle, puis un point écarté de (dx, dy) de sa place, qui reste
// libre : le premier point dont la place n'est celle d'aucun autre. Sans une telle place (rien
// à placer, ou toutes en double), rien n'est écarté.
void placerUnPointAcote(TzoneAffichage& zone, const PointsAPlacer& p, double dx, double dy);
