// Les exercices du chapitre 6 joués sans fenêtre : les tirages au hasard contre leurs
// conditions sur beaucoup de graines, l'écriture des fonctions affines, les correcteurs des
// constructions (262, 263, 273, 274) sur des figures mises dans des états choisis, les
// réponses de 257 et de 270 (fractions exactes, simplifiables) et la solution de 264 qui
// montre ses trajets. Les réponses modèles de toutes les questions sont vérifiées par
// « calvane-banc parcours --chapitre 6 », leurs mathématiques par verifier_affines.py.

#include "analysis/jugement/verdict.h"
#include "analysis/nombres/arithmetique.h"
#include "analysis/nombres/hasard.h"
#include "core/controles/bouton.h"
#include "core/exercice/reponsemodele.h"
#include "display/figures/figures.h"
#include "exercises/ch06/tiragesch06.h"
#include "exercises/commun/questionsaisie.h"
#include "tests/exercises/exercicesessai.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace {

using namespace exo5ch06;

// Inclusive on both ends, so entre(6, -8, 6) holds and entre(7, -8, 6) does not; with m greater
// than n it is false for every v.
bool entre(int v, int m, int n) {
    return v >= m && v <= n;
}

// ---- TiragesCh06 : chaque tirage, sur 2000 graines, tient toutes ses conditions ----

struct CasTirage {
    // Becomes the test name suffix through the naming lambda of the instantiation, so it must be
    // unique and made only of letters, digits and underscores, as "t263" is.
    const char* nom;
    // Tire, et rend vrai quand le tirage tient ses conditions (message sinon).
    std::function<bool(std::string&)> tirerEtVerifier;
};

// One instance per exercise draw, each run against the same 2000 seeds.
class TiragesCh06 : public testing::TestWithParam<CasTirage> {};

// Reseeding before each draw makes any failure reproducible from its seed alone; ASSERT stops at
// the first bad seed and prints the values the lambda wrote.
TEST_P(TiragesCh06, ConditionsTenuesSurDeuxMilleGraines) {
    for (std::uint64_t graine = 1; graine <= 2000; ++graine) {
        nombres::initialiserHasard(graine);
        // Starts empty for each seed, so the message only shows what the current draw wrote.
        std::string tirage;
        ASSERT_TRUE(GetParam().tirerEtVerifier(tirage)) << "graine " << graine << " : " << tirage;
    }
}

// Writes the four values before checking, so the failure message has them even when the draw is
// rejected; horsAxe adds the rule that x1 is not 0 (true for 270 and 271, false for 269).
bool accroissementJuste(const TirageAccroissement& t, bool horsAxe, std::string& texte) {
    texte = std::to_string(t.x1) + " " + std::to_string(t.y1) + " " + std::to_string(t.dx) + " " +
            std::to_string(t.dy);
    // x2() and y2() are the end point; on the reduced example (1, 2, 2, 3) they are 3 and 5, so
    // the second point stays strictly inside -9 to 9, and dx with |dy| must be coprime, so a step
    // of 4 over 6 is rejected.
    return entre(t.x1, -8, 6) && entre(t.y1, -8, 8) && t.dx >= 1 && t.dy != 0 && t.x2() < 9 &&
           std::abs(t.y2()) < 9 && nombres::pgcd(t.dx, std::abs(t.dy)) == 1 &&
           (!horsAxe || t.x1 != 0);
}

