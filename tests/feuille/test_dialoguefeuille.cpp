// La boîte « Feuille à imprimer » : ouverte par son bouton dans l'onglet des exercices de la
// vraie fenêtre, un thème coché coche ses exercices, l'aperçu montre les pages de la feuille,
// « Enregistrer en PDF » écrit les mêmes pages que le moteur de « calvane-banc feuille » ;
// aucune feuille cochée, moins de questions que demandé et un fichier impossible à écrire
// sont dits en français.

#include "content/feuilles/feuilleimprimee.h"
#include "content/feuilles/miseenpagepdf.h"
#include "content/feuilles/themesarbre.h"
#include "core/arbres/arbreexercices.h"
#include "core/donneescommunes.h"
#include "core/exercice/suiviprogres.h"
#include "core/plateforme/plateformescriptee.h"
#include "exercises/inscriptionchapitres.h"
#include "ui/arbrewidget.h"
#include "ui/barreonglets.h"
#include "ui/dialoguefeuille.h"
#include "ui/fenetreprincipale.h"
#include "ui/widgetzone.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QPrintPreviewWidget>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <memory>

namespace {

// Le thème des tests : une section de l'arbre qui a plusieurs exercices.
constexpr int theme = 13;

QByteArray contenu(const QString& chemin) {
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

int pagesDuPdf(const QByteArray& pdf) {
    return static_cast<int>(
        QString::fromLatin1(pdf).count(QRegularExpression(QStringLiteral("/Type\\s*/Page[^s]"))));
}

class DialogueFeuille : public testing::Test {
protected:
    static void SetUpTestSuite() { inscrireChapitres(); }

    void SetUp() override {
        ASSERT_TRUE(dossier.isValid());
        dialogue = std::make_unique<TdialogueFeuille>(nullptr);
        dialogue->silencieux = true;
    }

    QString chemin(const char* nom) const { return dossier.filePath(QString::fromUtf8(nom)); }

    QTemporaryDir dossier;
    std::unique_ptr<TdialogueFeuille> dialogue;
};

TEST_F(DialogueFeuille, CocherUnThemeCocheSesExercices) {
    dialogue->cocher(theme, true);
    EXPECT_EQ(dialogue->exercicesCoches(), feuillesSousNoeud(theme));
    ASSERT_GE(feuillesSousNoeud(theme).size(), 2U);

    // Un exercice décoché : le thème ne l'est plus qu'en partie.
    const int premier = feuillesSousNoeud(theme).front();
    dialogue->cocher(premier, false);
    std::vector<int> attendus = feuillesSousNoeud(theme);
    attendus.erase(attendus.begin());
    EXPECT_EQ(dialogue->exercicesCoches(), attendus);
    const QList<QTreeWidgetItem*> elements =
        dialogue->arbre()->findItems(QStringLiteral("*"), Qt::MatchWildcard | Qt::MatchRecursive);
    const auto duTheme = std::find_if(elements.begin(), elements.end(), [](QTreeWidgetItem* e) {
        return e->data(0, Qt::UserRole).toInt() == theme;
    });
    ASSERT_NE(duTheme, elements.end());
    EXPECT_EQ((*duTheme)->checkState(0), Qt::PartiallyChecked);
}

// Le PDF de la boîte est celui du moteur pour la même demande, octet pour octet ; l'aperçu a
// ses pages ; le corrigé seul en a moins.
TEST_F(DialogueFeuille, ApercuPuisPdfDuMemeMoteur) {
    dialogue->cocher(theme, true);
    dialogue->nombreQuestions()->setValue(4);
    dialogue->nombreVersions()->setValue(2);
    ASSERT_TRUE(dialogue->actualiserApercu()) << dialogue->message().toStdString();
    const int pages = dialogue->pages();
    EXPECT_GE(pages, 4); // deux feuilles et deux corrigés, chacun sur sa page
    EXPECT_EQ(dialogue->apercu()->pageCount(), pages);

    const QString fichier = chemin("feuille.pdf");
    ASSERT_TRUE(dialogue->enregistrer(fichier)) << dialogue->message().toStdString();
    const QByteArray pdf = contenu(fichier);
    ASSERT_TRUE(pdf.startsWith("%PDF"));
    EXPECT_EQ(pagesDuPdf(pdf), pages);
    EXPECT_TRUE(dialogue->message().contains(QStringLiteral("Feuille enregistrée")));

    DemandeFeuille demande;
    demande.exercices = feuillesSousNoeud(theme);
    demande.questions = 4;
    demande.versions = 2;
    const PlanFeuille plan = planifierFeuille(demande);
    const QString direct = chemin("moteur.pdf");
    {
        MiseEnPagePdf page(direct.toStdString(), titreDocumentFeuille(demande), "", "calvane");
        ASSERT_TRUE(page.valide());
        EXPECT_EQ(ecrireFeuille(page, demande, plan).pages, pages);
        ASSERT_TRUE(page.terminer());
    }
    EXPECT_EQ(contenu(direct), pdf);

    dialogue->parties()->setCurrentIndex(2); // corrigé seul
    ASSERT_TRUE(dialogue->actualiserApercu());
    EXPECT_GT(dialogue->pages(), 0);
    EXPECT_LT(dialogue->pages(), pages);
}

struct CasRefus {
    const char* nom;
    std::vector<int> coches;
    int questions;
    bool tiree;
    const char* message;
};

class RefusDuDialogue : public DialogueFeuille, public testing::WithParamInterface<CasRefus> {};

TEST_P(RefusDuDialogue, MessageEnFrancais) {
    const CasRefus& cas = GetParam();
    for (const int index : cas.coches) {
        dialogue->cocher(index, true);
    }
    dialogue->nombreQuestions()->setValue(cas.questions);
    EXPECT_EQ(dialogue->actualiserApercu(), cas.tiree);
    EXPECT_TRUE(dialogue->message().contains(QString::fromUtf8(cas.message)))
        << dialogue->message().toStdString();
    EXPECT_EQ(dialogue->pages() > 0, cas.tiree);
}

INSTANTIATE_TEST_SUITE_P(
    Cas, RefusDuDialogue,
    testing::Values(
        CasRefus{"rienCoche", {}, 10, false, "Aucun exercice n'est coché"},
        // L'exercice 289 n'a que deux questions : la feuille les a toutes.
        CasRefus{
            "moinsQueDemande", {289}, 6, true, "Les exercices demandés n'offrent que 2 questions"}),
    [](const testing::TestParamInfo<CasRefus>& info) { return std::string(info.param.nom); });

// Les réponses modèles du corrigé ne sont pas des réponses de l'élève nommé : son suivi n'en
// reçoit aucune, et reste branché après la feuille.
TEST_F(DialogueFeuille, LeSuiviDeLEleveNeVoitPasLaFeuille) {
    int annonces = 0;
    suiviProgres().questionPosee = [&](const TdonneesCommunes&) { ++annonces; };
    suiviProgres().questionJugee = [&](const TdonneesCommunes&, const TjugementQuestion&) {
        ++annonces;
    };
    suiviProgres().serieFinie = [&](const TdonneesCommunes&) { ++annonces; };
    dialogue->cocher(theme, true);
    dialogue->nombreQuestions()->setValue(3);
    EXPECT_TRUE(dialogue->actualiserApercu());
    EXPECT_TRUE(dialogue->enregistrer(chemin("suivi.pdf")));
    EXPECT_EQ(annonces, 0);
    EXPECT_TRUE(static_cast<bool>(suiviProgres().questionJugee));
    suiviProgres() = TsuiviProgres{};
}

TEST_F(DialogueFeuille, FichierImpossibleAEcrire) {
    dialogue->cocher(theme, true);
    dialogue->nombreQuestions()->setValue(2);
    const QString fichier = chemin("pas/de/dossier/feuille.pdf");
    EXPECT_FALSE(dialogue->enregistrer(fichier));
    EXPECT_TRUE(dialogue->message().contains(QStringLiteral("Impossible d'écrire")));
    EXPECT_FALSE(QFile::exists(fichier));
}

// Dans la vraie fenêtre : un exercice lancé depuis le sommaire, le bouton « Feuille à
// imprimer… » de l'onglet des exercices ouvre la boîte, qu'on mène jusqu'au PDF.
TEST(FenetreFeuille, LeBoutonDeLOngletOuvreLaBoite) {
    inscrireChapitres();
    TdonneesCommunes d;
    TplateformeScriptee plateforme;
    plateforme.reponsesOuiNon = {true};
    TFenetrePrincipale fenetre(d, &plateforme);
    fenetre.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenetre));
    QTest::mouseClick(fenetre.zoneAccueil(), Qt::LeftButton, {}, QPoint(395, 520));
    QTest::mouseClick(fenetre.barreOnglets(), Qt::LeftButton, {},
                      fenetre.barreOnglets()->rectOnglet(0).center());
    const int exercice = feuillesSousNoeud(theme).front();
    TarbreWidget* arbre = fenetre.arbreExercices();
    QTreeWidgetItem* e = arbre->element(exercice);
    for (QTreeWidgetItem* p = e->parent(); p != nullptr; p = p->parent()) {
        p->setExpanded(true);
    }
    arbre->scrollToItem(e);
    for (int appui = 0; appui < 2; ++appui) {
        QTest::mouseClick(arbre->viewport(), Qt::LeftButton, {}, arbre->visualItemRect(e).center());
    }
    QToolButton* bouton = fenetre.boutonFeuilleAImprimer();
    ASSERT_NE(bouton, nullptr);
    ASSERT_TRUE(bouton->isVisible()) << "l'onglet des exercices n'est pas montré";
    EXPECT_EQ(bouton->text(), QStringLiteral("Feuille à imprimer…"));

    QTemporaryDir dossier;
    const QString fichier = dossier.filePath(QStringLiteral("classe.pdf"));
    bool mene = false;
    QTimer::singleShot(0, [&] {
        auto* boite = dynamic_cast<TdialogueFeuille*>(QApplication::activeModalWidget());
        ASSERT_NE(boite, nullptr);
        EXPECT_EQ(boite->windowTitle(), QStringLiteral("Feuille à imprimer"));
        boite->silencieux = true;
        boite->cocher(theme, true);
        boite->nombreQuestions()->setValue(3);
        mene = boite->actualiserApercu() && boite->enregistrer(fichier);
        boite->reject();
    });
    QTest::mouseClick(bouton, Qt::LeftButton);
    EXPECT_TRUE(mene);
    EXPECT_GE(pagesDuPdf(contenu(fichier)), 2);
}

} // namespace
