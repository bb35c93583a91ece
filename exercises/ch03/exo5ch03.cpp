/*
 * Gathers the six chapter-3 exercise groups and passes each group's span to the shared registry,
 * one group after another in the order listed.
 */
#include "exercises/ch03/exo5ch03.h"

#include "exercises/ch03/acquisch03.h"
#include "exercises/ch03/autresoperationsch03.h"
#include "exercises/ch03/equationscarresch03.h"
#include "exercises/ch03/multiplicationch03.h"
#include "exercises/ch03/problemesch03.h"
#include "exercises/ch03/racinepositivech03.h"
#include "exercises/commun/registre.h"

namespace exo5ch03 {

void inscrireExercices() {
    // The leading :: is required, because this namespace's own inscrireExercices takes no argument
    // and would otherwise hide the registry overload.
    for (const std::span<const Texercice> groupe :
         {exercicesAcquis(), exercicesRacinePositive(), exercicesEquationsCarres(),
          exercicesMultiplication(), exercicesAutresOperations(), exercicesProblemes()}) {
        ::inscrireExercices(groupe);
    }
}

} // namespace exo5ch03
