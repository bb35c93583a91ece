/*
 * Drives the main window through Qt Test and checks the shared data behind it: the start on the
 * welcome screen, tree nodes and their absolute indices, launching and answering exercises, the
 * timer-gated Suite and Sommaire buttons, the confirmation before leaving a series, and links.
 * Most tests use the Fenetre fixture's window `fenetre`, shared data `d` and scripted platform
 * `plateforme`. Three tests build their own pair so they can watch the state that show() produces.
 * Callbacks in renvoisContenu() are swapped for lambdas that record the ids they receive, so a
 * test sees which page would open without opening it.
 */
#include "tests/ui/bancfenetre.h"
#include "ui/fenetreprincipale.h"

#include "content/imagiciels/imagiciels.h"
#include "core/controles/arbre.h"
#include "core/controles/bouton.h"
#include "core/controles/champsaisie.h"
#include "core/controles/classeur.h"
#include "core/controles/libelle.h"
#include "core/donneescommunes.h"
#include "core/exercice/placement.h"
#include "core/identifiants.h"
#include "core/plateforme/plateformescriptee.h"
#include "core/renvoiscontenu.h"
#include "display/zones/boitepeinture.h"
#include "display/zones/objettexte.h"
#include "display/zones/zoneaffichage.h"
#include "tests/core/uniteessai.h"
#include "ui/arbrewidget.h"
#include "ui/barreonglets.h"
#include "ui/boutonimage.h"
#include "ui/dessins.h"
#include "ui/widgetzone.h"

#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <QApplication>

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace {

// Uses a fresh data and window pair rather than the fixture's so the startup state is untouched.
// Objects are numbered from 1, as the loop over zoneTexteImagiciel further down shows, so a
// positive index means the highlighted "Entree_actif" object exists. A click at centreEntree must
// leave the welcome screen for sheet 0, store the given platform in the shared data and create the
// statement zone.
TEST_F(Fenetre, DemarreSurLAccueilPuisEntreeMontreLeSommaire) {
    TdonneesCommunes autre;
    TplateformeScriptee p;
    TFenetrePrincipale neuve(autre, &p);
    neuve.show();
    EXPECT_TRUE(neuve.accueilMontre());
    // Le pointeur part sur « Entrée », éclairé comme au survol.
    EXPECT_TRUE(autre.survolEntree);
    const int actif = indiceObjet(*autre.zoneAccueil, "Entree_actif");
    ASSERT_GT(actif, 0);
    EXPECT_TRUE(autre.zoneAccueil->objet(actif)->visible);
    EXPECT_EQ(neuve.zoneAccueil()->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(neuve.size(), QSize(800, 600));
    EXPECT_EQ(neuve.windowTitle(), QStringLiteral("calvane 3e édition 2003"));
    QTest::mouseClick(neuve.zoneAccueil(), Qt::LeftButton, {}, centreEntree);
    EXPECT_FALSE(neuve.accueilMontre());
    EXPECT_EQ(neuve.feuilles()->currentIndex(), 0);
    EXPECT_EQ(autre.plateforme, &p);
    EXPECT_NE(autre.zoneEnonce, nullptr);
    // The test at the end of the bilan section shows the button becomes enabled once an exercise
    // is launched, so here it must still be off.
    EXPECT_FALSE(neuve.boutonBilan()->isEnabled()) << "pas de fenêtre de bilan encore";
}

// The window is built without a platform argument, unlike its neighbours, so the figure is placed
// by the window's own platform.
TEST_F(Fenetre, AvecSaPlateformeQtLaFigureDeLEnonceSePlaceDansLaFenetre) {
    TdonneesCommunes autre;
    TFenetrePrincipale neuve(autre);
    neuve.show();
    QTest::mouseClick(neuve.zoneAccueil(), Qt::LeftButton, {}, centreEntree);
    autre.PageControle->pageActive = Onglet::Exercices;
    placerFigureEnonceCarree(autre);
    neuve.synchroniser();
    TwidgetZone* figure = nullptr;
    for (TwidgetZone* w : neuve.findChildren<TwidgetZone*>()) {
        // Several zone widgets exist. The one bound to the figure is picked by address, comparing
        // the widget's own boite with the figure zone's boite pointer.
        if (&w->boite == autre.zoneFigure->boite) {
            figure = w;
        }
    }
    ASSERT_NE(figure, nullptr);
    // L'énoncé occupe 780 × 271 à 27 pixels sous le haut de son panneau.
    EXPECT_EQ(figure->geometry(), QRect(780 - 5 - 261, 27 + 5, 261, 261));
    EXPECT_TRUE(figure->isVisible());
}

// Keyboard focus only reaches an active window, so the test activates it and waits before checking
// that "Entrée" holds the focus.
TEST_F(Fenetre, AuClavierEntreeQuitteLAccueilEtTabParcourtLesArbres) {
    TdonneesCommunes autre;
    TplateformeScriptee p;
    TFenetrePrincipale neuve(autre, &p);
    neuve.show();
    neuve.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&neuve));
    ASSERT_TRUE(neuve.zoneAccueil()->hasFocus()) << "le focus attend sur « Entrée »";
    QTest::keyClick(neuve.zoneAccueil(), Qt::Key_Return);
    EXPECT_FALSE(neuve.accueilMontre());
    std::vector<QWidget*> vus;
    // Twelve Tab presses go round the focus chain. The check below only asks that each tree was
    // reached at least once, not the order.
    for (int i = 0; i < 12; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        vus.push_back(QApplication::focusWidget());
    }
    for (QWidget* arbre : std::initializer_list<QWidget*>{
             neuve.arbreCours(), neuve.arbreImagiciels(), neuve.arbreExercices()}) {
        EXPECT_NE(std::find(vus.begin(), vus.end(), arbre), vus.end());
    }
}

