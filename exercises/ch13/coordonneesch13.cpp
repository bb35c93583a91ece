#include "exercises/ch13/coordonneesch13.h"

#include "core/donneescommunes.h"
#include "core/exercice/enonce.h"
#include "core/exercice/soumission.h"
#include "display/couleur.h"
#include "display/figures/figures.h"
#include "display/zones/zoneaffichage.h"
#include "exercises/commun/placementsattendus.h"
#include "exercises/commun/repereoij.h"

#include <algorithm>
#include <cmath>

namespace exo5ch13 {

namespace {

std::int64_t entier(double v) {
    return std::isfinite(v) ? static_cast<std::int64_t>(std::llround(std::clamp(v, -1e9, 1e9))) : 0;
}

std::int64_t racineEntiere(std::int64_t n) {
    auto r = static_cast<std::int64_t>(std::llround(std::sqrt(static_cast<double>(n))));
    while (r > 0 && r * r > n) {
        --r;
    }
    while ((r + 1) * (r + 1) <= n) {
        ++r;
    }
    return r;
}

// Le repère des figures du chapitre : de −8 à 8, pour que les points placés de −7 à 7
// gardent leur nom dans la figure.
constexpr double etendueRepere = 16;

} // namespace

TzoneAffichage* repereDuChapitre(TdonneesCommunes& d, bool efface) {
    TzoneAffichage* z = repereOIJ(d, etendueRepere);
    if (z != nullptr && efface) {
        z->repere.sansAxes = true;
        cacherObjet(*z, "O");
        cacherObjet(*z, "I");
        cacherObjet(*z, "J");
    }
    return z;
}

void pointAPlacer(TzoneAffichage& z, const char* nom, int x, int y) {
    pointSurGrille(z, nom, couleurs::bleu, x, y, -7, 7, 1, -7, 7, 1, -0.5, 0.3);
}

void placeCachee(TzoneAffichage& z, const std::string& nom, int x, int y) {
    pointCache(z, nom + "0", couleurs::noir, x, y);
    cacherObjet(z, nom + "0");
}

PointEntier pointEntier(const TzoneAffichage& z, std::string_view nom) {
    return {entier(abscisseObjet(z, nom)), entier(ordonneeObjet(z, nom))};
}

PlacementsAttendus placesCachees(std::initializer_list<const char*> noms) {
    PlacementsAttendus p;
    p.pasNoeuds = 1;
    for (const char* nom : noms) {
        p.places.push_back({nom, std::string(nom) + "0"});
    }
    return p;
}

Tverdict jugerPointsPuisChamps(TdonneesCommunes& d, std::initializer_list<const char*> noms,
                               int n) {
    const PlacementsAttendus p = placesCachees(noms);
    const Tverdict figure = jugerPlacements(d, p, [&p](TdonneesCommunes& dd, std::size_t k) {
        const std::string& nom = p.places[k].point;
        ajouterMessage(dd, messageMalPlace(nom));
        ajouterMessage(dd, lectureFigure(*dd.zoneFigure, nom));
    });
    return figure == Tverdict::exact ? jugerChamps(d, n) : figure;
}

std::string lectureFigure(const TzoneAffichage& z, std::string_view nom) {
    return "On a sur cette figure " + std::string(nom) + texteCoordonnees(pointEntier(z, nom)) +
           ".";
}

std::string texteCoordonnees(PointEntier p) {
    return "(" + std::to_string(p.x) + " ; " + std::to_string(p.y) + ")";
}

std::string moins(std::int64_t n) {
    return n < 0 ? "-(" + std::to_string(n) + ")" : "- " + std::to_string(n);
}

std::string carreEcrit(std::int64_t n) {
    return n < 0 ? "(" + std::to_string(n) + ")²" : std::to_string(n) + "²";
}

std::string racineEcrite(std::int64_t n) {
    const std::int64_t r = racineEntiere(std::max<std::int64_t>(n, 0));
    const std::string racine = "$4" + std::to_string(n) + "$4";
    return r * r == n ? racine + " = " + std::to_string(r) : racine;
}

std::string racineAttendue(std::int64_t n) {
    const std::int64_t r = racineEntiere(std::max<std::int64_t>(n, 0));
    return r * r == n ? std::to_string(r) : "rac(" + std::to_string(n) + ")";
}

TriangleRectangle examinerTriangle(PointEntier a, PointEntier b, PointEntier c) {
    TriangleRectangle t;
    const std::int64_t abx = b.x - a.x, aby = b.y - a.y;
    const std::int64_t acx = c.x - a.x, acy = c.y - a.y;
    const std::int64_t bcx = c.x - b.x, bcy = c.y - b.y;
    if (abx * acy - aby * acx == 0) {
        t.refus = "Les points A, B et C ne forment pas un triangle.";
        return t;
    }
    t.ab2 = abx * abx + aby * aby;
    t.ac2 = acx * acx + acy * acy;
    t.bc2 = bcx * bcx + bcy * bcy;
    if (t.bc2 != t.ab2 + t.ac2) {
        t.refus = "Le triangle ABC n'est pas rectangle en A.";
    } else if (t.ab2 == t.ac2) {
        t.refus = "Le triangle ABC est isocèle en A.";
    } else if (abx == 0 || aby == 0) {
        t.refus = "(AB) et (AC) sont parallèles aux axes de coordonnées.";
    }
    return t;
}

} // namespace exo5ch13
