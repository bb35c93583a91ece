#pragma once

// Les lignes d'aide que plusieurs chapitres écrivent dans leurs énoncés, et la remarque des
// exercices accessibles depuis plusieurs chapitres.

struct TdonneesCommunes;

// « Utiliser le point-virgule pour séparer les éléments d'une liste. » à la ligne donnée de
// l'énoncé (réponses en liste).
void ajouterAideListe(TdonneesCommunes& d, double ligne);

// « Séparer les coordonnées avec un point-virgule. Exemple : -2 ; 4 » à la ligne donnée de
// l'énoncé.
void ajouterAideCoordonnees(TdonneesCommunes& d, double ligne);

// « Pour  >=  ou  <= , écrire : Supégal  ou  Infégal » en noir à la colonne et à la ligne
// données de l'énoncé (réponses qui contiennent ≥ ou ≤ : l'élève les tape en deux signes).
void ajouterAideSupegal(TdonneesCommunes& d, double colonne, double ligne);

// La remarque « cet exercice est accessible à partir de plusieurs chapitres » à la ligne
// donnée de la zone de la solution, écrite dès l'énoncé.
void ajouterRemarqueMultiChapitre(TdonneesCommunes& d, double ligne);
