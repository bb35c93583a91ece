// Les images écrites par le générateur des pages : chaque source donne ses deux images, et
// chaque zone cliquable de la table tombe sur des mots en couleur de lien, sans autre texte.

#include "tests/content/cours/coursessai.h"

#include "content/cours/sourcepage.h"
#include "content/cours/tablepages.h"
#include "display/zones/objetimage.h"

#include <QColor>

#include <algorithm>
#include <filesystem>
#include <string>

namespace {

// Une encre de lien : nettement plus bleue que rouge et verte (les bords adoucis du bleu sur
// le papier blanc le restent).
bool encreDeLien(QRgb p) {
    return qBlue(p) - std::max(qRed(p), qGreen(p)) > 50;
}

// Une autre encre : un pixel sombre, qui ne tire pas sur le bleu. Le JPEG (couleur
// sous-échantillonnée) grise les bords du bleu d'un mot de lien en 12 points jusque vers 165 ;
// le cœur des traits d'un texte noir descend bien plus bas.
bool autreEncre(QRgb p) {
    return std::min({qRed(p), qGreen(p), qBlue(p)}) < 130 &&
           qBlue(p) - std::max(qRed(p), qGreen(p)) < 20;
}

std::vector<std::string> pagesEcrites() {
    std::vector<std::string> noms;
    for (const auto& f : std::filesystem::directory_iterator(CALVANE_SOURCES_PAGES)) {
        if (f.path().extension() == ".txt") {
            noms.push_back(f.path().stem().string());
        }
    }
    return noms;
}

const TentreePage* entreeNommee(const std::string& nom) {
    for (const TentreePage& e : tablePages()) {
        if (e.nom == nom) {
            return &e;
        }
    }
    return nullptr;
}

QImage lire(const std::string& fichier) {
    return QImage(QString::fromStdString(std::string(CALVANE_DOSSIER_PAGES) + "/" + fichier));
}

TEST(ImagesPages, ChaqueSourceDonneSesDeuxImages) {
    const auto noms = pagesEcrites();
    ASSERT_FALSE(noms.empty());
    for (const std::string& nom : noms) {
        ASSERT_NE(entreeNommee(nom), nullptr) << nom;
        const std::string fichier = fichierImagePage(nom);
        const QImage simple = lire(fichier);
        const QImage double_ = lire(Timage::cheminDouble(fichier));
        ASSERT_FALSE(simple.isNull()) << fichier;
        EXPECT_EQ(simple.width(), largeurImagePage) << fichier;
        EXPECT_EQ(double_.size(), simple.size() * 2) << fichier;
        // Une page qui a le bouton « S'exercer » (gauche 662 dans la zone) ne passe pas dessous.
        if (entreeNommee(nom)->exercice != 0) {
            EXPECT_LE(origineImagePage(*entreeNommee(nom)).x + simple.width(), 662) << fichier;
        }
    }
}

// Toutes les pages de l'arbre des cours sont écrites : aucune ne montre le texte de l'image
// manquante.
TEST(ImagesPages, ChaquePageDeLArbreASonImage) {
    const auto noms = pagesEcrites();
    for (const TentreePage& e : tablePages()) {
        EXPECT_NE(std::find(noms.begin(), noms.end(), e.nom), noms.end()) << e.nom;
        EXPECT_FALSE(lire(fichierImagePage(e.nom)).isNull()) << e.nom;
    }
}

TEST(ImagesPages, ChaqueZoneCliquableTombeSurSesMots) {
    for (const std::string& nom : pagesEcrites()) {
        const TentreePage& entree = *entreeNommee(nom);
        const QImage image = lire(fichierImagePage(nom));
        ASSERT_FALSE(image.isNull()) << nom;
        const TorigineImage o = origineImagePage(entree);
        for (const TzoneChaude& z : entree.zones) {
            int lien = 0;
            int autres = 0;
            std::string premiere; // la première autre encre trouvée, pour le message
            for (int y = z.y - hauteurZoneChaude; y <= z.y; ++y) {
                for (int x = z.x; x <= z.x + z.largeur; ++x) {
                    const int px = x - o.x;
                    const int py = y - o.y;
                    if (px < 0 || py < 0 || px >= image.width() || py >= image.height()) {
                        ++autres;
                        continue;
                    }
                    const QRgb p = image.pixel(px, py);
                    lien += encreDeLien(p) ? 1 : 0;
                    if (autreEncre(p)) {
                        if (autres++ == 0) {
                            premiere = " ; autre encre en (" + std::to_string(x) + ", " +
                                       std::to_string(y) + ") : " + QColor(p).name().toStdString();
                        }
                    }
                }
            }
            EXPECT_GE(lien, 30) << nom << " zone (" << z.x << ", " << z.y << ")";
            EXPECT_EQ(autres, 0) << nom << " zone (" << z.x << ", " << z.y << ")" << premiere;
        }
    }
}

// Les boutons de lien vers les imagiciels sont posés par-dessus l'image : sous chacun, et
// 4 pixels autour, la page écrite laisse le papier blanc, sans texte ni figure cachés.
TEST(ImagesPages, ChaqueBoutonDeLienTombeSurDuPapierBlanc) {
    constexpr int hauteurBouton = 23;
    constexpr int bord = 4;
    for (const std::string& nom : pagesEcrites()) {
        const TentreePage& entree = *entreeNommee(nom);
        const QImage image = lire(fichierImagePage(nom));
        ASSERT_FALSE(image.isNull()) << nom;
        const TorigineImage o = origineImagePage(entree);
        for (const TboutonPage& b : entree.boutons) {
            int encres = 0;
            std::string premiere;
            for (int y = b.y - bord; y <= b.y + hauteurBouton + bord; ++y) {
                for (int x = b.x - bord; x <= b.x + b.largeur + bord; ++x) {
                    const int px = x - o.x;
                    const int py = y - o.y;
                    // À droite de l'image, la zone du cours n'a que son fond : un bouton
                    // qui part de l'image peut y déborder (celui de 12S1 finit 5 pixels plus
                    // loin que la page). Au-dessus, à gauche et sous la page, il flotterait.
                    const bool aDroite = px >= image.width() && b.x - o.x < image.width();
                    const bool dehors = py < 0 || py >= image.height() ||
                                        (!aDroite && (px < 0 || px >= image.width()));
                    if (aDroite && !dehors) {
                        continue;
                    }
                    const QRgb p = dehors ? 0 : image.pixel(px, py);
                    if (dehors || autreEncre(p) || encreDeLien(p)) {
                        if (encres++ == 0) {
                            premiere = " ; encre en (" + std::to_string(x) + ", " +
                                       std::to_string(y) + ")";
                        }
                    }
                }
            }
            EXPECT_EQ(encres, 0) << nom << " bouton « " << b.legende << " »" << premiere;
        }
    }
}

// Sur une surface de densité 2, la zone peint l'image double à la même taille logique.
TEST_F(CoursEssai, ImageDoubleSurUnEcranDeDensiteDeux) {
    afficherPageCours(d, 1006);
    const QImage double_ = lire("Z0301SF1@2x.jpg");
    ASSERT_FALSE(double_.isNull());
    const TboitePeinture& boite = *d.zoneCours->boite;
    QImage surface(boite.largeur * 2, boite.hauteur * 2, QImage::Format_RGB32);
    surface.setDevicePixelRatio(2);
    {
        QPainter peintre(&surface);
        dessinerZone(*d.zoneCours, peintre);
    }
    int egaux = 0;
    int essais = 0;
    for (int y = 20; y < double_.height(); y += 37) {
        for (int x = 5; x < double_.width(); x += 23) {
            ++essais;
            egaux += surface.pixel(64 + x, 18 + y) == double_.pixel(x, y) ? 1 : 0;
        }
    }
    EXPECT_GT(egaux, essais * 9 / 10);
}

} // namespace
