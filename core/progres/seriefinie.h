#pragma once

// Une série d'exercice menée jusqu'à sa dernière question : son score sur son barème (la
// somme des barèmes de ses questions), son nombre de questions, sa date de fin et sa durée.

#include <QDateTime>
#include <QString>

struct TserieFinie {
    QString eleve;
    int exercice = 0;
    int score = 0;
    int bareme = 0;
    int questions = 1;
    QDateTime date;
    qint64 dureeMs = 0;
};
