/*
 * Tests the dispatch of the four exercise steps (pose, judge, give the solution, resume), first by
 * chapter code to a registered unit, then by exercise index inside a unit built from the register.
 * The four logging callbacks write the step and the exercise number into a shared journal, so each
 * test compares the exact sequence of calls. The fixture clears chapter units before and after
 * each test and empties the journal first, so registrations cannot carry over between tests.
 */
#include "core/donneescommunes.h"
#include "core/exercice/repartition.h"
#include "core/identifiants.h"
#include "exercises/commun/conduite.h"
#include "exercises/commun/exercice.h"
#include "exercises/commun/registre.h"
#include "exercises/inscriptionchapitres.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The callbacks append here. It is shared by every test and emptied in SetUp.
std::vector<std::string> journal;

void poser(TdonneesCommunes& d) {
    journal.push_back("poser " + std::to_string(d.numeroExercice));
}
void juger(TdonneesCommunes& d) {
    journal.push_back("juger " + std::to_string(d.numeroExercice));
}
void resoudre(TdonneesCommunes& d) {
    journal.push_back("solution " + std::to_string(d.numeroExercice));
}
void reprendre(TdonneesCommunes& d) {
    journal.push_back("reprendre " + std::to_string(d.numeroExercice));
}

class Repartition : public testing::Test {
protected:
    void SetUp() override {
        effacerUnitesChapitre();
        journal.clear();
    }
    void TearDown() override { effacerUnitesChapitre(); }
    TdonneesCommunes d;
};

TEST_F(Repartition, LesQuatorzeUnitesSInscrivent) {
    inscrireChapitres();
    // Every code from the first to the last chapter code gets a unit with all four steps set.
    for (int code = premierCodeChapitre; code <= dernierCodeChapitre; ++code) {
        const TuniteChapitre* unite = uniteChapitre(code);
        ASSERT_NE(unite, nullptr) << code;
        EXPECT_NE(unite->poserEnonce, nullptr);
        EXPECT_NE(unite->jugerReponse, nullptr);
        EXPECT_NE(unite->donnerSolution, nullptr);
        // Le répartiteur du registre : la reprise dépend de la ligne de l'exercice.
        EXPECT_NE(unite->reprendreEnonce, nullptr) << code;
    }
    // Codes 0, 1, 16 and 517 fall outside that range and stay without a unit.
    for (int code : {0, 1, 16, 517}) {
        EXPECT_EQ(uniteChapitre(code), nullptr) << code;
    }
    // Des unités sans bras : la répartition passe sans rien construire.
    d.codeChapitre = chapitreDExercice(604);
    d.numeroExercice = 604;
    poserEnonce(d);
    // Exercise 604's unit poses nothing here, so no answer field is set up.
    EXPECT_EQ(d.nombreChamps, 0);
}

TEST_F(Repartition, PremierNiveauSurLeCodeDeChapitre) {
    // Unit 5 has no resume step, so its reprendreEnonce call logs nothing. That is why the journal
    // ends with only unit 13's resume.
    inscrireUniteChapitre(5, {poser, juger, resoudre, nullptr});
    inscrireUniteChapitre(13, {poser, juger, resoudre, reprendre});
    d.codeChapitre = 5;
    d.numeroExercice = 180;
    poserEnonce(d);
    jugerReponse(d);
    donnerSolution(d);
    reprendreEnonce(d);
    d.codeChapitre = 13;
    d.numeroExercice = 490;
    reprendreEnonce(d);
    EXPECT_EQ(journal, (std::vector<std::string>{"poser 180", "juger 180", "solution 180",
                                                 "reprendre 490"}));
}

TEST_F(Repartition, CodesSansUniteNeFontRien) {
    inscrireUniteChapitre(2, {poser, juger, resoudre, reprendre});
    // The registrations at 16 and 1 have no effect: calls with those codes log nothing, just as
    // for the codes never registered.
    inscrireUniteChapitre(16, {poser, juger, resoudre, reprendre});
    inscrireUniteChapitre(1, {poser, juger, resoudre, reprendre});
    for (int code : {0, 1, 3, 16, -2, 1000}) {
        d.codeChapitre = code;
        poserEnonce(d);
        jugerReponse(d);
        donnerSolution(d);
        reprendreEnonce(d);
    }
    EXPECT_TRUE(journal.empty());
}

// Le registre par indice : seule une ligne qui a une reprise restaure l'énoncé ; un indice
// sans ligne ne pose rien et ne reprend rien ; une seconde ligne du même indice est refusée
// et la première reste.
TEST_F(Repartition, RegistreParIndice) {
    // Row 299 can pose and resume, row 300 can only pose, and index 302 has no row.
    static constexpr Texercice lignes[] = {
        {.index = 299, .poserEnonce = &poser, .reprendreEnonce = &reprendre},
        {.index = 300, .poserEnonce = &poser},
    };
    static constexpr Texercice enDouble[] = {{.index = 300, .reprendreEnonce = &reprendre}};
    // The register is cleared first so that only these two rows exist.
    effacerExercices();
    inscrireExercices(lignes);
    const int code = chapitreDExercice(299);
    inscrireUniteChapitre(code, uniteDuRegistre());
    d.codeChapitre = code;
    for (int index : {299, 300, 302}) {
        d.numeroExercice = index;
        poserEnonce(d);
        reprendreEnonce(d);
    }
    // The duplicate row is refused, and the first one stays: the next calls log a pose for 300 but
    // no resume.
    EXPECT_EQ(inscrireExercices(enDouble), 1);
    d.numeroExercice = 300;
    poserEnonce(d);
    reprendreEnonce(d);
    EXPECT_EQ(journal,
              (std::vector<std::string>{"poser 299", "reprendre 299", "poser 300", "poser 300"}));
    // The full register and the chapter units are restored for the tests that follow.
    effacerExercices();
    inscrireChapitres();
}

} // namespace
