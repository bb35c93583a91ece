/*
 * Manages a display zone: its object list, the mapping between world and pixel coordinates,
 * painting, mouse handling, and helpers that place texts, frames and images on a text grid. Object
 * indices start at 1, and 0 means none or a refused creation. `ajouterObjet` caps the count and
 * stores a cut name, and `indiceObjet` cuts the searched name the same way. `dessinerZone`
 * publishes the clickable list for the length of the paint, then paints the background, the axes,
 * the objects by plane, and last the keyboard ring. Mouse events go either to the diagram in
 * `indexDiagramme` or to point dragging, which turns pixels back into world coordinates.
 */
#include "display/zones/zoneaffichage.h"

#include "analysis/texte/texteutf8.h"
#include "display/texte/canevas.h"
#include "display/zones/boitepeinture.h"
#include "display/zones/dossiersdonnees.h"
#include "display/zones/genresobjets.h"
#include "display/zones/objetcadre.h"
#include "display/zones/objetimage.h"
#include "display/zones/objetimagecontrole.h"
#include "display/zones/objettexte.h"

#include <QImage>
#include <QPainter>
#include <QRect>
#include <algorithm>
#include <climits>
#include <cmath>
#include <utility>

namespace {

constexpr std::size_t longueurNom = 20;
constexpr std::size_t longueurTexteCourt = 120;

// Storing and searching go through the same two cuts, so a lookup compares against exactly what
// was stored.
std::string nomStocke(std::string_view nom) {
    return texteutf8::couper(texteutf8::couper(nom, longueurTexteCourt), longueurNom);
}

// Arrondi au plus proche, égalité vers le pair, borné à la plage des entiers.
int arrondiPair(double v) {
    // Only NaN differs from itself; it gives 0. A value past the int range is clamped, so 3e9
    // gives INT_MAX.
    if (!(v == v)) {
        return 0;
    }
    const double r = std::nearbyint(v);
    if (r >= static_cast<double>(INT_MAX)) {
        return INT_MAX;
    }
    if (r <= static_cast<double>(INT_MIN)) {
        return INT_MIN;
    }
    return static_cast<int>(r);
}

// When `ajouterObjet` refuses the object, the object it received is gone, so the raw pointer would
// dangle; null is returned, and `indice` is left at 0.
template <class T> T* creer(TzoneAffichage& zone, const std::string& nom, int& indice) {
    auto objet = std::make_unique<T>();
    T* brut = objet.get();
    indice = ajouterObjet(zone, nom, std::move(objet));
    return indice == 0 ? nullptr : brut;
}

std::string suffixe(const char* prefixe, const TzoneAffichage& zone) {
    // The name follows the count, so a zone holding two objects names its next text "texte3".
    return prefixe + std::to_string(zone.nombreObjets() + 1);
}

void changer(TzoneAffichage& zone, std::string_view nom, auto&& modifier) {
    // An unknown name gives index 0, `objet(0)` gives null, and nothing changes.
    if (TobjetZone* o = zone.objet(indiceObjet(zone, nom))) {
        modifier(*o);
    }
}

// Liste courante posée pour la durée d'un dessin, retirée même si le dessin échoue.
class ListePendantDessin {
public:
    explicit ListePendantDessin(TzonesCliquables& liste) { definirListeCourante(&liste); }
    ~ListePendantDessin() { definirListeCourante(nullptr); }
    ListePendantDessin(const ListePendantDessin&) = delete;
    ListePendantDessin& operator=(const ListePendantDessin&) = delete;
};

// Hidden or undefined objects are skipped here, so neither the paint nor the bounds measure sees
// them.
void peindreObjet(TobjetZone& objet, Tcanevas& canevas, TzoneAffichage& zone) {
    if (objet.indefini || !objet.visible) {
        return;
    }
    objet.peindre(canevas, zone);
    // After every object other than a point or a text, `pinceauVide` is called on the canvas
    // before the next object is painted.
    if (objet.classe != Tclasse::point && objet.classe != Tclasse::texte) {
        canevas.pinceauVide();
    }
}

enum class Tplan { fond, trait, point };

Tplan planDe(const TobjetZone& objet) {
    if (objet.classe == Tclasse::point) {
        return Tplan::point;
    }
    const bool forme = objet.classe == Tclasse::polygone || objet.classe == Tclasse::cercle ||
                       objet.classe == Tclasse::arc || objet.classe == Tclasse::figureArrondie;
    // Only an uncovered filled shape goes to the background plane; a filled disc marked `cache` is
    // painted among the strokes at its creation rank.
    return forme && objet.remplissage != 0 && !objet.cache ? Tplan::fond : Tplan::trait;
}

void curseur(TzoneAffichage& zone, Tcurseur forme) {
    // Nothing happens without a box or without its callback.
    if (zone.boite != nullptr && zone.boite->changerCurseur) {
        zone.boite->changerCurseur(forme);
    }
}

} // namespace

