/*
 * Maps chapter 14 second entries to their first entries and registers the chapter's exercise
 * tables.
 */
#include "exercises/ch12/exo5ch12.h"

#include "exercises/ch12/lignesch12.h"
#include "exercises/ch12/trouverch12.h"
#include "exercises/commun/registre.h"

namespace exo5ch12 {

// Scans the pairs one by one; an index that is not listed, e.g. 500, comes back unchanged.
int premiereEntree(int index) {
    // Les secondes entrées du chapitre 14 et leur première entrée.
    constexpr int reprises[][2] = {{558, 474}, {559, 475}, {561, 477}, {562, 478}, {564, 480},
                                   {565, 481}, {567, 484}, {568, 485}, {569, 486}, {570, 487}};
    for (const auto& r : reprises) {
        if (r[0] == index) {
            return r[1];
        }
    }
    return index;
}

// Registers the four tables in this order.
void inscrireExercices() {
    ::inscrireExercices(exercicesChapitre12());
    ::inscrireExercices(secondesEntrees());
    ::inscrireExercices(exercicesTrouver());
    ::inscrireExercices(secondesTrouver());
}

} // namespace exo5ch12
