// L'icône du programme à chaque taille du bureau : carrée, du côté demandé, transparente
// aux coins (carré arrondi), opaque au centre, et le même dessin d'une taille à l'autre
// (l'icône de 256 pixels réduite ressemble à celle dessinée petite).

#include "ui/iconeprogramme.h"

#include <gtest/gtest.h>

#include <QImage>

#include <cstdlib>

namespace {

TEST(IconeProgramme, ChaqueTailleDuBureau) {
    for (const int cote : taillesIconeBureau) {
        const QImage icone = dessinerIconeProgramme(cote);
        ASSERT_EQ(icone.size(), QSize(cote, cote));
        EXPECT_TRUE(icone.hasAlphaChannel());
        EXPECT_EQ(qAlpha(icone.pixel(0, 0)), 0) << cote;
        EXPECT_EQ(qAlpha(icone.pixel(cote - 1, cote - 1)), 0) << cote;
        EXPECT_EQ(qAlpha(icone.pixel(cote / 2, cote / 4)), 255) << cote;
    }
}

TEST(IconeProgramme, MemeDessinAToutesLesTailles) {
    const QImage grande = dessinerIconeProgramme(256).scaled(
        48, 48, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const QImage petite = dessinerIconeProgramme(48);
    long ecart = 0;
    for (int y = 0; y < 48; ++y) {
        for (int x = 0; x < 48; ++x) {
            const QRgb a = grande.pixel(x, y);
            const QRgb b = petite.pixel(x, y);
            ecart += std::abs(qGray(a) - qGray(b)) + std::abs(qAlpha(a) - qAlpha(b));
        }
    }
    EXPECT_LT(ecart / (48 * 48), 12);
}

TEST(IconeProgramme, CoteNulRameneAUnPixel) {
    EXPECT_EQ(dessinerIconeProgramme(0).size(), QSize(1, 1));
    EXPECT_EQ(dessinerIconeProgramme(-5).size(), QSize(1, 1));
}

} // namespace
