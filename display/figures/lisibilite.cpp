#include "display/figures/lisibilite.h"

#include "display/figures/lignefigure.h"
#include "display/figures/pointfigure.h"
#include "display/figures/polygonefigure.h"
#include "display/texte/canevas.h"
#include "display/zones/boitepeinture.h"
#include "display/zones/objettexte.h"
#include "display/zones/zoneaffichage.h"

#include <QImage>
#include <QPainter>
#include <QRegion>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace {

// Une étiquette, son encre et son masque (l'étiquette peinte seule, sans la marque du point).
struct Etiquette {
    int indice;
    std::string nom;
    std::string texte;
    QRect encre;
    QImage masque; // à la taille de `encre`
    // Le rectangle serré de chaque caractère (et de chaque trait de fraction, de racine).
    std::vector<QRect> caracteres;
    // Le point qu'elle nomme, en pixels ; absent pour un texte libre.
    bool dePoint = false;
    QPointF point;
};

// Un point visible et sa marque (vide quand il n'en a pas).
struct PointVu {
    int indice;
    std::string nom;
    QPointF position;
    QRect marque;
    bool nomme;
};

// Une arête : deux points de la zone et le style de crayon (2, 3 : cachée).
struct Arete {
    int a;
    int b;
    int style;
    std::string nom;
};

// La taille de la boîte où la zone se peint, celle de la zone sans boîte.
int largeurZone(const TzoneAffichage& zone) {
    return zone.boite != nullptr ? zone.boite->largeur : zone.largeur;
}

int hauteurZone(const TzoneAffichage& zone) {
    return zone.boite != nullptr ? zone.boite->hauteur : zone.hauteur;
}

} // namespace

// Un trait gris très clair (quadrillage) ne gêne pas la lecture d'une étiquette.
bool traitClair(Tcouleur c) {
    return ((c >> 16) & 0xFF) >= 0xB0 && ((c >> 8) & 0xFF) >= 0xB0 && (c & 0xFF) >= 0xB0;
}

// Un objet qui trace un trait. Une forme remplie (disque, secteur, polygone) est un fond :
// une étiquette posée dessus se lit.
bool traceUnTrait(const TobjetZone& o) {
    if (o.remplissage != 0) {
        return false;
    }
    switch (o.classe) {
    case Tclasse::segment:
    case Tclasse::demiDroite:
    case Tclasse::droite:
    case Tclasse::cercle:
    case Tclasse::arc:
    case Tclasse::doubleFleche:
    case Tclasse::figureArrondie:
    case Tclasse::courbe:
        return true;
    case Tclasse::polygone:
        return true;
    default:
        return false;
    }
}

