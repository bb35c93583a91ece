// Les exercices du chapitre 3 joués sans fenêtre, de la réponse tapée au verdict : racines
// écrites avec « rac( ) » et réponse simplifiable (138, 161), listes de solutions sans ordre
// et « pas de solution » (149), liste ordonnée (171), les correcteurs à deux entiers de 129
// et 157 et les cases de 125 et 127. Le jugement des deux entiers est aussi passé seul sur
// une table de valeurs (entiers, négatifs, non entiers, énormes, NaN). Les réponses modèles
// de toutes les questions sont vérifiées par « calvane-banc parcours --chapitre 3 », les
// mathématiques par questions_sympy.

#include "analysis/jugement/verdict.h"
#include "core/controles/bouton.h"
#include "core/donneescommunes.h"
#include "core/exercice/cases.h"
#include "exercises/ch03/couplesentiersch03.h"
#include "tests/exercises/exercicesessai.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

class ExercicesCh03 : public ExercicesEssai {
protected:
    std::vector<std::string> messages() const {
        std::vector<std::string> m;
        for (const TexteLigne& t : textesSolution()) {
            m.push_back(t.texte);
        }
        return m;
    }

    // Choisit exactement les cases données (clic au centre de chacune) et soumet.
    void choisir(const std::vector<int>& cases) {
        for (int n = 1; n <= nombreMaxCases; ++n) {
            d.cases[n].choisie = false;
        }
        for (int n : cases) {
            const TcaseChoix& c = d.cases[n];
            d.sourisX = static_cast<int>((c.xGauche + c.xDroite) / 2);
            d.sourisY = static_cast<int>((c.yHaut + c.yBas) / 2);
            basculerCase(d);
        }
        validerReponse(d);
    }
};

// ---- Une réponse tapée, son verdict et ce qui est écrit ----

struct CasReponse {
    const char* nom;
    int index;
    int question;
    std::vector<const char*> reponses;
    Tverdict verdict;
    // Exact : les points gagnés au premier essai. Sinon : les lignes écrites dans la zone de
    // la solution.
    int points;
    std::vector<std::string> messages;
};

class ReponsesCh03 : public ExercicesCh03, public testing::WithParamInterface<CasReponse> {};

