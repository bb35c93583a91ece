/*
 * Builds five exercises on affine functions that rely on the proportionality of increments. Each
 * poser draws random integers, stores them in the shared data with garderEntiers, sets the
 * expected numeric answers and writes the statement. The matching solution later rebuilds the same
 * draw from entiersGardes to print its worked lines. The order in which the four integers are
 * stored is the contract between a poser, its solution and, for 269 and 271, figureAccroissement,
 * which draws the line and hides the dashed steps that montrerAccroissements reveals with the
 * solution.
 */
#include "exercises/ch06/accroissementsch06.h"

#include "analysis/nombres/ecriturenombre.h"
#include "core/donneescommunes.h"
#include "core/exercice/enonce.h"
#include "display/couleur.h"
#include "display/figures/figures.h"
#include "display/zones/zoneaffichage.h"
#include "exercises/ch06/figuresch06.h"
#include "exercises/ch06/tiragesch06.h"
#include "exercises/commun/conduite.h"

#include <string>

namespace exo5ch06 {

namespace {

using namespace couleurs;
using nombres::texteFraction;

// Course pages for the table at the end: 267 and 269 use pageImage, the other three use
// pageDeterminer.
constexpr int pageImage = 1056;
constexpr int pageDeterminer = 1061;

std::string str(std::int64_t n) {
    return std::to_string(n);
}

// « 4 - (-3) = 7 » : la différence de deux entiers et sa valeur.
std::string difference(std::int64_t a, std::int64_t b) {
    return str(a) + " - " + entreParentheses(b) + " = " + str(a - b);
}

// Opens one answer field per value and numbers them from 1 in list order, so field k expects the
// k-th value as a number. In poserImage, field 1 is the variation of x, field 2 the variation of
// f(x) and field 3 f(x2).
void attendreNombres(TdonneesCommunes& d, std::initializer_list<double> valeurs) {
    preparerChamps(d, static_cast<int>(valeurs.size()));
    int k = 1;
    for (const double v : valeurs) {
        d.typeReponse[k] = TgenreReponse::nombre;
        attendreNombre(d, k, v);
        ++k;
    }
}

// ---------------------------------------------------------------------------------------
// 267 : f(x2) à partir de a et de f(x1).

Tirage267 tirage267Pose(const TdonneesCommunes& d) {
    // Rebuilds the draw from the integers in the order poserImage stored them (a, b, x1, x2);
    // changing one order without the other makes the solution describe a different function.
    const EntiersGardes e = entiersGardes(d);
    return {e[0], e[1], e[2], e[3]};
}

void poserImage(TdonneesCommunes& d) {
    const Tirage267 t = tirer267();
    garderEntiers(d, {t.a, t.b, t.x1, t.x2});
    // The three expected answers are x2 − x1, y2 − y1 and y2, in the order of parts a, b and c of
    // the statement.
    attendreNombres(d, {static_cast<double>(t.x2 - t.x1), static_cast<double>(t.y2() - t.y1()),
                        static_cast<double>(t.y2())});
    const std::string x1 = str(t.x1);
    const std::string x2 = str(t.x2);
    ecrireEnonceTire(
        d, Cadre{7.3, -1},
        {{2, "f est une fonction affine : x $d a x + b."},
         {3, "On sait que a = " + str(t.a) + " et que f(" + x1 + ") = " + str(t.y1()) + "."},
         {4, "On veut calculer f(" + x2 + ")."},
         {5, "a. Calculer la variation de " + x1 + " à " + x2 + "."},
         {6, "b. En déduire la variation de f(" + x1 + ") à f(" + x2 + ")."},
         {7, "c. En déduire la valeur de f(" + x2 + ")."}});
    ajouterRemarqueHasardCourte(d, 9);
}

void solutionImage(TdonneesCommunes& d) {
    const Tirage267 t = tirage267Pose(d);
    const int dx = t.x2 - t.x1;
    const int dy = t.y2() - t.y1();
    ajouterLigneSolution(d, "a. La variation de x est\u00A0:  " + difference(t.x2, t.x1), 2.5);
    // Part b prints a × dx = dy, the increment of f obtained from the increment of x. Part c adds
    // that increment to f(x1), ending on the same value as the third expected answer.
    ajouterLigneSolution(d,
                         "b. Les accroissements sont proportionnels, de coefficient a\u00A0:  " +
                             str(t.a) + " * " + str(dx) + " = " + str(dy),
                         3.7);
    ajouterLigneSolution(d,
                         "c. f(" + str(t.x2) + ") = " + str(t.y1()) + " + " + entreParentheses(dy) +
                             " = " + str(t.y2()),
                         4.9);
}

// ---------------------------------------------------------------------------------------
// 268 : a à partir de f(x1) et f(x2).

Tirage268 tirage268Pose(const TdonneesCommunes& d) {
    const EntiersGardes e = entiersGardes(d);
    return {e[0], e[1], e[2], e[3]};
}

void poserCoefficient(TdonneesCommunes& d) {
    const Tirage268 t = tirer268();
    garderEntiers(d, {t.x1, t.y1, t.x2, t.y2});
    // The third answer is computed in floating point, so a slope such as 6 / 4 is expected as 1.5,
    // while the solution shows it as a fraction.
    attendreNombres(d, {static_cast<double>(t.x2 - t.x1), static_cast<double>(t.y2 - t.y1),
                        static_cast<double>(t.y2 - t.y1) / (t.x2 - t.x1)});
    const std::string x1 = str(t.x1);
    const std::string x2 = str(t.x2);
    ecrireEnonceTire(d, Cadre{6.5, -1},
                     {{2, "f est une fonction affine : x $d a x + b."},
                      {3, "On sait que f(" + x1 + ") = " + str(t.y1) + " et que f(" + x2 +
                              ") = " + str(t.y2) + "."},
                      {4, "a. Calculer la variation de " + x1 + " à " + x2 + "."},
                      {5, "b. Calculer la variation de f(" + x1 + ") à f(" + x2 + ")."},
                      {6, "c. En déduire la valeur de a."}});
    ajouterRemarqueHasardCourte(d, 9);
}

// « $F-6;4; = -$F3;2; » : le quotient écrit, puis réduit s'il se simplifie.
std::string quotient(std::int64_t num, std::int64_t den) {
    // A denominator of 1 writes the bare numerator; otherwise the $F…;…; fraction markup is used.
    // When the reduced text from texteFraction is identical to what was written, it is printed
    // once rather than as « x = x ».
    const std::string ecrit = den == 1 ? str(num) : "$F" + str(num) + ";" + str(den) + ";";
    const std::string reduit = texteFraction(num, den, true);
    return ecrit == reduit ? ecrit : ecrit + " = " + reduit;
}

void solutionCoefficient(TdonneesCommunes& d) {
    // Reads x1, y1, x2 and y2 back in the order poserCoefficient stored them.
    const Tirage268 t = tirage268Pose(d);
    ajouterLigneSolution(d, "a. La variation de x est\u00A0:  " + difference(t.x2, t.x1), 2.5);
    ajouterLigneSolution(d, "b. La variation de f(x) est\u00A0:  " + difference(t.y2, t.y1), 3.7);
    ajouterLigneSolution(d,
                         "c. Les accroissements sont proportionnels\u00A0:  a = " +
                             quotient(t.y2 - t.y1, t.x2 - t.x1),
                         4.9);
}

// ---------------------------------------------------------------------------------------
// 269, 270, 271 : un point (x1 ; y1) et les accroissements dx, dy.

TirageAccroissement accroissementPose(const TdonneesCommunes& d) {
    const EntiersGardes e = entiersGardes(d);
    // dx is raised to at least 1, so coefficient, ordonneeOrigine and the fraction texts never
    // divide by zero on a rebuilt draw.
    return {e[0], e[1], e[2] < 1 ? 1 : e[2], e[3]};
}

// Stores x1, y1, dx and dy in the order accroissementPose reads them back.
void garderAccroissement(TdonneesCommunes& d, const TirageAccroissement& t) {
    garderEntiers(d, {t.x1, t.y1, t.dx, t.dy});
}

// La droite noire par A et C, les axes gris ; le coin K, les marches bleues en tirets et
// leurs longueurs dx et dy, cachés jusqu'à la solution.
void figureAccroissement(TdonneesCommunes& d) {
    // When repereGradue returns null, the figure is skipped entirely.
    TzoneAffichage* z = repereGradue(d, argent);
    if (z == nullptr) {
        return;
    }
    // The figure reads the stored integers, so the poser must have called garderAccroissement
    // before the figure is drawn.
    const TirageAccroissement t = accroissementPose(d);
    point(*z, "A", "", t.x1, t.y1, 0, 0, bleu, 5);
    point(*z, "C", "", t.x2(), t.y2(), 0, 0, bleu, 5);
    droiteParPoints(*z, "A", "C", noir, 1, 2);
    graduationsHorsDeLaDroite(*z, {{"A", "C"}});
    // K takes C's abscissa and A's ordinate, so AK is the horizontal step of length dx and KC the
    // vertical step of length dy.
    pointCache(*z, "K", bleu, t.x2(), t.y1);
    cacherObjet(*z, "K");
    segmentPointille(*z, "A", "K", bleu);
    segmentPointille(*z, "K", "C", bleu);
    // Les longueurs : des points sans disque, au milieu de chaque marche, du côté libre. La
    // droite passe au-dessus de [AK] quand elle monte (dy > 0) : dx s'écrit alors dessous ;
    // à droite de [KC], dy est hors du triangle et loin de la droite, centré sur la marche.
    const double dessous = t.dy > 0 ? 0.3 : -1.2;
    // Une marche posée sur l'axe des abscisses près de O : dx s'écrit aux trois quarts de
    // [AK], loin du « 0 » de l'origine.
    const double milieu = (t.x1 + t.x2()) / 2.0;
    // Example: with x1 = −1, dx = 3 and y1 = 0, the midpoint is 0.5, so the label moves to −1 +
    // 0.75 × 3 = 1.25. With y1 = 3, the midpoint is kept.
    const double xLdx =
        std::abs(t.y1) <= 1 && std::abs(milieu) < 1.5 ? t.x1 + 0.75 * (t.x2() - t.x1) : milieu;
    point(*z, "Ldx", str(t.dx), xLdx, t.y1, -0.3, dessous, bleu, 0);
    point(*z, "Ldy", str(t.dy), t.x2(), (t.y1 + t.y2()) / 2.0, 0.4, -0.5, bleu, 0);
    // These four names are the ones montrerAccroissements shows. The dashed segments are looked up
    // as [AK] and [KC], so renaming A, K or C needs the same change in both loops.
    for (const char* nom : {"[AK]", "[KC]", "Ldx", "Ldy"}) {
        cacherObjet(*z, nom);
    }
}

void montrerAccroissements(TdonneesCommunes& d) {
    if (!d.zoneFigure) {
        return;
    }
    // Shows the four objects hidden by figureAccroissement, then refreshes the zone once after all
    // of them.
    for (const char* nom : {"[AK]", "[KC]", "Ldx", "Ldy"}) {
        montrerObjet(*d.zoneFigure, nom);
    }
    rafraichirZone(*d.zoneFigure);
}

// « Quand x augmente de 3 (de -1 à 2), f(x) varie de -2 (de 4 à 2). »
std::string phraseAccroissements(const TirageAccroissement& t) {
    return "Quand x varie de " + str(t.dx) + " ( de " + str(t.x1) + " à " + str(t.x2()) + ")" +
           ", son image f(x) varie de " + str(t.dy) + " ( de " + str(t.y1) + " à " + str(t.y2()) +
           ").";
}

// « On doit avoir 2 a = 3  donc  a = $F3;2; . »
std::string phraseCoefficient(const TirageAccroissement& t) {
    // In the solutions, t comes from accroissementPose, so dx is at least 1. With dx = 2 and dy =
    // 3, the text reads « 2 a = 3 donc a = 3/2 ».
    return "On doit avoir " + str(t.dx) + " a = " + str(t.dy) +
           "  donc  a = " + texteFraction(t.dy, t.dx, true) + " .";
}

// b = y1 − a·x1, écrit à partir de f(x1) = y1.
std::string phraseOrdonnee(const TirageAccroissement& t) {
    // Solves y1 = a x1 + b, giving b = (y1 dx − dy x1) / dx, with products taken in 64 bits.
    // Example: x1 = −1, y1 = 4, dx = 3 and dy = −2 give a = −2/3 and b = (12 − 2) / 3 = 10/3;
    // check: f(−1) = 2/3 + 10/3 = 4.
    return "   f(" + str(t.x1) + ") = " + str(t.y1) + " donc " + texteFraction(t.dy, t.dx, true) +
           " * " + entreParentheses(t.x1) + " + b = " + str(t.y1) + "  donc  b = " + str(t.y1) +
           " " + nombres::texteFractionSigne(-static_cast<std::int64_t>(t.dy) * t.x1, t.dx, true) +
           " = " +
           texteFraction(static_cast<std::int64_t>(t.y1) * t.dx -
                             static_cast<std::int64_t>(t.dy) * t.x1,
                         t.dx, true) +
           ".";
}

double coefficient(const TirageAccroissement& t) {
    return static_cast<double>(t.dy) / t.dx;
}

double ordonneeOrigine(const TirageAccroissement& t) {
    // Same value as the fraction phraseOrdonnee prints, returned as a double for the answer field;
    // both integer products are widened to 64 bits before the subtraction.
    return static_cast<double>(static_cast<std::int64_t>(t.y1) * t.dx -
                               static_cast<std::int64_t>(t.dy) * t.x1) /
           t.dx;
}

// 269 : a lu sur le graphique.
void poserCoefficientGraphique(TdonneesCommunes& d) {
    const TirageAccroissement t = tirer269();
    garderAccroissement(d, t);
    // Only a is asked for, so a single answer field is opened.
    attendreNombres(d, {coefficient(t)});
    ecrireEnonceTire(d, Cadre{4.5, -1},
                     {{2, "La droite tracée en noir représente une"},
                      {3, "fonction affine f : x $d a x + b."},
                      {4.3, "Déterminer la valeur du coefficient a."}});
    ajouterRemarqueHasard(d, 6.5);
}

void solutionCoefficientGraphique(TdonneesCommunes& d) {
    const TirageAccroissement t = accroissementPose(d);
    ajouterLigneSolution(d, phraseAccroissements(t), 2.5);
    ajouterLigneSolution(d, phraseCoefficient(t), 4.3);
    montrerAccroissements(d);
}

// 270 : deux nombres et leurs images.
void poserDeuxImages(TdonneesCommunes& d) {
    const TirageAccroissement t = tirer270();
    garderAccroissement(d, t);
    // Fields 1 and 2 expect a and b, matching parts a and b of the statement; values such as −2/3
    // are passed as their double value.
    attendreNombres(d, {coefficient(t), ordonneeOrigine(t)});
    ecrireEnonceTire(d, Cadre{5.5, -1},
                     {{2, "f est une fonction affine : x $d a x + b."},
                      {3, "On sait que f(" + str(t.x1) + ") = " + str(t.y1) + " et f(" +
                              str(t.x2()) + ") = " + str(t.y2()) + "."},
                      {4, "a. Déterminer la valeur de a."},
                      {5, "b. Déterminer la valeur de b."}});
    ajouterRemarqueHasard(d, 8);
}

void solutionDeterminee(TdonneesCommunes& d) {
    const TirageAccroissement t = accroissementPose(d);
    ajouterLigneSolution(d, "a. " + phraseAccroissements(t), 2.5);
    ajouterLigneSolution(d, "    " + phraseCoefficient(t), 4.3);
    ajouterLigneSolution(d, "b. Ainsi f(x) = " + texteAffine(t.dy, t.dx, 0) + " + b.", 6.1);
    ajouterLigneSolution(d, phraseOrdonnee(t), 7.8);
}

// 271 : a et b lus sur le graphique.
void poserDeterminerGraphique(TdonneesCommunes& d) {
    const TirageAccroissement t = tirer271();
    garderAccroissement(d, t);
    attendreNombres(d, {coefficient(t), ordonneeOrigine(t)});
    ecrireEnonceTire(d, Cadre{5.5, -1},
                     {{2, "La droite tracée en noir représente une"},
                      {3, "fonction affine f : x $d a x + b."},
                      {4, "a. Déterminer la valeur de a."},
                      {5, "b. Déterminer la valeur de b."}});
    ajouterRemarqueHasard(d, 8);
}

// Prints the same worked lines as exercise 270, then reveals the hidden steps of the figure.
void solutionDetermineeGraphique(TdonneesCommunes& d) {
    solutionDeterminee(d);
    montrerAccroissements(d);
}

// Only 269 and 271 bind figureAccroissement, and their solutions are the only ones that call
// montrerAccroissements. Every entry except 269 sets premierFauxSeulement.
constexpr Texercice exercices[] = {
    {.index = 267,
     .titre = "Calculer une image en utilisant la proportionnalité des accroissements",
     .bareme = 3,
     .pageCours = pageImage,
     .premierFauxSeulement = true,
     .poserEnonce = &poserImage,
     .donnerSolution = &solutionImage},
    {.index = 268,
     .titre = "Calculer le coefficient directeur en utilisant la proportionnalité des "
              "accroissements",
     .bareme = 3,
     .pageCours = pageDeterminer,
     .premierFauxSeulement = true,
     .poserEnonce = &poserCoefficient,
     .donnerSolution = &solutionCoefficient},
    {.index = 269,
     .titre = "Calculer le coefficient directeur à partir d'un graphique",
     .bareme = 3,
     .pageCours = pageImage,
     .figure = &figureAccroissement,
     .poserEnonce = &poserCoefficientGraphique,
     .donnerSolution = &solutionCoefficientGraphique},
    {.index = 270,
     .titre = "Déterminer une fonction affine avec deux nombres et leurs images",
     .bareme = 3,
     .pageCours = pageDeterminer,
     .premierFauxSeulement = true,
     .poserEnonce = &poserDeuxImages,
     .donnerSolution = &solutionDeterminee},
    {.index = 271,
     .titre = "Déterminer une fonction affine à partir de sa représentation graphique",
     .bareme = 3,
     .pageCours = pageDeterminer,
     .premierFauxSeulement = true,
     .figure = &figureAccroissement,
     .poserEnonce = &poserDeterminerGraphique,
     .donnerSolution = &solutionDetermineeGraphique},
};

} // namespace

// Returns a view over the static table, which stays valid for the whole run.
std::span<const Texercice> exercicesAccroissements() {
    return exercices;
}

} // namespace exo5ch06
