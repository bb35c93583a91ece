/*
 * Registers every chapter 4 exercise by passing each group's span of exercise rows to the shared
 * registry, one group after another.
 */
#include "exercises/ch04/exo5ch04.h"

#include "exercises/ch04/acquisch04.h"
#include "exercises/ch04/algorithmech04.h"
#include "exercises/ch04/diviseursch04.h"
#include "exercises/ch04/nombresch04.h"
#include "exercises/commun/registre.h"

namespace exo5ch04 {

void inscrireExercices() {
    // Groups reach the registry in the order of this list: acquired skills first, exam exercises
    // last.
    for (const std::span<const Texercice> groupe :
         {exercicesAcquis(), exercicesNombres(), exercicesDiviseurs(), exercicesEuclide(),
          exercicesFractions(), exercicesBrevet()}) {
        ::inscrireExercices(groupe);
    }
}

} // namespace exo5ch04
