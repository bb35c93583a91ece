// « À propos » : ce qu'est ce logiciel et ce qu'il contient, ce qu'il offre à l'élève et au
// professeur, et sous quelle licence il est distribué.

#include "content/info/dessininfo.h"
#include "display/texte/canevas.h"

namespace {

constexpr Tcouleur orangeAPropos = 0xFFBD35;

#ifndef CALVANE_VERSION
// Used only when the build does not define CALVANE_VERSION. It must stay a string literal, because
// the first line below joins it to the surrounding text by literal concatenation.
#define CALVANE_VERSION "0.1"
#endif

constexpr TligneInfo lignes[] = {
    {3, 4,
     "$n  $gcalvane 3$0e$1$N, version " CALVANE_VERSION
     "\u00A0: les mathématiques de la classe de 3$0e$1."},
    {4, 4, "$n  Il réunit 460 exercices en 14 chapitres, 113 pages de cours"},
    {5, 4, "$n  (les savoirs et les savoir$-faire), 21 imagiciels et un index."},
    {6.5, 4, "$n  $gÉlèves$N\u00A0: choisir un exercice dans le sommaire,"},
    {7.5, 4, "$n  répondre, puis lire la correction. Les imagiciels"},
    {8.5, 4, "$n  s'animent à la souris ou au clavier (Tab, flèches)."},
    {10, 4, "$n  $gProfesseurs$N\u00A0: le bilan de l'onglet Exercices donne"},
    {11, 4, "$n  le pourcentage de réussite de la séance. Rien n'est"},
    {12, 4, "$n  écrit sur le disque ni envoyé sur le réseau."},
    {13.5, 4, "$n  $gLicence$N\u00A0: logiciel libre, GNU GPL version 3 ou ultérieure."},
    {15.5, 4, "$n  Bon travail et bonne préparation au brevet\u00A0!"},
};

} // namespace

void dessinerAPropos(Tcanevas& canevas) {
    // The shadowed box is drawn first and the title band second. The band spans y 23 to 44 and the
    // box top is at 32, so the band is painted over the box's top edge, and the title text is then
    // written on the band.
    boiteOmbree(canevas, 29, 32, 453, 333, orangeAPropos);
    canevas.remplir(29, 23, 118, 44, orangeAPropos);
    ecrireInfo(canevas, "$g$H$bÀ propos", 1.81, 4);
    ecrireLignes(canevas, lignes);
}
