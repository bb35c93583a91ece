#pragma once

// Une écriture décimale tapée qui n'est qu'une valeur approchée d'une valeur exacte : « 2,83 »,
// « 2,828427125 » ou « 2,82842712 » pour 2√2, « 41,56921938 » pour 24√3. C'est un arrondi ou
// une troncature de la valeur exacte, à n'importe quel nombre de décimales ; l'écart permis
// suit le nombre de décimales écrites, pas une fenêtre absolue.

#include <optional>
#include <string_view>

namespace nombres {

// Un nombre écrit avec un signe facultatif, des chiffres, une virgule (ou un point) et au
// moins un chiffre après : sa valeur, son nombre de décimales et de chiffres significatifs.
struct EcritureDecimale {
    double valeur = 0;
    int decimales = 0;
    int chiffresSignificatifs = 0;
};

// Les blancs sont ignorés ; tout autre texte (entier, fraction, expression) n'en est pas une.
std::optional<EcritureDecimale> lireEcritureDecimale(std::string_view texte);

// En dessous de trois chiffres significatifs (« 0,3 » pour 1/3), une écriture est une
// valeur grossière, jugée fausse comme toute autre valeur éloignée.
inline constexpr int chiffresSignificatifsApproches = 3;

// Vrai quand l'écriture, d'au moins trois chiffres significatifs, est l'arrondi ou la
// troncature de exacte à ses décimales, exacte n'ayant pas d'écriture décimale finie.
bool arrondiOuTroncature(const EcritureDecimale& ecriture, double exacte);

// lireEcritureDecimale puis arrondiOuTroncature.
bool estValeurApprochee(std::string_view texte, double exacte);

// Le plus petit nombre de décimales des nombres décimaux d'au moins trois chiffres
// significatifs écrits dans une expression (« 1,414x+0,5 » : 3) ; 0 s'il n'y en a pas.
int decimalesEcrites(std::string_view expression);

} // namespace nombres
