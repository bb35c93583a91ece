#pragma once

// Les figures des problèmes du chapitre 9 : le losange de 394, le pavé droit de 395 (ses
// arêtes tirées au hasard), le rectangle de 397 et les parallèles de 398.

struct TdonneesCommunes;

namespace exo5ch09 {

void figureLosange(TdonneesCommunes& d);
// Le pavé ABCDEFGH d'arêtes AB = a, BC = b, AE = c, en perspective cavalière.
void figurePave(TdonneesCommunes& d, int a, int b, int c);
void figureRectangle(TdonneesCommunes& d);
void figureParalleles(TdonneesCommunes& d);

} // namespace exo5ch09
