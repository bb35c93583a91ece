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

    // Compte une série finie de plus : la meilleure note est le plus fort rapport score /
    // barème (produits croisés, sans division), à égalité le plus grand score. Rend vrai si
    // la série est la plus récente.
    bool retenirSerie(int score, int baremeSerie, const QDateTime& date) {
        const long long gauche = static_cast<long long>(score) * (bareme > 1 ? bareme : 1);
        const long long droite =
            static_cast<long long>(meilleurScore) * (baremeSerie > 1 ? baremeSerie : 1);
        if (fois == 0 || gauche > droite || (gauche == droite && score > meilleurScore)) {
            meilleurScore = score;
            bareme = baremeSerie;
        }
        fois += 1;
        if (!derniere.isValid() || date >= derniere) {
            derniere = date;
            return true;
        }
        return false;
    }
};
