#pragma once

// Le jugement des champs des exercices de divisibilité : les listes de diviseurs, de
// diviseurs communs et de restes de l'algorithme d'Euclide, et le PGCD, lus par les
// vérifications d'entiers de l'analyse, dont les codes deviennent ici un verdict et le
// message de l'exercice. Puis la conclusion d'une question à plusieurs champs : un champ
// illisible fait refuser la réponse sans compter l'essai, sinon chaque champ faux a son
// message.

#include "analysis/jugement/verdict.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

struct TdonneesCommunes;

namespace exo5ch04 {

// Le jugement d'un champ : exact sans message ; faux ou illisible avec son message.
struct JugementChampListe {
    Tverdict verdict = Tverdict::exact;
    std::string message;
};

// Les messages des listes de diviseurs : ceux de l'exercice à une liste (182), ou ceux des
// listes a, b, c des exercices à trois champs (183, 184), la lettre en préfixe.
enum class StyleListe { uneListe, listeA, listeB, listeC };

// La liste des diviseurs de n.
JugementChampListe jugerDiviseurs(std::string_view texte, std::int64_t n, StyleListe style);

// La liste c des diviseurs communs à a et b (183).
JugementChampListe jugerDiviseursCommuns(std::string_view texte, std::int64_t a, std::int64_t b);

// La liste c des diviseurs communs à a et b, dont le PGCD d a été calculé (189) : ses
// messages parlent des diviseurs de d.
JugementChampListe jugerDiviseursDuPgcd(std::string_view texte, std::int64_t a, std::int64_t b,
                                        std::int64_t d);

// Le PGCD c. de a et b déduit des listes de diviseurs (184).
JugementChampListe jugerPgcdDesListes(std::string_view texte, std::int64_t a, std::int64_t b);

// La liste des restes de l'algorithme d'Euclide pour a et b. À un reste faux, le dividende,
// le diviseur et la valeur tapée de l'étape vont dans les entiers 5 à 7 de la zone de
// l'énoncé.
JugementChampListe jugerRestesEuclide(TdonneesCommunes& d, std::string_view texte, std::int64_t a,
                                      std::int64_t b);

// Le PGCD de a et b, champ de lettre donnée, après l'algorithme d'Euclide (187, 189, 192).
JugementChampListe jugerPgcdEuclide(std::string_view texte, std::int64_t a, std::int64_t b,
                                    char lettre);

// Un champ jugé par le correcteur de son genre (nombre, fraction) : illisible, son refus est
// déjà montré ; faux, le message « La réponse x est fausse. ».
JugementChampListe jugerChampNombre(TdonneesCommunes& d, int k);

// La conclusion : le premier champ illisible (dans l'ordre donné) fait refuser la réponse,
// image « incorrecte » et son message, le champ à reprendre est le sien ; sinon les messages
// des champs faux, le champ à reprendre est le premier faux ; sinon exact.
Tverdict conclureChamps(TdonneesCommunes& d, std::span<const JugementChampListe> champs);

} // namespace exo5ch04
