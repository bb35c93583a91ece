/*
 * Poses and solves the basic trigonometry exercises 378 to 387 in a triangle ABC with its right
 * angle at A. Each CalculBase row gives the ratio, whether angle C or a side is asked, the sides
 * of the fraction and the side that is given. poserCalcul draws an angle a and a number k, gets
 * the numbers from calculerBase, and writes the statement and the rounded expected answer. It
 * stores the index, a and k in zoneFigure->entiers[1..3]. solutionCalculBase reads them back and
 * recomputes the same values. Exercise 387 draws one of the nine through calculDuTirage.
 */
#include "exercises/ch09/calculsbasech09.h"

#include "analysis/geometrie/constructions.h"
#include "analysis/nombres/ecriturenombre.h"
#include "analysis/nombres/hasard.h"
#include "core/donneescommunes.h"
#include "core/exercice/enonce.h"
#include "display/zones/zoneaffichage.h"
#include "exercises/ch09/arrondisch09.h"
#include "exercises/ch09/figuresch09.h"
#include "exercises/commun/conduite.h"
#include "exercises/commun/questionsaisie.h"

#include <cmath>
#include <numbers>
#include <string>

namespace exo5ch09 {

namespace {

constexpr int pageTrigonometrie = 1078;

enum class Rapport { cosinus, sinus, tangente };

// Un calcul de base : le rapport de l'angle (en C pour un angle demandé, en B sinon) écrit
// $Fnumerateur;denominateur; ; le côté donné est `donne`, l'autre côté du rapport est
// calculé.
struct CalculBase {
    int index;
    const char* titre;
    Rapport rapport;
    // True means angle C is found from two sides; false means a side is found from angle B and one
    // given side.
    bool angleDemande;
    const char* numerateur;
    const char* denominateur;
    // Equal to the numerator or to the denominator; the other side of the fraction is the one
    // asked.
    const char* donne;
};

// For example, row 385 is cos B = AB / BC with AB given, so the hypotenuse BC is asked as the
// denominator.
constexpr CalculBase calculs[] = {
    {378, "Angle avec l'hypoténuse et le côté adjacent", Rapport::cosinus, true, "CA", "BC", "BC"},
    {379, "Angle avec le côté opposé et le côté adjacent", Rapport::tangente, true, "AB", "CA",
     "CA"},
    {380, "Angle avec l'hypoténuse et le côté opposé", Rapport::sinus, true, "AB", "BC", "BC"},
    {381, "Côté adjacent avec l'angle et l'hypoténuse", Rapport::cosinus, false, "BA", "BC", "BC"},
    {382, "Côté adjacent avec l'angle et le côté opposé", Rapport::tangente, false, "AC", "BA",
     "AC"},
    {383, "Côté opposé avec l'angle et l'hypoténuse", Rapport::sinus, false, "AC", "BC", "BC"},
    {384, "Côté opposé avec l'angle et le côté adjacent", Rapport::tangente, false, "AC", "AB",
     "AB"},
    {385, "Hypoténuse avec l'angle et le côté adjacent", Rapport::cosinus, false, "AB", "BC", "AB"},
    {386, "Hypoténuse avec l'angle et le côté opposé", Rapport::sinus, false, "AC", "BC", "AC"},
};

// An index missing from the table, such as 387, gives the first row.
const CalculBase& calculDeIndex(int index) {
    for (const CalculBase& c : calculs) {
        if (c.index == index) {
            return c;
        }
    }
    return calculs[0];
}

double radians(double degres) {
    return degres * std::numbers::pi / 180;
}

double valeurRapport(Rapport r, double angle) {
    switch (r) {
    case Rapport::cosinus:
        return std::cos(radians(angle));
    case Rapport::sinus:
        return std::sin(radians(angle));
    default:
        return std::tan(radians(angle));
    }
}

double angleDeRapport(Rapport r, double v) {
    switch (r) {
    case Rapport::cosinus:
        return constructions::arcCosDegres(v);
    case Rapport::sinus:
        // For v in [0, 1], arcsin v = 90° − arccos v, so the sine case reuses arcCosDegres.
        return 90 - constructions::arcCosDegres(v);
    default:
        // The tangent case uses atan, converted from radians to degrees.
        return std::atan(v) * 180 / std::numbers::pi;
    }
}

const char* nom(Rapport r) {
    return r == Rapport::cosinus ? "cos" : r == Rapport::sinus ? "sin" : "tan";
}

std::string virgule(double x) {
    return nombres::texteReelVirgule(x);
}

// Le calcul en cours : l'indice tiré, gardé dans la zone de la figure.
const CalculBase& calculEnCours(const TdonneesCommunes& d) {
    // Without a figure zone, the exercise number is used instead of the stored index.
    return calculDeIndex(d.zoneFigure ? d.zoneFigure->entiers[1] : d.numeroExercice);
}

void poserCalcul(TdonneesCommunes& d, int index) {
    const CalculBase& c = calculDeIndex(index);
    int a = 0;
    // Redraws while a is strictly between 40 and 50, so the angles 41° to 49° never occur.
    do {
        a = static_cast<int>(15 + nombres::hasardEntier(61));
    } while (a > 40 && a < 50);
    // k sets the given length 5 + k / 10 cm in calculerBase; for example, k = 37 gives 8.7 cm.
    const int k = static_cast<int>(nombres::hasardEntier(101));
    const CalculBaseTire t = calculerBase(c.index, a, k);
    preparerChamps(d, 1);
    ajouterLigneEnonce(d, "ABC est un triangle rectangle en A.", 2);
    const std::string donne = std::string(c.donne) + " = " + virgule(t.longueur) + " cm";
    if (c.angleDemande) {
        ajouterLigneEnonce(d, donne + "  et  " + c.numerateur + " = " + virgule(t.second) + " cm.",
                           3.5);
        ajouterLigneEnonce(d, "Calculer $3C$1 $LPtroncarr;arrondi; à 0,1°.", 5);
        attendreArrondi(d, 1, t.attendu, 1);
        // The answer field is typed as an angle.
        d.typeReponse[1] = TgenreReponse::angle180;
    } else {
        // For example, in 382 the given side AC is the numerator, so BA is asked.
        const char* demande =
            std::string_view(c.donne) == c.numerateur ? c.denominateur : c.numerateur;
        ajouterLigneEnonce(d, donne + "  et  $3B$1 = " + std::to_string(a) + "°.", 3.5);
        ajouterLigneEnonce(
            d, std::string("Calculer ") + demande + " $LPtroncarr;arrondi; à 0,01 cm.", 5);
        attendreArrondi(d, 1, t.attendu, 2);
    }
    afficherCalculatrice(d);
    ajouterRemarqueHasard(d, 8);
    // The triangle marks angle C when an angle is asked and angle B otherwise, matching the
    // statement.
    triangleRectangle(d, a, c.angleDemande ? 'C' : 'B');
    if (d.zoneFigure) {
        // These three integers let the solution rebuild the same draw.
        d.zoneFigure->entiers[1] = c.index;
        d.zoneFigure->entiers[2] = a;
        d.zoneFigure->entiers[3] = k;
    }
}

void poserCalculBase(TdonneesCommunes& d) {
    poserCalcul(d, d.numeroExercice);
}

void poserCalculNonPrecise(TdonneesCommunes& d) {
    const int r = static_cast<int>(nombres::hasardEntier(24));
    const int index = calculDuTirage(r);
    // Side calculations (381 and above) are worth 2 and angles are worth 1, as in the exercise
    // table.
    d.bareme = index >= 381 ? 2 : 1;
    poserCalcul(d, index);
    d.titreExercice = "Calcul de base non précisé";
    d.pageCoursLiee = pageTrigonometrie;
    if (d.zoneFigure) {
        // Keeps the draw r in entiers[4].
        d.zoneFigure->entiers[4] = r;
    }
}

// L'affichage de la calculatrice, à droite des lignes de la solution.
void affichageCalculatrice(TdonneesCommunes& d, const std::string& touches,
                           const std::string& resultat) {
    ajouterLigneSolution(d, "Affichage possible sur la calculatrice :", 7.5);
    if (d.zoneSolution) {
        // The frame to the right of the solution lines holds the calculator keys and the result.
        ajouterCadre(*d.zoneSolution, 13, 52, 7, 18, 2.4);
    }
    ajouterTexteSolution(d, touches, 53, 7.4);
    ajouterTexteSolution(d, resultat, 53, 8.4);
}

void solutionCalculBase(TdonneesCommunes& d) {
    const CalculBase& c = calculEnCours(d);
    // Without a figure zone, the solution falls back to a = 30 and k = 0.
    const int a = d.zoneFigure ? d.zoneFigure->entiers[2] : 30;
    const int k = d.zoneFigure ? d.zoneFigure->entiers[3] : 0;
    const CalculBaseTire t = calculerBase(c.index, a, k);
    const std::string r = nom(c.rapport);
    ajouterLigneSolution(d, "Dans le triangle ABC rectangle en A :", 2.5);
    if (c.angleDemande) {
        ajouterLigneSolution(d,
                             r + " $3C$1 = $F" + c.numerateur + ";" + c.denominateur + "; = $F" +
                                 virgule(t.second) + ";" + virgule(t.longueur) +
                                 ";   d'où  $3C$1 $= " + texteArrondiFixe(t.attendu, 1) + "°.",
                             4.2);
        // The calculator shows the angle from the displayed sides to 8 digits, unrounded.
        const double exact = angleDeRapport(c.rapport, t.second / t.longueur);
        affichageCalculatrice(d,
                              r + "$0-1$1 (" + virgule(t.second) + "$:" + virgule(t.longueur) + ")",
                              nombres::texteArrondiVirgule(8, exact));
        return;
    }
    // True when the given side is the denominator. The asked side is then the numerator, so it
    // equals the given length times the ratio; otherwise it equals the given length divided by the
    // ratio. For example, in 381 with BC = 8.7 and a = 30: BA = 8.7 × cos 30° ≈ 7.53.
    const bool auNumerateur = std::string_view(c.donne) == c.denominateur;
    const std::string demande = auNumerateur ? c.numerateur : c.denominateur;
    const std::string l = virgule(t.longueur);
    const std::string rapportAngle = r + " " + std::to_string(a) + "°";
    const std::string fraction =
        auNumerateur ? "$F" + demande + ";" + l + ";" : "$F" + l + ";" + demande + ";";
    ajouterLigneSolution(d,
                         r + " $3B$1 = $F" + c.numerateur + ";" + c.denominateur + ";   donc   " +
                             fraction + " = " + rapportAngle,
                         4);
    const std::string calcul =
        auNumerateur ? l + " * " + rapportAngle : "$F" + l + ";" + rapportAngle + ";";
    ajouterLigneSolution(
        d, demande + " = " + calcul + " $= " + texteArrondiFixe(t.attendu, 2) + " cm", 5.6);
    affichageCalculatrice(d,
                          auNumerateur ? l + " $* " + r + " " + std::to_string(a)
                                       : l + " $: " + r + " " + std::to_string(a),
                          nombres::texteArrondiVirgule(8, t.second));
}

// Base entry that each item of the array copies; reprise applies the lambda to the copy.
constexpr Texercice calculBase{.pageCours = pageTrigonometrie,
                               .poserEnonce = &poserCalculBase,
                               .donnerSolution = &solutionCalculBase};

constexpr Texercice exercices[] = {
    reprise(calculBase,
            [](Texercice& e) {
                e.index = 378;
                e.titre = calculs[0].titre;
            }),
    reprise(calculBase,
            [](Texercice& e) {
                e.index = 379;
                e.titre = calculs[1].titre;
            }),
    reprise(calculBase,
            [](Texercice& e) {
                e.index = 380;
                e.titre = calculs[2].titre;
            }),
    reprise(calculBase,
            [](Texercice& e) {
                e.index = 381;
                e.titre = calculs[3].titre;
                e.bareme = 2;
            }),
    reprise(calculBase,
            [](Texercice& e) {
                e.index = 382;
                e.titre = calculs[4].titre;
                e.bareme = 2;
            }),
    reprise(calculBase,
            [](Texercice& e) {
                e.index = 383;
                e.titre = calculs[5].titre;
                e.bareme = 2;
            }),
    reprise(calculBase,
            [](Texercice& e) {
                e.index = 384;
                e.titre = calculs[6].titre;
                e.bareme = 2;
            }),
    reprise(calculBase,
            [](Texercice& e) {
                e.index = 385;
                e.titre = calculs[7].titre;
                e.bareme = 2;
            }),
    reprise(calculBase,
            [](Texercice& e) {
                e.index = 386;
                e.titre = calculs[8].titre;
                e.bareme = 2;
            }),
    reprise(calculBase,
            [](Texercice& e) {
                // 387 keeps the basic solution but poses its statement through the random draw.
                e.index = 387;
                e.titre = "Calcul de base non précisé";
                e.poserEnonce = &poserCalculNonPrecise;
            }),
};

} // namespace

// Maps a draw r in 0..23 to one of the nine exercises. The bounds give 378, 381 and 385 two values
// each and the other six three values each. For example, r = 9 gives 381. Any r of 24 or more
// gives 386.
int calculDuTirage(int r) {
    constexpr int bornes[] = {2, 5, 8, 10, 13, 16, 19, 21, 24};
    for (int i = 0; i < 9; ++i) {
        if (r < bornes[i]) {
            return 378 + i;
        }
    }
    return 386;
}

CalculBaseTire calculerBase(int index, int a, int k) {
    const CalculBase& c = calculDeIndex(index);
    // The given side runs from 5 cm upward in steps of 0.1 cm.
    const double longueur = 5 + k / 10.0;
    const double r = valeurRapport(c.rapport, a);
    if (c.angleDemande) {
        // Le second côté est montré au dixième ; l'angle attendu se calcule sur ce qui est
        // montré.
        const double second = arrondiRang(longueur * r, 1);
        // For example, 378 with a = 30 and k = 0 gives length 5 and second side 4.3. The expected
        // angle is then arccos(0.86) ≈ 30.7°, not 30°.
        return {longueur, second, arrondiRang(angleDeRapport(c.rapport, second / longueur), 1)};
    }
    const bool auNumerateur = std::string_view(c.donne) == c.denominateur;
    // The exact side is kept for the calculator display, and the expected answer is rounded to
    // 0.01 cm.
    const double cote = auNumerateur ? longueur * r : longueur / r;
    return {longueur, cote, arrondiRang(cote, 2)};
}

// The span views a static array, so it stays valid for the whole run.
std::span<const Texercice> exercicesCalculsBase() {
    return exercices;
}

} // namespace exo5ch09
