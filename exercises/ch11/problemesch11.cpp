/*
 * Defines the chapter 11 problem exercises and exposes them through one table. Exercises 465 and
 * 466 are generated. Their pose function draws random values, writes the statement, sets the
 * expected answer and stores the values with garder. The solution function reads them back with
 * tire and rebuilds the worked solution. Exercises 467, 469 and 470 are fixed: constant statement
 * lines, expected fields, solution lines and a figure, all read from the table. rayonTronc is used
 * both for the expected answer and for the answer shown in the solution, so the two cannot differ.
 */
#include "exercises/ch11/problemesch11.h"

#include "analysis/nombres/hasard.h"
#include "core/exercice/enonce.h"
#include "exercises/ch11/ecriturech11.h"
#include "exercises/ch11/figuresch11.h"
#include "exercises/commun/conduite.h"
#include "exercises/commun/figurequestion.h"
#include "exercises/commun/questionsaisie.h"

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace exo5ch11 {

namespace {

using enum TgenreReponse;

constexpr double pi = std::numbers::pi;
// Course page numbers, given to the pageCours field of the exercise table.
constexpr int pageSphere = 1097;
constexpr int pageSectionCone = 1101;
// Earth radius in km; it must match the "6 370 km" written in the statement and the solution.
constexpr int rayonTerre = 6370;

int hasard(int n) {
    return static_cast<int>(nombres::hasardEntier(n));
}

// ---- 465 : longueur d'un parallèle ----

double longueurParallele(int latitude) {
    // The latitude is converted from degrees to radians before the cosine. For example, latitude
    // 60 gives cos = 0,5, so 2 * pi * 6370 * 0,5 ≈ 20 012 km.
    return 2 * pi * rayonTerre * std::cos(latitude * pi / 180);
}

void poserParallele(TdonneesCommunes& d) {
    std::vector<std::string> e;
    const int latitude = 20 + hasard(51);
    // Answer field 1 is prepared before its expected value is set. The expected value is rounded
    // with lround to match "arrondie au km".
    preparerChamps(d, 1);
    attendreNombre(d, 1, static_cast<double>(std::lround(longueurParallele(latitude))));
    e.push_back("La Terre est assimilée à une sphère de rayon 6 370 km.");
    e.push_back("M est un point du parallèle de latitude " + std::to_string(latitude) +
                "° Nord\u00A0: $3MOE$1 = " + std::to_string(latitude) + "°.");
    e.push_back("Calculer la longueur de ce parallèle, arrondie au km.");
    ecrireEnonce(d, e);
    afficherCalculatrice(d);
    figureParallele(d, latitude);
    // Slot 0 keeps the latitude so that solutionParallele can rebuild the same numbers.
    garder(d, 0, latitude);
}

void solutionParallele(TdonneesCommunes& d) {
    std::vector<std::string> sol;
    // Reads back the latitude that poserParallele stored in slot 0.
    const int latitude = tire(d, 0);
    const std::string a = std::to_string(latitude);
    sol.push_back("Le parallèle est un cercle de centre H et de rayon HM.");
    sol.push_back("(HM) et (OE) sont parallèles, donc $3HMO$1 = $3MOE$1 = " + a +
                  "° (angles alternes$-internes).");
    sol.push_back(
        "Dans le triangle OHM rectangle en H\u00A0: HM = OM * cos $3HMO$1 = 6 370 * cos " + a +
        "°");
    sol.push_back("Longueur = 2 * $~p * HM = 2 * $~p * 6 370 * cos " + a +
                  "° $= " + std::to_string(std::lround(longueurParallele(latitude))) + " km");
    ecrireSolution(d, sol);
}

// ---- 466 : tronc d'arbre ----

void poserTronc(TdonneesCommunes& d) {
    std::vector<std::string> e;
    int m = 0, p = 0;
    // m is the half-chord HA and p is the depth HM; the radius is (m² + p²) / (2p).
    do {
        m = 30 + hasard(31);
        p = 10 + hasard(21);
        // Un rayon sur une moitié exacte n'aurait pas d'arrondi à l'unité sûr.
    } while ((m * m + p * p) % (2 * p) == p);
    preparerChamps(d, 1);
    attendreNombre(d, 1, static_cast<double>(std::lround(rayonTronc(m, p))));
    // The answer is also typed as an integer, consistent with the rounding to the cm.
    d.typeReponse[1] = entier;
    e.push_back("Un tronc d'arbre couché a laissé dans le sol");
    // The statement shows the full width 2m, while the figure receives the half-chord m.
    e.push_back("une empreinte en arc de cercle de largeur AB = " + std::to_string(2 * m) + " cm");
    e.push_back("et de profondeur HM = " + std::to_string(p) + " cm.");
    e.push_back("Calculer le rayon x de l'arbre, arrondi au cm.");
    ecrireEnonce(d, e);
    afficherCalculatrice(d);
    figureEmpreinte(d, m, p);
    garder(d, 0, m);
    garder(d, 1, p);
}

void solutionTronc(TdonneesCommunes& d) {
    std::vector<std::string> sol;
    // Reads back m and p from slots 0 and 1, stored by poserTronc.
    const int m = tire(d, 0), p = tire(d, 1);
    const std::string sm = std::to_string(m), sp = std::to_string(p);
    sol.push_back("H est le milieu de [AB]\u00A0: HA = " + sm + " cm, et OH = x - " + sp +
                  ". Le triangle OHA est rectangle en H\u00A0:");
    sol.push_back("OA² = OH² + HA²   soit   x² = (x - " + sp + ")² + " + sm + "²");
    // Expands (x - p)² term by term. The next line drops x² from both sides, leaving 2p x = p² +
    // m².
    sol.push_back("x² = x² - " + std::to_string(2 * p) + " x + " + std::to_string(p * p) + " + " +
                  std::to_string(m * m));
    sol.push_back(std::to_string(2 * p) + " x = " + std::to_string(p * p + m * m));
    sol.push_back("x = $F" + std::to_string(p * p + m * m) + ";" + std::to_string(2 * p) +
                  "; $= " + std::to_string(std::lround(rayonTronc(m, p))) + " cm");
    ecrireSolution(d, sol);
}

// ---- 467 : tronc de cône et pourcentages ----

struct ConeCoupe {
    // Reduction ratio of the small cone. The struct is passed by value as a template argument to
    // figureDeLaQuestion in the question tables.
    double k;
};
void figureTroncCone(TdonneesCommunes& d, const ConeCoupe& c) {
    // The labels are empty, so no lengths are written on this figure.
    figureConeSection(d, c.k, "", "", "");
}

constexpr LigneTexte consigneTroncCone[] = {
    {.texte = "Un cône est coupé par un plan parallèle à sa base."},
    {.texte = "L'aire de la base du petit cône obtenu est égale"},
    {.texte = "à 36 % de l'aire de la base du grand cône."}};

constexpr QuestionSaisie troncCone[] = {
    {.enonce = {{.texte = "a. Calculer le coefficient de cette réduction."},
                {.texte = "b. Quel pourcentage du volume du grand cône"},
                {.texte = "représente le volume du tronc de cône\u00A0?"}},
     .champs = {nombreAttendu(0.6), nombreAttendu(78.4)},
     .solution = {{.texte = "a. Les aires sont multipliées par k²\u00A0: k² = 0,36, donc k = "
                            "$40,36$4 = 0,6."},
                  {.texte = "b. Les volumes sont multipliés par k$03$1 = 0,6$03$1 = 0,216\u00A0: "
                            "le petit cône fait 21,6 % du grand."},
                  {.texte = "Le tronc de cône fait donc 100 - 21,6 = 78,4 % du volume du grand "
                            "cône."}},
     .figure = &figureDeLaQuestion<ConeCoupe{0.6}, &figureTroncCone>}};

// ---- 469 : un verre ----

void figureVerre(TdonneesCommunes& d, const ConeCoupe& c) {
    // The base point is named M and the point is drawn downward, as a glass. The labels repeat the
    // statement's lengths.
    figureConeSection(d, c.k, "OS = 10 cm", "O'S = 5,3 cm", "5 cm", "M", true);
}

constexpr LigneTexte consigneVerre[] = {
    {.texte = "Brevet $- Un verre"},
    {.texte = "Un verre a la forme d'un cône de sommet S\u00A0:"},
    {.texte = "OM = 5 cm, OS = 10 cm. On y verse un liquide"},
    {.texte = "jusqu'à la hauteur O'S = 5,3 cm."}};

constexpr QuestionSaisie verre[] = {
    {.enonce = {{.texte = "a. Calculer la contenance du verre, arrondie à 0,1 cm$03$1."},
                {.texte = "b. Calculer le coefficient de réduction k = $FO'S;OS;."},
                // En deux lignes, la première assez courte pour finir avant le champ a : d'un
                // seul tenant, elle passerait dessous.
                {.texte = "c. Calculer le volume de liquide"},
                {.texte = "arrondi à 0,1 cm$03$1."}},
     .champs = {nombreAttendu(261.8), nombreAttendu(0.53), arrondiAttendu(39, "39,0")},
     .solution = {{.texte = "a. V = $F$~p * OM² * OS;3; = $F$~p * 5² * 10;3; $= 261,8 cm$03$1"},
                  {.texte = "b. Le liquide forme un cône, réduction du verre de rapport"},
                  {.texte = "k = $FO'S;OS; = $F5,3;10; = 0,53"},
                  {.texte = "c. V' = k$03$1 * V = 0,53$03$1 * $F$~p * 5² * 10;3; $= 39,0 "
                            "cm$03$1"}},
     .figure = &figureDeLaQuestion<ConeCoupe{0.53}, &figureVerre>}};

// ---- 470 : un jouet ----

constexpr LigneTexte consigneJouet[] = {
    {.texte = "Brevet $- Un jouet"},
    {.texte = "Ce jouet est formé d'un cône de sommet A et d'une"},
    {.texte = "demi$-boule de centre O de même rayon\u00A0; [BC] est un"},
    {.texte = "diamètre de leur base commune. AB = 7 cm, BC = 6 cm."}};

constexpr QuestionSaisie jouet[] = {
    {.enonce = {{.texte = "a. Calculer la valeur exacte de AO."},
                {.texte = "b. Calculer la mesure de l'angle $3BAO$1 arrondie au degré."},
                {.texte = "c. Calculer le volume du jouet arrondi au cm$03$1."}},
     .champs = {texteAttendu(expressionDenominateurs, "2rac(10)"), nombreAttendu(25, angle180),
                nombreAttendu(116)},
     .solution =
         {{.texte = "a. OB = $FBC;2; = 3. La hauteur [AO] du cône est perpendiculaire à sa "
                    "base\u00A0:"},
          {.texte = "AOB est rectangle en O et, d'après le théorème de Pythagore, "
                    "AO² = AB² - OB² = 7² - 3² = 40"},
          {.texte = "AO = $440$4 = $44 * 10$4 = $44$4 * $410$4 = 2 $410$4 cm"},
          {.texte = "b. sin $3BAO$1 = $FOB;AB; = $F3;7;   donc   $3BAO$1 $= 25°"},
          {.texte = "c. V = $F$~p * 3² * 2 $410$4;3; + $F2;3; * $~p * 3$03$1 = 6 $410$4 $~p + 18 "
                    "$~p $= 116 cm$03$1"}},
     .figure = &figureJouet}};

// Entries with poserEnonce and donnerSolution generate their data. The others use cadreMesure with
// constant consigne and questions tables. Only the toy exercise sets aideSaisie, where the
// expected answer is a square-root expression.
constexpr Texercice exercices[] = {
    {.index = 465,
     .titre = "Longueur d'un parallèle",
     .bareme = 3,
     .pageCours = pageSphere,
     .poserEnonce = &poserParallele,
     .donnerSolution = &solutionParallele},
    {.index = 466,
     .titre = "Tronc d'arbre",
     .bareme = 5,
     .poserEnonce = &poserTronc,
     .donnerSolution = &solutionTronc},
    {.index = 467,
     .titre = "Tronc de cône et pourcentages",
     .bareme = 5,
     .pageCours = pageSectionCone,
     .cadre = cadreMesure,
     .consigne = consigneTroncCone,
     .questions = troncCone},
    {.index = 469,
     .titre = "Un verre",
     .bareme = 7,
     .pageCours = pageSectionCone,
     .cadre = cadreMesure,
     .consigne = consigneVerre,
     .questions = verre},
    {.index = 470,
     .titre = "Un jouet",
     .bareme = 8,
     .cadre = cadreMesure,
     .consigne = consigneJouet,
     .questions = jouet,
     .aideSaisie = true},
};

} // namespace

double rayonTronc(int m, int p) {
    // Solves x² = (x - p)² + m² for x. A depth p of zero or less returns 0 instead of dividing by
    // zero. For example, m = 30 and p = 10 give 1000 / 20 = 50.
    return p > 0 ? static_cast<double>(m * m + p * p) / (2 * p) : 0;
}

std::span<const Texercice> exercicesProblemes() {
    // The span views the static array inside the anonymous namespace, so it stays valid for the
    // whole program.
    return exercices;
}

} // namespace exo5ch11
