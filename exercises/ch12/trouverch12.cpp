/*
 * Runs the three exercises that ask whether the green and red triangles are images of each other.
 * Each question holds both triangles and whether the transformation exists; the student ticks Oui
 * or Non and, for Oui, drags blue points. poserTrouver draws the triangles, the blue points and
 * the correction marks, which start hidden. jugerTrouver checks the box first and, only when the
 * transformation exists, measures the blue points against the first vertices A and D alone;
 * reprendreTrouver hides the marks again. The mode is read from the exercise's first entry, so
 * lignes and their reprises in secondes share every callback and question table.
 */
#include "exercises/ch12/trouverch12.h"

#include "core/donneescommunes.h"
#include "core/exercice/cases.h"
#include "core/exercice/enonce.h"
#include "core/exercice/placement.h"
#include "core/exercice/verdicts.h"
#include "display/couleur.h"
#include "display/figures/figures.h"
#include "display/figures/mesuresfigure.h"
#include "display/zones/zoneaffichage.h"
#include "exercises/ch12/exo5ch12.h"
#include "exercises/commun/serie.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace exo5ch12 {

namespace {

using namespace couleurs;

// The value order is cast to int to index the nature, oui and non text arrays, so it must stay
// axe, centre, translation.
enum class Cherche { axe, centre, translation };

struct Sommet {
    double x;
    double y;
};

// Une question : les triangles vert et rouge, si la transformation existe, et alors deux
// points de l'axe, le centre (p), ou une place de O et de V pour la translation (de p à q).
struct QuestionTrouver {
    Sommet vert[3];
    Sommet rouge[3];
    bool existe;
    // For axe, p and q are two distinct points of the axis; for centre, p is the midpoint of [AD];
    // for translation, q − p equals D − A.
    Sommet p;
    Sommet q;
};

// When the transformation exists, vertex k of the green triangle maps to vertex k of the red one,
// though the grader only reads vertex 0. In the first row the axis is x = 0, so p(0 ; −3) and q(0
// ; 3) lie on it; in the third, A(−6 ; −2) goes to D(−2 ; −6) across y = x, which holds p(−4 ; −4)
// and q(3 ; 3).
constexpr QuestionTrouver axes[] = {
    {{{-6, 1}, {-2, 2}, {-5, 5}}, {{6, 1}, {2, 2}, {5, 5}}, true, {0, -3}, {0, 3}},
    {{{-6, 1}, {-2, 2}, {-5, 5}}, {{1, -5}, {5, -4}, {2, -1}}, false, {}, {}},
    {{{-6, -2}, {-3, -1}, {-5, 1}}, {{-2, -6}, {-1, -3}, {1, -5}}, true, {-4, -4}, {3, 3}},
};

// Rows with existe false leave p and q zero-initialised; grading and the model answer both stop on
// existe before reading them. First row: the centre (0 ; 1) is the midpoint of A(−6 ; 2) and D(6 ;
// 0).
constexpr QuestionTrouver centres[] = {
    {{{-6, 2}, {-2, 3}, {-4, 6}}, {{6, 0}, {2, -1}, {4, -4}}, true, {0, 1}, {}},
    {{{-6, 2}, {-2, 3}, {-4, 6}}, {{6, 2}, {2, 3}, {4, 6}}, false, {}, {}},
    {{{-6, 1}, {-3, 2}, {-5, 4}}, {{4, -3}, {1, -4}, {3, -6}}, true, {-1, -1}, {}},
    {{{-6, 1}, {-3, 2}, {-5, 4}}, {{2, -5}, {5, -4}, {3, -2}}, false, {}, {}},
};

// First row: D − A = (1 − (−6) ; −2 − 1) = (7 ; −3), matched by p(−6 ; 4) to q(1 ; 1). Third row:
// (5 ; 4), from p(−2 ; 1) to q(3 ; 5).
constexpr QuestionTrouver translations[] = {
    {{{-6, 1}, {-3, 1}, {-5, 4}}, {{1, -2}, {4, -2}, {2, 1}}, true, {-6, 4}, {1, 1}},
    {{{-6, 1}, {-3, 1}, {-5, 4}}, {{6, -1}, {3, -1}, {5, -4}}, false, {}, {}},
    {{{-6, -5}, {-2, -4}, {-4, -2}}, {{-1, -1}, {3, 0}, {1, 2}}, true, {-2, 1}, {3, 5}},
    {{{-6, 1}, {-3, 1}, {-5, 4}}, {{6, 1}, {3, 1}, {5, 4}}, false, {}, {}},
};

// Two one-question case tables that differ only in which of Oui and Non is the right box; casesDe
// copies the one that matches existe.
constexpr QuestionCases casesOuiNonExiste[] = {{.cases = {{"Oui", 0, true}, {"Non", 0, false}}}};
constexpr QuestionCases casesNonExiste[] = {{.cases = {{"Oui", 0, false}, {"Non", 0, true}}}};

// Les cases de chaque question suivent l'existence de la transformation.
constexpr QuestionCases casesDe(bool existe) {
    return existe ? casesOuiNonExiste[0] : casesNonExiste[0];
}

// Built from existe at compile time, so each case list has one entry per question in the same
// order as its question table; a row added there needs an entry added here.
constexpr QuestionCases casesAxes[] = {casesDe(axes[0].existe), casesDe(axes[1].existe),
                                       casesDe(axes[2].existe)};
constexpr QuestionCases casesCentres[] = {casesDe(centres[0].existe), casesDe(centres[1].existe),
                                          casesDe(centres[2].existe), casesDe(centres[3].existe)};
constexpr QuestionCases casesTranslations[] = {
    casesDe(translations[0].existe), casesDe(translations[1].existe),
    casesDe(translations[2].existe), casesDe(translations[3].existe)};

// Dispatches on the number premiereEntree returns, so the exercise numbers that resolve to 475 or
// 478 get the axis or centre mode; every other number falls to translation.
Cherche cherche(const TdonneesCommunes& d) {
    switch (premiereEntree(d.numeroExercice)) {
    case 475:
        return Cherche::axe;
    case 478:
        return Cherche::centre;
    default:
        return Cherche::translation;
    }
}

// questionCourante picks the current row from the table the mode selects; the translation case
// breaks to the final return so every path returns a row.
const QuestionTrouver& question(const TdonneesCommunes& d) {
    switch (cherche(d)) {
    case Cherche::axe:
        return questionCourante(d, std::span<const QuestionTrouver>(axes));
    case Cherche::centre:
        return questionCourante(d, std::span<const QuestionTrouver>(centres));
    case Cherche::translation:
        break;
    }
    return questionCourante(d, std::span<const QuestionTrouver>(translations));
}

// Created in index order, so verts[0] is A and rouges[0] is D, the two points the grader and the
// correction marks use.
constexpr const char* verts[] = {"A", "B", "C"};
constexpr const char* rouges[] = {"D", "E", "F"};

// Les points bleus : U et V (axe), I (centre), O et V (translation).
const char* premierBleu(Cherche c) {
    return c == Cherche::axe ? "U" : c == Cherche::centre ? "I" : "O";
}

// Moves the blue points to p and q for the model answer; the centre mode has no V, so q is ignored
// there. Without a figure zone nothing is moved.
void placerBleus(TdonneesCommunes& d, Sommet p, Sommet q) {
    if (!d.zoneFigure) {
        return;
    }
    const Cherche c = cherche(d);
    placerPoint(*d.zoneFigure, premierBleu(c), p.x, p.y);
    if (c != Cherche::centre) {
        placerPoint(*d.zoneFigure, "V", q.x, q.y);
    }
}

} // namespace

