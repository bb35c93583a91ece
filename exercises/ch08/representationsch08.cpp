/*
 * Builds the chart exercises 327 to 329: bar and pie charts to draw, and pie-chart angles to
 * compute. A DiagrammeATracer describes a chart by its category count, kind, starting values,
 * labels and expected values. A question's figure either draws the chart alone through
 * diagrammeDeLaQuestion, or draws the data table first through a small wrapper. 327 and 329 route
 * statement, solution, model answer and wrong answer through the shared diagram callbacks, while
 * 328 is a typed-answer question.
 */
#include "exercises/ch08/representationsch08.h"

#include "display/tableaux/objetdiagramme.h"
#include "exercises/ch08/diagrammesch08.h"
#include "exercises/ch08/tableauxch08.h"
#include "exercises/ch08/tiragesch08.h"
#include "exercises/commun/diagrammeatracer.h"

namespace exo5ch08 {

namespace {

using enum TgenreReponse;

// Index 327 : trois diagrammes en barres, d'un tableau puis de deux listes de réponses.
constexpr TableauDonnees transport327 = {
    .lignes = 4,
    .colonnes = 4,
    .colonne = 3,
    .ligne = 4.4,
    .largeurs = "9;12;12;12",
    .hauteurs = "1.3;1.3;1.3;1.3",
    .cellules = "Durée\\< 30 min\\30 à 45 min\\45 min à 1 h\\  Effectif\\16\\14\\20\\Durée\\"
                "1 h à 1 h 30\\1 h 30 à 2 h\\> 2 h\\  Effectif\\19\\12\\5"};

// transport327 spreads the six durations over two pairs of label and count rows (4 × 4 = 16
// cells), but the chart takes them as one list of six. Bars start at 0, and the expected heights
// 16, 14, 20, 19, 12, 5 follow the label order.
constexpr DiagrammeATracer barresTransport = {
    .categories = 6,
    .genre = Tdiagramme::barres,
    .depart = "0;0;0;0;0;0",
    .libelles = "< 30 min\\30 à 45 min\\45 min à 1 h\\1 h à 1 h 30\\1 h 30 à 2 h\\> 2 h",
    .attendues = "16\\14\\20\\19\\12\\5"};

// The expected heights come from counting the 26 answers in the statement: 4, 9, 7, 3, 2, and 1
// for the lone answer 6, which the last category collects. Editing the listed answers means
// recounting these.
constexpr DiagrammeATracer barresFreres = {.categories = 6,
                                           .genre = Tdiagramme::barres,
                                           .depart = "0;0;0;0;0;0",
                                           .libelles = " 0\\ 1\\ 2\\ 3\\ 4\\ > 4",
                                           .attendues = "4\\9\\7\\3\\2\\1"};

// Counted from the 28 answers in the statement: 3 zeros, 10 ones, 8 twos, 5 threes and 2 fours,
// and 3 + 10 + 8 + 5 + 2 = 28.
constexpr DiagrammeATracer barresAdresses = {.categories = 5,
                                             .genre = Tdiagramme::barres,
                                             .depart = "0;0;0;0;0",
                                             .libelles = " 0\\ 1\\ 2\\ 3\\ 4",
                                             .attendues = "3\\10\\8\\5\\2"};

// A question takes a single figure callback, so this one draws the data table and then the chart
// on the same TdonneesCommunes.
void transportEtDiagramme(TdonneesCommunes& d) {
    poserTableauDonnees(d, transport327);
    diagrammeDeLaQuestion<barresTransport>(d);
}

// The three questions carry their own bareme (2, 4, 4) and no typed fields. The answer is the
// drawn chart, whose expected values sit in the DiagrammeATracer named by each figure.
constexpr QuestionSaisie diagrammesBarres[] = {
    {.enonce = {{2, "Le tableau ci$-dessous donne le résultat d'une enquête sur le"},
                {3, "temps de transport entre le domicile et le lieu de travail."},
                {9.5, "Réaliser le diagramme correspondant."}},
     .solution = {{.texte = "La hauteur de chaque barre est l'effectif de la durée\u00A0:"},
                  {.texte =
                       "< 30 min\u00A0: 16    30 à 45 min\u00A0: 14    45 min à 1 h\u00A0: 20"},
                  {.texte = "1 h à 1 h 30\u00A0: 19    1 h 30 à 2 h\u00A0: 12    > 2 h\u00A0: 5"}},
     .bareme = 2,
     .figure = &transportEtDiagramme},
    {.enonce = {{2, "Une enquête a porté sur le nombre de frères ou sœurs des"},
                {3, "élèves d'une classe. Voici la liste des réponses :"},
                {4, "0   2   1   1   3   0   2   1   1   2   0   1   4"},
                {5, "1   2   6   1   3   2   0   1   2   4   1   3   2"},
                {6.5, "Réaliser le diagramme correspondant."}},
     .solution = {{.texte = "On compte les élèves qui ont donné chaque réponse\u00A0:"},
                  {.texte = "0\u00A0: 4    1\u00A0: 9    2\u00A0: 7    3\u00A0: 3    4\u00A0: 2    "
                            "> 4\u00A0: 1 (la réponse 6)"},
                  {.texte = "Vérification\u00A0: 4 + 9 + 7 + 3 + 2 + 1 = 26 réponses."},
                  {.texte = "La hauteur de chaque barre est l'effectif de la réponse."}},
     .bareme = 4,
     .figure = &diagrammeDeLaQuestion<barresFreres>},
    {.enonce = {{2, "Une enquête a porté sur le nombre d'adresses internet"},
                {3, "des élèves d'une classe. Voici la liste des réponses :"},
                {4, "1   2   0   1   3   2   1   4   2   1   0   2   3   1"},
                {5, "1   2   3   0   1   2   4   1   2   3   1   2   3   1"},
                {6.5, "Réaliser le diagramme correspondant."}},
     .solution = {{.texte = "On compte les élèves qui ont donné chaque réponse\u00A0:"},
                  {.texte = "0\u00A0: 3    1\u00A0: 10    2\u00A0: 8    3\u00A0: 5    4\u00A0: 2"},
                  {.texte = "Vérification\u00A0: 3 + 10 + 8 + 5 + 2 = 28 réponses."},
                  {.texte = "La hauteur de chaque barre est l'effectif de la réponse."}},
     .bareme = 4,
     .figure = &diagrammeDeLaQuestion<barresAdresses>},
};

// Index 328 : les angles des secteurs d'un diagramme circulaire.
constexpr TableauDonnees sports328 = {
    .lignes = 2,
    .colonnes = 6,
    .colonne = 5,
    .ligne = 3.8,
    .largeurs = "10;8;7;7;8;6",
    .hauteurs = "1.3;1.3",
    .cellules = "Sport\\Football\\Tennis\\Basket\\Natation\\Judo\\  Effectif\\10\\6\\14\\8\\2"};

// sports328 totals 10 + 6 + 14 + 8 + 2 = 40, so each person is worth 360 / 40 = 9 degrees. The
// angles 90, 54, 126, 72, 18 add to 360 and must stay in table order in the expected string.
constexpr QuestionSaisie anglesSecteurs[] = {
    {.enonce = {{2, "a. Calculer l'effectif total de cette série statistique :"},
                {6.8, "b. Donner la liste des angles pour un diagramme circulaire."},
                {7.8, "Donner les angles en degrés, dans l'ordre du tableau."}},
     .champs = {nombreAttendu(40, entier), texteAttendu(valeursOrdonnees, "90;54;126;72;18")},
     .solution = {{.texte = "a. 10 + 6 + 14 + 8 + 2 = 40\u00A0: l'effectif total est 40."},
                  {.texte =
                       "b. Les angles sont proportionnels aux effectifs, et 40 correspond à 360°."},
                  {.texte = "Angle = effectif × $F360;40; = effectif × 9"},
                  {.texte =
                       "10 × 9 = 90°   6 × 9 = 54°   14 × 9 = 126°   8 × 9 = 72°   2 × 9 = 18°"}},
     .figure = &tableauDeLaQuestion<sports328>}};

// Index 329 : deux diagrammes circulaires à tracer.
constexpr TableauDonnees options329 = {.lignes = 2,
                                       .colonnes = 6,
                                       .colonne = 3,
                                       .ligne = 4.4,
                                       .largeurs = "9;4;4;4;4;4",
                                       .hauteurs = "1.3;1.3",
                                       .cellules =
                                           "Option\\A\\B\\C\\D\\E\\  Effectif\\8\\12\\15\\14\\11"};

// There are four starting angles of 72 for five categories, and 360 − 4 × 72 leaves 72 for the
// last, so every sector starts equal. The 60 students fill 360 degrees, so each count is
// multiplied by 6: 8 → 48, 12 → 72, 15 → 90, 14 → 84, 11 → 66.
constexpr DiagrammeATracer secteursOptions = {.categories = 5,
                                              .genre = Tdiagramme::secteurs,
                                              .depart = "72;72;72;72",
                                              .libelles = "A\\B\\C\\D\\E",
                                              .attendues = "48\\72\\90\\84\\66"};

// 2 × 5 = 10 cells, and the votes 9 + 6 + 12 + 3 = 30 match the class size given in the statement.
constexpr TableauDonnees voix329 = {
    .lignes = 2,
    .colonnes = 5,
    .colonne = 3,
    .ligne = 4.4,
    .largeurs = "13;6;6;6;6",
    .hauteurs = "1.3;1.3",
    .cellules = "Liste\\Rouge\\Bleue\\Verte\\Jaune\\  Nombre de voix\\9\\6\\12\\3"};

// Chaque liste a la couleur de son nom, en teinte claire où le texte reste lisible.
constexpr Tcouleur couleursListes[] = {0xFF8080, 0x8080FF, 0x80E080, 0xFFFF60};

// Three starting angles of 90 for four categories leave 90 for the last. At 360 / 30 = 12 degrees
// per vote, the expected angles are 108, 72, 144 and 36. couleursListes supplies one colour per
// label, in label order.
constexpr DiagrammeATracer secteursVoix = {.categories = 4,
                                           .genre = Tdiagramme::secteurs,
                                           .depart = "90;90;90",
                                           .libelles = "Rouge\\Bleue\\Verte\\Jaune",
                                           .attendues = "108\\72\\144\\36",
                                           .couleurs = couleursListes};

// Draws the table and then the chart in one figure callback, as for 327.
void optionsEtDiagramme(TdonneesCommunes& d) {
    poserTableauDonnees(d, options329);
    diagrammeDeLaQuestion<secteursOptions>(d);
}

void voixEtDiagramme(TdonneesCommunes& d) {
    poserTableauDonnees(d, voix329);
    diagrammeDeLaQuestion<secteursVoix>(d);
}

// The totals given in the statements, 60 and 30, must equal the sums of the table counts. They fix
// the degrees per unit, 6 and 12, used in the solutions and in the expected angles.
constexpr QuestionSaisie diagrammesCirculaires[] = {
    {.enonce = {{2, "Le tableau donne la répartition des 60 élèves de 3$0e$1 d'un collège"},
                {3, "entre cinq options A, B, C, D et E\u00A0:"},
                {7.5, "Réaliser le diagramme circulaire correspondant."}},
     .solution = {{.texte =
                       "Les angles sont proportionnels aux effectifs, et 60 correspond à 360°."},
                  {.texte = "Angle = effectif × $F360;60; = effectif × 6"},
                  {.texte =
                       "A\u00A0: 8 × 6 = 48°    B\u00A0: 12 × 6 = 72°    C\u00A0: 15 × 6 = 90°"},
                  {.texte = "D\u00A0: 14 × 6 = 84°    E\u00A0: 11 × 6 = 66°"}},
     .figure = &optionsEtDiagramme},
    {.enonce = {{2, "Pour l'élection des délégués, les 30 élèves d'une classe ont voté"},
                {3, "pour l'une des quatre listes\u00A0:"},
                {7.5, "Réaliser le diagramme circulaire correspondant."}},
     .solution = {{.texte =
                       "Les angles sont proportionnels aux effectifs, et 30 correspond à 360°."},
                  {.texte = "Angle = effectif × $F360;30; = effectif × 12"},
                  {.texte = "Rouge\u00A0: 9 × 12 = 108°    Bleue\u00A0: 6 × 12 = 72°"},
                  {.texte = "Verte\u00A0: 12 × 12 = 144°    Jaune\u00A0: 3 × 12 = 36°"}},
     .figure = &voixEtDiagramme},
};

// 327 and 329 wire the same four diagram callbacks, so a change to any of them reaches both
// exercises. 328 uses aideListe at 8.8, one step below its last statement line at 7.8.
constexpr Texercice exercices[] = {
    {.index = 327,
     .titre = "Réaliser un diagramme à barres",
     .bareme = 2,
     .questions = diagrammesBarres,
     .poserEnonce = &ajouterModeDiagramme,
     .donnerSolution = &solutionDiagramme,
     .donnerReponseModele = &placerValeursAttendues,
     .donnerReponseFausse = &placerValeursFausses},
    {.index = 328,
     .titre = "Calcul des angles d'un diagramme circulaire",
     .bareme = 3,
     .questions = anglesSecteurs,
     .poserEnonce = &aideListe<8.8>},
    {.index = 329,
     .titre = "Réaliser un diagramme circulaire",
     .bareme = 8,
     .questions = diagrammesCirculaires,
     .poserEnonce = &ajouterModeDiagramme,
     .donnerSolution = &solutionDiagramme,
     .donnerReponseModele = &placerValeursAttendues,
     .donnerReponseFausse = &placerValeursFausses},
};

} // namespace

std::span<const Texercice> exercicesRepresentations() {
    return exercices;
}

} // namespace exo5ch08
