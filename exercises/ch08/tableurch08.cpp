/*
 * Declares the four spreadsheet exercises 331 to 334 as constant data. Each question has a
 * statement, an expected formula built by formuleAttendue, written solution lines, and a figure.
 * The figure is a tableauDeLaQuestion instance, which draws its own constant sheet in spreadsheet
 * style through poserTableauDonnees. Every exercise uses formuleFausse for its wrong answer, and
 * exercicesTableur exposes the array.
 */
#include "exercises/ch08/tableurch08.h"

#include "exercises/ch08/tableauxch08.h"

namespace exo5ch08 {

namespace {

// Index 331 : l'effectif total avec SOMME.
constexpr TableauDonnees feuille331 = {.lignes = 2,
                                       .colonnes = 7,
                                       .colonne = 3,
                                       .ligne = 2,
                                       .largeurs = "10;4;4;4;4;4;4",
                                       .hauteurs = "1.5;1.5",
                                       .cellules =
                                           "Note\\8\\9\\10\\11\\12\\13\\Effectif\\2\\5\\7\\6\\3\\1",
                                       .tableur = true};

// Genre 1 checks a SOMME formula over the range "B2:G2". The cells put the six counts in B2 to G2,
// and 2 + 5 + 7 + 6 + 3 + 1 = 24, the total the solution gives.
constexpr QuestionSaisie sommeEffectifs[] = {
    {.enonce = {{6.8, "Pour la feuille de calcul représentée ci$-dessus :"},
                {7.8, "quelle formule utilisant la fonction SOMME"},
                {8.8, "donnerait l'effectif total de la série ?"}},
     .champs = {formuleAttendue(1, "B2:G2", "=SOMME(B2:G2)")},
     .solution = {{.texte = "Les effectifs sont dans les cellules B2 à G2, la plage B2:G2\u00A0:"},
                  {.texte = "= SOMME(B2:G2)"},
                  {.texte = "Elle donne 2 + 5 + 7 + 6 + 3 + 1 = 24."}},
     .figure = &tableauDeLaQuestion<feuille331>}};

// Index 332 et 333 : une série de six valeurs, ses effectifs et une ligne d'effectifs cumulés
// à compléter ; les deux feuilles ne diffèrent que par leurs cellules.
constexpr TableauDonnees feuilleCumuls(const char* cellules) {
    return {.lignes = 3,
            .colonnes = 7,
            .colonne = 3,
            .ligne = 2,
            .largeurs = "11;4;4;4;4;4;4",
            .hauteurs = "1.5;1.5;1.5",
            .cellules = cellules,
            .tableur = true};
}

// Index 332 : un effectif cumulé croissant, en E3.
constexpr TableauDonnees feuille332 = feuilleCumuls(
    "Valeur\\1\\2\\3\\4\\5\\6\\Effectif\\4\\9\\12\\8\\5\\2\\Eff. cumulé\\4\\13\\25\\ \\ \\ ");

// The accepted formulas are separated by a space, so both orders of the commutative sum, D3+E2 and
// E2+D3, are accepted.
constexpr QuestionSaisie cumuleCroissant[] = {
    {.enonce = {{8.3, "La ligne 3 doit donner les effectifs cumulés croissants."},
                {9.3, "Pour la feuille de calcul représentée ci$-dessus :"},
                {10.3, "quelle formule faut$-il écrire dans la cellule E3\u00A0?"}},
     .champs = {formuleAttendue(2, "D3+E2 E2+D3", "=D3+E2")},
     .solution = {{.texte =
                       "L'effectif cumulé de la valeur 4 est celui de la valeur 3 (cellule D3)"},
                  {.texte = "plus l'effectif de la valeur 4 (cellule E2)\u00A0: = D3 + E2"},
                  {.texte = "Elle donne 25 + 8 = 33."}},
     .figure = &tableauDeLaQuestion<feuille332>}};

// Index 333 : un effectif cumulé décroissant, en D3.
constexpr TableauDonnees feuille333 = feuilleCumuls(
    "Valeur\\1\\2\\3\\4\\5\\6\\Effectif\\3\\7\\10\\9\\6\\5\\Eff. cumulé\\40\\37\\ \\ \\ \\ ");

// Only C3-C2 is listed: a subtraction cannot be written the other way round.
constexpr QuestionSaisie cumuleDecroissant[] = {
    {.enonce = {{8.3, "La ligne 3 doit donner les effectifs cumulés décroissants."},
                {9.3, "Pour la feuille de calcul représentée ci$-dessus :"},
                {10.3, "quelle formule faut$-il écrire dans la cellule D3\u00A0?"}},
     .champs = {formuleAttendue(2, "C3-C2", "=C3-C2")},
     .solution =
         {{.texte = "L'effectif cumulé décroissant de la valeur 3 est celui de la valeur 2"},
          {.texte = "(cellule C3) moins l'effectif de la valeur 2 (cellule C2)\u00A0: = C3 - C2"},
          {.texte = "Elle donne 37 - 7 = 30."}},
     .figure = &tableauDeLaQuestion<feuille333>}};

// Index 334 : la moyenne pondérée d'une série de notes, en quatre formules ; les quatre
// feuilles ne diffèrent que par leurs cellules.
constexpr TableauDonnees feuilleNotes(const char* cellules) {
    // Ten columns: the label, eight notes in B to I, and a 7-wide "Total" column J. The corner is
    // at column 2.5 so the wider sheet fits.
    return {.lignes = 3,
            .colonnes = 10,
            .colonne = 2.5,
            .ligne = 2,
            .largeurs = "10;4;4;4;4;4;4;4;4;7",
            .hauteurs = "1.5;1.5;1.5",
            .cellules = cellules,
            .tableur = true};
}

// Sheet for question 1: the total cells J2 and J3 are blank.
constexpr TableauDonnees feuille334a = feuilleNotes(
    "Note\\6\\8\\9\\10\\12\\14\\15\\18\\Total\\Effectif\\1\\3\\2\\5\\4\\3\\1\\1\\ \\"
    "Produit\\6\\24\\18\\50\\48\\42\\15\\18\\ ");
// Sheet for question 2: J2 shows 20 (answer 1) and F3 is blank, since it is the cell to find.
constexpr TableauDonnees feuille334b = feuilleNotes(
    "Note\\6\\8\\9\\10\\12\\14\\15\\18\\Total\\Effectif\\1\\3\\2\\5\\4\\3\\1\\1\\20\\"
    "Produit\\6\\24\\18\\50\\ \\42\\15\\18\\ ");
// Sheet for question 3: F3 is filled with 12 × 4 = 48 and J3 is blank. The products add up to 221.
constexpr TableauDonnees feuille334c = feuilleNotes(
    "Note\\6\\8\\9\\10\\12\\14\\15\\18\\Total\\Effectif\\1\\3\\2\\5\\4\\3\\1\\1\\20\\"
    "Produit\\6\\24\\18\\50\\48\\42\\15\\18\\ ");
// Sheet for question 4: J3 shows 221, so every cell the mean formula needs is present.
constexpr TableauDonnees feuille334d = feuilleNotes(
    "Note\\6\\8\\9\\10\\12\\14\\15\\18\\Total\\Effectif\\1\\3\\2\\5\\4\\3\\1\\1\\20\\"
    "Produit\\6\\24\\18\\50\\48\\42\\15\\18\\221");

constexpr LigneTexte consigneMoyenne[] = {
    {8.3, "La ligne 3 donne le produit de chaque note par son effectif."},
    {9.3, "Pour la feuille de calcul représentée ci$-dessus :"}};

// The four questions run in order, and each sheet shows the results of the questions before it.
// The sequence is: total 20, product 48, sum of products 221, then mean 221 / 20 = 11.05.
constexpr QuestionSaisie moyennePonderee[] = {
    {.enonce = {{10.3, "quelle formule, utilisant la fonction SOMME, faut$-il écrire dans"},
                {11.3, "la cellule J2 pour obtenir l'effectif total\u00A0?"}},
     .champs = {formuleAttendue(1, "B2:I2", "=SOMME(B2:I2)")},
     .solution = {{.texte = "Les effectifs sont dans les cellules B2 à I2\u00A0: = SOMME(B2:I2)"},
                  {.texte = "Elle donne 1 + 3 + 2 + 5 + 4 + 3 + 1 + 1 = 20."}},
     .figure = &tableauDeLaQuestion<feuille334a>},
    {.enonce = {{10.3, "quelle formule faut$-il écrire dans la cellule F3\u00A0?"}},
     .champs = {formuleAttendue(2, "F1*F2 F2*F1", "=F1*F2")},
     .solution = {{.texte = "F3 est le produit de la note 12 (cellule F1) par son effectif"},
                  {.texte = "(cellule F2)\u00A0: = F1 $e F2, qui donne 12 × 4 = 48."}},
     .figure = &tableauDeLaQuestion<feuille334b>},
    {.enonce = {{10.3, "quelle formule, utilisant la fonction SOMME, faut$-il écrire dans"},
                {11.3, "la cellule J3 pour obtenir la somme des produits\u00A0?"}},
     .champs = {formuleAttendue(1, "B3:I3", "=SOMME(B3:I3)")},
     .solution = {{.texte = "Les produits sont dans les cellules B3 à I3\u00A0: = SOMME(B3:I3)"},
                  {.texte = "Elle donne 6 + 24 + 18 + 50 + 48 + 42 + 15 + 18 = 221."}},
     .figure = &tableauDeLaQuestion<feuille334c>},
    {.enonce = {{10.3, "quelle formule, écrite dans une cellule libre, donne la moyenne"},
                {11.3, "de la série\u00A0?"}},
     .champs = {formuleAttendue(2, "J3/J2", "=J3/J2")},
     .solution = {{.texte = "La moyenne est la somme des produits (J3) divisée par l'effectif "
                            "total (J2)\u00A0:"},
                  {.texte = "= J3 / J2, qui donne $F221;20; = 11,05."}},
     .figure = &tableauDeLaQuestion<feuille334d>},
};

// Each of the four exercises is worth 2 and takes its wrong answer from formuleFausse. Only 334
// has a shared instruction.
constexpr Texercice exercices[] = {
    {.index = 331,
     .titre = "Calcul de l'effectif total avec un tableur",
     .bareme = 2,
     .questions = sommeEffectifs,
     .donnerReponseFausse = &formuleFausse},
    {.index = 332,
     .titre = "Calcul d'un effectif cumulé croissant avec un tableur",
     .bareme = 2,
     .questions = cumuleCroissant,
     .donnerReponseFausse = &formuleFausse},
    {.index = 333,
     .titre = "Calcul d'un effectif cumulé décroissant avec un tableur",
     .bareme = 2,
     .questions = cumuleDecroissant,
     .donnerReponseFausse = &formuleFausse},
    {.index = 334,
     .titre = "Calcul d'une moyenne pondérée avec un tableur",
     .bareme = 2,
     .consigne = consigneMoyenne,
     .questions = moyennePonderee,
     .donnerReponseFausse = &formuleFausse},
};

} // namespace

// The span views a static array, so it stays valid for the whole run.
std::span<const Texercice> exercicesTableur() {
    return exercices;
}

} // namespace exo5ch08
