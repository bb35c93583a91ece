/*
 * Draws the number-set diagram, reads back where each number was dragged and judges it.
 * figureEnsembles builds nested rectangles for the reals, decimals and integers, plus a vertical
 * frontier for the irrationals. It also creates one draggable point per number in a column left of
 * the reals. jugerEnsembles maps each point's coordinates through ensembleSous, which refuses
 * points near any border, and compares the result with each number's set from nombresAClasser. The
 * model and wrong answers move the points named n1, n2… to fixed places inside the chosen sets.
 */
#include "exercises/ch04/ensemblesch04.h"

#include "core/donneescommunes.h"
#include "core/exercice/enonce.h"
#include "core/exercice/placement.h"
#include "core/exercice/verdicts.h"
#include "display/couleur.h"
#include "display/figures/figures.h"
#include "display/zones/zoneaffichage.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

namespace exo5ch04 {

namespace {

using namespace couleurs;

struct Rectangle {
    double gauche, bas, droite, haut;
};

// Les régions, en unités de la figure (33 pixels par unité, x de -10 à 10 ; la figure laisse
// à sa gauche la place du bouton du cours) : les réels, la frontière verticale des
// irrationnels, les décimaux et les entiers. Les points sont rangés au départ dans la
// colonne x = -8,6, hors des réels.
constexpr Rectangle reels{-6.6, -2.9, 9.8, 2.9};
// x of the vertical line splitting the reals: points to its right are irrational. The decimals'
// rectangle (right edge 3.4) lies wholly to its left.
constexpr double frontiere = 5.0;
constexpr Rectangle decimaux{-5.0, -2.3, 3.4, 2.0};
constexpr Rectangle entiers{-3.4, -1.7, 1.8, 1.3};
// Smallest distance, in figure units (about 5 pixels at 33 per unit), that a point must keep from
// every border for its set to be read.
constexpr double ecartFrontiere = 0.15;
// Two units left of the reals' left edge at -6.6, so a point never moved is read as outside the
// reals and judged unclear.
constexpr double colonneDepart = -8.6;

bool dedans(const Rectangle& r, double x, double y) {
    // Strict bounds: a point lying exactly on an edge counts as outside.
    return x > r.gauche && x < r.droite && y > r.bas && y < r.haut;
}

// Distance du point au bord du rectangle (dedans ou dehors).
double distanceBord(const Rectangle& r, double x, double y) {
    if (dedans(r, x, y)) {
        // Inside: the distance to the nearest of the four sides. For example (-1, 0) in the
        // integers gives min(2.4, 2.8, 1.7, 1.3) = 1.3.
        return std::min({x - r.gauche, r.droite - x, y - r.bas, r.haut - y});
    }
    // Outside: dx and dy are the gaps to the rectangle's span on each axis, 0 when within it, so
    // hypot gives the distance to the nearest edge or corner.
    const double dx = std::max({r.gauche - x, 0.0, x - r.droite});
    const double dy = std::max({r.bas - y, 0.0, y - r.haut});
    return std::hypot(dx, dy);
}

// Les places de la réponse modèle, dans chaque ensemble, loin des frontières.
struct Place {
    double x, y;
};
constexpr std::array<Place, 4> placesEntiers{
    {{-2.8, 0.5}, {-0.9, 0.5}, {-2.8, -0.9}, {-0.9, -0.9}}};
constexpr std::array<Place, 4> placesDecimaux{{{-4.6, 0.5}, {-4.6, -1.0}, {2.2, 0.5}, {2.2, -1.0}}};
constexpr std::array<Place, 4> placesRationnels{
    {{-6.2, 0.5}, {-6.2, -1.0}, {3.8, 0.5}, {3.8, -1.0}}};
constexpr std::array<Place, 4> placesIrrationnels{
    {{5.6, 1.3}, {5.6, -0.2}, {5.6, -1.6}, {7.8, 1.3}}};

// The irrationals case breaks out of the switch to the final return, which also serves any other
// value.
const std::array<Place, 4>& placesDe(Ensemble e) {
    switch (e) {
    case Ensemble::entiers:
        return placesEntiers;
    case Ensemble::decimaux:
        return placesDecimaux;
    case Ensemble::rationnels:
        return placesRationnels;
    case Ensemble::irrationnels:
        break;
    }
    return placesIrrationnels;
}

std::string nomPoint(std::size_t i) {
    return "n" + std::to_string(i + 1);
}

// Chaque nombre à une place de son ensemble (dans l'ordre des places), ou, pour le nombre de
// rang `faux`, dans un autre ensemble.
void placerNombres(TdonneesCommunes& d, std::size_t faux) {
    if (!d.zoneFigure) {
        return;
    }
    const auto nombres = nombresAClasser(d);
    // Places already used in each set, indexed by the enum's value; the array of 4 needs that
    // value to be 0 to 3.
    std::array<std::size_t, 4> pris{};
    for (std::size_t i = 0; i < nombres.size(); ++i) {
        Ensemble e = nombres[i].ensemble;
        if (i == faux) {
            // The wrong number goes to the integers if it is irrational and to the irrationals
            // otherwise, so it always lands outside its own set.
            e = e == Ensemble::irrationnels ? Ensemble::entiers : Ensemble::irrationnels;
        }
        const auto k = static_cast<std::size_t>(e);
        // The modulo makes a fifth number of the same set reuse that set's first place.
        const Place p = placesDe(e)[pris[k]++ % 4];
        placerPoint(*d.zoneFigure, nomPoint(i), p.x, p.y);
    }
}

// Le message d'un nombre placé dans l'ensemble e qui n'est pas le sien.
const char* pasDans(Ensemble e) {
    switch (e) {
    case Ensemble::irrationnels:
        return "n'est pas un nombre irrationnel.";
    case Ensemble::rationnels:
        return "n'est pas un nombre rationnel non décimal.";
    case Ensemble::decimaux:
        return "n'est pas un nombre décimal non entier.";
    case Ensemble::entiers:
        break;
    }
    return "n'est pas un nombre entier.";
}

// The four corners, named nom1 to nom4 anticlockwise from bottom-left, are created and hidden
// first, because the polygon is given by their names joined with spaces.
void rectangle(TzoneAffichage& z, const std::string& nom, const Rectangle& r, Tcouleur couleur) {
    const std::string coins[] = {nom + "1", nom + "2", nom + "3", nom + "4"};
    pointCache(z, coins[0], couleur, r.gauche, r.bas);
    pointCache(z, coins[1], couleur, r.droite, r.bas);
    pointCache(z, coins[2], couleur, r.droite, r.haut);
    pointCache(z, coins[3], couleur, r.gauche, r.haut);
    for (const std::string& c : coins) {
        cacherObjet(z, c);
    }
    polygone(z, nom, coins[0] + " " + coins[1] + " " + coins[2] + " " + coins[3], couleur);
}

// Le nom d'un ensemble écrit dans la figure, sans point.
void nomEnsemble(TzoneAffichage& z, const std::string& nom, const char* texte, double x, double y,
                 Tcouleur couleur) {
    point(z, nom, texte, x, y, 0, 0, couleur, 1);
}

} // namespace

std::optional<Ensemble> ensembleSous(double x, double y) {
    // Every doubtful position yields nothing. That covers non-finite coordinates, points outside
    // the reals, and points within ecartFrontiere of the reals' edge, of the frontier line, or of
    // either inner rectangle's edge, from inside or outside.
    if (!std::isfinite(x) || !std::isfinite(y) || !dedans(reels, x, y) ||
        distanceBord(reels, x, y) < ecartFrontiere || std::abs(x - frontiere) < ecartFrontiere ||
        distanceBord(decimaux, x, y) < ecartFrontiere ||
        distanceBord(entiers, x, y) < ecartFrontiere) {
        return std::nullopt;
    }
    if (x > frontiere) {
        return Ensemble::irrationnels;
    }
    // Integers are tested before decimals because their rectangle lies inside the decimals' one.
    // So (-1, 0) reads as integers, while (-4.6, 0.5), 1.2 left of the integers, reads as
    // decimals.
    if (dedans(entiers, x, y)) {
        return Ensemble::entiers;
    }
    if (dedans(decimaux, x, y)) {
        return Ensemble::decimaux;
    }
    return Ensemble::rationnels;
}

void figureEnsembles(TdonneesCommunes& d) {
    placerFigureEnonce(d, 660, 205);
    if (!d.zoneFigure) {
        return;
    }
    TzoneAffichage& z = *d.zoneFigure;
    z.echelle = 33;
    // The origin is at the zone's centre, so figure coordinates are symmetric about 0.
    z.origineX = z.largeur / 2.0;
    z.origineY = z.hauteur / 2.0;
    bornesZone(z);
    rectangle(z, "R", reels, noir);
    pointCache(z, "F1", noir, frontiere, reels.bas);
    pointCache(z, "F2", noir, frontiere, reels.haut);
    cacherObjet(z, "F1");
    cacherObjet(z, "F2");
    segment(z, "F1", "F2", noir, 1, 2);
    rectangle(z, "D", decimaux, vert);
    rectangle(z, "Z", entiers, rouge);
    nomEnsemble(z, "tQ", "Nombres rationnels", reels.gauche + 0.1, reels.haut - 0.15, noir);
    nomEnsemble(z, "tI", "Nombres irrationnels", frontiere + 0.2, reels.haut - 0.15, noir);
    nomEnsemble(z, "tD", "Nombres décimaux", decimaux.gauche + 0.1, decimaux.haut - 0.15, vert);
    nomEnsemble(z, "tZ", "Nombres entiers", entiers.gauche + 0.1, entiers.haut - 0.15, rouge);
    const auto nombres = nombresAClasser(d);
    for (std::size_t i = 0; i < nombres.size(); ++i) {
        const std::string nom = nomPoint(i);
        // Points are stacked 0.95 unit apart from y = 2.8 downward: the sixth, i = 5, sits at y =
        // -1.95.
        pointDeplacable(z, nom, bleu, colonneDepart, 2.8 - 0.95 * static_cast<double>(i));
        changerEtiquette(z, nom, nombres[i].etiquette);
        decalerEtiquette(z, nom, 0.25, 0.45);
    }
}

Tverdict jugerEnsembles(TdonneesCommunes& d) {
    if (!d.zoneFigure) {
        return Tverdict::illisible;
    }
    const TzoneAffichage& z = *d.zoneFigure;
    const auto nombres = nombresAClasser(d);
    // Room for 8 numbers; any further number is neither read nor compared.
    std::array<Ensemble, 8> places{};
    for (std::size_t i = 0; i < nombres.size() && i < places.size(); ++i) {
        const std::string nom = nomPoint(i);
        const std::optional<Ensemble> e =
            ensembleSous(abscisseObjet(z, nom), ordonneeObjet(z, nom));
        // A single unclear point ends judging before any set is compared: the answer is marked
        // incorrect, the number is named, and the verdict is illisible.
        if (!e) {
            verdictIncorrect(d);
            ajouterMessage(d, std::string("La position du point associé au nombre ") +
                                  nombres[i].etiquette + " n'est pas claire.");
            return Tverdict::illisible;
        }
        places[i] = *e;
    }
    // Only the first number found in a wrong set is reported, with the message for the set it was
    // put in.
    for (std::size_t i = 0; i < nombres.size() && i < places.size(); ++i) {
        if (places[i] != nombres[i].ensemble) {
            ajouterMessage(d, std::string("Le nombre ") + nombres[i].etiquette + " " +
                                  pasDans(places[i]));
            return Tverdict::faux;
        }
    }
    // Points are made fixed only once every number sits in its own set.
    for (std::size_t i = 0; i < nombres.size(); ++i) {
        rendreFixe(*d.zoneFigure, nomPoint(i));
    }
    return Tverdict::exact;
}

void solutionEnsembles(TdonneesCommunes& d) {
    if (d.solutionDemandee) {
        ensemblesModele(d);
    }
    const auto nombres = nombresAClasser(d);
    for (std::size_t i = 0; i < nombres.size(); ++i) {
        const double colonne = i < 3 ? 14 : 58;
        const double ligne = 2.5 + 1.8 * static_cast<double>(i % 3);
        ajouterTexteSolution(d, nombres[i].justification, colonne, ligne);
    }
}

void ensemblesModele(TdonneesCommunes& d) {
    // size_t(-1) matches no rank, so every number goes to its own set.
    placerNombres(d, static_cast<std::size_t>(-1));
}

void ensemblesFaux(TdonneesCommunes& d) {
    placerNombres(d, 0);
}

} // namespace exo5ch04
