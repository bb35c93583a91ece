// La langue des sources des pages : une source juste se dessine aux deux tailles, une source
// fautive rend des erreurs qui disent la ligne et la faute ; la mise en page (intertitres,
// colonnes, points cachés, droites graduées, signes ≤ ≥ ≠ ≈) se vérifie sur l'image.

#include "content/cours/sourcepage.h"
#include "content/cours/tablepages.h"
#include "display/texte/textemarque.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

struct CasFautif {
    int page; // 1002 n'a pas de zone cliquable, 1006 en a une
    const char* source;
    const char* erreur;
};

class SourceFautive : public testing::TestWithParam<CasFautif> {};

TEST_P(SourceFautive, ErreurNommee) {
    const std::string source = GetParam().source;
    const TpageDessinee page = dessinerPageSource(source, *entreePage(GetParam().page));
    ASSERT_FALSE(page.erreurs.empty()) << source;
    EXPECT_NE(page.erreurs.front().find(GetParam().erreur), std::string::npos)
        << page.erreurs.front();
}

INSTANTIATE_TEST_SUITE_P(
    Cas, SourceFautive,
    testing::Values(
        CasFautif{1002, "cadre boite\nTexte\nfin", "ligne 1 : genre de cadre inconnu"},
        CasFautif{1002, "cadre propriete\nTexte", "ligne 1 : bloc sans « fin »"},
        CasFautif{1002, "fin", "« fin » sans bloc ouvert"},
        CasFautif{1002,
                  "Un texte beaucoup trop long pour la page, qui continue encore et encore sans "
                  "jamais s'arrêter avant le bord",
                  "ligne 1 : le texte déborde"},
        CasFautif{1006,
                  "titre Développer une expression littérale avec les identités "
                  "remarquables\nA\nB\nC\nD\nE\nVoir [[la page]].",
                  "ligne 7 : la ligne du lien "
                  "arrive trop bas"},
        CasFautif{1006, "Voir [[un mot bien trop long pour sa zone]].",
                  "ne tient pas dans la zone"},
        CasFautif{1006, "Voir [[page]] et [[autre]].", "un seul mot [[…]] par ligne"},
        CasFautif{1006, "Voir [[page", "[[ sans ]]"},
        CasFautif{1006, "Une page de 1006 sans son mot de lien.", "1 zone(s) cliquable(s) mais 0"},
        CasFautif{1002, "figure 100 100 0 1\nfin", "figure : L H XMIN XMAX YMIN YMAX attendus"},
        CasFautif{1002,
                  "titre Développement (étudié en 4e)\nfigure 100 100 0 4 0 4\nsegment A B\nfin",
                  "instruction de figure refusée"},
        CasFautif{1002, "figure 900 100 0 4 0 4\nfin", "la figure sort de la page"},
        // Le titre est le libellé de l'arbre des cours, mot pour mot, une fois.
        CasFautif{1002, "# Page 1002\ntitre Développement",
                  "ligne 2 : le titre « Développement » diffère du libellé de l'arbre des cours "
                  "« Développement (étudié en 4e) »"},
        CasFautif{1002, "Une page sans titre", "la page doit avoir une ligne « titre »"},
        // Pas d'espace avant un point ou une virgule, même après une racine ou une fraction.
        CasFautif{1002, "titre Développement (étudié en 4e)\nOn la note $4a$4 .",
                  "ligne 2 : espace avant « . » après « On la note $4a$4 »"},
        CasFautif{1002, "titre Développement (étudié en 4e)\n\n$F2;3;\u00A0, donc",
                  "ligne 3 : espace avant « , »"},
        CasFautif{1002, "taquets 100\nA||B||C", "plus de « || » que de taquets"},
        CasFautif{1002, "taquets 40\nUn texte bien trop long||B", "la colonne 1 déborde"},
        CasFautif{1002, "taquets 200 100\nA", "taquets : des positions croissantes"},
        CasFautif{1002, "axe 300 0 1\nfin", "axe : L XMIN XMAX PAS attendus"},
        CasFautif{1002, "axe 300 -2 2 1\ncrochet 0 (\nfin",
                  "ligne 2 : instruction de droite graduée refusée"},
        // Les deux zones de 1060 sont à 16 pixels l'une de l'autre : une ligne de texte
        // glissée entre les deux lignes de lien fait arriver la seconde trop bas.
        CasFautif{1060,
                  "titre Lire sur la représentation graphique d'une fonction affine\n"
                  "Le nombre b est l'ordonnée à l'origine de la [[droite]].\nTexte\n"
                  "Voir aussi la [[représentation]] graphique.",
                  "ligne 4 : la ligne du lien arrive trop bas"}));