TEST_F(Fenetre, RetourRevientALaPageDeLHistorique) {
    std::vector<std::pair<int, bool>> pages;
    // The replacement records the page id and whether retourEnCours was set during the call. This
    // shows the back navigation flags itself only while it runs.
    renvoisContenu().afficherPageCours = [&](TdonneesCommunes& dd, int id) {
        pages.emplace_back(id, dd.retourEnCours);
    };
    empilerHistorique(d, 1018);
    d.BoutonRetour->visible = true;
    d.PageControle->pageActive = Onglet::Cours;
    fenetre->synchroniser();
    QWidget* retour = nullptr;
    // The back button is found as the visible image button at x = 680 on the current sheet.
    for (TboutonImage* b : fenetre->feuilles()->currentWidget()->findChildren<TboutonImage*>()) {
        if (b->isVisible() && b->x() == 680) {
            retour = b;
        }
    }
    ASSERT_NE(retour, nullptr);
    QTest::mouseClick(retour, Qt::LeftButton);
    QTest::mouseClick(retour, Qt::LeftButton); // historique vide : rien
    // Exactly one call: the pushed page 1018, made with retourEnCours true. The flag must be
    // cleared again afterwards.
    EXPECT_EQ(pages, (std::vector<std::pair<int, bool>>{{1018, true}}));
    EXPECT_FALSE(d.retourEnCours);
}

// A leaf needs two presses: the first only selects it, the second launches it.
TEST_F(Fenetre, SelectionnerPuisAppuyerSurUneFeuilleLanceLExercice) {
    TarbreWidget* arbre = fenetre->arbreExercices();
    cliquerNoeud(arbre, uniteessai::serieUnChamp);
    EXPECT_EQ(d.ArbreChoixExercice->selection, uniteessai::serieUnChamp)
        << "le premier appui sélectionne";
    EXPECT_EQ(d.exercicesAbordes, 0) << "le premier appui ne lance rien";
    EXPECT_EQ(feuilleActive(), 0);

    cliquerNoeud(arbre, uniteessai::serieUnChamp);
    EXPECT_EQ(d.exercicesAbordes, 1);
    EXPECT_TRUE(d.exerciceEnCours);
    EXPECT_EQ(d.numeroExercice, uniteessai::serieUnChamp);
    EXPECT_EQ(d.codeChapitre, 2);
    // The chapter label comes from the chapter code shifted by decalageTitre. The title is padded
    // with 18 spaces and carries the question counter "(1/3)".
    EXPECT_EQ(d.LabelChapitreExercice->texte, titreChapitre(2 + decalageTitre));
    EXPECT_EQ(d.LabelTitreExercice->texte, std::string(18, ' ') + "Un champ (1/3)");
    EXPECT_EQ(feuilleActive(), 2);
    EXPECT_EQ(fenetre->feuilles()->currentIndex(), 2);
    EXPECT_EQ(fenetre->barreOnglets()->courant(), 2);
    // Only the fields the exercise uses are shown, and the first one takes the focus.
    EXPECT_TRUE(fenetre->champ(1)->isVisible());
    EXPECT_FALSE(fenetre->champ(2)->isVisible());
    EXPECT_TRUE(fenetre->champ(1)->hasFocus());
    EXPECT_TRUE(montre(d.BoutonCorrection));
    EXPECT_FALSE(montre(d.BoutonReessayer));
    // No confirmation is asked because no series was in progress.
    EXPECT_EQ(plateforme.nombre(TplateformeScriptee::Appel::Question), 0)
        << "aucune série en cours : pas de confirmation";
}

// Qt delivers a double click as press, release, then a double-click press, so mouseClick followed
// by mouseDClick reproduces it.
TEST_F(Fenetre, UnDoubleClicSurUneFeuilleLaLanceUneFois) {
    TarbreWidget* arbre = fenetre->arbreExercices();
    QTreeWidgetItem* e = arbre->element(uniteessai::bareme3);
    e->parent()->setExpanded(true);
    arbre->scrollToItem(e);
    // Ce que le système envoie : appui, relâché, puis l'appui double.
    const QPoint centre = arbre->visualItemRect(e).center();
    QTest::mouseClick(arbre->viewport(), Qt::LeftButton, {}, centre);
    EXPECT_EQ(d.exercicesAbordes, 0) << "le premier appui sélectionne seulement";
    QTest::mouseDClick(arbre->viewport(), Qt::LeftButton, {}, centre);
    EXPECT_EQ(d.exercicesAbordes, 1);
    EXPECT_EQ(d.numeroExercice, uniteessai::bareme3);
    // A second launch while the series runs would ask for confirmation, as
    // QuitterUneSerieInacheveeDemandeConfirmation shows. Zero questions therefore proves a single
    // launch.
    EXPECT_EQ(plateforme.nombre(TplateformeScriptee::Appel::Question), 0) << "lancé une fois";
}

