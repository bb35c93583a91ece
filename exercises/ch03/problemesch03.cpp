/*
 * Defines the chapter-3 word problems and exam exercises, indices 165 to 171 with no 168, as
 * constant tables. Each question array holds one multi-part question whose expected fields follow
 * the order of its parts a, b and c, together with the full worked solution. Unlike the other
 * chapter-3 tables, these entries set no course page, frame or instruction lines, so each
 * statement carries all of its own text. exercicesProblemes returns the table as a span over
 * static storage.
 */
#include "exercises/ch03/problemesch03.h"

namespace exo5ch03 {

namespace {

using enum TgenreReponse;

// Wraps texteAttendu with genre expressionDenominateurs for exact answers such as "22rac(2)" or
// "16-11rac(2)". The second one comes from E = 2 x² − 11 x + 12 at x = √2: 2 * 2 − 11√2 + 12 = 16
// − 11√2. In the unnamed namespace this copy has internal linkage, so it does not collide with the
// identical helpers in sibling sources.
constexpr ChampAttendu exacte(const char* attendue) {
    return texteAttendu(expressionDenominateurs, attendue);
}

// Index 165 : le rayon d'un cylindre connaissant son volume et sa hauteur.
constexpr QuestionSaisie cantal[] = {
    {.enonce = {{.texte = "Un cantal a la forme d'un cylindre de 36 cm de hauteur."},
                {.texte = "Son volume est égal à 14 400 $~p cm$03$1."},
                {.texte = "a. Calculer le carré r² du rayon r de sa base (en cm²)."},
                {.texte = "b. En déduire le rayon r de sa base (en cm)."}},
     .champs = {nombreAttendu(400), nombreAttendu(20)},
     .solution = {{.texte = "a. Le volume d'un cylindre est $~p * r² * h."},
                  {.texte = "$~p * r² * 36 = 14 400 $~p  donc  r² = $F14 400 $~p;36 $~p; = 400"},
                  {.texte = "b. r est positif, donc r = $4400$4 = 20"},
                  {.texte = "Le rayon de la base mesure 20 cm."}}},
};

// Index 166 : le côté et la diagonale exacte d'un couvercle carré.
constexpr QuestionSaisie saintNectaire[] = {
    {.enonce = {{.texte = "Un saint$-nectaire est vendu dans une boîte dont le couvercle"},
                {.texte = "est un carré d'aire 484 cm²."},
                {.texte = "a. Calculer la longueur c du côté du couvercle (en cm)."},
                {.texte = "b. Calculer la valeur exacte de la longueur d de sa diagonale."}},
     .champs = {nombreAttendu(22), exacte("22rac(2)")},
     .solution = {{.texte = "a. c² = 484 et c est positif, donc c = $4484$4 = 22"},
                  {.texte = "b. D'après le théorème de Pythagore\u00A0: d² = c² + c²"},
                  {.texte = "d² = 22² + 22² = 484 + 484 = 968"},
                  {.texte = "d = $4968$4 = $4484 * 2$4 = $4484$4 * $42$4 = 22 $42$4"}}},
};

// Index 167 : un enclos rectangulaire dont la longueur est le double de la largeur.
constexpr QuestionSaisie enclos[] = {
    {.enonce = {{.texte = "Un enclos rectangulaire a une aire de 160 m²\u00A0; sa longueur"},
                {.texte = "est le double de sa largeur x (en m)."},
                {.texte =
                     "a. Résoudre l'équation 2 x² = 160 (solutions séparées par «\u00A0;\u00A0»)."},
                {.texte = "b. En déduire la valeur exacte de la largeur x de l'enclos."},
                {.texte = "c. Calculer la valeur exacte du périmètre de l'enclos."}},
     .champs = {texteAttendu(valeursAnnoncees, "-4rac(5);4rac(5)"), exacte("4rac(5)"),
                exacte("24rac(5)")},
     .solution = {{.texte = "a. 2 x² = 160  donc  x² = $F160;2; = 80"},
                  {.texte = "Les nombres dont le carré est 80 sont $480$4 et -$480$4."},
                  {.texte = "$480$4 = $416 * 5$4 = $416$4 * $45$4 = 4 $45$4   et   -$480$4 = "
                            "-4 $45$4."},
                  {.texte = "b. Une largeur est positive\u00A0: x = 4 $45$4"},
                  {.texte = "c. La longueur est 2 x = 8 $45$4."},
                  {.texte = "P = 2 (4 $45$4 + 8 $45$4) = 2 * 12 $45$4 = 24 $45$4"}}},
};

// Index 169 : développer, factoriser, puis calculer pour x = √2.
constexpr QuestionSaisie remplacement[] = {
    {.enonce = {{.texte = "On donne E = (2 x -3)² -(x + 1)(2 x -3)."},
                {.texte = "a. Développer et réduire E."},
                {.texte = "b. Factoriser E."},
                {.texte = "c. Calculer la valeur exacte de E pour x = $42$4."}},
     .champs = {texteAttendu(developpeeSansParentheses, "2x^2-11x+12", "x"),
                texteAttendu(factorisee, "(2x-3)(x-4)", "x"), exacte("16-11rac(2)")},
     .solution = {{.texte = "a. (2 x - 3)² = (2 x)² - 2 * 2 x * 3 + 3² = 4 x² - 12 x + 9"},
                  {.texte = "(x + 1)(2 x - 3) = 2 x² - 3 x + 2 x - 3 = 2 x² - x - 3"},
                  {.texte =
                       "E = 4 x² - 12 x + 9 - (2 x² - x - 3) = 4 x² - 12 x + 9 - 2 x² + x + 3"},
                  {.texte = "E = 2 x² - 11 x + 12"},
                  {.texte = "b. E = (2 x -3)[(2 x -3) -(x + 1)] = (2 x -3)(x -4)"},
                  {.texte = "c. E = 2 ($42$4)² -11 $42$4 + 12 = 4 -11 $42$4 + 12 = 16 -11 $42$4"}}},
};

// Index 170 : une somme de racines écrite a √5.
constexpr QuestionSaisie sommeBrevet[] = {
    {.enonce = {{.texte = "Écrire A sous la forme a $45$4, où a est un entier\u00A0:"},
                {.texte = "A = 2 $445$4 + $480$4 -3 $420$4"}},
     .champs = {exacte("4rac(5)")},
     .solution =
         {{.texte = "$445$4 = $49 * 5$4 = $49$4 * $45$4 = 3 $45$4"},
          {.texte = "$480$4 = $416 * 5$4 = $416$4 * $45$4 = 4 $45$4"},
          {.texte = "$420$4 = $44 * 5$4 = $44$4 * $45$4 = 2 $45$4"},
          {.texte =
               "A = 2 * 3 $45$4 + 4 $45$4 - 3 * 2 $45$4 = 6 $45$4 + 4 $45$4 - 6 $45$4 = 4 $45$4"}}},
};

// Index 171 : carrés des côtés, périmètre et aire d'un triangle rectangle.
constexpr QuestionSaisie geometrieBrevet[] = {
    {.enonce = {{.texte = "ABC est un triangle tel que\u00A0: AB = 2 $43$4\u00A0; AC = "
                          "$46$4\u00A0; BC = 3 $42$4."},
                {.texte =
                     "a. Calculer AB², AC² et BC², dans cet ordre (séparés par «\u00A0;\u00A0»)."},
                {.texte = "b. Calculer la valeur exacte du périmètre du triangle ABC."},
                {.texte = "c. Montrer que ABC est rectangle en A, puis calculer son aire."}},
     .champs = {texteAttendu(valeursOrdonnees, "12;6;18"), exacte("2rac(3)+rac(6)+3rac(2)"),
                exacte("3rac(2)")},
     .solution =
         {{.texte = "a. AB² = (2 $43$4)² = 4 * 3 = 12\u00A0; AC² = ($46$4)² = 6\u00A0; BC² "
                    "= (3 $42$4)² = 9 * 2 = 18"},
          {.texte = "b. AB + AC + BC = 2 $43$4 + $46$4 + 3 $42$4"},
          {.texte = "c. [BC] est le plus long côté et AB² + AC² = 12 + 6 = 18 = BC²\u00A0:"},
          {.texte = "d'après la réciproque du théorème de Pythagore, ABC est rectangle en A."},
          {.texte =
               "Aire = $FAB * AC;2; = $F2 $43$4 * $46$4;2; = $43$4 * $46$4 = $43 * 6$4 = $418$4"},
          {.texte = "$418$4 = $49 * 2$4 = $49$4 * $42$4 = 3 $42$4\u00A0: l'aire est 3 $42$4."}}},
};

// Six entries. bareme is 5 for 167, 169 and 171, which have three fields each, and 2 for the
// others. Index 165 is the only entry without aideSaisie, and both of its answers are plain
// numbers: 36 π r² = 14 400 π gives r² = 400, then r = 20. In 167, x² = 80 = 16 * 5 gives x = 4√5
// and a length of 8√5, so the perimeter is 2(4√5 + 8√5) = 24√5. In 171 the statement asks for AB²,
// AC², BC² in that order, giving "12;6;18".
constexpr Texercice exercices[] = {
    {.index = 165, .titre = "Problème - Cantal", .bareme = 2, .questions = cantal},
    {.index = 166,
     .titre = "Problème - Saint-nectaire",
     .bareme = 2,
     .questions = saintNectaire,
     .aideSaisie = true},
    {.index = 167,
     .titre = "Problème - Enclos",
     .bareme = 5,
     .questions = enclos,
     .aideSaisie = true},
    {.index = 169,
     .titre = "Brevet - Exercice 1",
     .bareme = 5,
     .questions = remplacement,
     .aideSaisie = true},
    {.index = 170,
     .titre = "Brevet - Exercice 2",
     .bareme = 2,
     .questions = sommeBrevet,
     .aideSaisie = true},
    {.index = 171,
     .titre = "Brevet - Exercice 3",
     .bareme = 5,
     .questions = geometrieBrevet,
     .aideSaisie = true},
};

} // namespace

// Returns the six-entry table as a span. Its size comes from the array, so adding an entry needs
// no change to this function.
std::span<const Texercice> exercicesProblemes() {
    return exercices;
}

} // namespace exo5ch03
