/*
 * Registers the chapter by handing the registry three exercise tables in turn: the grid,
 * calculation and problem exercises.
 */
#include "exercises/ch13/exo5ch13.h"

#include "exercises/ch13/calculsch13.h"
#include "exercises/ch13/problemesch13.h"
#include "exercises/ch13/reperech13.h"
#include "exercises/commun/registre.h"

namespace exo5ch13 {

void inscrireExercices() {
    for (const std::span<const Texercice> groupe : {exercicesRepere(), exercicesCalculs(), exercicesProblemes()}) {
        ::inscrireExercices(groupe);
    }
}

} // namespace exo5ch13