const char* const titre1002 = "titre Développement (étudié en 4e)\n";

TpageDessinee dessiner(const std::string& corps, int page = 1002) {
    const TpageDessinee p = dessinerPageSource(titre1002 + corps, *entreePage(page));
    for (const std::string& e : p.erreurs) {
        ADD_FAILURE() << e;
    }
    return p;
}

// Une encre : un pixel nettement plus sombre que le papier (les fonds des encadrés sont
// presque blancs).
bool encre(QRgb p) {
    return std::min({qRed(p), qGreen(p), qBlue(p)}) < 190;
}

bool ligneEncree(const QImage& image, int y, int x0 = 0, int x1 = -1) {
    for (int x = x0; x < (x1 < 0 ? image.width() : x1); ++x) {
        if (encre(image.pixel(x, y))) {
            return true;
        }
    }
    return false;
}

// Le blanc entre un intertitre (rouge sombre) et ce qui le précède, en pixels.
int blancAuDessusDeLIntertitre(const QImage& image) {
    int haut = -1;
    for (int y = 0; y < image.height() && haut < 0; ++y) {
        for (int x = 0; x < 200; ++x) {
            const QRgb p = image.pixel(x, y);
            if (qRed(p) > 90 && qGreen(p) < 50 && qBlue(p) < 50) {
                haut = y;
                break;
            }
        }
    }
    int y = haut - 1;
    while (y > 0 && !ligneEncree(image, y)) {
        --y;
    }
    return haut - 1 - y;
}

// Le titre est le libellé mot pour mot ; l'espace insécable de la typographie peut y prendre
// la place d'une espace, et un titre trop long passe sur deux lignes.
TEST(SourcePage, TitreEgalAuLibelle) {
    struct Cas {
        int page;
        const char* titre;
    };
    for (const Cas& c : {Cas{1035, "titre Recherche du PGCD\u00A0: l'algorithme d'Euclide"},
                         Cas{1035, "titre Recherche du PGCD : l'algorithme d'Euclide"},
                         Cas{1006, "titre Développer une expression littérale avec les "
                                   "identités remarquables"},
                         Cas{1029, "titre Reconnaître et utiliser une écriture de la forme "
                                   "racine(a²b)"}}) {
        const TpageDessinee p = dessinerPageSource(c.titre, *entreePage(c.page));
        EXPECT_TRUE(p.erreurs.empty() || p.erreurs.front().find("titre") == std::string::npos)
            << c.titre << " : " << p.erreurs.front();
    }
}

// Tout libellé de l'arbre des cours tient comme titre de page (sur deux lignes au plus).
TEST(SourcePage, ChaqueLibelleTientCommeTitre) {
    for (const TentreePage& e : tablePages()) {
        const TpageDessinee p = dessinerPageSource("titre " + e.titre, e);
        for (const std::string& erreur : p.erreurs) {
            EXPECT_EQ(erreur.find("titre"), std::string::npos) << e.nom << " : " << erreur;
        }
    }
}

// Environ 12 pixels au-dessus de chaque intertitre, qu'il suive un texte, un encadré, une
// ligne vide ou une figure.
TEST(SourcePage, MemeBlancAuDessusDeChaqueIntertitre) {
    const char* avants[] = {
        "Un texte simple, sans rien qui dépasse.\n",
        "cadre remarque\nUn texte dans un encadré.\nfin\n",
        "cadre propriete\nUn texte dans une propriété.\nfin\n",
        "Un texte suivi d'une ligne vide.\n\n",
        "figure 100 60 0 4 0 2 centre\npoint A 0 0\npoint B 4 2\nsegment A B\nfin\n",
    };
    for (const char* avant : avants) {
        const TpageDessinee p = dessiner(std::string(avant) + "section Un intertitre\n");
        const int blanc = blancAuDessusDeLIntertitre(p.image);
        EXPECT_GE(blanc, 10) << avant;
        EXPECT_LE(blanc, 16) << avant;
    }
}

// Un point caché ne laisse aucune trace ; un point ordinaire se voit.
TEST(SourcePage, PointCacheInvisible) {
    const auto encreFigure = [](const char* instruction) {
        const TpageDessinee p =
            dessiner(std::string("figure 100 100 0 4 0 4 centre\n") + instruction + "\nfin\n");
        int n = 0;
        for (int y = 60; y < 160; ++y) {
            for (int x = 250; x < 350; ++x) {
                n += encre(p.image.pixel(x, y)) ? 1 : 0;
            }
        }
        return n;
    };
    EXPECT_EQ(encreFigure("cache A 2 2"), 0);
    EXPECT_GT(encreFigure("point A 2 2"), 0);
}

