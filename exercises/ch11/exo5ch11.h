#pragma once

// Le chapitre 11, « Géométrie dans l'espace » (indices 428 à 470).

namespace exo5ch11 {

void inscrireExercices();

} // namespace exo5ch11
