// calvane-banc imagiciel : ouvre un imagiciel sans fenêtre, va à l'étape demandée, glisse
// au besoin un point, dessine les deux zones de l'onglet comme la fenêtre les montre et écrit
// en JSON les objets visibles.

#include "content/feuilles/applicationqt.h"
#include "content/feuilles/environnementbanc.h"
#include "content/imagiciels/imagiciels.h"
#include "core/controles/bouton.h"
#include "core/controles/libelle.h"
#include "core/identifiants.h"
#include "core/plateforme/plateforme.h"
#include "display/figures/figures.h"
#include "display/figures/pointfigure.h"
#include "display/zones/boitepeinture.h"
#include "display/zones/objettexte.h"
#include "display/zones/zoneaffichage.h"
#include "tools/banc/arguments.h"
#include "tools/banc/commandes.h"
#include "tools/banc/disposition.h"

#include <QImage>
#include <QPainter>
#include <nlohmann/json.hpp>

#include <iostream>
#include <sstream>

namespace {

using json = nlohmann::json;

// La feuille de l'onglet sous sa barre d'outils : 782 × 500, la zone de texte 27 pixels sous
// le titre.
constexpr int largeurFeuille = 782;
constexpr int hauteurFeuille = 500;
constexpr int hautTexte = 27;

// Lists objects 1 to nombreObjets that are visible and defined. Points get coordinates, an
// etiquette key only when a label exists and mobile only when true; text objects get their text;
// other kinds get their name alone.
json objetsVisibles(const TzoneAffichage& z) {
    json objets = json::array();
    for (int i = 1; i <= z.nombreObjets(); ++i) {
        const TobjetZone& o = *z.objet(i);
        if (!o.visible || o.indefini) {
            continue;
        }
        json j{{"nom", o.nom}};
        if (const auto* p = dynamic_cast<const TpointFigure*>(&o)) {
            j["x"] = p->x;
            j["y"] = p->y;
            if (!p->etiquette.empty()) {
                j["etiquette"] = p->texteEtiquette();
            }
            if (p->mobile) {
                j["mobile"] = true;
            }
        } else if (const auto* t = dynamic_cast<const Ttexte*>(&o)) {
            j["texte"] = t->texte;
        }
        objets.push_back(std::move(j));
    }
    return objets;
}

// The text zone is painted 27 pixels down and the shift is undone afterwards. The figure is then
// placed at its box rectangle taken as absolute in the sheet, and clipped to that rectangle.
void dessiner(TdonneesCommunes& d, const std::string& fichier) {
    QImage image(largeurFeuille, hauteurFeuille, QImage::Format_RGB32);
    image.fill(QColor(0xFF, 0xF7, 0xE0));
    {
        QPainter peintre(&image);
        peintre.save();
        peintre.translate(0, hautTexte);
        peindreTexteImagiciel(d, peintre);
        peintre.restore();
        TzoneAffichage& f = *d.zoneFigureImagiciel;
        if (f.boite != nullptr && f.boite->visible) {
            const Trectangle r = d.plateforme->rectangleBoite(*f.boite);
            peintre.translate(r.gauche, r.haut);
            peintre.setClipRect(0, 0, r.largeur, r.hauteur);
            dessinerZoneEncadree(f, peintre);
        }
    }
    if (!image.save(QString::fromStdString(fichier), "PNG")) {
        throw ErreurArguments("--png : impossible d'écrire " + fichier);
    }
}

} // namespace