// Les colonnes : le texte qui suit « || » part du taquet, quelle que soit la largeur de ce qui
// le précède.
TEST(SourcePage, ColonnesAligneesSurLesTaquets) {
    const TpageDessinee court = dessiner("taquets 200\nA = 1||carré d'une somme\n");
    const TpageDessinee long_ = dessiner("taquets 200\nA = (x + 1)(x -1)||carré d'une somme\n");
    ASSERT_EQ(court.image.size(), long_.image.size());
    EXPECT_EQ(court.image.copy(24 + 196, 0, 300, 200), long_.image.copy(24 + 196, 0, 300, 200));
    EXPECT_NE(court.image.copy(0, 0, 24 + 196, 200), long_.image.copy(0, 0, 24 + 196, 200));
}

// ≤ ≥ ≠ ≈ sont espacés comme « = » : les espaces tapées autour ne s'ajoutent pas à celles que
// le moteur met.
TEST(SourcePage, SignesDeComparaisonEspacesCommeEgal) {
    for (const char* signe : {"<=", ">=", "<>", "$="}) {
        const TpageDessinee serre = dessiner(std::string("x") + signe + "5\n");
        const TpageDessinee espace = dessiner(std::string("x   ") + signe + "  5\n");
        EXPECT_EQ(serre.image, espace.image) << signe;
    }
}

// La droite graduée : une demi-droite rouge jusqu'à la flèche, un crochet aussi haut que le
// texte (au moins 16 pixels de rouge d'affilée), les étiquettes sous l'axe.
TEST(SourcePage, DroiteGraduee) {
    const TpageDessinee p = dessiner("axe 552 -6.5 6.5 1 centre\netiquette -3\netiquette 0\n"
                                     "demidroite -3 droite\ncrochet -3 ]\nfin\n");
    const auto rouge = [&](int x, int y) {
        const QRgb c = p.image.pixel(x, y);
        return qRed(c) > 180 && qGreen(c) < 90 && qBlue(c) < 90;
    };
    // L'axe est à 14 pixels sous le haut de la droite graduée (qui suit le titre, à 52).
    const int yAxe = 52 + 14;
    int rougesSurLAxe = 0;
    for (int x = 200; x < 570; ++x) {
        rougesSurLAxe += rouge(x, yAxe) ? 1 : 0;
    }
    EXPECT_GT(rougesSurLAxe, 330);
    int plusLongTrait = 0;
    for (int x = 150; x < 220; ++x) {
        int trait = 0;
        for (int y = yAxe - 14; y < yAxe + 14; ++y) {
            trait = rouge(x, y) ? trait + 1 : 0;
            plusLongTrait = std::max(plusLongTrait, trait);
        }
    }
    EXPECT_GE(plusLongTrait, 16);
    EXPECT_TRUE(ligneEncree(p.image, yAxe + 12, 24, 576)); // les étiquettes
}

struct CasJuste {
    int page;
    const char* source;
};

class SourceJuste : public testing::TestWithParam<CasJuste> {};

TEST_P(SourceJuste, SansErreur) {
    const TpageDessinee page = dessinerPageSource(GetParam().source, *entreePage(GetParam().page));
    for (const std::string& e : page.erreurs) {
        ADD_FAILURE() << GetParam().source << " : " << e;
    }
}

// Deux lignes de lien qui se suivent se serrent à l'interligne (zones de 1060).
INSTANTIATE_TEST_SUITE_P(Cas, SourceJuste,
                         testing::Values(CasJuste{
                             1060,
                             "titre Lire sur la représentation graphique d'une fonction affine\n"
                             "Le nombre b est l'ordonnée à l'origine de la [[droite]].\n"
                             "Voir aussi la [[représentation]] graphique d'une fonction affine."}));

// Les blancs entre les mots d'une ligne de texte noir : de la première colonne encrée à x1,
// dans les rangées y0 à y1, la largeur de chaque suite de colonnes sans encre.
struct TblancsLigne {
    int premiereColonne = -1;
    std::vector<int> blancs;
};

TblancsLigne blancsLigne(const QImage& image, int y0, int y1, int x1) {
    TblancsLigne l;
    int blanc = 0;
    for (int x = 0; x < x1; ++x) {
        bool encree = false;
        for (int y = y0; y <= y1 && !encree; ++y) {
            encree = encre(image.pixel(x, y)) && qBlue(image.pixel(x, y)) < 160;
        }
        if (encree) {
            if (l.premiereColonne < 0) {
                l.premiereColonne = x;
            } else if (blanc > 0) {
                l.blancs.push_back(blanc);
            }
            blanc = 0;
        } else if (l.premiereColonne >= 0) {
            ++blanc;
        }
    }
    return l;
}

