// L'auto-vérification de « calvane-banc parcours » sur des lignes d'essai inscrites au
// catalogue : des fautes de mise en page plantées dans des questions à cases (étiquette dans
// la case voisine, case trop basse pour sa fraction, cases l'une sur l'autre, texte de
// l'énoncé sur les cases) la font échouer avec un manquement qui nomme l'exercice, la
// question, la case, les rectangles et la place en lignes et colonnes ; la même question
// juste la passe.

#include "core/donneescommunes.h"
#include "exercises/commun/exercice.h"
#include "exercises/commun/registre.h"
#include "exercises/inscriptionchapitres.h"
#include "tools/banc/applicationqt.h"
#include "tools/banc/autoverification.h"
#include "tools/banc/environnementbanc.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

namespace {

using json = nlohmann::json;

// Feuilles du chapitre 3, qu'aucune unité n'écrit encore.
constexpr int indiceJuste = 125;
constexpr int indiceVoisine = 126;
constexpr int indiceFraction = 127;
constexpr int indiceEnonceSurCases = 128;
constexpr int indiceCasesSuperposees = 129;

constexpr LigneTexte consigneCases[] = {{2, "Choisir les nombres positifs."}};
constexpr QuestionCases casesJustes[] = {
    {.cases = {{"$F1;2;", 1, true}, {"-3", 1, false}, {"4", 0.5, true}}}};
// L'étiquette de la case 2 décalée de 30 colonnes vers la gauche : dans la case 1.
constexpr QuestionCases casesVoisine[] = {
    {.cases = {{"1", 0.5, true}, {"-3", 30, false}, {"4", 0.5, true}}}};
constexpr LigneTexte enonceBas[] = {{2, "Choisir les nombres positifs."},
                                    {13.2, "Une ligne écrite trop bas, sur les cases."}};

// Les cases 1 et 2 posées l'une sur l'autre par le tirage propre de l'exercice.
void superposerCases(TdonneesCommunes& d) {
    d.cases[2].xGauche = d.cases[1].xGauche + 10;
    d.cases[2].xDroite = d.cases[1].xDroite + 10;
}

constexpr Texercice lignesEssai[] = {
    {.index = indiceJuste,
     .titre = "Cases justes",
     .cadre = {2.3, 40},
     .consigne = consigneCases,
     .questionsCases = casesJustes,
     .grille = {.lignes = 1, .colonnes = 3, .hauteur = 40}},
    {.index = indiceVoisine,
     .titre = "Étiquette dans la case voisine",
     .consigne = consigneCases,
     .questionsCases = casesVoisine,
     .grille = {.lignes = 1, .colonnes = 3}},
    {.index = indiceFraction,
     .titre = "Case trop basse pour sa fraction",
     .consigne = consigneCases,
     .questionsCases = casesJustes,
     .grille = {.lignes = 1, .colonnes = 3, .hauteur = 20}},
    {.index = indiceEnonceSurCases,
     .titre = "Énoncé sur les cases",
     .consigne = enonceBas,
     .questionsCases = casesJustes,
     .grille = {.lignes = 1, .colonnes = 3, .hauteur = 40}},
    {.index = indiceCasesSuperposees,
     .titre = "Cases l'une sur l'autre",
     .consigne = consigneCases,
     .questionsCases = casesJustes,
     .grille = {.lignes = 1, .colonnes = 3, .hauteur = 40},
     .poserEnonce = &superposerCases},
};

void inscrireAvecEssais() {
    inscrireChapitres();
    inscrireExercices(lignesEssai);
}

class AutoVerification : public testing::Test {
protected:
    void SetUp() override {
        assurerApplication();
        choisirInscriptionBanc(&inscrireAvecEssais);
    }
    void TearDown() override {
        choisirInscriptionBanc(nullptr);
        effacerExercices();
    }
};

// Les manquements du premier cas en échec de l'exercice.
json manquements(const json& rapport) {
    if (rapport.is_null() || rapport["detail_echecs"].empty()) {
        return json::array();
    }
    return rapport["detail_echecs"][0].value("disposition", json::array());
}

bool aLaRegle(const json& liste, const std::string& objet, const std::string& regle) {
    for (const json& m : liste) {
        if (m["objet"] == objet && m["regle"] == regle) {
            return true;
        }
    }
    return false;
}

TEST_F(AutoVerification, CasesJustesPassent) {
    BilanParcours bilan;
    const json rapport = verifierExercice(indiceJuste, 2, bilan);
    ASSERT_FALSE(rapport.is_null());
    EXPECT_EQ(bilan.echecs, 0) << rapport.dump(1);
    EXPECT_EQ(bilan.reussis, 2);
}

// Chaque faute plantée, la règle qu'elle enfreint et l'objet qui l'enfreint.
struct Faute {
    int index;
    const char* objet;
    const char* regle;
};

class FautesPlantees : public AutoVerification, public testing::WithParamInterface<Faute> {};

TEST_P(FautesPlantees, NommeeAvecSaPlace) {
    const Faute f = GetParam();
    BilanParcours bilan;
    const json rapport = verifierExercice(f.index, 1, bilan);
    EXPECT_EQ(bilan.echecs, 1);
    const json liste = manquements(rapport);
    ASSERT_TRUE(aLaRegle(liste, f.objet, f.regle)) << rapport.dump(1);
    for (const json& m : liste) {
        EXPECT_EQ(m["exercice"], f.index);
        EXPECT_EQ(m["question"], 1);
        EXPECT_EQ(m["moment"], "enonce");
        EXPECT_EQ(m["rectangle"].size(), 4u);
        EXPECT_EQ(m["contre"].size(), 4u);
        EXPECT_TRUE(m["place"].contains("ligne") && m["place"].contains("colonne"));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FautesPlantees,
    testing::Values(Faute{indiceVoisine, "case 2", "sort de sa case"},
                    Faute{indiceVoisine, "case 2", "dans la case 1"},
                    Faute{indiceFraction, "case 1", "plus haute que sa case"},
                    Faute{indiceEnonceSurCases, "texte2", "sur la case 1"},
                    Faute{indiceCasesSuperposees, "case 1", "sur la case 2"}));

// La ligne écrite trop bas est placée en unités de l'auteur : ligne 13,2 et colonne 2, celle
// des lignes d'énoncé.
TEST_F(AutoVerification, PlaceEnLignesEtColonnes) {
    BilanParcours bilan;
    const json liste = manquements(verifierExercice(indiceEnonceSurCases, 1, bilan));
    ASSERT_FALSE(liste.empty());
    const json& m = liste[0];
    EXPECT_EQ(m["texte"], "Une ligne écrite trop bas, sur les cases.");
    EXPECT_DOUBLE_EQ(m["place"]["ligne"].get<double>(), 13.2) << m.dump();
    EXPECT_DOUBLE_EQ(m["place"]["colonne"].get<double>(), 2) << m.dump();
}

// Une série fixe montre le même manquement à chaque graine : il n'est écrit qu'une fois, les
// graines suivantes renvoient à la première.
TEST_F(AutoVerification, ManquementNonRepeteParGraine) {
    BilanParcours bilan;
    const json rapport = verifierExercice(indiceFraction, 3, bilan);
    ASSERT_EQ(rapport["detail_echecs"].size(), 3u) << rapport.dump(1);
    EXPECT_FALSE(rapport["detail_echecs"][0]["disposition"].empty());
    for (int g = 1; g < 3; ++g) {
        const json& cas = rapport["detail_echecs"][static_cast<std::size_t>(g)];
        EXPECT_FALSE(cas.contains("disposition")) << cas.dump();
        EXPECT_EQ(cas["disposition_comme_graine"], 1);
    }
}

} // namespace
