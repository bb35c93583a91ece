// La mise en page d'un document imprimé : l'encre d'un morceau est mesurée là où il peint ;
// un morceau trop large ou trop haut est réduit à la page, jamais agrandi ; un morceau qui
// ne tient plus commence une page ; une page vierge n'en ouvre pas d'autre ; le PDF écrit a
// autant de pages que la mise en page en annonce.

#include "content/feuilles/miseenpagepdf.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QRegularExpression>

#include <string>

namespace {

MorceauDessin rectangle(QRect r) {
    return {QSize(r.right() + 20, r.bottom() + 20),
            [r](QPainter& peintre) { peintre.fillRect(r, Qt::black); }};
}

int pagesDuPdf(const std::string& fichier) {
    QFile f(QString::fromStdString(fichier));
    if (!f.open(QIODevice::ReadOnly)) {
        return -1;
    }
    const QByteArray contenu = f.readAll();
    return static_cast<int>(QString::fromLatin1(contenu).count(
        QRegularExpression(QStringLiteral("/Type\\s*/Page[^s]"))));
}

std::string fichierTemporaire(const char* nom) {
    return (QDir::tempPath() + "/" + nom + "-" +
            QString::number(QCoreApplication::applicationPid()) + ".pdf")
        .toStdString();
}

TEST(MiseEnPagePdf, EncreMesureeLaOuLeMorceauPeint) {
    EXPECT_EQ(encreDuMorceau(rectangle(QRect(10, 20, 50, 30))), QRect(8, 18, 54, 34));
    const MorceauDessin vide{QSize(100, 100), [](QPainter&) {}};
    EXPECT_TRUE(encreDuMorceau(vide).isEmpty());
    EXPECT_EQ(MiseEnPagePdf::hauteurPosee(encreDuMorceau(vide)), 0);
}

struct CasHauteur {
    const char* nom;
    QRect encre;
    int hauteurAttendue;
};

class HauteurPosee : public testing::TestWithParam<CasHauteur> {};

TEST_P(HauteurPosee, ReduitALaPageJamaisAgrandi) {
    EXPECT_EQ(MiseEnPagePdf::hauteurPosee(GetParam().encre), GetParam().hauteurAttendue);
}

INSTANTIATE_TEST_SUITE_P(
    Cas, HauteurPosee,
    testing::Values(CasHauteur{"Petit", QRect(0, 0, 100, 40), 40},
                    // Deux fois la largeur utile : la moitié de la hauteur.
                    CasHauteur{"TropLarge", QRect(0, 0, 2 * MiseEnPagePdf::largeurUtile(), 100),
                               50},
                    CasHauteur{"TropHaut", QRect(0, 0, 100, 3 * MiseEnPagePdf::hauteurUtile()),
                               MiseEnPagePdf::hauteurUtile()}),
    [](const testing::TestParamInfo<CasHauteur>& info) { return std::string(info.param.nom); });

TEST(MiseEnPagePdf, UnMorceauQuiNeTientPlusCommenceUnePage) {
    const std::string fichier = fichierTemporaire("miseenpage");
    {
        MiseEnPagePdf page(fichier, "essai", "essai");
        ASSERT_TRUE(page.valide());
        page.nouvellePage();
        EXPECT_EQ(page.pages(), 1) << "une page vierge n'en ouvre pas d'autre";
        // Deux morceaux de 40 % de la page tiennent ensemble, pas trois.
        const int hauteur = MiseEnPagePdf::hauteurUtile() * 2 / 5;
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(page.poser(rectangle(QRect(0, 0, 200, hauteur - 4))), hauteur);
        }
        EXPECT_EQ(page.pages(), 2);
        EXPECT_FALSE(page.tient(MiseEnPagePdf::hauteurUtile() - hauteur + 1));
        page.nouvellePage();
        page.ecrireLigne("Corrigé", 12, 13);
        EXPECT_EQ(page.pages(), 3);
        EXPECT_TRUE(page.terminer());
    }
    EXPECT_EQ(pagesDuPdf(fichier), 3);
    QFile::remove(QString::fromStdString(fichier));
}

TEST(MiseEnPagePdf, FichierImpossibleAEcrire) {
    MiseEnPagePdf page("/dossier/absent/feuille.pdf", "essai", "essai");
    EXPECT_FALSE(page.valide());
    EXPECT_FALSE(page.terminer());
}

} // namespace