namespace {

// The objects montrerAD shows or hides together: the dotted segment that poserTrouver hides under
// this name, and the two labels nommerSommet creates.
constexpr const char* nomsSommetsMontres[] = {"[AD]", "nomA", "nomD"};

// Le nom du premier sommet d'un triangle, posé hors du triangle (à l'opposé de son centre de
// gravité) et caché.
void nommerSommet(TzoneAffichage& z, const char* nom, const char* etiquette,
                  const Sommet (&triangle)[3], Tcouleur couleur) {
    // The label is pushed along the direction from the centroid to the first vertex. First green
    // triangle of axes: G(−13/3 ; 8/3), u ≈ (−1.67 ; −1.67), n ≈ 2.36, giving offsets ≈ (−1.35 ;
    // 0.21).
    const double gx = (triangle[0].x + triangle[1].x + triangle[2].x) / 3;
    const double gy = (triangle[0].y + triangle[1].y + triangle[2].y) / 3;
    const double ux = triangle[0].x - gx, uy = triangle[0].y - gy;
    // The floor on n keeps the division finite if the first vertex lay on the centroid.
    const double n = std::max(std::hypot(ux, uy), 1e-9);
    point(z, nom, etiquette, triangle[0].x, triangle[0].y, -0.5 + 1.2 * ux / n, -0.5 - uy / n,
          couleur, 0);
    cacherObjet(z, nom);
}

// Montre ou cache le segment [AD] et les noms de A et D, dont parlent les messages du
// correcteur.
void montrerAD(TzoneAffichage& z, bool montrer) {
    for (const char* nom : nomsSommetsMontres) {
        if (montrer) {
            montrerObjet(z, nom);
        } else {
            cacherObjet(z, nom);
        }
    }
}

// Does nothing without a figure zone. The question and mode are read first; the grid steps are set
// to 1 and the scale is divided by 1.5 before bornesZone runs.
void poserTrouver(TdonneesCommunes& d) {
    if (!d.zoneFigure) {
        return;
    }
    const QuestionTrouver& t = question(d);
    const Cherche c = cherche(d);
    placerFigureEnonceCarree(d);
    TzoneAffichage& z = *d.zoneFigure;
    z.repere.visible = true;
    z.repere.pasX = 1;
    z.repere.pasY = 1;
    z.echelle /= 1.5;
    bornesZone(z);
    // The vertices are hidden points, so only the two polygons show; A and D get visible names
    // only through the labels nommerSommet adds.
    for (int k = 0; k < 3; ++k) {
        pointCache(z, verts[k], vert, t.vert[k].x, t.vert[k].y);
        pointCache(z, rouges[k], rouge, t.rouge[k].x, t.rouge[k].y);
    }
    polygone(z, "Vert", "A B C", vert);
    polygone(z, "Rouge", "D E F", rouge);
    if (c == Cherche::centre) {
        pointSurGrille(z, "I", bleu, 6, 6, -7, 7, 1, -7, 7, 1, 0.3, 0.3);
        degagerEtiquette(z, "I");
    } else {
        pointSurGrille(z, premierBleu(c), bleu, 5, 6, -7, 7, 1, -7, 7, 1, -0.8, 0.3);
        pointSurGrille(z, "V", bleu, 6, 6, -7, 7, 1, -7, 7, 1, 0.3, 0.3);
        degagerEtiquette(z, premierBleu(c));
        degagerEtiquette(z, "V");
        if (c == Cherche::axe) {
            droiteParPoints(z, "U", "V", bleu, 1, 1);
        } else {
            segment(z, "O", "V", bleu, 6, 1);
        }
    }
    // Ce que le correcteur montre, caché jusque-là : le segment [AD] en rouge, ses extrémités
    // nommées (les sommets des triangles ne le sont pas), et pour l'axe la médiatrice de [AD].
    if (c == Cherche::axe) {
        // The mediatrix is created only in axis mode; reprendreTrouver hides it in every mode.
        mediatrice(z, "MedA", "A", "D", rouge, 3, 1);
        cacherObjet(z, "MedA");
    }
    segmentPointille(z, "A", "D", rouge);
    cacherObjet(z, "[AD]");
    nommerSommet(z, "nomA", "A", t.vert, vert);
    nommerSommet(z, "nomD", "D", t.rouge, rouge);
}

// The box is judged first: a wrong Oui/Non returns faux with a line stating the truth. A right box
// is enough when the transformation does not exist or there is no figure. Otherwise the blue
// points are compared with exact grid values under a 1e-9 tolerance.
Tverdict jugerTrouver(TdonneesCommunes& d) {
    const QuestionTrouver& t = question(d);
    const Cherche c = cherche(d);
    static constexpr const char* nature[] = {"symétriques par rapport à une droite",
                                             "symétriques par rapport à un point",
                                             "images l'une de l'autre par une translation"};
    // nature is indexed by the mode, e.g. centre gives "symétriques par rapport à un point.".
    const std::string figures = std::string(nature[static_cast<int>(c)]) + ".";
    if (d.casesChoisies != d.casesJustes) {
        ajouterLigneSolution(
            d, (t.existe ? "Les deux figures sont " : "Les deux figures ne sont pas ") + figures,
            3);
        return Tverdict::faux;
    }
    if (!t.existe || !d.zoneFigure) {
        return Tverdict::exact;
    }
    TzoneAffichage& z = *d.zoneFigure;
    const double xA = t.vert[0].x, yA = t.vert[0].y, xD = t.rouge[0].x, yD = t.rouge[0].y;
    switch (c) {
    case Cherche::axe: {
        // Coinciding U and V define no line, so the try is marked incorrect with a message and
        // returns illisible instead of faux.
        if (pointsConfondus(z, "U", "V")) {
            verdictIncorrect(d);
            ajouterMessage(d, "La droite bleue n'est pas définie.");
            return Tverdict::illisible;
        }
        // U et V équidistants de A et de D : sur la médiatrice de [AD].
        const auto surMediatrice = [&](const char* n) {
            const double x = abscisseObjet(z, n), y = ordonneeObjet(z, n);
            // Compares squared distances to A and D, with no square root. With U(0 ; −3) in the
            // first row, UA² = 36 + 16 = 52 and UD² = 36 + 16 = 52.
            return std::abs((x - xA) * (x - xA) + (y - yA) * (y - yA) - (x - xD) * (x - xD) -
                            (y - yD) * (y - yD)) < 1e-9;
        };
        if (surMediatrice("U") && surMediatrice("V")) {
            return Tverdict::exact;
        }
        // The mediatrix and [AD] with both labels are revealed so the student sees where the axis
        // had to be; reprendreTrouver hides them again.
        montrerObjet(z, "MedA");
        montrerAD(z, true);
        ajouterLigneSolution(d, "La droite bleue n'est pas la médiatrice de [AD] (en rouge).", 3);
        return Tverdict::faux;
    }
    case Cherche::centre:
        if (std::abs(abscisseObjet(z, "I") - t.p.x) < 1e-9 &&
            std::abs(ordonneeObjet(z, "I") - t.p.y) < 1e-9) {
            return Tverdict::exact;
        }
        montrerAD(z, true);
        ajouterLigneSolution(d, "Le point bleu n'est pas le milieu de [AD] (en rouge).", 3);
        return Tverdict::faux;
    case Cherche::translation:
        break;
    }
    // A null vector OV cannot be judged, so it returns illisible in the same way as the axis case.
    if (pointsConfondus(z, "O", "V")) {
        verdictIncorrect(d);
        ajouterMessage(d, "O et V sont confondus\u00A0: le vecteur $5OV$1 est nul.");
        return Tverdict::illisible;
    }
    const double ux = abscisseObjet(z, "V") - abscisseObjet(z, "O");
    const double uy = ordonneeObjet(z, "V") - ordonneeObjet(z, "O");
    // OV must equal AD. First translation row: AD = (7 ; −3), which O(−6 ; 4) and V(1 ; 1) give.
    if (std::abs(ux - (xD - xA)) < 1e-9 && std::abs(uy - (yD - yA)) < 1e-9) {
        return Tverdict::exact;
    }
    montrerAD(z, true);
    ajouterLigneSolution(
        d, "La translation qui transforme O en V ne transforme pas A en D (en rouge).", 3);
    return Tverdict::faux;
}

// Hides the correction marks so that a retried question does not show where the answer lies.
void reprendreTrouver(TdonneesCommunes& d) {
    if (d.zoneFigure) {
        cacherObjet(*d.zoneFigure, "MedA");
        montrerAD(*d.zoneFigure, false);
    }
}

// Ticks the right box, then moves the blue points only when the transformation exists; for Non
// questions they stay where they are.
void trouverModele(TdonneesCommunes& d) {
    choisirCasesJustes(d);
    const QuestionTrouver& t = question(d);
    if (t.existe) {
        placerBleus(d, t.p, t.q);
    }
}

// La case contraire.
void trouverFaux(TdonneesCommunes& d) {
    // Starts from the right choice and toggles two case entries so that the answer becomes the
    // opposite one.
    choisirCasesJustes(d);
    d.cases[1].choisie = !d.cases[1].choisie;
    d.cases[2].choisie = !d.cases[2].choisie;
}

// The Oui/Non line is indexed by mode. When the solution is asked for, the model answer is also
// placed on the figure.
void solutionTrouver(TdonneesCommunes& d) {
    const QuestionTrouver& t = question(d);
    static constexpr const char* oui[] = {
        "Oui\u00A0: l'axe est la médiatrice commune de [AD], [BE] et [CF].",
        "Oui\u00A0: le centre est le milieu commun de [AD], [BE] et [CF].",
        "Oui\u00A0: $5AD$1 = $5BE$1 = $5CF$1, la translation transforme A en D."};
    static constexpr const char* non[] = {
        "Non\u00A0: aucune droite n'est la médiatrice commune de segments joignant les sommets.",
        "Non\u00A0: les segments joignant les sommets n'ont pas un milieu commun.",
        "Non\u00A0: aucun vecteur ne transforme les trois sommets verts en sommets rouges."};
    const int k = static_cast<int>(cherche(d));
    ajouterLigneSolution(d, t.existe ? oui[k] : non[k], 3);
    if (d.solutionDemandee) {
        trouverModele(d);
    }
}

} // namespace

} // namespace exo5ch12

