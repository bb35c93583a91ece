/*
 * Lays out, draws and edits the statistics diagram of a zone, as bars or as a pie.
 * `calculerGeometrie` turns `valeurs` and the zone size into legend, bar and limit positions. It
 * runs before every paint, every mouse event and every keyboard step, so hit tests and drawing
 * always follow the current values and size. A press picks a handle with `poigneeSous`. Moves and
 * the release go through `tirer`, which turns the pointer into a bar height or a limit angle.
 * `poserBarre` or `poserLimite` then bounds that value, stores it and recomputes the geometry.
 * `diagramme` builds the object from text and records it in `indexDiagramme`, which
 * `sourisDiagramme` uses to route events.
 */
#include "display/tableaux/objetdiagramme.h"

#include "analysis/texte/texteutf8.h"
#include "display/couleur.h"
#include "display/tableaux/decoupage.h"
#include "display/texte/canevas.h"
#include "display/texte/textemarque.h"
#include "display/zones/boitepeinture.h"
#include "display/zones/pixel.h"
#include "display/zones/zoneaffichage.h"

#include <QPainter>
#include <QPoint>
#include <QRectF>
#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

namespace {

using namespace couleurs;

// Distance (en pixels, sur chaque axe) sous laquelle la souris saisit une poignée.
constexpr double portee = 7;
// Plus petit secteur qu'un glisser laisse, et marge d'accrochage d'une limite, en degrés.
constexpr long long secteurMinimal = 5;
// A limit dragged up to 3 degrees beyond its allowed range is clamped onto the bound instead of
// being refused.
constexpr long long accrochage = 3;

// Arrondi au plus proche, égalité vers le pair, dans une plage bornée : une donnée démesurée
// ne déborde jamais un entier.
int arrondi(double v) {
    // A value is unequal to itself only when it is NaN, which gives 0 here. The clamp keeps the
    // cast to int defined.
    if (!(v == v)) {
        return 0;
    }
    return static_cast<int>(std::nearbyint(std::clamp(v, -1.0e6, 1.0e6)));
}

double radians(double degres) {
    return degres * std::numbers::pi / 180.0;
}

// Somme des valeurs 1..k, sans débordement quelles que soient les valeurs posées.
long long somme(const std::array<int, Tdiagramme::categoriesMaximum>& valeurs, int k) {
    // With valeurs {90, 120, 150}, somme(valeurs, 2) is 210, the angle of limit 2.
    long long s = 0;
    for (int i = 0; i < k; ++i) {
        s += valeurs[static_cast<std::size_t>(i)];
    }
    return s;
}

void curseur(TzoneAffichage& zone, Tcurseur forme) {
    // The cursor callback is optional: with no box or no callback nothing happens.
    if (zone.boite != nullptr && zone.boite->changerCurseur) {
        zone.boite->changerCurseur(forme);
    }
}

void poigneeBleue(Tcanevas& c, double x, double y) {
    // A 5 × 5 square around the rounded point. The empty brush restored at the end keeps later
    // shapes unfilled.
    const int px = enPixel(x);
    const int py = enPixel(y);
    c.definirCrayon(bleu, 1);
    c.definirPinceau(bleu);
    c.rectangle(px - 2, py - 2, px + 3, py + 3);
    c.pinceauVide();
}

} // namespace

Tdiagramme::Tdiagramme() : TobjetZone(genreDiagramme, Tclasse::diagramme) {}

