#pragma once

// Appels « vers le haut » du suivi des progrès : le noyau annonce une question posée, une
// question jugée et une série finie ; celui qui garde les progrès d'un élève nommé remplit
// ces renvois au démarrage (ou quand l'élève change). Un renvoi vide ne fait rien : sans
// élève nommé, rien n'est gardé et le déroulement reste celui de toujours.

#include "analysis/jugement/verdict.h"

#include <functional>

struct TdonneesCommunes;

// Ce que le noyau sait d'une réponse qu'il vient de juger (ou d'une solution demandée).
struct TjugementQuestion {
    int essai = 1;                      // l'essai jugé, compté ou non
    Tverdict verdict = Tverdict::aucun; // aucun : la solution a été demandée
    int points = 0;                     // points gagnés, 0 tant que la question reste ouverte
    bool terminee = false;              // la question est finie par ce jugement
};

struct TsuiviProgres {
    std::function<void(const TdonneesCommunes&)> questionPosee;
    std::function<void(const TdonneesCommunes&, const TjugementQuestion&)> questionJugee;
    std::function<void(const TdonneesCommunes&)> serieFinie;
};

// Les renvois du programme, un seul exemplaire.
TsuiviProgres& suiviProgres();
