// Les exercices du chapitre 9 joués sans fenêtre : les bornes des lectures sur le quart de
// cercle, une valeur arrondie là où l'exacte est demandée (et l'inverse), les cases des
// définitions et leur solution, les tirages des calculs de base, de la calculatrice et des
// deux formules vérifiés graine par graine contre leur énoncé, et les petits calculs purs.
// Les réponses modèles de toutes les questions sont vérifiées par
// « calvane-banc parcours --chapitre 9 », les attendus par le contrôle sympy.

#include "analysis/jugement/verdict.h"
#include "analysis/nombres/ecriturenombre.h"
#include "analysis/nombres/hasard.h"
#include "core/donneescommunes.h"
#include "core/exercice/cases.h"
#include "core/exercice/soumission.h"
#include "display/figures/figures.h"
#include "display/zones/zoneaffichage.h"
#include "exercises/ch09/calculsbasech09.h"
#include "exercises/ch09/formulesch09.h"
#include "exercises/ch09/lecturesch09.h"
#include "exercises/ch09/problemesch09.h"
#include "tests/exercises/exercicesessai.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace {

class ExercicesCh09 : public ExercicesEssai {
protected:
    // Clique la case n (choix unique : le clic soumet), puis soumet si le clic ne l'a pas fait.
    void cliquerCase(int n) {
        const TcaseChoix& c = d.cases[n];
        d.sourisX = static_cast<int>((c.xGauche + c.xDroite) / 2);
        d.sourisY = static_cast<int>((c.yHaut + c.yBas) / 2);
        basculerCase(d);
        if (d.codeVerdict == Tverdict::aucun) {
            validerReponse(d);
        }
    }

    // L'objet nommé de la figure de l'énoncé est montré.
    bool montre(const char* nom) const {
        const int i = indiceObjet(*d.zoneFigure, nom);
        return i != 0 && d.zoneFigure->objet(i)->visible;
    }

    bool solutionContient(const std::string& texte) const {
        const std::vector<std::string> t = textes(*d.zoneSolution);
        return std::find(t.begin(), t.end(), texte) != t.end();
    }
};

double radians(double degres) {
    return degres * std::numbers::pi / 180;
}

// ---- Réponses tapées : bornes des lectures, exact contre arrondi ----

struct CasReponse {
    const char* nom;
    int index;
    int question;
    const char* reponse;
    Tverdict verdict;
};

class ReponsesCh09 : public ExercicesCh09, public testing::WithParamInterface<CasReponse> {};

TEST_P(ReponsesCh09, Verdict) {
    const CasReponse& c = GetParam();
    lancer(c.index, c.question);
    repondre({c.reponse});
    EXPECT_EQ(d.codeVerdict, c.verdict) << c.reponse;
}

INSTANTIATE_TEST_SUITE_P(Chapitre9, ReponsesCh09,
                         testing::Values(
                             // cos 58° ≈ 0,5299 : toute la case de 0,50 à 0,55.
                             CasReponse{"cos58Bas", 364, 1, "0,50", Tverdict::exact},
                             CasReponse{"cos58Haut", 364, 1, "0,55", Tverdict::exact},
                             CasReponse{"cos58Vrai", 364, 1, "0,53", Tverdict::exact},
                             CasReponse{"cos58SousLaCase", 364, 1, "0,49", Tverdict::faux},
                             CasReponse{"cos58AuDessus", 364, 1, "0,56", Tverdict::faux},
                             // tan 51° ≈ 1,235 : de 1,20 à 1,25.
                             CasReponse{"tan51Haut", 368, 3, "1,25", Tverdict::exact},
                             CasReponse{"tan51Dessous", 368, 3, "1,19", Tverdict::faux},
                             // arccos 0,6 ≈ 53,13° : 53 attendu, de 51,2 à 54,8.
                             CasReponse{"arccos06Bas", 365, 2, "51,2", Tverdict::exact},
                             CasReponse{"arccos06Haut", 365, 2, "54,8", Tverdict::exact},
                             CasReponse{"arccos06TropBas", 365, 2, "51", Tverdict::faux},
                             CasReponse{"arccos06TropHaut", 365, 2, "55", Tverdict::faux},
                             // Une valeur exacte demandée : l'arrondi est refusé sans
                             // compter l'essai ; une valeur grossière (deux chiffres) est
                             // fausse.
                             CasReponse{"hypotenuseExacte", 354, 3, "50/3", Tverdict::exact},
                             CasReponse{"hypotenuseArrondie", 354, 3, "16,67", Tverdict::malEcrit},
                             CasReponse{"cosinusExact", 352, 2, "5/13", Tverdict::exact},
                             CasReponse{"cosinusArrondi", 352, 2, "0,38", Tverdict::faux},
                             CasReponse{"tangenteArrondie", 360, 1, "1,33", Tverdict::malEcrit},
                             CasReponse{"sinusExactHypotenuse", 358, 3, "20/9", Tverdict::exact},
                             CasReponse{"coteDecimal", 357, 2, "4,2", Tverdict::exact},
                             // Une équation de « Vérifier les acquis ».
                             CasReponse{"equationFraction", 349, 3, "5/3", Tverdict::exact},
                             CasReponse{"equationArrondie", 349, 3, "1,67", Tverdict::malEcrit},
                             CasReponse{"equationFausse", 349, 3, "1,68", Tverdict::faux}),
                         [](const testing::TestParamInfo<CasReponse>& i) {
                             return std::string(i.param.nom);
                         });

