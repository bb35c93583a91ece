#pragma once

// Les figures du chapitre 9 : le triangle rectangle des séries fixes, dessiné dans toute
// orientation avec l'angle droit marqué, les sommets nommés, l'angle de la question marqué et
// les longueurs données écrites sur leurs côtés ; le triangle des définitions avec ses côtés
// « adjacent », « hypoténuse », « opposé » que la solution montre ; le triangle ABC des
// calculs de base ; le quart de cercle gradué de rayon 1 et le point bleu qu'on y déplace.

struct TdonneesCommunes;
struct TzoneAffichage;

namespace exo5ch09 {

// Un triangle RPQ rectangle en R : lettres = R, P, Q ; l'angle en Q donne la forme, la
// rotation la direction de [RQ] (degrés), miroir met P de l'autre côté de (RQ). L'angle du
// sommet `angleMarque` (0 : aucun) porte un arc ; `longueurs` sont les étiquettes de [RP],
// [RQ] et [PQ] (vides : rien d'écrit). Les lettres et étiquettes sont dans des tableaux pour
// que les paramètres s'écrivent dans la ligne de la question.
struct FigureTriangle {
    char lettres[4];
    double angleQ;
    double rotation;
    bool miroir;
    char angleMarque;
    char longueurs[3][10];
};
void figureTriangle(TdonneesCommunes& d, const FigureTriangle& f);

// Le triangle ABC des définitions, rempli de vert pâle, rectangle au sommet `droit`, l'angle
// de la question au sommet `angle` marqué ; les étiquettes cachées « adjacent »,
// « hypoténuse » et « opposé » au milieu des côtés, relativement à cet angle.
struct FigureDefinition {
    char droit;
    char angle;
    double rotation;
    bool miroir;
};
void figureDefinition(TdonneesCommunes& d, const FigureDefinition& f);
// Montre les trois étiquettes des côtés (solution).
void montrerNomsDesCotes(TdonneesCommunes& d);

// Le triangle ABC rectangle en A des calculs de base, rempli de jaune clair : deux formes,
// l'angle aigu dessiné en B ou en C valant 60° pour un angle de plus de 44°, 30° sinon ;
// l'angle du sommet `sommet` ('B' ou 'C') est marqué.
void triangleRectangle(TdonneesCommunes& d, double angle, char sommet);

// Le quart de cercle gradué de rayon 1 : O, A, B, le quadrillage, les graduations des axes
// et du rapporteur, l'arc vert ; la tangente en A cachée.
void quartDeCercle(TdonneesCommunes& d);
// Le même dans une zone déjà placée ; sans légendes des axes et du rapporteur pour une petite
// figure (celle de la solution des calculs à la calculatrice).
void dessinerQuartDeCercle(TzoneAffichage& z, bool legendes);
// Le point bleu W sur l'arc (de 0° à 90°, départ 45°), la demi-droite [OW) et la ligne qui
// dit qu'on peut le déplacer.
void figureQuartDeCercleLecture(TdonneesCommunes& d);
// La lecture : W à l'angle donné, et en rouge les segments qui portent le rapport (1 cos :
// [OM] et [MN], 2 sin : [OM] et [MP] avec P sur (OB), 3 tan : [OT], [AT] et [TQ]).
void marquerLecture(TzoneAffichage& z, int rapport, double angle);

} // namespace exo5ch09