// Return on the selected leaf acts like the second press.
TEST_F(Fenetre, EntreeSurUneFeuilleLanceCommeLAppui) {
    TarbreWidget* arbre = fenetre->arbreExercices();
    cliquerNoeud(arbre, uniteessai::choixUnique);
    arbre->setFocus();
    QTest::keyClick(arbre, Qt::Key_Return);
    EXPECT_EQ(d.exercicesAbordes, 1);
    EXPECT_EQ(d.numeroExercice, uniteessai::choixUnique);
}

TEST_F(Fenetre, UnAppuiSurUnNoeudDeChapitreNeLanceJamais) {
    TarbreWidget* arbre = fenetre->arbreExercices();
    // Indices 0, 1, 13 and 14 are chapter nodes. Two presses and Return each still update the
    // selection but never launch.
    for (const int index : {0, 1, 13, 14}) {
        cliquerNoeud(arbre, index);
        cliquerNoeud(arbre, index);
        EXPECT_EQ(d.ArbreChoixExercice->selection, index);
        QTest::keyClick(arbre, Qt::Key_Return);
    }
    EXPECT_EQ(d.exercicesAbordes, 0);
    EXPECT_EQ(feuilleActive(), 0);
}

// Down moves by absolute prefix index, even when the start node is collapsed and its children are
// hidden. From 603 it reaches 604, the last of the 605 nodes counted by ArbresDeLaFenetre.
TEST_F(Fenetre, FlecheBasPasseAuNoeudDIndiceSuivantMemeCache) {
    TarbreWidget* arbre = fenetre->arbreExercices();
    arbre->setFocus();
    for (const int depart : {0, 13, 22, 603}) {
        arbre->selectionnerIndex(depart);
        arbre->element(depart)->setExpanded(false);
        QTest::keyClick(arbre, Qt::Key_Down);
        EXPECT_EQ(arbre->indexSelectionne(), depart + 1) << "un seul pas depuis " << depart;
        EXPECT_EQ(d.ArbreChoixExercice->selection, depart + 1);
    }
    // Down on node 604 has nowhere to go, so the selection stays.
    QTest::keyClick(arbre, Qt::Key_Down);
    EXPECT_EQ(arbre->indexSelectionne(), 604) << "le dernier nœud reste sélectionné";
}

// bareme3 has one question, so a right answer ends both the question and the exercise.
TEST_F(Fenetre, EntreeDansUnChampSoumetLaReponseEtTermineLaQuestion) {
    lancer(uniteessai::bareme3);
    repondre(1, "  12 ");
    EXPECT_EQ(uniteessai::champsJuges(d), 1);
    // The judged answer is trimmed: "  12 " becomes "12". The field state keeps the raw text.
    EXPECT_EQ(d.reponseDonnee[1].texte(), "12") << "espaces autour retirés";
    EXPECT_EQ(d.Edit1->texte, "  12 ") << "la saisie est écrite dans l'état du champ";
    EXPECT_TRUE(d.questionTerminee);
    EXPECT_EQ(d.scoreSerie, 3);
    EXPECT_TRUE(fenetre->champ(1)->isReadOnly());
    // With the exercise over, only Sommaire remains, and it takes the focus so Return reaches it.
    EXPECT_FALSE(montre(d.BoutonCorrection));
    EXPECT_FALSE(montre(d.BoutonSuite)) << "une seule question";
    EXPECT_TRUE(montre(d.BoutonSommaire));
    EXPECT_TRUE(fenetre->bouton(*d.BoutonSommaire)->hasFocus());
    EXPECT_FALSE(d.exerciceEnCours);
    EXPECT_EQ(d.exercicesTraites, 1);
    // L'animation de l'accueil au démarrage, puis Timer à la fin de la question.
    EXPECT_EQ(plateforme.nombre(TplateformeScriptee::Appel::DemarrerMinuterie), 2);
}

// An answer made only of spaces is refused before judging, so the try counter stays at 1 and the
// field stays editable.
TEST_F(Fenetre, UnChampVideEstRefuseSansJugement) {
    lancer(uniteessai::bareme3);
    repondre(1, "   ");
    EXPECT_EQ(uniteessai::champsJuges(d), 0);
    EXPECT_FALSE(d.questionTerminee);
    EXPECT_EQ(d.essai, 1);
    EXPECT_FALSE(fenetre->champ(1)->isReadOnly());
    EXPECT_TRUE(fenetre->champ(1)->hasFocus());
    EXPECT_TRUE(montre(d.BoutonCorrection));
    EXPECT_FALSE(montre(d.BoutonReessayer));
}

