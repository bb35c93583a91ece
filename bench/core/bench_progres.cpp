// Mesures de la base des progrès, sur de vrais fichiers dans un dossier temporaire :
// l'écriture d'une réponse jugée (une transaction), et ce que coûte à l'entrée une base de
// 100 000 réponses (ouverture avec sa vérification, résultats de l'élève, marques de l'arbre
// et résumé par chapitre).

#include "core/progres/baseprogres.h"
#include "core/progres/marquesarbre.h"
#include "core/progres/resumechapitre.h"

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

// Builds the i-th judged answer for one student. exercice cycles through 2 to 401 and question
// through 1 to 10; for example, i = 401 gives exercice 3, question 2.
TquestionJugee reponse(int i) {
    TquestionJugee q;
    q.eleve = QStringLiteral("Léa");
    q.exercice = 2 + i % 400;
    q.question = 1 + i % 10;
    q.graine = 1234;
    q.essai = 1;
    q.verdict = 1;
    q.points = 1;
    q.terminee = true;
    q.dureeMs = 15000;
    return q;
}

// base is declared after dossier, so it is destroyed first and closes the file before the
// temporary folder is removed. A failed open or write stops the run with the base's error text.
void BM_EnregistrerQuestion(benchmark::State& etat) {
    QTemporaryDir dossier;
    TbaseProgres base;
    if (!base.ouvrir(dossier.filePath(QStringLiteral("progres.sqlite")))) {
        etat.SkipWithError(base.erreur().toStdString().c_str());
        return;
    }
    int i = 0;
    for (auto _ : etat) {
        if (!base.enregistrerQuestion(reponse(i++))) {
            etat.SkipWithError(base.erreur().toStdString().c_str());
            return;
        }
    }
}
BENCHMARK(BM_EnregistrerQuestion)->Unit(benchmark::kMicrosecond);

// Une base de 100 000 réponses (et 10 000 séries) de trois élèves, faite une fois.
const QString& grandeBase() {
    // Function-local statics: the folder lives until the process ends, and the lambda that fills
    // the base runs only on the first call.
    static QTemporaryDir dossier;
    static const QString chemin = [] {
        const QString c = dossier.filePath(QStringLiteral("progres.sqlite"));
        TbaseProgres base;
        base.ouvrir(c);
        QSqlDatabase db = base.connexion();
        // One transaction wraps all 110 000 inserts, so they are committed together by the single
        // commit at the end.
        db.transaction();
        QSqlQuery q(db);
        // The questions and series below refer to students by the numbers 1 to 3, one for each row
        // inserted here.
        q.exec(QStringLiteral("INSERT INTO eleves (nom, cree) VALUES ('Léa', 0), ('Noé', 0), "
                              "('Zoé', 0)"));
        q.prepare(QStringLiteral("INSERT INTO questions (eleve, exercice, question, graine, "
                                 "essai, verdict, points, bareme, terminee, date, duree) VALUES "
                                 "(?, ?, ?, 1, 1, 1, 1, 1, 1, ?, 1000)"));
        for (int i = 0; i < 100000; ++i) {
            q.addBindValue(1 + i % 3);
            q.addBindValue(2 + i % 600);
            q.addBindValue(1 + i % 10);
            // Dates rise by one from a fixed base, so each row gets a distinct date.
            q.addBindValue(qint64{1700000000000} + i);
            q.exec();
        }
        q.prepare(QStringLiteral("INSERT INTO series (eleve, exercice, score, bareme, questions, "
                                 "date, duree) VALUES (?, ?, ?, 10, 10, ?, 1000)"));
        for (int i = 0; i < 10000; ++i) {
            q.addBindValue(1 + i % 3);
            q.addBindValue(2 + i % 600);
            // Series scores run from 0 to 10 against a scale of 10.
            q.addBindValue(i % 11);
            q.addBindValue(qint64{1700000000000} + i);
            q.exec();
        }
        db.commit();
        return c;
    }();
    return chemin;
}

void BM_EntreeAvecCentMilleReponses(benchmark::State& etat) {
    const QString& chemin = grandeBase();
    // Each iteration opens the base, with its check, reads Léa's results and derives the tree
    // marks and chapter summary; DoNotOptimize keeps those results from being discarded.
    for (auto _ : etat) {
        TbaseProgres base;
        if (!base.ouvrir(chemin)) {
            etat.SkipWithError(base.erreur().toStdString().c_str());
            return;
        }
        const auto resultats = base.resultats(QStringLiteral("Léa"));
        benchmark::DoNotOptimize(marquesArbreExercices(resultats));
        benchmark::DoNotOptimize(resumeParChapitre(resultats));
    }
    // The answer count comes from a separate open after the loop, so counting is outside the
    // measured time.
    TbaseProgres base;
    base.ouvrir(chemin);
    etat.counters["reponses"] = base.nombreQuestions();
}
BENCHMARK(BM_EntreeAvecCentMilleReponses)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    // Qt loads its SQL drivers through the application object, so it must exist before any base is
    // opened.
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
