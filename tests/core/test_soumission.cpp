/*
 * Tests how an exercise takes, judges and scores answers, driving the core through the
 * SoumissionEssai fixture. The fixture's shared state is the common data `d`, the fake `controles`
 * and a scripted `plateforme` that logs each call in `journal` and replays queued yes/no replies.
 * Each test first calls lancerExercice, then answers through repondre or validerReponse. After an
 * answer that leaves the question open, reessayer or BoutonReessayerClick must reopen it before
 * the next answer. Parameterised suites cover points per attempt, how a verdict ends a question,
 * and the messages and refocused field; the plain tests walk solution, series, timer, choice and
 * diagram flows.
 */
#include "analysis/jugement/verdict.h"
#include "core/controles/barreetat.h"
#include "core/controles/bouton.h"
#include "core/controles/champsaisie.h"
#include "core/controles/classeur.h"
#include "core/controles/libelle.h"
#include "core/controles/minuterie.h"
#include "core/exercice/exercice.h"
#include "core/exercice/soumission.h"
#include "display/tableaux/objetdiagramme.h"
#include "display/zones/objettexte.h"
#include "display/zones/zoneaffichage.h"
#include "tests/core/soumissionessai.h"
#include "tests/core/uniteessai.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace {

using Appel = TplateformeScriptee::Appel;

// Points d'une question à un champ selon le barème et le nombre de réponses fausses avant
// la bonne.
struct CasPoints {
    // Test name suffix, returned by the naming lambda of the instantiation.
    const char* nom;
    // Exercise index handed to lancerExercice.
    int index;
    // How many wrong answers "0" come before the right answer "12".
    int fausses;
    // Points expected once "12" is accepted.
    int points;
};

// Fixture that gets a CasPoints through GetParam on top of the usual submission setup.
class PointsParEssai : public SoumissionEssai, public testing::WithParamInterface<CasPoints> {};

// Each wrong answer must leave the question open so reessayer can reopen it. On this first
// question of a fresh exercise the series score equals the question's points, and the points
// possible equal the question's bareme.
TEST_P(PointsParEssai, UnChamp) {
    const CasPoints& cas = GetParam();
    lancerExercice(d, cas.index);
    for (int i = 0; i < cas.fausses; ++i) {
        repondre({"0"});
        ASSERT_FALSE(d.questionTerminee);
        reessayer(d);
    }
    repondre({"12"});
    ASSERT_TRUE(d.questionTerminee);
    EXPECT_EQ(d.codeVerdict, Tverdict::exact);
    EXPECT_EQ(d.points, cas.points);
    EXPECT_EQ(d.scoreSerie, cas.points);
    EXPECT_EQ(d.pointsPossibles, d.bareme);
    // The score label is padded with 24 leading spaces and uses a non-breaking space before the
    // colon, then shows points over bareme.
    EXPECT_EQ(controles.ZoneScoreExercice.texte,
              "                        Score\u00A0: " + std::to_string(cas.points) + " / " +
                  std::to_string(d.bareme));
}

// Worked points: with bareme 3 the answers score 3, then 1, then a negative value clamped to 0.
// Bareme 2 scores 2, then 0, and bareme 1 scores 1, then 0, so in each of these cases a later
// attempt loses 2 points.
INSTANTIATE_TEST_SUITE_P(
    Baremes, PointsParEssai,
    testing::Values(CasPoints{"bareme3_premier", uniteessai::bareme3, 0, 3},
                    CasPoints{"bareme3_deuxieme", uniteessai::bareme3, 1, 1},
                    CasPoints{"bareme3_troisieme_negatif_ramene_a_0", uniteessai::bareme3, 2, 0},
                    CasPoints{"bareme2_premier", uniteessai::bareme2, 0, 2},
                    CasPoints{"bareme2_deuxieme", uniteessai::bareme2, 1, 0},
                    CasPoints{"bareme1_premier", uniteessai::serieUnChamp, 0, 1},
                    CasPoints{"bareme1_deuxieme", uniteessai::serieUnChamp, 1, 0}),
    [](const auto& info) { return std::string(info.param.nom); });

// La fin d'une question selon le verdict, la notation, le barème et l'essai : points,
// question finie ou non, essai compté ou non.
struct CasConclusion {
    const char* nom;
    Tverdict verdict;
    Tnotation notation;
    // Bareme written into `d` before concluding.
    int bareme;
    // Attempt number set in `d` before concluding.
    int essai;
    // Whether the question must end after conclureQuestion.
    bool terminee;
    // Points expected, checked only when the question ends.
    int points;
    // Attempt number expected after concluding: one less than `essai` when the verdict does not
    // count.
    int essaiApres;
};

class Conclusion : public SoumissionEssai, public testing::WithParamInterface<CasConclusion> {};

// Calls conclureQuestion directly, without any submitted text, to isolate how verdict, notation,
// bareme and attempt decide the outcome.
TEST_P(Conclusion, PointsEtFin) {
    const CasConclusion& c = GetParam();
    d.bareme = c.bareme;
    d.essai = c.essai;
    // Sentinel value: a question that stays open must leave it untouched.
    d.points = -7;
    conclureQuestion(d, c.verdict, c.notation);
    EXPECT_EQ(d.codeVerdict, c.verdict);
    EXPECT_EQ(d.questionTerminee, c.terminee);
    EXPECT_EQ(d.points, c.terminee ? c.points : -7) << "une question ouverte garde ses points";
    EXPECT_EQ(d.essai, c.essaiApres);
    // Only a wrong verdict plays a sound; exact, unreadable and badly written verdicts play none.
    EXPECT_EQ(plateforme.nombre(Appel::JouerSon), c.verdict == Tverdict::faux ? 1 : 0);
}

