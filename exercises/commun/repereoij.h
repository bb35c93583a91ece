#pragma once

// La figure de l'énoncé des graphiques : le quadrillage et les axes, de −10 à 10 dans les
// deux sens par défaut, et le repère (O, I, J) nommé par ses points plutôt que par les
// légendes des axes. Les points à lire ou à déplacer s'y ajoutent.

struct TdonneesCommunes;
struct TzoneAffichage;

// Place la figure carrée de l'énoncé et y trace le repère, `etendue` unités d'un bord à
// l'autre (20 : de −10 à 10 ; 20 / 1,4 : un peu plus de −7 à 7) ; nulle sans zone de figure.
TzoneAffichage* repereOIJ(TdonneesCommunes& d, double etendue = 20);

// Les noms O, I et J passent du côté que la droite y = pente × x, tracée par l'origine, ne
// traverse pas : pente positive, O monte au-dessus de l'axe des abscisses (à gauche, sous J) ;
// pente négative, J passe à droite de l'axe des ordonnées et I au-dessus de celui des
// abscisses. Une pente nulle garde les places ordinaires.
void degagerRepereDeLaDroite(TzoneAffichage& z, double pente);