// Each wrong try locks the field and moves focus to Réessayer. Réessayer unlocks the field and
// keeps the wrong text for editing.
TEST_F(Fenetre, ReessayerPuisSolutionApresTroisEssaisFaux) {
    lancer(uniteessai::bareme3);
    for (int essai = 1; essai <= 3; ++essai) {
        repondre(1, "7");
        EXPECT_FALSE(d.questionTerminee);
        EXPECT_TRUE(fenetre->champ(1)->isReadOnly()) << essai;
        EXPECT_TRUE(montre(d.BoutonReessayer)) << essai;
        EXPECT_FALSE(montre(d.BoutonCorrection)) << essai;
        EXPECT_TRUE(fenetre->bouton(*d.BoutonReessayer)->hasFocus()) << essai;
        EXPECT_EQ(montre(d.BoutonSolution), essai == 3) << "Solution au troisième essai faux";
        if (essai < 3) {
            cliquer(d.BoutonReessayer);
            EXPECT_FALSE(montre(d.BoutonReessayer));
            EXPECT_TRUE(montre(d.BoutonCorrection));
            EXPECT_FALSE(fenetre->champ(1)->isReadOnly());
            EXPECT_TRUE(fenetre->champ(1)->hasFocus());
            EXPECT_EQ(fenetre->champ(1)->text(), QStringLiteral("7")) << "le texte reste";
        }
    }
    // After Solution the question scores 0 of its maximum 3, and the request is counted.
    cliquer(d.BoutonSolution);
    EXPECT_TRUE(d.questionTerminee);
    EXPECT_EQ(d.solutionsDemandees, 1);
    EXPECT_EQ(d.scoreSerie, 0);
    EXPECT_EQ(d.scoreSerieMax, 3);
    EXPECT_FALSE(montre(d.BoutonSolution));
    EXPECT_FALSE(montre(d.BoutonReessayer));
    EXPECT_TRUE(montre(d.BoutonSommaire));
}

// Suite and Sommaire ignore clicks until the first timer tick after the end of a question.
TEST_F(Fenetre, SuiteAttendUnTicPuisPoseLaQuestionSuivante) {
    lancer(uniteessai::serieUnChamp);
    repondre(1, "12");
    ASSERT_TRUE(montre(d.BoutonSuite));
    EXPECT_FALSE(montre(d.BoutonSommaire));
    EXPECT_TRUE(d.exerciceEnCours);

    cliquer(d.BoutonSuite);
    EXPECT_EQ(d.numeroQuestion, 1) << "un clic avant le premier tic est ignoré";
    // Calling the tick directly stands for the timer firing. It clears delaiBoutons, which then
    // lets the buttons respond.
    fenetre->ticMinuterie(*d.Timer);
    EXPECT_EQ(d.delaiBoutons, 0);
    // Two stops: one when the exercise is launched, one at this tick.
    EXPECT_EQ(plateforme.nombre(TplateformeScriptee::Appel::ArreterMinuterie), 2)
        << "arrêtée au lancement, puis au tic";
    cliquer(d.BoutonSuite);
    EXPECT_EQ(d.numeroQuestion, 2);
    EXPECT_EQ(d.LabelTitreExercice->texte, std::string(18, ' ') + "Un champ (2/3)");
    EXPECT_FALSE(montre(d.BoutonSuite));
    EXPECT_TRUE(montre(d.BoutonCorrection));
    EXPECT_FALSE(fenetre->champ(1)->isReadOnly());
    EXPECT_TRUE(fenetre->champ(1)->hasFocus());

    // Entrée sur une question terminée passe aussi à la suivante.
    repondre(1, "13");
    // Each finished question starts the timer again, as the count of two starts in the bareme3
    // test shows. So another tick is needed before Return can advance.
    fenetre->ticMinuterie(*d.Timer);
    QTest::keyClick(fenetre->champ(1), Qt::Key_Return);
    EXPECT_EQ(d.numeroQuestion, 3);
}

// Same gating for Sommaire: before the tick the sheet stays at 2; after it, sheet 0 opens with
// focus on the exercise tree.
TEST_F(Fenetre, SommaireRameneAuSommaireApresLeTic) {
    lancer(uniteessai::bareme2);
    repondre(1, "12");
    cliquer(d.BoutonSommaire);
    EXPECT_EQ(feuilleActive(), 2) << "ignoré avant le premier tic";
    fenetre->ticMinuterie(*d.Timer);
    cliquer(d.BoutonSommaire);
    EXPECT_EQ(feuilleActive(), 0);
    EXPECT_EQ(fenetre->feuilles()->currentIndex(), 0);
    EXPECT_TRUE(fenetre->arbreExercices()->hasFocus());
}

