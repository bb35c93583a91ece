/*
 * Random graph exercises 262, 263 (repeated as 286), 264 and 265. Each poser draws a tirage,
 * stores its integers with garderEntiers and writes the statement. Every later callback (figure,
 * judge, model, wrong answer, solution) rebuilds the same draw from entiersGardes through a
 * tirage…Pose helper, so the stored order must match the order the helper reads. In 262 and 263
 * the student drags blue points on the graded grid, and the judge checks them with exact integer
 * tests through surLaDroite. 264 and 265 show a fixed figure and expect two numbers in fields.
 */
#include "exercises/ch06/graphiquesch06.h"

#include "analysis/nombres/ecriturenombre.h"
#include "core/donneescommunes.h"
#include "core/exercice/enonce.h"
#include "core/exercice/verdicts.h"
#include "display/couleur.h"
#include "display/figures/figures.h"
#include "display/zones/zoneaffichage.h"
#include "exercises/ch06/figuresch06.h"
#include "exercises/ch06/tiragesch06.h"
#include "exercises/commun/conduite.h"

#include <cmath>
#include <string>

namespace exo5ch06 {

namespace {

using namespace couleurs;
using nombres::texteFraction;

// Course pages; pageAssociee is shared by 262 and 265.
constexpr int pageAssociee = 1055;
constexpr int pageConstruire = 1059;
constexpr int pageLire = 1060;

std::string str(std::int64_t n) {
    return std::to_string(n);
}

// « (0 ; -3) ».
std::string coordonnees(std::int64_t x, std::int64_t y) {
    // Non-breaking space before the semicolon, as in the solution texts: "(0 ; -3)".
    std::string texte = "(";
    texte.append(str(x)).append("\u00A0; ").append(str(y)).append(")");
    return texte;
}

// « + 4 », « -4 » ou rien : la constante b écrite après un terme.
std::string constanteApres(std::int64_t b) {
    // A zero constant is left out; a negative one gets a single space because std::to_string
    // already writes the minus sign, giving " -4".
    if (b == 0) {
        return "";
    }
    std::string texte = b > 0 ? " + " : " ";
    return texte.append(str(b));
}

// Positions equal within 1e-9 on both axes.
bool memePlace(const TzoneAffichage& z, const char* a, const char* b) {
    return std::abs(abscisseObjet(z, a) - abscisseObjet(z, b)) < 1e-9 &&
           std::abs(ordonneeObjet(z, a) - ordonneeObjet(z, b)) < 1e-9;
}

// ---------------------------------------------------------------------------------------
// 263 et 286 : placer deux points de la droite de x ↦ ((y − b)/q) x + b.

Tirage263 tirage263Pose(const TdonneesCommunes& d) {
    // Reads b, q, y in the order poserConstruire stores them; a q below 1 is read as 1, so
    // surLaDroite always gets a positive denominator.
    const EntiersGardes e = entiersGardes(d);
    return {e[0], e[1] < 1 ? 1 : e[1], e[2]};
}

void poserConstruire(TdonneesCommunes& d) {
    const Tirage263 t = tirer263();
    // The line passes through (0 ; b) and (q ; y), so its slope is (y − b)/q; e.g. b = −1, q = 3,
    // y = 5 gives 6/3.
    garderEntiers(d, {t.b, t.q, t.y});
    ecrireEnonceTire(d, Cadre{4.5, -1},
                     {{2, "Placer les points bleus sur le quadrillage de façon que"},
                      {3.6, "la droite représente la fonction affine x $d " +
                                texteAffine(t.y - t.b, t.q, t.b) + "."}});
    ajouterRemarqueHasard(d, 8);
}

void figureConstruire(TdonneesCommunes& d) {
    TzoneAffichage* z = repereGradue(d, noir);
    if (z == nullptr) {
        return;
    }
    // A and B start at (−9 ; −8) and (−5 ; −8); the later arguments bound each coordinate to −9…9
    // with step 1.
    pointSurGrille(*z, "A", bleu, -9, -8, -9, 9, 1, -9, 9, 1, 0, 0);
    changerEtiquette(*z, "A", "");
    pointSurGrille(*z, "B", bleu, -5, -8, -9, 9, 1, -9, 9, 1, 0, 0);
    changerEtiquette(*z, "B", "");
    // The line follows A and B as they are dragged.
    droiteParPoints(*z, "A", "B", noir, 1, 1);
}

Tverdict jugerConstruire(TdonneesCommunes& d) {
    if (!d.zoneFigure) {
        return Tverdict::faux;
    }
    const TzoneAffichage& z = *d.zoneFigure;
    // Coincident points define no line: the attempt is marked illisible and does not count.
    if (memePlace(z, "A", "B")) {
        verdictIncorrect(d);
        ajouterMessage(d, "Les points sont confondus, la droite n'est pas définie.");
        return Tverdict::illisible;
    }
    const Tirage263 t = tirage263Pose(d);
    const std::int64_t num = t.y - t.b;
    bool justes = true;
    // Both points must satisfy the exact equation q·y = (y − b)·x + q·b at their unrounded
    // positions.
    for (const char* nom : {"A", "B"}) {
        justes = justes && surLaDroite(abscisseObjet(z, nom), ordonneeObjet(z, nom), num, t.q, t.b);
    }
    if (justes) {
        return Tverdict::exact;
    }
    // Reached only when some point is off the line; equal rounded abscissas mean a vertical line.
    if (abscisseEntiere(z, "A") == abscisseEntiere(z, "B")) {
        ajouterMessage(d, "La droite est parallèle à l'axe des ordonnées.");
        ajouterMessage(d, "Elle ne représente pas une fonction.");
        return Tverdict::faux;
    }
    // Each point off the line gets a message with its rounded coordinates, e.g. "f( 2 ) = 4 ce qui
    // est faux."
    for (const char* nom : {"A", "B"}) {
        if (!surLaDroite(abscisseObjet(z, nom), ordonneeObjet(z, nom), num, t.q, t.b)) {
            ajouterMessage(d, "Sur ce graphique, on lit : f( " + str(abscisseEntiere(z, nom)) +
                                  " ) = " + str(ordonneeEntiere(z, nom)) + " ce qui est faux.");
        }
    }
    ajouterMessage(d, "f est donc mal représentée.");
    return Tverdict::faux;
}

// Both points lie on the line: at (q ; y), q·y = (y − b)·q + q·b. The graduations are then moved
// away from the line.
void construireModele(TdonneesCommunes& d) {
    const Tirage263 t = tirage263Pose(d);
    if (d.zoneFigure) {
        placerPoint(*d.zoneFigure, "A", 0, t.b);
        placerPoint(*d.zoneFigure, "B", t.q, t.y);
        graduationsHorsDeLaDroite(*d.zoneFigure, {{"A", "B"}});
    }
}

// B une unité au-dessus ou au-dessous de sa place : même abscisse q ≠ 0, hors de la droite.
void construireFaux(TdonneesCommunes& d) {
    const Tirage263 t = tirage263Pose(d);
    if (d.zoneFigure) {
        placerPoint(*d.zoneFigure, "A", 0, t.b);
        // B moves up one unit, or down when y is 9 or more, so it stays on the grid; since q ≥ 1,
        // q·(y ± 1) ≠ q·y and B is off the line.
        placerPoint(*d.zoneFigure, "B", t.q, t.y < 9 ? t.y + 1 : t.y - 1);
        graduationsHorsDeLaDroite(*d.zoneFigure, {{"A", "B"}});
    }
}

// Deux points de la droite : celui d'abscisse 0 et celui d'abscisse q, images calculées.
void solutionConstruire(TdonneesCommunes& d) {
    const Tirage263 t = tirage263Pose(d);
    const std::int64_t num = t.y - t.b;
    // First point: the image of 0 is b.
    ajouterLigneSolution(d,
                         "f(0) = " + str(t.b) + "\u00A0: la droite passe par le point " +
                             coordonnees(0, t.b) + ".",
                         2.5);
    // Le produit, puis la somme quand il y a une constante : « 2 * 3 -1 = 6 -1 = 5 ».
    std::string calcul = texteFraction(num, t.q, true) + " * " + str(t.q) + constanteApres(t.b);
    // Without a constant the middle step is dropped, since it would repeat the product's result.
    if (t.b != 0) {
        calcul += " = " + str(num) + constanteApres(t.b);
    }
    ajouterLigneSolution(d,
                         "f(" + str(t.q) + ") = " + calcul + " = " + str(t.y) +
                             "\u00A0: elle passe par le point " + coordonnees(t.q, t.y) + ".",
                         4.3);
    // The points are placed only when the solution was asked for.
    if (d.solutionDemandee) {
        construireModele(d);
    }
}

// Worth 2 points; the draggable points are judged by jugerConstruire.
constexpr Texercice construire = {.index = 263,
                                  .titre = "Construire le graphique sans la fonction linéaire "
                                           "associée",
                                  .bareme = 2,
                                  .pageCours = pageConstruire,
                                  .figure = &figureConstruire,
                                  .poserEnonce = &poserConstruire,
                                  .jugerReponse = &jugerConstruire,
                                  .donnerSolution = &solutionConstruire,
                                  .donnerReponseModele = &construireModele,
                                  .donnerReponseFausse = &construireFaux};

// ---------------------------------------------------------------------------------------
// 262 : la droite verte (OB) de la fonction linéaire x ↦ (p/q) x, la droite noire parallèle
// par A, sur l'axe des ordonnées, de la fonction affine x ↦ (p/q) x + b.

Tirage262 tirage262Pose(const TdonneesCommunes& d) {
    // Reads b, q, p in the order poserAssociee and poserDeterminer store them; q is kept at least
    // 1.
    const EntiersGardes e = entiersGardes(d);
    return {e[0], e[1] < 1 ? 1 : e[1], e[2]};
}

void poserAssociee(TdonneesCommunes& d) {
    const Tirage262 t = tirer262();
    // The green line x ↦ (p/q)x passes through O and (q ; p); the black one is parallel to it
    // through (0 ; b).
    garderEntiers(d, {t.b, t.q, t.p});
    // Kept for the last line of solutionAssociee.
    d.texte1 = "Les deux fonctions sont bien représentées.";
    ecrireEnonceTire(d, Cadre{6.1, -1},
                     {{2, "Placer les points bleus sur le quadrillage de façon que :"},
                      {3.6, "$- la droite verte représente la fonction linéaire x $d " +
                                texteAffine(t.p, t.q, 0) + "."},
                      {5.2, "$- la droite noire représente la fonction affine x $d " +
                                texteAffine(t.p, t.q, t.b) + "."}});
    ajouterRemarqueHasard(d, 8);
}

// Les graduations hors de la droite noire (AC) et de la verte (OB), à chaque place de A et B.
void graduationsAssociee(TzoneAffichage& z) {
    // Black line through A and C, green line through O and B.
    graduationsHorsDeLaDroite(z, {{"A", "C"}, {"O", "B"}});
}

void figureAssociee(TdonneesCommunes& d) {
    TzoneAffichage* z = repereGradue(d, noir);
    if (z == nullptr) {
        return;
    }
    // A has zero width in x, so it only slides along the y-axis; B moves freely on −9…9.
    pointSurGrille(*z, "A", bleu, 0, -8, 0, 0, 1, -9, 9, 1, 0, 0);
    changerEtiquette(*z, "A", "");
    pointSurGrille(*z, "B", bleu, -8, -8, -9, 9, 1, -9, 9, 1, 0, 0);
    changerEtiquette(*z, "B", "");
    droiteParPoints(*z, "O", "B", vert, 1, 1);
    // C is computed from O, A and B, hidden, and used only as the second point of the black line.
    quatriemeSommet(*z, "C", "O", "A", "B", 0, 0, noir);
    cacherObjet(*z, "C");
    droiteParPoints(*z, "A", "C", noir, 1, 1);
    graduationsAssociee(*z);
}

Tverdict jugerAssociee(TdonneesCommunes& d) {
    if (!d.zoneFigure) {
        return Tverdict::faux;
    }
    const TzoneAffichage& z = *d.zoneFigure;
    // B sur O : la droite verte n'est pas définie ; l'essai ne compte pas.
    if (memePlace(z, "O", "B")) {
        verdictIncorrect(d);
        ajouterMessage(d, "Le point bleu de la droite verte est à l'origine du repère\u00A0: la "
                          "droite verte n'est pas définie.");
        return Tverdict::illisible;
    }
    const Tirage262 t = tirage262Pose(d);
    // The rounded values feed the messages and the integer tests; surLaDroite gets the raw
    // positions.
    const std::int64_t xB = abscisseEntiere(z, "B");
    const std::int64_t yB = ordonneeEntiere(z, "B");
    const std::int64_t yA = ordonneeEntiere(z, "A");
    bool juste = true;
    // A rounded abscissa of 0 makes the green line vertical.
    if (xB == 0) {
        ajouterMessage(d, "La droite verte est parallèle à l'axe des ordonnées.");
        ajouterMessage(d, "Elle ne représente pas une fonction.");
        juste = false;
    } else if (!surLaDroite(abscisseObjet(z, "B"), ordonneeObjet(z, "B"), t.p, t.q, 0)) {
        ajouterMessage(d, "Par la fonction linéaire associée, " + str(xB) + " n'a pas pour image " +
                              str(yB) + ".");
        ajouterMessage(d, "Donc la droite verte ne représente pas la fonction linéaire voulue.");
        juste = false;
    }
    // Since A stays on the y-axis, only its ordinate is checked: 0 gets its own message, and any
    // value other than b is wrong.
    if (yA == 0) {
        ajouterMessage(d, "Pour la fonction affine, le point ne doit pas être placé à l'origine du "
                          "repère.");
        juste = false;
    } else if (yA != t.b) {
        ajouterMessage(d, "Pour la fonction affine, 0 n'a pas pour image " + str(yA) + ".");
        ajouterMessage(d, "Donc la droite noire ne représente pas la fonction affine voulue.");
        juste = false;
    }
    // The checks on B and on A both run, so both lines can get messages in one attempt.
    return juste ? Tverdict::exact : Tverdict::faux;
}

void associeeModele(TdonneesCommunes& d) {
    const Tirage262 t = tirage262Pose(d);
    if (d.zoneFigure) {
        placerPoint(*d.zoneFigure, "A", 0, t.b);
        // B is placed at (q ; p) on the green line, and A at (0 ; b).
        placerPoint(*d.zoneFigure, "B", t.q, t.p);
        graduationsAssociee(*d.zoneFigure);
    }
}

// A une unité à côté de (0 ; b), jamais sur O (b ≠ 0, et b ± 1 = 0 est évité).
void associeeFausse(TdonneesCommunes& d) {
    const Tirage262 t = tirage262Pose(d);
    associeeModele(d);
    if (d.zoneFigure) {
        // For b > 0 A goes to b + 1, or b − 1 when b is 9; for b < 0 it goes to b − 1, or b + 1
        // when b is −9. So b = 1 gives 2 and b = −9 gives −8.
        placerPoint(*d.zoneFigure, "A", 0,
                    t.b > 0 ? t.b + (t.b < 9 ? 1 : -1) : t.b - (t.b > -9 ? 1 : -1));
        // The graduations are recomputed for A's new place.
        graduationsAssociee(*d.zoneFigure);
    }
}

void solutionAssociee(TdonneesCommunes& d) {
    const Tirage262 t = tirage262Pose(d);
    // The product of the fraction and q gives p, so the green line passes through (q ; p).
    ajouterLigneSolution(d,
                         "Fonction linéaire\u00A0: " + texteFraction(t.p, t.q, true) + " * " +
                             str(t.q) + " = " + str(t.p) +
                             "\u00A0; la droite verte passe par O "
                             "et par le point " +
                             coordonnees(t.q, t.p) + ".",
                         2.5);
    ajouterLigneSolution(d,
                         "Fonction affine\u00A0: 0 a pour image " + str(t.b) +
                             "\u00A0; la droite noire passe par le point " + coordonnees(0, t.b) +
                             ", parallèle à la verte.",
                         4.3);
    // Dite après une construction juste comme après la solution demandée, qui place les
    // points.
    if (d.solutionDemandee) {
        associeeModele(d);
    }
    ajouterLigneSolution(d, d.texte1, 6.1);
}

constexpr Texercice associee = {.index = 262,
                                .titre = "Construire le graphique avec la fonction linéaire "
                                         "associée",
                                .bareme = 2,
                                .pageCours = pageAssociee,
                                .figure = &figureAssociee,
                                .poserEnonce = &poserAssociee,
                                .jugerReponse = &jugerAssociee,
                                .donnerSolution = &solutionAssociee,
                                .donnerReponseModele = &associeeModele,
                                .donnerReponseFausse = &associeeFausse};

// ---------------------------------------------------------------------------------------
// 264 : lire une image et un antécédent sur la droite noire (AB).

Tirage264 tirage264Pose(const TdonneesCommunes& d) {
    // Reads x1, y1, x2, y2 in the order poserLire stores them.
    const EntiersGardes e = entiersGardes(d);
    return {e[0], e[1], e[2], e[3]};
}

void poserLire(TdonneesCommunes& d) {
    const Tirage264 t = tirer264();
    garderEntiers(d, {t.x1, t.y1, t.x2, t.y2});
    // Two numeric fields: field 1 expects y1, the image of x1, and field 2 expects x2, the number
    // whose image is y2.
    preparerChamps(d, 2);
    d.typeReponse[1] = TgenreReponse::nombre;
    d.typeReponse[2] = TgenreReponse::nombre;
    attendreNombre(d, 1, t.y1);
    attendreNombre(d, 2, t.x2);
    ecrireEnonceTire(d, Cadre{4.5, -1},
                     {{2, "La droite tracée en noir représente une fonction affine f."},
                      {3.3, "a. Lire l'image de " + str(t.x1) + "."},
                      {4.6, "b. Lire le nombre qui a pour image " + str(t.y2) + "."}});
    ajouterRemarqueHasard(d, 6.5);
}

void figureLire(TdonneesCommunes& d) {
    TzoneAffichage* z = repereGradue(d, noir);
    if (z == nullptr) {
        return;
    }
    const Tirage264 t = tirage264Pose(d);
    // A (x1 ; y1) and B (x2 ; y2) lie on the drawn line; A1, A2, B1 and B2 are their feet on the
    // axes for the reading paths.
    pointCache(*z, "A", noir, t.x1, t.y1);
    pointCache(*z, "B", noir, t.x2, t.y2);
    pointCache(*z, "A1", noir, t.x1, 0);
    pointCache(*z, "A2", noir, 0, t.y1);
    pointCache(*z, "B1", noir, t.x2, 0);
    pointCache(*z, "B2", noir, 0, t.y2);
    for (const char* nom : {"A", "B", "A1", "A2", "B1", "B2"}) {
        cacherObjet(*z, nom);
    }
    droiteParPoints(*z, "A", "B", noir, 1, 2);
    // The graduations avoid the line and the four reading segments.
    graduationsHorsDeLaDroite(*z, {{"A", "B"}, {"A", "A2"}, {"B", "B2"}, {"A1", "A"}, {"B", "B1"}});
    // The reading segments are created here and hidden below, so the solution only has to reveal
    // them.
    segment(*z, "A1", "A", vert, 1, 2);
    segment(*z, "A", "A2", vert, 1, 2);
    segment(*z, "B2", "B", bleu, 1, 2);
    segment(*z, "B", "B1", bleu, 1, 2);
    // The segments carry the names of their ends in brackets.
    for (const char* nom : {"[A1A]", "[AA2]", "[B2B]", "[BB1]"}) {
        cacherObjet(*z, nom);
    }
}

void solutionLire(TdonneesCommunes& d) {
    const Tirage264 t = tirage264Pose(d);
    ajouterLigneSolution(d,
                         "a. L'image de " + str(t.x1) + " est " + str(t.y1) +
                             ", c'est$-à$-dire : f(" + str(t.x1) + ") = " + str(t.y1) +
                             " (suivre le trajet vert foncé).",
                         3);
    ajouterLigneSolution(d,
                         "b. " + str(t.x2) + "  est le nombre qui a pour image " + str(t.y2) +
                             ", c'est$-à$-dire : f(" + str(t.x2) + ") = " + str(t.y2) +
                             " (suivre le trajet bleu).",
                         5);
    if (d.zoneFigure) {
        for (const char* nom : {"[A1A]", "[AA2]", "[B2B]", "[BB1]"}) {
            // The four reading paths are revealed, and the zone is then refreshed.
            montrerObjet(*d.zoneFigure, nom);
        }
        rafraichirZone(*d.zoneFigure);
    }
}

// No judge or model callback: the answers are checked against the numbers expected by poserLire.
constexpr Texercice lire = {.index = 264,
                            .titre = "Lire sur la représentation graphique d'une fonction affine",
                            .bareme = 3,
                            .pageCours = pageLire,
                            .figure = &figureLire,
                            .poserEnonce = &poserLire,
                            .donnerSolution = &solutionLire};

// ---------------------------------------------------------------------------------------
// 265 : a et b lus sur les droites verte (linéaire associée) et noire.

void poserDeterminer(TdonneesCommunes& d) {
    // tirer265 returns a Tirage262 stored in the same order b, q, p, so tirage262Pose reads it
    // back here as well.
    const Tirage262 t = tirer265();
    garderEntiers(d, {t.b, t.q, t.p});
    preparerChamps(d, 2);
    d.typeReponse[1] = TgenreReponse::nombre;
    d.typeReponse[2] = TgenreReponse::nombre;
    // a is expected as the double p/q, e.g. 2/3 ≈ 0.667; b is expected as an integer.
    attendreNombre(d, 1, static_cast<double>(t.p) / t.q);
    attendreNombre(d, 2, t.b);
    ecrireEnonceTire(d, Cadre{6.1, -1},
                     {{2, "La droite noire représente une fonction affine f : x $d a x + b."},
                      {3.5, "La droite verte représente la fonction linéaire associée."},
                      {5, "Déterminer les valeurs de a et b."}});
    ajouterRemarqueHasard(d, 8);
}

void figureDeterminer(TdonneesCommunes& d) {
    TzoneAffichage* z = repereGradue(d, noir);
    if (z == nullptr) {
        return;
    }
    const Tirage262 t = tirage262Pose(d);
    // P (0 ; b) and Q (q ; p) are the visible blue points of the black and green lines.
    point(*z, "P", "", 0, t.b, 0, 0, bleu, 5);
    point(*z, "Q", "", t.q, t.p, 0, 0, bleu, 5);
    // R is Q raised by b, so PR is parallel to OQ. S and T are the feet of Q on the axes, used for
    // the dashed readings.
    pointCache(*z, "R", noir, t.q, t.p + t.b);
    pointCache(*z, "S", noir, 0, t.p);
    pointCache(*z, "T", noir, t.q, 0);
    for (const char* nom : {"R", "S", "T"}) {
        cacherObjet(*z, nom);
    }
    droiteParPoints(*z, "O", "Q", vert, 1, 1);
    droiteParPoints(*z, "P", "R", noir, 1, 1);
    graduationsHorsDeLaDroite(*z, {{"P", "R"}, {"O", "Q"}});
    segmentPointille(*z, "S", "Q", bleu);
    segmentPointille(*z, "Q", "T", bleu);
}

void solutionDeterminer(TdonneesCommunes& d) {
    const Tirage262 t = tirage262Pose(d);
    ajouterLigneSolution(
        d, "Pour la fonction linéaire associée, " + str(t.q) + " a pour image " + str(t.p), 2.5);
    ajouterLigneSolution(d,
                         "donc a * ( " + str(t.q) + " ) = " + str(t.p) + " donc a = " +
                             texteFraction(t.p, t.q, true) + " (coefficient directeur).",
                         3.7);
    ajouterLigneSolution(d,
                         "Pour la fonction affine, 0 a pour image " + str(t.b) +
                             " donc b = " + str(t.b) + " (ordonnée à l'origine).",
                         5.3);
}

// Labels its two fields with letters; the figure is fixed, so there are no judge, model or
// wrong-answer callbacks.
constexpr Texercice determiner = {
    .index = 265,
    .titre = "Déterminer la fonction en utilisant la fonction linéaire associée",
    .bareme = 2,
    .pageCours = pageAssociee,
    .etiquettes = Etiquettes::lettres,
    .figure = &figureDeterminer,
    .poserEnonce = &poserDeterminer,
    .donnerSolution = &solutionDeterminer};

constexpr Texercice exercices[] = {
    associee,
    construire,
    reprise(construire,
            [](Texercice& e) {
                e.index = 286;
                e.titre = "Représenter une fonction affine";
            }),
    lire,
    determiner,
};

} // namespace

// Span over the file's constant table, in the order 262, 263, 286, 264, 265.
std::span<const Texercice> exercicesGraphiques() {
    return exercices;
}

} // namespace exo5ch06
