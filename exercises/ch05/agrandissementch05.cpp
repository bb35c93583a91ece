#include "exercises/ch05/agrandissementch05.h"

#include "analysis/nombres/hasard.h"
#include "core/donneescommunes.h"
#include "core/exercice/enonce.h"
#include "core/exercice/placement.h"
#include "display/couleur.h"
#include "display/figures/figures.h"
#include "display/zones/zoneaffichage.h"

#include <array>
#include <cmath>
#include <cstdlib>

namespace exo5ch05 {

namespace {

using namespace couleurs;

constexpr int longueurAB = 8;
constexpr int xA = -6;
constexpr int yA = -7;

// Les rapports tirés : leur carré (1/4, 9/16, 1/16, 9/4, 25/16) est le rapport des aires ;
// B' reste dans le quadrillage (AB' <= 12) et C' aussi (hauteur <= 7 * 3/2).
constexpr std::array<RapportAgrandissement, 5> rapports{{{1, 2}, {3, 4}, {1, 4}, {3, 2}, {5, 4}}};

std::string fraction(int n, int d) {
    return "$F" + std::to_string(n) + ";" + std::to_string(d) + ";";
}

std::string texteRapport(RapportAgrandissement k) {
    return fraction(k.numerateur, k.denominateur);
}

std::string texteRapportAires(RapportAgrandissement k) {
    return fraction(k.numerateur * k.numerateur, k.denominateur * k.denominateur);
}

// La hauteur de C (3 à 7 carreaux) et le rang du rapport, gardés dans les entiers de la zone
// de l'énoncé.
struct Tirage {
    int hauteur = 3;
    RapportAgrandissement k = rapports[0];

