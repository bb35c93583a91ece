/*
 * Registers every chapter 14 exercise by handing each group's table, in a fixed order, to the
 * shared registry.
 */
#include "exercises/ch14/exo5ch14.h"

#include "exercises/ch14/anglesch14.h"
#include "exercises/ch14/brevetch14.h"
#include "exercises/ch14/imagesfiguresch14.h"
#include "exercises/ch14/inscritsch14.h"
#include "exercises/ch14/rotationsexperimentalesch14.h"
#include "exercises/ch14/rotationsreseauxch14.h"
#include "exercises/commun/registre.h"

namespace exo5ch14 {

// The :: prefix selects the global registry function rather than this same-named function.
void inscrireExercices() {
    for (const std::span<const Texercice> groupe :
         {exercicesAngles(), exercicesRotationsReseaux(), exercicesInscrits(),
          exercicesImagesFigures(), exercicesRotationsExperimentales(), exercicesBrevet()}) {
        ::inscrireExercices(groupe);
    }
}

} // namespace exo5ch14