INSTANTIATE_TEST_SUITE_P(
    Chapitre6, TiragesCh06,
    testing::Values(
        CasTirage{"t263",
                  [](std::string& s) {
                      // Conditions for 263: b in -9 to 9, q in 1 to 8, y in -8 to 8, and y
                      // different from b.
                      const Tirage263 t = tirer263();
                      s = std::to_string(t.b) + " " + std::to_string(t.q) + " " +
                          std::to_string(t.y);
                      return entre(t.b, -9, 9) && entre(t.q, 1, 8) && entre(t.y, -8, 8) &&
                             t.y != t.b;
                  }},
        CasTirage{"t262",
                  [](std::string& s) {
                      // Same ranges as 263 with p in place of y, plus b and p both nonzero.
                      const Tirage262 t = tirer262();
                      s = std::to_string(t.b) + " " + std::to_string(t.q) + " " +
                          std::to_string(t.p);
                      return entre(t.b, -9, 9) && t.b != 0 && entre(t.q, 1, 8) &&
                             entre(t.p, -8, 8) && t.p != 0;
                  }},
        CasTirage{"t265",
                  [](std::string& s) {
                      // tirer265 returns the 262 type but is held to other rules: only b and p
                      // nonzero and q coprime with |p|, with no range checked.
                      const Tirage262 t = tirer265();
                      s = std::to_string(t.q) + " " + std::to_string(t.p);
                      return t.b != 0 && t.p != 0 && nombres::pgcd(t.q, std::abs(t.p)) == 1;
                  }},
        CasTirage{"t264",
                  [](std::string& s) {
                      // Four coordinates of two points for 264.
                      const Tirage264 t = tirer264();
                      s = std::to_string(t.x1) + " " + std::to_string(t.y1) + " " +
                          std::to_string(t.x2) + " " + std::to_string(t.y2);
                      // Absolute values 2 to 8 keep every coordinate off 0, ±1 and ±9.
                      const auto loin = [](int v) { return entre(std::abs(v), 2, 8); };
                      // The two points differ in x, in y and in x + y, so (2, 5) with (4, 3) is
                      // refused because both sums are 7.
                      return t.x1 != t.x2 && t.y1 != t.y2 && t.x1 + t.y1 != t.x2 + t.y2 &&
                             loin(t.x1) && loin(t.y1) && loin(t.x2) && loin(t.y2);
                  }},
        CasTirage{"t267",
                  [](std::string& s) {
                      const Tirage267 t = tirer267();
                      s = std::to_string(t.a) + " " + std::to_string(t.b);
                      // Neither a nor b can be zero here (|a| ≥ 2, |b| ≥ 10), so (a > 0) == (b <
                      // 0) means opposite signs: a = 3 with b = -12 passes, a = 3 with b = 12
                      // fails.
                      return entre(std::abs(t.a), 2, 6) && entre(std::abs(t.b), 10, 19) &&
                             (t.a > 0) == (t.b < 0) && entre(t.x1, 1, 8) &&
                             entre(t.x2 - t.x1, 2, 9);
                  }},
        CasTirage{"t268",
                  [](std::string& s) {
                      const Tirage268 t = tirer268();
                      s = std::to_string(t.x1) + " " + std::to_string(t.x2);
                      // x1 is nonzero in -5 to 4 and below x2, which lies in 1 to 8; the two y
                      // values lie in -7 to 7 and differ.
                      return entre(t.x1, -5, 4) && t.x1 != 0 && entre(t.x2, 1, 8) && t.x1 < t.x2 &&
                             entre(t.y1, -7, 7) && entre(t.y2, -7, 7) && t.y1 != t.y2;
                  }},
        CasTirage{"t269", [](std::string& s) { return accroissementJuste(tirer269(), false, s); }},
        CasTirage{"t270", [](std::string& s) { return accroissementJuste(tirer270(), true, s); }},
        CasTirage{"t271", [](std::string& s) { return accroissementJuste(tirer271(), true, s); }}),
    [](const testing::TestParamInfo<CasTirage>& i) { return std::string(i.param.nom); });

// ---- Écriture d'une fonction affine et réduction des accroissements ----

struct CasAffine {
    // The coefficient is passed as num/den and is written reduced, so 6/4 comes out as $F3;2; and
    // 4/2 as 2.
    std::int64_t num;
    std::int64_t den;
    std::int64_t b;
    const char* texte;
};

