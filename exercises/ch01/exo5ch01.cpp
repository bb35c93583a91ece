/*
 * Registers the chapter's exercises by handing each of the five group spans to the common registry
 * in turn.
 */
#include "exercises/ch01/exo5ch01.h"

#include "exercises/ch01/acquisch01.h"
#include "exercises/ch01/developpementsch01.h"
#include "exercises/ch01/factorisationsch01.h"
#include "exercises/ch01/identitesch01.h"
#include "exercises/ch01/problemesch01.h"
#include "exercises/commun/registre.h"

namespace exo5ch01 {

void inscrireExercices() {
    // The leading :: is needed because unqualified lookup would stop at this namespace's
    // parameterless inscrireExercices.
    for (const std::span<const Texercice> groupe :
         {exercicesAcquis(), exercicesDeveloppements(), exercicesIdentites(),
          exercicesFactorisations(), exercicesProblemes()}) {
        ::inscrireExercices(groupe);
    }
}

} // namespace exo5ch01
