#include "exercises/commun/registre.h"

#include "exercises/commun/exercice.h"

#include <map>
#include <string>

namespace {

std::map<int, const Texercice*>& lignes() {
    static std::map<int, const Texercice*> registre;
    return registre;
}

} // namespace

void inscrireExercices(std::span<const Texercice> table) {
    for (const Texercice& e : table) {
        const auto [place, inseree] = lignes().try_emplace(e.index, &e);
        if (!inseree) {
            throw IndiceEnDouble("indice " + std::to_string(e.index) + " inscrit deux fois : « " +
                                 place->second->titre + " » puis « " + e.titre + " »");
        }
    }
}

const Texercice* exerciceInscrit(int index) {
    const auto trouve = lignes().find(index);
    return trouve != lignes().end() ? trouve->second : nullptr;
}

void effacerExercices() {
    lignes().clear();
}