TEST_F(Fenetre, QuitterUneSerieInacheveeDemandeConfirmation) {
    lancer(uniteessai::serieUnChamp);
    ASSERT_TRUE(d.exerciceEnCours);

    // The scripted platform answers the next yes/no question with No.
    plateforme.reponsesOuiNon = {false};
    lancer(uniteessai::bareme3);
    ASSERT_EQ(plateforme.nombre(TplateformeScriptee::Appel::Question), 1);
    const auto question =
        std::find_if(plateforme.journal.begin(), plateforme.journal.end(), [](const auto& appel) {
            return appel.genre == TplateformeScriptee::Appel::Question;
        });
    // The recorded detail must match exactly, including the CRLF break and the non-breaking space
    // before the question mark.
    EXPECT_EQ(question->detail,
              "Confirmation|Voulez-vous vraiment abandonner\r\nl'exercice en cours\u00A0?");
    EXPECT_EQ(d.numeroExercice, uniteessai::serieUnChamp) << "Non : la série continue";
    EXPECT_EQ(d.exercicesAbordes, 1);

    // Le nœud refusé est resté sélectionné : un seul appui le relance.
    plateforme.reponsesOuiNon = {true};
    // The count reaches 2 because serieUnChamp is still in progress when bareme3 is relaunched.
    cliquerNoeud(fenetre->arbreExercices(), uniteessai::bareme3);
    EXPECT_EQ(plateforme.nombre(TplateformeScriptee::Appel::Question), 2);
    EXPECT_EQ(d.numeroExercice, uniteessai::bareme3) << "Oui : l'autre exercice commence";
    EXPECT_EQ(feuilleActive(), 2);

    // Une série finie s'abandonne sans question.
    repondre(1, "12");
    ASSERT_FALSE(d.exerciceEnCours);
    lancer(uniteessai::bareme2);
    EXPECT_EQ(plateforme.nombre(TplateformeScriptee::Appel::Question), 2);
    EXPECT_EQ(d.numeroExercice, uniteessai::bareme2);
}

// Le clavier n'agit que sur un contrôle montré et actif : après une question finie sur
// « Suite », un exercice sans champ lancé au clavier ne laisse pas le focus au bouton
// caché ; Entrée juge la question (verdict compté) et le numéro ne dépasse jamais la série.
TEST_F(Fenetre, EntreeApresUneSuiteCacheeJugeSansDepasserLaSerie) {
    lancer(uniteessai::serieUnChamp);
    repondre(1, "12");
    fenetre->ticMinuterie(*d.Timer);
    ASSERT_TRUE(montre(d.BoutonSuite));
    ASSERT_TRUE(fenetre->bouton(*d.BoutonSuite)->hasFocus());

    // Au clavier : l'onglet du sommaire, puis Entrée sur la feuille de l'exercice à cases.
    plateforme.reponsesOuiNon = {true};
    // Ctrl+Shift+Tab goes back one sheet per press, so two presses lead from sheet 2 to sheet 0.
    QTest::keyClick(fenetre.get(), Qt::Key_Tab, Qt::ControlModifier | Qt::ShiftModifier);
    QTest::keyClick(fenetre.get(), Qt::Key_Tab, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_EQ(feuilleActive(), 0);
    TarbreWidget* arbre = fenetre->arbreExercices();
    arbre->setFocus();
    // The leaf is made current without a click, so only Return launches it.
    arbre->setCurrentItem(arbre->element(uniteessai::casesMultiples));
    QTest::keyClick(arbre, Qt::Key_Return);
    ASSERT_EQ(d.numeroExercice, uniteessai::casesMultiples);
    ASSERT_EQ(feuilleActive(), 2);

    // Five Return presses in a row: each time the focus must sit on the visible Correction button,
    // the question must be judged, and the number must stay at 1. Réessayer, when shown, is
    // clicked to get back to an editable state.
    for (int appui = 1; appui <= 5; ++appui) {
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr) << appui;
        EXPECT_TRUE(focus->isVisible() && focus->isEnabled())
            << appui << " : le focus est sur un contrôle caché ou inactif";
        EXPECT_EQ(focus, fenetre->bouton(*d.BoutonCorrection))
            << appui << " : " << focus->metaObject()->className();
        QTest::keyClick(focus, Qt::Key_Return);
        EXPECT_EQ(d.numeroQuestion, 1) << appui;
        EXPECT_LE(d.numeroQuestion, d.nombreQuestions) << appui;
        EXPECT_NE(d.codeVerdict, Tverdict::aucun) << appui << " : la question n'a pas été jugée";
        if (montre(d.BoutonReessayer)) {
            cliquer(d.BoutonReessayer);
        }
    }
}

// Un bouton caché ou inactif ne répond pas, même à un appel direct de son action.
TEST_F(Fenetre, UnBoutonCacheNeRepondPas) {
    // bareme3 has one question, so Suite stays hidden. A direct click(), Return and Space must all
    // leave the question unchanged.
    lancer(uniteessai::bareme3);
    TboutonImage* suite = fenetre->bouton(*d.BoutonSuite);
    ASSERT_FALSE(suite->isVisible());
    suite->click();
    QTest::keyClick(suite, Qt::Key_Return);
    QTest::keyClick(suite, Qt::Key_Space);
    EXPECT_EQ(d.numeroQuestion, 1);
    EXPECT_FALSE(d.questionTerminee);
}

