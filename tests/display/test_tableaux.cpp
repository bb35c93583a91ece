// Tableaux et diagrammes statistiques d'une zone : géométrie en pixels, texte des cellules,
// glisser des barres et des secteurs, au clavier comme à la souris, diagramme figé, et données
// dégénérées (tableaux trop grands, secteurs hors de 360 degrés, zone trop petite, glisser
// hors de la zone).

#include "display/figures/clavierfigure.h"
#include "display/figures/figures.h"
#include "display/tableaux/objetdiagramme.h"
#include "display/tableaux/objettableau.h"
#include "display/zones/boitepeinture.h"
#include "display/zones/zoneaffichage.h"
#include "tests/display/dessin.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <gtest/gtest.h>
#include <numbers>
#include <numeric>
#include <string>
#include <vector>

namespace {

// Une zone liée à une boîte de dessin d'essai qui compte les dessins demandés et garde le
// dernier pointeur choisi.
struct ZoneEssai {
    // The default size of 456 × 310 is the size that the pixel positions asserted in the diagram
    // tests are worked out for. The repaint callback only counts requests, so a test can check
    // that a repaint was asked for exactly when a value changed.
    explicit ZoneEssai(int largeur = 456, int hauteur = 310) {
        boite.largeur = largeur;
        boite.hauteur = hauteur;
        boite.repeindre = [this] { ++dessins; };
        boite.changerCurseur = [this](Tcurseur c) { curseur = c; };
        creerZone(boite, zone);
    }
    ~ZoneEssai() { libererZone(zone); }
    // Copying is deleted because both callbacks in boite capture this. A copy would go on updating
    // the counters of the original object.
    ZoneEssai(const ZoneEssai&) = delete;
    ZoneEssai& operator=(const ZoneEssai&) = delete;

    // Une zone de taille nulle se peint sur une image d'un pixel.
    QImage peindre() {
        QImage image = imageBlanche(std::max(1, boite.largeur), std::max(1, boite.hauteur));
        QPainter peintre(&image);
        dessinerZone(*zone, peintre);
        return image;
    }
    // The object is looked up by name through indiceObjet. The dynamic_cast to a reference throws
    // std::bad_cast when the named object is not a Ttableau, so a wrong kind of object shows up as
    // a test error.
    Ttableau& tableau(std::string_view nom = "t1") {
        return dynamic_cast<Ttableau&>(*zone->objet(indiceObjet(*zone, nom)));
    }
    // The diagram is reached through zone->indexDiagramme rather than by name. Callers use this
    // only after a diagram has been created.
    Tdiagramme& diagramme() {
        return dynamic_cast<Tdiagramme&>(*zone->objet(zone->indexDiagramme));
    }
    // Only the first nbCategories entries are copied. The valeurs array is compared as a whole in
    // DonneesDegenerees, where it holds six entries while the diagram is given fewer categories.
    std::vector<int> valeurs() {
        const Tdiagramme& d = diagramme();
        return {d.valeurs.begin(), d.valeurs.begin() + d.nbCategories};
    }

