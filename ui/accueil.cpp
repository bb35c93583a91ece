/*
 * Builds the home screen in zoneAccueil and updates it as the pointer moves. A constant table
 * holds, for each button, its image names, its position in text units and its sensitive rectangle
 * in pixels. preparerAccueil fills the zone from that table, boutonAccueilSous hit-tests it, and
 * survolerAccueil and effacerSurvolsAccueil swap active and inactive images. Hover state lives
 * either in a TdonneesCommunes flag reached through a member pointer or, for buttons without a
 * flag, in whether the active image is visible. Because the hover functions find images by name,
 * they act on what preparerAccueil placed in the zone.
 */
#include "ui/accueil.h"

#include "core/controles/imagefenetre.h"
#include "core/donneescommunes.h"
#include "display/zones/zoneaffichage.h"

#include <QImage>

namespace {

// The three member pointers are null together for the five buttons whose images come from
// raccourcis. The images named by actif and inactif are read only when survol is set.
struct TboutonPlace {
    TboutonAccueil bouton;
    // Drapeau de survol de l'enregistrement ; nul pour « Plein écran » et les pastilles, dont
    // le survol est leur image active visible.
    bool TdonneesCommunes::*survol;
    TimageFenetre* TdonneesCommunes::*actif;
    TimageFenetre* TdonneesCommunes::*inactif;
    const char* nomActif;
    const char* nomInactif;
    double colonne;
    double ligne;
    // Rectangle sensible, bornes exclues.
    int gauche, haut, droite, bas;
};

// Les pastilles sont posées en bas du fond, au-dessus d'« Entrée » : 118 × 26 pixels, 132
// pixels de l'une à l'autre, la première en (138, 456) dans la zone.
constexpr TboutonPlace pastille(TboutonAccueil bouton, int rang, const char* actif,
                                const char* inactif) {
    // For example, rank 2 gives gauche = 138 + 264 = 402: column 50.25, line about 25.33, and a
    // sensitive rectangle from 402 to 520 across and 456 to 482 down.
    const int gauche = 138 + 132 * rang;
    return {bouton,       nullptr,    nullptr, nullptr, actif,        inactif,
            gauche / 8.0, 456 / 18.0, gauche,  456,     gauche + 118, 482};
}

// Order matters here. boutonAccueilSous returns the first rectangle that matches, and
// preparerAccueil counts ranks in this order, so entries from rank premierRaccourci on take their
// images from raccourcis two at a time.
constexpr TboutonPlace boutons[] = {
    {TboutonAccueil::APropos, &TdonneesCommunes::survolApropos, &TdonneesCommunes::AproposActif,
     &TdonneesCommunes::AproposNonActif, "A_propos_actif", "A_propos_inactif", 3.5, 29.5, 28, 531,
     111, 561},
    {TboutonAccueil::Quitter, &TdonneesCommunes::survolQuitter, &TdonneesCommunes::QuitterActif,
     &TdonneesCommunes::QuitterNonActif, "Quitter_actif", "Quitter_inactif", 87.5, 29.5556, 700,
     532, 779, 566},
    {TboutonAccueil::Entree, &TdonneesCommunes::survolEntree, &TdonneesCommunes::EntreeActif,
     &TdonneesCommunes::EntreeNonActif, "Entree_actif", "Entree_inactif", 41.375, 27.1111, 331, 488,
     460, 553},
    {TboutonAccueil::PleinEcran, nullptr, nullptr, nullptr, "Plein_ecran_actif",
     "Plein_ecran_inactif", 70, 29.5, 560, 531, 670, 561},
    pastille(TboutonAccueil::Cours, 0, "Cours_actif", "Cours_inactif"),
    pastille(TboutonAccueil::Exercices, 1, "Exercices_actif", "Exercices_inactif"),
    pastille(TboutonAccueil::Imagiciels, 2, "Imagiciels_actif", "Imagiciels_inactif"),
    pastille(TboutonAccueil::Index, 3, "Index_actif", "Index_inactif"),
};

// Le premier bouton dont les images viennent de `raccourcis`.
constexpr int premierRaccourci = 3;
// Width of the background image in pixels, used to centre it in the zone.
constexpr int largeurFond = 673;

const QImage* imageDe(const TimageFenetre* image) {
    return image != nullptr ? image->image : nullptr;
}

bool survole(const TdonneesCommunes& d, const TboutonPlace& b) {
    if (b.survol != nullptr) {
        // Without a flag, the button counts as hovered when its active image exists in the zone
        // (index above 0) and is visible.
        return d.*b.survol;
    }
    const int i = indiceObjet(*d.zoneAccueil, b.nomActif);
    return i > 0 && d.zoneAccueil->objet(i)->visible;
}

void basculer(TdonneesCommunes& d, const TboutonPlace& b, bool survole) {
    if (b.survol != nullptr) {
        // The flag and the two images are updated together so that both views of the hover stay in
        // step.
        d.*b.survol = survole;
    }
    TzoneAffichage& zone = *d.zoneAccueil;
    if (survole) {
        montrerObjet(zone, b.nomActif);
        cacherObjet(zone, b.nomInactif);
    } else {
        cacherObjet(zone, b.nomActif);
        montrerObjet(zone, b.nomInactif);
    }
}

} // namespace