// Le texte d'une construction dit de cliquer sur « Suite » : c'est le mot écrit sur le
// bouton qui avance d'une étape, montré à côté de celui qui recule.
TEST_F(Fenetre, LeBoutonDesEtapesPorteLeMotDuTexte) {
    // Imagiciels are registered before number 1515 is opened, and the window is synchronised so
    // their zones get widgets.
    inscrireImagiciels();
    d.numeroImagiciel = 1515;
    ouvrirImagiciel(d);
    fenetre->synchroniser();
    bool invitation = false;
    for (int i = 1; i <= d.zoneTexteImagiciel->nombreObjets(); ++i) {
        const auto* t = dynamic_cast<const Ttexte*>(d.zoneTexteImagiciel->objet(i));
        // Only visible text objects that start with the invitation are checked. Each must quote
        // the Avancer word wrapped in the text's "$g" and "$N" markers.
        if (t != nullptr && t->visible && t->texte.starts_with("Cliquer sur le bouton")) {
            invitation = true;
            EXPECT_NE(t->texte.find(std::string("\"$g") + motPicto(Tpicto::Avancer) + "$N\""),
                      std::string::npos)
                << t->texte;
        }
    }
    EXPECT_TRUE(invitation);
    EXPECT_STREQ(motPicto(Tpicto::Avancer), "Suite");
    TboutonImage* avancer = fenetre->bouton(*d.BoutonAvancer);
    TboutonImage* reculer = fenetre->bouton(*d.BoutonReculer);
    ASSERT_TRUE(avancer->isVisible());
    ASSERT_TRUE(reculer->isVisible());
    // Both step buttons are shown side by side; overlapping geometry would hide one behind the
    // other.
    EXPECT_FALSE(reculer->geometry().intersects(avancer->geometry()));
}

// In single-choice mode there is no Correction button; pressing a box submits at once.
TEST_F(Fenetre, UnAppuiSurUneCaseEnChoixUniqueSoumet) {
    lancer(uniteessai::choixUnique);
    ASSERT_FALSE(montre(d.BoutonCorrection)) << "pas de bouton Correction";
    TwidgetZone* enonce = widgetDe(*d.zoneEnonce);
    ASSERT_NE(enonce, nullptr);
    // A box centre is the midpoint of its bounds: for example xGauche 100 and xDroite 140 give x =
    // 120.
    const auto centre = [&](int n) {
        const TcaseChoix& c = d.cases[n];
        return QPoint(static_cast<int>((c.xGauche + c.xDroite) / 2),
                      static_cast<int>((c.yHaut + c.yBas) / 2));
    };
    QTest::mouseClick(enonce, Qt::LeftButton, {}, centre(3));
    EXPECT_TRUE(d.cases[3].choisie);
    EXPECT_TRUE(d.questionTerminee) << "le choix fait soumet";
    EXPECT_EQ(d.codeVerdict, Tverdict::exact);
    EXPECT_TRUE(montre(d.BoutonSommaire));
    // Whatever case 1 held before is kept, so the check holds whether or not it started chosen.
    const bool choisie = d.cases[1].choisie;
    QTest::mouseClick(enonce, Qt::LeftButton, {}, centre(1));
    EXPECT_EQ(d.cases[1].choisie, choisie) << "question terminée : les cases ne bougent plus";
}

TEST_F(Fenetre, LeBilanSOuvreParLaFenetreDInformation) {
    std::vector<int> ouverts;
    // The bilan goes through ouvrirInfo with identifiant::bilan, recorded here instead of opening
    // a window.
    renvoisContenu().ouvrirInfo = [&](TdonneesCommunes&, int id) { ouverts.push_back(id); };
    EXPECT_FALSE(fenetre->boutonBilan()->isEnabled());
    lancer(uniteessai::bareme3);
    ASSERT_TRUE(fenetre->boutonBilan()->isEnabled());
    QTest::mouseClick(fenetre->boutonBilan(), Qt::LeftButton);
    EXPECT_EQ(ouverts, std::vector<int>{identifiant::bilan});
}

// nom names the test case. exercice is launched, the focus starts on field depart, touche is
// pressed, and field arrivee must end with the focus.
struct TcasFleches {
    const char* nom;
    int exercice;
    int depart;
    Qt::Key touche;
    int arrivee;
};

// Googletest prints parameters through PrintTo, so failure messages show the case name instead of
// raw bytes.
void PrintTo(const TcasFleches& cas, std::ostream* os) {
    *os << cas.nom;
}

// Combines the window fixture with the parameter source for the arrow-key cases.
class FlechesDesChamps : public Fenetre, public testing::WithParamInterface<TcasFleches> {};

// Fields are numbered from 1. The focus is checked both on the Qt widget and in the shared field
// state.
TEST_P(FlechesDesChamps, DeplacentLeFocus) {
    const TcasFleches& cas = GetParam();
    lancer(cas.exercice);
    fenetre->champ(cas.depart)->setFocus();
    QTest::keyClick(fenetre->champ(cas.depart), cas.touche);
    EXPECT_TRUE(fenetre->champ(cas.arrivee)->hasFocus());
    EXPECT_TRUE(champReponse(d, cas.arrivee)->focus);
    EXPECT_EQ(uniteessai::champsJuges(d), 0) << "les flèches ne soumettent rien";
    EXPECT_TRUE(montre(d.BoutonCorrection));
}

