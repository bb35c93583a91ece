#include "exercises/inscriptionchapitres.h"

#include "core/exercice/repartition.h"
#include "core/identifiants.h"
#include "exercises/ch01/exo5ch01.h"
#include "exercises/ch02/exo5ch02.h"
#include "exercises/ch10/exo5ch10.h"
#include "exercises/commun/conduite.h"
#include "exercises/commun/registre.h"
#include "exercises/revision/revision.h"

void inscrireChapitres() {
    effacerExercices();
    exo5ch01::inscrireExercices();
    exo5ch02::inscrireExercices();
    exo5ch10::inscrireExercices();
    revision::inscrireExercices();
    for (int code = premierCodeChapitre; code <= dernierCodeChapitre; ++code) {
        inscrireUniteChapitre(code, uniteDuRegistre());
    }
}
