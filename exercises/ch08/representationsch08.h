#pragma once

// Chapitre 8, « Représenter un tableau » : diagramme en barres à tracer (327), angles d'un
// diagramme circulaire (328), diagramme circulaire à tracer (329).

#include "exercises/commun/exercice.h"

#include <span>

namespace exo5ch08 {

std::span<const Texercice> exercicesRepresentations();

} // namespace exo5ch08
