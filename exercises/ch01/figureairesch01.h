#pragma once

// La figure du problème « Avec des aires » (indice 57) : le terrain carré de côté 2 x dont on a
// retiré un carré de côté x + 1.

struct TdonneesCommunes;

namespace exo5ch01 {

void figureAires(TdonneesCommunes& d);

} // namespace exo5ch01
