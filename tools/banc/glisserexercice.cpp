/*
 * Replays mouse drags on a question's figure or diagram through the sourisZone events the window
 * uses, then reports the result. rejouerGlissers checks that a figure zone exists, then runs every
 * point drag, then every bar drag, then every sector drag, each through tirer. Point positions are
 * read back right after each drag, and diagram values are read once at the end. Each gesture
 * checks its arguments and throws ErreurArguments before sending any event, but gestures already
 * replayed stay applied.
 */
#include "tools/banc/glisserexercice.h"

#include "core/donneescommunes.h"
#include "display/figures/pointfigure.h"
#include "display/tableaux/objetdiagramme.h"
#include "display/zones/zoneaffichage.h"
#include "tools/banc/arguments.h"

#include <cmath>
#include <numbers>
#include <sstream>

namespace {

using json = nlohmann::json;

std::vector<std::string> morceaux(const std::string& texte, const std::string& option,
                                  std::size_t nombre, const std::string& forme) {
    std::vector<std::string> m;
    std::stringstream flux(texte);
    std::string morceau;
    while (std::getline(flux, morceau, ',')) {
        m.push_back(morceau);
    }
    // getline drops a trailing empty piece and an empty text gives no piece. So "A,1," yields two
    // pieces and is refused where three are needed.
    if (m.size() != nombre) {
        throw ErreurArguments("--" + option + " " + forme + " attendu, pas « " + texte + " »");
    }
    return m;
}

// Un appui, un déplacement et un relâchement, comme la souris.
void tirer(TzoneAffichage& z, int x0, int y0, int x1, int y1) {
    // Event 1 is sent at the start point, then 3 and 2 at the target, following the press, move
    // and release order.
    sourisZone(z, x0, y0, 1);
    sourisZone(z, x1, y1, 3);
    sourisZone(z, x1, y1, 2);
}

json tirerPoint(TzoneAffichage& z, const std::string& texte) {
    const auto m = morceaux(texte, "glisser", 3, "NOM,X,Y");
    const std::string& nom = m[0];
    const int i = indiceObjet(z, nom);
    int px = 0;
    int py = 0;
    // Index 0 means the name was not found. The point must also have a screen position and be the
    // object that pointSousSouris picks there, so a point covered by another object or not
    // grabbable is refused.
    if (i == 0 || !z.objet(i)->positionEcran(z, px, py) || pointSousSouris(z, px, py) != i) {
        throw ErreurArguments("--glisser : " + nom + " n'est pas un point déplaçable visible");
    }
    const double x = Arguments::reel("glisser", m[1]);
    const double y = Arguments::reel("glisser", m[2]);
    if (std::abs(x) > 1e5 || std::abs(y) > 1e5) {
        throw ErreurArguments("--glisser : coordonnées entre -100000 et 100000");
    }
    tirer(z, px, py, xEcran(z, x), yEcran(z, y));
    const auto* p = dynamic_cast<const TpointFigure*>(z.objet(i));
    // The position is read back from the point after the drag because snapping or limits may have
    // moved it. For an object that is not a TpointFigure, the requested coordinates are echoed
    // instead.
    return {{"nom", nom}, {"x", p != nullptr ? p->x : x}, {"y", p != nullptr ? p->y : y}};
}

Tdiagramme& diagrammeDe(TzoneAffichage* z, const std::string& option) {
    auto* dg = z != nullptr ? dynamic_cast<Tdiagramme*>(z->objet(z->indexDiagramme)) : nullptr;
    // Index 0 counts as having no diagram. The geometry is recomputed for the current zone size
    // before any bar top or limit is read.
    if (dg == nullptr || z->indexDiagramme == 0) {
        throw ErreurArguments("--" + option + " : la question n'a pas de diagramme à tracer");
    }
    dg->calculerGeometrie(z->largeur, z->hauteur);
    return *dg;
}

int categorie(const std::string& option, const std::string& texte, int derniere) {
    const long long k = Arguments::entier(option, texte);
    if (k < 1 || k > derniere) {
        throw ErreurArguments("--" + option + " : catégorie hors de 1.." +
                              std::to_string(derniere));
    }
    return static_cast<int>(k);
}

void tirerBarre(TzoneAffichage& z, const std::string& texte) {
    Tdiagramme& dg = diagrammeDe(&z, "barre");
    if (dg.typeDiagramme != Tdiagramme::barres) {
        throw ErreurArguments("--barre : le diagramme est circulaire (--secteur)");
    }
    const auto m = morceaux(texte, "barre", 2, "K,VALEUR");
    const int k = categorie("barre", m[0], dg.nbCategories);
    const double valeur = Arguments::reel("barre", m[1]);
    const auto i = static_cast<std::size_t>(k - 1);
    // The drag starts on the current top of bar k and moves vertically to yBase − valeur × unite.
    // For example, yBase 300, unite 2 and valeur 50 give y 200.
    const int x = static_cast<int>(std::lround(dg.xBarre[i]));
    tirer(z, x, static_cast<int>(std::lround(dg.yBarre[i])), x,
          static_cast<int>(std::lround(dg.yBase - valeur * dg.unite)));
}

// Le secteur K prend ANGLE degrés : sa limite de fin va à la somme des secteurs d'avant
// plus ANGLE, comptée comme la souris la lit (degrés depuis l'est, sens direct).
void tirerSecteur(TzoneAffichage& z, const std::string& texte) {
    Tdiagramme& dg = diagrammeDe(&z, "secteur");
    if (dg.typeDiagramme != Tdiagramme::secteurs) {
        throw ErreurArguments("--secteur : le diagramme est en barres (--barre)");
    }
    const auto m = morceaux(texte, "secteur", 2, "K,ANGLE");
    // Only limits 1 to nbCategories − 1 can be dragged, and limit k is the end of sector k. It
    // sits at index k of xLimite/yLimite.
    const int k = categorie("secteur", m[0], dg.nbCategories - 1);
    const double angle = Arguments::reel("secteur", m[1]);
    double avant = 0;
    // avant sums the values of sectors 1 to k−1 as degrees. With sectors of 90 and 60 before k = 3
    // and ANGLE 45, the target is at 195°.
    for (int j = 0; j < k - 1; ++j) {
        avant += dg.valeurs[static_cast<std::size_t>(j)];
    }
    const double g = (avant + angle) * std::numbers::pi / 180;
    const auto i = static_cast<std::size_t>(k);
    // Screen y grows downward, so the sine is subtracted to keep angles counter-clockwise from
    // east.
    tirer(z, static_cast<int>(std::lround(dg.xLimite[i])),
          static_cast<int>(std::lround(dg.yLimite[i])),
          static_cast<int>(std::lround(dg.xCentre + dg.rayon * std::cos(g))),
          static_cast<int>(std::lround(dg.yCentre - dg.rayon * std::sin(g))));
}

} // namespace

