#include "exercises/ch02/equationsch02.h"

#include "exercises/ch02/questionsequationsch02.h"

namespace exo5ch02 {

namespace {

constexpr int pageEquations = 1011;
constexpr int pageProduits = 1012;

constexpr LigneTexte consigneEgalite[] = {
    {2, "On donne l'égalité ci$-dessous :"},
    {6, "a. donner la valeur du membre de gauche."},
    {7, "b. donner la valeur du membre de droite."},
    {8, "c. écrire si l'égalité est vraie ou fausse (écrire V ou F)."},
};

constexpr LigneTexte consigneInegalite[] = {
    {2, "On donne l'inégalité ci$-dessous :"},
    {6, "a. donner la valeur du membre de gauche."},
    {7, "b. donner la valeur du membre de droite."},
    {8, "c. écrire si l'inégalité est vraie ou fausse (écrire V ou F)."},
};

constexpr LigneTexte consigneUneEtape[] = {
    {2, "Résoudre l'équation :"},
    {3, "(indiquer la valeur de x)"},
};

constexpr LigneTexte consigneDeuxEtapes[] = {
    {5, "b. En déduire la valeur de x"},
};

constexpr LigneTexte consigneTravailInegalites[] = {
    {2, "Compléter la phrase ci$-dessous :"},
    {3, "(écrire l'inégalité complète)"},
};

constexpr LigneTexte consigneValeurTrouvee[] = {
    {3.5, "puis indiquer la valeur trouvée pour x."},
};

constexpr LigneTexte consigneProduit[] = {
    {2, "Résoudre l'équation :"},
    {5, "Les solutions seront séparées par un point$-virgule."},
};

constexpr LigneTexte consigneFactorisation[] = {
    {3.5, "b. Résoudre : E = 0"},
    {4.5, "   Les solutions seront séparées par un point$-virgule."},
};

constexpr LigneTexte consigneDiverses[] = {
    {2, "Résoudre l'équation :"},
    {5, "Les solutions seront séparées par un point$-virgule."},
    {6, "Si l'équation n'a pas de solution, écrire : pas de solution"},
};

// Une équation du premier degré à résoudre, sans cadre : la série de l'indice donné.
Texercice premierDegre(int index, int serie, const char* titre, int bareme, int page,
                       bool multiChapitre = false) {
    return {.index = index,
            .titre = titre,
            .bareme = bareme,
            .pageCours = page,
            .consigne = consigneValeurTrouvee,
            .questions = questionsEquations(serie),
            .aideSaisie = true,
            .multiChapitre = multiChapitre};
}

// Une expression à factoriser, puis l'équation produit nul qui s'en déduit.
Texercice factorisationPuisEquation(int index, const char* titre, int bareme) {
    return {.index = index,
            .titre = titre,
            .bareme = bareme,
            .pageCours = pageProduits,
            .cadre = {5.5, 43.5},
            .consigne = consigneFactorisation,
            .questions = questionsEquations(index),
            .aideSaisie = true};
}

Texercice diverses(int index, const char* titre) {
    return {.index = index,
            .titre = titre,
            .bareme = 3,
            .cadre = {6.5, 46},
            .consigne = consigneDiverses,
            .questions = questionsEquations(index),
            .aideSaisie = true};
}

} // namespace

// Les cadres laissent quelques pixels entre la plus longue ligne de leur consigne et leur
// bord droit, dans les polices du dessin.
std::span<const Texercice> exercicesEquations() {
    static const Texercice exercices[] = {
        {.index = 65,
         .titre = "Test d'une égalité",
         .bareme = 3,
         .cadre = {8.5, 45},
         .consigne = consigneEgalite,
         .questions = questionsEquations(65)},
        {.index = 66,
         .titre = "Équations élémentaires en une étape",
         .cadre = {5.25, 21},
         .consigne = consigneUneEtape,
         .questions = questionsEquations(66),
         .aideSaisie = true},
        {.index = 67,
         .titre = "Résolution assistée d'une équation en deux étapes",
         .bareme = 2,
         .cadre = {6, 24},
         .consigne = consigneDeuxEtapes,
         .questions = questionsEquations(67),
         .aideSaisie = true},
        {.index = 68,
         .titre = "Test d'une inégalité",
         .bareme = 3,
         .cadre = {8.5, 47},
         .consigne = consigneInegalite,
         .questions = questionsEquations(68)},
        {.index = 69,
         .titre = "Travailler avec des inégalités",
         .cadre = {5.5, 30},
         .consigne = consigneTravailInegalites,
         .questions = questionsEquations(69)},
        premierDegre(72, 72, "Équations avec l'inconnue dans le premier membre", 2, pageEquations),
        premierDegre(73, 73, "Équations avec l'inconnue dans les deux membres", 2, pageEquations,
                     true),
        // Seconde entrée de 73, depuis le chapitre des fonctions affines.
        premierDegre(253, 73, "Équations avec l'inconnue dans les deux membres", 2, pageEquations,
                     true),
        premierDegre(74, 74, "Équations avec des développements", 2, pageEquations),
        premierDegre(75, 75, "Équations avec des termes à mettre au même dénominateur", 3, 0),
        {.index = 77,
         .titre = "Équations-produit \"prêtes à l'emploi\"",
         .pageCours = pageProduits,
         .cadre = {5.5, 42},
         .consigne = consigneProduit,
         .questions = questionsEquations(77),
         .aideSaisie = true},
        factorisationPuisEquation(78, "Équations avec factorisation, niveau 1, série 1", 3),
        factorisationPuisEquation(79, "Équations avec factorisation, niveau 1, série 2", 3),
        factorisationPuisEquation(80, "Équations avec factorisation, niveau 1, série 3", 3),
        factorisationPuisEquation(81, "Équations avec factorisation, niveau 2, série 1", 4),
        factorisationPuisEquation(82, "Équations avec factorisation, niveau 2, série 2", 4),
        factorisationPuisEquation(83, "Équations avec factorisation, niveau 2, série 3", 4),
        diverses(85, "Équations diverses, série 1"),
        diverses(86, "Équations diverses, série 2"),
        diverses(87, "Équations diverses, série 3"),
    };
    return exercices;
}

} // namespace exo5ch02