// Une ligne de lien finit un paragraphe : le texte qui précède le mot part de la marge avec
// les espaces d'une ligne ordinaire, sans être étiré jusqu'à la zone ; s'il finit trop loin du
// mot, la page est refusée.
TEST(SourcePage, TexteAvantUnLienAvecSesEspacesOrdinaires) {
    const std::string titre = "titre " + entreePage(1006)->titre + "\n";
    const std::string avant = "Un texte assez long ici";
    const TpageDessinee page =
        dessinerPageSource(titre + avant + " [[la page]].\n" + avant + "\n", *entreePage(1006));
    for (const std::string& e : page.erreurs) {
        ADD_FAILURE() << e;
    }
    // Le mot de lien, en bleu : ses rangées et sa première colonne.
    int haut = page.image.height();
    int bas = -1;
    int gaucheMot = page.image.width();
    for (int y = 0; y < page.image.height(); ++y) {
        for (int x = 0; x < page.image.width(); ++x) {
            const QRgb p = page.image.pixel(x, y);
            if (qBlue(p) > 150 && qRed(p) < 120 && qGreen(p) < 120) {
                haut = std::min(haut, y);
                bas = std::max(bas, y);
                gaucheMot = std::min(gaucheMot, x);
            }
        }
    }
    ASSERT_GE(bas, 0);
    const TblancsLigne lien = blancsLigne(page.image, haut - 4, bas + 2, gaucheMot - 1);
    // La ligne ordinaire qui suit, avec le même texte.
    int y0 = bas + 6;
    while (y0 < page.image.height() && !ligneEncree(page.image, y0, 0, gaucheMot)) {
        ++y0;
    }
    const TblancsLigne ordinaire = blancsLigne(page.image, y0, y0 + 14, gaucheMot - 1);
    EXPECT_EQ(lien.premiereColonne, ordinaire.premiereColonne);
    ASSERT_EQ(lien.blancs.size(), ordinaire.blancs.size());
    for (std::size_t k = 0; k < lien.blancs.size(); ++k) {
        EXPECT_NEAR(lien.blancs[k], ordinaire.blancs[k], 1) << k;
    }

    const TpageDessinee court =
        dessinerPageSource(titre + "Un texte [[la page]].\n", *entreePage(1006));
    ASSERT_EQ(court.erreurs.size(), 1U);
    EXPECT_NE(court.erreurs.front().find("ligne 2 : le texte avant le lien finit"),
              std::string::npos)
        << court.erreurs.front();
}

TEST(SourcePage, SourceJusteDessineeAuxDeuxTailles) {
    const char* source = "titre Développement (étudié en 4e)\n"
                         "section 1. Une partie\n"
                         "cadre propriete\n"
                         "Pour tous nombres a et b : (a + b)² = a² + 2 a b + b²\n"
                         "fin\n"
                         "etape 1 Une étape avec une fraction $F1;2;\n"
                         "figure 120 80 0 3 0 2 droite\n"
                         "point A 0 0 -1 0.2\n"
                         "point B 3 0\n"
                         "point C 3 2\n"
                         "segment A B\nsegment B C\nsegment C A\n"
                         "angledroit B A C\n"
                         "fin\n"
                         "centre x = 3\n"
                         "taquets 150 300\n"
                         "A = 1||B <= 2||C <> 3\n"
                         "axe 400 -2 2 0.5\n"
                         "etiquette -1.5\n"
                         "segment -1 1 #0000FF\n"
                         "crochet -1 [\n"
                         "crochet 1 ]\n"
                         "fin\n";
    const TpageDessinee page = dessinerPageSource(source, *entreePage(1002));
    for (const std::string& e : page.erreurs) {
        ADD_FAILURE() << e;
    }
    EXPECT_EQ(page.image.width(), largeurImagePage);
    EXPECT_GE(page.image.height(), 480);
    EXPECT_EQ(page.imageDouble.size(), page.image.size() * 2);
    // Les pages collent l'exposant à sa base le temps de leur dessin seulement : les écrans
    // d'exercices gardent l'écart du moteur.
    EXPECT_EQ(ecartExposant, 2);
}

// Le titre est le libellé de l'arbre mot pour mot : les plus longs libellés des
// savoir-faire tiennent sur une ligne, écrits plus petits.
TEST(SourcePage, LibellesLongsEnTitreSansErreur) {
    for (const int page : {1083, 1084, 1085, 1086, 1093}) {
        const std::string source = "titre " + entreePage(page)->titre + "\nUne ligne.";
        const TpageDessinee dessin = dessinerPageSource(source, *entreePage(page));
        for (const std::string& e : dessin.erreurs) {
            ADD_FAILURE() << page << " : " << e;
        }
    }
}

} // namespace
