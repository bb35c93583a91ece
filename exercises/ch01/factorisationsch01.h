#pragma once

// « Factorisations » du chapitre 1 (indices 33 à 50) : avec un facteur commun visible ou à
// découvrir, avec une identité remarquable, et le calcul rapide d'une différence de deux carrés.

#include "exercises/commun/exercice.h"

#include <span>

namespace exo5ch01 {

std::span<const Texercice> exercicesFactorisations();

} // namespace exo5ch01