void Tdiagramme::calculerGeometrie(int largeur, int hauteur) {
    // Clamped first because n indexes the fixed arrays below.
    nbCategories = std::clamp(nbCategories, 1, categoriesMaximum);
    const int n = nbCategories;
    const double w = largeur;
    const double h = hauteur;
    for (int k = 0; k < categoriesMaximum; ++k) {
        const auto i = static_cast<std::size_t>(k);
        // From four categories on, the legend has two columns: even k on the left, odd k from half
        // the width, rows 25 px apart. Otherwise it is one column, and slots past the third share
        // its row, but only used slots are drawn.
        if (n >= 4) {
            xLegende[i] = k % 2 == 0 ? 5 : w / 2 + 2.5;
            yLegende[i] = 5 + 25 * (k / 2);
        } else {
            xLegende[i] = 5;
            yLegende[i] = 5 + 25 * std::min(k, 2);
        }
    }
    // The bottom of the last used legend box, which is 20 px high. With n = 3, yLegende[2] = 55
    // and basLegende = 75.
    const double basLegende = yLegende[static_cast<std::size_t>(n - 1)] + 20;
    total = static_cast<int>(std::clamp<long long>(somme(valeurs, n), -1000000000, 1000000000));

    xAxe = 20;
    yBase = h - 10;
    // Pixels per unit, so that 20 units fit between the base and 25 px under the legend. With h =
    // 300 and basLegende = 75: yBase = 290 and unite = 190 / 20 = 9.5. A small zone can make it
    // zero or negative, and dragging a bar is then refused.
    unite = (yBase - basLegende - 25) / hauteurMaximale;
    // Bars are spaced evenly, with n + 1 gaps from the axis to the right edge. For w = 400 and n =
    // 3: pas = 95 and the bars sit at 115, 210 and 305.
    const double pas = (w - xAxe) / (n + 1);
    for (int k = 0; k < n; ++k) {
        const auto i = static_cast<std::size_t>(k);
        xBarre[i] = xAxe + (k + 1) * pas;
        // Only the drawn height is bounded to 0..20. The stored value is left as it is.
        yBarre[i] = yBase - unite * std::clamp(valeurs[i], 0, hauteurMaximale);
    }

    xCentre = w / 2;
    // The pie is centred in the space under the legend and keeps 15 px free at the bottom.
    yCentre = (h + basLegende) / 2;
    rayon = std::max(0.0, h - yCentre - 15);
    // Les limites affichées : une valeur négative ne recule pas, le cumul reste dans 0..360.
    double angle = 0;
    // There are n + 1 limits: limit 0 at 0° and limit n at the running total. fmod maps 360 onto
    // 0, so a full turn gives the same point as limit 0. The sine is subtracted because screen y
    // grows downward, which makes angles run counterclockwise from 3 o'clock. Values {90, 120,
    // 150} give limits at 0, 90, 210 and 360 degrees.
    for (int k = 0; k <= n; ++k) {
        const auto i = static_cast<std::size_t>(k);
        if (k > 0) {
            angle = std::min(360.0, angle + std::max(0, valeurs[i - 1]));
        }
        const double a = radians(std::fmod(angle, 360.0));
        xLimite[i] = xCentre + rayon * std::cos(a);
        yLimite[i] = yCentre - rayon * std::sin(a);
    }
}

int Tdiagramme::poigneeSous(double x, double y) const {
    // The hit test is a square of side 2 × portee, not a circle. When handles overlap, the lowest
    // index wins.
    const auto proche = [x, y](double px, double py) {
        return std::abs(x - px) < portee && std::abs(y - py) < portee;
    };
    if (typeDiagramme == barres) {
        for (int k = 1; k <= nbCategories; ++k) {
            const auto i = static_cast<std::size_t>(k - 1);
            if (proche(xBarre[i], yBarre[i])) {
                return k;
            }
        }
    } else {
        // Only the inner limits 1..n − 1 are handles. Limits 0 and n stay fixed.
        for (int k = 1; k < nbCategories; ++k) {
            const auto i = static_cast<std::size_t>(k);
            if (proche(xLimite[i], yLimite[i])) {
                return k;
            }
        }
    }
    return 0;
}

bool Tdiagramme::tirer(TzoneAffichage& zone, int x, int y) {
    if (typeDiagramme == barres) {
        // The height is the distance above the base divided by `unite`. With yBase = 290, unite =
        // 9.5 and y = 195, the height is 10.
        return unite > 0 && poserBarre(zone, poignee, arrondi((yBase - y) / unite));
    }
    const double dx = x - xCentre;
    const double dy = yCentre - y;
    if (dx == 0 && dy == 0) {
        return false;
    }
    // atan2 returns −180..180 with y flipped to point up. Adding 360 to negatives gives 0..360.
    double degres = std::atan2(dy, dx) * 180.0 / std::numbers::pi;
    if (degres < 0) {
        degres += 360;
    }
    return poserLimite(zone, poignee, arrondi(degres));
}

bool Tdiagramme::poserBarre(TzoneAffichage& zone, int k, long long v) {
    if (typeDiagramme != barres || k < 1 || k > nbCategories || !(unite > 0)) {
        return false;
    }
    // The value is bounded to 0..20 before narrowing. An unchanged value returns false, so callers
    // skip the repaint.
    const int borne = static_cast<int>(std::clamp<long long>(v, 0, hauteurMaximale));
    int& valeur = valeurs[static_cast<std::size_t>(k - 1)];
    if (borne == valeur) {
        return false;
    }
    valeur = borne;
    calculerGeometrie(zone.largeur, zone.hauteur);
    return true;
}

