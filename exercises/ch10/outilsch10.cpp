/*
 * Fills a question's header fields and frames its instruction just below the last statement line.
 */
#include "exercises/ch10/outilsch10.h"

#include "core/donneescommunes.h"
#include "core/exercice/enonce.h"

#include <string>

namespace exo5ch10 {

void commencerEnonce(TdonneesCommunes& d, std::string_view titre, int nombreQuestions, int bareme) {
    d.nombreQuestions = nombreQuestions;
    d.titreExercice = std::string(titre);
    d.bareme = bareme;
}

void encadrerJusqua(TdonneesCommunes& d, double derniereLigne, double largeur) {
    // A last line at 3.5 is passed on as 3.8.
    encadrerConsigne(d, derniereLigne + 0.3, largeur);
}

} // namespace exo5ch10
