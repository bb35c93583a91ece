#pragma once

// Une réponse jugée telle que la base des progrès la garde : qui, quel exercice, quelle
// question de la série, la graine du hasard de la séance, l'essai, le verdict (0 : solution
// demandée), les points gagnés et le barème, la fin ou non de la question, la date et la
// durée depuis que la question a été posée.

#include <QDateTime>
#include <QString>

#include <cstdint>

struct TquestionJugee {
    QString eleve;
    int exercice = 0;
    int question = 1;
    std::uint64_t graine = 0;
    int essai = 1;
    int verdict = 0;
    int points = 0;
    int bareme = 1;
    bool terminee = false;
    QDateTime date;
    qint64 dureeMs = 0;
};
