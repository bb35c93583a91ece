#pragma once

// Les tableaux de données et les feuilles de calcul des séries fixes du chapitre : un
// tableau « t1 » noir de la zone de l'énoncé, décrit par une valeur constante que la
// question nomme dans sa colonne `.figure` (`&tableauDeLaQuestion<t>`).

struct TdonneesCommunes;

namespace exo5ch08 {

// Un tableau : dimensions, coin (colonne, ligne, en unités des tableaux : 8 et 15 pixels),
// largeurs et hauteurs (nombres séparés par « ; »), cellules ligne après ligne séparées par
// « \ » ; l'aspect tableur (colonnes A, B…, lignes numérotées) pour une feuille de calcul.
struct TableauDonnees {
    int lignes = 2;
    int colonnes = 2;
    double colonne = 5;
    double ligne = 4;
    const char* largeurs = "";
    const char* hauteurs = "";
    const char* cellules = "";
    bool tableur = false;
};

void poserTableauDonnees(TdonneesCommunes& d, const TableauDonnees& t);

template <const TableauDonnees& t> void tableauDeLaQuestion(TdonneesCommunes& d) {
    poserTableauDonnees(d, t);
}

// Réponse fausse d'une question de formule : la réponse modèle dont le dernier chiffre
// (une ligne de cellule) change, formule bien écrite qui désigne une autre cellule.
void formuleFausse(TdonneesCommunes& d);

} // namespace exo5ch08
