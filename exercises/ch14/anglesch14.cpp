/*
 * Holds the chapter 14 exercises whose answers are fixed numbers or a letter, as compile-time data
 * with no judging code of their own. Each question array pairs statement lines with expected
 * answer fields and worked solution lines. It may attach a figure through
 * figureDeLaQuestion<value, &function>, where the value matches the extra parameter of the drawing
 * function (an arc for figureDiametre, a FigurePolygone for figurePolygone). The exercices table
 * ties each array to its index, title, mark scale, course page, optional instruction lines and
 * optional exercise-wide figure or posing hook. exercicesAngles exposes that table to the chapter
 * unit, which hands it to the registry.
 */
#include "exercises/ch14/anglesch14.h"

#include "core/donneescommunes.h"
#include "exercises/ch14/figuresanglesch14.h"
#include "exercises/ch14/figurespolygonesch14.h"
#include "exercises/commun/figurequestion.h"

#include <iterator>

namespace exo5ch14 {

namespace {

using enum TgenreReponse;

// Course page numbers stored in .pageCours. brevetch14.cpp writes 1130 literally for exercises 603
// and 604 instead of using pageRotation, so changing it here does not reach them. pagePolygone
// serves the four polygon exercises 595, 596, 597 and 601.
constexpr int pageRotation = 1130;
// Used by 555, 556, 591, 599 and 600.
constexpr int pageAngleInscrit = 1132;
// Les polygones réguliers n'ont pas de page de cours propre : pas de bouton.
constexpr int pagePolygone = 0;

// Index 555 : le triangle ABC est rectangle en A (A sur le cercle de diamètre [BC]).
constexpr LigneTexte consigneInscrire[] = {
    {2, "A appartient au cercle de diamètre [BC] et de centre O."}};

// The three questions share one drawing function, but each passes its own arc AC so that the
// picture matches the given angle. figureDiametre puts B at 180° and C at 0°, which makes ABC half
// the arc and AOB equal to 180 minus the arc. Question 1 gives ABC = 35°, so the arc is 70.
// Question 2 gives ACB = 62°, so ABC = 90 − 62 = 28° and the arc is 56. Question 3 gives AOB =
// 80°, so the arc is 180 − 80 = 100. Changing a given angle means changing both the expected value
// and this template argument.
constexpr QuestionSaisie inscrire[] = {
    {.enonce = {{3.5, "On donne $3ABC$1 = 35°. Calculer $3ACB$1."}},
     .champs = {nombreAttendu(55, angle180)},
     .solution = {{2, "A appartient au cercle de diamètre [BC], donc le triangle ABC est "
                      "rectangle en A."},
                  {3.5, "Ses angles aigus sont complémentaires\u00A0: $3ACB$1 = 90° - "
                        "$3ABC$1 = 90° - 35° = 55°."}},
     .figure = &figureDeLaQuestion<70, &figureDiametre>},
    {.enonce = {{3.5, "On donne $3ACB$1 = 62°. Calculer $3ABC$1."}},
     .champs = {nombreAttendu(28, angle180)},
     .solution = {{2, "A appartient au cercle de diamètre [BC], donc le triangle ABC est "
                      "rectangle en A."},
                  {3.5, "Ses angles aigus sont complémentaires\u00A0: $3ABC$1 = 90° - "
                        "$3ACB$1 = 90° - 62° = 28°."}},
     .figure = &figureDeLaQuestion<56, &figureDiametre>},
    {.enonce = {{3.5, "On donne $3AOB$1 = 80°. Calculer $3ACB$1."}},
     .champs = {nombreAttendu(40, angle180)},
     .solution = {{2, "B, O et C sont alignés, donc $3AOC$1 = 180° - $3AOB$1 = 180° - 80° = "
                      "100°."},
                  {3.5, "OA = OC (rayons du cercle), donc le triangle AOC est isocèle en O et "
                        "ses angles à la base sont égaux\u00A0:"},
                  {5, "$3ACB$1 = $3OCA$1 = (180° - 100°) $: 2 = 80° $: 2 = 40°."}},
     .figure = &figureDeLaQuestion<100, &figureDiametre>},
};

// Index 556 : dans un triangle isocèle, la médiane issue du sommet principal est aussi
// hauteur et bissectrice.
constexpr LigneTexte consigneIsocele[] = {
    {2, "ABC est un triangle isocèle en A. I est le milieu de [BC]."}};

// Neither question sets .figure. The exercise row supplies figureIsocele, so both questions show
// the same fixed triangle, A (0 ; 6), B (−3 ; −4), C (3 ; −4), whichever angle is given. The
// expected base angle is (180 − 30) / 2 = 75. The second answer is 90 − 52 = 38, because the
// median AI is also the height.
constexpr QuestionSaisie isocele[] = {
    {.enonce = {{3.5, "On donne $3BAC$1 = 30°. Calculer $3ABC$1."}},
     .champs = {nombreAttendu(75, angle180)},
     .solution = {{2, "Le triangle ABC est isocèle en A, donc $3ABC$1 = $3ACB$1."},
                  {3.5, "La somme des angles du triangle vaut 180°\u00A0: $3ABC$1 = (180° - "
                        "30°) $: 2 = 150° $: 2 = 75°."}}},
    {.enonce = {{3.5, "On donne $3ABC$1 = 52°. Calculer $3BAI$1."}},
     .champs = {nombreAttendu(38, angle180)},
     .solution = {{2, "Dans le triangle ABC isocèle en A, la médiane [AI] est aussi la "
                      "hauteur issue de A."},
                  {3.5, "Le triangle ABI est donc rectangle en I et ses angles aigus sont "
                        "complémentaires\u00A0:"},
                  {5, "$3BAI$1 = 90° - $3ABC$1 = 90° - 52° = 38°."}}},
};

// Index 578 : une rotation conserve les longueurs (A → D, B → M, C → F).
constexpr QuestionSaisie longueurs[] = {
    {.enonce = {{2, "ABC est un triangle tel que AB = 7, AC = 6, BC = 9."},
                {3.5, "D, M et F sont les images respectives de A, B et C par la rotation"},
                {5, "de centre O et d'angle 70° dans le sens des aiguilles d'une montre."},
                {6.5, "Donner les longueurs de : a. MD      b. MF      c. DF."}},
     .champs = {nombreAttendu(7), nombreAttendu(9), nombreAttendu(6)},
     .solution = {{2, "Une rotation conserve les longueurs\u00A0:"},
                  {3.5, "le segment [MD] est l'image de [BA], [MF] celle de [BC] et [DF] celle "
                        "de [AC]."},
                  {5, "Donc MD = BA = 7,   MF = BC = 9   et   DF = AC = 6."}}},
};

// Index 579 : une rotation conserve les angles (A → M, B → P, C → L).
constexpr QuestionSaisie anglesConserves[] = {
    {.enonce = {{2, "ABC est un triangle tel que $3ABC$1 = 52°, $3ACB$1 = 72°."},
                {3.5, "M, P et L sont les images respectives de A, B et C par la rotation"},
                {5, "de centre O et d'angle 110° dans le sens de rotation des aiguilles "
                    "d'une montre."},
                {6.5, "Donner les mesures de : a. $3PLM$1     b. $3PML$1     c. $3MPL$1."}},
     .champs = {nombreAttendu(72, angle180), nombreAttendu(56, angle180),
                nombreAttendu(52, angle180)},
     .solution = {{2, "Une rotation conserve les angles\u00A0: $3PLM$1 est l'image de "
                      "$3BCA$1, $3PML$1 celle de $3BAC$1 et $3MPL$1 celle de $3ABC$1."},
                  {3.5, "$3BAC$1 = 180° - $3ABC$1 - $3ACB$1 = 180° - 52° - 72° = 56°."},
                  {5, "Donc $3PLM$1 = 72°,   $3PML$1 = 56°   et   $3MPL$1 = 52°."}}},
};

// Index 591 : angles au centre doubles des angles inscrits (triangle acutangle, O dedans).
constexpr QuestionSaisie angleAuCentre[] = {
    {.enonce = {{2, "O est le centre du cercle circonscrit au triangle ABC."},
                {3.5, "On donne $3ACB$1 = 40° et $3BAC$1 = 65°."},
                {5, "Déterminer : a. $3AOB$1          b. $3BOC$1          c. $3AOC$1."}},
     .champs = {nombreAttendu(80, angle180), nombreAttendu(130, angle180),
                nombreAttendu(150, angle180)},
     .solution = {{2, "L'angle au centre $3AOB$1 intercepte le même arc que l'angle inscrit "
                      "$3ACB$1. Donc $3AOB$1 = 2 * 40° = 80°."},
                  {3.5, "L'angle au centre $3BOC$1 intercepte le même arc que l'angle inscrit "
                        "$3BAC$1. Donc $3BOC$1 = 2 * 65° = 130°."},
                  {5, "$3ABC$1 = 180° - 40° - 65° = 75°. L'angle au centre $3AOC$1 intercepte "
                      "le même arc que $3ABC$1."},
                  {6.5, "Donc $3AOC$1 = 2 * 75° = 150°."}}},
};

// Index 595 : 360° / 18 = 20°.
constexpr QuestionSaisie polygone18[] = {
    {.enonce = {{2, "A, B et C sont trois sommets consécutifs d'un"},
                {3, "polygone régulier de centre O ayant 18 côtés."},
                {4.5, "Calculer\u00A0: a. $3AOB$1          b. $3OBA$1          c. $3ABC$1."}},
     .champs = {nombreAttendu(20, angle180), nombreAttendu(80, angle180),
                nombreAttendu(160, angle180)},
     .solution = {{2, "Les 18 angles au centre du polygone sont égaux\u00A0: $3AOB$1 = 360° $: "
                      "18 = 20°."},
                  {3.5, "OA = OB, donc le triangle AOB est isocèle en O\u00A0: $3OBA$1 = (180° - "
                        "20°) $: 2 = 160° $: 2 = 80°."},
                  {5, "De même $3OBC$1 = 80°, donc $3ABC$1 = $3OBA$1 + $3OBC$1 = 80° + 80° = "
                      "160°."}},
     .figure = &figureDeLaQuestion<FigurePolygone{18, 3, false}, &figurePolygone>},
};

// Index 596 : AI = 6 sin 22,5° ≈ 2,296 ; périmètre 16 AI ≈ 36,7.
constexpr QuestionSaisie octogone[] = {
    {.enonce = {{2, "ABCDEFGH est un octogone régulier de centre O"},
                {3, "et de rayon 6 cm. I est le milieu de [AB]."},
                {4.5, "a. Calculer $3AOI$1."},
                {5.5, "b. Calculer AI, arrondi à 0,001 cm."},
                {6.5, "c. Calculer le périmètre de l'octogone, arrondi à 0,1 cm."}},
     .champs = {nombreAttendu(22.5, angle180), nombreAttendu(2.296), nombreAttendu(36.7)},
     .solution = {{2, "$3AOB$1 = 360° $: 8 = 45°. Le triangle AOB est isocèle en O\u00A0: sa "
                      "médiane [OI] est"},
                  {3.5, "aussi bissectrice et hauteur, donc $3AOI$1 = 45° $: 2 = 22,5°."},
                  {5, "Dans le triangle AOI rectangle en I\u00A0: sin $3AOI$1 = $FAI;OA;   donc   "
                      "AI = 6 * sin 22,5° $= 2,296 cm."},
                  {6.5, "Le périmètre vaut 8 * AB = 16 * AI = 96 * sin 22,5° $= 36,7 cm."}},
     .figure = &figureDeLaQuestion<FigurePolygone{8, 8, true}, &figurePolygone>},
};

// Index 597 : AB = 4, OI = 2√3, aire 24√3.
constexpr QuestionSaisie hexagone[] = {
    {.enonce = {{2, "ABCDEF est un hexagone régulier de centre O et de rayon"},
                {3, "4 cm. I est le milieu de [AB]."},
                {4.5, "a. Calculer AB."},
                {5.5, "b. Calculer la valeur exacte de OI."},
                {6.5, "c. Calculer la valeur exacte de l'aire de l'hexagone."}},
     .champs = {nombreAttendu(4),
                texteEtValeur(expressionDenominateurs, "2rac(3)", 3.4641016151377544),
                sousLaForme(
                    TformeDemandee::racineSimplifiee,
                    texteEtValeur(expressionDenominateurs, "24rac(3)", 41.569219381653056))},
     .solution = {{2, "$3AOB$1 = 360° $: 6 = 60° et OA = OB\u00A0: le triangle AOB est "
                      "équilatéral, donc AB = 4 cm."},
                  {3.5, "Dans le triangle AOI rectangle en I, avec AI = 2\u00A0: OI² = OA² - "
                        "AI² = 16 - 4 = 12."},
                  {5, "OI = $412$4 = $44*3$4 = 2$43$4 cm."},
                  {6.5, "Aire = 6 * $FAB * OI;2; = 6 * $F4 * 2$43$4;2; = 24$43$4 cm²."}},
     .figure = &figureDeLaQuestion<FigurePolygone{6, 6, true}, &figurePolygone>},
};

// Index 599 : l'arc BC vaut 70,6°, l'angle inscrit BDC en vaut la moitié.
constexpr QuestionSaisie rotationsInscrits[] = {
    {.enonce = {{2, "A, B, C et D sont des points du cercle de centre O."},
                {3, "B est l'image de A par la rotation de centre O et d'angle 36,4°,"},
                {4, "C est l'image de B par la rotation de centre O et d'angle 70,6°,"},
                {5, "toutes deux dans le sens des aiguilles d'une montre. D n'est pas"},
                {6, "sur l'arc qui va de A à C en passant par B."},
                {7.5, "Calculer $3BDC$1."}},
     .champs = {nombreAttendu(35.3, angle180)},
     .solution = {{2, "C est l'image de B par la rotation de centre O et d'angle 70,6°, donc "
                      "$3BOC$1 = 70,6°."},
                  {3.5, "L'angle inscrit $3BDC$1 intercepte le même arc que l'angle au centre "
                        "$3BOC$1."},
                  {5, "Donc $3BDC$1 = $F1;2; $3BOC$1 = $F1;2; 70,6° = 35,3°."}}},
};

// Index 600 : A et D sur un demi-cercle, E sur l'autre ; AED = ABD = 60° − 25°.
constexpr QuestionSaisie inscritsDiametre[] = {
    {.enonce = {{2, "A, D et E appartiennent au cercle de diamètre [BC]."},
                {3, "A et D sont sur un même demi$-cercle, E sur l'autre."},
                {4.5, "On donne $3DBC$1 = 25° et $3BCA$1 = 30°."},
                {6, "Calculer $3AED$1."}},
     .champs = {nombreAttendu(35, angle180)},
     .solution = {{2, "A appartient au cercle de diamètre [BC], donc ABC est rectangle en A\u00A0: "
                      "$3ABC$1 = 90° - 30° = 60°."},
                  {3.5, "$3DBC$1 < $3ABC$1, donc D est sur l'arc AC et $3ABD$1 = $3ABC$1 - "
                        "$3DBC$1 = 60° - 25° = 35°."},
                  {5, "Les angles inscrits $3AED$1 et $3ABD$1 interceptent le même arc, donc "
                      "$3AED$1 = $3ABD$1 = 35°."}}},
};

// Index 601 : angle du polygone 165°, angle au centre 15°, 24 côtés, 24e lettre X.
constexpr QuestionSaisie derniereLettre[] = {
    {.enonce = {{2, "Les sommets d'un polygone régulier de centre O sont nommés"},
                {3, "dans l'ordre par les lettres de l'alphabet\u00A0: A, B, C, D…"},
                {4.5, "On sait que $3ABC$1 = 165°."},
                {6, "Quelle est la dernière lettre du nom de ce polygone ?"}},
     .champs = {texteAttendu(unPoint, "X")},
     .solution = {{2,
                   "Le triangle AOB est isocèle en O et (OB) est la bissectrice de $3ABC$1\u00A0: "
                   "$3OBA$1 = 165° $: 2 = 82,5°."},
                  {3.5, "$3AOB$1 = 180° - 2 * 82,5° = 15°, donc le polygone a 360 $: 15 = 24 "
                        "côtés."},
                  {5, "La 24e lettre de l'alphabet est X\u00A0: le polygone s'appelle ABC…X."}}},
};

// 601 : la réponse est une lettre de l'alphabet.
void lettresAlphabet(TdonneesCommunes& d) {
    // Posing hook of 601, run through .poserEnonce. It overwrites the shared letter set with all
    // 26 capitals. The single answer field expects X through texteAttendu(unPoint, ...), and X
    // lies in this set. The chain behind it: 165° gives a base angle of 82.5°, the central angle
    // is 180 − 165 = 15°, and 360 / 15 = 24 sides, so the 24th letter, X.
    d.lettresPoints = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
}

// C++ requires designated initializers in the member order of Texercice, so a new field goes where
// the other rows put it. 555, 578 and 579 leave .bareme unset, and 578 and 579 draw no figure.
// Figures come from the row for 556, 591, 599 and 600, and from each question for 555, 595, 596
// and 597. Only 597 sets .aideSaisie; its answers are typed expressions, given as text together
// with the values 2√3 ≈ 3.4641 and 24√3 ≈ 41.5692. In 596, AI = 6 sin 22.5° ≈ 2.2961 gives 2.296,
// and the perimeter 16 × 2.2961 ≈ 36.74 gives 36.7.
constexpr Texercice exercices[] = {
    {.index = 555,
     .titre = "Inscrire un triangle dans un cercle",
     .pageCours = pageAngleInscrit,
     .consigne = consigneInscrire,
     .questions = inscrire},
    {.index = 556,
     .titre = "Calculer des angles dans un triangle isocèle",
     .pageCours = pageAngleInscrit,
     .consigne = consigneIsocele,
     .questions = isocele,
     .figure = &figureIsocele},
    {.index = 578,
     .titre = "Calculer des longueurs",
     .pageCours = pageRotation,
     .questions = longueurs},
    {.index = 579,
     .titre = "Calculer des angles",
     .pageCours = pageRotation,
     .questions = anglesConserves},
    {.index = 591,
     .titre = "Calcul de l'angle au centre à partir de l'angle inscrit",
     .bareme = 3,
     .pageCours = pageAngleInscrit,
     .questions = angleAuCentre,
     .figure = &figureCercleCirconscrit},
    {.index = 595,
     .titre = "Angles dans un polygone régulier ayant 18 côtés",
     .bareme = 3,
     .pageCours = pagePolygone,
     .questions = polygone18},
    {.index = 596,
     .titre = "Périmètre d'un octogone de rayon donné",
     .bareme = 5,
     .pageCours = pagePolygone,
     .questions = octogone},
    {.index = 597,
     .titre = "Aire d'un hexagone de rayon donné",
     .bareme = 5,
     .pageCours = pagePolygone,
     .questions = hexagone,
     .aideSaisie = true},
    {.index = 599,
     .titre = "Rotations et angles inscrits",
     .bareme = 3,
     .pageCours = pageAngleInscrit,
     .questions = rotationsInscrits,
     .figure = &figureRotationsInscrits},
    {.index = 600,
     .titre = "Angles inscrits et diamètre",
     .bareme = 3,
     .pageCours = pageAngleInscrit,
     .questions = inscritsDiametre,
     .figure = &figureInscritsDiametre},
    {.index = 601,
     .titre = "La dernière lettre",
     .bareme = 3,
     .pageCours = pagePolygone,
     .questions = derniereLettre,
     .poserEnonce = &lettresAlphabet},
};

} // namespace

// The span views a namespace-scope array with static storage, so it stays valid for the whole run
// and nothing is copied. Rows come in table order.
std::span<const Texercice> exercicesAngles() {
    return exercices;
}

} // namespace exo5ch14