TEST(TexteAffineCh06, CoefficientReduitEtConstanteSignee) {
    // A coefficient of 1 or -1 writes just x or -x, a zero coefficient leaves only the constant
    // (or "0" when that is zero too), and a nonzero constant is written with its sign: " + 4" or "
    // -3" glued to the minus.
    for (const CasAffine& c :
         {CasAffine{2, 3, 4, "$F2;3; x + 4"}, CasAffine{1, 1, -3, "x -3"},
          CasAffine{-1, 1, 0, "-x"}, CasAffine{0, 1, 5, "5"}, CasAffine{0, 3, 0, "0"},
          CasAffine{6, 4, 0, "$F3;2; x"}, CasAffine{-6, 4, 1, "-$F3;2; x + 1"},
          CasAffine{4, 2, -7, "2 x -7"}}) {
        EXPECT_EQ(texteAffine(c.num, c.den, c.b), c.texte) << c.num << "/" << c.den << " " << c.b;
    }
}

TEST(AccroissementsCh06, ReduitsParLeurPgcd) {
    // dx 4 and dy 6 share a gcd of 2, giving 2 and 3; the start point (1, 2) is kept, so the end
    // is (3, 5).
    const TirageAccroissement t = reduireAccroissement(1, 2, 4, 6);
    EXPECT_EQ(t.dx, 2);
    EXPECT_EQ(t.dy, 3);
    EXPECT_EQ(t.x2(), 3);
    EXPECT_EQ(t.y2(), 5);
    // gcd(6, 4) = 2 gives 3 and -2: the sign stays on dy and dx stays positive.
    const TirageAccroissement n = reduireAccroissement(-3, 1, 6, -4);
    EXPECT_EQ(n.dx, 3);
    EXPECT_EQ(n.dy, -2);
}

// ---- Les exercices joués ----

class ExercicesCh06 : public ExercicesEssai {
protected:
    // The fixed seed 3 makes the launch reproducible, and the kept integers are set only after
    // lancer, so they are the values the case asks for.
    void lancerAvec(int index, const EntiersGardes& e) {
        nombres::initialiserHasard(3);
        lancer(index);
        garderEntiers(d, e);
    }

    // Matches a whole solution line exactly, unlike a substring search; the expected texts below
    // are therefore full lines.
    bool solutionContient(const std::string& texte) const {
        const std::vector<std::string> t = textes(*d.zoneSolution);
        return std::find(t.begin(), t.end(), texte) != t.end();
    }
};

// A figure object named nom, moved to (x, y) in the figure's own units.
struct Place {
    const char* nom;
    double x;
    double y;
};

// index is the exercise number, donnees the integers kept after launch (empty for 273 and 274),
// points are placed in order, and every message must be a whole solution line.
struct CasConstruction {
    const char* nom;
    int index;
    EntiersGardes donnees;
    std::vector<Place> points;
    Tverdict verdict;
    std::vector<std::string> messages;
};

class ConstructionsCh06 : public ExercicesCh06,
                          public testing::WithParamInterface<CasConstruction> {};

// Each case launches, places its points, validates once and then checks the verdict, the points
// and the solution lines.
TEST_P(ConstructionsCh06, VerdictEtMessages) {
    const CasConstruction& c = GetParam();
    lancerAvec(c.index, c.donnees);
    for (const Place& p : c.points) {
        placerPoint(*d.zoneFigure, p.nom, p.x, p.y);
    }
    validerReponse(d);
    EXPECT_EQ(d.codeVerdict, c.verdict);
    // The question ends only on an exact verdict.
    EXPECT_EQ(d.questionTerminee, c.verdict == Tverdict::exact);
    if (c.verdict == Tverdict::exact) {
        // An exact construction earns the full scale; the return skips the retry checks, which
        // only apply to wrong answers.
        EXPECT_EQ(d.points, d.bareme);
        return;
    }
    // Des points confondus ne comptent pas l'essai ; une construction fausse le compte.
    EXPECT_EQ(d.essai, c.verdict == Tverdict::faux ? 2 : 1);
    // Any non-exact verdict must offer another try.
    EXPECT_TRUE(d.BoutonReessayer->visible);
    for (const std::string& m : c.messages) {
        EXPECT_TRUE(solutionContient(m)) << "message absent : " << m;
    }
}

