#pragma once

// Inscription du catalogue, à faire une fois au démarrage (programme, outil de banc, tests) :
// les lignes des exercices des unités dans le registre commun, et le répartiteur du registre
// pour le code de chaque chapitre de l'arbre des exercices. Les unités et leurs chapitres viennent
// d'une seule liste (exercises/CMakeLists.txt), d'où unites.cpp est engendré.

#include <span>

void inscrireChapitres();

// Le registre, vidé, répond seul aux codes de chapitre de l'arbre, sans aucune ligne d'unité :
// les tests y inscrivent leurs propres lignes sous des indices que les unités écrivent aussi.
void brancherRegistreVide();

// Les lignes de chaque unité de la liste ; inscrireChapitres les appelle.
void inscrireUnites();

// Les chapitres (1 à 14) dont chaque feuille a sa ligne, et ceux dont certaines seulement en
// ont une.
std::span<const int> chapitresEcrits();
std::span<const int> chapitresPartiels();