// Worked numbers. premierEssai with bareme 2 gives 2 on attempt 1 and 0 on attempt 2.
// deuxPointsParEssai with bareme 6 on attempt 3 gives 6-2-2=2. pointParEssai with bareme 3 on
// attempt 2 gives 3-1=2. essaiUnique ends the question even when wrong, with 0. illisible and
// malEcrit leave it open and drop the attempt by one (2→1, 1→0).
INSTANTIATE_TEST_SUITE_P(
    Notations, Conclusion,
    testing::Values(CasConclusion{"premierEssai_b2_e1", Tverdict::exact, Tnotation::premierEssai, 2,
                                  1, true, 2, 1},
                    CasConclusion{"premierEssai_b2_e2", Tverdict::exact, Tnotation::premierEssai, 2,
                                  2, true, 0, 2},
                    CasConclusion{"deuxParEssai_b6_e3", Tverdict::exact,
                                  Tnotation::deuxPointsParEssai, 6, 3, true, 2, 3},
                    CasConclusion{"pointParEssai_b3_e2", Tverdict::exact, Tnotation::pointParEssai,
                                  3, 2, true, 2, 2},
                    CasConclusion{"essaiUnique_exact", Tverdict::exact, Tnotation::essaiUnique, 4,
                                  1, true, 4, 1},
                    CasConclusion{"essaiUnique_faux_termine", Tverdict::faux,
                                  Tnotation::essaiUnique, 4, 1, true, 0, 1},
                    CasConclusion{"faux_reste_ouvert", Tverdict::faux, Tnotation::pointParEssai, 3,
                                  2, false, 0, 2},
                    CasConclusion{"illisible_non_compte", Tverdict::illisible,
                                  Tnotation::deuxPointsParEssai, 3, 2, false, 0, 1},
                    CasConclusion{"malEcrit_non_compte", Tverdict::malEcrit,
                                  Tnotation::premierEssai, 3, 1, false, 0, 0}),
    [](const auto& info) { return std::string(info.param.nom); });

using Soumission = SoumissionEssai;

// Verdict 6 (unreadable) and verdict 9 (badly written) are both submitted before the exact answer,
// and neither may raise the attempt count or play a sound.
TEST_F(Soumission, VerdictsSixEtNeufNeComptentPas) {
    lancerExercice(d, uniteessai::bareme3);
    // Not readable as an answer: the field turns read-only and only Réessayer is offered.
    controles.Edit1.texte = "?x";
    BoutonCorrectionClick(d);
    EXPECT_EQ(d.essai, 1);
    EXPECT_EQ(textesSolution(), std::vector<std::string>{"La réponse n'a pas été comprise."});
    EXPECT_TRUE(controles.BoutonReessayer.visible);
    EXPECT_TRUE(controles.Edit1.lectureSeule);
    BoutonReessayerClick(d);
    EXPECT_FALSE(controles.Edit1.lectureSeule);
    EXPECT_FALSE(controles.BoutonReessayer.visible);
    EXPECT_TRUE(controles.BoutonCorrection.visible);
    EXPECT_TRUE(textesSolution().empty()) << "la solution est effacée";
    // "24/2" is read as 12 but judged malEcrit, because the value is right while the form is not.
    repondre({"24/2"});
    EXPECT_EQ(d.codeVerdict, Tverdict::malEcrit);
    EXPECT_EQ(d.valeurDonnee[1], 12) << "le nombre lu est gardé";
    EXPECT_EQ(d.essai, 1);
    reessayer(d);
    repondre({"12"});
    // Bareme 3 gives its full 3 points because neither refused submission counted as an attempt.
    EXPECT_EQ(d.points, 3) << "toujours au premier essai compté";
    EXPECT_EQ(plateforme.nombre(Appel::JouerSon), 0) << "aucune réponse fausse";
}

// A field holding only spaces blocks the submission before any judging: no attempt is counted, no
// text is shown, and focus goes to that blank field.
TEST_F(Soumission, ChampVideRefuseSansRienCompter) {
    lancerExercice(d, uniteessai::troisChamps);
    repondre({"1", "  ", "3"});
    EXPECT_EQ(d.essai, 1);
    EXPECT_FALSE(controles.BoutonReessayer.visible);
    EXPECT_TRUE(controles.BoutonCorrection.visible);
    EXPECT_TRUE(textesSolution().empty());
    EXPECT_TRUE(controles.Edit2.focus);
    EXPECT_FALSE(controles.Edit1.lectureSeule);
    EXPECT_EQ(uniteessai::champsJuges(d), 0);
}

