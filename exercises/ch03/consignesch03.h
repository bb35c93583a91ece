#pragma once

// Les lignes de consigne que plusieurs groupes d'exercices du chapitre 3 partagent.

#include "exercises/commun/lignestexte.h"

namespace exo5ch03 {

inline constexpr LigneTexte consigneReduire[] = {
    {.texte = "Réduire l'expression numérique ci$-dessous\u00A0:"}};

inline constexpr LigneTexte consigneDevelopperNumerique[] = {
    {.texte = "Développer et réduire l'expression numérique ci$-dessous\u00A0:"}};

inline constexpr LigneTexte consigneDevelopperLitterale[] = {
    {.texte = "Développer et réduire l'expression A\u00A0:"}};

inline constexpr LigneTexte consigneFactoriser[] = {{.texte = "Factoriser l'expression A\u00A0:"}};

inline constexpr LigneTexte consigneSimplifierSomme[] = {
    {.texte = "Simplifier la somme ci$-dessous\u00A0:"}};

// Une équation dont la solution est demandée en valeur exacte.
inline constexpr LigneTexte consigneEquationExacte[] = {
    {.texte = "Résoudre l'équation ci$-dessous, puis donner"},
    {.texte = "la valeur exacte de la solution\u00A0:"}};

// Une équation dont les solutions sont données en liste, « pas de solution » s'il n'y en a pas.
inline constexpr LigneTexte consigneEquationListe[] = {
    {.texte = "Résoudre l'équation ci$-dessous."},
    {.texte = "Les solutions seront séparées par un point$-virgule."},
    {.texte = "Si l'équation n'a pas de solution, écrire\u00A0: pas de solution"}};

} // namespace exo5ch03
