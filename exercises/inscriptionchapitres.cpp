#include "exercises/inscriptionchapitres.h"

#include "core/exercice/repartition.h"
#include "core/identifiants.h"
#include "exercises/commun/conduite.h"
#include "exercises/commun/registre.h"

void brancherRegistreVide() {
    effacerExercices();
    for (int code = premierCodeChapitre; code <= dernierCodeChapitre; ++code) {
        inscrireUniteChapitre(code, uniteDuRegistre());
    }
}

void inscrireChapitres() {
    brancherRegistreVide();
    inscrireUnites();
}
