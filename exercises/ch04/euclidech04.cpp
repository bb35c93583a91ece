/*
 * Poses, judges and solves the exercises built on a drawn pair (a, b) and Euclid's algorithm: 187
 * to 189, 192, 193, 195 and 196. Each poser draws a pair and stores a, b, their PGCD and the
 * division count in slots 1 to 4 of the statement zone's integers. It then writes the statement
 * and sets each field's expected type and answer. The judges and solutions read those slots back
 * through nombreA, nombreB and pgcdAB, so the poser must run before them. The last two functions
 * build wrong model answers for the remainder-list field.
 */
#include "exercises/ch04/euclidech04.h"

#include "analysis/jugement/genresreponse.h"
#include "analysis/nombres/arithmetique.h"
#include "analysis/nombres/ecrituretranches.h"
#include "analysis/nombres/hasard.h"
#include "core/controles/champsaisie.h"
#include "core/donneescommunes.h"
#include "core/exercice/champsreponse.h"
#include "core/exercice/enonce.h"
#include "core/exercice/reponsemodele.h"
#include "display/zones/zoneaffichage.h"
#include "exercises/ch04/algorithmeeuclidech04.h"
#include "exercises/ch04/jugementlistesch04.h"
#include "exercises/commun/aides.h"
#include "exercises/commun/conduite.h"
#include "exercises/commun/questionsaisie.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

