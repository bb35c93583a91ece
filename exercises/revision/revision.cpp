/*
 * Registers the three groups of revision exercises in the shared registry.
 */
#include "exercises/revision/revision.h"

#include "exercises/commun/registre.h"
#include "exercises/revision/expressions.h"
#include "exercises/revision/pourcentages.h"
#include "exercises/revision/tableauxvaleurs.h"

namespace revision {

// The :: prefix calls the global registry function, not this same-named function in namespace
// revision.
void inscrireExercices() {
    ::inscrireExercices(exercicesExpressions());
    ::inscrireExercices(exercicesTableauxValeurs());
    ::inscrireExercices(exercicesPourcentages());
}

} // namespace revision
