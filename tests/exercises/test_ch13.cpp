// Les exercices du chapitre 13 joués sans fenêtre : les correcteurs des points placés sur le
// quadrillage (523, 527, 528, 529, 548, 549, 551, 552) sur des figures mises dans des états
// choisis, les réponses en coordonnées et en racines, et la solution de 522. Les réponses
// modèles de toutes les questions sont vérifiées par « calvane-banc parcours --chapitre 13 ».

#include "analysis/jugement/verdict.h"
#include "core/exercice/soumission.h"
#include "display/couleur.h"
#include "display/figures/figures.h"
#include "display/figures/lisibilite.h"
#include "display/zones/zoneaffichage.h"
#include "exercises/ch13/coordonneesch13.h"
#include "tests/exercises/exercicesessai.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// A point to move on the grid: placerPoint puts the figure object named nom at grid coordinates (x
// ; y) before anything is judged.
struct Place {
    const char* nom;
    double x;
    double y;
};

// One placement scenario: the exercise and question to launch, the points to move, the typed
// answers, the verdict the corrector must give and the texts that must then appear in the solution
// zone.
struct CasPlacement {
    const char* nom;
    int index;
    int question;
    // May be empty: the figure is then judged as it was launched, as in a523PasDeplace, where A
    // stays at (-6 ; -6), and abc548Alignes, where the starting points are in line.
    std::vector<Place> points;
    // Sent only after every point has moved; empty when the question asks for placements alone, as
    // for 523, 528 and 529.
    std::vector<const char*> reponses;
    Tverdict verdict;
    // Textes attendus dans la zone de la solution après le jugement.
    std::vector<std::string> messages;
};

// Shares the ExercicesEssai fixture, whose d holds the exercise state after lancer, with the
// scenario list below.
class PlacementsCh13 : public ExercicesEssai, public testing::WithParamInterface<CasPlacement> {};

// The order matters: points are moved before repondre, so the messages quote the figure as the
// pupil left it, as in a523Faux, which places A at (4 ; -2) and then expects the text "A(4 ; -2)".
TEST_P(PlacementsCh13, VerdictEtMessages) {
    const CasPlacement& c = GetParam();
    lancer(c.index, c.question);
    for (const Place& p : c.points) {
        placerPoint(*d.zoneFigure, p.nom, p.x, p.y);
    }
    repondre(c.reponses);
    EXPECT_EQ(d.codeVerdict, c.verdict);
    // Only an exact verdict closes the question; faux and illisible both leave it open for another
    // answer.
    EXPECT_EQ(d.questionTerminee, c.verdict == Tverdict::exact);
    // Un triangle refusé ne compte pas l'essai ; un placement faux le compte.
    if (c.verdict != Tverdict::exact) {
        // essai reads 2 after a counted wrong try and stays 1 after illisible. For example,
        // a523Faux expects 2, while abc548Alignes, refused as illisible, expects 1.
        EXPECT_EQ(d.essai, c.verdict == Tverdict::faux ? 2 : 1);
    }
    // Each expected message must equal one whole text of the solution zone, in any order; extra
    // texts are tolerated, and an empty list checks nothing.
    const std::vector<std::string> t = textes(*d.zoneSolution);
    for (const std::string& m : c.messages) {
        EXPECT_NE(std::find(t.begin(), t.end(), m), t.end()) << "message absent : " << m;
    }
}

// Right-angled at A: AB² = 2² + 1² = 5, AC² = (-2)² + 4² = 20 and BC² = (-4)² + 3² = 25. This
// gives the answer "rac(5);rac(20);5" and matches the values checked in TriangleDesProblemes.
const std::vector<Place> triangle548 = {{"A", 0, 0}, {"B", 2, 1}, {"C", -2, 4}};
// In abcd551CPasDeplace, leaving C out makes the corrector report C(-2 ; -6), the place where it
// was launched.
const std::vector<Place> points551 = {{"A", -1, 3}, {"B", 3, 2}, {"C", 4, -1}, {"D", 2, 4}};

