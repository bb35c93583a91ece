/*
 * Rebuilds one question the same way every time. The random source is seeded first, then a new
 * environment is created, the exercise is launched, and questions are posed in order up to the one
 * requested.
 */
#include "content/feuilles/questionposee.h"

#include "analysis/nombres/hasard.h"
#include "core/exercice/exercice.h"

QuestionPosee::QuestionPosee(int index, int question, std::uint64_t graine) {
    // Seeding has to come before lancerExercice so that every draw made while setting up the
    // exercise follows from graine.
    nombres::initialiserHasard(graine);
    environnement_ = std::make_unique<EnvironnementBanc>();
    TdonneesCommunes& donnees = environnement_->d;
    donnees.numeroExercice = index;
    lancerExercice(donnees, index);
    // Stops once the requested number is reached, or at nombreQuestions if the request goes past
    // the last question.
    while (donnees.numeroQuestion < question && donnees.numeroQuestion < donnees.nombreQuestions) {
        poserQuestion(donnees, true);
    }
}
