/*
 * Builds exercise 300 from a randomly drawn affine function given by two points. The statement
 * shows f(x1) = y1 and f(x2) = y2, and two fields expect a = dy/dx and b. Posing and solving share
 * only four integers, x1, y1, dx and dy, kept in the statement zone's entiers array. The solution
 * rebuilds the second point from them, so it relies on poserFonctionAffine having run first. The
 * solution writes the system, subtracts its lines to get a, then substitutes a into the first
 * equation to get b.
 */
#include "exercises/ch07/fonctionaffinech07.h"

#include "analysis/nombres/ecriturenombre.h"
#include "core/donneescommunes.h"
#include "core/exercice/enonce.h"
#include "display/zones/zoneaffichage.h"
#include "exercises/commun/conduite.h"
#include "exercises/commun/fonctionaffinedeuxpoints.h"
#include "exercises/commun/questionsaisie.h"

#include <string>

namespace exo5ch07 {

namespace {

std::string entier(std::int64_t n) {
    return std::to_string(n);
}

// Un nombre négatif entre parenthèses, écrit par ajouts successifs (la concaténation
// « "(" + texte » fait émettre à GCC 12 un faux avertissement -Wrestrict).
std::string entreParentheses(std::int64_t n) {
    if (n >= 0) {
        return entier(n);
    }
    std::string t = "(";
    t += entier(n);
    t += ")";
    return t;
}

// « 3 a + b = 5 », « -a + b = 2 », « b = 4 » : l'égalité f(x) = y écrite en a et b.
std::string egalite(std::int64_t x, std::int64_t y) {
    // With x = 0 the unknown a vanishes, leaving only b.
    if (x == 0) {
        return "b = " + entier(y);
    }
    const std::string c = nombres::texteCoefficient(x, 1, false);
    // No space follows an empty coefficient or a lone minus, so the text reads « a + b » or « -a +
    // b » rather than « 3 a + b ».
    return (c.empty() || c == "-" ? c : c + " ") + "a + b = " + entier(y);
}

void garder(TdonneesCommunes& d, const FonctionAffineDeuxPoints& f) {
    if (!d.zoneEnonce) {
        return;
    }
    // Slots 0 to 3 hold x1, y1, dx and dy, narrowed to int; relire reads back exactly these slots.
    auto& n = d.zoneEnonce->entiers;
    n[0] = static_cast<int>(f.x1);
    n[1] = static_cast<int>(f.y1);
    n[2] = static_cast<int>(f.dx);
    n[3] = static_cast<int>(f.dy);
}

FonctionAffineDeuxPoints relire(const TdonneesCommunes& d) {
    if (!d.zoneEnonce) {
        return {};
    }
    const auto& n = d.zoneEnonce->entiers;
    // The second point is not stored: x2 and y2 are recomputed as x1 + dx and y1 + dy.
    return {.x1 = n[0], .y1 = n[1], .dx = n[2], .dy = n[3], .x2 = n[0] + n[2], .y2 = n[1] + n[3]};
}

} // namespace

void poserFonctionAffine(TdonneesCommunes& d) {
    const FonctionAffineDeuxPoints f = tirerFonctionAffineDeuxPoints();
    garder(d, f);
    // Two fields are prepared before their expected values are set, a in field 1 and b in field 2.
    preparerChamps(d, 2);
    attendreNombre(d, 1, static_cast<double>(f.dy) / static_cast<double>(f.dx));
    // b is expected as numerateurOrdonnee(f) divided by dx, the same fraction that the solution
    // prints as b's value.
    attendreNombre(d, 2, static_cast<double>(numerateurOrdonnee(f)) / static_cast<double>(f.dx));
    ajouterLigneEnonce(d, "f est une fonction affine : x $d a x + b.", 2);
    ajouterLigneEnonce(d,
                       "On sait que f(" + entier(f.x1) + ") = " + entier(f.y1) + "  et  f(" +
                           entier(f.x2) + ") = " + entier(f.y2) + ".",
                       3);
    ajouterLigneEnonce(d, "Déterminer les valeurs de a et b.", 4);
    ajouterRemarqueHasard(d, 8);
}

// f(x1) = y1 et f(x2) = y2 donnent un système en a et b ; la différence des deux égalités
// élimine b, puis la première donne b.
void solutionFonctionAffine(TdonneesCommunes& d) {
    const FonctionAffineDeuxPoints f = relire(d);
    // dx is the denominator of every fraction below, so a zero dx writes no solution at all.
    if (f.dx == 0) {
        return;
    }
    // The x2 equation is written first, so subtracting the second line from the first gives dx a =
    // y2 - y1 = dy, as the next line shows.
    ajouterLigneSolution(d,
                         "f(x) = a x + b, f(" + entier(f.x1) + ") = " + entier(f.y1) + " et f(" +
                             entier(f.x2) + ") = " + entier(f.y2) +
                             " donnent le système\u00A0:   $s2\\1.1\\-0.7\\0.7\\" +
                             egalite(f.x2, f.y2) + "\\" + egalite(f.x1, f.y1) + "$s",
                         3);
    const std::string a = nombres::texteFraction(f.dy, f.dx, true);
    ajouterLigneSolution(d,
                         "a. On soustrait membre à membre\u00A0:  " + entier(f.dx) +
                             " a = " + entier(f.y2) + " - " + entreParentheses(f.y1) + " = " +
                             entier(f.dy) + "   donc   a = " + a,
                         4.8);
    // b isolé dans x1 a + b = y1 (« b = 4 + a », « b = 5 - 3 a »), puis a remplacé par sa
    // valeur : « 4 + (-$F1;2;) = 4 - $F1;2; = $F7;2; ».
    const std::int64_t x1 = f.x1 < 0 ? -f.x1 : f.x1;
    const std::string signe = f.x1 > 0 ? " - " : " + ";
    const std::string facteur = x1 == 1 ? "" : entier(x1) + " ";
    const std::string aEcrit = f.dy < 0 ? "(" + a + ")" : a;
    const std::string remplace =
        entier(f.y1) + signe + (x1 == 1 ? aEcrit : entier(x1) + " * " + aEcrit);
    // Le produit a x1 calculé, retranché de y1.
    const std::int64_t p = f.dy * f.x1;
    const std::string calcul =
        (p > 0 ? " - " : " + ") + nombres::texteFraction(p < 0 ? -p : p, f.dx, true);
    const std::string valeurB = nombres::texteFraction(numerateurOrdonnee(f), f.dx, true);
    ajouterLigneSolution(d,
                         f.x1 == 0 ? "b. " + egalite(f.x1, f.y1)
                                   : "b. " + egalite(f.x1, f.y1) + "   donc   b = " + entier(f.y1) +
                                         signe + facteur + "a = " + remplace + " = " +
                                         entier(f.y1) + calcul + " = " + valeurB,
                         6.4);
    const std::int64_t nb = numerateurOrdonnee(f);
    // A zero b is left out of the final expression. A positive b gets « + », and a negative b is
    // written after a plain space, passed to texteFraction with its sign.
    const std::string b = nb == 0  ? ""
                          : nb > 0 ? " + " + nombres::texteFraction(nb, f.dx, true)
                                   : " " + nombres::texteFraction(nb, f.dx, true);
    ajouterLigneSolution(d,
                         "Ainsi f(x) = " +
                             (a == "1"    ? ""
                              : a == "-1" ? "-"
                                          : a + " ") +
                             "x" + b + ".",
                         8);
}

} // namespace exo5ch07
