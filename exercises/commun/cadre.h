#pragma once

// Le cadre de la consigne d'un exercice ou d'une question, en lignes et en colonnes de la zone
// de l'énoncé ; une hauteur nulle : pas de cadre.

struct Cadre {
    double hauteur = 0;
    double largeur = 0;
};
