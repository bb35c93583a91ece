#pragma once

// La droite graduée des inégalités et des encadrements : une bande de 590 × 50 pixels sous la
// consigne, graduée de -25 à 25 de 5 en 5 (points rouges A0 à A10 et leurs nombres) sur un
// axe gris. On y pose des bornes — un point bleu qui glisse sur l'axe de 1 en 1 entre -28 et
// 28, avec son crochet rose qu'un point de choix bleu tourne d'un côté ou de l'autre — et
// les solutions en rose : une demi-droite partant d'une borne, ou le segment entre deux
// bornes. Un crochet tourné vers les solutions met la borne dedans (« [3 ; … » pour x >= 3),
// tourné vers l'extérieur il l'exclut. La lecture rend l'inégalité ou l'encadrement que
// montre la figure.

#include <optional>
#include <string>
#include <string_view>

struct TdonneesCommunes;
struct TzoneAffichage;

// Sens d'un crochet : ses deux petits traits tournés vers la gauche « ] » ou vers la droite
// « [ ».
enum class Crochet { versLaGauche, versLaDroite };

// Le crochet d'une borne selon le côté des solutions et la borne comprise ou non.
Crochet crochetDeBorne(bool solutionsADroite, bool comprise);

// Place la zone de la figure de l'énoncé sous la consigne et y trace la droite graduée ;
// nulle sans zone de figure.
TzoneAffichage* placerDroiteGraduee(TdonneesCommunes& d);

// Un point bleu sur l'axe, à l'abscisse x, que l'élève fait glisser de 1 en 1 entre -28 et
// 28 ; sans étiquette.
void ajouterPointSurAxe(TzoneAffichage& z, std::string_view nom, double x);

// Une borne (un point sur l'axe) et son crochet, tourné par le point de choix nom + « 5 ».
// Une borne fixe est cachée et son point de choix aussi : seul le crochet se voit.
void ajouterBorne(TzoneAffichage& z, std::string_view nom, double x, Crochet crochet, bool mobile);

// Les solutions en rose : la demi-droite qui part de la borne et passe par le point
// `direction` (elle disparaît quand ils sont confondus), ou le segment entre deux bornes.
void ajouterDemiDroiteSolutions(TzoneAffichage& z, std::string_view borne,
                                std::string_view direction);
void ajouterSegmentSolutions(TzoneAffichage& z, std::string_view borne1, std::string_view borne2);

// Tourne le crochet d'une borne (réponses modèle et fausse, solution montrée).
void tournerCrochet(TzoneAffichage& z, std::string_view borne, Crochet crochet);

// L'inégalité représentée par la borne et la demi-droite vers `direction` (« x >= 3 ») ;
// rien quand la demi-droite n'existe pas (point de direction sur la borne).
std::optional<std::string> inegaliteRepresentee(const TzoneAffichage& z, std::string_view borne,
                                                std::string_view direction);

// L'encadrement représenté par deux bornes, la plus petite à gauche (« -3 < x <= 5 ») ; rien
// quand les deux bornes sont au même endroit.
std::optional<std::string> encadrementRepresente(const TzoneAffichage& z, std::string_view borne1,
                                                 std::string_view borne2);
