/*
 * Draws every home-screen image as vector graphics into a transparent image sized for the screen's
 * pixel ratio. imageAccueil picks the logical size from the enum value, prepares the surface and
 * an antialiased painter, then hands off to dessinerFond, dessinerBouton or dessinerPastille. The
 * background is painted in layers: gradient, clipped stripe and grid, border, title, three cards,
 * then slanted formulas. Each card is built by carte, then titreCarte, then its own figure. All
 * helpers work in logical pixels, and the image's device pixel ratio maps them to physical pixels.
 */
#include "ui/dessinsaccueil.h"

#include <QFont>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>

namespace {

// Shared palette. The first five colours also set the order of the top stripe in dessinerFond, and
// four of them give the pill colours in imageAccueil.
const QColor vertSommaire(0x5D, 0xC5, 0xAE);
const QColor orangeCours(0xFF, 0x8B, 0x23);
const QColor vertExercice(0x10, 0x91, 0x02);
const QColor azurImagiciel(0x00, 0xB2, 0xF6);
const QColor jauneIndex(0xF7, 0xD3, 0x23);
const QColor encre(0x1E, 0x3A, 0x2A);

// The size is set in pixels rather than points, so text keeps the same logical height as the
// shapes drawn around it. The serif flag switches family; it is used for the maths labels and
// formulas.
QFont police(int pixels, bool gras = false, bool italique = false, bool serif = false) {
    QFont f(serif ? QStringLiteral("Liberation Serif") : QStringLiteral("Liberation Sans"));
    f.setPixelSize(pixels);
    f.setBold(gras);
    f.setItalic(italique);
    return f;
}

// Allocates ceil(logical size × ratio) physical pixels, so a fractional result is rounded up
// rather than cut off: 673 × 1.5 = 1009.5 gives 1010. Setting the device pixel ratio afterwards
// lets painters keep using logical coordinates. The transparent fill keeps everything outside the
// drawn shapes, such as rounded corners, see-through.
QImage surface(int largeur, int hauteur, double rapport) {
    QImage image(static_cast<int>(std::ceil(largeur * rapport)),
                 static_cast<int>(std::ceil(hauteur * rapport)),
                 QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(rapport);
    image.fill(Qt::transparent);
    return image;
}

// Une carte blanche aux coins arrondis, bordée de la couleur, avec une ombre douce.
void carte(QPainter& p, const QRectF& r, const QColor& couleur) {
    // The shadow is drawn first, offset by (3, 4) and translucent, so the white card drawn next
    // hides all of it except a sliver along the lower and right edges.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 40));
    p.drawRoundedRect(r.translated(3, 4), 12, 12);
    p.setBrush(Qt::white);
    p.setPen(QPen(couleur, 3));
    p.drawRoundedRect(r, 12, 12);
    // Bandeau de couleur en haut de la carte.
    QPainterPath bandeau;
    // The band is the rounded card outline intersected with its top 26 pixels. Its top corners
    // follow the card's rounding while its lower edge stays straight. The 26 matches the text box
    // height used by titreCarte.
    bandeau.addRoundedRect(r, 12, 12);
    QPainterPath haut;
    haut.addRect(QRectF(r.left(), r.top(), r.width(), 26));
    p.setPen(Qt::NoPen);
    p.setBrush(couleur);
    // Drawn without a pen and over the card, so the band also covers the top part of the coloured
    // border.
    p.drawPath(bandeau.intersected(haut));
}

// Centres the title in the same 26-pixel strip that carte fills, in white. It only shows if carte
// has already painted the band, so it must be called after carte.
void titreCarte(QPainter& p, const QRectF& r, const QString& texte) {
    p.setPen(Qt::white);
    p.setFont(police(15, true));
    p.drawText(QRectF(r.left(), r.top(), r.width(), 26), Qt::AlignCenter, texte);
}

// Le triangle rectangle et le théorème de Pythagore.
void cartePythagore(QPainter& p, const QRectF& r) {
    carte(p, r, orangeCours);
    titreCarte(p, r, QStringLiteral("Pythagore"));
    // A is the right-angle vertex at bottom left, B lies on the same baseline to the right, and C
    // is straight above A. AB is therefore horizontal and AC vertical. The 52-pixel lift leaves
    // room for the formula line drawn from bottom − 36.
    const QPointF a(r.left() + 40, r.bottom() - 52);
    const QPointF b(r.right() - 30, r.bottom() - 52);
    const QPointF c(r.left() + 40, r.top() + 48);
    p.setBrush(QColor(0xFF, 0x8B, 0x23, 50));
    p.setPen(QPen(encre, 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolygon(QPolygonF({a, b, c}));
    // Codage de l'angle droit.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(encre, 1.5));
    // The right-angle mark is a 12-pixel square sitting inside the triangle, just right of A and
    // above the baseline.
    p.drawRect(QRectF(a.x(), a.y() - 12, 12, 12));
    p.setFont(police(15, true, true, true));
    p.setPen(encre);
    // Each label offset pushes the letter outside the triangle, next to its vertex.
    p.drawText(QPointF(a.x() - 16, a.y() + 14), QStringLiteral("A"));
    p.drawText(QPointF(b.x() + 2, b.y() + 14), QStringLiteral("B"));
    p.drawText(QPointF(c.x() - 16, c.y() + 4), QStringLiteral("C"));
    p.setFont(police(16, true, false, true));
    p.setPen(QColor(0xB8, 0x50, 0x00));
    p.drawText(QRectF(r.left(), r.bottom() - 36, r.width(), 26), Qt::AlignCenter,
               QStringLiteral("BC² = AB² + AC²"));
}

// Le repère, son quadrillage et la droite d'une fonction affine.
void carteFonction(QPainter& p, const QRectF& r) {
    carte(p, r, azurImagiciel);
    titreCarte(p, r, QStringLiteral("Fonctions affines"));
    // The grid leaves 38 pixels at the top for the title band and 44 at the bottom for the
    // formula. With a 190-wide card the grid is 154 wide, so one step (pas) is 19.25. Both
    // directions use that step, which keeps the cells square.
    const QRectF grille(r.left() + 18, r.top() + 38, r.width() - 36, r.height() - 82);
    const double pas = grille.width() / 8;
    p.setPen(QPen(QColor(0xBF, 0xE9, 0xFA), 1));
    // The ±0.5 tolerance keeps the last line from being skipped when repeated additions of pas
    // land slightly past the edge. With pas 19.25 there are 9 vertical lines. Upwards from the
    // bottom, 148 pixels fit only 8 horizontal lines, so the top row of cells is partial.
    for (double x = grille.left(); x <= grille.right() + 0.5; x += pas) {
        p.drawLine(QPointF(x, grille.top()), QPointF(x, grille.bottom()));
    }
    for (double y = grille.bottom(); y >= grille.top() - 0.5; y -= pas) {
        p.drawLine(QPointF(grille.left(), y), QPointF(grille.right(), y));
    }
    // The origin sits two steps right of and two steps above the grid's bottom-left corner. The
    // visible abscissas therefore run from −2 to 6.
    const QPointF origine(grille.left() + 2 * pas, grille.bottom() - 2 * pas);
    p.setPen(QPen(encre, 1.6));
    p.drawLine(QPointF(grille.left(), origine.y()), QPointF(grille.right(), origine.y()));
    p.drawLine(QPointF(origine.x(), grille.bottom()), QPointF(origine.x(), grille.top()));
    // y = x/2 + 1 tracée sur toute la grille.
    p.save();
    p.setClipRect(grille);
    p.setPen(QPen(QColor(0xE0, 0x20, 0x40), 3, Qt::SolidLine, Qt::RoundCap));
    // Maps an abscissa x to the pixel point of (x, x/2 + 1), subtracting because screen y grows
    // downward. The ends point(−3) = (−3, −0.5) and point(7) = (7, 4.5) both lie outside the −2…6
    // range, so clipping trims the line exactly at the grid edges.
    const auto point = [&](double x) {
        return QPointF(origine.x() + x * pas, origine.y() - (x / 2 + 1) * pas);
    };
    p.drawLine(point(-3), point(7));
    p.restore();
    p.setBrush(azurImagiciel);
    p.setPen(QPen(Qt::white, 1.5));
    // Marks the point (2, 2) of the line with a 5-pixel dot outlined in white.
    p.drawEllipse(point(2), 5, 5);
    p.setFont(police(16, true, false, true));
    p.setPen(QColor(0x00, 0x6E, 0x9A));
    p.drawText(QRectF(r.left(), r.bottom() - 36, r.width(), 26), Qt::AlignCenter,
               QStringLiteral("f(x) = 0,5 x + 1"));
}

// Le cercle, un angle inscrit et l'angle au centre qui l'intercepte.
void carteCercle(QPainter& p, const QRectF& r) {
    carte(p, r, vertExercice);
    titreCarte(p, r, QStringLiteral("Angles inscrits"));
    // The centre is horizontally centred and vertically midway between the 30-pixel title zone and
    // the 36-pixel formula zone. For a 190 × 230 card the radius is min(190, 160) / 2 − 22 = 58.
    const QPointF o(r.center().x(), r.top() + 30 + (r.height() - 66) / 2);
    const double rayon = std::min(r.width(), r.height() - 70) / 2 - 22;
    // Converts degrees to a point on the circle, subtracting the sine because screen y points
    // down. This puts 105° above the centre, and 220° and 320° below-left and below-right.
    const auto surCercle = [&](double degres) {
        const double a = degres * M_PI / 180;
        return QPointF(o.x() + rayon * std::cos(a), o.y() - rayon * std::sin(a));
    };
    // A and B lie 100° apart on the lower arc and M on the opposite arc. The inscribed angle AMB
    // and the central angle AOB therefore intercept the same arc, as the formula under the figure
    // states.
    const QPointF m = surCercle(105);
    const QPointF a = surCercle(220);
    const QPointF b = surCercle(320);
    p.setBrush(QColor(0x10, 0x91, 0x02, 30));
    p.setPen(QPen(encre, 2.5));
    p.drawEllipse(o, rayon, rayon);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0xE0, 0x20, 0x40), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // The sides of the inscribed angle are drawn solid; the sides of the central angle, drawn
    // next, are dashed.
    p.drawPolyline(QPolygonF({a, m, b}));
    p.setPen(QPen(QColor(0x00, 0x6E, 0x9A), 2, Qt::DashLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(QPolygonF({a, o, b}));
    p.setPen(Qt::NoPen);
    p.setBrush(encre);
    // The points are drawn after the lines so they sit on top of the segment ends.
    for (const QPointF& q : {m, a, b, o}) {
        p.drawEllipse(q, 3.2, 3.2);
    }
    p.setFont(police(15, true, true, true));
    p.setPen(encre);
    p.drawText(m + QPointF(-6, -8), QStringLiteral("M"));
    p.drawText(a + QPointF(-16, 12), QStringLiteral("A"));
    p.drawText(b + QPointF(4, 12), QStringLiteral("B"));
    p.drawText(o + QPointF(6, -4), QStringLiteral("O"));
    p.setFont(police(16, true, false, true));
    p.setPen(QColor(0x0B, 0x6A, 0x01));
    p.drawText(QRectF(r.left(), r.bottom() - 36, r.width(), 26), Qt::AlignCenter,
               QStringLiteral("AÔB = 2 × AM\u0302B")); // chapeau de l'angle sur le M
}

// Une formule posée de biais, comme écrite à la craie de couleur.
void formule(QPainter& p, const QPointF& ou, double angle, const QString& texte,
             const QColor& couleur, int pixels) {
    // Translating and then rotating makes the text tilt around its own starting point on the
    // baseline. restore keeps the rotation and font from leaking into later drawing.
    p.save();
    p.translate(ou);
    p.rotate(angle);
    p.setFont(police(pixels, true, true, true));
    p.setPen(couleur);
    p.drawText(QPointF(0, 0), texte);
    p.restore();
}

void dessinerFond(QPainter& p, double largeur, double hauteur) {
    const QRectF tout(0, 0, largeur, hauteur);
    QLinearGradient degrade(0, 0, 0, hauteur);
    degrade.setColorAt(0, QColor(0xFF, 0xFB, 0xEE));
    degrade.setColorAt(1, QColor(0xFD, 0xEF, 0xC4));
    p.setPen(Qt::NoPen);
    p.setBrush(degrade);
    // Inset by one pixel so that the 3-wide border drawn later, inset by 1.5, covers the edge of
    // the fill.
    p.drawRoundedRect(tout.adjusted(1, 1, -1, -1), 22, 22);

    // Les cinq couleurs des onglets en liseré du haut.
    const QColor couleurs[] = {vertSommaire, orangeCours, vertExercice, azurImagiciel, jauneIndex};
    QPainterPath cadre;
    cadre.addRoundedRect(tout.adjusted(1, 1, -1, -1), 22, 22);
    p.save();
    // Clipping to the rounded frame makes the square stripes and grid lines stop at the rounded
    // corners.
    p.setClipPath(cadre);
    const double bande = largeur / 5;
    for (int i = 0; i < 5; ++i) {
        // Each stripe is one pixel wider than its slot, so it overlaps the next one. This leaves
        // no gap at fractional edges: 673 / 5 = 134.6.
        p.fillRect(QRectF(i * bande, 0, bande + 1, 12), couleurs[i]);
    }
    // Papier quadrillé très pâle.
    p.setPen(QPen(QColor(0x5D, 0xC5, 0xAE, 45), 1));
    // The grid keeps a 20-pixel pitch. Vertical lines start below the 12-pixel stripe, and
    // horizontal lines start at 32, one pitch below the stripe.
    for (double x = 20; x < largeur; x += 20) {
        p.drawLine(QPointF(x, 12), QPointF(x, hauteur));
    }
    for (double y = 32; y < hauteur; y += 20) {
        p.drawLine(QPointF(0, y), QPointF(largeur, y));
    }
    p.restore();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(vertExercice, 3));
    // The border is drawn after restore, so it is not clipped. The 1.5 inset keeps the whole
    // 3-wide pen inside the image.
    p.drawRoundedRect(tout.adjusted(1.5, 1.5, -1.5, -1.5), 22, 22);

    // Le titre.
    p.setFont(police(62, true));
    const QString nom = QStringLiteral("calvane");
    const QFontMetricsF mesure(p.font());
    // The name is measured so that it can be centred together with the superscript, which gets 44
    // reserved pixels. A 230-wide name gives gaucheNom = (673 − 230 − 44) / 2 = 199.5.
    const double largeurNom = mesure.horizontalAdvance(nom);
    const double gaucheNom = (largeur - largeurNom - 44) / 2;
    p.setPen(QColor(0, 0, 0, 45));
    // The translucent shadow copy, offset by (3, 3), is drawn before the name so the name covers
    // it.
    p.drawText(QPointF(gaucheNom + 3, 86 + 3), nom);
    p.setPen(vertExercice);
    p.drawText(QPointF(gaucheNom, 86), nom);
    p.setFont(police(30, true));
    p.setPen(orangeCours);
    // The superscript is placed right after the measured name width. Its baselines at 60 and 48,
    // above the name's 86, raise it, and the smaller fonts shrink it.
    p.drawText(QPointF(gaucheNom + largeurNom + 6, 60), QStringLiteral("3"));
    p.setFont(police(18, true));
    p.drawText(QPointF(gaucheNom + largeurNom + 24, 48), QStringLiteral("e"));
    p.setFont(police(19, false, true, true));
    p.setPen(encre);
    p.drawText(QRectF(0, 96, largeur, 28), Qt::AlignCenter,
               QStringLiteral("Les mathématiques de la classe de 3e, jusqu'au brevet"));

    // Les trois cartes.
    const double haut = 140;
    const double hauteurCarte = 230;
    const double largeurCarte = 190;
    // Four equal gaps surround and separate the cards: (673 − 3 × 190) / 4 = 25.75.
    const double ecart = (largeur - 3 * largeurCarte) / 4;
    cartePythagore(p, QRectF(ecart, haut, largeurCarte, hauteurCarte));
    carteFonction(p, QRectF(2 * ecart + largeurCarte, haut, largeurCarte, hauteurCarte));
    carteCercle(p, QRectF(3 * ecart + 2 * largeurCarte, haut, largeurCarte, hauteurCarte));

    // Des formules de l'année.
    formule(p, QPointF(22, 76), -5, QStringLiteral("(a + b)² = a² + 2ab + b²"), orangeCours, 15);
    // Formula positions and angles are fixed logical coordinates chosen for the 673 × 486
    // background. Negative angles tilt counter-clockwise.
    formule(p, QPointF(540, 84), 4, QStringLiteral("√2 × √8 = 4"), azurImagiciel.darker(130), 16);
    formule(p, QPointF(30, 410), 2, QStringLiteral("PGCD(84\u00A0; 36) = 12"), vertExercice, 16);
    formule(p, QPointF(250, 404), -2, QStringLiteral("2x + 3 < 7  ⟺  x < 2"),
            QColor(0xC0, 0x30, 0x60), 16);
    formule(p, QPointF(478, 414), -3, QStringLiteral("cos Â = côté adj. / hyp."),
            azurImagiciel.darker(140), 14);

    // Les quatre activités sont des raccourcis posés par-dessus (imageAccueil).
}

// Une pastille d'activité (118 × 26) : sa couleur, son nom en blanc ; la pastille active est
// plus lumineuse et cerclée de sa couleur foncée.
void dessinerPastille(QPainter& p, double largeur, double hauteur, const QColor& couleur,
                      const QString& nom, bool actif) {
    // Inset by one pixel. A corner radius of half the height gives fully rounded ends.
    const QRectF r(1, 1, largeur - 2, hauteur - 2);
    const double coin = r.height() / 2;
    p.setBrush(actif ? couleur.lighter(118) : couleur);
    p.setPen(actif ? QPen(couleur.darker(170), 2) : Qt::NoPen);
    p.drawRoundedRect(r, coin, coin);
    p.setFont(police(14, true));
    // Only the active pill gets a dark copy of its name under the white text, offset by one pixel.
    if (actif) {
        p.setPen(QColor(0, 0, 0, 90));
        p.drawText(r.translated(1, 1), Qt::AlignCenter, nom);
    }
    p.setPen(Qt::white);
    p.drawText(r, Qt::AlignCenter, nom);
}

// Un bouton arrondi en relief : dégradé de sa couleur, liseré clair, texte blanc ombré ;
// l'image active est plus lumineuse et cerclée de jaune.
void dessinerBouton(QPainter& p, double largeur, double hauteur, const QColor& couleur,
                    const QString& texte, int pixels, bool actif, bool fleche) {
    // Inset by 1.5 so that even the 3-wide active border stays inside the image. The corner radius
    // of half the height minus that inset gives round ends.
    const QRectF r(1.5, 1.5, largeur - 3, hauteur - 3);
    const double coin = hauteur / 2 - 1.5;
    const QColor base = actif ? couleur.lighter(125) : couleur;
    // Lighter at the top, base colour in the middle and darker at the bottom, which gives the
    // relief.
    QLinearGradient degrade(0, 0, 0, hauteur);
    degrade.setColorAt(0, base.lighter(135));
    degrade.setColorAt(0.5, base);
    degrade.setColorAt(1, base.darker(125));
    p.setBrush(degrade);
    p.setPen(QPen(actif ? jauneIndex : base.darker(150), actif ? 3 : 1.5));
    p.drawRoundedRect(r, coin, coin);
    // Reflet en haut.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, actif ? 90 : 60));
    // The highlight covers the upper half of the button, 6 pixels in from each side. It is more
    // opaque on the active image.
    p.drawRoundedRect(QRectF(r.left() + 6, r.top() + 3, r.width() - 12, r.height() / 2 - 3),
                      coin / 2, coin / 2);
    p.setFont(police(pixels, true));
    QRectF zoneTexte = r;
    if (fleche) {
        // With an arrow, the text area ends 0.42 × height before the right edge, leaving room for
        // the arrow centred 0.34 × height from the right. For the 65-high Entrée button these are
        // 27.3 and 22.1 pixels.
        zoneTexte.setRight(r.right() - hauteur * 0.42);
    }
    p.setPen(QColor(0, 0, 0, 90));
    p.drawText(zoneTexte.translated(1, 1.5), Qt::AlignCenter, texte);
    p.setPen(Qt::white);
    p.drawText(zoneTexte, Qt::AlignCenter, texte);
    if (fleche) {
        const double cx = r.right() - hauteur * 0.34;
        const double cy = r.center().y();
        // The triangle's half-width t is 0.14 × height and its full height is 2.6 t. For 65
        // pixels, t = 9.1, so the arrow is 18.2 wide and about 23.7 high.
        const double t = hauteur * 0.14;
        p.setBrush(actif ? jauneIndex : QColor(255, 255, 255));
        p.setPen(Qt::NoPen);
        p.drawPolygon(QPolygonF(
            {QPointF(cx - t, cy - 1.3 * t), QPointF(cx + t, cy), QPointF(cx - t, cy + 1.3 * t)}));
    }
}

} // namespace

QImage imageAccueil(TimageAccueil image, double rapportPixels) {
    struct Tforme {
        int largeur, hauteur;
    };
    // Relies on the enum order: every value from CoursActif onwards is treated as a pill. A value
    // added after the pills would be drawn as one.
    const bool pastille = image >= TimageAccueil::CoursActif;
    // Logical size per image. Any value not named here falls to 83 × 30, the À propos size.
    const Tforme forme =
        image == TimageAccueil::Fond ? Tforme{673, 486}
        : pastille                   ? Tforme{118, 26}
        : image == TimageAccueil::PleinEcranActif || image == TimageAccueil::PleinEcranNonActif
            ? Tforme{110, 30}
        : image == TimageAccueil::EntreeActif || image == TimageAccueil::EntreeNonActif
            ? Tforme{129, 65}
        : image == TimageAccueil::QuitterActif || image == TimageAccueil::QuitterNonActif
            ? Tforme{79, 34}
            : Tforme{83, 30};
    QImage resultat = surface(forme.largeur, forme.hauteur, rapportPixels);
    QPainter p(&resultat);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    switch (image) {
    case TimageAccueil::Fond:
        dessinerFond(p, forme.largeur, forme.hauteur);
        break;
    case TimageAccueil::AproposActif:
    case TimageAccueil::AproposNonActif:
        dessinerBouton(p, forme.largeur, forme.hauteur, azurImagiciel, QStringLiteral("À propos"),
                       13, image == TimageAccueil::AproposActif, false);
        break;
    case TimageAccueil::QuitterActif:
    case TimageAccueil::QuitterNonActif:
        dessinerBouton(p, forme.largeur, forme.hauteur, orangeCours, QStringLiteral("Quitter"), 14,
                       image == TimageAccueil::QuitterActif, false);
        break;
    case TimageAccueil::EntreeActif:
    case TimageAccueil::EntreeNonActif:
        dessinerBouton(p, forme.largeur, forme.hauteur, vertExercice, QStringLiteral("Entrée"), 22,
                       image == TimageAccueil::EntreeActif, true);
        break;
    case TimageAccueil::PleinEcranActif:
    case TimageAccueil::PleinEcranNonActif:
        dessinerBouton(p, forme.largeur, forme.hauteur, vertSommaire.darker(125),
                       QStringLiteral("Plein écran"), 13, image == TimageAccueil::PleinEcranActif,
                       false);
        break;
    default: {
        // Les pastilles vont par deux, active puis inactive, dans l'ordre des onglets.
        const struct {
            const char* nom;
            QColor couleur;
        } activites[] = {{"Cours", orangeCours},
                         {"Exercices", vertExercice},
                         {"Imagiciels", azurImagiciel},
                         {"Index", jauneIndex.darker(115)}};
        // rang runs from 0 (CoursActif) to 7 (IndexNonActif). rang / 2 picks the activity and an
        // even rang means active. Example: ImagicielsNonActif gives rang 5, activity 2, inactive.
        const int rang = static_cast<int>(image) - static_cast<int>(TimageAccueil::CoursActif);
        dessinerPastille(p, forme.largeur, forme.hauteur, activites[rang / 2].couleur,
                         QString::fromUtf8(activites[rang / 2].nom), rang % 2 == 0);
        break;
    }
    }
    return resultat;
}
