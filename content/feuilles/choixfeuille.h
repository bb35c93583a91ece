#pragma once

// Le choix des questions d'une feuille d'exercices : parmi des exercices dont on connaît le
// nombre de questions, un nombre de questions tiré de la graine, toujours le même pour la
// même graine. Les exercices sont d'abord pris chacun une fois, dans un ordre tiré, avant
// qu'un exercice ne donne une deuxième question, pour que la feuille soit variée ; la
// feuille suit ensuite l'ordre des exercices donnés (l'ordre de l'arbre), puis celui des
// questions d'une série.

#include <cstdint>
#include <span>
#include <vector>

struct ExerciceCandidat {
    int index = 0;
    int nombreQuestions = 0;
    // Les rangs des questions de la série à ne pas choisir (sans forme papier, sur une feuille
    // qui ne garde que les questions papier).
    std::vector<int> ecartees = {};
};

struct QuestionChoisie {
    int index = 0;
    // Rang dans la série de l'exercice, de 1 à nombreQuestions.
    int question = 0;

    friend bool operator==(const QuestionChoisie&, const QuestionChoisie&) = default;
};

// Au plus `nombre` questions distinctes (toutes les questions offertes s'il y en a moins).
// Se sert du générateur du programme, amorcé ici avec la graine.
std::vector<QuestionChoisie> choisirQuestions(std::span<const ExerciceCandidat> exercices,
                                              int nombre, std::uint64_t graine);

// Les mêmes questions dans un ordre tiré de la graine : l'ordre d'une autre version de la
// feuille.
std::vector<QuestionChoisie> melangerQuestions(std::vector<QuestionChoisie> questions,
                                               std::uint64_t graine);