// ---- Cases des définitions ----

struct CasDefinition {
    int index;
    int question;
    int caseJuste;
};

class DefinitionsCh09 : public ExercicesCh09, public testing::WithParamInterface<CasDefinition> {};

TEST_P(DefinitionsCh09, CaseJusteEtCaseFausse) {
    const CasDefinition& c = GetParam();
    lancer(c.index, c.question);
    EXPECT_EQ(d.caseJuste, c.caseJuste);
    EXPECT_FALSE(montre("adjacent"));
    cliquerCase(c.caseJuste == 1 ? 2 : 1);
    EXPECT_EQ(d.codeVerdict, Tverdict::faux);
    // La case juste n'est pas montrée après une case fausse.
    EXPECT_FALSE(d.cases[c.caseJuste].choisie);
    lancer(c.index, c.question);
    cliquerCase(c.caseJuste);
    EXPECT_EQ(d.codeVerdict, Tverdict::exact);
    // La solution nomme les côtés sur la figure.
    EXPECT_TRUE(montre("adjacent"));
    EXPECT_TRUE(montre("hypotenuse"));
    EXPECT_TRUE(montre("oppose"));
}

INSTANTIATE_TEST_SUITE_P(Chapitre9, DefinitionsCh09,
                         testing::Values(CasDefinition{351, 1, 2}, CasDefinition{351, 2, 3},
                                         CasDefinition{351, 3, 5}, CasDefinition{355, 1, 5},
                                         CasDefinition{355, 2, 6}, CasDefinition{355, 3, 2},
                                         CasDefinition{359, 1, 3}, CasDefinition{359, 2, 1},
                                         CasDefinition{359, 3, 4}));

TEST_F(ExercicesCh09, DefinitionFausseSuivieDeLaSolutionDonneLaLigneDuRapport) {
    lancer(351, 1);
    cliquerCase(1);
    ASSERT_EQ(d.codeVerdict, Tverdict::faux);
    afficherSolution(d);
    EXPECT_TRUE(solutionContient("cos $3A$1 = $FAB;AC;   ( $F  adjacent;hypoténuse; )"));
}

// ---- Lectures sur le quart de cercle : la case et l'angle arrondi ----

struct CasCase {
    int variante;
    double angle;
    double bas;
};

TEST(LecturesCh09, BasDeLaCase) {
    for (const CasCase& c :
         {CasCase{1, 58, 0.5}, CasCase{1, 60, 0.5}, CasCase{2, 30, 0.5}, CasCase{3, 45, 1.0},
          CasCase{3, 51, 1.2}, CasCase{2, 57, 0.8}, CasCase{1, 90, 0}, CasCase{1, 0, 1}}) {
        EXPECT_DOUBLE_EQ(exo5ch09::basDeLaCase(c.variante, c.angle), c.bas)
            << c.variante << " " << c.angle;
    }
    EXPECT_EQ(exo5ch09::angleArrondi(4, 0.6), 53);
    EXPECT_EQ(exo5ch09::angleArrondi(5, 0.2), 12);
    EXPECT_EQ(exo5ch09::angleArrondi(6, 1.2), 50);
}

TEST_F(ExercicesCh09, LectureSolutionDonneLaCase) {
    lancer(364, 1);
    afficherSolution(d);
    EXPECT_TRUE(solutionContient("Selon le graphique, cos 58° est compris entre 0,50 et 0,55."));
    lancer(369, 1);
    afficherSolution(d);
    EXPECT_TRUE(
        solutionContient("Selon le graphique, l'angle dont la tangente est 1,2 est environ 50°."));
}

