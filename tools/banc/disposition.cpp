#include "tools/banc/disposition.h"

#include "core/controles/champsaisie.h"
#include "core/donneescommunes.h"
#include "core/exercice/cases.h"
#include "core/exercice/champsreponse.h"
#include "core/plateforme/plateforme.h"
#include "display/figures/lisibilite.h"
#include "display/texte/textemarque.h"
#include "display/zones/boitepeinture.h"
#include "display/zones/objetcadre.h"
#include "display/zones/objettexte.h"
#include "display/zones/zoneaffichage.h"

#include <nlohmann/json.hpp>

#include <QPointF>
#include <QRect>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace {

using json = nlohmann::json;

// Deux cellules de texte voisines se touchent par leur interligne : un recouvrement de
// cette épaisseur au plus n'en est pas un.
constexpr int tolerance = 1;
// Le style du bouton « ? » de l'aide à la saisie.
constexpr int styleBoutonAide = 12;

json enJson(const QRect& r) {
    return json::array({r.x(), r.y(), r.width(), r.height()});
}

bool chevauchent(const QRect& a, const QRect& b) {
    const QRect c = a & b;
    return c.width() > tolerance && c.height() > tolerance;
}

bool contient(const QRect& dehors, const QRect& dedans) {
    return dedans.left() >= dehors.left() - tolerance && dedans.top() >= dehors.top() - tolerance &&
           dedans.right() <= dehors.right() + tolerance &&
           dedans.bottom() <= dehors.bottom() + tolerance;
}

Trectangle rectangleDe(TdonneesCommunes& d, const TzoneAffichage& zone) {
    if (zone.boite == nullptr) {
        return {};
    }
    if (d.plateforme != nullptr) {
        return d.plateforme->rectangleBoite(*zone.boite);
    }
    return {0, 0, zone.boite->largeur, zone.boite->hauteur};
}

bool montree(const std::unique_ptr<TzoneAffichage>& zone) {
    return zone && zone->boite != nullptr && zone->boite->visible;
}

// Un obstacle que le texte ne doit pas recouvrir, en pixels de la zone de texte.
struct Obstacle {
    std::string nom;
    QRect rectangle;
};

struct Objet {
    int indice;
    std::string nom;
    std::string texte;
    QRect rectangle;
    std::vector<QRect> encres = {};
    // Le coin haut-gauche où le texte est écrit, en pixels ; celui de son rectangle sinon.
    std::optional<QPointF> ecrit = {};
};

// Deux textes se chevauchent quand l'encre d'un de leurs caractères (ou d'un trait de
// fraction, de racine) se recouvre.
bool encresChevauchent(const Objet& a, const Objet& b) {
    if (!chevauchent(a.rectangle, b.rectangle)) {
        return false;
    }
    for (const QRect& x : a.encres) {
        for (const QRect& y : b.encres) {
            if (x.intersects(y)) {
                return true;
            }
        }
    }
    return false;
}

// Une case cliquable de la question, en pixels de la zone de l'énoncé, et son étiquette.
struct Case {
    int numero;
    QRect rectangle;
    Objet etiquette;
};

std::vector<Case> casesActives(const TdonneesCommunes& d) {
    std::vector<Case> cases;
    if (d.modeReponse != modeReponseCases) {
        return cases;
    }
    for (int n = 1; n <= nombreMaxCases; ++n) {
        const TcaseChoix& c = d.cases[n];
        if (!c.active) {
            continue;
        }
        const QRect r(QPoint(static_cast<int>(c.xGauche), static_cast<int>(c.yHaut)),
                      QPoint(static_cast<int>(c.xDroite), static_cast<int>(c.yBas)));
        const std::string texte = c.etiquette >= 1 && c.etiquette <= nombreMaxCases
                                      ? std::string(d.etiquettes[c.etiquette].texte.texte())
                                      : std::string();
        cases.push_back(
            {n, r, {n, "case " + std::to_string(n), texte, empriseEtiquetteCase(d, n)}});
    }
    return cases;
}

// Un nombre de lignes ou de colonnes au dixième, comme l'auteur les écrit.
double auDixieme(double v) {
    return std::round(v * 10) / 10;
}

std::string nomObjet(const TobjetZone& o) {
    return o.nom.empty() ? std::string("sans nom") : o.nom;
}

class Verification {
public:
    // `exercice` : les manquements nomment l'exercice et la question posés (pas dans les
    // imagiciels).
    Verification(TdonneesCommunes& d, std::string_view moment, bool exercice)
        : d_(d), moment_(moment), exercice_(exercice) {}

