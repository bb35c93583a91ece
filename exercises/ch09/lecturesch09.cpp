/*
 * Runs two groups of exercises. In the first (364–369) the student reads a ratio or an angle on
 * the unit quarter circle, using fixed data and three questions per exercise. In the second
 * (371–376) the student computes them with a calculator from random data. Each exercise maps to a
 * variante from 1 to 6: (variante − 1) % 3 picks cos, sin or tan, and variante > 3 means the angle
 * is sought from the ratio. The posing functions set the expected answer, fill d.texte1 to
 * d.texte3 and store the variante and drawn data in the figure zone's integers. The solution
 * functions read these back, so they must run after posing on the same data.
 */
#include "exercises/ch09/lecturesch09.h"

#include "analysis/geometrie/constructions.h"
#include "analysis/nombres/arithmetique.h"
#include "analysis/nombres/ecriturenombre.h"
#include "analysis/nombres/hasard.h"
#include "core/donneescommunes.h"
#include "core/exercice/enonce.h"
#include "core/exercice/placement.h"
#include "display/zones/zoneaffichage.h"
#include "exercises/ch09/arrondisch09.h"
#include "exercises/ch09/figuresch09.h"
#include "exercises/commun/conduite.h"
#include "exercises/commun/lignestexte.h"
#include "exercises/commun/questionsaisie.h"
#include "exercises/commun/serie.h"

#include <cmath>
#include <cstdint>
#include <numbers>
#include <string>

