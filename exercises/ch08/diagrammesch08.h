#pragma once

// Les diagrammes que l'élève trace à la souris (327 en barres, 329 circulaire) : le
// diagramme de départ dans la zone de la figure de l'énoncé, ses valeurs attendues, la
// solution qui le montre juste, et les réponses modèle et fausse des parcours.

#include "display/couleur.h"

struct TdonneesCommunes;

namespace exo5ch08 {

// Un diagramme : nombre de catégories, genre (Tdiagramme::barres ou secteurs), valeurs de
// départ (« ; »), libellés (« \ ») et valeurs attendues (« \ »). Quand les libellés sont des
// noms de couleurs, `couleurs` donne une couleur par catégorie (sinon celles du diagramme).
struct DiagrammeATracer {
    int categories = 1;
    int genre = 1;
    const char* depart = "";
    const char* libelles = "";
    const char* attendues = "";
    const Tcouleur* couleurs = nullptr;
};

void poserDiagramme(TdonneesCommunes& d, const DiagrammeATracer& g);

template <const DiagrammeATracer& g> void diagrammeDeLaQuestion(TdonneesCommunes& d) {
    poserDiagramme(d, g);
}

// Les deux lignes « Pour réaliser le diagramme, déplacer / les points bleus à l'aide de la
// souris. » aux lignes 12 et 13 de l'énoncé, à la colonne 18.
void ajouterModeDiagramme(TdonneesCommunes& d);

// La solution : les lignes de la question, et, quand l'élève la demande, le diagramme juste.
void solutionDiagramme(TdonneesCommunes& d);

} // namespace exo5ch08
