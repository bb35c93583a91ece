#include "exercises/commun/registre.h"

#include "exercises/commun/exercice.h"

#include <map>

namespace {

std::map<int, const Texercice*>& lignes() {
    static std::map<int, const Texercice*> registre;
    return registre;
}

} // namespace

void inscrireExercices(std::span<const Texercice> table) {
    for (const Texercice& e : table) {
        lignes()[e.index] = &e;
    }
}

const Texercice* exerciceInscrit(int index) {
    const auto trouve = lignes().find(index);
    return trouve != lignes().end() ? trouve->second : nullptr;
}

void effacerExercices() {
    lignes().clear();
}