namespace {

void peindreSeul(TobjetZone& o, Tcanevas& canevas, TzoneAffichage& zone) {
    if (o.indefini || !o.visible) {
        return;
    }
    o.peindre(canevas, zone);
    if (o.classe != Tclasse::point && o.classe != Tclasse::texte) {
        canevas.pinceauVide();
    }
}

bool encre(const QImage& image, int x, int y) {
    return qAlpha(image.pixel(x, y)) >= 128;
}

// Pixels d'encre communs à deux images de la taille de la zone (ou à une image et un
// masque posé en `coin`), dans le rectangle r ; et le rectangle de ces pixels.
int communs(const QImage& masque, QPoint coin, const QImage& autre, const QRect& r,
            QRect* ou = nullptr) {
    int n = 0;
    QRect zone;
    const QRect dedans = r & QRect(coin, masque.size()) & autre.rect();
    for (int y = dedans.top(); y <= dedans.bottom(); ++y) {
        for (int x = dedans.left(); x <= dedans.right(); ++x) {
            if (encre(masque, x - coin.x(), y - coin.y()) && encre(autre, x, y)) {
                ++n;
                zone |= QRect(x, y, 1, 1);
            }
        }
    }
    if (ou != nullptr) {
        *ou = zone;
    }
    return n;
}

double distanceAuRectangle(QPointF p, const QRect& r) {
    const double dx = std::max({r.left() - p.x(), 0.0, p.x() - (r.right() + 1)});
    const double dy = std::max({r.top() - p.y(), 0.0, p.y() - (r.bottom() + 1)});
    return std::hypot(dx, dy);
}

double distanceAuSegment(QPointF p, QPointF a, QPointF b) {
    const QPointF ab = b - a;
    const double l2 = QPointF::dotProduct(ab, ab);
    const double t = l2 == 0 ? 0 : std::clamp(QPointF::dotProduct(p - a, ab) / l2, 0.0, 1.0);
    const QPointF q = a + t * ab;
    return std::hypot(p.x() - q.x(), p.y() - q.y());
}

// Le rectangle de pixels qui couvre les deux points, d'un pixel au moins de côté.
QRect rectangleEntre(QPointF a, QPointF b) {
    return {QPoint(static_cast<int>(std::floor(std::min(a.x(), b.x()))),
                   static_cast<int>(std::floor(std::min(a.y(), b.y())))),
            QPoint(static_cast<int>(std::ceil(std::max(a.x(), b.x()))),
                   static_cast<int>(std::ceil(std::max(a.y(), b.y()))))};
}

double distance(QPointF a, QPointF b) {
    return std::hypot(a.x() - b.x(), a.y() - b.y());
}

// Un texte d'étiquette qui nomme un point : une majuscule, suivie au plus de quelques
// primes, chiffres ou indices, sans espace.
bool nomDePoint(const std::string& t) {
    return !t.empty() && t.size() <= 8 && t[0] >= 'A' && t[0] <= 'Z' &&
           t.find(' ') == std::string::npos;
}

class Verificateur {
public:
    Verificateur(TzoneAffichage& zone, const QRect* bornes) : zone_(zone), bornes_(bornes) {}

    std::vector<TmanquementLisibilite> verifier() {
        if (largeurZone(zone_) <= 0 || hauteurZone(zone_) <= 0) {
            return {};
        }
        relever();
        etiquettesContreTraits();
        etiquettesEntreElles();
        polygones();
        pointsCaches();
        return std::move(manquements_);
    }

private:
    void relever() {
        for (int i = 1; i <= zone_.nombreObjets(); ++i) {
            TobjetZone& o = *zone_.objet(i);
            if (o.indefini || !o.visible) {
                continue;
            }
            if (auto* p = dynamic_cast<TpointFigure*>(&o)) {
                int px = 0;
                int py = 0;
                if (!p->positionEcran(zone_, px, py)) {
                    continue;
                }
                QRect marque;
                if (p->taille >= 2) {
                    const int d = p->taille / 2;
                    marque = QRect(px - d + 1, py - d + 1, 2 * d, 2 * d);
                }
                const std::string texte = p->texteEtiquette();
                const std::size_t avant = etiquettes_.size();
                if (!texte.empty()) {
                    // L'étiquette seule : la marque retirée le temps de la peindre.
                    const int taille = p->taille;
                    p->taille = 0;
                    ajouterEtiquette(i, o.nom, texte, true, QPointF(px, py));
                    p->taille = taille;
                }
                // Nommé : son étiquette peint quelque chose (« $1 » ne peint rien).
                points_.push_back({i, o.nom, QPointF(px, py), marque, etiquettes_.size() > avant});
            } else if (const auto* t = dynamic_cast<const Ttexte*>(&o)) {
                ajouterEtiquette(i, o.nom, t->texte, false, {});
            } else if (const auto* l = dynamic_cast<const TligneFigure*>(&o)) {
                // Un trait clair (quadrillage) n'est pas une arête de la figure.
                if (o.genre == TligneFigure::genreSegment && l->parents[0] != 0 &&
                    l->parents[1] != 0 && !traitClair(o.couleur)) {
                    aretes_.push_back({l->parents[0], l->parents[1], o.style, o.nom});
                }
            } else if (const auto* g = dynamic_cast<const TpolygoneFigure*>(&o)) {
                if (o.remplissage == 0 && !traitClair(o.couleur)) {
                    for (std::size_t k = 0; k + 1 < g->sommets.size(); ++k) {
                        aretes_.push_back({g->sommets[k], g->sommets[k + 1], o.style, o.nom});
                    }
                }
            }
        }
    }