// Trace for field a: 3 spaces plus 300 two-byte "é" are cut to 120 characters, which is 3 spaces
// plus 117 "é". The leading spaces are then removed, leaving 117×2 = 234 bytes.
TEST_F(Soumission, ReponsesCoupeesEtNettoyees) {
    lancerExercice(d, uniteessai::troisChamps);
    std::string longue;
    for (int i = 0; i < 300; ++i) {
        longue += "é";
    }
    controles.Edit1.texte = "   " + longue;
    // The length argument makes the string exactly these 6 bytes; they must come back byte for
    // byte.
    controles.Edit2.texte = std::string("\xff\xfe 2 \xc3", 6);
    controles.Edit3.texte = " 3  ";
    validerReponse(d);
    EXPECT_EQ(d.reponseDonnee[1].texte(), longue.substr(0, 2 * 117))
        << "120 caractères, puis les espaces de tête retirés";
    EXPECT_EQ(d.reponseDonnee[2].texte(), std::string("\xff\xfe 2 \xc3", 6));
    EXPECT_EQ(d.reponseDonnee[3].texte(), "3");
    // Only field a is reported: judging stops at the first unreadable field, so field c's trimmed
    // "3" is never judged here.
    EXPECT_EQ(textesSolution(),
              std::vector<std::string>{"La réponse  $ga$N  n'a pas été comprise."});
}

// When an empty answer is expected, a blank field counts as exact instead of being refused, and
// bareme 1 gives 1 point.
TEST_F(Soumission, ReponseVidePermise) {
    lancerExercice(d, uniteessai::videPermis);
    repondre({"  "});
    EXPECT_TRUE(d.questionTerminee);
    EXPECT_EQ(d.points, 1);
    EXPECT_EQ(d.verdictsChamps[1], Tverdict::exact) << "vide attendu, vide donné : exacte";
    EXPECT_EQ(textesSolution(), std::vector<std::string>{"La réponse est 12."})
        << "ni refus ni message, la solution seule";

    // The same exercise launched again takes a non-empty answer as wrong and keeps the question
    // open.
    lancerExercice(d, uniteessai::videPermis);
    repondre({"4"});
    EXPECT_FALSE(d.questionTerminee);
    EXPECT_EQ(d.codeVerdict, Tverdict::faux);
}

// Attempt 1 is wrong. The "2/2" submission is malEcrit and leaves the attempt at 2, so the final
// exact answer is scored as the second counted attempt.
TEST_F(Soumission, DeuxChampsExactAuDeuxiemeEssaiCompte) {
    lancerExercice(d, uniteessai::deuxChamps);
    repondre({"1", "5"});
    reessayer(d);
    repondre({"2/2", "2"});
    EXPECT_EQ(d.essai, 2) << "le verdict 9 ne compte pas";
    reessayer(d);
    // Focus returns to field a, the one judged badly written, even though b was exact.
    EXPECT_TRUE(controles.Edit1.focus) << "reprise sur le champ a";
    repondre({"1", "2"});
    EXPECT_EQ(d.points, 2);
}

struct CasMessages {
    const char* nom;
    int index;
    // Texts typed into fields a, b, c in order.
    std::vector<const char*> reponses;
    // Solution lines expected after validerReponse, in order.
    std::vector<std::string> messages;
    // Field number that must hold focus after reessayer.
    int champRepris;
};

class MessagesEtReprise : public SoumissionEssai,
                          public testing::WithParamInterface<CasMessages> {};

TEST_P(MessagesEtReprise, ChampsFaux) {
    const CasMessages& cas = GetParam();
    lancerExercice(d, cas.index);
    for (std::size_t k = 0; k < cas.reponses.size(); ++k) {
        // champReponse takes a 1-based field number, hence k + 1.
        champReponse(d, static_cast<int>(k) + 1)->texte = cas.reponses[k];
    }
    validerReponse(d);
    EXPECT_EQ(textesSolution(), cas.messages);
    reessayer(d);
    EXPECT_TRUE(champReponse(d, cas.champRepris)->focus);
    // Retrying keeps the typed texts so the student can correct them.
    EXPECT_EQ(controles.Edit1.texte, cas.reponses[0]) << "les textes restent";
}

// With three fields, retry goes to the first wrong field. With two fields and a wrong b, retry
// returns to a. A malEcrit field adds the line "Réponse simplifiable" before its own message. In
// the premierFaux unit both fields are "0" but only a is reported.
INSTANTIATE_TEST_SUITE_P(
    Champs, MessagesEtReprise,
    testing::Values(
        CasMessages{"trois_b_faux",
                    uniteessai::troisChamps,
                    {"1", "0", "3"},
                    {"La réponse b est fausse."},
                    2},
        CasMessages{"trois_a_c_faux",
                    uniteessai::troisChamps,
                    {"0", "2", "0"},
                    {"La réponse a est fausse.", "La réponse c est fausse."},
                    1},
        CasMessages{"trois_c_neuf_seul",
                    uniteessai::troisChamps,
                    {"1", "2", "6/2"},
                    {"Réponse simplifiable", "La réponse  $gc$N  peut être simplifiée."},
                    3},
        CasMessages{"deux_b_faux_reprise_a",
                    uniteessai::deuxChamps,
                    {"1", "0"},
                    {"La réponse b est fausse."},
                    1},
        CasMessages{"deux_a_neuf_b_exact",
                    uniteessai::deuxChamps,
                    {"2/2", "2"},
                    {"Réponse simplifiable", "La réponse  $ga$N  peut être simplifiée."},
                    1},
        CasMessages{"deux_b_illisible",
                    uniteessai::deuxChamps,
                    {"1", "?"},
                    {"La réponse  $gb$N  n'a pas été comprise."},
                    2},
        CasMessages{"premier_faux_seulement",
                    uniteessai::premierFaux,
                    {"0", "0"},
                    {"La réponse a est fausse."},
                    1}),
    [](const auto& info) { return std::string(info.param.nom); });

