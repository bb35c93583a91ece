/*
 * Writes the solution of exercise 176: first the question's own lines, then, only when a solution
 * zone exists, the division read by divisionDe176 set out through ajouterDivision.
 */
#include "exercises/ch04/divisionposeech04.h"

#include "core/donneescommunes.h"
#include "display/division/objetdivision.h"
#include "display/zones/zoneaffichage.h"
#include "exercises/ch04/acquisch04.h"
#include "exercises/commun/conduite.h"

namespace exo5ch04 {

void solutionDivisionPosee(TdonneesCommunes& d) {
    ecrireSolutionQuestion(d);
    if (d.zoneSolution) {
        const DivisionAPoser& p = divisionDe176(d);
        ajouterDivision(*d.zoneSolution, p.dividende, p.diviseur, 0, 60, 2);
    }
}

} // namespace exo5ch04
