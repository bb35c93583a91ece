#include "exercises/revision/tableauxvaleurs.h"

#include "analysis/nombres/hasard.h"
#include "core/donneescommunes.h"
#include "core/exercice/enonce.h"
#include "core/exercice/placement.h"
#include "display/couleur.h"
#include "display/figures/figures.h"
#include "display/tableaux/objettableau.h"
#include "display/zones/zoneaffichage.h"
#include "exercises/commun/aides.h"
#include "exercises/commun/conduite.h"
#include "exercises/commun/pointsaplacer.h"
#include "exercises/commun/repereoij.h"

#include <algorithm>
#include <array>
#include <string>

namespace revision {

namespace {

using namespace couleurs;

constexpr int colonnes = 9;

// Le tableau tiré pour la question : abscisses a − 5 … a + 3, neuf ordonnées entières de −8
// à 8. Il est gardé dans les entiers de la zone de l'énoncé ([0] : a, [1] à [9] : les
// ordonnées), que lisent la figure, le correcteur, la solution et les réponses des parcours.
struct TableauValeurs {
    int a = 0;
    std::array<int, colonnes> y{};

    // Abscisse de la colonne i (0 à 8).
    int x(int i) const { return a - 5 + i; }
};

TableauValeurs tirerTableau() {
    TableauValeurs t;
    t.a = static_cast<int>(nombres::hasardEntier(4));
    for (int& y : t.y) {
        y = static_cast<int>(nombres::hasardEntre(-8, 8));
    }
    return t;
}

void garderTableau(TdonneesCommunes& d, const TableauValeurs& t) {
    if (!d.zoneEnonce) {
        return;
    }
    d.zoneEnonce->entiers[0] = t.a;
    std::copy(t.y.begin(), t.y.end(), d.zoneEnonce->entiers.begin() + 1);
}

TableauValeurs tableauPose(const TdonneesCommunes& d) {
    TableauValeurs t;
    if (d.zoneEnonce) {
        t.a = d.zoneEnonce->entiers[0];
        std::copy_n(d.zoneEnonce->entiers.begin() + 1, colonnes, t.y.begin());
    }
    return t;
}

std::string nomPoint(int i) {
    return std::string("A").append(std::to_string(i + 1));
}

// Le texte de remplirTableau : « x » et les abscisses, « y » et les ordonnées ; une ligne
// des ordonnées à compléter reçoit des morceaux vides, pour que « y » reste dans sa cellule.
std::string texteTableau(const TableauValeurs& t, bool ordonnees) {
    std::string texte = "x";
    for (int i = 0; i < colonnes; ++i) {
        texte.append("\\").append(std::to_string(t.x(i)));
    }
    texte += "\\y";
    for (int i = 0; i < colonnes; ++i) {
        texte += '\\';
        if (ordonnees) {
            texte += std::to_string(t.y[static_cast<std::size_t>(i)]);
        }
    }
    return texte;
}

// Tire le tableau, le garde et le montre dans l'énoncé, avec ou sans ses ordonnées.
void poserTableau(TdonneesCommunes& d, bool ordonnees) {
    const TableauValeurs t = tirerTableau();
    garderTableau(d, t);
    if (d.zoneEnonce) {
        tableauRegulier(*d.zoneEnonce, "t1", 2, 3, 4.5, colonnes + 1, 3.7, 1.3);
        remplirTableau(*d.zoneEnonce, "t1", texteTableau(t, ordonnees));
    }
    ajouterRemarqueHasard(d, 10);
}

// ---------------------------------------------------------------------------------------
// 200 et 247 : placer les neuf points du tableau.

constexpr LigneTexte consigneRepresenter[] = {
    {2, "Déplacer les points de façon à représenter le tableau"},
    {3, "ci$-dessous, avec x en abscisse et y en ordonnée."},
};

void poserRepresentation(TdonneesCommunes& d) {
    poserTableau(d, true);
}

// Les points A1 … A9, au départ en (h − 10 ; −9), se déplacent de 0,5 en 0,5 de −9,5 à 9,5.
void figureRepresentation(TdonneesCommunes& d) {
    TzoneAffichage* z = repereOIJ(d);
    if (z == nullptr) {
        return;
    }
    for (int i = 0; i < colonnes; ++i) {
        const std::string nom = nomPoint(i);
        pointSurGrille(*z, nom, bleu, i + 1 - 10, -9, -9.5, 9.5, 0.5, -9.5, 9.5, 0.5, 0, 0);
        changerEtiquette(*z, nom, "");
    }
}

// La k-ième colonne du tableau est la place du point Ak dans la réponse modèle.
PointsAPlacer pointsDuTableau(const TdonneesCommunes& d) {
    const TableauValeurs t = tableauPose(d);
    PointsAPlacer p;
    for (int i = 0; i < colonnes; ++i) {
        p.points.push_back(nomPoint(i));
        p.places.push_back(
            {static_cast<double>(t.x(i)), static_cast<double>(t.y[static_cast<std::size_t>(i)])});
    }
    return p;
}

Tverdict jugerRepresentation(TdonneesCommunes& d) {
    const int colonne = d.zoneFigure ? premierePlaceLibre(*d.zoneFigure, pointsDuTableau(d)) : 1;
    if (colonne == 0) {
        return Tverdict::exact;
    }
    ajouterMessage(d,
                   "La colonne " + std::to_string(colonne) + " du tableau n'est pas représentée.");
    return Tverdict::faux;
}

void representationModele(TdonneesCommunes& d) {
    if (d.zoneFigure) {
        placerSurLesPlaces(*d.zoneFigure, pointsDuTableau(d));
    }
}

// Un point à une demi-unité au-dessus de sa place : sur la grille, et sur aucune autre place
// (les ordonnées du tableau sont entières).
void representationFausse(TdonneesCommunes& d) {
    if (d.zoneFigure) {
        placerUnPointAcote(*d.zoneFigure, pointsDuTableau(d), 0, 0.5);
    }
}

// Pas de lignes de solution : la solution demandée met les points à leur place.
void solutionRepresentation(TdonneesCommunes& d) {
    if (d.solutionDemandee) {
        representationModele(d);
    }
}

constexpr Texercice representation = {.index = 200,
                                      .titre = "Représenter un tableau de valeurs",
                                      .bareme = 3,
                                      .cadre = {6, 43.5},
                                      .consigne = consigneRepresenter,
                                      .multiChapitre = true,
                                      .figure = &figureRepresentation,
                                      .poserEnonce = &poserRepresentation,
                                      .jugerReponse = &jugerRepresentation,
                                      .donnerSolution = &solutionRepresentation,
                                      .donnerReponseModele = &representationModele,
                                      .donnerReponseFausse = &representationFausse};

// ---------------------------------------------------------------------------------------
// 201 et 248 : lire les ordonnées sur le graphique.

constexpr LigneTexte consigneLire[] = {
    {2, "Donner la liste des valeurs de y dans ce tableau"},
    {3, "d'après le graphique qui le représente."},
};

// « 3;-2;7 » pour la réponse attendue, « 3 ; -2 ; 7 » pour la solution.
std::string listeOrdonnees(const TableauValeurs& t, const char* separateur) {
    std::string liste;
    for (int i = 0; i < colonnes; ++i) {
        liste.append(i > 0 ? separateur : "")
            .append(std::to_string(t.y[static_cast<std::size_t>(i)]));
    }
    return liste;
}

void poserLecture(TdonneesCommunes& d) {
    poserTableau(d, false);
    preparerChamps(d, 1, 230);
    d.typeReponse[1] = TgenreReponse::valeursOrdonnees;
    d.reponseAttendue[1] = listeOrdonnees(tableauPose(d), ";");
    ajouterAideListe(d, 8);
}

void figureLecture(TdonneesCommunes& d) {
    TzoneAffichage* z = repereOIJ(d);
    if (z == nullptr) {
        return;
    }
    const TableauValeurs t = tableauPose(d);
    for (int i = 0; i < colonnes; ++i) {
        point(*z, nomPoint(i), "", t.x(i), t.y[static_cast<std::size_t>(i)], 0, 0, bleu, 5);
    }
}

// Les coordonnées lues, cinq points puis quatre, et la liste des ordonnées.
void solutionLecture(TdonneesCommunes& d) {
    const TableauValeurs t = tableauPose(d);
    std::array<std::string, 2> lignes;
    for (int i = 0; i < colonnes; ++i) {
        std::string& ligne = lignes[i < 5 ? 0 : 1];
        ligne.append(ligne.empty() ? "(" : "     (")
            .append(std::to_string(t.x(i)))
            .append("\u00A0; ")
            .append(std::to_string(t.y[static_cast<std::size_t>(i)]))
            .append(")");
    }
    ajouterLigneSolution(d, "Les points du graphique ont pour coordonnées\u00A0:", 2.5);
    ajouterLigneSolution(d, lignes[0], 3.5);
    ajouterLigneSolution(d, lignes[1], 4.5);
    ajouterLigneSolution(
        d, "Les valeurs de y sont donc, dans l'ordre\u00A0:  " + listeOrdonnees(t, "\u00A0; "),
        5.7);
}

constexpr Texercice lecture = {.index = 201,
                               .titre = "Lire un graphique",
                               .bareme = 3,
                               .cadre = {6, 43.5},
                               .consigne = consigneLire,
                               .multiChapitre = true,
                               .figure = &figureLecture,
                               .poserEnonce = &poserLecture,
                               .donnerSolution = &solutionLecture};

// 247 et 248 : les secondes entrées de 200 et 201.
constexpr Texercice exercices[] = {
    representation,
    reprise(representation, [](Texercice& e) { e.index = 247; }),
    lecture,
    reprise(lecture, [](Texercice& e) { e.index = 248; }),
};

} // namespace

std::span<const Texercice> exercicesTableauxValeurs() {
    return exercices;
}

} // namespace revision