// Three unreadable fields: judging halts after field a, so exactly one refusal beep sounds and the
// attempt stays at 1.
TEST_F(Soumission, IllisibleArreteLeJugement) {
    lancerExercice(d, uniteessai::troisChamps);
    repondre({"?", "?", "?"});
    EXPECT_EQ(uniteessai::champsJuges(d), 1) << "les champs suivants ne sont pas jugés";
    EXPECT_EQ(textesSolution(),
              std::vector<std::string>{"La réponse  $ga$N  n'a pas été comprise."});
    EXPECT_EQ(plateforme.nombre(Appel::Bip), 1) << "un seul refus";
    EXPECT_EQ(d.essai, 1);
}

// Le jugement des champs sans conclure, celui des correcteurs qui jugent des champs après une
// figure : l'essai, le verdict de la question et sa fin restent ; à un champ, aucune ligne
// « La réponse a est fausse. » ; la reprise va au premier champ faux, même à deux champs
// ou plus (la reprise sur le champ a est celle de la conclusion standard).
TEST_F(Soumission, JugerChampsSansConclure) {
    struct Cas {
        const char* nom;
        std::vector<std::string> reponses;
        // Field count passed to jugerChamps; the first case judges only field a.
        int n;
        Tverdict verdict;
        std::vector<std::string> messages;
        // Field expected in champAReprendre; 0 means the case does not check it.
        int reprise;
    };
    // Judging a single field gives no "La réponse a est fausse." line, while judging all three
    // lists every wrong field.
    const Cas cas[] = {
        {"unChampFaux", {"0", "2", "3"}, 1, Tverdict::faux, {}, 1},
        {"troisExacts", {"1", "2", "3"}, 3, Tverdict::exact, {}, 0},
        {"bEtCFaux",
         {"1", "0", "0"},
         3,
         Tverdict::faux,
         {"La réponse b est fausse.", "La réponse c est fausse."},
         2},
        {"bIllisible",
         {"1", "?", "0"},
         3,
         Tverdict::illisible,
         {"La réponse  $gb$N  n'a pas été comprise."},
         2},
        {"cMalEcrit",
         {"1", "2", "6/2"},
         3,
         Tverdict::malEcrit,
         {"Réponse simplifiable", "La réponse  $gc$N  peut être simplifiée."},
         3},
    };
    // `avant` records the verdict of the freshly posed question, which jugerChamps must never
    // overwrite.
    lancerExercice(d, uniteessai::troisChamps);
    const Tverdict avant = d.codeVerdict;
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        // Clears the solution zone so each case sees only its own messages.
        effacerSolution(d);
        for (int k = 1; k <= 3; ++k) {
            d.reponseDonnee[k] = c.reponses[static_cast<std::size_t>(k - 1)];
        }
        // Reset so a stale value from the previous case cannot pass the check.
        d.champAReprendre = 0;
        EXPECT_EQ(jugerChamps(d, c.n), c.verdict);
        EXPECT_EQ(textesSolution(), c.messages);
        if (c.reprise != 0) {
            EXPECT_EQ(d.champAReprendre, c.reprise);
        }
        EXPECT_EQ(d.essai, 1);
        EXPECT_EQ(d.codeVerdict, avant);
        EXPECT_FALSE(d.questionTerminee);
    }
}

// The solution button starts hidden and appears only after the third wrong answer. Each wrong
// answer ends by redrawing a zone and focusing Réessayer.
TEST_F(Soumission, BoutonSolutionApresLaTroisiemeReponseFausse) {
    lancerExercice(d, uniteessai::bareme3);
    BoutonSolutionClick(d);
    EXPECT_FALSE(d.questionTerminee) << "solution non permise : clic ignoré";
    for (int essai = 1; essai <= 3; ++essai) {
        repondre({"0"});
        EXPECT_EQ(controles.BoutonSolution.visible, essai >= 3) << essai;
        EXPECT_EQ(plateforme.journal.back().genre, Appel::RedessinerZone);
        EXPECT_TRUE(controles.BoutonReessayer.focus);
        if (essai < 3) {
            reessayer(d);
        }
    }
    EXPECT_EQ(plateforme.nombre(Appel::JouerSon), 3);
    // The first call the platform records after launching is the timer stop.
    EXPECT_EQ(plateforme.journal[0].genre, Appel::ArreterMinuterie);

    // Now allowed: the question ends with 0 points and counts one solution request. The 3 possible
    // points stay counted, and the exercise counts as treated.
    BoutonSolutionClick(d);
    EXPECT_TRUE(d.questionTerminee);
    EXPECT_EQ(d.points, 0);
    EXPECT_EQ(d.solutionsDemandees, 1);
    EXPECT_EQ(d.pointsPossibles, 3);
    EXPECT_FALSE(controles.BoutonSolution.visible);
    EXPECT_FALSE(controles.BoutonReessayer.visible);
    EXPECT_TRUE(controles.BoutonSommaire.visible);
    EXPECT_EQ(textesSolution(), std::vector<std::string>{"La réponse est 12."});
    EXPECT_EQ(d.exercicesTraites, 1);
}