TobjetZone* TzoneAffichage::objet(int i) const {
    // One-based: index 0, a negative index or one past the count gives null.
    if (i < 1 || i > nombreObjets()) {
        return nullptr;
    }
    return objets[static_cast<std::size_t>(i - 1)].get();
}

void creerZone(TboitePeinture& boite, std::unique_ptr<TzoneAffichage>& zone) {
    // The old zone is emptied and destroyed first, then the new zone is bound to the box and reset
    // from its size and colour.
    libererZone(zone);
    zone = std::make_unique<TzoneAffichage>();
    zone->boite = &boite;
    viderZone(*zone);
}

void libererZone(std::unique_ptr<TzoneAffichage>& zone) {
    if (zone) {
        viderZone(*zone);
        zone.reset();
    }
}

void viderZone(TzoneAffichage& zone) {
    // Objects are destroyed last-created first.
    while (!zone.objets.empty()) {
        zone.objets.pop_back();
    }
    zone.objetSaisi = 0;
    zone.objetClavier = 0;
    zone.indexDiagramme = 0;
    zone.largeur = zone.boite != nullptr ? zone.boite->largeur : 0;
    zone.hauteur = zone.boite != nullptr ? zone.boite->hauteur : 0;
    zone.couleurFond = zone.boite != nullptr ? zone.boite->couleur : 0xFFFFFF;
    zone.marge = 0;
    // For a 600×400 box the origin is (300, 200) and the scale min(600, 400)/10 = 40 pixels per
    // unit, so `bornesZone` gives x from -7.5 to 7.5 and y from -5 to 5.
    zone.origineX = zone.largeur / 2.0;
    zone.origineY = zone.hauteur / 2.0;
    zone.echelle = std::min(zone.largeur, zone.hauteur) / 10.0;
    zone.fuiteX = 0.4;
    zone.fuiteY = 0.4;
    zone.fond = true;
    zone.figee = false;
    // The bounds read the origin and scale, so they must be computed after those are set; without
    // a box the scale is 0 and every bound is 0.
    bornesZone(zone);
    zone.repere = Trepere{};
}

namespace {

// L'anneau de ce qui a le clavier (un point, une poignée de diagramme) : orange, deux
// pixels, autour de sa position.
void peindreAnneauClavier(const TzoneAffichage& zone, QPainter& peintre) {
    // `objetClavier` at 0 gives null, so no ring is drawn.
    const TobjetZone* o = zone.objet(zone.objetClavier);
    int px = 0;
    int py = 0;
    if (o == nullptr || !o->visible || o->indefini || !o->positionClavier(zone, px, py)) {
        return;
    }
    peintre.save();
    peintre.setRenderHint(QPainter::Antialiasing, true);
    peintre.setPen(QPen(QColor(0xFF, 0x8C, 0x00), 2));
    peintre.setBrush(Qt::NoBrush);
    // Adding half a pixel centres the 8-pixel ring on the middle of the pixel.
    peintre.drawEllipse(QPointF(px + 0.5, py + 0.5), 8, 8);
    peintre.restore();
}

} // namespace

