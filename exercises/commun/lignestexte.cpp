#include "exercises/commun/lignestexte.h"

#include "core/donneescommunes.h"
#include "core/exercice/enonce.h"
#include "display/zones/objetcadre.h"
#include "display/zones/objettexte.h"
#include "display/zones/zoneaffichage.h"

#include <QRect>

#include <algorithm>
#include <cmath>

namespace {

// Ce qui distingue les deux zones : la colonne de leurs lignes (celle de ajouterLigneEnonce,
// celle de ajouterLigneSolution), l'écart entre le numéro de ligne et le haut du texte en
// lignes (l'énoncé écrit une demi-ligne plus haut) et la première ligne d'une zone vide.
struct GenreZone {
    double colonne;
    double demiLigne;
    double premiere;
    void (*ajouter)(TdonneesCommunes&, std::string_view, double);
};

constexpr GenreZone zoneEnonce{2, 0.5, 2, &ajouterLigneEnonce};
constexpr GenreZone zoneSolution{14, 0, 2.5, &ajouterLigneSolution};

constexpr double pixelsParLigne = 18;

// Au dixième de ligne supérieur, pour des numéros de ligne comme l'auteur les écrit ; un
// millième de marge pour qu'un calcul juste ne passe pas au dixième suivant.
double dixiemeSuperieur(double v) {
    return std::ceil(v * 10 - 1e-3) / 10;
}

// La dernière ligne du genre de la zone : un texte écrit à sa colonne (les étiquettes des
// champs et les aides sont ailleurs).
Ttexte* derniereLigne(TzoneAffichage& zone, const GenreZone& g, int& indice) {
    const double x = (g.colonne + zone.marge) * 8;
    for (int i = zone.nombreObjets(); i >= 1; --i) {
        auto* t = dynamic_cast<Ttexte*>(zone.objet(i));
        if (t != nullptr && std::abs(t->x - x) < 0.5) {
            indice = i;
            return t;
        }
    }
    return nullptr;
}

// L'encre d'une ligne simple, de son haut à son bas, par rapport au haut du texte : la
// référence de l'écart d'une ligne entre deux lignes simples.
struct Encre {
    int haut;
    int bas;
};

Encre encreSimple(TzoneAffichage& zone) {
    static const Encre encre = [&zone] {
        const int i = ecrireTexte(zone, "Ép", 0x000000, 0, 0);
        if (i == 0) {
            // Zone pleine : l'encre habituelle d'une ligne de taille 12.
            return Encre{2, 17};
        }
        const QRect r = emprisePeinte(zone, i);
        zone.objets.pop_back();
        return Encre{r.top(), r.bottom()};
    }();
    return encre;
}

// Place la ligne qui vient d'être écrite (objet `nouvelle`) sous la précédente : une ligne
// plus bas au moins, plus bas encore si l'encre de l'une ou de l'autre dépasse celle d'une
// ligne simple, ou sous le cadre qui tient la précédente.
void placerSousPrecedente(TzoneAffichage& zone, const GenreZone& g, int precedente, int nouvelle) {
    auto* avant = dynamic_cast<Ttexte*>(zone.objet(precedente));
    auto* texte = dynamic_cast<Ttexte*>(zone.objet(nouvelle));
    if (avant == nullptr || texte == nullptr || avant == texte) {
        return;
    }
    const Encre simple = encreSimple(zone);
    QRect encreAvant = emprisePeinte(zone, precedente);
    // Une ligne précédente dans un cadre : la nouvelle va sous le cadre.
    for (int i = 1; i <= zone.nombreObjets(); ++i) {
        if (dynamic_cast<const Tcadre*>(zone.objet(i)) != nullptr) {
            // Le cadre peint (son trait et son ombre), comme la vérification le mesure.
            const QRect cadre = emprisePeinte(zone, i);
            if (cadre.contains(encreAvant.topLeft())) {
                encreAvant |= cadre;
            }
        }
    }
    texte->y = avant->y;
    const QRect encreNouvelle = emprisePeinte(zone, nouvelle);
    // Le débord sous la ligne précédente et au-dessus de la nouvelle, par rapport à des
    // lignes simples.
    const double desous =
        std::max(0, encreAvant.bottom() - static_cast<int>(avant->y) - simple.bas);
    const double dessus =
        std::max(0, simple.haut - (encreNouvelle.top() - static_cast<int>(texte->y)));
    // Les débords se mesurent contre l'encre de « Ép », accent et jambage compris : deux
    // lignes qui débordent (une fraction de chiffres sous une autre) seraient alors collées.
    // L'encre de la nouvelle ligne reste donc aussi sous celle de la précédente, un pixel
    // blanc au moins entre elles.
    constexpr int ecartEncres = 2;
    const double sousEncre = encreAvant.bottom() + ecartEncres - (encreNouvelle.top() - avant->y);
    const double y = std::max(avant->y + pixelsParLigne + desous + dessus, sousEncre);
    const double ligne = dixiemeSuperieur(y / pixelsParLigne + g.demiLigne);
    texte->y = (ligne - g.demiLigne) * pixelsParLigne;
}

void ecrire(TdonneesCommunes& d, std::span<const LigneTexte> lignes, const GenreZone& g,
            const std::unique_ptr<TzoneAffichage>& zone) {
    for (const LigneTexte& l : lignes) {
        if (l.texte == nullptr) {
            return;
        }
        if (l.ligne > 0 || !zone) {
            g.ajouter(d, l.texte, l.ligne);
            continue;
        }
        int precedente = 0;
        const bool premiere = derniereLigne(*zone, g, precedente) == nullptr ||
                              (&g == &zoneSolution && &l == lignes.data());
        g.ajouter(d, l.texte, g.premiere);
        if (!premiere) {
            placerSousPrecedente(*zone, g, precedente, zone->nombreObjets());
        }
    }
}

} // namespace