// 263 : x ↦ (3/2) x + 1 (b = 1, q = 2, y = 4). 262 : x ↦ -(1/3) x et x ↦ -(1/3) x + 2.
constexpr EntiersGardes f263{1, 2, 4};
// Per the comment above, slope -1/3 and constant 2: A(0, 2) is on the black line and B(3, -1) on
// the green one, since -(1/3) * 3 = -1; B(-6, 2) also fits, since -(1/3) * (-6) = 2.
constexpr EntiersGardes f262{2, 3, -1};

// Les brevets : les extrémités et le point bleu justes de chaque problème.
const std::vector<Place> gourmandsJustes{
    {"R1", 0, 17}, {"R2", 10, 2}, {"V1", 0, 15.5}, {"V2", 10, 3}, {"M", 6, 8}};
// In both problems M is the expected blue point: for the gourmands the red line (0, 17)-(10, 2)
// and the green one (0, 15.5)-(10, 3) both give 8 at x = 6; for the vendeurs red gives 11 and
// green 12 at x = 12, so M sits on green one unit above red, while (8, 9) is where they cross.
const std::vector<Place> vendeursJustes{
    {"R1", 0, 5}, {"R2", 20, 15}, {"V1", 20, 18}, {"V2", 0, 3}, {"M", 12, 12}};

// Works on its own copy of the list and replaces each entry with the same name; with an unknown
// name the copy comes back unchanged.
std::vector<Place> avec(std::vector<Place> justes, const Place& change) {
    for (Place& p : justes) {
        // Built as std::string so that names are compared by content, not by the address of the
        // literal.
        if (std::string(p.nom) == change.nom) {
            p = change;
        }
    }
    return justes;
}

