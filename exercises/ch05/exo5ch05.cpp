/*
 * Registers every chapter 5 exercise group with the common registry.
 */
#include "exercises/ch05/exo5ch05.h"

#include "exercises/ch05/acquisch05.h"
#include "exercises/ch05/agrandissementch05.h"
#include "exercises/ch05/fonctionsch05.h"
#include "exercises/ch05/graphiquesch05.h"
#include "exercises/ch05/pourcentagesch05.h"
#include "exercises/ch05/problemesch05.h"
#include "exercises/ch05/reconnaissancech05.h"
#include "exercises/commun/registre.h"

namespace exo5ch05 {

void inscrireExercices() {
    // Each group's span goes, in the listed order, to the registry's ::inscrireExercices; the ::
    // prefix names that function rather than this one.
    for (const std::span<const Texercice> groupe : {exercicesAcquis(), exercicesFonctions(), exercicesPourcentages(),
          exercicesGraphiques(), exercicesReconnaissance(),
          exercicesAgrandissement(), exercicesProblemes()}) {
        ::inscrireExercices(groupe);
    }
}

} // namespace exo5ch05