    QImage imageVide() const {
        QImage image(largeurZone(zone_), hauteurZone(zone_), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        return image;
    }

    void ajouterEtiquette(int i, const std::string& nom, const std::string& texte, bool dePoint,
                          QPointF point) {
        QImage image = imageVide();
        QRect emprise;
        std::vector<QRect> caracteres;
        {
            QPainter peintre(&image);
            Tcanevas canevas(peintre);
            canevas.suivreEmprise(&emprise, &caracteres);
            peindreSeul(*zone_.objet(i), canevas, zone_);
        }
        // L'encre qui tombe dans la zone ; ce qui en sort est signalé à part.
        if (bornes_ != nullptr && !emprise.isEmpty() && !bornes_->contains(emprise)) {
            manquements_.push_back({nom, texte, emprise, "coupée par sa zone", *bornes_});
        }
        const QRect r = emprise & image.rect();
        if (r.isEmpty()) {
            return;
        }
        etiquettes_.push_back(
            {i, nom, texte, r, image.copy(r), std::move(caracteres), dePoint, point});
    }

    // Chaque trait dessiné, peint seul, n'a pas plus de quelques pixels sous l'encre d'une
    // étiquette. Le peintre est limité aux étiquettes : un trait ne coûte que ce qu'il y
    // peint.
    void etiquettesContreTraits() {
        if (etiquettes_.empty()) {
            return;
        }
        QRegion region;
        for (const Etiquette& e : etiquettes_) {
            region += e.encre;
        }
        QImage image = imageVide();
        for (int i = 1; i <= zone_.nombreObjets(); ++i) {
            TobjetZone& o = *zone_.objet(i);
            if (o.indefini || !o.visible || !traceUnTrait(o) || traitClair(o.couleur)) {
                continue;
            }
            {
                QPainter peintre(&image);
                peintre.setCompositionMode(QPainter::CompositionMode_Source);
                for (const QRect& r : region) {
                    peintre.fillRect(r, Qt::transparent);
                }
                peintre.setCompositionMode(QPainter::CompositionMode_SourceOver);
                peintre.setClipRegion(region);
                Tcanevas canevas(peintre);
                peindreSeul(o, canevas, zone_);
            }
            for (const Etiquette& e : etiquettes_) {
                QRect ou;
                // Le bord d'un pixel de l'encre ne compte pas : un trait qui l'effleure ne la
                // traverse pas.
                if (communs(e.masque, e.encre.topLeft(), image, e.encre.adjusted(1, 1, -1, -1),
                            &ou) >= pixelsTraversee ||
                    traverseUnCaractere(e, image, ou)) {
                    manquements_.push_back(
                        {e.nom, e.texte, e.encre, "traversée par " + nomTrait(o), ou});
                }
            }
        }
    }

    // Un trait qui passe dans l'intérieur d'un caractère (son rectangle serré moins un pixel
    // de bord), même entre ses jambages (le creux d'un « C »), le traverse.
    static bool traverseUnCaractere(const Etiquette& e, const QImage& traits, QRect& ou) {
        for (const QRect& c : e.caracteres) {
            const QRect dedans = c.adjusted(1, 1, -1, -1) & traits.rect();
            int n = 0;
            QRect zone;
            for (int y = dedans.top(); y <= dedans.bottom(); ++y) {
                for (int x = dedans.left(); x <= dedans.right(); ++x) {
                    if (encre(traits, x, y)) {
                        ++n;
                        zone |= QRect(x, y, 1, 1);
                    }
                }
            }
            if (n >= pixelsDansCaractere) {
                ou = zone;
                return true;
            }
        }
        return false;
    }

    static std::string nomTrait(const TobjetZone& o) {
        return o.nom.empty() ? std::string("un trait") : o.nom;
    }

    void etiquettesEntreElles() {
        for (std::size_t a = 0; a < etiquettes_.size(); ++a) {
            const Etiquette& e = etiquettes_[a];
            for (const PointVu& p : points_) {
                if (p.marque.isEmpty()) {
                    continue;
                }
                const QRect sous = e.encre & p.marque;
                if (sous.isEmpty()) {
                    continue;
                }
                int n = 0;
                for (int y = sous.top(); y <= sous.bottom(); ++y) {
                    for (int x = sous.left(); x <= sous.right(); ++x) {
                        n += encre(e.masque, x - e.encre.left(), y - e.encre.top()) ? 1 : 0;
                    }
                }
                // Sur sa propre marque, un caractère caché (le prime de « N' ») change le nom
                // lu ; un pixel d'une lettre qui touche le carré ne cache rien.
                if (p.indice == e.indice ? n >= 2 : n >= 1) {
                    manquements_.push_back({e.nom, e.texte, e.encre,
                                            p.indice == e.indice
                                                ? std::string("sur sa propre marque")
                                                : "sur la marque de " + p.nom,
                                            p.marque});
                }
            }
            for (std::size_t b = a + 1; b < etiquettes_.size(); ++b) {
                const Etiquette& f = etiquettes_[b];
                if (!e.encre.intersects(f.encre)) {
                    continue;
                }
                QImage autre = imageVide();
                {
                    QPainter peintre(&autre);
                    peintre.drawImage(f.encre.topLeft(), f.masque);
                }
                if (communs(e.masque, e.encre.topLeft(), autre, e.encre) >= 2) {
                    manquements_.push_back(
                        {e.nom, e.texte, e.encre, "sur l'étiquette « " + f.texte + " »", f.encre});
                }
            }
            if (e.dePoint && nomDePoint(e.texte)) {
                plusPresDUnAutre(e);
            }
        }
    }

    // L'étiquette d'un point est lue comme le nom du point le plus proche de son encre.
    void plusPresDUnAutre(const Etiquette& e) {
        const double propre = distanceAuRectangle(e.point, e.encre);
        for (const PointVu& p : points_) {
            if (p.indice == e.indice || (!p.nomme && p.marque.isEmpty())) {
                continue;
            }
            if (distance(p.position, e.point) < 1) {
                continue;
            }
            if (distanceAuRectangle(p.position, e.encre) + 3 < propre) {
                const QPointF c = p.position;
                manquements_.push_back(
                    {e.nom, e.texte, e.encre, "plus près du point " + p.nom,
                     QRect(static_cast<int>(c.x()) - 1, static_cast<int>(c.y()) - 1, 3, 3)});
                return;
            }
        }
    }

    std::optional<QPointF> pixelsDe(int indice) const {
        for (const PointVu& p : points_) {
            if (p.indice == indice) {
                return p.position;
            }
        }
        int px = 0;
        int py = 0;
        const TobjetZone* o = zone_.objet(indice);
        if (o != nullptr && !o->indefini && o->positionEcran(zone_, px, py)) {
            return QPointF(px, py);
        }
        return std::nullopt;
    }

    bool montre(int indice) const {
        return std::any_of(points_.begin(), points_.end(), [&](const PointVu& p) {
            return p.indice == indice && (p.nomme || !p.marque.isEmpty());
        });
    }

    bool nommeAvecEtiquette(int indice) const {
        return std::any_of(points_.begin(), points_.end(),
                           [&](const PointVu& p) { return p.indice == indice && p.nomme; });
    }

    // Un polygone dont deux sommets au moins portent un nom : ses sommets à 6 pixels au
    // moins les uns des autres, et une aire d'au moins 3 pixels de large le long de son plus
    // grand côté.
    void polygones() {
        for (int i = 1; i <= zone_.nombreObjets(); ++i) {
            const auto* g = dynamic_cast<const TpolygoneFigure*>(zone_.objet(i));
            if (g == nullptr || g->indefini || !g->visible) {
                continue;
            }
            std::vector<int> sommets = g->sommets;
            if (sommets.size() >= 2 && sommets.front() == sommets.back()) {
                sommets.pop_back();
            }
            std::vector<QPointF> nommes;
            for (const int s : sommets) {
                if (nommeAvecEtiquette(s)) {
                    if (const auto q = pixelsDe(s)) {
                        nommes.push_back(*q);
                    }
                }
            }
            // Des points que l'élève doit encore placer attendent en rang : leur polygone
            // n'est pas encore dessiné.
            const bool aPlacer = std::any_of(sommets.begin(), sommets.end(), [&](int s) {
                const TobjetZone* o = zone_.objet(s);
                return o != nullptr && o->mobile;
            });
            if (sommets.size() < 3 || nommes.size() < 2 || aPlacer) {
                continue;
            }
            std::vector<QPointF> p;
            for (const int s : sommets) {
                if (const auto q = pixelsDe(s)) {
                    p.push_back(*q);
                }
            }
            if (p.size() != sommets.size()) {
                continue;
            }
            QRectF boite(p[0], QSizeF(0, 0));
            double aire = 0;
            double plusGrand = 0;
            double plusPetit = std::numeric_limits<double>::max();
            for (std::size_t k = 0; k < p.size(); ++k) {
                const QPointF& a = p[k];
                const QPointF& b = p[(k + 1) % p.size()];
                aire += a.x() * b.y() - b.x() * a.y();
                boite |= QRectF(a, QSizeF(0, 0));
                plusGrand = std::max(plusGrand, distance(a, b));
            }
            // Les sommets nommés, seuls, doivent se distinguer : un arc approché par un
            // polygone a des sommets cachés très proches.
            for (std::size_t k = 0; k < nommes.size(); ++k) {
                for (std::size_t m = k + 1; m < nommes.size(); ++m) {
                    plusPetit = std::min(plusPetit, distance(nommes[k], nommes[m]));
                }
            }
            aire = std::abs(aire) / 2;
            const QRect r = rectangleEntre(boite.topLeft(), boite.bottomRight());
            if (plusPetit < 6) {
                manquements_.push_back({g->nom, g->nom, r, "sommets confondus à l'écran", r});
            } else if (plusGrand > 0 && aire / plusGrand < 3) {
                manquements_.push_back({g->nom, g->nom, r, "polygone aplati à l'écran", r});
            }
        }
    }

    // Un point visible dont toutes les arêtes sont cachées ne tombe pas sur une arête
    // visible qui ne passe pas par lui.
    void pointsCaches() {
        for (const PointVu& p : points_) {
            int cachees = 0;
            bool visible = false;
            for (const Arete& a : aretes_) {
                if (a.a == p.indice || a.b == p.indice) {
                    // Un trait de lecture vers un pied invisible (un axe) n'est pas une arête
                    // du solide : seules comptent celles qui vont à un point montré.
                    const int autre = a.a == p.indice ? a.b : a.a;
                    cachees += (a.style == 2 || a.style == 3) && montre(autre) ? 1 : 0;
                    visible = visible || (a.style != 2 && a.style != 3);
                }
            }
            // Un sommet caché a deux arêtes cachées au moins ; un point d'où part un seul
            // trait tireté (un rayon) peut être sur une arête visible.
            if (cachees < 2 || visible || (!p.nomme && p.marque.isEmpty())) {
                continue;
            }
            for (const Arete& a : aretes_) {
                if (a.style == 2 || a.style == 3 || a.a == p.indice || a.b == p.indice) {
                    continue;
                }
                const auto pa = pixelsDe(a.a);
                const auto pb = pixelsDe(a.b);
                if (!pa || !pb || distance(p.position, *pa) < 4 || distance(p.position, *pb) < 4) {
                    continue;
                }
                if (distanceAuSegment(p.position, *pa, *pb) < 3) {
                    const QRect r(static_cast<int>(p.position.x()) - 2,
                                  static_cast<int>(p.position.y()) - 2, 5, 5);
                    manquements_.push_back({p.nom, p.nom, r,
                                            "point caché sur l'arête visible " + a.nom,
                                            rectangleEntre(*pa, *pb)});
                    break;
                }
            }
        }
    }

    TzoneAffichage& zone_;
    const QRect* bornes_;
    std::vector<Etiquette> etiquettes_;
    std::vector<PointVu> points_;
    std::vector<Arete> aretes_;
    std::vector<TmanquementLisibilite> manquements_;
};

} // namespace

std::vector<TmanquementLisibilite> verifierLisibilite(TzoneAffichage& zone, const QRect* bornes) {
    return Verificateur(zone, bornes).verifier();
}