// For 263 (slope 3/2, constant 1) A(4, 7) and B(-2, -2) are also on the line, since 1.5 * 4 + 1 =
// 7 and -3 + 1 = -2; 286 runs the same confounded case through its own entry with the 263
// integers, and a point dragged to 1e300 must still be judged faux with a message.
INSTANTIATE_TEST_SUITE_P(
    Chapitre6, ConstructionsCh06,
    testing::Values(
        CasConstruction{"c263Juste", 263, f263, {{"A", 0, 1}, {"B", 2, 4}}, Tverdict::exact, {}},
        CasConstruction{"c263AutresPointsDeLaDroite",
                        263,
                        f263,
                        {{"A", 4, 7}, {"B", -2, -2}},
                        Tverdict::exact,
                        {}},
        CasConstruction{"c263Confondus",
                        263,
                        f263,
                        {{"A", 3, 3}, {"B", 3, 3}},
                        Tverdict::illisible,
                        {"Les points sont confondus, la droite n'est pas définie."}},
        CasConstruction{"c263Verticale",
                        263,
                        f263,
                        {{"A", 2, 1}, {"B", 2, 5}},
                        Tverdict::faux,
                        {"La droite est parallèle à l'axe des ordonnées.",
                         "Elle ne représente pas une fonction."}},
        CasConstruction{"c263UnPointFaux",
                        263,
                        f263,
                        {{"A", 0, 1}, {"B", 2, 5}},
                        Tverdict::faux,
                        {"Sur ce graphique, on lit : f( 2 ) = 5 ce qui est faux.",
                         "f est donc mal représentée."}},
        CasConstruction{"c263DeuxPointsFaux",
                        263,
                        f263,
                        {{"A", -1, 0}, {"B", 3, -4}},
                        Tverdict::faux,
                        {"Sur ce graphique, on lit : f( -1 ) = 0 ce qui est faux.",
                         "Sur ce graphique, on lit : f( 3 ) = -4 ce qui est faux."}},
        CasConstruction{"c263TireTresLoin",
                        263,
                        f263,
                        {{"A", 1e300, -1e300}, {"B", 2, 4}},
                        Tverdict::faux,
                        {"f est donc mal représentée."}},
        CasConstruction{"c286SecondeEntree",
                        286,
                        f263,
                        {{"A", 3, 3}, {"B", 3, 3}},
                        Tverdict::illisible,
                        {"Les points sont confondus, la droite n'est pas définie."}},
        CasConstruction{"c262Juste", 262, f262, {{"A", 0, 2}, {"B", 3, -1}}, Tverdict::exact, {}},
        CasConstruction{
            "c262JusteAutrePoint", 262, f262, {{"A", 0, 2}, {"B", -6, 2}}, Tverdict::exact, {}},
        CasConstruction{"c262VerteSurO",
                        262,
                        f262,
                        {{"A", 0, 2}, {"B", 0, 0}},
                        Tverdict::illisible,
                        {"Le point bleu de la droite verte est à l'origine du repère\u00A0: la "
                         "droite verte n'est pas définie."}},
        CasConstruction{"c262VerteVerticale",
                        262,
                        f262,
                        {{"A", 0, 2}, {"B", 0, 4}},
                        Tverdict::faux,
                        {"La droite verte est parallèle à l'axe des ordonnées.",
                         "Elle ne représente pas une fonction."}},
        CasConstruction{"c262VerteFausse",
                        262,
                        f262,
                        {{"A", 0, 2}, {"B", 3, 1}},
                        Tverdict::faux,
                        {"Par la fonction linéaire associée, 3 n'a pas pour image 1.",
                         "Donc la droite verte ne représente pas la fonction linéaire voulue."}},
        CasConstruction{"c262NoireALOrigine",
                        262,
                        f262,
                        {{"A", 0, 0}, {"B", 3, -1}},
                        Tverdict::faux,
                        {"Pour la fonction affine, le point ne doit pas être placé à l'origine du "
                         "repère."}},
        CasConstruction{"c262NoireFausse",
                        262,
                        f262,
                        {{"A", 0, 5}, {"B", 3, -1}},
                        Tverdict::faux,
                        {"Pour la fonction affine, 0 n'a pas pour image 5.",
                         "Donc la droite noire ne représente pas la fonction affine voulue."}},
        CasConstruction{"c273Juste", 273, {}, gourmandsJustes, Tverdict::exact, {}},
        CasConstruction{"c273HorsIntervalle",
                        273,
                        {},
                        avec(gourmandsJustes, {"R2", 12, -1}),
                        Tverdict::faux,
                        {"Le nombre de visites doit aller de 0 à 10."}},
        CasConstruction{"c273Raccourci",
                        273,
                        {},
                        avec(gourmandsJustes, {"V2", 8, 5.5}),
                        Tverdict::faux,
                        {"Le nombre de visites doit aller de 0 à 10."}},
        CasConstruction{"c273RougeFaux",
                        273,
                        {},
                        avec(gourmandsJustes, {"R2", 10, 2.5}),
                        Tverdict::faux,
                        {"Le graphique rouge est faux."}},
        CasConstruction{"c273VertFaux",
                        273,
                        {},
                        avec(gourmandsJustes, {"V1", 0, 15}),
                        Tverdict::faux,
                        {"Le graphique vert est faux."}},
        CasConstruction{"c273BleuMalPlace",
                        273,
                        {},
                        avec(gourmandsJustes, {"M", 7, 8.5}),
                        Tverdict::faux,
                        {"La valeur de x pour laquelle les sommes restantes sont égales n'est pas "
                         "indiquée.",
                         "La valeur des sommes restantes égales n'est pas indiquée."}},
        CasConstruction{"c274Juste", 274, {}, vendeursJustes, Tverdict::exact, {}},
        CasConstruction{"c274HorsIntervalle",
                        274,
                        {},
                        avec(vendeursJustes, {"R1", -1, 4.5}),
                        Tverdict::faux,
                        {"Le nombre d'objets vendus peut aller de 0 à 20."}},
        CasConstruction{"c274BleuSurPierre",
                        274,
                        {},
                        avec(vendeursJustes, {"M", 12, 11}),
                        Tverdict::faux,
                        {"Le gain de Paul demandé n'est pas indiqué."}},
        CasConstruction{"c274BleuCroisement",
                        274,
                        {},
                        avec(vendeursJustes, {"M", 8, 9}),
                        Tverdict::faux,
                        {"Le nombre d'objets vendus pour lequel Paul gagne 1 € de plus que "
                         "Pierre n'est pas indiqué.",
                         "Le gain de Paul demandé n'est pas indiqué."}}),
    [](const testing::TestParamInfo<CasConstruction>& i) { return std::string(i.param.nom); });

