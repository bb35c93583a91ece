// Le tirage commun d'une fonction affine donnée par deux nombres et leurs images : les
// accroissements réduits par leur PGCD (le cas 1, 2, 4, 6 donne a = 3/2 et b = 1/2), et sur
// beaucoup de graines les bornes du tirage et les deux points sur la droite.

#include "analysis/nombres/hasard.h"
#include "exercises/commun/fonctionaffinedeuxpoints.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <numeric>

namespace {

TEST(FonctionAffineDeuxPoints, AccroissementsReduitsParLeurPgcd) {
    const FonctionAffineDeuxPoints f = fonctionAffineDeuxPoints(1, 2, 4, 6);
    EXPECT_EQ(f.dx, 2);
    EXPECT_EQ(f.dy, 3);
    EXPECT_EQ(f.x2, 3);
    EXPECT_EQ(f.y2, 5);
    EXPECT_EQ(numerateurOrdonnee(f), 1); // b = 1/2
    const FonctionAffineDeuxPoints g = fonctionAffineDeuxPoints(-3, 4, 6, -4);
    EXPECT_EQ(g.dx, 3);
    EXPECT_EQ(g.dy, -2);
}

TEST(FonctionAffineDeuxPoints, ChaqueTirageDansSesBornes) {
    for (std::uint64_t graine = 1; graine <= 2000; ++graine) {
        nombres::initialiserHasard(graine);
        const FonctionAffineDeuxPoints f = tirerFonctionAffineDeuxPoints();
        SCOPED_TRACE(graine);
        EXPECT_NE(f.x1, 0);
        EXPECT_NE(f.dy, 0);
        EXPECT_TRUE(f.dx >= 1 && f.dx <= 9);
        EXPECT_EQ(std::gcd(f.dx, std::abs(f.dy)), 1);
        EXPECT_TRUE(f.x1 >= -8 && f.x2 < 9 && std::abs(f.y1) <= 8 && std::abs(f.y2) <= 8);
        // Les deux points sont sur la droite y = (dy / dx) x + b.
        EXPECT_EQ(f.dy * f.x1 + numerateurOrdonnee(f), f.y1 * f.dx);
        EXPECT_EQ(f.dy * f.x2 + numerateurOrdonnee(f), f.y2 * f.dx);
    }
}

} // namespace