    void zoneDeTexte(const char* nomZone, TzoneAffichage& zone,
                     const std::unique_ptr<TzoneAffichage>& figure, bool avecChamps) {
        if (zone.boite == nullptr) {
            return;
        }
        marge_ = zone.marge;
        const QRect bornes(0, 0, zone.boite->largeur, zone.boite->hauteur);
        std::vector<Obstacle> obstacles;
        if (montree(figure)) {
            const Trectangle r = rectangleDe(d_, *figure);
            const Trectangle t = rectangleDe(d_, zone);
            obstacles.push_back(
                {"figure", QRect(r.gauche - t.gauche, r.haut - t.haut, r.largeur, r.hauteur)});
        }
        if (avecChamps) {
            for (int k = 1; k <= std::min<int>(d_.nombreChamps, 3); ++k) {
                const TchampSaisie* champ = champReponse(d_, k);
                if (champ != nullptr && champ->visible) {
                    const Trectangle r = rectangleChampDansEnonce(d_, k);
                    obstacles.push_back({"champ " + std::to_string(k),
                                         QRect(r.gauche, r.haut, r.largeur, r.hauteur)});
                }
            }
        }
        std::vector<Objet> textes;
        std::vector<Objet> cadres;
        for (int i = 1; i <= zone.nombreObjets(); ++i) {
            TobjetZone& o = *zone.objet(i);
            std::vector<QRect> encres;
            const QRect r = emprisePeinte(zone, i, &encres);
            if (r.isEmpty()) {
                continue;
            }
            const auto* t = dynamic_cast<const Ttexte*>(&o);
            Objet objet{i, nomObjet(o), t != nullptr ? t->texte : std::string(), r,
                        std::move(encres)};
            if (t != nullptr) {
                objet.ecrit = QPointF(t->x, t->y);
            }
            if (!contient(bornes, r)) {
                manquement(nomZone, objet, "hors de la zone", bornes);
            }
            if (o.classe == Tclasse::tableau || o.classe == Tclasse::diagramme) {
                obstacles.push_back({o.classe == Tclasse::tableau ? "tableau" : "diagramme", r});
            } else if (const auto* c = dynamic_cast<const Tcadre*>(&o);
                       c != nullptr && c->styleCadre == styleBoutonAide) {
                obstacles.push_back({"bouton ?", r});
            } else if (o.classe == Tclasse::cadre) {
                cadres.push_back(objet);
            } else if (t != nullptr) {
                // Le balisage : un code inconnu, une couleur pour une racine, un tiret de
                // liste dessiné en signe moins ne montrent pas ce que l'auteur a écrit.
                for (const std::string& faute : lireTexteMarque(t->texte).fautes) {
                    manquement(nomZone, objet, "balisage : " + faute, r, true);
                }
                textes.push_back(objet);
            }
        }
        // Un cadre (consigne, action d'un imagiciel) ne passe pas non plus sous la figure ;
        // il peut entourer un tableau ou un diagramme de l'énoncé.
        for (const Objet& c : cadres) {
            for (const Obstacle& o : obstacles) {
                if (o.nom == "figure" && chevauchent(c.rectangle, o.rectangle)) {
                    manquement(nomZone, c, "sur " + o.nom, o.rectangle);
                }
            }
        }
        for (std::size_t a = 0; a < textes.size(); ++a) {
            const Objet& t = textes[a];
            for (const Obstacle& o : obstacles) {
                if (chevauchent(t.rectangle, o.rectangle)) {
                    manquement(nomZone, t, "sur " + o.nom, o.rectangle);
                }
            }
            for (std::size_t b = a + 1; b < textes.size(); ++b) {
                if (encresChevauchent(t, textes[b])) {
                    manquement(nomZone, t, "sur le texte « " + textes[b].texte + " »",
                               textes[b].rectangle);
                }
            }
            for (const Objet& c : cadres) {
                if (c.rectangle.contains(t.rectangle.topLeft()) &&
                    !contient(c.rectangle, t.rectangle)) {
                    manquement(nomZone, t, "sort de son cadre", c.rectangle);
                }
            }
        }
        if (avecChamps) {
            verifierCases(nomZone, zone, textes, cadres);
        }
    }

    // Les cases d'une question à cases : chaque étiquette dans sa case (une fraction dans sa
    // hauteur), aucune case sur une autre ni sur un texte ou un cadre de l'énoncé.
    void verifierCases(const char* nomZone, const TzoneAffichage& zone,
                       const std::vector<Objet>& textes, const std::vector<Objet>& cadres) {
        marge_ = zone.marge;
        const std::vector<Case> cases = casesActives(d_);
        for (std::size_t a = 0; a < cases.size(); ++a) {
            const Case& k = cases[a];
            const QRect& e = k.etiquette.rectangle;
            if (!e.isEmpty()) {
                if (e.height() > k.rectangle.height() + tolerance) {
                    manquement(nomZone, k.etiquette, "plus haute que sa case", k.rectangle);
                } else if (!contient(k.rectangle, e)) {
                    manquement(nomZone, k.etiquette, "sort de sa case", k.rectangle);
                }
                for (const Case& autre : cases) {
                    if (autre.numero != k.numero && chevauchent(e, autre.rectangle)) {
                        manquement(nomZone, k.etiquette,
                                   "dans la case " + std::to_string(autre.numero), autre.rectangle);
                    }
                }
            }
            for (std::size_t b = a + 1; b < cases.size(); ++b) {
                if (chevauchent(k.rectangle, cases[b].rectangle)) {
                    manquement(nomZone, {k.numero, k.etiquette.nom, k.etiquette.texte, k.rectangle},
                               "sur la case " + std::to_string(cases[b].numero),
                               cases[b].rectangle);
                }
            }
            for (const std::vector<Objet>* enonce : {&textes, &cadres}) {
                for (const Objet& t : *enonce) {
                    if (chevauchent(t.rectangle, k.rectangle)) {
                        manquement(nomZone, t, "sur la " + k.etiquette.nom, k.rectangle);
                    }
                }
            }
        }
    }

