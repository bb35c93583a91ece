/*
 * Poses and solves exercise 423 from two random integers r < q with no common factor. The pose
 * draws them, writes BM/BA under the instruction, expects three exact fractions, draws the
 * triangle and stores r and q in the figure zone's integers 1 and 2. The solution reads them back
 * through rapportsZone and rebuilds the same fractions, so it relies on the pose having run on the
 * same zone.
 */
#include "exercises/ch10/problemerapportsch10.h"

#include "analysis/nombres/arithmetique.h"
#include "analysis/nombres/ecriturenombre.h"
#include "analysis/nombres/hasard.h"
#include "core/donneescommunes.h"
#include "core/exercice/enonce.h"
#include "core/exercice/placement.h"
#include "display/couleur.h"
#include "display/figures/figures.h"
#include "display/zones/zoneaffichage.h"
#include "exercises/commun/conduite.h"
#include "exercises/commun/questionsaisie.h"

#include <cstdint>
#include <string>

namespace exo5ch10 {

namespace {

using namespace couleurs;

// r et q tirés, r < q premiers entre eux ; BM/BA = e/s, CN/CB = d/s.
struct Rapports {
    std::int64_t r, q, d, s, e;
};

// CN/CB is (q−r)/2q reduced by their gcd and BM/BA is its complement: r = 1, q = 3 gives g =
// pgcd(2, 6) = 2, d = 1, s = 3, e = 2, so BM/BA = 2/3 and CN/CB = 1/3.
Rapports rapports(std::int64_t r, std::int64_t q) {
    const std::int64_t g = nombres::pgcd(q - r, 2 * q);
    const std::int64_t dd = (q - r) / g;
    const std::int64_t s = 2 * q / g;
    return {r, q, dd, s, s - dd};
}

// Les rapports de la question posée, relus dans la zone de la figure.
Rapports rapportsZone(const TdonneesCommunes& d) {
    // Without a zone, or with stored values that break 1 ≤ r < q, it falls back to r = 1, q = 3.
    if (!d.zoneFigure || d.zoneFigure->entiers[2] <= d.zoneFigure->entiers[1] ||
        d.zoneFigure->entiers[1] < 1) {
        return rapports(1, 3);
    }
    return rapports(d.zoneFigure->entiers[1], d.zoneFigure->entiers[2]);
}

std::string fraction(std::int64_t a, std::int64_t b) {
    return nombres::texteFraction(a, b, true);
}

} // namespace

void poserRapportsAleatoires(TdonneesCommunes& d) {
    std::int64_t r = 0, q = 0;
    do {
        r = 1 + nombres::hasardEntier(6);
        q = 3 + nombres::hasardEntier(10);
    } while (r >= q || nombres::pgcd(r, q) != 1);
    const Rapports x = rapports(r, q);
    // Three fields, one per expected quotient below.
    preparerChamps(d, 3);
    // La première phrase de la consigne, trop longue pour passer à gauche de la figure, tient
    // sur deux lignes ; la donnée tirée vient dessous.
    ajouterLigneEnonce(d, "On donne :  $FBM;BA; = " + fraction(x.e, x.s), 4.3);
    ajouterRemarqueHasard(d, 8.5);
    // Des rapports exacts : la réponse modèle est la fraction, comme la donnée.
    attendreQuotient(d, 1, x.d, x.s);
    attendreQuotient(d, 2, q - r, q);
    attendreQuotient(d, 3, r, q);
    // With no zone the pose ends here and r, q are not saved for the solution.
    if (!d.zoneFigure) {
        return;
    }
    placerFigureEnonceCarree(d);
    TzoneAffichage& z = *d.zoneFigure;
    z.entiers[1] = static_cast<int>(r);
    z.entiers[2] = static_cast<int>(q);
    // The same t = e/s places M from B towards A and N from B towards C, so BM/BA = BN/BC.
    const double t = static_cast<double>(x.e) / static_cast<double>(x.s);
    pointEtiquete(z, "A", noir, 1, 3.5, -0.5, -1.4);
    pointEtiquete(z, "B", noir, -3.5, -3.5, -1.5, -0.2);
    pointEtiquete(z, "C", noir, 3.5, -3.5, 0.5, -0.2);
    for (const char* nom : {"A", "B", "C"}) {
        rendreFixe(z, nom);
    }
    const int triangle = polygone(z, "ABC", "A B C", 0xFFFFC0);
    // The fill is changed only when polygone returns a non-zero value.
    if (triangle != 0) {
        changerRemplissage(z, "ABC", 1);
    }
    segment(z, "A", "B", noir, 1, 1);
    segment(z, "B", "C", noir, 1, 1);
    segment(z, "C", "A", noir, 1, 1);
    milieu(z, "I", "B", "C", -0.5, 0.2, noir);
    pointSurDroite(z, "M", "B", "A", t, -1.6, -0.7, noir);
    pointSurDroite(z, "N", "B", "C", t, -0.5, 0.2, noir);
    segment(z, "M", "N", bleu, 1, 1);
}

void solutionRapportsAleatoires(TdonneesCommunes& d) {
    const Rapports x = rapportsZone(d);
    ajouterLigneSolution(d,
                         "(MN)//(AC), M sur [BA], N sur [BC]\u00A0: d'après le théorème de Thalès  "
                         "$FBN;BC; = $FBM;BA; = " +
                             fraction(x.e, x.s),
                         2.5);
    ajouterLigneSolution(d, "a. $FCN;CB; = 1 -" + fraction(x.e, x.s) + " = " + fraction(x.d, x.s),
                         4.2);
    // Since CI = CB/2, CN/CI doubles d/s, which equals (q−r)/q: with r = 1, q = 3, 2 × 1/3 = 2/3,
    // and IN/IC = 1 − 2/3 = 1/3 = r/q.
    ajouterLigneSolution(d,
                         "b. CI = $F1;2;*CB  donc  $FCN;CI; = 2 * " + fraction(x.d, x.s) + " = " +
                             fraction(x.q - x.r, x.q),
                         5.9);
    ajouterLigneSolution(d,
                         "c. IN = CI -CN  donc  $FIN;IC; = 1 -" + fraction(x.q - x.r, x.q) + " = " +
                             fraction(x.r, x.q),
                         7.6);
}

} // namespace exo5ch10
