#pragma once

// La représentation des inégalités et des encadrements sur la droite graduée
// (exercises/commun/droitegraduee.h), tirée au hasard : lire la représentation montrée (103,
// huit formes, chacune une fois dans la série), la réaliser pour une inégalité (104, les
// quatre signes) ou pour un encadrement (105, les quatre encadrements). Les entiers de la
// zone de l'énoncé gardent la borne a, la borne b des encadrements, la forme posée et les
// formes déjà posées dans la série ; texte1 garde l'inégalité ou l'encadrement attendu.
// 104 et 105 ont leur correcteur, qui lit la figure, et leurs réponses modèle et fausse, qui
// la mettent dans un état juste ou faux.

#include "analysis/jugement/verdict.h"

struct TdonneesCommunes;

namespace exo5ch02 {

// 103 : tire la forme et ses bornes, pose le champ et son attendu ; la figure les montre.
void poserLecture(TdonneesCommunes& d);
void figureLecture(TdonneesCommunes& d);
void solutionLecture(TdonneesCommunes& d);

// 104 : une borne M et son crochet, un point N qui donne le côté de la demi-droite.
void poserRealisationInegalite(TdonneesCommunes& d);
void figureRealisationInegalite(TdonneesCommunes& d);
Tverdict jugerRealisationInegalite(TdonneesCommunes& d);
void solutionRealisationInegalite(TdonneesCommunes& d);
void modeleRealisationInegalite(TdonneesCommunes& d);
void fausseRealisationInegalite(TdonneesCommunes& d);

// 105 : deux bornes M et N et leurs crochets.
void poserRealisationEncadrement(TdonneesCommunes& d);
void figureRealisationEncadrement(TdonneesCommunes& d);
Tverdict jugerRealisationEncadrement(TdonneesCommunes& d);
void solutionRealisationEncadrement(TdonneesCommunes& d);
void modeleRealisationEncadrement(TdonneesCommunes& d);
void fausseRealisationEncadrement(TdonneesCommunes& d);

} // namespace exo5ch02