// Each nom becomes the test name. The 548 cases reach the triangle refusals one by one, each
// answered illisible: aligned points, no right angle at A (B(2 ; 1), C(1 ; 3) give a dot product
// of 5), isosceles (AB² = AC² = 5) and sides on the grid lines (B(3 ; 0), C(0 ; 2)).
// abc548AutreTriangle uses B(-1 ; 2) and C(-4 ; -2), which also give 5, 20 and 25.
INSTANTIATE_TEST_SUITE_P(
    Chapitre13, PlacementsCh13,
    testing::Values(
        CasPlacement{"a523Juste", 523, 1, {{"A", -2, 4}}, {}, Tverdict::exact, {}},
        CasPlacement{"a523SurLAxe", 523, 4, {{"A", 5, 0}}, {}, Tverdict::exact, {}},
        CasPlacement{"a523Faux",
                     523,
                     1,
                     {{"A", 4, -2}},
                     {},
                     Tverdict::faux,
                     {"On a sur cette figure A(4 ; -2)."}},
        CasPlacement{"a523PasDeplace",
                     523,
                     2,
                     {},
                     {},
                     Tverdict::faux,
                     {"On a sur cette figure A(-6 ; -6)."}},
        CasPlacement{"b528Juste", 528, 1, {{"B", 1, -3}}, {}, Tverdict::exact, {}},
        CasPlacement{"b528Faux",
                     528,
                     1,
                     {{"B", 2, -3}},
                     {},
                     Tverdict::faux,
                     {"On a sur cette figure B(2 ; -3).",
                      "et le vecteur $5AB$1 a pour coordonnées (4 ; -4)."}},
        CasPlacement{"a529Juste", 529, 2, {{"A", -1, -6}}, {}, Tverdict::exact, {}},
        CasPlacement{"a529VecteurOppose",
                     529,
                     1,
                     {{"A", 6, 4}},
                     {},
                     Tverdict::faux,
                     {"On a sur cette figure A(6 ; 4).",
                      "et le vecteur $5AB$1 a pour coordonnées (-4 ; -1)."}},
        CasPlacement{
            "ab527Juste", 527, 1, {{"A", -3, 2}, {"B", 4, -1}}, {"7;-3"}, Tverdict::exact, {}},
        CasPlacement{"ab527PointsEchanges",
                     527,
                     1,
                     {{"A", 4, -1}, {"B", -3, 2}},
                     {"7;-3"},
                     Tverdict::faux,
                     {"Le point A est mal placé.", "On a sur cette figure A(4 ; -1)."}},
        CasPlacement{
            "ab527VecteurFaux", 527, 1, {{"A", -3, 2}, {"B", 4, -1}}, {"-7;3"}, Tverdict::faux, {}},
        CasPlacement{"ab527VecteurIllisible",
                     527,
                     1,
                     {{"A", -3, 2}, {"B", 4, -1}},
                     {"7"},
                     Tverdict::illisible,
                     {}},
        // Les points de départ, en ligne, sont alignés.
        CasPlacement{"abc548Alignes",
                     548,
                     1,
                     {},
                     {"1", "1", "1"},
                     Tverdict::illisible,
                     {"Les points A, B et C ne forment pas un triangle."}},
        CasPlacement{"abc548PasRectangle",
                     548,
                     1,
                     {{"A", 0, 0}, {"B", 2, 1}, {"C", 1, 3}},
                     {"1", "1", "1"},
                     Tverdict::illisible,
                     {"Le triangle ABC n'est pas rectangle en A."}},
        CasPlacement{"abc548Isocele",
                     548,
                     1,
                     {{"A", 0, 0}, {"B", 2, 1}, {"C", -1, 2}},
                     {"1", "1", "1"},
                     Tverdict::illisible,
                     {"Le triangle ABC est isocèle en A."}},
        CasPlacement{"abc548CotesSurLeQuadrillage",
                     548,
                     1,
                     {{"A", 0, 0}, {"B", 3, 0}, {"C", 0, 2}},
                     {"3;2;rac(13)", "3", "34"},
                     Tverdict::illisible,
                     {"(AB) et (AC) sont parallèles aux axes de coordonnées."}},
        CasPlacement{"abc548AbSurLeQuadrillagePasRectangle",
                     548,
                     1,
                     {{"A", 0, 0}, {"B", 3, 0}, {"C", 1, 2}},
                     {"1", "1", "1"},
                     Tverdict::illisible,
                     {"Le triangle ABC n'est pas rectangle en A."}},
        CasPlacement{"abc548Juste",
                     548,
                     1,
                     triangle548,
                     {"rac(5);rac(20);5", "5", "63"},
                     Tverdict::exact,
                     {}},
        // Les attendus suivent la figure de l'élève : un autre triangle de mêmes longueurs.
        CasPlacement{"abc548AutreTriangle",
                     548,
                     1,
                     {{"A", 0, 0}, {"B", -1, 2}, {"C", -4, -2}},
                     {"rac(5);rac(20);5", "5", "63"},
                     Tverdict::exact,
                     {}},
        CasPlacement{"abc548AngleFaux",
                     548,
                     1,
                     triangle548,
                     {"rac(5);rac(20);5", "5", "27"},
                     Tverdict::faux,
                     {"La réponse c est fausse."}},
        CasPlacement{"abc549Juste",
                     549,
                     1,
                     {{"A", -1, -1}, {"B", 5, 2}, {"C", -3, 3}},
                     {"rac(45);rac(20);rac(65)", "1;2,5", "rac(65)/2"},
                     Tverdict::exact,
                     {}},
        CasPlacement{"abc549CentreFaux",
                     549,
                     1,
                     {{"A", -1, -1}, {"B", 5, 2}, {"C", -3, 3}},
                     {"rac(45);rac(20);rac(65)", "-1;-1", "rac(65)/2"},
                     Tverdict::faux,
                     {"La réponse b est fausse.", "Les coordonnées de K sont fausses."}},
        CasPlacement{"abcd551Juste", 551, 1, points551, {"rac(17)"}, Tverdict::exact, {}},
        CasPlacement{"abcd551CPasDeplace",
                     551,
                     1,
                     {{"A", -1, 3}, {"B", 3, 2}, {"D", 2, 4}},
                     {"rac(17)"},
                     Tverdict::faux,
                     {"Le point C est mal placé.", "On a sur cette figure C(-2 ; -6)."}},
        CasPlacement{"abcd552Juste",
                     552,
                     1,
                     {{"A", 2, 4}, {"B", -1, -1}, {"C", 4, 1}, {"D", 7, 6}},
                     {"-3;-5", "rac(34)"},
                     Tverdict::exact,
                     {}},
        CasPlacement{"abcd552DSymetrique",
                     552,
                     1,
                     {{"A", 2, 4}, {"B", -1, -1}, {"C", 4, 1}, {"D", -3, -2}},
                     {"-3;-5", "rac(34)"},
                     Tverdict::faux,
                     {"Le point D est mal placé.", "On a sur cette figure D(-3 ; -2)."}}),
    [](const testing::TestParamInfo<CasPlacement>& info) { return std::string(info.param.nom); });

