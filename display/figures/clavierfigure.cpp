#include "display/figures/clavierfigure.h"

#include "analysis/geometrie/constructions.h"
#include "display/figures/figures.h"
#include "display/figures/pointfigure.h"
#include "display/tableaux/objetdiagramme.h"
#include "display/zones/zoneaffichage.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double pixelsParPas = 4;

bool deplacableAuClavier(const TobjetZone* o) {
    return o != nullptr && o->classe == Tclasse::point && o->mobile && o->visible && !o->indefini &&
           !o->fige;
}

Tdiagramme* diagrammeDe(const TzoneAffichage& zone) {
    return dynamic_cast<Tdiagramme*>(zone.objet(zone.indexDiagramme));
}

// Le point déplaçable qui suit (sens 1) ou précède (sens −1) l'indice donné ; depuis 0, le
// premier ou le dernier ; 0 au-delà.
int voisin(const TzoneAffichage& zone, int depuis, int sens) {
    int i = depuis > 0 ? depuis : (sens > 0 ? 0 : zone.nombreObjets() + 1);
    for (i += sens; i >= 1 && i <= zone.nombreObjets(); i += sens) {
        if (deplacableAuClavier(zone.objet(i))) {
            return i;
        }
    }
    return 0;
}

// La poignée voisine du diagramme dans le sens donné ; au-delà de la dernière ou de la
// première, le clavier quitte le diagramme.
void poigneeVoisine(TzoneAffichage& zone, Tdiagramme& diagramme, int sens) {
    const int n = diagramme.nombrePoignees();
    const int courante = zone.objetClavier == zone.indexDiagramme ? diagramme.poigneeClavier : 0;
    const int voisine = courante == 0 ? (sens > 0 ? 1 : n) : courante + sens;
    diagramme.poigneeClavier = voisine >= 1 && voisine <= n ? voisine : 0;
    zone.objetClavier = diagramme.poigneeClavier != 0 ? zone.indexDiagramme : 0;
}

bool toucheDiagramme(TzoneAffichage& zone, Tdiagramme& diagramme, ToucheFigure touche) {
    if (zone.objetClavier != zone.indexDiagramme || diagramme.poigneeClavier < 1 ||
        diagramme.poigneeClavier > diagramme.nombrePoignees()) {
        zone.objetClavier = 0;
        diagramme.poigneeClavier = 0;
        return false;
    }
    const bool barres = diagramme.typeDiagramme == Tdiagramme::barres;
    if (barres && (touche == ToucheFigure::gauche || touche == ToucheFigure::droite)) {
        return false;
    }
    diagramme.pasClavier(zone,
                         touche == ToucheFigure::haut || touche == ToucheFigure::droite ? 1 : -1);
    return true;
}

// Où la souris devrait aller pour que le point fasse un pas dans le sens (sx, sy).
TpointMonde cible(const TzoneAffichage& zone, const TpointFigure& p, int sx, int sy) {
    const auto& q = p.parametres;
    const double petit = pixelsParPas / (zone.echelle > 0 ? zone.echelle : 1);
    switch (p.genre) {
    case TpointFigure::genreSurGrille:
        return {p.x + sx * (q[2] > 0 ? q[2] : petit), p.y + sy * (q[5] > 0 ? q[5] : petit)};
    case TpointFigure::genreSurSegmentHorizontal:
        return {p.x + (sx + sy) * (q[2] > 0 ? q[2] : petit), p.y};
    case TpointFigure::genreSurCercle: {
        TpointMonde centre;
        if (!positionPoint(zone, p.parents[0], centre)) {
            return {p.x, p.y};
        }
        // Le point tourne dans le sens où il suit la flèche à l'écran : celui dont la
        // tangente va du côté de la flèche. Une flèche qui pointe vers le centre ou à
        // l'opposé (le long du rayon) ne le déplace pas.
        const double tx = -(p.y - centre.y);
        const double ty = p.x - centre.x;
        const double produit = tx * sx + ty * sy;
        if (std::abs(produit) <= 1e-9 * std::hypot(tx, ty)) {
            return {p.x, p.y};
        }
        const double pas = std::max(q[2], 1.0) * (produit > 0 ? 1 : -1);
        return constructions::rotationPoint(centre, {p.x, p.y}, pas);
    }
    default: {
        const Trepere& r = zone.repere;
        const bool grille = r.visible && !r.grillePolaire && !r.grilleTriangulaire;
        return {p.x + sx * (grille && r.pasX > 0 ? r.pasX : petit),
                p.y + sy * (grille && r.pasY > 0 ? r.pasY : petit)};
    }
    }
}

} // namespace

bool toucheFigure(TzoneAffichage& zone, ToucheFigure touche) {
    if (zone.figee) {
        return false;
    }
    Tdiagramme* diagramme = diagrammeDe(zone);
    if (touche == ToucheFigure::suivant || touche == ToucheFigure::precedent) {
        const int sens = touche == ToucheFigure::suivant ? 1 : -1;
        if (diagramme != nullptr) {
            poigneeVoisine(zone, *diagramme, sens);
        } else {
            zone.objetClavier = voisin(zone, zone.objetClavier, sens);
        }
        rafraichirZone(zone);
        return zone.objetClavier != 0;
    }
    if (diagramme != nullptr) {
        return toucheDiagramme(zone, *diagramme, touche);
    }
    auto* p = dynamic_cast<TpointFigure*>(zone.objet(zone.objetClavier));
    if (!deplacableAuClavier(p)) {
        zone.objetClavier = 0;
        return false;
    }
    const int sx = touche == ToucheFigure::droite ? 1 : touche == ToucheFigure::gauche ? -1 : 0;
    const int sy = touche == ToucheFigure::haut ? 1 : touche == ToucheFigure::bas ? -1 : 0;
    const TpointMonde m = cible(zone, *p, sx, sy);
    const int saisi = zone.objetSaisi;
    zone.objetSaisi = zone.objetClavier;
    zone.sourisReelX = m.x;
    zone.sourisReelY = m.y;
    deplacerPointSaisi(zone);
    zone.objetSaisi = saisi;
    return true;
}

bool quitterClavierFigure(TzoneAffichage& zone) {
    if (Tdiagramme* diagramme = diagrammeDe(zone)) {
        diagramme->poigneeClavier = 0;
    }
    const bool choisi = zone.objetClavier != 0;
    zone.objetClavier = 0;
    return choisi;
}