TEST_F(ExercicesCh09, QuartDeCercleEntierDansSaZone) {
    lancer(368, 3);
    TzoneAffichage& z = *d.zoneFigure;
    // Les quadrillages, le rapporteur et le point bleu tiennent dans la zone : aucun objet
    // refusé faute de place, même après les marques de la solution.
    for (const char* nom : {"arc1", "W", "q1_30_30", "q2_8_8"}) {
        EXPECT_NE(indiceObjet(z, nom), 0) << nom;
    }
    EXPECT_FALSE(montre("(AD)"));
    EXPECT_TRUE(z.objet(indiceObjet(z, "W"))->mobile);
    afficherSolution(d);
    EXPECT_NE(indiceObjet(z, "T"), 0);
    EXPECT_LT(z.nombreObjets(), TzoneAffichage::objetsMaximum);
    // La solution place le point bleu sur l'angle demandé (51°).
    EXPECT_NEAR(abscisseObjet(z, "W"), -5 + 10 * std::cos(radians(51)), 1e-9);
}

// ---- Calculs de base : tirages contre leur énoncé ----

TEST(CalculsBaseCh09, TirageDe387) {
    const std::pair<int, int> cas[] = {{0, 378},  {1, 378},  {2, 379},  {4, 379},  {5, 380},
                                       {7, 380},  {8, 381},  {9, 381},  {10, 382}, {12, 382},
                                       {13, 383}, {15, 383}, {16, 384}, {18, 384}, {19, 385},
                                       {20, 385}, {21, 386}, {23, 386}};
    for (const auto& [r, index] : cas) {
        EXPECT_EQ(exo5ch09::calculDuTirage(r), index) << r;
    }
}

TEST(CalculsBaseCh09, AngleRecalculeSurLaLongueurMontree) {
    // a = 15°, L = 5 : CA = 5 cos 15° ≈ 4,83 est montré 4,8 ; arccos(4,8 / 5) ≈ 16,26°.
    const exo5ch09::CalculBaseTire t = exo5ch09::calculerBase(378, 15, 0);
    EXPECT_DOUBLE_EQ(t.longueur, 5);
    EXPECT_NEAR(t.second, 4.8, 1e-12);
    EXPECT_NEAR(t.attendu, 16.3, 1e-12);
}

struct CasCote {
    int index;
    double attendu;
};

TEST(CalculsBaseCh09, ChaqueCoteAvecSonRapport) {
    // a = 30°, L = 10 (k = 50).
    const double c = std::cos(radians(30)), s = std::sin(radians(30)), t = std::tan(radians(30));
    for (const CasCote& k : {CasCote{381, 10 * c}, CasCote{382, 10 / t}, CasCote{383, 10 * s},
                             CasCote{384, 10 * t}, CasCote{385, 10 / c}, CasCote{386, 10 / s}}) {
        const exo5ch09::CalculBaseTire r = exo5ch09::calculerBase(k.index, 30, 50);
        EXPECT_NEAR(r.second, k.attendu, 1e-9) << k.index;
        EXPECT_NEAR(r.attendu, std::round(k.attendu * 100) / 100, 1e-9) << k.index;
    }
}

TEST_F(ExercicesCh09, CalculsBaseTiresSelonLEnonce) {
    for (int index = 378; index <= 387; ++index) {
        for (std::uint64_t graine = 1; graine <= 40; ++graine) {
            nombres::initialiserHasard(graine);
            lancer(index);
            const int tire = d.zoneFigure->entiers[1];
            const int a = d.zoneFigure->entiers[2];
            const int k = d.zoneFigure->entiers[3];
            ASSERT_GE(tire, 378);
            ASSERT_LE(tire, 386);
            EXPECT_TRUE(index == 387 || tire == index);
            EXPECT_TRUE(a >= 15 && a <= 75 && (a <= 40 || a >= 50)) << a;
            EXPECT_TRUE(k >= 0 && k <= 100) << k;
            EXPECT_EQ(d.bareme, tire >= 381 ? 2 : 1);
            EXPECT_EQ(d.pageCoursLiee, 1078);
            const exo5ch09::CalculBaseTire t = exo5ch09::calculerBase(tire, a, k);
            EXPECT_DOUBLE_EQ(d.valeurAttendue[1], t.attendu);
            // La donnée de l'énoncé est la longueur tirée.
            const std::vector<std::string> e = textes(*d.zoneEnonce);
            const std::string longueur = nombres::texteReelVirgule(t.longueur) + " cm";
            EXPECT_TRUE(std::any_of(e.begin(), e.end(), [&](const std::string& l) {
                return l.find(longueur) != std::string::npos;
            })) << longueur;
            // L'arrondi attendu est exact, la valeur non arrondie est fausse (sauf quand elle
            // n'a pas plus de deux décimales : 10 cos 60° = 5).
            if (tire >= 381 && std::abs(std::round(t.second * 1e5) / 1e5 - t.attendu) > 1e-9) {
                repondre({nombres::texteArrondiVirgule(5, t.second).c_str()});
                EXPECT_EQ(d.codeVerdict, Tverdict::faux) << index << " " << graine;
            }
        }
    }
    EXPECT_EQ(d.titreExercice, "Calcul de base non précisé");
}

