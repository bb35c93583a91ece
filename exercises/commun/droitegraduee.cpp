#include "exercises/commun/droitegraduee.h"

#include "analysis/nombres/ecriturenombre.h"
#include "core/donneescommunes.h"
#include "core/exercice/placement.h"
#include "display/couleur.h"
#include "display/figures/figures.h"
#include "display/zones/zoneaffichage.h"

#include <cmath>
#include <string>

namespace {

using namespace couleurs;

// La bande de la droite dans l'onglet, en pixels. Elle monte au-dessus de l'axe de quoi
// loger le crochet d'une borne entier et, sous son pied, les nombres des graduations : un
// crochet posé sur une graduation ne barre plus son nombre. Le bas de la bande ne bouge pas
// (le champ de réponse est juste dessous).
constexpr int bandeGauche = 100;
constexpr int bandeHaut = 176;
constexpr int bandeLargeur = 590;
constexpr int bandeHauteur = 64;
// L'axe à 24 pixels du haut de la bande ; 10 pixels par unité.
constexpr double axeDepuisLeHaut = 24;
constexpr double pixelsParUnite = 10;
// Le haut du texte d'une graduation, en hauteurs de ligne sous l'axe : son encre commence
// quelques pixels sous le pied du crochet (1,8 unité sous l'axe).
constexpr double nombreSousLAxe = 1.3;

// Les bornes glissent de 1 en 1 un peu au-delà des graduations extrêmes (-25 et 25).
constexpr double abscisseMinimum = -28;
constexpr double abscisseMaximum = 28;

// Deux bornes ou une borne et son point de direction sont confondus en deçà de cet écart.
constexpr double confondus = 1e-9;

std::string nomDe(std::string_view borne, std::string_view suffixe) {
    return std::string(borne) + std::string(suffixe);
}

// Décalage horizontal du nombre d'une graduation, en caractères : les négatifs ont un signe
// de plus, 0 et 5 un seul chiffre.
double decalageGraduation(int valeur) {
    if (valeur < 0) {
        return -1.5;
    }
    return valeur == 0 || valeur == 5 ? -0.5 : -1;
}

bool lisible(double x) {
    return std::isfinite(x);
}

// Le crochet de la borne est-il tourné vers la droite (son point de choix à sa droite) ?
bool crochetVersLaDroite(const TzoneAffichage& z, std::string_view borne) {
    return abscisseObjet(z, borne) < abscisseObjet(z, nomDe(borne, "5"));
}

} // namespace

Crochet crochetDeBorne(bool solutionsADroite, bool comprise) {
    return solutionsADroite == comprise ? Crochet::versLaDroite : Crochet::versLaGauche;
}

TzoneAffichage* placerDroiteGraduee(TdonneesCommunes& d) {
    if (!d.zoneFigure) {
        return nullptr;
    }
    TzoneAffichage& z = *d.zoneFigure;
    placerZone(d, z, bandeGauche, bandeHaut, bandeLargeur, bandeHauteur);
    // Un quadrillage d'une unité en fond, pour compter les pas des bornes ; ni axes ni
    // grille d'aimantation : l'axe gris est un objet de la figure.
    z.repere.visible = true;
    z.repere.quadrillageCarre = true;
    z.repere.pasX = 1;
    z.repere.pasY = 1;
    z.repere.sansAxes = true;
    z.repere.grillePolaire = false;
    z.repere.grilleTriangulaire = false;
    z.echelle = pixelsParUnite;
    z.origineY = axeDepuisLeHaut;
    bornesZone(z);
    // Les vecteurs des crochets : la demi-barre verticale j et le bout du trait du haut j1.
    pointCache(z, "j", bleu, 0, 1.8);
    pointCache(z, "j1", bleu, 0.6, 1.8);
    cacherObjet(z, "j");
    cacherObjet(z, "j1");
    for (int i = 0; i <= 10; ++i) {
        const int valeur = -25 + 5 * i;
        std::string nom = "A";
        nom += std::to_string(i);
        point(z, nom, std::to_string(valeur), valeur, 0, decalageGraduation(valeur), nombreSousLAxe,
              rouge, 5);
    }
    droiteParPoints(z, "A0", "A10", gris, 1, 1);
    return &z;
}

void ajouterPointSurAxe(TzoneAffichage& z, std::string_view nom, double x) {
    pointSurSegmentHorizontal(z, nom, bleu, x, 0, abscisseMinimum, abscisseMaximum, 1, 0, 0);
    changerEtiquette(z, nom, "");
}