bool Tdiagramme::poserLimite(TzoneAffichage& zone, int k, long long g) {
    if (typeDiagramme != secteurs || k < 1 || k >= nbCategories) {
        return false;
    }
    // Limit k moves between the previous limit plus 5° and the next limit minus 5°. For the last
    // inner limit, the upper bound is 360 − 5. With {90, 120, 150} and k = 1: bas = 5 and haut =
    // 205. A target of 207 is clamped to 205, while 209 is refused.
    const long long bas = (k == 1 ? 0 : somme(valeurs, k - 1)) + secteurMinimal;
    const long long haut =
        k + 1 == nbCategories ? 360 - secteurMinimal : somme(valeurs, k + 1) - secteurMinimal;
    if (bas > haut || g < bas - accrochage || g > haut + accrochage) {
        return false;
    }
    g = std::clamp(g, bas, haut);
    // d degrees pass from sector k + 1 to sector k, so the total is unchanged. A target of 100
    // gives d = 10 and {100, 110, 150}.
    const long long d = g - somme(valeurs, k);
    const long long gauche = valeurs[static_cast<std::size_t>(k - 1)] + d;
    const long long droite = valeurs[static_cast<std::size_t>(k)] - d;
    if (d == 0 || std::abs(gauche) > 360 || std::abs(droite) > 360) {
        return false;
    }
    valeurs[static_cast<std::size_t>(k - 1)] = static_cast<int>(gauche);
    valeurs[static_cast<std::size_t>(k)] = static_cast<int>(droite);
    calculerGeometrie(zone.largeur, zone.hauteur);
    return true;
}

int Tdiagramme::nombrePoignees() const {
    // Uses a clamped copy of the count, since this const method cannot fix nbCategories itself.
    if (fige || !visible || indefini) {
        return 0;
    }
    const int n = std::clamp(nbCategories, 1, categoriesMaximum);
    return typeDiagramme == barres ? n : n - 1;
}

bool Tdiagramme::pasClavier(TzoneAffichage& zone, int sens) {
    const int k = poigneeClavier;
    if (k < 1 || k > nombrePoignees()) {
        return false;
    }
    // The geometry is refreshed first because poserBarre refuses when `unite` is not positive, and
    // `unite` depends on the zone size.
    calculerGeometrie(zone.largeur, zone.hauteur);
    // Une barre part de la hauteur qu'elle montre, bornée à 0..20 même si l'exercice a posé
    // une valeur hors de ces bornes ; une limite part de la somme des secteurs qui la précèdent.
    const bool change =
        typeDiagramme == barres
            ? poserBarre(zone, k,
                         std::clamp(valeurs[static_cast<std::size_t>(k - 1)], 0, hauteurMaximale) +
                             static_cast<long long>(sens))
            : poserLimite(zone, k, somme(valeurs, k) + sens);
    if (change) {
        rafraichirZone(zone);
    }
    return change;
}

void Tdiagramme::pixelLimite(int k, int& x, int& y) const {
    const auto i = static_cast<std::size_t>(k);
    x = enPixel(xCentre) + enPixel(xLimite[i] - xCentre);
    y = enPixel(yCentre) + enPixel(yLimite[i] - yCentre);
}

bool Tdiagramme::positionClavier(const TzoneAffichage&, int& x, int& y) const {
    const int k = poigneeClavier;
    if (k < 1 || k > nombrePoignees()) {
        return false;
    }
    if (typeDiagramme == barres) {
        // A bar's handle is the centre of its top edge.
        x = enPixel(xBarre[static_cast<std::size_t>(k - 1)]);
        y = enPixel(yBarre[static_cast<std::size_t>(k - 1)]);
    } else {
        pixelLimite(k, x, y);
    }
    return true;
}

void Tdiagramme::choisirCurseur(TzoneAffichage& zone, int x, int y) const {
    if (poigneeSous(x, y) == 0) {
        curseur(zone, Tcurseur::defaut);
    } else {
        curseur(zone, typeDiagramme == barres ? Tcurseur::redimensionVertical : Tcurseur::croix);
    }
}