void dessinerZone(TzoneAffichage& zone, QPainter& peintre) {
    static unsigned long dessins = 0;
    // Each paint gets a new number, and the previous one is put back at the end, so a paint nested
    // inside another leaves the outer number in place.
    const unsigned long precedent = std::exchange(zone.dessinEnCours, ++dessins);
    // The clickable list is rebuilt on each paint, from what the objects register while they are
    // painted.
    viderZonesCliquables(zone.zonesCliquables, zone.couleurFond);
    ListePendantDessin courante(zone.zonesCliquables);
    Tcanevas canevas(peintre);
    // The fill uses the box's size and colour, not the zone's own `largeur` or `couleurFond`.
    if (zone.fond && zone.boite != nullptr) {
        canevas.remplir(0, 0, zone.boite->largeur, zone.boite->hauteur, zone.boite->couleur);
    }
    if (zone.repere.visible) {
        zone.repere.peindre(canevas, zone);
    }
    // Trois plans : les fonds remplis, puis les traits, textes et caches dans l'ordre de
    // création, puis les points ; une droite créée avant le disque qu'elle traverse reste
    // visible. Par indice : un objet qui ajouterait des objets en se peignant n'invalide rien.
    for (const Tplan plan : {Tplan::fond, Tplan::trait, Tplan::point}) {
        for (int i = 1; i <= zone.nombreObjets(); ++i) {
            TobjetZone& objet = *zone.objet(i);
            // Each object is looked at once per plane but painted in only one of the three passes.
            if (planDe(objet) == plan) {
                peindreObjet(objet, canevas, zone);
            }
        }
    }
    // Drawn straight on the painter after every plane, so the ring stays above all objects.
    peindreAnneauClavier(zone, peintre);
    // Restored here, after the ring.
    zone.dessinEnCours = precedent;
}

void dessinerZoneEncadree(TzoneAffichage& zone, QPainter& peintre) {
    dessinerZone(zone, peintre);
    peintre.setPen(QPen(Qt::black, 1));
    peintre.setBrush(Qt::NoBrush);
    // The rectangle ends one pixel short, so the one-pixel frame stays inside the zone.
    peintre.drawRect(0, 0, zone.largeur - 1, zone.hauteur - 1);
}

// Measures an object without showing it: it is painted onto a throwaway image while the canvas
// records its extent. An invalid index, or a hidden or undefined object, gives an empty rectangle.
QRect emprisePeinte(TzoneAffichage& zone, int i, std::vector<QRect>* encres) {
    QRect emprise;
    TobjetZone* objet = zone.objet(i);
    if (objet == nullptr) {
        return emprise;
    }
    // Une image d'un pixel suffit : seul compte ce que le canevas note.
    QImage image(1, 1, QImage::Format_ARGB32_Premultiplied);
    QPainter peintre(&image);
    Tcanevas canevas(peintre);
    canevas.suivreEmprise(&emprise, encres);
    peindreObjet(*objet, canevas, zone);
    return emprise;
}

void rafraichirZone(TzoneAffichage& zone) {
    // The repaint is requested only for a visible box that has a repaint callback.
    if (zone.boite != nullptr && zone.boite->visible && zone.boite->repeindre) {
        zone.boite->repeindre();
    }
}

void sourisZone(TzoneAffichage& zone, int x, int y, int action) {
    // A frozen zone ignores every mouse event.
    if (zone.figee) {
        return;
    }
    // While a diagram holds the mouse, all events go to it and point dragging is bypassed; a stale
    // index drops the event.
    if (zone.indexDiagramme != 0) {
        if (TobjetZone* diagramme = zone.objet(zone.indexDiagramme)) {
            diagramme->souris(zone, x, y, action);
        }
        return;
    }
    switch (action) {
    case 1:
        // A press grabs the point under the cursor, or 0 when there is none.
        zone.objetSaisi = pointSousSouris(zone, x, y);
        break;
    case 2:
        zone.objetSaisi = 0;
        curseur(zone, pointSousSouris(zone, x, y) > 0 ? Tcurseur::croix : Tcurseur::defaut);
        break;
    case 3:
        if (zone.objetSaisi != 0) {
            // The world position is stored before `glisser`, which reads it from the zone.
            zone.sourisReelX = xReel(zone, x);
            zone.sourisReelY = yReel(zone, y);
            if (TobjetZone* saisi = zone.objet(zone.objetSaisi)) {
                saisi->glisser(zone);
            }
        } else {
            curseur(zone, pointSousSouris(zone, x, y) > 0 ? Tcurseur::croix : Tcurseur::defaut);
        }
        break;
    default:
        break;
    }
}

