/*
 * Registers the chapter 2 exercises by passing three tables to the shared registry in turn:
 * equations, then inequations, then problems.
 */
#include "exercises/ch02/exo5ch02.h"

#include "exercises/ch02/equationsch02.h"
#include "exercises/ch02/inequationsch02.h"
#include "exercises/ch02/problemesch02.h"
#include "exercises/commun/registre.h"

namespace exo5ch02 {

void inscrireExercices() {
    ::inscrireExercices(exercicesEquations());
    ::inscrireExercices(exercicesInequations());
    ::inscrireExercices(exercicesProblemes());
}

} // namespace exo5ch02
