#pragma once

// Les figures des calculs d'angles du chapitre 14 : triangle inscrit dans un cercle de
// diamètre [BC] (555), triangle isocèle et son milieu I (556), triangle acutangle et centre
// de son cercle circonscrit (591), points tournés sur un cercle (599), angles inscrits et
// diamètre (600). Des figures d'illustration, dessinées aux mesures de l'énoncé quand il
// n'en a qu'une.

struct TdonneesCommunes;

namespace exo5ch14 {

void figureDiametre(TdonneesCommunes& d);
void figureIsocele(TdonneesCommunes& d);
void figureCercleCirconscrit(TdonneesCommunes& d);
void figureRotationsInscrits(TdonneesCommunes& d);
void figureInscritsDiametre(TdonneesCommunes& d);

} // namespace exo5ch14
