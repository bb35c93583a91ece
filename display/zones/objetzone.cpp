/*
 * Default behaviour of a zone object: it has no screen position, its keyboard position falls back
 * on that, and it ignores mouse events and dragging.
 */
#include "display/zones/objetzone.h"

bool TobjetZone::positionEcran(const TzoneAffichage&, int&, int&) const {
    return false;
}

bool TobjetZone::positionClavier(const TzoneAffichage& zone, int& x, int& y) const {
    return positionEcran(zone, x, y);
}

void TobjetZone::souris(TzoneAffichage&, int, int, int) {}

void TobjetZone::glisser(TzoneAffichage&) {}
