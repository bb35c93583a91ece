/*
 * Computes figure constructions as free functions of point coordinates. A degenerate case
 * (near-zero length, near-zero determinant, no common point) returns std::nullopt instead of a
 * NaN. Angles come in and go out in degrees and are converted with the degres factor. Line–circle
 * and circle–circle intersection both reduce to a line at signed distance m from a circle's
 * centre, solved by the shared helper pointCommun.
 */
#include "analysis/geometrie/constructions.h"

#include <cmath>
#include <numbers>

namespace constructions {

namespace {

// Radians-to-degrees factor, about 57.2958: multiplying by it gives degrees, and dividing by it
// gives radians.
constexpr double degres = 180.0 / std::numbers::pi;

// Le point commun à un cercle (c, r) et à une droite de normale unitaire n et de direction
// d, à la distance signée m du centre : c − m·n + √(r² − m²)·d. Une droite tangente à 1e-6
// près donne le point de contact ; plus loin, rien.
std::optional<TpointMonde> pointCommun(TpointMonde c, double r, double m, TpointMonde n,
                                       TpointMonde d) {
    double reste = r * r - m * m;
    // Written as !(>=) so a NaN is rejected too; a negative value no lower than −1e-6 counts as
    // tangency.
    if (!(reste >= -1e-6)) {
        return std::nullopt;
    }
    if (reste < 0) {
        // Example: r = 1 and m = 1.0000001 give reste ≈ −2e-7, which is clamped to 0, so s = 0 and
        // the result is the contact point c − m·n.
        reste = 0;
    }
    const double s = std::sqrt(reste);
    // Only the + root is taken, so the returned point is the one farther along d.
    return TpointMonde{c.x - m * n.x + s * d.x, c.y - m * n.y + s * d.y};
}

} // namespace

double distance(TpointMonde a, TpointMonde b) {
    return std::hypot(b.x - a.x, b.y - a.y);
}

TpointMonde pointSurDroite(TpointMonde a, TpointMonde b, double t) {
    return {a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)};
}

TpointMonde pointAffine(TpointMonde a, TpointMonde b, TpointMonde c, double u, double v) {
    return {a.x + u * (b.x - a.x) + v * (c.x - a.x), a.y + u * (b.y - a.y) + v * (c.y - a.y)};
}

TpointMonde rotationPoint(TpointMonde o, TpointMonde m, double angle) {
    const double a = angle / degres;
    const double c = std::cos(a);
    const double s = std::sin(a);
    // Rotation matrix applied to m − o. Example: o = (0,0), m = (1,0), angle 90 gives (0,1) up to
    // rounding.
    return {o.x + (m.x - o.x) * c - (m.y - o.y) * s, o.y + (m.y - o.y) * c + (m.x - o.x) * s};
}

double arcCosDegres(double c) {
    if (c < 0) {
        // arccos(−c) = 180 − arccos(c), so the code below only handles c ≥ 0.
        return 180.0 - arcCosDegres(-c);
    }
    // Values at 1, or slightly above it from rounding, give 0 before √(1 − c²) could become
    // negative.
    if (1 - c < 1e-10) {
        return 0;
    }
    if (c < 0.7) {
        // arccos c = 90 − atan(c/√(1−c²)). Example: c = 0.5 gives 90 − 30 = 60.
        return 90.0 - std::atan(c / std::sqrt(1 - c * c)) * degres;
    }
    // Near 1 the angle is taken as atan(tan θ), with tan θ = √(1/c² − 1).
    return std::atan(std::sqrt(1 / (c * c) - 1)) * degres;
}

std::optional<double> angleOriente(TpointMonde u, TpointMonde v) {
    const double nu = std::hypot(u.x, u.y);
    const double nv = std::hypot(v.x, v.y);
    if (nu < 1e-10 || nv < 1e-10) {
        return std::nullopt;
    }
    const double a = arcCosDegres((u.x * v.x + u.y * v.y) / (nu * nv));
    // The sign comes from the cross product. Example: u = (1,0), v = (0,−1) give a cosine of 0, so
    // 90, and a cross product of −1, so −90.
    return u.x * v.y - u.y * v.x < 0 ? -a : a;
}

std::optional<double> angleOriente360(TpointMonde u, TpointMonde v) {
    auto a = angleOriente(u, v);
    // A negative angle is shifted by 360 (−90 becomes 270); nullopt passes through unchanged.
    if (a && *a < 0) {
        *a += 360;
    }
    return a;
}

std::optional<TpointMonde> directionUnitaire(TpointMonde a, TpointMonde b, double seuil) {
    const double n = distance(a, b);
    if (!(n >= seuil)) {
        return std::nullopt;
    }
    return TpointMonde{(b.x - a.x) / n, (b.y - a.y) / n};
}

