// Les exercices du chapitre 11 joués sans fenêtre : les cas limites des calculs (valeur
// exacte d'une racine, arrondi d'un volume, racine simplifiée, rayon du tronc), les réponses
// exactes et approchées là où l'exacte est demandée, et chaque tirage rejoué graine par
// graine : figure sans objet indéfini, points nommés par la question visibles, réponse
// attendue jugée exacte et valeur approchée refusée. Les réponses modèles de toutes les
// questions sont vérifiées par « calvane-banc parcours --chapitre 11 », les attendus par le
// contrôle sympy (verifier_espace.py).

#include "analysis/jugement/verdict.h"
#include "analysis/nombres/ecriturenombre.h"
#include "analysis/nombres/hasard.h"
#include "core/donneescommunes.h"
#include "display/figures/lisibilite.h"
#include "display/zones/objetzone.h"
#include "display/zones/zoneaffichage.h"
#include "exercises/ch11/ecriturech11.h"
#include "exercises/ch11/figuresch11.h"
#include "exercises/ch11/problemesch11.h"
#include "exercises/ch11/sectionsch11.h"
#include "exercises/ch11/spheresch11.h"
#include "exercises/ch11/volumesch11.h"
#include "tests/exercises/exercicesessai.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace exo5ch11;

// ---- Cas limites des calculs ----

TEST(CalculsCh11, PythagoreDansLeCercle) {
    // a = 60°, AB = 10 : AC = 5 et BC = √75, qui n'est pas un carré.
    const int ac = coteACCercle(60, 10);
    EXPECT_EQ(ac, 5);
    EXPECT_EQ(racineSaisie(10 * 10 - ac * ac), "rac(75)");
    EXPECT_EQ(racineEcrite(75), "$475$4");
}

TEST(CalculsCh11, SectionDeSphere) {
    // OI = 12, R = 37 : IA² = 1225, un carré, attendu « 35 ».
    struct Cas {
        int index, premier, second, carre;
        const char* attendu;
    };
    for (const Cas& c : {Cas{448, 12, 37, 1225, "35"}, Cas{449, 10, 26, 576, "24"},
                         Cas{450, 10, 20, 500, "rac(500)"}, Cas{448, 10, 25, 525, "rac(525)"}}) {
        const SectionSphere s = sectionSphere(c.index, c.premier, c.second);
        EXPECT_EQ(s.carre, c.carre) << c.index;
        EXPECT_EQ(racineSaisie(s.carre), c.attendu) << c.index;
    }
}

TEST(CalculsCh11, RacineEcriteDansLaSolution) {
    // La racine, puis sa valeur entière, ou sa forme simplifiée par son facteur carré écrit.
    EXPECT_EQ(racineCalculee(1225), "$41225$4 = 35");
    EXPECT_EQ(racineCalculee(2992), "$42992$4 = $416 * 187$4 = $416$4 * $4187$4 = 4 $4187$4");
    EXPECT_EQ(racineCalculee(75), "$475$4 = $425 * 3$4 = $425$4 * $43$4 = 5 $43$4");
    EXPECT_EQ(racineCalculee(7), "$47$4");
}

TEST(CalculsCh11, VolumesArrondis) {
    struct Cas {
        bool cone;
        int r, h, volume;
    };
    // π × 35² × 60 ≈ 230 907,06 ; π × 20² × 50 / 3 ≈ 20 943,95 ; π × 39² × 79 ≈ 377 490,6.
    for (const Cas& c : {Cas{false, 35, 60, 230907}, Cas{true, 20, 50, 20944},
                         Cas{false, 39, 79, 377491}, Cas{true, 39, 79, 125830}}) {
        EXPECT_EQ(volumeRevolutionArrondi(c.cone, c.r, c.h), c.volume) << c.r << " " << c.h;
    }
}

TEST(CalculsCh11, RacinesSimplifiees) {
    struct Cas {
        int n, a, b;
    };
    for (const Cas& c : {Cas{48, 4, 3}, Cas{20, 2, 5}, Cas{7, 1, 7}, Cas{36, 6, 1}, Cas{72, 6, 2},
                         Cas{0, 0, 1}, Cas{-5, 0, 1}}) {
        const RacineSimplifiee r = simplifierRacine(c.n);
        EXPECT_EQ(r.a, c.a) << c.n;
        EXPECT_EQ(r.b, c.b) << c.n;
    }
}

TEST(CalculsCh11, RayonDuTronc) {
    // x² = m² + (x − p)² : m = 40, p = 20 donne x = 50 ; une profondeur nulle, aucun rayon.
    EXPECT_DOUBLE_EQ(rayonTronc(40, 20), 50);
    EXPECT_DOUBLE_EQ(rayonTronc(30, 10), 50);
    EXPECT_DOUBLE_EQ(rayonTronc(30, 0), 0);
}

// ---- Réponses tapées ----

class ExercicesCh11 : public ExercicesEssai {
protected:
    bool montre(const char* nom) const {
        const int i = indiceObjet(*d.zoneFigure, nom);
        return i != 0 && d.zoneFigure->objet(i)->visible;
    }
};

