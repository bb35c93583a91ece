// La fenêtre entre deux exercices, sur le vrai catalogue : un exercice quitté pendant qu'un
// essai attend « Réessayer » ne laisse rien à l'exercice suivant (la figure se tire, les cases
// se cochent, les champs se jugent) ; les diagrammes offrent la solution ; les cases et les
// points se prennent au clavier, et Entrée va au bouton que montre l'état de la question.

#include "analysis/jugement/verdict.h"
#include "analysis/nombres/hasard.h"
#include "content/index/ouvririnfo.h"
#include "core/controles/bouton.h"
#include "core/donneescommunes.h"
#include "core/exercice/casechoix.h"
#include "display/figures/figures.h"
#include "display/tableaux/objetdiagramme.h"
#include "display/zones/objetimagecontrole.h"
#include "display/zones/zoneaffichage.h"
#include "exercises/commun/registre.h"
#include "exercises/inscriptionchapitres.h"
#include "tests/ui/bancfenetre.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

#include <ostream>
#include <random>
#include <string>
#include <vector>

namespace {

// Les exercices de l'issue : une question tapée, une figure à deux points bleus à placer,
// des cases en choix unique, des cases qui permettent un nouvel essai, deux diagrammes.
constexpr int tapee = 73;
constexpr int figure = 227;
constexpr int qcm = 415;
constexpr int cases = 478;
constexpr int barres = 327;
constexpr int secteurs = 329;

class EntreExercices : public Fenetre {
protected:
    void SetUp() override {
        Fenetre::SetUp();
        inscrireChapitres();
        inscrireIndex();
        nombres::initialiserHasard(41);
    }

    void TearDown() override {
        Fenetre::TearDown();
        effacerExercices();
    }

    // Ouvre l'exercice depuis le sommaire et répond Oui à « abandonner ? » s'il le demande.
    void ouvrir(int index) {
        plateforme.reponsesOuiNon = {true};
        const int abordes = d.exercicesAbordes;
        QTest::mouseClick(fenetre->barreOnglets(), Qt::LeftButton, {},
                          fenetre->barreOnglets()->rectOnglet(0).center());
        cliquerNoeud(fenetre->arbreExercices(), index);
        if (d.exercicesAbordes == abordes) {
            cliquerNoeud(fenetre->arbreExercices(), index);
        }
        plateforme.reponsesOuiNon.clear();
        ASSERT_EQ(d.numeroExercice, index);
        ASSERT_EQ(d.exercicesAbordes, abordes + 1);
        // Rien de la question précédente : ni ses boutons, ni son verdict, ni un point tenu.
        for (const Tbouton* b :
             {d.BoutonReessayer, d.BoutonSuite, d.BoutonSolution, d.BoutonSommaire}) {
            ASSERT_FALSE(montre(b)) << b->indication;
        }
        for (int i = 1; i <= d.zoneSolution->nombreObjets(); ++i) {
            ASSERT_EQ(dynamic_cast<const TimageControle*>(d.zoneSolution->objet(i)), nullptr)
                << "aucune image de verdict";
        }
        ASSERT_EQ(d.zoneFigure->objetSaisi, 0);
        ASSERT_EQ(feuilleActive(), 2);
    }

    // Tire le point nommé de la figure de l'énoncé de (dx, dy) pixels ; vrai s'il a bougé.
    bool tirerPoint(const char* nom, int dx, int dy) {
        TzoneAffichage& z = *d.zoneFigure;
        const int i = indiceObjet(z, nom);
        int x = 0;
        int y = 0;
        if (i == 0 || !z.objet(i)->positionEcran(z, x, y)) {
            ADD_FAILURE() << "pas de point " << nom << " dans la figure";
            return false;
        }
        const double x0 = abscisseObjet(z, nom);
        const double y0 = ordonneeObjet(z, nom);
        TwidgetZone* w = widgetDe(z);
        QTest::mousePress(w, Qt::LeftButton, {}, QPoint(x, y));
        QTest::mouseMove(w, QPoint(x + dx / 2, y + dy / 2));
        QTest::mouseMove(w, QPoint(x + dx, y + dy));
        QTest::mouseRelease(w, Qt::LeftButton, {}, QPoint(x + dx, y + dy));
        return abscisseObjet(z, nom) != x0 || ordonneeObjet(z, nom) != y0;
    }

