/*
 * Sets up and judges the fixed series where the pupil types lists of integers. Each poser function
 * reads the studied number back from the expected answer, sizes the answer fields and labels them.
 * Each juger function builds one JugementChampListe per field with the list judges and lets
 * conclureChamps decide the verdict. listeIncomplete gives the model answer with its first list
 * cut short.
 */
#include "exercises/ch04/listesdiviseursch04.h"

#include "analysis/jugement/listeentiers.h"
#include "core/controles/champsaisie.h"
#include "core/donneescommunes.h"
#include "core/exercice/champsreponse.h"
#include "core/exercice/reponsemodele.h"
#include "exercises/ch04/jugementlistesch04.h"
#include "exercises/commun/aides.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

namespace exo5ch04 {

namespace {

// Le plus grand nombre de la liste attendue au champ k : n pour la liste de ses diviseurs.
std::int64_t plusGrandAttendu(const TdonneesCommunes& d, int k) {
    const jugement::TlisteEntiers l = jugement::lireListeEntiers(d.reponseAttendue[k]);
    // An empty or unreadable expected list gives 0. For a divisor list the maximum is n itself: «
    // 1;2;3;6 » gives 6.
    return l.valeurs.empty() ? 0 : *std::max_element(l.valeurs.begin(), l.valeurs.end());
}

std::string_view donnee(const TdonneesCommunes& d, int k) {
    return d.reponseDonnee[k];
}

} // namespace

void poserMultiplesDiviseurs(TdonneesCommunes& d) {
    // The label is only right if field 1 holds the expected divisors of n.
    const std::string n = std::to_string(plusGrandAttendu(d, 1));
    preparerChampsReponse(d, 2, 200);
    placerEtiquetteChamp(d, 1, "a. Diviseurs de " + n + " : ", 16.5);
    placerEtiquetteChamp(d, 2, "b. Multiples de " + n + " : ", 16.5);
    ajouterAideListe(d, 8.5);
}

void poserDiviseurs(TdonneesCommunes& d) {
    const std::string n = std::to_string(plusGrandAttendu(d, 1));
    preparerChampsReponse(d, 1, 180);
    placerEtiquetteChamp(d, 1, "Liste des diviseurs de " + n + " : ", 21.5);
    ajouterAideListe(d, 8.5);
}

Tverdict jugerDiviseursDeN(TdonneesCommunes& d) {
    const std::array champs{
        jugerDiviseurs(donnee(d, 1), plusGrandAttendu(d, 1), StyleListe::uneListe)};
    return conclureChamps(d, champs);
}

void poserTroisListes(TdonneesCommunes& d) {
    preparerChampsReponse(d, 3, 240);
    etiquetterReponsesABC(d);
    ajouterAideListe(d, 8.5);
}

Tverdict jugerDiviseursCommunsDeAB(TdonneesCommunes& d) {
    // a and b are read from the expected lists a and b; the third field holds the common divisors
    // or the GCD.
    const std::int64_t a = plusGrandAttendu(d, 1);
    const std::int64_t b = plusGrandAttendu(d, 2);
    const std::array champs{jugerDiviseurs(donnee(d, 1), a, StyleListe::listeA),
                            jugerDiviseurs(donnee(d, 2), b, StyleListe::listeB),
                            jugerDiviseursCommuns(donnee(d, 3), a, b)};
    return conclureChamps(d, champs);
}

Tverdict jugerPgcdParListes(TdonneesCommunes& d) {
    const std::int64_t a = plusGrandAttendu(d, 1);
    const std::int64_t b = plusGrandAttendu(d, 2);
    const std::array champs{jugerDiviseurs(donnee(d, 1), a, StyleListe::listeA),
                            jugerDiviseurs(donnee(d, 2), b, StyleListe::listeB),
                            jugerPgcdDesListes(donnee(d, 3), a, b)};
    return conclureChamps(d, champs);
}

void listeIncomplete(TdonneesCommunes& d) {
    // Starts from the default model answer, then overwrites only the text of field 1.
    donnerReponseModeleParDefaut(d);
    std::string t = d.reponseAttendue[1].texte();
    // Cutting at the last ';' drops the last element: « 1;2;3;6 » becomes « 1;2;3 ». A list
    // without ';', or a field 1 without a control, is left unchanged.
    const std::size_t fin = t.rfind(';');
    if (TchampSaisie* champ = champReponse(d, 1); champ != nullptr && fin != std::string::npos) {
        champ->texte = t.substr(0, fin);
    }
}

} // namespace exo5ch04
