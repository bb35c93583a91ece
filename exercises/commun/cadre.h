#pragma once

// Le cadre de la consigne, en lignes et en colonnes de la zone de l'énoncé : celui d'un
// exercice, ou celui d'une question qui a plus ou moins de lignes que les autres. Une hauteur
// nulle : pas de cadre.

struct Cadre {
    double hauteur = 0;
    double largeur = 0;
};
