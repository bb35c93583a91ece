/*
 * Registers chapter 11 by passing the volumes, spheres, sections and problems groups, in that
 * order, each as a span, to the global inscrireExercices.
 */
#include "exercises/ch11/exo5ch11.h"

#include "exercises/ch11/problemesch11.h"
#include "exercises/ch11/sectionsch11.h"
#include "exercises/ch11/spheresch11.h"
#include "exercises/ch11/volumesch11.h"
#include "exercises/commun/registre.h"

namespace exo5ch11 {

void inscrireExercices() {
    for (const std::span<const Texercice> groupe :
         {exercicesVolumes(), exercicesSpheres(), exercicesSections(), exercicesProblemes()}) {
        ::inscrireExercices(groupe);
    }
}

} // namespace exo5ch11
