// La conduite commune des exercices, menée par une petite table de lignes d'essai : ce qu'elle
// écrit dans l'enregistrement en posant la question (en-tête, cadre, étiquettes, attendus,
// figure propre à la question), en la jugeant (cases et leurs explications) et en la
// résolvant (lignes de solution, réponse modèle, remarque des exercices de plusieurs
// chapitres).

#include "analysis/jugement/verdict.h"
#include "core/controles/champsaisie.h"
#include "core/exercice/enonce.h"
#include "core/exercice/reponsemodele.h"
#include "core/identifiants.h"
#include "display/zones/objetcadre.h"
#include "display/zones/objettexte.h"
#include "display/zones/zoneaffichage.h"
#include "exercises/commun/conduite.h"
#include "exercises/commun/exercice.h"
#include "exercises/commun/figurequestion.h"
#include "exercises/commun/registre.h"
#include "tests/exercises/exercicesessai.h"

#include <gtest/gtest.h>

#include <cstdint>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using enum TgenreReponse;

// ---- Les lignes d'essai (indices de feuilles du chapitre 1, que le registre vidé libère) ----

constexpr int indiceSaisie = 3;
constexpr int indiceLettres = 4;
constexpr int indiceSansEtiquette = 5;
constexpr int indiceCases = 6;
constexpr int indiceTirage = 7;
constexpr int indiceFigure = 9;
constexpr int indiceParametres = 10;
constexpr int indiceSansSolution = 11;
constexpr int indiceFigureCases = 12;

constexpr LigneTexte consigneSaisie[] = {{2, "Calculer A et B."}};

// Deux questions à deux champs : la seconde a son barème et son cadre, et son champ a
// accepte toute expression égale à (x + 1)² − 1 sous forme développée : l'attendu lui-même y
// serait refusé, la colonne `modele` donne la forme développée.
constexpr QuestionSaisie questionsSaisie[] = {
    {{{3.5, "A = 2 x + 3 x   et   B = 25 / 3"}},
     {texteAttendu(developpee, "5x", "x"), nombreAttendu(25.0 / 3)},
     {{2.5, "A = 5 x"}, {4, "B = $F25;3;"}}},
    {.enonce = {{3.5, "A = (x + 1)² -1   et   B = 9 / 2"}},
     .champs = {{.genre = developpee, .attendue = "(x+1)^2-1", .lettres = "x", .modele = "x^2+2x"},
                nombreAttendu(4.5)},
     .solution = {{2.5, "A = x² + 2 x + 1 -1 = x² + 2 x"}, {4, "B = 4,5"}},
     .bareme = 5,
     .cadre = {5, 40}},
};

constexpr QuestionCases questionsCases[] = {
    {{{3, "Choisir les nombres pairs."}},
     {{"2", 0.5, true, "2 est pair."}, {"3", 0.5, false, "3 est impair."}, {"4", 0.5, true}},
     {{2.5, "2 et 4 sont les multiples de 2."}}},
};

// Pose une question sans table : un champ, un attendu et la solution préparée.
void poserTirage(TdonneesCommunes& d) {
    preparerChamps(d, 1);
    attendreNombre(d, 1, 0.75);
    d.texte1 = "Solution préparée.";
}

// Une « figure » qui écrit le paramètre qu'elle reçoit de la ligne de sa question.
struct FigureEssai {
    char texte[32];
};

void noterFigure(TdonneesCommunes& d, const FigureEssai& f) {
    ajouterLigneEnonce(d, f.texte, 6);
}

// Deux questions à saisie et deux questions à cases, chacune avec sa figure.
constexpr QuestionSaisie questionsAFigure[] = {
    {.champs = {nombreAttendu(1)},
     .figure = &figureDeLaQuestion<FigureEssai{"figure de la question 1"}, &noterFigure>},
    {.champs = {nombreAttendu(2)},
     .figure = &figureDeLaQuestion<FigureEssai{"figure de la question 2"}, &noterFigure>},
};

