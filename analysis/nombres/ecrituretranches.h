#pragma once

// Écriture d'un entier par tranches de trois chiffres, comme on l'écrit en français dans un
// énoncé ou une solution (la saisie de l'élève, elle, se lit sans espaces).

#include <cstdint>
#include <string>

namespace nombres {

// Les tranches séparées d'une espace : 54054 → « 54 054 », -1234567 → « -1 234 567 »,
// 999 → « 999 ».
std::string texteEntierTranches(std::int64_t n);

} // namespace nombres