// 548 et 549 ont trois champs : chaque essai faux compté coûte deux points, comme au
// jugement standard à plusieurs champs.
TEST_F(ExercicesEssai, TriangleDeuxPointsParEssai) {
    // Each three-field exercise plays the same sequence: a wrong third field, reessayer, then all
    // three fields right, so the points lost to exactly one counted wrong try can be read.
    for (int index : {548, 549}) {
        lancer(index);
        // 549 gets its own triangle; 548 reuses triangle548 and the answers already accepted in
        // abc548Juste.
        const bool cercle = index == 549;
        const std::vector<Place> triangle =
            cercle ? std::vector<Place>{{"A", -1, -1}, {"B", 5, 2}, {"C", -3, 3}} : triangle548;
        for (const Place& p : triangle) {
            placerPoint(*d.zoneFigure, p.nom, p.x, p.y);
        }
        const char* a = cercle ? "rac(45);rac(20);rac(65)" : "rac(5);rac(20);5";
        const char* b = cercle ? "1;2,5" : "5";
        const char* c = cercle ? "rac(65)/2" : "63";
        // "1" fails the third field in both cases, since 548 expects 63 and 549 expects rac(65)/2,
        // so this try is counted faux while a and b stay right.
        repondre({a, b, "1"});
        ASSERT_EQ(d.codeVerdict, Tverdict::faux) << index;
        // Opens the second try; without it the next repondre would not be judged as a new try.
        reessayer(d);
        repondre({a, b, c});
        ASSERT_EQ(d.codeVerdict, Tverdict::exact) << index;
        // 8 is the score after one counted wrong try and then an exact answer.
        EXPECT_EQ(d.points, 8) << index;
    }
}