constexpr QuestionCases casesAFigure[] = {
    {.cases = {{"1", 0.5, true}, {"2", 0.5, false}},
     .figure = &figureDeLaQuestion<FigureEssai{"figure des cases 1"}, &noterFigure>},
    {.cases = {{"1", 0.5, false}, {"2", 0.5, true}},
     .figure = &figureDeLaQuestion<FigureEssai{"figure des cases 2"}, &noterFigure>},
};

constexpr Texercice lignesEssai[] = {
    {.index = indiceSaisie,
     .titre = "Essai à saisie",
     .bareme = 3,
     .pageCours = 1002,
     .cadre = {4, 30},
     .consigne = consigneSaisie,
     .questions = questionsSaisie,
     .aideSaisie = true},
    {.index = indiceLettres,
     .titre = "Essai à lettres",
     .questions = questionsSaisie,
     .etiquettes = Etiquettes::lettres},
    {.index = indiceSansEtiquette,
     .titre = "Essai sans étiquette",
     .questions = questionsSaisie,
     .etiquettes = Etiquettes::aucune},
    {.index = indiceCases,
     .titre = "Essai à cases",
     .questionsCases = questionsCases,
     .grille = {.lignes = 1, .colonnes = 3, .largeur = 300}},
    {.index = indiceTirage,
     .titre = "Essai tiré",
     .bareme = 2,
     .multiChapitre = true,
     .poserEnonce = &poserTirage},
    {.index = indiceFigure, .titre = "Essai à figure", .questions = questionsAFigure},
    {.index = indiceFigureCases,
     .titre = "Essai à cases et figure",
     .questionsCases = casesAFigure,
     .grille = {.choixUnique = true}},
    // Les paramètres d'une ligne : explication des cases à la ligne 2,5, remarque des
    // exercices de plusieurs chapitres à la ligne 9, solution offerte dès le premier essai faux.
    {.index = indiceParametres,
     .titre = "Essai à paramètres",
     .questionsCases = questionsCases,
     .grille = {.lignes = 1, .colonnes = 3, .largeur = 300},
     .multiChapitre = true,
     .ligneRemarqueMultiChapitre = 9,
     .ligneExplication = 2.5,
     .essaiSolution = 1},
    {.index = indiceSansSolution,
     .titre = "Essai sans solution offerte",
     .essaiSolution = solutionJamais,
     .poserEnonce = &poserTirage},
};

class Conduite : public ExercicesEssai {
protected:
    void SetUp() override {
        effacerExercices();
        inscrireExercices(lignesEssai);
        for (int code = premierCodeChapitre; code <= dernierCodeChapitre; ++code) {
            inscrireUniteChapitre(code, uniteDuRegistre());
        }
    }
    void TearDown() override {
        ExercicesEssai::TearDown();
        effacerExercices();
    }

    static bool contient(const std::vector<std::string>& t, const std::string& texte) {
        return std::find(t.begin(), t.end(), texte) != t.end();
    }

    // Le texte de la zone de la solution posé à la ligne donnée, vide s'il n'y en a pas.
    std::string ligneSolution(double ligne) const {
        for (const TexteLigne& t : textesSolution()) {
            if (t.ligne == ligne) {
                return t.texte;
            }
        }
        return {};
    }

    // Le cadre de la consigne (les boutons de la zone sont d'un autre style).
    const Tcadre* cadreConsigne() const {
        for (const auto& objet : d.zoneEnonce->objets) {
            if (const auto* c = dynamic_cast<const Tcadre*>(objet.get());
                c != nullptr && c->styleCadre == 6) {
                return c;
            }
        }
        return nullptr;
    }

    // Les cases choisies, puis la soumission.
    void choisir(const std::vector<int>& cases) {
        for (int n = 1; n <= nombreMaxCases; ++n) {
            d.cases[n].choisie = false;
        }
        for (int n : cases) {
            d.cases[n].choisie = true;
        }
        validerReponse(d);
    }
};

