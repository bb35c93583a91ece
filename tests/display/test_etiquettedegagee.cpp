// L'étiquette dégagée : sur chaque figure, l'étiquette posée à son décalage est en faute (le
// contrôle de lisibilité le dit) ; dégagée, elle ne l'est plus, reste à quelques pixels de
// son point, et se replace quand un point qu'elle suit est déplacé.

#include "display/figures/lisibilite.h"
#include "display/texte/canevas.h"
#include "tests/display/figure.h"

#include <QImage>
#include <QPainter>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

struct Cas {
    const char* nom;
    std::function<void(TzoneAffichage&)> poser;
    const char* point; // le point dont l'étiquette est dégagée
};

const Cas cas[] = {
    // Le décalage des points des quadrillages : l'étiquette à gauche, un peu plus bas, est
    // traversée par le segment qui descend du point.
    {"bout_d_un_segment_qui_descend",
     [](TzoneAffichage& z) {
         point(z, "A", "A", 0, 0, -0.8, 0.3, 0, 5);
         point(z, "B", "B", 0, -3, 0.3, 0.3, 0, 5);
         segment(z, "A", "B", 0, 1, 1);
     },
     "A"},
    {"centre_de_trois_rayons",
     [](TzoneAffichage& z) {
         point(z, "O", "O", 0, 0, 0.3, 0.3, 0, 5);
         for (const auto& [nom, x, y] : {std::tuple{"A", 1.0, -2.0}, std::tuple{"B", -3.0, -1.0},
                                         std::tuple{"C", 0.5, 3.0}}) {
             pointCache(z, nom, 0, x, y);
             segment(z, "O", nom, 0, 1, 1);
         }
     },
     "O"},
    {"marque_d_un_point_voisin",
     [](TzoneAffichage& z) {
         point(z, "A", "A", 0, 0, 0.3, -0.5, 0, 5);
         point(z, "B", "B", 0.35, 0, 0.3, -1.5, 0, 5);
     },
     "A"},
    {"droite_qui_passe_sous_l_etiquette",
     [](TzoneAffichage& z) {
         point(z, "P", "P", 0, 0, 0.3, 0.3, 0, 5);
         pointCache(z, "C", 0, -5, -0.5);
         pointCache(z, "D", 0, 5, -0.5);
         droiteParPoints(z, "C", "D", 0, 1, 1);
     },
     "P"},
};

std::string manquements(TzoneAffichage& z) {
    std::string lu;
    for (const TmanquementLisibilite& m : verifierLisibilite(z)) {
        lu += m.objet + " : " + m.regle + "\n";
    }
    return lu;
}

double distanceAuPoint(TzoneAffichage& z, const char* nom) {
    const QRect encre = emprisePeinte(z, indiceObjet(z, nom));
    const double px = xEcran(z, abscisseObjet(z, nom));
    const double py = yEcran(z, ordonneeObjet(z, nom));
    const double dx = std::max({encre.left() - px, 0.0, px - encre.right()});
    const double dy = std::max({encre.top() - py, 0.0, py - encre.bottom()});
    return std::hypot(dx, dy);
}

class EtiquetteDegagee : public Figure, public testing::WithParamInterface<Cas> {};

TEST_P(EtiquetteDegagee, HorsDesTraitsEtDesMarques) {
    const Cas& c = GetParam();
    c.poser(*zone);
    ASSERT_FALSE(manquements(*zone).empty()) << "la figure d'essai doit être en faute";
    degagerEtiquette(*zone, c.point);
    EXPECT_EQ(manquements(*zone), "");
    EXPECT_LE(distanceAuPoint(*zone, c.point), 12) << "l'étiquette reste près de son point";
}

INSTANTIATE_TEST_SUITE_P(Figures, EtiquetteDegagee, testing::ValuesIn(cas),
                         [](const testing::TestParamInfo<Cas>& i) { return i.param.nom; });

// Le point au bout du segment est déplacé : l'étiquette, choisie au dessin, suit le trait.
TEST_F(EtiquetteDegagee, SuitLePointDeplace) {
    point(*zone, "A", "A", 0, 0, -0.8, 0.3, 0, 5);
    point(*zone, "B", "B", 0, -3, 0.3, 0.3, 0, 5);
    segment(*zone, "A", "B", 0, 1, 1);
    degagerEtiquette(*zone, "A");
    degagerEtiquette(*zone, "B");
    for (const auto& [x, y] :
         {std::pair{3.0, 0.0}, std::pair{0.0, 3.0}, std::pair{-2.0, -2.0}, std::pair{2.0, 2.0}}) {
        placerPoint(*zone, "B", x, y);
        EXPECT_EQ(manquements(*zone), "") << "B en (" << x << " ; " << y << ")";
    }
}

// Le repère n'est pas un objet de la zone, mais ses axes barreraient le nom : l'étiquette d'un
// point de l'axe des ordonnées, centrée sur l'axe par son décalage, le quitte.
TEST_F(EtiquetteDegagee, HorsDesAxesDuRepere) {
    zone->repere.visible = true;
    const int p = point(*zone, "P", "P", 0, 2, -0.4, -0.5, 0, 0);
    const int axe = xEcran(*zone, 0);
    // L'encre de l'étiquette (le point n'a pas de marque) dans la colonne de l'axe.
    const auto encreSurLAxe = [&] {
        QImage image(boite.largeur, boite.hauteur, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        {
            QPainter peintre(&image);
            Tcanevas canevas(peintre);
            zone->objet(p)->peindre(canevas, *zone);
        }
        int n = 0;
        for (int y = 0; y < image.height(); ++y) {
            n += qAlpha(image.pixel(axe, y)) >= 128 ? 1 : 0;
        }
        return n;
    };
    ASSERT_GT(encreSurLAxe(), 0);
    degagerEtiquette(*zone, "P");
    EXPECT_EQ(encreSurLAxe(), 0);
}

} // namespace
