#include "exercises/ch10/figuresch10.h"

#include "analysis/nombres/ecriturenombre.h"
#include "core/donneescommunes.h"
#include "core/exercice/placement.h"
#include "display/couleur.h"
#include "display/figures/figures.h"
#include "display/figures/marquesfigure.h"
#include "display/tableaux/objettableau.h"
#include "display/zones/zoneaffichage.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

namespace exo5ch10 {

namespace {

using namespace couleurs;

std::string lettre(std::string_view lettres, int i) {
    return std::string(1, lettres.size() > static_cast<std::size_t>(i) ? lettres[i] : '?');
}

struct Position {
    double x;
    double y;
};

// Décalage d'étiquette (en largeurs de caractère et hauteurs de ligne) qui écarte le nom
// du point dans la direction qui va du centre vers lui.
Position decalageVers(Position centre, Position p) {
    const double ux = p.x - centre.x;
    const double uy = p.y - centre.y;
    const double n = std::hypot(ux, uy);
    if (n < 1e-9) {
        return {-1.6, -0.5};
    }
    return {-0.5 + 1.3 * ux / n, -0.5 - 1.1 * uy / n};
}

void pointFixe(TzoneAffichage& z, const std::string& nom, Position p, Position centre) {
    const Position dec = decalageVers(centre, p);
    pointEtiquete(z, nom, noir, p.x, p.y, dec.x, dec.y);
    rendreFixe(z, nom);
}

// Les trois nombres d'une ligne du tableau, séparés par « \ ».
std::string ligneTableau(const double (&valeurs)[3]) {
    std::string texte;
    for (double v : valeurs) {
        if (!texte.empty()) {
            texte += '\\';
        }
        texte += nombres::texteReelVirgule(v);
    }
    return texte;
}

} // namespace

void figureThales(TdonneesCommunes& d, const FigureThales& f) {
    if (!d.zoneFigure) {
        return;
    }
    placerFigureEnonceCarree(d);
    TzoneAffichage& z = *d.zoneFigure;
    const double k = f.k;
    Position s{0, -4}, c{4, -3}, dd{2, 1.5};
    if (k < 0) {
        // Les deux triangles doivent tenir dans la vue : le plus grand a ses sommets à 4,3
        // unités de S au plus.
        const double m = std::max(1.0, -k);
        s = {0, 0};
        c = {4 / m, -1.6 / m};
        dd = {1.6 / m, 4 / m};
    }
    const Position a{s.x + k * (c.x - s.x), s.y + k * (c.y - s.y)};
    const Position b{s.x + k * (dd.x - s.x), s.y + k * (dd.y - s.y)};
    // Triangles emboîtés : les noms s'écartent du centre du grand triangle ; triangles
    // opposés : du sommet commun, sauf lui qui se met sur la bissectrice de l'angle libre
    // entre [SC] et [SB] (direction de C moins direction de D).
    const double nc = std::hypot(c.x - s.x, c.y - s.y), nd = std::hypot(dd.x - s.x, dd.y - s.y);
    const Position libre{(c.x - s.x) / nc - (dd.x - s.x) / nd,
                         (c.y - s.y) / nc - (dd.y - s.y) / nd};
    const Position centre = k > 0 ? Position{(s.x + c.x + dd.x) / 3, (s.y + c.y + dd.y) / 3}
                                  : Position{s.x - libre.x, s.y - libre.y};
    const std::string nS = lettre(f.lettres, 0), nA = lettre(f.lettres, 1),
                      nB = lettre(f.lettres, 2), nC = lettre(f.lettres, 3),
                      nD = lettre(f.lettres, 4);
    pointFixe(z, nS, s, centre);
    pointFixe(z, nC, c, k > 0 ? centre : s);
    pointFixe(z, nD, dd, k > 0 ? centre : s);
    const Position decA = decalageVers(k > 0 ? Position{c.x, c.y + 3} : s, a);
    const Position decB = decalageVers(k > 0 ? Position{dd.x + 3, dd.y} : s, b);
    pointSurDroite(z, nA, nS, nC, k, decA.x, decA.y, noir);
    pointSurDroite(z, nB, nS, nD, k, decB.x, decB.y, noir);
    if (k > 0) {
        // Triangles emboîtés : A et B sont sur les côtés [SC] et [SD] ; leur nom s'écarte de
        // son côté perpendiculairement, hors du triangle, pour que [SA] ou [SB] ne le barre pas.
        const auto horsDuCote = [&](const std::string& nom, Position bout, Position autre) {
            const double ux = bout.x - s.x, uy = bout.y - s.y;
            double nx = -uy, ny = ux;
            if (nx * (autre.x - s.x) + ny * (autre.y - s.y) > 0) {
                nx = -nx;
                ny = -ny;
            }
            ecarterEtiquette(z, nom, nx, ny, 3);
        };
        horsDuCote(nA, c, dd);
        horsDuCote(nB, dd, c);
    }
    segment(z, nA, nC, noir, 1, 1);
    segment(z, nB, nD, noir, 1, 1);
    if (k > 0) {
        // Triangles emboîtés : [AC] et [BD] ne passent pas par S ; les côtés [SA] et [SB]
        // complètent les deux triangles.
        segment(z, nS, nA, noir, 1, 1);
        segment(z, nS, nB, noir, 1, 1);
    }
    segment(z, nA, nB, bleu, 1, 1);
    segment(z, nC, nD, bleu, 1, 1);
}

void figurePointsAlignes(TdonneesCommunes& d, double positionB) {
    if (!d.zoneFigure) {
        return;
    }
    placerFigureEnonce(d, 300, 60);
    TzoneAffichage& z = *d.zoneFigure;
    z.echelle = 25;
    pointEtiquete(z, "A", noir, -5, 0, -0.5, -1.4);
    pointEtiquete(z, "C", noir, 5, 0, -0.5, -1.4);
    pointEtiquete(z, "B", bleu, -5 + 10 * positionB, 0, -0.5, -1.4);
    segment(z, "A", "C", noir, 1, 1);
}

void tableauProportionnalite(TdonneesCommunes& d, const TableauDeuxLignes& t) {
    if (!d.zoneEnonce) {
        return;
    }
    tableauRegulier(*d.zoneEnonce, "tableau", 2, 2, 4, 3, 8, 1.5);
    remplirTableau(*d.zoneEnonce, "tableau", ligneTableau(t.haut) + "\\" + ligneTableau(t.bas));
}

void figureTrapeze(TdonneesCommunes& d) {
    if (!d.zoneFigure) {
        return;
    }
    placerFigureEnonceCarree(d);
    TzoneAffichage& z = *d.zoneFigure;
    constexpr double echelle = 7;
    constexpr double dx = -8 / echelle;
    constexpr double dy = 6 / echelle;
    pointEtiquete(z, "O", noir, dx, dy, 0.3, 0.1);
    pointEtiquete(z, "A", noir, dx - 20 / echelle, dy, -1.6, -0.5);
    pointEtiquete(z, "B", noir, dx, dy + 15 / echelle, -0.5, -1.4);
    pointEtiquete(z, "C", noir, dx + 36 / echelle, dy, 0.6, -0.5);
    pointEtiquete(z, "D", noir, dx, dy - 27 / echelle, -0.5, 0.3);
    for (const char* nom : {"O", "A", "B", "C", "D"}) {
        rendreFixe(z, nom);
    }
    segment(z, "A", "B", noir, 1, 1);
    segment(z, "B", "C", noir, 1, 1);
    segment(z, "C", "D", noir, 1, 1);
    segment(z, "D", "A", noir, 1, 1);
    segment(z, "A", "C", bleu, 1, 1);
    segment(z, "B", "D", bleu, 1, 1);
    angleDroit(z, "droit", "O", "C", "B", 0.35, noir, 0);
}

} // namespace exo5ch10
