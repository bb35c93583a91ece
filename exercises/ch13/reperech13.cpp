/*
 * Builds the chapter 13 exercises on coordinates in a repère: reading a point, placing points,
 * reading vectors and computing a length. Each question's figure is a function pointer made by
 * figureDeLaQuestion from a compile-time DeuxPoints and a drawing function. The drawing functions
 * set hidden places named after the point plus "0" ("A0", "B0") where the draggable points belong.
 * Judges compare the dragged points with those places, model and wrong-answer hooks move points
 * onto or beside them, and solution writers read coordinates back from d.zoneFigure so the written
 * numbers match the figure.
 */
#include "exercises/ch13/reperech13.h"

#include "core/donneescommunes.h"
#include "core/exercice/enonce.h"
#include "core/exercice/reponsemodele.h"
#include "core/exercice/soumission.h"
#include "display/couleur.h"
#include "display/figures/figures.h"
#include "display/zones/zoneaffichage.h"
#include "exercises/ch13/coordonneesch13.h"
#include "exercises/commun/aides.h"
#include "exercises/commun/conduite.h"
#include "exercises/commun/figurequestion.h"

#include <cstdint>
#include <initializer_list>

#include <string>

namespace exo5ch13 {

namespace {

using namespace couleurs;
using enum TgenreReponse;

// Expected field in the coordinate genre, written "x;y" as in the tables below, for example
// "7;-3".
constexpr ChampAttendu point(const char* attendue) {
    return texteAttendu(coordonnees, attendue);
}

// Les coordonnées du point A : un message d'erreur le nomme.
constexpr ChampAttendu pointDeA(const char* attendue) {
    return texteAttendu(coordonnees, attendue, "A");
}

// Expected field for an exact value in the expressionDenominateurs genre; in 543 it holds the
// length AB, either as an integer ("5", "10") or as a root such as "rac(34)".
constexpr ChampAttendu exacte(const char* attendue) {
    return texteAttendu(expressionDenominateurs, attendue);
}

// poserEnonce hook shared by 522, 526, 527 and 543; it only adds the coordinate help, with 8
// passed through unchanged.
void aideCoordonnees(TdonneesCommunes& d) {
    ajouterAideCoordonnees(d, 8);
}

// Deux points d'une figure : A et B, ou un point et sa place cible.
struct DeuxPoints {
    // The fields are filled by position in the template aliases, so their order must stay xa, ya,
    // xb, yb, efface; DeuxPoints{x, y} leaves B at (0 ; 0), which the one-point figures ignore.
    int xa = 0;
    int ya = 0;
    int xb = 0;
    int yb = 0;
    // Le repère effacé : quadrillage seul, sans axes ni O, I, J.
    bool efface = false;
};

// ---------------------------------------------------------------------------------------
// 522 : lire les coordonnées de A.

void figureLirePoint(TdonneesCommunes& d, DeuxPoints p) {
    // When repereDuChapitre gives no zone, nothing is drawn; A is a fixed, labelled point here
    // because only its coordinates are typed.
    if (TzoneAffichage* z = repereDuChapitre(d)) {
        pointEtiquete(*z, "A", bleu, p.xa, p.ya, 0.3, 0.2);
    }
}

// Each question gets its own function pointer, with the coordinates fixed at compile time as a
// DeuxPoints template argument.
template <int x, int y>
constexpr auto pointLu = &figureDeLaQuestion<DeuxPoints{x, y}, &figureLirePoint>;

constexpr LigneTexte consigneLirePoint[] = {{2, "Lire les coordonnées de A dans ce repère."}};

// In every entry the expected field, the solution text and the figure's coordinates must agree:
// "2;-3" goes with pointLu<2, -3>. The statement is empty because the exercise's consigne already
// asks the question.
constexpr QuestionSaisie pointsLus[] = {
    {.enonce = {},
     .champs = {pointDeA("2;-3")},
     .solution = {{3, "On lit : A (2 ; -3)"}},
     .figure = pointLu<2, -3>},
    {.enonce = {},
     .champs = {pointDeA("-3;-4")},
     .solution = {{3, "On lit : A (-3 ; -4)"}},
     .figure = pointLu<-3, -4>},
    {.enonce = {},
     .champs = {pointDeA("5;0")},
     .solution = {{3, "On lit : A (5 ; 0)"}},
     .figure = pointLu<5, 0>},
    {.enonce = {},
     .champs = {pointDeA("0;-3")},
     .solution = {{3, "On lit : A (0 ; -3)"}},
     .figure = pointLu<0, -3>},
    {.enonce = {},
     .champs = {pointDeA("-4;5")},
     .solution = {{3, "On lit : A (-4 ; 5)"}},
     .figure = pointLu<-4, 5>},
};

// Les projections de A sur les axes, quand A n'est sur aucun d'eux, puis la lecture.
void solutionLirePoint(TdonneesCommunes& d) {
    // The solution only draws on the figure when a zone exists; the text is written in either
    // case.
    if (d.zoneFigure) {
        TzoneAffichage& z = *d.zoneFigure;
        const PointEntier a = pointEntier(z, "A");
        // A point on an axis is already its own projection, so (5 ; 0) and (0 ; -3) get no dashed
        // lines; for A(2 ; -3) the hidden places X0 (2 ; 0) and Y0 (0 ; -3) become the ends of the
        // two segments.
        if (a.x != 0 && a.y != 0) {
            placeCachee(z, "X", static_cast<int>(a.x), 0);
            placeCachee(z, "Y", 0, static_cast<int>(a.y));
            segment(z, "A", "X0", bleu, 1, 1);
            segment(z, "A", "Y0", bleu, 1, 1);
        }
    }
    ecrireSolutionQuestion(d);
}

// ---------------------------------------------------------------------------------------
// 523 : placer A ; 528 : placer l'extrémité B ; 529 : placer l'origine A ; 527 : placer A et
// B. Chaque point déplaçable a sa place cachée (« A0 », « B0 »).

void figurePlacerA(TdonneesCommunes& d, DeuxPoints p) {
    // The target is stored as the hidden place A0 at the asked coordinates, and the draggable A
    // starts at (-6 ; -6), away from every target in placerA.
    if (TzoneAffichage* z = repereDuChapitre(d)) {
        placeCachee(*z, "A", p.xa, p.ya);
        pointAPlacer(*z, "A", -6, -6);
    }
}

void figureExtremite(TdonneesCommunes& d, DeuxPoints p) {
    if (TzoneAffichage* z = repereDuChapitre(d)) {
        // A is fixed and labelled, and only B is draggable; it starts at (-6 ; -6) while its
        // target B0 holds the expected extremity.
        pointEtiquete(*z, "A", noir, p.xa, p.ya, 0.3, 0.2);
        placeCachee(*z, "B", p.xb, p.yb);
        pointAPlacer(*z, "B", -6, -6);
        segment(*z, "A", "B", bleu, 1, 1);
        degagerEtiquettes(*z, {{p.xa, p.ya}, {p.xb, p.yb}}, {"A", "B"}, true);
    }
}

void figureOrigine(TdonneesCommunes& d, DeuxPoints p) {
    if (TzoneAffichage* z = repereDuChapitre(d)) {
        // Mirror of figureExtremite: B is fixed and A is draggable toward its hidden place A0.
        pointEtiquete(*z, "B", noir, p.xb, p.yb, 0.3, 0.2);
        placeCachee(*z, "A", p.xa, p.ya);
        pointAPlacer(*z, "A", -6, -6);
        segment(*z, "A", "B", bleu, 1, 1);
        degagerEtiquettes(*z, {{p.xa, p.ya}, {p.xb, p.yb}}, {"A", "B"}, true);
    }
}

void figureDeuxAPlacer(TdonneesCommunes& d, DeuxPoints p) {
    if (TzoneAffichage* z = repereDuChapitre(d)) {
        // Both points are draggable; B starts at (-4 ; -6) so the two starting points do not
        // overlap.
        placeCachee(*z, "A", p.xa, p.ya);
        placeCachee(*z, "B", p.xb, p.yb);
        pointAPlacer(*z, "A", -6, -6);
        pointAPlacer(*z, "B", -4, -6);
        segment(*z, "A", "B", bleu, 1, 1);
        degagerEtiquettes(*z, {{p.xa, p.ya}, {p.xb, p.yb}}, {"A", "B"}, true);
    }
}

// One alias per figure kind, each binding a DeuxPoints to its drawing function at compile time.
template <int x, int y>
constexpr auto cibleA = &figureDeLaQuestion<DeuxPoints{x, y}, &figurePlacerA>;
template <int xa, int ya, int xb, int yb>
constexpr auto extremite = &figureDeLaQuestion<DeuxPoints{xa, ya, xb, yb}, &figureExtremite>;
template <int xa, int ya, int xb, int yb>
constexpr auto origine = &figureDeLaQuestion<DeuxPoints{xa, ya, xb, yb}, &figureOrigine>;
template <int xa, int ya, int xb, int yb>
constexpr auto deuxAPlacer = &figureDeLaQuestion<DeuxPoints{xa, ya, xb, yb}, &figureDeuxAPlacer>;

constexpr QuestionSaisie placerA[] = {
    {.enonce = {{2, "Placer le point A de façon que ses"}, {3, "coordonnées soient (-2 ; 4)."}},
     .figure = cibleA<-2, 4>},
    {.enonce = {{2, "Placer le point A de façon que ses"}, {3, "coordonnées soient (-5 ; -3)."}},
     .figure = cibleA<-5, -3>},
    {.enonce = {{2, "Placer le point A de façon que ses"}, {3, "coordonnées soient (0 ; -4)."}},
     .figure = cibleA<0, -4>},
    {.enonce = {{2, "Placer le point A de façon que ses"}, {3, "coordonnées soient (5 ; 0)."}},
     .figure = cibleA<5, 0>},
    {.enonce = {{2, "Placer le point A de façon que ses"}, {3, "coordonnées soient (-5 ; 3)."}},
     .figure = cibleA<-5, 3>},
};

// The vector in each statement equals (xb - xa ; yb - ya) of the template arguments: A(-2 ; 1) and
// B(1 ; -3) give (3 ; -4). The table has no field because the answer is the placement of B.
constexpr QuestionSaisie placerExtremite[] = {
    {.enonce = {{2, "Placer le point B de façon que le vecteur"},
                {3.4, "$5AB$1 ait pour coordonnées (3 ; -4)."}},
     .champs = {},
     .figure = extremite<-2, 1, 1, -3>},
    {.enonce = {{2, "Placer le point B de façon que le vecteur"},
                {3.4, "$5AB$1 ait pour coordonnées (-5 ; 6)."}},
     .champs = {},
     .figure = extremite<3, -2, -2, 4>},
    {.enonce = {{2, "Placer le point B de façon que le vecteur"},
                {3.4, "$5AB$1 ait pour coordonnées (0 ; 5)."}},
     .champs = {},
     .figure = extremite<-4, -3, -4, 2>},
    {.enonce = {{2, "Placer le point B de façon que le vecteur"},
                {3.4, "$5AB$1 ait pour coordonnées (4 ; -2)."}},
     .champs = {},
     .figure = extremite<1, 4, 5, 2>},
};

// Here B is given and A is sought: B(2 ; 3) minus A(-2 ; 2) gives the asked (4 ; 1).
constexpr QuestionSaisie placerOrigine[] = {
    {.enonce = {{2, "Placer le point A de façon que le vecteur"},
                {3.4, "$5AB$1 ait pour coordonnées (4 ; 1)."}},
     .champs = {},
     .figure = origine<-2, 2, 2, 3>},
    {.enonce = {{2, "Placer le point A de façon que le vecteur"},
                {3.4, "$5AB$1 ait pour coordonnées (-2 ; 5)."}},
     .champs = {},
     .figure = origine<-1, -6, -3, -1>},
    {.enonce = {{2, "Placer le point A de façon que le vecteur"},
                {3.4, "$5AB$1 ait pour coordonnées (6 ; -3)."}},
     .champs = {},
     .figure = origine<-2, 1, 4, -2>},
    {.enonce = {{2, "Placer le point A de façon que le vecteur"},
                {3.4, "$5AB$1 ait pour coordonnées (-3 ; 2)."}},
     .champs = {},
     .figure = origine<3, 3, 0, 5>},
};

// The expected field is B minus A of the figure: A(-3 ; 2), B(4 ; -1) give "7;-3", and A(-4 ; -3),
// B(3 ; -3) give a zero ordinate, "7;0".
constexpr QuestionSaisie placerDeux[] = {
    {.enonce = {{2, "Placer dans ce repère les points A(-3 ; 2) et B(4 ; -1),"},
                {3.4, "puis lire les coordonnées du vecteur $5AB$1."}},
     .champs = {point("7;-3")},
     .figure = deuxAPlacer<-3, 2, 4, -1>},
    {.enonce = {{2, "Placer dans ce repère les points A(1 ; -4) et B(-2 ; 3),"},
                {3.4, "puis lire les coordonnées du vecteur $5AB$1."}},
     .champs = {point("-3;7")},
     .figure = deuxAPlacer<1, -4, -2, 3>},
    {.enonce = {{2, "Placer dans ce repère les points A(-5 ; -1) et B(0 ; 4),"},
                {3.4, "puis lire les coordonnées du vecteur $5AB$1."}},
     .champs = {point("5;5")},
     .figure = deuxAPlacer<-5, -1, 0, 4>},
    {.enonce = {{2, "Placer dans ce repère les points A(2 ; 5) et B(6 ; -2),"},
                {3.4, "puis lire les coordonnées du vecteur $5AB$1."}},
     .champs = {point("4;-7")},
     .figure = deuxAPlacer<2, 5, 6, -2>},
    {.enonce = {{2, "Placer dans ce repère les points A(-4 ; -3) et B(3 ; -3),"},
                {3.4, "puis lire les coordonnées du vecteur $5AB$1."}},
     .champs = {point("7;0")},
     .figure = deuxAPlacer<-4, -3, 3, -3>},
    {.enonce = {{2, "Placer dans ce repère les points A(0 ; 6) et B(-5 ; 1),"},
                {3.4, "puis lire les coordonnées du vecteur $5AB$1."}},
     .champs = {point("-5;-5")},
     .figure = deuxAPlacer<0, 6, -5, 1>},
};

// A is judged against its hidden place A0, and the feedback callback adds what the figure reads
// for A; the index argument is not used.
Tverdict jugerPlacerA(TdonneesCommunes& d) {
    return jugerPlacements(d, placesCachees({"A"}), [](TdonneesCommunes& dd, std::size_t) {
        ajouterMessage(dd, lectureFigure(*dd.zoneFigure, "A"));
    });
}

// Le vecteur lu sur la figure, après le point mal placé.
Tverdict jugerRepresentant(TdonneesCommunes& d, const char* nom) {
    // The vector is computed from where A and B currently stand, so it is the one the student
    // drew; for example, fixed A(-2 ; 1) with B dropped at (2 ; -3) is reported as (4 ; -4). The
    // name pointer is captured by value and points to a string literal.
    return jugerPlacements(d, placesCachees({nom}), [nom](TdonneesCommunes& dd, std::size_t) {
        const TzoneAffichage& z = *dd.zoneFigure;
        const PointEntier a = pointEntier(z, "A");
        const PointEntier b = pointEntier(z, "B");
        ajouterMessage(dd, lectureFigure(z, nom));
        ajouterMessage(dd, "et le vecteur $5AB$1 a pour coordonnées " +
                               texteCoordonnees({b.x - a.x, b.y - a.y}) + ".");
    });
}

Tverdict jugerExtremite(TdonneesCommunes& d) {
    return jugerRepresentant(d, "B");
}

Tverdict jugerOrigine(TdonneesCommunes& d) {
    return jugerRepresentant(d, "A");
}

// A et B d'abord, puis le champ du vecteur lu.
Tverdict jugerDeuxPuisVecteur(TdonneesCommunes& d) {
    // Both points are judged on their hidden places, then the typed vector field.
    return jugerPointsPuisChamps(d, {"A", "B"}, 1);
}

// Chaque point déplaçable sur sa place cachée ; `ecart` déplace le premier d'un carreau vers
// la droite (ou la gauche au bord), pour la réponse fausse.
void placerSurLesCibles(TdonneesCommunes& d, std::initializer_list<const char*> noms, int ecart) {
    // Without a figure zone there is nothing to move.
    if (!d.zoneFigure) {
        return;
    }
    TzoneAffichage& z = *d.zoneFigure;
    bool premier = true;
    for (const char* nom : noms) {
        // Each target is read from the hidden place named after the point plus "0".
        const PointEntier c = pointEntier(z, std::string(nom) + "0");
        // Only the first name is shifted. If the shift would take it past x = 7 it goes the other
        // way: a target at x = 7 with ecart 1 lands on 6, while one at x = -2 lands on -1. With
        // ecart 0 every point sits exactly on its target.
        const std::int64_t dx = premier ? (c.x + ecart > 7 ? -ecart : ecart) : 0;
        placerPoint(z, nom, static_cast<double>(c.x + dx), static_cast<double>(c.y));
        premier = false;
    }
}

void modeleA(TdonneesCommunes& d) {
    placerSurLesCibles(d, {"A"}, 0);
}
// Wrong answer for 523 and 529: A one square off its target, B untouched.
void fauxA(TdonneesCommunes& d) {
    placerSurLesCibles(d, {"A"}, 1);
}
void modeleB(TdonneesCommunes& d) {
    placerSurLesCibles(d, {"B"}, 0);
}
void fauxB(TdonneesCommunes& d) {
    placerSurLesCibles(d, {"B"}, 1);
}
// The points are placed before the default model answer is filled in, then the current typed
// question's expected field (the vector) is filled from the table.
void modeleDeux(TdonneesCommunes& d) {
    placerSurLesCibles(d, {"A", "B"}, 0);
    donnerReponseModeleParDefaut(d);
    if (const QuestionSaisie* q = questionSaisieEnCours(d)) {
        donnerModeleSaisie(d, *q);
    }
}
// The full model comes first, so the vector field stays right; placing again with ecart 1 then
// moves only A off by one square, for example from (-3 ; 2) to (-2 ; 2), so only the placement is
// wrong.
void fauxDeux(TdonneesCommunes& d) {
    modeleDeux(d);
    placerSurLesCibles(d, {"A", "B"}, 1);
}

void solutionPlacerA(TdonneesCommunes& d) {
    // When the solution is asked for, A is first moved onto its target so the figure shows the
    // answer.
    if (d.solutionDemandee) {
        modeleA(d);
    }
    if (!d.zoneFigure) {
        return;
    }
    // The text uses the hidden target A0, not the dragged A, so it gives the expected coordinates
    // wherever the student left the point.
    const PointEntier a = pointEntier(*d.zoneFigure, "A0");
    ajouterLigneSolution(d, "Le point A est bien placé.", 3);
    ajouterLigneSolution(d,
                         "A" + texteCoordonnees(a) + "\u00A0: abscisse " + std::to_string(a.x) +
                             " sur l'axe horizontal, ordonnée " + std::to_string(a.y) +
                             " sur l'axe vertical.",
                         4.2);
}

// $5AB$1 (x$2B$1 − x$2A$1 ; y$2B$1 − y$2A$1), avec les nombres de la figure.
void solutionRepresentant(TdonneesCommunes& d, bool extremiteCherchee) {
    // The model moves the sought point: B for 528, A for 529.
    if (d.solutionDemandee) {
        extremiteCherchee ? modeleB(d) : modeleA(d);
    }
    if (!d.zoneFigure) {
        return;
    }
    const TzoneAffichage& z = *d.zoneFigure;
    // The given point is read directly, the sought one from its hidden place, so the numbers are
    // the expected ones even if the student's point is elsewhere.
    const PointEntier a = pointEntier(z, extremiteCherchee ? "A" : "A0");
    const PointEntier b = pointEntier(z, extremiteCherchee ? "B0" : "B");
    const std::string vx = std::to_string(b.x - a.x);
    const std::string vy = std::to_string(b.y - a.y);
    // Le point donné est lu sur le quadrillage avant d'entrer dans le calcul.
    const PointEntier lu = extremiteCherchee ? a : b;
    ajouterLigneSolution(d,
                         std::string("On lit sur le quadrillage ") +
                             (extremiteCherchee ? "A" : "B") + texteCoordonnees(lu) +
                             ", et $5AB$1 (x$2B$1 - x$2A$1\u00A0; y$2B$1 - y$2A$1) = (" + vx +
                             "\u00A0; " + vy + ")",
                         2.5);
    // For the extremity, each coordinate equation is solved for B: with A(-2 ; 1) and vector (3 ;
    // -4) it gives x_B = 1 and y_B = -3. For the origin, the equations are solved for A from B's
    // coordinates.
    if (extremiteCherchee) {
        ajouterLigneSolution(d,
                             "x$2B$1 " + moins(a.x) + " = " + vx +
                                 "     x$2B$1 = " + std::to_string(b.x) + "        y$2B$1 " +
                                 moins(a.y) + " = " + vy + "     y$2B$1 = " + std::to_string(b.y),
                             4);
        ajouterLigneSolution(d, "B" + texteCoordonnees(b), 5.5);
    } else {
        ajouterLigneSolution(d,
                             std::to_string(b.x) + " - x$2A$1 = " + vx + "     x$2A$1 = " +
                                 std::to_string(a.x) + "        " + std::to_string(b.y) +
                                 " - y$2A$1 = " + vy + "     y$2A$1 = " + std::to_string(a.y),
                             4);
        ajouterLigneSolution(d, "A" + texteCoordonnees(a), 5.5);
    }
}

void solutionExtremite(TdonneesCommunes& d) {
    solutionRepresentant(d, true);
}
void solutionOrigine(TdonneesCommunes& d) {
    solutionRepresentant(d, false);
}

// Les lignes du vecteur $5AB$1 et, pour 543, de la longueur AB, avec les nombres de la figure
// (les places cachées de 527, les points fixes sinon).
void ecrireVecteurEtLongueur(TdonneesCommunes& d, const char* nomA, const char* nomB, bool longueur,
                             double ligne = 2.5) {
    // 527 passes the hidden places A0 and B0, and 543 passes the fixed points A and B; ligne only
    // positions the vector line, and the length lines follow at 4 and 5.5.
    if (!d.zoneFigure) {
        return;
    }
    const PointEntier a = pointEntier(*d.zoneFigure, nomA);
    const PointEntier b = pointEntier(*d.zoneFigure, nomB);
    // The "a. " and "b. " prefixes match the two parts of consigneGraphique and are used only when
    // the length is asked.
    const std::string prefixe = longueur ? "a. " : "";
    ajouterLigneSolution(d,
                         prefixe + "$5AB$1 (" + std::to_string(b.x) + " " + moins(a.x) + " ; " +
                             std::to_string(b.y) + " " + moins(a.y) + ")     $5AB$1 " +
                             texteCoordonnees({b.x - a.x, b.y - a.y}),
                         ligne);
    if (!longueur) {
        return;
    }
    // Example: A(-2 ; -1), B(3 ; 2) give (5 ; 3) and carre = 25 + 9 = 34, so the last line shows
    // racineEcrite(34); A(-5 ; -5), B(1 ; 3) give 36 + 64 = 100.
    const std::int64_t vx = b.x - a.x;
    const std::int64_t vy = b.y - a.y;
    const std::int64_t carre = vx * vx + vy * vy;
    ajouterLigneSolution(d,
                         "b. AB² = " + carreEcrit(vx) + " + " + carreEcrit(vy) + " = " +
                             std::to_string(vx * vx) + " + " + std::to_string(vy * vy) + " = " +
                             std::to_string(carre),
                         4);
    ajouterLigneSolution(d, "    AB = " + racineEcrite(carre), 5.5);
}

void solutionDeux(TdonneesCommunes& d) {
    // On request, both points are put on their targets before the lines that describe them are
    // written.
    if (d.solutionDemandee) {
        placerSurLesCibles(d, {"A", "B"}, 0);
    }
    if (d.zoneFigure) {
        ajouterLigneSolution(d,
                             "A" + texteCoordonnees(pointEntier(*d.zoneFigure, "A0")) + " et B" +
                                 texteCoordonnees(pointEntier(*d.zoneFigure, "B0")) +
                                 " se placent avec leurs coordonnées.",
                             2.5);
    }
    // The vector line goes at 4, below the placement line written at 2.5.
    ecrireVecteurEtLongueur(d, "A0", "B0", false, 4);
}

// ---------------------------------------------------------------------------------------
// 526 et 543 : lire un vecteur sur la figure.

void figureVecteur(TdonneesCommunes& d, DeuxPoints p) {
    // efface asks repereDuChapitre for the grid without axes; A and B are both fixed here because
    // the answer is typed.
    if (TzoneAffichage* z = repereDuChapitre(d, p.efface)) {
        pointEtiquete(*z, "A", noir, p.xa, p.ya, 0.3, 0.2);
        pointEtiquete(*z, "B", noir, p.xb, p.yb, 0.3, 0.2);
        segment(*z, "A", "B", bleu, 1, 2);
        degagerEtiquettes(*z, {{p.xa, p.ya}, {p.xb, p.yb}}, {"A", "B"});
    }
}

// efface defaults to false, so only the questions that pass true show the bare grid.
template <int xa, int ya, int xb, int yb, bool efface = false>
constexpr auto vecteur = &figureDeLaQuestion<DeuxPoints{xa, ya, xb, yb, efface}, &figureVecteur>;

constexpr LigneTexte consigneLireVecteur[] = {{2, "Lire les coordonnées du vecteur $5AB$1."}};

// The expected vector is B minus A of each figure: A(-3 ; -2), B(2 ; 1) give "5;3". The last three
// questions use the erased repère and say so in their statement.
constexpr QuestionSaisie vecteursLus[] = {
    {.enonce = {}, .champs = {point("5;3")}, .figure = vecteur<-3, -2, 2, 1>},
    {.enonce = {}, .champs = {point("-3;-2")}, .figure = vecteur<1, 4, -2, 2>},
    {.enonce = {}, .champs = {point("7;-4")}, .figure = vecteur<-4, 3, 3, -1>},
    {.enonce = {{3.5, "Le repère est maintenant effacé."}},
     .champs = {point("0;7")},
     .figure = vecteur<-2, -4, -2, 3, true>},
    {.enonce = {{3.5, "Le repère est maintenant effacé."}},
     .champs = {point("-7;-4")},
     .figure = vecteur<4, 2, -3, -2, true>},
    {.enonce = {{3.5, "Le repère est maintenant effacé."}},
     .champs = {point("6;-4")},
     .figure = vecteur<-5, 1, 1, -3, true>},
};

// « on se déplace horizontalement de 5 carreaux vers la droite », « … de 1 carreau vers le
// bas » ; sans déplacement, « on ne se déplace pas horizontalement ».
std::string deplacement(std::int64_t n, const char* sens, const char* positif,
                        const char* negatif) {
    // A zero move has its own sentence, with no count or direction.
    if (n == 0) {
        return std::string("on ne se déplace pas ") + sens;
    }
    // The absolute value sets the count and the sign sets the direction: n = -3 gives "de 3
    // carreaux vers la gauche", and only a count of 1 takes the singular "carreau".
    const std::int64_t a = n < 0 ? -n : n;
    return std::string("on se déplace ") + sens + " de " + std::to_string(a) +
           (a > 1 ? " carreaux " : " carreau ") + (n > 0 ? positif : negatif);
}

// Sans repère, le vecteur se lit en carreaux : de A à B, on se déplace de x vers la droite
// (ou la gauche) et de y vers le haut (ou le bas).
void solutionVecteurLu(TdonneesCommunes& d) {
    if (!d.zoneFigure) {
        return;
    }
    // The fixed points are read from the figure, so the text follows whatever coordinates the
    // question drew.
    const PointEntier a = pointEntier(*d.zoneFigure, "A");
    const PointEntier b = pointEntier(*d.zoneFigure, "B");
    // Example: A(-2 ; -4), B(-2 ; 3) give no horizontal move and 7 squares up, then (0 ; 7).
    ajouterLigneSolution(d,
                         "De A à B, " + deplacement(b.x - a.x, "horizontalement", "vers la droite",
                                                    "vers la gauche"),
                         2.5);
    ajouterLigneSolution(
        d,
        "et " + deplacement(b.y - a.y, "verticalement", "vers le haut", "vers le bas") + "\u00A0:",
        3.5);
    ajouterLigneSolution(d, "$5AB$1 " + texteCoordonnees({b.x - a.x, b.y - a.y}), 4.8);
}

constexpr LigneTexte consigneGraphique[] = {
    {2, "a. Lire les coordonnées du vecteur $5AB$1."},
    {3.2, "b. Calculer la valeur exacte de la longueur AB."}};

// Field pairs follow from the figure: A(-2 ; -1), B(3 ; 2) give "5;3" and AB = rac(34); A(1 ; 3),
// B(-3 ; 0) give (-4 ; -3) and 25, a perfect square, so the exact answer is written "5".
constexpr QuestionSaisie graphiques[] = {
    {.enonce = {}, .champs = {point("5;3"), exacte("rac(34)")}, .figure = vecteur<-2, -1, 3, 2>},
    {.enonce = {}, .champs = {point("-4;-3"), exacte("5")}, .figure = vecteur<1, 3, -3, 0>},
    {.enonce = {}, .champs = {point("6;-4"), exacte("rac(52)")}, .figure = vecteur<-4, 2, 2, -2>},
    {.enonce = {}, .champs = {point("1;7"), exacte("rac(50)")}, .figure = vecteur<0, -3, 1, 4>},
    {.enonce = {}, .champs = {point("-5;-7"), exacte("rac(74)")}, .figure = vecteur<3, 3, -2, -4>},
    {.enonce = {}, .champs = {point("6;8"), exacte("10")}, .figure = vecteur<-5, -5, 1, 3>},
};

void solutionGraphique(TdonneesCommunes& d) {
    // The fixed points A and B are used because no point is moved in 543.
    ecrireVecteurEtLongueur(d, "A", "B", true);
}

// Each entry ties a question table to its hooks. 529 reuses modeleA and fauxA because A is the
// draggable point there, while 528 uses the B versions; 522, 526 and 543 give no jugerReponse of
// their own.
constexpr Texercice exercices[] = {
    {.index = 522,
     .titre = "Lire les coordonnées d'un point",
     .cadre = {2.5, 34},
     .consigne = consigneLirePoint,
     .questions = pointsLus,
     .poserEnonce = &aideCoordonnees,
     .donnerSolution = &solutionLirePoint},
    {.index = 523,
     .titre = "Placer un point dans un repère",
     .questions = placerA,
     .jugerReponse = &jugerPlacerA,
     .donnerSolution = &solutionPlacerA,
     .donnerReponseModele = &modeleA,
     .donnerReponseFausse = &fauxA},
    {.index = 526,
     .titre = "Lire les coordonnées d'un vecteur",
     .consigne = consigneLireVecteur,
     .questions = vecteursLus,
     .poserEnonce = &aideCoordonnees,
     .donnerSolution = &solutionVecteurLu},
    {.index = 527,
     .titre = "Placer des points et lire les coordonnées d'un vecteur",
     .bareme = 2,
     .questions = placerDeux,
     .poserEnonce = &aideCoordonnees,
     .jugerReponse = &jugerDeuxPuisVecteur,
     .donnerSolution = &solutionDeux,
     .donnerReponseModele = &modeleDeux,
     .donnerReponseFausse = &fauxDeux},
    {.index = 528,
     .titre = "Placer l'extrémité d'un représentant",
     .questions = placerExtremite,
     .jugerReponse = &jugerExtremite,
     .donnerSolution = &solutionExtremite,
     .donnerReponseModele = &modeleB,
     .donnerReponseFausse = &fauxB},
    {.index = 529,
     .titre = "Placer l'origine d'un représentant",
     .questions = placerOrigine,
     .jugerReponse = &jugerOrigine,
     .donnerSolution = &solutionOrigine,
     .donnerReponseModele = &modeleA,
     .donnerReponseFausse = &fauxA},
    {.index = 543,
     .titre = "Calculer à partir d'un graphique",
     .consigne = consigneGraphique,
     .questions = graphiques,
     .premierFauxSeulement = true,
     .poserEnonce = &aideCoordonnees,
     .donnerSolution = &solutionGraphique},
};

} // namespace

// The span views the namespace-level constant array, which stays valid for the whole program.
std::span<const Texercice> exercicesRepere() {
    return exercices;
}

} // namespace exo5ch13
