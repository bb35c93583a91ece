/*
 * Builds the constant register rows for the chapter 12 exercises and returns them as spans,
 * together with a second list that reuses seven of those rows under new indices. Grid exercises
 * get their rows from placement(), which wires in the shared placement callbacks. reprise() then
 * adjusts some of them: its lambda edits a copy, because the source rows are constexpr.
 * Typed-answer rows pair a consigne with a QuestionSaisie table of expected fields and solution
 * lines, and some of them also draw a figure through a poserEnonce that sets the point letters
 * before it calls poserPlacement. Exercise 497 combines both kinds: its figure is judged first,
 * then its single field.
 */
#include "exercises/ch12/lignesch12.h"

#include "core/donneescommunes.h"
#include "core/exercice/reponsemodele.h"
#include "core/exercice/soumission.h"
#include "exercises/ch12/placementsch12.h"
#include "exercises/ch12/vecteursch12.h"

namespace exo5ch12 {

namespace {

// Une ligne d'exercice de placement : le modèle commun pose, juge, écrit la solution et
// reprend l'énoncé.
constexpr Texercice placement(int index, const char* titre, int bareme, int questions,
                              int page = 0) {
    // Only the scalar fields and the six callbacks are set here, so cadre, consigne, questions and
    // multiChapitre keep their member defaults until a reprise lambda overwrites them. In every
    // call in this file, the question count passed in equals the size of the matching
    // QuestionPlacement table in placementsch12.cpp; for example, 474 passes 4 for the four
    // symetriesAxiales questions and 512 passes 2 for the two secondsCentres.
    return {.index = index,
            .titre = titre,
            .bareme = bareme,
            .pageCours = page,
            .nombreQuestions = questions,
            .poserEnonce = &poserPlacement,
            .jugerReponse = &jugerPlacement,
            .donnerSolution = &solutionPlacement,
            .reprendreEnonce = &reprendrePlacement,
            .donnerReponseModele = &placementModele,
            .donnerReponseFausse = &placementFaux};
}

// These consignes are used by 474, 477 and 480, and through reprise they also reach the second
// entries 558, 561 and 564, which copy those rows.
constexpr LigneTexte consigneAxiale[] = {
    {2, "Placer A', B', C' et D' symétriques respectifs"},
    {3, "de A, B, C, et D par rapport à la droite $~D."}};
constexpr LigneTexte consigneCentrale[] = {
    {2, "Placer A', B', C' et D' symétriques respectifs"},
    {3, "de A, B, C, et D par rapport au point O."}};
constexpr LigneTexte consigneTranslation[] = {
    {2, "Placer A', B', C' et D' images respectives"},
    {3, "de A, B, C, et D par la translation qui"},
    {4, "transforme O en O'."}};

// e474 is constexpr and so cannot be changed by reprise; the lambda edits the returned copy. The
// tuned row is then used unchanged in exercices, and reprise(e474, ...) in secondes starts from
// it, cadre and consigne included.
constexpr Texercice e474 = reprise(
    placement(474, "Symétrie axiale - Image d'un point", 3, 4, 1153), [](Texercice& e) {
        e.cadre = {3.5, 36};
        e.consigne = consigneAxiale;
        // multiChapitre is set on exactly the seven rows that secondes copies: 474, 477, 480, 484,
        // 485, 486 and 487.
        e.multiChapitre = true;
    });
constexpr Texercice e477 = reprise(
    placement(477, "Symétrie centrale - Image d'un point", 3, 3), [](Texercice& e) {
        e.cadre = {3.5, 36};
        e.consigne = consigneCentrale;
        e.multiChapitre = true;
    });
constexpr Texercice e480 =
    reprise(placement(480, "Translation - Image d'un point", 3, 4), [](Texercice& e) {
        e.cadre = {4.5, 36};
        e.consigne = consigneTranslation;
        e.multiChapitre = true;
    });
// 486 and 487 keep the default cadre and consigne, because their instructions sit in the enonce of
// each of their QuestionPlacement entries.
constexpr Texercice e486 = reprise(
    placement(486, "Rendre possible une symétrie et une translation", 1, 1),
    [](Texercice& e) { e.multiChapitre = true; });
constexpr Texercice e487 = reprise(placement(487, "Rendre possible une translation", 1, 2),
                                   [](Texercice& e) { e.multiChapitre = true; });

// 482 : les images dans le parallélogramme JUIN de centre O.
constexpr LigneTexte consigneParallelogramme[] = {
    {2, "JUIN est un parallélogramme de centre O. Compléter les phrases :"},
    {3, "a. Par la translation qui transforme J en U, N a pour image ...."},
    {4, "b. Par la translation qui transforme U en I, N est l'image de ...."},
    {5, "c. Par la translation qui transforme O en U, .... est l'image de N"}};

// This is a single question with three point fields, expected as I, J and O for parts a, b and c
// in that order. Its enonce is empty because consigneParallelogramme already carries the three
// sentences.
constexpr QuestionSaisie parallelogramme[] = {
    {.enonce = {},
     .champs = {texteAttendu(TgenreReponse::unPoint, "I"),
                texteAttendu(TgenreReponse::unPoint, "J"),
                texteAttendu(TgenreReponse::unPoint, "O")},
     .solution = {{2, "a. JUIN est un parallélogramme\u00A0: $5JU$1 = $5NI$1, donc N a pour "
                      "image I."},
                  {3.2, "b. $5UI$1 = $5JN$1, donc N est l'image de J."},
                  {4.4, "c. O est le milieu de [NU]\u00A0: $5OU$1 = $5NO$1, donc O est "
                        "l'image de N."}}},
};

// 504 : la relation de Chasles.
constexpr LigneTexte consigneChasles[] = {
    {2, "Compléter les pointillés pour que l'égalité soit vraie."}};

// There are six questions, each with one couplePoints field naming the missing vector by its two
// letters in order. For example, AR + RV: the shared letter R chains the vectors, leaving origin A
// and end V, so the expected text is AV. For CD + .... + EF = CF, the gap must run from D to E.
constexpr QuestionSaisie chasles[] = {
    {.enonce = {{3.5, "  $5AR$1 + $5RV$1 = $5....$1"}},
     .champs = {texteAttendu(TgenreReponse::couplePoints, "AV")},
     .solution = {{2.5, "D'après la relation de Chasles\u00A0: $5AR$1 + $5RV$1 = $5AV$1."}}},
    {.enonce = {{3.5, "  $5MN$1 + $5NP$1 + $5PQ$1 = $5....$1"}},
     .champs = {texteAttendu(TgenreReponse::couplePoints, "MQ")},
     .solution = {{2.5, "D'après la relation de Chasles\u00A0: $5MN$1 + $5NP$1 = $5MP$1, "
                        "puis $5MP$1 + $5PQ$1 = $5MQ$1."}}},
    {.enonce = {{3.5, "  $5....$1 + $5BC$1 = $5AC$1"}},
     .champs = {texteAttendu(TgenreReponse::couplePoints, "AB")},
     .solution = {{2.5, "D'après la relation de Chasles\u00A0: $5AB$1 + $5BC$1 = $5AC$1."}}},
    {.enonce = {{3.5, "  $5EF$1 + $5....$1 = $5EG$1"}},
     .champs = {texteAttendu(TgenreReponse::couplePoints, "FG")},
     .solution = {{2.5, "D'après la relation de Chasles\u00A0: $5EF$1 + $5FG$1 = $5EG$1."}}},
    {.enonce = {{3.5, "  $5ST$1 + $5TU$1 + $5UV$1 = $5....$1"}},
     .champs = {texteAttendu(TgenreReponse::couplePoints, "SV")},
     .solution = {{2.5, "D'après la relation de Chasles\u00A0: $5ST$1 + $5TU$1 = $5SU$1, "
                        "puis $5SU$1 + $5UV$1 = $5SV$1."}}},
    {.enonce = {{3.5, "  $5CD$1 + $5....$1 + $5EF$1 = $5CF$1"}},
     .champs = {texteAttendu(TgenreReponse::couplePoints, "DE")},
     .solution = {{2.5, "D'après la relation de Chasles\u00A0: $5CD$1 + $5DE$1 + $5EF$1 = "
                        "$5CF$1."}}},
};

// 484 : la figure rouge est-elle l'image de la verte ?
constexpr LigneTexte consigneExistence[] = {
    {2, "La figure rouge est l'image de la figure verte par ..."},
    {3.2, "a. une symétrie axiale     b. une symétrie centrale"},
    {4.4, "c. une translation          (répondre O ou N)"}};

// These two fixed answers for ouiNon fields are copied into every existences question below, so
// changing the text letter or the number here changes the answer to all nine parts at once.
constexpr ChampAttendu oui = texteEtValeur(TgenreReponse::ouiNon, "O", 0);
constexpr ChampAttendu non = texteEtValeur(TgenreReponse::ouiNon, "N", 1);

// Each row answers parts a, b and c for the DEUX_TRIANGLES figure at the same position in
// placementsch12.cpp. In the first figure, A(-6;1) goes to D(1;-2), B(-3;1) to E(4;-2) and C(-5;4)
// to F(2;1): every vertex moves by (7;-3), so only c is O. In the second figure each red vertex is
// the opposite of its green one, so only b is O. In the third the x coordinate is mirrored, so
// only a is O.
constexpr QuestionSaisie existences[] = {
    {.enonce = {},
     .champs = {non, non, oui},
     .solution = {{2, "a. N : la médiatrice de [AD] n'est pas celle de [BE]."},
                  {3.2, "b. N : [AD] et [BE] n'ont pas le même milieu."},
                  {4.4, "c. O : $5AD$1 = $5BE$1 = $5CF$1."}}},
    {.enonce = {},
     .champs = {non, oui, non},
     .solution = {{2, "a. N : la médiatrice de [AD] n'est pas celle de [BE]."},
                  {3.2, "b. O : [AD], [BE] et [CF] ont le même milieu."},
                  {4.4, "c. N : $5AD$1 et $5BE$1 ne sont pas égaux."}}},
    {.enonce = {},
     .champs = {oui, non, non},
     .solution = {{2, "a. O : [AD], [BE] et [CF] ont la même médiatrice."},
                  {3.2, "b. N : [AD] et [BE] n'ont pas le même milieu."},
                  {4.4, "c. N : $5AD$1 et $5BE$1 ne sont pas égaux."}}},
};

// 485 : l'image du triangle COD dans l'assemblage de quatre carrés.
constexpr LigneTexte consigneCarres[] = {
    {2, "ABCO, OCDE, OEFG et AOGH sont des carrés."},
    {3.2, "Donner l'image du triangle COD par :"},
    {4.4, "a. la symétrie d'axe (AE)     b. la symétrie de centre O"},
    {5.6, "c. la translation de vecteur $5CO$1"}};

// Checked against the carres figure: (AE) is the x axis, so C(0;3) goes to G(0;-3), O stays put
// and D(3;3) goes to F(3;-3), giving GOF. The vector CO = (0;-3) sends C to O, O to G and D to
// E(3;0), giving OGE. Each expected string lists the images of C, O and D in that order.
constexpr QuestionSaisie carres[] = {
    {.enonce = {},
     .champs = {texteAttendu(TgenreReponse::troisPoints, "GOF"),
                texteAttendu(TgenreReponse::troisPoints, "GOH"),
                texteAttendu(TgenreReponse::troisPoints, "OGE")},
     .solution = {{2, "a. (AE) est la médiatrice de [CG] et de [DF], et O est sur (AE) : "
                      "COD a pour image GOF."},
                  {3.2, "b. O est le milieu de [CG] et de [DH] : COD a pour image GOH."},
                  {4.4, "c. $5CO$1 = $5OG$1 = $5DE$1 : COD a pour image OGE."}}},
};

// 518 : l'image du triangle AFG dans l'assemblage de huit rectangles.
constexpr LigneTexte consigneRectangles[] = {
    {2, "La figure est un assemblage de 8 rectangles"},
    {3.2, "de mêmes dimensions. Donner l'image du triangle AFG par :"},
    {4.4, "a. la symétrie d'axe (CM)     b. la symétrie de centre H"},
    {5.6, "c. la translation de vecteur $5LN$1"}};

// Checked against the rectangles figure: (CM) is x = 0, H is the origin and LN = (6;0). A(-6;2)
// therefore maps to E(6;2), P(6;-2) and C(0;2) respectively, which are the first letters of EJI,
// PJI and CHI. F and G give the remaining letters in the same way.
constexpr QuestionSaisie rectangles[] = {
    {.enonce = {},
     .champs = {texteAttendu(TgenreReponse::troisPoints, "EJI"),
                texteAttendu(TgenreReponse::troisPoints, "PJI"),
                texteAttendu(TgenreReponse::troisPoints, "CHI")},
     .solution = {{2, "a. (CM) est la médiatrice de [AE], [FJ] et [GI] : AFG a pour image "
                      "EJI."},
                  {3.2, "b. H est le milieu de [AP], [FJ] et [GI] : AFG a pour image PJI."},
                  {4.4, "c. $5AC$1 = $5FH$1 = $5GI$1 = $5LN$1 : AFG a pour image CHI."}}},
};

// 515 : problème.
constexpr LigneTexte consigneProbleme1[] = {
    {2, "ABC est un triangle tel que BC = 4 cm, BA = 2,5 cm, AC = 3 cm."},
    {3.3, "D est l'image de A par la translation de vecteur $5BC$1."},
    {4.6, "E est le symétrique de A par rapport à C, et F est tel que $5CF$1 = $5BC$1."},
    {6.2, "Calculer :    a. CD en cm     b. $FEC;EA;     c. BF en cm."}};

// The three numeric fields are checked against 2.5, 0.5 and 8, the values worked out in the
// solution lines: CD = AB, EC/EA = 1/2 and BF = 2 × 4. This row sets no poserEnonce and has no
// figure in placementsch12.cpp.
constexpr QuestionSaisie probleme1[] = {
    {.enonce = {},
     .champs = {nombreAttendu(2.5), nombreAttendu(0.5), nombreAttendu(8)},
     .solution = {{2, "a. $5AD$1 = $5BC$1 donc ADCB est un parallélogramme : "
                      "CD = AB = 2,5 cm."},
                  {3.4, "b. C est le milieu de [AE] : EC = $F1;2; EA, donc "
                        "$FEC;EA; = $F1;2; = 0,5."},
                  {4.8, "c. $5CF$1 = $5BC$1 : C est le milieu de [BF], donc BF = 2 * BC "
                        "= 2 * 4 = 8 cm."}}},
};

// Writes the nine point letters of the carres figure, A to H and O, into the shared data before
// poserPlacement runs, so the letters are already set when that setup reads the data.
void lettresCarres(TdonneesCommunes& d) {
    d.lettresPoints = "ABCDEFGHO";
    poserPlacement(d);
}

// Does the same as lettresCarres for the rectangles figure, whose fifteen points run from A to P
// without O.
void lettresRectangles(TdonneesCommunes& d) {
    d.lettresPoints = "ABCDEFGHIJKLMNP";
    poserPlacement(d);
}

// 497 : les figures F1 et F2 placées, le champ nomme la translation composée.
constexpr QuestionSaisie composee[] = {
    {.enonce = {}, .champs = {texteAttendu(TgenreReponse::couplePoints, "AE")}, .solution = {}}};

// Lists only A to E, the vector endpoints and the point E used in the answer AE; the triangle
// vertices R, S, T and the placed points R1 to T2 are not in it.
void poserComposees(TdonneesCommunes& d) {
    d.lettresPoints = "ABCDE";
    poserPlacement(d);
}

// Les figures d'abord, puis le champ.
Tverdict jugerComposees(TdonneesCommunes& d) {
    // An error in the figure takes precedence: any verdict other than exact is returned as is, and
    // the typed field is examined only when the placement verdict is exact.
    const Tverdict figures = jugerPlacement(d);
    if (figures != Tverdict::exact) {
        return figures;
    }
    return jugerChamp(d, 1);
}

// The default model runs first and placementModele second, so anything both of them write ends up
// with the placement values.
void composeesModele(TdonneesCommunes& d) {
    donnerReponseModeleParDefaut(d);
    placementModele(d);
}

// Le champ juste, une figure fausse.
void composeesFaux(TdonneesCommunes& d) {
    donnerReponseModeleParDefaut(d);
    placementFaux(d);
}

constexpr LigneTexte consigneDeuxCentres[] = {
    {2, "Placer le point P image de M par la symétrie de"},
    {3.2, "centre A suivie de la symétrie de centre B."},
    {4.4, "Le point N pourra être utilisé comme intermédiaire."}};
constexpr LigneTexte consigneAntecedent[] = {
    {2, "Placer le point M qui a pour image P par la symétrie"},
    {3.2, "de centre A suivie de la symétrie de centre B."}};
constexpr LigneTexte consigneSecondCentre[] = {
    {2, "Placer le point B de façon que M ait pour image P par la"},
    {3.2, "symétrie de centre A suivie de la symétrie de centre B."}};
constexpr LigneTexte consignePremierCentre[] = {
    {2, "Placer le point A de façon que M ait pour image P par la"},
    {3.2, "symétrie de centre A suivie de la symétrie de centre B."}};
// This line is the only instruction for 489, whose row uses the vecteursch12 callbacks instead of
// the placement ones and so has no entry in the placements table.
constexpr LigneTexte consigneVecteurs[] = {
    {2, "Placer le point D de façon que les vecteurs $5AB$1 et $5CD$1 aient la"}};

// 484 and 485 are typed-answer rows that still draw a figure. Their poserEnonce is the placement
// setup, their figures are listed under 484 and 485 in the placements table of placementsch12.cpp,
// and no jugerReponse is set on them here.
constexpr Texercice e484 = {.index = 484,
                            .titre = "Déterminer l'existence d'une symétrie ou d'une translation",
                            .bareme = 1,
                            .cadre = cadreMesure,
                            .consigne = consigneExistence,
                            .questions = existences,
                            .multiChapitre = true,
                            .poserEnonce = &poserPlacement};
constexpr Texercice e485 = {.index = 485,
                            .titre = "Placer l'image d'une figure par symétrie ou translation",
                            .bareme = 1,
                            .cadre = cadreMesure,
                            .consigne = consigneCarres,
                            .questions = carres,
                            .multiChapitre = true,
                            .poserEnonce = &lettresCarres};

// Rows are in ascending index order. 482, 489, 504 and 515 have no entry in the placements table;
// 482 and 504 rely on their own letter setup, and 515 sets no poserEnonce at all.
constexpr Texercice exercices[] = {
    e474,
    e477,
    e480,
    {.index = 482,
     .titre = "Translation et parallélogramme",
     .bareme = 3,
     .pageCours = 1152,
     .consigne = consigneParallelogramme,
     .questions = parallelogramme,
     .poserEnonce = &lettresParallelogramme},
    e484,
    e485,
    e486,
    e487,
    {.index = 489,
     .titre = "Vecteurs : longueur, direction et sens",
     .bareme = 1,
     .pageCours = 1108,
     .consigne = consigneVecteurs,
     .nombreQuestions = 5,
     .poserEnonce = &poserVecteurs,
     .jugerReponse = &jugerVecteurs,
     .donnerSolution = &solutionVecteurs,
     .donnerReponseModele = &vecteursModele,
     .donnerReponseFausse = &vecteursFaux},
    placement(490, "Vecteurs égaux", 1, 5),
    placement(491, "Translation définie par un vecteur", 1, 5),
    placement(493, "Vecteurs et parallélogrammes - 1", 3, 1),
    placement(494, "Vecteurs et parallélogrammes - 2", 3, 1),
    placement(495, "Vecteurs et parallélogrammes - 3", 3, 1),
    {.index = 497,
     .titre = "Compositions de translations",
     .bareme = 3,
     .questions = composee,
     .poserEnonce = &poserComposees,
     .jugerReponse = &jugerComposees,
     .donnerSolution = &solutionPlacement,
     .reprendreEnonce = &reprendrePlacement,
     .donnerReponseModele = &composeesModele,
     .donnerReponseFausse = &composeesFaux},
    placement(499, "Somme de deux vecteurs - Représentants bout à bout", 3, 1),
    placement(500, "Somme de deux vecteurs - Représentants de même origine", 3, 1),
    placement(501, "Somme de deux vecteurs - Représentants quelconques", 3, 3),
    placement(502, "Somme de trois vecteurs", 3, 3),
    placement(503, "Translation avec une somme de vecteurs", 3, 1),
    {.index = 504,
     .titre = "Relation de Chasles",
     .bareme = 1,
     .consigne = consigneChasles,
     .questions = chasles,
     .poserEnonce = &lettresChasles},
    placement(507, "Composition de transformations avec intermédiaire", 2, 3),
    placement(508, "Composition de transformations sans intermédiaire", 2, 3),
    reprise(placement(509, "Composition de symétries centrales avec intermédiaire possible", 2, 3,
                      1111),
            [](Texercice& e) {
                e.cadre = {4.9, -1};
                e.consigne = consigneDeuxCentres;
            }),
    reprise(placement(510, "Composition de symétries centrales sans intermédiaire possible", 2,
                      3),
            [](Texercice& e) {
                e.cadre = cadreMesure;
                // This span takes only the first two lines of consigneDeuxCentres, which drops the
                // third line offering N as an intermediate point. That matches the SANS_N
                // questions of 510, which have no N helper.
                e.consigne = std::span<const LigneTexte>(consigneDeuxCentres, 2);
            }),
    reprise(placement(511, "Composition de symétries centrales - Point d'image donnée", 2, 3),
            [](Texercice& e) {
                e.cadre = cadreMesure;
                e.consigne = consigneAntecedent;
            }),
    reprise(placement(512, "Composition de symétries centrales - Trouver le second centre", 3, 2),
            [](Texercice& e) {
                e.cadre = cadreMesure;
                e.consigne = consigneSecondCentre;
            }),
    reprise(placement(513, "Composition de symétries centrales - Trouver le premier centre", 3, 2),
            [](Texercice& e) {
                e.cadre = cadreMesure;
                e.consigne = consignePremierCentre;
            }),
    {.index = 515,
     .titre = "Problème 1",
     .bareme = 5,
     .cadre = cadreMesure,
     .consigne = consigneProbleme1,
     .questions = probleme1},
    placement(516, "Problème 2", 3, 1),
    {.index = 518,
     .titre = "Brevet - Exercice 1",
     .bareme = 3,
     .cadre = cadreMesure,
     .consigne = consigneRectangles,
     .questions = rectangles,
     .poserEnonce = &lettresRectangles},
    placement(519, "Brevet - Exercice 2", 3, 1),
};

// Les secondes entrées du chapitre 14 : la même ligne sous un autre indice.
constexpr Texercice secondes[] = {
    reprise(e474, [](Texercice& e) { e.index = 558; }),
    reprise(e477, [](Texercice& e) { e.index = 561; }),
    reprise(e480, [](Texercice& e) { e.index = 564; }),
    reprise(e484, [](Texercice& e) { e.index = 567; }),
    reprise(e485, [](Texercice& e) { e.index = 568; }),
    reprise(e486, [](Texercice& e) { e.index = 569; }),
    reprise(e487, [](Texercice& e) { e.index = 570; }),
};

} // namespace

// Returns a view over a constexpr table with static storage, so the span stays valid for the whole
// run.
std::span<const Texercice> exercicesChapitre12() {
    return exercices;
}

// Each second entry is a copy of its chapter 12 row with only index changed, so it shares that
// row's consigne, questions, cadre and callbacks. 482 and the vector exercises have no second
// entry.
std::span<const Texercice> secondesEntrees() {
    return secondes;
}

} // namespace exo5ch12