// Order matters here. The text box is sized and placed before the imagiciel opens, steps run
// before any drag, the drag precedes the planted label, and drawing and JSON come last so they
// show the final state.
int commandeImagiciel(const std::vector<std::string>& brut) {
    const Arguments arguments(brut, {"etape", "glisser", "planter", "png"}, {});
    if (arguments.positionnels().size() != 1) {
        throw ErreurArguments("un seul ID attendu");
    }
    const long long id = Arguments::entier("ID", arguments.positionnels()[0]);
    if (id < identifiant::baseImagiciel || id > identifiant::dernierImagiciel) {
        throw ErreurArguments("ID doit désigner un imagiciel (1500 à 1524)");
    }
    assurerApplication();
    EnvironnementBanc e;
    TdonneesCommunes& d = e.d;
    d.zoneTexteImagiciel->boite->largeur = largeurFeuille;
    d.zoneTexteImagiciel->boite->hauteur = hauteurFeuille - hautTexte;
    // Comme dans la fenêtre, la zone de texte commence sous le titre : la vérification de la
    // mise en page situe la figure par rapport à elle.
    d.plateforme->placerBoite(*d.zoneTexteImagiciel->boite,
                              {0, hautTexte, largeurFeuille, hauteurFeuille - hautTexte});
    e.controles.BoutonAvancer.largeur = 24;
    inscrireImagiciels();
    d.numeroImagiciel = static_cast<int>(id);
    ouvrirImagiciel(d);
    const long long etape = Arguments::entier("etape", arguments.valeur("etape").value_or("1"));
    // When nombreEtapes is 0 or less, only step 1 is accepted. With 5 steps, --etape 7 is refused
    // as outside 1..5.
    if (etape < 1 || etape > std::max(1, d.nombreEtapes)) {
        throw ErreurArguments("--etape hors de 1.." + std::to_string(std::max(1, d.nombreEtapes)));
    }
    // Steps are advanced one at a time from where ouvrirImagiciel left off, so every intermediate
    // step runs.
    while (d.etapeImagiciel < etape) {
        etapeSuivante(d);
    }
    if (const auto glisser = arguments.valeur("glisser")) {
        std::stringstream flux(*glisser);
        std::string nom, x, y;
        // Three comma-separated pieces are required. Anything after a third comma is ignored,
        // unlike the exercise drags, which refuse extra pieces.
        if (!std::getline(flux, nom, ',') || !std::getline(flux, x, ',') ||
            !std::getline(flux, y, ',')) {
            throw ErreurArguments("--glisser NOM,X,Y attendu");
        }
        TzoneAffichage& f = *d.zoneFigureImagiciel;
        const int i = indiceObjet(f, nom);
        int px = 0;
        int py = 0;
        // Uses the same check as the exercise drags: the point must be found, placed on screen and
        // picked under the mouse at its own position.
        if (i == 0 || !f.objet(i)->positionEcran(f, px, py) || pointSousSouris(f, px, py) != i) {
            throw ErreurArguments("--glisser : " + nom + " n'est pas un point déplaçable visible");
        }
        const double wx = Arguments::reel("glisser", x);
        const double wy = Arguments::reel("glisser", y);
        // These world coordinates are not range-checked before being converted to screen
        // positions.
        sourisZone(f, px, py, 1);
        sourisZone(f, xEcran(f, wx), yEcran(f, wy), 3);
        sourisZone(f, xEcran(f, wx), yEcran(f, wy), 2);
    }
    // Une étiquette sans point posée en (X, Y) du monde : de quoi montrer que la vérification
    // voit un texte coupé au bord de la figure.
    if (const auto planter = arguments.valeur("planter")) {
        std::stringstream flux(*planter);
        std::string x, y, texte;
        // The text is read to the end of the string, so it may hold commas: "1,2,a,b" gives x 1, y
        // 2 and the text "a,b".
        if (!std::getline(flux, x, ',') || !std::getline(flux, y, ',') ||
            !std::getline(flux, texte)) {
            throw ErreurArguments("--planter X,Y,TEXTE attendu");
        }
        TzoneAffichage& f = *d.zoneFigureImagiciel;
        point(f, "plante", texte, Arguments::reel("planter", x), Arguments::reel("planter", y), 0,
              0, 0, 0);
    }
    if (const auto png = arguments.valeur("png")) {
        // The image is drawn before the JSON is built, so both reflect the same state.
        dessiner(d, *png);
    }
    // avancer and reculer are true only when the button is both visible and enabled. The layout
    // check is labelled with the step actually reached.
    const json sortie{
        {"imagiciel", id},
        {"titre", e.controles.LabelTitreImagiciel.texte},
        {"chapitre", e.controles.LabelChapitreImagiciel.texte},
        {"etape", d.etapeImagiciel},
        {"etapes", d.nombreEtapes},
        {"avancer", e.controles.BoutonAvancer.visible && e.controles.BoutonAvancer.actif},
        {"reculer", e.controles.BoutonReculer.visible && e.controles.BoutonReculer.actif},
        {"texte", objetsVisibles(*d.zoneTexteImagiciel)},
        {"figure", objetsVisibles(*d.zoneFigureImagiciel)},
        {"manquements_disposition",
         verifierDispositionImagiciel(d, "etape " + std::to_string(d.etapeImagiciel))}};
    std::cout << sortie.dump() << "\n";
    // Once the arguments are accepted, the command returns 0; layout problems appear only in the
    // JSON.
    return 0;
}
