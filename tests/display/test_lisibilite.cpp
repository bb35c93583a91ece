// La lisibilité d'une figure peinte : chaque faute plantée sur une figure de 456 × 290 pixels
// (origine (228, 145), 29 pixels par unité) est nommée avec l'objet en faute et sa règle ;
// la même figure bien posée n'en donne aucune, et un trait qui passe à côté d'une étiquette
// ne la traverse pas.

#include "display/figures/lisibilite.h"
#include "tests/display/figure.h"

#include <functional>
#include <string>

namespace {

struct Cas {
    const char* nom;
    std::function<void(TzoneAffichage&)> poser;
    const char* objet; // nul : aucun manquement attendu
    const char* regle; // début de la règle attendue
    bool avecBornes = false;
};

void segmentAB(TzoneAffichage& z) {
    point(z, "A", "A", -3, 0, -1.2, -0.5, 0, 4);
    point(z, "B", "B", 3, 0, 0.3, -0.5, 0, 4);
    segment(z, "A", "B", 0, 1, 1);
}

const Cas cas[] = {
    {"etiquette_sur_le_trait",
     [](TzoneAffichage& z) {
         segmentAB(z);
         point(z, "C", "C", 0, 0.2, 0.3, 0, 0, 4);
     },
     "C", "traversée par"},
    {"etiquette_au_dessus_du_trait",
     [](TzoneAffichage& z) {
         segmentAB(z);
         point(z, "C", "C", 0, 0, 0.3, -1.3, 0, 4);
     },
     nullptr, nullptr},
    {"etiquette_sur_la_marque_d_un_autre_point",
     [](TzoneAffichage& z) {
         point(z, "A", "A", 0, 0, -1.2, -0.5, 0, 4);
         point(z, "B", "B", 0.25, 0, -1.2, -0.5, 0, 4);
     },
     "B", "sur la marque de A"},
    {"deux_etiquettes_l_une_sur_l_autre",
     [](TzoneAffichage& z) {
         point(z, "P", "P", 0, 0, 0.3, -0.5, 0, 0);
         point(z, "Q", "Q", 0.05, 0, 0.3, -0.5, 0, 0);
     },
     "P", "sur l'étiquette « Q »"},
    {"rectangle_effondre",
     [](TzoneAffichage& z) {
         point(z, "A", "A", 0, -2, 0.8, -0.5, 0, 4);
         point(z, "B", "B", 0.02, -1, 0.8, -0.5, 0, 4);
         point(z, "C", "C", 0.02, 1, 0.8, -0.5, 0, 4);
         point(z, "D", "D", 0, 2, 0.8, -0.5, 0, 4);
         polygone(z, "ABCD", "A B C D", 0);
     },
     "ABCD", "polygone aplati"},
    {"sommets_confondus",
     [](TzoneAffichage& z) {
         point(z, "A", "A", -2, 0, -1.2, -0.5, 0, 4);
         point(z, "B", "B", 2, 0, 0.3, -0.5, 0, 4);
         point(z, "C", "C", 2.05, 0.05, 0.3, -1.5, 0, 4);
         polygone(z, "ABC", "A B C", 0);
     },
     "ABC", "sommets confondus"},
    {"etiquette_coupee_par_sa_zone",
     [](TzoneAffichage& z) { point(z, "M", "M", 7.7, 0, 0.3, -0.5, 0, 4); }, "M",
     "coupée par sa zone", true},
    {"point_cache_sur_une_arete_visible",
     [](TzoneAffichage& z) {
         point(z, "E", "E", -3, -1, -1.2, -0.5, 0, 4);
         point(z, "F", "F", 3, -1, 0.3, -0.5, 0, 4);
         segment(z, "E", "F", 0, 1, 1);
         point(z, "D", "D", 0, -1, 0.3, 0.2, 0, 4);
         point(z, "S", "S", 0, 3, 0.3, -1.2, 0, 4);
         segment(z, "S", "D", 0, 2, 1);
     },
     "D", "point caché sur l'arête visible"},
    {"etiquette_plus_pres_d_un_autre_point",
     [](TzoneAffichage& z) {
         point(z, "A", "A", 0, 0, 4, -0.5, 0, 4);
         point(z, "B", "B", 1.5, 0, 0.3, 1, 0, 4);
     },
     "A", "plus près du point B"},
    {"triangle_bien_pose",
     [](TzoneAffichage& z) {
         point(z, "A", "A", -3, -2, -1.2, 0, 0, 4);
         point(z, "B", "B", 3, -2, 0.3, 0, 0, 4);
         point(z, "C", "C", 0, 3, 0.3, -1.2, 0, 4);
         polygone(z, "ABC", "A B C", 0);
     },
     nullptr, nullptr, true},
};

class Lisibilite : public Figure, public testing::WithParamInterface<Cas> {};

TEST_P(Lisibilite, FauteNommee) {
    const Cas& c = GetParam();
    c.poser(*zone);
    const QRect bornes(1, 1, boite.largeur - 2, boite.hauteur - 2);
    const auto manquements = verifierLisibilite(*zone, c.avecBornes ? &bornes : nullptr);
    std::string lu;
    for (const TmanquementLisibilite& m : manquements) {
        lu += m.objet + " : " + m.regle + "\n";
    }
    if (c.objet == nullptr) {
        EXPECT_TRUE(manquements.empty()) << lu;
        return;
    }
    bool trouve = false;
    for (const TmanquementLisibilite& m : manquements) {
        if (m.objet == c.objet && m.regle.starts_with(c.regle)) {
            trouve = true;
            EXPECT_FALSE(m.rectangle.isEmpty()) << lu;
            EXPECT_FALSE(m.contre.isEmpty()) << lu;
        }
    }
    EXPECT_TRUE(trouve) << lu;
}

INSTANTIATE_TEST_SUITE_P(Figures, Lisibilite, testing::ValuesIn(cas),
                         [](const testing::TestParamInfo<Cas>& i) { return i.param.nom; });

} // namespace

namespace {

class LisibiliteBord : public Figure {};

// Un trait horizontal posé sur la dernière rangée d'encre d'une étiquette la touche d'un pixel
// de son bord : ce n'est pas une traversée. Trois rangées plus haut, il la traverse.
TEST_F(LisibiliteBord, ToucherNEstPasTraverser) {
    const int c = point(*zone, "C", "EFH", 0, 0, 0.3, -1.5, 0, 0);
    const QRect encre = emprisePeinte(*zone, c);
    ASSERT_FALSE(encre.isEmpty());
    for (const auto& [rangee, traverse] :
         {std::pair{encre.bottom(), false}, std::pair{encre.bottom() + 1, false},
          std::pair{encre.bottom() - 3, true}}) {
        viderZone(*zone);
        point(*zone, "C", "EFH", 0, 0, 0.3, -1.5, 0, 0);
        pointCache(*zone, "G", 0, -4, yReel(*zone, rangee));
        pointCache(*zone, "D", 0, 4, yReel(*zone, rangee));
        segment(*zone, "G", "D", 0, 1, 1);
        std::string lu;
        for (const TmanquementLisibilite& m : verifierLisibilite(*zone)) {
            lu += m.objet + " : " + m.regle + "\n";
        }
        EXPECT_EQ(!lu.empty(), traverse)
            << "rangée " << rangee << " de " << encre.top() << " à " << encre.bottom() << "\n"
            << lu;
    }
}

} // namespace
