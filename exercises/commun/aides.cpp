/*
 * Writes help lines into the statement zone and the multi-chapter remark into the solution zone.
 */
#include "exercises/commun/aides.h"

#include "core/donneescommunes.h"
#include "core/exercice/enonce.h"
#include "display/zones/zoneaffichage.h"

void ajouterAideListe(TdonneesCommunes& d, double ligne) {
    ajouterLigneEnonce(d, "Utiliser le point$-virgule pour séparer les éléments d'une liste.",
                       ligne);
}

void ajouterAideCoordonnees(TdonneesCommunes& d, double ligne) {
    ajouterLigneEnonce(d, "Séparer les coordonnées avec un point$-virgule. Exemple : -2 ; 4",
                       ligne);
}

// Unlike the other helpers, this one writes directly with ecrire, so it needs a statement zone and
// does nothing without one.
void ajouterAideSupegal(TdonneesCommunes& d, double colonne, double ligne) {
    if (d.zoneEnonce) {
        ecrire(*d.zoneEnonce, "Pour  >=  ou  <= , écrire : Supégal  ou  Infégal", colonne, ligne);
    }
}

// Goes into the solution zone even though poser calls it while the statement is being set up.
void ajouterRemarqueMultiChapitre(TdonneesCommunes& d, double ligne) {
    ajouterLigneSolution(
        d, "Remarque : cet exercice est accessible à partir de plusieurs chapitres.", ligne);
}
