/*
 * Shows a course page in the display zone of the course tab and drives its buttons.
 * `afficherPageCours` is the central path. It records history, resets the zone, and draws either
 * the page's table entry or a placeholder. It then sets the exercise and back buttons, and
 * refreshes the zone or activates the tab. Last, it syncs the course tree. The neighbour and back
 * buttons wrap it with the flags `navigationVoisine` and `retourEnCours`, which `noterHistorique`
 * reads to decide whether the page being left is kept.
 */
#include "content/cours/pagescours.h"

#include "content/cours/tablepages.h"
#include "core/arbres/arbrecours.h"
#include "core/controles/arbre.h"
#include "core/controles/bouton.h"
#include "core/controles/classeur.h"
#include "core/controles/libelle.h"
#include "core/donneescommunes.h"
#include "core/identifiants.h"
#include "core/lien.h"
#include "core/renvoiscontenu.h"
#include "display/zones/boitepeinture.h"
#include "display/zones/objetimage.h"
#include "display/zones/zoneaffichage.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

// Indent used for the placeholder lines written on rows 3 and 5 when a page has no entry or its
// image is missing.
const std::string vingtEtUnEspaces(21, ' ');

bool ongletCoursActif(const TdonneesCommunes& d) {
    return d.PageControle != nullptr && d.PageControle->pageActive == Onglet::Cours;
}

void montrer(Tbouton* bouton, bool visible) {
    if (bouton != nullptr) {
        bouton->visible = visible;
    }
}

void activer(Tbouton* bouton, bool actif) {
    if (bouton != nullptr) {
        bouton->actif = actif;
    }
}

void placerGauche(Tbouton* bouton, int gauche) {
    if (bouton != nullptr) {
        bouton->gauche = gauche;
    }
}

void colorerFond(TdonneesCommunes& d, Tcouleur couleur) {
    TzoneAffichage& zone = *d.zoneCours;
    zone.couleurFond = couleur;
    if (zone.boite != nullptr) {
        zone.boite->couleur = couleur;
    }
}

// L'historique : on l'oublie en changeant de page par les boutons voisins ou depuis un
// autre onglet ; on y pousse la page quittée en suivant un lien dans l'onglet des cours.
void noterHistorique(TdonneesCommunes& d) {
    const bool actif = ongletCoursActif(d);
    if (d.navigationVoisine || !actif) {
        d.nombreHistorique = 0;
    }
    if (!d.retourEnCours && !d.navigationVoisine && actif && d.pageCours != 0) {
        empilerHistorique(d, d.pageCours);
    }
}

// Sélectionne la page dans l'arbre et replie les chapitres autres que le sien (les racines
// de l'arbre des cours, le formulaire excepté).
void suivreArbre(TdonneesCommunes& d, int identifiant) {
    Tarbre* arbre = d.ArbreChoixCours;
    if (arbre == nullptr) {
        return;
    }
    // Tree indices are page identifiers minus `identifiant::baseCours`; the same offset is used by
    // `feuilleVoisine` and `afficherPageCours`.
    arbre->selectionner(identifiant - identifiant::baseCours);
    const TarbreContenu& cours = arbreCours();
    for (const TnoeudArbre& n : cours.noeuds) {
        // Only root nodes are tested; a `chapitreDePage` of 0 leaves the node untouched.
        const int code = n.niveau == 0 ? chapitreDePage(cours.identifiant(n.index)) : 0;
        if (code != 0 && code != codeFormulaire && code != d.chapitreCours) {
            arbre->replier(n.index);
        }
    }
}

// Page voisine : la plus proche feuille du même chapitre dans le sens donné (une page ajoutée
// au bout de l'arbre suit ainsi les autres pages de son chapitre), sinon la première feuille
// dans ce sens, sans sortir des pages.
int feuilleVoisine(int depart, int pas) {
    const TarbreContenu& arbre = arbreCours();
    const int chapitre = chapitreDePage(depart);
    int premiere = 0;
    // Trace with `pas` 1 from page 105: a node with children at 106 is skipped, a leaf of another
    // chapter at 107 is remembered, and a leaf of the same chapter at 110 is returned. If no leaf
    // is found, 0 is returned.
    for (int p = depart + pas; p >= identifiant::premierePage && p <= dernierePageCours();
         p += pas) {
        if (!arbre.aDesEnfants(p - identifiant::baseCours)) {
            if (chapitreDePage(p) == chapitre) {
                return p;
            }
            premiere = premiere == 0 ? p : premiere;
        }
    }
    return premiere;
}

