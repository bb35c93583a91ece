#pragma once

// Une ligne que le registre des exercices a refusée à l'inscription : son indice, son titre
// et le message qui dit pourquoi (indice déjà inscrit, ou indice qui n'est ni une feuille de
// l'arbre des exercices ni un indice d'essai). Le démarrage écrit ces messages ; le parcours
// de contrôle compte chaque ligne refusée comme un échec.

#include <string>

struct LigneRefusee {
    int index = 0;
    std::string titre;
    std::string message;
};
