/*
 * Registers the chapter's exercises by passing the spans of all seven groups, in a fixed order, to
 * the shared registry.
 */
#include "exercises/ch09/exo5ch09.h"

#include "exercises/ch09/acquisch09.h"
#include "exercises/ch09/calculsbasech09.h"
#include "exercises/ch09/formulesch09.h"
#include "exercises/ch09/lecturesch09.h"
#include "exercises/ch09/problemesch09.h"
#include "exercises/ch09/rapportsch09.h"
#include "exercises/commun/registre.h"

namespace exo5ch09 {

void inscrireExercices() {
    // The qualified ::inscrireExercices call reaches the global registry function, not this one.
    for (const std::span<const Texercice> groupe :
         {exercicesAcquis(), exercicesRapports(), exercicesQuartDeCercle(), exercicesCalculatrice(),
          exercicesCalculsBase(), exercicesFormules(), exercicesProblemes()}) {
        ::inscrireExercices(groupe);
    }
}

} // namespace exo5ch09