TEST_P(ReponsesCh03, VerdictPointsEtMessages) {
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
    Chapitre3, ReponsesCh03,
    testing::Values(
        // 138 : 4 √6, écrit réduit ou avec un radicande qui n'est pas un carré parfait ; deux
        // racines qui se regroupent encore : simplifiable, l'essai ne compte pas.
        CasReponse{"q138Reduite", 138, 1, {"4rac(6)"}, Tverdict::exact, 1, {}},
        CasReponse{"q138Radicande96", 138, 1, {"rac(96)"}, Tverdict::exact, 1, {}},
        CasReponse{"q138Simplifiable",
                   138,
                   1,
                   {"3rac(6)+rac(6)"},
                   Tverdict::malEcrit,
                   0,
                   {"La réponse peut être simplifiée."}},
        CasReponse{"q138Fausse", 138, 1, {"5rac(6)"}, Tverdict::faux, 0, {}},
        CasReponse{"q138Nulle", 138, 4, {"0"}, Tverdict::exact, 1, {}},
        // 161 : √8 et 2 √2 sont tous deux exacts.
        CasReponse{"q161Rac8", 161, 2, {"rac(8)"}, Tverdict::exact, 2, {}},
        CasReponse{"q161DeuxRac2", 161, 2, {"2rac(2)"}, Tverdict::exact, 2, {}},
        // 149 : les deux solutions dans n'importe quel ordre ; une seule est fausse ;
        // « pas de solution » pour x² = -16.
        CasReponse{"q149Triees", 149, 1, {"-rac(7);rac(7)"}, Tverdict::exact, 1, {}},
        CasReponse{"q149Ordre", 149, 1, {"rac(7);-rac(7)"}, Tverdict::exact, 1, {}},
        CasReponse{"q149UneSeule", 149, 1, {"rac(7)"}, Tverdict::faux, 0, {}},
        CasReponse{"q149PasDeSolution", 149, 2, {"pas de solution"}, Tverdict::exact, 1, {}},
        CasReponse{"q149QuatreAuLieuDeRien", 149, 2, {"-4;4"}, Tverdict::faux, 0, {}},
        CasReponse{"q149Decimaux", 149, 4, {"0,4;-0,4"}, Tverdict::exact, 1, {}},
        // 146 : la solution exacte, deux points.
        CasReponse{"q146Exacte", 146, 2, {"3rac(3)"}, Tverdict::exact, 2, {}},
        // 129 avec N = 18.
        CasReponse{"q129Exact", 129, 1, {"9", "2"}, Tverdict::exact, 1, {}},
        CasReponse{"q129CarrePasLePlusGrand",
                   129,
                   1,
                   {"1", "18"},
                   Tverdict::illisible,
                   0,
                   {"a n'est pas le carré le plus grand possible."}},
        CasReponse{"q129PasUnCarreParfait",
                   129,
                   1,
                   {"3", "6"},
                   Tverdict::faux,
                   0,
                   {"a n'est pas un carré parfait."}},
        CasReponse{"q129ProduitFaux",
                   129,
                   1,
                   {"9", "3"},
                   Tverdict::faux,
                   0,
                   {"Le produit de a et b n'est pas égal à 18."}},
        CasReponse{"q129Negatifs",
                   129,
                   1,
                   {"-9", "-2"},
                   Tverdict::illisible,
                   0,
                   {"a n'est pas un carré."}},
        // 157 avec √18 = 3 √2.
        CasReponse{"q157Exact", 157, 1, {"3", "2"}, Tverdict::exact, 1, {}},
        CasReponse{"q157PasLePlusPetit",
                   157,
                   1,
                   {"1", "18"},
                   Tverdict::illisible,
                   0,
                   {"b n'est pas l'entier le plus petit possible."}},
        CasReponse{
            "q157Faux", 157, 1, {"2", "2"}, Tverdict::faux, 0, {"2 $42$4 = $44$4 $42$4 = $48$4."}},
        CasReponse{"q157Negatif",
                   157,
                   1,
                   {"-3", "2"},
                   Tverdict::illisible,
                   0,
                   {"a n'est pas un entier positif."}},
        // 167 : les deux solutions annoncées, dans n'importe quel ordre.
        CasReponse{
            "q167", 167, 1, {"4rac(5);-4rac(5)", "4rac(5)", "24rac(5)"}, Tverdict::exact, 5, {}},
        // 171 : une liste ordonnée ; AC², AB², BC² n'est pas dans l'ordre demandé.
        CasReponse{"q171",
                   171,
                   1,
                   {"12;6;18", "2rac(3)+rac(6)+3rac(2)", "rac(18)"},
                   Tverdict::exact,
                   5,
                   {}},
        CasReponse{
            "q171Desordre",
            171,
            1,
            {"6;12;18", "2rac(3)+rac(6)+3rac(2)", "3rac(2)"},
            Tverdict::faux,
            0,
            {"La valeur numéro 1 de la réponse  $ga$N  est fausse.", "La réponse a est fausse."}}),
    [](const testing::TestParamInfo<CasReponse>& info) { return std::string(info.param.nom); });

// ---- Les cases de 125 et 127 : la première case mal choisie est expliquée ----

struct CasCases {
    const char* nom;
    int index;
    std::vector<int> choisies;
    // nullptr : la réponse est exacte.
    const char* message;
};

class CasesCh03 : public ExercicesCh03, public testing::WithParamInterface<CasCases> {};

TEST_P(CasesCh03, PremiereCaseMalChoisieExpliquee) {
    const CasCases& c = GetParam();
    lancer(c.index);
    choisir(c.choisies);
    const auto textes = textesSolution();
    if (c.message == nullptr) {
        EXPECT_EQ(d.codeVerdict, Tverdict::exact);
        EXPECT_EQ(d.points, 2);
        return;
    }
    EXPECT_EQ(d.codeVerdict, Tverdict::faux);
    ASSERT_EQ(textes.size(), 1u);
    EXPECT_EQ(textes[0].texte, c.message);
    EXPECT_DOUBLE_EQ(textes[0].ligne, 2.5);
}

INSTANTIATE_TEST_SUITE_P(
    Chapitre3, CasesCh03,
    testing::Values(
        CasCases{"positifsJustes", 125, {1, 4}, nullptr},
        CasCases{"moinsCinqCarre",
                 125,
                 {1, 2, 4},
                 "-5² est l'opposé du carré de 5, donc un nombre négatif."},
        CasCases{"carreOublie", 125, {4}, "(-2,3)² est le carré de -2,3  donc un nombre positif."},
        CasCases{"carresJustes", 127, {1, 3, 5, 6, 8, 9}, nullptr},
        CasCases{"deuxCentCinquante",
                 127,
                 {1, 2, 3, 5, 6, 8, 9},
                 "15² = 225 et 16² = 256\u00A0: 250 n'est le carré d'aucun décimal."},
        CasCases{"zeroVirguleZeroQuatreOublie", 127, {1, 3, 5, 6, 8}, "0,04 est le carré de 0,2."}),
    [](const testing::TestParamInfo<CasCases>& info) { return std::string(info.param.nom); });