// Besides moves between fields, the edge cases cover Down on the last field, Up on the first, and
// Down where the next field is not used by the exercise. In each of these the focus stays put.
INSTANTIATE_TEST_SUITE_P(
    Fenetre, FlechesDesChamps,
    testing::Values(TcasFleches{"Bas1vers2", uniteessai::troisChamps, 1, Qt::Key_Down, 2},
                    TcasFleches{"Bas2vers3", uniteessai::troisChamps, 2, Qt::Key_Down, 3},
                    TcasFleches{"BasSurLeDernier", uniteessai::troisChamps, 3, Qt::Key_Down, 3},
                    TcasFleches{"BasSansSecondChamp", uniteessai::bareme3, 1, Qt::Key_Down, 1},
                    TcasFleches{"BasSansTroisiemeChamp", uniteessai::deuxChamps, 2, Qt::Key_Down,
                                2},
                    TcasFleches{"Haut3vers2", uniteessai::troisChamps, 3, Qt::Key_Up, 2},
                    TcasFleches{"Haut2vers1", uniteessai::troisChamps, 2, Qt::Key_Up, 1},
                    TcasFleches{"HautSurLePremier", uniteessai::troisChamps, 1, Qt::Key_Up, 1}),
    [](const testing::TestParamInfo<TcasFleches>& info) { return info.param.nom; });

// The first close is refused and only returns to the welcome screen, keeping the exercise and its
// zones. The second close is accepted and frees the zones.
TEST_F(Fenetre, FermerDepuisLesOngletsRevientALAccueilPuisTermine) {
    lancer(uniteessai::serieUnChamp);
    EXPECT_FALSE(fenetre->close()) << "la fenêtre reste ouverte";
    EXPECT_TRUE(fenetre->accueilMontre());
    EXPECT_NE(d.zoneEnonce, nullptr);
    EXPECT_EQ(d.numeroExercice, uniteessai::serieUnChamp)
        << "l'exercice survit au retour à l'accueil";
    EXPECT_TRUE(fenetre->close());
    EXPECT_EQ(d.zoneEnonce, nullptr) << "les zones sont libérées";
}

// The bar's quit button on the sommaire returns straight to the welcome screen.
TEST_F(Fenetre, LeBoutonAccueilDeLaBarreRevientALAccueil) {
    QTest::mouseClick(fenetre->boutonQuitterSommaire(), Qt::LeftButton);
    EXPECT_TRUE(fenetre->accueilMontre());
}

// Tabs are clicked out of order at the centre of each rectangle. The data and the stacked widget
// must follow every time.
TEST_F(Fenetre, UnClicSurUnOngletChangeLaFeuille) {
    TbarreOnglets* barre = fenetre->barreOnglets();
    for (int onglet : {2, 4, 1, 3, 0}) {
        QTest::mouseClick(barre, Qt::LeftButton, {}, barre->rectOnglet(onglet).center());
        EXPECT_EQ(feuilleActive(), onglet);
        EXPECT_EQ(fenetre->feuilles()->currentIndex(), onglet);
    }
}

// The link text is written into the solution zone at (2, 4). Repainting lays it out and records
// one clickable zone for it.
TEST_F(Fenetre, UnLienDUneZonePasseParSuivreLien) {
    std::vector<int> pages;
    renvoisContenu().afficherPageCours = [&](TdonneesCommunes&, int id) { pages.push_back(id); };
    d.PageControle->pageActive = Onglet::Exercices;
    fenetre->synchroniser();
    ecrire(*d.zoneSolution, "Voir $LC02_SF3;la page de cours;.", 2, 4);
    d.zoneSolution->boite->repeindre();
    ASSERT_EQ(d.zoneSolution->zonesCliquables.nombre, 1);
    const TzoneCliquable& lien = d.zoneSolution->zonesCliquables.zones[0];
    // 334 is the offset used for the solution box in sheet coordinates, so childAt finds the box
    // widget. The click itself then uses box-local coordinates.
    QWidget* boite = fenetre->feuilles()->currentWidget()->childAt(
        QPoint(lien.bordGauche + 1, 334 + lien.bordHaut + 1));
    ASSERT_NE(boite, nullptr);
    QTest::mouseClick(boite, Qt::LeftButton, {}, QPoint(lien.bordGauche + 1, lien.bordHaut + 1));
    ASSERT_EQ(pages.size(), 1u);
    // The link is expected to resolve to page 1018, both in the callback and in cibleLien.
    EXPECT_EQ(pages[0], 1018);
    EXPECT_EQ(d.cibleLien, 1018);
}