// Des points confondus ne comptent pas l'essai, même répétés ; la construction juste ensuite
// rapporte tous les points.
TEST_F(ExercicesCh06, Construire263ConfondusNeCompteAucunEssai) {
    // Fixed integers for 263, so (0, 1) and (2, 4) are the right points at the end.
    lancerAvec(263, f263);
    // Repeating the confounded points shows that the attempt count never grows, not just on the
    // first try.
    for (int fois = 0; fois < 3; ++fois) {
        placerPoint(*d.zoneFigure, "A", -4, 4);
        placerPoint(*d.zoneFigure, "B", -4, 4);
        validerReponse(d);
        EXPECT_EQ(d.codeVerdict, Tverdict::illisible);
        EXPECT_EQ(d.essai, 1);
        // Resets the figure's verdict state between tries; the same points are placed again on
        // each pass.
        BoutonReessayerClick(d);
    }
    placerPoint(*d.zoneFigure, "A", 0, 1);
    placerPoint(*d.zoneFigure, "B", 2, 4);
    validerReponse(d);
    EXPECT_EQ(d.codeVerdict, Tverdict::exact);
    // Two points, the same amount the parameterised exact cases compare with the scale.
    EXPECT_EQ(d.points, 2);
}

// ---- 257 et 270 : réponses tapées ----

struct CasReponse {
    const char* nom;
    int index;
    // Question number within the exercise, passed to lancer.
    int question;
    std::vector<const char*> reponses;
    // Checked against fields 1 to n in order; a shorter list than reponses checks only the first
    // fields, as in s270Simplifiable.
    std::vector<Tverdict> verdicts;
};

class ReponsesCh06 : public ExercicesCh06, public testing::WithParamInterface<CasReponse> {
protected:
    // 270 avec x1 = 1, y1 = 2, dx = 4, dy = 6 : les accroissements réduits à 2 et 3, x2 = 3,
    // y2 = 5, a = 3/2 et b = 1/2.
    void poser270Exemple() {
        // Same example as the reduction test: a = dy/dx = 3/2 and b = y1 - a x1 = 2 - 1.5 = 0.5,
        // set as the expected values of fields 1 and 2.
        const TirageAccroissement t = reduireAccroissement(1, 2, 4, 6);
        garderEntiers(d, {t.x1, t.y1, t.dx, t.dy});
        attendreNombre(d, 1, 1.5);
        attendreNombre(d, 2, 0.5);
    }
};

TEST_P(ReponsesCh06, VerdictParChamp) {
    const CasReponse& c = GetParam();
    nombres::initialiserHasard(5);
    lancer(c.index, c.question);
    // Only 270 gets its draw replaced; 257 keeps what seed 5 gives.
    if (c.index == 270) {
        poser270Exemple();
    }
    repondre(c.reponses);
    for (std::size_t k = 0; k < c.verdicts.size(); ++k) {
        // Field verdicts are numbered from 1, hence k + 1.
        EXPECT_EQ(d.verdictsChamps[static_cast<int>(k) + 1], c.verdicts[k]) << "champ " << k + 1;
    }
}

