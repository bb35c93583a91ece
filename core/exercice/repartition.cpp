/*
 * Keeps a table from chapter code to the procedures of its chapter unit, and sends each exercise
 * step to the unit of the current codeChapitre. When no unit procedure is set, jugerReponse falls
 * back to the standard judgment and the other steps do nothing. Both registration and lookup
 * reject codes that are not a root of the exercise tree.
 */
#include "core/exercice/repartition.h"

#include "core/arbres/arbreexercices.h"
#include "core/donneescommunes.h"
#include "core/exercice/soumission.h"
#include "core/identifiants.h"

#include <map>

namespace {

// Function-local static, so the table is built on first use, even when that use happens during
// other static initialization.
std::map<int, TuniteChapitre>& unites() {
    static std::map<int, TuniteChapitre> table;
    return table;
}

// Un code de chapitre de l'arbre des exercices : celui d'une de ses racines (2 à 15 pour les
// quatorze chapitres, 17 et au-delà pour ceux qui s'ajoutent au bout de l'arbre).
bool codeValide(int code) {
    for (const TnoeudArbre& n : arbreExercices().noeuds) {
        if (n.niveau == 0 && chapitreDExercice(n.index) == code) {
            return true;
        }
    }
    return false;
}

// Reads member p of the current chapter's unit through a pointer to member; the result is null
// when there is no unit.
ProcedureChapitre procedure(const TdonneesCommunes& d, ProcedureChapitre TuniteChapitre::*p) {
    const TuniteChapitre* unite = uniteChapitre(d.codeChapitre);
    return unite != nullptr ? unite->*p : nullptr;
}

void appeler(TdonneesCommunes& d, ProcedureChapitre TuniteChapitre::*p) {
    if (ProcedureChapitre f = procedure(d, p)) {
        f(d);
    }
}

} // namespace

void inscrireUniteChapitre(int code, const TuniteChapitre& unite) {
    if (codeValide(code)) {
        // A later registration for the same code replaces the earlier one.
        unites()[code] = unite;
    }
}

const TuniteChapitre* uniteChapitre(int code) {
    if (!codeValide(code)) {
        return nullptr;
    }
    const auto trouvee = unites().find(code);
    if (trouvee == unites().end()) {
        return nullptr;
    }
    const TuniteChapitre& unite = trouvee->second;
    // A unit that sets only donnerReponseModele or donnerReponseFausse counts as absent, so those
    // two hooks then fall back to their defaults as well.
    const bool inscrite = unite.poserEnonce != nullptr || unite.jugerReponse != nullptr ||
                          unite.donnerSolution != nullptr || unite.reprendreEnonce != nullptr;
    return inscrite ? &unite : nullptr;
}

void effacerUnitesChapitre() {
    unites().clear();
}

void poserEnonce(TdonneesCommunes& d) {
    appeler(d, &TuniteChapitre::poserEnonce);
}

void jugerReponse(TdonneesCommunes& d) {
    if (ProcedureChapitre f = procedure(d, &TuniteChapitre::jugerReponse)) {
        f(d);
    } else {
        jugerReponseStandard(d);
    }
}

void donnerSolution(TdonneesCommunes& d) {
    appeler(d, &TuniteChapitre::donnerSolution);
}

void reprendreEnonce(TdonneesCommunes& d) {
    appeler(d, &TuniteChapitre::reprendreEnonce);
}