// Gives the first mobile, visible, defined point closer than 10 pixels, so the earliest created
// point wins when several overlap. A point at (100, 100) and the mouse at (106, 108) give 36 + 64
// = 100, which is not below 100, so it misses.
int pointSousSouris(const TzoneAffichage& zone, int x, int y) {
    for (int i = 1; i <= zone.nombreObjets(); ++i) {
        const TobjetZone& o = *zone.objet(i);
        int px = 0;
        int py = 0;
        if (!o.mobile || o.classe != Tclasse::point || !o.visible || o.indefini ||
            !o.positionEcran(zone, px, py)) {
            continue;
        }
        const double dx = static_cast<double>(px) - x;
        const double dy = static_cast<double>(py) - y;
        if (dx * dx + dy * dy < 100.0) {
            return i;
        }
    }
    return 0;
}

// With scale 40 and origin 300, x = 1.5 gives 360.
int xEcran(const TzoneAffichage& zone, double x) {
    return arrondiPair(x * zone.echelle + zone.origineX);
}

// Screen y grows downwards: with origin 200 and scale 40, y = 1.5 gives 140.
int yEcran(const TzoneAffichage& zone, double y) {
    return arrondiPair(zone.origineY - y * zone.echelle);
}

double xReel(const TzoneAffichage& zone, double px) {
    // A zero scale gives 0 instead of dividing by zero.
    return zone.echelle == 0 ? 0 : (px - zone.origineX) / zone.echelle;
}

double yReel(const TzoneAffichage& zone, double py) {
    return zone.echelle == 0 ? 0 : (zone.origineY - py) / zone.echelle;
}

void bornesZone(TzoneAffichage& zone) {
    zone.xMin = xReel(zone, 0);
    zone.xMax = xReel(zone, zone.largeur);
    zone.yMin = yReel(zone, zone.hauteur);
    zone.yMax = yReel(zone, 0);
}

std::string texteEntierZone(const TzoneAffichage& zone, int i) {
    // An out-of-range index reads as "0".
    if (i < 0 || i >= static_cast<int>(zone.entiers.size())) {
        return "0";
    }
    return std::to_string(zone.entiers[static_cast<std::size_t>(i)]);
}

int ajouterObjet(TzoneAffichage& zone, std::string_view nom, int genre) {
    // An unknown genre gives no object, and `ajouterObjet` then returns 0.
    return ajouterObjet(zone, nom, creerObjetDeGenre(genre));
}

int ajouterObjet(TzoneAffichage& zone, std::string_view nom, std::unique_ptr<TobjetZone> objet) {
    // A null object or a full zone is refused with 0; otherwise the new object's 1-based index is
    // returned.
    if (!objet || zone.nombreObjets() >= TzoneAffichage::objetsMaximum) {
        return 0;
    }
    objet->nom = nomStocke(nom);
    zone.objets.push_back(std::move(objet));
    return zone.nombreObjets();
}

int indiceObjet(const TzoneAffichage& zone, std::string_view nom) {
    const std::string cherche = nomStocke(nom);
    for (int i = 1; i <= zone.nombreObjets(); ++i) {
        if (zone.objet(i)->nom == cherche) {
            return i;
        }
    }
    return 0;
}

void cacherObjet(TzoneAffichage& zone, std::string_view nom) {
    changer(zone, nom, [](TobjetZone& o) { o.visible = false; });
}

void montrerObjet(TzoneAffichage& zone, std::string_view nom) {
    changer(zone, nom, [](TobjetZone& o) { o.visible = true; });
}

void changerCouleur(TzoneAffichage& zone, std::string_view nom, Tcouleur couleur) {
    changer(zone, nom, [couleur](TobjetZone& o) { o.couleur = couleur; });
}

void changerTaille(TzoneAffichage& zone, std::string_view nom, int taille) {
    changer(zone, nom, [taille](TobjetZone& o) { o.taille = taille; });
}

void changerRemplissage(TzoneAffichage& zone, std::string_view nom, int remplissage) {
    changer(zone, nom, [remplissage](TobjetZone& o) { o.remplissage = remplissage; });
}

int ecrireTexte(TzoneAffichage& zone, std::string_view texte, Tcouleur couleur, double colonne,
                double ligne) {
    int indice = 0;
    if (Ttexte* t = creer<Ttexte>(zone, suffixe("texte", zone), indice)) {
        t->texte = texte;
        t->couleur = couleur;
        t->x = (colonne + zone.marge) * 8;
        t->y = ligne * 18;
    }
    return indice;
}

int ecrire(TzoneAffichage& zone, std::string_view texte, double colonne, double ligne) {
    return ecrireTexte(zone, texte, 0x000000, colonne, ligne - 0.5);
}