// ---- Calculatrice ----

TEST_F(ExercicesCh09, CalculatriceArrondiAuMillieme) {
    for (std::uint64_t graine = 1; graine <= 40; ++graine) {
        nombres::initialiserHasard(graine);
        lancer(373);
        const int a = d.zoneFigure->entiers[2];
        ASSERT_TRUE(a >= 5 && a <= 85) << a;
        const double s = std::sin(radians(a));
        EXPECT_NEAR(d.valeurAttendue[1], std::round(s * 1000) / 1000, 1e-12);
        // Écrite à 5 décimales, la valeur diffère de l'arrondi au millième (sin 43° ≈ 0,68200
        // ne le fait pas).
        if (std::abs(std::round(s * 1e5) / 1e5 - d.valeurAttendue[1]) > 1e-9) {
            repondre({nombres::texteArrondiVirgule(5, s).c_str()});
            EXPECT_EQ(d.codeVerdict, Tverdict::faux) << a;
        }
    }
    for (std::uint64_t graine = 1; graine <= 40; ++graine) {
        nombres::initialiserHasard(graine);
        lancer(376);
        const int n = d.zoneFigure->entiers[3], dd = d.zoneFigure->entiers[4];
        ASSERT_TRUE(n >= 11 && n <= 29 && dd > n && dd <= n + 70) << n << "/" << dd;
        EXPECT_EQ(std::gcd(n, dd), 1);
        const double angle = std::atan(static_cast<double>(n) / dd) * 180 / std::numbers::pi;
        EXPECT_NEAR(d.valeurAttendue[1], std::round(angle * 100) / 100, 1e-9);
    }
}

// ---- Deux formules ----

struct CasFormules {
    bool depuisCosinus;
    long long c;
    long long h;
    const char* rapport;
    const char* tangente;
};

TEST(FormulesCh09, AttendusExactsEtSimplifies) {
    for (const CasFormules& f :
         {CasFormules{true, 12, 13, "5/13", "5/12"}, CasFormules{false, 12, 13, "5/13", "12/5"},
          CasFormules{true, 13, 50, "3rac(259)/50", "3rac(259)/13"},
          CasFormules{false, 13, 50, "3rac(259)/50", "13rac(259)/777"},
          CasFormules{true, 11, 24, "rac(455)/24", "rac(455)/11"}}) {
        const exo5ch09::FormulesAttendues a =
            exo5ch09::formulesAttendues(f.depuisCosinus, f.c, f.h);
        EXPECT_EQ(a.rapport, f.rapport);
        EXPECT_EQ(a.tangente, f.tangente);
    }
    struct CasRacine {
        long long b, q, m;
    };
    for (const CasRacine& r : {CasRacine{25, 5, 1}, CasRacine{2331, 3, 259}, CasRacine{12, 2, 3},
                               CasRacine{7, 1, 7}, CasRacine{0, 0, 1}, CasRacine{-4, 0, 1}}) {
        const exo5ch09::RacineSimplifiee s = exo5ch09::racineSimplifiee(r.b);
        EXPECT_EQ(s.q, r.q) << r.b;
        EXPECT_EQ(s.m, r.m) << r.b;
    }
}

TEST_F(ExercicesCh09, FormulesTireesSelonLEnonce) {
    for (std::uint64_t graine = 1; graine <= 40; ++graine) {
        nombres::initialiserHasard(graine);
        lancer(graine % 2 ? 389 : 390);
        const int c = d.zoneFigure->entiers[1], h = d.zoneFigure->entiers[2];
        ASSERT_TRUE(c >= 11 && c <= 19 && h >= c + 12 && h <= c + 40) << c << "/" << h;
        EXPECT_EQ(std::gcd(c, h), 1);
        const exo5ch09::FormulesAttendues a = exo5ch09::formulesAttendues(graine % 2, c, h);
        repondre({a.rapport.c_str(), a.tangente.c_str()});
        EXPECT_EQ(d.codeVerdict, Tverdict::exact) << a.rapport << " " << a.tangente;
    }
}

// ---- Le pavé ----

TEST(ProblemesCh09, AttendusDuPave) {
    const exo5ch09::AttendusPave p = exo5ch09::attendusPave(6, 4, 3);
    EXPECT_NEAR(p.angleCFG, 36.9, 1e-12);
    EXPECT_NEAR(p.longueurFC, 5, 1e-12);
    EXPECT_NEAR(p.angleEFH, 33.7, 1e-12);
    // Une arête nulle (jamais tirée) ne divise pas par zéro.
    const exo5ch09::AttendusPave nul = exo5ch09::attendusPave(0, 4, 3);
    EXPECT_EQ(nul.angleCFG, 0);
    EXPECT_EQ(nul.angleEFH, 0);
}

} // namespace
