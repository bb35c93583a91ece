#pragma once

// Les séries fixes dont l'élève tape des listes d'entiers (174, 182 à 184) : champs larges
// et leurs étiquettes, correcteurs des listes de diviseurs et du PGCD, réponse fausse des
// parcours de contrôle. Les nombres étudiés se lisent dans les listes attendues : n est le
// plus grand de ses diviseurs.

struct TdonneesCommunes;

#include "analysis/jugement/verdict.h"

namespace exo5ch04 {

// 174 : deux champs étiquetés « a. Diviseurs de n : » et « b. Multiples de n : ».
void poserMultiplesDiviseurs(TdonneesCommunes& d);

// 182 : un champ « Liste des diviseurs de n : ».
void poserDiviseurs(TdonneesCommunes& d);
Tverdict jugerDiviseursDeN(TdonneesCommunes& d);

// 183 et 184 : trois champs larges « Réponse a : »…
void poserTroisListes(TdonneesCommunes& d);
Tverdict jugerDiviseursCommunsDeAB(TdonneesCommunes& d);
Tverdict jugerPgcdParListes(TdonneesCommunes& d);

// Réponse fausse : la réponse modèle, le dernier élément de la première liste retiré.
void listeIncomplete(TdonneesCommunes& d);

} // namespace exo5ch04
