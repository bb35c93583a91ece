#pragma once

// Les groupes « Sphère et boule » et « Section d'une sphère » du chapitre 11 (indices 444 à
// 450) : sphère ou boule (cases), aire d'une sphère, volume d'une boule, puis le rayon de la
// section, sa distance au centre ou le rayon de la sphère en valeur exacte.

#include "exercises/commun/exercice.h"

#include <span>

namespace exo5ch11 {

std::span<const Texercice> exercicesSpheres();

// Les longueurs d'une section de sphère tirées pour 448 (OI, R), 449 (IA, R) ou 450
// (OI, IA) ; la troisième est la racine de `carre`.
struct SectionSphere {
    int premier;
    int second;
    int carre;
};
SectionSphere sectionSphere(int index, int premier, int second);

} // namespace exo5ch11
