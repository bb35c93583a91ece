#include "exercises/ch02/inequationsch02.h"

#include "exercises/ch02/encadrementsch02.h"
#include "exercises/ch02/representationsch02.h"
#include "exercises/ch02/seriesinequationsch02.h"

namespace exo5ch02 {

namespace {

constexpr int pageOrdre = 1013;
constexpr int pageInequations = 1014;

// La ligne « Pour >= ou <= … » : à droite, sous les trois champs (89, 101) ; au-dessus des
// deux champs et de leur bouton d'aide (90) ; sous la consigne des inéquations ; sous le
// champ pour les encadrements d'une valeur approchée et la lecture de la droite graduée.
constexpr PlaceTexte aideADroite{45, 14};
constexpr PlaceTexte aideSousConsigne{20, 10.6};
constexpr PlaceTexte aideInequation{20, 11};
constexpr PlaceTexte aideApproche{19, 14.3};
constexpr PlaceTexte aideLecture{29, 14.3};

constexpr Cadre cadreInequation{4.5, 30};
// Des cadres un peu plus larges que leurs lignes les plus longues, que le point ou les
// deux-points final ne touchent pas : « En déduire un encadrement de x. » (99, 100) et « … de : »
// (101) ; la première ligne de la consigne (103) ; « Déplacer les points bleus de façon à
// représenter » et l'encadrement le plus long, « -27 <= x <= -17. » (104, 105).
constexpr Cadre cadreApproche{4.5, 28};
constexpr Cadre cadreDeduction{5.5, 28};
constexpr Cadre cadreLecture{4.5, 64};
constexpr Cadre cadreRealisation{3.5, 42};

constexpr LigneTexte consigneInequation[] = {
    {2, "Résoudre l'inéquation : "},
    {10, "Répondre sous la forme  x > a   ou  x < a  ou x >= a  ou x<= a."},
};

constexpr LigneTexte consigneEncadrement[] = {{3, "En déduire un encadrement de :"}};

constexpr LigneTexte consigneLecture[] = {
    {2, "Écrire l'inégalité ou l'encadrement dont les solutions sont représentées en rose."},
    {3, "Répondre sous la forme  x > a   ou   x < a   ou   x >= a   ou   x<= a"},
    {4, "             ou   a < x < b   ou   a <= x <= b   ou   a < x <= b   ou   a <= x < b."},
};

// Une inéquation de 92 à 97 (254 est la seconde entrée de 95).
Texercice inequation(int index, const char* titre, int bareme, int serie = 0) {
    return {.index = index,
            .titre = titre,
            .bareme = bareme,
            .pageCours = pageInequations,
            .cadre = cadreInequation,
            .consigne = consigneInequation,
            .questions = serieInegalites(serie != 0 ? serie : index),
            .aideSaisie = true,
            .aideSupegal = aideInequation,
            .multiChapitre = index == 95 || index == 254};
}

} // namespace

std::span<const Texercice> exercicesInequations() {
    static const Texercice lignes[] = {
        {.index = 89,
         .titre = "Multiplication ou division des deux membres d'une inégalité",
         .bareme = 3,
         .pageCours = pageOrdre,
         .cadre = {7.5, 29},
         .questions = serieInegalites(89),
         .aideSaisie = true,
         .aideSupegal = aideADroite},
        {.index = 90,
         .titre = "Inégalités et opérations enchaînées",
         .bareme = 2,
         .pageCours = pageOrdre,
         .cadre = {5.5, 34},
         .questions = serieInegalites(90),
         .aideSaisie = true,
         .aideSupegal = aideSousConsigne},
        inequation(92, "Inéquations en une étape", 1),
        inequation(93, "Inéquations en deux étapes", 2),
        inequation(94, "Inéquations en trois étapes", 3),
        inequation(95, "Inéquations avec l'inconnue dans les deux membres", 3),
        inequation(254, "Inéquations avec l'inconnue dans les deux membres", 3, 95),
        inequation(96, "Inéquations avec des développements", 3),
        inequation(97, "Inéquations \"à mettre au même dénominateur\"", 3),
        {.index = 99,
         .titre = "Encadrement correspondant à un arrondi",
         .cadre = cadreApproche,
         .aideSaisie = true,
         .aideSupegal = aideApproche,
         .poserEnonce = &poserArrondi,
         .donnerSolution = &solutionArrondi},
        {.index = 100,
         .titre = "Encadrement correspondant à une troncature",
         .cadre = cadreApproche,
         .aideSaisie = true,
         .aideSupegal = aideApproche,
         .poserEnonce = &poserTroncature,
         .donnerSolution = &solutionTroncature},
        {.index = 101,
         .titre = "Travailler avec un encadrement",
         .bareme = 3,
         .cadre = cadreDeduction,
         .consigne = consigneEncadrement,
         .questions = serieInegalites(101),
         .aideSaisie = true,
         .aideSupegal = aideADroite},
        {.index = 103,
         .titre = "Lecture de la représentation d'une inégalité ou d'un encadrement",
         .pageCours = pageInequations,
         .cadre = cadreLecture,
         .consigne = consigneLecture,
         .nombreQuestions = 8,
         .aideSaisie = true,
         .aideSupegal = aideLecture,
         .figure = &figureLecture,
         .poserEnonce = &poserLecture,
         .donnerSolution = &solutionLecture},
        {.index = 104,
         .titre = "Réalisation de la représentation d'une inégalité",
         .pageCours = pageInequations,
         .cadre = cadreRealisation,
         .nombreQuestions = 4,
         .figure = &figureRealisationInegalite,
         .poserEnonce = &poserRealisationInegalite,
         .jugerReponse = &jugerRealisationInegalite,
         .donnerSolution = &solutionRealisationInegalite,
         .donnerReponseModele = &modeleRealisationInegalite,
         .donnerReponseFausse = &fausseRealisationInegalite},
        {.index = 105,
         .titre = "Réalisation de la représentation d'une inégalité",
         .pageCours = pageInequations,
         .cadre = cadreRealisation,
         .nombreQuestions = 4,
         .figure = &figureRealisationEncadrement,
         .poserEnonce = &poserRealisationEncadrement,
         .jugerReponse = &jugerRealisationEncadrement,
         .donnerSolution = &solutionRealisationEncadrement,
         .donnerReponseModele = &modeleRealisationEncadrement,
         .donnerReponseFausse = &fausseRealisationEncadrement},
    };
    return lignes;
}

} // namespace exo5ch02
