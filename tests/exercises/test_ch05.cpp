// Le chapitre 5 joué sans fenêtre : la hausse de 220 pour p = 12 et a = 45, la durée tapée
// avec une espace de milliers (205), le correcteur de la droite à placer de 227 (table des
// positions de A et B, et la question jouée), celui de l'agrandissement de 230, et les cases
// des graphiques de 224 et 228 qui nomment le premier graphique faux. Les réponses modèles de
// toutes les questions sont vérifiées par « calvane-banc parcours --chapitre 5 », leurs
// calculs par questions_sympy.

#include "analysis/jugement/verdict.h"
#include "analysis/nombres/ecriturenombre.h"
#include "analysis/nombres/hasard.h"
#include "core/exercice/cases.h"
#include "core/exercice/reponsemodele.h"
#include "display/figures/figures.h"
#include "exercises/ch05/agrandissementch05.h"
#include "exercises/ch05/graphiquesch05.h"
#include "exercises/ch05/pourcentagesch05.h"
#include "tests/exercises/exercicesessai.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace exo5ch05;

class Chapitre5 : public ExercicesEssai {
protected:
    bool solutionContient(const std::string& texte) const {
        const std::vector<std::string> t = textes(*d.zoneSolution);
        return std::find(t.begin(), t.end(), texte) != t.end();
    }
    bool enonceContient(const std::string& morceau) const {
        const std::vector<std::string> t = textes(*d.zoneEnonce);
        return std::any_of(t.begin(), t.end(), [&](const std::string& s) {
            return s.find(morceau) != std::string::npos;
        });
    }
    // Coche les cases données, décoche les autres.
    void cocher(std::initializer_list<int> cochees) {
        for (int n = 1; n <= 4; ++n) {
            d.cases[n].choisie = std::find(cochees.begin(), cochees.end(), n) != cochees.end();
        }
    }
    // Relance 220 de graine en graine jusqu'au tirage p = 12, a = 45.
    bool lancerHausse12Sur45() {
        for (std::uint64_t graine = 1; graine < 100000; ++graine) {
            nombres::initialiserHasard(graine);
            lancer(220);
            if (d.zoneEnonce->entiers[0] == 12 && d.zoneEnonce->entiers[1] == 45) {
                return true;
            }
        }
        return false;
    }
};

// ---- 220 : hausse de 12 % d'un ancien prix de 45 € ----

TEST(Variation, CoefficientEtPrixEcrits) {
    const Variation hausse{12, 45};
    EXPECT_EQ(fonctionDeVariation(hausse), "1,12x");
    EXPECT_EQ(nombres::texteEuros(hausse.nouveauPrix()), "50,40 €");
    const Variation baisse{-15, 60};
    EXPECT_EQ(fonctionDeVariation(baisse), "0,85x");
    EXPECT_EQ(nombres::texteEuros(baisse.nouveauPrix()), "51 €");
}

struct CasHausse220 {
    const char* nom;
    std::vector<const char*> reponses;
    Tverdict verdict;
    // Un message attendu dans la solution (vide : aucun contrôle).
    const char* message;
};

class Hausse220 : public Chapitre5, public testing::WithParamInterface<CasHausse220> {};

