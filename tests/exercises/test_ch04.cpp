// Les exercices du chapitre 4 joués sans fenêtre : les correcteurs des listes de diviseurs et
// de restes de l'algorithme d'Euclide sur des réponses choisies (messages, essai compté ou
// non, points), la figure des ensembles de nombres (frontières, glissers hors de la figure),
// l'algorithme d'Euclide et les tirages sur beaucoup de graines. Les réponses modèles de
// toutes les questions sont vérifiées par « calvane-banc parcours --chapitre 4 ».

#include "analysis/jugement/verdict.h"
#include "analysis/nombres/arithmetique.h"
#include "analysis/nombres/ecrituretranches.h"
#include "analysis/nombres/hasard.h"
#include "core/donneescommunes.h"
#include "core/exercice/soumission.h"
#include "display/figures/figures.h"
#include "display/zones/zoneaffichage.h"
#include "exercises/ch04/algorithmeeuclidech04.h"
#include "exercises/ch04/ensemblesch04.h"
#include "tests/exercises/exercicesessai.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace {

using exo5ch04::Ensemble;

// Test fixture for chapter 4 that adds two helpers to the shared exercise harness: posing an
// exercise with a chosen pair of integers, and looking for an exact line in the solution area.
class ExercicesCh04 : public ExercicesEssai {
protected:
    // Pose l'exercice aléatoire avec le couple (a ; b) au lieu du couple tiré.
    void lancerAvecCouple(int index, std::int64_t a, std::int64_t b) {
        // lancer comes first because it poses the exercise and draws its own pair; the writes
        // below then replace entries 1 to 4 of the statement. Expected answers stay as lancer
        // computed them, which is why some tests below reset them by hand. The casts to int mean a
        // and b must fit in an int.
        lancer(index);
        d.zoneEnonce->entiers[1] = static_cast<int>(a);
        d.zoneEnonce->entiers[2] = static_cast<int>(b);
        // Entry 3 is the GCD and entry 4 the number of Euclidean divisions; for (34017 ; 10395)
        // they are 3 and 8.
        d.zoneEnonce->entiers[3] = static_cast<int>(nombres::pgcd(a, b));
        d.zoneEnonce->entiers[4] = exo5ch04::nombreDivisionsEuclide(a, b);
    }

    // Lines are compared whole and exactly, leading spaces and thin spacing included, so a partial
    // match or a line that differs only in spacing returns false.
    bool solutionContient(const std::string& message) const {
        for (const TexteLigne& t : textesSolution()) {
            if (t.texte == message) {
                return true;
            }
        }
        return false;
    }
};

// Row of a parameterised answer test: the texts typed into the fields in order, the expected
// verdict, the expected try counter afterwards, and a line that must appear in the solution
// (nullptr checks nothing).
struct CasReponse {
    const char* nom;
    std::vector<const char*> reponses;
    Tverdict verdict;
    // 1 when the try is not counted (exact, unreadable, badly written); 2 when a wrong answer used
    // up the first try.
    int essaiApres;
    const char* message;
};

// ---- 187 : le couple de l'exemple, 8 divisions, PGCD 3 ----

class Euclide187 : public ExercicesCh04, public testing::WithParamInterface<CasReponse> {};

// The remainders of 34017 by 10395 are 2832, 1899, 933, 33, 9, 6, 3, 0 (34017 = 10395*3 + 2832,
// 10395 = 2832*3 + 1899, … 6 = 3*2 + 0), so the last non-zero remainder and the GCD is 3.
TEST_P(Euclide187, MessageEtEssai) {
    const CasReponse& c = GetParam();
    lancerAvecCouple(187, 34017, 10395);
    repondre(c.reponses);
    EXPECT_EQ(d.codeVerdict, c.verdict);
    EXPECT_EQ(d.essai, c.essaiApres);
    if (c.message != nullptr) {
        EXPECT_TRUE(solutionContient(c.message)) << c.message;
    }
}

