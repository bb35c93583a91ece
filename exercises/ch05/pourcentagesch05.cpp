/*
 * Builds the four random percentage exercises, each about a linear function f(x) = kx. Each poser
 * function draws its numbers and stores the two integers that define the exercise in the statement
 * zone through garder. It then writes the statement lines and registers the expected answer of
 * each field. The matching solution function reads those integers back with garde, so it must run
 * after its poser on the same data, and rebuilds every printed value from them. Variation turns
 * the signed percentage and the old price into the coefficient and the new price used by 220 to
 * 222.
 */
#include "exercises/ch05/pourcentagesch05.h"

#include "analysis/nombres/arithmetique.h"
#include "analysis/nombres/ecriturenombre.h"
#include "analysis/nombres/hasard.h"
#include "core/donneescommunes.h"
#include "core/exercice/enonce.h"
#include "display/zones/zoneaffichage.h"
#include "exercises/commun/conduite.h"
#include "exercises/commun/questionsaisie.h"

#include <cstdlib>

namespace exo5ch05 {

// The expected answer text for f(x) is the coefficient written by texteReelVirgule followed by x.
// A signed percentage of -12 gives the coefficient 0.88, hence 0,88x.
std::string fonctionDeVariation(const Variation& v) {
    return nombres::texteReelVirgule(v.coefficient()) + "x";
}

namespace {

using nombres::texteEuros;
using nombres::texteReelVirgule;

std::string entier(int n) {
    return std::to_string(n);
}

// Les données tirées sont gardées dans les entiers de la zone de l'énoncé ([0] et [1]),
// pour la solution.
void garder(TdonneesCommunes& d, int a, int b) {
    if (d.zoneEnonce) {
        d.zoneEnonce->entiers[0] = a;
        d.zoneEnonce->entiers[1] = b;
    }
}

// Reads back a stored integer by rank, 0 or 1 as written by garder. With no statement zone it
// yields 0, and the solutions then compute from zeros.
int garde(const TdonneesCommunes& d, int rang) {
    return d.zoneEnonce ? d.zoneEnonce->entiers[static_cast<std::size_t>(rang)] : 0;
}

// Field k then expects an expanded expression in which x is the only allowed letter, compared with
// the text f, for instance 0,15x.
void attendreFonction(TdonneesCommunes& d, int k, const std::string& f) {
    d.typeReponse[k] = TgenreReponse::developpee;
    d.reponseAttendue[k] = f;
    d.lettresPermises[k] = "x";
}

// ---------------------------------------------------------------------------------------
// 219 : p % des n élèves ; n est un multiple de 100 / pgcd(p, 100), pour que la part soit
// entière.

void poserPart(TdonneesCommunes& d) {
    const int p = 5 + static_cast<int>(nombres::hasardEntier(36));
    // The step makes the share a whole number. With p = 15, pgcd(15, 100) = 5 and pas = 20, so
    // every n is a multiple of 20, and 15 % of n is 3 per 20 pupils.
    const int pas = 100 / static_cast<int>(nombres::pgcd(p, 100));
    int n = pas * (1 + static_cast<int>(nombres::hasardEntier(8)));
    // Adds random multiples of pas until n reaches at least 120, so n stays a multiple of pas.
    // With pas = 20 and a first n of 60, adding 40 and then 20 stops at 120.
    while (n < 120) {
        n += pas * (1 + static_cast<int>(nombres::hasardEntier(4)));
    }
    garder(d, p, n);
    preparerChamps(d, 2);
    ajouterLigneEnonce(d, "Dans une ville, " + entier(p) +
                              " % des élèves de troisième étudient l'italien.", 2);
    ajouterLigneEnonce(
        d, "Pour x élèves de troisième, on note f(x) le nombre de ceux qui étudient l'italien.", 3);
    ajouterLigneEnonce(d, "a. S'il y a " + entier(n) +
                              " élèves de troisième, combien étudient l'italien ?", 4);
    ajouterLigneEnonce(d, "b. Exprimer f(x) en fonction de x.", 5);
    ajouterRemarqueHasard(d, 7.5);
    // Field 1 gets the share as a double and field 2 gets the function text built from p/100, so p
    // = 15 expects 0,15x.
    attendreNombre(d, 1, n * p / 100.0);
    attendreFonction(d, 2, texteReelVirgule(p / 100.0) + "x");
}

void solutionPart(TdonneesCommunes& d) {
    const int p = garde(d, 0);
    const int n = garde(d, 1);
    // The integer division p * n / 100 is exact because n is a multiple of 100 / pgcd(p, 100).
    // With p = 15 and n = 120 it prints 18, which matches the double expected in field 1.
    ajouterLigneSolution(d, "a. $F " + entier(p) + ";100; * " + entier(n) + " = " +
                                entier(p * n / 100) + "       " + entier(p * n / 100) +
                                " élèves étudient l'italien.", 2.5);
    ajouterLigneSolution(d, "b. f(x) = $F " + entier(p) + ";100; x = " +
                                texteReelVirgule(p / 100.0) + " x", 4.5);
}

// ---------------------------------------------------------------------------------------
// 220 et 221 : hausse ou baisse de p %, ancien prix a.

Variation variationGardee(const TdonneesCommunes& d) {
    // The two stored integers in order: the signed percentage from [0] and the old price from [1],
    // as poserVariation and poserCoefficient write them.
    return {garde(d, 0), garde(d, 1)};
}

// Shared by 220 and 221; hausse only chooses the sign of the stored percentage and the verb.
// Example: a decrease of 12 on an old price of 50 gives the coefficient 0.88 and a new price of
// 44, which question c shows in euros.
void poserVariation(TdonneesCommunes& d, bool hausse) {
    const int p = 2 + static_cast<int>(nombres::hasardEntier(25));
    const Variation v{hausse ? p : -p, 30 + static_cast<int>(nombres::hasardEntier(50))};
    garder(d, v.pourcentage, v.ancienPrix);
    preparerChamps(d, 3);
    afficherCalculatrice(d);
    ajouterLigneEnonce(d, std::string("Chez un fabricant, les prix ont ") +
                              (hausse ? "augmenté" : "diminué") + " de " + entier(p) + " %.", 2);
    ajouterLigneEnonce(d, "Pour un ancien prix égal à x €, on note f(x) le nouveau prix.", 3);
    ajouterLigneEnonce(d, "a. Si l'ancien prix est 100 €, quel est le nouveau ?", 4);
    ajouterLigneEnonce(d, "b. Exprimer f(x) en fonction de x.", 5);
    ajouterLigneEnonce(d, "c. Calculer l'ancien prix correspondant à un nouveau prix de " +
                              texteEuros(v.nouveauPrix()) + ".", 6);
    ajouterRemarqueHasard(d, 8);
    // For an old price of 100 the new price is 100 plus the signed percentage, 88 in the example.
    // Field 3 expects the old price back, 50.
    attendreNombre(d, 1, 100 + v.pourcentage);
    attendreFonction(d, 2, fonctionDeVariation(v));
    attendreNombre(d, 3, v.ancienPrix);
}

// Single-argument wrappers, so that the exercise table can point at poserVariation for each
// direction.
void poserHausse(TdonneesCommunes& d) {
    poserVariation(d, true);
}

void poserBaisse(TdonneesCommunes& d) {
    poserVariation(d, false);
}

// La ligne c, commune aux deux : k x = nouveau prix, donc x = nouveau prix ÷ k.
void solutionAncienPrix(TdonneesCommunes& d, const Variation& v) {
    // With k = 0,88 and a new price of 44, the line divides 44 by 0,88 and ends on the stored old
    // price 50, printed as an integer.
    const std::string k = texteReelVirgule(v.coefficient());
    const std::string nouveau = texteReelVirgule(v.nouveauPrix());
    ajouterLigneSolution(d, "c. On note x l'ancien prix en euros : " + k + " x = " + nouveau +
                                "  donc  x = " + nouveau + " $g:$N " + k + " = " +
                                entier(v.ancienPrix), 6.5);
    ajouterLigneSolution(d, "   L'ancien prix est donc égal à " + texteEuros(v.ancienPrix) + ".",
                         8);
}

// Serves both 220 and 221: the direction comes from the sign of the stored percentage, and p is
// its absolute value for the text. Line b factors x to reach x (1 ± p/100) = k x.
void solutionVariation(TdonneesCommunes& d) {
    const Variation v = variationGardee(d);
    const int p = std::abs(v.pourcentage);
    const bool hausse = v.pourcentage > 0;
    const std::string signe = hausse ? " + " : " - ";
    const std::string k = texteReelVirgule(v.coefficient());
    ajouterLigneSolution(d, "a.  100" + signe + "100 * $F " + entier(p) + ";100; = 100" + signe +
                                entier(p) + " = " + entier(100 + v.pourcentage) +
                                "         Le nouveau prix est donc " +
                                entier(100 + v.pourcentage) + " €.", 2.5);
    ajouterLigneSolution(d, "b. f(x) = x" + signe + "$F " + entier(p) + ";100; x = x (1" + signe +
                                texteReelVirgule(p / 100.0) + ") = " + k + " x", 4.5);
    solutionAncienPrix(d, v);
}

// ---------------------------------------------------------------------------------------
// 222 : les prix multipliés par k = 1 ± p/100.

void poserCoefficient(TdonneesCommunes& d) {
    const int p = 2 + static_cast<int>(nombres::hasardEntier(38));
    const bool hausse = nombres::hasardEntier(2) == 0;
    const Variation v{hausse ? p : -p, 30 + static_cast<int>(nombres::hasardEntier(50))};
    garder(d, v.pourcentage, v.ancienPrix);
    preparerChamps(d, 3);
    afficherCalculatrice(d);
    ajouterLigneEnonce(d, "Chez un fabricant, les prix ont été multipliés par " +
                              texteReelVirgule(v.coefficient()) + ".", 2);
    ajouterLigneEnonce(d, "Pour un ancien prix égal à x €, on note f(x) le nouveau prix.", 3);
    ajouterLigneEnonce(d, "a. Si l'ancien prix est " + texteEuros(v.ancienPrix) +
                              ", quel est le nouveau\u00A0?", 4);
    ajouterLigneEnonce(d, "b. Exprimer f(x) en fonction de x.", 5);
    ajouterLigneEnonce(d, "c. De quel pourcentage ont baissé ou augmenté les prix ?", 6);
    ajouterLigneEnonce(
        d, "   (écrire par exemple +7 pour une hausse de 7 % et -7 pour une baisse de 7 %)", 7);
    ajouterRemarqueHasardCourte(d, 8.7);
    attendreNombre(d, 1, v.nouveauPrix());
    attendreFonction(d, 2, fonctionDeVariation(v));
    // The stored signed percentage is the answer to c, so a decrease must be typed with its minus
    // sign.
    attendreNombre(d, 3, v.pourcentage);
}

void solutionCoefficient(TdonneesCommunes& d) {
    const Variation v = variationGardee(d);
    const int p = std::abs(v.pourcentage);
    const bool hausse = v.pourcentage > 0;
    const std::string k = texteReelVirgule(v.coefficient());
    ajouterLigneSolution(d, "a. " + k + " * " + entier(v.ancienPrix) + " = " +
                                texteReelVirgule(v.nouveauPrix()) +
                                "         Le nouveau prix est donc " +
                                texteEuros(v.nouveauPrix()) + ".", 2.5);
    ajouterLigneSolution(d, "b. f(x) = " + k + " x", 4);
    ajouterLigneSolution(d, "c. " + k + " = 1 " + (hausse ? "+ " : "- ") +
                                texteReelVirgule(p / 100.0) + " = 1 " + (hausse ? "+ " : "- ") +
                                "$F " + entier(p) + ";100;", 5.5);
    // The last step recovers the percentage from k: (0,88 - 1) * 100 = -12, with the minus sign
    // printed only for a decrease.
    ajouterLigneSolution(d, "   (" + k + " - 1) * 100 = " + (hausse ? "" : "-") + entier(p) +
                                "\u00A0: les prix ont " + (hausse ? "augmenté" : "baissé") +
                                " de " + entier(p) + " %.", 7.2);
}

// The table is returned by exercicesPourcentages. 220 and 221 share solutionVariation because the
// stored sign tells them apart, and only 219 sets aideSaisie.
constexpr Texercice exercices[] = {
    {.index = 219,
     .titre = "Fonction linéaire associée à un pourcentage",
     .bareme = 2,
     .pageCours = 1042,
     .cadre = cadreMesure,
     .nombreQuestions = 2,
     .aideSaisie = true,
     .premierFauxSeulement = true,
     .poserEnonce = &poserPart,
     .donnerSolution = &solutionPart},
    {.index = 220,
     .titre = "Fonction linéaire associée à une hausse en pourcentage",
     .bareme = 3,
     .pageCours = 1042,
     .cadre = {6.5, 56},
     .nombreQuestions = 2,
     .premierFauxSeulement = true,
     .poserEnonce = &poserHausse,
     .donnerSolution = &solutionVariation},
    {.index = 221,
     .titre = "Fonction linéaire associée à une baisse en pourcentage",
     .bareme = 3,
     .pageCours = 1042,
     .cadre = {6.5, 56},
     .nombreQuestions = 2,
     .premierFauxSeulement = true,
     .poserEnonce = &poserBaisse,
     .donnerSolution = &solutionVariation},
    {.index = 222,
     .titre = "Hausse ou baisse en pourcentage à partir du coefficient multiplicateur",
     .bareme = 3,
     .pageCours = 1042,
     .cadre = {7.5, 66},
     .nombreQuestions = 2,
     .premierFauxSeulement = true,
     .poserEnonce = &poserCoefficient,
     .donnerSolution = &solutionCoefficient},
};

} // namespace

// Span over the constant table, which lives for the whole program.
std::span<const Texercice> exercicesPourcentages() {
    return exercices;
}

} // namespace exo5ch05