void montrerVoisine(TdonneesCommunes& d, int page) {
    // 0 means `feuilleVoisine` found no leaf, so nothing changes.
    if (page == 0) {
        return;
    }
    // Set only for this one call, so `noterHistorique` clears the history instead of pushing the
    // page left.
    d.navigationVoisine = true;
    afficherPageCours(d, page);
    d.navigationVoisine = false;
}

} // namespace

void afficherPageCours(TdonneesCommunes& d, int p) {
    if (!d.zoneCours) {
        return;
    }
    // Must run before `pageCours` is overwritten, because it pushes the page being left.
    noterHistorique(d);

    d.pageCours = p;
    if (d.PageCours != nullptr) {
        d.PageCours->visible = true;
    }
    d.chapitreCours = chapitreDePage(p);
    // Enabled by chapter bounds: on the last page of its chapter, Suivant is disabled.
    activer(d.BoutonCoursSuivant, p < dernierePageChapitre(d.chapitreCours));
    activer(d.BoutonCoursPrecedent, p > premierePageChapitre(d.chapitreCours));

    const TarbreContenu& arbre = arbreCours();
    const int index = p - identifiant::baseCours;
    // The label is empty when the identifier falls outside the tree.
    d.nomPageCours = arbre.contient(index) ? std::string(arbre.noeuds[index].libelle) : "";

    TzoneAffichage& zone = *d.zoneCours;
    if (zone.boite != nullptr) {
        // The box is reset to the default height; `ajouterImagePage` may only raise it.
        zone.boite->hauteur = d.hauteurCours;
        zone.boite->couleur = fondPageCours;
    }
    viderZone(zone);
    colorerFond(d, fondPageCours);
    if (zone.boite != nullptr && zone.boite->changerCurseur) {
        zone.boite->changerCurseur(Tcurseur::defaut);
    }
    zone.marge = margeCours;
    // Cleared here; `ajouterPageCours` sets it again only when the entry names an exercise, and
    // the buttons below depend on it.
    d.lienPourSexercer = 0;
    placerGauche(d.BoutonPourSexercer, 662);
    placerGauche(d.BoutonPourSexercerSF, 662);
    montrer(d.BoutonPourSexercerSF, false);
    montrer(d.BoutonRetourSF, false);

    if (const TentreePage* entree = entreePage(p)) {
        ajouterPageCours(d, entree->nom, entree->exercice, entree->decalageColonne,
                         entree->decalageLigne);
        for (const TzoneChaude& z : entree->zones) {
            ajouterZoneLien(zone, z.x, z.y, z.largeur, z.cible);
        }
        for (const TboutonPage& b : entree->boutons) {
            ajouterBoutonLien(zone, b.cible, b.legende, b.x, b.y, b.largeur);
        }
    } else {
        // With no table entry, the page is treated as an ordinary course page.
        d.pageSavoirFaire = false;
        ecrireLigne(zone, vingtEtUnEspaces + d.nomPageCours.texte(), 3);
        ecrireLigne(zone, vingtEtUnEspaces + "Image non disponible", 5);
    }

    // Savoir-faire pages use the SF variants of the buttons. Back is shown only when history is
    // non-empty.
    const bool sf = d.pageSavoirFaire;
    if (sf) {
        colorerFond(d, fondPageSavoirFaire);
    }
    montrer(d.BoutonPourSexercerSF, sf && d.lienPourSexercer != 0);
    montrer(d.BoutonRetourSF, sf && d.nombreHistorique > 0);
    montrer(d.BoutonPourSexercer, !sf && d.lienPourSexercer != 0);
    montrer(d.BoutonRetour, !sf && d.nombreHistorique > 0);

    if (d.LabelChapitreCours != nullptr) {
        d.LabelChapitreCours->texte = std::string(titreChapitre(d.chapitreCours + decalageTitre));
    }

    // The zone is refreshed only while the course tab is visible; otherwise the tab is made active
    // instead.
    if (ongletCoursActif(d)) {
        rafraichirZone(zone);
    } else if (d.PageControle != nullptr) {
        d.PageControle->pageActive = Onglet::Cours;
    }
    // Runs last because it folds chapters using the `chapitreCours` set above.
    suivreArbre(d, p);
}

