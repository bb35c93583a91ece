#pragma once

// La figure de l'énoncé des graphiques : le quadrillage et les axes de −10 à 10 dans les
// deux sens, et le repère (O, I, J) nommé par ses points plutôt que par les légendes des
// axes. Les points à lire ou à déplacer s'y ajoutent.

struct TdonneesCommunes;
struct TzoneAffichage;

// Place la figure carrée de l'énoncé et y trace le repère ; nulle sans zone de figure.
TzoneAffichage* repereOIJ(TdonneesCommunes& d);