namespace exo5ch09 {

namespace {

constexpr int pageQuartDeCercle = 1079;

double radians(double degres) {
    return degres * std::numbers::pi / 180;
}

// Le rapport de la variante (1 ou 4 cos, 2 ou 5 sin, 3 ou 6 tan) pour un angle en degrés.
double rapport(int variante, double angle) {
    // Variantes 1 and 4 give cos, 2 and 5 give sin, 3 and 6 give tan.
    switch ((variante - 1) % 3) {
    case 0:
        return std::cos(radians(angle));
    case 1:
        return std::sin(radians(angle));
    default:
        return std::tan(radians(angle));
    }
}

// L'angle dont le rapport de la variante vaut v (0 < v, v < 1 pour cos et sin).
double angleDuRapport(int variante, double v) {
    switch ((variante - 1) % 3) {
    case 0:
        return constructions::arcCosDegres(v);
    case 1:
        // The sine uses the complementary angle: sin x = v means cos(90° − x) = v.
        return 90 - constructions::arcCosDegres(v);
    default:
        return std::atan(v) * 180 / std::numbers::pi;
    }
}

const char* nomRapport(int variante) {
    constexpr const char* noms[] = {"cos ", "sin ", "tan "};
    return noms[(variante - 1) % 3];
}

// « dont le cosinus est », « dont le sinus est », « dont la tangente est ».
const char* dontLeRapport(int variante) {
    constexpr const char* noms[] = {"dont le cosinus est ", "dont le sinus est ",
                                    "dont la tangente est "};
    return noms[(variante - 1) % 3];
}

// Used only by the calculator solution. A missing or out-of-range stored variante falls back to 1
// (cos).
int varianteEnCours(const TdonneesCommunes& d) {
    const int v = d.zoneFigure ? d.zoneFigure->entiers[1] : 0;
    return v >= 1 && v <= 6 ? v : 1;
}

// ---- Quart de cercle ----

struct Lecture {
    int index;
    int variante;
    const char* titre;
    // One datum per question, picked by rangQuestion. It is an angle in degrees for variantes 1–3
    // and a ratio value for 4–6.
    double donnees[3];
};

constexpr Lecture lectures[] = {
    {364, 1, "Lecture du cosinus d'un angle donné sur le quart de cercle de rayon 1", {58, 25, 51}},
    {365,
     4,
     "Lecture d'un angle de cosinus donné sur le quart de cercle de rayon 1",
     {0.2, 0.6, 0.3}},
    {366, 2, "Lecture du sinus d'un angle donné sur le quart de cercle de rayon 1", {57, 25, 51}},
    {367,
     5,
     "Lecture d'un angle de sinus donné sur le quart de cercle de rayon 1",
     {0.2, 0.6, 0.3}},
    {368,
     3,
     "Lecture de la tangente d'un angle donné sur le quart de cercle de rayon 1",
     {38, 25, 51}},
    {369,
     6,
     "Lecture d'un angle de tangente donnée sur le quart de cercle de rayon 1",
     {1.2, 0.6, 0.9}},
};

// An exercise number not in the table falls back to the first entry (364).
const Lecture& lectureEnCours(const TdonneesCommunes& d) {
    for (const Lecture& l : lectures) {
        if (l.index == d.numeroExercice) {
            return l;
        }
    }
    return lectures[0];
}

// Une valeur de la case de 0,05 écrite avec deux décimales (« 0,50 »).
std::string deuxDecimales(double x) {
    // Rounds to a whole number of hundredths before formatting, so 0.5 becomes 50 and is written
    // with two decimals.
    return nombres::texteDecimalesFixes(static_cast<std::int64_t>(std::llround(x * 100)), 2);
}

void poserLecture(TdonneesCommunes& d) {
    const Lecture& l = lectureEnCours(d);
    const double donnee = l.donnees[rangQuestion(d, 3)];
    d.titreExercice = l.titre;
    preparerChamps(d, 1);
    std::string question;
    if (l.variante <= 3) {
        // u is the lower line of the 0.05-wide cell. For example, cos 58° ≈ 0.530 gives u = 0.50,
        // and the cell runs up to 0.55.
        const double u = basDeLaCase(l.variante, donnee);
        question =
            std::string("de ") + nomRapport(l.variante) + nombres::texteReelVirgule(donnee) + "°.";
        // Toute lecture dans la case du quadrillage est juste ; la réponse modèle est la
        // valeur elle-même arrondie au centième, qui est dans cette case.
        attendreNombre(d, 1, u + 0.025);
        // The expected value is the cell centre u + 0.025. A tolerance slightly above 0.025
        // accepts any reading from u to u + 0.05, both edges included.
        d.precision[1] = 0.025001;
        // The model answer shown is the exact ratio rounded to hundredths, not the cell centre
        // used for checking.
        d.reponseAttendue[1] = deuxDecimales(rapport(l.variante, donnee));
        d.texte1 = std::string("Selon le graphique, ") + nomRapport(l.variante) +
                   nombres::texteReelVirgule(donnee) + "° est compris entre " + deuxDecimales(u) +
                   " et " + deuxDecimales(u + 0.05) + ".";
    } else {
        // Angle variantes expect the angle rounded to the degree, with a tolerance of 1.8 for the
        // imprecision of reading the graph.
        const double a = angleArrondi(l.variante, donnee);
        question = std::string("de l'angle ") + dontLeRapport(l.variante) +
                   nombres::texteReelVirgule(donnee) + ".";
        attendreNombre(d, 1, a);
        d.precision[1] = 1.8;
        d.texte1 = std::string("Selon le graphique, l'angle ") + dontLeRapport(l.variante) +
                   nombres::texteReelVirgule(donnee) + " est environ " +
                   nombres::texteReelVirgule(a) + "°.";
    }
    // Les deux lignes de la consigne, dans leur cadre.
    const LigneTexte consigne[] = {{2, "Lire sur le graphique une valeur approchée"},
                                   {3, question.c_str()}};
    ecrireConsigne(d, cadreMesure, consigne);
    quartDeCercle(d);
    figureQuartDeCercleLecture(d);
    // The variante is stored in the figure zone, but solutionLecture looks it up again from the
    // exercise number.
    if (d.zoneFigure) {
        d.zoneFigure->entiers[1] = l.variante;
    }
}

void solutionLecture(TdonneesCommunes& d) {
    const Lecture& l = lectureEnCours(d);
    const double donnee = l.donnees[rangQuestion(d, 3)];
    ajouterLigneSolution(d, d.texte1, 2.5);
    if (d.zoneFigure) {
        // Angle variantes are converted back to the angle, so marquerLecture always receives
        // degrees together with a ratio kind from 1 to 3.
        const double angle = l.variante <= 3 ? donnee : angleDuRapport(l.variante, donnee);
        marquerLecture(*d.zoneFigure, l.variante <= 3 ? l.variante : l.variante - 3, angle);
    }
}

// Shared settings with three questions; each entry of exercicesLecture copies them and takes its
// title from the matching row of lectures.
constexpr Texercice lecture{.pageCours = pageQuartDeCercle,
                            .nombreQuestions = 3,
                            .poserEnonce = &poserLecture,
                            .donnerSolution = &solutionLecture};

constexpr Texercice exercicesLecture[] = {
    reprise(lecture,
            [](Texercice& e) {
                e.index = 364;
                e.titre = lectures[0].titre;
            }),
    reprise(lecture,
            [](Texercice& e) {
                e.index = 365;
                e.titre = lectures[1].titre;
            }),
    reprise(lecture,
            [](Texercice& e) {
                e.index = 366;
                e.titre = lectures[2].titre;
            }),
    reprise(lecture,
            [](Texercice& e) {
                e.index = 367;
                e.titre = lectures[3].titre;
            }),
    reprise(lecture,
            [](Texercice& e) {
                e.index = 368;
                e.titre = lectures[4].titre;
            }),
    reprise(lecture,
            [](Texercice& e) {
                e.index = 369;
                e.titre = lectures[5].titre;
            }),
};

// ---- Calculatrice ----

int varianteCalculatrice(int index) {
    // 371 cos, 372 angle du cosinus, 373 sin, 374 angle du sinus, 375 tan, 376 angle de la
    // tangente.
    const int rang = index - 371;
    // rang / 2 picks the ratio (0 cos, 1 sin, 2 tan), and an odd rang adds 3 for the inverse
    // direction. So 372 gives rang 1 and variante 4, and 375 gives rang 4 and variante 3. Numbers
    // outside 371–376 give 1.
    return rang >= 0 && rang < 6 ? 1 + rang / 2 + (rang % 2) * 3 : 1;
}

void poserCalculatrice(TdonneesCommunes& d) {
    const int variante = varianteCalculatrice(d.numeroExercice);
    preparerChamps(d, 1);
    afficherCalculatrice(d);
    std::string question;
    int n = 0, dd = 0, a = 0;
    if (variante <= 3) {
        // The tangent draws from a smaller random range than cos and sin, which keeps its angles
        // lower.
        a = static_cast<int>(5 + nombres::hasardEntier(variante == 3 ? 52 : 81));
        const double r = rapport(variante, a);
        const double v = arrondiRang(r, 3);
        question = std::string("à 0,001 de ") + nomRapport(variante) + std::to_string(a) + "°.";
        // cos 60°, sin 30° et tan 45° tombent juste : « = », pas « ≈ », et la valeur
        // exacte s'écrit sans zéros ajoutés.
        const bool juste = std::abs(r - v) < 1e-12;
        if (juste) {
            attendreNombre(d, 1, v);
        } else {
            attendreArrondi(d, 1, v, 3);
        }
        d.texte1 = std::string(nomRapport(variante)) + std::to_string(a) +
                   (juste ? "° = " : "° $= ") + texteArrondiFixe(v, 3);
        d.texte2 = std::string(nomRapport(variante)) + std::to_string(a);
        // texte3 is the unrounded ratio written with more digits. The solution shows it inside the
        // calculator frame, next to the keystrokes in texte2.
        d.texte3 = nombres::texteArrondiVirgule(9, r);
    } else {
        // dd is drawn above n and the two are coprime, so n/dd is a reduced fraction strictly
        // between 0 and 1, as arccos and arcsin require.
        do {
            n = static_cast<int>(11 + nombres::hasardEntier(19));
            dd = static_cast<int>(n + 1 + nombres::hasardEntier(70));
        } while (nombres::pgcd(n, dd) != 1);
        const double angle = angleDuRapport(variante, static_cast<double>(n) / dd);
        const double v = arrondiRang(angle, 2);
        const std::string phrase = std::string(dontLeRapport(variante)) + " $F" +
                                   std::to_string(n) + ";" + std::to_string(dd) + ";";
        question = "à 0,01° de l'angle " + phrase + ".";
        attendreArrondi(d, 1, v, 2);
        d.texte1 = "L'angle " + phrase + " mesure environ " + texteArrondiFixe(v, 2) + "°.";
        // substr(0, 3) removes the trailing space from the ratio name before the inverse-function
        // marker is appended.
        d.texte2 = std::string(nomRapport(variante)).substr(0, 3) + "$0-1$1 (" + std::to_string(n) +
                   "$:" + std::to_string(dd) + ")";
        d.texte3 = nombres::texteArrondiVirgule(8, angle);
    }
    const LigneTexte consigne[] = {
        {2, "Avec la calculatrice, donner la valeur $LPtroncarr;arrondie;"},
        {3.5, question.c_str()}};
    ecrireConsigne(d, cadreMesure, consigne);
    ajouterRemarqueHasard(d, 8);
    // Stores the variante, the angle (0 for inverse variantes) and n and dd (0 for direct
    // variantes), which solutionCalculatrice needs to redraw the reading.
    if (d.zoneFigure) {
        d.zoneFigure->entiers[1] = variante;
        d.zoneFigure->entiers[2] = a;
        d.zoneFigure->entiers[3] = n;
        d.zoneFigure->entiers[4] = dd;
    }
}

void solutionCalculatrice(TdonneesCommunes& d) {
    const int variante = varianteEnCours(d);
    ajouterLigneSolution(d, d.texte1, 2.5);
    ajouterLigneSolution(d, "Affichage possible sur la calculatrice :", 4);
    if (d.zoneSolution) {
        ajouterCadre(*d.zoneSolution, 13, 14, 5.5, 16, 3.1);
    }
    ajouterTexteSolution(d, "  " + d.texte2, 14, 6.1);
    ajouterTexteSolution(d, "  " + d.texte3, 14, 7.1);
    // The texts above are written in every case, but the drawing needs all three zones.
    if (!d.zoneFigure || !d.zoneFigureSolution || !d.zoneSolution) {
        return;
    }
    const int n = d.zoneFigure->entiers[3], dd = d.zoneFigure->entiers[4];
    // Direct variantes reuse the stored whole-degree angle. Inverse variantes recompute the angle
    // from n/dd, with 45° if dd is 0.
    const double angle = variante <= 3 ? d.zoneFigure->entiers[2]
                         : dd > 0      ? angleDuRapport(variante, static_cast<double>(n) / dd)
                                       : 45;
    placerFigureSolution(d, d.zoneSolution->hauteur - 10);
    dessinerQuartDeCercle(*d.zoneFigureSolution, false);
    marquerLecture(*d.zoneFigureSolution, variante <= 3 ? variante : variante - 3, angle);
}

constexpr Texercice calculatrice{.poserEnonce = &poserCalculatrice,
                                 .donnerSolution = &solutionCalculatrice};

constexpr Texercice exercicesCalcul[] = {
    reprise(calculatrice,
            [](Texercice& e) {
                e.index = 371;
                e.titre = "Calcul du cosinus à partir de l'angle";
            }),
    reprise(calculatrice,
            [](Texercice& e) {
                e.index = 372;
                e.titre = "Calcul de l'angle à partir de son cosinus";
            }),
    reprise(calculatrice,
            [](Texercice& e) {
                e.index = 373;
                e.titre = "Calcul du sinus à partir de l'angle";
            }),
    reprise(calculatrice,
            [](Texercice& e) {
                e.index = 374;
                e.titre = "Calcul de l'angle à partir de son sinus";
            }),
    reprise(calculatrice,
            [](Texercice& e) {
                e.index = 375;
                e.titre = "Calcul de la tangente à partir de l'angle";
            }),
    reprise(calculatrice,
            [](Texercice& e) {
                e.index = 376;
                e.titre = "Calcul de l'angle à partir de sa tangente";
            }),
};

} // namespace

double basDeLaCase(int variante, double angle) {
    // Le rapport est arrondi à 1e-9 avant la troncature : une valeur juste sur un trait du
    // quadrillage (cos 60° = 0,5) reste dans la case qui commence à ce trait.
    const double r = std::round(rapport(variante, angle) * 1e9) / 1e9;
    // For example, r = 0.53 gives 20r = 10.6, which truncates to 10, so the cell starts at 0.50.
    return std::trunc(20 * r) / 20;
}

// Takes the angle computed by angleDuRapport and rounds it to the nearest degree, which is the
// reading expected on the quarter circle.
double angleArrondi(int variante, double valeur) {
    return nombres::arrondiEntier(angleDuRapport(variante, valeur));
}

std::span<const Texercice> exercicesQuartDeCercle() {
    return exercicesLecture;
}

std::span<const Texercice> exercicesCalculatrice() {
    return exercicesCalcul;
}

} // namespace exo5ch09
