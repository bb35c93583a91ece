/*
 * Registers the chapter's four groups in the shared registry: definition, graphs, increments, then
 * brevet.
 */
#include "exercises/ch06/exo5ch06.h"

#include "exercises/ch06/accroissementsch06.h"
#include "exercises/ch06/brevetch06.h"
#include "exercises/ch06/definitionch06.h"
#include "exercises/ch06/graphiquesch06.h"
#include "exercises/commun/registre.h"

namespace exo5ch06 {

// The qualified ::inscrireExercices calls the global registry function and not this same-named
// function, which would recurse.
void inscrireExercices() {
    for (const std::span<const Texercice> groupe : {exercicesDefinition(), exercicesGraphiques(),
                                                    exercicesAccroissements(), exercicesBrevet()}) {
        ::inscrireExercices(groupe);
    }
}

} // namespace exo5ch06
