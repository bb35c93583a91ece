/*
 * Defines the range exercises 341 to 343 as constant question data and returns them as a span
 * through exercicesEtendue. 342 shows a spreadsheet grid through tableauDeLaQuestion, expects
 * formulas, and uses formuleFausse as its donnerReponseFausse. The other two expect typed numbers
 * checked against fixed values.
 */
#include "exercises/ch08/etenduech08.h"

#include "exercises/ch08/tableauxch08.h"
#include "exercises/ch08/tableurch08.h"

namespace exo5ch08 {

namespace {

using enum TgenreReponse;

// Index 341 : l'étendue d'une liste de masses.
constexpr QuestionSaisie etendueListe[] = {
    {.enonce =
         {{2, "Voici les masses, en kg, de douze melons\u00A0:"},
          {3, "1,25   0,98   1,4   1,12   0,86   1,31   1,05   1,18   0,93   1,27   1,36   1,02"},
          {4.5, "Calculer l'étendue de cette série."}},
     .champs = {nombreAttendu(0.54, decimal)},
     .solution = {{.texte = "La plus grande masse est 1,4 kg et la plus petite 0,86 kg."},
                  {.texte = "Étendue = 1,4 - 0,86 = 0,54"},
                  {.texte = "L'étendue de la série est 0,54 kg."}}}};

// Index 342 : minimum, maximum et étendue avec un tableur.
constexpr TableauDonnees feuille342 = {
    .lignes = 2,
    .colonnes = 8,
    .colonne = 3,
    .ligne = 2,
    .largeurs = "9;5;9;5;9;5;5;5",
    .hauteurs = "1.5;1.5",
    .cellules = "Saut (m)\\3,85\\4,12\\3,6\\4,3\\3,95\\4,05\\3,72\\Minimum\\ \\Maximum\\ "
                "\\Étendue\\ \\ \\ ",
    .tableur = true};

// feuille342 has 2 × 8 = 16 cells. The single-space cells in row 2 are B2, D2 and F2, the cells
// the three formulas go into, each beside its label. The seven jumps sit in B1 to H1, so MIN gives
// 3,6, MAX gives 4,3, and D2 − B2 gives 0,7. Each field's middle argument repeats the range or
// expression written inside its full formula.
constexpr QuestionSaisie etendueTableur[] = {
    {.enonce = {{6.1, "Pour la feuille de calcul représentée ci$-dessus :"},
                {7.1, "a. quelle formule, utilisant la fonction MIN, faut$-il écrire en B2\u00A0?"},
                {8.1, "b. quelle formule, utilisant la fonction MAX, faut$-il écrire en D2\u00A0?"},
                {9.1, "c. quelle formule faut$-il écrire en F2 pour obtenir l'étendue\u00A0?"}},
     .champs = {formuleAttendue(4, "B1:H1", "=MIN(B1:H1)"),
                formuleAttendue(3, "B1:H1", "=MAX(B1:H1)"), formuleAttendue(2, "D2-B2", "=D2-B2")},
     .solution = {{.texte = "a. Les longueurs sont dans les cellules B1 à H1\u00A0: = MIN(B1:H1), "
                            "qui donne 3,6."},
                  {.texte = "b. = MAX(B1:H1), qui donne 4,3."},
                  {.texte =
                       "c. L'étendue est le maximum (D2) moins le minimum (B2)\u00A0: = D2 - B2"},
                  {.texte = "Elle donne 4,3 - 3,6 = 0,7."}},
     .figure = &tableauDeLaQuestion<feuille342>}};

// Index 343 : étendue, médiane et moyenne de vingt notes.
constexpr QuestionSaisie troisIndicateurs[] = {
    {.enonce = {{2, "Voici les notes obtenues par les 20 élèves d'une classe\u00A0:"},
                {3, "12   8   15   10   9   14   11   6   13   16"},
                {4, "10   12   7   19   11   9   14   12   10   13"},
                {5.5, "a. Calculer l'étendue de cette série."},
                {6.5, "b. Calculer la médiane de cette série."},
                {7.5, "c. Calculer la moyenne de cette série."}},
     .champs = {nombreAttendu(13, decimal), nombreAttendu(11.5, decimal),
                nombreAttendu(11.55, decimal)},
     .solution = {
         {.texte =
              "Notes rangées\u00A0: 6  7  8  9  9  10  10  10  11  11  12  12  12  13  13  14  14  "
              "15  16  19"},
         {.texte = "a. Étendue = 19 - 6 = 13"},
         {.texte = "b. 20 notes\u00A0: la médiane est la moyenne des 10$0e$1 et 11$0e$1 notes, "
                   "11 et 12\u00A0: médiane = $F11 + 12;2; = 11,5"},
         {.texte = "c. Somme = 6 + 7 + 8 + 9 * 2 + 10 * 3 + 11 * 2 + 12 * 3 + 13 * 2 + 14 * 2 + "
                   "15 + 16 + 19"},
         {.texte = "= 231, et moyenne = $F231;20; = 11,55"}}}};

// In 341 the extremes of the twelve masses are 1,4 and 0,86, which gives 0,54. In 343 the twenty
// sorted notes run from 6 to 19. Their 10th and 11th notes are 11 and 12, and their sum is 231.
// That gives a range of 13, a median of 11,5 and a mean of 11,55.
constexpr Texercice exercices[] = {
    {.index = 341, .titre = "Étendue avec une liste", .bareme = 5, .questions = etendueListe},
    {.index = 342,
     .titre = "Étendue avec un tableur",
     .bareme = 2,
     .questions = etendueTableur,
     .etiquettes = Etiquettes::lettres,
     .donnerReponseFausse = &formuleFausse},
    {.index = 343,
     .titre = "Étendue, médiane et moyenne",
     .bareme = 5,
     .questions = troisIndicateurs},
};

} // namespace

std::span<const Texercice> exercicesEtendue() {
    return exercices;
}

} // namespace exo5ch08