// Titles are padded with 18 spaces and carry "(question/series size)". After each answer the timer
// starts a beat during which Suite and Sommaire clicks are ignored; TimerTimer ends the beat by
// stopping the timer and zeroing delaiBoutons.
TEST_F(Soumission, SerieAvecDelaiDUnBattement) {
    lancerExercice(d, uniteessai::serieUnChamp);
    EXPECT_EQ(controles.LabelTitreExercice.texte, std::string(18, ' ') + "Un champ (1/3)");
    EXPECT_EQ(controles.LabelChapitreExercice.texte, "1. Calcul littéral - Identités remarquables");
    EXPECT_EQ(controles.ZoneScoreExercice.texte, "                        Score\u00A0: ");
    EXPECT_TRUE(controles.Edit1.focus);
    EXPECT_EQ(d.PageControle->pageActive, Onglet::Exercices);

    repondre({"12"});
    EXPECT_TRUE(controles.BoutonSuite.visible);
    EXPECT_FALSE(controles.BoutonSommaire.visible);
    EXPECT_TRUE(controles.BoutonSuite.focus);
    EXPECT_TRUE(controles.Timer.actif);
    EXPECT_TRUE(d.exerciceEnCours);
    BoutonSuiteClick(d);
    EXPECT_EQ(d.numeroQuestion, 1) << "clic pendant le premier battement ignoré";
    TimerTimer(d);
    EXPECT_FALSE(controles.Timer.actif);
    EXPECT_EQ(d.delaiBoutons, 0);
    BoutonSuiteClick(d);
    EXPECT_EQ(d.numeroQuestion, 2);
    EXPECT_EQ(controles.LabelTitreExercice.texte, std::string(18, ' ') + "Un champ (2/3)");

    repondre({"13"});
    // Without this beat the Enter key below would be ignored like a click.
    TimerTimer(d);
    EditKeyDown(d, 1, toucheEntree); // Entrée sur une question terminée : la suivante
    EXPECT_EQ(d.numeroQuestion, 3);
    repondre({"14"});
    EXPECT_TRUE(controles.BoutonSommaire.visible);
    EXPECT_FALSE(controles.BoutonSuite.visible);
    EXPECT_FALSE(d.exerciceEnCours);
    EXPECT_EQ(d.exercicesTraites, 1);
    EXPECT_EQ(d.scoreSerie, 3);
    EXPECT_EQ(d.scoreSerieMax, 3);
    // Three questions at 1 point each: the score reads 3 / 3.
    EXPECT_EQ(controles.ZoneScoreExercice.texte, "                        Score\u00A0: 3 / 3");

    BoutonSommaireClick(d);
    EXPECT_EQ(d.PageControle->pageActive, Onglet::Exercices) << "encore dans le battement";
    TimerTimer(d);
    // The second beat finds no pending delay and changes nothing.
    TimerTimer(d); // sans délai, un battement ne fait rien
    BoutonSommaireClick(d);
    EXPECT_EQ(d.PageControle->pageActive, Onglet::Sommaire);
    EXPECT_TRUE(controles.ArbreChoixExercice.focus);

    lancerExercice(d, uniteessai::bareme3);
    // A finished series no longer counts as running, so switching exercise asks nothing.
    EXPECT_EQ(plateforme.nombre(Appel::Question), 0) << "série finie : rien à confirmer";
}

// Suite et Sommaire n'agissent que montrés : un appui sur l'un d'eux caché (le clavier d'une
// question qui n'est pas finie, ou après la dernière question) ne passe aucune question et
// ne fait jamais dépasser la taille de la série.
TEST_F(Soumission, SuiteEtSommaireCachesNeFontRien) {
    lancerExercice(d, uniteessai::serieUnChamp);
    BoutonSuiteClick(d);
    EXPECT_EQ(d.numeroQuestion, 1) << "question ouverte : Suite est caché";
    // Each answer is followed by a beat and a Suite click. The third click finds Suite hidden,
    // because the last question shows Sommaire instead.
    for (const char* reponse : {"12", "13", "14"}) {
        repondre({reponse});
        TimerTimer(d);
        BoutonSuiteClick(d);
    }
    EXPECT_EQ(d.numeroQuestion, 3);
    EXPECT_TRUE(d.questionTerminee);
    // Repeated Suite presses and submissions on the finished last question must not move past
    // question 3.
    for (int appui = 0; appui < 3; ++appui) {
        BoutonSuiteClick(d);
        validerReponse(d);
    }
    EXPECT_EQ(d.numeroQuestion, 3) << "jamais au-delà de la série";
    EXPECT_EQ(controles.LabelTitreExercice.texte, std::string(18, ' ') + "Un champ (3/3)");

    lancerExercice(d, uniteessai::bareme3);
    // Forced to Exercices so a Sommaire click that acted would show up as a page change.
    d.PageControle->pageActive = Onglet::Exercices;
    BoutonSommaireClick(d);
    EXPECT_EQ(d.PageControle->pageActive, Onglet::Exercices) << "Sommaire caché";
}