void Tdiagramme::souris(TzoneAffichage& zone, int x, int y, int action) {
    if (!visible || fige || indefini) {
        return;
    }
    // The geometry is recomputed first, so hit tests use the current zone size and values.
    calculerGeometrie(zone.largeur, zone.hauteur);
    switch (action) {
    // Press: holds the handle under the pointer, or 0 when there is none.
    case 1:
        poignee = poigneeSous(x, y);
        choisirCurseur(zone, x, y);
        break;
    case 2:
        // Release: applies a last drag, then drops the handle.
        if (poignee != 0 && tirer(zone, x, y)) {
            rafraichirZone(zone);
        }
        poignee = 0;
        choisirCurseur(zone, x, y);
        break;
    case 3:
        // Move: drags while a handle is held, otherwise only updates the hover cursor.
        if (poignee != 0) {
            if (tirer(zone, x, y)) {
                rafraichirZone(zone);
            }
        } else {
            choisirCurseur(zone, x, y);
        }
        break;
    default:
        break;
    }
}

void Tdiagramme::peindre(Tcanevas& c, TzoneAffichage& zone) {
    calculerGeometrie(zone.largeur, zone.hauteur);
    const int n = nbCategories;
    for (int k = 0; k < n; ++k) {
        const auto i = static_cast<std::size_t>(k);
        const int x = enPixel(xLegende[i]);
        const int y = enPixel(yLegende[i]);
        // La case de la légende tient l'angle d'un secteur : elle s'élargit pour un angle à
        // trois chiffres, qui est centré dedans, hors de son bord arrondi.
        std::string angle;
        int largeurAngle = 0;
        int largeurCase = 33;
        if (typeDiagramme == secteurs) {
            angle = std::to_string(valeurs[i]) + "\u00b0";
            c.definirNomPolice("Times New Roman");
            c.definirTaillePolice(11);
            c.definirStyle(false, false, false);
            largeurAngle = largeurTexteSimple(c, angle);
            // The box is at least 33 px wide and keeps 7 px free on each side of the angle text.
            largeurCase = std::max(largeurCase, largeurAngle + 14);
        }
        c.definirCrayon(noir, 1);
        c.definirPinceau(couleurs[i]);
        c.rectangleArrondi(x, y, x + largeurCase, y + 20, 16);
        c.pinceauVide();
        dessinerTextePixel(c, libelles[i], x + largeurCase + 5, y + 2);
        if (typeDiagramme == secteurs) {
            dessinerTextePixel(c, angle, x + (largeurCase - largeurAngle) / 2, y + 2);
        }
    }

    if (typeDiagramme == barres) {
        const int gauche = enPixel(xAxe);
        const int droite = zone.largeur - 5;
        const auto yGraduation = [this](int i) { return enPixel(yBase - i * unite); };
        // Light lines mark each unit. Darker lines every five units are drawn over them.
        c.definirCrayon(0xE0E0E0, 1);
        for (int i = 1; i <= hauteurMaximale; ++i) {
            c.ligne(gauche, yGraduation(i), droite, yGraduation(i));
        }
        c.definirCrayon(0x808080, 1);
        for (int i = 5; i <= hauteurMaximale; i += 5) {
            c.ligne(gauche, yGraduation(i), droite, yGraduation(i));
        }
        const int base = enPixel(yBase);
        const int sommet = enPixel(yBase - hauteurMaximale * unite);
        c.definirCrayon(noir, 1);
        c.ligne(gauche, base, droite, base);
        c.ligne(gauche, sommet - 5, gauche, base);
        dessinerTextePixel(c, titre, gauche + 2, sommet - 18);
        for (int i = 5; i <= hauteurMaximale; i += 5) {
            // Labels 5, 10, 15 and 20. The one-digit label sits 10 px left of the axis, the others
            // 17 px.
            dessinerTextePixel(c, std::to_string(i), gauche - (i == 5 ? 10 : 17),
                               yGraduation(i) - 7);
        }
        for (int k = 0; k < n; ++k) {
            const auto i = static_cast<std::size_t>(k);
            const int x = enPixel(xBarre[i]);
            c.definirCrayon(noir, 1);
            c.definirPinceau(couleurs[i]);
            // Each bar is 16 px wide, centred on xBarre, from its top down to the base.
            c.rectangle(x - 8, enPixel(yBarre[i]), x + 8, base);
            c.pinceauVide();
            if (!fige) {
                poigneeBleue(c, xBarre[i], yBarre[i]);
            }
        }
        return;
    }

    const int cx = enPixel(xCentre);
    const int cy = enPixel(yCentre);
    const int r = enPixel(rayon);
    // When the radius rounds below one pixel, the filled sectors are skipped but the lines and the
    // outline are still drawn.
    if (r >= 1) {
        QPainter& p = c.peintre();
        const QRectF disque(cx - r, cy - r, 2 * r, 2 * r);
        double debut = 0;
        for (int k = 0; k < n; ++k) {
            const auto i = static_cast<std::size_t>(k);
            // Negative values add nothing and the total stops at 360, so extra sectors come out
            // empty, as the limits do.
            const double fin = std::min(360.0, debut + std::max(0, valeurs[i]));
            if (fin > debut) {
                p.setPen(Qt::NoPen);
                p.setBrush(QColor(QRgb(0xFF000000u | couleurs[i])));
                // Qt counts pie angles in sixteenths of a degree, counterclockwise from 3 o'clock,
                // the same convention as the limits.
                p.drawPie(disque, arrondi(debut * 16), arrondi((fin - debut) * 16));
                p.setBrush(Qt::NoBrush);
            }
            debut = fin;
        }
    }
    // Les limites sont posées depuis le centre arrondi au pixel, pour que deux limites de même
    // angle (0 et 360 degrés) tombent sur le même rayon.
    const auto limite = [this](int k) {
        QPoint p;
        pixelLimite(k, p.rx(), p.ry());
        return p;
    };
    c.definirCrayon(noir, 1);
    for (int k = 0; k <= n; ++k) {
        c.ligne(cx, cy, limite(k).x(), limite(k).y());
    }
    c.pinceauVide();
    // The +1 makes up for cadreTrait taking one pixel off, which gives the same 2r box as the
    // filled disc.
    c.ellipse(cx - r, cy - r, cx + r + 1, cy + r + 1);
    if (!fige) {
        for (int k = 1; k < n; ++k) {
            poigneeBleue(c, limite(k).x(), limite(k).y());
        }
    }
}

