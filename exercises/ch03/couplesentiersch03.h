#pragma once

// Les réponses à deux entiers a et b du chapitre 3 : « a b = N » avec a le plus grand carré
// possible (indice 129) et « √N = a √b » avec b le plus petit possible (indice 157). Le
// jugement des valeurs lues est pur (testé seul) ; le correcteur de la question juge d'abord
// les deux champs, puis ces valeurs.

#include "analysis/jugement/verdict.h"
#include "core/exercice/soumission.h"

#include <string>

struct TdonneesCommunes;

namespace exo5ch03 {

// Verdict des valeurs a et b et son message (vide pour une réponse exacte).
struct JugementCouple {
    Tverdict verdict = Tverdict::aucun;
    std::string message;
};

// a b = n, a carré d'un entier, b le plus petit possible : exact pour (carre, n / carre).
JugementCouple jugerFacteurCarre(double a, double b, int n, int carre);

// √(a² b) = a √b, a et b entiers positifs, b le plus petit possible : exact pour
// (racine, facteur).
JugementCouple jugerSortieRadical(double a, double b, int racine, int facteur);

// Les correcteurs des deux questions : les champs jugés (un champ illisible arrête, un champ
// mal écrit dont l'autre est juste n'est pas compté), puis les valeurs lues. Le couple
// exact de la question posée est dans valeurAttendue[1] et [2].
Tverdict correcteurFacteurCarre(TdonneesCommunes& d);
Tverdict correcteurSortieRadical(TdonneesCommunes& d);

} // namespace exo5ch03