struct CasReponse {
    const char* nom;
    int index;
    std::vector<const char*> reponses;
    Tverdict verdict;
};

class ReponsesCh11 : public ExercicesCh11, public testing::WithParamInterface<CasReponse> {};

TEST_P(ReponsesCh11, Verdict) {
    const CasReponse& c = GetParam();
    nombres::initialiserHasard(1);
    lancer(c.index);
    repondre(c.reponses);
    EXPECT_EQ(d.codeVerdict, c.verdict);
}

INSTANTIATE_TEST_SUITE_P(
    Chapitre11, ReponsesCh11,
    testing::Values(
        CasReponse{"jouet_racine_simplifiee", 470, {"2rac(10)", "25", "116"}, Tverdict::exact},
        CasReponse{"jouet_racine_non_simplifiee", 470, {"rac(40)", "25", "116"}, Tverdict::exact},
        CasReponse{"jouet_valeur_approchee", 470, {"6,32", "25", "116"}, Tverdict::malEcrit},
        CasReponse{"jouet_angle_non_arrondi", 470, {"2rac(10)", "25,4", "116"}, Tverdict::faux},
        CasReponse{"verre", 469, {"261,8", "0,53", "39"}, Tverdict::exact},
        CasReponse{"verre_contenance_non_arrondie", 469, {"261,799", "0,53", "39"}, Tverdict::faux},
        CasReponse{"tronc_de_cone", 467, {"0,6", "78,4"}, Tverdict::exact},
        CasReponse{"tronc_de_cone_petit_cone", 467, {"0,6", "21,6"}, Tverdict::faux},
        CasReponse{"arete_exacte", 453, {"12+4rac(5)", "12rac(5)"}, Tverdict::exact},
        CasReponse{
            "arete_racine_non_simplifiee", 453, {"12+2rac(20)", "6rac(20)"}, Tverdict::exact},
        CasReponse{"arete_approchee", 453, {"20,94", "26,83"}, Tverdict::malEcrit},
        CasReponse{"face", 452, {"44", "117"}, Tverdict::exact}),
    [](const testing::TestParamInfo<CasReponse>& i) { return std::string(i.param.nom); });

// ---- Des tirages dont la réponse a un sens ----

// Le cône réduit de 460 n'a jamais un volume arrondi à 0 ; la section des pyramides de 461
// et 462 est au moins à 4/10 de la hauteur, lisible sur la figure.
TEST_F(ExercicesCh11, TiragesDesReductionsLisibles) {
    for (int graine = 1; graine <= 1000; ++graine) {
        nombres::initialiserHasard(graine);
        lancer(460);
        EXPECT_GE(d.valeurAttendue[2], 3) << "460 graine " << graine;
        for (const int index : {461, 462}) {
            nombres::initialiserHasard(graine);
            lancer(index);
            EXPECT_GE(d.valeurAttendue[2], 0.4) << index << " graine " << graine;
        }
    }
}

// ---- Figures lisibles aux données extrêmes ----

// Chaque figure de section redessinée, zone vidée, aux données qui la faisaient échouer : une
// corde presque tangente (A, I, B empilés sur la génératrice), une corde à mi-chemin (le côté
// [AD] sur le nom de O), une corde passant près de l'axe ; une section de pyramide au rapport
// 0,8 (ses sommets près de E, F, G, H) dans un pavé étroit ou dont [DF] se confond avec [BF] ;
// la section minuscule d'une pyramide régulière près de son sommet.
struct CasFigureSection {
    const char* nom;
    int index;
    std::vector<double> donnees;
};

class FiguresSectionsCh11 : public ExercicesCh11,
                            public testing::WithParamInterface<CasFigureSection> {};

TEST_P(FiguresSectionsCh11, AucunManquementDeLisibilite) {
    const CasFigureSection& c = GetParam();
    nombres::initialiserHasard(1);
    lancer(c.index);
    ASSERT_TRUE(d.zoneFigure);
    viderZone(*d.zoneFigure);
    const std::vector<double>& v = c.donnees;
    if (c.index == 456) {
        figureCylindreSectionAxe(d, v[0]);
    } else if (c.index == 461 || c.index == 462) {
        figurePyramidePave(
            d, c.index == 461 ? PyramideDuPave::rectangulaire : PyramideDuPave::triangulaire, v[0],
            v[1], 10, v[2]);
    } else {
        figurePyramideReguliere(d, v[0]);
    }
    std::string lu;
    for (const TmanquementLisibilite& m : verifierLisibilite(*d.zoneFigure)) {
        lu += m.objet + " : " + m.regle + "\n";
    }
    EXPECT_EQ(lu, "");
}

