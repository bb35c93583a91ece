#include "analysis/jugement/genresreponse.h"
#include "core/arbres/arbreexercices.h"
#include "core/identifiants.h"
#include "exercises/commun/exercice.h"
#include "exercises/commun/registre.h"
#include "exercises/inscriptionchapitres.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <span>
#include <string>
#include <vector>

namespace {

// Les lignes des chapitres 1 et 10, telles que le registre les tient après l'inscription.
class QuestionsFixes : public testing::Test {
protected:
    void SetUp() override { inscrireChapitres(); }
    void TearDown() override { effacerExercices(); }
};

// Nombre de questions de chaque série : une série tronquée ou une table branchée sur le
// mauvais exercice change ce nombre.
struct Serie {
    int index;
    std::size_t questions;
};

class Series : public QuestionsFixes, public testing::WithParamInterface<Serie> {};

std::size_t tailleSerie(const Texercice& e) {
    if (!e.questions.empty()) {
        return e.questions.size();
    }
    if (!e.questionsCases.empty()) {
        return e.questionsCases.size();
    }
    return static_cast<std::size_t>(e.nombreQuestions > 0 ? e.nombreQuestions : 1);
}

// Des lignes de solution dans l'ordre, sans trou avant la fin.
template <std::size_t N>
void verifierLignes(const LigneTexte (&lignes)[N], double premiere, const std::string& ou) {
    ASSERT_NE(lignes[0].texte, nullptr) << ou << " : pas de solution";
    EXPECT_DOUBLE_EQ(lignes[0].ligne, premiere) << ou;
    for (std::size_t i = 1; i < N; ++i) {
        if (lignes[i].texte == nullptr) {
            for (std::size_t j = i; j < N; ++j) {
                EXPECT_EQ(lignes[j].texte, nullptr) << ou << " : ligne après un trou";
            }
            return;
        }
        EXPECT_GT(lignes[i].ligne, lignes[i - 1].ligne) << ou << " : lignes en désordre";
    }
}

TEST_P(Series, UneTableComplete) {
    const int index = GetParam().index;
    const Texercice* e = exerciceInscrit(index);
    ASSERT_NE(e, nullptr) << index;
    EXPECT_EQ(tailleSerie(*e), GetParam().questions);
    // Les solutions du chapitre 1 commencent à la ligne 2,5 ; celles du chapitre 10 à 2
    // (théorème de Thalès en tête), 2,5 ou 3.
    const bool chapitre1 = index < 63;
    for (std::size_t q = 0; q < e->questions.size(); ++q) {
        const QuestionSaisie& question = e->questions[q];
        const std::string ou = std::to_string(index) + " question " + std::to_string(q + 1);
        if (chapitre1) {
            verifierLignes(question.solution, 2.5, ou);
        } else if (question.solution[0].ligne == 0) {
            // Lignes sans numéro (chapitres 3 et 4) : la conduite les place l'une sous l'autre.
            EXPECT_NE(question.solution[0].texte, nullptr) << ou << " : pas de solution";
        } else {
            verifierLignes(question.solution, question.solution[0].ligne, ou);
            EXPECT_GE(question.solution[0].ligne, 2) << ou;
            EXPECT_LE(question.solution[0].ligne, 3) << ou;
        }
        EXPECT_GE(nombreChamps(question), 1) << ou;
        for (const ChampAttendu& c : question.champs) {
            if (c.genre == TgenreReponse::factorisee || c.genre == TgenreReponse::developpee) {
                EXPECT_NE(c.attendue, nullptr) << ou;
                EXPECT_NE(c.lettres, nullptr) << ou;
            }
        }
    }
    for (std::size_t q = 0; q < e->questionsCases.size(); ++q) {
        EXPECT_GE(nombreCases(e->questionsCases[q]), 2) << index << " question " << q + 1;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Chapitres1Et10, Series,
    testing::Values(Serie{2, 2}, Serie{3, 8}, Serie{4, 5}, Serie{5, 7}, Serie{6, 8}, Serie{7, 6},
                    Serie{9, 5}, Serie{10, 4}, Serie{11, 3}, Serie{12, 2}, Serie{15, 4},
                    Serie{16, 4}, Serie{17, 4}, Serie{19, 4}, Serie{20, 4}, Serie{21, 4},
                    Serie{23, 4}, Serie{24, 4}, Serie{25, 4}, Serie{27, 2}, Serie{28, 2},
                    Serie{29, 2}, Serie{30, 2}, Serie{33, 2}, Serie{34, 2}, Serie{35, 2},
                    Serie{36, 2}, Serie{37, 2}, Serie{38, 2}, Serie{39, 4}, Serie{41, 4},
                    Serie{42, 4}, Serie{43, 4}, Serie{44, 4}, Serie{45, 3}, Serie{46, 2},
                    Serie{48, 2}, Serie{49, 2}, Serie{50, 2}, Serie{52, 1}, Serie{53, 1},
                    Serie{54, 1}, Serie{55, 2}, Serie{57, 1}, Serie{58, 1}, Serie{60, 1},
                    Serie{61, 1}, Serie{62, 1}, Serie{401, 6}, Serie{402, 5}, Serie{403, 2},
                    Serie{404, 4}, Serie{405, 4}, Serie{407, 4}, Serie{408, 4}, Serie{409, 4},
                    Serie{410, 2}, Serie{411, 2}, Serie{412, 4}, Serie{414, 4}, Serie{415, 8},
                    Serie{417, 4}, Serie{418, 4}, Serie{419, 2}, Serie{421, 1}, Serie{422, 1},
                    Serie{423, 1}, Serie{425, 1}, Serie{426, 1}, Serie{427, 1}),
    [](const auto& info) { return "index" + std::to_string(info.param.index); });

INSTANTIATE_TEST_SUITE_P(Chapitre4, Series,
                         testing::Values(Serie{174, 3}, Serie{175, 5}, Serie{176, 3}, Serie{177, 5},
                                         Serie{182, 5}, Serie{183, 3}, Serie{184, 3}, Serie{185, 2},
                                         Serie{191, 8}),
                         [](const auto& info) {
                             return "index" + std::to_string(info.param.index);
                         });

INSTANTIATE_TEST_SUITE_P(
    Chapitre3, Series,
    testing::Values(Serie{125, 1}, Serie{126, 8}, Serie{127, 1}, Serie{128, 6}, Serie{129, 6},
                    Serie{132, 4}, Serie{133, 4}, Serie{134, 4}, Serie{135, 4}, Serie{136, 5},
                    Serie{137, 5}, Serie{138, 5}, Serie{139, 4}, Serie{140, 4}, Serie{141, 5},
                    Serie{142, 4}, Serie{143, 4}, Serie{144, 4}, Serie{145, 4}, Serie{146, 4},
                    Serie{147, 4}, Serie{149, 4}, Serie{150, 4}, Serie{151, 4}, Serie{153, 4},
                    Serie{154, 4}, Serie{155, 4}, Serie{156, 4}, Serie{157, 8}, Serie{158, 4},
                    Serie{159, 4}, Serie{161, 4}, Serie{162, 4}, Serie{163, 5}, Serie{165, 1},
                    Serie{166, 1}, Serie{167, 1}, Serie{169, 1}, Serie{170, 1}, Serie{171, 1}),
    [](const auto& info) { return "index" + std::to_string(info.param.index); });

// Chaque feuille de chaque chapitre écrit (la liste des unités) a sa ligne, avec un titre,
// lue dans l'arbre des exercices : un groupe oublié à l'inscription laisserait des feuilles
// sans énoncé. Les nœuds de groupe n'en ont pas.
TEST_F(QuestionsFixes, UneLigneParFeuille) {
    const TarbreContenu& arbre = arbreExercices();
    ASSERT_FALSE(chapitresEcrits().empty());
    // Le numéro de chapitre d'un nœud : le rang de sa racine parmi les racines de l'arbre.
    const auto numeroChapitre = [&](int index) {
        int numero = 0;
        for (int i = 0; i <= arbre.racine(index); ++i) {
            numero += arbre.noeuds[static_cast<std::size_t>(i)].niveau == 0 ? 1 : 0;
        }
        return numero;
    };
    for (const int chapitre : chapitresEcrits()) {
        int feuilles = 0;
        for (int index = 0; index < arbre.nombreNoeuds(); ++index) {
            if (numeroChapitre(index) != chapitre) {
                continue;
            }
            const Texercice* e = exerciceInscrit(index);
            if (arbre.aDesEnfants(index)) {
                EXPECT_EQ(e, nullptr) << "chapitre " << chapitre << ", nœud de groupe " << index;
                continue;
            }
            ++feuilles;
            ASSERT_NE(e, nullptr) << "chapitre " << chapitre << ", feuille " << index;
            EXPECT_NE(std::string(e->titre), "") << index;
        }
        EXPECT_GT(feuilles, 0) << "chapitre " << chapitre << " sans feuille";
    }
    for (int index : {-1, 1000}) {
        EXPECT_EQ(exerciceInscrit(index), nullptr) << index;
    }
}

// Une ligne refusée n'entre pas au registre, ne coupe pas l'inscription des suivantes et
// laisse un message qui la nomme : indice déjà inscrit (dans une même table comme d'une table
// à l'autre ; la première ligne reste), nœud de groupe, indice hors de l'arbre et de la plage
// des essais. Les lignes d'essai prennent leurs indices dans cette plage.
TEST_F(QuestionsFixes, LignesRefuseesNommees) {
    effacerExercices();
    static const Texercice premiere[] = {{.index = premierIndiceEssai, .titre = "Première"}};
    static const Texercice suivantes[] = {
        {.index = premierIndiceEssai, .titre = "Seconde"},
        {.index = 9001, .titre = "Un"},
        {.index = 9001, .titre = "Deux"},
        {.index = 8, .titre = "Groupe"},
        {.index = 2001, .titre = "Hors de l'arbre"},
        {.index = dernierIndiceEssai + 1, .titre = "Après les essais"},
        {.index = -1, .titre = "Négatif"},
        {.index = dernierIndiceEssai, .titre = "Dernier essai"},
    };
    EXPECT_EQ(inscrireExercices(premiere), 0);
    EXPECT_EQ(inscrireExercices(suivantes), 6);
    const std::string inconnu =
        " n'est ni une feuille de l'arbre des exercices ni un indice d'essai (9000 à 9999)";
    struct Attendu {
        int index;
        std::string message;
    };
    const Attendu attendus[] = {
        {9000, "indice 9000 inscrit deux fois : « Première » puis « Seconde »"},
        {9001, "indice 9001 inscrit deux fois : « Un » puis « Deux »"},
        {8, "indice 8 inconnu : « Groupe »" + inconnu},
        {2001, "indice 2001 inconnu : « Hors de l'arbre »" + inconnu},
        {10000, "indice 10000 inconnu : « Après les essais »" + inconnu},
        {-1, "indice -1 inconnu : « Négatif »" + inconnu},
    };
    ASSERT_EQ(lignesRefusees().size(), std::size(attendus));
    for (std::size_t i = 0; i < std::size(attendus); ++i) {
        EXPECT_EQ(lignesRefusees()[i].index, attendus[i].index);
        EXPECT_EQ(lignesRefusees()[i].message, attendus[i].message);
    }
    EXPECT_STREQ(exerciceInscrit(premierIndiceEssai)->titre, "Première");
    EXPECT_STREQ(exerciceInscrit(9001)->titre, "Un");
    EXPECT_STREQ(exerciceInscrit(dernierIndiceEssai)->titre, "Dernier essai");
    for (int index : {8, 2001, 10000, -1}) {
        EXPECT_EQ(exerciceInscrit(index), nullptr) << index;
    }
    EXPECT_EQ(indicesInscrits(), (std::vector<int>{9000, 9001, 9999}));
    // Les tables des unités n'ont aucune ligne refusée : inscrire de nouveau après avoir vidé
    // le registre n'en laisse aucune.
    inscrireChapitres();
    EXPECT_TRUE(lignesRefusees().empty()) << lignesRefusees().front().message;
}

// La seconde entrée d'un exercice (une feuille d'un autre chapitre) reprend la ligne de la
// première et ne change que l'indice : même titre, mêmes données, mêmes procédures.
TEST_F(QuestionsFixes, SecondeEntreeIdentiqueHormisLIndice) {
    struct Paire {
        int premiere;
        int seconde;
    };
    const Paire paires[] = {{73, 253}, {95, 254}, {70, 244}, {200, 247}, {201, 248}};
    for (const Paire& p : paires) {
        const Texercice* a = exerciceInscrit(p.premiere);
        const Texercice* b = exerciceInscrit(p.seconde);
        ASSERT_NE(a, nullptr) << p.premiere;
        ASSERT_NE(b, nullptr) << p.seconde;
        const std::string ou = std::to_string(p.premiere) + " et " + std::to_string(p.seconde);
        EXPECT_STREQ(a->titre, b->titre) << ou;
        EXPECT_EQ(a->bareme, b->bareme) << ou;
        EXPECT_EQ(a->pageCours, b->pageCours) << ou;
        EXPECT_EQ(a->cadre.hauteur, b->cadre.hauteur) << ou;
        EXPECT_EQ(a->cadre.largeur, b->cadre.largeur) << ou;
        EXPECT_EQ(a->consigne.data(), b->consigne.data()) << ou;
        EXPECT_EQ(a->questions.data(), b->questions.data()) << ou;
        EXPECT_EQ(a->questions.size(), b->questions.size()) << ou;
        EXPECT_EQ(a->questionsCases.data(), b->questionsCases.data()) << ou;
        EXPECT_EQ(a->nombreQuestions, b->nombreQuestions) << ou;
        EXPECT_EQ(a->aideSaisie, b->aideSaisie) << ou;
        EXPECT_EQ(a->aideSupegal.ligne, b->aideSupegal.ligne) << ou;
        EXPECT_TRUE(a->multiChapitre && b->multiChapitre) << ou;
        EXPECT_EQ(a->figure, b->figure) << ou;
        EXPECT_EQ(a->poserEnonce, b->poserEnonce) << ou;
        EXPECT_EQ(a->jugerReponse, b->jugerReponse) << ou;
        EXPECT_EQ(a->donnerSolution, b->donnerSolution) << ou;
        EXPECT_EQ(a->donnerReponseModele, b->donnerReponseModele) << ou;
        EXPECT_EQ(a->donnerReponseFausse, b->donnerReponseFausse) << ou;
    }
}

// Les trois exercices « Développer, factoriser, calculer » ont chacun leur propre question.
TEST_F(QuestionsFixes, DevelopperFactoriserCalculerUneQuestionChacun) {
    const char* expressions[] = {"On pose : A = (2 x + 1)² -16",
                                 "On pose : A = (x + 3)² -5 (x + 3)", "On pose : A = 25 -(x + 1)²"};
    for (int index = 52; index <= 54; ++index) {
        const Texercice* e = exerciceInscrit(index);
        ASSERT_NE(e, nullptr) << index;
        ASSERT_EQ(e->questions.size(), 1u) << index;
        EXPECT_STREQ(e->questions[0].enonce[0].texte, expressions[index - 52]);
    }
}

} // namespace