void ajouterPageCours(TdonneesCommunes& d, std::string_view nom, int exercice, int decalageColonne,
                      int decalageLigne) {
    d.pageSavoirFaire = estPageSavoirFaire(nom);
    // The image is placed half a row below the entry's row offset.
    ajouterImagePage(d, fichierImagePage(nom), decalageLigne + 0.5,
                     colonnePage(nom, decalageColonne));
    if (exercice != 0) {
        // Puts the exercise buttons on row 12, which is 216 pixels.
        placerLienPourSexercer(d, exercice, 12);
    }
}

void ajouterImagePage(TdonneesCommunes& d, std::string_view fichier, double ligne, double colonne) {
    TzoneAffichage& zone = *d.zoneCours;
    const int indice = ajouterImage(zone, fichier, colonne - 5, ligne);
    const auto* image = dynamic_cast<const Timage*>(zone.objet(indice));
    if (image != nullptr && image->visible) {
        if (zone.boite != nullptr) {
            // For example, a 400-pixel image at row 2.5 gives 400 + 45 + 10 = 455, so the box
            // grows to 455 if `hauteurCours` is smaller.
            const int bas = image->image.height() + static_cast<int>(std::lround(18 * ligne)) + 10;
            zone.boite->hauteur = std::max(d.hauteurCours, bas);
        }
        return;
    }
    // Reached when no visible image was added: the page name and the missing file are written
    // instead.
    ecrireLigne(zone, vingtEtUnEspaces + d.nomPageCours.texte(), 3);
    ecrireLigne(zone, "La page de cours " + std::string(fichier) + " est manquante.", 5);
}

void placerLienPourSexercer(TdonneesCommunes& d, int exercice, int ligne) {
    d.lienPourSexercer = exercice;
    for (Tbouton* bouton : {d.BoutonPourSexercer, d.BoutonPourSexercerSF}) {
        if (bouton != nullptr) {
            // Rows are 18 pixels high.
            bouton->haut = ligne * 18;
        }
    }
}

void BoutonCoursSuivantClick(TdonneesCommunes& d) {
    const int p = d.pageCours;
    // From the last page, or from outside the page range, Suivant wraps to the first page.
    const bool dansLesPages = p >= identifiant::premierePage && p < dernierePageCours();
    montrerVoisine(d, dansLesPages ? feuilleVoisine(p, 1) : identifiant::premierePage);
}

void BoutonCoursPrecedentClick(TdonneesCommunes& d) {
    const int p = d.pageCours;
    // Symmetric to Suivant: from the first page, or from outside the range, it wraps to the last
    // page.
    const bool dansLesPages = p > identifiant::premierePage && p <= dernierePageCours();
    montrerVoisine(d, dansLesPages ? feuilleVoisine(p, -1) : dernierePageCours());
}

void BoutonRetourClick(TdonneesCommunes& d) {
    // Nothing to pop, so the button does nothing.
    if (d.nombreHistorique <= 0) {
        return;
    }
    d.cibleLien = depilerHistorique(d);
    // Raised while the link is followed, so `noterHistorique` does not push the page being left
    // back onto the history just popped.
    d.retourEnCours = true;
    suivreLien(d);
    d.retourEnCours = false;
}

void BoutonPourSexercerClick(TdonneesCommunes& d) {
    d.cibleLien = d.lienPourSexercer;
    suivreLien(d);
}

void inscrireCours() {
    // Makes `afficherPageCours` reachable through the shared content callbacks.
    renvoisContenu().afficherPageCours = &afficherPageCours;
}
