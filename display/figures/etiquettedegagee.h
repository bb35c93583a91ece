#pragma once

// La place d'une étiquette dégagée (degagerEtiquette) : au moment de peindre, l'étiquette d'un
// point essaie seize directions autour de lui, à quelques pixels, et prend la première, dans
// l'ordre de proximité avec la place que donne son décalage, où son encre ne touche aucun
// trait peint de la zone, ne couvre la marque d'aucun autre point, n'est pas plus près d'un
// autre point que du sien, ne touche pas l'étiquette d'un point peint avant elle et ne sort
// pas de la zone. Le choix suit le point quand l'élève le déplace.

#include <QPointF>
#include <QRect>

#include <string>

class Tcanevas;
class TpointFigure;
struct TzoneAffichage;

// Le coin haut gauche (pixels de la zone) où peindre `texte`, l'étiquette du point `p` peint
// en (p.pxDernier, p.pyDernier) ; `prefere` est le coin que donnerait son décalage. `encre`
// reçoit le rectangle de l'encre à cette place.
QPointF coinEtiquetteDegagee(TzoneAffichage& zone, const TpointFigure& p, const std::string& texte,
                             QPointF prefere, QRect& encre);
