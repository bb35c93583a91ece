// La fenêtre d'information dans la fenêtre principale (ouverte par l'index, le bilan,
// « À propos » ; placée près du pointeur ; fermée par un clic ou un appui sur une zone) et
// l'accueil (survol des boutons, appuis, clavier), puis les raccourcis des onglets et les
// bulles des libellés coupés.

#include "content/index/ouvririnfo.h"
#include "content/info/fenetreinfo.h"
#include "core/exercice/cases.h"
#include "core/identifiants.h"
#include "display/zones/objetzone.h"
#include "tests/ui/bancfenetre.h"
#include "ui/fenetreinfo.h"

#include <QApplication>
#include <QCoreApplication>
#include <QStackedWidget>
#include <QTreeWidgetItem>

#include <vector>

namespace {

// Fixture for the information window: it registers the index, records requested course pages in
// `pages` instead of showing them, and pins both the pointer (through `pointeur`) and the desktop
// (1024 × 768). Every expected window position below is therefore a fixed number.
class Information : public Fenetre {
protected:
    void SetUp() override {
        // The base SetUp runs first because the hooks below are installed on `fenetre`, which must
        // already exist.
        Fenetre::SetUp();
        inscrireIndex();
        // A course page that is asked for only appends its id. Each test can then tell whether an
        // action opened a page, an info window or nothing, and in what order.
        renvoisContenu().afficherPageCours = [this](TdonneesCommunes&, int id) {
            pages.push_back(id);
        };
        // The pointer is read when the window opens, not when the hook is installed. Assigning
        // `pointeur` between two openings moves only the next placement.
        fenetre->positionPointeur = [this] { return pointeur; };
        // A fixed 1024 × 768 desktop decides the side of the window. At (1000, 740), 1000 + 8 +
        // 368 passes 1024 and 740 + 16 + 153 passes 768, so the window goes left and above.
        fenetre->rectangleBureau = [] { return QRect(0, 0, 1024, 768); };
    }

    // The click goes to the centre of tab 4, the index tab; RaccourciAccueil below enters Index on
    // sheet 4.
    void ongletIndex() {
        QTest::mouseClick(fenetre->barreOnglets(), Qt::LeftButton, {},
                          fenetre->barreOnglets()->rectOnglet(4).center());
    }

    // Sélection puis appui sur la feuille : l'entrée s'ouvre.
    void choisir(TarbreWidget* arbre, int index) {
        cliquerNoeud(arbre, index);
        cliquerNoeud(arbre, index);
    }

    // Les messages postés (la demande de fermeture) sont traités.
    static void traiterMessages() { QCoreApplication::processEvents(); }