// ---- Réponses tapées : coordonnées « x;y » et longueurs exactes ----

struct CasSaisie {
    // A case typed without touching the figure: only the answers in reponses are sent to the
    // launched question.
    const char* nom;
    int index;
    int question;
    std::vector<const char*> reponses;
    Tverdict verdict;
};

class SaisiesCh13 : public ExercicesEssai, public testing::WithParamInterface<CasSaisie> {};

// No point is moved, so the answers are judged against the figure exactly as lancer built it.
TEST_P(SaisiesCh13, Verdict) {
    const CasSaisie& c = GetParam();
    lancer(c.index, c.question);
    repondre(c.reponses);
    EXPECT_EQ(d.codeVerdict, c.verdict);
}

// These cases fix the input rules. Spaces around ";" are accepted. The order of the coordinates
// matters ("-3;2" for "2;-3" is faux). A decimal comma is read as a number. A distance typed as
// its square (29 for rac(29)) is faux. For 533, ABDC and DCAB are both accepted, but the crossed
// ABCD is refused.
INSTANTIATE_TEST_SUITE_P(
    Chapitre13, SaisiesCh13,
    testing::Values(
        CasSaisie{"pointAvecEspaces", 522, 1, {"2 ; -3"}, Tverdict::exact},
        CasSaisie{"pointInverse", 522, 1, {"-3;2"}, Tverdict::faux},
        CasSaisie{"pointSurLAxe", 522, 3, {"5;0"}, Tverdict::exact},
        CasSaisie{"milieuDecimal", 539, 3, {"-1,5;0,5"}, Tverdict::exact},
        CasSaisie{"milieuSansMoitie", 539, 3, {"-1;0"}, Tverdict::faux},
        CasSaisie{"distanceRacine", 544, 2, {"rac(29)"}, Tverdict::exact},
        CasSaisie{"distanceEntiere", 544, 1, {"5"}, Tverdict::exact},
        CasSaisie{"distanceCarreOublie", 544, 2, {"29"}, Tverdict::faux},
        CasSaisie{"parallelogrammeABDC", 533, 1, {"6;2", "6;2", "ABDC"}, Tverdict::exact},
        CasSaisie{"parallelogrammeDCAB", 533, 1, {"6;2", "6;2", "DCAB"}, Tverdict::exact},
        CasSaisie{"parallelogrammeCroise", 533, 1, {"6;2", "6;2", "ABCD"}, Tverdict::faux},
        CasSaisie{"natureNonRectangle", 546, 2, {"5;6;5", "O", "N"}, Tverdict::exact}),
    [](const testing::TestParamInfo<CasSaisie>& info) { return std::string(info.param.nom); });

// ---- 522 : les projections de A sur les axes dans la solution ----

class LecturePoint : public ExercicesEssai,
                     public testing::WithParamInterface<std::pair<int, std::size_t>> {};

// The same wrong "7;7" is sent three times before BoutonSolutionClick, and the test counts only
// the objects added between launch and solution.
TEST_P(LecturePoint, ProjectionsSeulementHorsDesAxes) {
    const auto [question, ajoutes] = GetParam();
    lancer(522, question);
    // Taken right after lancer, so the difference counts the objects added by the three answers
    // and by the solution together.
    const std::size_t avant = d.zoneFigure->objets.size();
    repondre({"7;7"});
    repondre({"7;7"});
    repondre({"7;7"});
    BoutonSolutionClick(d);
    // The subtraction is done on std::size_t, so a figure that lost objects would wrap to a huge
    // value and fail the check rather than give a negative number.
    EXPECT_EQ(d.zoneFigure->objets.size() - avant, ajoutes);
}

