#pragma once

// « Réussir le brevet » du chapitre 6 : deux problèmes où l'élève trace deux droites en
// plaçant leurs extrémités et marque leur point remarquable, avec leurs correcteurs
// (« Gourmands », 273 ; « Vendeurs », 274).

#include "exercises/commun/exercice.h"

#include <span>

namespace exo5ch06 {

std::span<const Texercice> exercicesBrevet();

} // namespace exo5ch06