void preparerAccueil(TdonneesCommunes& d, std::span<const QImage> raccourcis) {
    if (d.zoneAccueil == nullptr) {
        return;
    }
    TzoneAffichage& zone = *d.zoneAccueil;
    // The zone is rebuilt from empty, so calling this again replaces the previous images rather
    // than stacking them.
    viderZone(zone);
    zone.marge = 0;
    // The background is centred horizontally; for a zone 790 pixels wide, (790 − 673) / 2 / 8 =
    // 7.3125 columns.
    ajouterImageInterne(zone, "fond_accueil", imageDe(d.fondAccueil),
                        (zone.largeur - largeurFond) / 2.0 / 8, 1);
    int rang = 0;
    for (const TboutonPlace& b : boutons) {
        const QImage* actif = nullptr;
        const QImage* inactif = nullptr;
        if (b.survol != nullptr) {
            actif = imageDe(d.*b.actif);
            inactif = imageDe(d.*b.inactif);
        } else {
            // Rank 3 (Plein écran) takes raccourcis[0] and [1], rank 4 (Cours) takes [2] and [3],
            // and so on up to rank 7 (Index) with [8] and [9]. An index past the end of the span
            // leaves that image null.
            const std::size_t i = 2 * static_cast<std::size_t>(rang - premierRaccourci);
            actif = i < raccourcis.size() ? &raccourcis[i] : nullptr;
            inactif = i + 1 < raccourcis.size() ? &raccourcis[i + 1] : nullptr;
        }
        ajouterImageInterne(zone, b.nomActif, actif, b.colonne, b.ligne);
        // The active image is hidden as soon as it is added, and the flag is reset below, so every
        // button starts out inactive.
        cacherObjet(zone, b.nomActif);
        ajouterImageInterne(zone, b.nomInactif, inactif, b.colonne, b.ligne);
        if (b.survol != nullptr) {
            d.*b.survol = false;
        }
        ++rang;
    }
}

TboutonAccueil boutonAccueilSous(int x, int y) {
    for (const TboutonPlace& b : boutons) {
        // The comparisons are strict, so a point on an edge is outside; for example, x = 28 misses
        // À propos.
        if (b.gauche < x && x < b.droite && b.haut < y && y < b.bas) {
            return b.bouton;
        }
    }
    return TboutonAccueil::Aucun;
}

TsurvolAccueil survolerAccueil(TdonneesCommunes& d, int x, int y) {
    if (d.zoneAccueil == nullptr) {
        return TsurvolAccueil::Aucun;
    }
    const TboutonAccueil sous = boutonAccueilSous(x, y);
    // When no button is under the point, no entry matches Aucun and control falls through to the
    // leaving branch.
    for (const TboutonPlace& b : boutons) {
        if (b.bouton == sous) {
            // If the button is already lit, nothing changes, and Aucun leaves the pointer shape
            // alone.
            if (survole(d, b)) {
                return TsurvolAccueil::Aucun;
            }
            // Un mouvement rapide passe d'un bouton à l'autre : l'ancien s'éteint.
            effacerSurvolsAccueil(d);
            basculer(d, b, true);
            return TsurvolAccueil::Main;
        }
    }
    // Hors des boutons : le premier survol trouvé est effacé.
    for (const TboutonPlace& b : boutons) {
        // Entering a button first clears every other hover, so at most one is normally on and
        // stopping at the first one found is enough.
        if (survole(d, b)) {
            basculer(d, b, false);
            return TsurvolAccueil::Defaut;
        }
    }
    return TsurvolAccueil::Aucun;
}

void effacerSurvolsAccueil(TdonneesCommunes& d) {
    if (d.zoneAccueil == nullptr) {
        return;
    }
    for (const TboutonPlace& b : boutons) {
        if (survole(d, b)) {
            basculer(d, b, false);
        }
    }
}
