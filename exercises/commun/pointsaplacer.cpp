/*
 * Checks and fills a table of places for dragged points. premierePlaceLibre reads the current
 * coordinates of each named point and then scans the places in order for one that no point
 * matches. placerSurLesPlaces and placerUnPointAcote write coordinates through placerPoint. Any
 * point may fill any place, and one point fills every place that coincides with it.
 */
#include "exercises/commun/pointsaplacer.h"

#include "analysis/nombres/arithmetique.h"
#include "display/figures/figures.h"
#include "display/zones/zoneaffichage.h"

#include <algorithm>
#include <cstddef>

namespace {

bool memePlace(const PlaceCible& a, const PlaceCible& b) {
    // Each coordinate is compared on its own with presqueEgaux; this is not a distance test.
    return nombres::presqueEgaux(a.x, b.x) && nombres::presqueEgaux(a.y, b.y);
}

PlaceCible positionDe(const TzoneAffichage& zone, const std::string& nom) {
    return {abscisseObjet(zone, nom), ordonneeObjet(zone, nom)};
}

// Vrai quand une autre place de la table est au même endroit que la place k.
bool placeEnDouble(const PointsAPlacer& p, std::size_t k) {
    for (std::size_t j = 0; j < p.places.size(); ++j) {
        if (j != k && memePlace(p.places[j], p.places[k])) {
            return true;
        }
    }
    return false;
}

} // namespace

int premierePlaceLibre(const TzoneAffichage& zone, const PointsAPlacer& p) {
    // Positions are read once before the scan, so every place is compared against the same
    // snapshot.
    std::vector<PlaceCible> positions;
    positions.reserve(p.points.size());
    for (const std::string& nom : p.points) {
        positions.push_back(positionDe(zone, nom));
    }
    for (std::size_t k = 0; k < p.places.size(); ++k) {
        const bool occupee =
            std::any_of(positions.begin(), positions.end(), [&](const PlaceCible& position) {
                return memePlace(position, p.places[k]);
            });
        if (!occupee) {
            // The rank is 1-based so that 0 can mean that every place is filled. For example, with
            // places A, B and C and points sitting on A and C, the result is 2.
            return static_cast<int>(k) + 1;
        }
    }
    return 0;
}

void placerSurLesPlaces(TzoneAffichage& zone, const PointsAPlacer& p) {
    // Extra points stay where they are, and extra places are left unused.
    const std::size_t n = std::min(p.points.size(), p.places.size());
    for (std::size_t k = 0; k < n; ++k) {
        placerPoint(zone, p.points[k], p.places[k].x, p.places[k].y);
    }
}

void placerUnPointAcote(TzoneAffichage& zone, const PointsAPlacer& p, double dx, double dy) {
    placerSurLesPlaces(zone, p);
    const std::size_t n = std::min(p.points.size(), p.places.size());
    for (std::size_t k = 0; k < n; ++k) {
        // A place shared with another entry is skipped, because the point on the twin place would
        // still fill it. For example, with places (1,2), (1,2) and (3,4), only the third point is
        // moved.
        if (!placeEnDouble(p, k)) {
            placerPoint(zone, p.points[k], p.places[k].x + dx, p.places[k].y + dy);
            // Only one point is moved.
            return;
        }
    }
}