INSTANTIATE_TEST_SUITE_P(
    Chapitre11, FiguresSectionsCh11,
    testing::Values(CasFigureSection{"corde_presque_tangente", 456, {0.99}},
                    CasFigureSection{"corde_tangente_1_sur_12", 456, {11.0 / 12}},
                    CasFigureSection{"corde_a_mi_chemin", 456, {0.4}},
                    CasFigureSection{"corde_a_0_63", 456, {0.63}},
                    CasFigureSection{"corde_pres_de_l_axe", 456, {1.0 / 12}},
                    CasFigureSection{"pave_large_rapport_0_8", 461, {12, 8, 0.8}},
                    CasFigureSection{"pave_etroit_rapport_0_8", 461, {3, 3, 0.8}},
                    CasFigureSection{"pave_df_sur_bf", 461, {3, 7, 0.8}},
                    CasFigureSection{"pave_peu_profond", 461, {9, 3, 0.8}},
                    CasFigureSection{"triangle_etroit", 462, {3, 4, 0.8}},
                    CasFigureSection{"triangle_rapport_0_8", 462, {6, 7, 0.8}},
                    CasFigureSection{"pyramide_reguliere_rapport_0_2", 463, {0.2}}),
    [](const testing::TestParamInfo<CasFigureSection>& i) { return std::string(i.param.nom); });

// ---- Chaque tirage, graine par graine ----

struct CasTirage {
    int index;
    const char* points;
    bool exacte;
};

class TiragesCh11 : public ExercicesCh11, public testing::WithParamInterface<CasTirage> {};

TEST_P(TiragesCh11, FigureEtAttendus) {
    const CasTirage& c = GetParam();
    for (int graine = 1; graine <= 60; ++graine) {
        nombres::initialiserHasard(graine);
        lancer(c.index);
        ASSERT_TRUE(d.zoneFigure) << c.index;
        // Aucun objet indéfini : jamais de NaN ni de construction impossible dessinée.
        for (int i = 1; i <= d.zoneFigure->nombreObjets(); ++i) {
            EXPECT_FALSE(d.zoneFigure->objet(i)->indefini)
                << c.index << " graine " << graine << " " << d.zoneFigure->objet(i)->nom;
        }
        for (const char* p = c.points; *p != 0; ++p) {
            const std::string nom = p[1] == '\'' ? std::string{p[0], '\''} : std::string{p[0]};
            EXPECT_TRUE(montre(nom.c_str())) << c.index << " graine " << graine << " " << nom;
            if (p[1] == '\'') {
                ++p;
            }
        }
        // La réponse attendue est exacte ; une valeur exacte demandée refuse son arrondi.
        // (Un champ de valeur entière garde son attendu dans la réponse approchée.)
        std::vector<std::string> attendues;
        std::vector<std::string> approchees;
        bool approchee = false;
        for (int k = 1; k <= d.nombreChamps; ++k) {
            const std::string attendue(std::string_view(d.reponseAttendue[k]));
            attendues.push_back(attendue);
            const double v = d.valeurAttendue[k];
            const bool entiere = std::abs(v - std::round(v)) < 1e-9;
            approchee = approchee || !entiere;
            approchees.push_back(entiere ? attendue : nombres::texteArrondiVirgule(2, v));
        }
        const auto jouer = [&](const std::vector<std::string>& r) {
            nombres::initialiserHasard(graine);
            lancer(c.index);
            std::vector<const char*> t;
            for (const std::string& s : r) {
                t.push_back(s.c_str());
            }
            repondre(t);
            return d.codeVerdict;
        };
        EXPECT_EQ(jouer(attendues), Tverdict::exact) << c.index << " graine " << graine;
        // L'arrondi au centième est refusé sans compter l'essai ; sous trois chiffres
        // significatifs, il est faux.
        if (c.exacte && approchee) {
            const Tverdict v = jouer(approchees);
            EXPECT_TRUE(v == Tverdict::malEcrit || v == Tverdict::faux)
                << c.index << " graine " << graine;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Chapitre11, TiragesCh11,
    testing::Values(CasTirage{430, "ABCO", true}, CasTirage{432, "OO'", false},
                    CasTirage{434, "OO'", false}, CasTirage{436, "OS", false},
                    CasTirage{438, "OS", false}, CasTirage{440, "ABCDEFGH", false},
                    CasTirage{441, "ABCDEFGH", false}, CasTirage{442, "SABCDO", false},
                    CasTirage{448, "ONSIA", true}, CasTirage{449, "ONSIA", true},
                    CasTirage{450, "ONSIA", true}, CasTirage{454, "OO'", false},
                    CasTirage{456, "OO'ABCDI", true}, CasTirage{457, "OO'ABCDI", true},
                    CasTirage{458, "OO'ABCDI", true}, CasTirage{460, "SOO'A", false},
                    CasTirage{461, "ABCDEFGHIJKL", false}, CasTirage{462, "ABCDEFGHIJK", false},
                    CasTirage{463, "SABCDEFGH", false}, CasTirage{465, "OEMH", false},
                    CasTirage{466, "OABHM", false}),
    [](const testing::TestParamInfo<CasTirage>& i) { return std::to_string(i.param.index); });

} // namespace
