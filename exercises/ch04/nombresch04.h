#pragma once

// « Le point sur les nombres » (indices 179 et 180) : classer des nombres en déplaçant le
// point bleu de chacun dans le plus petit ensemble qui le contient. Les lignes du registre
// et, pour chaque exercice, ses nombres ; la figure et son correcteur sont dans
// ensemblesch04.

#include "exercises/commun/exercice.h"

#include <span>

namespace exo5ch04 {

// Le plus petit ensemble d'un nombre, du plus petit au plus grand (les irrationnels à part).
enum class Ensemble { entiers, decimaux, rationnels, irrationnels };

struct NombreAClasser {
    // L'étiquette du point, texte balisé (« $F1;3; », « $42$4 »).
    const char* etiquette;
    Ensemble ensemble;
    // La ligne de la solution qui justifie la place du nombre.
    const char* justification;
};

std::span<const Texercice> exercicesNombres();

// Les nombres de l'exercice en cours (179 ou 180).
std::span<const NombreAClasser> nombresAClasser(const TdonneesCommunes& d);

} // namespace exo5ch04