// Questions 1 et 5 : deux points cachés et deux segments ; 3 et 4 : A est sur un axe.
INSTANTIATE_TEST_SUITE_P(Chapitre13, LecturePoint,
                         testing::Values(std::pair<int, std::size_t>{1, 4},
                                         std::pair<int, std::size_t>{3, 0},
                                         std::pair<int, std::size_t>{4, 0},
                                         std::pair<int, std::size_t>{5, 4}));

// Le repère du chapitre, sur repereOIJ d'étendue 16 : les nœuds de −7 à 7 où se placent les
// points, et le nom d'un point en (7 ; 7), restent dans la figure.
TEST_F(ExercicesEssai, RepereDuChapitreDeMoinsHuitAHuit) {
    // The repère fits 16 units into the shorter side. For example, with a 640 × 800 zone, echelle
    // is 40 and each node from -7 to 7 must stay more than 20 pixels inside the edges.
    lancer(552, 1);
    const TzoneAffichage& z = *d.zoneFigure;
    EXPECT_DOUBLE_EQ(z.echelle * 16, std::min(z.largeur, z.hauteur));
    EXPECT_GT(xEcran(z, -7), z.echelle / 2);
    EXPECT_LT(xEcran(z, 7), z.largeur - z.echelle / 2);
    // y = 7 is checked against the top and y = -7 against the bottom, since screen ordinates grow
    // downward here.
    EXPECT_GT(yEcran(z, 7), z.echelle / 2);
    EXPECT_LT(yEcran(z, -7), z.hauteur - z.echelle / 2);
}

// Un vecteur [AB] tracé dans le repère : avec les noms posés à leur décalage habituel, le
// trait barre O, J ou le nom d'un de ses bouts ; une fois dégagés, aucun nom n'est barré,
// ne touche une marque ni un autre nom.
struct CasDegager {
    // a and b are the integer grid ends of the traced segment, given to degagerEtiquettes in the
    // same order as the names "A" and "B".
    const char* nom;
    exo5ch13::PointEntier a, b;
};

class DegagerCh13 : public ExercicesEssai, public testing::WithParamInterface<CasDegager> {};

TEST_P(DegagerCh13, AucunNomBarre) {
    const CasDegager& c = GetParam();
    lancer(522, 1);
    TzoneAffichage& z = *d.zoneFigure;
    // A is the exercise's own point moved with placerPoint; B is created here, so both ends carry
    // a name the check can read.
    placerPoint(z, "A", static_cast<double>(c.a.x), static_cast<double>(c.a.y));
    pointEtiquete(z, "B", couleurs::noir, static_cast<double>(c.b.x), static_cast<double>(c.b.y),
                  0.3, 0.2);
    segment(z, "A", "B", couleurs::bleu, 1, 2);
    // Turns every readability failure into an "objet : regle" line; the empty string means that
    // nothing was reported.
    const auto lire = [&] {
        std::string lu;
        for (const TmanquementLisibilite& m : verifierLisibilite(z)) {
            lu += m.objet + " : " + m.regle + "\n";
        }
        return lu;
    };
    // A precondition of the case: if nothing is reported before degagerEtiquettes, the final empty
    // result would prove nothing.
    EXPECT_FALSE(lire().empty()) << "le cas ne montre aucun nom barré avant le dégagement";
    exo5ch13::degagerEtiquettes(z, {c.a, c.b}, {"A", "B"});
    EXPECT_EQ(lire(), "");
}

// Each case makes the blue segment cross a different obstacle: O, the name of J, or the name of
// one of its own ends.
INSTANTIATE_TEST_SUITE_P(Ch13, DegagerCh13,
                         testing::Values(CasDegager{"par_o", {-3, -2}, {2, 1}},
                                         CasDegager{"a_gauche_de_j", {-4, 3}, {3, -1}},
                                         CasDegager{"bout_descendant", {-5, 2}, {1, -4}},
                                         CasDegager{"o_et_bout", {-4, 2}, {2, -2}}),
                         [](const testing::TestParamInfo<CasDegager>& i) {
                             return std::string(i.param.nom);
                         });

