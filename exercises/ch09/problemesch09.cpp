/*
 * Defines the chapter 9 trigonometry problems. Problems 392, 393, 394, 397 and 398 are fixed
 * QuestionSaisie tables, each holding the statement lines, the expected fields, the worked
 * solution and a figure. Problem 395, the pavé, has its own posing and solution functions because
 * its edges are random. poserPave draws the edges, sets three rounded answers from attendusPave
 * and keeps the edges in the figure zone's integers 1–3. solutionPave reads the edges back and
 * calls attendusPave again, so the printed rounded values match the expected answers.
 */
#include "exercises/ch09/problemesch09.h"

#include "analysis/nombres/hasard.h"
#include "core/donneescommunes.h"
#include "core/exercice/enonce.h"
#include "display/zones/zoneaffichage.h"
#include "exercises/ch09/arrondisch09.h"
#include "exercises/ch09/figuresch09.h"
#include "exercises/ch09/figuresproblemesch09.h"
#include "exercises/commun/conduite.h"
#include "exercises/commun/figurequestion.h"
#include "exercises/commun/questionsaisie.h"

#include <cmath>
#include <numbers>
#include <string>

namespace exo5ch09 {

namespace {

using enum TgenreReponse;

// Index 392 : AH = 300 sin 15° ≈ 77,6 cm.
constexpr QuestionSaisie echelle[] = {
    {.enonce = {{.texte = "Une échelle [AB] de 3 m est appuyée contre"},
                {.texte = "un mur vertical [HB]. Elle fait avec le mur"},
                {.texte = "un angle $3ABH$1 de 15°."},
                {.texte = "Calculer la distance AH du pied de l'échelle"},
                {.texte = "au mur, en cm, arrondie au cm."}},
     .champs = {nombreAttendu(78)},
     .solution = {{.texte = "Dans le triangle ABH rectangle en H\u00A0:"},
                  {.texte = "sin $3ABH$1 = $FAH;AB;   donc   $FAH;300; = sin 15°"},
                  {.texte = "AH = 300 * sin 15° $= 77,6 cm"},
                  {.texte = "Le pied de l'échelle est à 78 cm du mur, au cm près."}},
     .figure = &figureDeLaQuestion<FigureTriangle{"HAB", 15, 90, false, 'B', {"", "", "3 m"}},
                                   &figureTriangle>}};

// Index 393 : CK = 100 tan 20° ≈ 36,4 m.
constexpr QuestionSaisie regard[] = {
    {.enonce = {{.texte = "Une vache V broute au bord d'une route,"},
                {.texte = "à 100 m du carrefour C où cette route croise"},
                {.texte = "une autre route à angle droit. Elle regarde"},
                {.texte = "un cycliste passer en C, puis tourne la tête"},
                {.texte = "de 20° pour le suivre jusqu'au point K de"},
                {.texte = "l'autre route. Calculer CK, arrondie au mètre."}},
     .champs = {nombreAttendu(36)},
     .solution = {{.texte = "Dans le triangle CKV rectangle en C\u00A0:"},
                  {.texte = "tan $3CVK$1 = $FCK;CV;   donc   $FCK;100; = tan 20°"},
                  {.texte = "CK = 100 * tan 20° $= 36,4 m"},
                  {.texte = "Le cycliste est à 36 m du carrefour, au mètre près."}},
     .figure = &figureDeLaQuestion<FigureTriangle{"CKV", 20, 180, true, 'V', {"", "100 m", ""}},
                                   &figureTriangle>}};

// Index 394 : AC = 2 × 20 tan 62° ≈ 75,2 cm.
constexpr QuestionSaisie losange[] = {
    {.enonce = {{.texte = "ABCD est un losange de centre O. Ses angles"},
                {.texte = "obtus $3ABC$1 et $3CDA$1 mesurent 124°, sa petite"},
                {.texte = "diagonale [BD] mesure 40 cm."},
                {.texte = "Calculer la longueur de la grande diagonale"},
                {.texte = "[AC], arrondie à 0,1 cm."}},
     .champs = {nombreAttendu(75.2)},
     .solution =
         {{.texte =
               "Les diagonales d'un losange se coupent en leur milieu O, sont perpendiculaires"},
          {.texte = "et sont les bissectrices de ses angles\u00A0: BO = 40 $: 2 = 20 cm et "
                    "$3ABO$1 = 124° $: 2 = 62°."},
          {.texte = "Dans le triangle ABO rectangle en O\u00A0:   tan $3ABO$1 = $FAO;BO;   donc   "
                    "AO = 20 * tan 62°"},
          {.texte = "AC = 2 * AO = 40 * tan 62° $= 75,2 cm"}},
     .figure = &figureLosange}};

// Index 397 : tan AED = 10 / 6, FI = 3.
constexpr QuestionSaisie rectangle[] = {
    {.enonce = {{.texte = "ADEF est un rectangle tel que AD = 10 cm"},
                {.texte = "et DE = 6 cm. I est le milieu de [AF]."},
                {.texte = "a. Calculer la valeur exacte de tan $3AED$1."},
                {.texte = "b. En déduire $3AED$1, arrondi à 0,1°."},
                {.texte = "c. Calculer $3FEI$1, arrondi à 0,1°."}},
     .champs = {nombreAttendu(5.0 / 3), arrondiAttendu(59, "59,0", angle180),
                nombreAttendu(16.7, angle180)},
     .solution =
         {{.texte = "a. Dans le triangle ADE rectangle en D\u00A0:   tan $3AED$1 = $FAD;DE; = "
                    "$F10;6; = $F5;3;"},
          {.texte = "b. $3AED$1 = tan$0-1$1 $($F5;3;$) $= 59,0°"},
          {.texte = "c. AF = DE = 6 cm et I est le milieu de [AF]\u00A0: FI = 3 cm\u00A0; EF = AD "
                    "= 10 cm."},
          {.texte = "   Dans le triangle EFI rectangle en F\u00A0:   tan $3FEI$1 = $FFI;FE; = "
                    "$F3;10;   donc   $3FEI$1 $= 16,7°"}},
     .figure = &figureRectangle}};

// Index 398 : tan ACB = 5 / 8, MN = 4,8, tan MCB = 2 / 8.
constexpr QuestionSaisie paralleles[] = {
    {.enonce = {{.texte = "ABC est un triangle rectangle en B tel que"},
                {.texte = "AB = 5 cm et BC = 8 cm. M est le point de [AB]"},
                {.texte = "tel que AM = 3 cm, N le point de [AC] tel que"},
                {.texte = "(MN)//(BC)."},
                {.texte = "a. Calculer $3ACB$1, arrondi au degré."},
                {.texte = "b. Calculer MN.   c. Calculer $3MCB$1, arrondi au degré."}},
     .champs = {nombreAttendu(32, angle180), nombreAttendu(4.8), nombreAttendu(14, angle180)},
     .solution =
         {{.texte = "a. Dans le triangle ABC rectangle en B\u00A0:   tan $3ACB$1 = $FAB;BC; = "
                    "$F5;8;   donc   $3ACB$1 $= 32°"},
          {.texte = "b. M est sur [AB], N sur [AC] et (MN)//(BC)\u00A0: d'après le théorème de "
                    "Thalès, $FAM;AB; = $FMN;BC;"},
          {.texte = "   $F3;5; = $FMN;8;   donc   MN = $F3 * 8;5; = 4,8 cm"},
          {.texte = "c. MB = 5 -3 = 2 cm\u00A0; dans le triangle MBC rectangle en B\u00A0:   "
                    "tan $3MCB$1 = $FMB;BC; = $F2;8;"},
          {.texte = "   donc   $3MCB$1 $= 14°"}},
     .figure = &figureParalleles}};

// Index 395 : les arêtes tirées, gardées dans la zone de la figure.
void poserPave(TdonneesCommunes& d) {
    // Each edge is a fixed minimum plus a random offset, which keeps every edge positive so
    // attendusPave does not return its all-zero result.
    const int a = static_cast<int>(5 + nombres::hasardEntier(6));
    const int b = static_cast<int>(3 + nombres::hasardEntier(6));
    const int c = static_cast<int>(2 + nombres::hasardEntier(7));
    const AttendusPave p = attendusPave(a, b, c);
    preparerChamps(d, 3);
    // Fields 1 and 3 are angles (CFG and EFH); field 2 is the length FC.
    d.typeReponse[1] = angle180;
    d.typeReponse[3] = angle180;
    // Each answer is expected rounded to 0.1, the same precision that solutionPave prints.
    attendreArrondi(d, 1, p.angleCFG, 1);
    attendreArrondi(d, 2, p.longueurFC, 1);
    attendreArrondi(d, 3, p.angleEFH, 1);
    ajouterLigneEnonce(d, "ABCDEFGH est un pavé droit tel que", 2);
    ajouterLigneEnonce(d,
                       "AB = " + std::to_string(a) + " cm, BC = " + std::to_string(b) +
                           " cm et AE = " + std::to_string(c) + " cm.",
                       3);
    ajouterLigneEnonce(d, "a. Calculer $3CFG$1, arrondi à 0,1°.", 4.3);
    ajouterLigneEnonce(d, "b. Calculer FC, arrondie à 0,1 cm.", 5.5);
    ajouterLigneEnonce(d, "c. Calculer $3EFH$1, arrondi à 0,1°.", 6.7);
    afficherCalculatrice(d);
    ajouterRemarqueHasard(d, 8);
    figurePave(d, a, b, c);
    // These stored edges are the only way solutionPave can recover the drawn values.
    if (d.zoneFigure) {
        d.zoneFigure->entiers[1] = a;
        d.zoneFigure->entiers[2] = b;
        d.zoneFigure->entiers[3] = c;
    }
}

void solutionPave(TdonneesCommunes& d) {
    // Without the figure zone the edges cannot be recovered, so no solution is written.
    if (!d.zoneFigure) {
        return;
    }
    const int a = d.zoneFigure->entiers[1], b = d.zoneFigure->entiers[2],
              c = d.zoneFigure->entiers[3];
    const AttendusPave p = attendusPave(a, b, c);
    const std::string sa = std::to_string(a), sb = std::to_string(b), sc = std::to_string(c);
    // In the pavé, CG is the vertical edge equal to AE = c and FG equals BC = b, so tan CFG = c/b.
    ajouterLigneSolution(d,
                         "a. Dans le triangle CFG rectangle en G\u00A0:   tan $3CFG$1 = $FCG;FG; "
                         "= $F" +
                             sc + ";" + sb +
                             ";   donc   $3CFG$1 $= " + texteArrondiFixe(p.angleCFG, 1) + "°",
                         2.5);
    // For example, b = 3 and c = 4 give FC² = 9 + 16 = 25, so FC = 5.0 cm.
    ajouterLigneSolution(
        d,
        "b. D'après le théorème de Pythagore dans CFG\u00A0:   FC² = FG² + GC² = " + sb + "² + " +
            sc + "² = " + std::to_string(b * b + c * c),
        4.3);
    ajouterLigneSolution(d,
                         "   FC = $4" + std::to_string(b * b + c * c) +
                             "$4 $= " + texteArrondiFixe(p.longueurFC, 1) + " cm",
                         5.5);
    // EH equals BC = b and EF equals AB = a, so tan EFH = b/a.
    ajouterLigneSolution(d,
                         "c. Dans le triangle EFH rectangle en E\u00A0:   tan $3EFH$1 = $FEH;EF; "
                         "= $F" +
                             sb + ";" + sa +
                             ";   donc   $3EFH$1 $= " + texteArrondiFixe(p.angleEFH, 1) + "°",
                         7);
}

constexpr int pageTrigonometrie = 1078;

// Problem 395 is the only entry with poserEnonce and donnerSolution; the others are driven by
// their questions tables. premierFauxSeulement is set on 395, 397 and 398.
constexpr Texercice exercices[] = {
    {.index = 392,
     .titre = "Problème - Tirer l'échelle",
     .bareme = 4,
     .pageCours = pageTrigonometrie,
     .questions = echelle},
    {.index = 393,
     .titre = "Problème - Le regard",
     .bareme = 4,
     .pageCours = pageTrigonometrie,
     .questions = regard},
    {.index = 394,
     .titre = "Problème - Dans un losange",
     .bareme = 4,
     .pageCours = pageTrigonometrie,
     .questions = losange},
    {.index = 395,
     .titre = "Problème - Dans un pavé",
     .bareme = 8,
     .pageCours = pageTrigonometrie,
     .nombreQuestions = 1,
     .premierFauxSeulement = true,
     .poserEnonce = &poserPave,
     .donnerSolution = &solutionPave},
    {.index = 397,
     .titre = "Réussir le Brevet - Dans un rectangle",
     .bareme = 4,
     .pageCours = pageTrigonometrie,
     .questions = rectangle,
     .premierFauxSeulement = true},
    {.index = 398,
     .titre = "Réussir le Brevet - Avec des parallèles",
     .bareme = 4,
     .pageCours = pageTrigonometrie,
     .questions = paralleles,
     .premierFauxSeulement = true},
};

} // namespace

// If any edge is zero or negative, all three values are returned as 0. Otherwise CFG = atan(c/b),
// FC = √(b² + c²) and EFH = atan(b/a), each rounded to one decimal. For example, a = 6, b = 3 and
// c = 4 give 53.1°, 5.0 cm and 26.6°.
AttendusPave attendusPave(int a, int b, int c) {
    if (a <= 0 || b <= 0 || c <= 0) {
        return {0, 0, 0};
    }
    // std::atan returns radians, so each angle is multiplied by this factor to get degrees before
    // rounding.
    const double degres = 180 / std::numbers::pi;
    return {arrondiRang(std::atan(static_cast<double>(c) / b) * degres, 1),
            arrondiRang(std::sqrt(static_cast<double>(b * b + c * c)), 1),
            arrondiRang(std::atan(static_cast<double>(b) / a) * degres, 1)};
}

std::span<const Texercice> exercicesProblemes() {
    return exercices;
}

} // namespace exo5ch09
