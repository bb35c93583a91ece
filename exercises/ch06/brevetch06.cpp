/*
 * Two word problems where the student drags the ends of a red and a green segment and a blue point
 * M on the problem grid. problemePose picks the "vendeurs" data for exercise 274 and the
 * "gourmands" data for any other number. figureProbleme builds the draggable objects, and
 * jugerProbleme reads their positions back and compares them with the expected lines and point.
 * problemeModele places the exact answer, and problemeFaux places it and then shifts M.
 * solutionProbleme writes the fixed text and places the model only when the solution is requested.
 * Exercise 274 is a reprise of 273 and shares every callback, so each callback decides between the
 * two data sets through the exercise number.
 */
#include "exercises/ch06/brevetch06.h"

#include "core/donneescommunes.h"
#include "core/exercice/enonce.h"
#include "display/couleur.h"
#include "display/figures/figures.h"
#include "display/zones/zoneaffichage.h"
#include "exercises/ch06/figuresch06.h"
#include "exercises/commun/lignestexte.h"

#include <cmath>

namespace exo5ch06 {

namespace {

using namespace couleurs;

// Un problème : deux fonctions affines x ↦ b + a x sur [0 ; xFin], rouge puis verte, le
// point bleu attendu et les messages du correcteur.
struct ProblemeDeuxDroites {
    // Right end of the interval: each segment must have one end at abscissa 0 and the other at
    // xFin.
    double xFin;
    // Span of the problem grid given to repereProbleme; it also sets the drag limits xMax =
    // etendue − 2 and yMax = etendue − 1.5 (for gourmands, 18 and 18.5).
    double etendue;
    // Red line y = bRouge + aRouge·x; for gourmands, 17 − 1.5·10 = 2 at x = 10.
    double bRouge;
    double aRouge;
    // Green line y = bVert + aVert·x; for gourmands, 15.5 − 1.25·10 = 3 at x = 10.
    double bVert;
    double aVert;
    // Expected position of M, compared with each coordinate separately so that each error gets its
    // own message.
    double xBleu;
    double yBleu;
    // Messages added when the interval check fails or when M has the wrong abscissa or ordinate.
    const char* messageIntervalle;
    const char* messageAbscisse;
    const char* messageOrdonnee;
};

constexpr ProblemeDeuxDroites gourmands{
    .xFin = 10,
    .etendue = 20,
    .bRouge = 17,
    .aRouge = -1.5,
    .bVert = 15.5,
    .aVert = -1.25,
    .xBleu = 6,
    .yBleu = 8,
    .messageIntervalle = "Le nombre de visites doit aller de 0 à 10.",
    .messageAbscisse =
        "La valeur de x pour laquelle les sommes restantes sont égales n'est pas indiquée.",
    .messageOrdonnee = "La valeur des sommes restantes égales n'est pas indiquée."};

// Red 5 + 0.5x and green 3 + 0.75x on [0 ; 20]; at x = 12 the green line gives 12 and the red
// gives 11, so M is expected at (12 ; 12).
constexpr ProblemeDeuxDroites vendeurs{
    .xFin = 20,
    .etendue = 22,
    .bRouge = 5,
    .aRouge = 0.5,
    .bVert = 3,
    .aVert = 0.75,
    .xBleu = 12,
    .yBleu = 12,
    .messageIntervalle = "Le nombre d'objets vendus peut aller de 0 à 20.",
    .messageAbscisse = "Le nombre d'objets vendus pour lequel Paul gagne 1 € de plus que Pierre "
                       "n'est pas indiqué.",
    .messageOrdonnee = "Le gain de Paul demandé n'est pas indiqué."};

// Only exercise 274 gets the vendeurs data; every other number falls back to gourmands.
const ProblemeDeuxDroites& problemePose(const TdonneesCommunes& d) {
    return d.numeroExercice == 274 ? vendeurs : gourmands;
}

// Absolute tolerance; positions come from grid steps of 1 and 0.5, so a right answer matches
// exactly up to rounding.
bool egal(double a, double b) {
    return std::abs(a - b) < 1e-9;
}

// Les extrémités R1, R2 (rouges), V1, V2 (vertes) et le point bleu M glissent sur la grille,
// de 1 en 1 en abscisse et de 0,5 en 0,5 en ordonnée, un peu au-delà de l'intervalle ; les
// tirets de M aux axes indiquent les valeurs lues.
void figureProbleme(TdonneesCommunes& d) {
    const ProblemeDeuxDroites& p = problemePose(d);
    // Null when there is no figure zone, in which case nothing is drawn.
    TzoneAffichage* z = repereProbleme(d, p.etendue);
    if (z == nullptr) {
        return;
    }
    const double xMax = p.etendue - 2;
    const double yMax = p.etendue - 1.5;
    // Each end or point is a labelled grid point whose label is then cleared, so that only the
    // coloured dot shows.
    const auto extremite = [&](const char* nom, Tcouleur c, double x, double y) {
        pointSurGrille(*z, nom, c, x, y, -1, xMax, 1, 0, yMax, 0.5, 0, 0);
        changerEtiquette(*z, nom, "");
    };
    // The ends start at abscissas 1 and 3, never at 0 and xFin, so the interval check fails until
    // the student moves them.
    extremite("R1", rouge, 1, 1);
    extremite("R2", rouge, 3, 1);
    extremite("V1", vert, 1, 2);
    extremite("V2", vert, 3, 2);
    // M part assez haut pour que son tiret vers l'axe des ordonnées passe au-dessus de la
    // graduation « 5 » de l'axe des abscisses.
    extremite("M", bleu, xMax - 1, 3);
    segment(*z, "R1", "R2", rouge, 1, 2);
    segment(*z, "V1", "V2", vert, 1, 2);
    // Perpendiculars from M to each axis give the feet Mx and My; the lines and the feet are
    // hidden, leaving only the two dashed segments. The intersections must come after the
    // perpendiculars they use.
    perpendiculaire(*z, "pOI", "M", "(OI)", bleu, 1, 1);
    perpendiculaire(*z, "pOJ", "M", "(OJ)", bleu, 1, 1);
    cacherObjet(*z, "pOI");
    cacherObjet(*z, "pOJ");
    pointIntersectionDroites(*z, "Mx", "pOI", "(OI)", 0, 0, bleu);
    pointIntersectionDroites(*z, "My", "pOJ", "(OJ)", 0, 0, bleu);
    cacherObjet(*z, "Mx");
    cacherObjet(*z, "My");
    segmentPointille(*z, "M", "Mx", bleu);
    segmentPointille(*z, "M", "My", bleu);
}

// Les deux extrémités d'un graphique sont aux abscisses 0 et xFin (dans un ordre ou l'autre).
bool couvreIntervalle(const TzoneAffichage& z, const char* a, const char* b, double xFin) {
    // Accepts the ends in either order, e.g. R1 at x = 10 and R2 at x = 0.
    const double xa = abscisseObjet(z, a);
    const double xb = abscisseObjet(z, b);
    return (egal(xa, 0) && egal(xb, xFin)) || (egal(xa, xFin) && egal(xb, 0));
}

bool surGraphique(const TzoneAffichage& z, const char* nom, double b, double a) {
    // Checks y = b + a·x at the point's own abscissa.
    return egal(ordonneeObjet(z, nom), b + a * abscisseObjet(z, nom));
}

Tverdict jugerProbleme(TdonneesCommunes& d) {
    // Without a figure zone the answer is wrong and no message is given.
    if (!d.zoneFigure) {
        return Tverdict::faux;
    }
    const TzoneAffichage& z = *d.zoneFigure;
    const ProblemeDeuxDroites& p = problemePose(d);
    // The interval check comes first and returns at once; the line and point checks below are
    // skipped when it fails.
    if (!couvreIntervalle(z, "R1", "R2", p.xFin) || !couvreIntervalle(z, "V1", "V2", p.xFin)) {
        ajouterMessage(d, p.messageIntervalle);
        return Tverdict::faux;
    }
    // The remaining checks do not stop at the first failure, so every wrong element gets its
    // message.
    bool juste = true;
    if (!surGraphique(z, "R1", p.bRouge, p.aRouge) || !surGraphique(z, "R2", p.bRouge, p.aRouge)) {
        ajouterMessage(d, "Le graphique rouge est faux.");
        juste = false;
    }
    if (!surGraphique(z, "V1", p.bVert, p.aVert) || !surGraphique(z, "V2", p.bVert, p.aVert)) {
        ajouterMessage(d, "Le graphique vert est faux.");
        juste = false;
    }
    if (!egal(abscisseObjet(z, "M"), p.xBleu)) {
        ajouterMessage(d, p.messageAbscisse);
        juste = false;
    }
    if (!egal(ordonneeObjet(z, "M"), p.yBleu)) {
        ajouterMessage(d, p.messageOrdonnee);
        juste = false;
    }
    return juste ? Tverdict::exact : Tverdict::faux;
}

// For gourmands this places R1 (0 ; 17), R2 (10 ; 2), V1 (0 ; 15.5), V2 (10 ; 3) and M (6 ; 8).
void problemeModele(TdonneesCommunes& d) {
    const ProblemeDeuxDroites& p = problemePose(d);
    // The data is picked before this check, but nothing is placed without a zone.
    if (!d.zoneFigure) {
        return;
    }
    TzoneAffichage& z = *d.zoneFigure;
    placerPoint(z, "R1", 0, p.bRouge);
    placerPoint(z, "R2", p.xFin, p.bRouge + p.aRouge * p.xFin);
    placerPoint(z, "V1", 0, p.bVert);
    placerPoint(z, "V2", p.xFin, p.bVert + p.aVert * p.xFin);
    placerPoint(z, "M", p.xBleu, p.yBleu);
}

// Les graphiques justes, le point bleu une unité trop à droite.
void problemeFaux(TdonneesCommunes& d) {
    const ProblemeDeuxDroites& p = problemePose(d);
    // The model is placed first, so the graphs pass and only the abscissa message of M is produced
    // (gourmands: M at (7 ; 8)).
    problemeModele(d);
    if (d.zoneFigure) {
        placerPoint(*d.zoneFigure, "M", p.xBleu + 1, p.yBleu);
    }
}

constexpr LigneTexte enonceGourmands[] = {
    {2, "Léa a 17 € et dépense 1,50 € à chaque visite à la"},
    {3, "boulangerie. Hugo a 15,50 € et dépense 1,25 € à chaque"},
    {4, "visite. On note x le nombre de visites."},
    {5.3, "Représenter la somme restante de Léa (en rouge) et"},
    {6.3, "celle de Hugo (en vert) pour x allant de 0 à 10, puis"},
    {7.3, "placer le point bleu là où les sommes restantes sont égales."}};

constexpr LigneTexte solutionGourmands[] = {
    {2.5, "Léa\u00A0: 17 -1,5 x\u00A0;  pour x = 10\u00A0:  17 -1,5 * 10 = 17 -15 = 2 (€)."},
    {3.7, "Hugo\u00A0: 15,5 -1,25 x\u00A0;  pour x = 10\u00A0:  15,5 -1,25 * 10 = 15,5 -12,5 = 3 "
          "(€)."},
    {4.9, "Les droites se coupent au point (6\u00A0; 8)\u00A0: après 6 visites, il reste 8 € à "
          "chacun."},
    {6.1, "En effet\u00A0:  17 -1,5 * 6 = 17 -9 = 8  et  15,5 -1,25 * 6 = 15,5 -7,5 = 8."}};

constexpr LigneTexte enonceVendeurs[] = {
    {2, "Pierre gagne 5 € et en plus 0,50 € par objet vendu."},
    {3, "Paul gagne 3 € et en plus 0,75 € par objet vendu."},
    {4.3, "Représenter le gain de Pierre (en rouge) et celui de"},
    {5.3, "Paul (en vert) pour 0 à 20 objets vendus, puis placer"},
    {6.3, "le point bleu là où Paul gagne 1 € de plus que Pierre."}};

constexpr LigneTexte solutionVendeurs[] = {
    {2.5, "La représentation demandée est correcte."},
    {4.3, "On lit que pour 12 objets vendus, Paul gagne 12 €, soit 1 € de plus que Pierre."},
    {6.1, "En effet\u00A0:  3 + 0,75 * 12 = 3 + 9 = 12  et  5 + 0,5 * 12 = 5 + 6 = 11 = 12 -1."}};

void solutionProbleme(TdonneesCommunes& d) {
    // Chooses the solution lines by the same number test as problemePose.
    ecrireLignesSolution(d, d.numeroExercice == 274
                                ? std::span<const LigneTexte>(solutionVendeurs)
                                : std::span<const LigneTexte>(solutionGourmands));
    // The model answer is placed only when the solution was asked for.
    if (d.solutionDemandee) {
        problemeModele(d);
    }
}

// Shared callbacks for both problems, each dispatching on numeroExercice; worth 6 points.
constexpr Texercice gourmandsLigne = {.index = 273,
                                      .titre = "Brevet : Gourmands",
                                      .bareme = 6,
                                      .consigne = enonceGourmands,
                                      .figure = &figureProbleme,
                                      .jugerReponse = &jugerProbleme,
                                      .donnerSolution = &solutionProbleme,
                                      .donnerReponseModele = &problemeModele,
                                      .donnerReponseFausse = &problemeFaux};

constexpr Texercice exercices[] = {
    gourmandsLigne,
    reprise(gourmandsLigne,
            [](Texercice& e) {
                e.index = 274;
                e.titre = "Brevet : Vendeurs";
                e.consigne = enonceVendeurs;
            }),
};

} // namespace

std::span<const Texercice> exercicesBrevet() {
    return exercices;
}

} // namespace exo5ch06