int ecrireLigne(TzoneAffichage& zone, std::string_view texte, double ligne) {
    return ecrireTexte(zone, texte, 0x000000, 2, ligne - 0.5);
}

namespace {

int cadrePixels(TzoneAffichage& zone, int style, double x, double y, double largeur, double hauteur,
                int cible, std::string_view legende) {
    int indice = 0;
    if (Tcadre* c = creer<Tcadre>(zone, suffixe("cadreSt", zone), indice)) {
        c->styleCadre = style;
        c->x = x;
        c->y = y;
        c->largeurCadre = largeur;
        c->hauteurCadre = hauteur;
        c->cible = cible;
        c->legende = texteutf8::couper(legende, longueurTexteCourt);
    }
    return indice;
}

} // namespace

int ajouterCadre(TzoneAffichage& zone, int style, double colonne, double ligne, double largeur,
                 double hauteur) {
    // The frame's position and size go through the same 8 × 18 grid as texts.
    return cadrePixels(zone, style, (colonne + zone.marge) * 8, ligne * 18, largeur * 8,
                       hauteur * 18, 0, {});
}

int ajouterCadreTexte(TzoneAffichage& zone, double ligne, double largeur, double hauteur) {
    return ajouterCadre(zone, 10, 0, ligne, largeur, hauteur);
}

int ajouterCadreEnonce(TzoneAffichage& zone, double largeur, double hauteur) {
    return ajouterCadre(zone, 6, 1, 0.2, largeur, hauteur);
}

int ajouterBoutonLien(TzoneAffichage& zone, int cible, std::string_view legende, double x, double y,
                      double largeur) {
    // Position and width are already in pixels, and the height is fixed at 23.
    return cadrePixels(zone, 11, x, y, largeur, 23, cible, legende);
}

int ajouterZoneLien(TzoneAffichage& zone, double x, double y, double largeur, int cible) {
    return cadrePixels(zone, 8, x, y, largeur, 18, cible, {});
}

int ajouterBoutonAide(TzoneAffichage& zone, double y) {
    // Placed at column 44 plus the margin, 21.6 pixels wide and 21.6 high.
    return cadrePixels(zone, 12, (44 + zone.marge) * 8, y, 2.7 * 8, 1.2 * 18, 1997, {});
}

int ajouterImage(TzoneAffichage& zone, std::string_view fichier, double colonne, double ligne) {
    int indice = 0;
    if (Timage* image = creer<Timage>(zone, suffixe("Image", zone), indice)) {
        image->fichier = texteutf8::couper(fichier, longueurTexteCourt);
        image->x = (colonne + zone.marge) * 8;
        image->y = ligne * 18;
        // Un fichier introuvable garde le chemin du premier dossier : l'image reste absente.
        const std::vector<std::string>& dossiersImages = dossiersdonnees::dossiersImages();
        std::string chemin = dossiersdonnees::trouver(dossiersImages, image->fichier);
        if (chemin.empty()) {
            // With no folders at all, the bare file name is used as the path.
            chemin = dossiersImages.empty() ? image->fichier
                                            : dossiersImages.front() + "/" + image->fichier;
        }
        image->chemin = chemin;
        // A missing file still takes an index, but the object stays hidden; an empty name is never
        // loaded.
        image->visible =
            !image->fichier.empty() && image->image.load(QString::fromStdString(chemin));
    }
    return indice;
}

int ajouterImageInterne(TzoneAffichage& zone, const QImage* controle, double colonne,
                        double ligne) {
    // Named after the count, like the other helpers, under the "Image_interne" prefix.
    return ajouterImageInterne(zone, suffixe("Image_interne", zone), controle, colonne, ligne);
}

int ajouterImageInterne(TzoneAffichage& zone, std::string_view nom, const QImage* controle,
                        double colonne, double ligne) {
    int indice = 0;
    if (TimageControle* image = creer<TimageControle>(zone, std::string(nom), indice)) {
        image->controle = controle;
        image->x = (colonne + zone.marge) * 8;
        image->y = ligne * 18;
    }
    return indice;
}

void definirDossierImages(std::string dossier) {
    // The single given folder replaces the whole search list, so the school variable and the
    // executable folders are no longer used by later `ajouterImage` calls.
    dossiersdonnees::definir({std::move(dossier)});
}