TEST_P(Hausse220, DouzePourCentSur45Euros) {
    ASSERT_TRUE(lancerHausse12Sur45());
    EXPECT_TRUE(enonceContient("nouveau prix de 50,40 €."));
    repondre(GetParam().reponses);
    EXPECT_EQ(d.codeVerdict, GetParam().verdict);
    const std::string message = GetParam().message;
    if (!message.empty()) {
        const std::vector<std::string> t = textes(*d.zoneSolution);
        EXPECT_TRUE(std::any_of(t.begin(), t.end(), [&](const std::string& s) {
            return s.find(message) != std::string::npos;
        })) << message;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Pourcentages, Hausse220,
    testing::Values(
        CasHausse220{"exacte", {"112", "1,12x", "45"}, Tverdict::exact, ""},
        CasHausse220{"pointEtEspace", {"112", "1.12 x", "45"}, Tverdict::exact, ""},
        CasHausse220{
            "nonReduite", {"112", "x+0,12x", "45"}, Tverdict::malEcrit, "peut être réduite."},
        CasHausse220{"nouveauPrixAuLieuDeLAncien", {"112", "1,12x", "50,4"}, Tverdict::faux, ""}),
    [](const testing::TestParamInfo<CasHausse220>& info) { return std::string(info.param.nom); });

// Sur beaucoup de graines, l'énoncé de 221 et ses attendus disent la même baisse.
TEST_F(Chapitre5, BaisseTireeConformeALEnonce) {
    for (std::uint64_t graine = 1; graine <= 200; ++graine) {
        nombres::initialiserHasard(graine);
        lancer(221);
        const int p = -d.zoneEnonce->entiers[0];
        const int a = d.zoneEnonce->entiers[1];
        ASSERT_GE(p, 2);
        ASSERT_LE(p, 26);
        EXPECT_TRUE(enonceContient("ont diminué de " + std::to_string(p) + " %."));
        EXPECT_TRUE(enonceContient(nombres::texteEuros(a * (100.0 - p) / 100) + "."));
        EXPECT_DOUBLE_EQ(d.valeurAttendue[1], 100 - p);
        EXPECT_DOUBLE_EQ(d.valeurAttendue[3], a);
    }
}

// ---- 205 : la durée en secondes, tapée avec une espace de milliers ----

TEST_F(Chapitre5, DureeEnSecondesAvecEspace) {
    lancer(205);
    EXPECT_TRUE(enonceContient("Transformer 3 h 28 min 53 s en secondes."));
    repondre({"12 533"});
    EXPECT_EQ(d.codeVerdict, Tverdict::exact);
}

TEST_F(Chapitre5, DureeEnHeuresMinutesSecondes) {
    lancer(205, 4);
    repondre({"7 h 26 min 42 s"});
    EXPECT_EQ(d.codeVerdict, Tverdict::exact);
    lancer(205, 4);
    repondre({"7 h 26 min 7 s"});
    EXPECT_EQ(d.codeVerdict, Tverdict::faux);
}

// ---- 227 : la droite (AB) et la fonction x ↦ (q/r) x ----

struct CasDroite {
    const char* nom;
    int q, r, xA, yA, xB, yB;
    bool confondus, juste;
    std::vector<std::string> lignes;
};

class Droite : public testing::TestWithParam<CasDroite> {};

TEST_P(Droite, MessagesDuCorrecteur) {
    const CasDroite& c = GetParam();
    const LectureDroite l = lireDroite(c.q, c.r, c.xA, c.yA, c.xB, c.yB);
    EXPECT_EQ(l.confondus, c.confondus);
    EXPECT_EQ(l.juste, c.juste);
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(l.lignes[i], i < c.lignes.size() ? c.lignes[i] : "") << "ligne " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Trace, Droite,
    testing::Values(CasDroite{"juste", 2, 3, 0, 0, 3, 2, false, true, {}},
                    // A et B ailleurs que O et K, mais sur la droite : juste aussi.
                    CasDroite{"justeParMoinsK", 2, 3, -3, -2, 6, 4, false, true, {}},
                    CasDroite{"confondus",
                              2,
                              3,
                              4,
                              1,
                              4,
                              1,
                              true,
                              false,
                              {"Les points sont confondus, la droite n'est pas définie."}},
                    CasDroite{"axeDesOrdonnees",
                              2,
                              3,
                              0,
                              0,
                              0,
                              5,
                              false,
                              false,
                              {"La droite est parallèle à l'axe des ordonnées.",
                               "Elle ne représente pas une fonction."}},
                    CasDroite{"pasParLOrigine",
                              2,
                              3,
                              0,
                              1,
                              3,
                              3,
                              false,
                              false,
                              {"La droite ne passe pas par l'origine du repère.",
                               "Elle ne représente donc pas une fonction linéaire."}},
                    CasDroite{"mauvaisePente",
                              2,
                              3,
                              3,
                              5,
                              6,
                              10,
                              false,
                              false,
                              {"Sur ce graphique, on lit : f( 3 ) = 5", "",
                               "Or  3 * $F2;3; n'est pas égal à 5   f est donc mal représentée."}},
                    // A à l'origine : le point lu est B ; un coefficient négatif entre parenthèses.
                    CasDroite{"lueSurB",
                              -4,
                              1,
                              0,
                              0,
                              -2,
                              3,
                              false,
                              false,
                              {"Sur ce graphique, on lit : f( -2 ) = 3", "",
                               "Or  -2 * (-4) n'est pas égal à 3   f est donc mal représentée."}}),
    [](const testing::TestParamInfo<CasDroite>& info) { return std::string(info.param.nom); });

TEST(Droite, CoefficientEcrit) {
    EXPECT_EQ(texteCoefficient(2, 3), "$F2;3;");
    EXPECT_EQ(texteCoefficient(-2, 3), "-$F2;3;");
    EXPECT_EQ(texteCoefficient(2, -3), "-$F2;3;");
    EXPECT_EQ(texteCoefficient(-7, -1), "7");
    EXPECT_EQ(texteCoefficient(5, -1), "-5");
}

// Joué : B glissé sur A ne compte pas l'essai ; une droite par l'origine de mauvaise pente
// dit ce qu'on lit ; la droite juste finit la question.
TEST_F(Chapitre5, TraceJoue) {
    nombres::initialiserHasard(11);
    lancer(227);
    const int r = d.zoneEnonce->entiers[0];
    const int q = d.zoneEnonce->entiers[1];
    ASSERT_NE(r, 0);
    ASSERT_NE(q, 0);
    EXPECT_EQ(d.texte1,
              "Cette droite représente bien la fonction x $d " + texteCoefficient(q, r) + " x");
    TzoneAffichage& z = *d.zoneFigure;
    placerPoint(z, "B", abscisseObjet(z, "A"), ordonneeObjet(z, "A"));
    validerReponse(d);
    EXPECT_EQ(d.codeVerdict, Tverdict::illisible);
    EXPECT_EQ(d.essai, 1);
    EXPECT_TRUE(solutionContient("Les points sont confondus, la droite n'est pas définie."));
    BoutonReessayerClick(d);
    placerPoint(z, "A", r, q + 1);
    placerPoint(z, "B", 0, 0);
    validerReponse(d);
    EXPECT_EQ(d.codeVerdict, Tverdict::faux);
    EXPECT_TRUE(solutionContient("Sur ce graphique, on lit : f( " + std::to_string(r) +
                                 " ) = " + std::to_string(q + 1)));
    BoutonReessayerClick(d);
    placerPoint(z, "A", -r, -q);
    placerPoint(z, "B", 0, 0);
    validerReponse(d);
    EXPECT_EQ(d.codeVerdict, Tverdict::exact);
    EXPECT_EQ(d.points, 1);
}

// Sur beaucoup de graines, q et r non nuls, premiers entre eux, dans le quadrillage.
TEST_F(Chapitre5, TraceTirageValide) {
    for (std::uint64_t graine = 1; graine <= 300; ++graine) {
        nombres::initialiserHasard(graine);
        lancer(227);
        const int r = d.zoneEnonce->entiers[0];
        const int q = d.zoneEnonce->entiers[1];
        ASSERT_TRUE(r != 0 && q != 0 && std::abs(r) <= 9 && std::abs(q) <= 9) << graine;
        int a = std::abs(r), b = std::abs(q);
        while (b != 0) {
            a = std::exchange(b, a % b);
        }
        EXPECT_EQ(a, 1) << r << " " << q;
    }
}

// Les réponses fausse et modèle de 227 tracent une droite par l'origine, de mauvaise pente
// puis juste (message « on lit »), sans poser A ni B sur l'origine (leurs noms
// couvriraient O, I, J) ni hors du quadrillage, sur toutes les graines, coefficients ±9 compris.
TEST_F(Chapitre5, TraceModeleEtFauxLoinDeLOrigine) {
    for (std::uint64_t graine = 1; graine <= 200; ++graine) {
        nombres::initialiserHasard(graine);
        lancer(227);
        TzoneAffichage& z = *d.zoneFigure;
        for (const bool juste : {false, true}) {
            if (juste) {
                BoutonReessayerClick(d);
                donnerReponseModele(d);
            } else {
                donnerReponseFausse(d);
            }
            for (const char* nom : {"A", "B"}) {
                const double x = abscisseObjet(z, nom);
                const double y = ordonneeObjet(z, nom);
                EXPECT_GT(std::max(std::abs(x), std::abs(y)), 1.5) << graine << nom;
                EXPECT_LE(std::max(std::abs(x), std::abs(y)), 9) << graine << nom;
            }
            const long xA = std::lround(abscisseObjet(z, "A"));
            const long yA = std::lround(ordonneeObjet(z, "A"));
            validerReponse(d);
            EXPECT_EQ(d.codeVerdict, juste ? Tverdict::exact : Tverdict::faux) << graine;
            if (!juste) {
                EXPECT_TRUE(solutionContient("Sur ce graphique, on lit : f( " + std::to_string(xA) +
                                             " ) = " + std::to_string(yA)))
                    << graine;
            }
        }
    }
}

// ---- 230 : l'aire de ABC par la hauteur de C, le rapport AB'/AB ----

struct CasAgrandissement {
    const char* nom;
    int aire;
    RapportAgrandissement k;
    int hauteurC, distanceAB;
    std::string ligne1, ligne2;
};

class Agrandissement : public testing::TestWithParam<CasAgrandissement> {};

TEST_P(Agrandissement, Messages) {
    const CasAgrandissement& c = GetParam();
    const MessagesAgrandissement m = jugerAgrandissement(c.aire, c.k, c.hauteurC, c.distanceAB);
    EXPECT_EQ(m.lignes[0], c.ligne1);
    EXPECT_EQ(m.lignes[1], c.ligne2);
}

INSTANTIATE_TEST_SUITE_P(
    Plan, Agrandissement,
    testing::Values(
        CasAgrandissement{"juste", 20, {3, 4}, 5, 6, "", ""},
        CasAgrandissement{"hauteurFausse",
                          20,
                          {3, 4},
                          4,
                          6,
                          "L'aire de ABC est : $F1;2; * 8 * 4 = 16",
                          "Elle n'est pas égale à 20."},
        // C sur (AB) : un triangle aplati, d'aire nulle.
        CasAgrandissement{"cSurAB",
                          12,
                          {1, 2},
                          0,
                          4,
                          "L'aire de ABC est : $F1;2; * 8 * 0 = 0",
                          "Elle n'est pas égale à 12."},
        CasAgrandissement{"rapportFaux",
                          12,
                          {1, 2},
                          3,
                          5,
                          "$FAB';AB; n'est pas égal à $F1;2; donc l'aire du triangle AB'C'",
                          "n'est pas égale à $F1;4; de l'aire du triangle ABC."},
        // B' sur A : AB' = 0.
        CasAgrandissement{"bPrimeSurA",
                          28,
                          {3, 2},
                          7,
                          0,
                          "$FAB';AB; n'est pas égal à $F3;2; donc l'aire du triangle AB'C'",
                          "n'est pas égale à $F9;4; de l'aire du triangle ABC."}),
    [](const testing::TestParamInfo<CasAgrandissement>& info) {
        return std::string(info.param.nom);
    });

TEST_F(Chapitre5, AgrandissementJoue) {
    nombres::initialiserHasard(3);
    lancer(230);
    const int h = d.zoneEnonce->entiers[0];
    ASSERT_GE(h, 3);
    EXPECT_TRUE(enonceContient("l'aire de ABC soit " + std::to_string(4 * h) + "."));
    TzoneAffichage& z = *d.zoneFigure;
    // Au départ, C est à un carreau de (AB) : faux.
    validerReponse(d);
    EXPECT_EQ(d.codeVerdict, Tverdict::faux);
    EXPECT_TRUE(solutionContient("L'aire de ABC est : $F1;2; * 8 * 1 = 4"));
    BoutonReessayerClick(d);
    // Un glisser très loin hors de la figure garde C dans le quadrillage, et C' défini.
    z.objetSaisi = indiceObjet(z, "C");
    z.sourisReelX = 1e6;
    z.sourisReelY = -1e6;
    deplacerPointSaisi(z);
    EXPECT_EQ(abscisseObjet(z, "C"), 10);
    EXPECT_EQ(ordonneeObjet(z, "C"), -10);
    EXPECT_FALSE(std::isnan(abscisseObjet(z, "C'")));
    EXPECT_FALSE(std::isnan(ordonneeObjet(z, "C'")));
}

// ---- 224 et 228 : le premier graphique mal jugé est nommé ----

TEST_F(Chapitre5, ReconnaitrePremierGraphiqueFaux) {
    lancer(224);
    // Cases justes : 1 et 4 ; l'élève coche 1 et 2.
    cocher({1, 2});
    validerReponse(d);
    EXPECT_EQ(d.codeVerdict, Tverdict::faux);
    EXPECT_TRUE(
        solutionContient("Le graphique 2 n'est pas une droite passant par l'origine du repère."));
    BoutonReessayerClick(d);
    cocher({1});
    validerReponse(d);
    EXPECT_TRUE(solutionContient("Le graphique 4 est une droite passant par l'origine du repère."));
}

TEST_F(Chapitre5, CoefficientPositifPremierGraphiqueFaux) {
    lancer(228);
    // Cases justes : 1 et 3 ; l'élève coche 1 et 4.
    cocher({1, 4});
    validerReponse(d);
    EXPECT_EQ(d.codeVerdict, Tverdict::faux);
    EXPECT_TRUE(solutionContient("Réponse fausse pour le graphique 3."));
    EXPECT_TRUE(solutionContient("N'hésitez pas à revoir le cours."));
    BoutonReessayerClick(d);
    cocher({1, 3});
    validerReponse(d);
    EXPECT_EQ(d.codeVerdict, Tverdict::exact);
}

} // namespace
