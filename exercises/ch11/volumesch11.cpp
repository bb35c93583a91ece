/*
 * Poses and corrects the chapter 11 exercises 430 to 442: an exact side by Pythagoras in a circle,
 * the volume, height or base radius of a cylinder or cone, and the base area and volume of a
 * pyramid. Each poser function draws its values, declares the expected answer fields, writes the
 * statement and figure, then stores the drawn values with garder. The matching solution function
 * reads them back with tire from the same slots and recomputes every result the same way, so the
 * two must stay in step. Exercises 432 to 438 share one pair of functions per question kind and
 * learn from the exercise number whether the solid is a cone. The table at the end binds each
 * index to its pair, most entries built with reprise from the cylinder volume entry.
 */
#include "exercises/ch11/volumesch11.h"

#include "analysis/nombres/ecrituretranches.h"
#include "analysis/nombres/hasard.h"
#include "core/exercice/champsreponse.h"
#include "core/exercice/enonce.h"
#include "exercises/ch11/ecriturech11.h"
#include "exercises/ch11/figuresch11.h"
#include "exercises/commun/conduite.h"
#include "exercises/commun/questionsaisie.h"

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace exo5ch11 {

namespace {

using enum TgenreReponse;

constexpr double pi = std::numbers::pi;
constexpr int pageCylindre = 1155;
constexpr int pageCone = 1155;
constexpr int pagePyramide = 1155;

// Narrows nombres::hasardEntier to int; the ranges given in the comments below read hasard(n) as 0
// to n − 1.
int hasard(int n) {
    return static_cast<int>(nombres::hasardEntier(n));
}

// Makes field k expect the square root of n in exact form: the answer text comes from
// racineSaisie(n) and the numeric value is sqrt(n), e.g. n = 300 gives about 17.32.
void attendreRacine(TdonneesCommunes& d, int k, int n) {
    d.typeReponse[k] = expressionDenominateurs;
    d.reponseAttendue[k] = racineSaisie(n);
    d.valeurAttendue[k] = std::sqrt(static_cast<double>(n));
}

// ---- 430 : Pythagore dans un cercle ----

void poserPythagoreCercle(TdonneesCommunes& d) {
    std::vector<std::string> e;
    const int a = 15 + hasard(60);
    const int ab = 10 + hasard(90);
    const int ac = coteACCercle(a, ab);
    preparerChamps(d, 1);
    attendreRacine(d, 1, ab * ab - ac * ac);
    e.push_back("C appartient au cercle de diamètre [AB].");
    e.push_back("AC = " + std::to_string(ac) + " cm et AB = " + std::to_string(ab) + " cm.");
    e.push_back("Calculer la valeur exacte de BC.");
    ecrireEnonce(d, e);
    afficherCalculatrice(d);
    placerBoutonAideSaisie(d);
    figureCercleDiametre(d, a, std::to_string(ab) + " cm", std::to_string(ac) + " cm");
    garder(d, 0, ab);
    garder(d, 1, ac);
}

// Rebuilds BC² from the stored AB and AC, so it prints the same value that attendreRacine expects.
void solutionPythagoreCercle(TdonneesCommunes& d) {
    std::vector<std::string> sol;
    const int ab = tire(d, 0), ac = tire(d, 1);
    const std::string sab = std::to_string(ab), sac = std::to_string(ac);
    const int n = ab * ab - ac * ac;
    sol.push_back("C appartient au cercle de diamètre [AB], donc le triangle ABC est "
                  "rectangle en C.");
    sol.push_back("D'après le théorème de Pythagore\u00A0: AB² = AC² + BC²");
    sol.push_back("BC² = AB² - AC² = " + sab + "² - " + sac + "² = " + std::to_string(ab * ab) +
                  " - " + std::to_string(ac * ac) + " = " + std::to_string(n));
    sol.push_back("BC = " + racineCalculee(n) + " cm");
    ecrireSolution(d, sol);
}

// ---- 432 à 438 : cylindres et cônes ----

// Le tirage commun : h de 50 à 79 mm, r de 20 à 39 mm (h multiple de 3 pour le cône de 438,
// dont le volume B × h / 3 reste entier).
struct Revolution {
    // True for a cone, whose volume is a third of the cylinder's.
    bool cone;
    int h;
    int r;
};

// With hauteurMultipleDe3, h takes 51, 54, … 78; otherwise it runs from 50 to 79. The height is
// drawn before the radius.
Revolution tirerRevolution(bool cone, bool hauteurMultipleDe3 = false) {
    const int h = hauteurMultipleDe3 ? 51 + 3 * hasard(10) : 50 + hasard(30);
    return {cone, h, 20 + hasard(20)};
}

int volumeArrondi(const Revolution& s) {
    return volumeRevolutionArrondi(s.cone, s.r, s.h);
}

const char* nomSolide(bool cone) {
    return cone ? "cône" : "cylindre";
}

void dessiner(TdonneesCommunes& d, bool cone, const std::string& h, const std::string& r) {
    if (cone) {
        figureCone(d, h, r);
    } else {
        figureCylindre(d, h, r);
    }
}

void finirEnonce(TdonneesCommunes& d, const std::vector<std::string>& e, const Revolution& s) {
    ecrireEnonce(d, e);
    afficherCalculatrice(d);
    garder(d, 0, s.h);
    garder(d, 1, s.r);
}

// Indices 436 to 438 are the cone entries of the table and 432 to 434 the cylinder ones;
// renumbering them must keep this split.
bool estCone(const TdonneesCommunes& d) {
    return d.numeroExercice >= 436;
}

// Expects the rounded volume in field 1; e.g. r = 20, h = 50 gives π × 400 × 50 ≈ 62 831.85, so 62
// 832 for the cylinder and 20 944 for the cone.
void poserVolume(TdonneesCommunes& d) {
    std::vector<std::string> e;
    const Revolution s = tirerRevolution(estCone(d));
    preparerChamps(d, 1);
    attendreNombre(d, 1, volumeArrondi(s));
    e.push_back(std::string("Ce ") + nomSolide(s.cone) + " a pour hauteur " + std::to_string(s.h) +
                " mm.");
    e.push_back("Le rayon de sa base est de " + std::to_string(s.r) + " mm.");
    e.push_back("Calculer son volume arrondi à 1 mm$03$1.");
    dessiner(d, s.cone, "h = " + std::to_string(s.h) + " mm", "r = " + std::to_string(s.r) + " mm");
    finirEnonce(d, e, s);
}

void solutionVolume(TdonneesCommunes& d) {
    std::vector<std::string> sol;
    // h and r come back from slots 0 and 1, the order in which finirEnonce stores them.
    const Revolution s{estCone(d), tire(d, 0), tire(d, 1)};
    const std::string h = std::to_string(s.h), r = std::to_string(s.r);
    const std::string vol = nombres::texteEntierTranches(volumeArrondi(s));
    if (s.cone) {
        sol.push_back("V = $F$~p * r² * h;3;");
        sol.push_back("V = $F$~p * " + r + "² * " + h + ";3; $= " + vol);
    } else {
        sol.push_back("V = $~p * r² * h");
        sol.push_back("V = $~p * " + r + "² * " + h + " $= " + vol);
    }
    sol.push_back(std::string("Le volume du ") + nomSolide(s.cone) + " est environ " + vol +
                  " mm$03$1.");
    ecrireSolution(d, sol);
}

// The statement gives the rounded volume, so h is worked back from it rather than taken from the
// draw: r = 20, h = 50 gives 62 832 / (π × 400) ≈ 50.0001, rounded to 50. Rounding the volume
// moves h by at most 0.5 × 3 / (π r²), far below half a millimetre for r ≥ 20, so the expected
// answer is the drawn h.
void poserHauteur(TdonneesCommunes& d) {
    std::vector<std::string> e;
    const Revolution s = tirerRevolution(estCone(d));
    const int vol = volumeArrondi(s);
    const double h = (s.cone ? 3.0 : 1.0) * vol / (pi * s.r * s.r);
    preparerChamps(d, 1);
    attendreNombre(d, 1, static_cast<double>(std::lround(h)));
    e.push_back(std::string("Ce ") + nomSolide(s.cone) + " a un volume de " + nombres::texteEntierTranches(vol) +
                " mm$03$1.");
    e.push_back("Le rayon de sa base est de " + std::to_string(s.r) + " mm.");
    e.push_back("Calculer sa hauteur h arrondie à 1 mm.");
    dessiner(d, s.cone, "h", "r = " + std::to_string(s.r) + " mm");
    finirEnonce(d, e, s);
}

void solutionHauteur(TdonneesCommunes& d) {
    std::vector<std::string> sol;
    const Revolution s{estCone(d), tire(d, 0), tire(d, 1)};
    const int vol = volumeArrondi(s);
    // Same formula as poserHauteur, so the printed rounding matches the expected field.
    const double h = (s.cone ? 3.0 : 1.0) * vol / (pi * s.r * s.r);
    const std::string r = std::to_string(s.r), sv = nombres::texteEntierTranches(vol);
    const std::string arrondi = std::to_string(std::lround(h));
    if (s.cone) {
        sol.push_back("V = $F$~p * r² * h;3;   donc   h = $F3 * V;$~p * r²;");
        sol.push_back("h = $F3 * " + sv + ";$~p * " + r + "²; $= " + arrondi);
    } else {
        sol.push_back("V = $~p * r² * h   donc   h = $FV;$~p * r²;");
        sol.push_back("h = $F" + sv + ";$~p * " + r + "²; $= " + arrondi);
    }
    sol.push_back(std::string("La hauteur du ") + nomSolide(s.cone) + " est environ " + arrondi +
                  " mm.");
    ecrireSolution(d, sol);
}

// 434 et 438 : B = π r0² arrondi à l'unité, V = B × h (cylindre) ou B × h / 3 (cône).
struct RayonTire {
    Revolution s;
    int aire;
    int volume;
};

// Builds the volume from the rounded base area, so that B = V / h (or 3V / h) comes out exactly as
// the integer expected in field 1. For example, r = 20 gives B = 1 257, and with h = 51 the cone
// has V = 1 257 × 51 / 3 = 21 369. The integer division by 3 is exact only because cones get h as
// a multiple of 3.
RayonTire rayonTire(const Revolution& s) {
    const int aire = static_cast<int>(std::lround(pi * s.r * s.r));
    return {s, aire, s.cone ? aire * s.h / 3 : aire * s.h};
}

// Works R back from the rounded area: √(1 257 / π) ≈ 20.003, rounded to 20.
double rayonCalcule(const RayonTire& t) {
    return std::sqrt(t.aire / pi);
}

void poserRayon(TdonneesCommunes& d) {
    std::vector<std::string> e;
    // The second estCone makes a cone's height a multiple of 3, which the division in rayonTire
    // needs.
    const RayonTire t = rayonTire(tirerRevolution(estCone(d), estCone(d)));
    preparerChamps(d, 2);
    attendreNombre(d, 1, t.aire);
    attendreNombre(d, 2, static_cast<double>(std::lround(rayonCalcule(t))));
    e.push_back(std::string("Un ") + nomSolide(t.s.cone) + " a un volume V de " +
                nombres::texteEntierTranches(t.volume) + " mm$03$1.");
    e.push_back("Sa hauteur h est de " + std::to_string(t.s.h) + " mm.");
    e.push_back("a. Calculer l'aire B de sa base en mm².");
    e.push_back("b. Calculer le rayon R de sa base, arrondi à 1 mm.");
    dessiner(d, t.s.cone, "h = " + std::to_string(t.s.h) + " mm", "R");
    finirEnonce(d, e, t.s);
}

void solutionRayon(TdonneesCommunes& d) {
    std::vector<std::string> sol;
    // Recomputes aire and volume from the stored h and r exactly as poserRayon did.
    const RayonTire t = rayonTire(Revolution{estCone(d), tire(d, 0), tire(d, 1)});
    const std::string h = std::to_string(t.s.h), sv = nombres::texteEntierTranches(t.volume);
    const std::string b = nombres::texteEntierTranches(t.aire);
    if (t.s.cone) {
        sol.push_back("a. V = $FB * h;3;   donc   B = $F3 * V;h; = $F3 * " + sv + ";" + h +
                      "; = " + b + " mm²");
    } else {
        sol.push_back("a. V = B * h   donc   B = $FV;h; = $F" + sv + ";" + h + "; = " + b + " mm²");
    }
    sol.push_back("b. B = $~p * R²   donc   R² = $FB;$~p; = $F" + b + ";$~p;");
    sol.push_back("R = $4$F" + b + ";$~p;$4 $= " + std::to_string(std::lround(rayonCalcule(t))) +
                  " mm");
    ecrireSolution(d, sol);
}

// ---- 440 à 442 : pyramides ----

// 440, 441 : AB de 3 à 9 cm, AD de 2 à 8 cm, AE multiple de 3 (3 à 12 cm) ; 442 : SO
// multiple de 3 (6 à 15 cm), AB de 4 à 12 cm.
void poserPyramidePave(TdonneesCommunes& d) {
    std::vector<std::string> e;
    // Only 440 has the rectangular base EFGH; 441 uses the triangle HEG, half of it.
    const bool rect = d.numeroExercice == 440;
    // Because c is a multiple of 3, base × c / 3 is a whole number or ends in .5: a = 5, b = 4, c
    // = 6 gives base 20 and volume 40 for 440, and 10 and 20 for 441.
    const int a = 3 + hasard(7), b = 2 + hasard(7), c = 3 * (1 + hasard(4));
    const double base = rect ? a * b : a * b / 2.0;
    preparerChamps(d, 2);
    attendreNombre(d, 1, base);
    attendreNombre(d, 2, base * c / 3);
    e.push_back("ABCDEFGH est un pavé droit.");
    e.push_back("AB = " + std::to_string(a) + " cm\u00A0; AD = " + std::to_string(b) +
                " cm\u00A0; AE = " + std::to_string(c) + " cm.");
    e.push_back(rect ? "On considère la pyramide DEFGH de sommet D."
                     : "On considère la pyramide DEGH de sommet D.");
    e.push_back("a. Calculer l'aire de la base de la pyramide.");
    e.push_back("b. Calculer le volume de la pyramide.");
    ecrireEnonce(d, e);
    afficherCalculatrice(d);
    figurePyramidePave(d, rect ? PyramideDuPave::rectangulaire : PyramideDuPave::triangulaire, a, b,
                       c, 0);
    garder(d, 0, a);
    garder(d, 1, b);
    garder(d, 2, c);
}

void solutionPyramidePave(TdonneesCommunes& d) {
    std::vector<std::string> sol;
    const bool rect = d.numeroExercice == 440;
    // Reads a, b and c from slots 0 to 2 as poserPyramidePave stored them, and rebuilds the same
    // base.
    const int a = tire(d, 0), b = tire(d, 1), c = tire(d, 2);
    const double base = rect ? a * b : a * b / 2.0;
    const std::string sa = std::to_string(a), sb = std::to_string(b), sc = std::to_string(c);
    if (rect) {
        sol.push_back("a. La base EFGH est un rectangle\u00A0: EF = AB = " + sa +
                      " cm et FG = AD = " + sb + " cm.");
        sol.push_back("Aire de EFGH = EF * FG = " + sa + " * " + sb + " = " + v(base) + " cm²");
    } else {
        sol.push_back("a. La base HEG est un triangle rectangle en H\u00A0: HE = AD = " + sb +
                      " cm et HG = AB = " + sa + " cm.");
        sol.push_back("Aire de HEG = $FHE * HG;2; = $F" + sb + " * " + sa + ";2; = " + v(base) +
                      " cm²");
    }
    sol.push_back("b. La hauteur issue de D est DH = AE = " + sc + " cm.");
    sol.push_back("V = $FB * h;3; = $F" + v(base) + " * " + sc + ";3; = " + v(base * c / 3) +
                  " cm$03$1");
    ecrireSolution(d, sol);
}

void poserPyramideReguliere(TdonneesCommunes& d) {
    std::vector<std::string> e;
    // so being a multiple of 3 keeps ab² × so / 3 an exact integer: so = 9, ab = 5 gives 25 cm²
    // and 75 cm³.
    const int so = 3 * (2 + hasard(4)), ab = 4 + hasard(9);
    preparerChamps(d, 2);
    attendreNombre(d, 1, ab * ab);
    attendreNombre(d, 2, ab * ab * so / 3);
    e.push_back("SABCD est une pyramide régulière de hauteur SO = " + std::to_string(so) + " cm");
    e.push_back("et de base le carré ABCD tel que AB = " + std::to_string(ab) + " cm.");
    e.push_back("a. Calculer l'aire de la base de la pyramide.");
    e.push_back("b. Calculer le volume de la pyramide.");
    ecrireEnonce(d, e);
    afficherCalculatrice(d);
    figurePyramideReguliere(d, 0);
    garder(d, 0, so);
    garder(d, 1, ab);
}

void solutionPyramideReguliere(TdonneesCommunes& d) {
    std::vector<std::string> sol;
    const int so = tire(d, 0), ab = tire(d, 1);
    const std::string s = std::to_string(so), a = std::to_string(ab);
    sol.push_back("a. Aire de ABCD = AB² = " + a + "² = " + std::to_string(ab * ab) + " cm²");
    sol.push_back("b. V = $FB * SO;3; = $F" + std::to_string(ab * ab) + " * " + s +
                  ";3; = " + std::to_string(ab * ab * so / 3) + " cm$03$1");
    ecrireSolution(d, sol);
}

// Shared template: the reprise entries below copy it and override only what their lambda sets, so
// 436 keeps poserVolume and solutionVolume and relies on estCone to switch to a cone.
constexpr Texercice volumeCylindre{.index = 432,
                                   .titre = "Calcul du volume d'un cylindre avec hauteur et rayon",
                                   .bareme = 2,
                                   .pageCours = pageCylindre,
                                   .poserEnonce = &poserVolume,
                                   .donnerSolution = &solutionVolume};

constexpr Texercice exercices[] = {
    {.index = 430,
     .titre = "Utiliser le théorème de Pythagore dans un cercle",
     .bareme = 2,
     .poserEnonce = &poserPythagoreCercle,
     .donnerSolution = &solutionPythagoreCercle},
    volumeCylindre,
    reprise(volumeCylindre,
            [](Texercice& e) {
                e.index = 433;
                e.titre = "Calcul de la hauteur d'un cylindre avec volume et rayon";
                e.poserEnonce = &poserHauteur;
                e.donnerSolution = &solutionHauteur;
            }),
    reprise(volumeCylindre,
            [](Texercice& e) {
                // 434 and 438 ask for the area B and the radius R in two fields, as poserRayon
                // prepares them.
                e.index = 434;
                e.titre = "Calcul du rayon d'un cylindre avec volume et hauteur";
                e.bareme = 4;
                e.etiquettes = Etiquettes::reponses;
                e.premierFauxSeulement = true;
                e.poserEnonce = &poserRayon;
                e.donnerSolution = &solutionRayon;
            }),
    reprise(volumeCylindre,
            [](Texercice& e) {
                e.index = 436;
                e.titre = "Calcul du volume d'un cône avec hauteur et rayon";
                e.pageCours = pageCone;
            }),
    reprise(volumeCylindre,
            [](Texercice& e) {
                e.index = 437;
                e.titre = "Calcul de la hauteur d'un cône avec volume et rayon";
                e.pageCours = pageCone;
                e.poserEnonce = &poserHauteur;
                e.donnerSolution = &solutionHauteur;
            }),
    reprise(volumeCylindre,
            [](Texercice& e) {
                e.index = 438;
                e.titre = "Calcul du rayon d'un cône avec volume et hauteur";
                e.pageCours = pageCone;
                e.bareme = 4;
                e.etiquettes = Etiquettes::reponses;
                e.premierFauxSeulement = true;
                e.poserEnonce = &poserRayon;
                e.donnerSolution = &solutionRayon;
            }),
    {.index = 440,
     .titre = "Pyramide à base rectangulaire dans un pavé",
     .bareme = 3,
     .pageCours = pagePyramide,
     .etiquettes = Etiquettes::reponses,
     .poserEnonce = &poserPyramidePave,
     .donnerSolution = &solutionPyramidePave},
    {.index = 441,
     .titre = "Pyramide à base triangulaire dans un pavé",
     .bareme = 3,
     .pageCours = pagePyramide,
     .etiquettes = Etiquettes::reponses,
     .poserEnonce = &poserPyramidePave,
     .donnerSolution = &solutionPyramidePave},
    {.index = 442,
     .titre = "Pyramide régulière à base carrée",
     .bareme = 3,
     .pageCours = pagePyramide,
     .etiquettes = Etiquettes::reponses,
     .poserEnonce = &poserPyramideReguliere,
     .donnerSolution = &solutionPyramideReguliere},
};

} // namespace

// Converts the angle from degrees to radians before the cosine: angle 60 with ab 20 gives 10.
int coteACCercle(int angle, int ab) {
    return static_cast<int>(std::lround(ab * std::cos(angle * pi / 180)));
}

// The division is done in floating point before rounding: a cone with r = 20, h = 51 gives π × 400
// × 51 / 3 ≈ 21 362.83, rounded to 21 363.
int volumeRevolutionArrondi(bool cone, int r, int h) {
    return static_cast<int>(std::lround(pi * r * r * h / (cone ? 3 : 1)));
}

// The table has static storage, so the returned span stays valid for the whole run.
std::span<const Texercice> exercicesVolumes() {
    return exercices;
}

} // namespace exo5ch11
