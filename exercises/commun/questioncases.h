#pragma once

// La question à cases : l'élève choisit une ou plusieurs cases étiquetées (mode de réponse
// 4), ou une seule en choix unique. Une question d'une série fixe est une ligne de table :
// ses lignes d'énoncé, ses cases (étiquette, demi-largeur, juste ou non, et l'explication
// donnée quand la case est mal choisie) et les lignes de sa solution.

#include "exercises/commun/lignestexte.h"

struct TdonneesCommunes;

struct CaseQuestion {
    const char* etiquette = nullptr;
    // Demi-largeur du texte en colonnes de 8 pixels, pour le centrer dans sa case ; 0 : mesurée
    // sur l'étiquette.
    double demiLargeur = 0;
    bool juste = false;
    // Ce qu'est l'étiquette, écrit quand la case est mal choisie ; nul : pas de message.
    const char* explication = nullptr;
};

// Une question sans ligne d'énoncé propre, ou sans solution, laisse la table vide.
struct QuestionCases {
    LigneTexte enonce[4]{};
    CaseQuestion cases[12];
    LigneTexte solution[6]{};
    // La figure propre à la question (exercises/commun/figurequestion.h).
    void (*figure)(TdonneesCommunes&) = nullptr;
};

// La grille des cases d'un exercice : lignes et colonnes, largeur totale en pixels (0 : toute
// la largeur utile de l'énoncé), hauteur d'une case ; choix unique ou multiple ; nombre de
// cases que le correcteur compare (0 : les cases de la question).
struct DispositionCases {
    int lignes = 1;
    int colonnes = 2;
    double largeur = 0;
    double hauteur = 30;
    bool choixUnique = false;
    int nombreCases = 0;
};

// Le nombre de cases de la question : celles qui précèdent la première sans étiquette.
int nombreCases(const QuestionCases& q);

// Pose la question : mode des cases, grille, cases justes (ou la case juste en choix
// unique), lignes de l'énoncé.
void poserQuestionCases(TdonneesCommunes& d, const QuestionCases& q, const DispositionCases& g);