    QPoint centreCase(int n) const {
        const TcaseChoix& c = d.cases[n];
        return {static_cast<int>((c.xGauche + c.xDroite) / 2),
                static_cast<int>((c.yHaut + c.yBas) / 2)};
    }

    void cliquerCase(int n) {
        QTest::mouseClick(widgetDe(*d.zoneEnonce), Qt::LeftButton, {}, centreCase(n));
    }

    // La première case juste (choix unique ou multiple), et une case fausse.
    int caseJuste() const {
        for (int n = 1; n <= nombreMaxCases; ++n) {
            if (d.cases[n].active && (d.choixUnique ? n == d.caseJuste : d.casesJustes.test(n))) {
                return n;
            }
        }
        return 0;
    }
    int caseFausse() const {
        for (int n = 1; n <= nombreMaxCases; ++n) {
            if (d.cases[n].active && !(d.choixUnique ? n == d.caseJuste : d.casesJustes.test(n))) {
                return n;
            }
        }
        return 0;
    }

    // Tape au clavier dans le widget qui a le focus.
    static void taper(Qt::Key touche, Qt::KeyboardModifiers modificateurs = {}) {
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        QTest::keyClick(focus, touche, modificateurs);
    }

    // Ce qui doit marcher dans tout exercice ouvert après d'autres : tirer A dans la figure,
    // cocher la case juste du Q. C. M. et la faire juger, taper la réponse attendue.
    void verifierGestes() {
        ouvrir(figure);
        EXPECT_FALSE(montre(d.BoutonReessayer));
        EXPECT_TRUE(tirerPoint("A", 0, -40)) << "le point A se tire";

        ouvrir(qcm);
        const int juste = caseJuste();
        ASSERT_NE(juste, 0);
        cliquerCase(juste);
        EXPECT_TRUE(d.cases[juste].choisie) << "la case juste se coche";
        cliquer(d.BoutonCorrection);
        EXPECT_EQ(d.codeVerdict, Tverdict::exact);

        ouvrir(tapee);
        EXPECT_FALSE(fenetre->champ(1)->isReadOnly());
        repondre(1, d.reponseAttendue[1].texte().c_str());
        EXPECT_EQ(d.codeVerdict, Tverdict::exact) << "la réponse tapée se juge";
    }
};

// Comment laisser une question en attente de « Réessayer », pour chaque genre de question.
struct TcasEnAttente {
    const char* nom;
    int exercice;
    void (*fauter)(EntreExercices& t);
};

class EssaiEnAttente : public EntreExercices, public testing::WithParamInterface<TcasEnAttente> {
public:
    void repondreFaux() { repondre(1, "7777"); }
    void cocherFaux() {
        cliquerCase(caseFausse());
        cliquer(d.BoutonCorrection);
    }
    void corrigerSansToucher() { cliquer(d.BoutonCorrection); }
};

void PrintTo(const TcasEnAttente& cas, std::ostream* flux) {
    *flux << cas.nom << " (" << cas.exercice << ")";
}

const TcasEnAttente casEnAttente[] = {
    {"tapee", tapee, [](EntreExercices& t) { static_cast<EssaiEnAttente&>(t).repondreFaux(); }},
    {"cases", cases, [](EntreExercices& t) { static_cast<EssaiEnAttente&>(t).cocherFaux(); }},
    {"figure", figure,
     [](EntreExercices& t) { static_cast<EssaiEnAttente&>(t).corrigerSansToucher(); }},
    {"diagramme", barres,
     [](EntreExercices& t) { static_cast<EssaiEnAttente&>(t).corrigerSansToucher(); }},
};

TEST_P(EssaiEnAttente, NeRendPasSourdsLesExercicesSuivants) {
    const TcasEnAttente& cas = GetParam();
    ouvrir(cas.exercice);
    cas.fauter(*this);
    ASSERT_TRUE(montre(d.BoutonReessayer)) << "un essai attend « Réessayer »";

    verifierGestes();
}

INSTANTIATE_TEST_SUITE_P(Genres, EssaiEnAttente, testing::ValuesIn(casEnAttente),
                         [](const testing::TestParamInfo<TcasEnAttente>& info) {
                             return std::string(info.param.nom);
                         });

// Quitter par l'onglet ou l'accueil ne termine pas la série : l'essai attend toujours au
// retour, et « Réessayer » rouvre la figure, mais aucun point n'y reste tenu.
TEST_F(EntreExercices, OngletEtAccueilGardentLEssaiSansPointTenu) {
    ouvrir(figure);
    TwidgetZone* w = widgetDe(*d.zoneFigure);
    int x = 0;
    int y = 0;
    ASSERT_TRUE(
        d.zoneFigure->objet(indiceObjet(*d.zoneFigure, "A"))->positionEcran(*d.zoneFigure, x, y));
    QTest::mousePress(w, Qt::LeftButton, {}, QPoint(x, y));
    ASSERT_NE(d.zoneFigure->objetSaisi, 0);
    QTest::mouseClick(fenetre->barreOnglets(), Qt::LeftButton, {},
                      fenetre->barreOnglets()->rectOnglet(0).center());
    EXPECT_EQ(d.zoneFigure->objetSaisi, 0) << "changer d'onglet lâche le point";
    QTest::mouseClick(fenetre->barreOnglets(), Qt::LeftButton, {},
                      fenetre->barreOnglets()->rectOnglet(2).center());

    cliquer(d.BoutonCorrection);
    ASSERT_TRUE(montre(d.BoutonReessayer));
    fenetre->close();
    ASSERT_TRUE(fenetre->accueilMontre());
    QTest::mouseClick(fenetre->zoneAccueil(), Qt::LeftButton, {}, centreEntree);
    QTest::mouseClick(fenetre->barreOnglets(), Qt::LeftButton, {},
                      fenetre->barreOnglets()->rectOnglet(2).center());
    EXPECT_TRUE(montre(d.BoutonReessayer)) << "la série continue";
    cliquer(d.BoutonReessayer);
    EXPECT_TRUE(tirerPoint("A", 0, -40));
}

// Les diagrammes offrent la solution au troisième essai faux, comme les autres questions ; la
// solution montre le diagramme dans son état juste et les valeurs.
class SolutionDiagramme : public EntreExercices, public testing::WithParamInterface<int> {};

TEST_P(SolutionDiagramme, OfferteAuTroisiemeEssaiFaux) {
    ouvrir(GetParam());
    const auto& g =
        dynamic_cast<const Tdiagramme&>(*d.zoneFigure->objet(d.zoneFigure->indexDiagramme));
    for (int essai = 1; essai <= 3; ++essai) {
        EXPECT_FALSE(montre(d.BoutonSolution)) << "avant l'essai " << essai;
        cliquer(d.BoutonCorrection);
        ASSERT_EQ(d.codeVerdict, Tverdict::faux);
        if (essai < 3) {
            cliquer(d.BoutonReessayer);
        }
    }
    ASSERT_TRUE(montre(d.BoutonSolution));
    cliquer(d.BoutonSolution);
    EXPECT_TRUE(d.questionTerminee);
    EXPECT_EQ(d.points, 0);
    for (int k = 1; k <= g.nbCategories; ++k) {
        EXPECT_EQ(g.valeurs[k - 1], d.zoneFigure->entiers[k]) << "catégorie " << k;
    }
    EXPECT_GT(d.zoneSolution->nombreObjets(), 1) << "les lignes de la solution sont écrites";
}

INSTANTIATE_TEST_SUITE_P(BarresEtSecteurs, SolutionDiagramme, testing::Values(barres, secteurs));

// Les cases du Q. C. M. : la tabulation les atteint, Espace coche celle qui a le clavier,
// Entrée presse « Correction ».
TEST_F(EntreExercices, CasesAuClavier) {
    ouvrir(qcm);
    TwidgetZone* enonce = widgetDe(*d.zoneEnonce);
    fenetre->bouton(*d.BoutonCorrection)->setFocus();
    for (int i = 0; i < 20 && !enonce->hasFocus(); ++i) {
        taper(Qt::Key_Tab);
    }
    ASSERT_TRUE(enonce->hasFocus()) << "la tabulation atteint les cases";
    const int juste = caseJuste();
    for (int i = 1; i < juste; ++i) {
        taper(Qt::Key_Tab);
    }
    taper(Qt::Key_Space);
    EXPECT_TRUE(d.cases[juste].choisie);
    taper(Qt::Key_Return);
    EXPECT_EQ(d.codeVerdict, Tverdict::exact);
    EXPECT_TRUE(d.questionTerminee);
}

// Les deux points bleus forment un cycle de Tab et Maj+Tab ; les flèches déplacent le point
// tenu sans jamais changer d'onglet.
TEST_F(EntreExercices, PointsAuClavierDansLesDeuxSens) {
    ouvrir(figure);
    TzoneAffichage& z = *d.zoneFigure;
    TwidgetZone* w = widgetDe(z);
    w->setFocus();
    taper(Qt::Key_Tab);
    EXPECT_EQ(z.objetClavier, indiceObjet(z, "A"));
    taper(Qt::Key_Tab);
    EXPECT_EQ(z.objetClavier, indiceObjet(z, "B"));
    taper(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(z.objetClavier, indiceObjet(z, "A")) << "Maj+Tab revient de B à A";
    ASSERT_TRUE(w->hasFocus());
    const double y0 = ordonneeObjet(z, "A");
    taper(Qt::Key_Up);
    taper(Qt::Key_Right);
    EXPECT_EQ(ordonneeObjet(z, "A"), y0 + 1);
    EXPECT_EQ(feuilleActive(), 2) << "les flèches ne changent pas d'onglet";
    taper(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_FALSE(w->hasFocus()) << "Maj+Tab avant A quitte la figure";
    EXPECT_EQ(z.objetClavier, 0);

    // Revenir par Maj+Tab depuis le contrôle suivant prend le dernier point.
    w->setFocus(Qt::BacktabFocusReason);
    EXPECT_EQ(z.objetClavier, indiceObjet(z, "B"));
}

// Entrée va au bouton que montre l'état de la question, jamais à celui qui a ouvert le
// bilan.
TEST_F(EntreExercices, EntreeVaAuBoutonDeLaQuestionApresLeBilan) {
    ouvrir(tapee);
    repondre(1, d.reponseAttendue[1].texte().c_str());
    ASSERT_TRUE(montre(d.BoutonSuite));
    fenetre->ticMinuterie(*d.Timer);
    QTest::mouseClick(fenetre->boutonBilan(), Qt::LeftButton);
    ASSERT_NE(fenetre->fenetreInfo(), nullptr) << "le bilan est ouvert";
    QTest::mouseClick(fenetre->boutonBilan(), Qt::LeftButton);
    ASSERT_EQ(fenetre->fenetreInfo(), nullptr) << "le bilan est fermé";
    taper(Qt::Key_Return);
    EXPECT_EQ(d.numeroQuestion, 2) << "Entrée presse « Suite »";
    EXPECT_EQ(fenetre->fenetreInfo(), nullptr) << "sans rouvrir le bilan";

    // Un essai faux : Entrée presse « Réessayer », puis la réponse se retape.
    repondre(1, "7777");
    ASSERT_TRUE(montre(d.BoutonReessayer));
    taper(Qt::Key_Return);
    EXPECT_FALSE(montre(d.BoutonReessayer));
    EXPECT_FALSE(fenetre->champ(1)->isReadOnly());
}

// Deux cents exercices quittés par tous les chemins, avec des réponses au hasard (graine
// fixe), puis les gestes de l'élève marchent encore.
TEST_F(EntreExercices, DeuxCentsSortiesPuisLesGestesMarchent) {
    std::mt19937 hasard(4141);
    const int exercices[] = {tapee, figure, qcm, cases, barres, secteurs};
    const auto tirage = [&](int n) {
        return static_cast<int>(hasard() % static_cast<unsigned>(n));
    };
    ouvrir(tapee);
    for (int tour = 0; tour < 200; ++tour) {
        // Quelques gestes au hasard dans la question montrée.
        for (int geste = tirage(4); geste >= 0; --geste) {
            switch (tirage(5)) {
            case 0:
                if (d.nombreChamps > 0 && !fenetre->champ(1)->isReadOnly()) {
                    repondre(1, std::to_string(tirage(20) - 10).c_str());
                }
                break;
            case 1:
                if (d.modeReponse == modeReponseCases) {
                    const int n = 1 + tirage(nombreMaxCases);
                    if (d.cases[n].active) {
                        cliquerCase(n);
                    }
                }
                break;
            case 2:
                if (TwidgetZone* w = widgetDe(*d.zoneFigure); w != nullptr && w->isVisible()) {
                    const QPoint p(tirage(w->width()), tirage(w->height()));
                    QTest::mousePress(w, Qt::LeftButton, {}, p);
                    QTest::mouseMove(w, p + QPoint(tirage(41) - 20, tirage(41) - 20));
                    if (tirage(3) != 0) {
                        QTest::mouseRelease(w, Qt::LeftButton, {}, p);
                    }
                }
                break;
            case 3:
                for (const Tbouton* b : {d.BoutonCorrection, d.BoutonReessayer, d.BoutonSolution}) {
                    if (montre(b) && tirage(2) == 0) {
                        cliquer(b);
                        break;
                    }
                }
                break;
            default:
                fenetre->ticMinuterie(*d.Timer);
                if (montre(d.BoutonSuite)) {
                    cliquer(d.BoutonSuite);
                }
                break;
            }
        }
        // Puis une sortie, par un chemin au hasard.
        switch (tirage(5)) {
        case 0: // un autre exercice, Oui à « abandonner ? »
            ouvrir(exercices[tirage(6)]);
            break;
        case 1: { // Non à « abandonner ? » : rien ne change
            const int avant = d.numeroExercice;
            plateforme.reponsesOuiNon = {false};
            QTest::mouseClick(fenetre->barreOnglets(), Qt::LeftButton, {},
                              fenetre->barreOnglets()->rectOnglet(0).center());
            const int autre = exercices[tirage(6)];
            cliquerNoeud(fenetre->arbreExercices(), autre);
            cliquerNoeud(fenetre->arbreExercices(), autre);
            if (d.numeroExercice == avant) {
                QTest::mouseClick(fenetre->barreOnglets(), Qt::LeftButton, {},
                                  fenetre->barreOnglets()->rectOnglet(2).center());
            }
            plateforme.reponsesOuiNon.clear();
            break;
        }
        case 2: // un autre onglet, puis retour
            QTest::mouseClick(fenetre->barreOnglets(), Qt::LeftButton, {},
                              fenetre->barreOnglets()->rectOnglet(tirage(2) == 0 ? 0 : 4).center());
            QTest::mouseClick(fenetre->barreOnglets(), Qt::LeftButton, {},
                              fenetre->barreOnglets()->rectOnglet(2).center());
            break;
        case 3: // l'accueil, puis « Entrée » et l'onglet des exercices
            fenetre->close();
            QTest::mouseClick(fenetre->zoneAccueil(), Qt::LeftButton, {}, centreEntree);
            QTest::mouseClick(fenetre->barreOnglets(), Qt::LeftButton, {},
                              fenetre->barreOnglets()->rectOnglet(2).center());
            break;
        default: // la solution ou la fin de la série, puis un autre exercice
            if (montre(d.BoutonSolution)) {
                cliquer(d.BoutonSolution);
            }
            ouvrir(exercices[tirage(6)]);
            break;
        }
        ASSERT_FALSE(HasFatalFailure()) << "tour " << tour;
    }
    verifierGestes();
}

} // namespace
