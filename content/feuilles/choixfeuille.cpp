/*
 * Chooses a sheet's questions from a seeded draw. Each exercise's kept question numbers are
 * shuffled, and so is the order of the exercises. Questions are then taken one per exercise per
 * round, and the picks are sorted back into list order. Both functions reseed the shared
 * generator, so the same input and seed give the same result.
 */
#include "content/feuilles/choixfeuille.h"

#include "analysis/nombres/hasard.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace {

// Mélange de Fisher et Yates sur le générateur du programme.
template <typename T> void melanger(std::vector<T>& v) {
    // Vectors of zero or one element are left unchanged.
    for (std::size_t i = v.size(); i > 1; --i) {
        const auto j =
            static_cast<std::size_t>(nombres::hasardEntier(static_cast<std::int64_t>(i)));
        std::swap(v[i - 1], v[j]);
    }
}

} // namespace

std::vector<QuestionChoisie> choisirQuestions(std::span<const ExerciceCandidat> exercices,
                                              int nombre, std::uint64_t graine) {
    nombres::initialiserHasard(graine);
    // Pour chaque exercice (par son rang dans la liste donnée), ses questions dans un ordre tiré.
    std::vector<std::size_t> ordre;
    std::vector<std::vector<int>> questions(exercices.size());
    for (std::size_t e = 0; e < exercices.size(); ++e) {
        if (exercices[e].nombreQuestions < 1) {
            continue;
        }
        const std::vector<int>& ecartees = exercices[e].ecartees;
        for (int q = 1; q <= exercices[e].nombreQuestions; ++q) {
            if (std::find(ecartees.begin(), ecartees.end(), q) == ecartees.end()) {
                questions[e].push_back(q);
            }
        }
        if (questions[e].empty()) {
            continue;
        }
        ordre.push_back(e);
        melanger(questions[e]);
    }
    melanger(ordre);

    // Un tour prend une question de chaque exercice qui en a encore.
    std::vector<std::pair<std::size_t, int>> choisies;
    // Example: A has questions 1–3 and B has only 1, drawn order B then A, nombre 3. Round 0 takes
    // B1 and A's first shuffled question; round 1 takes A's second and stops at three.
    for (std::size_t tour = 0; static_cast<int>(choisies.size()) < nombre; ++tour) {
        bool prise = false;
        for (const std::size_t e : ordre) {
            if (static_cast<int>(choisies.size()) >= nombre) {
                break;
            }
            if (tour < questions[e].size()) {
                choisies.emplace_back(e, questions[e][tour]);
                prise = true;
            }
        }
        // A round that takes nothing means every exercise is used up, so fewer than nombre
        // questions come back. None come back when nombre is zero or less.
        if (!prise) {
            break;
        }
    }
    // Pairs sort by list rank, then by question number, which undoes the drawn order.
    std::sort(choisies.begin(), choisies.end());
    std::vector<QuestionChoisie> feuille;
    for (const auto& [e, q] : choisies) {
        feuille.push_back({exercices[e].index, q});
    }
    return feuille;
}

std::vector<QuestionChoisie> melangerQuestions(std::vector<QuestionChoisie> questions,
                                               std::uint64_t graine) {
    nombres::initialiserHasard(graine);
    melanger(questions);
    return questions;
}