// A list that stops before the zero or goes on past it is unreadable and keeps the try, whereas a
// wrong value (934 for 933) is wrong and costs it. The message names the first division whose
// remainder is wrong, 2832 by 1899.
INSTANTIATE_TEST_SUITE_P(
    Cas, Euclide187,
    testing::Values(
        CasReponse{"exact", {"2832;1899;933;33;9;6;3;0", "3"}, Tverdict::exact, 1, nullptr},
        CasReponse{"sansZeroFinal",
                   {"2832;1899;933;33;9;6;3", "3"},
                   Tverdict::illisible,
                   1,
                   "L'algorithme doit être poursuivi jusqu'au reste nul."},
        CasReponse{"apresLeZero",
                   {"2832;1899;933;33;9;6;3;0;3;0", "3"},
                   Tverdict::illisible,
                   1,
                   "L'algorithme ne peut se poursuivre après un reste nul."},
        CasReponse{"resteFaux",
                   {"2832;1899;934;33;9;6;3;0", "3"},
                   Tverdict::faux,
                   2,
                   "Le reste de la division de 2832 par 1899 n'est pas égal à 934."},
        CasReponse{"listeIllisible",
                   {"2832;;0", "3"},
                   Tverdict::illisible,
                   1,
                   "La liste des restes est incorrecte."},
        CasReponse{"pgcdTropPetit",
                   {"2832;1899;933;33;9;6;3;0", "1"},
                   Tverdict::faux,
                   2,
                   "La réponse b est fausse : 1 n'est pas le dernier reste non nul."},
        CasReponse{"pgcdIllisible",
                   {"2832;1899;933;33;9;6;3;0", "12a"},
                   Tverdict::illisible,
                   1,
                   "La réponse b est incorrecte."}),
    [](const testing::TestParamInfo<CasReponse>& i) { return std::string(i.param.nom); });

// After the wrong remainder, statement entries 5 to 7 hold the dividend, divisor and typed
// remainder of the first bad division, and champAReprendre points back to field 1 (the remainder
// list) for the next try.
TEST_F(ExercicesCh04, Euclide187LeResteFauxEstGardePourLaSolution) {
    lancerAvecCouple(187, 34017, 10395);
    repondre({"2832;1899;934;33;9;6;3;0", "3"});
    EXPECT_EQ(d.zoneEnonce->entiers[5], 2832);
    EXPECT_EQ(d.zoneEnonce->entiers[6], 1899);
    EXPECT_EQ(d.zoneEnonce->entiers[7], 934);
    EXPECT_EQ(d.champAReprendre, 1);
}

// reessayer must be called between the two answers to reopen the question. The expected score is
// written as 6 - 2: the full mark less the two points the test name gives to each failed try.
TEST_F(ExercicesCh04, Euclide187DeuxPointsParEssai) {
    lancerAvecCouple(187, 34017, 10395);
    repondre({"2832;1899;934;33;9;6;3;0", "3"});
    ASSERT_EQ(d.codeVerdict, Tverdict::faux);
    reessayer(d);
    repondre({"2832;1899;933;33;9;6;3;0", "3"});
    EXPECT_EQ(d.codeVerdict, Tverdict::exact);
    EXPECT_EQ(d.points, 6 - 2);
}

// The solution writes one line per division; 34017 appears as "34 017" and the last line is
// indented.
TEST_F(ExercicesCh04, Euclide187SolutionUneLigneParDivision) {
    lancerAvecCouple(187, 34017, 10395);
    repondre({"2832;1899;933;33;9;6;3;0", "3"});
    // Les nombres sont écrits par tranches de trois chiffres.
    EXPECT_TRUE(solutionContient("a. 34 017 = 10 395 * 3 + 2 832"));
    EXPECT_TRUE(solutionContient("   6 = 3 * 2 + 0"));
    EXPECT_TRUE(solutionContient("b. Donc PGCD(34 017 ; 10 395) = 3."));
}

// ---- 182 : les diviseurs de 15 ----

