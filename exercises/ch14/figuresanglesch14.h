#pragma once

// Les figures des calculs d'angles du chapitre 14 : triangle inscrit dans un cercle de
// diamètre [BC] (555), triangle isocèle et son milieu I (556), triangle acutangle et centre
// de son cercle circonscrit (591), points tournés sur un cercle (599), angles inscrits et
// diamètre (600). Des figures d'illustration, dessinées aux mesures de l'énoncé quand il
// n'en a qu'une.

struct TdonneesCommunes;

namespace exo5ch14 {

// A à l'angle polaire arcAC (en degrés) depuis C : l'angle inscrit ABC en vaut la moitié et
// l'angle au centre AOB en est le supplémentaire. Chaque question dessine ses mesures.
void figureDiametre(TdonneesCommunes& d, int arcAC);
void figureIsocele(TdonneesCommunes& d);
void figureCercleCirconscrit(TdonneesCommunes& d);
void figureRotationsInscrits(TdonneesCommunes& d);
void figureInscritsDiametre(TdonneesCommunes& d);

} // namespace exo5ch14
