/*
 * Computes where a figure zone sits inside the statement or solution zone and applies that
 * placement. Each placer function reads the reference zone's rectangle through rectangleDe,
 * derives a left, top, width and height from it using the margin retrait, and passes them to
 * placerZone. placerZone moves and resizes the zone's paint box, then empties the zone.
 */
#include "core/exercice/placement.h"

#include "core/donneescommunes.h"
#include "core/plateforme/plateforme.h"
#include "display/zones/boitepeinture.h"
#include "display/zones/zoneaffichage.h"

namespace {

// Margin between a figure and the edges of its reference zone; it is taken once per side, hence
// the 2 * retrait in heights.
constexpr int retrait = 5;

// A missing zone or box gives an empty rectangle. Without a platform, the rectangle is the box's
// own size placed at 0,0.
Trectangle rectangleDe(TdonneesCommunes& d, const std::unique_ptr<TzoneAffichage>& zone) {
    if (!zone || zone->boite == nullptr) {
        return {};
    }
    if (d.plateforme != nullptr) {
        return d.plateforme->rectangleBoite(*zone->boite);
    }
    return {0, 0, zone->boite->largeur, zone->boite->hauteur};
}

} // namespace

void placerZone(TdonneesCommunes& d, TzoneAffichage& zone, int gauche, int haut, int largeur,
                int hauteur) {
    if (zone.boite != nullptr) {
        TboitePeinture& boite = *zone.boite;
        // The box stays hidden while it is moved, and is shown again only after its new size is
        // recorded.
        boite.visible = false;
        if (d.plateforme != nullptr) {
            d.plateforme->placerBoite(boite, {gauche, haut, largeur, hauteur});
        }
        boite.largeur = largeur;
        boite.hauteur = hauteur;
        boite.visible = true;
    }
    // Runs even when the zone has no box.
    viderZone(zone);
}

void placerFigureSolution(TdonneesCommunes& d, int largeur) {
    if (!d.zoneFigureSolution) {
        return;
    }
    const Trectangle solution = rectangleDe(d, d.zoneSolution);
    // Example: a solution zone with droite() 400, haut 100 and hauteur 60, and largeur 80, gives
    // left 315, top 105, and a size of 80 by 50.
    placerZone(d, *d.zoneFigureSolution, solution.droite() - retrait - largeur,
               solution.haut + retrait, largeur, solution.hauteur - 2 * retrait);
}

void placerFigureEnonceCarree(TdonneesCommunes& d) {
    if (!d.zoneFigure) {
        return;
    }
    const Trectangle enonce = rectangleDe(d, d.zoneEnonce);
    // Example: a statement height of 90 gives a side of 80, placed at haut + 5.
    const int cote = enonce.hauteur - 2 * retrait;
    placerZone(d, *d.zoneFigure, enonce.droite() - retrait - cote, enonce.haut + retrait, cote,
               cote);
}

void placerFigureEnonce(TdonneesCommunes& d, int largeur, int hauteur) {
    if (!d.zoneFigure) {
        return;
    }
    const Trectangle enonce = rectangleDe(d, d.zoneEnonce);
    // Anchored bottom right: the figure's bottom edge is at bas() - 5.
    placerZone(d, *d.zoneFigure, enonce.droite() - retrait - largeur,
               enonce.bas() - retrait - hauteur, largeur, hauteur);
}

void placerFigureEnonceDans(TdonneesCommunes& d, int gauche, int haut, int largeur, int hauteur) {
    if (!d.zoneFigure) {
        return;
    }
    const Trectangle enonce = rectangleDe(d, d.zoneEnonce);
    placerZone(d, *d.zoneFigure, enonce.gauche + gauche, enonce.haut + haut, largeur, hauteur);
}