class Diviseurs182 : public ExercicesCh04, public testing::WithParamInterface<CasReponse> {};

// Divisors of 15 in question 1. Order does not matter (the reversed list is exact); a repeated
// value is unreadable, whereas a missing or extra divisor is wrong.
TEST_P(Diviseurs182, MessageEtEssai) {
    const CasReponse& c = GetParam();
    lancer(182, 1);
    repondre(c.reponses);
    EXPECT_EQ(d.codeVerdict, c.verdict);
    EXPECT_EQ(d.essai, c.essaiApres);
    if (c.message != nullptr) {
        EXPECT_TRUE(solutionContient(c.message)) << c.message;
    }
}

// 1000000000 has ten digits, one more than the field accepts, so the whole list is rejected as
// unreadable rather than judged.
INSTANTIATE_TEST_SUITE_P(
    Cas, Diviseurs182,
    testing::Values(
        CasReponse{"dansLOrdre", {"1;3;5;15"}, Tverdict::exact, 1, nullptr},
        CasReponse{"aLEnvers", {"15;5;3;1"}, Tverdict::exact, 1, nullptr},
        CasReponse{"incomplete",
                   {"1;3;5"},
                   Tverdict::faux,
                   2,
                   "La liste des diviseurs de 15 est incomplète."},
        CasReponse{
            "nonDiviseur", {"1;3;5;15;30"}, Tverdict::faux, 2, "30 n'est pas un diviseur de 15."},
        CasReponse{"repete",
                   {"1;3;3;5;15"},
                   Tverdict::illisible,
                   1,
                   "Un entier ne doit pas être répété dans la liste."},
        CasReponse{"tropGrand",
                   {"1;3;5;15;1000000000"},
                   Tverdict::illisible,
                   1,
                   "La liste doit contenir des entiers positifs de moins de 10 chiffres "
                   "séparés par des points$-virgules."}),
    [](const testing::TestParamInfo<CasReponse>& i) { return std::string(i.param.nom); });

// ---- 183, 184 : trois champs ----

class ListesAB : public ExercicesCh04, public testing::WithParamInterface<CasReponse> {};

// Index taken from characters 1 to 3 of the case name, so "e183exact" gives 183; every name here
// must keep a letter followed by three digits, or stoi throws.
TEST_P(ListesAB, MessageEtEssai) {
    const CasReponse& c = GetParam();
    // Le nom commence par l'indice de l'exercice ; question 1 : (15 ; 20) et (16 ; 20).
    lancer(std::stoi(std::string(c.nom).substr(1, 3)), 1);
    repondre(c.reponses);
    EXPECT_EQ(d.codeVerdict, c.verdict);
    EXPECT_EQ(d.essai, c.essaiApres);
    if (c.message != nullptr) {
        EXPECT_TRUE(solutionContient(c.message)) << c.message;
    }
}

