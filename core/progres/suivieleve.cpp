/*
 * Connects a named pupil to the core's progress callbacks. The constructor installs three lambdas
 * in the shared suiviProgres() object, and the destructor resets that object to empty. An asked
 * question restarts the timers, while judged answers and finished series become records written to
 * the database; only the first failed write is reported. The lambdas capture this, so the object
 * must outlive their installation.
 */
#include "core/progres/suivieleve.h"

#include "core/donneescommunes.h"
#include "core/exercice/suiviprogres.h"
#include "core/progres/baseprogres.h"

TsuiviEleve::TsuiviEleve(TbaseProgres& base, const QString& eleve, std::uint64_t graine)
    : base_(base), eleve_(eleve), graine_(graine) {
    depuisQuestion_.start();
    depuisSerie_.start();
    TsuiviProgres& renvois = suiviProgres();
    renvois.questionPosee = [this](const TdonneesCommunes& d) { questionPosee(d); };
    renvois.questionJugee = [this](const TdonneesCommunes& d, const TjugementQuestion& j) {
        TquestionJugee q;
        q.eleve = eleve_;
        q.exercice = d.numeroExercice;
        q.question = d.numeroQuestion;
        q.graine = graine_;
        q.essai = j.essai;
        q.verdict = static_cast<int>(j.verdict);
        q.points = j.points;
        q.bareme = d.bareme;
        q.terminee = j.terminee;
        q.date = QDateTime::currentDateTimeUtc();
        // The duration runs from the last questionPosee call, so it spans every attempt at that
        // question.
        q.dureeMs = depuisQuestion_.elapsed();
        ecrire(base_.enregistrerQuestion(q));
    };
    renvois.serieFinie = [this](const TdonneesCommunes& d) {
        TserieFinie s;
        s.eleve = eleve_;
        s.exercice = d.numeroExercice;
        s.score = d.scoreSerie;
        s.bareme = d.scoreSerieMax;
        s.questions = d.nombreQuestions;
        s.date = QDateTime::currentDateTimeUtc();
        s.dureeMs = depuisSerie_.elapsed();
        const bool reussi = base_.enregistrerSerie(s);
        ecrire(reussi);
        // serieGardee runs only after a successful write, so marks are refreshed only for stored
        // series.
        if (reussi && serieGardee) {
            serieGardee();
        }
    };
}

TsuiviEleve::~TsuiviEleve() {
    suiviProgres() = TsuiviProgres{};
}

void TsuiviEleve::questionPosee(const TdonneesCommunes& d) {
    depuisQuestion_.restart();
    // Question 1 or lower starts a new series, so the series timer restarts there too.
    if (d.numeroQuestion <= 1) {
        depuisSerie_.restart();
    }
}

void TsuiviEleve::ecrire(bool reussi) {
    // Nothing is reported after a successful write, after an error has already been reported, or
    // when the base gives no message.
    if (reussi || erreurSignalee_ || base_.erreur().isEmpty()) {
        return;
    }
    erreurSignalee_ = true;
    if (erreurEcriture) {
        erreurEcriture(base_.erreur());
    }
}
