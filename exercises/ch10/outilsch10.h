#pragma once

// Petites opérations communes aux énoncés et aux solutions du chapitre 10 : en-tête d'une
// question et cadre de la consigne.

#include "exercises/ch10/questionsch10.h"
#include "exercises/commun/conduite.h"
#include "exercises/commun/questionsaisie.h"
#include "exercises/commun/serie.h"

#include <cstddef>
#include <span>
#include <string_view>

struct TdonneesCommunes;

namespace exo5ch10 {

// Titre, nombre de questions de la série et barème de la question.
void commencerEnonce(TdonneesCommunes& d, std::string_view titre, int nombreQuestions, int bareme);

// Le cadre de la consigne qui va jusqu'à la ligne donnée de l'énoncé (incluse).
void encadrerJusqua(TdonneesCommunes& d, double derniereLigne, double largeur);

} // namespace exo5ch10
