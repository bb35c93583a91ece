#pragma once

// « Longueur, direction et sens » (489) : l'élève place D pour que les vecteurs AB et CD aient
// les propriétés demandées ; le correcteur nomme la première propriété fausse. Et les lettres
// des points que nomment les champs de 482 et 504.

#include "analysis/jugement/verdict.h"

struct TdonneesCommunes;

namespace exo5ch12 {

// Ce que la question demande des vecteurs AB et CD, la ligne 3 de l'énoncé et la place de D
// d'une réponse juste.
struct ProprietesVecteurs {
    const char* ligne;
    bool longueur;
    bool direction;
    bool sens;
    double xD;
    double yD;
};

const ProprietesVecteurs& proprietesDemandees(const TdonneesCommunes& d);

void poserVecteurs(TdonneesCommunes& d);
Tverdict jugerVecteurs(TdonneesCommunes& d);
void solutionVecteurs(TdonneesCommunes& d);
void vecteursModele(TdonneesCommunes& d);
void vecteursFaux(TdonneesCommunes& d);

// 482 et 504 : les noms de points que les champs acceptent.
void lettresParallelogramme(TdonneesCommunes& d);
void lettresChasles(TdonneesCommunes& d);

} // namespace exo5ch12
