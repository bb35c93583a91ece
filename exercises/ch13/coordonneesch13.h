#pragma once

// Ce que les exercices du chapitre 13 partagent : les coordonnées entières lues sur la
// figure, leur écriture « (x ; y) », les écritures des calculs de la solution (une
// soustraction, un carré, une racine carrée simplifiée si elle est entière) et le contrôle du
// triangle rectangle des problèmes.

#include "analysis/jugement/verdict.h"
#include "exercises/commun/placementsattendus.h"

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

struct TdonneesCommunes;
struct TzoneAffichage;

namespace exo5ch13 {

struct PointEntier {
    std::int64_t x = 0;
    std::int64_t y = 0;

    bool operator==(const PointEntier&) const = default;
};

// Place la figure carrée de l'énoncé et y trace le repère du chapitre, de −8 à 8 dans les
// deux sens ; `efface` : le quadrillage seul, sans axes ni O, I, J. Nulle sans zone.
TzoneAffichage* repereDuChapitre(TdonneesCommunes& d, bool efface = false);

// Un point que l'élève fait glisser sur les nœuds du quadrillage, de −7 à 7, bleu.
void pointAPlacer(TzoneAffichage& z, const char* nom, int x, int y);

// La place cible d'un point déplaçable : un point caché nommé d'après lui (« A0 », « B0 »).
void placeCachee(TzoneAffichage& z, const std::string& nom, int x, int y);

// Les coordonnées du point nommé, arrondies à l'entier (bornées, un nom absent lit 0).
PointEntier pointEntier(const TzoneAffichage& z, std::string_view nom);

// Les points nommés à placer chacun sur sa place cachée, sur un nœud du quadrillage.
PlacementsAttendus placesCachees(std::initializer_list<const char*> noms);

// Les points nommés d'abord, sur leurs places cachées : le premier mal placé est nommé
// (« Le point A est mal placé. ») avec ses coordonnées lues sur la figure ; tous bien placés,
// les n premiers champs sont jugés par le noyau.
Tverdict jugerPointsPuisChamps(TdonneesCommunes& d, std::initializer_list<const char*> noms, int n);

// « On a sur cette figure A(1 ; -6). »
std::string lectureFigure(const TzoneAffichage& z, std::string_view nom);

// Les noms qu'un tracé du repère ne doit pas barrer : `trace` est la ligne brisée dessinée
// (fermée à partir de trois sommets), à ses places finales (la place cible d'un point à
// placer) ; `noms[i]` est le point qui finit en `trace[i]` (vide : son nom reste où il est).
// Chaque nom se pose du côté libre de son sommet, le plus près de l'extérieur du tracé ;
// ceux de O, I et J, quand les axes sont montrés, s'écartent aussi du tracé, des axes et des
// noms déjà posés. `nomsDuRepereAuDessin` (un point du tracé suit la souris) : ces trois noms
// partent de la place ainsi choisie et se reposent à chaque dessin loin des traits tels
// qu'ils sont tracés.
void degagerEtiquettes(TzoneAffichage& z, const std::vector<PointEntier>& trace,
                       const std::vector<std::string>& noms, bool nomsDuRepereAuDessin = false);

// « (2 ; -3) ».
std::string texteCoordonnees(PointEntier p);

// Le terme soustrait : « - 3 », « -(-3) ».
std::string moins(std::int64_t n);

// Le carré écrit : « 5² », « (-5)² ».
std::string carreEcrit(std::int64_t n);

// La racine carrée de n ≥ 0 écrite dans une solution : « $434$4 », « $425$4 = 5 ».
std::string racineEcrite(std::int64_t n);

// La valeur exacte attendue d'une longueur de carré n : « 5 » si n est un carré parfait,
// « rac(34) » sinon.
std::string racineAttendue(std::int64_t n);

// Le triangle ABC des problèmes, de sommets entiers : le refus qu'il mérite (vide s'il est
// rectangle en A, non isocèle, ses côtés de l'angle droit non parallèles aux axes) et, sinon,
// ce qu'il faut calculer : AB², AC², BC².
struct TriangleRectangle {
    std::string refus;
    std::int64_t ab2 = 0;
    std::int64_t ac2 = 0;
    std::int64_t bc2 = 0;
};
TriangleRectangle examinerTriangle(PointEntier a, PointEntier b, PointEntier c);

} // namespace exo5ch13