std::optional<TpointMonde> reportLongueur(TpointMonde c, TpointMonde d, TpointMonde a,
                                          TpointMonde b) {
    const double cd = distance(c, d);
    if (!(cd >= 1e-10)) {
        return std::nullopt;
    }
    // With t = ab/cd, the point c + t(d − c) lies at distance ab from c.
    return pointSurDroite(c, d, distance(a, b) / cd);
}

std::optional<TpointMonde> intersectionDroites(TpointMonde p1, TpointMonde d1, TpointMonde p2,
                                               TpointMonde d2) {
    // Chaque droite s'écrit a x + b y + c = 0 avec (a, b) = (dy, −dx).
    const double a1 = d1.y;
    const double b1 = -d1.x;
    const double c1 = -(a1 * p1.x + b1 * p1.y);
    const double a2 = d2.y;
    const double b2 = -d2.x;
    const double c2 = -(a2 * p2.x + b2 * p2.y);
    // This equals d1.x·d2.y − d1.y·d2.x, which is near 0 for parallel directions. The 1e-6
    // threshold is absolute, so it depends on the lengths of d1 and d2.
    const double determinant = a1 * b2 - a2 * b1;
    if (!(std::abs(determinant) >= 1e-6)) {
        return std::nullopt;
    }
    return TpointMonde{(b1 * c2 - b2 * c1) / determinant, (a2 * c1 - a1 * c2) / determinant};
}

TpointMonde symetriqueDroite(TpointMonde p, TpointMonde d, TpointMonde m) {
    // t is the projection of m − p on d, h is the foot of the perpendicular, and 2h − m is the
    // mirror image; d must be unit for h to be the foot.
    const double t = (m.x - p.x) * d.x + (m.y - p.y) * d.y;
    const TpointMonde h{p.x + t * d.x, p.y + t * d.y};
    return {2 * h.x - m.x, 2 * h.y - m.y};
}

std::optional<TpointMonde> intersectionDroiteCercle(TpointMonde p, TpointMonde d, TpointMonde c,
                                                    double r) {
    // Droite n·P + k = 0 de normale unitaire n = (dy, −dx).
    const TpointMonde n{d.y, -d.x};
    const double k = -(n.x * p.x + n.y * p.y);
    // n·c + k is the signed distance from the centre to the line when d is unit.
    return pointCommun(c, r, n.x * c.x + n.y * c.y + k, n, d);
}

std::optional<TpointMonde> intersectionCercles(TpointMonde c1, double r1, TpointMonde c2,
                                               double r2) {
    const double l = distance(c1, c2);
    if (!(l >= 1e-6)) {
        return std::nullopt;
    }
    // Axe radical 2(c2 − c1)·P = |c2|² − r2² − |c1|² + r1², de normale n de c1 vers c2 et de
    // direction n tournée de +90 degrés.
    const TpointMonde n{(c2.x - c1.x) / l, (c2.y - c1.y) / l};
    const double second = c2.x * c2.x + c2.y * c2.y - r2 * r2 - c1.x * c1.x - c1.y * c1.y + r1 * r1;
    // k = −second/(2l) rewrites the axis as n·P + k = 0. Example: c1 = (0,0), c2 = (1,0), r1 = r2
    // = 1 give k = −0.5, m = −0.5 and s ≈ 0.866, so the point is (0.5, 0.866), left of c1→c2.
    const double k = -second / (2 * l);
    return pointCommun(c1, r1, n.x * c1.x + n.y * c1.y + k, n, {-n.y, n.x});
}

bool cerclesSecants(TpointMonde c1, double r1, TpointMonde c2, double r2) {
    const double l = distance(c1, c2);
    // Strict bounds with a 1e-6 margin exclude both tangencies.
    return l > std::abs(r1 - r2) + 1e-6 && l < r1 + r2 - 1e-6;
}

std::optional<TpointMonde> centreCercleInscrit(TpointMonde a, TpointMonde b, TpointMonde c) {
    const double ab = distance(a, b);
    const double bc = distance(b, c);
    const double ca = distance(c, a);
    const double perimetre = ab + bc + ca;
    if (!(perimetre >= 1e-10)) {
        return std::nullopt;
    }
    // Each vertex is weighted by the length of the opposite side. Example: a = (0,0), b = (4,0), c
    // = (0,3) give weights 5, 3, 4 and perimeter 12, so the centre is (1,1).
    return TpointMonde{(bc * a.x + ca * b.x + ab * c.x) / perimetre,
                       (bc * a.y + ca * b.y + ab * c.y) / perimetre};
}

} // namespace constructions
