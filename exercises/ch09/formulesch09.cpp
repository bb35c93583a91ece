/*
 * Generates the trigonometry-formula exercises 389 and 390. A random acute-angle ratio c/h is
 * posed, and the student must give the other ratio and the tangent as exact values. poserFormules
 * draws c and h, gets the typed answers from formulesAttendues and keeps c and h in the figure
 * zone's integers 1 and 2. solutionFormules reads those integers back to print the worked steps,
 * so it depends on posing having run on the same data. racineSimplifiee reduces h² − c² to q√m,
 * and both the typed answers and the printed steps rely on that form.
 */
#include "exercises/ch09/formulesch09.h"

#include "analysis/nombres/arithmetique.h"
#include "analysis/nombres/hasard.h"
#include "core/donneescommunes.h"
#include "core/exercice/enonce.h"
#include "display/zones/zoneaffichage.h"
#include "exercises/commun/conduite.h"

#include <string>

namespace exo5ch09 {

namespace {

std::string entier(long long n) {
    return std::to_string(n);
}

// q√m en saisie (« 5 », « rac(7) », « 2rac(3) ») et balisé (« 5 », « $47$4 », « 2 $43$4 »).
std::string racineSaisie(RacineSimplifiee r) {
    // When m is 1 the root is the whole number q, so no rac( ) is written.
    if (r.m == 1) {
        return entier(r.q);
    }
    // A coefficient of 1 is dropped: q = 1, m = 7 gives rac(7) and q = 2, m = 3 gives 2rac(3).
    return (r.q == 1 ? "" : entier(r.q)) + "rac(" + entier(r.m) + ")";
}
// Same choice as racineSaisie, but the radicand is wrapped in $4 markup and a coefficient other
// than 1 is followed by a space.
std::string racineBalisee(RacineSimplifiee r) {
    if (r.m == 1) {
        return entier(r.q);
    }
    return (r.q == 1 ? "" : entier(r.q) + " ") + "$4" + entier(r.m) + "$4";
}

// Only exercise 390 gives the sine; every other exercise number, 389 included, gives the cosine.
bool depuisCosinus(const TdonneesCommunes& d) {
    return d.numeroExercice != 390;
}

void poserFormules(TdonneesCommunes& d) {
    long long c = 0, h = 0;
    // h is drawn as c plus 12 plus a random offset, which keeps h above c so that h² − c² is
    // positive. The loop redraws until c and h are coprime, so c/h is already in lowest terms in
    // the statement.
    do {
        c = 11 + nombres::hasardEntier(9);
        h = c + 12 + nombres::hasardEntier(29);
    } while (nombres::pgcd(c, h) != 1);
    const bool cosinus = depuisCosinus(d);
    const FormulesAttendues f = formulesAttendues(cosinus, c, h);
    preparerChamps(d, 2, 160);
    for (int k = 1; k <= 2; ++k) {
        // Both answers are typed as expressions with denominators. For example, c = 11 and h = 25
        // give 6rac(14)/25.
        d.typeReponse[k] = TgenreReponse::expressionDenominateurs;
    }
    d.reponseAttendue[1] = f.rapport;
    d.reponseAttendue[2] = f.tangente;
    ajouterLigneEnonce(
        d, "Dans un triangle rectangle, x désigne la mesure de l'un des angles aigus.", 2);
    ajouterLigneEnonce(d,
                       std::string(cosinus ? "On sait que cos x = $F" : "On sait que sin x = $F") +
                           entier(c) + ";" + entier(h) + ";.",
                       3.3);
    ajouterLigneEnonce(d,
                       cosinus ? "a. Calculer la valeur exacte de sin x."
                               : "a. Calculer la valeur exacte de cos x.",
                       4.8);
    ajouterLigneEnonce(d, "b. En déduire la valeur exacte de tan x.", 5.8);
    ajouterRemarqueHasard(d, 8);
    // c and h are kept here because solutionFormules has no other source for them. Without a
    // figure zone the solution falls back to 12/13.
    if (d.zoneFigure) {
        d.zoneFigure->entiers[1] = static_cast<int>(c);
        d.zoneFigure->entiers[2] = static_cast<int>(h);
    }
}

void solutionFormules(TdonneesCommunes& d) {
    // The fallback 12 and 13 apply only when no figure zone holds the drawn values.
    const long long c = d.zoneFigure ? d.zoneFigure->entiers[1] : 12;
    const long long h = d.zoneFigure ? d.zoneFigure->entiers[2] : 13;
    // Stored values that would make h² − c² zero or negative stop the solution before anything is
    // written.
    if (c <= 0 || h <= c) {
        return;
    }
    const bool cosinus = depuisCosinus(d);
    const std::string donne = cosinus ? "cos" : "sin";
    const std::string cherche = cosinus ? "sin" : "cos";
    // With c = 11 and h = 25 this gives b = 625 − 121 = 504, which racineSimplifiee turns into
    // 6√14.
    const long long b = h * h - c * c;
    const RacineSimplifiee r = racineSimplifiee(b);
    const std::string fc = "$F" + entier(c) + ";" + entier(h) + ";";
    const std::string h2 = entier(h * h);
    ajouterLigneSolution(d,
                         "a. cos² x + sin² x = 1   donc   " + cherche + "² x = 1 - " + donne +
                             "² x = 1 - $(" + fc + "$)² = 1 - $F" + entier(c * c) + ";" + h2 +
                             "; = $F" + entier(b) + ";" + h2 + ";",
                         2.5);
    // x est aigu : la racine positive, simplifiée par son plus grand facteur carré
    // (√736 = √(16 × 46) = √16 × √46 = 4√46).
    std::string racine = "   x est aigu, " + cherche + " x est positif\u00A0:   " + cherche +
                         " x = $F$4" + entier(b) + "$4;" + entier(h) + ";";
    // The extra steps appear only when b has a square factor. When m is 1 the root is whole and
    // the fraction reduces to q/h.
    if (r.q > 1) {
        const std::string carre = entier(r.q * r.q);
        racine += r.m == 1 ? " = $F" + entier(r.q) + ";" + entier(h) + ";"
                           : " = $F$4" + carre + " * " + entier(r.m) + "$4;" + entier(h) +
                                 "; = $F$4" + carre + "$4 * $4" + entier(r.m) + "$4;" + entier(h) +
                                 "; = $F" + racineBalisee(r) + ";" + entier(h) + ";";
    }
    ajouterLigneSolution(d, racine, 4.4);
    // The two ratios swap roles. When the cosine is given, sin x is the root and cos x is c; when
    // the sine is given, it is the reverse.
    const std::string sinus = cosinus ? racineBalisee(r) : entier(c);
    const std::string cosinusTexte = cosinus ? entier(c) : racineBalisee(r);
    std::string tangente = "b. tan x = $Fsin x;cos x; = $F" + sinus + ";" + entier(h) + "; $* $F" +
                           entier(h) + ";" + cosinusTexte + "; = $F" + sinus + ";" + cosinusTexte +
                           ";";
    if (!cosinus && r.m != 1) {
        // Le dénominateur rendu entier en multipliant par √m en haut et en bas :
        // c / (q√m) = c√m / (q√m × √m) = c√m / (qm).
        tangente += " = $F" + entier(c) + " * $4" + entier(r.m) + "$4;" + cosinusTexte + " * $4" +
                    entier(r.m) + "$4; = $F" + entier(c) + " $4" + entier(r.m) + "$4;" +
                    entier(r.q * r.m) + ";";
    }
    ajouterLigneSolution(d, tangente, 6.2);
}

// Shared settings: both entries of exercices copy them through reprise and change only the index
// and the title.
constexpr Texercice formules{.bareme = 4,
                             .aideSaisie = true,
                             .poserEnonce = &poserFormules,
                             .donnerSolution = &solutionFormules};

constexpr Texercice exercices[] = {
    reprise(formules,
            [](Texercice& e) {
                e.index = 389;
                e.titre = "Calcul de sin x et tan x à partir de cos x";
            }),
    reprise(formules,
            [](Texercice& e) {
                e.index = 390;
                e.titre = "Calcul de cos x et tan x à partir de sin x";
            }),
};

} // namespace

// Divides out each square p² while multiplying q by p. For b = 504: dividing by 4 gives m = 126
// and q = 2, then dividing by 9 gives m = 14 and q = 6, so the result is 6√14. A negative or zero
// b is treated as 0.
RacineSimplifiee racineSimplifiee(long long b) {
    RacineSimplifiee r{1, b > 0 ? b : 0};
    for (long long p = 2; p * p <= r.m; ++p) {
        while (r.m % (p * p) == 0) {
            r.m /= p * p;
            r.q *= p;
        }
    }
    // m is 0 only when b ≤ 0. It is returned as q = 0, m = 1, so callers that test m == 1 print a
    // plain 0.
    if (r.m == 0) {
        r.q = 0;
        r.m = 1;
    }
    return r;
}

// Uses the same simplified root that the solution prints. With c = 11 and h = 25 it gives
// 6rac(14)/25, then 6rac(14)/11 when the cosine is given, or 11rac(14)/84 when the sine is given.
FormulesAttendues formulesAttendues(bool depuisCosinus, long long c, long long h) {
    const RacineSimplifiee r = racineSimplifiee(h * h - c * c);
    const std::string racine = racineSaisie(r);
    FormulesAttendues f;
    f.rapport = racine + "/" + entier(h);
    if (depuisCosinus) {
        f.tangente = racine + "/" + entier(c);
    } else if (r.m == 1) {
        f.tangente = entier(c) + "/" + entier(r.q);
    } else {
        f.tangente = entier(c) + "rac(" + entier(r.m) + ")/" + entier(r.q * r.m);
    }
    return f;
}

std::span<const Texercice> exercicesFormules() {
    return exercices;
}

} // namespace exo5ch09