// Un point que l'élève déplace emmène [AB] avec lui : les noms de O, I et J suivent le segment
// tel qu'il est tracé, et non celui des places cibles (527 q2 : A un carreau à droite de sa
// place faisait passer [AB] sur le nom de O).
struct CasTraceDeplace {
    // points lists only the points moved after lancer; the others keep their launch places.
    const char* nom;
    int index;
    int question;
    std::vector<Place> points;
};

class TraceDeplaceCh13 : public ExercicesEssai,
                         public testing::WithParamInterface<CasTraceDeplace> {};

// Unlike DegagerCh13, nothing is called after the move: the figure must already be readable once
// placerPoint has redrawn [AB].
TEST_P(TraceDeplaceCh13, AucunNomBarre) {
    const CasTraceDeplace& c = GetParam();
    lancer(c.index, c.question);
    TzoneAffichage& z = *d.zoneFigure;
    for (const Place& p : c.points) {
        placerPoint(z, p.nom, p.x, p.y);
    }
    std::string lu;
    for (const TmanquementLisibilite& m : verifierLisibilite(z)) {
        lu += m.objet + " : " + m.regle + "\n";
    }
    EXPECT_EQ(lu, "");
}

// a_decale_sur_o puts A at (2 ; -4), one square to the right of a_a_sa_place at (1 ; -4), with B
// unchanged.
INSTANTIATE_TEST_SUITE_P(
    Ch13, TraceDeplaceCh13,
    testing::Values(CasTraceDeplace{"a_decale_sur_o", 527, 2, {{"A", 2, -4}, {"B", -2, 3}}},
                    CasTraceDeplace{"a_a_sa_place", 527, 2, {{"A", 1, -4}, {"B", -2, 3}}},
                    CasTraceDeplace{"extremite_sous_o", 528, 1, {{"B", 1, -1}}},
                    CasTraceDeplace{"origine_sur_l_axe", 529, 2, {{"A", 2, 0}}},
                    CasTraceDeplace{"origine_au_dessus_de_i", 529, 2, {{"A", 1, 2}}}),
    [](const testing::TestParamInfo<CasTraceDeplace>& i) { return std::string(i.param.nom); });

// ---- Les écritures et le contrôle du triangle, hors de toute figure ----

TEST(CoordonneesCh13, RacinesEcrites) {
    using exo5ch13::racineAttendue;
    // A perfect square is written as its integer root, otherwise as "rac(n)"; 0 and 1 count as
    // squares and give "0" and "1".
    EXPECT_EQ(racineAttendue(25), "5");
    EXPECT_EQ(racineAttendue(34), "rac(34)");
    EXPECT_EQ(racineAttendue(0), "0");
    EXPECT_EQ(racineAttendue(1), "1");
    // Written with the $4 marks around the radicand, followed by the root when it is an integer.
    EXPECT_EQ(exo5ch13::racineEcrite(100), "$4100$4 = 10");
    // A negative number is put in brackets after the minus sign, and carreEcrit brackets a
    // negative base before the ².
    EXPECT_EQ(exo5ch13::moins(-3), "-(-3)");
    EXPECT_EQ(exo5ch13::carreEcrit(-4), "(-4)²");
}

// examinerTriangle returns an empty refus for a valid triangle, together with the squared side
// lengths computed from the integer coordinates.
TEST(CoordonneesCh13, TriangleDesProblemes) {
    using exo5ch13::examinerTriangle;
    const auto t = examinerTriangle({0, 0}, {2, 1}, {-2, 4});
    EXPECT_EQ(t.refus, "");
    EXPECT_EQ(t.ab2, 5);
    EXPECT_EQ(t.ac2, 20);
    EXPECT_EQ(t.bc2, 25);
    // Deux sommets confondus : alignés, pas de division.
    EXPECT_EQ(examinerTriangle({1, 1}, {1, 1}, {3, 2}).refus,
              "Les points A, B et C ne forment pas un triangle.");
}

} // namespace