// ---- Le jugement des deux entiers, seul ----

constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double infini = std::numeric_limits<double>::infinity();

struct CasCouple {
    const char* nom;
    double a;
    double b;
    Tverdict verdict;
    const char* message;
};

class FacteurCarre : public testing::TestWithParam<CasCouple> {};

// N = 72 = 36 * 2.
TEST_P(FacteurCarre, VerdictEtMessage) {
    const CasCouple& c = GetParam();
    const exo5ch03::JugementCouple j = exo5ch03::jugerFacteurCarre(c.a, c.b, 72, 36);
    EXPECT_EQ(j.verdict, c.verdict);
    EXPECT_EQ(j.message, c.message);
}

INSTANTIATE_TEST_SUITE_P(
    Chapitre3, FacteurCarre,
    testing::Values(CasCouple{"exact", 36, 2, Tverdict::exact, ""},
                    CasCouple{"carreQuatre", 4, 18, Tverdict::illisible,
                              "a n'est pas le carré le plus grand possible."},
                    CasCouple{"carreNeuf", 9, 8, Tverdict::illisible,
                              "a n'est pas le carré le plus grand possible."},
                    CasCouple{"vingtQuatre", 24, 3, Tverdict::faux,
                              "a n'est pas un carré parfait."},
                    CasCouple{"zeroFoisZero", 0, 0, Tverdict::faux,
                              "Le produit de a et b n'est pas égal à 72."},
                    CasCouple{"aNegatif", -36, -2, Tverdict::illisible, "a n'est pas un carré."},
                    CasCouple{"aDecimal", 2.5, 28.8, Tverdict::illisible, "a n'est pas un entier."},
                    CasCouple{"bDecimal", 48, 1.5, Tverdict::illisible, "b n'est pas un entier."},
                    CasCouple{"aNan", nan, 2, Tverdict::illisible, "a n'est pas un entier."},
                    CasCouple{"bInfini", 36, infini, Tverdict::illisible, "b n'est pas un entier."},
                    CasCouple{"enormes", 1e300, 1e300, Tverdict::faux,
                              "Le produit de a et b n'est pas égal à 72."}),
    [](const testing::TestParamInfo<CasCouple>& info) { return std::string(info.param.nom); });

class SortieRadical : public testing::TestWithParam<CasCouple> {};

// √200 = 10 √2.
TEST_P(SortieRadical, VerdictEtMessage) {
    const CasCouple& c = GetParam();
    const exo5ch03::JugementCouple j = exo5ch03::jugerSortieRadical(c.a, c.b, 10, 2);
    EXPECT_EQ(j.verdict, c.verdict);
    EXPECT_EQ(j.message, c.message);
}

INSTANTIATE_TEST_SUITE_P(
    Chapitre3, SortieRadical,
    testing::Values(
        CasCouple{"exact", 10, 2, Tverdict::exact, ""},
        CasCouple{"bCinquante", 2, 50, Tverdict::illisible,
                  "b n'est pas l'entier le plus petit possible."},
        CasCouple{"bDeuxCents", 1, 200, Tverdict::illisible,
                  "b n'est pas l'entier le plus petit possible."},
        CasCouple{"autreNombre", 5, 2, Tverdict::faux, "5 $42$4 = $425$4 $42$4 = $450$4."},
        CasCouple{"zero", 0, 0, Tverdict::faux, "0 $40$4 = $40$4 $40$4 = $40$4."},
        CasCouple{"aNegatif", -10, 2, Tverdict::illisible, "a n'est pas un entier positif."},
        CasCouple{"bNegatif", 10, -2, Tverdict::illisible, "b n'est pas un entier positif."},
        CasCouple{"aNan", nan, 2, Tverdict::illisible, "a n'est pas un entier positif."},
        CasCouple{"bInfini", 10, infini, Tverdict::illisible, "b n'est pas un entier positif."}),
    [](const testing::TestParamInfo<CasCouple>& info) { return std::string(info.param.nom); });

} // namespace
