/*
 * Draws a constant data table as "t1" in the statement zone, and builds the wrong answer for the
 * spreadsheet formula questions by changing the model answer. Both functions work on the shared
 * TdonneesCommunes. formuleFausse needs donnerReponseModele to have filled answer field 1 first,
 * which it does itself.
 */
#include "exercises/ch08/tableauxch08.h"

#include "core/controles/champsaisie.h"
#include "core/donneescommunes.h"
#include "core/exercice/reponsemodele.h"
#include "display/couleur.h"
#include "display/tableaux/objettableau.h"
#include "display/zones/zoneaffichage.h"

#include <cctype>
#include <string>

namespace exo5ch08 {

void poserTableauDonnees(TdonneesCommunes& d, const TableauDonnees& t) {
    // With no statement zone nothing is drawn and the cells are not filled.
    if (!d.zoneEnonce) {
        return;
    }
    TzoneAffichage& z = *d.zoneEnonce;
    tableau(z, "t1", t.lignes, t.colonne, t.ligne, t.colonnes, t.largeurs, t.hauteurs,
            couleurs::noir, t.tableur);
    remplirTableau(z, "t1", t.cellules);
}

void formuleFausse(TdonneesCommunes& d) {
    donnerReponseModele(d);
    // If there is no answer field 1, the wrong answer stays the model answer.
    TchampSaisie* champ = champReponse(d, 1);
    if (champ == nullptr) {
        return;
    }
    std::string& f = champ->texte;
    // Scans from the end so that only the last digit changes; `i-- > 0` stops at index 0 without
    // wrapping the unsigned counter. For example, "=SOMME(B2:G2)" becomes "=SOMME(B2:G3)". A 9
    // becomes 1, not 0. A text with no digit is left as it is.
    for (std::size_t i = f.size(); i-- > 0;) {
        if (std::isdigit(static_cast<unsigned char>(f[i])) != 0) {
            f[i] = f[i] == '9' ? '1' : static_cast<char>(f[i] + 1);
            return;
        }
    }
}

} // namespace exo5ch08
