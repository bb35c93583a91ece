/*
 * Runs the exercise where D is dragged so that the vectors AB and CD have the properties of the
 * current question. poserVecteurs writes the property line, stores the summary in d.texte1 and
 * draws fixed A, B, C and a draggable D. jugerVecteurs tests length, then direction, then sense,
 * and reports the first mismatch. The model and wrong answers move D to positions stored per
 * question. solutionVecteurs reads d.texte1, so poserVecteurs must have run first.
 */
#include "exercises/ch12/vecteursch12.h"

#include "core/donneescommunes.h"
#include "core/exercice/enonce.h"
#include "core/exercice/placement.h"
#include "core/exercice/verdicts.h"
#include "display/couleur.h"
#include "display/figures/figures.h"
#include "display/figures/mesuresfigure.h"
#include "display/zones/zoneaffichage.h"
#include "exercises/commun/serie.h"

#include <iterator>
#include <span>

namespace exo5ch12 {

namespace {

using namespace couleurs;

// AB = (4 ; −2) : chaque place de D répond à la question, |CD| = |AB| = √20 quand la longueur
// est demandée.
constexpr ProprietesVecteurs proprietes[] = {
    {"même direction, mais ni la même longueur ni le même sens.", false, true, false, -2, 1},
    {"même direction, le même sens, mais pas la même longueur.", false, true, true, 2, -1},
    {"même longueur, mais pas la même direction.", true, false, false, 2, 4},
    {"même longueur, la même direction, mais pas le même sens.", true, true, false, -4, 2},
    {"même longueur, la même direction et le même sens.", true, true, true, 4, -2},
};

// Une place fausse par question : elle tombe sur le premier message du correcteur qui la
// concerne.
constexpr double faux[][2] = {{-4, 2}, {4, -2}, {4, -2}, {4, -2}, {-4, 2}};

// Adds the reason as a solution line and returns faux, so each check in jugerVecteurs ends grading
// at the first mismatch.
Tverdict fauteVecteurs(TdonneesCommunes& d, const char* message) {
    ajouterLigneSolution(d, message, 3);
    return Tverdict::faux;
}

} // namespace

// With C at the origin, (xD ; yD) is the vector CD itself. (−2 ; 1) is AB = (4 ; −2) halved and
// reversed; (2 ; 4) has length √20 but 4·2 + (−2)·4 = 0, so it is perpendicular.
const ProprietesVecteurs& proprietesDemandees(const TdonneesCommunes& d) {
    return questionCourante(d, std::span<const ProprietesVecteurs>(proprietes));
}

void poserVecteurs(TdonneesCommunes& d) {
    const ProprietesVecteurs& p = proprietesDemandees(d);
    ajouterLigneEnonce(d, p.ligne, 3);
    d.texte1 = "Les deux vecteurs proposés conviennent bien.";
    // The last row is the only one that asks for all three properties, which is when the vectors
    // are equal.
    if (rangQuestion(d, std::size(proprietes)) == std::size(proprietes) - 1) {
        d.texte1 += " Ils sont égaux dans ce cas.";
    }
    if (!d.zoneFigure) {
        return;
    }
    placerFigureEnonceCarree(d);
    TzoneAffichage& z = *d.zoneFigure;
    z.repere.visible = true;
    z.repere.pasX = 1;
    z.repere.pasY = 1;
    z.echelle /= 1.5;
    bornesZone(z);
    // A, B and C are made fixed so that only D moves; AB = (2 − (−2) ; 3 − 5) = (4 ; −2), which
    // matches the table.
    pointEtiquete(z, "A", noir, -2, 5, -0.8, 0.3);
    pointEtiquete(z, "B", noir, 2, 3, 0.3, 0.3);
    pointEtiquete(z, "C", noir, 0, 0, -0.8, 0.3);
    for (const char* nom : {"A", "B", "C"}) {
        rendreFixe(z, nom);
    }
    segment(z, "A", "B", noir, 6, 1);
    pointSurGrille(z, "D", bleu, 6, 0, -7, 7, 1, -7, 7, 1, 0.3, 0.3);
    segment(z, "C", "D", bleu, 6, 1);
    // D bouge : chaque nom se pose, au dessin, hors des flèches.
    for (const char* nom : {"A", "B", "C", "D"}) {
        degagerEtiquette(z, nom);
    }
}

// Without a figure nothing can be measured, so the verdict is faux. C = D gives illisible instead,
// because CD then has no direction.
Tverdict jugerVecteurs(TdonneesCommunes& d) {
    if (!d.zoneFigure) {
        return Tverdict::faux;
    }
    const TzoneAffichage& z = *d.zoneFigure;
    if (pointsConfondus(z, "C", "D")) {
        verdictIncorrect(d);
        ajouterMessage(d, "La direction du vecteur $5CD$1 n'est pas définie.");
        return Tverdict::illisible;
    }
    const ProprietesVecteurs& p = proprietesDemandees(d);
    const bool l = memeLongueur(z, "A", "B", "C", "D");
    const bool par = paralleles(z, "A", "B", "C", "D");
    // Sense is compared only for parallel vectors, so s stays false otherwise. The wrong places
    // rely on the fixed check order: in the fourth question, D(4 ; −2) passes length and direction
    // and is caught by the sense check.
    const bool s = par && memeSens(z, "A", "B", "C", "D");
    if (l && !p.longueur) {
        return fauteVecteurs(d, "Les vecteurs $5AB$1 et $5CD$1 ont la même longueur car AB = CD.");
    }
    if (!l && p.longueur) {
        return fauteVecteurs(
            d, "Les vecteurs $5AB$1 et $5CD$1 n'ont pas la même longueur car AB <> CD.");
    }
    if (par && !p.direction) {
        return fauteVecteurs(d, "Les vecteurs $5AB$1 et $5CD$1 ont la même direction car les "
                                "droites (AB) et (CD) sont parallèles.");
    }
    if (!par && p.direction) {
        return fauteVecteurs(d, "Les vecteurs $5AB$1 et $5CD$1 n'ont pas la même direction car "
                                "les droites (AB) et (CD) ne sont pas parallèles.");
    }
    if (s && !p.sens) {
        return fauteVecteurs(d, "Les vecteurs $5AB$1 et $5CD$1 ont le même sens.");
    }
    if (!s && p.sens) {
        return fauteVecteurs(d, "Les vecteurs $5AB$1 et $5CD$1 n'ont pas le même sens.");
    }
    return Tverdict::exact;
}

void vecteursModele(TdonneesCommunes& d) {
    if (d.zoneFigure) {
        const ProprietesVecteurs& p = proprietesDemandees(d);
        placerPoint(*d.zoneFigure, "D", p.xD, p.yD);
    }
}

void vecteursFaux(TdonneesCommunes& d) {
    if (d.zoneFigure) {
        // faux has one entry per row of proprietes, so the same rank indexes both.
        const auto& f = faux[rangQuestion(d, std::size(faux))];
        placerPoint(*d.zoneFigure, "D", f[0], f[1]);
    }
}

void solutionVecteurs(TdonneesCommunes& d) {
    if (d.solutionDemandee) {
        vecteursModele(d);
    }
    // texte1 was set by poserVecteurs for the current question, including the extra sentence on
    // the last one.
    ajouterLigneSolution(d, d.texte1, 3);
}

void lettresParallelogramme(TdonneesCommunes& d) {
    // Sets the point letters the fields accept; each call replaces any earlier set.
    d.lettresPoints = "JUINO";
}

void lettresChasles(TdonneesCommunes& d) {
    d.lettresPoints = "ABCDEFGKMNPQRSTUV";
}

} // namespace exo5ch12
