#include "exercises/revision/revision.h"

#include "exercises/commun/exercice.h"
#include "exercises/commun/registre.h"

namespace revision {

void inscrireExercices() {}

} // namespace revision
