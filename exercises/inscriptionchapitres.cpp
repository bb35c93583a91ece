/*
 * Wires the shared registry to the exercise tree's chapters, then adds each unit's rows.
 */
#include "exercises/inscriptionchapitres.h"

#include "core/arbres/arbreexercices.h"
#include "core/exercice/repartition.h"
#include "core/identifiants.h"
#include "exercises/commun/conduite.h"
#include "exercises/commun/registre.h"

void brancherRegistreVide() {
    effacerExercices();
    for (const TnoeudArbre& n : arbreExercices().noeuds) {
        // Only level-0 nodes are wired; chapitreDExercice turns each node's index into its chapter
        // code.
        if (n.niveau == 0) {
            inscrireUniteChapitre(chapitreDExercice(n.index), uniteDuRegistre());
        }
    }
}

void inscrireChapitres() {
    brancherRegistreVide();
    inscrireUnites();
}
