#pragma once

// Une question d'exercice posée dans un environnement neuf, comme « calvane-banc exercice
// INDEX --graine G --question Q » la pose : la feuille, son corrigé et la liste des
// exercices rejouent chaque question de cette façon.

#include "content/feuilles/environnementbanc.h"
#include "core/donneescommunes.h"

#include <cstdint>
#include <memory>

class QuestionPosee {
public:
    QuestionPosee(int index, int question, std::uint64_t graine);
    TdonneesCommunes& d() { return environnement_->d; }

private:
    std::unique_ptr<EnvironnementBanc> environnement_;
};
