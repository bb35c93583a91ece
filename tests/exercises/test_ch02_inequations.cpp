// Les inégalités du chapitre 2 jouées sans fenêtre : encadrements d'une valeur approchée
// (l'arrondi au centième de 3,14159… : le signe de chaque côté compte), la ligne
// « Pour >= ou <= … » à sa place, 254 qui rejoue 95, la lecture de la droite graduée (103 :
// chaque forme une fois par série, la figure montre l'attendu) et les représentations à
// réaliser (104, 105) jugées sur la figure, y compris quand la souris la malmène. Les
// réponses modèles de toutes les questions sont vérifiées par
// « calvane-banc parcours --chapitre 2 », leurs mathématiques par verifier_inegalites.py.

#include "analysis/jugement/jugement.h"
#include "analysis/nombres/hasard.h"
#include "core/controles/bouton.h"
#include "core/exercice/reponsemodele.h"
#include "display/figures/figures.h"
#include "display/zones/objettexte.h"
#include "display/zones/zoneaffichage.h"
#include "exercises/ch02/encadrementsch02.h"
#include "exercises/commun/droitegraduee.h"
#include "tests/exercises/exercicesessai.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

using exo5ch02::encadrementArrondi;
using exo5ch02::encadrementTroncature;

class ExercicesInegalites : public ExercicesEssai {
protected:
    const Ttexte* texte(const TzoneAffichage& zone, const std::string& debut) const {
        for (const auto& objet : zone.objets) {
            if (const auto* t = dynamic_cast<const Ttexte*>(objet.get());
                t != nullptr && t->texte.starts_with(debut)) {
                return t;
            }
        }
        return nullptr;
    }

    bool ecrit(const TzoneAffichage& zone, const std::string& ligne) const {
        const Ttexte* t = texte(zone, ligne);
        return t != nullptr && t->texte == ligne;
    }

    // Glisse le point nommé de la figure de l'énoncé jusqu'au pixel donné.
    void glisser(const char* nom, int x, int y) {
        TzoneAffichage& z = *d.zoneFigure;
        sourisZone(z, xEcran(z, abscisseObjet(z, nom)), yEcran(z, ordonneeObjet(z, nom)), 1);
        sourisZone(z, x, y, 3);
        sourisZone(z, x, y, 2);
    }
};

// ---- 99 et 100 : l'encadrement d'une valeur approchée ----

struct CasApproche {
    const char* nom;
    bool arrondi;
    int n;
    double x;
    const char* valeur;
    const char* encadrement;
};

class Approches : public testing::TestWithParam<CasApproche> {};

TEST_P(Approches, ValeurMontreeEtEncadrement) {
    const CasApproche& c = GetParam();
    const auto e = c.arrondi ? encadrementArrondi(c.n, c.x) : encadrementTroncature(c.n, c.x);
    EXPECT_EQ(e.valeur, c.valeur);
    EXPECT_EQ(e.encadrement, c.encadrement);
}

INSTANTIATE_TEST_SUITE_P(
    Chapitre2, Approches,
    testing::Values(
        CasApproche{"arrondiCentiemeDePi", true, 2, std::numbers::pi, "3,14", "3,135 <= x < 3,145"},
        // L'arrondi passe à l'unité supérieure ; sous la demi-unité, il vaut 0.
        CasApproche{"arrondiDixiemeA10", true, 1, 9.96, "10,0", "9,95 <= x < 10,05"},
        CasApproche{"arrondiMilliemeNul", true, 3, 0.0004, "0,000", "-0,0005 <= x < 0,0005"},
        // 12,5 centièmes tout juste : l'entier pair.
        CasApproche{"arrondiEgaliteVersPair", true, 2, 0.125, "0,12", "0,115 <= x < 0,125"},
        CasApproche{"troncatureCentiemeDePi", false, 2, std::numbers::pi, "3,14",
                    "3,14 <= x < 3,15"},
        CasApproche{"troncatureDixieme", false, 1, 9.99, "9,9", "9,9 <= x < 10"},
        CasApproche{"troncatureMilliemeNulle", false, 3, 0.0009, "0,000", "0 <= x < 0,001"},
        // Le zéro final du rang demandé reste écrit : 5,20 au centième.
        CasApproche{"arrondiCentiemeZeroFinal", true, 2, 5.199, "5,20", "5,195 <= x < 5,205"}),
    [](const testing::TestParamInfo<CasApproche>& info) { return std::string(info.param.nom); });

