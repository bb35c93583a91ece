// Le clavier de la figure d'un exercice dans la vraie fenêtre : la zone a le focus, Tab
// choisit un point ou une poignée de diagramme, les flèches le déplacent d'un pas, Entrée
// soumet comme « Correction » ; une question jugée fausse n'écoute plus les flèches, comme
// la souris, et Entrée y presse « Réessayer ».

#include "tests/ui/bancfenetre.h"

#include "analysis/jugement/verdict.h"
#include "core/controles/bouton.h"
#include "core/donneescommunes.h"
#include "display/figures/figures.h"
#include "display/tableaux/objetdiagramme.h"
#include "display/zones/zoneaffichage.h"
#include "tests/core/uniteessai.h"
#include "ui/widgetzone.h"

#include <QTest>
#include <gtest/gtest.h>

#include <vector>

namespace {

class ClavierFigure : public Fenetre {
protected:
    // Lance l'exercice et donne le focus à la zone de sa figure.
    TwidgetZone* figureAuClavier(int index) {
        lancer(index);
        TwidgetZone* w = widgetDe(*d.zoneFigure);
        if (w == nullptr || !w->isVisible()) {
            ADD_FAILURE() << "la figure de l'exercice " << index << " n'est pas montrée";
            return nullptr;
        }
        w->setFocus();
        return w;
    }

    std::vector<int> valeurs() const {
        const auto& g =
            dynamic_cast<const Tdiagramme&>(*d.zoneFigure->objet(d.zoneFigure->indexDiagramme));
        return {g.valeurs.begin(), g.valeurs.begin() + g.nbCategories};
    }
};

TEST_F(ClavierFigure, TabPuisFlechePlaceLePointEtEntreeSoumet) {
    TwidgetZone* w = figureAuClavier(uniteessai::pointAPlacer);
    ASSERT_NE(w, nullptr);
    QTest::keyClick(w, Qt::Key_Tab);
    EXPECT_EQ(d.zoneFigure->objetClavier, indiceObjet(*d.zoneFigure, "P"));
    EXPECT_TRUE(w->hasFocus());
    QTest::keyClick(w, Qt::Key_Up);
    EXPECT_EQ(ordonneeObjet(*d.zoneFigure, "P"), 2) << "un pas de la grille";
    QTest::keyClick(w, Qt::Key_Down);
    QTest::keyClick(w, Qt::Key_Right);
    EXPECT_EQ(abscisseObjet(*d.zoneFigure, "P"), 2);
    EXPECT_EQ(ordonneeObjet(*d.zoneFigure, "P"), 1);
    QTest::keyClick(w, Qt::Key_Return);
    EXPECT_EQ(d.codeVerdict, Tverdict::exact);
    EXPECT_TRUE(d.questionTerminee);
    EXPECT_EQ(d.points, 1);
}

// Trois barres : Tab les choisit l'une après l'autre, puis passe au contrôle suivant de la
// fenêtre ; Haut et Bas changent la barre choisie d'une unité.
TEST_F(ClavierFigure, BarresAuClavierJusquAuVerdictExact) {
    TwidgetZone* w = figureAuClavier(uniteessai::barres);
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(valeurs(), (std::vector<int>{2, 5, 7}));
    QTest::keyClick(w, Qt::Key_Tab);
    QTest::keyClick(w, Qt::Key_Up);
    EXPECT_EQ(valeurs(), (std::vector<int>{3, 5, 7}));
    QTest::keyClick(w, Qt::Key_Tab);
    QTest::keyClick(w, Qt::Key_Down);
    QTest::keyClick(w, Qt::Key_Up);
    EXPECT_EQ(valeurs(), (std::vector<int>{3, 5, 7}));
    QTest::keyClick(w, Qt::Key_Tab);
    QTest::keyClick(w, Qt::Key_Tab);
    EXPECT_FALSE(w->hasFocus()) << "après la dernière barre, Tab quitte la zone";
    EXPECT_EQ(d.zoneFigure->objetClavier, 0);

    w->setFocus();
    QTest::keyClick(w, Qt::Key_Return);
    EXPECT_EQ(d.codeVerdict, Tverdict::exact);
    EXPECT_TRUE(d.questionTerminee);
    // Le diagramme juste est figé : ni Tab ni les flèches ne le changent plus.
    QTest::keyClick(w, Qt::Key_Tab);
    QTest::keyClick(w, Qt::Key_Up);
    EXPECT_EQ(valeurs(), (std::vector<int>{3, 5, 7}));
}

TEST_F(ClavierFigure, UneReponseFausseFermeLaFigureAuxFleches) {
    TwidgetZone* w = figureAuClavier(uniteessai::barres);
    ASSERT_NE(w, nullptr);
    QTest::keyClick(w, Qt::Key_Tab);
    QTest::keyClick(w, Qt::Key_Down);
    QTest::keyClick(w, Qt::Key_Enter);
    EXPECT_EQ(d.codeVerdict, Tverdict::faux);
    ASSERT_TRUE(montre(d.BoutonReessayer));
    w->setFocus();
    QTest::keyClick(w, Qt::Key_Up);
    EXPECT_EQ(valeurs(), (std::vector<int>{1, 5, 7})) << "la question attend « Réessayer »";
    QTest::keyClick(w, Qt::Key_Return);
    EXPECT_EQ(d.essai, 2) << "Entrée ne soumet pas une seconde fois";
    EXPECT_FALSE(montre(d.BoutonReessayer)) << "Entrée presse « Réessayer »";
}

TEST_F(ClavierFigure, SecteursAuClavierJusquAuVerdictExact) {
    TwidgetZone* w = figureAuClavier(uniteessai::secteurs);
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(valeurs(), (std::vector<int>{120, 240}));
    QTest::keyClick(w, Qt::Key_Tab);
    for (int k = 0; k < 29; ++k) {
        QTest::keyClick(w, Qt::Key_Left);
    }
    QTest::keyClick(w, Qt::Key_Down);
    EXPECT_EQ(valeurs(), (std::vector<int>{90, 270}));
    QTest::keyClick(w, Qt::Key_Return);
    EXPECT_EQ(d.codeVerdict, Tverdict::exact);
}

} // namespace
