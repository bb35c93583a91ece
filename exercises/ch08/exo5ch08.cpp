/*
 * Registers every chapter 8 exercise group by passing each group's span to the global
 * inscrireExercices. The :: is needed because this namespace's own inscrireExercices would
 * otherwise hide it.
 */
#include "exercises/ch08/exo5ch08.h"

#include "exercises/ch08/brevetch08.h"
#include "exercises/ch08/effectifsch08.h"
#include "exercises/ch08/etenduech08.h"
#include "exercises/ch08/medianech08.h"
#include "exercises/ch08/representationsch08.h"
#include "exercises/ch08/tableurch08.h"
#include "exercises/commun/registre.h"

namespace exo5ch08 {

void inscrireExercices() {
    for (const std::span<const Texercice> groupe :
         {exercicesEffectifs(), exercicesRepresentations(), exercicesTableur(), exercicesMediane(),
          exercicesEtendue(), exercicesBrevet()}) {
        ::inscrireExercices(groupe);
    }
}

} // namespace exo5ch08
