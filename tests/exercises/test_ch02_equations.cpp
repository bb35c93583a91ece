// Les exercices d'équations du chapitre 2 joués sans fenêtre, de la réponse tapée au verdict :
// listes de solutions comparées sans ordre (77), « pas de solution » (85), barème propre à une
// question (66), V ou F d'un test d'égalité (65), forme factorisée (78), inégalité complétée
// (69), et la seconde entrée 253 de l'exercice 73. Les réponses modèles de toutes les
// questions sont vérifiées par « calvane-banc parcours --chapitre 2 », les mathématiques par
// questions_sympy.

#include "analysis/jugement/verdict.h"
#include "core/controles/bouton.h"
#include "core/donneescommunes.h"
#include "tests/exercises/exercicesessai.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class EquationsCh02 : public ExercicesEssai {
protected:
    std::vector<std::string> messages() const {
        std::vector<std::string> m;
        for (const TexteLigne& t : textesSolution()) {
            m.push_back(t.texte);
        }
        return m;
    }
};

// ---- Une réponse tapée, son verdict et ce qui est écrit ----

struct CasReponse {
    const char* nom;
    int index;
    int question;
    std::vector<const char*> reponses;
    Tverdict verdict;
    // Exact : les points gagnés au premier essai. Faux, illisible ou mal écrit : les lignes
    // écrites dans la zone de la solution (aucune pour un faux à un seul champ).
    int points;
    std::vector<std::string> messages;
};

class Reponses : public EquationsCh02, public testing::WithParamInterface<CasReponse> {};

TEST_P(Reponses, VerdictPointsEtMessages) {
    const CasReponse& c = GetParam();
    lancer(c.index, c.question);
    repondre(c.reponses);
    EXPECT_EQ(d.codeVerdict, c.verdict);
    EXPECT_EQ(d.questionTerminee, c.verdict == Tverdict::exact);
    if (c.verdict == Tverdict::exact) {
        EXPECT_EQ(d.points, c.points);
        return;
    }
    EXPECT_EQ(d.points, 0);
    // Seul un faux compte l'essai ; un illisible ou un mal écrit le laisse à rejouer.
    EXPECT_EQ(d.essai, c.verdict == Tverdict::faux ? 2 : 1);
    EXPECT_TRUE(d.BoutonReessayer->visible);
    EXPECT_EQ(messages(), c.messages);
}