    // Une zone de figure : tout ce qu'elle peint (points, étiquettes, textes, arcs) dans sa
    // boîte, à l'intérieur de son cadre d'un pixel et sans tolérance : une étiquette dont
    // le haut touche le cadre est coupée. Un arc est une marque (d'angle, de compas) :
    // coupé au bord, il ne se lit plus.
    void zoneDeFigure(const char* nomZone, const std::unique_ptr<TzoneAffichage>& zone) {
        if (!montree(zone)) {
            return;
        }
        marge_ = zone->marge;
        const QRect bornes(1, 1, zone->boite->largeur - 2, zone->boite->hauteur - 2);
        for (int i = 1; i <= zone->nombreObjets(); ++i) {
            TobjetZone& o = *zone->objet(i);
            if (o.classe != Tclasse::point && o.classe != Tclasse::texte &&
                o.classe != Tclasse::arc) {
                continue;
            }
            const QRect r = emprisePeinte(*zone, i);
            if (!r.isEmpty() && !bornes.contains(r)) {
                const auto* t = dynamic_cast<const Ttexte*>(&o);
                manquement(nomZone, {i, nomObjet(o), t != nullptr ? t->texte : o.nom, r},
                           "hors de la zone", bornes);
            }
        }
        // Ce qui sort de la zone est signalé ci-dessus : la lisibilité ne le répète pas.
        for (const TmanquementLisibilite& m : verifierLisibilite(*zone)) {
            manquement(nomZone, {0, m.objet, m.texte, m.rectangle}, m.regle, m.contre, true);
        }
    }

    json resultat() { return std::move(manquements_); }

private:
    void manquement(const char* zone, const Objet& objet, const std::string& regle,
                    const QRect& autre, bool lisibilite = false) {
        // La place en unités de l'auteur : ligne de 18 pixels (celle qu'il donne à
        // ajouterLigneEnonce écrit le haut du texte une demi-ligne plus haut, celle de
        // ajouterLigneSolution l'y écrit), colonne de 8 pixels comptée depuis la marge.
        const QPointF coin = objet.ecrit.value_or(QPointF(objet.rectangle.topLeft()));
        const double demiLigne = std::string_view(zone) == "solution" ? 0 : 0.5;
        const json place{{"ligne", auDixieme(coin.y() / 18 + demiLigne)},
                         {"colonne", auDixieme(coin.x() / 8 - marge_)}};
        json m{{"moment", moment_},
               {"zone", zone},
               {"objet", objet.nom},
               {"texte", objet.texte},
               {"rectangle", enJson(objet.rectangle)},
               {"place", place},
               {"regle", regle},
               {"contre", enJson(autre)}};
        if (lisibilite) {
            m["lisibilite"] = true;
        }
        if (exercice_) {
            m["exercice"] = d_.numeroExercice;
            m["question"] = d_.numeroQuestion;
        }
        manquements_.push_back(std::move(m));
    }

    TdonneesCommunes& d_;
    std::string moment_;
    bool exercice_;
    // La marge de la zone vérifiée, en colonnes.
    double marge_ = 0;
    json manquements_ = json::array();
};

} // namespace

json verifierDisposition(TdonneesCommunes& d, std::string_view moment, bool enonce) {
    Verification v(d, moment, true);
    if (enonce) {
        if (d.zoneEnonce) {
            v.zoneDeTexte("enonce", *d.zoneEnonce, d.zoneFigure, true);
        }
        v.zoneDeFigure("figure", d.zoneFigure);
    } else {
        if (d.zoneSolution) {
            v.zoneDeTexte("solution", *d.zoneSolution, d.zoneFigureSolution, false);
        }
        // La réponse a pu déplacer des points de la figure de l'énoncé.
        v.zoneDeFigure("figure", d.zoneFigure);
        v.zoneDeFigure("figure_solution", d.zoneFigureSolution);
    }
    return v.resultat();
}

json verifierDispositionImagiciel(TdonneesCommunes& d, std::string_view moment) {
    Verification v(d, moment, false);
    if (d.zoneTexteImagiciel) {
        v.zoneDeTexte("texte", *d.zoneTexteImagiciel, d.zoneFigureImagiciel, false);
    }
    v.zoneDeFigure("figure", d.zoneFigureImagiciel);
    return v.resultat();
}
