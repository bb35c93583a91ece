#pragma once

// La figure du problème « Aires égales » (indice 282) : le rectangle ABGE de côtés 22 et x,
// au-dessus du rectangle jaune FGCD de côtés 8 et 24 -x, qui ont le sommet G en commun.

struct TdonneesCommunes;

namespace exo5ch07 {

void figureAiresEgales(TdonneesCommunes& d);

} // namespace exo5ch07
