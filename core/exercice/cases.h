#pragma once

// Les cases cliquables des questions à cases (mode de réponse 4) : leur disposition en
// grille dans la zone de l'énoncé, leurs étiquettes, le choix à la souris et leur dessin.
// Il y a au plus 30 cases ; une grille plus grande ne dispose que les 30 premières, et un
// numéro de case ou d'étiquette hors de 1..30 est ignoré.

#include <string_view>

class QRect;
class Tcanevas;
struct TdonneesCommunes;

// Grille de r lignes et c colonnes, de largeur totale W et de cases de hauteur H pixels,
// ancrée avec le bas de sa dernière ligne à 260 − espacementCases pixels.
void disposerCases(TdonneesCommunes& d, int lignes, int colonnes, double largeur, double hauteur);
// La même sur toute la largeur utile de l'énoncé (680 pixels moins la marge).
void disposerCasesPleineLargeur(TdonneesCommunes& d, int lignes, int colonnes, double hauteur);

// Étiquette la case n avec le texte k ; une demi-largeur nulle ou négative est mesurée sur le
// texte (demiLargeurEtiquette), pour le centrer dans sa case.
void etiquetterCase(TdonneesCommunes& d, int n, int k, std::string_view texte, double demiLargeur);
void ajouterCase(TdonneesCommunes& d, int n, std::string_view texte, double demiLargeur);
void ajouterCaseJuste(TdonneesCommunes& d, int n, std::string_view texte, double demiLargeur);

// La moitié de l'avance de la plume sur le texte balisé d'une étiquette, en colonnes de 8
// pixels, mesurée par le dessin même des étiquettes.
double demiLargeurEtiquette(std::string_view texte);

// Choisit les cases justes (casesJustes, ou caseJuste en choix unique) et aucune autre :
// la réponse juste, montrée par la solution ou par la réponse modèle.
void choisirCasesJustes(TdonneesCommunes& d);

// La plus petite case active qui contient strictement le point (sourisX, sourisY) ; 0 si
// aucune.
int caseSousSouris(const TdonneesCommunes& d);

// Appui de la souris sur l'énoncé hors d'un lien : inverse le choix de la case sous le
// pointeur ; en choix unique, désélectionne les autres et, sans bouton de correction, un
// choix fait soumet la réponse.
void basculerCase(TdonneesCommunes& d);
// La même chose pour la case n (Espace sur la case qui a le clavier). Rien quand la question
// n'attend pas de réponse (finie, ou un essai attend « Réessayer »), ni pour une case
// inactive ou un numéro hors de 1..30.
void basculerCaseNumero(TdonneesCommunes& d, int n);

// Les cases se prennent au clavier : question à cases qui attend une réponse, une case
// active au moins.
bool casesAuClavier(const TdonneesCommunes& d);
// La case active qui suit (sens 1) ou précède (sens −1) la case `depuis`, dans l'ordre des
// numéros ; depuis 0, la première ou la dernière ; 0 au-delà (le clavier quitte les cases).
int caseVoisine(const TdonneesCommunes& d, int depuis, int sens);

// Peint l'étiquette de la case n à sa place, comme dessinerCases la peint (rien pour une
// case inactive ou sans étiquette) : la feuille imprimée dessine ses propres cases autour.
void dessinerEtiquetteCase(const TdonneesCommunes& d, int n, Tcanevas& canevas);

// Peint les cases actives par-dessus la zone de l'énoncé ; la case `caseClavier` (0 :
// aucune) porte en plus un cadre pointillé.
void dessinerCases(const TdonneesCommunes& d, Tcanevas& canevas, int caseClavier = 0);

// Le rectangle, en pixels de la zone de l'énoncé, que peint l'étiquette de la case n, mesuré
// par le dessin même ; vide pour une case inactive ou sans étiquette.
QRect empriseEtiquetteCase(const TdonneesCommunes& d, int n);