// L'en-tête vient de la ligne, le barème et le cadre de la question quand elle en a.
TEST_F(Conduite, EnTeteEtCadreDeLaLignePuisDeLaQuestion) {
    lancer(indiceSaisie);
    EXPECT_EQ(d.titreExercice, "Essai à saisie");
    EXPECT_EQ(d.nombreQuestions, 2);
    EXPECT_EQ(d.bareme, 3);
    EXPECT_EQ(d.pageCoursLiee, 1002);
    EXPECT_TRUE(d.BoutonRevoirCours->visible);
    const Tcadre* cadre = cadreConsigne();
    ASSERT_NE(cadre, nullptr);
    EXPECT_DOUBLE_EQ(cadre->hauteurCadre, 4 * 18);
    EXPECT_DOUBLE_EQ(cadre->largeurCadre, 30 * 8);
    const auto enonce = textes(*d.zoneEnonce);
    EXPECT_TRUE(contient(enonce, "Calculer A et B."));
    EXPECT_TRUE(contient(enonce, "A = 2 x + 3 x   et   B = 25 / 3"));

    poserQuestion(d, true);
    EXPECT_EQ(d.bareme, 5);
    cadre = cadreConsigne();
    ASSERT_NE(cadre, nullptr);
    EXPECT_DOUBLE_EQ(cadre->hauteurCadre, 5 * 18);
    EXPECT_DOUBLE_EQ(cadre->largeurCadre, 40 * 8);
    EXPECT_FALSE(contient(textes(*d.zoneEnonce), "A = 2 x + 3 x   et   B = 25 / 3"))
        << "l'énoncé de la question 1 ne reste pas";

    lancer(indiceLettres);
    EXPECT_EQ(d.bareme, 1) << "barème par défaut";
    EXPECT_EQ(d.pageCoursLiee, 0);
    EXPECT_EQ(cadreConsigne(), nullptr) << "une ligne sans cadre n'en dessine pas";
}

// Les étiquettes des deux champs selon le style de la ligne.
struct CasEtiquettes {
    const char* nom;
    int index;
    std::vector<std::string> presentes;
    std::vector<std::string> absentes;
};

class EtiquettesConduite : public Conduite, public testing::WithParamInterface<CasEtiquettes> {};

