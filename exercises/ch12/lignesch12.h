#pragma once

// Les lignes du registre du chapitre 12, et les secondes entrées du chapitre 14 qui
// reprennent ses exercices de symétries et de translations.

#include "exercises/commun/exercice.h"

#include <span>

namespace exo5ch12 {

std::span<const Texercice> exercicesChapitre12();
std::span<const Texercice> secondesEntrees();

} // namespace exo5ch12
