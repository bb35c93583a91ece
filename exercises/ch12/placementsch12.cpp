/*
 * Holds the grid data for every chapter 12 exercise drawn on a figure, and looks it up by index
 * through exercicePlacement. Each QuestionPlacement lists fixed and hidden points, a chain of
 * Construction steps that computes the expected positions, the movable points with their starting
 * places, the construction names listed against those points, the strokes to draw and the solution
 * text. Small constexpr helpers build the Construction and TraceFigure records, and local macros
 * stamp out families of questions that differ only in coordinates. The placements table ties each
 * question table to its exercise index, with extra settings for 474, 477, 480 and 509.
 */
#include "exercises/ch12/placementsch12.h"

#include "exercises/ch12/exo5ch12.h"

#include <iterator>

namespace exo5ch12 {

namespace {

// Builds the image of m under the point symmetry about o, that is 2o - m. The fifth slot is null
// because a centre needs only one point, whereas axe, mediatriceDe and translation each take two.
constexpr Construction centre(const char* nom, const char* m, const char* o) {
    return {Construit::symetrieCentrale, nom, m, o, nullptr};
}
// Reflects m across the line through a and b. With the hidden points of 474's first question,
// a3(-1;1) and a4(3;1), the axis is y = 1, so A(4;-2) goes to (4;4).
constexpr Construction axe(const char* nom, const char* m, const char* a, const char* b) {
    return {Construit::symetrieAxe, nom, m, a, b};
}
// Reflects across the perpendicular bisector of [ab], not across the line (ab) itself, so it can
// be used when only a point and its image are known.
constexpr Construction mediatriceDe(const char* nom, const char* m, const char* a, const char* b) {
    return {Construit::symetrieMediatrice, nom, m, a, b};
}
// L'image de m par la translation de vecteur ab.
constexpr Construction translation(const char* nom, const char* m, const char* a, const char* b) {
    return {Construit::translation, nom, m, a, b};
}
// Builds the midpoint of [ab]. The m slot holds a and the last slot is null. It is used to reach a
// centre, such as I0 in 486, or a point asked for as a midpoint, as in 493, 512, 513 and 516.
constexpr Construction milieuDe(const char* nom, const char* a, const char* b) {
    return {Construit::milieu, nom, a, b, nullptr};
}
// The default tint is black. Where an answer vector involves a movable point, it is traced blue so
// it can be told apart from the given vectors.
constexpr TraceFigure vecteur(const char* a, const char* b, Teinte t = Teinte::noir) {
    return {Trace::vecteur, a, b, t, nullptr};
}
// Segments record two point names, so a segment touching a movable point, as in 486 and 487,
// depends on where that point currently is.
constexpr TraceFigure segmentDe(const char* a, const char* b, Teinte t = Teinte::noir) {
    return {Trace::segment, a, b, t, nullptr};
}
// The vertices are passed as one space-separated string in the first point slot and the name goes
// in the last slot, unlike vecteur and segmentDe, which leave the last slot null.
constexpr TraceFigure polygoneDe(const char* nom, const char* sommets, Teinte t) {
    return {Trace::polygone, sommets, nullptr, t, nom};
}

// Les places de départ des images A', B', C', D' des exercices d'images.
constexpr PointGrille imagesDepart[] = {{"A'", -5, -9, -1, -1.2},
                                        {"B'", -4, -9, -1, -1.2},
                                        {"C'", -3, -9, -1, -1.2},
                                        {"D'", -2, -9, -1, -1.2}};

// Expands to the four starting places, so the aPlacer list of each image question in 474, 477 and
// 480 names them without repeating them; all those questions start A' to D' at the same four
// spots.
#define IMAGES_DEPART imagesDepart[0], imagesDepart[1], imagesDepart[2], imagesDepart[3]

// ---------------------------------------------------------------------------------------
// 474 : images par la symétrie d'axe D = (a3 a4).

constexpr LigneTexte solutionAxiale[] = {
    {2.5, "$~D est bien la médiatrice des segments [AA'], [BB'], [CC'] et [DD']."}};

// The axis comes only from the hidden points a3 and a4. The position of the $~D label is set
// separately in each question's etiquettes, so moving a3 or a4 means moving that label as well.
// The cibles A1 to D1 are listed in the same order as A' to D'.
constexpr QuestionPlacement symetriesAxiales[] = {
    {.fixes = {{"A", 4, -2}, {"B", 1, 6}, {"C", -4, 5}, {"D", 8, 3}},
     .caches = {{"a3", -1, 1}, {"a4", 3, 1}},
     .constructions = {axe("A1", "A", "a3", "a4"), axe("B1", "B", "a3", "a4"),
                       axe("C1", "C", "a3", "a4"), axe("D1", "D", "a3", "a4")},
     .aPlacer = {IMAGES_DEPART},
     .cibles = {"A1", "B1", "C1", "D1"},
     .solution = {solutionAxiale[0]},
     .etiquettes = {{"$~D", -9, 0.8}}},
    {.fixes = {{"A", 4, -2}, {"B", -2, -6}, {"C", -4, 5}, {"D", 8, 3}},
     .caches = {{"a3", 1, 0}, {"a4", 1, 5}},
     .constructions = {axe("A1", "A", "a3", "a4"), axe("B1", "B", "a3", "a4"),
                       axe("C1", "C", "a3", "a4"), axe("D1", "D", "a3", "a4")},
     .aPlacer = {IMAGES_DEPART},
     .cibles = {"A1", "B1", "C1", "D1"},
     .solution = {solutionAxiale[0]},
     .etiquettes = {{"$~D", 1.2, 9}}},
    {.fixes = {{"A", 4, -2}, {"B", 1, 6}, {"C", 0, -8}, {"D", 8, 3}},
     .caches = {{"a3", 0, -2}, {"a4", 3, 1}},
     .constructions = {axe("A1", "A", "a3", "a4"), axe("B1", "B", "a3", "a4"),
                       axe("C1", "C", "a3", "a4"), axe("D1", "D", "a3", "a4")},
     .aPlacer = {IMAGES_DEPART},
     .cibles = {"A1", "B1", "C1", "D1"},
     .solution = {solutionAxiale[0]},
     .etiquettes = {{"$~D", 8.5, 8.5}}},
    {.fixes = {{"A", 5, 2}, {"B", -3, -2}, {"C", 2, 7}, {"D", -6, 3}},
     .caches = {{"a3", 0, 1}, {"a4", 1, 0}},
     .constructions = {axe("A1", "A", "a3", "a4"), axe("B1", "B", "a3", "a4"),
                       axe("C1", "C", "a3", "a4"), axe("D1", "D", "a3", "a4")},
     .aPlacer = {IMAGES_DEPART},
     .cibles = {"A1", "B1", "C1", "D1"},
     .solution = {solutionAxiale[0]},
     .etiquettes = {{"$~D", 8.5, -7}}},
};

// ---------------------------------------------------------------------------------------
// 477 : images par la symétrie de centre O.

constexpr LigneTexte solutionCentrale[] = {
    {2.5, "O est bien le milieu des segments [AA'], [BB'], [CC'] et [DD']."}};

// O is an ordinary fixed point here, and each image is 2O - M. In the first question, A(4;-2) with
// O(1;0) goes to (-2;2) and D(7;3) goes to (-5;-3).
constexpr QuestionPlacement symetriesCentrales[] = {
    {.fixes = {{"A", 4, -2}, {"B", 1, 6}, {"C", -4, 5}, {"D", 7, 3}, {"O", 1, 0}},
     .constructions = {centre("A1", "A", "O"), centre("B1", "B", "O"), centre("C1", "C", "O"),
                       centre("D1", "D", "O")},
     .aPlacer = {IMAGES_DEPART},
     .cibles = {"A1", "B1", "C1", "D1"},
     .solution = {solutionCentrale[0]}},
    {.fixes = {{"A", 3, 4}, {"B", -5, 6}, {"C", 2, -3}, {"D", -6, -2}, {"O", -1, 1}},
     .constructions = {centre("A1", "A", "O"), centre("B1", "B", "O"), centre("C1", "C", "O"),
                       centre("D1", "D", "O")},
     .aPlacer = {IMAGES_DEPART},
     .cibles = {"A1", "B1", "C1", "D1"},
     .solution = {solutionCentrale[0]}},
    {.fixes = {{"A", 5, 1}, {"B", -2, 4}, {"C", -7, -3}, {"D", 3, -6}, {"O", 0, -1}},
     .constructions = {centre("A1", "A", "O"), centre("B1", "B", "O"), centre("C1", "C", "O"),
                       centre("D1", "D", "O")},
     .aPlacer = {IMAGES_DEPART},
     .cibles = {"A1", "B1", "C1", "D1"},
     .solution = {solutionCentrale[0]}},
};

// ---------------------------------------------------------------------------------------
// 480 : images par la translation qui transforme O en O'.

constexpr LigneTexte solutionTranslation[] = {
    {2.5, "L'image M' d'un point M est telle que $5MM'$1 = $5OO'$1 (même direction, même sens et"},
    {3.7, "même longueur)\u00A0: $5AA'$1 = $5BB'$1 = $5CC'$1 = $5DD'$1 = $5OO'$1."}};

// Each argument slot receives one P(x, y) pair, which becomes x, y inside the point braces after
// substitution. In the first row, O(-3;-2) to O'(1;1) is the vector (4;3), so A(-6;2) must be
// placed at (-2;5) and B(0;-5) at (4;-2).
#define TRANSLATION_OO(A, B, C, D, O, O2)                                                          \
    {                                                                                              \
        .fixes = {{"A", A}, {"B", B}, {"C", C}, {"D", D}, {"O", O}, {"O'", O2}},                   \
        .constructions = {translation("A1", "A", "O", "O'"), translation("B1", "B", "O", "O'"),    \
                          translation("C1", "C", "O", "O'"), translation("D1", "D", "O", "O'")},   \
        .aPlacer = {IMAGES_DEPART}, .cibles = {"A1", "B1", "C1", "D1"},                            \
        .traces = {vecteur("O", "O'")}, .solution = {                                              \
            solutionTranslation[0],                                                                \
            solutionTranslation[1]                                                                 \
        }                                                                                          \
    }
// P keeps a coordinate pair together as one macro argument, because the comma inside its
// parentheses does not split arguments; the pair turns back into x, y in the expansion. It is
// undefined after each family and redefined before the next.
#define P(x, y) x, y

constexpr QuestionPlacement translations[] = {
    TRANSLATION_OO(P(-6, 2), P(0, -5), P(3, 4), P(-8, -6), P(-3, -2), P(1, 1)),
    TRANSLATION_OO(P(6, 5), P(0, -2), P(4, -6), P(-2, 7), P(2, 3), P(-3, 1)),
    TRANSLATION_OO(P(3, 6), P(-5, 2), P(6, 1), P(-7, 7), P(-1, 4), P(-1, -2)),
    TRANSLATION_OO(P(-6, 3), P(-3, -4), P(1, 5), P(-8, -2), P(0, 0), P(5, -1)),
};

#undef TRANSLATION_OO
#undef P

// ---------------------------------------------------------------------------------------
// 486 et 487 : rendre possible une symétrie ou une translation.

constexpr QuestionPlacement symetrieEtTranslation[] = {
    {.enonce = {{2, "Placer D pour que le triangle DFG soit l'image du triangle ABC"},
                {3.2, "par une translation, et E pour que le triangle EFG soit l'image"},
                {4.4, "du triangle ABC par une symétrie centrale."}},
     .fixes = {{"A", -5, 1}, {"B", -2, 4}, {"C", -1, 0}, {"F", 3, 1, 0.3, 0.3}, {"G", 4, -3}},
     .constructions = {translation("D0", "A", "B", "F"), milieuDe("I0", "C", "F"),
                       centre("E0", "A", "I0")},
     .aPlacer = {{"D", 5, -6}, {"E", 6, -6}},
     .cibles = {"D0", "E0"},
     .traces = {polygoneDe("PABC", "A B C", Teinte::vert), segmentDe("F", "G", Teinte::rouge),
                segmentDe("D", "F", Teinte::bleu), segmentDe("D", "G", Teinte::bleu),
                segmentDe("E", "F", Teinte::bleu), segmentDe("E", "G", Teinte::bleu)},
     .solution = {{2.5, "La translation qui transforme B en F transforme C en G car "
                        "$5BF$1 = $5CG$1\u00A0;"},
                  {3.7, "elle transforme A en D\u00A0: $5AD$1 = $5BF$1."},
                  {5, "La symétrie de centre I, milieu de [CF] et de [BG], transforme C en F "
                      "et B en G\u00A0;"},
                  {6.2, "elle transforme A en E\u00A0: I est le milieu de [AE]."}}},
};

// Both questions fix A, B, C, E and F and ask for G, the image of C. The second uses mediatriceDe
// of [AE] because no axis points are given: A(-6;-2) and E(6;-2) give x = 0, B(-2;-1) indeed maps
// to F(2;-1), and C(-4;3) must go to (4;3).
constexpr QuestionPlacement rendreTranslation[] = {
    {.enonce = {{2, "Placer le point bleu pour que la figure rouge soit l'image"},
                {3.2, "de la figure verte par une translation."}},
     .fixes = {{"A", -6, -2}, {"B", -2, -1}, {"C", -4, 2}, {"E", 1, -4}, {"F", 5, -3}},
     .constructions = {translation("G0", "C", "A", "E")},
     .aPlacer = {{"G", 5, 5}},
     .cibles = {"G0"},
     .traces = {polygoneDe("PABC", "A B C", Teinte::vert), segmentDe("E", "F", Teinte::rouge),
                segmentDe("F", "G", Teinte::rouge), segmentDe("G", "E", Teinte::rouge)},
     .solution = {{2.5, "La translation qui transforme A en E transforme B en F car "
                        "$5AE$1 = $5BF$1."},
                  {3.7, "Le point bleu G est l'image de C\u00A0: $5CG$1 = $5AE$1."}}},
    {.enonce = {{2, "Placer le point bleu pour que la figure rouge soit l'image"},
                {3.2, "de la figure verte par une symétrie axiale."}},
     .fixes = {{"A", -6, -2}, {"B", -2, -1}, {"C", -4, 3}, {"E", 6, -2}, {"F", 2, -1}},
     .constructions = {mediatriceDe("G0", "C", "A", "E")},
     .aPlacer = {{"G", 2, 6}},
     .cibles = {"G0"},
     .traces = {polygoneDe("PABC", "A B C", Teinte::vert), segmentDe("E", "F", Teinte::rouge),
                segmentDe("F", "G", Teinte::rouge), segmentDe("G", "E", Teinte::rouge)},
     .solution = {{2.5, "La médiatrice de [AE] est aussi celle de [BF]\u00A0: c'est l'axe de "
                        "la symétrie."},
                  {3.7, "Le point bleu G est le symétrique de C par rapport à cet axe."}}},
};

// ---------------------------------------------------------------------------------------
// 490 et 491 : vecteurs égaux, translation définie par un vecteur.

constexpr QuestionPlacement vecteursEgaux[] = {
    {.enonce = {{2, "Placer le point D de façon à avoir : $5AB$1 = $5CD$1"}},
     .fixes = {{"A", -5, 3}, {"B", -1, 5}, {"C", 1, -2}},
     .constructions = {translation("X0", "C", "A", "B")},
     .aPlacer = {{"D", 6, -6}},
     .cibles = {"X0"},
     .traces = {vecteur("A", "B"), vecteur("C", "D", Teinte::bleu)},
     .solution = {{2.5, "$5AB$1 = $5CD$1\u00A0: ABDC est un parallélogramme."}},
     .interdit = "C",
     .messageInterdit = "Le vecteur $5CD$1 est nul\u00A0: il n'a pas de direction."},
    {.enonce = {{2, "Placer le point D de façon à avoir : $5AB$1 = $5DC$1"}},
     .fixes = {{"A", -4, -3}, {"B", -6, 1}, {"C", 2, 2}},
     .constructions = {translation("X0", "C", "B", "A")},
     .aPlacer = {{"D", 6, -6}},
     .cibles = {"X0"},
     .traces = {vecteur("A", "B"), vecteur("D", "C", Teinte::bleu)},
     .solution = {{2.5, "$5AB$1 = $5DC$1\u00A0: ABCD est un parallélogramme."}},
     .interdit = "C",
     .messageInterdit = "Le vecteur $5DC$1 est nul\u00A0: il n'a pas de direction."},
    {.enonce = {{2, "Placer le point E de façon à avoir : $5EA$1 = $5BC$1"}},
     .fixes = {{"A", 3, -1}, {"B", -2, 3}, {"C", -3, -4}},
     .constructions = {translation("X0", "A", "C", "B")},
     .aPlacer = {{"E", 6, -6}},
     .cibles = {"X0"},
     .traces = {vecteur("B", "C"), vecteur("E", "A", Teinte::bleu)},
     .solution = {{2.5, "$5EA$1 = $5BC$1\u00A0: EACB est un parallélogramme."}},
     .interdit = "A",
     .messageInterdit = "Le vecteur $5EA$1 est nul\u00A0: il n'a pas de direction."},
    {.enonce = {{2, "Placer le point M de façon à avoir : $5BM$1 = $5CA$1"}},
     .fixes = {{"A", -3, -5}, {"B", 2, -3}, {"C", -5, -3}},
     .constructions = {translation("X0", "B", "C", "A")},
     .aPlacer = {{"M", 6, 6}},
     .cibles = {"X0"},
     .traces = {vecteur("C", "A"), vecteur("B", "M", Teinte::bleu)},
     .solution = {{2.5, "$5BM$1 = $5CA$1\u00A0: BMAC est un parallélogramme."}},
     .interdit = "B",
     .messageInterdit = "Le vecteur $5BM$1 est nul\u00A0: il n'a pas de direction."},
    {.enonce = {{2, "Placer le point K de façon à avoir : $5KC$1 = $5AB$1"}},
     .fixes = {{"A", 1, 4}, {"B", 5, 2}, {"C", -1, -2}},
     .constructions = {translation("X0", "C", "B", "A")},
     .aPlacer = {{"K", 6, -6}},
     .cibles = {"X0"},
     .traces = {vecteur("A", "B"), vecteur("K", "C", Teinte::bleu)},
     .solution = {{2.5, "$5KC$1 = $5AB$1\u00A0: KCBA est un parallélogramme."}},
     .interdit = "C",
     .messageInterdit = "Le vecteur $5KC$1 est nul\u00A0: il n'a pas de direction."},
};

// These two statements are passed to VECTEUR_AB, which copies exactly their first two lines, so
// each must keep two lines.
constexpr LigneTexte enonceImageDeC[] = {{2, "Placer le point D de façon qu'il soit l'image"},
                                         {3, "de C par la translation de vecteur $5AB$1."}};
constexpr LigneTexte enonceAntecedentDeC[] = {{2, "Placer le point D de façon que C soit l'image"},
                                              {3, "de D par la translation de vecteur $5AB$1."}};

// SENS is the whole construction for D0: translation of C by A to B for the image case (C + AB),
// and by B to A for the antecedent case (C - AB). In the first row, A(-5;-1), B(-2;3) and C(1;-4)
// give AB = (3;4), so D goes to (4;0). C is the interdit point because D placed on C makes the
// vector CD null.
#define VECTEUR_AB(ENONCE, A, B, C, SENS, SOLUTION)                                                \
    {                                                                                              \
        .enonce = {ENONCE[0], ENONCE[1]}, .fixes = {{"A", A}, {"B", B}, {"C", C}},                 \
        .constructions = {SENS}, .aPlacer = {{"D", 6, -6}}, .cibles = {"D0"},                      \
        .traces = {vecteur("A", "B")}, .solution = {{2.5, SOLUTION}}, .interdit = "C",             \
        .messageInterdit = "D est confondu avec C\u00A0: le vecteur $5CD$1 est nul."               \
    }
// Redefined after the #undef that follows translations, and undefined again just after
// translationsVecteur.
#define P(x, y) x, y

constexpr QuestionPlacement translationsVecteur[] = {
    VECTEUR_AB(enonceImageDeC, P(-5, -1), P(-2, 3), P(1, -4), translation("D0", "C", "A", "B"),
               "$5CD$1 = $5AB$1\u00A0: ABDC est un parallélogramme."),
    VECTEUR_AB(enonceAntecedentDeC, P(-4, 4), P(1, 2), P(3, -2), translation("D0", "C", "B", "A"),
               "$5DC$1 = $5AB$1\u00A0: ABCD est un parallélogramme."),
    VECTEUR_AB(enonceImageDeC, P(2, 5), P(-3, 4), P(4, -1), translation("D0", "C", "A", "B"),
               "$5CD$1 = $5AB$1\u00A0: ABDC est un parallélogramme."),
    VECTEUR_AB(enonceAntecedentDeC, P(-6, -4), P(-3, -6), P(-1, 3),
               translation("D0", "C", "B", "A"),
               "$5DC$1 = $5AB$1\u00A0: ABCD est un parallélogramme."),
    VECTEUR_AB(enonceImageDeC, P(0, -6), P(2, 0), P(-5, -3), translation("D0", "C", "A", "B"),
               "$5CD$1 = $5AB$1\u00A0: ABDC est un parallélogramme."),
};

#undef VECTEUR_AB
#undef P

// ---------------------------------------------------------------------------------------
// 493, 494, 495 : vecteurs et parallélogrammes.

constexpr QuestionPlacement parallelogramme1[] = {
    {.enonce = {{2, "Le point D, non visible, est tel que  $5AB$1 = $5DC$1."},
                {3.2, "Placer le point E au milieu de [DB]."}},
     .fixes = {{"A", -5, -2}, {"B", 1, -4, 0.3, -0.8}, {"C", 3, 2, 0.3, 0.3}},
     .constructions = {translation("D0", "C", "B", "A"), milieuDe("E0", "D0", "B")},
     .aPlacer = {{"E", 6, -6}},
     .cibles = {"E0"},
     .traces = {vecteur("A", "B")},
     .solution = {{2.5, "$5AB$1 = $5DC$1 donc ABCD est un parallélogramme."},
                  {3.7, "Ses diagonales [AC] et [DB] ont le même milieu\u00A0: E est le milieu "
                        "de [AC]."}}},
};

// C and D are neither fixed nor built: E depends only on B and A, with E = 2A - B = (5;-2),
// because the diagonals of the parallelogram BDEC meet at A.
constexpr QuestionPlacement parallelogramme2[] = {
    {.enonce = {{2, "Les points C et D, non visibles, sont"},
                {3.2, "tels que  A est le milieu de [CD]."},
                {4.4, "Placer le point E tel que $5CE$1 = $5BD$1."}},
     .fixes = {{"A", 1, 1}, {"B", -3, 4}},
     .constructions = {centre("E0", "B", "A")},
     .aPlacer = {{"E", 6, -6}},
     .cibles = {"E0"},
     .solution = {{2.5, "$5CE$1 = $5BD$1 donc BDEC est un parallélogramme."},
                  {3.7, "Ses diagonales [BE] et [DC] ont le même milieu A\u00A0:"},
                  {4.9, "E est le symétrique de B par rapport à A."}}},
};

// D0 must come before E0, which uses it as the end of its vector. D0 = 2B - C = (4;-4), then E0 =
// C + AD0 = (-2;4) + (8;-1) = (6;3), which also equals 2B - A, as the solution text states.
constexpr QuestionPlacement parallelogramme3[] = {
    {.enonce = {{2, "Le point D, non visible, est tel que $5CB$1 = $5BD$1."},
                {3.2, "Placer le point E pour qu'il soit l'image de C"},
                {4.4, "par la translation de vecteur $5AD$1."}},
     .fixes = {{"A", -4, -3}, {"B", 1, 0}, {"C", -2, 4}},
     .constructions = {centre("D0", "C", "B"), translation("E0", "C", "A", "D0")},
     .aPlacer = {{"E", -6, 6}},
     .cibles = {"E0"},
     .solution = {{2.5, "$5CB$1 = $5BD$1 donc B est le milieu de [CD]."},
                  {3.7, "$5CE$1 = $5AD$1 donc ACED est un parallélogramme\u00A0: ses "
                        "diagonales [AE] et [CD]"},
                  {4.9, "ont le même milieu B, et E est le symétrique de A par rapport à B."}}},
};

// ---------------------------------------------------------------------------------------
// 497 : composer deux translations ; le champ nomme la translation composée.

constexpr QuestionPlacement composees[] = {
    {.enonce = {{2, "Placer la figure F$21$1 image de F par la translation de vecteur $5AB$1,"},
                {3.2, "puis la figure F$22$1 image de F$21$1 par la translation de vecteur "
                      "$5CD$1."},
                {4.4, "F$22$1 est l'image de F par la translation de vecteur $5....$1"}},
     .fixes = {{"A", -6, 6},
               {"B", -3, 4},
               {"C", 2, 6},
               {"D", 3, 3},
               {"E", -2, 1},
               {"R", -6, -1, -0.9, -0.8},
               {"S", -4, -1, 0.3, -0.8},
               {"T", -6, 2}},
     .constructions = {translation("R10", "R", "A", "B"), translation("S10", "S", "A", "B"),
                       translation("T10", "T", "A", "B"), translation("R20", "R10", "C", "D"),
                       translation("S20", "S10", "C", "D"), translation("T20", "T10", "C", "D")},
     .aPlacer =
         {{"R1", 3, -1}, {"S1", 4, -1}, {"T1", 5, -1}, {"R2", 3, 1}, {"S2", 4, 1}, {"T2", 5, 1}},
     .cibles = {"R10", "S10", "T10", "R20", "S20", "T20"},
     .traces = {vecteur("A", "B"), vecteur("C", "D"), polygoneDe("PF", "R S T", Teinte::vert),
                polygoneDe("PF1", "R1 S1 T1", Teinte::bleu),
                polygoneDe("PF2", "R2 S2 T2", Teinte::bleu)},
     .solution = {{2.5, "Les sommets de F$21$1 sont les images de ceux de F par la translation "
                        "de vecteur $5AB$1,"},
                  {3.7, "ceux de F$22$1 les images de ceux de F$21$1 par la translation de "
                        "vecteur $5CD$1."},
                  {4.9, "Sur le quadrillage, $5CD$1 = $5BE$1 (1 carreau vers la droite, 3 vers "
                        "le bas)\u00A0; d'après la relation"},
                  {6.1, "de Chasles, $5AB$1 + $5CD$1 = $5AB$1 + $5BE$1 = $5AE$1\u00A0: F$22$1 est "
                        "l'image de F par la translation de vecteur $5AE$1."}},
     .etiquettes = {{"F", -5.6, -0.2}}},
};

// ---------------------------------------------------------------------------------------
// 499 à 503 : sommes de vecteurs.

constexpr QuestionPlacement boutABout[] = {
    {.enonce = {{2, "Placer E tel que $5DE$1 = $5AB$1 + $5BC$1."},
                {3.2, "On pourra déplacer les points rouges"},
                {4.4, "pour faciliter la construction."}},
     .fixes = {{"A", -6, 1}, {"B", -2, 4}, {"C", 1, 2, 0.3, 0.3}, {"D", -3, -4}},
     .constructions = {translation("E0", "D", "A", "C")},
     .aPlacer = {{"E", 6, -6}},
     .cibles = {"E0"},
     .aides = {{"R", 5, 6}, {"S", 6, 6}},
     .traces = {vecteur("A", "B"), vecteur("B", "C"), vecteur("D", "E", Teinte::bleu)},
     .solution = {{2.5, "D'après la relation de Chasles, $5AB$1 + $5BC$1 = $5AC$1."},
                  {3.7, "On place E tel que $5DE$1 = $5AC$1\u00A0: ACED est un "
                        "parallélogramme."}},
     .interdit = "D",
     .messageInterdit = "E est confondu avec D\u00A0: le vecteur $5DE$1 est nul."},
};

// E0 = B + AC = (2;-1) + (2;5) = (4;4), the fourth vertex of ABEC. Placing E on A is singled out
// by interdit, because the vector AE would then be null.
constexpr QuestionPlacement memeOrigine[] = {
    {.enonce = {{2, "Placer E tel que $5AE$1 = $5AB$1 + $5AC$1."}},
     .fixes = {{"A", -3, -2}, {"B", 2, -1, 0.3, -0.8}, {"C", -1, 3}},
     .constructions = {translation("E0", "B", "A", "C")},
     .aPlacer = {{"E", 6, -6}},
     .cibles = {"E0"},
     .traces = {vecteur("A", "B"), vecteur("A", "C"), vecteur("A", "E", Teinte::bleu)},
     .solution = {{2.5, "$5AE$1 = $5AB$1 + $5AC$1 quand ABEC est un parallélogramme\u00A0:"},
                  {3.7, "E est l'image de B par la translation de vecteur $5AC$1."}},
     .interdit = "A",
     .messageInterdit = "E est confondu avec A\u00A0: le vecteur $5AE$1 est nul."},
};

// Builds K0 = E + AB, then F0 = K0 + CD. K is offered as a movable helper in aides, but only F0 is
// a cible. In the first row, AB = (3;2), CD = (4;-1) and E(-1;1) give K0 = (2;3) and F0 = (6;2).
#define DEUX_VECTEURS(A, B, C, D, E)                                                               \
    {                                                                                              \
        .enonce = {{2, "Placer F tel que $5EF$1 = $5AB$1 + $5CD$1."}},                             \
        .fixes = {{"A", A}, {"B", B}, {"C", C}, {"D", D}, {"E", E}},                               \
        .constructions = {translation("K0", "E", "A", "B"), translation("F0", "K0", "C", "D")},    \
        .aPlacer = {{"F", 6, -6}}, .cibles = {"F0"}, .aides = {{"K", 6, 6}},                       \
        .traces = {vecteur("A", "B"), vecteur("C", "D"), vecteur("E", "F", Teinte::bleu)},         \
        .solution = {                                                                              \
            {2.5, "On place K tel que $5EK$1 = $5AB$1, puis F tel que $5KF$1 = $5CD$1."},          \
            {3.7, "D'après la relation de Chasles, $5EF$1 = $5EK$1 + $5KF$1 = $5AB$1 + "          \
                  "$5CD$1."}                                                                       \
        }                                                                                          \
    }
// This definition stays in force through TROIS_VECTEURS and is undefined only after troisVecteurs.
#define P(x, y) x, y

constexpr QuestionPlacement deuxVecteurs[] = {
    DEUX_VECTEURS(P(-6, 4), P(-3, 6), P(-5, -2), P(-1, -3), P(-1, 1)),
    DEUX_VECTEURS(P(-6, -5), P(-2, -4), P(3, 5), P(2, 2), P(-2, 3)),
    DEUX_VECTEURS(P(-5, 5), P(-5, 1), P(2, -6), P(6, -5), P(-3, -1)),
};

// Chains three translations through K0 and L0, with K and L offered as helpers. In the first row,
// AB = (2;1), CD = (3;-2) and EF = (0;-3) starting from G(-5;-2) give K0 = (-3;-1), L0 = (0;-3)
// and H0 = (0;-6).
#define TROIS_VECTEURS(A, B, C, D, E, F, G)                                                        \
    {                                                                                              \
        .enonce = {{2, "Placer H tel que $5GH$1 = $5AB$1 + $5CD$1 + $5EF$1."}},                    \
        .fixes = {{"A", A}, {"B", B}, {"C", C}, {"D", D}, {"E", E}, {"F", F}, {"G", G}},           \
        .constructions = {translation("K0", "G", "A", "B"), translation("L0", "K0", "C", "D"),     \
                          translation("H0", "L0", "E", "F")},                                      \
        .aPlacer = {{"H", 6, -6}}, .cibles = {"H0"}, .aides = {{"K", 5, 6}, {"L", 6, 6}},          \
        .traces = {vecteur("A", "B"), vecteur("C", "D"), vecteur("E", "F"),                        \
                   vecteur("G", "H", Teinte::bleu)},                                               \
        .solution = {                                                                              \
            {2.5, "On place K tel que $5GK$1 = $5AB$1, L tel que $5KL$1 = $5CD$1, puis "           \
                  "H tel que $5LH$1 = $5EF$1."},                                                   \
            {3.7, "D'après la relation de Chasles, $5GH$1 = $5GK$1 + $5KL$1 + $5LH$1 = "          \
                  "$5AB$1 + $5CD$1 + $5EF$1."}                                                     \
        }                                                                                          \
    }

constexpr QuestionPlacement troisVecteurs[] = {
    TROIS_VECTEURS(P(-6, 5), P(-4, 6), P(-2, 6), P(1, 4), P(3, 6), P(3, 3), P(-5, -2)),
    TROIS_VECTEURS(P(-6, -1), P(-6, 3), P(-3, 5), P(1, 5), P(4, 2), P(2, -1), P(-4, -5)),
    TROIS_VECTEURS(P(-6, 6), P(-3, 4), P(2, 6), P(1, 3), P(5, 0), P(7, 3), P(-6, 0)),
};

#undef DEUX_VECTEURS
#undef TROIS_VECTEURS
#undef P

// U0 = B + CD turns the sum into the single vector AU0, and each vertex then moves by it. With CD
// = (2;-3), U0 is (-1;3) and AU0 = (5;-2), so R(-5;1) goes to (0;-1). U0 is neither placed nor
// traced, and the F2 label appears only in etiquettesSolution.
constexpr QuestionPlacement translationSomme[] = {
    {.enonce = {{2, "Placer la figure F$22$1, image de la figure F par la translation"},
                {3.2, "de vecteur $5AB$1 + $5CD$1."}},
     .fixes = {{"A", -6, 5},
               {"B", -3, 6},
               {"C", -6, -2},
               {"D", -4, -5},
               {"R", -5, 1},
               {"S", -2, 2, 0.3, 0.3},
               {"T", -4, 3}},
     .constructions = {translation("U0", "B", "C", "D"), translation("R0", "R", "A", "U0"),
                       translation("S0", "S", "A", "U0"), translation("T0", "T", "A", "U0")},
     .aPlacer = {{"R'", 4, -6}, {"S'", 5, -6}, {"T'", 6, -6}},
     .cibles = {"R0", "S0", "T0"},
     .traces = {vecteur("A", "B"), vecteur("C", "D"), polygoneDe("PF", "R S T", Teinte::vert),
                polygoneDe("PF2", "R' S' T'", Teinte::bleu)},
     .solution = {{2.5, "On place U tel que $5BU$1 = $5CD$1\u00A0: $5AB$1 + $5CD$1 = $5AB$1 + "
                        "$5BU$1 = $5AU$1."},
                  {3.7, "F$22$1 est l'image de F par la translation de vecteur $5AU$1\u00A0: "
                        "$5RR'$1 = $5SS'$1 = $5TT'$1 = $5AU$1."}},
     .etiquettes = {{"F", -4, 1.6}},
     .etiquettesSolution = {{"F$22$1", 2, 0.2}}},
};

// ---------------------------------------------------------------------------------------
// 507 à 513 : compositions de transformations.

constexpr QuestionPlacement avecIntermediaire[] = {
    {.enonce = {{2, "Placer le point N image de M par la symétrie d'axe (AB),"},
                {3.2, "puis le point P image de N par la symétrie de centre C."}},
     .fixes = {{"A", -3, -5}, {"B", -3, 5}, {"C", 2, 1}, {"M", -6, 3}},
     .constructions = {axe("N0", "M", "A", "B"), centre("P0", "N0", "C")},
     .aPlacer = {{"N", 5, -6}, {"P", 6, -6}},
     .cibles = {"N0", "P0"},
     .solution = {{2.5, "(AB) est la médiatrice de [MN], puis C est le milieu de [NP]."}}},
    {.enonce = {{2, "Placer le point N image de M par la translation de vecteur $5CD$1,"},
                {3.2, "puis le point P image de N par la symétrie de centre A."}},
     .fixes = {{"A", 1, 1}, {"C", -6, -6}, {"D", -3, -4}, {"M", -5, 2}},
     .constructions = {translation("N0", "M", "C", "D"), centre("P0", "N0", "A")},
     .aPlacer = {{"N", 5, -6}, {"P", 6, -6}},
     .cibles = {"N0", "P0"},
     .traces = {vecteur("C", "D")},
     .solution = {{2.5, "$5MN$1 = $5CD$1, puis A est le milieu de [NP]."}}},
    {.enonce = {{2, "Placer le point N image de M par la symétrie de centre A,"},
                {3.2, "puis le point P image de N par la translation de vecteur $5BC$1."}},
     .fixes = {{"A", -2, 1}, {"B", 3, 5}, {"C", 5, 2}, {"M", -5, 4}},
     .constructions = {centre("N0", "M", "A"), translation("P0", "N0", "B", "C")},
     .aPlacer = {{"N", 5, -6}, {"P", 6, -6}},
     .cibles = {"N0", "P0"},
     .traces = {vecteur("B", "C")},
     .solution = {{2.5, "A est le milieu de [MN], puis $5NP$1 = $5BC$1."}}},
};

// Only P is placed, and N0 is built but is not a cible. The solution lines write N's coordinates
// out by hand, (5;4), (-3;3) and (1;2), so they must be recomputed whenever a fixed point here
// moves.
constexpr QuestionPlacement sansIntermediaire[] = {
    {.enonce = {{2, "Placer le point P image de M par la symétrie d'axe (AB)"},
                {3.2, "suivie de la translation de vecteur $5CD$1."}},
     .fixes = {{"A", 1, -5}, {"B", 1, 5}, {"C", -3, -2}, {"D", -6, -6}, {"M", -3, 4}},
     .constructions = {axe("N0", "M", "A", "B"), translation("P0", "N0", "C", "D")},
     .aPlacer = {{"P", 6, -6}},
     .cibles = {"P0"},
     .traces = {vecteur("C", "D")},
     .solution = {{2.5, "Le symétrique N de M par rapport à (AB) est en (5 ; 4)\u00A0;"},
                  {3.7, "P est l'image de N par la translation de vecteur $5CD$1\u00A0: "
                        "$5NP$1 = $5CD$1."}}},
    {.enonce = {{2, "Placer le point P image de M par la translation de vecteur $5AB$1"},
                {3.2, "suivie de la symétrie de centre C."}},
     .fixes = {{"A", -6, -6}, {"B", -4, -3}, {"C", 0, 1}, {"M", -5, 0}},
     .constructions = {translation("N0", "M", "A", "B"), centre("P0", "N0", "C")},
     .aPlacer = {{"P", 6, -6}},
     .cibles = {"P0"},
     .traces = {vecteur("A", "B")},
     .solution = {{2.5,
                   "L'image N de M par la translation de vecteur $5AB$1 est en (-3 ; 3)\u00A0;"},
                  {3.7, "P est le symétrique de N par rapport à C\u00A0: C est le milieu de "
                        "[NP]."}}},
    {.enonce = {{2, "Placer le point P image de M par la symétrie de centre A"},
                {3.2, "suivie de la symétrie d'axe (BC)."}},
     .fixes = {{"A", -2, -1}, {"B", -6, -2, -0.8, 0.3}, {"C", 6, -2, 0.3, 0.3}, {"M", -5, -4}},
     .constructions = {centre("N0", "M", "A"), axe("P0", "N0", "B", "C")},
     .aPlacer = {{"P", 6, 6}},
     .cibles = {"P0"},
     .solution = {{2.5, "Le symétrique N de M par rapport à A est en (1 ; 2)\u00A0;"},
                  {3.7, "P est le symétrique de N par rapport à (BC)\u00A0: (BC) est la "
                        "médiatrice de [NP]."}}},
};

// Shared by every DEUX_CENTRES row, so its reasoning must hold for any A, B and M, which it does
// because it only relies on A and B being midpoints.
constexpr LigneTexte solutionDeuxCentres[] = {
    {2.5, "N est le symétrique de M par rapport à A\u00A0: A est le milieu de [MN]."},
    {3.7, "P est le symétrique de N par rapport à B\u00A0: B est le milieu de [NP]."},
    {4.9, "Dans le triangle MNP, d'après le théorème des milieux, (AB) // (MP) et"},
    {6.1, "MP = 2 AB\u00A0; de plus $5AB$1 et $5MP$1 ont le même sens, donc $5MP$1 = 2$5AB$1."}};

// N0 = 2A - M, then P0 = 2B - N0, so P0 = M + 2AB. In the first row, A(0;3), B(0;0) and M(-4;4)
// give N0 = (4;2) and P0 = (-4;-2), and MP = (0;-6) = 2 × (0;-3). N is a movable helper here;
// SANS_N has none.
#define DEUX_CENTRES(A, B, M)                                                                      \
    {                                                                                              \
        .fixes = {{"A", A}, {"B", B}, {"M", M}},                                                   \
        .constructions = {centre("N0", "M", "A"), centre("P0", "N0", "B")},                        \
        .aPlacer = {{"P", -5, -6}}, .cibles = {"P0"}, .aides = {{"N", -6, -6}}, .solution = {      \
            solutionDeuxCentres[0],                                                                \
            solutionDeuxCentres[1],                                                                \
            solutionDeuxCentres[2],                                                                \
            solutionDeuxCentres[3]                                                                 \
        }                                                                                          \
    }
#define P(x, y) x, y

constexpr QuestionPlacement intermediairePossible[] = {
    DEUX_CENTRES(P(0, 3), P(0, 0), P(-4, 4)),
    DEUX_CENTRES(P(-2, 0), P(1, 0), P(-3, -3)),
    DEUX_CENTRES(P(-2, 4), P(-1, 1), P(-4, 4)),
};

#undef DEUX_CENTRES

// The geometry is the same as in DEUX_CENTRES, but the text proves MP = 2AB without asking for N
// to be placed, ending on the translation by 2AB.
constexpr LigneTexte solutionSansIntermediaire[] = {
    {2.5, "Si N est le symétrique de M par rapport à A, A est le milieu de [MN] et"},
    {3.7, "B celui de [NP]\u00A0: dans le triangle MNP, d'après le théorème des milieux,"},
    {4.9, "(AB) // (MP), MP = 2 AB, et $5AB$1, $5MP$1 ont le même sens\u00A0: $5MP$1 = 2$5AB$1."},
    {6.1, "P est l'image de M par la translation de vecteur 2$5AB$1."}};

// The constructions are identical to DEUX_CENTRES; only the N helper and the solution lines
// differ. In the first row, A(6;6), B(5;4) and M(1;3) give N0 = (11;9) and P0 = (-1;-1), which is
// M + 2 × (-1;-2).
#define SANS_N(A, B, M)                                                                            \
    {                                                                                              \
        .fixes = {{"A", A}, {"B", B}, {"M", M}},                                                   \
        .constructions = {centre("N0", "M", "A"), centre("P0", "N0", "B")},                        \
        .aPlacer = {{"P", -5, -6}}, .cibles = {"P0"}, .solution = {                                \
            solutionSansIntermediaire[0],                                                          \
            solutionSansIntermediaire[1],                                                          \
            solutionSansIntermediaire[2],                                                          \
            solutionSansIntermediaire[3]                                                           \
        }                                                                                          \
    }

constexpr QuestionPlacement intermediaireImpossible[] = {
    SANS_N(P(6, 6), P(5, 4), P(1, 3)),
    SANS_N(P(-6, 5), P(-4, 5), P(2, -3)),
    SANS_N(P(5, -6), P(6, -3), P(-3, -4)),
};

#undef SANS_N

// Runs the composition backwards, since each point symmetry is its own inverse: N0 = 2B - P, then
// M0 = 2A - N0. In the first row, A(1;2), B(3;1) and P(2;-3) give N0 = (4;5) and M0 = (-2;-1);
// going forward, (-2;-1) maps to (4;5) and then to (2;-3).
#define ANTECEDENT(A, B, PP)                                                                       \
    {                                                                                              \
        .fixes = {{"A", A}, {"B", B}, {"P", PP}},                                                  \
        .constructions = {centre("N0", "P", "B"), centre("M0", "N0", "A")},                        \
        .aPlacer = {{"M", -5, -6}}, .cibles = {"M0"}, .solution = {                                \
            {2.5, "Si N est le symétrique de M par rapport à A, P est le symétrique de N "      \
                  "par rapport à B\u00A0:"},                                                       \
            {3.7, "N est donc le symétrique de P par rapport à B, et M celui de N par "          \
                  "rapport à A."}                                                                  \
        }                                                                                          \
    }

constexpr QuestionPlacement antecedents[] = {
    ANTECEDENT(P(1, 2), P(3, 1), P(2, -3)),
    ANTECEDENT(P(-2, -1), P(-1, 2), P(4, 5)),
    ANTECEDENT(P(0, 0), P(-2, 1), P(-5, 4)),
};

#undef ANTECEDENT

// N0 = 2A - M, and B0 is the midpoint of N0 and P. In the first row, A(-2;1) and M(-5;-2) give N0
// = (1;4), and with P(5;-2) the point B0 is (3;1).
#define SECOND_CENTRE(A, M, PP)                                                                    \
    {                                                                                              \
        .fixes = {{"A", A}, {"M", M}, {"P", PP}},                                                  \
        .constructions = {centre("N0", "M", "A"), milieuDe("B0", "N0", "P")},                      \
        .aPlacer = {{"B", -6, -6}}, .cibles = {"B0"}, .solution = {                                \
            {2.5, "Le symétrique N de M par rapport à A a pour image P par la symétrie "        \
                  "de centre B\u00A0:"},                                                           \
            {3.7, "B est le milieu de [NP]."}                                                      \
        }                                                                                          \
    }

constexpr QuestionPlacement secondsCentres[] = {
    SECOND_CENTRE(P(-2, 1), P(-5, -2), P(5, -2)),
    SECOND_CENTRE(P(1, -2), P(3, 2), P(-5, 2)),
};

#undef SECOND_CENTRE

// Starts from P instead: N0 = 2B - P, and A0 is the midpoint of M and N0. In the first row, B(2;2)
// and P(6;-1) give N0 = (-2;5), and with M(-4;-3) the point A0 is (-3;1).
#define PREMIER_CENTRE(B, M, PP)                                                                   \
    {                                                                                              \
        .fixes = {{"B", B}, {"M", M}, {"P", PP}},                                                  \
        .constructions = {centre("N0", "P", "B"), milieuDe("A0", "M", "N0")},                      \
        .aPlacer = {{"A", 6, -6}}, .cibles = {"A0"}, .solution = {                                 \
            {2.5, "Le symétrique N de P par rapport à B est l'image de M par la symétrie "      \
                  "de centre A\u00A0:"},                                                           \
            {3.7, "A est le milieu de [MN]."}                                                      \
        }                                                                                          \
    }

constexpr QuestionPlacement premiersCentres[] = {
    PREMIER_CENTRE(P(2, 2), P(-4, -3), P(6, -1)),
    PREMIER_CENTRE(P(-1, -3), P(4, 6), P(-4, -6)),
};

#undef PREMIER_CENTRE
#undef P

// ---------------------------------------------------------------------------------------
// 516 et 519 : problème et exercice de Brevet.

constexpr QuestionPlacement probleme2[] = {
    {.enonce = {{2, "F est tel que $5BF$1 = $5ED$1."},
                {3.2, "A est tel que $5EA$1 = $5CF$1."},
                {4.4, "Placer G au milieu de [AC]."}},
     .fixes = {{"B", -4, -3}, {"C", 4, -4}, {"D", 2, 3}, {"E", -3, 4}},
     .constructions = {translation("F0", "B", "E", "D"), translation("A0", "E", "C", "F0"),
                       milieuDe("G0", "A0", "C")},
     .aPlacer = {{"G", 6, 6}},
     .cibles = {"G0"},
     .solution = {{2.5, "$5BF$1 = $5ED$1 donc BFDE est un parallélogramme\u00A0: F se place "
                        "en (1 ; -4)."},
                  {3.7, "$5EA$1 = $5CF$1 donc EAFC est un parallélogramme\u00A0:"},
                  {4.9, "ses diagonales [AC] et [EF] ont le même milieu\u00A0: G est le milieu "
                        "de [EF]."}}},
};

// There are nine movable points, three per image triangle, listed in aPlacer in the same order as
// the nine cibles. The axis (d) is x = -1, taken from the hidden points d1 and d2, so A(-6;2) goes
// to A10 = (4;2). The (d) label is positioned on its own in etiquettes.
constexpr QuestionPlacement brevet2[] = {
    {.enonce = {{2, "Déplacer les sommets des figures F$21$1, F$22$1 et F$23$1 de façon que"},
                {3.2, "F$21$1 soit l'image de F par la symétrie d'axe (d),"},
                {4.4, "F$22$1 celle de F par la symétrie de centre O"},
                {5.6, "et F$23$1 celle de F par la translation de vecteur $5UV$1."}},
     .fixes = {{"A", -6, 2},
               {"B", -3, 2, 0.3, -0.8},
               {"C", -6, 4},
               {"O", -2, 0, 0.3, -0.8},
               {"U", -6, -6},
               {"V", -2, -5}},
     .caches = {{"d1", -1, -7}, {"d2", -1, 7}},
     .constructions = {axe("A10", "A", "d1", "d2"), axe("B10", "B", "d1", "d2"),
                       axe("C10", "C", "d1", "d2"), centre("A20", "A", "O"),
                       centre("B20", "B", "O"), centre("C20", "C", "O"),
                       translation("A30", "A", "U", "V"), translation("B30", "B", "U", "V"),
                       translation("C30", "C", "U", "V")},
     .aPlacer = {{"A1", 0, -6},
                 {"B1", 1, -6},
                 {"C1", 2, -6},
                 {"A2", 3, -6},
                 {"B2", 4, -6},
                 {"C2", 5, -6},
                 {"A3", 4, -4},
                 {"B3", 5, -4},
                 {"C3", 6, -4}},
     .cibles = {"A10", "B10", "C10", "A20", "B20", "C20", "A30", "B30", "C30"},
     .traces = {vecteur("U", "V"), polygoneDe("PF", "A B C", Teinte::vert),
                polygoneDe("PF1", "A1 B1 C1", Teinte::bleu),
                polygoneDe("PF2", "A2 B2 C2", Teinte::bleu),
                polygoneDe("PF3", "A3 B3 C3", Teinte::bleu)},
     .solution = {{2.5, "(d) est la médiatrice de [AA$21$1], [BB$21$1] et [CC$21$1]\u00A0;"},
                  {3.7, "O est le milieu de [AA$22$1], [BB$22$1] et [CC$22$1]\u00A0;"},
                  {4.9, "$5AA$23$1 = $5BB$23$1 = $5CC$23$1 = $5UV$1."}},
     .etiquettes = {{"(d)", -0.8, 6.5}, {"F", -5.4, 2.5}}},
};

// ---------------------------------------------------------------------------------------
// Les figures des exercices à saisie : 484, 485 et 518 (aucun point à placer).

constexpr PointGrille triangleVert[] = {{"A", -6, 1}, {"B", -3, 1, 0.3, -0.8}, {"C", -5, 4}};

// The green triangle is shared by all three figures, and only D, E and F change. No movable points
// or cibles are given, because the answers to 484 are typed.
#define DEUX_TRIANGLES(D, E, F)                                                                    \
    {                                                                                              \
        .fixes =                                                                                   \
            {triangleVert[0], triangleVert[1], triangleVert[2], {"D", D}, {"E", E}, {"F", F}},     \
        .traces = {                                                                                \
            polygoneDe("PV", "A B C", Teinte::vert),                                               \
            polygoneDe("PR", "D E F", Teinte::rouge)                                               \
        }                                                                                          \
    }
#define P(x, y) x, y

// La figure rouge : translatée de (7 ; −3), symétrique par rapport à l'origine, symétrique
// par rapport à l'axe des ordonnées.
constexpr QuestionPlacement existences[] = {
    DEUX_TRIANGLES(P(1, -2), P(4, -2), P(2, 1)),
    DEUX_TRIANGLES(P(6, -1), P(3, -1), P(5, -4)),
    DEUX_TRIANGLES(P(6, 1), P(3, 1), P(5, 4)),
};

#undef DEUX_TRIANGLES
#undef P

// The coordinates put O at the origin with four squares of side 3 around it. The six segments draw
// the grid lines, and the green triangle COD is the figure asked about in 485.
constexpr QuestionPlacement carres[] = {
    {.fixes = {{"A", -3, 0, -0.9, 0.2},
               {"B", -3, 3, -0.9, 0.3},
               {"C", 0, 3, -0.3, 0.5},
               {"D", 3, 3, 0.3, 0.3},
               {"E", 3, 0, 0.3, 0.2},
               {"F", 3, -3, 0.3, -0.8},
               {"G", 0, -3, -0.3, -1},
               {"H", -3, -3, -0.9, -0.8},
               {"O", 0, 0, -0.9, -0.8}},
     .traces = {segmentDe("B", "D"), segmentDe("A", "E"), segmentDe("H", "F"), segmentDe("B", "H"),
                segmentDe("C", "G"), segmentDe("D", "F"),
                polygoneDe("PCOD", "C O D", Teinte::vert)}},
};

// Fifteen points lie on three rows, y = 2, 0 and -2, and five columns 3 apart. H is the origin,
// which the answers to 518 use as the centre.
constexpr QuestionPlacement rectangles[] = {
    {.fixes = {{"A", -6, 2, -0.6, 0.4},
               {"B", -3, 2, -0.3, 0.4},
               {"C", 0, 2, -0.3, 0.4},
               {"D", 3, 2, -0.3, 0.4},
               {"E", 6, 2, -0.3, 0.4},
               {"F", -6, 0, -0.9, 0.3},
               {"G", -3, 0, 0.2, 0.3},
               {"H", 0, 0, 0.2, 0.3},
               {"I", 3, 0, 0.2, 0.3},
               {"J", 6, 0, 0.2, 0.3},
               {"K", -6, -2, -0.6, -1},
               {"L", -3, -2, -0.3, -1},
               {"M", 0, -2, -0.3, -1},
               {"N", 3, -2, -0.3, -1},
               {"P", 6, -2, -0.3, -1}},
     .traces = {segmentDe("A", "E"), segmentDe("F", "J"), segmentDe("K", "P"), segmentDe("A", "K"),
                segmentDe("B", "L"), segmentDe("C", "M"), segmentDe("D", "N"), segmentDe("E", "P"),
                polygoneDe("PAFG", "A F G", Teinte::vert)}},
};

} // namespace

// Les exercices de placement de l'unité, repris par les secondes entrées du chapitre 14.
namespace {

// Maps each chapter 12 index to its question table. The question counts given to placement() in
// lignesch12.cpp are written separately from these tables and match each table's size. Only 474,
// 477, 480 and 509 pass the extra fields, and only 509 adds a tint.
constexpr ExercicePlacement placements[] = {
    {474, symetriesAxiales, 9, 2, Correction::axiale},
    {477, symetriesCentrales, 9, 2, Correction::centrale},
    {480, translations, 9, 2, Correction::translation},
    {484, existences},
    {485, carres},
    {486, symetrieEtTranslation},
    {487, rendreTranslation},
    {490, vecteursEgaux},
    {491, translationsVecteur},
    {493, parallelogramme1},
    {494, parallelogramme2},
    {495, parallelogramme3},
    {497, composees},
    {499, boutABout},
    {500, memeOrigine},
    {501, deuxVecteurs},
    {502, troisVecteurs},
    {503, translationSomme},
    {507, avecIntermediaire},
    {508, sansIntermediaire},
    {509, intermediairePossible, 7, 1.5, Correction::generique, Teinte::bleu},
    {510, intermediaireImpossible},
    {511, antecedents},
    {512, secondsCentres},
    {513, premiersCentres},
    {516, probleme2},
    {518, rectangles},
    {519, brevet2},
};

} // namespace

// Performs a linear search over placements for the first row whose index equals
// premiereEntree(index). A caller's index is therefore found only if premiereEntree maps it to one
// of the chapter 12 indices listed here.
const ExercicePlacement* exercicePlacement(int index) {
    const int premier = premiereEntree(index);
    for (const ExercicePlacement& e : placements) {
        if (e.index == premier) {
            // The pointer refers to a constexpr array with static storage, so it stays valid for
            // the whole run and must not be freed.
            return &e;
        }
    }
    // Returns nullptr when no row matches, as happens for 482, 489, 504 and 515, which have no
    // grid data here, so callers must check for it.
    return nullptr;
}

} // namespace exo5ch12