namespace exo5ch12 {

namespace {

constexpr LigneTexte consigneAxe[] = {{2, "Les figures rouge et verte sont$-elles symétriques"},
                                      {3, "par rapport à une droite ?"},
                                      {4, "Si oui, déplacer les points bleus de façon que la"},
                                      {5, "droite bleue soit l'axe de symétrie."}};
constexpr LigneTexte consigneCentre[] = {{2, "Les figures rouge et verte sont$-elles symétriques"},
                                         {3, "par rapport à un point ?"},
                                         {4, "Si oui, déplacer le point bleu de façon qu'il soit"},
                                         {5, "le centre de symétrie."}};
constexpr LigneTexte consigneTranslation[] = {{2, "La figure rouge est$-elle image de la figure"},
                                              {3, "verte par une translation ?"},
                                              {4, "Si oui, déplacer O et V de façon que cette"},
                                              {5, "translation soit celle qui transforme O en V."}};

// Shared builder for the three exercises: bareme 3, the case grid, multiChapitre and the six
// callbacks, which read the mode from the exercise number when they run.
constexpr Texercice ligneTrouver(int index, const char* titre, int page,
                                 std::span<const LigneTexte> consigne,
                                 std::span<const QuestionCases> cases) {
    return {.index = index,
            .titre = titre,
            .bareme = 3,
            .pageCours = page,
            .cadre = cadreMesure,
            .consigne = consigne,
            .questionsCases = cases,
            .grille = {1, 2, 160, 30, false, 0},
            .multiChapitre = true,
            .poserEnonce = &poserTrouver,
            .jugerReponse = &jugerTrouver,
            .donnerSolution = &solutionTrouver,
            .reprendreEnonce = &reprendreTrouver,
            .donnerReponseModele = &trouverModele,
            .donnerReponseFausse = &trouverFaux};
}

// Only 475 carries a course page; the other two pass 0.
constexpr Texercice lignes[] = {
    ligneTrouver(475, "Symétrie axiale - Trouver l'axe", 1153, consigneAxe, casesAxes),
    ligneTrouver(478, "Symétrie centrale - Trouver le centre", 0, consigneCentre, casesCentres),
    ligneTrouver(481, "Translation - Trouver la translation", 0, consigneTranslation,
                 casesTranslations),
};

// reprise copies each line and changes only its index, so the second entries keep the same
// questions, cases and callbacks.
constexpr Texercice secondes[] = {
    reprise(lignes[0], [](Texercice& e) { e.index = 559; }),
    reprise(lignes[1], [](Texercice& e) { e.index = 562; }),
    reprise(lignes[2], [](Texercice& e) { e.index = 565; }),
};

} // namespace

std::span<const Texercice> exercicesTrouver() {
    return lignes;
}

std::span<const Texercice> secondesTrouver() {
    return secondes;
}

} // namespace exo5ch12
