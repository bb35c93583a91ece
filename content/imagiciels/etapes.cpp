/*
 * Lays out the text of the step-by-step constructions and builds the steps that reveal it.
 * ecrireConstruction writes the task, the instruction lines, the optional framed note and the
 * invitation, and hides everything but the task and the invitation. nommer rebuilds, in the same
 * writing order, the names these objects carry, so etapesTexte can refer to them in each Tetape.
 * joindre then merges a figure's own changes into those text steps. commencerConstruction and
 * finirConstruction open and close a constructor, and ecrireExplication and ecrireAction write the
 * framed text of the illustrations.
 */
#include "content/imagiciels/etapes.h"

#include "content/imagiciels/imagiciels.h"
#include "core/controles/bouton.h"
#include "core/donneescommunes.h"
#include "core/exercice/placement.h"
#include "display/zones/zoneaffichage.h"

#include <algorithm>

namespace imagiciels {

namespace {

const std::string invitation =
    "Cliquer sur le bouton \"$gSuite$N\" pour commencer le déroulement de la construction.";

// Les noms dérivés du texte d'une construction, rang par rang, dans l'ordre d'écriture.
struct TnomsConstruction {
    std::vector<std::vector<std::string>> consignes;
    std::vector<std::string> note; // le cadre, puis ses lignes
    std::string invitation;
};

// Ranks follow exactly the order in which ecrireConstruction creates objects, starting at 2 after
// the task line, so changing one function without the other misnames texts. Example: instructions
// of 1 and 2 lines and a 2-line note give texte2; texte3, texte4; cadreSt5, texte6, texte7; and
// invitation texte8.
TnomsConstruction nommer(const TtexteConstruction& texte) {
    TnomsConstruction noms;
    int rang = 2;
    for (const auto& consigne : texte.consignes) {
        auto& lignes = noms.consignes.emplace_back();
        for (std::size_t i = 0; i < consigne.size(); ++i) {
            lignes.push_back("texte" + std::to_string(rang++));
        }
    }
    // The note frame takes a rank only when a note exists.
    if (!texte.note.empty()) {
        noms.note.push_back("cadreSt" + std::to_string(rang++));
        for (std::size_t i = 0; i < texte.note.size(); ++i) {
            noms.note.push_back("texte" + std::to_string(rang++));
        }
    }
    noms.invitation = "texte" + std::to_string(rang);
    return noms;
}

void ajouter(std::vector<std::string>& liste, const std::vector<std::string>& noms) {
    liste.insert(liste.end(), noms.begin(), noms.end());
}

} // namespace

// The fill overwrites the object's colour, which is why the figures draw a second, unfilled copy
// for the outline. A null object, for index 0 or an unknown index, is skipped.
void remplir(TzoneAffichage& zone, int indice, unsigned fond) {
    if (TobjetZone* o = zone.objet(indice)) {
        o->couleur = fond;
        o->remplissage = 1;
    }
}

// Since creation calls return the new index, this can wrap them directly, as in cacher(z,
// milieu(...)).
void cacher(TzoneAffichage& zone, int indice) {
    if (TobjetZone* o = zone.objet(indice)) {
        o->visible = false;
    }
}

// Montre ou cache un objet de la figure ; un nom qui commence par « * » désigne une marque
// (angle droit, codage, arc d'angle) : son objet principal, son second arc et ses traits,
// jamais ses points auxiliaires.
void visibilite(TzoneAffichage& zone, std::string_view nom, bool visible) {
    if (nom.empty() || nom.front() != '*') {
        visible ? montrerObjet(zone, nom) : cacherObjet(zone, nom);
        return;
    }
    // For "*ad1" this matches ad1, ad1_bis and every name beginning with "[ad1_".
    const std::string marque(nom.substr(1));
    const std::string bis = marque + "_bis";
    const std::string trait = "[" + marque + "_";
    // Indices run from 1 to nombreObjets inclusive, and each index in that range is dereferenced
    // without a null check.
    for (int i = 1; i <= zone.nombreObjets(); ++i) {
        TobjetZone& o = *zone.objet(i);
        if (o.nom == marque || o.nom == bis || o.nom.starts_with(trait)) {
            o.visible = visible;
        }
    }
}

void ecrireConstruction(TzoneAffichage& zone, const TtexteConstruction& texte) {
    ecrireLigne(zone, texte.tache, 1.5);
    double ligne = 3;
    for (const auto& consigne : texte.consignes) {
        for (const std::string& l : consigne) {
            cacher(zone, ecrireLigne(zone, l, ligne));
            ligne += 1;
        }
    }
    if (!texte.note.empty()) {
        cacher(zone, ajouterCadre(zone, 10, 0, 9.3, texte.largeurNote, texte.hauteurNote));
        for (const Tligne& l : texte.note) {
            cacher(zone, ecrireLigne(zone, l.texte, l.ligne));
        }
    }
    ecrireLigne(zone, invitation, 3.5);
}

std::vector<Tetape> etapesTexte(const TtexteConstruction& texte) {
    const TnomsConstruction noms = nommer(texte);
    // n is the number of instructions plus one, because step 1 only shows the invitation. Example
    // with 2 instructions, so n = 3: step 1 hides instruction 1, hides the note and shows the
    // invitation. Step 2 shows instruction 1, hides instruction 2 and hides the invitation. Step 3
    // shows instruction 2 and the note.
    const std::size_t n = noms.consignes.size() + 1;
    std::vector<Tetape> etapes(n);
    for (std::size_t k = 1; k <= n; ++k) {
        Tetape& e = etapes[k - 1];
        if (k >= 2) {
            ajouter(e.montrerTextes, noms.consignes[k - 2]);
        }
        if (k <= noms.consignes.size()) {
            ajouter(e.cacherTextes, noms.consignes[k - 1]);
        }
        if (k == 1) {
            e.montrerTextes.push_back(noms.invitation);
        } else if (k == 2) {
            e.cacherTextes.push_back(noms.invitation);
        }
        if (k == n) {
            ajouter(e.montrerTextes, noms.note);
        } else if (k == n - 1) {
            ajouter(e.cacherTextes, noms.note);
        }
    }
    return etapes;
}

std::vector<Tetape> joindre(std::vector<Tetape> texte, const std::vector<Tetape>& figure) {
    // Only the first min(sizes) steps are merged. Extra text steps stay as they are, and extra
    // figure steps are dropped.
    for (std::size_t k = 0; k < std::min(texte.size(), figure.size()); ++k) {
        const Tetape& f = figure[k];
        Tetape& e = texte[k];
        // Text lists are appended to, while the figure's object lists replace the text step's
        // lists.
        ajouter(e.montrerTextes, f.montrerTextes);
        ajouter(e.cacherTextes, f.cacherTextes);
        e.noircir = f.noircir;
        e.placer = f.placer;
        e.cacher = f.cacher;
        e.montrer = f.montrer;
        e.bleuir = f.bleuir;
    }
    return texte;
}

TzoneAffichage& commencerConstruction(TdonneesCommunes& d, std::string_view titre, int etapes,
                                      const TtexteConstruction& texte) {
    annoncer(d, titre, 0, etapes);
    TzoneAffichage& z = placerFigure(d, 340, 193, 420, 270);
    // The text goes into the shared text zone, not into the figure zone z that is returned.
    ecrireConstruction(*d.zoneTexteImagiciel, texte);
    return z;
}

void finirConstruction(TdonneesCommunes& d) {
    // The button is positioned first, and then step 1 is applied.
    placerBoutonAvancer(d);
    montrerEtape(d);
}

void ecrireExplication(TzoneAffichage& texte, double largeur,
                       std::initializer_list<const char*> lignes) {
    // Une ligne qui porte une fraction empilée prend 0,4 ligne de plus au-dessus et
    // au-dessous : son numérateur et son dénominateur ne touchent pas les lignes voisines.
    const auto aFraction = [](std::string_view l) { return l.find("$F") != l.npos; };
    // Frame height is the line count plus 1.2, plus 0.8 per fraction line. For the 6 lines of
    // 1508, one of them with $F, that gives 8.0, and the lines fall at 2.5, 3.5, 4.5, 5.9, 7.3 and
    // 8.3.
    const auto fractions = std::count_if(lignes.begin(), lignes.end(), aFraction);
    ajouterCadre(texte, 1, 0.5, 0.8, largeur,
                 static_cast<double>(lignes.size()) + 1.2 + 0.8 * static_cast<double>(fractions));
    double ligne = 2.5;
    for (const char* l : lignes) {
        const double marge = aFraction(l) ? 0.4 : 0;
        ecrireLigne(texte, l, ligne + marge);
        ligne += 1 + 2 * marge;
    }
}

void ecrireAction(TzoneAffichage& texte, double largeur, const char* premiere,
                  const char* seconde) {
    ajouterCadre(texte, 10, 0, 19.5, largeur, 3);
    ecrireLigne(texte, premiere, 21);
    ecrireLigne(texte, seconde, 22);
}

void annoncer(TdonneesCommunes& d, std::string_view titre, int chapitre, int etapes) {
    d.titreImagiciel = titre;
    d.chapitreImagiciel = chapitre;
    d.nombreEtapes = etapes;
}

TzoneAffichage& placerFigure(TdonneesCommunes& d, int gauche, int haut, int largeur, int hauteur) {
    TzoneAffichage& zone = *d.zoneFigureImagiciel;
    placerZone(d, zone, gauche, haut, largeur, hauteur);
    return zone;
}

void placerBoutonAvancer(TdonneesCommunes& d) {
    // Without a button, nothing happens.
    if (d.BoutonAvancer != nullptr) {
        d.BoutonAvancer->gauche = 680;
        d.BoutonAvancer->haut = 150;
    }
}

} // namespace imagiciels
