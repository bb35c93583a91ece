/*
 * Declares exercise 349 as constant data: four equations of the form x / a = b or a / x = b. Each
 * equation has an expected value and a solution that solves it by cross products. They share one
 * instruction, to give the exact value, and are shown in the measurement frame.
 */
#include "exercises/ch09/acquisch09.h"

namespace exo5ch09 {

namespace {

constexpr LigneTexte consigneEquation[] = {{.texte = "Donner la valeur exacte de x."}};

// Index 349 : chaque solution isole x par les produits en croix.
constexpr QuestionSaisie equations[] = {
    {.enonce = {{.texte = "Calculer le nombre x tel que\u00A0: $Fx;3; = 0,7"}},
     .champs = {nombreAttendu(2.1)},
     .solution = {{.texte = "Les produits en croix sont égaux\u00A0: x = 0,7 * 3"},
                  {.texte = "x = 2,1"}}},
    {.enonce = {{.texte = "Calculer le nombre x tel que\u00A0: $F8;x; = 0,4"}},
     .champs = {nombreAttendu(20)},
     .solution = {{.texte = "Les produits en croix sont égaux\u00A0: 0,4 * x = 8"},
                  {.texte = "x = $F8;0,4; = 20"}}},
    {.enonce = {{.texte = "Calculer le nombre x tel que\u00A0: $F5;x; = 3"}},
     .champs = {nombreAttendu(5.0 / 3)},
     .solution = {{.texte = "Les produits en croix sont égaux\u00A0: 3 * x = 5"},
                  {.texte = "x = $F5;3;"}}},
    {.enonce = {{.texte = "Calculer le nombre x tel que\u00A0: $Fx;2,5; = 0,8"}},
     .champs = {nombreAttendu(2)},
     .solution = {{.texte = "Les produits en croix sont égaux\u00A0: x = 0,8 * 2,5"},
                  {.texte = "x = 2"}}},
};

// A single exercise of four questions, with no wrong-answer function and no figure.
constexpr Texercice exercices[] = {
    {.index = 349,
     .titre = "Résoudre une équation",
     .cadre = cadreMesure,
     .consigne = consigneEquation,
     .questions = equations},
};

} // namespace

std::span<const Texercice> exercicesAcquis() {
    return exercices;
}

} // namespace exo5ch09
