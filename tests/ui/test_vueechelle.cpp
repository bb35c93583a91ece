// La fenêtre portée par la vue à l'échelle : à 1,5 et 2, un glisser de point de figure et un
// clic sur une zone cliquable, envoyés à la vue aux positions agrandies, touchent les mêmes
// objets qu'à 800 × 600 ; le facteur est le plus grand qui tient, le dessin centré ; F11 et
// Échap basculent le plein écran ; la fenêtre d'information est dessinée à la même échelle.

#include "tests/ui/bancfenetre.h"

#include "analysis/jugement/verdict.h"
#include "content/index/ouvririnfo.h"
#include "core/donneescommunes.h"
#include "core/identifiants.h"
#include "display/figures/figures.h"
#include "display/zones/zoneaffichage.h"
#include "tests/core/uniteessai.h"
#include "ui/fenetreinfo.h"
#include "ui/vueechelle.h"
#include "ui/widgetzone.h"

#include <QTest>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {

// La fenêtre de la classe Fenetre, mais portée par une vue à l'échelle, qui la possède.
class VueEchelle : public Fenetre {
protected:
    void SetUp() override {
        uniteessai::inscrire();
        fenetre = std::make_unique<TFenetrePrincipale>(d, &plateforme);
        vue = std::make_unique<TvueEchelle>(fenetre.get());
        vue->echelleChangee = [this](double e) { fenetre->definirEchelle(e); };
        fenetre->basculerPleinEcran = [this] { vue->basculerPleinEcran(); };
        vue->show();
        vue->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(vue.get()));
        cliquerVue(fenetre->zoneAccueil(), centreEntree);
        ASSERT_FALSE(fenetre->accueilMontre());
    }

    void TearDown() override {
        fenetre.release(); // détruite par la vue
        vue.reset();
        Fenetre::TearDown();
    }

    // Position dans la vue d'un point d'un widget de la fenêtre portée.
    QPoint dansVue(const QWidget* widget, QPoint p) const {
        return vue->mapFromScene(QPointF(widget->mapTo(fenetre.get(), p)));
    }

    void cliquerVue(const QWidget* widget, QPoint p) {
        QTest::mouseClick(vue->viewport(), Qt::LeftButton, {}, dansVue(widget, p));
    }

    // Porte la vue à la taille de la fenêtre multipliée par `echelle`, plus une marge
    // horizontale où le dessin se centre.
    void agrandir(double echelle, int marge) {
        vue->resize(static_cast<int>(800 * echelle) + marge, static_cast<int>(600 * echelle));
        QCoreApplication::processEvents();
    }

    std::unique_ptr<TvueEchelle> vue;
};

class VueAgrandie : public VueEchelle, public testing::WithParamInterface<double> {};

TEST_P(VueAgrandie, LeFacteurEstLePlusGrandQuiTientEtLeDessinEstCentre) {
    const double e = GetParam();
    agrandir(e, 120);
    EXPECT_DOUBLE_EQ(vue->echelle(), e);
    // Centré dans la largeur, à l'arrondi près.
    const QPoint coin = vue->mapFromScene(QPointF(0, 0));
    const QPoint oppose = vue->mapFromScene(QPointF(800, 600));
    EXPECT_NEAR(coin.x(), 60, 1);
    EXPECT_NEAR(coin.y(), 0, 1);
    EXPECT_NEAR(oppose.x(), 60 + 800 * e, 1);
    EXPECT_NEAR(oppose.y(), 600 * e, 1);
}

TEST_P(VueAgrandie, UnClicSurUneZoneCliquableSuitSonLien) {
    agrandir(GetParam(), 120);
    std::vector<int> pages;
    renvoisContenu().afficherPageCours = [&](TdonneesCommunes&, int id) { pages.push_back(id); };
    d.PageControle->pageActive = Onglet::Exercices;
    fenetre->synchroniser();
    ecrire(*d.zoneSolution, "Voir $LC02_SF3;la page de cours;.", 2, 4);
    // Portée par la vue, la zone se peint (et refait ses zones cliquables) au dessin suivant
    // de la vue.
    d.zoneSolution->boite->repeindre();
    for (int attente = 0; attente < 100 && d.zoneSolution->zonesCliquables.nombre == 0;
         ++attente) {
        QTest::qWait(10);
    }
    ASSERT_EQ(d.zoneSolution->zonesCliquables.nombre, 1);
    const TzoneCliquable lien = d.zoneSolution->zonesCliquables.zones[0];
    TwidgetZone* solution = widgetDe(*d.zoneSolution);
    ASSERT_NE(solution, nullptr);
    // Juste à côté du lien : rien ; sur son dernier pixel : la page.
    cliquerVue(solution, QPoint(lien.bordGauche - 3, lien.bordHaut + 2));
    EXPECT_TRUE(pages.empty());
    cliquerVue(solution, QPoint(lien.bordDroit - 1, lien.bordBas - 1));
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(pages[0], 1018);
}

