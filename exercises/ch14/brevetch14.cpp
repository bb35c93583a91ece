/*
 * Drives the two grid exercises 603 and 604 with one set of functions, picking their data by
 * d.numeroExercice through brevetDe. poserBrevet writes the statement and draws the given points
 * and the black figure. For each of the four images it then lays out points to place at the bottom
 * of the grid, plus hidden answer points computed by that image's transformer. jugerBrevet pairs
 * each placed point with its answer for jugerPlacements, brevetModele and brevetFaux move placed
 * points onto the answers, and solutionBrevet prints each construction. Later steps find objects
 * only by the names nomPlace and nomReponse build, so they rely on the objects poserBrevet
 * created.
 */
#include "exercises/ch14/brevetch14.h"

#include "core/donneescommunes.h"
#include "core/exercice/enonce.h"
#include "core/exercice/placement.h"
#include "display/couleur.h"
#include "display/figures/figures.h"
#include "display/zones/zoneaffichage.h"
#include "exercises/commun/placementsattendus.h"

#include <cmath>
#include <string>

namespace exo5ch14 {

namespace {

using namespace couleurs;

constexpr Tcouleur rose = 0xFF80C0;

// Whole grid squares; every transformer maps integers to integers, so each answer falls on a grid
// node.
struct Point {
    int x;
    int y;
};

// Une image à placer : sa couleur, le nom de sa transformation, la transformation d'un
// point du quadrillage et la construction de chaque sommet, écrite dans la solution.
struct Image {
    Tcouleur couleur;
    // Agrees with the noun of the statement: 604 speaks of a figure and uses feminine forms such
    // as bleue, while 603 speaks of a triangle.
    const char* nomCouleur;
    const char* transformation;
    // Called only while posing, to place the hidden answer points that judging and the model
    // answer use.
    Point (*transformer)(Point);
    const char* construction;
};

// Ce que l'exercice montre : la figure noire et les points qui définissent les
// transformations, puis les quatre images dans l'ordre de l'énoncé.
struct Brevet {
    int index;
    // Three gives a labelled closed triangle ABC, while four gives an open line through hidden
    // points F0 to F3. jugerBrevet also divides ranks by it to find the image.
    int sommets;
    Point figure[4];
    // One letter per given point, read in step with donnes. The drawing loop stops at four, so
    // 603's fifth letter E, the translation's end point, is drawn on its own.
    const char* nomsDonnes;
    Point donnes[4];
    Image images[4];
};

// 603 : axe (OI) avec O (0 ; 0) et I (1 ; 1), centre J (−1 ; 3), translation qui transforme
// D (−6 ; −2) en E (−2 ; −5), rotation de centre O de 90° dans le sens direct.
constexpr Brevet brevet603{
    603,
    3,
    {{1, 2}, {3, 2}, {1, 5}},
    "OIJDE",
    {{0, 0}, {1, 1}, {-1, 3}, {-6, -2}},
    {{rose, "rose", "la symétrie d'axe (OI)",
      [](Point p) {
          // Reflection in y = x, the line through O and I: A (1 ; 2) goes to (2 ; 1).
          return Point{p.y, p.x};
      },
      "Rose\u00A0: chaque sommet et son image sont symétriques par rapport à la diagonale (OI)."},
     {bleu, "bleu", "la symétrie de centre J",
      [](Point p) {
          // Image is 2J − M with J (−1 ; 3), so B (3 ; 2) goes to (−5 ; 4).
          return Point{-2 - p.x, 6 - p.y};
      },
      "Bleu\u00A0: J est le milieu du segment qui joint chaque sommet à son image."},
     {rouge, "rouge", "la translation qui transforme D en E",
      [](Point p) {
          // Vector DE = (−2 − (−6) ; −5 − (−2)) = (4 ; −3).
          return Point{p.x + 4, p.y - 3};
      },
      "Rouge\u00A0: chaque sommet se déplace comme de D à E, de 4 carreaux à droite et 3 en bas."},
     {vert, "vert", "la rotation de centre O, de 90°, sens direct",
      [](Point p) {
          // Quarter turn counterclockwise about O: C (1 ; 5) goes to (−5 ; 1).
          return Point{-p.y, p.x};
      },
      "Vert\u00A0: OM' = OM et $3MOM'$1 = 90°, dans le sens inverse des aiguilles d'une montre."}}};

// 604 : le « 2 » de 2004 dessiné par quatre points ; axe (d) : la droite x = −1 ; centre O ;
// translation qui transforme A en C ; rotation de centre O qui transforme A en B (90° dans le
// sens des aiguilles d'une montre, A (2 ; 4) et B (4 ; −2)).
constexpr Brevet brevet604{
    604,
    4,
    {{1, 4}, {3, 4}, {3, 2}, {1, 1}},
    "OABC",
    {{0, 0}, {2, 4}, {4, -2}, {-5, 0}},
    {{rose, "rose", "la symétrie d'axe (d)",
      [](Point p) {
          // Reflection in x = −1: x' = 2 × (−1) − x, so (1 ; 4) goes to (−3 ; 4).
          return Point{-2 - p.x, p.y};
      },
      "Rose\u00A0: chaque sommet et son image sont sur une même ligne horizontale, à égale "
      "distance de (d)."},
     {bleu, "bleue", "la symétrie de centre O",
      [](Point p) {
          return Point{-p.x, -p.y};
      },
      "Bleue\u00A0: O est le milieu du segment qui joint chaque sommet à son image."},
     {rouge, "rouge", "la translation qui transforme A en C",
      [](Point p) {
          // Vector AC = (−5 − 2 ; 0 − 4) = (−7 ; −4).
          return Point{p.x - 7, p.y - 4};
      },
      "Rouge\u00A0: chaque sommet se déplace comme de A à C, de 7 carreaux à gauche et 4 en bas."},
     {vert, "verte", "la rotation de centre O qui transforme A en B",
      [](Point p) {
          // Quarter turn clockwise about O: A (2 ; 4) goes to (4 ; −2), which is B.
          return Point{p.y, -p.x};
      },
      "Verte\u00A0: OA = OB et $3AOB$1 = 90°\u00A0: OM' = OM et $3MOM'$1 = 90°, dans le sens des "
      "aiguilles d'une montre."}}};

const Brevet& brevetDe(const TdonneesCommunes& d) {
    // Any number other than 604 yields 603's data.
    return d.numeroExercice == 604 ? brevet604 : brevet603;
}

std::string nomPlace(int image, int sommet) {
    // Image and vertex are each one digit, since both stay below 4, so names such as P32 never
    // clash.
    return "P" + std::to_string(image) + std::to_string(sommet);
}

std::string nomReponse(int image, int sommet) {
    return "R" + std::to_string(image) + std::to_string(sommet);
}

void poserBrevet(TdonneesCommunes& d) {
    const Brevet& b = brevetDe(d);
    const bool triangle = b.sommets == 3;
    ajouterLigneEnonce(d,
                       triangle ? "Placer les images du triangle ABC (en noir) par\u00A0:"
                                : "Placer les images de la figure noire par\u00A0:",
                       2);
    // Rows sit at 3.2, 4.4, 5.6 and 6.8; the first three end with a semicolon and the last with a
    // period.
    for (int k = 0; k < 4; ++k) {
        ajouterLigneEnonce(d,
                           std::string("$- ") + b.images[k].transformation + " (" +
                               (triangle ? "triangle " : "figure ") + b.images[k].nomCouleur +
                               (k < 3 ? ")\u00A0;" : ")."),
                           3.2 + 1.2 * k);
    }
    // The statement text is written even without a zone; all drawing below needs one.
    if (!d.zoneFigure) {
        return;
    }
    placerFigureEnonceCarree(d);
    TzoneAffichage& z = *d.zoneFigure;
    z.repere.visible = true;
    z.repere.sansAxes = true;
    z.echelle = z.largeur / 17.0;
    bornesZone(z);
    // Les points donnés, puis la figure noire.
    const std::string donnes = b.nomsDonnes;
    for (std::size_t k = 0; k < donnes.size() && k < 4; ++k) {
        pointEtiquete(z, donnes.substr(k, 1), noir, b.donnes[k].x, b.donnes[k].y, 0.3, -1.1);
        degagerEtiquette(z, donnes.substr(k, 1));
    }
    // 603 adds E and draws the axis (OI). The 604 axis x = −1 has no named points, so a grey line
    // runs through hidden points at y = −7 and y = 7.
    if (b.index == 603) {
        pointEtiquete(z, "E", noir, -2, -5, 0.3, -1.1);
        degagerEtiquette(z, "E");
        droiteParPoints(z, "O", "I", gris, 1, 1);
    } else {
        pointCache(z, "d1", noir, -1, -7);
        pointCache(z, "d2", noir, -1, 7);
        droiteParPoints(z, "d1", "d2", gris, 1, 2);
        // L'énoncé parle de l'axe (d) : la droite porte son nom.
        point(z, "nomAxe", "(d)", -1, 7.6, 0.3, -0.5, noir, 0);
    }
    std::string liste;
    for (int s = 0; s < b.sommets; ++s) {
        const std::string nom =
            triangle ? std::string(1, static_cast<char>('A' + s)) : "F" + std::to_string(s);
        if (triangle) {
            pointEtiquete(z, nom, noir, b.figure[s].x, b.figure[s].y, -1.2, -0.6);
            degagerEtiquette(z, nom);
        } else {
            pointCache(z, nom, noir, b.figure[s].x, b.figure[s].y);
        }
        liste += (s ? " " : "") + nom;
    }
    if (triangle) {
        polygone(z, "figure", liste, noir);
    } else {
        for (int s = 0; s + 1 < b.sommets; ++s) {
            segment(z, "F" + std::to_string(s), "F" + std::to_string(s + 1), noir, 1, 2);
        }
    }
    // Les sommets à placer, en bas du quadrillage, et les réponses cachées.
    for (int k = 0; k < 4; ++k) {
        std::string sommets;
        for (int s = 0; s < b.sommets; ++s) {
            const std::string nom = nomPlace(k, s);
            // Image k, vertex s starts at x = −7 + 4k + s on y = −7, so image 2, vertex 1 starts
            // at (2 ; −7). Images are four columns apart. Every computed answer of both exercises
            // lies between −7 and 7, the bounds passed here.
            pointSurGrille(z, nom, b.images[k].couleur, -7 + 4 * k + s, -7, -7, 7, 1, -7, 7, 1, 0.3,
                           -1.1);
            changerEtiquette(z, nom, "");
            const Point r = b.images[k].transformer(b.figure[s]);
            pointCache(z, nomReponse(k, s), noir, r.x, r.y);
            cacherObjet(z, nomReponse(k, s));
            sommets += (s ? " " : "") + nom;
        }
        if (triangle) {
            polygone(z, "image" + std::to_string(k), sommets, b.images[k].couleur);
        } else {
            for (int s = 0; s + 1 < b.sommets; ++s) {
                segment(z, nomPlace(k, s), nomPlace(k, s + 1), b.images[k].couleur, 1, 2);
            }
        }
    }
}

Tverdict jugerBrevet(TdonneesCommunes& d) {
    // Without a zone nothing can be compared, so the answer counts as wrong.
    if (!d.zoneFigure) {
        return Tverdict::faux;
    }
    const Brevet& b = brevetDe(d);
    PlacementsAttendus attendus;
    for (int k = 0; k < 4; ++k) {
        for (int s = 0; s < b.sommets; ++s) {
            // Entries go image by image, so rank / sommets is the image index. In 604, rank 13
            // gives 13 / 4 = 3, the green rotation.
            attendus.places.push_back({nomPlace(k, s), nomReponse(k, s)});
        }
    }
    // La faute nomme l'image dont un sommet est mal placé.
    return jugerPlacements(d, attendus, [&b](TdonneesCommunes& dd, std::size_t rang) {
        const auto& image = b.images[rang / static_cast<std::size_t>(b.sommets)];
        ajouterLigneSolution(dd,
                             std::string(b.sommets == 3 ? "Le triangle " : "La figure ") +
                                 image.nomCouleur + " n'est pas l'image " +
                                 (b.sommets == 3 ? "du triangle ABC" : "de la figure noire") +
                                 " par",
                             3);
        ajouterLigneSolution(dd, std::string(image.transformation) + ".", 4.2);
    });
}

void brevetModele(TdonneesCommunes& d) {
    if (!d.zoneFigure) {
        return;
    }
    for (int k = 0; k < 4; ++k) {
        for (int s = 0; s < brevetDe(d).sommets; ++s) {
            // Snaps each placed point onto its hidden answer.
            placerSurPoint(*d.zoneFigure, nomPlace(k, s), nomReponse(k, s));
        }
    }
}

// La réponse modèle, puis le dernier sommet de la rotation décalé d'un carreau.
void brevetFaux(TdonneesCommunes& d) {
    // Starts from the correct placement, then moves the last rotation vertex one square right. In
    // 603, P32 goes from (−5 ; 1) to (−4 ; 1), so exactly one point is off.
    brevetModele(d);
    if (!d.zoneFigure) {
        return;
    }
    TzoneAffichage& z = *d.zoneFigure;
    const std::string p = nomPlace(3, brevetDe(d).sommets - 1);
    placerPoint(z, p, abscisseObjet(z, p) + 1, ordonneeObjet(z, p));
}

void solutionBrevet(TdonneesCommunes& d) {
    // Without a requested solution, only the confirmation line is written and the placed points
    // stay where they are.
    if (!d.solutionDemandee) {
        ajouterLigneSolution(d, "Les quatre images sont bien placées.", 3);
        return;
    }
    const Brevet& b = brevetDe(d);
    ajouterLigneSolution(d,
                         "On construit l'image de chaque sommet, puis on joint les images dans "
                         "le même ordre.",
                         2.5);
    for (int k = 0; k < 4; ++k) {
        ajouterLigneSolution(d, b.images[k].construction, 3.7 + 1.2 * k);
    }
    // After the construction lines, the figure switches to the correct placement.
    brevetModele(d);
}

// Both rows share every function, and brevetDe tells them apart by index. 1130 equals pageRotation
// in anglesch14.cpp.
constexpr Texercice exercices[] = {
    {.index = 603,
     .titre = "Brevet - Images d'un triangle",
     .bareme = 4,
     .pageCours = 1130,
     .poserEnonce = &poserBrevet,
     .jugerReponse = &jugerBrevet,
     .donnerSolution = &solutionBrevet,
     .donnerReponseModele = &brevetModele,
     .donnerReponseFausse = &brevetFaux},
    {.index = 604,
     .titre = "Brevet - Images de 2004",
     .bareme = 4,
     .pageCours = 1130,
     .poserEnonce = &poserBrevet,
     .jugerReponse = &jugerBrevet,
     .donnerSolution = &solutionBrevet,
     .donnerReponseModele = &brevetModele,
     .donnerReponseFausse = &brevetFaux},
};

} // namespace

// Views a static array, so the span stays valid for the whole run.
std::span<const Texercice> exercicesBrevet() {
    return exercices;
}

} // namespace exo5ch14
