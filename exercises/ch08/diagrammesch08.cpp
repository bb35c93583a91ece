/*
 * Sets up a diagram that the student drags into shape, along with its solution. poserDiagramme
 * creates the starting diagram in the figure zone and records its expected values.
 * solutionDiagramme later places those values only when the solution is asked for.
 */
#include "exercises/ch08/diagrammesch08.h"

#include "core/donneescommunes.h"
#include "core/exercice/placement.h"
#include "core/exercice/soumission.h"
#include "display/tableaux/objetdiagramme.h"
#include "display/zones/zoneaffichage.h"
#include "exercises/commun/conduite.h"
#include "exercises/commun/diagrammeatracer.h"

namespace exo5ch08 {

void poserDiagramme(TdonneesCommunes& d, const DiagrammeATracer& g) {
    placerFigureEnonceCarree(d);
    if (!d.zoneFigure) {
        return;
    }
    const int indice = diagramme(*d.zoneFigure, g.categories, g.depart, g.libelles, g.genre, false);
    if (auto* objet = dynamic_cast<Tdiagramme*>(d.zoneFigure->objet(indice));
        objet != nullptr && g.couleurs != nullptr) {
        // Colours are copied only when the created object is a Tdiagramme and a colour table was
        // given. The copy is capped at categoriesMaximum entries.
        for (int k = 0; k < g.categories && k < Tdiagramme::categoriesMaximum; ++k) {
            objet->couleurs[k] = g.couleurs[k];
        }
    }
    // Skipped, like everything else above, when there is no figure zone.
    lireValeursAttendues(d, g.attendues);
}

void ajouterModeDiagramme(TdonneesCommunes& d) {
    if (!d.zoneEnonce) {
        return;
    }
    ecrire(*d.zoneEnonce, "Pour réaliser le diagramme, déplacer", 18, 11.5);
    ecrire(*d.zoneEnonce, "les points bleus à l'aide de la souris.", 18, 12.5);
}

void solutionDiagramme(TdonneesCommunes& d) {
    if (d.solutionDemandee) {
        placerValeursAttendues(d);
    }
    // The question's solution lines are written every time, whether or not the diagram has been
    // corrected.
    ecrireSolutionQuestion(d);
}

} // namespace exo5ch08
