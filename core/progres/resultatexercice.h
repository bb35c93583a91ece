#pragma once

// Ce qu'un élève a fait d'un exercice, tiré des séries finies : combien de fois, la meilleure
// note (le meilleur score et son barème) et la dernière fois.

#include <QDateTime>

struct TresultatExercice {
    int exercice = 0;
    int fois = 0;
    int meilleurScore = 0;
    int bareme = 0;
    QDateTime derniere;
};
