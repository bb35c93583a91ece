#pragma once

// Le résumé des progrès d'un élève par chapitre, que montrent « Mes progrès » et la feuille
// résumé de l'export : exercices faits (au moins une série finie) sur le nombre d'exercices
// du chapitre, points gagnés (la meilleure note de chaque exercice fait) sur points
// possibles (leurs barèmes), dernière activité.

#include "core/progres/resultatexercice.h"

#include <QDateTime>

#include <vector>

struct TresumeChapitre {
    int codeChapitre = 0;
    int exercicesFaits = 0;
    int exercicesDuChapitre = 0;
    int pointsGagnes = 0;
    int pointsPossibles = 0;
    QDateTime derniere;
};

// Un résumé pour chacun des quatorze chapitres, dans l'ordre (même sans activité).
std::vector<TresumeChapitre> resumeParChapitre(const std::vector<TresultatExercice>& resultats);

// Nombre d'exercices (feuilles de l'arbre des exercices) du chapitre de code donné.
int exercicesDuChapitre(int codeChapitre);