TEST_P(EtiquettesConduite, DeuxChamps) {
    lancer(GetParam().index);
    EXPECT_EQ(d.nombreChamps, 2);
    const auto enonce = textes(*d.zoneEnonce);
    for (const std::string& t : GetParam().presentes) {
        EXPECT_TRUE(contient(enonce, t)) << t;
    }
    for (const std::string& t : GetParam().absentes) {
        EXPECT_FALSE(contient(enonce, t)) << t;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Styles, EtiquettesConduite,
    testing::Values(
        CasEtiquettes{
            "reponses", indiceSaisie, {"Réponse a :", "Réponse b :"}, {"a :", "b :", "Réponse :"}},
        CasEtiquettes{"lettres", indiceLettres, {"a :", "b :"}, {"Réponse a :", "Réponse b :"}},
        CasEtiquettes{
            "aucune", indiceSansEtiquette, {}, {"a :", "b :", "Réponse a :", "Réponse b :"}}),
    [](const testing::TestParamInfo<CasEtiquettes>& info) { return std::string(info.param.nom); });

// Les attendus de la table : une expression avec ses lettres, un nombre écrit exactement
// (« 25/3 » sans écriture décimale finie, « 4,5 » sinon).
TEST_F(Conduite, AttendusEtEcritureExacteDesNombres) {
    lancer(indiceSaisie);
    EXPECT_EQ(d.typeReponse[1], developpee);
    EXPECT_EQ(d.reponseAttendue[1], "5x");
    EXPECT_EQ(d.lettresPermises[1], "x");
    EXPECT_EQ(d.typeReponse[2], nombre);
    EXPECT_EQ(d.reponseAttendue[2], "25/3");
    EXPECT_DOUBLE_EQ(d.valeurAttendue[2], 25.0 / 3);
    EXPECT_EQ(d.lettresPermises[2], "");

    poserQuestion(d, true);
    EXPECT_EQ(d.reponseAttendue[1], "(x+1)^2-1");
    EXPECT_EQ(d.reponseAttendue[2], "4,5");
}

// Un quotient attendu en fraction : irréductible, le signe devant, un entier quand le
// dénominateur divise le numérateur ; sa valeur est celle du quotient.
TEST_F(Conduite, QuotientAttenduEnFractionIrreductible) {
    struct Cas {
        std::int64_t a, b;
        const char* ecrit;
    };
    for (const Cas& c : {Cas{7, 16, "7/16"}, Cas{14, 32, "7/16"}, Cas{6, 3, "2"},
                         Cas{-3, 6, "-1/2"}, Cas{3, -6, "-1/2"}, Cas{0, 5, "0"}}) {
        attendreQuotient(d, 1, c.a, c.b);
        EXPECT_EQ(d.reponseAttendue[1], c.ecrit) << c.a << "/" << c.b;
        EXPECT_DOUBLE_EQ(d.valeurAttendue[1], static_cast<double>(c.a) / static_cast<double>(c.b));
    }
}

// Une valeur arrondie attendue s'écrit avec toutes les décimales demandées (« 39,0 »,
// « 76,60 ») et vaut son arrondi.
TEST_F(Conduite, ArrondiAttenduAvecSesDecimales) {
    struct Cas {
        double v;
        int decimales;
        const char* ecrit;
        double valeur;
    };
    for (const Cas& c : {Cas{39, 1, "39,0", 39}, Cas{76.6023905, 2, "76,60", 76.6},
                         Cas{0.9510565, 3, "0,951", 0.951}, Cas{-2.25, 1, "-2,3", -2.3}}) {
        attendreArrondi(d, 1, c.v, c.decimales);
        EXPECT_EQ(d.reponseAttendue[1], c.ecrit) << c.v;
        EXPECT_NEAR(d.valeurAttendue[1], c.valeur, 1e-12) << c.v;
    }
}

// La réponse modèle met les attendus dans les champs, et la colonne `modele` là où
// l'attendu n'est pas lui-même une réponse de la forme demandée ; elle est exacte et la
// solution de la question s'écrit ensuite.
TEST_F(Conduite, ReponseModeleEtLignesDeSolution) {
    struct Cas {
        int question;
        const char* champ1;
        const char* champ2;
        const char* solution1;
        const char* solution2;
    };
    for (const Cas& c : {Cas{1, "5x", "25/3", "A = 5 x", "B = $F25;3;"},
                         Cas{2, "x^2+2x", "4,5", "A = x² + 2 x + 1 -1 = x² + 2 x", "B = 4,5"}}) {
        lancer(indiceSaisie, c.question);
        donnerReponseModele(d);
        EXPECT_EQ(champReponse(d, 1)->texte, c.champ1) << c.question;
        EXPECT_EQ(champReponse(d, 2)->texte, c.champ2) << c.question;
        validerReponse(d);
        EXPECT_EQ(d.codeVerdict, Tverdict::exact) << c.question;
        EXPECT_EQ(ligneSolution(2.5), c.solution1) << c.question;
        EXPECT_EQ(ligneSolution(4), c.solution2) << c.question;
    }
}

// Cases : exact avec les cases justes seules ; sinon l'explication de la première case mal
// choisie à la ligne 4,5, ou rien quand cette case n'en a pas.
TEST_F(Conduite, CasesEtExplicationDeLaPremiereMalChoisie) {
    struct Cas {
        std::vector<int> choisies;
        Tverdict verdict;
        const char* explication;
    };
    for (const Cas& c : {Cas{{1, 2, 3}, Tverdict::faux, "3 est impair."},
                         Cas{{1}, Tverdict::faux, ""}, Cas{{1, 3}, Tverdict::exact, ""}}) {
        lancer(indiceCases);
        EXPECT_EQ(d.modeReponse, modeReponseCases);
        EXPECT_EQ(d.nombreCases, 3);
        choisir(c.choisies);
        EXPECT_EQ(d.codeVerdict, c.verdict);
        EXPECT_EQ(ligneSolution(4.5), c.explication);
    }
    EXPECT_EQ(d.points, 1);
    EXPECT_EQ(ligneSolution(2.5), "2 et 4 sont les multiples de 2.");
}

// Une ligne sans table : son tirage pose la question, la remarque des exercices de plusieurs
// chapitres est écrite dès l'énoncé et la solution est celle que le tirage a préparée.
TEST_F(Conduite, TirageRemarqueEtSolutionPreparee) {
    lancer(indiceTirage);
    EXPECT_EQ(d.nombreQuestions, 1);
    EXPECT_EQ(d.bareme, 2);
    EXPECT_EQ(d.nombreChamps, 1);
    EXPECT_EQ(d.reponseAttendue[1], "0,75");
    EXPECT_TRUE(contient(textes(*d.zoneEnonce), "Réponse :"));
    const std::string remarque =
        "Remarque : cet exercice est accessible à partir de plusieurs chapitres.";
    EXPECT_EQ(ligneSolution(7), remarque);
    repondre({"3/4"});
    EXPECT_EQ(d.codeVerdict, Tverdict::exact);
    EXPECT_EQ(ligneSolution(3), "Solution préparée.");
}

// Les lignes de l'explication et de la remarque sont celles que la ligne de l'exercice donne.
TEST_F(Conduite, LignesDeLExplicationEtDeLaRemarque) {
    lancer(indiceParametres);
    const std::string remarque =
        "Remarque : cet exercice est accessible à partir de plusieurs chapitres.";
    EXPECT_EQ(ligneSolution(9), remarque);
    choisir({1, 2, 3});
    EXPECT_EQ(d.codeVerdict, Tverdict::faux);
    EXPECT_EQ(ligneSolution(2.5), "3 est impair.");
    EXPECT_EQ(ligneSolution(4.5), "");
}

// Le bouton Solution : dès le troisième essai faux par défaut, dès l'essai que la ligne
// choisit, jamais pour une ligne qui n'en offre pas.
TEST_F(Conduite, MomentOuLaSolutionEstOfferte) {
    struct Cas {
        int index;
        int essaisFaux;
        bool offerte;
    };
    for (const Cas& c : {Cas{indiceTirage, 2, false}, Cas{indiceTirage, 3, true},
                         Cas{indiceParametres, 1, true}, Cas{indiceSansSolution, 5, false}}) {
        lancer(c.index);
        for (int essai = 1; essai <= c.essaisFaux; ++essai) {
            if (d.modeReponse == modeReponseCases) {
                choisir({2});
            } else {
                repondre({"12"});
            }
            EXPECT_EQ(d.codeVerdict, Tverdict::faux) << c.index << " essai " << essai;
            if (essai < c.essaisFaux) {
                reessayer(d);
            }
        }
        EXPECT_EQ(d.solutionPermise, c.offerte) << c.index << " après " << c.essaisFaux;
    }
}

// La figure d'une question, à saisie ou à cases, reçoit les paramètres écrits dans sa ligne,
// et seulement ceux-là.
TEST_F(Conduite, FigureDeLaQuestionPosee) {
    struct Cas {
        int index;
        int question;
        const char* figure;
        const char* autre;
    };
    const Cas cas[] = {
        {indiceFigure, 1, "figure de la question 1", "figure de la question 2"},
        {indiceFigure, 2, "figure de la question 2", "figure de la question 1"},
        {indiceFigureCases, 1, "figure des cases 1", "figure des cases 2"},
        {indiceFigureCases, 2, "figure des cases 2", "figure des cases 1"},
    };
    for (const Cas& c : cas) {
        lancer(c.index, c.question);
        const auto enonce = textes(*d.zoneEnonce);
        EXPECT_TRUE(contient(enonce, c.figure)) << c.index << " " << c.question;
        EXPECT_FALSE(contient(enonce, c.autre)) << c.index << " " << c.question;
    }
}

} // namespace
