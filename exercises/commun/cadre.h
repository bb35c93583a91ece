#pragma once

// Le cadre de la consigne, en lignes et en colonnes de la zone de l'énoncé : celui d'un
// exercice, ou celui d'une question qui a plus ou moins de lignes que les autres. Une hauteur
// et une largeur nulles : pas de cadre ; sinon une dimension négative ou nulle est mesurée sur
// les lignes que le cadre tient (exercises/commun/lignestexte.h).

struct Cadre {
    double hauteur = 0;
    double largeur = 0;

    bool present() const { return hauteur != 0 || largeur != 0; }
};

// Un cadre dont la hauteur et la largeur sont mesurées sur ses lignes.
inline constexpr Cadre cadreMesure{-1, -1};
