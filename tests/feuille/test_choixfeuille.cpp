// Le choix des questions d'une feuille : même graine, même feuille ; chaque exercice donne
// une question avant qu'un autre n'en donne deux ; jamais deux fois la même question ; au
// plus ce qui est offert ; l'ordre de la feuille est celui des exercices donnés.

#include "content/feuilles/choixfeuille.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

const std::vector<ExerciceCandidat> offerts{{4, 5}, {9, 1}, {15, 3}, {21, 0}, {30, 6}};

std::map<int, int> questionsParExercice(const std::vector<QuestionChoisie>& feuille) {
    std::map<int, int> compte;
    for (const QuestionChoisie& q : feuille) {
        compte[q.index] += 1;
    }
    return compte;
}

TEST(ChoixFeuille, MemeGraineMemeFeuilleAutreGraineAutreFeuille) {
    EXPECT_EQ(choisirQuestions(offerts, 7, 7), choisirQuestions(offerts, 7, 7));
    bool uneDiffere = false;
    for (std::uint64_t graine = 8; graine < 20 && !uneDiffere; ++graine) {
        uneDiffere = choisirQuestions(offerts, 7, graine) != choisirQuestions(offerts, 7, 7);
    }
    EXPECT_TRUE(uneDiffere);
}

struct CasNombre {
    const char* nom;
    int demandees;
    std::size_t attendues;
    int maximumParExercice;
};

class ChoixFeuilleNombre : public testing::TestWithParam<CasNombre> {};

TEST_P(ChoixFeuilleNombre, VarieeSansDoublonDansLOrdreDesExercices) {
    const CasNombre cas = GetParam();
    for (std::uint64_t graine = 0; graine < 50; ++graine) {
        const std::vector<QuestionChoisie> feuille =
            choisirQuestions(offerts, cas.demandees, graine);
        ASSERT_EQ(feuille.size(), cas.attendues) << "graine " << graine;
        std::set<std::pair<int, int>> vues;
        for (const QuestionChoisie& q : feuille) {
            const auto e = std::find_if(offerts.begin(), offerts.end(),
                                        [&](const auto& c) { return c.index == q.index; });
            ASSERT_NE(e, offerts.end());
            EXPECT_GE(q.question, 1);
            EXPECT_LE(q.question, e->nombreQuestions);
            EXPECT_TRUE(vues.insert({q.index, q.question}).second) << "question en double";
        }
        EXPECT_TRUE(
            std::is_sorted(feuille.begin(), feuille.end(), [](const auto& a, const auto& b) {
                return std::pair(a.index, a.question) < std::pair(b.index, b.question);
            }));
        for (const auto& [index, nombre] : questionsParExercice(feuille)) {
            EXPECT_LE(nombre, cas.maximumParExercice) << "exercice " << index;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Nombres, ChoixFeuilleNombre,
    testing::Values(
        // Moins de questions que d'exercices : au plus une par exercice.
        CasNombre{"MoinsQueDExercices", 3, 3, 1},
        // Autant que d'exercices qui ont des questions (21 n'en a aucune) : une chacun.
        CasNombre{"UneParExercice", 4, 4, 1},
        // Un deuxième tour : deux au plus par exercice.
        CasNombre{"DeuxiemeTour", 7, 7, 2},
        // Plus que tout ce qui est offert (5 + 1 + 3 + 6) : tout, une fois.
        CasNombre{"PlusQueLOffre", 40, 15, 6}),
    [](const testing::TestParamInfo<CasNombre>& info) { return std::string(info.param.nom); });

TEST(ChoixFeuille, RienAOffrir) {
    EXPECT_TRUE(choisirQuestions({}, 10, 1).empty());
    const std::vector<ExerciceCandidat> vides{{3, 0}};
    EXPECT_TRUE(choisirQuestions(vides, 10, 1).empty());
}

} // namespace

// Une feuille de questions papier seulement : les questions écartées d'une série ne sont
// jamais choisies, et un exercice dont toutes les questions sont écartées ne compte pas.
TEST(ChoixFeuille, QuestionsEcarteesJamaisChoisies) {
    const std::vector<ExerciceCandidat> papier{{4, 5, {2, 4}}, {9, 1, {1}}, {15, 3}};
    const std::vector<QuestionChoisie> feuille = choisirQuestions(papier, 20, 3);
    EXPECT_EQ(feuille.size(), 6U);
    for (const QuestionChoisie& q : feuille) {
        EXPECT_NE(q.index, 9);
        EXPECT_FALSE(q.index == 4 && (q.question == 2 || q.question == 4));
    }
}

// L'ordre d'une autre version : les mêmes questions, le même ordre pour la même graine, un
// autre ordre pour une autre graine.
TEST(ChoixFeuille, AutreVersionMemesQuestionsAutreOrdre) {
    const std::vector<QuestionChoisie> feuille = choisirQuestions(offerts, 8, 5);
    const std::vector<QuestionChoisie> melangee = melangerQuestions(feuille, 11);
    EXPECT_EQ(melangee, melangerQuestions(feuille, 11));
    EXPECT_TRUE(
        std::is_permutation(melangee.begin(), melangee.end(), feuille.begin(), feuille.end()));
    bool autreOrdre = false;
    for (std::uint64_t graine = 11; graine < 30 && !autreOrdre; ++graine) {
        autreOrdre = melangerQuestions(feuille, graine) != feuille;
    }
    EXPECT_TRUE(autreOrdre);
}
