#include "exercises/ch11/ecriturech11.h"

#include "core/exercice/enonce.h"
#include "display/zones/objetcadre.h"
#include "exercises/ch11/sectionsch11.h"
#include "exercises/commun/lignestexte.h"

#include <algorithm>
#include <cmath>

namespace exo5ch11 {

namespace {

// Les lignes sans numéro (placées par la boîte à outils), suivies de la ligne vide qui clôt
// le tableau.
std::vector<LigneTexte> sansNumero(const std::vector<std::string>& lignes) {
    std::vector<LigneTexte> t;
    t.reserve(lignes.size() + 1);
    for (const std::string& l : lignes) {
        t.push_back({.texte = l.c_str()});
    }
    t.push_back({});
    return t;
}

} // namespace

std::string racineCalculee(int n) {
    const std::string racine = "$4" + std::to_string(n) + "$4";
    const RacineSimplifiee r = simplifierRacine(n);
    if (r.b == 1) {
        return racine + " = " + std::to_string(r.a);
    }
    if (r.a == 1) {
        return racine;
    }
    // La racine simplifiée par son facteur carré : √75 = √(25 × 3) = √25 × √3 = 5√3.
    const std::string carre = std::to_string(r.a * r.a);
    const std::string reste = std::to_string(r.b);
    return racine + " = $4" + carre + " * " + reste + "$4 = $4" + carre + "$4 * $4" + reste +
           "$4 = " + std::to_string(r.a) + " $4" + reste + "$4";
}

void ecrireEnonce(TdonneesCommunes& d, const std::vector<std::string>& lignes) {
    ecrireConsigne(d, cadreMesure, sansNumero(lignes));
    // La remarque, sous le bas du cadre (18 pixels par ligne, le texte de l'énoncé une
    // demi-ligne au-dessus de son numéro).
    double bas = 0;
    if (d.zoneEnonce) {
        for (int i = 1; i <= d.zoneEnonce->nombreObjets(); ++i) {
            if (const auto* c = dynamic_cast<const Tcadre*>(d.zoneEnonce->objet(i))) {
                bas = std::max(bas, c->y + c->hauteurCadre);
            }
        }
    }
    ajouterRemarqueHasard(d, std::ceil((bas / 18 + 1.4) * 10) / 10);
}

void ecrireSolution(TdonneesCommunes& d, const std::vector<std::string>& lignes) {
    ecrireLignesSolution(d, sansNumero(lignes));
}

} // namespace exo5ch11