// For 257 the order in "2;16" matters and an empty second field is exact for question 2 after "N";
// for 270 a decimal or reduced fraction is exact, while "6/4", equal in value, is malEcrit.
INSTANTIATE_TEST_SUITE_P(
    Chapitre6, ReponsesCh06,
    testing::Values(
        CasReponse{"s257Perimetre", 257, 1, {"O", "2;16"}, {Tverdict::exact, Tverdict::exact}},
        CasReponse{"s257OrdreInverse", 257, 1, {"O", "16;2"}, {Tverdict::exact, Tverdict::faux}},
        CasReponse{"s257PasAffine", 257, 1, {"N", "2;16"}, {Tverdict::faux}},
        CasReponse{"s257CarreVide", 257, 2, {"N", ""}, {Tverdict::exact, Tverdict::exact}},
        CasReponse{"s257CarreRempli", 257, 2, {"N", "1;0"}, {Tverdict::exact, Tverdict::faux}},
        CasReponse{"s257Decimal", 257, 3, {"O", "2,5;3"}, {Tverdict::exact, Tverdict::exact}},
        CasReponse{"s270Fraction", 270, 1, {"3/2", "1/2"}, {Tverdict::exact, Tverdict::exact}},
        CasReponse{"s270Decimal", 270, 1, {"1,5", "0,5"}, {Tverdict::exact, Tverdict::exact}},
        CasReponse{"s270Simplifiable", 270, 1, {"6/4", "1/2"}, {Tverdict::malEcrit}},
        CasReponse{"s270Faux", 270, 1, {"2/3", "1/2"}, {Tverdict::faux}}),
    [](const testing::TestParamInfo<CasReponse>& i) { return std::string(i.param.nom); });

// La solution de 270 sur l'exemple : a puis b, fractions réduites.
TEST_F(ExercicesCh06, Solution270Exemple) {
    nombres::initialiserHasard(5);
    lancer(270);
    // Repeats the 270 example directly, since this fixture does not have poser270Exemple.
    const TirageAccroissement t = reduireAccroissement(1, 2, 4, 6);
    garderEntiers(d, {t.x1, t.y1, t.dx, t.dy});
    attendreNombre(d, 1, 1.5);
    attendreNombre(d, 2, 0.5);
    repondre({"3/2", "1/2"});
    // Stops here if the question did not end, before any solution line is searched.
    ASSERT_TRUE(d.questionTerminee);
    // The solution states x going from 1 to 3 and f(x) from 2 to 5, the reduced steps 2 and 3 of
    // the example.
    EXPECT_TRUE(solutionContient("a. Quand x varie de 2 ( de 1 à 3), son image f(x) varie de 3 "
                                 "( de 2 à 5)."));
    EXPECT_TRUE(solutionContient("    On doit avoir 2 a = 3  donc  a = $F3;2; ."));
    EXPECT_TRUE(solutionContient("b. Ainsi f(x) = $F3;2; x + b."));
    EXPECT_TRUE(
        solutionContient("   f(1) = 2 donc $F3;2; * 1 + b = 2  donc  b = 2 -$F3;2; = $F1;2;."));
}

// La solution de 264 montre les trajets de lecture, cachés dans l'énoncé.
TEST_F(ExercicesCh06, Lire264MontreLesTrajetsALaSolution) {
    nombres::initialiserHasard(11);
    lancer(264);
    // The four reading paths of 264; each must exist and stay hidden until the question ends.
    const std::vector<const char*> trajets{"[A1A]", "[AA2]", "[B2B]", "[BB1]"};
    for (const char* nom : trajets) {
        // A nonzero index is required before the object is looked up and read.
        ASSERT_NE(indiceObjet(*d.zoneFigure, nom), 0) << nom;
        EXPECT_FALSE(d.zoneFigure->objet(indiceObjet(*d.zoneFigure, nom))->visible) << nom;
    }
    // The strings returned by reponseModeleChamp live until the end of the full expression, so the
    // c_str() pointers stay valid while repondre runs.
    repondre({reponseModeleChamp(d, 1).c_str(), reponseModeleChamp(d, 2).c_str()});
    ASSERT_TRUE(d.questionTerminee);
    // Once the model answers end the question, the same four paths must be visible.
    for (const char* nom : trajets) {
        EXPECT_TRUE(d.zoneFigure->objet(indiceObjet(*d.zoneFigure, nom))->visible) << nom;
    }
}

} // namespace