// Une question sans champ donne le focus au bouton Correction, à l'ouverture comme après
// Réessayer : aucun contrôle caché ne le garde.
TEST_F(Soumission, SansChampLeFocusVaACorrection) {
    lancerExercice(d, uniteessai::serieUnChamp);
    repondre({"12"});
    ASSERT_TRUE(controles.BoutonSuite.focus);
    // Answers the confirmation asked because the series had started.
    plateforme.reponsesOuiNon = {true}; // la série commencée est abandonnée
    lancerExercice(d, uniteessai::casesMultiples);
    ASSERT_EQ(d.numeroExercice, uniteessai::casesMultiples);
    EXPECT_TRUE(controles.BoutonCorrection.focus);
    EXPECT_FALSE(controles.BoutonSuite.focus);
    validerReponse(d);
    ASSERT_TRUE(controles.BoutonReessayer.focus);
    reessayer(d);
    EXPECT_TRUE(controles.BoutonCorrection.focus);
}

TEST_F(Soumission, AbandonDUneSerieDemandeConfirmation) {
    lancerExercice(d, uniteessai::serieUnChamp);
    // Replies are used in order: No to the first confirmation, Yes to the second.
    plateforme.reponsesOuiNon = {false, true};
    lancerExercice(d, uniteessai::bareme3);
    ASSERT_EQ(plateforme.nombre(Appel::Question), 1);
    EXPECT_EQ(plateforme.journal.back().detail,
              "Confirmation|Voulez-vous vraiment abandonner\r\nl'exercice en cours\u00A0?");
    EXPECT_EQ(d.numeroExercice, uniteessai::serieUnChamp) << "Non : rien ne change";
    lancerExercice(d, uniteessai::bareme3);
    EXPECT_EQ(d.numeroExercice, uniteessai::bareme3);
    // Both launches that took effect count as approached: the series, then bareme3.
    EXPECT_EQ(d.exercicesAbordes, 2);
    EXPECT_EQ(d.exercicesTraites, 0) << "la série abandonnée n'est pas traitée";
}

TEST_F(Soumission, LArbreMontreLExerciceEtReplieLesAutresChapitres) {
    // Unfolds two tree nodes that launching an exercise of another chapter must fold back.
    controles.ArbreChoixExercice.deplier(63);
    controles.ArbreChoixExercice.deplier(123);
    lancerExercice(d, uniteessai::deuxChamps);
    EXPECT_EQ(controles.ArbreChoixExercice.selection, uniteessai::deuxChamps);
    EXPECT_TRUE(controles.ArbreChoixExercice.estDeplie(0));
    EXPECT_FALSE(controles.ArbreChoixExercice.estDeplie(63));
    EXPECT_FALSE(controles.ArbreChoixExercice.estDeplie(123));
    // codeChapitre is checked as 2 for this exercise, while only node 0 stays unfolded.
    EXPECT_EQ(d.codeChapitre, 2);
}

TEST_F(Soumission, ExerciceSansEnonceNiCorrecteur) {
    // The checked values are codeChapitre 4 and no fields, with the chapter label starting "3.".
    lancerExercice(d, 130); // chapitre 3, aucune unité inscrite
    EXPECT_EQ(d.codeChapitre, 4);
    EXPECT_EQ(d.nombreChamps, 0);
    EXPECT_FALSE(controles.Edit1.visible);
    EXPECT_EQ(controles.LabelChapitreExercice.texte, "3. Calculs sur les racines carrées");
    // Indices outside the tree (-1 and 605) leave the current exercise in place.
    lancerExercice(d, -1);
    lancerExercice(d, 605);
    EXPECT_EQ(d.numeroExercice, 130) << "indices hors de l'arbre ignorés";
}

// The down and up arrows move focus between fields and stop at the first and last field.
TEST_F(Soumission, FlechesEntreLesChamps) {
    lancerExercice(d, uniteessai::deuxChamps);
    EditKeyDown(d, 1, toucheBas);
    EXPECT_TRUE(controles.Edit2.focus);
    EditKeyDown(d, 2, toucheBas);
    EXPECT_TRUE(controles.Edit2.focus) << "pas de troisième champ";
    EditKeyDown(d, 2, toucheHaut);
    EXPECT_TRUE(controles.Edit1.focus);
    EditKeyDown(d, 1, toucheHaut);
    EXPECT_TRUE(controles.Edit1.focus);
}

// Each click toggles a box. The attempt with boxes 2 and 5 ticks, box 4 having been unticked, is
// exact; as bareme 1's second attempt it scores 0. After the end, clicks no longer change boxes.
TEST_F(Soumission, CasesAChoixMultiple) {
    lancerExercice(d, uniteessai::casesMultiples);
    cliquerCase(2);
    cliquerCase(4);
    cliquerCase(4); // désélectionnée
    validerReponse(d);
    EXPECT_FALSE(d.questionTerminee) << "il manque la case 5";
    EXPECT_TRUE(d.casesChoisies.test(2));
    EXPECT_FALSE(d.casesChoisies.test(4));
    reessayer(d);
    cliquerCase(5);
    validerReponse(d);
    EXPECT_TRUE(d.questionTerminee);
    EXPECT_EQ(d.points, 0) << "barème 1, deuxième essai";
    cliquerCase(1);
    EXPECT_FALSE(d.cases[1].choisie) << "question terminée : plus de choix";
}