json rejouerGlissers(TdonneesCommunes& d, const std::vector<std::string>& points,
                     const std::vector<std::string>& barres,
                     const std::vector<std::string>& secteurs) {
    json sortie = json::object();
    // With no gestures, an empty object is returned even when the question has no figure.
    if (points.empty() && barres.empty() && secteurs.empty()) {
        return sortie;
    }
    if (!d.zoneFigure) {
        throw ErreurArguments("--glisser : la question n'a pas de figure");
    }
    TzoneAffichage& z = *d.zoneFigure;
    json finis = json::array();
    for (const std::string& p : points) {
        finis.push_back(tirerPoint(z, p));
    }
    for (const std::string& b : barres) {
        tirerBarre(z, b);
    }
    for (const std::string& s : secteurs) {
        tirerSecteur(z, s);
    }
    if (!points.empty()) {
        sortie["points_places"] = finis;
    }
    if (!barres.empty() || !secteurs.empty()) {
        // The option name only selects the error message. The values are read after every bar and
        // sector drag has run.
        const Tdiagramme& dg = diagrammeDe(&z, barres.empty() ? "secteur" : "barre");
        json valeurs = json::array();
        for (int k = 0; k < dg.nbCategories; ++k) {
            valeurs.push_back(dg.valeurs[static_cast<std::size_t>(k)]);
        }
        sortie["diagramme"] = valeurs;
    }
    return sortie;
}
