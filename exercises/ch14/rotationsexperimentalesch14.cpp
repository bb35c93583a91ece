/*
 * Builds two rotation exercises on a polar grid of radii 1 to 9. In 572 the pupil drags a blue
 * point to turn a green copy of a pink triangle; in 573 the pupil types the angle that takes the
 * pink triangle onto the green one. Every hook re-reads the same Experience through experience(),
 * so the order of each table fixes which question is asked. The figure steps run only when a
 * figure zone exists. In 572 the green vertices are bound to the hidden point R and the blue point
 * M, so dragging M turns the whole green figure.
 */
#include "exercises/ch14/rotationsexperimentalesch14.h"

#include "core/donneescommunes.h"
#include "core/exercice/enonce.h"
#include "core/exercice/placement.h"
#include "display/couleur.h"
#include "display/figures/figures.h"
#include "display/zones/zoneaffichage.h"
#include "exercises/ch14/rotationsreseauxch14.h"
#include "exercises/commun/conduite.h"
#include "exercises/commun/placementsattendus.h"
#include "exercises/commun/serie.h"

#include <cmath>
#include <cstdlib>
#include <iterator>
#include <numbers>
#include <string>

namespace exo5ch14 {

namespace {

using namespace couleurs;

// Colour of the starting figure: its hidden vertices, its polygon and, in 573, the segment from O
// to P2.
constexpr Tcouleur rose = 0xFF80C0;

// Une question : le sens de la flèche, l'angle signé (sens direct) qui envoie la figure rose
// sur la figure verte, et l'angle polaire dont la figure rose est tournée.
struct Experience {
    // True when the arrow points counterclockwise; it sets both the arrow drawn and the sense in
    // which angles are read.
    bool sensDirect;
    // Signed degrees, positive counterclockwise, independent of the arrow: {true, -90, …} has a
    // direct arrow but a clockwise turn.
    int angle;
    // Added to each flag vertex's polar angle; with depart 30 the vertex {6, 30} lands at radius
    // 6, 60°.
    int depart;
};

// Five questions for 572; nombreQuestions below is taken from this size. In {false, -90, 30} the
// arrow is clockwise and the turn is 90° clockwise, so the reading is 90.
constexpr Experience tourner572[] = {
    {true, 60, 0}, {false, -90, 30}, {true, 130, -60}, {false, -40, 100}, {true, 170, 200}};
// Questions for 573; some arrows disagree with the angle's sign, such as {true, -90, -30}, whose
// reading along the arrow is 270.
constexpr Experience lire573[] = {
    {true, 60, 10}, {true, -90, -30}, {false, -120, 50}, {false, 50, 120}, {true, 150, 200}};

// Every exercise number other than 572 reads the 573 table.
const Experience& experience(const TdonneesCommunes& d) {
    return d.numeroExercice == 572 ? questionCourante(d, std::span<const Experience>(tourner572))
                                   : questionCourante(d, std::span<const Experience>(lire573));
}

// L'angle de la rotation compté dans le sens de la flèche, de 0 à 359.
int angleLu(const Experience& e) {
    // An angle counted along a clockwise arrow is the negated direct angle.
    const int a = e.sensDirect ? e.angle : -e.angle;
    // The double modulo is needed because C++ % keeps the dividend's sign: -90 gives -90 % 360 =
    // -90, then 270 % 360 = 270.
    return ((a % 360) + 360) % 360;
}

// Le drapeau rose : un triangle dont les sommets sont donnés en rayon et angle polaire.
constexpr int drapeau[3][2] = {{3, 0}, {8, 0}, {6, 30}};

// Square figure with the polar grid; a scale of width/20 gives about 20 units across, so radius 9
// fits. bornesZone must run after the scale is set, because flecheRotation later reads xMax.
void reseauConcentrique(TdonneesCommunes& d) {
    placerFigureEnonceCarree(d);
    TzoneAffichage& z = *d.zoneFigure;
    z.repere.visible = true;
    z.repere.sansAxes = true;
    z.repere.grillePolaire = true;
    z.repere.rayonMin = 1;
    z.repere.rayonMax = 9;
    z.echelle = z.largeur / 20.0;
    bornesZone(z);
    pointEtiquete(z, "O", noir, 0, 0, -1.5, 0.1);
}

// Index k pairs each pink vertex with the green vertex that is its image.
const char* const sommetsRoses[] = {"P1", "P2", "P3"};
const char* const sommetsVerts[] = {"V1", "V2", "V3"};

void drapeauRose(TzoneAffichage& z, int depart) {
    for (int k = 0; k < 3; ++k) {
        // Vertex k is at radius drapeau[k][0] and at polar angle drapeau[k][1] + depart, converted
        // to radians.
        const double t = (drapeau[k][1] + depart) * std::numbers::pi / 180;
        pointCache(z, sommetsRoses[k], rose, drapeau[k][0] * std::cos(t),
                   drapeau[k][0] * std::sin(t));
    }
    // The polygon joins the three hidden vertices, so it is the only visible part of the flag.
    polygone(z, "rose", "P1 P2 P3", rose);
}

// ---- 572 : le point bleu tourne la figure verte ----

void poserTourner(TdonneesCommunes& d) {
    // The returned reference points into a static table, which is why the lambda in jugerTourner
    // can hold it.
    const Experience& e = experience(d);
    ajouterLigneEnonce(d, "Déplacer le point bleu de façon que la figure verte", 2);
    ajouterLigneEnonce(d, "soit l'image de la figure rose par la rotation de", 3);
    // angleDeRotation prints the absolute value, so the statement shows angleLu(e): 90 for {false,
    // -90}, 130 for {true, 130}.
    ajouterLigneEnonce(d, angleDeRotation(angleLu(e) * (e.sensDirect ? 1 : -1)), 4);
    // Without a figure zone, only the text lines are written.
    if (!d.zoneFigure) {
        return;
    }
    reseauConcentrique(d);
    TzoneAffichage& z = *d.zoneFigure;
    drapeauRose(z, e.depart);
    // R, sur la direction du premier sommet rose : l'angle ROM du point bleu M tourne la
    // figure verte. Le point bleu part à 0° : la figure verte recouvre la rose.
    pointCache(z, "R", noir, 9 * std::cos(e.depart * std::numbers::pi / 180),
               9 * std::sin(e.depart * std::numbers::pi / 180));
    // R only fixes the zero direction of M's angle, so it is hidden.
    cacherObjet(z, "R");
    // M moves on the circle of centre O through R. tournerModele gives it angles in −180..180,
    // which match the bounds passed here.
    pointSurCercle(z, "M", "O", "R", -180, 180, 10, 0, 0.4, -1.2, bleu);
    // The empty label keeps M nameless on the figure, so milieuFleche also ignores it.
    changerEtiquette(z, "M", "");
    for (int k = 0; k < 3; ++k) {
        // Each green vertex is the pink vertex turned by angle ROM, so the green figure follows
        // every move of M.
        pointTourneAngle(z, sommetsVerts[k], "O", "R", "M", sommetsRoses[k], 0, 0, vert);
        cacherObjet(z, sommetsVerts[k]);
    }
    polygone(z, "verte", "V1 V2 V3", vert);
    // Mj is the hidden target: R turned by the signed angle. The verdict compares M with Mj.
    pointTourne(z, "Mj", "O", "R", e.angle, 0, 0, rouge);
    cacherObjet(z, "Mj");
    // The arrow is drawn last, so milieuFleche can avoid the names of the points already placed.
    flecheRotation(z, e.sensDirect);
}

// With no figure there is no point M to judge, so the answer counts as wrong.
Tverdict jugerTourner(TdonneesCommunes& d) {
    if (!d.zoneFigure) {
        return Tverdict::faux;
    }
    const Experience& e = experience(d);
    // On a wrong placement, the callback reports the angle from R to M along the arrow. With M 30°
    // counterclockwise of R and a clockwise arrow, angleDansLeSens gives 330.
    return jugerPlacements(d, {.places = {{"M", "Mj"}}}, [&e](TdonneesCommunes& dd, std::size_t) {
        const TzoneAffichage& z = *dd.zoneFigure;
        ajouterLigneSolution(dd,
                             "Actuellement, la figure verte est l'image de la figure rose par la "
                             "rotation de centre O",
                             3);
        ajouterLigneSolution(dd,
                             "et d'angle " +
                                 std::to_string(angleDansLeSens(
                                     abscisseObjet(z, "R"), ordonneeObjet(z, "R"),
                                     abscisseObjet(z, "M"), ordonneeObjet(z, "M"), e.sensDirect)) +
                                 "° dans le sens de la flèche.",
                             4.5);
    });
}

// Puts M at the target angle, after subtracting 360 from any angle above 180 to stay in M's range.
void tournerModele(TdonneesCommunes& d) {
    if (d.zoneFigure) {
        const int a = experience(d).angle;
        placerPoint(*d.zoneFigure, "M", a > 180 ? a - 360 : a, 0);
    }
}

// A positive angle of 60 gives -50, and any negative angle gives 10; both differ from the target.
void tournerFaux(TdonneesCommunes& d) {
    if (d.zoneFigure) {
        placerPoint(*d.zoneFigure, "M", experience(d).angle > 0 ? -experience(d).angle + 10 : 10,
                    0);
    }
}

// When no solution was asked for, the answer was right, so only a confirmation is written.
void solutionTourner(TdonneesCommunes& d) {
    if (!d.solutionDemandee) {
        ajouterLigneSolution(d, "La figure verte est bien placée.", 3);
        return;
    }
    ajouterLigneSolution(d,
                         "Chaque sommet de la figure verte doit être à la même distance de O "
                         "que le sommet rose",
                         2.5);
    ajouterLigneSolution(d,
                         "correspondant, l'angle de sommet O qu'ils forment mesurant " +
                             std::to_string(angleLu(experience(d))) +
                             "° dans le sens de la flèche.",
                         4);
    // Moving M onto the model answer shows the figure the text describes.
    tournerModele(d);
}

// ---- 573 : lire l'angle ----

void poserLire(TdonneesCommunes& d) {
    // One answer field expecting angleLu(e), typed as angle360.
    const Experience& e = experience(d);
    preparerChamps(d, 1);
    attendreNombre(d, 1, angleLu(e));
    // Index 1 is the single field prepared just above.
    d.typeReponse[1] = TgenreReponse::angle360;
    ajouterLigneEnonce(d, "Lire l'angle de la rotation de centre O dans le sens de la ", 2);
    ajouterLigneEnonce(d, "flèche telle que la figure rose a pour image la figure verte", 3);
    if (!d.zoneFigure) {
        return;
    }
    reseauConcentrique(d);
    TzoneAffichage& z = *d.zoneFigure;
    drapeauRose(z, e.depart);
    for (int k = 0; k < 3; ++k) {
        // Here the green vertices are fixed: each is the pink vertex turned by e.angle, with no
        // draggable point.
        pointTourne(z, sommetsVerts[k], "O", sommetsRoses[k], e.angle, 0, 0, vert);
        cacherObjet(z, sommetsVerts[k]);
    }
    polygone(z, "verte", "V1 V2 V3", vert);
    // The rays from O to P2 and from O to V2 mark the angle to read between matching vertices.
    segment(z, "O", "P2", rose, 3, 1);
    segment(z, "O", "V2", vert, 3, 1);
    flecheRotation(z, e.sensDirect);
}

// Always writes the reading along the arrow, which equals the expected answer.
void solutionLire(TdonneesCommunes& d) {
    const Experience& e = experience(d);
    ajouterLigneSolution(d,
                         "En tournant de " + std::to_string(angleLu(e)) +
                             "° autour de O dans le sens de la flèche, chaque sommet de la "
                             "figure rose",
                         2.5);
    ajouterLigneSolution(d, "vient sur le sommet correspondant de la figure verte.", 4);
    // When the arrow disagrees with the angle's sign, the short turn goes the other way. For
    // {false, 50}, 360 - 50 = 310 is shown.
    if (e.sensDirect != (e.angle > 0)) {
        ajouterLigneSolution(d,
                             "Dans l'autre sens, il faudrait tourner de " +
                                 std::to_string(std::abs(e.angle)) + "°\u00A0: 360° - " +
                                 std::to_string(std::abs(e.angle)) +
                                 "° = " + std::to_string(angleLu(e)) + "°.",
                             5.5);
    }
}

// Course page linked to both exercises.
constexpr int pageRotation = 1129;

// Exercise 573 sets no jugerReponse, model or wrong-answer hook, so the generic driver judges its
// typed field and supplies the default answers.
constexpr Texercice exercices[] = {
    {.index = 572,
     .titre = "Trouver l'image d'une figure",
     .pageCours = pageRotation,
     .nombreQuestions = static_cast<int>(std::size(tourner572)),
     .poserEnonce = &poserTourner,
     .jugerReponse = &jugerTourner,
     .donnerSolution = &solutionTourner,
     .donnerReponseModele = &tournerModele,
     .donnerReponseFausse = &tournerFaux},
    {.index = 573,
     .titre = "Trouver l'angle de la rotation",
     .pageCours = pageRotation,
     .nombreQuestions = static_cast<int>(std::size(lire573)),
     .poserEnonce = &poserLire,
     .donnerSolution = &solutionLire},
};

} // namespace

// Exposes the table to the exercise registry.
std::span<const Texercice> exercicesRotationsExperimentales() {
    return exercices;
}

} // namespace exo5ch14