// Le choix multiple jugé par le noyau : la première case mal choisie (ou oubliée) donne son
// explication à sa ligne de la solution ; les cases justes finissent la question.
TEST_F(Soumission, CasesMultiplesJugeesParLeNoyau) {
    lancerExercice(d, uniteessai::casesMultiples);
    // Explanations are indexed by box number.
    d.explicationsCases[4] = "La case 4 est fausse.";
    d.explicationsCases[5] = "La case 5 est juste.";
    // Solution line where the box explanation must be drawn.
    d.ligneExplicationCases = 6;
    const auto textesSolution = [this] {
        std::vector<std::pair<std::string, double>> t;
        for (const auto& objet : d.zoneSolution->objets) {
            if (const auto* texte = dynamic_cast<const Ttexte*>(objet.get())) {
                t.emplace_back(texte->texte, texte->y / 18);
            }
        }
        return t;
    };
    d.casesChoisies.set(2);
    d.casesChoisies.set(4);
    verifierCasesMultiples(d);
    EXPECT_EQ(d.codeVerdict, Tverdict::faux);
    EXPECT_FALSE(d.questionTerminee);
    const auto t = textesSolution();
    EXPECT_NE(
        std::find(t.begin(), t.end(), std::pair<std::string, double>{"La case 4 est fausse.", 6}),
        t.end());

    reessayer(d);
    // Only box 2 is chosen: the forgotten box 5 gets its explanation instead.
    d.casesChoisies.reset();
    d.casesChoisies.set(2);
    verifierCasesMultiples(d);
    const auto oubliee = textesSolution();
    EXPECT_NE(std::find(oubliee.begin(), oubliee.end(),
                        std::pair<std::string, double>{"La case 5 est juste.", 6}),
              oubliee.end());

    reessayer(d);
    // Choosing exactly the right boxes is exact and ends the question.
    d.casesChoisies = d.casesJustes;
    verifierCasesMultiples(d);
    EXPECT_EQ(d.codeVerdict, Tverdict::exact);
    EXPECT_TRUE(d.questionTerminee);
}

// Single choice has no Correction button, and only a click that selects a box submits the answer.
TEST_F(Soumission, ChoixUniqueSoumisAuClic) {
    lancerExercice(d, uniteessai::choixUnique);
    EXPECT_FALSE(controles.BoutonCorrection.visible);
    d.cases[1].choisie = true;
    cliquerCase(1);
    EXPECT_FALSE(d.cases[1].choisie);
    EXPECT_FALSE(d.questionTerminee) << "un clic qui désélectionne ne soumet pas";
    cliquerCase(2);
    EXPECT_TRUE(d.questionTerminee) << "un clic qui sélectionne soumet";
    EXPECT_EQ(d.codeVerdict, Tverdict::faux);
    EXPECT_EQ(d.points, 0);

    lancerExercice(d, uniteessai::choixUnique);
    cliquerCase(1);
    // Box 1 was already judged, so this click selects nothing.
    cliquerCase(3); // sans effet : la question est déjà jugée
    EXPECT_FALSE(d.cases[3].choisie);

    lancerExercice(d, uniteessai::choixUnique);
    cliquerCase(3);
    EXPECT_EQ(d.codeVerdict, Tverdict::exact);
    // Box 3 is the right one; a first exact attempt here gives 2 points.
    EXPECT_EQ(d.points, 2);
}

// Returns the diagram held in the figure zone at indexDiagramme. A dynamic_cast to a reference
// throws std::bad_cast if that object is not a Tdiagramme.
Tdiagramme& diagrammeDe(const TdonneesCommunes& d) {
    return dynamic_cast<Tdiagramme&>(*d.zoneFigure->objet(d.zoneFigure->indexDiagramme));
}

// Bar values are compared one category at a time and only the first wrong bar is reported. The
// message goes into the solution zone, not into texte2.
TEST_F(Soumission, DiagrammeEnBarresATracer) {
    lancerExercice(d, uniteessai::barres);
    Tdiagramme& barres = diagrammeDe(d);
    validerReponse(d);
    EXPECT_FALSE(d.questionTerminee);
    EXPECT_EQ(textesSolution(),
              std::vector<std::string>{"La barre pour la catégorie \" A \" est trop petite."});
    EXPECT_TRUE(d.texte2.empty()) << "le message n'occupe pas un texte de la solution";
    EXPECT_EQ(lignesSolution(), std::vector<double>{3.5});
    EXPECT_EQ(plateforme.nombre(Appel::JouerSon), 1);
    reessayer(d);
    // A is now correct and C is too large.
    barres.valeurs = {3, 5, 9};
    validerReponse(d);
    EXPECT_EQ(textesSolution(),
              std::vector<std::string>{"La barre pour la catégorie \" C \" est trop grande."});
    reessayer(d);
    // C set to 7 makes the diagram exact. As bareme 2's third attempt it scores 0, and the diagram
    // is frozen.
    barres.valeurs[2] = 7;
    validerReponse(d);
    EXPECT_TRUE(d.questionTerminee);
    EXPECT_EQ(d.points, 0) << "barème 2, troisième essai";
    EXPECT_TRUE(barres.fige) << "le diagramme juste est figé";
}