// L'encadrement attendu pour l'arrondi au centième de 3,14159… : tapé tel quel (ou sans les
// blancs) il est exact ; avec « < » au lieu de « <= », il est faux.
TEST(Approches99, LeSigneDeChaqueCoteCompte) {
    const std::string attendu = encadrementArrondi(2, std::numbers::pi).encadrement;
    struct Reponse {
        const char* texte;
        Tverdict verdict;
    };
    for (const Reponse& r :
         {Reponse{"3,135 <= x < 3,145", Tverdict::exact},
          Reponse{"3,135<=x<3,145", Tverdict::exact}, Reponse{"3,135<x<3,145", Tverdict::faux},
          Reponse{"3,135 <= x <= 3,145", Tverdict::faux}}) {
        jugement::TchampAJuger champ;
        champ.genre = TgenreReponse::encadrement;
        champ.attendu = attendu;
        champ.reponse = r.texte;
        EXPECT_EQ(jugement::jugerChamp(champ).verdict, r.verdict) << r.texte;
    }
}

// Pour toute graine : le rang tiré (1 à 3) nomme la décimale de l'énoncé, la valeur montrée
// est celle que gardent les entiers de l'énoncé, et l'encadrement attendu, repris par la
// solution, l'entoure d'une demi-unité (arrondi) ou commence par elle (troncature). Une
// troncature n'est jamais nulle : « 0 <= x < 0,1 » ne vaudrait pas pour un x négatif, que
// l'énoncé n'exclut pas (les graines 159 et 176 la tiraient nulle).
TEST_F(ExercicesInegalites, ApprochesTiragesCoherents) {
    const char* rangs[] = {"dixième", "centième", "millième"};
    for (const int index : {99, 100}) {
        for (std::uint64_t graine = 1; graine <= 200; ++graine) {
            nombres::initialiserHasard(graine);
            lancer(index);
            const int n = d.zoneEnonce->entiers[1];
            const int unites = d.zoneEnonce->entiers[2];
            ASSERT_TRUE(n >= 1 && n <= 3) << graine;
            if (index == 100) {
                EXPECT_GE(unites, 1) << graine;
            }
            const double p = std::pow(10.0, n);
            const std::string debut = index == 99 ? "L'arrondi au " : "La troncature au ";
            EXPECT_TRUE(ecrit(*d.zoneEnonce, debut + rangs[n - 1] + " d'un")) << graine;
            const auto e = index == 99 ? encadrementArrondi(n, (unites + 0.1) / p)
                                       : encadrementTroncature(n, (unites + 0.1) / p);
            const std::string accord = index == 99 ? "égal" : "égale";
            EXPECT_TRUE(ecrit(*d.zoneEnonce, "nombre x est " + accord + " à " + e.valeur + "."));
            EXPECT_EQ(d.reponseAttendue[1].texte(), e.encadrement);
            EXPECT_EQ(d.typeReponse[1], TgenreReponse::encadrement);
            repondre({e.encadrement.c_str()});
            EXPECT_EQ(d.codeVerdict, Tverdict::exact) << e.encadrement;
            const std::string fin =
                index == 99 ? "cet arrondi est :  " : "cette troncature est :  ";
            EXPECT_TRUE(
                ecrit(*d.zoneSolution, "L'encadrement correspondant à " + fin + e.encadrement));
        }
    }
}

// ---- Refus qui disent ce qu'il faut reprendre ----

