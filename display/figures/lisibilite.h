#pragma once

// La lisibilité d'une figure telle qu'elle est peinte : ce que l'élève voit nommé doit se
// lire. Une étiquette (le texte d'un point, un texte de la zone) n'est traversée par aucun
// trait ni arc dessiné, ne couvre pas la marque d'un autre point, ne touche pas une autre
// étiquette et, si des bornes sont données, n'en sort pas ; l'étiquette d'un point est plus
// près de son point que de tout autre point ; les sommets d'un polygone nommé sont distincts
// à l'écran (distance minimale, aire dessinée) ; un point dont toutes les arêtes, deux au
// moins, sont cachées (tiretées) n'est pas posé sur une arête visible. Tout est mesuré en pixels
// sur ce que les objets peignent, avec les mêmes polices que le dessin.

#include "display/couleur.h"

#include <QRect>

#include <string>
#include <vector>

struct TzoneAffichage;
class TobjetZone;

struct TmanquementLisibilite {
    std::string objet; // nom de l'objet en faute (le point de l'étiquette, le polygone)
    std::string texte; // texte de l'étiquette ou nom du polygone
    QRect rectangle;   // encre de l'étiquette, ou rectangle du polygone, en pixels de la zone
    std::string regle; // « traversée par AB », « sur la marque de B », « coupée par sa zone »…
    QRect contre;      // rectangle de l'autre objet (pixels du trait sous l'étiquette…)
};

// Pixels d'encre communs au-dessous desquels une étiquette n'est pas traversée : un trait
// qui effleure le bord d'un caractère laisse un ou deux pixels en commun.
inline constexpr int pixelsTraversee = 3;
// Pixels d'un trait dans l'intérieur d'un caractère (son rectangle serré moins un pixel de
// bord) à partir desquels le trait le traverse, même sans toucher son encre.
inline constexpr int pixelsDansCaractere = 4;

// Les manquements de la zone de figure ; `bornes`, s'il est donné, est le rectangle (pixels
// de la zone) dont aucune étiquette ne doit sortir.
std::vector<TmanquementLisibilite> verifierLisibilite(TzoneAffichage& zone,
                                                      const QRect* bornes = nullptr);

// Un trait gris très clair (quadrillage) ne gêne pas la lecture d'une étiquette.
bool traitClair(Tcouleur c);
// Un objet qui trace un trait. Une forme remplie (disque, secteur, polygone) est un fond :
// une étiquette posée dessus se lit.
bool traceUnTrait(const TobjetZone& o);