// 183 uses 15 and 20 (common divisors 1 and 5); 184 uses 16 and 20, whose field c holds a single
// number, the GCD 4. Each message is prefixed with the letter of the field at fault, for instance
// "a." when list a holds 3, even though c is right.
INSTANTIATE_TEST_SUITE_P(
    Cas, ListesAB,
    testing::Values(
        CasReponse{"e183exact", {"1;3;5;15", "1;2;4;5;10;20", "1;5"}, Tverdict::exact, 1, nullptr},
        CasReponse{"e183communIncomplet",
                   {"1;3;5;15", "1;2;4;5;10;20", "1"},
                   Tverdict::faux,
                   2,
                   "c. La liste des diviseurs communs à 15 et 20 est incomplète."},
        CasReponse{"e183communNonDiviseur",
                   {"1;3;5;15", "1;2;4;5;10;20", "1;3;5"},
                   Tverdict::faux,
                   2,
                   "c. 3 n'est pas un diviseur de 20."},
        CasReponse{"e183listeBIllisible",
                   {"1;3;5;15", "1;2;x", "1;5"},
                   Tverdict::illisible,
                   1,
                   "La liste b est incorrecte."},
        CasReponse{"e183repeteeA",
                   {"1;1;3;5;15", "1;2;4;5;10;20", "1;5"},
                   Tverdict::illisible,
                   1,
                   "Un entier ne doit pas être répété dans une liste."},
        CasReponse{"e184pgcdTropPetit",
                   {"1;2;4;8;16", "1;2;4;5;10;20", "2"},
                   Tverdict::faux,
                   2,
                   "c. 2 est bien un diviseur de 16 et 20, mais ce n'est pas le plus grand."},
        CasReponse{"e184pgcdNonDiviseur",
                   {"1;2;4;8;16", "1;2;4;5;10;20", "8"},
                   Tverdict::faux,
                   2,
                   "c. 8 n'est pas un diviseur de 20."},
        CasReponse{"e184listeANonDiviseur",
                   {"1;2;3;4;8;16", "1;2;4;5;10;20", "4"},
                   Tverdict::faux,
                   2,
                   "a. 3 n'est pas un diviseur de 16."},
        CasReponse{"e184pgcdIllisible",
                   {"1;2;4;8;16", "1;2;4;5;10;20", "4;2"},
                   Tverdict::illisible,
                   1,
                   "La réponse c est incorrecte."}),
    [](const testing::TestParamInfo<CasReponse>& i) { return std::string(i.param.nom); });

// ---- 189 : la liste c des diviseurs communs, messages nommant le PGCD ----

TEST_F(ExercicesCh04, DiviseursCommuns189NommentLePgcd) {
    // 35 * 1000 et 35 * 457 : PGCD 35.
    lancerAvecCouple(189, 35000, 15995);
    // Stops the test if the chosen pair does not give 35, since every later message names the
    // divisors of 35.
    ASSERT_EQ(nombres::pgcd(35000, 15995), 35);
    // Field a is filled with the exercise's own expected remainder text, so only field c varies
    // between the two tries.
    const std::string restes = d.reponseAttendue[1].texte();
    // The list 1;5;7 misses 35, which is wrong and costs the try.
    repondre({restes.c_str(), "35", "1;5;7"});
    EXPECT_EQ(d.codeVerdict, Tverdict::faux);
    EXPECT_TRUE(solutionContient("c. La liste des diviseurs de 35 est incomplète."));
    reessayer(d);
    // Repeating 5 is unreadable; its message names list c, unlike the single-list wording of 182.
    repondre({restes.c_str(), "35", "1;5;5;7;35"});
    EXPECT_EQ(d.codeVerdict, Tverdict::illisible);
    EXPECT_TRUE(solutionContient("Un nombre est répété dans la liste c."));
}

// ---- 188 et 192 : les champs jugés par leur genre après la liste des restes ----

struct CasChampsNombres {
    const char* nom;
    int index;
    // Texts typed into the second and third fields; the first field always gets the remainder list
    // written in the test.
    const char* b;
    const char* c;
    Tverdict verdict;
    int essaiApres;
    const char* message;
};

// Fixture for 188 and 192, where the fields after the remainder list are judged as numbers or as a
// fraction depending on the exercise.
class ChampsApresRestes : public ExercicesCh04,
                          public testing::WithParamInterface<CasChampsNombres> {};