// 92 q1 : une borne recopiée de la calculatrice n'est pas la valeur exacte -7/3 ; 101 q1 : un
// encadrement écrit avec « > » est refusé pour ses signes seuls, son milieu étant juste.
TEST_F(ExercicesInegalites, RefusDeLaBorneApprocheeEtDesSignesSuperieurs) {
    struct Cas {
        int index;
        std::vector<const char*> reponses;
        Tverdict verdict;
        std::vector<std::string> messages;
    };
    for (const Cas& c :
         {Cas{92,
              {"x>-2,333333333"},
              Tverdict::malEcrit,
              {"La réponse contient une valeur approchée.", "La valeur exacte est demandée."}},
          Cas{101,
              {"-3>-x>-5", "30<10x<50", "13<x+10<15"},
              Tverdict::illisible,
              {"La réponse  $ga$N  ne doit utiliser que les signes  <  ou  Infégal  (pour <=)"}}}) {
        lancer(c.index, 1);
        repondre(c.reponses);
        EXPECT_EQ(d.codeVerdict, c.verdict) << c.index;
        std::vector<std::string> lignes;
        for (const TexteLigne& t : textesSolution()) {
            lignes.push_back(t.texte);
        }
        EXPECT_EQ(lignes, c.messages) << c.index;
    }
}

// ---- La ligne « Pour >= ou <= … » ----

struct CasAide {
    int index;
    double colonne;
    double ligne;
};

class AideSupegal : public ExercicesInegalites, public testing::WithParamInterface<CasAide> {};

TEST_P(AideSupegal, EnNoirALaPlaceDeLExercice) {
    lancer(GetParam().index);
    const Ttexte* t = texte(*d.zoneEnonce, "Pour  >=  ou  <= , écrire : Supégal  ou  Infégal");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->couleur, 0x000000);
    EXPECT_DOUBLE_EQ(t->x, (GetParam().colonne + d.zoneEnonce->marge) * 8);
    EXPECT_DOUBLE_EQ(t->y, (GetParam().ligne - 0.5) * 18);
}

INSTANTIATE_TEST_SUITE_P(Chapitre2, AideSupegal,
                         testing::Values(CasAide{89, 45, 14}, CasAide{90, 20, 10.6},
                                         CasAide{92, 20, 11}, CasAide{97, 20, 11},
                                         CasAide{99, 19, 14.3}, CasAide{100, 19, 14.3},
                                         CasAide{101, 45, 14}, CasAide{103, 29, 14.3}));

// Sans réponse tapée, pas de ligne.
TEST_F(ExercicesInegalites, PasDAideSansChamp) {
    lancer(104);
    EXPECT_EQ(texte(*d.zoneEnonce, "Pour  >="), nullptr);
}

// ---- 254, seconde entrée de 95 ----

TEST_F(ExercicesInegalites, Seconde254RejoueLes95) {
    for (int question = 1; question <= 4; ++question) {
        lancer(95, question);
        const std::string attendu95 = d.reponseAttendue[1].texte();
        const std::string titre95 = d.titreExercice;
        EXPECT_TRUE(
            ecrit(*d.zoneSolution,
                  "Remarque : cet exercice est accessible à partir de plusieurs chapitres."));
        lancer(254, question);
        EXPECT_EQ(d.reponseAttendue[1].texte(), attendu95);
        EXPECT_EQ(d.titreExercice, titre95);
        EXPECT_EQ(d.nombreQuestions, 4);
        EXPECT_EQ(d.bareme, 3);
        EXPECT_TRUE(
            ecrit(*d.zoneSolution,
                  "Remarque : cet exercice est accessible à partir de plusieurs chapitres."));
    }
}

// ---- 103 : lire la droite graduée ----

// La forme d'une inégalité ou d'un encadrement, ses nombres remplacés par a et b.
std::string forme(const std::string& texte) {
    static const std::regex bornes(R"(^-?\d+ (<=?) x (<=?) -?\d+$)");
    static const std::regex borne(R"(^x ([<>]=?) -?\d+$)");
    std::smatch m;
    if (std::regex_match(texte, m, bornes)) {
        return "b " + m[1].str() + " x " + m[2].str() + " a";
    }
    if (std::regex_match(texte, m, borne)) {
        return "x " + m[1].str() + " a";
    }
    return "illisible : " + texte;
}