void ecrireLignesEnonce(TdonneesCommunes& d, std::span<const LigneTexte> lignes) {
    ecrire(d, lignes, zoneEnonce, d.zoneEnonce);
}

void ecrireLignesSolution(TdonneesCommunes& d, std::span<const LigneTexte> lignes) {
    ecrire(d, lignes, zoneSolution, d.zoneSolution);
}

void ecrireConsigne(TdonneesCommunes& d, Cadre cadre, std::span<const LigneTexte> lignes) {
    if (!cadre.present() || !d.zoneEnonce) {
        ecrireLignesEnonce(d, lignes);
        return;
    }
    TzoneAffichage& zone = *d.zoneEnonce;
    encadrerConsigne(d, cadre.hauteur, cadre.largeur);
    const int indiceCadre = zone.nombreObjets();
    ecrireLignesEnonce(d, lignes);
    auto* c = dynamic_cast<Tcadre*>(zone.objet(indiceCadre));
    if (c == nullptr || (cadre.hauteur > 0 && cadre.largeur > 0)) {
        return;
    }
    // L'encre des lignes du cadre, plus une marge de 4 pixels en bas et d'une colonne à
    // droite.
    QRect encre;
    for (int i = indiceCadre + 1; i <= zone.nombreObjets(); ++i) {
        encre |= emprisePeinte(zone, i);
    }
    if (encre.isEmpty()) {
        // Rien à tenir : pas de cadre plutôt qu'un cadre de taille négative.
        if (indiceCadre == zone.nombreObjets()) {
            zone.objets.pop_back();
        }
        return;
    }
    if (cadre.hauteur <= 0) {
        c->hauteurCadre =
            dixiemeSuperieur((encre.bottom() + 4 - c->y) / pixelsParLigne) * pixelsParLigne;
    }
    if (cadre.largeur <= 0) {
        c->largeurCadre = std::ceil((encre.right() + 8 - c->x) / 8) * 8;
    }
}
