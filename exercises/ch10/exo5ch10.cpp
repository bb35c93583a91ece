/*
 * Registers the chapter's exercises by passing each family's table (ratios, calculations,
 * placements, problems) to the shared registry.
 */
#include "exercises/ch10/exo5ch10.h"

#include "exercises/ch10/calculsch10.h"
#include "exercises/ch10/placementsch10.h"
#include "exercises/ch10/problemesch10.h"
#include "exercises/ch10/rapportsch10.h"
#include "exercises/commun/registre.h"

namespace exo5ch10 {

void inscrireExercices() {
    // The call inside is qualified with :: because this function has the same name.
    for (const std::span<const Texercice> groupe :
         {exercicesRapports(), exercicesCalculs(), exercicesPlacements(), exercicesProblemes()}) {
        ::inscrireExercices(groupe);
    }
}

} // namespace exo5ch10
