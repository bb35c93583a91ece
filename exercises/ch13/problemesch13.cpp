/*
 * Defines the problem exercises 548, 549, 551 and 552 as a table of callbacks for the figure,
 * statement, judging, solution, model answer and wrong answer. In 548 and 549 the student places
 * A, B and C freely. Posing the statement fills the expected fields from a fixed model triangle.
 * Judging first accepts the student's triangle through examinerTriangle, then recomputes those
 * fields from it, so the expected values follow the figure at judging time. In 551 and 552 the
 * targets are fixed hidden points, and every point is checked before the fields. The solutions
 * work from the student's valid triangle, or else from the model placed on the figure.
 */
#include "exercises/ch13/problemesch13.h"

#include "core/donneescommunes.h"
#include "core/exercice/enonce.h"
#include "core/exercice/reponsemodele.h"
#include "core/exercice/soumission.h"
#include "core/exercice/verdicts.h"
#include "display/couleur.h"
#include "display/figures/figures.h"
#include "display/zones/zoneaffichage.h"
#include "exercises/ch13/coordonneesch13.h"
#include "exercises/commun/aides.h"
#include "exercises/commun/conduite.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <initializer_list>
#include <string>

namespace exo5ch13 {

namespace {

using namespace couleurs;
using enum TgenreReponse;

// s / 2 écrit à la française : « 3 », « -0,5 ».
std::string moitie(std::int64_t s) {
    // Halves the absolute value and puts the sign back. For example -1 gives "-0,5", 6 gives "3"
    // and 0 gives "0".
    const std::string signe = s < 0 ? "-" : "";
    const std::int64_t a = std::llabs(s);
    return signe + std::to_string(a / 2) + (a % 2 != 0 ? ",5" : "");
}

std::string str(std::int64_t n) {
    return std::to_string(n);
}

// Un terme ajouté : « 3 », « (-3) ».
std::string terme(std::int64_t n) {
    return n < 0 ? "(" + str(n) + ")" : str(n);
}

// Les points déplaçables, partis en ligne en bas à gauche du quadrillage.
void pointsEnLigne(TzoneAffichage& z, std::initializer_list<const char*> noms) {
    // The points start on y = -6 at x = -6, -4, -2, …; four points reach x = 0.
    int x = -6;
    for (const char* nom : noms) {
        pointAPlacer(z, nom, x, -6);
        x += 2;
    }
}

// ---------------------------------------------------------------------------------------
// 548 et 549 : le triangle ABC rectangle en A construit par l'élève.

// Le triangle de la réponse modèle et de la solution quand celui de l'élève est refusé :
// AB² = 5, AC² = 20, BC² = 25 pour 548 ; AB² = 45, AC² = 20, BC² = 65 pour 549. Aucun
// sommet sur O, I ou J, dont les noms se mêleraient.
constexpr PointEntier triangle548[3] = {{1, -1}, {3, 0}, {-1, 3}};
constexpr PointEntier triangle549[3] = {{-1, -1}, {5, 2}, {-3, 3}};

const PointEntier* triangleModele(bool cercle) {
    // `cercle` selects exercise 549; false selects 548.
    return cercle ? triangle549 : triangle548;
}

struct Sommets {
    PointEntier a, b, c;
};

Sommets sommetsFigure(const TdonneesCommunes& d) {
    // Without a figure zone, all three vertices are (0 ; 0), which examinerTriangle refuses as not
    // a triangle.
    if (!d.zoneFigure) {
        return {};
    }
    return {pointEntier(*d.zoneFigure, "A"), pointEntier(*d.zoneFigure, "B"),
            pointEntier(*d.zoneFigure, "C")};
}

// Les attendus calculés sur le triangle : les trois longueurs exactes, puis l'aire et l'angle
// $3ABC$1 (548) ou le centre et le rayon du cercle circonscrit (549).
void attendreTriangle(TdonneesCommunes& d, const Sommets& s, const TriangleRectangle& t,
                      bool cercle) {
    // The lengths are joined by ";" in the order the statement asks for, AB, AC, BC. For the 548
    // model this gives "rac(5);rac(20);5".
    const std::string longueurs =
        racineAttendue(t.ab2) + ";" + racineAttendue(t.ac2) + ";" + racineAttendue(t.bc2);
    attendreChamp(d, 1, texteAttendu(valeursOrdonnees, longueurs.c_str()));
    if (cercle) {
        // With the right angle at A, the circumcentre is the midpoint of the hypotenuse [BC]. For
        // the 549 model, B(5 ; 2) and C(-3 ; 3) give "1;2,5", and the radius is "rac(65)/2".
        const std::string centre = moitie(s.b.x + s.c.x) + ";" + moitie(s.b.y + s.c.y);
        attendreChamp(d, 2, texteAttendu(coordonnees, centre.c_str(), "K"));
        const std::string rayon = racineAttendue(t.bc2) + "/2";
        attendreChamp(d, 3, texteAttendu(expressionDenominateurs, rayon.c_str()));
        return;
    }
    // √(AB² × AC²) = AB × AC = |det(AB, AC)| : l'aire est un demi-entier.
    const std::int64_t det =
        std::llabs((s.b.x - s.a.x) * (s.c.y - s.a.y) - (s.b.y - s.a.y) * (s.c.x - s.a.x));
    attendreChamp(d, 2, nombreAttendu(static_cast<double>(det) / 2));
    // The angle at B satisfies cos B = AB/BC = √(AB²/BC²). For the 548 model, √(5/25) ≈ 0.447
    // gives about 63.4°, expected as 63. BC² is non-zero because only accepted triangles reach
    // here.
    const double angle = std::acos(std::sqrt(static_cast<double>(t.ab2) / t.bc2)) * 180 / M_PI;
    attendreChamp(d, 3, nombreAttendu(std::round(angle), angle180));
}

void poserTriangle(TdonneesCommunes& d, bool cercle) {
    preparerChamps(d, 3, 180);
    ajouterLigneEnonce(d, "Placer dans ce repère les points A, B, C de façon que", 2);
    ajouterLigneEnonce(d, "le triangle ABC soit rectangle en A et non isocèle, avec", 3);
    ajouterLigneEnonce(d, "(AB) et (AC) non parallèles aux axes de coordonnées.", 4);
    ajouterLigneEnonce(d, "a. Calculer les valeurs exactes de AB, AC, BC", 5);
    ajouterLigneEnonce(d, "    (dans cet ordre, séparées par un point$-virgule).", 6);
    if (cercle) {
        ajouterLigneEnonce(d, "b. Calculer les coordonnées du centre K du cercle circonscrit", 7);
        ajouterLigneEnonce(d, "    au triangle ABC.", 8);
        ajouterLigneEnonce(d, "c. Calculer la valeur exacte de son rayon.", 9.2);
    } else {
        ajouterLigneEnonce(d, "b. Calculer l'aire du triangle ABC.", 7);
        ajouterLigneEnonce(d, "c. Calculer $3ABC$1 arrondi au degré.", 8.2);
    }
    const PointEntier* m = triangleModele(cercle);
    const Sommets s{m[0], m[1], m[2]};
    // At posing time the expected values come from the model triangle. jugerTriangle later
    // replaces them with values from the student's figure.
    attendreTriangle(d, s, examinerTriangle(s.a, s.b, s.c), cercle);
}

void poser548(TdonneesCommunes& d) {
    poserTriangle(d, false);
}
void poser549(TdonneesCommunes& d) {
    poserTriangle(d, true);
}

// Les noms des sommets suivent l'élève ; ceux de O, I et J s'écartent du triangle modèle,
// que la réponse modèle et la solution dessinent.
void figureTriangle(TdonneesCommunes& d, bool cercle) {
    // Nothing is drawn without a zone. The polygon joins the draggable points, so it follows them
    // as they move.
    if (TzoneAffichage* z = repereDuChapitre(d)) {
        pointsEnLigne(*z, {"A", "B", "C"});
        polygone(*z, "ABC", "A B C", bleu);
        const PointEntier* m = triangleModele(cercle);
        degagerEtiquettes(*z, {m[0], m[1], m[2]}, {});
    }
}

void figure548(TdonneesCommunes& d) {
    figureTriangle(d, false);
}
void figure549(TdonneesCommunes& d) {
    figureTriangle(d, true);
}

// Un triangle impossible est refusé sans compter l'essai ; sinon les champs sont jugés sur
// les attendus recalculés à partir de la figure de l'élève.
Tverdict jugerTriangle(TdonneesCommunes& d, bool cercle) {
    if (!d.zoneFigure) {
        // No figure zone gives a plain wrong verdict.
        return Tverdict::faux;
    }
    const Sommets s = sommetsFigure(d);
    const TriangleRectangle t = examinerTriangle(s.a, s.b, s.c);
    if (!t.refus.empty()) {
        verdictIncorrect(d);
        ajouterMessage(d, t.refus);
        return Tverdict::illisible;
    }
    // The expected fields are recomputed before jugerChamps, so the fields are compared with the
    // student's own triangle.
    attendreTriangle(d, s, t, cercle);
    return jugerChamps(d, 3);
}

Tverdict juger548(TdonneesCommunes& d) {
    return jugerTriangle(d, false);
}
Tverdict juger549(TdonneesCommunes& d) {
    return jugerTriangle(d, true);
}

void placerTriangleModele(TdonneesCommunes& d, bool cercle) {
    if (!d.zoneFigure) {
        return;
    }
    const PointEntier* m = triangleModele(cercle);
    const char* noms[3] = {"A", "B", "C"};
    for (int k = 0; k < 3; ++k) {
        // Moves the draggable A, B and C onto the model vertices.
        placerPoint(*d.zoneFigure, noms[k], static_cast<double>(m[k].x),
                    static_cast<double>(m[k].y));
    }
}

void modeleTriangle(TdonneesCommunes& d, bool cercle) {
    placerTriangleModele(d, cercle);
    const PointEntier* m = triangleModele(cercle);
    const Sommets s{m[0], m[1], m[2]};
    // The expected values are set from the model triangle before the default model answer is
    // given, matching the points just placed.
    attendreTriangle(d, s, examinerTriangle(s.a, s.b, s.c), cercle);
    donnerReponseModeleParDefaut(d);
}

// Le bon triangle, et une réponse c fausse.
void fauxTriangle(TdonneesCommunes& d, bool cercle) {
    modeleTriangle(d, cercle);
    donnerReponseFausseParDefaut(d);
}

void modele548(TdonneesCommunes& d) {
    modeleTriangle(d, false);
}
void faux548(TdonneesCommunes& d) {
    fauxTriangle(d, false);
}
void modele549(TdonneesCommunes& d) {
    modeleTriangle(d, true);
}
void faux549(TdonneesCommunes& d) {
    fauxTriangle(d, true);
}

// « AB² = (2 - 0)² + (1 - 0)² = 4 + 1 = 5     AB = $45$4 »
std::string ligneLongueur(const char* nom, PointEntier p, PointEntier q) {
    // For A(1 ; -1) and B(3 ; 0) this gives "AB² = (3 - 1)² + (0 -(-1))² = 4 + 1 = 5", followed by
    // AB written by racineEcrite(5).
    const std::int64_t dx = q.x - p.x;
    const std::int64_t dy = q.y - p.y;
    return std::string(nom) + "² = (" + str(q.x) + " " + moins(p.x) + ")² + (" + str(q.y) + " " +
           moins(p.y) + ")² = " + str(dx * dx) + " + " + str(dy * dy) + " = " +
           str(dx * dx + dy * dy) + "     " + nom + " = " + racineEcrite(dx * dx + dy * dy);
}

// « $465$4 », ou « 5 » pour un carré parfait.
std::string racineSimple(std::int64_t n) {
    const std::string attendue = racineAttendue(n);
    // The "rac(" prefix from racineAttendue marks a non-square, which is then rewritten in root
    // notation. A perfect square keeps its integer, so 25 gives "5".
    return attendue.rfind("rac(", 0) == 0 ? "$4" + str(n) + "$4" : attendue;
}

// Sur le triangle de l'élève s'il est juste, sinon sur celui de la réponse modèle, placé.
void solutionTriangle(TdonneesCommunes& d, bool cercle) {
    Sommets s = sommetsFigure(d);
    TriangleRectangle t = examinerTriangle(s.a, s.b, s.c);
    // The student's triangle is used unless the solution was explicitly requested or the triangle
    // is refused. In that case the model is placed and re-examined, so the text matches the figure
    // shown.
    if (d.solutionDemandee || !t.refus.empty()) {
        placerTriangleModele(d, cercle);
        const PointEntier* m = triangleModele(cercle);
        s = {m[0], m[1], m[2]};
        t = examinerTriangle(s.a, s.b, s.c);
    }
    ajouterLigneSolution(d, "a. " + ligneLongueur("AB", s.a, s.b), 2.5);
    ajouterLigneSolution(d, "    " + ligneLongueur("AC", s.a, s.c), 3.6);
    ajouterLigneSolution(d, "    " + ligneLongueur("BC", s.b, s.c), 4.7);
    if (cercle) {
        ajouterLigneSolution(d,
                             "b. ABC est rectangle en A\u00A0: le centre K du cercle "
                             "circonscrit est le milieu de [BC].",
                             5.9);
        // For the 549 model, xK = (5 + (-3))/2 = 1 and yK = (2 + 3)/2 = 2,5. The radius is half of
        // √65.
        ajouterLigneSolution(d,
                             "    x$2K$1 = $F" + str(s.b.x) + " + " + terme(s.c.x) + ";2; = " +
                                 moitie(s.b.x + s.c.x) + "     y$2K$1 = $F" + str(s.b.y) + " + " +
                                 terme(s.c.y) + ";2; = " + moitie(s.b.y + s.c.y) +
                                 "     c. Le rayon est $FBC;2; = $F" + racineEcrite(t.bc2) + ";2;",
                             7.2);
        return;
    }
    // Because AB² · AC² = det², the root of the product shown is the integer det. For the 548
    // model this is 5 · 20 = 100 = 10², so the area is 5.
    const std::int64_t produit = t.ab2 * t.ac2;
    const std::int64_t det =
        std::llabs((s.b.x - s.a.x) * (s.c.y - s.a.y) - (s.b.y - s.a.y) * (s.c.x - s.a.x));
    ajouterLigneSolution(d,
                         "b. Aire = AB * AC : 2 = $4" + str(t.ab2) + "$4 * $4" + str(t.ac2) +
                             "$4 : 2 = $4" + str(produit) + "$4 : 2 = " + str(det) +
                             " : 2 = " + moitie(det),
                         5.8);
    // The same angle as in attendreTriangle, rounded to whole degrees so the solution agrees with
    // the expected field.
    const double angle = std::acos(std::sqrt(static_cast<double>(t.ab2) / t.bc2)) * 180 / M_PI;
    ajouterLigneSolution(
        d,
        "c. cos $3ABC$1 = $FAB;BC; = $F$4" + str(t.ab2) + "$4;" + racineSimple(t.bc2) +
            ";     $3ABC$1 $= " + str(static_cast<std::int64_t>(std::round(angle))) + "°",
        7.5);
}

void solution548(TdonneesCommunes& d) {
    solutionTriangle(d, false);
}
void solution549(TdonneesCommunes& d) {
    solutionTriangle(d, true);
}

// ---------------------------------------------------------------------------------------
// 551 et 552 : placer des points images par translation, puis calculer.

void figure551(TdonneesCommunes& d) {
    if (TzoneAffichage* z = repereDuChapitre(d)) {
        // The hidden targets are created before the draggable points. They hold the answers worked
        // out in solution551: A, B, C(4 ; -1) and D(2 ; 4).
        placeCachee(*z, "A", -1, 3);
        placeCachee(*z, "B", 3, 2);
        placeCachee(*z, "C", 4, -1);
        placeCachee(*z, "D", 2, 4);
        pointsEnLigne(*z, {"A", "B", "C", "D"});
    }
}

void figure552(TdonneesCommunes& d) {
    if (TzoneAffichage* z = repereDuChapitre(d)) {
        placeCachee(*z, "A", 2, 4);
        placeCachee(*z, "B", -1, -1);
        placeCachee(*z, "C", 4, 1);
        placeCachee(*z, "D", 7, 6);
        pointsEnLigne(*z, {"A", "B", "C", "D"});
    }
}

void poser551(TdonneesCommunes& d) {
    // One field: AB = √17, from the vector AB (4 ; -1).
    preparerChamps(d, 1);
    ajouterLigneEnonce(d, "1. Placer dans ce repère les points A(-1 ; 3) et B(3 ; 2).", 2);
    ajouterLigneEnonce(d, "2. Placer C image de O par la translation de vecteur $5AB$1.", 3.2);
    ajouterLigneEnonce(d, "3. Placer le point D tel que $5JD$1 = $5JA$1 + $5JB$1.", 4.4);
    ajouterLigneEnonce(d, "4. Calculer la valeur exacte de AB.", 5.6);
    attendreChamp(d, 1, texteAttendu(expressionDenominateurs, "rac(17)"));
}

void poser552(TdonneesCommunes& d) {
    // Two fields: the coordinates of the vector AB, (-3 ; -5), then AB = √34.
    preparerChamps(d, 2);
    ajouterLigneEnonce(d, "1. Placer dans ce repère les points A(2 ; 4) et B(-1 ; -1).", 2);
    ajouterLigneEnonce(d, "2. Placer le point C tel que $5BC$1 (5 ; 2).", 3.2);
    ajouterLigneEnonce(d, "3. Placer le point D image de A par la translation", 4.4);
    ajouterLigneEnonce(d, "    qui transforme B en C.", 5.4);
    ajouterLigneEnonce(d, "4. a. Calculer les coordonnées de $5AB$1.", 6.6);
    ajouterLigneEnonce(d, "    b. Calculer la valeur exacte de AB.", 7.6);
    ajouterAideCoordonnees(d, 8.8);
    attendreChamp(d, 1, texteAttendu(coordonnees, "-3;-5"));
    attendreChamp(d, 2, texteAttendu(expressionDenominateurs, "rac(34)"));
}

// Les quatre points d'abord, le premier mal placé nommé ; puis les champs.
Tverdict jugerQuatrePoints(TdonneesCommunes& d) {
    // Judges as many fields as preparerChamps declared for the exercise.
    return jugerPointsPuisChamps(d, {"A", "B", "C", "D"}, d.nombreChamps);
}

// Chaque point sur sa place ; `ecart` écarte C d'un carreau (réponse fausse).
void placerQuatre(TdonneesCommunes& d, int ecart) {
    if (!d.zoneFigure) {
        return;
    }
    TzoneAffichage& z = *d.zoneFigure;
    for (const char* nom : {"A", "B", "C", "D"}) {
        const PointEntier p = pointEntier(z, std::string(nom) + "0");
        // Only C is shifted, left by `ecart` squares. The other points land exactly on their
        // targets.
        const int dx = nom[0] == 'C' ? ecart : 0;
        placerPoint(z, nom, static_cast<double>(p.x - dx), static_cast<double>(p.y));
    }
}

void modeleQuatre(TdonneesCommunes& d) {
    placerQuatre(d, 0);
    donnerReponseModeleParDefaut(d);
}

void fauxQuatre(TdonneesCommunes& d) {
    // C ends one square off its target while the fields keep the model answers, so judging names C
    // as misplaced.
    placerQuatre(d, 1);
    donnerReponseModeleParDefaut(d);
}

void solution551(TdonneesCommunes& d) {
    // The points are moved only when the solution is explicitly requested. Otherwise the student's
    // figure stays as it is.
    if (d.solutionDemandee) {
        placerQuatre(d, 0);
    }
    ajouterLigneSolution(d, "1. A(-1 ; 3) et B(3 ; 2) se placent avec leurs coordonnées.", 2.5);
    ajouterLigneSolution(
        d, "2. $5AB$1 (3 -(-1) ; 2 - 3)   $5AB$1 (4 ; -1)   $5OC$1 = $5AB$1   C(4 ; -1)", 3.7);
    ajouterLigneSolution(d,
                         "3. $5JA$1 (-1 - 0 ; 3 - 1)   $5JA$1 (-1 ; 2)   $5JB$1 (3 - 0 ; 2 - 1)"
                         "   $5JB$1 (3 ; 1)",
                         4.9);
    ajouterLigneSolution(d,
                         "    $5JD$1 (-1 + 3 ; 2 + 1)   $5JD$1 (2 ; 3)   D(0 + 2 ; 1 + 3)"
                         "   D(2 ; 4)",
                         6.1);
    ajouterLigneSolution(d, "4. AB² = 4² + (-1)² = 16 + 1 = 17     AB = $417$4", 7.3);
}

void solution552(TdonneesCommunes& d) {
    if (d.solutionDemandee) {
        placerQuatre(d, 0);
    }
    ajouterLigneSolution(d, "1. A(2 ; 4) et B(-1 ; -1) se placent avec leurs coordonnées.", 2.5);
    ajouterLigneSolution(d,
                         "2. x$2C$1 -(-1) = 5   x$2C$1 = 4     y$2C$1 -(-1) = 2   y$2C$1 = 1"
                         "     C(4 ; 1)",
                         3.7);
    ajouterLigneSolution(d,
                         "3. $5AD$1 = $5BC$1   x$2D$1 - 2 = 5   x$2D$1 = 7     y$2D$1 - 4 = 2"
                         "   y$2D$1 = 6     D(7 ; 6)",
                         4.9);
    ajouterLigneSolution(d, "4. a. $5AB$1 (-1 - 2 ; -1 - 4)     $5AB$1 (-3 ; -5)", 6.1);
    ajouterLigneSolution(d, "    b. AB² = (-3)² + (-5)² = 9 + 25 = 34     AB = $434$4", 7.3);
}

// The table that exercicesProblemes exposes. 551 and 552 share the judging, model and wrong-answer
// callbacks and differ only in figure, statement and solution.
constexpr Texercice exercices[] = {
    {.index = 548,
     .titre = "Problème - Calculer trois longueurs, une aire et un angle",
     .bareme = 10,
     .premierFauxSeulement = true,
     .figure = &figure548,
     .poserEnonce = &poser548,
     .jugerReponse = &juger548,
     .notation = Tnotation::deuxPointsParEssai,
     .donnerSolution = &solution548,
     .donnerReponseModele = &modele548,
     .donnerReponseFausse = &faux548},
    {.index = 549,
     .titre = "Problème - Calculer trois longueurs et le cercle circonscrit",
     .bareme = 10,
     .premierFauxSeulement = true,
     .figure = &figure549,
     .poserEnonce = &poser549,
     .jugerReponse = &juger549,
     .notation = Tnotation::deuxPointsParEssai,
     .donnerSolution = &solution549,
     .donnerReponseModele = &modele549,
     .donnerReponseFausse = &faux549},
    {.index = 551,
     .titre = "Brevet - Exercice 1",
     .bareme = 6,
     .figure = &figure551,
     .poserEnonce = &poser551,
     .jugerReponse = &jugerQuatrePoints,
     .donnerSolution = &solution551,
     .donnerReponseModele = &modeleQuatre,
     .donnerReponseFausse = &fauxQuatre},
    {.index = 552,
     .titre = "Brevet - Exercice 2",
     .bareme = 6,
     .premierFauxSeulement = true,
     .figure = &figure552,
     .poserEnonce = &poser552,
     .jugerReponse = &jugerQuatrePoints,
     .donnerSolution = &solution552,
     .donnerReponseModele = &modeleQuatre,
     .donnerReponseFausse = &fauxQuatre},
};

} // namespace

std::span<const Texercice> exercicesProblemes() {
    // The span views the static table, so it stays valid for the whole program.
    return exercices;
}

} // namespace exo5ch13
