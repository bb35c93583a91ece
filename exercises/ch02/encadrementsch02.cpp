#include "exercises/ch02/encadrementsch02.h"

#include "analysis/jugement/genresreponse.h"
#include "analysis/nombres/ecriturenombre.h"
#include "analysis/nombres/hasard.h"
#include "core/donneescommunes.h"
#include "core/exercice/enonce.h"
#include "display/zones/zoneaffichage.h"
#include "exercises/commun/conduite.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace exo5ch02 {

namespace {

constexpr const char* rangs[] = {"dixième", "centième", "millième"};

int rangBorne(int n) {
    return std::clamp(n, 1, 3);
}

double puissanceDix(int n) {
    return std::pow(10.0, rangBorne(n));
}

// L'encadrement [bas ; haut[ en unités du rang, écrit avec la valeur approchée.
EncadrementApproche encadrementEcrit(int n, double unites, double bas, double haut) {
    const double p = puissanceDix(n);
    return {.unites = static_cast<int>(unites),
            // La valeur approchée s'écrit avec ses n décimales (5,20 au centième, pas 5,2).
            .valeur = nombres::texteDecimalesFixes(static_cast<std::int64_t>(unites), rangBorne(n)),
            .encadrement = nombres::texteReelVirgule(bas / p) + " <= x < " +
                           nombres::texteReelVirgule(haut / p)};
}

void poser(TdonneesCommunes& d, bool arrondi) {
    const int n = static_cast<int>(nombres::hasardEntre(1, 3));
    double x = 10 * nombres::hasardReel();
    // L'énoncé ne dit que « un nombre x » : une troncature nulle (0,0) serait aussi celle d'un
    // x négatif, que l'encadrement « 0 <= x < 0,1 » ne contient pas. Le tirage s'écarte donc
    // de 0 ; une troncature non nulle d'un nombre positif n'est celle d'aucun négatif.
    while (!arrondi && std::trunc(x * puissanceDix(n)) < 1) {
        x = 10 * nombres::hasardReel();
    }
    const EncadrementApproche e = arrondi ? encadrementArrondi(n, x) : encadrementTroncature(n, x);
    preparerChamps(d, 1);
    d.typeReponse[1] = TgenreReponse::encadrement;
    d.reponseAttendue[1] = e.encadrement;
    d.texte1 = e.encadrement;
    if (d.zoneEnonce) {
        d.zoneEnonce->entiers[1] = n;
        d.zoneEnonce->entiers[2] = e.unites;
    }
    ajouterLigneEnonce(
        d, std::string(arrondi ? "L'arrondi au " : "La troncature au ") + rangs[n - 1] + " d'un",
        2);
    // « L'arrondi … est égal », « La troncature … est égale ».
    ajouterLigneEnonce(
        d, std::string(arrondi ? "nombre x est égal à " : "nombre x est égale à ") + e.valeur + ".",
        3);
    ajouterLigneEnonce(d, "En déduire un encadrement de x.", 4);
    ajouterRemarqueHasard(d, 9);
}

} // namespace

EncadrementApproche encadrementArrondi(int n, double x) {
    // nearbyint arrondit à l'entier le plus proche, l'entier pair à égalité.
    const double u = std::nearbyint(x * puissanceDix(n));
    return encadrementEcrit(n, u, u - 0.5, u + 0.5);
}

EncadrementApproche encadrementTroncature(int n, double x) {
    const double u = std::trunc(x * puissanceDix(n));
    return encadrementEcrit(n, u, u, u + 1);
}

void poserArrondi(TdonneesCommunes& d) {
    poser(d, true);
}

void poserTroncature(TdonneesCommunes& d) {
    poser(d, false);
}

void solutionArrondi(TdonneesCommunes& d) {
    ajouterLigneSolution(d, "L'encadrement correspondant à cet arrondi est :  " + d.texte1, 2.5);
}

void solutionTroncature(TdonneesCommunes& d) {
    ajouterLigneSolution(d, "L'encadrement correspondant à cette troncature est :  " + d.texte1,
                         2.5);
}

} // namespace exo5ch02