TEST_P(VueAgrandie, UnPointGlisseSePoseOuLaSourisLeLacheEtEstJuge) {
    agrandir(GetParam(), 0);
    lancer(uniteessai::pointAPlacer);
    TwidgetZone* figure = widgetDe(*d.zoneFigure);
    ASSERT_TRUE(figure != nullptr && figure->isVisible());
    TzoneAffichage& zone = *d.zoneFigure;
    const QPoint depart(xEcran(zone, 1), yEcran(zone, 1));
    const QPoint arrivee(xEcran(zone, 2), yEcran(zone, 1));
    QTest::mousePress(vue->viewport(), Qt::LeftButton, {}, dansVue(figure, depart));
    for (int pas = 1; pas <= 4; ++pas) {
        QTest::mouseMove(vue->viewport(), dansVue(figure, depart + (arrivee - depart) * pas / 4));
    }
    QTest::mouseRelease(vue->viewport(), Qt::LeftButton, {}, dansVue(figure, arrivee));
    EXPECT_EQ(abscisseObjet(zone, "P"), 2);
    EXPECT_EQ(ordonneeObjet(zone, "P"), 1);
    figure->setFocus();
    QTest::keyClick(figure, Qt::Key_Return);
    EXPECT_EQ(d.codeVerdict, Tverdict::exact);
}

TEST_P(VueAgrandie, LaFenetreDInformationEstDessineeALaMemeEchelle) {
    const double e = GetParam();
    agrandir(e, 0);
    fenetre->positionPointeur = [] { return QPoint(100, 100); };
    fenetre->rectangleBureau = [] { return QRect(0, 0, 4000, 3000); };
    inscrireIndex();
    ouvrirInfo(d, identifiant::aPropos);
    TInfoObj* info = fenetre->fenetreInfo();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->size(), QSize(static_cast<int>(std::lround(d.largeurInfo * e)),
                                  static_cast<int>(std::lround(d.hauteurInfo * e))));
}

INSTANTIATE_TEST_SUITE_P(Facteurs, VueAgrandie, testing::Values(1.5, 2.0),
                         [](const auto& info) { return info.param == 1.5 ? "x1_5" : "x2"; });

TEST_F(VueEchelle, F11BasculeLePleinEcranEchapEnSortEtRendLaTailleDOrigine) {
    EXPECT_DOUBLE_EQ(vue->echelle(), 1);
    QTest::keyClick(vue->viewport(), Qt::Key_F11);
    EXPECT_TRUE(vue->isFullScreen());
    QTest::keyClick(vue->viewport(), Qt::Key_Escape);
    EXPECT_FALSE(vue->isFullScreen());
    EXPECT_EQ(vue->size(), QSize(800, 600));
    QTest::keyClick(vue->viewport(), Qt::Key_F11);
    QTest::keyClick(vue->viewport(), Qt::Key_F11);
    EXPECT_FALSE(vue->isFullScreen());
    EXPECT_EQ(vue->size(), QSize(800, 600));
    // Hors du plein écran, Échap reste à la fenêtre (ses boutons de retour à l'accueil).
    QTest::keyClick(vue->viewport(), Qt::Key_Escape);
    EXPECT_FALSE(vue->isFullScreen());
}

TEST_F(VueEchelle, LeBoutonPleinEcranDeLAccueil) {
    fenetre->close(); // retour à l'accueil
    ASSERT_TRUE(fenetre->accueilMontre());
    cliquerVue(fenetre->zoneAccueil(), QPoint(615, 546));
    EXPECT_TRUE(vue->isFullScreen());
    cliquerVue(fenetre->zoneAccueil(), QPoint(615, 546));
    EXPECT_FALSE(vue->isFullScreen());
}

TEST_F(VueEchelle, FermerLaVueDepuisLesOngletsRevientALAccueilPuisTermine) {
    vue->close();
    EXPECT_TRUE(vue->isVisible());
    EXPECT_TRUE(fenetre->accueilMontre());
    vue->close();
    EXPECT_FALSE(vue->isVisible());
    EXPECT_EQ(d.zoneEnonce, nullptr) << "les zones sont libérées";
}

} // namespace