    // From (100, 100) the Arrondi window opens at (108, 116), which is 8 to the right of the
    // pointer and 16 below it.
    QPoint pointeur{100, 100};
    // Page ids are stored in the order they are requested, so a comparison with a one-element
    // vector also proves that exactly one page was asked for.
    std::vector<int> pages;
};

TEST_F(Information, ArrondiEtTroncatureOuvrentLaFichePresDuPointeur) {
    ongletIndex();
    choisir(fenetre->arbreAlphabetique(), 17); // « Arrondi », 2517
    TInfoObj* info = fenetre->fenetreInfo();
    ASSERT_NE(info, nullptr);
    EXPECT_TRUE(infoOuverte);
    EXPECT_EQ(info->identifiantInfo, 2517);
    EXPECT_EQ(info->size(), QSize(368, 153));
    // (108, 116) is (100 + 8, 100 + 16). On the right-and-below side, the offsets are 8 and 16.
    EXPECT_EQ(info->pos(), QPoint(108, 116)) << "à droite du pointeur et en dessous";
    EXPECT_TRUE(info->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(pages.empty());

    // Près du coin bas droit : à gauche du pointeur et au-dessus ; la même fenêtre resert.
    pointeur = QPoint(1000, 740);
    choisir(fenetre->arbreTheme(), 6); // « Troncature et arrondi (info) », 2006
    // The second entry reuses the same TInfoObj: the window is refilled and moved, not recreated.
    ASSERT_EQ(fenetre->fenetreInfo(), info);
    EXPECT_EQ(info->identifiantInfo, 2006);
    EXPECT_EQ(info->size(), QSize(368, 153));
    // On the left-and-above side the gap is 4: 1000 − 368 − 4 = 628 and 740 − 153 − 4 = 583.
    EXPECT_EQ(info->pos(), QPoint(1000 - 368 - 4, 740 - 153 - 4));
    EXPECT_TRUE(info->placeAGauche);
    EXPECT_FALSE(info->placeADroite);
    EXPECT_TRUE(info->placeEnHaut);
}

// Une fiche qui tient dans la fenêtre principale s'y loge : près du bord droit de la
// fenêtre (où le bureau aurait encore la place à droite), elle passe à gauche du pointeur
// et au-dessus ; au milieu du bas de la fenêtre, ni à droite ni à gauche : centrée dans la
// fenêtre, au-dessus du pointeur.
TEST_F(Information, UneFicheSeLogeDansLaFenetreQuandElleYTient) {
    // `coin` is the main window's top-left corner in screen coordinates; `dedans` is the window's
    // own rectangle on screen.
    const QPoint coin = fenetre->mapToGlobal(QPoint(0, 0));
    const QRect dedans(coin, fenetre->size());
    ongletIndex();
    // At (700, 500) inside the window, 700 + 8 + 368 passes the 800 width and 500 + 16 + 153
    // passes the 600 height. The window therefore goes to (328, 343) relative to `coin`, even
    // though the desktop still has room on the right.
    pointeur = coin + QPoint(700, 500);
    choisir(fenetre->arbreAlphabetique(), 17); // « Arrondi », 368 × 153
    TInfoObj* info = fenetre->fenetreInfo();
    ASSERT_NE(info, nullptr);
    EXPECT_TRUE(dedans.contains(info->geometry())) << "dans la fenêtre";
    EXPECT_EQ(info->pos(), pointeur + QPoint(-368 - 4, -153 - 4));

    pointeur = coin + QPoint(400, 560);
    // The Arrondi window is closed first, so the later press on the À propos button opens a window
    // instead of only closing one.
    fermerInfo();
    QTest::mouseClick(fenetre->boutonQuitterSommaire(), Qt::LeftButton);
    ASSERT_TRUE(fenetre->accueilMontre());
    // (70, 546) is the À propos button, whose window measures 488 × 360.
    QTest::mouseClick(fenetre->zoneAccueil(), Qt::LeftButton, {}, QPoint(70, 546)); // 488 × 360
    info = fenetre->fenetreInfo();
    ASSERT_NE(info, nullptr);
    // At x = 400, neither side fits: 400 + 8 + 488 = 896 > 800 and 400 − 4 − 488 < 0. The window
    // is centred at (800 − 488) / 2 = 156. Above the pointer it sits at 560 − 360 − 4 = 196.
    EXPECT_EQ(info->pos(), coin + QPoint((800 - 488) / 2, 560 - 360 - 4));
}

TEST_F(Information, LePointSurLesNombresMontreSaPageSansFenetre) {
    ongletIndex();
    choisir(fenetre->arbreTheme(), 2);
    // Theme entry 2 leads to course page 1033 through the page callback, and no info window is
    // created.
    EXPECT_EQ(pages, std::vector<int>{1033});
    EXPECT_EQ(fenetre->fenetreInfo(), nullptr);
    EXPECT_FALSE(infoOuverte);
}

TEST_F(Information, UnClicSurLaFenetreLaFermeEtLaDetruit) {
    ongletIndex();
    choisir(fenetre->arbreAlphabetique(), 17);
    ASSERT_NE(fenetre->fenetreInfo(), nullptr);
    QTest::mouseClick(fenetre->fenetreInfo(), Qt::LeftButton);
    // A click on the window only posts its close request. The window object survives until posted
    // events are processed by traiterMessages.
    EXPECT_NE(fenetre->fenetreInfo(), nullptr) << "fermée après son propre événement";
    traiterMessages();
    EXPECT_EQ(fenetre->fenetreInfo(), nullptr);
    EXPECT_FALSE(infoOuverte);
}

TEST_F(Information, LeBilanSOuvreASaPlaceFixePuisSeFermeAuSecondAppui) {
    lancer(uniteessai::bareme3);
    // The two pointers sit at opposite corners, so an equal result proves the bilan window ignores
    // the pointer.
    for (const QPoint p : {QPoint(10, 10), QPoint(1000, 700)}) {
        pointeur = p;
        QTest::mouseClick(fenetre->boutonBilan(), Qt::LeftButton);
        TInfoObj* info = fenetre->fenetreInfo();
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(info->identifiantInfo, identifiant::bilan);
        EXPECT_EQ(info->size(), QSize(304, 198));
        const QPoint classeur = fenetre->mapToGlobal(QPoint(5, 15));
        // The position is anchored on the window point (5, 15): x = 790 − 304 − 2 = 484, y = 127,
        // whatever the pointer.
        EXPECT_EQ(info->pos(), classeur + QPoint(790 - 304 - 2, 127))
            << "quel que soit le pointeur";
        QTest::mouseClick(fenetre->boutonBilan(), Qt::LeftButton);
        EXPECT_EQ(fenetre->fenetreInfo(), nullptr) << "le second appui ferme";
        EXPECT_FALSE(infoOuverte);
    }
}

TEST_F(Information, UnAppuiSurLEnonceFermeLaFenetreSansSuivreNiBasculer) {
    lancer(uniteessai::choixUnique);
    TwidgetZone* enonce = widgetDe(*d.zoneEnonce);
    ASSERT_NE(enonce, nullptr);
    const TcaseChoix& c = d.cases[3];
    // The centre of case 3 comes from its bounds, truncated to int, so the press lands on the case
    // itself.
    const QPoint surCase(static_cast<int>((c.xGauche + c.xDroite) / 2),
                         static_cast<int>((c.yHaut + c.yBas) / 2));
    ouvrirInfo(d, 2517);
    ASSERT_TRUE(infoOuverte);
    QTest::mouseClick(enonce, Qt::LeftButton, {}, surCase);
    EXPECT_FALSE(infoOuverte);
    EXPECT_EQ(fenetre->fenetreInfo(), nullptr);
    EXPECT_FALSE(d.cases[3].choisie) << "la case n'a pas basculé";
    EXPECT_FALSE(d.questionTerminee);

    // Writing a link into the statement and repainting it rebuilds `zonesCliquables`. The wait and
    // the repaint let that painting happen before the count is read.
    ecrire(*d.zoneEnonce, "Voir $LC02_SF3;la page de cours;.", 2, 12);
    d.zoneEnonce->boite->repeindre();
    QTest::qWait(10);
    enonce->repaint();
    ASSERT_EQ(d.zoneEnonce->zonesCliquables.nombre, 1);
    const TzoneCliquable& lien = d.zoneEnonce->zonesCliquables.zones[0];
    // The point is 2 pixels inside the link's top-left corner, so it is on the link and not on its
    // border.
    const QPoint surLien(lien.bordGauche + 2, lien.bordHaut + 2);
    ouvrirInfo(d, 2517);
    QTest::mouseClick(enonce, Qt::LeftButton, {}, surLien);
    EXPECT_FALSE(infoOuverte);
    EXPECT_TRUE(pages.empty()) << "le lien n'est pas suivi";
    // This is the same click as above, but with no window open. It now follows the link, which
    // shows that the previous press was spent only on closing.
    QTest::mouseClick(enonce, Qt::LeftButton, {}, surLien);
    EXPECT_EQ(pages, std::vector<int>{1018}) << "sans fenêtre ouverte, le lien est suivi";
}

TEST_F(Information, UnAppuiSurLaSolutionFermeLaFenetreEtSuitLeLien) {
    // The Exercices tab is activated and synchronised so that the solution zone has a shown widget
    // before text is written into it.
    d.PageControle->pageActive = Onglet::Exercices;
    fenetre->synchroniser();
    ecrire(*d.zoneSolution, "Voir $LC02_SF3;la page de cours;.", 2, 4);
    d.zoneSolution->boite->repeindre();
    TwidgetZone* solution = widgetDe(*d.zoneSolution);
    solution->repaint();
    ASSERT_EQ(d.zoneSolution->zonesCliquables.nombre, 1);
    const TzoneCliquable& lien = d.zoneSolution->zonesCliquables.zones[0];
    ouvrirInfo(d, 2517);
    QTest::mouseClick(solution, Qt::LeftButton, {}, QPoint(lien.bordGauche + 2, lien.bordHaut + 2));
    EXPECT_FALSE(infoOuverte);
    // Unlike the statement, a single press on the solution both closes the window and follows the
    // link to 1018.
    EXPECT_EQ(pages, std::vector<int>{1018});
}

// This fixture starts on the home screen by pressing the summary's exit button after the
// Information setup.
class Accueil : public Information {
protected:
    void SetUp() override {
        Information::SetUp();
        QTest::mouseClick(fenetre->boutonQuitterSommaire(), Qt::LeftButton);
        ASSERT_TRUE(fenetre->accueilMontre());
    }

    bool visible(const char* nom) const {
        const int i = indiceObjet(*d.zoneAccueil, nom);
        // An index not above zero reads as not visible, so an object that is hidden and one that
        // was not found both give false.
        return i > 0 && d.zoneAccueil->objet(i)->visible;
    }

    // This only moves the mouse, with no button pressed, which drives hover images and the cursor
    // shape.
    void bouger(QPoint p) { QTest::mouseMove(fenetre->zoneAccueil(), p); }
};

// One hover case: a button name (also used as the test name), a point on the button, and the names
// of its active and inactive images.
struct TcasSurvol {
    const char* bouton;
    QPoint centre;
    const char* actif;
    const char* inactif;
};

class SurvolAccueil : public Accueil, public testing::WithParamInterface<TcasSurvol> {};

// Hovering swaps the inactive image for the active one and shows a pointing hand. Moving to (400,
// 200), an empty spot of the home screen, restores both.
TEST_P(SurvolAccueil, ImageActiveEtMainPuisRetourAuDepart) {
    const TcasSurvol& c = GetParam();
    EXPECT_FALSE(visible(c.actif));
    EXPECT_TRUE(visible(c.inactif));
    bouger(c.centre);
    EXPECT_TRUE(visible(c.actif)) << c.bouton;
    EXPECT_FALSE(visible(c.inactif));
    EXPECT_EQ(fenetre->zoneAccueil()->cursor().shape(), Qt::PointingHandCursor);
    bouger(QPoint(400, 200));
    EXPECT_FALSE(visible(c.actif)) << c.bouton;
    EXPECT_TRUE(visible(c.inactif));
    EXPECT_EQ(fenetre->zoneAccueil()->cursor().shape(), Qt::ArrowCursor);
}

// The last argument names each instance after its button.
INSTANTIATE_TEST_SUITE_P(
    Boutons, SurvolAccueil,
    testing::Values(
        TcasSurvol{"Entree", centreEntree, "Entree_actif", "Entree_inactif"},
        TcasSurvol{"APropos", QPoint(70, 546), "A_propos_actif", "A_propos_inactif"},
        TcasSurvol{"Quitter", QPoint(740, 549), "Quitter_actif", "Quitter_inactif"},
        TcasSurvol{"Cours", QPoint(197, 469), "Cours_actif", "Cours_inactif"},
        TcasSurvol{"Exercices", QPoint(329, 469), "Exercices_actif", "Exercices_inactif"},
        TcasSurvol{"Imagiciels", QPoint(461, 469), "Imagiciels_actif", "Imagiciels_inactif"},
        TcasSurvol{"Index", QPoint(593, 469), "Index_actif", "Index_inactif"}),
    [](const auto& info) { return std::string(info.param.bouton); });

// Les pastilles des activités entrent chacune sur leur onglet, à la souris (centre et coin
// intérieur de la pastille) comme au clavier, et le survol est effacé à l'entrée.
struct TcasRaccourci {
    const char* nom;
    QPoint centre;
    QPoint coin; // juste à l'intérieur du bord haut-gauche
    // The key is sent with Alt on the home screen.
    Qt::Key touche;
    // This is the sheet index expected both from feuilleActive and from the stacked widget's
    // current index.
    int onglet;
};

class RaccourciAccueil : public Accueil, public testing::WithParamInterface<TcasRaccourci> {};

TEST_P(RaccourciAccueil, EntreSurSonOngletSourisEtClavier) {
    const TcasRaccourci& c = GetParam();
    // Each point is tried from the home screen. After entering, closing the window brings the home
    // screen back for the next point and for the key test.
    for (const QPoint p : {c.centre, c.coin}) {
        bouger(p);
        QTest::mouseClick(fenetre->zoneAccueil(), Qt::LeftButton, {}, p);
        EXPECT_FALSE(fenetre->accueilMontre()) << c.nom;
        EXPECT_EQ(feuilleActive(), c.onglet) << c.nom;
        EXPECT_EQ(fenetre->feuilles()->currentIndex(), c.onglet) << c.nom;
        // The inactive image name is built as the pastille name followed by "_inactif", for
        // example "Cours_inactif".
        EXPECT_TRUE(visible((std::string(c.nom) + "_inactif").c_str()))
            << "le survol est effacé à l'entrée";
        fenetre->close(); // depuis les onglets, fermer revient à l'accueil
        ASSERT_TRUE(fenetre->accueilMontre());
    }
    // Focus must be on the home zone, or the Alt key press would not reach it.
    fenetre->zoneAccueil()->setFocus();
    QTest::keyClick(fenetre->zoneAccueil(), c.touche, Qt::AltModifier);
    EXPECT_FALSE(fenetre->accueilMontre());
    EXPECT_EQ(feuilleActive(), c.onglet) << c.nom;
}

INSTANTIATE_TEST_SUITE_P(
    Pastilles, RaccourciAccueil,
    testing::Values(TcasRaccourci{"Cours", QPoint(197, 469), QPoint(139, 457), Qt::Key_C, 1},
                    TcasRaccourci{"Exercices", QPoint(329, 469), QPoint(271, 457), Qt::Key_X, 2},
                    TcasRaccourci{"Imagiciels", QPoint(461, 469), QPoint(403, 457), Qt::Key_I, 3},
                    TcasRaccourci{"Index", QPoint(593, 469), QPoint(535, 457), Qt::Key_N, 4}),
    [](const auto& info) { return std::string(info.param.nom); });

// Entre deux pastilles voisines et hors de leur rectangle (bornes exclues), rien n'entre ;
// un mouvement direct d'une pastille à l'autre n'en laisse qu'une allumée.
TEST_F(Accueil, PastillesBornesExcluesEtUnSeulSurvol) {
    // The points 138 and 256 are the excluded edges of Cours, 260 lies in the gap before Exercices
    // (inside from x > 270), and 456 and 482 are its excluded top and bottom.
    for (const QPoint p : {QPoint(138, 469), QPoint(256, 469), QPoint(260, 469), QPoint(197, 456),
                           QPoint(197, 482)}) {
        QTest::mouseClick(fenetre->zoneAccueil(), Qt::LeftButton, {}, p);
        EXPECT_TRUE(fenetre->accueilMontre()) << p.x() << "," << p.y();
    }
    bouger(QPoint(197, 469));
    // The mouse jumps straight from Cours to Exercices. Entering the second pastille must switch
    // off the first.
    bouger(QPoint(329, 469));
    EXPECT_FALSE(visible("Cours_actif"));
    EXPECT_TRUE(visible("Cours_inactif"));
    EXPECT_TRUE(visible("Exercices_actif"));
}

TEST_F(Accueil, LeBordDuRectangleNeCompteSPas) {
    // The Entrée rectangle starts after x = 331, so 331 is outside and 332 is inside.
    bouger(QPoint(331, 520)); // 331 < x est strict
    EXPECT_FALSE(visible("Entree_actif"));
    bouger(QPoint(332, 520));
    EXPECT_TRUE(visible("Entree_actif"));
}

TEST_F(Accueil, EntrerEffaceLeSurvol) {
    bouger(centreEntree);
    QTest::mouseClick(fenetre->zoneAccueil(), Qt::LeftButton, {}, centreEntree);
    EXPECT_FALSE(fenetre->accueilMontre());
    // Entering clears the hover flag itself, not only the image, so the button is not lit on the
    // way back.
    EXPECT_FALSE(d.survolEntree);
    EXPECT_TRUE(visible("Entree_inactif"));
}

TEST_F(Accueil, AProposSOuvrePresDuPointeurEtUnSecondAppuiLaFerme) {
    pointeur = QPoint(70, 560);
    QTest::mouseClick(fenetre->zoneAccueil(), Qt::LeftButton, {}, QPoint(70, 546));
    TInfoObj* info = fenetre->fenetreInfo();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->identifiantInfo, identifiant::aPropos);
    EXPECT_EQ(info->size(), QSize(488, 360));
    // x = 70 + 8 = 78 on the right. The window goes above because 560 + 16 + 360 passes 768: y =
    // 560 − 360 − 4 = 196.
    EXPECT_EQ(info->pos(), QPoint(78, 560 - 360 - 4)) << "à droite, au-dessus";
    // The Entrée button is pressed while the window is open, yet the home screen stays. A press
    // made while a window is open is spent on closing it.
    QTest::mouseClick(fenetre->zoneAccueil(), Qt::LeftButton, {}, centreEntree);
    EXPECT_EQ(fenetre->fenetreInfo(), nullptr);
    EXPECT_TRUE(fenetre->accueilMontre()) << "l'appui n'a fait que fermer";
}

TEST_F(Accueil, HorsDesBoutonsUnAppuiNeFaitRien) {
    QTest::mouseClick(fenetre->zoneAccueil(), Qt::LeftButton, {}, QPoint(400, 200));
    EXPECT_TRUE(fenetre->accueilMontre());
    EXPECT_EQ(fenetre->fenetreInfo(), nullptr);
    EXPECT_TRUE(fenetre->isVisible());
}

TEST_F(Accueil, QuitterTermineLeProgramme) {
    QTest::mouseClick(fenetre->zoneAccueil(), Qt::LeftButton, {}, QPoint(740, 549));
    EXPECT_FALSE(fenetre->isVisible());
    // Quitting frees the display zones as well as hiding the window.
    EXPECT_EQ(d.zoneEnonce, nullptr) << "les zones sont libérées";
}

TEST_F(Accueil, AuClavierEntreeAltAEtAltQ) {
    fenetre->zoneAccueil()->setFocus();
    QTest::keyClick(fenetre->zoneAccueil(), Qt::Key_A, Qt::AltModifier);
    ASSERT_NE(fenetre->fenetreInfo(), nullptr);
    fermerInfo();
    QTest::keyClick(fenetre->zoneAccueil(), Qt::Key_Return);
    EXPECT_FALSE(fenetre->accueilMontre());
    QTest::mouseClick(fenetre->boutonQuitterSommaire(), Qt::LeftButton);
    // The summary exit brings the home screen back, and Alt+Q then closes the main window.
    QTest::keyClick(fenetre->zoneAccueil(), Qt::Key_Q, Qt::AltModifier);
    EXPECT_FALSE(fenetre->isVisible());
}

TEST_F(Fenetre, CtrlTabEtCtrlMajTabChangentDOnglet) {
    fenetre->activateWindow();
    // The window must be active before the key presses, or the Ctrl+Tab shortcuts would not be
    // delivered.
    ASSERT_TRUE(QTest::qWaitForWindowActive(fenetre.get()));
    QWidget* focus = fenetre->barreOnglets();
    focus->setFocus();
    d.PageCours->actif = false; // un onglet inactif est sauté
    fenetre->synchroniser();
    QTest::keyClick(focus, Qt::Key_Tab, Qt::ControlModifier);
    // The first Ctrl+Tab lands on 2 because tab 1 was made inactive. Going backwards from 2 also
    // skips 1, reaching 0, then wraps to 4.
    EXPECT_EQ(feuilleActive(), 2);
    QTest::keyClick(focus, Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(feuilleActive(), 3);
    QTest::keyClick(focus, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(feuilleActive(), 2);
    QTest::keyClick(focus, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(feuilleActive(), 0);
    QTest::keyClick(focus, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(feuilleActive(), 4) << "du premier au dernier";
}

TEST_F(Fenetre, UnLibelleCoupeSeLitEnBulle) {
    TarbreWidget* arbre = fenetre->arbreAlphabetique();
    QTest::mouseClick(fenetre->barreOnglets(), Qt::LeftButton, {},
                      fenetre->barreOnglets()->rectOnglet(4).center());
    // « Développer une expression littérale avec les identités remarquables » (97) est
    // long ; « Adjacent » (4) est court.
    arbre->element(0)->setExpanded(true);
    // Items 0, 92 and 94 are expanded so that items 4 and 97 are laid out and their labels have a
    // width to compare.
    arbre->element(92)->setExpanded(true);
    arbre->element(94)->setExpanded(true);
    EXPECT_TRUE(arbre->libelleCoupe(arbre->element(97)));
    EXPECT_FALSE(arbre->libelleCoupe(arbre->element(4)));
}

} // namespace
