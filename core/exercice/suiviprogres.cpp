/*
 * Returns the single TsuiviProgres instance, created on first call.
 */
#include "core/exercice/suiviprogres.h"

TsuiviProgres& suiviProgres() {
    static TsuiviProgres renvois;
    return renvois;
}
