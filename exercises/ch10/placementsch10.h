#pragma once

// « Utiliser un rapport » et « Placer des points sur une droite » du chapitre 10 (indices
// 412, 417, 418 et 419) : l'élève répond en déplaçant des points de la figure. Ce fichier
// tient les données de chaque question et les lignes du registre ; les figures, les
// correcteurs qui les lisent et les réponses modèle et fausse sont dans
// figuresplacementsch10.h.

#include "exercises/commun/exercice.h"
#include "exercises/commun/lignestexte.h"

#include <span>

struct TdonneesCommunes;

namespace exo5ch10 {

// Placer M par glissement (412) : ligne de l'énoncé, longueur AB de la figure, abscisse
// visée de M, rapport AM / AB écrit en balisage, aide écrite après une réponse fausse et les
// lignes de la solution qui suivent celles du théorème de Thalès.
struct PlacerM {
    const char* consigne;
    double ab;
    double cibleX;
    const char* rapport;
    const char* aide;
    LigneTexte solution[2];
};

// Les deux premières lignes de la solution de 412, communes à ses questions.
inline constexpr LigneTexte solutionThalesPlacerM[] = {
    {2, "Les points M, A, B sont alignés ainsi que les points N, A, C. Les droites (MN) et (BC) "
        "sont parallèles."},
    {3.5, "Donc d'après le théorème de Thalès : $FAM;AB; = $FAN;AC; = $FMN;BC; "}};

// Placer M dans un rapport donné (417 et 418). `positionM` est l'abscisse de M sur la
// droite (AB) graduée avec A en 0 et B en 1.
struct PlacerRapport {
    const char* condition;
    bool dedans;
    int numerateur;
    int denominateur;
    double positionM;
};

// Segment à rendre facile à partager sur le quadrillage (419).
struct PartagerSegment {
    const char* condition;
    const char* segment;
    int parties;
};

// La question posée de chaque exercice : 412, 417 ou 418 (selon l'exercice en cours), 419.
const PlacerM& questionPlacerM(const TdonneesCommunes& d);
const PlacerRapport& questionPlacerRapport(const TdonneesCommunes& d);
const PartagerSegment& questionPartage(const TdonneesCommunes& d);

std::span<const Texercice> exercicesPlacements();

} // namespace exo5ch10