// Chaque série de huit questions montre les huit formes une fois, et la figure, relue,
// représente l'attendu ; taper l'attendu est exact.
TEST_F(ExercicesInegalites, Lecture103HuitFormesUneFoisEtFigureFidele) {
    const std::set<std::string> huitFormes{"x < a",     "x <= a",      "x > a",      "x >= a",
                                           "b < x < a", "b <= x <= a", "b <= x < a", "b < x <= a"};
    for (std::uint64_t graine = 1; graine <= 20; ++graine) {
        nombres::initialiserHasard(graine);
        lancer(103);
        std::set<std::string> formes;
        for (int question = 1; question <= 8; ++question) {
            if (question > 1) {
                poserQuestion(d, true);
            }
            const std::string attendu = d.reponseAttendue[1].texte();
            formes.insert(forme(attendu));
            const TzoneAffichage& z = *d.zoneFigure;
            const bool encadrement = indiceObjet(z, "N") != 0;
            EXPECT_EQ(d.typeReponse[1],
                      encadrement ? TgenreReponse::encadrement : TgenreReponse::inegalite);
            EXPECT_EQ(encadrement ? encadrementRepresente(z, "N", "M")
                                  : inegaliteRepresentee(z, "M", "D"),
                      std::optional<std::string>(attendu))
                << "graine " << graine << " question " << question;
            repondre({attendu.c_str()});
            EXPECT_EQ(d.codeVerdict, Tverdict::exact) << attendu;
        }
        EXPECT_EQ(formes, huitFormes) << "graine " << graine;
    }
}

// ---- 104 et 105 : réaliser la représentation ----

// Un état de la figure : les bornes M (et N pour 105) avec leurs crochets, ou le point N de
// la demi-droite (104).
struct EtatFigure {
    const char* nom;
    int index;
    double xM;
    Crochet crochetM;
    double xN;
    Crochet crochetN;
    // Ce que la figure représente (lu par le correcteur) ; vide : pas de représentation.
    const char* represente;
    const char* message;
};

class Realisations : public ExercicesInegalites, public testing::WithParamInterface<EtatFigure> {};

TEST_P(Realisations, JugeeSurLaFigure) {
    const EtatFigure& e = GetParam();
    lancer(e.index);
    TzoneAffichage& z = *d.zoneFigure;
    placerPoint(z, "M", e.xM, 0);
    placerPoint(z, "N", e.xN, 0);
    tournerCrochet(z, "M", e.crochetM);
    if (e.index == 105) {
        tournerCrochet(z, "N", e.crochetN);
    }
    // L'attendu tiré ne peut pas être cet état (b <= a - 3, a dans [-27 ; 27]) sauf pour les
    // états « justes », qu'on lui fait attendre.
    const bool juste = e.message == nullptr;
    if (juste) {
        d.texte1 = e.represente;
    }
    BoutonCorrectionClick(d);
    EXPECT_EQ(d.codeVerdict, juste ? Tverdict::exact : Tverdict::faux);
    EXPECT_EQ(d.questionTerminee, juste);
    if (juste) {
        EXPECT_EQ(d.points, 1);
        return;
    }
    // Faux : l'essai compte.
    EXPECT_EQ(d.essai, 2);
    EXPECT_TRUE(d.BoutonReessayer->visible);
    const Ttexte* t = texte(*d.zoneSolution, e.message);
    ASSERT_NE(t, nullptr) << e.message;
    EXPECT_EQ(t->texte, e.message);
    EXPECT_DOUBLE_EQ(t->y, 2.5 * 18);
}