    int aire() const { return longueurAB * hauteur / 2; }
    int distanceAB() const { return longueurAB * k.numerateur / k.denominateur; }
};

Tirage tirageGarde(const TdonneesCommunes& d) {
    Tirage t;
    if (d.zoneEnonce) {
        const int h = d.zoneEnonce->entiers[0];
        const int rang = d.zoneEnonce->entiers[1];
        if (h >= 3 && h <= 7) {
            t.hauteur = h;
        }
        if (rang >= 0 && rang < static_cast<int>(rapports.size())) {
            t.k = rapports[static_cast<std::size_t>(rang)];
        }
    }
    return t;
}

void poser(TdonneesCommunes& d) {
    const int h = 3 + static_cast<int>(nombres::hasardEntier(5));
    const int rang = static_cast<int>(nombres::hasardEntier(rapports.size()));
    if (d.zoneEnonce) {
        d.zoneEnonce->entiers[0] = h;
        d.zoneEnonce->entiers[1] = rang;
    }
    const Tirage t = tirageGarde(d);
    ajouterLigneEnonce(d, "Sur la figure, les triangles ABC et AB'C' forment une", 2);
    ajouterLigneEnonce(d, "configuration de Thalès avec (BC)//(B'C').", 3);
    ajouterLigneEnonce(d, "L'unité de longueur est le côté du quadrillage : AB = 8.", 4);
    ajouterLigneEnonce(
        d, "Placer le point C de façon que l'aire de ABC soit " + std::to_string(t.aire()) + ".",
        5.5);
    ajouterLigneEnonce(d, "Placer le point B' de façon que l'aire du triangle AB'C'", 6.5);
    ajouterLigneEnonce(
        d, "soit égale  à  " + texteRapportAires(t.k) + "  de l'aire du triangle ABC.", 7.7);
    ajouterRemarqueHasard(d, 10);
}

// L'écart en pixels entre un point et son nom écarté de ses traits.
constexpr double ecartNom = 3;

// A et B fixes ; C et B' glissent de nœud en nœud, B' sur (AB). C' est sur (AC), sur la
// parallèle à (BC) par B' (par le point P = B' + BC).
void figure(TdonneesCommunes& d) {
    if (!d.zoneFigure) {
        return;
    }
    placerFigureEnonceCarree(d);
    TzoneAffichage& z = *d.zoneFigure;
    z.repere.visible = true;
    z.repere.sansAxes = true;
    z.echelle = z.largeur / 21.0;
    bornesZone(z);
    pointEtiquete(z, "A", noir, xA, yA, -1.3, 0.2);
    pointEtiquete(z, "B", noir, xA + longueurAB, yA, -0.3, 0.2);
    rendreFixe(z, "A");
    rendreFixe(z, "B");
    // C part à un carreau de (AB), B' à 15 carreaux de A : ni l'un ni l'autre n'est juste.
    pointSurGrille(z, "C", bleu, xA + 3, yA + 1, -10, 10, 1, -10, 10, 1, 0.3, -1);
    pointSurGrille(z, "B'", bleu, xA + 15, yA, -10, 10, 1, yA, yA, 1, -0.3, 0.2);
    polygone(z, "ABC", "A B C", noir);
    segment(z, "A", "B'", noir, 1, 1);
    segment(z, "B", "C", noir, 1, 1);
    pointAffine(z, "P", "B'", "C", "B", 1, -1, 0, 0, noir);
    cacherObjet(z, "P");
    droiteParPoints(z, "B'", "P", noir, 1, 1);
    cacherObjet(z, "(B'P)");
    droiteParPoints(z, "A", "C", noir, 1, 1);
    pointIntersectionDroites(z, "C'", "(B'P)", "(AC)", 0.3, -0.5, rouge);
    segment(z, "A", "C'", rouge, 1, 1);
    segment(z, "B'", "C'", rouge, 1, 1);
    // (AC) monte vers la droite, [BC] et [B'C'] descendent vers la droite : en haut à gauche
    // de A, aucun trait ne passe. C' peut tomber presque sur C (rapport proche de 1) : leurs
    // noms, préférés en haut à gauche, sont placés au dessin loin des traits et l'un de
    // l'autre.
    ecarterEtiquette(z, "A", -1, 1, ecartNom);
    for (const char* nom : {"C", "C'"}) {
        decalerEtiquette(z, nom, -1.5, -1);
        degagerEtiquette(z, nom);
    }
}

int arrondi(double v) {
    return static_cast<int>(std::lround(v));
}

Tverdict juger(TdonneesCommunes& d) {
    if (!d.zoneFigure) {
        return Tverdict::faux;
    }
    const Tirage t = tirageGarde(d);
    const TzoneAffichage& z = *d.zoneFigure;
    const MessagesAgrandissement m =
        jugerAgrandissement(t.aire(), t.k, std::abs(arrondi(ordonneeObjet(z, "C")) - yA),
                            std::abs(arrondi(abscisseObjet(z, "B'")) - xA));
    if (m.juste()) {
        return Tverdict::exact;
    }
    // La première ligne porte une fraction : une ligne vide la sépare de la seconde.
    ajouterMessage(d, m.lignes[0]);
    ajouterMessage(d, "");
    ajouterMessage(d, m.lignes[1]);
    return Tverdict::faux;
}

void placer(TdonneesCommunes& d, int ecartB) {
    if (d.zoneFigure) {
        const Tirage t = tirageGarde(d);
        placerPoint(*d.zoneFigure, "C", xA + 2, yA + t.hauteur);
        placerPoint(*d.zoneFigure, "B'", xA + t.distanceAB() + ecartB, yA);
    }
}

void modele(TdonneesCommunes& d) {
    placer(d, 0);
}

// C juste, B' un carreau trop loin : le message du rapport AB'/AB.
void fausse(TdonneesCommunes& d) {
    placer(d, 1);
}

void solution(TdonneesCommunes& d) {
    const Tirage t = tirageGarde(d);
    const std::string aire = std::to_string(t.aire());
    const std::string h = std::to_string(t.hauteur);
    ajouterLigneSolution(
        d, "L'aire de ABC est $F1;2; * AB * h = 4 h, où h est la hauteur issue de C.", 2.5);
    ajouterLigneSolution(d,
                         "4 h = " + aire + "  donc  h = $F" + aire + ";4; = " + h +
                             "\u00A0: C est à " + h + " carreaux de la droite (AB).",
                         4.2);
    ajouterLigneSolution(
        d, "Les longueurs de AB'C' sont celles de ABC multipliées par k = $FAB';AB;,", 5.9);
    ajouterLigneSolution(d,
                         "son aire est multipliée par k². k² = " + texteRapportAires(t.k) +
                             "  donc  k = " + texteRapport(t.k) + "  et  AB' = " +
                             texteRapport(t.k) + " * 8 = " + std::to_string(t.distanceAB()) + ".",
                         7.6);
    if (d.solutionDemandee) {
        modele(d);
    }
}

constexpr Texercice exercices[] = {
    {.index = 230,
     .titre = "Utiliser un agrandissement, une réduction dans le plan",
     .bareme = 3,
     .pageCours = 1045,
     .cadre = cadreMesure,
     .nombreQuestions = 2,
     .figure = &figure,
     .poserEnonce = &poser,
     .jugerReponse = &juger,
     .donnerSolution = &solution,
     .donnerReponseModele = &modele,
     .donnerReponseFausse = &fausse},
};

} // namespace

MessagesAgrandissement jugerAgrandissement(int aireDemandee, RapportAgrandissement k, int hauteurC,
                                           int distanceAB) {
    MessagesAgrandissement m;
    const int aire = longueurAB * hauteurC;
    if (aire != 2 * aireDemandee) {
        const std::string texteAire =
            aire % 2 == 0 ? std::to_string(aire / 2) : std::to_string(aire / 2) + ",5";
        m.lignes[0] =
            "L'aire de ABC est : $F1;2; * 8 * " + std::to_string(hauteurC) + " = " + texteAire;
        m.lignes[1] = "Elle n'est pas égale à " + std::to_string(aireDemandee) + ".";
        return m;
    }
    if (distanceAB * k.denominateur != longueurAB * k.numerateur) {
        m.lignes[0] =
            "$FAB';AB; n'est pas égal à " + texteRapport(k) + " donc l'aire du triangle AB'C'";
        m.lignes[1] = "n'est pas égale à " + texteRapportAires(k) + " de l'aire du triangle ABC.";
    }
    return m;
}

std::span<const Texercice> exercicesAgrandissement() {
    return exercices;
}

} // namespace exo5ch05
