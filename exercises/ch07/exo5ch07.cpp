/*
 * Registers the chapter's exercises by passing each group's table to the shared registry, in a
 * fixed order: acquis, couples, resolution, problems.
 */
#include "exercises/ch07/exo5ch07.h"

#include "exercises/ch07/acquisch07.h"
#include "exercises/ch07/couplesch07.h"
#include "exercises/ch07/problemesch07.h"
#include "exercises/ch07/resolutionch07.h"
#include "exercises/commun/registre.h"

namespace exo5ch07 {

// The leading :: calls the global registry function rather than this namespace's own
// inscrireExercices.
void inscrireExercices() {
    ::inscrireExercices(exercicesAcquis());
    ::inscrireExercices(exercicesCouples());
    ::inscrireExercices(exercicesResolution());
    ::inscrireExercices(exercicesProblemes());
}

} // namespace exo5ch07
