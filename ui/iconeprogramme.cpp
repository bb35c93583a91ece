/*
 * Draws the program icon into a transparent ARGB image. Every coordinate is written on a 256-unit
 * grid, and the painter's scale maps that grid onto the requested side. The layers are painted in
 * order, each over the last: the gradient rounded square, the translucent triangle with its white
 * outline, the orange right-angle mark, then the radical stroke on top.
 */
#include "ui/iconeprogramme.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPen>

#include <algorithm>

namespace {

// Le dessin est fait sur une grille de 256 unités, ramenée au côté demandé.
constexpr double grille = 256.0;

} // namespace

QImage dessinerIconeProgramme(int cote) {
    // Clamping keeps the image at least 1×1, so a zero or negative side still gives a valid image,
    // scaled by 1/256.
    cote = std::max(cote, 1);
    QImage image(cote, cote, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter peintre(&image);
    peintre.setRenderHint(QPainter::Antialiasing);
    // Example: for side 32 the scale is 0.125, so the 240-unit square becomes 30 pixels and the
    // 16-unit outline 2 pixels.
    peintre.scale(cote / grille, cote / grille);

    // The gradient spans the same vertical range as the square (8 to 248), so the first colour
    // sits at its top edge and the second at its bottom edge.
    QLinearGradient degrade(0, 8, 0, 248);
    degrade.setColorAt(0, QColor(0x2E, 0x6F, 0xBF));
    degrade.setColorAt(1, QColor(0x1B, 0x3F, 0x73));
    peintre.setPen(Qt::NoPen);
    peintre.setBrush(degrade);
    peintre.drawRoundedRect(QRectF(8, 8, 240, 240), 48, 48);

    // Le triangle rectangle, sommet de l'angle droit en bas à gauche.
    const QPointF angleDroit(58, 206);
    const QPointF triangle[] = {angleDroit, QPointF(206, 206), QPointF(58, 70)};
    peintre.setBrush(QColor(255, 255, 255, 70));
    peintre.setPen(QPen(Qt::white, 16, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    peintre.drawPolygon(triangle, 3);
    peintre.setBrush(Qt::NoBrush);
    peintre.setPen(QPen(QColor(0xFF, 0x8C, 0x1A), 10, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    // The corner of the mark is 34 units from the right angle on both axes: 92−58 and 206−172.
    peintre.drawPolyline(QPolygonF{QPointF(66, 172), QPointF(92, 172), QPointF(92, 198)});

    // Le radical, au-dessus de l'hypoténuse.
    QPainterPath radical;
    radical.moveTo(132, 94);
    radical.lineTo(148, 86);
    radical.lineTo(166, 128);
    radical.lineTo(190, 42);
    radical.lineTo(230, 42);
    peintre.setPen(QPen(QColor(0xFF, 0xD8, 0x3A), 14, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    peintre.drawPath(radical);
    return image;
}
