/*
 * Draws the statement's table as a regular grid in the statement zone, starting at the given line,
 * and fills it from the backslash-separated cells; nothing is drawn without a statement zone.
 */
#include "exercises/ch05/tableauxch05.h"

#include "core/donneescommunes.h"
#include "display/tableaux/objettableau.h"
#include "display/zones/zoneaffichage.h"

namespace exo5ch05 {

void tableauEnonce(TdonneesCommunes& d, const TableauEnonce& t) {
    if (!d.zoneEnonce) {
        return;
    }
    tableauRegulier(*d.zoneEnonce, "tableau", 2, 2, t.ligne, t.colonnes, 6, 1.5);
    remplirTableau(*d.zoneEnonce, "tableau", t.cellules);
}

} // namespace exo5ch05
