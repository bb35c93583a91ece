// Écrivain d'essai de la base des progrès, lancé par les tests comme processus fils :
// calvane-ecrivain-progres FICHIER ELEVE N écrit N réponses jugées (questions 1 à N), chacune
// dans sa transaction, et écrit le numéro de chaque question sur la sortie dès qu'elle est
// gardée. Les tests le tuent au milieu (kill -9) ou en lancent deux à la fois.

#include "core/progres/baseprogres.h"

#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>

int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "usage : calvane-ecrivain-progres FICHIER ELEVE N\n");
        return 2;
    }
    TbaseProgres base;
    if (!base.ouvrir(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "%s\n", base.erreur().toUtf8().constData());
        return 1;
    }
    const long n = std::strtol(argv[3], nullptr, 10);
    TquestionJugee q;
    q.eleve = QString::fromLocal8Bit(argv[2]);
    q.exercice = 40;
    q.verdict = 1;
    q.points = 1;
    q.terminee = true;
    for (long i = 1; i <= n; ++i) {
        q.question = static_cast<int>(i);
        if (!base.enregistrerQuestion(q)) {
            std::fprintf(stderr, "%s\n", base.erreur().toUtf8().constData());
            return 1;
        }
        std::printf("%ld\n", i);
        std::fflush(stdout);
    }
    return 0;
}