namespace exo5ch04 {

namespace {

using std::int64_t;

// Plain decimal digits, used to build the expected answer texts; ecrit is kept for displayed text.
std::string t(int64_t n) {
    return std::to_string(n);
}

// Un nombre écrit dans l'énoncé ou la solution, par tranches de trois chiffres.
std::string ecrit(int64_t n) {
    return nombres::texteEntierTranches(n);
}

// Reads slot i of the statement zone's integers, or 0 when there is no statement zone. Slots 1 to
// 4 hold a, b, the PGCD and the division count, and 196 also uses slots 8 and 9 for p and q.
int64_t entier(const TdonneesCommunes& d, int i) {
    return d.zoneEnonce ? d.zoneEnonce->entiers[static_cast<std::size_t>(i)] : 0;
}

int64_t nombreA(const TdonneesCommunes& d) {
    return entier(d, 1);
}
int64_t nombreB(const TdonneesCommunes& d) {
    return entier(d, 2);
}
int64_t pgcdAB(const TdonneesCommunes& d) {
    return entier(d, 3);
}

// Garde le couple dans les entiers de la zone de l'énoncé.
void garder(TdonneesCommunes& d, const CoupleTire& c) {
    // Each value is narrowed to int, so the drawn numbers must fit in an int.
    if (d.zoneEnonce) {
        d.zoneEnonce->entiers[1] = static_cast<int>(c.a);
        d.zoneEnonce->entiers[2] = static_cast<int>(c.b);
        d.zoneEnonce->entiers[3] = static_cast<int>(c.pgcd);
        d.zoneEnonce->entiers[4] = c.divisions;
    }
}

// La liste des restes, 0 final compris : « 2832;1899;933;33;9;6;3;0 ».
std::string listeRestes(int64_t a, int64_t b) {
    std::string s;
    for (const DivisionEuclide& e : divisionsEuclide(a, b)) {
        // The ';' goes before every remainder but the first, so no separator leads or trails.
        s += (s.empty() ? "" : ";") + t(e.reste);
    }
    return s;
}

// La liste des diviseurs de n : « 1;2;4 ».
std::string listeDiviseurs(int64_t n, const char* separateur) {
    std::string s;
    // Trial division from 1 to n gives the list in increasing order: n = 12 gives 1;2;3;4;6;12,
    // and n below 1 gives an empty text.
    for (int64_t k = 1; k <= n; ++k) {
        if (n % k == 0) {
            s += (s.empty() ? "" : separateur) + t(k);
        }
    }
    return s;
}

// Le champ k attend la liste des restes de l'algorithme.
void attendreRestes(TdonneesCommunes& d, int k, int64_t a, int64_t b) {
    d.typeReponse[k] = TgenreReponse::solutions;
    d.reponseAttendue[k] = listeRestes(a, b);
}

void attendreEntier(TdonneesCommunes& d, int k, int64_t v) {
    d.typeReponse[k] = TgenreReponse::entier;
    attendreNombre(d, k, static_cast<double>(v));
}

void attendreFraction(TdonneesCommunes& d, int k, int64_t a, int64_t b) {
    d.typeReponse[k] = TgenreReponse::fraction;
    attendreQuotient(d, k, a, b);
}

// Les champs larges des réponses en liste, étiquetés « Réponse a : »…
void champsLarges(TdonneesCommunes& d, int n) {
    // Fields are 240 wide. Only two or three fields get letter labels; any other count stays
    // unlabeled.
    preparerChampsReponse(d, n, 240);
    if (n == 2) {
        etiquetterReponsesAB(d);
    } else if (n == 3) {
        etiquetterReponsesABC(d);
    }
}

// Une ligne par division de l'algorithme, « a. » devant la première ou rien, aux lignes
// premiere, premiere + pas…, à la colonne 14 ; rend la ligne qui suit la dernière.
double ecrireDivisions(TdonneesCommunes& d, int64_t a, int64_t b, double premiere, double pas,
                       const char* prefixe) {
    double ligne = premiere;
    bool debut = true;
    for (const DivisionEuclide& e : divisionsEuclide(a, b)) {
        ajouterLigneSolution(d,
                             std::string(debut ? prefixe : "   ") + ecrit(e.dividende) + " = " +
                                 ecrit(e.diviseur) + " * " + ecrit(e.quotient) + " + " +
                                 ecrit(e.reste),
                             ligne);
        debut = false;
        ligne += pas;
    }
    return ligne;
}

// L'énoncé commun de 187 à 192 : le couple tiré, la remarque, la calculatrice, l'aide.
void poserCouple(TdonneesCommunes& d, const ContraintesCouple& c, double ligneRemarque,
                 double ligneAide) {
    // The pair is drawn and stored first, since every later call to nombreA, nombreB or pgcdAB
    // reads those slots.
    garder(d, tirerCouple(c));
    ajouterRemarqueHasardCourte(d, ligneRemarque);
    afficherCalculatrice(d);
    ajouterAideListe(d, ligneAide);
}

} // namespace

// ---------------------------------------------------------------------------------------
// 187

void poserPgcdEuclide(TdonneesCommunes& d) {
    // Two fields: the remainder list, then the PGCD as a whole number.
    poserCouple(d, couple187, 9, 10.5);
    const int64_t a = nombreA(d);
    const int64_t b = nombreB(d);
    encadrerConsigne(d, 5.5, 51);
    ajouterLigneEnonce(d, "En appliquant l'algorithme d'Euclide, calculer le PGCD de", 2);
    ajouterLigneEnonce(d, ecrit(a) + "  et  " + ecrit(b) + ".", 3);
    ajouterLigneEnonce(d, "a. Écrire la liste des restes obtenus jusqu'au reste nul inclus.", 4);
    ajouterLigneEnonce(d, "b. Indiquer la valeur du PGCD.", 5);
    champsLarges(d, 2);
    attendreRestes(d, 1, a, b);
    attendreEntier(d, 2, pgcdAB(d));
}

Tverdict jugerPgcdParEuclide(TdonneesCommunes& d) {
    const int64_t a = nombreA(d);
    const int64_t b = nombreB(d);
    // Both fields are always judged, and conclureChamps combines their results.
    const std::array champs{jugerRestesEuclide(d, d.reponseDonnee[1], a, b),
                            jugerPgcdEuclide(d.reponseDonnee[2], a, b, 'b')};
    return conclureChamps(d, champs);
}

void solutionPgcdEuclide(TdonneesCommunes& d) {
    const int64_t a = nombreA(d);
    const int64_t b = nombreB(d);
    ecrireDivisions(d, a, b, 1, 1, "a. ");
    ajouterLigneSolutionDroite(
        d, "b. Donc PGCD(" + ecrit(a) + " ; " + ecrit(b) + ") = " + ecrit(pgcdAB(d)) + ".", 2.5);
}

// ---------------------------------------------------------------------------------------
// 188

void poserQuotientsPgcd(TdonneesCommunes& d) {
    poserCouple(d, couple188, 8.7, 7.5);
    const int64_t a = nombreA(d);
    const int64_t b = nombreB(d);
    const int64_t g = pgcdAB(d);
    ajouterLigneEnonce(d, "En appliquant l'algorithme d'Euclide, calculer d, le PGCD", 2);
    ajouterLigneEnonce(d, "de a et b avec a = " + ecrit(a) + " et b = " + ecrit(b) + ".", 3);
    ajouterLigneEnonce(d, "a. Écrire la liste des restes obtenus jusqu'au reste nul inclus.", 4);
    ajouterLigneEnonce(d, "b. Calculer  $Fa;d;                         c. Calculer  $Fb;d;.", 5.5);
    champsLarges(d, 3);
    attendreRestes(d, 1, a, b);
    // a / g and b / g are exact because the PGCD divides both numbers.
    attendreEntier(d, 2, a / g);
    attendreEntier(d, 3, b / g);
}

Tverdict jugerQuotientsPgcd(TdonneesCommunes& d) {
    const int64_t a = nombreA(d);
    const int64_t b = nombreB(d);
    const JugementChampListe restes = jugerRestesEuclide(d, d.reponseDonnee[1], a, b);
    // An unreadable remainder list is concluded alone, and the two quotient fields are then not
    // judged.
    if (restes.verdict == Tverdict::illisible) {
        return conclureChamps(d, std::array{restes});
    }
    const std::array champs{restes, jugerChampNombre(d, 2), jugerChampNombre(d, 3)};
    return conclureChamps(d, champs);
}

void solutionQuotientsPgcd(TdonneesCommunes& d) {
    const int64_t a = nombreA(d);
    const int64_t b = nombreB(d);
    const int64_t g = pgcdAB(d);
    ecrireDivisions(d, a, b, 1, 1, "a. ");
    ajouterLigneSolutionDroite(
        d, "Donc d = PGCD(" + ecrit(a) + " ; " + ecrit(b) + ") = " + ecrit(g) + ".", 1.5);
    ajouterLigneSolutionDroite(
        d, "b. $Fa;d; = $F" + ecrit(a) + ";" + ecrit(g) + "; = " + ecrit(a / g), 3.5);
    ajouterLigneSolutionDroite(
        d, "c. $Fb;d; = $F" + ecrit(b) + ";" + ecrit(g) + "; = " + ecrit(b / g), 6);
}

// ---------------------------------------------------------------------------------------
// 189

void poserDiviseursCommunsEuclide(TdonneesCommunes& d) {
    poserCouple(d, couple189, 8.7, 7.5);
    const int64_t a = nombreA(d);
    const int64_t b = nombreB(d);
    ajouterLigneEnonce(d, "En appliquant l'algorithme d'Euclide, calculer le PGCD de", 2);
    ajouterLigneEnonce(d, "a et b avec a = " + ecrit(a) + " et b = " + ecrit(b) + ".", 3);
    ajouterLigneEnonce(d, "a. Écrire la liste des restes obtenus jusqu'au reste nul inclus.", 4);
    ajouterLigneEnonce(d, "b. Donner le PGCD de a et b.", 5);
    ajouterLigneEnonce(d, "c. Donner la liste des diviseurs communs de a et b.", 6);
    champsLarges(d, 3);
    attendreRestes(d, 1, a, b);
    attendreEntier(d, 2, pgcdAB(d));
    d.typeReponse[3] = TgenreReponse::solutions;
    // The common divisors of a and b are exactly the divisors of their PGCD, so field 3 expects
    // that list: 1;2;7;14 for a PGCD of 14.
    d.reponseAttendue[3] = listeDiviseurs(pgcdAB(d), ";");
}

Tverdict jugerDiviseursCommunsEuclide(TdonneesCommunes& d) {
    const int64_t a = nombreA(d);
    const int64_t b = nombreB(d);
    const std::array champs{jugerRestesEuclide(d, d.reponseDonnee[1], a, b),
                            jugerPgcdEuclide(d.reponseDonnee[2], a, b, 'b'),
                            jugerDiviseursDuPgcd(d.reponseDonnee[3], a, b, pgcdAB(d))};
    return conclureChamps(d, champs);
}

void solutionDiviseursCommunsEuclide(TdonneesCommunes& d) {
    const int64_t a = nombreA(d);
    const int64_t b = nombreB(d);
    const int64_t g = pgcdAB(d);
    ecrireDivisions(d, a, b, 1, 1, "a. ");
    ajouterLigneSolutionDroite(
        d, "b. PGCD(" + ecrit(a) + " ; " + ecrit(b) + ") = " + ecrit(g) + ".", 1.5);
    ajouterLigneSolutionDroite(d, "c. Les diviseurs communs de a et b", 3.5);
    ajouterLigneSolutionDroite(
        d, "sont les diviseurs de " + ecrit(g) + ", trouvés par paires\u00A0:", 4.5);
    // Les produits k × (g / k) pour k de 1 à √g, trois par ligne.
    std::vector<std::string> paires;
    // Stopping once k*k exceeds g gives each pair once, with k as the smaller factor. A square g
    // gives its root pair once: g = 36 yields 1 * 36, 2 * 18, 3 * 12, 4 * 9 and 6 * 6.
    for (int64_t k = 1; k * k <= g; ++k) {
        if (g % k == 0) {
            paires.push_back(ecrit(k) + " * " + ecrit(g / k));
        }
    }
    double ligne = 5.5;
    for (std::size_t i = 0; i < paires.size(); i += 3) {
        // Three pairs per line. Lines after the first replace g with as many spaces as its text
        // has bytes, so for g = 36 the second line reads '   = 4 * 9 = 6 * 6'.
        std::string texte = i == 0 ? ecrit(g) : std::string(ecrit(g).size(), ' ');
        for (std::size_t j = i; j < std::min(i + 3, paires.size()); ++j) {
            texte += " = " + paires[j];
        }
        ajouterLigneSolutionDroite(d, texte, ligne);
        ligne += 1;
    }
    // The closing lines follow the last pair line, however many pairs there are.
    ajouterLigneSolutionDroite(d, "Les diviseurs communs sont\u00A0:", ligne);
    ajouterLigneSolutionDroite(d, listeDiviseurs(g, "\u00A0; ") + ".", ligne + 1);
}

// ---------------------------------------------------------------------------------------
// 192

void poserFractionEuclide(TdonneesCommunes& d) {
    // Uses the same constraints as 188.
    poserCouple(d, couple188, 8.7, 7.5);
    const int64_t a = nombreA(d);
    const int64_t b = nombreB(d);
    ajouterLigneEnonce(d,
                       "Calculer le PGCD de a = " + ecrit(a) + " et b = " + ecrit(b) + " en" +
                           " appliquant l'algorithme d'Euclide.",
                       2);
    ajouterLigneEnonce(d, "a. Écrire la liste des restes obtenus jusqu'au reste nul inclus.", 3);
    ajouterLigneEnonce(d,
                       "b. En déduire le PGCD de a et b    c. En déduire  $F" + ecrit(a) + ";" +
                           ecrit(b) + ";  sous forme irréductible.",
                       4.5);
    champsLarges(d, 3);
    attendreRestes(d, 1, a, b);
    attendreEntier(d, 2, pgcdAB(d));
    attendreFraction(d, 3, a, b);
}

Tverdict jugerFractionEuclide(TdonneesCommunes& d) {
    const int64_t a = nombreA(d);
    const int64_t b = nombreB(d);
    const JugementChampListe restes = jugerRestesEuclide(d, d.reponseDonnee[1], a, b);
    const JugementChampListe pgcd = jugerPgcdEuclide(d.reponseDonnee[2], a, b, 'b');
    // If either the remainders or the PGCD cannot be read, only those two fields are concluded and
    // the fraction field is not judged.
    if (restes.verdict == Tverdict::illisible || pgcd.verdict == Tverdict::illisible) {
        return conclureChamps(d, std::array{restes, pgcd});
    }
    const std::array champs{restes, pgcd, jugerChampNombre(d, 3)};
    return conclureChamps(d, champs);
}

void solutionFractionEuclide(TdonneesCommunes& d) {
    const int64_t a = nombreA(d);
    const int64_t b = nombreB(d);
    const int64_t g = pgcdAB(d);
    ecrireDivisions(d, a, b, 1, 1, "a. ");
    ajouterLigneSolutionDroite(
        d, "b. PGCD(" + ecrit(a) + " ; " + ecrit(b) + ") = " + ecrit(g) + ".", 1.5);
    // Shows both terms as multiples of g before the reduced fraction, e.g. 243/48 = (81 * 3)/(16 *
    // 3) = 81/16.
    ajouterLigneSolutionDroite(d,
                               "c. $F" + ecrit(a) + ";" + ecrit(b) + "; = $F" + ecrit(a / g) +
                                   " * " + ecrit(g) + ";" + ecrit(b / g) + " * " + ecrit(g) +
                                   "; = $F" + ecrit(a / g) + ";" + ecrit(b / g) + ";",
                               3.5);
}

// ---------------------------------------------------------------------------------------
// 193

void poserFractionCalculatrice(TdonneesCommunes& d) {
    // Drawn under its own constraints without poserCouple, so this exercise has no help list and a
    // single fraction field.
    const CoupleTire c = tirerCouple(couple193);
    garder(d, c);
    ajouterLigneEnonce(
        d, "Rendre la fraction  $F" + ecrit(c.a) + ";" + ecrit(c.b) + ";  irréductible", 2);
    ajouterLigneEnonce(d, "en utilisant la calculatrice.", 3.5);
    ajouterRemarqueHasardCourte(d, 9);
    afficherCalculatrice(d);
    preparerChamps(d, 1);
    attendreFraction(d, 1, c.a, c.b);
}

void solutionFractionCalculatrice(TdonneesCommunes& d) {
    const int64_t a = nombreA(d);
    const int64_t b = nombreB(d);
    const int64_t g = pgcdAB(d);
    ajouterLigneSolution(
        d, "La calculatrice simplifie la fraction jusqu'à la forme irréductible\u00A0:", 2.5);
    ajouterLigneSolution(
        d, "$F" + ecrit(a) + ";" + ecrit(b) + "; = $F" + ecrit(a / g) + ";" + ecrit(b / g) + ";",
        4);
    ajouterLigneSolution(d,
                         "En effet, PGCD(" + ecrit(a) + " ; " + ecrit(b) + ") = " + ecrit(g) +
                             "  et  " + ecrit(a) + " = " + ecrit(a / g) + " * " + ecrit(g) + " ; " +
                             ecrit(b) + " = " + ecrit(b / g) + " * " + ecrit(g) + ".",
                         6);
}

// ---------------------------------------------------------------------------------------
// 195

void poserMosaique(TdonneesCommunes& d) {
    const CoupleTire c = tirerCouple(couple195);
    garder(d, c);
    ajouterLigneEnonce(
        d, "Un carreleur souhaite créer une mosaïque comportant un maximum de motifs identiques.",
        2);
    ajouterLigneEnonce(d,
                       "Il dispose de " + ecrit(c.a) + " petits carrés blancs et de " + ecrit(c.b) +
                           " petits carrés noirs.",
                       3);
    ajouterLigneEnonce(d, "Il souhaite utiliser tous ses petits carrés.", 4);
    ajouterLigneEnonce(d, "a. Combien de motifs identiques pourra$-t$-il créer au maximum ?", 5);
    ajouterLigneEnonce(d, "b. Combien chaque motif contiendra$-t$-il de petits carrés blancs ?", 6);
    ajouterLigneEnonce(d, "c. Combien chaque motif contiendra$-t$-il de petits carrés noirs ?", 7);
    ajouterRemarqueHasardCourte(d, 8.3);
    afficherCalculatrice(d);
    preparerChamps(d, 3);
    // The number of patterns must divide both a and b, so the largest is the PGCD. Each pattern
    // then holds a / g white squares and b / g black ones.
    attendreEntier(d, 1, c.pgcd);
    attendreEntier(d, 2, c.a / c.pgcd);
    attendreEntier(d, 3, c.b / c.pgcd);
}

void solutionMosaique(TdonneesCommunes& d) {
    const int64_t a = nombreA(d);
    const int64_t b = nombreB(d);
    const int64_t g = pgcdAB(d);
    ajouterLigneSolution(d,
                         "a. Tous les carrés sont utilisés\u00A0: le nombre de motifs divise " +
                             ecrit(a) + " et " + ecrit(b) + ".",
                         1);
    ajouterLigneSolution(
        d,
        "C'est un diviseur commun\u00A0; le plus grand est le PGCD (algorithme d'Euclide)\u00A0:",
        2);
    // Jusqu'à six divisions (le tirage le permet) : un pas de 0,9 ligne garde la conclusion
    // dans la zone de la solution.
    const double apres = ecrireDivisions(d, a, b, 3, 0.9, "   ");
    ajouterLigneSolution(d,
                         "Le dernier reste non nul est " + ecrit(g) + "\u00A0: PGCD(" + ecrit(a) +
                             "\u00A0; " + ecrit(b) + ") = " + ecrit(g) + ", donc " + ecrit(g) +
                             " motifs au maximum.",
                         std::max(apres, 7.7));
    ajouterLigneSolutionDroite(d, "b. " + ecrit(a) + " $: " + ecrit(g) + " = " + ecrit(a / g), 3);
    ajouterLigneSolutionDroite(d, "   " + ecrit(a / g) + " carrés blancs par motif.", 4);
    ajouterLigneSolutionDroite(d, "c. " + ecrit(b) + " $: " + ecrit(g) + " = " + ecrit(b / g), 5.5);
    ajouterLigneSolutionDroite(d, "   " + ecrit(b / g) + " carrés noirs par motif.", 6.5);
}

// ---------------------------------------------------------------------------------------
// 196 : a = k p², b = k q² avec p et q premiers entre eux, k sans facteur carré ; la
// fraction vaut p²/q², x² = a/b a pour solutions p/q et −p/q, et √a + √b = (p + q)√k.
// Au plus 4 divisions : la solution tient dans sa zone.

namespace {

constexpr int64_t radicandes196[] = {2, 3, 5, 6, 7, 10, 11, 13, 14, 15, 17, 19, 21, 22, 23};

} // namespace

void poserPgcdRacine(TdonneesCommunes& d) {
    // The index is drawn over the table's size. Each listed k has no square factor above 1, so √a
    // and √b reduce to p√k and q√k.
    const int64_t k = radicandes196[static_cast<std::size_t>(
        nombres::hasardEntier(static_cast<int64_t>(std::size(radicandes196))))];
    int64_t p = 0;
    int64_t q = 0;
    // Redraws until p > q, p and q are coprime, a = k p² is at least 200, and Euclid on p² and q²
    // takes at most 4 divisions. Scaling both numbers by k multiplies each remainder by k, so a
    // and b take the same number of divisions.
    do {
        p = nombres::hasardEntre(3, 12);
        q = nombres::hasardEntre(2, 11);
    } while (p <= q || nombres::pgcd(p, q) != 1 || k * p * p < 200 ||
             nombreDivisionsEuclide(p * p, q * q) > 4);
    const int64_t a = k * p * p;
    const int64_t b = k * q * q;
    // Slot 3 gets k, which is PGCD(a, b) because p² and q² are coprime. For example, k = 3, p = 9
    // and q = 4 give a = 243, b = 48 and PGCD 3.
    garder(d, {a, b, k, nombreDivisionsEuclide(a, b)});
    if (d.zoneEnonce) {
        d.zoneEnonce->entiers[8] = static_cast<int>(p);
        d.zoneEnonce->entiers[9] = static_cast<int>(q);
    }
    const std::string fraction = "$F" + ecrit(a) + ";" + ecrit(b) + ";";
    ajouterLigneEnonce(d, "a. Écrire sous forme de fraction irréductible le nombre  " + fraction,
                       2);
    ajouterLigneEnonce(d,
                       "$iIndication :$N on pourra calculer le PGCD des nombres " + ecrit(a) +
                           " et " + ecrit(b),
                       3.5);
    ajouterLigneEnonce(d, "b. Déterminer les nombres x tels que :  x² = " + fraction, 5);
    ajouterLigneEnonce(d, "c. Calculer A = $4" + ecrit(a) + "$4 + $4" + ecrit(b) + "$4", 6.5);
    ajouterLigneEnonce(d,
                       "(On donnera le résultat sous la forme a $4" + ecrit(k) +
                           "$4 où a est un nombre entier.)",
                       7.5);
    ajouterRemarqueHasardCourte(d, 8.5);
    // Le champ b attend les deux solutions, en liste.
    ajouterAideListe(d, 9.5);
    afficherCalculatrice(d);
    preparerChamps(d, 3, 160);
    attendreFraction(d, 1, a, b);
    d.typeReponse[2] = TgenreReponse::solutions;
    // Both square roots of p²/q² in plain digits: 9/4;-9/4 for that example.
    d.reponseAttendue[2] = t(p) + "/" + t(q) + ";-" + t(p) + "/" + t(q);
    d.typeReponse[3] = TgenreReponse::expressionDenominateurs;
    // The text stores p + q before rac and k, and the line below stores its decimal value. For the
    // example, √243 + √48 = 9√3 + 4√3 gives 13 and 3.
    d.reponseAttendue[3] = t(p + q) + "rac(" + t(k) + ")";
    d.valeurAttendue[3] = static_cast<double>(p + q) * std::sqrt(static_cast<double>(k));
}

void solutionPgcdRacine(TdonneesCommunes& d) {
    const int64_t a = nombreA(d);
    const int64_t b = nombreB(d);
    const int64_t k = pgcdAB(d);
    const int64_t p = entier(d, 8);
    const int64_t q = entier(d, 9);
    // The PGCD line and the reduced fraction follow the divisions wherever they end.
    const double apres = ecrireDivisions(d, a, b, 1, 1, "a. ");
    ajouterLigneSolution(d, "   Donc PGCD(" + ecrit(a) + " ; " + ecrit(b) + ") = " + ecrit(k) + ".",
                         apres);
    ajouterLigneSolution(d,
                         "   $F" + ecrit(a) + ";" + ecrit(b) + "; = $F" + ecrit(p * p) + " * " +
                             ecrit(k) + ";" + ecrit(q * q) + " * " + ecrit(k) + "; = $F" +
                             ecrit(p * p) + ";" + ecrit(q * q) + ";",
                         apres + 1.5);
    ajouterLigneSolutionDroite(d,
                               "b. x² = $F" + ecrit(p * p) + ";" + ecrit(q * q) +
                                   ";  donc  x = $F" + ecrit(p) + ";" + ecrit(q) +
                                   ";  ou  x = -$F" + ecrit(p) + ";" + ecrit(q) + ";",
                               1);
    ajouterLigneSolutionDroite(d,
                               "c. A = $4" + ecrit(p * p) + " * " + ecrit(k) + "$4 + $4" +
                                   ecrit(q * q) + " * " + ecrit(k) + "$4",
                               3.5);
    ajouterLigneSolutionDroite(d,
                               "A = " + ecrit(p) + "$4" + ecrit(k) + "$4 + " + ecrit(q) + "$4" +
                                   ecrit(k) + "$4 = " + ecrit(p + q) + "$4" + ecrit(k) + "$4",
                               5);
}

// ---------------------------------------------------------------------------------------

void restesSansZeroFinal(TdonneesCommunes& d) {
    // The default model answer is written first. Field 1's text is then cut before its last ';',
    // which drops the final 0: '…;3;0' becomes '…;3'. A text with no ';' is left whole.
    donnerReponseModeleParDefaut(d);
    std::string s = d.reponseAttendue[1].texte();
    if (const std::size_t fin = s.rfind(';'); fin != std::string::npos) {
        if (TchampSaisie* champ = champReponse(d, 1)) {
            champ->texte = s.substr(0, fin);
        }
    }
}

void resteFauxAuMilieu(TdonneesCommunes& d) {
    donnerReponseModeleParDefaut(d);
    // The list is rebuilt from the same divisions as the expected answer, so every other remainder
    // stays correct.
    const std::vector<DivisionEuclide> divisions = divisionsEuclide(nombreA(d), nombreB(d));
    std::string s;
    for (std::size_t i = 0; i < divisions.size(); ++i) {
        // Le deuxième reste augmenté de 1 : non nul, différent du vrai.
        const int64_t r = divisions[i].reste + (i == 1 ? 1 : 0);
        s += (s.empty() ? "" : ";") + t(r);
    }
    if (TchampSaisie* champ = champReponse(d, 1)) {
        champ->texte = s;
    }
}

} // namespace exo5ch04
