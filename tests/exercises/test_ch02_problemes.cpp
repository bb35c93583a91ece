// Les problèmes du chapitre 2 joués sans fenêtre, sur les réponses qui font leur difficulté :
// deux nombres dans l'ordre (109), un ensemble de solutions (113), une inégalité stricte
// (115) ou large (117), deux inégalités et un entier (119). Les réponses modèles de tous les
// problèmes sont vérifiées par « calvane-banc parcours --chapitre 2 », leurs calculs par
// tests/exercises/verifier_problemes.py.

#include "analysis/jugement/verdict.h"
#include "tests/exercises/exercicesessai.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

struct CasProbleme {
    const char* nom;
    int index;
    std::vector<const char*> reponses;
    Tverdict verdict;
    // Un message attendu dans la zone de la solution (vide : aucun).
    std::string message;
};

class Problemes : public ExercicesEssai, public testing::WithParamInterface<CasProbleme> {};

TEST_P(Problemes, VerdictEtMessage) {
    const CasProbleme& c = GetParam();
    lancer(c.index);
    repondre(c.reponses);
    EXPECT_EQ(d.codeVerdict, c.verdict);
    EXPECT_EQ(d.questionTerminee, c.verdict == Tverdict::exact);
    if (!c.message.empty()) {
        const std::vector<std::string> t = textes(*d.zoneSolution);
        EXPECT_NE(std::find(t.begin(), t.end(), c.message), t.end()) << "absent : " << c.message;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Chapitre2, Problemes,
    testing::Values(
        CasProbleme{"nombresDansLOrdre", 109, {"17", "18"}, Tverdict::exact, ""},
        CasProbleme{
            "nombresInverses", 109, {"18", "17"}, Tverdict::faux, "La réponse a est fausse."},
        // -18 et -17 conviennent aussi, mais l'énoncé demande les nombres positifs.
        CasProbleme{"nombresNegatifs", 109, {"-18", "-17"}, Tverdict::faux, ""},
        CasProbleme{"devinetteDeuxSolutions", 113, {"7;11"}, Tverdict::exact, ""},
        CasProbleme{"devinetteDansLAutreOrdre", 113, {"11 ; 7"}, Tverdict::exact, ""},
        CasProbleme{"devinetteUneSeule", 113, {"11"}, Tverdict::faux, ""},
        CasProbleme{"devinetteEnDouble",
                    113,
                    {"7;7"},
                    Tverdict::illisible,
                    "La réponse contient une solution en double."},
        CasProbleme{"judoStricte", 115, {"n > 14"}, Tverdict::exact, ""},
        CasProbleme{"judoLarge",
                    115,
                    {"n>=15"},
                    Tverdict::illisible,
                    "La réponse doit contenir une inégalité $LPstrilar;stricte;."},
        CasProbleme{"judoMauvaiseBorne", 115, {"n>15"}, Tverdict::faux, ""},
        CasProbleme{"moyenneLarge", 117, {"n>=15"}, Tverdict::exact, ""},
        CasProbleme{"moyenneStricte", 117, {"n>15"}, Tverdict::faux, ""},
        CasProbleme{"sodaJuste", 119, {"x<2,3", "x>1,9", "2"}, Tverdict::exact, ""},
        CasProbleme{"sodaSensOublie",
                    119,
                    {"x>2,3", "x>1,9", "2"},
                    Tverdict::faux,
                    "La réponse a est fausse."},
        CasProbleme{"sodaPrixEnFraction",
                    119,
                    {"x<2,3", "x>1,9", "4/2"},
                    Tverdict::illisible,
                    "La réponse  $gc$N  doit être un nombre entier."}),
    [](const testing::TestParamInfo<CasProbleme>& info) { return std::string(info.param.nom); });

} // namespace