TEST_F(Soumission, DiagrammeCirculaireATracer) {
    // The pie chart starts with 240 for the second category, which is judged too large.
    lancerExercice(d, uniteessai::secteurs);
    Tdiagramme& secteurs = diagrammeDe(d);
    ASSERT_EQ(secteurs.valeurs[1], 240);
    validerReponse(d);
    EXPECT_EQ(textesSolution(), std::vector<std::string>{
                                    "Le secteur pour la catégorie \" filles \" est trop grand."});
    reessayer(d);
    // 90 and 270 are the expected values; the second attempt with bareme 1 scores 0.
    secteurs.valeurs = {90, 270};
    validerReponse(d);
    EXPECT_TRUE(d.questionTerminee);
    EXPECT_EQ(d.points, 0) << "barème 1 au deuxième essai";
    EXPECT_TRUE(d.texte2.empty());
}

// Comme toute autre question, un diagramme offre la solution au troisième essai faux.
TEST_F(Soumission, UnDiagrammeOffreLaSolutionAuTroisiemeEssaiFaux) {
    // A diagram left untouched is wrong on each attempt, so the solution button appears at the
    // third, as for text answers.
    lancerExercice(d, uniteessai::barres);
    for (int essai = 1; essai <= 3; ++essai) {
        validerReponse(d);
        ASSERT_FALSE(d.questionTerminee);
        EXPECT_EQ(controles.BoutonSolution.visible, essai >= 3) << essai;
        if (essai < 3) {
            reessayer(d);
        }
    }
    BoutonSolutionClick(d);
    EXPECT_TRUE(d.questionTerminee);
    EXPECT_EQ(d.points, 0);
}

// Un essai en attente de « Réessayer » n'appartient qu'à sa question : l'exercice lancé
// ensuite attend une réponse, et ses cases se cochent.
TEST_F(Soumission, UnEssaiEnAttenteNePassePasALExerciceSuivant) {
    // After a judged wrong answer and before Réessayer, box clicks are ignored.
    lancerExercice(d, uniteessai::casesMultiples);
    cliquerCase(1);
    validerReponse(d);
    ASSERT_TRUE(controles.BoutonReessayer.visible);
    ASSERT_FALSE(questionAttendReponse(d));
    cliquerCase(2);
    EXPECT_FALSE(d.cases[2].choisie) << "pas de case cochée pendant l'attente";

    plateforme.reponsesOuiNon = {true};
    // The new exercise must start ready for an answer, so the first box clicked there is judged at
    // once.
    lancerExercice(d, uniteessai::choixUnique);
    EXPECT_FALSE(controles.BoutonReessayer.visible);
    EXPECT_TRUE(questionAttendReponse(d));
    cliquerCase(3);
    EXPECT_EQ(d.codeVerdict, Tverdict::exact);
}

// Once frozen, the diagram is no longer judged by its bars; the one-field judging runs instead.
TEST_F(Soumission, DiagrammeFigeJugeCommeUnChamp) {
    lancerExercice(d, uniteessai::barres);
    diagrammeDe(d).fige = true;
    validerReponse(d);
    EXPECT_EQ(uniteessai::champsJuges(d), 1) << "le jugement à un champ prend la main";
}

TEST_F(Soumission, LesCasesJustesNePassentPasDUneQuestionALAutre) {
    lancerExercice(d, uniteessai::casesMultiples);
    // Box 2 is among the right boxes of the multiple-choice unit; after switching exercise, no
    // right box may remain.
    ASSERT_TRUE(d.casesJustes.test(2));
    plateforme.reponsesOuiNon = {true};
    lancerExercice(d, uniteessai::bareme3);
    ASSERT_EQ(d.numeroExercice, uniteessai::bareme3);
    EXPECT_TRUE(d.casesJustes.none());
}

// Rien de ce qu'une question possède ne passe à la suivante : attendus, valeurs, verdicts,
// textes préparés.
TEST_F(Soumission, PoserQuestionRemetTouteLaQuestion) {
    // After the unreadable "?" and the values stuffed in by hand, poserQuestion must reset every
    // answer, value, verdict and prepared text.
    lancerExercice(d, uniteessai::serieUnChamp);
    repondre({"?"});
    d.reponseAttendue[2] = "x+1";
    d.valeurAttendue[3] = 5;
    d.valeurDonnee[1] = 4;
    d.texte2 = "message";
    d.texte3 = "brouillon";
    poserQuestion(d, true);
    EXPECT_TRUE(d.reponseAttendue[2].empty());
    EXPECT_EQ(d.valeurAttendue[3], 0);
    EXPECT_EQ(d.valeurDonnee[1], 0);
    EXPECT_EQ(d.codeVerdict, Tverdict::aucun);
    EXPECT_EQ(d.verdictsChamps[1], Tverdict::aucun);
    EXPECT_TRUE(d.texte2.empty());
    EXPECT_TRUE(d.texte3.empty());
    // texte1 and valeurAttendue[1] are refilled by the exercise when the question is posed again,
    // not kept from before.
    EXPECT_EQ(d.texte1, "La réponse est 12.") << "l'énoncé prépare à nouveau sa solution";
    EXPECT_EQ(d.valeurAttendue[1], 13);
}

} // namespace