INSTANTIATE_TEST_SUITE_P(
    Chapitre2, Reponses,
    testing::Values(
        // 77 : l'ensemble des solutions, sans ordre, fraction ou décimal.
        CasReponse{"q77FractionAvant", 77, 1, {"5/2;-3"}, Tverdict::exact, 1, {}},
        CasReponse{"q77DecimalApres", 77, 1, {"-3;2,5"}, Tverdict::exact, 1, {}},
        CasReponse{"q77UneSeuleSolution", 77, 1, {"2,5"}, Tverdict::faux, 0, {}},
        CasReponse{"q77PasDeSolution", 77, 1, {"pas de solution"}, Tverdict::faux, 0, {}},
        CasReponse{"q77Doublon",
                   77,
                   1,
                   {"2,5;5/2;-3"},
                   Tverdict::illisible,
                   0,
                   {"La réponse contient une solution en double."}},
        // 85 : l'équation sans solution de la question 2.
        CasReponse{"q85PasDeSolution", 85, 2, {"pas de solution"}, Tverdict::exact, 3, {}},
        CasReponse{"q85PasDeSolutionCasse", 85, 2, {"Pas De Solution"}, Tverdict::exact, 3, {}},
        CasReponse{"q85UneValeur", 85, 2, {"-8"}, Tverdict::faux, 0, {}},
        CasReponse{"q85Question1", 85, 1, {"5;0"}, Tverdict::exact, 3, {}},
        // 66 : un point, deux pour les questions 5, 6 et 8.
        CasReponse{"q66Exemple", 66, 1, {"-2"}, Tverdict::exact, 1, {}},
        CasReponse{"q66Question5DeuxPoints", 66, 5, {"-8/3"}, Tverdict::exact, 2, {}},
        CasReponse{"q66Question8Decimal", 66, 8, {"2,5"}, Tverdict::exact, 2, {}},
        // Une valeur exacte est demandée : l'affichage d'une calculatrice n'en est pas une
        // (66 q5, 72 q1, 73 q4), et l'essai reste à rejouer.
        CasReponse{"q66AffichageCalculatrice",
                   66,
                   5,
                   {"-2,666666667"},
                   Tverdict::malEcrit,
                   0,
                   {"La réponse contient une valeur approchée.", "La valeur exacte est demandée."}},
        CasReponse{"q72AffichageCalculatrice",
                   72,
                   1,
                   {"-2,333333333"},
                   Tverdict::malEcrit,
                   0,
                   {"La réponse contient une valeur approchée.", "La valeur exacte est demandée."}},
        CasReponse{"q73AffichageCalculatrice",
                   73,
                   4,
                   {"1,6666666667"},
                   Tverdict::malEcrit,
                   0,
                   {"La réponse contient une valeur approchée.", "La valeur exacte est demandée."}},
        CasReponse{"q66FractionSimplifiable",
                   66,
                   5,
                   {"-16/6"},
                   Tverdict::malEcrit,
                   0,
                   {"Réponse simplifiable", "La réponse peut être simplifiée."}},
        // 65 : les deux membres, puis V ou F (VRAI, FAUX, en minuscules aussi).
        CasReponse{"q65Vrai", 65, 1, {"-3", "-3", "V"}, Tverdict::exact, 3, {}},
        CasReponse{"q65VraiEnToutesLettres", 65, 1, {"-3", "-3", "vrai"}, Tverdict::exact, 3, {}},
        CasReponse{"q65FauxAuLieuDeVrai",
                   65,
                   1,
                   {"-3", "-3", "F"},
                   Tverdict::faux,
                   0,
                   {"La réponse c est fausse."}},
        CasReponse{"q65Faux", 65, 2, {"15", "13", "faux"}, Tverdict::exact, 3, {}},
        CasReponse{"q65MembreFaux",
                   65,
                   2,
                   {"15", "-13", "F"},
                   Tverdict::faux,
                   0,
                   {"La réponse b est fausse."}},
        CasReponse{"q65NiVNiF",
                   65,
                   1,
                   {"-3", "-3", "oui"},
                   Tverdict::illisible,
                   0,
                   {"La réponse  $gc$N  n'a pas été comprise (taper V ou F)."}},
        // 78 : une factorisation, puis les solutions ; 81 vaut quatre points.
        CasReponse{"q78Juste", 78, 1, {"x(2x-3)", "0;3/2"}, Tverdict::exact, 3, {}},
        CasReponse{"q78FacteursEchanges", 78, 1, {"(2x-3)x", "1,5;0"}, Tverdict::exact, 3, {}},
        CasReponse{"q78Developpee",
                   78,
                   1,
                   {"2x²-3x", "0;3/2"},
                   Tverdict::malEcrit,
                   0,
                   {"La réponse  $ga$N  n'est pas ou pas assez factorisée."}},
        CasReponse{"q78SolutionOubliee",
                   78,
                   1,
                   {"x(2x-3)", "3/2"},
                   Tverdict::faux,
                   0,
                   {"La réponse b est fausse."}},
        CasReponse{"q81QuatrePoints", 81, 1, {"(x+5)(x-5)", "5;-5"}, Tverdict::exact, 4, {}},
        // 69 : l'inégalité complète, qui commence par le membre demandé.
        CasReponse{"q69Juste", 69, 1, {"2 x < 12"}, Tverdict::exact, 1, {}},
        CasReponse{"q69SensInverse", 69, 3, {"-x<3"}, Tverdict::faux, 0, {}},
        CasReponse{
            "q69AutreMembre",
            69,
            1,
            {"x<6"},
            Tverdict::illisible,
            0,
            {"La réponse doit commencer par :  2x>  ou  2x<  ou  2xSupégal  ou  2xInfégal"}}),
    [](const testing::TestParamInfo<CasReponse>& info) { return std::string(info.param.nom); });

// ---- Solution de l'exemple de 66 ----

TEST_F(EquationsCh02, SolutionDeLExempleDe66) {
    lancer(66);
    repondre({"-2"});
    ASSERT_EQ(d.codeVerdict, Tverdict::exact);
    const std::vector<TexteLigne> attendues = {
        {"x + 7 = 5", 2.5}, {"x + 7 $r-7$n = 5 $r-7$n", 3.5}, {"x = -2", 4.5}};
    EXPECT_EQ(textesSolution(), attendues);
}

// ---- 253, seconde entrée de 73 ----

// 73 et 253 posent les mêmes questions et annoncent tous deux, dans la zone de la solution,
// qu'on y arrive depuis plusieurs chapitres.
TEST_F(EquationsCh02, SecondeEntreeCommeLaPremiere) {
    for (const int index : {73, 253}) {
        SCOPED_TRACE(index);
        lancer(index, 4);
        EXPECT_EQ(d.titreExercice, "Équations avec l'inconnue dans les deux membres");
        EXPECT_EQ(d.nombreQuestions, 4);
        EXPECT_EQ(d.pageCoursLiee, 1011);
        const std::vector<TexteLigne> remarque = {
            {"Remarque : cet exercice est accessible à partir de plusieurs chapitres.", 7}};
        EXPECT_EQ(textesSolution(), remarque);
        repondre({"5/3"});
        EXPECT_EQ(d.codeVerdict, Tverdict::exact);
        EXPECT_EQ(d.points, 2);
    }
}

} // namespace