// a = 37 * 1009 et b = 37 * 300 : PGCD 37, a/d = 1009, b/d = 300.
TEST_P(ChampsApresRestes, MessageEtEssai) {
    const CasChampsNombres& c = GetParam();
    // 37333 = 11100*3 + 4033, 11100 = 4033*2 + 3034, 4033 = 3034 + 999, 3034 = 999*3 + 37, 999 =
    // 37*27, so five divisions and GCD 37.
    lancerAvecCouple(c.index, 37333, 11100);
    const std::string restes = "4033;3034;999;37;0";
    // Guards the hard-coded remainder list: if the division count changed, the list would no
    // longer be complete.
    ASSERT_EQ(exo5ch04::nombreDivisionsEuclide(37333, 11100), 5);
    // Les attendus ont été posés avec le couple tiré : le correcteur lit le couple gardé,
    // les champs b et c leurs attendus, remis ici pour le couple choisi.
    if (c.index == 188) {
        // 188 expects the two quotients a/d = 1009 and b/d = 300 as numbers.
        d.valeurAttendue[2] = 1009;
        d.valeurAttendue[3] = 300;
    } else {
        // 192 expects the reduced fraction: its value 37333/11100 equals 1009/300, and its text is
        // the reduced form, so 2018/600, equal in value, is only badly written and keeps the try.
        d.valeurAttendue[3] = 37333.0 / 11100;
        d.reponseAttendue[3] = "1009/300";
    }
    repondre({restes.c_str(), c.b, c.c});
    EXPECT_EQ(d.codeVerdict, c.verdict);
    EXPECT_EQ(d.essai, c.essaiApres);
    if (c.message != nullptr) {
        EXPECT_TRUE(solutionContient(c.message)) << c.message;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cas, ChampsApresRestes,
    testing::Values(
        CasChampsNombres{"e188exact", 188, "1009", "300", Tverdict::exact, 1, nullptr},
        CasChampsNombres{"e188bFaux", 188, "1008", "300", Tverdict::faux, 2,
                         "La réponse b est fausse."},
        CasChampsNombres{"e188cFaux", 188, "1009", "301", Tverdict::faux, 2,
                         "La réponse c est fausse."},
        CasChampsNombres{"e188cIllisible", 188, "1009", "abc", Tverdict::illisible, 1, nullptr},
        CasChampsNombres{"e192exact", 192, "37", "1009/300", Tverdict::exact, 1, nullptr},
        CasChampsNombres{"e192cSimplifiable", 192, "37", "2018/600", Tverdict::malEcrit, 1,
                         nullptr},
        CasChampsNombres{"e192cFausse", 192, "37", "300/1009", Tverdict::faux, 2,
                         "La réponse c est fausse."},
        CasChampsNombres{"e192pgcdFaux", 192, "1", "1009/300", Tverdict::faux, 2,
                         "La réponse b est fausse : 1 n'est pas le dernier reste non nul."}),
    [](const testing::TestParamInfo<CasChampsNombres>& i) { return std::string(i.param.nom); });

// ---- 196 : l'énoncé tiré et ses attendus, sur beaucoup de graines ----

TEST_F(ExercicesCh04, PgcdRacine196ChaqueGraine) {
    // 200 seeds, each reset before lancer so a failing draw can be replayed from the seed printed
    // with the assertion.
    for (std::uint64_t graine = 1; graine <= 200; ++graine) {
        nombres::initialiserHasard(graine);
        lancer(196);
        const std::int64_t a = d.zoneEnonce->entiers[1];
        const std::int64_t b = d.zoneEnonce->entiers[2];
        // Entries 3, 8 and 9 are k, p and q with a = k*p² and b = k*q²; gcd(a, b) = k then also
        // requires p and q to share no factor. For example k = 2, p = 3, q = 2 gives a = 18, b = 8
        // and the expected text "9/4".
        const std::int64_t k = d.zoneEnonce->entiers[3];
        const std::int64_t p = d.zoneEnonce->entiers[8];
        const std::int64_t q = d.zoneEnonce->entiers[9];
        ASSERT_EQ(nombres::pgcd(a, b), k) << graine;
        ASSERT_EQ(a, k * p * p);
        ASSERT_EQ(b, k * q * q);
        // k is never a perfect square, so √a = p√k is not an integer.
        ASSERT_FALSE(nombres::estCarreParfait(static_cast<double>(k)));
        EXPECT_EQ(d.reponseAttendue[1], std::to_string(p * p) + "/" + std::to_string(q * q));
        EXPECT_NEAR(d.valeurAttendue[1], static_cast<double>(a) / static_cast<double>(b), 1e-12);
        EXPECT_NEAR(d.valeurAttendue[3],
                    std::sqrt(static_cast<double>(a)) + std::sqrt(static_cast<double>(b)), 1e-9);
        // At most four divisions, checked for every draw.
        EXPECT_LE(exo5ch04::nombreDivisionsEuclide(a, b), 4);
        // OR-accumulated over all statement lines: one line must match exactly, with a and b
        // written in groups of three digits inside the $F fraction markup.
        bool enonce = false;
        for (const std::string& t : textes(*d.zoneEnonce)) {
            enonce |= t == "b. Déterminer les nombres x tels que :  x² = $F" +
                               nombres::texteEntierTranches(a) + ";" +
                               nombres::texteEntierTranches(b) + ";";
        }
        EXPECT_TRUE(enonce) << graine;
    }
}

// ---- L'algorithme d'Euclide et les tirages ----

TEST(AlgorithmeEuclide, DivisionsEtCasDegeneres) {
    // Arguments given smaller first; the first division still has 34017 as dividend, and the last
    // has divisor 3 and remainder 0, eight divisions in all.
    const auto divisions = exo5ch04::divisionsEuclide(10395, 34017);
    ASSERT_EQ(divisions.size(), 8U);
    EXPECT_EQ(divisions.front().dividende, 34017);
    EXPECT_EQ(divisions.back().reste, 0);
    EXPECT_EQ(divisions.back().diviseur, 3);
    for (const auto& e : divisions) {
        EXPECT_EQ(e.dividende, e.diviseur * e.quotient + e.reste);
        EXPECT_LT(e.reste, e.diviseur);
    }
    // Equal numbers take one division (12 = 12*1 + 0); a zero or negative argument gives no
    // division at all.
    EXPECT_EQ(exo5ch04::nombreDivisionsEuclide(12, 12), 1);
    EXPECT_EQ(exo5ch04::nombreDivisionsEuclide(12, 0), 0);
    EXPECT_EQ(exo5ch04::nombreDivisionsEuclide(0, 0), 0);
    EXPECT_EQ(exo5ch04::nombreDivisionsEuclide(-12, 5), 0);
}

struct CasTirage {
    const char* nom;
    // One constraint set from the exercise code: half-open ranges [aMin, aMin + aPlage) and [bMin,
    // bMin + bPlage), bounds on the GCD and on the division count, and a minimum for each reduced
    // term.
    exo5ch04::ContraintesCouple contraintes;
};

class Tirages : public testing::TestWithParam<CasTirage> {};

TEST_P(Tirages, ChaqueGraineRespecteLesContraintes) {
    const exo5ch04::ContraintesCouple& c = GetParam().contraintes;
    // 1000 seeds per constraint set; ASSERT stops at the first failing seed.
    for (std::uint64_t graine = 1; graine <= 1000; ++graine) {
        nombres::initialiserHasard(graine);
        const exo5ch04::CoupleTire t = exo5ch04::tirerCouple(c);
        ASSERT_GE(t.a, c.aMin);
        ASSERT_LT(t.a, c.aMin + c.aPlage);
        ASSERT_GE(t.b, c.bMin);
        ASSERT_LT(t.b, c.bMin + c.bPlage);
        // The GCD and division count returned with the pair must equal a recomputation, not merely
        // fall inside the bounds.
        ASSERT_EQ(t.pgcd, nombres::pgcd(t.a, t.b));
        ASSERT_GE(t.pgcd, c.pgcdMin) << graine;
        ASSERT_LE(t.pgcd, c.pgcdMax) << graine;
        ASSERT_EQ(t.divisions, exo5ch04::nombreDivisionsEuclide(t.a, t.b));
        ASSERT_GE(t.divisions, c.divisionsMin) << graine;
        ASSERT_LE(t.divisions, c.divisionsMax) << graine;
        // Ni fraction réduite à 1/n, ni motif d'un seul carré.
        ASSERT_GE(t.a / t.pgcd, c.reduitMin) << graine;
        ASSERT_GE(t.b / t.pgcd, c.reduitMin) << graine;
    }
}

// The five constraint sets the exercises draw their pairs from.
INSTANTIATE_TEST_SUITE_P(
    Exercices, Tirages,
    testing::Values(CasTirage{"e187", exo5ch04::couple187}, CasTirage{"e188", exo5ch04::couple188},
                    CasTirage{"e189", exo5ch04::couple189}, CasTirage{"e193", exo5ch04::couple193},
                    CasTirage{"e195", exo5ch04::couple195}),
    [](const testing::TestParamInfo<CasTirage>& i) { return std::string(i.param.nom); });

// La fraction de 193 ne se réduit jamais à 1/n, et chaque motif de 195 a au moins deux
// carrés de chaque couleur : la réponse demande toujours un vrai calcul.
TEST_F(ExercicesCh04, TiragesDesFractionsEtDesMotifs) {
    // The seed is reset before each lancer, so 193 and 195 each start from the same random
    // sequence for a given seed.
    for (std::uint64_t graine = 1; graine <= 1000; ++graine) {
        nombres::initialiserHasard(graine);
        lancer(193);
        const std::string fraction(std::string_view(d.reponseAttendue[1]));
        // The expected answer is read as text; it must not start with "1/".
        EXPECT_NE(fraction.substr(0, 2), "1/") << "193 graine " << graine;
        nombres::initialiserHasard(graine);
        lancer(195);
        EXPECT_GE(d.valeurAttendue[2], 2) << "195 graine " << graine;
        EXPECT_GE(d.valeurAttendue[3], 2) << "195 graine " << graine;
    }
}

// ---- La figure des ensembles de nombres ----

struct CasPlaceEnsemble {
    // Row of a point test: with clair false, ensembleSous must return no value and the ensemble
    // field is not compared.
    const char* nom;
    double x;
    double y;
    bool clair;
    Ensemble ensemble;
};

class PlaceEnsemble : public testing::TestWithParam<CasPlaceEnsemble> {};

TEST_P(PlaceEnsemble, EnsembleSousLePoint) {
    const CasPlaceEnsemble& c = GetParam();
    // Returns an optional set: empty on a frontier, within a margin of an edge, outside the real
    // numbers, far away or at NaN.
    const auto e = exo5ch04::ensembleSous(c.x, c.y);
    ASSERT_EQ(e.has_value(), c.clair);
    if (c.clair) {
        EXPECT_EQ(*e, c.ensemble);
    }
}

constexpr double nan = std::numeric_limits<double>::quiet_NaN();

// The margin lies between 1.6 (far enough, integers) and 1.7 (too close to the edge of the
// integers).
INSTANTIATE_TEST_SUITE_P(
    Cas, PlaceEnsemble,
    testing::Values(CasPlaceEnsemble{"entier", -1, 0, true, Ensemble::entiers},
                    CasPlaceEnsemble{"decimal", 2.6, 0, true, Ensemble::decimaux},
                    CasPlaceEnsemble{"rationnel", 4.2, 0, true, Ensemble::rationnels},
                    CasPlaceEnsemble{"rationnelAGauche", -5.8, 0, true, Ensemble::rationnels},
                    CasPlaceEnsemble{"irrationnel", 7, 0, true, Ensemble::irrationnels},
                    CasPlaceEnsemble{"surLaFrontiere", 5.1, 0, false, Ensemble::entiers},
                    CasPlaceEnsemble{"presDuBordDesEntiers", 1.7, 0, false, Ensemble::entiers},
                    CasPlaceEnsemble{"justeAssezLoin", 1.6, 0, true, Ensemble::entiers},
                    CasPlaceEnsemble{"presDuBordDesDecimaux", 0, 2.1, false, Ensemble::entiers},
                    CasPlaceEnsemble{"horsDesReels", -8.6, 0, false, Ensemble::entiers},
                    CasPlaceEnsemble{"tresLoin", 1e300, -1e300, false, Ensemble::entiers},
                    CasPlaceEnsemble{"pasUnNombre", nan, 0, false, Ensemble::entiers}),
    [](const testing::TestParamInfo<CasPlaceEnsemble>& i) { return std::string(i.param.nom); });

// 179 : -7, 2,5, 1/3, √2, 12/4, π, dans les points n1 à n6.
TEST_F(ExercicesCh04, Ensembles179) {
    // Exercise 179: -7, 2,5, 1/3, √2, 12/4 and π are points n1 to n6.
    lancer(179);
    TzoneAffichage& z = *d.zoneFigure;
    // Au départ, aucun point n'est dans un ensemble : la réponse n'est pas jugée.
    validerReponse(d);
    // With no point placed in any set, the answer is unreadable, the try is not counted and the
    // first number, -7, is named.
    EXPECT_EQ(d.codeVerdict, Tverdict::illisible);
    EXPECT_EQ(d.essai, 1);
    EXPECT_TRUE(solutionContient("La position du point associé au nombre -7 n'est pas claire."));

    const struct {
        const char* nom;
        double x, y;
    } justes[] = {{"n1", -2.8, 0.5}, {"n2", -4.6, 0.5}, {"n3", 4.2, 0},
                  {"n4", 7, 1},      {"n5", -0.9, 0.5}, {"n6", 7, -1}};
    // reessayer reopens the question before the points are placed.
    reessayer(d);
    for (const auto& p : justes) {
        placerPoint(z, p.nom, p.x, p.y);
    }
    // 12/4 parmi les décimaux non entiers.
    placerPoint(z, "n5", 2.6, 0);
    validerReponse(d);
    EXPECT_EQ(d.codeVerdict, Tverdict::faux);
    EXPECT_TRUE(solutionContient("Le nombre $F12;4; n'est pas un nombre décimal non entier."));

    reessayer(d);
    // Moving n5 back into the integers makes the whole figure exact.
    placerPoint(z, "n5", -0.9, 0.5);
    validerReponse(d);
    EXPECT_EQ(d.codeVerdict, Tverdict::exact);
    // Expected points written as 3 - 2 + 1, which is 2, after one wrong try.
    EXPECT_EQ(d.points, 3 - 2 + 1);
}

// Each case relaunches 180 so that points start unplaced, puts every number in its correct set,
// then moves a single point and expects the message naming it.
TEST_F(ExercicesCh04, Ensembles180MessagesDesEnsembles) {
    lancer(180);
    TzoneAffichage& z = *d.zoneFigure;
    // √16, 7/4, 10/3, -√5, 0,333, -8/2 : tous justes, sauf un nombre déplacé par cas.
    const struct {
        const char* nom;
        double x, y;
    } justes[] = {{"n1", -2.8, 0.5}, {"n2", -4.6, 0.5}, {"n3", 4.2, 0},
                  {"n4", 7, 1},      {"n5", 2.6, 0},    {"n6", -0.9, -0.9}};
    const struct {
        const char* nom;
        double x, y;
        const char* message;
    } cas[] = {{"n1", 7, -1, "Le nombre $416$4 n'est pas un nombre irrationnel."},
               {"n2", 4.2, -1, "Le nombre $F7;4; n'est pas un nombre rationnel non décimal."},
               {"n4", -1, -1, "Le nombre -$45$4 n'est pas un nombre entier."}};
    for (const auto& c : cas) {
        // The figure zone is read again from d after each lancer rather than through the reference
        // z taken before the loop.
        lancer(180);
        for (const auto& p : justes) {
            placerPoint(*d.zoneFigure, p.nom, p.x, p.y);
        }
        placerPoint(*d.zoneFigure, c.nom, c.x, c.y);
        validerReponse(d);
        EXPECT_EQ(d.codeVerdict, Tverdict::faux) << c.message;
        EXPECT_TRUE(solutionContient(c.message)) << c.message;
    }
    (void)z;
}

} // namespace
