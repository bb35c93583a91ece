#include "exercises/ch07/combinaisonch07.h"

#include "analysis/nombres/arithmetique.h"
#include "analysis/nombres/ecriturenombre.h"
#include "analysis/nombres/hasard.h"
#include "core/donneescommunes.h"
#include "core/exercice/enonce.h"
#include "display/zones/zoneaffichage.h"
#include "exercises/commun/conduite.h"
#include "exercises/commun/questionsaisie.h"

#include <cstdlib>

namespace exo5ch07 {

namespace {

std::string entier(std::int64_t n) {
    return std::to_string(n);
}

// « 3 x », « x », « -x » : le terme p fois la lettre, sans coefficient 1 écrit.
std::string terme(std::int64_t p, const char* lettre) {
    const std::string c = nombres::texteCoefficient(p, 1, false);
    return c.empty() || c == "-" ? c + lettre : c + " " + lettre;
}

// Le système de deux équations, derrière son accolade.
std::string systeme(const std::string& premiere, const std::string& seconde) {
    return "$s2\\1.1\\-0.7\\0.7\\" + premiere + "\\" + seconde + "$s";
}

std::string systemeTire(const SystemeCombinaison& s) {
    return systeme(equationXY(s.a, s.b, s.e), equationXY(s.c, s.d, s.f));
}

// Le système tiré est gardé dans les entiers de la zone de l'énoncé, pour la solution.
void garder(TdonneesCommunes& d, const SystemeCombinaison& s) {
    if (!d.zoneEnonce) {
        return;
    }
    auto& n = d.zoneEnonce->entiers;
    n[0] = static_cast<int>(s.a);
    n[1] = static_cast<int>(s.b);
    n[2] = static_cast<int>(s.c);
    n[3] = static_cast<int>(s.d);
    n[4] = static_cast<int>(s.e);
    n[5] = static_cast<int>(s.f);
}

SystemeCombinaison relire(const TdonneesCommunes& d) {
    if (!d.zoneEnonce) {
        return {};
    }
    const auto& n = d.zoneEnonce->entiers;
    return {.a = n[0], .b = n[1], .c = n[2], .d = n[3], .e = n[4], .f = n[5]};
}

// Tire le système et attend x et y ; rend le système.
SystemeCombinaison poserSysteme(TdonneesCommunes& d) {
    const SystemeCombinaison s = tirerSystemeCombinaison();
    garder(d, s);
    preparerChamps(d, 2);
    attendreNombre(d, 1,
                   static_cast<double>(s.numerateurX()) / static_cast<double>(s.determinant()));
    attendreNombre(d, 2,
                   static_cast<double>(s.numerateurY()) / static_cast<double>(s.determinant()));
    afficherCalculatrice(d);
    return s;
}

// Un multiplicateur négatif entre parenthèses, écrit par ajouts successifs (la
// concaténation « "(" + texte » fait émettre à GCC 12 un faux avertissement -Wrestrict).
std::string facteur(std::int64_t n) {
    if (n >= 0) {
        return entier(n);
    }
    std::string t = "(";
    t += entier(n);
    t += ")";
    return t;
}

// Une moitié de la solution : les deux équations multipliées, leur somme et la valeur de
// l'inconnue sur une même ligne, à la colonne donnée. Les lignes des équations sont à
// 0,7 hauteur de police (15 pixels) de celle du système : le système est à 4,2 pour que ses
// équations ne touchent ni l'en-tête ni la ligne suivante, dont la fraction monte au-dessus.
void ecrireElimination(TdonneesCommunes& d, double colonne, const char* partie, const char* lettre,
                       std::int64_t m1, std::int64_t m2, const SystemeCombinaison& s,
                       std::int64_t numerateur) {
    ajouterTexteSolution(d,
                         std::string(partie) + "L'équation 1 $r* " + facteur(m1) +
                             "$n, l'équation 2 $r* " + facteur(m2) + "$n\u00A0:",
                         colonne, 2.5);
    ajouterTexteSolution(d,
                         "   " + systeme(equationXY(s.a * m1, s.b * m1, s.e * m1),
                                         equationXY(s.c * m2, s.d * m2, s.f * m2)),
                         colonne, 4.2);
    ajouterTexteSolution(d,
                         "   On a donc " + entier(s.determinant()) + " " + lettre + " = " +
                             entier(numerateur) + ".   D'où : " + lettre + " = " +
                             nombres::texteFraction(numerateur, s.determinant(), true),
                         colonne, 6.3);
}

} // namespace

bool systemeConvenable(const SystemeCombinaison& s) {
    using nombres::pgcd;
    return s.determinant() != 0 && std::abs(s.b) >= 2 && std::abs(s.c) >= 2 &&
           pgcd(s.a, s.b) == 1 && pgcd(s.c, s.d) == 1 && pgcd(s.a, s.c) == 1 &&
           pgcd(s.b, s.d) == 1 && s.e != 0 && s.f != 0 && s.numerateurX() != 0 &&
           s.numerateurY() != 0;
}

SystemeCombinaison tirerSystemeCombinaison() {
    using nombres::hasardEntre;
    using nombres::pgcd;
    SystemeCombinaison s;
    do {
        s.a = 2 + nombres::hasardEntier(7);
        s.b = hasardEntre(-7, 7);
        s.c = hasardEntre(-7, 7);
        s.d = 2 + nombres::hasardEntier(7);
    } while (s.determinant() == 0 || std::abs(s.b) < 2 || std::abs(s.c) < 2 || pgcd(s.a, s.b) > 1 ||
             pgcd(s.c, s.d) > 1 || pgcd(s.a, s.c) > 1 || pgcd(s.b, s.d) > 1);
    do {
        s.e = hasardEntre(-8, 8);
        s.f = hasardEntre(-8, 8);
    } while (s.e == 0 || s.f == 0 || s.numerateurX() == 0 || s.numerateurY() == 0);
    return s;
}

std::string equationXY(std::int64_t p, std::int64_t q, std::int64_t r) {
    const std::string second = q < 0 ? " -" + terme(-q, "y") : " + " + terme(q, "y");
    return terme(p, "x") + second + " = " + entier(r);
}

void poserCombinaisonGuidee(TdonneesCommunes& d) {
    const SystemeCombinaison s = poserSysteme(d);
    const auto multiplier = [](std::int64_t m, int equation) {
        return "Multiplier par " + entier(m) + " les deux membres de l'équation " +
               entier(equation) + ".";
    };
    // Le système, dont l'accolade monte d'une ligne au-dessus de la sienne, commence sous
    // l'onglet de l'énoncé.
    ajouterLigneEnonce(d, systemeTire(s), 2.75);
    ajouterLigneEnonce(d, "a. " + multiplier(s.d, 1), 4.4);
    ajouterLigneEnonce(d, "   " + multiplier(-s.b, 2), 5.35);
    ajouterLigneEnonce(d, "   Additionner membre à membre et en déduire x.", 6.3);
    ajouterLigneEnonce(d, "b. " + multiplier(-s.c, 1), 7.25);
    ajouterLigneEnonce(d, "   " + multiplier(s.a, 2), 8.2);
    ajouterLigneEnonce(d, "   Additionner membre à membre et en déduire y.", 9.15);
    ajouterRemarqueHasardCourte(d, 10.5);
}

void poserCombinaison(TdonneesCommunes& d) {
    const SystemeCombinaison s = poserSysteme(d);
    ajouterLigneEnonce(d, "x et y vérifient le système : " + systemeTire(s), 2.2);
    ajouterLigneEnonce(d, "a. Déterminer la valeur de x.", 3.7);
    ajouterLigneEnonce(d, "b. Déterminer la valeur de y.", 4.7);
    ajouterLigneEnonce(d, "(pour la méthode, voir la résolution assistée)", 5.7);
    ajouterRemarqueHasard(d, 8);
}

void solutionCombinaison(TdonneesCommunes& d) {
    const SystemeCombinaison s = relire(d);
    if (s.determinant() == 0) {
        return;
    }
    ecrireElimination(d, 14, "a. ", "x", s.d, -s.b, s, s.numerateurX());
    ecrireElimination(d, 54, "b. ", "y", -s.c, s.a, s, s.numerateurY());
    ajouterTexteSolution(d,
                         "   Après vérification, le système a bien pour solution le couple ( " +
                             nombres::texteFraction(s.numerateurX(), s.determinant(), true) +
                             " ; " +
                             nombres::texteFraction(s.numerateurY(), s.determinant(), true) + " ).",
                         14, 8.2);
}

} // namespace exo5ch07
