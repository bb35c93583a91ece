#pragma once

// La série statistique tirée au hasard des exercices de statistique (le bloc `serie` de
// l'enregistrement) : tirage des effectifs selon un profil en cloche, valeurs, médiane et
// textes des effectifs pour les tableaux et les listes attendues.

#include <optional>
#include <string>

struct TdonneesCommunes;
struct Tserie;

namespace exo5ch08 {

// Remplit la série de n valeurs (ramené dans 4..8), de valeurs 1..n, et d'effectif total
// choisi par mode : 0 l'un de 20, 25, 40, 50, 125, 200, 250, 500 ; 1 l'un de 20, 24, 30,
// 36, 45, 60, 90, 180 (diviseurs de 360) ; sinon mode lui-même (0 s'il est négatif). Les
// effectifs sont un échantillon de cette taille tiré selon les poids de n valeurs (chaque
// poids de la table reçoit un entier de −3 à 3) ; leur somme est l'effectif total.
void serieStatistique(Tserie& s, int n, int mode);

// valeurs[i] := debut + pas × (i − 1).
void valeursSerie(Tserie& s, double pas, double debut);

// La valeur de rang k (1..N) de la série rangée par ordre croissant ; rien hors de 1..N.
std::optional<double> valeurDeRang(const Tserie& s, int k);

// La médiane : la valeur du milieu pour N impair, la moyenne des deux valeurs du milieu pour
// N pair ; rien pour une série vide.
std::optional<double> medianeSerie(const Tserie& s);

// Effectif cumulé croissant de la valeur i (1..n).
int effectifCumule(const Tserie& s, int i);

// Les effectifs, les effectifs cumulés croissants, joints par « \ » (cellules d'un tableau) ;
// les effectifs cumulés croissants et décroissants joints par « ; » (listes de réponse).
std::string texteEffectifs(const Tserie& s);
std::string texteEffectifsCumules(const Tserie& s);
std::string listeEffectifsCumules(const Tserie& s);
std::string listeEffectifsCumulesDecroissants(const Tserie& s);

} // namespace exo5ch08
