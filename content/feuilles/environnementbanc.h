#pragma once

// L'environnement sans fenêtre dans lequel calvane-banc fait vivre un exercice : les
// contrôles de la fenêtre et leurs zones, une plateforme scriptée, l'enregistrement commun
// lié aux deux, les unités de chapitre inscrites, et l'application Qt dont les mesures des
// textes ont besoin. Chaque exemplaire est neuf : deux
// exercices joués l'un après l'autre ne partagent rien.

#include "core/donneescommunes.h"
#include "core/plateforme/sansfenetre.h"

struct EnvironnementBanc : TsansFenetre {
    EnvironnementBanc();
};

// Ce que chaque environnement neuf inscrit au registre : le catalogue (inscrireChapitres)
// par défaut ; un test y met une fonction qui ajoute ses lignes d'essai au catalogue.
void choisirInscriptionBanc(void (*inscription)());

// Inscrit au registre ce qu'un environnement neuf y inscrirait.
void inscrireRegistreBanc();

// Vrai quand la question posée a un énoncé : un texte, un champ ou des cases.
bool questionPosee(const TdonneesCommunes& d);