TEST_F(Fenetre, AppuiSurUneFeuilleDesAutresArbres) {
    std::vector<int> vus;
    // Each callback records what it receives. Imagiciels record numeroImagiciel, which is set
    // before ouvrirImagiciel is called.
    renvoisContenu().afficherPageCours = [&](TdonneesCommunes&, int id) { vus.push_back(id); };
    renvoisContenu().ouvrirImagiciel = [&](TdonneesCommunes& dd) {
        vus.push_back(dd.numeroImagiciel);
    };
    renvoisContenu().ouvrirInfo = [&](TdonneesCommunes&, int id) { vus.push_back(id); };
    // Each case gives the tree, the leaf index to press twice, and the tab to click first so the
    // tree is on screen. Theme and Alphabetique share tab 4.
    const struct {
        TarbreWidget* arbre;
        int feuille;
        int onglet;
    } cas[] = {{fenetre->arbreCours(), 2, 0},
               {fenetre->arbreImagiciels(), 1, 0},
               {fenetre->arbreTheme(), 2, 4},
               {fenetre->arbreAlphabetique(), 2, 4}};
    for (const auto& c : cas) {
        QTest::mouseClick(fenetre->barreOnglets(), Qt::LeftButton, {},
                          fenetre->barreOnglets()->rectOnglet(c.onglet).center());
        cliquerNoeud(c.arbre, c.feuille);
        cliquerNoeud(c.arbre, c.feuille);
        // Node 0 has children in every tree here, so two presses on it open nothing. Each tree
        // therefore adds exactly one id, in table order.
        cliquerNoeud(c.arbre, 0); // un nœud à enfants : rien
        cliquerNoeud(c.arbre, 0);
    }
    EXPECT_EQ(vus, (std::vector<int>{1002, 1501, 2002, 2502}));
}

// The tree is reached through a callable because each test gets its own window. noeuds is the
// expected total node count. libelles pairs absolute indices with expected labels as spot checks.
struct TcasArbre {
    const char* nom;
    std::function<TarbreWidget*(const TFenetrePrincipale&)> arbre;
    int noeuds;
    std::vector<std::pair<int, const char*>> libelles;
};

void PrintTo(const TcasArbre& cas, std::ostream* os) {
    *os << cas.nom;
}

class ArbresDeLaFenetre : public Fenetre, public testing::WithParamInterface<TcasArbre> {};

// The item iterator walks the whole tree in prefix order, collapsed parts included. indexDe must
// equal the running count, so indices run 0 to noeuds−1 with no gaps.
TEST_P(ArbresDeLaFenetre, NombreDeNoeudsEtLibellesParIndiceAbsolu) {
    const TcasArbre& cas = GetParam();
    TarbreWidget* arbre = cas.arbre(*fenetre);
    EXPECT_EQ(arbre->nombreNoeuds(), cas.noeuds);
    int compte = 0;
    for (QTreeWidgetItemIterator it(arbre); *it != nullptr; ++it) {
        EXPECT_EQ(TarbreWidget::indexDe(*it), compte) << "ordre préfixe";
        ++compte;
    }
    EXPECT_EQ(compte, cas.noeuds);
    for (const auto& [index, libelle] : cas.libelles) {
        ASSERT_NE(arbre->element(index), nullptr) << index;
        EXPECT_EQ(arbre->element(index)->text(0), QString::fromUtf8(libelle)) << index;
    }
    // Out-of-range indices, one past the end and −1, must give nullptr rather than an item.
    EXPECT_EQ(arbre->element(cas.noeuds), nullptr);
    EXPECT_EQ(arbre->element(-1), nullptr);
}

// Labels are compared as UTF-8, so accented characters must match exactly.
INSTANTIATE_TEST_SUITE_P(
    Fenetre, ArbresDeLaFenetre,
    testing::Values(TcasArbre{"Exercices",
                              [](const TFenetrePrincipale& f) { return f.arbreExercices(); },
                              605,
                              {{0, "1. Calcul littéral - Identités remarquables"},
                               {132, "Racine carrée d'un entier"},
                               {602, "Réussir le Brevet"},
                               {604, "Images de 2004"}}},
                    TcasArbre{"Cours",
                              [](const TFenetrePrincipale& f) { return f.arbreCours(); },
                              156,
                              {{1, "Le cours"},
                               {39, "Rendre irréductible une fraction : calculatrice"},
                               {155, "Volumes et aires latérales"}}},
                    TcasArbre{"Imagiciels",
                              [](const TFenetrePrincipale& f) { return f.arbreImagiciels(); },
                              25,
                              {{0, "Illustrations des transformations"},
                               {24, "Bissectrice avec un losange"}}},
                    TcasArbre{"Theme",
                              [](const TFenetrePrincipale& f) { return f.arbreTheme(); },
                              145,
                              {{0, "Numérique"},
                               {43, "Angles"},
                               {51, "Cosinus, sinus, tangente avec la calculatrice"},
                               {142, "Formulaire"},
                               {144, "Volume et aire latérale"}}},
                    TcasArbre{"Alphabetique",
                              [](const TFenetrePrincipale& f) { return f.arbreAlphabetique(); },
                              375,
                              {{0, "---------- A ----------"},
                               {25, "Calculatrice"},
                               {39, "Cercle inscrit et circonscrit"},
                               {365, "---------- V ----------"}}}),
    [](const testing::TestParamInfo<TcasArbre>& info) { return info.param.nom; });

// In the Cours tree, chapter node 0 starts collapsed while its first child, the "Le cours" section
// at index 1, starts expanded.
TEST_F(Fenetre, LeCoursOuvreSesSectionsEtGardeLesChapitresFermes) {
    TarbreWidget* cours = fenetre->arbreCours();
    EXPECT_FALSE(cours->element(0)->isExpanded());
    EXPECT_TRUE(cours->element(1)->isExpanded()) << "« Le cours » du chapitre 1";
}

} // namespace