    TboitePeinture boite;
    std::unique_ptr<TzoneAffichage> zone;
    int dessins = 0;
    Tcurseur curseur = Tcurseur::defaut;
};

// The alpha byte is masked off so that pixels compare against plain 0xRRGGBB constants.
Tcouleur teinte(const QImage& image, int x, int y) {
    return image.pixel(x, y) & 0xFFFFFFu;
}

// --- Tableaux -----------------------------------------------------------------------------

TEST(Genres, TableauEtDiagrammeParLeurGenre) {
    ZoneEssai e;
    // Genres 27 and 28 are the numbers that must produce the tableau and diagramme classes. An
    // index of 0 means the creation was refused.
    const int t = ajouterObjet(*e.zone, "t", 27);
    const int d = ajouterObjet(*e.zone, "d", 28);
    ASSERT_NE(t, 0);
    ASSERT_NE(d, 0);
    EXPECT_EQ(e.zone->objet(t)->classe, Tclasse::tableau);
    EXPECT_EQ(e.zone->objet(d)->classe, Tclasse::diagramme);
    // Vides tels que la fabrique les crée, ils se peignent et s'écrivent sans effet.
    ecrireCellule(*e.zone, "t", 1, 1, "x", 0);
    remplirTableau(*e.zone, "t", "a\\b");
    e.peindre();
}

TEST(Tableau, GeometrieEnColonnesDeHuitEtLignesDeQuinze) {
    ZoneEssai e;
    e.zone->marge = 1;
    const int i =
        tableau(*e.zone, "t1", 2, 5, 3.8, 7, "20;4;4;4;4;4;4", "1,3;1.3", 0x000000, false);
    ASSERT_NE(i, 0);
    Ttableau& t = e.tableau();
    EXPECT_EQ(t.genre, 27);
    EXPECT_DOUBLE_EQ(t.x, 6);
    EXPECT_DOUBLE_EQ(t.y, 3.8);
    EXPECT_DOUBLE_EQ(t.xDroite, 50);
    EXPECT_DOUBLE_EQ(t.yBas, 6.4);
    // Cell (2, 3) starts after column 1 (width 20) and column 2 (width 4), so its left edge is 6 +
    // 20 + 4 = 30. It starts one row down, so its top is 3.8 + 1.3 = 5.1.
    EXPECT_DOUBLE_EQ(t.cellule(2, 3)->xCellule, 30);
    EXPECT_DOUBLE_EQ(t.cellule(2, 3)->yCellule, 5.1);
    EXPECT_DOUBLE_EQ(t.cellule(1, 1)->dxTexte, 0.5);

    // Pixels : gauche 48, haut 57, deuxième ligne 76 (76,5 au pair), droite 400, bas 96.
    QImage image = e.peindre();
    EXPECT_EQ(teinte(image, 100, 85), 0xFFFFE0u) << "fond du tableau";
    EXPECT_EQ(teinte(image, 100, 76), 0u) << "haut de la deuxième ligne";
    EXPECT_EQ(teinte(image, 250, 57), 0u) << "haut de la première ligne après la première case";
    EXPECT_EQ(teinte(image, 100, 57), 0xFFFFE0u) << "la case en haut à gauche n'a pas de haut";
    EXPECT_EQ(teinte(image, 48, 60), 0xFFFFE0u) << "ni de bord gauche";
    EXPECT_EQ(teinte(image, 48, 85), 0u);
    EXPECT_EQ(teinte(image, 208, 60), 0u) << "gauche de la deuxième colonne";
    EXPECT_EQ(teinte(image, 400, 60), 0u) << "bord droit";
    EXPECT_EQ(teinte(image, 300, 96), 0u) << "bord bas";
    // Two pixels past the right and bottom edges the image is still white, which shows that
    // nothing is painted outside the table.
    EXPECT_EQ(teinte(image, 402, 60), 0xFFFFFFu);
    EXPECT_EQ(teinte(image, 300, 98), 0xFFFFFFu);

    // cadreComplet adds the top edge of the first row and the left border of the first cell, which
    // the default frame leaves out.
    t.cadreComplet = true;
    image = e.peindre();
    EXPECT_EQ(teinte(image, 100, 57), 0u);
    EXPECT_EQ(teinte(image, 48, 60), 0u);
}

TEST(Tableau, AspectTableur) {
    ZoneEssai e;
    // With the last argument true, the position 2.5, 2 becomes 6, 3.5, and both rows get a height
    // of 1.5 even though "1,3;3" was given. So yBas = 3.5 + 1.5 + 1.5 = 6.5.
    tableau(*e.zone, "t1", 2, 2.5, 2, 7, "10;4;4;4;4;4;4", "1,3;3", 0x000000, true);
    Ttableau& t = e.tableau();
    EXPECT_DOUBLE_EQ(t.x, 6);
    EXPECT_DOUBLE_EQ(t.y, 3.5);
    EXPECT_EQ(t.hauteurs, (std::vector<double>{1.5, 1.5}));
    EXPECT_DOUBLE_EQ(t.yBas, 6.5);
    ecrireCellule(*e.zone, "t1", 1, 2, "12", 0x000000);

    // En-têtes de lignes de 20 à 48, de colonnes de 30 à 52 ; cellules à partir de (48, 52).
    const QImage image = e.peindre();
    EXPECT_EQ(teinte(image, 22, 70), 0xC0C0C0u) << "en-tête de ligne";
    EXPECT_EQ(teinte(image, 60, 45), 0xC0C0C0u) << "en-tête de colonne";
    EXPECT_EQ(teinte(image, 30, 40), 0xC0C0C0u) << "coin";
    EXPECT_EQ(teinte(image, 100, 65), 0xFFFFFFu) << "cellule blanche";
    EXPECT_EQ(teinte(image, 128, 65), 0xC0C0C0u) << "grille grise";
    EXPECT_EQ(teinte(image, 24, 54), 0xFFFFFFu) << "trait blanc sous le haut de l'en-tête";
    EXPECT_EQ(teinte(image, 30, 97), 0u) << "trait noir sous les en-têtes de lignes";
    // The test looks for any dark pixel (gray below 100) inside each header area. This detects the
    // row number and the column letter without depending on the shape of the font's glyphs.
    bool numero = false;
    bool lettre = false;
    for (int y = 52; y < 75; ++y) {
        for (int x = 28; x < 42; ++x) {
            numero = numero || qGray(image.pixel(x, y)) < 100;
        }
    }
    for (int y = 30; y < 52; ++y) {
        for (int x = 82; x < 96; ++x) {
            lettre = lettre || qGray(image.pixel(x, y)) < 100;
        }
    }
    EXPECT_TRUE(numero) << "« 1 » dans l'en-tête de la première ligne";
    EXPECT_TRUE(lettre) << "« A » dans l'en-tête de la première colonne";
}

TEST(Tableau, TableauRegulier) {
    ZoneEssai e;
    // The arguments give 3 rows at (2, 1) with 4 columns of 9.5 and rows of 1.3. So xDroite = 2 +
    // 4 × 9.5 = 40 and yBas = 1 + 3 × 1.3 = 4.9. This call has no colour argument, and the table
    // comes out black and without headers.
    tableauRegulier(*e.zone, "t1", 3, 2, 1, 4, 9.5, 1.3);
    Ttableau& t = e.tableau();
    EXPECT_EQ(t.largeurs, (std::vector<double>(4, 9.5)));
    EXPECT_EQ(t.hauteurs, (std::vector<double>(3, 1.3)));
    EXPECT_DOUBLE_EQ(t.xDroite, 2 + 38);
    EXPECT_DOUBLE_EQ(t.yBas, 1 + 3.9);
    EXPECT_EQ(t.couleur, 0u);
    EXPECT_FALSE(t.enTete);
}

// texte is what is written into the cell. stocke is what the cell must keep after leading spaces
// are removed and the text is cut.
struct CasCellule {
    const char* nom;
    std::string texte;
    double dx;
    std::string stocke;
};

class CentrageCellule : public testing::TestWithParam<CasCellule> {};

// Cellule de 20 colonnes sur 1,3 ligne : dx = 10 − 0,43 × caractères, + 0,7 par espace de tête.
TEST_P(CentrageCellule, CentreEtOteLesEspacesDeTete) {
    const CasCellule& cas = GetParam();
    ZoneEssai e;
    tableau(*e.zone, "t1", 1, 0, 0, 2, "20;4", "1,3", 0x000000, false);
    ecrireCellule(*e.zone, "t1", 1, 1, cas.texte, 0xFF0000);
    const Ttableau::Tcellule& k = *e.tableau().cellule(1, 1);
    EXPECT_NEAR(k.dxTexte, cas.dx, 1e-9);
    // The vertical offset is 0.15 whatever the text, including an empty cell.
    EXPECT_NEAR(k.dyTexte, 0.15, 1e-9);
    EXPECT_EQ(k.texteCellule, cas.stocke);
    EXPECT_EQ(k.couleurTexte, 0xFF0000u);
}

INSTANTIATE_TEST_SUITE_P(
    Cas, CentrageCellule,
    testing::Values(CasCellule{"Simple", "Effectif", 10 - 0.43 * 8, "Effectif"},
                    CasCellule{"EspacesDeTete", "  Effectif", 10 - 0.43 * 10 + 1.4, "Effectif"},
                    CasCellule{"Accent", "\u00e9", 10 - 0.43, "\u00e9"},
                    CasCellule{"CoupeA43", std::string(50, 'x'), 10 - 0.43 * 43,
                               std::string(43, 'x')},
                    CasCellule{"EspacesSeuls", "   ", 10 - 0.43 * 3 + 2.1, ""},
                    CasCellule{"Vide", "", 10, ""}),
    [](const auto& info) { return std::string(info.param.nom); });

// The expected cells are listed row after row: (1,1), (1,2), (1,3), (2,1), (2,2), (2,3).
struct CasRemplissage {
    const char* nom;
    std::string texte;
    std::vector<std::string> cellules;
};

class Remplissage : public testing::TestWithParam<CasRemplissage> {};

TEST_P(Remplissage, LigneApresLigneLaDerniereCellulePrendLeReste) {
    const CasRemplissage& cas = GetParam();
    ZoneEssai e;
    tableau(*e.zone, "t1", 2, 0, 0, 3, "4;4;4", "1;1", 0x000000, false);
    // The red « avant » in cell (1, 3) checks that filling overwrites every cell. Each cell is
    // cleared or replaced, and its text colour is reset to 0.
    ecrireCellule(*e.zone, "t1", 1, 3, "avant", 0xFF0000);
    remplirTableau(*e.zone, "t1", cas.texte);
    Ttableau& t = e.tableau();
    std::vector<std::string> lues;
    for (int i = 1; i <= 2; ++i) {
        for (int j = 1; j <= 3; ++j) {
            lues.push_back(t.cellule(i, j)->texteCellule);
            EXPECT_EQ(t.cellule(i, j)->couleurTexte, 0u);
        }
    }
    EXPECT_EQ(lues, cas.cellules);
}

INSTANTIATE_TEST_SUITE_P(
    Cas, Remplissage,
    testing::Values(
        CasRemplissage{"TroisMorceaux", "a\\b\\c", {"a", "b", "", "", "", "c"}},
        CasRemplissage{"Exact", "1\\2\\3\\4\\5\\6", {"1", "2", "3", "4", "5", "6"}},
        CasRemplissage{"Surplus", "1\\2\\3\\4\\5\\6\\7\\8", {"1", "2", "3", "4", "5", "6\\7\\8"}},
        CasRemplissage{"UnSeul", "a", {"", "", "", "", "", "a"}},
        CasRemplissage{"Vide", "", {"", "", "", "", "", ""}},
        CasRemplissage{"CelluleDEspaces", "Valeur\\  \\3", {"Valeur", "", "", "", "", "3"}}),
    [](const auto& info) { return std::string(info.param.nom); });

struct CasDimensions {
    const char* nom;
    int lignes;
    int colonnes;
    bool accepte;
};

class Dimensions : public testing::TestWithParam<CasDimensions> {};

TEST_P(Dimensions, HorsLimitesRefuse) {
    const CasDimensions& cas = GetParam();
    ZoneEssai e;
    const int i = tableau(*e.zone, "t1", cas.lignes, 0, 0, cas.colonnes, "1", "1", 0, false);
    // A refused table returns 0 and adds no object to the zone. These cases set the limits at 16
    // columns and 30 rows. Zero or negative sizes are refused.
    EXPECT_EQ(i != 0, cas.accepte);
    EXPECT_EQ(e.zone->nombreObjets(), cas.accepte ? 1 : 0);
    // Écrire et remplir un tableau absent ne fait rien.
    remplirTableau(*e.zone, "t1", "a\\b");
    ecrireCellule(*e.zone, "t1", 1, 1, "a", 0);
    e.peindre();
}

INSTANTIATE_TEST_SUITE_P(Cas, Dimensions,
                         testing::Values(CasDimensions{"SeizeColonnes", 2, 16, true},
                                         CasDimensions{"DixSeptColonnes", 2, 17, false},
                                         CasDimensions{"TrenteLignes", 30, 3, true},
                                         CasDimensions{"TrenteEtUneLignes", 31, 3, false},
                                         CasDimensions{"ZeroLigne", 0, 3, false},
                                         CasDimensions{"ZeroColonne", 3, 0, false},
                                         CasDimensions{"Negatifs", -1, -4, false}),
                         [](const auto& info) { return std::string(info.param.nom); });

TEST(Tableau, CellulesHorsDuTableauEtNomsQuiNeSontPasDesTableaux) {
    ZoneEssai e;
    tableau(*e.zone, "t1", 2, 0, 0, 2, "4;4", "1;1", 0, false);
    ecrire(*e.zone, "texte", 0, 0);
    // avant is a copy of every cell taken before any write. Each of the following writes must
    // leave the text equal to that copy.
    const auto avant = e.tableau().cellules;
    for (const auto& [ligne, colonne] : std::vector<std::pair<int, int>>{
             {0, 1}, {1, 0}, {3, 1}, {1, 3}, {-1, -1}, {INT_MAX, INT_MIN}}) {
        ecrireCellule(*e.zone, "t1", ligne, colonne, "x", 0);
    }
    // texte1 names an object that is not a table, and absent names nothing. Writing or filling
    // through either name must not touch t1.
    ecrireCellule(*e.zone, "texte1", 1, 1, "x", 0);
    remplirTableau(*e.zone, "texte1", "x\\y");
    ecrireCellule(*e.zone, "absent", 1, 1, "x", 0);
    for (std::size_t i = 0; i < 2; ++i) {
        for (std::size_t j = 0; j < 2; ++j) {
            EXPECT_EQ(e.tableau().cellules[i][j].texteCellule, avant[i][j].texteCellule);
        }
    }
}

TEST(Tableau, DimensionsIllisiblesOuDemesurees) {
    ZoneEssai e;
    tableau(*e.zone, "t1", 3, 0, 0, 7, "abc;;-3;1e400;nan;inf;2,5", "1e300;2", 0, false);
    Ttableau& t = e.tableau();
    // Unreadable, empty, negative, overflowing (1e400), NaN and infinite widths all become 0. Only
    // "2,5" is read, giving 2.5. The height 1e300 is capped at 1000, and the missing third height
    // becomes 0.
    EXPECT_EQ(t.largeurs, (std::vector<double>{0, 0, 0, 0, 0, 0, 2.5}));
    EXPECT_EQ(t.hauteurs, (std::vector<double>{1000, 2, 0}));
    // The edges must stay finite even though a height was capped and several widths were dropped.
    EXPECT_TRUE(std::isfinite(t.xDroite));
    EXPECT_TRUE(std::isfinite(t.yBas));
    remplirTableau(*e.zone, "t1", "a\\b\\c");
    e.peindre();
}

// --- Diagrammes ---------------------------------------------------------------------------

struct CasCreation {
    const char* nom;
    int categories;
    int type;
    std::string valeurs;
    std::string libelles;
    std::vector<int> attendues;
    std::vector<std::string> libellesAttendus;
    std::string titre;
};

class CreationDiagramme : public testing::TestWithParam<CasCreation> {};

TEST_P(CreationDiagramme, ValeursLibellesEtTitre) {
    const CasCreation& cas = GetParam();
    ZoneEssai e;
    // The returned index is also stored in indexDiagramme. In every case here the object is named
    // « Diagramme », and its total is the sum of the corrected values.
    const int i = diagramme(*e.zone, cas.categories, cas.valeurs, cas.libelles, cas.type, false);
    ASSERT_NE(i, 0);
    EXPECT_EQ(e.zone->indexDiagramme, i);
    EXPECT_EQ(e.zone->objet(i)->nom, "Diagramme");
    EXPECT_EQ(e.valeurs(), cas.attendues);
    const Tdiagramme& d = e.diagramme();
    EXPECT_EQ(std::vector<std::string>(d.libelles.begin(), d.libelles.begin() + cas.categories),
              cas.libellesAttendus);
    EXPECT_EQ(d.titre, cas.titre);
    EXPECT_EQ(d.total, std::accumulate(cas.attendues.begin(), cas.attendues.end(), 0));
    e.peindre();
}

INSTANTIATE_TEST_SUITE_P(
    Cas, CreationDiagramme,
    testing::Values(
        CasCreation{"Barres",
                    4,
                    1,
                    "3;5,4;7.5;25",
                    "A\\B\\C\\D",
                    {3, 5, 8, 20},
                    {"A", "B", "C", "D"},
                    "Effectif"},
        CasCreation{"BarresNegativesEtManquantes",
                    3,
                    1,
                    "-4",
                    "A\\B\\C\\Nombre",
                    {0, 0, 0},
                    {"A", "B", "C"},
                    "Nombre"},
        CasCreation{"Secteurs", 3, 2, "90;45", "x\\y\\z\\", {90, 45, 225}, {"x", "y", "z"}, ""},
        CasCreation{"SecteursLeDernierComplete",
                    3,
                    2,
                    "90;45;10",
                    "x",
                    {90, 45, 225},
                    {"x", "", ""},
                    "Effectif"},
        CasCreation{"SecteursAuDelaDe360",
                    4,
                    2,
                    "300;100;50",
                    "",
                    {300, 60, 0, 0},
                    {"", "", "", ""},
                    "Effectif"},
        CasCreation{"SecteursNegatifs", 3, 2, "-30;400", "", {0, 360, 0}, {"", "", ""}, "Effectif"},
        CasCreation{"UnSeulSecteur", 1, 2, "", "Tout", {360}, {"Tout"}, "Effectif"},
        CasCreation{"LibellesCoupes",
                    1,
                    1,
                    "1e300",
                    std::string(45, 'a') + "\\" + std::string(41, 'b'),
                    {20},
                    {std::string(40, 'a')},
                    std::string(40, 'b')}),
    [](const auto& info) { return std::string(info.param.nom); });

TEST(Diagramme, RefusHorsLimitesEtSecondDiagramme) {
    ZoneEssai e;
    // Only 1 to 6 categories and types 1 and 2 are accepted. A refused diagram leaves no object
    // behind and leaves indexDiagramme at 0.
    EXPECT_EQ(diagramme(*e.zone, 0, "", "", 1, false), 0);
    EXPECT_EQ(diagramme(*e.zone, 7, "", "", 1, false), 0);
    EXPECT_EQ(diagramme(*e.zone, 3, "", "", 0, false), 0);
    EXPECT_EQ(diagramme(*e.zone, 3, "", "", 3, false), 0);
    EXPECT_EQ(e.zone->nombreObjets(), 0);
    EXPECT_EQ(e.zone->indexDiagramme, 0);
    ecrire(*e.zone, "avant", 0, 0);
    // The text « avant » already holds index 1, so the diagram gets index 2.
    EXPECT_EQ(diagramme(*e.zone, 3, "1;2;3", "", 1, false), 2);
    // Only one diagram is allowed per zone. The second call is refused, and the first diagram
    // keeps its values.
    EXPECT_EQ(diagramme(*e.zone, 3, "4;5;6", "", 1, false), 0) << "une zone, un diagramme";
    EXPECT_EQ(e.zone->indexDiagramme, 2);
    EXPECT_EQ(e.valeurs(), (std::vector<int>{1, 2, 3}));
    // Emptying the zone frees the diagram slot, and the next diagram gets index 1 again.
    viderZone(*e.zone);
    EXPECT_EQ(diagramme(*e.zone, 3, "4;5;6", "", 1, false), 1);
}

// Zone de 456 × 310 : base 300, légende jusqu'à 75 (trois lignes), 10 pixels par unité.
TEST(Diagramme, LegendeEtBarresEnPixels) {
    ZoneEssai e;
    diagramme(*e.zone, 3, "4;5;6", "a\\b\\c", 1, false);
    const Tdiagramme& trois = e.diagramme();
    // Three categories stack in one column, 25 pixels apart. Six categories use two columns, at x
    // = 5 and x = 230.5, with three rows.
    EXPECT_EQ(std::vector<double>(trois.xLegende.begin(), trois.xLegende.begin() + 3),
              (std::vector<double>{5, 5, 5}));
    EXPECT_EQ(std::vector<double>(trois.yLegende.begin(), trois.yLegende.begin() + 3),
              (std::vector<double>{5, 30, 55}));

    viderZone(*e.zone);
    diagramme(*e.zone, 6, "10;0;20;1;2;3", "a\\b\\c\\d\\e\\f", 1, false);
    const Tdiagramme& d = e.diagramme();
    EXPECT_EQ(std::vector<double>(d.xLegende.begin(), d.xLegende.end()),
              (std::vector<double>{5, 230.5, 5, 230.5, 5, 230.5}));
    EXPECT_EQ(std::vector<double>(d.yLegende.begin(), d.yLegende.end()),
              (std::vector<double>{5, 5, 30, 30, 55, 55}));
    EXPECT_DOUBLE_EQ(d.yBase, 300);
    EXPECT_DOUBLE_EQ(d.unite, 10);
    // Six bars divide 436 pixels into 7 gaps, so bar k (counting from 0) stands at 20 + (k + 1) ×
    // 436 / 7.
    EXPECT_DOUBLE_EQ(d.xBarre[0], 20 + 436.0 / 7);
    EXPECT_DOUBLE_EQ(d.xBarre[5], 20 + 6 * 436.0 / 7);
    // Each bar's top is 300 − 10 × value: a value of 10 gives 200, and 20 gives 100.
    EXPECT_DOUBLE_EQ(d.yBarre[0], 200);
    EXPECT_DOUBLE_EQ(d.yBarre[2], 100);

    const QImage image = e.peindre();
    EXPECT_EQ(teinte(image, 20, 15), 0xFFFF80u) << "case de légende 1";
    EXPECT_EQ(teinte(image, 20, 40), 0xFF00FFu) << "case de légende 3, première colonne";
    EXPECT_EQ(teinte(image, 245, 40), 0xE0E0E0u) << "case de légende 4, deuxième colonne";
    EXPECT_EQ(teinte(image, 82, 250), 0xFFFF80u) << "barre 1";
    EXPECT_EQ(teinte(image, 206, 150), 0xFF00FFu) << "barre 3";
    EXPECT_EQ(teinte(image, 82, 200), 0x0000FFu) << "poignée de la barre 1";
    EXPECT_EQ(teinte(image, 100, 300), 0u) << "ligne de base";
    EXPECT_EQ(teinte(image, 20, 150), 0u) << "axe vertical";
    EXPECT_EQ(teinte(image, 300, 250), 0x808080u) << "graduation 5";
    EXPECT_EQ(teinte(image, 300, 260), 0xE0E0E0u) << "graduation 4";
}

struct CasBarre {
    const char* nom;
    int y;
    int attendue;
};

class GlisserBarre : public testing::TestWithParam<CasBarre> {};

TEST_P(GlisserBarre, ArrondiAuPairEtBorneDeZeroAVingt) {
    const CasBarre& cas = GetParam();
    ZoneEssai e;
    // With three bars the gaps are 436 / 4 = 109, so bar 2 stands at 20 + 2 × 109 = 238. Its top
    // is at 300 − 7 × 10 = 230.
    diagramme(*e.zone, 3, "0;7;0", "", 1, false);
    // La poignée de la barre 2 est en (238, 230).
    sourisZone(*e.zone, 240, 233, 1);
    EXPECT_EQ(e.diagramme().poignee, 2);
    EXPECT_EQ(e.curseur, Tcurseur::redimensionVertical);
    // The value is (300 − y) / 10, rounded half to even and held between 0 and 20.
    sourisZone(*e.zone, 241, cas.y, 3);
    EXPECT_EQ(e.valeurs(), (std::vector<int>{0, cas.attendue, 0}));
    // A repaint is requested only when the value actually changes. The « SansChangement » case
    // rounds back to 7 and asks for none.
    EXPECT_EQ(e.dessins, cas.attendue == 7 ? 0 : 1);
    sourisZone(*e.zone, 241, cas.y, 2);
    EXPECT_EQ(e.diagramme().poignee, 0);
    EXPECT_EQ(e.dessins, cas.attendue == 7 ? 0 : 1) << "rien ne change au relâchement";
}

INSTANTIATE_TEST_SUITE_P(
    Cas, GlisserBarre,
    testing::Values(CasBarre{"Douze", 180, 12}, CasBarre{"DouzeQuatre", 176, 12},
                    CasBarre{"DouzeEtDemiVersLePair", 175, 12},
                    CasBarre{"TreizeEtDemiVersLePair", 165, 14}, CasBarre{"SansChangement", 231, 7},
                    CasBarre{"AuDessusDuHaut", 0, 20}, CasBarre{"SousLaBase", 310, 0},
                    CasBarre{"TresLoinEnHaut", -1000000, 20},
                    CasBarre{"TresLoinEnBas", 1000000, 0}),
    [](const auto& info) { return std::string(info.param.nom); });

TEST(Diagramme, PoigneesEtPointeur) {
    ZoneEssai e;
    diagramme(*e.zone, 3, "0;7;0", "", 1, false);
    // These three calls measure the handle's reach. 7 pixels to the side is out of reach, while 6
    // pixels across and 6 up is still in reach.
    sourisZone(*e.zone, 238 + 7, 230, 3);
    EXPECT_EQ(e.curseur, Tcurseur::defaut) << "à 7 pixels, hors de portée";
    sourisZone(*e.zone, 238 + 6, 230 - 6, 3);
    EXPECT_EQ(e.curseur, Tcurseur::redimensionVertical);
    // Pressing away from any handle clears the grabbed handle and restores the default cursor. The
    // move that follows must then change nothing.
    sourisZone(*e.zone, 100, 100, 1);
    EXPECT_EQ(e.diagramme().poignee, 0);
    EXPECT_EQ(e.curseur, Tcurseur::defaut);
    sourisZone(*e.zone, 238, 100, 3);
    EXPECT_EQ(e.valeurs(), (std::vector<int>{0, 7, 0}))
        << "un déplacement sans poignée ne tire rien";
    // Après un glisser, la poignée suit la barre.
    sourisZone(*e.zone, 238, 230, 1);
    sourisZone(*e.zone, 238, 200, 3);
    sourisZone(*e.zone, 238, 150, 3);
    sourisZone(*e.zone, 238, 150, 2);
    EXPECT_EQ(e.valeurs(), (std::vector<int>{0, 15, 0}));
    EXPECT_EQ(e.diagramme().poigneeSous(238, 150), 2);
    EXPECT_EQ(e.curseur, Tcurseur::redimensionVertical);
}

// Quatre secteurs de 90 degrés ; centre (228, 180), rayon 115 (la légende finit à 50).
struct CasSecteur {
    const char* nom;
    int limite;
    double angle;
    double distance;
    std::vector<int> attendues;
};

class GlisserSecteur : public testing::TestWithParam<CasSecteur> {};

TEST_P(GlisserSecteur, CinqDegresAuMoinsEtSommeDe360) {
    const CasSecteur& cas = GetParam();
    ZoneEssai e;
    // Limit k is the boundary between sector k and sector k + 1. Limit 0 lies at 0 degrees, and
    // limit 1 lies at 90 degrees, straight up.
    diagramme(*e.zone, 4, "90;90;90", "", 2, false);
    const Tdiagramme& d = e.diagramme();
    ASSERT_DOUBLE_EQ(d.xCentre, 228);
    ASSERT_DOUBLE_EQ(d.yCentre, 180);
    ASSERT_DOUBLE_EQ(d.rayon, 115);
    const auto limite = static_cast<std::size_t>(cas.limite);
    // The press lands on the rounded position of the limit, so the chosen handle must be exactly
    // cas.limite. The cursor must change to the cross.
    sourisZone(*e.zone, static_cast<int>(std::lround(d.xLimite[limite])),
               static_cast<int>(std::lround(d.yLimite[limite])), 1);
    ASSERT_EQ(d.poignee, cas.limite);
    EXPECT_EQ(e.curseur, Tcurseur::croix);
    // The target point lies at the given angle and distance from the centre (228, 180). Screen y
    // grows downward, so the sine is subtracted.
    const double a = cas.angle * std::numbers::pi / 180;
    const int x = static_cast<int>(std::lround(228 + cas.distance * std::cos(a)));
    const int y = static_cast<int>(std::lround(180 - cas.distance * std::sin(a)));
    sourisZone(*e.zone, x, y, 3);
    sourisZone(*e.zone, x, y, 2);
    const std::vector<int> v = e.valeurs();
    EXPECT_EQ(v, cas.attendues);
    EXPECT_EQ(std::accumulate(v.begin(), v.end(), 0), 360);
    // As with the bars, a repaint is requested only when the values change.
    EXPECT_EQ(e.dessins, (cas.attendues == std::vector<int>{90, 90, 90, 90}) ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(
    Cas, GlisserSecteur,
    testing::Values(CasSecteur{"Vers120", 1, 120, 100, {120, 60, 90, 90}},
                    CasSecteur{"AccrocheA175", 1, 177, 100, {175, 5, 90, 90}},
                    CasSecteur{"TropLoinDuVoisin", 1, 179.4, 100, {90, 90, 90, 90}},
                    CasSecteur{"AccrocheA5", 1, 3, 100, {5, 175, 90, 90}},
                    CasSecteur{"AutreCoteDuCercle", 1, 300, 100, {90, 90, 90, 90}},
                    CasSecteur{"DerniereLimite", 3, 350, 60, {90, 90, 170, 10}},
                    CasSecteur{"DerniereLimiteAccrocheA355", 3, 358, 60, {90, 90, 175, 5}},
                    CasSecteur{"LimiteDuMilieu", 2, 100, 100, {90, 10, 170, 90}},
                    CasSecteur{"TresLoinHorsDeLaZone", 1, 45, 1000000, {45, 135, 90, 90}},
                    CasSecteur{"SurLeCentre", 1, 0, 0, {90, 90, 90, 90}}),
    [](const auto& info) { return std::string(info.param.nom); });

TEST(Diagramme, SecteursEnPixels) {
    ZoneEssai e;
    diagramme(*e.zone, 4, "90;90;90", "", 2, false);
    const Tdiagramme& d = e.diagramme();
    // Limit 1 sits 115 pixels straight above the centre. Limit 0 sits 115 pixels to its right, at
    // 228 + 115 = 343.
    EXPECT_NEAR(d.xLimite[1], 228, 1e-9);
    EXPECT_NEAR(d.yLimite[1], 65, 1e-9);
    EXPECT_NEAR(d.xLimite[0], 343, 1e-9);
    const QImage image = e.peindre();
    EXPECT_EQ(teinte(image, 268, 140), 0xFFFF80u) << "secteur 1 en haut à droite";
    EXPECT_EQ(teinte(image, 188, 140), 0xE0FFE0u) << "secteur 2 en haut à gauche";
    EXPECT_EQ(teinte(image, 188, 220), 0xFF00FFu) << "secteur 3 en bas à gauche";
    EXPECT_EQ(teinte(image, 268, 220), 0xE0E0E0u) << "secteur 4 en bas à droite";
    EXPECT_EQ(teinte(image, 228, 100), 0u) << "rayon à 90 degrés";
    EXPECT_EQ(teinte(image, 300, 180), 0u) << "rayon à 0 degré";
    EXPECT_EQ(teinte(image, 228, 65), 0x0000FFu) << "poignée de la limite 1";
    // Limit 0 is not a handle, since moving it would turn every sector at once.
    EXPECT_NE(teinte(image, 343, 180), 0x0000FFu) << "pas de poignée à 0 degré";
}

// L'angle écrit dans la case de la légende y tient, même à trois chiffres : sur chaque ligne
// de pixels du texte, la couleur du secteur se voit entre le bord gauche (arrondi) et le
// texte, et entre le texte et le bord droit.
TEST(Diagramme, AngleDansSaCaseDeLegende) {
    ZoneEssai e;
    // 108 + 72 + 144 = 324, so the fourth sector is 36. The diagram is frozen, which also checks
    // that the legend paints without handles.
    diagramme(*e.zone, 4, "108;72;144", "", 2, true);
    const Tdiagramme& d = e.diagramme();
    const QImage image = e.peindre();
    for (int k = 0; k < 4; ++k) {
        const auto i = static_cast<std::size_t>(k);
        SCOPED_TRACE(d.valeurs[i]);
        const int x0 = static_cast<int>(std::lround(d.xLegende[i]));
        const int y0 = static_cast<int>(std::lround(d.yLegende[i]));
        const Tcouleur fond = d.couleurs[i];
        int lignesDeTexte = 0;
        // Each row of the case is scanned in turn. Rows with no non-fill pixel between the two
        // outer fill pixels are skipped, and more than four rows must show text.
        for (int y = y0 + 4; y <= y0 + 16; ++y) {
            const auto dedans = [&](int x) { return teinte(image, x, y) == fond; };
            // Les bords de la case sur cette ligne : les pixels qui bordent la première et la
            // dernière suite de fond (la case est seule sur sa ligne, sans libellé).
            int premierFond = x0, dernierFond = x0 + 80;
            while (premierFond < dernierFond && !dedans(premierFond)) {
                ++premierFond;
            }
            while (dernierFond > premierFond && !dedans(dernierFond)) {
                --dernierFond;
            }
            int debutTexte = premierFond, finTexte = dernierFond;
            while (debutTexte < dernierFond && dedans(debutTexte)) {
                ++debutTexte;
            }
            while (finTexte > premierFond && dedans(finTexte)) {
                --finTexte;
            }
            if (debutTexte >= finTexte) {
                continue;
            }
            ++lignesDeTexte;
            // The text must leave at least 2 fill pixels on each side. Otherwise a three-digit
            // angle would be touching or overflowing the border of the case.
            EXPECT_GE(debutTexte - premierFond, 2) << "ligne " << y - y0;
            EXPECT_GE(dernierFond - finTexte, 2) << "ligne " << y - y0;
        }
        EXPECT_GT(lignesDeTexte, 4);
    }
}

class Fige : public testing::TestWithParam<int> {};

// Un diagramme figé (ou une zone figée) ignore la souris et ne montre pas de poignées.
TEST_P(Fige, LaSourisNeChangeRien) {
    const int type = GetParam();
    ZoneEssai e;
    diagramme(*e.zone, 4, "90;90;90", "", type, true);
    const Tdiagramme& d = e.diagramme();
    // For bars the press lands on bar 1. For sectors it lands on limit 1, which are the handles
    // that would be grabbed if the diagram were not frozen.
    const int x = static_cast<int>(std::lround(type == 1 ? d.xBarre[0] : d.xLimite[1]));
    const int y = static_cast<int>(std::lround(type == 1 ? d.yBarre[0] : d.yLimite[1]));
    const std::vector<int> avant = e.valeurs();
    // The cursor is set to an unusual value beforehand. Finding it unchanged afterwards proves
    // that the mouse did not touch it.
    e.curseur = Tcurseur::main;
    for (const int action : {1, 3, 2}) {
        sourisZone(*e.zone, x + (action == 1 ? 0 : 40), y + (action == 1 ? 0 : 40), action);
    }
    EXPECT_EQ(e.valeurs(), avant);
    EXPECT_EQ(d.poignee, 0);
    EXPECT_EQ(e.dessins, 0);
    EXPECT_EQ(e.curseur, Tcurseur::main);
    // No handle colour may be found where the handle would be painted.
    EXPECT_NE(teinte(e.peindre(), x, y), 0x0000FFu);

    // Unfreezing the diagram but freezing the zone must still block the mouse. Then a hidden
    // diagram must block it as well.
    e.diagramme().fige = false;
    e.zone->figee = true;
    sourisZone(*e.zone, x, y, 1);
    sourisZone(*e.zone, x + 40, y + 40, 3);
    EXPECT_EQ(e.valeurs(), avant);
    e.zone->figee = false;
    cacherObjet(*e.zone, "Diagramme");
    sourisZone(*e.zone, x, y, 1);
    sourisZone(*e.zone, x + 40, y + 40, 3);
    EXPECT_EQ(e.valeurs(), avant) << "un diagramme caché ignore la souris";
    montrerObjet(*e.zone, "Diagramme");
    // Once the diagram is shown again, sourisDiagramme drives the same drag and must now change a
    // value.
    sourisDiagramme(*e.zone, x, y, 1);
    sourisDiagramme(*e.zone, x + 40, y + 40, 3);
    EXPECT_NE(e.valeurs(), avant);
}

INSTANTIATE_TEST_SUITE_P(Types, Fige, testing::Values(1, 2), [](const auto& info) {
    return std::string(info.param == 1 ? "Barres" : "Secteurs");
});

// Des données posées directement par un exercice, ou une zone trop petite, ne font ni
// débordement, ni NaN, ni plantage (les sanitiseurs surveillent la suite).
TEST(Diagramme, DonneesDegenerees) {
    for (const int type : {1, 2}) {
        for (const auto& [largeur, hauteur] :
             std::vector<std::pair<int, int>>{{456, 310}, {40, 30}, {0, 0}}) {
            ZoneEssai e(largeur, hauteur);
            ASSERT_NE(diagramme(*e.zone, 6, "1;2;3;4;5", "", type, false), 0);
            Tdiagramme& d = e.diagramme();
            // The values are forced out of range, to the extremes of int, and nbCategories is
            // pushed past 6. Painting must bring nbCategories back to 6 (asserted below) and keep
            // every limit finite.
            d.valeurs = {-50, 500, INT_MAX, INT_MIN, 0, 7};
            d.nbCategories = 9;
            e.peindre();
            EXPECT_EQ(d.nbCategories, 6);
            // Both loops run over zone sizes down to 0 × 0, where the geometry has no room at all.
            for (int k = 0; k <= 6; ++k) {
                EXPECT_TRUE(std::isfinite(d.xLimite[static_cast<std::size_t>(k)]));
                EXPECT_TRUE(std::isfinite(d.yLimite[static_cast<std::size_t>(k)]));
            }
            for (int k = 1; k <= 6; ++k) {
                const auto i = static_cast<std::size_t>(type == 1 ? k - 1 : k);
                const int x = static_cast<int>(type == 1 ? d.xBarre[i] : d.xLimite[i]);
                const int y = static_cast<int>(type == 1 ? d.yBarre[i] : d.yLimite[i]);
                sourisZone(*e.zone, x, y, 1);
                sourisZone(*e.zone, x + 30, y - 30, 3);
                // Each grab is followed by moves and a release at far-off coordinates, which must
                // neither overflow nor leave NaN in the diagram.
                sourisZone(*e.zone, -100000, 100000, 3);
                sourisZone(*e.zone, 100000, -100000, 2);
            }
            e.peindre();
            // With every value at 0 the total is 0, so no sector may be painted. The pixel check
            // only applies to the zone large enough to hold one.
            d.valeurs = {0, 0, 0, 0, 0, 0};
            const QImage vide = e.peindre();
            if (type == 2 && largeur > 100) {
                EXPECT_NE(teinte(vide, 268, 140), 0xFFFF80u) << "total nul : aucun secteur";
            }
        }
    }
}

TEST(Diagramme, BarresDansUneZoneTropBasse) {
    ZoneEssai e(200, 60);
    diagramme(*e.zone, 2, "3;4", "", 1, false);
    Tdiagramme& d = e.diagramme();
    // A zone 60 pixels high leaves no height for bars, so the scale is 0 or less. A drag is
    // refused instead of dividing by that scale.
    EXPECT_LE(d.unite, 0);
    sourisZone(*e.zone, static_cast<int>(d.xBarre[0]), static_cast<int>(d.yBarre[0]), 1);
    sourisZone(*e.zone, static_cast<int>(d.xBarre[0]), 0, 3);
    EXPECT_EQ(e.valeurs(), (std::vector<int>{3, 4})) << "pas d'échelle, pas de glisser";
}

// --- Clavier ---------------------------------------------------------------------------------

// Après `tabulations` appuis sur Tab, les touches données : valeurs attendues, et si la
// dernière touche a servi. Barres 0, 7, 20 (bornes 0 et 20) ; secteurs de somme 360.
struct CasClavier {
    const char* nom;
    int type;
    int categories;
    const char* valeurs;
    int tabulations;
    std::vector<ToucheFigure> touches;
    std::vector<int> attendues;
    bool servie = true;
};

class ClavierDiagramme : public testing::TestWithParam<CasClavier> {};

TEST_P(ClavierDiagramme, UnPasDansLesBornesDuGlisser) {
    const CasClavier& cas = GetParam();
    ZoneEssai e;
    // Pressing Tab k times selects handle k. For bars, handle k is bar k − 1; for sectors, it is
    // limit k. servie keeps only the result of the last key.
    ASSERT_NE(diagramme(*e.zone, cas.categories, cas.valeurs, "", cas.type, false), 0);
    const std::vector<int> avant = e.valeurs();
    for (int k = 0; k < cas.tabulations; ++k) {
        ASSERT_TRUE(toucheFigure(*e.zone, ToucheFigure::suivant));
    }
    EXPECT_EQ(e.diagramme().poigneeClavier, cas.tabulations);
    e.dessins = 0;
    bool servie = false;
    for (const ToucheFigure t : cas.touches) {
        servie = toucheFigure(*e.zone, t);
    }
    EXPECT_EQ(servie, cas.servie);
    const std::vector<int> v = e.valeurs();
    EXPECT_EQ(v, cas.attendues);
    // The repaint counter is reset after the tabs, so only the keys that follow are counted. A
    // repaint must be requested exactly when a value has changed.
    EXPECT_EQ(e.dessins > 0, v != avant) << "un dessin demandé quand une valeur change";
    if (cas.type == Tdiagramme::secteurs) {
        EXPECT_EQ(std::accumulate(v.begin(), v.end(), 0), 360);
    }
    EXPECT_EQ(e.diagramme().total, std::accumulate(v.begin(), v.end(), 0)) << "total recalculé";
    // La géométrie suit : la souris retrouve la poignée à sa nouvelle place.
    const Tdiagramme& d = e.diagramme();
    const auto i = static_cast<std::size_t>(cas.tabulations);
    const double x = cas.type == Tdiagramme::barres ? d.xBarre[i - 1] : d.xLimite[i];
    const double y = cas.type == Tdiagramme::barres ? d.yBarre[i - 1] : d.yLimite[i];
    EXPECT_EQ(d.poigneeSous(x, y), cas.tabulations);
}

using T = ToucheFigure;
INSTANTIATE_TEST_SUITE_P(
    Cas, ClavierDiagramme,
    testing::Values(
        CasClavier{"BarreHaut", 1, 3, "0;7;20", 2, {T::haut}, {0, 8, 20}},
        CasClavier{"BarreBas", 1, 3, "0;7;20", 2, {T::bas}, {0, 6, 20}},
        CasClavier{"BarreAZeroResteAZero", 1, 3, "0;7;20", 1, {T::bas}, {0, 7, 20}},
        CasClavier{"BarreAVingtResteAVingt", 1, 3, "0;7;20", 3, {T::haut}, {0, 7, 20}},
        CasClavier{
            "BarreMonteJusquAVingt", 1, 3, "0;7;20", 2, std::vector<T>(15, T::haut), {0, 20, 20}},
        CasClavier{
            "GaucheDroiteNeServentPasAUneBarre", 1, 3, "0;7;20", 2, {T::droite}, {0, 7, 20}, false},
        CasClavier{"LimiteDroiteSensDirect", 2, 4, "90;90;90", 1, {T::droite}, {91, 89, 90, 90}},
        CasClavier{"LimiteHautSensDirect", 2, 4, "90;90;90", 1, {T::haut}, {91, 89, 90, 90}},
        CasClavier{"LimiteGauche", 2, 4, "90;90;90", 1, {T::gauche}, {89, 91, 90, 90}},
        CasClavier{"LimiteBas", 2, 4, "90;90;90", 1, {T::bas}, {89, 91, 90, 90}},
        CasClavier{"LimiteDuMilieu", 2, 4, "90;90;90", 2, {T::gauche}, {90, 89, 91, 90}},
        CasClavier{
            "PremierSecteurGardeCinqDegres", 2, 4, "5;175;90", 1, {T::gauche}, {5, 175, 90, 90}},
        CasClavier{
            "DernierSecteurGardeCinqDegres", 2, 4, "90;90;175", 3, {T::droite}, {90, 90, 175, 5}},
        CasClavier{"DernierSecteurGrandit", 2, 4, "90;90;175", 3, {T::gauche}, {90, 90, 174, 6}},
        CasClavier{
            "TourCompletBorneA355", 2, 2, "120", 1, std::vector<T>(400, T::droite), {355, 5}}),
    [](const auto& info) { return std::string(info.param.nom); });

// La tabulation parcourt les poignées du diagramme, puis quitte la zone ; les points d'une
// zone qui a un diagramme ne la prennent pas, puisque la souris ne les tire pas non plus.
TEST(ClavierDiagramme, TabulationSurLesPoigneesSeulement) {
    // Three bars have three handles. Three sectors have only two movable limits, since limit 0 is
    // fixed. The point P, added first, is never reached by Tab.
    for (const auto& [type, poignees] : {std::pair{1, 3}, std::pair{2, 2}}) {
        ZoneEssai e;
        ASSERT_NE(pointDeplacable(*e.zone, "P", 0x0000FF, 1, 1), 0);
        ASSERT_NE(diagramme(*e.zone, 3, "2;5;7", "", type, false), 0);
        for (int k = 1; k <= poignees; ++k) {
            ASSERT_TRUE(toucheFigure(*e.zone, ToucheFigure::suivant));
            EXPECT_EQ(e.zone->objetClavier, e.zone->indexDiagramme);
            EXPECT_EQ(e.diagramme().poigneeClavier, k);
        }
        // After the last handle, Tab returns false and clears both objetClavier and
        // poigneeClavier. A direction key is then not served.
        EXPECT_FALSE(toucheFigure(*e.zone, ToucheFigure::suivant)) << "le clavier quitte la zone";
        EXPECT_EQ(e.zone->objetClavier, 0);
        EXPECT_EQ(e.diagramme().poigneeClavier, 0);
        const std::vector<int> avant = e.valeurs();
        EXPECT_FALSE(toucheFigure(*e.zone, ToucheFigure::haut)) << "rien de choisi";
        EXPECT_EQ(e.valeurs(), avant);
        ASSERT_TRUE(toucheFigure(*e.zone, ToucheFigure::suivant)) << "le tour recommence";
        EXPECT_EQ(e.diagramme().poigneeClavier, 1);
        // quitterClavierFigure returns true only when a handle was selected. The second call, with
        // nothing selected, returns false.
        EXPECT_TRUE(quitterClavierFigure(*e.zone));
        EXPECT_EQ(e.diagramme().poigneeClavier, 0);
        EXPECT_FALSE(quitterClavierFigure(*e.zone));
    }
}

class ClavierFige : public testing::TestWithParam<int> {};

// L'anneau orange entoure la poignée choisie ; un diagramme figé, caché ou une zone figée
// ignorent le clavier, et l'anneau disparaît avec les poignées.
TEST_P(ClavierFige, FigeCacheOuZoneFigeeIgnorentLeClavier) {
    const int type = GetParam();
    constexpr Tcouleur orange = 0xFF8C00;
    ZoneEssai e;
    // Four bars are spaced 436 / 5 = 87.2 apart, so bar 1 stands at 107.2, rounded to 107. The
    // fourth bar's value is missing. The check looks at the pixel 8 above the handle, on the ring.
    diagramme(*e.zone, 4, type == 1 ? "8;8;8" : "90;90;90", "", type, false);
    ASSERT_TRUE(toucheFigure(*e.zone, ToucheFigure::suivant));
    Tdiagramme& d = e.diagramme();
    // Barre 1 (valeur 8, 11,25 pixels par unité) en (107, 210) ; limite 1 (90 degrés) en
    // (228, 65). L'anneau a un rayon de 8 pixels.
    const int x = type == 1 ? 107 : 228;
    const int y = type == 1 ? 210 : 65;
    EXPECT_EQ(teinte(e.peindre(), x, y - 8), orange);
    const std::vector<int> avant = e.valeurs();

    // Freezing the diagram removes the ring and ignores both Tab and the direction keys.
    d.fige = true;
    EXPECT_NE(teinte(e.peindre(), x, y - 8), orange) << "figé : plus d'anneau";
    EXPECT_FALSE(toucheFigure(*e.zone, ToucheFigure::haut));
    EXPECT_FALSE(toucheFigure(*e.zone, ToucheFigure::suivant));
    EXPECT_EQ(e.valeurs(), avant);

    d.fige = false;
    // A frozen zone blocks the keyboard even when the diagram itself is not frozen. A hidden
    // diagram blocks it too.
    e.zone->figee = true;
    EXPECT_FALSE(toucheFigure(*e.zone, ToucheFigure::suivant));
    EXPECT_FALSE(toucheFigure(*e.zone, ToucheFigure::haut));
    EXPECT_EQ(e.valeurs(), avant);

    e.zone->figee = false;
    cacherObjet(*e.zone, "Diagramme");
    EXPECT_FALSE(toucheFigure(*e.zone, ToucheFigure::suivant));
    EXPECT_FALSE(toucheFigure(*e.zone, ToucheFigure::haut));
    EXPECT_EQ(e.valeurs(), avant) << "caché";

    montrerObjet(*e.zone, "Diagramme");
    // After showing the diagram again, Tab selects a handle once more and up must change a value.
    ASSERT_TRUE(toucheFigure(*e.zone, ToucheFigure::suivant));
    ASSERT_TRUE(toucheFigure(*e.zone, ToucheFigure::haut));
    EXPECT_NE(e.valeurs(), avant) << "montré, il répond de nouveau";
}

INSTANTIATE_TEST_SUITE_P(Types, ClavierFige, testing::Values(1, 2), [](const auto& info) {
    return std::string(info.param == 1 ? "Barres" : "Secteurs");
});

// Sans échelle (zone trop basse), la souris ne tire pas les barres : le clavier non plus.
TEST(ClavierDiagramme, BarresSansEchelle) {
    ZoneEssai e(200, 60);
    diagramme(*e.zone, 2, "3;4", "", 1, false);
    ASSERT_TRUE(toucheFigure(*e.zone, ToucheFigure::suivant));
    // The key is still reported served even though, without a scale, the values do not change.
    EXPECT_TRUE(toucheFigure(*e.zone, ToucheFigure::haut));
    EXPECT_EQ(e.valeurs(), (std::vector<int>{3, 4}));
}

} // namespace
