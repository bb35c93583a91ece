// La droite graduée de la boîte à outils : la bande et ses graduations, chaque inégalité ou
// encadrement construit avec ses crochets se relit tel quel (crochet tourné vers les
// solutions : borne comprise), une demi-droite ou un segment sans longueur ne se lit pas, et
// la souris ne sort jamais une borne de l'axe.

#include "core/plateforme/sansfenetre.h"
#include "display/figures/figures.h"
#include "display/zones/zoneaffichage.h"
#include "exercises/commun/droitegraduee.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

namespace {

class DroiteGraduee : public testing::Test, protected TsansFenetre {
protected:
    void SetUp() override {
        zone = placerDroiteGraduee(d);
        ASSERT_NE(zone, nullptr);
    }

    // Appui sur le point nommé, glisser jusqu'au pixel donné, relâcher.
    void glisser(const char* nom, int x, int y) {
        TzoneAffichage& z = *zone;
        sourisZone(z, xEcran(z, abscisseObjet(z, nom)), yEcran(z, ordonneeObjet(z, nom)), 1);
        sourisZone(z, x, y, 3);
        sourisZone(z, x, y, 2);
    }

    TzoneAffichage* zone = nullptr;
};

TEST_F(DroiteGraduee, BandeSousLaConsigneEtGraduationsDeMoins25A25) {
    const Trectangle r = plateforme.rectangleBoite(*zone->boite);
    EXPECT_EQ(r.gauche, 100);
    EXPECT_EQ(r.haut, 176);
    EXPECT_EQ(r.largeur, 590);
    EXPECT_EQ(r.hauteur, 64);
    for (int i = 0; i <= 10; ++i) {
        const std::string nom = "A" + std::to_string(i);
        EXPECT_DOUBLE_EQ(abscisseObjet(*zone, nom), -25 + 5 * i) << nom;
        EXPECT_EQ(etiquetteObjet(*zone, nom), std::to_string(-25 + 5 * i)) << nom;
        const int px = xEcran(*zone, abscisseObjet(*zone, nom));
        EXPECT_GT(px, 0) << nom;
        EXPECT_LT(px, 590) << nom;
    }
    // Les bornes extrêmes (-28 et 28) se voient encore.
    EXPECT_GT(xEcran(*zone, -28), 0);
    EXPECT_LT(xEcran(*zone, 28), 590);
}

// Une inégalité : la borne M en 3, le point D du côté des solutions.
struct CasInegalite {
    const char* nom;
    const char* texte;
    bool solutionsADroite;
    bool comprise;
    // Les petits traits du crochet regardent vers la droite : « [ ».
    bool crochetVersLaDroite;
};

class Inegalites : public DroiteGraduee, public testing::WithParamInterface<CasInegalite> {};

TEST_P(Inegalites, SeRelitTelleQuelle) {
    const CasInegalite& c = GetParam();
    ajouterBorne(*zone, "M", 3, crochetDeBorne(c.solutionsADroite, c.comprise), false);
    ajouterPointSurAxe(*zone, "D", c.solutionsADroite ? 10 : -10);
    ajouterDemiDroiteSolutions(*zone, "M", "D");
    EXPECT_EQ(abscisseObjet(*zone, "M5") > 3, c.crochetVersLaDroite);
    EXPECT_EQ(inegaliteRepresentee(*zone, "M", "D"), std::optional<std::string>(c.texte));
}

INSTANTIATE_TEST_SUITE_P(
    QuatreSignes, Inegalites,
    testing::Values(CasInegalite{"inferieur", "x < 3", false, false, true},
                    CasInegalite{"inferieurOuEgal", "x <= 3", false, true, false},
                    CasInegalite{"superieur", "x > 3", true, false, false},
                    CasInegalite{"superieurOuEgal", "x >= 3", true, true, true}),
    [](const testing::TestParamInfo<CasInegalite>& info) { return std::string(info.param.nom); });

// Un encadrement : deux bornes données dans un ordre ou dans l'autre.
struct CasEncadrement {
    const char* nom;
    const char* texte;
    double x1;
    bool comprise1;
    double x2;
    bool comprise2;
};

class Encadrements : public DroiteGraduee, public testing::WithParamInterface<CasEncadrement> {};

TEST_P(Encadrements, SeRelitLaPlusPetiteBorneAGauche) {
    const CasEncadrement& c = GetParam();
    ajouterBorne(*zone, "M", c.x1, crochetDeBorne(c.x1 < c.x2, c.comprise1), true);
    ajouterBorne(*zone, "N", c.x2, crochetDeBorne(c.x2 < c.x1, c.comprise2), true);
    ajouterSegmentSolutions(*zone, "M", "N");
    EXPECT_EQ(encadrementRepresente(*zone, "M", "N"), std::optional<std::string>(c.texte));
}

INSTANTIATE_TEST_SUITE_P(
    QuatreEncadrements, Encadrements,
    testing::Values(CasEncadrement{"strict", "-4 < x < 3", -4, false, 3, false},
                    CasEncadrement{"large", "-4 <= x <= 3", -4, true, 3, true},
                    CasEncadrement{"basCompris", "-4 <= x < 3", -4, true, 3, false},
                    // La première borne donnée est celle du haut.
                    CasEncadrement{"hautComprisDonneEnPremier", "-4 < x <= 3", 3, true, -4, false}),
    [](const testing::TestParamInfo<CasEncadrement>& info) { return std::string(info.param.nom); });

TEST_F(DroiteGraduee, SansLongueurRienNeSeLit) {
    ajouterBorne(*zone, "M", 2, Crochet::versLaDroite, true);
    ajouterPointSurAxe(*zone, "N", 2);
    ajouterBorne(*zone, "P", 2, Crochet::versLaGauche, true);
    EXPECT_EQ(inegaliteRepresentee(*zone, "M", "N"), std::nullopt);
    EXPECT_EQ(encadrementRepresente(*zone, "M", "P"), std::nullopt);
}

// Tourner un crochet le fait changer de côté, et la lecture suit.
TEST_F(DroiteGraduee, TournerLeCrochetChangeLeSigne) {
    ajouterBorne(*zone, "M", -7, Crochet::versLaDroite, true);
    ajouterPointSurAxe(*zone, "N", 0);
    EXPECT_EQ(inegaliteRepresentee(*zone, "M", "N"), std::optional<std::string>("x >= -7"));
    tournerCrochet(*zone, "M", Crochet::versLaGauche);
    EXPECT_EQ(inegaliteRepresentee(*zone, "M", "N"), std::optional<std::string>("x > -7"));
}

// La souris emmène une borne très loin de la bande : elle s'arrête au bout de l'axe, sur
// l'axe, avec son crochet ; un point de choix tiré de l'autre côté tourne le crochet.
TEST_F(DroiteGraduee, LaSourisNeSortPasUneBorneDeLAxe) {
    ajouterBorne(*zone, "M", 0, Crochet::versLaDroite, true);
    ajouterPointSurAxe(*zone, "N", 0);
    ajouterDemiDroiteSolutions(*zone, "M", "N");
    glisser("M", 100000, -5000);
    EXPECT_DOUBLE_EQ(abscisseObjet(*zone, "M"), 28);
    EXPECT_DOUBLE_EQ(ordonneeObjet(*zone, "M"), 0);
    EXPECT_DOUBLE_EQ(abscisseObjet(*zone, "Mh"), 28);
    glisser("N", -100000, 5000);
    EXPECT_DOUBLE_EQ(abscisseObjet(*zone, "N"), -28);
    EXPECT_EQ(inegaliteRepresentee(*zone, "M", "N"), std::optional<std::string>("x < 28"));
    glisser("M5", xEcran(*zone, 20), yEcran(*zone, 1.8));
    EXPECT_EQ(inegaliteRepresentee(*zone, "M", "N"), std::optional<std::string>("x <= 28"));
}

// Une borne fixe est cachée et ne se prend pas à la souris ; son crochet se voit.
TEST_F(DroiteGraduee, BorneFixeCacheeSeulLeCrochetSeVoit) {
    ajouterBorne(*zone, "M", 5, Crochet::versLaGauche, false);
    const int px = xEcran(*zone, 5);
    const int py = yEcran(*zone, 0);
    EXPECT_EQ(pointSousSouris(*zone, px, py), 0);
    EXPECT_EQ(pointSousSouris(*zone, xEcran(*zone, 4.4), yEcran(*zone, 1.8)), 0);
    EXPECT_TRUE(zone->objet(indiceObjet(*zone, "[MbMh]"))->visible);
}

} // namespace