INSTANTIATE_TEST_SUITE_P(
    Chapitre2, Realisations,
    testing::Values(
        // N laissé sur M : pas de demi-droite.
        EtatFigure{"n104SurM", 104, 0, Crochet::versLaDroite, 0, Crochet::versLaDroite, "",
                   "La représentation doit être une demi$-droite."},
        EtatFigure{"n104SurMAilleurs", 104, 12, Crochet::versLaGauche, 12, Crochet::versLaDroite,
                   "", "La représentation doit être une demi$-droite."},
        EtatFigure{"m104Superieur", 104, 3, Crochet::versLaGauche, 9, Crochet::versLaDroite,
                   "x > 3", "Les solutions représentées correspondent à :  x > 3"},
        EtatFigure{"m104InferieurOuEgal", 104, -25, Crochet::versLaGauche, -26,
                   Crochet::versLaDroite, "x <= -25",
                   "Les solutions représentées correspondent à :  x <= -25"},
        EtatFigure{"m104Juste", 104, 6, Crochet::versLaDroite, -2, Crochet::versLaDroite, "x < 6",
                   nullptr},
        EtatFigure{"m105Confondus", 105, 4, Crochet::versLaDroite, 4, Crochet::versLaGauche, "",
                   "La représentation doit être un segment."},
        EtatFigure{"m105BornesInversees", 105, 8, Crochet::versLaDroite, -3, Crochet::versLaGauche,
                   "-3 < x < 8", "Les solutions représentées correspondent à :  -3 < x < 8"},
        EtatFigure{"m105Juste", 105, -20, Crochet::versLaDroite, 1, Crochet::versLaDroite,
                   "-20 <= x < 1", nullptr}),
    [](const testing::TestParamInfo<EtatFigure>& info) { return std::string(info.param.nom); });

// La souris tire les bornes très loin de la bande, puis les pose l'une sur l'autre : elles
// restent au bout de l'axe, aucune abscisse n'est un NaN, et le correcteur explique.
TEST_F(ExercicesInegalites, SourisHorsDeLAxeSansNaN) {
    lancer(104);
    glisser("M", 1000000, -1000000);
    glisser("N", -1000000, 1000000);
    const TzoneAffichage& z = *d.zoneFigure;
    EXPECT_DOUBLE_EQ(abscisseObjet(z, "M"), 28);
    EXPECT_DOUBLE_EQ(abscisseObjet(z, "N"), -28);
    BoutonCorrectionClick(d);
    EXPECT_NE(texte(*d.zoneSolution, "Les solutions représentées correspondent à :  x < 28"),
              nullptr);

    lancer(105);
    glisser("M", 1000000, 40);
    glisser("N", 1000000, -40);
    for (const char* nom : {"M", "N", "M5", "N5", "Mt", "Nt"}) {
        EXPECT_TRUE(std::isfinite(abscisseObjet(*d.zoneFigure, nom))) << nom;
        EXPECT_TRUE(std::isfinite(ordonneeObjet(*d.zoneFigure, nom))) << nom;
    }
    EXPECT_DOUBLE_EQ(abscisseObjet(*d.zoneFigure, "N"), 28);
    BoutonCorrectionClick(d);
    EXPECT_EQ(d.codeVerdict, Tverdict::faux);
    EXPECT_NE(texte(*d.zoneSolution, "La représentation doit être un segment."), nullptr);
}

// Au troisième essai faux, la solution est offerte ; la demander met la figure dans l'état
// juste, qui représente l'attendu.
TEST_F(ExercicesInegalites, SolutionDemandeeMontreLaBonneFigure) {
    for (const int index : {104, 105}) {
        lancer(index, 2);
        for (int essai = 1; essai <= 3; ++essai) {
            donnerReponseFausse(d);
            BoutonCorrectionClick(d);
            EXPECT_EQ(d.BoutonSolution->visible, essai == 3) << index << " essai " << essai;
            BoutonReessayerClick(d);
        }
        donnerReponseFausse(d);
        BoutonCorrectionClick(d);
        BoutonSolutionClick(d);
        EXPECT_TRUE(d.questionTerminee);
        EXPECT_EQ(d.points, 0);
        const TzoneAffichage& z = *d.zoneFigure;
        EXPECT_EQ(index == 104 ? inegaliteRepresentee(z, "M", "N")
                               : encadrementRepresente(z, "M", "N"),
                  std::optional<std::string>(d.texte1));
    }
}

} // namespace