int diagramme(TzoneAffichage& zone, int categories, std::string_view valeurs,
              std::string_view libelles, int type, bool fige) {
    // A zone holds at most one diagram. A non-null object at indexDiagramme refuses the call.
    if (categories < 1 || categories > Tdiagramme::categoriesMaximum ||
        (type != Tdiagramme::barres && type != Tdiagramme::secteurs) ||
        zone.objet(zone.indexDiagramme) != nullptr) {
        return 0;
    }
    auto d = std::make_unique<Tdiagramme>();
    d->nbCategories = categories;
    d->typeDiagramme = type;
    d->fige = fige;
    const std::vector<double> lues = lireReels(valeurs, categories);
    int cumul = 0;
    for (int k = 0; k < categories; ++k) {
        int& v = d->valeurs[static_cast<std::size_t>(k)];
        // Values are read as reals and rounded to the nearest integer.
        const int lue = arrondi(lues[static_cast<std::size_t>(k)]);
        if (type == Tdiagramme::barres) {
            v = std::clamp(lue, 0, Tdiagramme::hauteurMaximale);
        } else {
            // Chaque secteur reste dans ce que les précédents laissent des 360 degrés.
            v = k + 1 == categories ? 360 - cumul : std::clamp(lue, 0, 360 - cumul);
            cumul += v;
        }
    }
    // Labels are cut to 40 characters. The last piece becomes the title only when there are more
    // pieces than categories.
    const std::vector<std::string_view> morceaux = decouper(libelles, '\\');
    for (std::size_t k = 0; k < static_cast<std::size_t>(categories) && k < morceaux.size(); ++k) {
        d->libelles[k] = texteutf8::couper(morceaux[k], Tdiagramme::longueurLibelle);
    }
    if (morceaux.size() > static_cast<std::size_t>(categories)) {
        d->titre = texteutf8::couper(morceaux.back(), Tdiagramme::longueurLibelle);
    }
    d->calculerGeometrie(zone.largeur, zone.hauteur);
    const int indice = ajouterObjet(zone, "Diagramme", std::move(d));
    // When ajouterObjet refuses the object it returns 0, and indexDiagramme is left unchanged.
    if (indice != 0) {
        zone.indexDiagramme = indice;
    }
    return indice;
}

void sourisDiagramme(TzoneAffichage& zone, int x, int y, int action) {
    // Does nothing when the index does not point to a diagram.
    if (auto* d = dynamic_cast<Tdiagramme*>(zone.objet(zone.indexDiagramme))) {
        d->souris(zone, x, y, action);
    }
}
