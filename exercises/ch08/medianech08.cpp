/*
 * Defines the median exercises 336 to 339 as constant data and returns them as a span. 336 and 339
 * rely on fixed question arrays. 337 and 338 build their statements in poserMedianeCumuls and
 * poserMedianeEffectifs and share solutionMediane, so a change there affects both.
 */
#include "exercises/ch08/medianech08.h"

#include "exercises/ch08/tableauxch08.h"
#include "exercises/ch08/tableurch08.h"
#include "exercises/ch08/tiragesch08.h"

namespace exo5ch08 {

namespace {

using enum TgenreReponse;

// All four exercises set this same pageCours, so editing it here moves them together.
constexpr int pageMediane = 1072;

// Index 336 : médiane et moyenne d'une liste ordonnée de dix notes.
constexpr QuestionSaisie listeOrdonnee[] = {
    {.enonce = {{2, "Voici les notes de dix élèves, rangées par ordre croissant\u00A0:"},
                {3, "5   7   8   9   11   12   12   14   15   17"},
                {4.5, "a. Calculer la médiane de cette série."},
                {5.5, "b. Calculer la moyenne de cette série."}},
     .champs = {nombreAttendu(11.5, decimal), nombreAttendu(11, decimal)},
     .solution = {
         {.texte = "a. Il y a 10 notes, nombre pair\u00A0: la médiane est la moyenne de la"},
         {.texte = "5$0e$1 et de la 6$0e$1 note, 11 et 12\u00A0: médiane = $F11 + 12;2; = 11,5"},
         {.texte = "b. La somme des notes est 5 + 7 + 8 + 9 + 11 + 12 + 12 + 14 + 15 + 17 = 110."},
         {.texte = "moyenne = $F110;10; = 11"}}}};

// Index 339 : la médiane avec la fonction MEDIANE.
constexpr TableauDonnees feuille339 = {.lignes = 1,
                                       .colonnes = 10,
                                       .colonne = 3,
                                       .ligne = 2,
                                       .largeurs = "7;4;4;4;4;4;4;4;4;4",
                                       .hauteurs = "1.5",
                                       .cellules = "Notes\\12\\7\\15\\9\\11\\14\\8\\13\\10",
                                       .tableur = true};

// feuille339 is one row of 10 cells: the label in A1 and nine notes in B1 to J1, which the
// expected range must cover. Sorted, the notes run from 7 to 15. With 9 notes the median is the
// 5th one, 11.
constexpr QuestionSaisie medianeTableur[] = {
    {.enonce = {{5.3, "Pour la feuille de calcul représentée ci$-dessus :"},
                {6.3, "quelle formule, utilisant la fonction MEDIANE, permet d'obtenir la"},
                {7.3, "médiane de la série de notes\u00A0?"}},
     .champs = {formuleAttendue(5, "B1:J1", "=MEDIANE(B1:J1)")},
     .solution =
         {{.texte = "Les notes sont dans les cellules B1 à J1\u00A0: = MEDIANE(B1:J1)"},
          {.texte = "Rangées par ordre croissant\u00A0: 7   8   9   10   11   12   13   14   15"},
          {.texte = "Il y a 9 notes\u00A0: la formule donne la 5$0e$1 note, 11."}},
     .figure = &tableauDeLaQuestion<feuille339>}};

// For 336, the 5th and 6th of the ten sorted notes are 11 and 12, so the median is 11,5. The sum
// of 110 over 10 notes gives a mean of 11.
constexpr Texercice exercices[] = {
    {.index = 336,
     .titre = "Médiane et moyenne d'une liste ordonnée",
     .bareme = 5,
     .pageCours = pageMediane,
     .questions = listeOrdonnee},
    {.index = 337,
     .titre = "Calculer la médiane à partir des effectifs cumulés",
     .bareme = 3,
     .pageCours = pageMediane,
     .cadre = {6.1, 58},
     .poserEnonce = &poserMedianeCumuls,
     .donnerSolution = &solutionMediane},
    {.index = 338,
     .titre = "Calculer la médiane à partir des effectifs",
     .bareme = 3,
     .pageCours = pageMediane,
     .cadre = {6.1, 58},
     .poserEnonce = &poserMedianeEffectifs,
     .donnerSolution = &solutionMediane},
    {.index = 339,
     .titre = "Calculer la médiane avec un tableur",
     .bareme = 2,
     .pageCours = pageMediane,
     .questions = medianeTableur,
     .donnerReponseFausse = &formuleFausse},
};

} // namespace

std::span<const Texercice> exercicesMediane() {
    return exercices;
}

} // namespace exo5ch08