void ajouterBorne(TzoneAffichage& z, std::string_view nom, double x, Crochet crochet, bool mobile) {
    const std::string haut = nomDe(nom, "h");
    const std::string bas = nomDe(nom, "b");
    const std::string droite = nomDe(nom, "d");
    const std::string gauche = nomDe(nom, "g");
    const std::string choix = nomDe(nom, "5");
    const std::string basChoix = nomDe(nom, "t");
    ajouterPointSurAxe(z, nom, x);
    // A5 est l'origine : haut = borne + j, bas = borne − j ; les deux places du point de
    // choix au bout du trait du haut, borne + j1 à droite et son symétrique par rapport au
    // haut de la barre à gauche ; le bout du trait du bas suit le point de choix.
    quatriemeSommet(z, haut, "A5", nom, "j", 0, 0, magenta);
    quatriemeSommet(z, bas, "j", nom, "A5", 0, 0, magenta);
    quatriemeSommet(z, droite, "A5", nom, "j1", 0, 0, bleu);
    symetriqueCentral(z, gauche, haut, droite, 0, 0, bleu);
    choixPoint(z, choix, gauche, droite, 0, 0, bleu, crochet == Crochet::versLaGauche ? 1 : 2);
    changerEtiquette(z, choix, "");
    quatriemeSommet(z, basChoix, haut, choix, bas, 0, 0, magenta);
    for (const std::string& cache : {haut, bas, droite, gauche, basChoix}) {
        cacherObjet(z, cache);
    }
    segment(z, bas, haut, magenta, 1, 2);
    segment(z, haut, choix, magenta, 1, 2);
    segment(z, bas, basChoix, magenta, 1, 2);
    if (!mobile) {
        for (const std::string_view fixe : {nom, std::string_view(choix)}) {
            rendreFixe(z, fixe);
            cacherObjet(z, fixe);
        }
    }
}

void ajouterDemiDroiteSolutions(TzoneAffichage& z, std::string_view borne,
                                std::string_view direction) {
    demiDroite(z, borne, direction, magenta, 1, 3);
}

void ajouterSegmentSolutions(TzoneAffichage& z, std::string_view borne1, std::string_view borne2) {
    segment(z, borne1, borne2, magenta, 1, 3);
}

void tournerCrochet(TzoneAffichage& z, std::string_view borne, Crochet crochet) {
    const std::string place = nomDe(borne, crochet == Crochet::versLaDroite ? "d" : "g");
    placerPoint(z, nomDe(borne, "5"), abscisseObjet(z, place), ordonneeObjet(z, place));
}

std::optional<std::string> inegaliteRepresentee(const TzoneAffichage& z, std::string_view borne,
                                                std::string_view direction) {
    const double xBorne = abscisseObjet(z, borne);
    const double xDirection = abscisseObjet(z, direction);
    if (!lisible(xBorne) || !lisible(xDirection) || std::abs(xDirection - xBorne) < confondus) {
        return std::nullopt;
    }
    const bool droite = crochetVersLaDroite(z, borne);
    const char* signe = xDirection > xBorne ? (droite ? ">=" : ">") : (droite ? "<" : "<=");
    return std::string("x ") + signe + " " + nombres::texteReel(xBorne);
}

std::optional<std::string> encadrementRepresente(const TzoneAffichage& z, std::string_view borne1,
                                                 std::string_view borne2) {
    const double x1 = abscisseObjet(z, borne1);
    const double x2 = abscisseObjet(z, borne2);
    if (!lisible(x1) || !lisible(x2) || std::abs(x2 - x1) < confondus) {
        return std::nullopt;
    }
    const bool ordre = x1 < x2;
    const std::string_view inferieure = ordre ? borne1 : borne2;
    const std::string_view superieure = ordre ? borne2 : borne1;
    // En bas, la borne est comprise quand son crochet regarde vers la droite ; en haut, vers
    // la gauche.
    const char* signe1 = crochetVersLaDroite(z, inferieure) ? "<=" : "<";
    const char* signe2 = crochetVersLaDroite(z, superieure) ? "<" : "<=";
    return nombres::texteReel(abscisseObjet(z, inferieure)) + " " + signe1 + " x " + signe2 + " " +
           nombres::texteReel(abscisseObjet(z, superieure));
}
