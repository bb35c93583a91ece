// Les dossiers où le programme cherche ses images et son son : le dossier d'une école d'abord,
// puis celui de l'exécutable, puis ../share/calvane ; un fichier absent d'un dossier est cherché
// dans le suivant.

#include "display/zones/boitepeinture.h"
#include "display/zones/dossiersdonnees.h"
#include "display/zones/objetimage.h"
#include "display/zones/zoneaffichage.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <memory>

namespace {

// One case: the executable's folder, the school folder (empty means none), and the folder list
// expected in search order.
struct CasDossiers {
    const char* nom;
    std::string executable;
    std::string ecole;
    std::vector<std::string> attendus;
};

TEST(DossiersDonnees, OrdreEcoleExecutablePartage) {
    // The table shows that a trailing slash on the school folder is dropped, that a school folder
    // equal to the executable's appears only once, and that the shared folder is the executable's
    // parent plus share/calvane. Without an executable folder there is neither an executable nor a
    // shared folder.
    const CasDossiers cas[] = {
        {"installé", "/usr/bin", "", {"/usr/bin", "/usr/share/calvane"}},
        {"école d'abord",
         "/usr/bin",
         "/srv/ecole/",
         {"/srv/ecole", "/usr/bin", "/usr/share/calvane"}},
        {"préfixe local", "/opt/x/bin", "", {"/opt/x/bin", "/opt/x/share/calvane"}},
        {"école = exécutable", "/usr/bin", "/usr/bin", {"/usr/bin", "/usr/share/calvane"}},
        {"sans exécutable", "", "/srv/ecole", {"/srv/ecole"}},
        {"rien", "", "", {}},
    };
    // The case name is streamed into the failure message, so a failing row names itself.
    for (const CasDossiers& c : cas) {
        EXPECT_EQ(dossiersdonnees::dossiers(c.executable, c.ecole), c.attendus) << c.nom;
    }
}

TEST(DossiersDonnees, PremierDossierQuiTientLeFichier) {
    QTemporaryDir ecole;
    QTemporaryDir paquet;
    // Writes a one-byte file; a failed `ASSERT_TRUE` inside this void lambda leaves only the
    // lambda, not the test.
    const auto creer = [](const QTemporaryDir& dossier, const char* nom) {
        QFile fichier(dossier.filePath(QString::fromUtf8(nom)));
        ASSERT_TRUE(fichier.open(QIODevice::WriteOnly));
        fichier.write("x");
    };
    creer(ecole, "Z0301S1.jpg");
    creer(paquet, "Z0301S1.jpg");
    creer(paquet, "Z0301S2.jpg");
    // Un dossier qui porte le nom cherché n'est pas un fichier.
    ASSERT_TRUE(QDir(ecole.path()).mkdir(QStringLiteral("erreur.wav")));
    creer(paquet, "erreur.wav");
    const std::vector<std::string> dossiers = {ecole.path().toStdString(),
                                               paquet.path().toStdString()};

    // The name exists in both folders, and the first folder in the list wins.
    EXPECT_EQ(dossiersdonnees::trouver(dossiers, "Z0301S1.jpg"),
              ecole.filePath(QStringLiteral("Z0301S1.jpg")).toStdString());
    EXPECT_EQ(dossiersdonnees::trouver(dossiers, "Z0301S2.jpg"),
              paquet.filePath(QStringLiteral("Z0301S2.jpg")).toStdString());
    // The school holds a directory with this name, so the search moves on to the package's regular
    // file.
    EXPECT_EQ(dossiersdonnees::trouver(dossiers, "erreur.wav"),
              paquet.filePath(QStringLiteral("erreur.wav")).toStdString());
    // A name found nowhere, an empty name and an empty folder list all give an empty path.
    EXPECT_EQ(dossiersdonnees::trouver(dossiers, "Z0399S9.jpg"), "");
    EXPECT_EQ(dossiersdonnees::trouver(dossiers, ""), "");
    EXPECT_EQ(dossiersdonnees::trouver({}, "Z0301S1.jpg"), "");
}

// Une image d'école remplace celle du paquet du même nom ; une image que l'école n'a pas est
// celle du paquet.
TEST(DossiersDonnees, ImageEcolePuisImagePaquet) {
    QTemporaryDir ecole;
    QTemporaryDir paquet;
    QImage rouge(3, 2, QImage::Format_RGB32);
    rouge.fill(qRgb(255, 0, 0));
    QImage bleue(5, 4, QImage::Format_RGB32);
    bleue.fill(qRgb(0, 0, 255));
    ASSERT_TRUE(rouge.save(ecole.filePath(QStringLiteral("Z03a.png"))));
    ASSERT_TRUE(bleue.save(paquet.filePath(QStringLiteral("Z03a.png"))));
    ASSERT_TRUE(bleue.save(paquet.filePath(QStringLiteral("Z03b.png"))));
    // `definir` sets the folder list used by image loading; it is reset to empty at the end so
    // later tests do not see these temporary folders.
    dossiersdonnees::definir({ecole.path().toStdString(), paquet.path().toStdString()});

    TboitePeinture boite;
    boite.largeur = 50;
    boite.hauteur = 50;
    std::unique_ptr<TzoneAffichage> zone;
    creerZone(boite, zone);
    const auto image = [&zone](int indice) {
        return dynamic_cast<const Timage*>(zone->objet(indice));
    };
    const int a = ajouterImage(*zone, "Z03a.png", 0, 0);
    const int b = ajouterImage(*zone, "Z03b.png", 0, 0);
    // `Z03c.png` exists in neither folder: the object is still created, but it stays invisible.
    const int c = ajouterImage(*zone, "Z03c.png", 0, 0);
    ASSERT_NE(image(a), nullptr);
    // A 3 × 2 size can only come from the red school image, since the package copy is 5 × 4.
    EXPECT_EQ(image(a)->image.size(), QSize(3, 2));
    EXPECT_EQ(image(b)->image.size(), QSize(5, 4));
    EXPECT_TRUE(image(b)->visible);
    EXPECT_FALSE(image(c)->visible);
    libererZone(zone);
    dossiersdonnees::definir({});
}

} // namespace
