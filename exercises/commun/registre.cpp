/*
 * Keeps exercise rows in a map keyed by index and refused rows in a list, both function-local
 * statics. inscrireExercices checks each index against the leaves of the exercise tree or the test
 * range, then inserts without replacing. Refused rows are recorded with a message and counted.
 * Lookups and the sorted index list read the map, and effacerExercices empties both.
 */
#include "exercises/commun/registre.h"

#include "core/arbres/arbreexercices.h"
#include "exercises/commun/exercice.h"

#include <map>
#include <string>

namespace {

std::map<int, const Texercice*>& lignes() {
    // Built on first call, so a registration made during another file's static initialisation
    // still finds it constructed.
    static std::map<int, const Texercice*> registre;
    return registre;
}

std::vector<LigneRefusee>& refusees() {
    static std::vector<LigneRefusee> liste;
    return liste;
}

bool feuilleDeLArbre(int index) {
    const TarbreContenu& arbre = arbreExercices();
    // A leaf is an index the tree contains with no children, so a chapter node with children is
    // refused.
    return arbre.contient(index) && !arbre.aDesEnfants(index);
}

void refuser(const Texercice& e, std::string message) {
    refusees().push_back({e.index, e.titre, std::move(message)});
}

} // namespace

bool indiceEssai(int index) {
    return index >= premierIndiceEssai && index <= dernierIndiceEssai;
}

int inscrireExercices(std::span<const Texercice> table) {
    int refus = 0;
    for (const Texercice& e : table) {
        // Test-range indices are accepted even though they are not in the tree.
        if (!feuilleDeLArbre(e.index) && !indiceEssai(e.index)) {
            refuser(e, "indice " + std::to_string(e.index) + " inconnu : « " + e.titre +
                           " » n'est ni une feuille de l'arbre des exercices ni un indice "
                           "d'essai (" +
                           std::to_string(premierIndiceEssai) + " à " +
                           std::to_string(dernierIndiceEssai) + ")");
            ++refus;
            continue;
        }
        // try_emplace keeps the row already stored under this index and stores only a pointer to
        // the new row.
        const auto [place, inseree] = lignes().try_emplace(e.index, &e);
        if (!inseree) {
            refuser(e, "indice " + std::to_string(e.index) + " inscrit deux fois : « " +
                           place->second->titre + " » puis « " + e.titre + " »");
            ++refus;
        }
    }
    return refus;
}

const Texercice* exerciceInscrit(int index) {
    const auto trouve = lignes().find(index);
    return trouve != lignes().end() ? trouve->second : nullptr;
}

std::vector<int> indicesInscrits() {
    std::vector<int> indices;
    indices.reserve(lignes().size());
    // The map is ordered by key, so the indices come out in ascending order.
    for (const auto& [index, ligne] : lignes()) {
        indices.push_back(index);
    }
    return indices;
}

const std::vector<LigneRefusee>& lignesRefusees() {
    return refusees();
}

void effacerExercices() {
    lignes().clear();
    refusees().clear();
}
