/*
 * Defines exercises 149 to 151 on equations that come down to x² = a, and hands them out through
 * exercicesEquationsCarres. Each question has a single field whose expected value is a list of
 * solutions. All three exercises share consigneEquationListe, the course page pageEquations,
 * cadreMesure and aideSaisie, so they differ only in title and question table. Each table has four
 * questions, and each includes exactly one question, with a negative right side, whose expected
 * answer is the phrase pas de solution.
 */
#include "exercises/ch03/equationscarresch03.h"

#include "exercises/ch03/consignesch03.h"

namespace exo5ch03 {

namespace {

// Course page shared by all three exercises of this file.
constexpr int pageEquations = 1023;

// Builds a field of genre solutions from one string. The expected lists put the roots in
// increasing order, separated by semicolons as consigneEquationListe asks. They write decimals
// with a point (-0.4;0.4) although the statements use a comma, and they use the same pas de
// solution phrase that the consigne tells the student to type.
constexpr ChampAttendu listeSolutions(const char* liste) {
    return texteAttendu(TgenreReponse::solutions, liste);
}

// Index 149 : x² = a, a positif, nul ou négatif.
constexpr QuestionSaisie elementaires[] = {
    {.enonce = {{.texte = "x² = 7"}},
     .champs = {listeSolutions("-rac(7);rac(7)")},
     .solution = {{.texte = "x² = 7\u00A0; 7 est positif, donc x = $47$4  ou  x = -$47$4"},
                  {.texte = "Les solutions sont -$47$4 et $47$4."}}},
    {.enonce = {{.texte = "x² = -16"}},
     .champs = {listeSolutions("pas de solution")},
     .solution = {{.texte = "x² = -16\u00A0; or un carré est toujours positif ou nul."},
                  {.texte = "L'équation n'a pas de solution."}}},
    {.enonce = {{.texte = "x² = 64"}},
     .champs = {listeSolutions("-8;8")},
     .solution = {{.texte =
                       "x² = 64\u00A0; 64 est positif, donc x = $464$4 = 8  ou  x = -$464$4 = -8"},
                  {.texte = "Les solutions sont -8 et 8."}}},
    {.enonce = {{.texte = "x² = 0,16"}},
     .champs = {listeSolutions("-0.4;0.4")},
     .solution = {{.texte = "x² = 0,16\u00A0; 0,16 est positif"},
                  {.texte = "donc x = $40,16$4 = 0,4  ou  x = -$40,16$4 = -0,4"},
                  {.texte = "Les solutions sont -0,4 et 0,4."}}},
};

// Index 150 : on isole x² d'abord ; chaque opération faite sur les deux membres en rouge.
constexpr QuestionSaisie composees1[] = {
    {.enonce = {{.texte = "x² -5 = 0"}},
     .champs = {listeSolutions("-rac(5);rac(5)")},
     .solution = {{.texte = "x² -5 $r+ 5$n = 0 $r+ 5$n"},
                  {.texte = "x² = 5\u00A0; 5 est positif, donc x = $45$4  ou  x = -$45$4"},
                  {.texte = "Les solutions sont -$45$4 et $45$4."}}},
    {.enonce = {{.texte = "x² + 3 = 12"}},
     .champs = {listeSolutions("-3;3")},
     .solution = {{.texte = "x² + 3 $r-3$n = 12 $r-3$n"},
                  {.texte = "x² = 9\u00A0; 9 est positif, donc x = $49$4 = 3  ou  x = -$49$4 = -3"},
                  {.texte = "Les solutions sont -3 et 3."}}},
    {.enonce = {{.texte = "2 x² = 14"}},
     .champs = {listeSolutions("-rac(7);rac(7)")},
     .solution = {{.texte = "$F2 x²;$r2$n; = $F14;$r2$n;"},
                  {.texte = "x² = 7\u00A0; 7 est positif, donc x = $47$4  ou  x = -$47$4"},
                  {.texte = "Les solutions sont -$47$4 et $47$4."}}},
    {.enonce = {{.texte = "x² + 4 = 0"}},
     .champs = {listeSolutions("pas de solution")},
     .solution = {{.texte = "x² + 4 $r-4$n = 0 $r-4$n"},
                  {.texte = "x² = -4\u00A0; un carré est toujours positif ou nul."},
                  {.texte = "L'équation n'a pas de solution."}}},
};

// Index 151 : la même chose, série 2.
constexpr QuestionSaisie composees2[] = {
    {.enonce = {{.texte = "3 x² -6 = 0"}},
     .champs = {listeSolutions("-rac(2);rac(2)")},
     .solution = {{.texte = "3 x² -6 $r+ 6$n = 0 $r+ 6$n"},
                  {.texte = "$F3 x²;$r3$n; = $F6;$r3$n;"},
                  {.texte = "x² = 2\u00A0; 2 est positif, donc x = $42$4  ou  x = -$42$4"},
                  {.texte = "Les solutions sont -$42$4 et $42$4."}}},
    {.enonce = {{.texte = "4 x² = 9"}},
     .champs = {listeSolutions("-3/2;3/2")},
     .solution = {{.texte = "$F4 x²;$r4$n; = $F9;$r4$n;"},
                  {.texte = "x² = $F9;4;\u00A0; $F9;4; est positif"},
                  {.texte = "donc x = $4$F9;4;$4 = $F3;2;  ou  x = -$4$F9;4;$4 = -$F3;2;"},
                  {.texte = "Les solutions sont -$F3;2; et $F3;2;."}}},
    {.enonce = {{.texte = "5 x² + 2 = 3 x² + 8"}},
     .champs = {listeSolutions("-rac(3);rac(3)")},
     .solution = {{.texte = "5 x² + 2 $r-3 x² -2$n = 3 x² + 8 $r-3 x² -2$n"},
                  {.texte = "2 x² = 6"},
                  {.texte = "$F2 x²;$r2$n; = $F6;$r2$n;"},
                  {.texte = "x² = 3\u00A0; 3 est positif, donc x = $43$4  ou  x = -$43$4"},
                  {.texte = "Les solutions sont -$43$4 et $43$4."}}},
    {.enonce = {{.texte = "2 x² + 10 = 0"}},
     .champs = {listeSolutions("pas de solution")},
     .solution = {{.texte = "2 x² + 10 $r-10$n = 0 $r-10$n"},
                  {.texte = "$F2 x²;$r2$n; = $F-10;$r2$n;"},
                  {.texte = "x² = -5\u00A0; un carré est toujours positif ou nul."},
                  {.texte = "L'équation n'a pas de solution."}}},
};

// None of the three sets bareme. The tables of 150 and 151 isolate x² before taking roots, e.g. 5
// x² + 2 = 3 x² + 8 becomes 2 x² = 6, then x² = 3, giving -rac(3);rac(3).
constexpr Texercice exercices[] = {
    {.index = 149,
     .titre = "Équations élémentaires de la forme x² = a",
     .pageCours = pageEquations,
     .cadre = cadreMesure,
     .consigne = consigneEquationListe,
     .questions = elementaires,
     .aideSaisie = true},
    {.index = 150,
     .titre = "Équations se ramenant à la forme x² = a, série 1",
     .pageCours = pageEquations,
     .cadre = cadreMesure,
     .consigne = consigneEquationListe,
     .questions = composees1,
     .aideSaisie = true},
    {.index = 151,
     .titre = "Équations se ramenant à la forme x² = a, série 2",
     .pageCours = pageEquations,
     .cadre = cadreMesure,
     .consigne = consigneEquationListe,
     .questions = composees2,
     .aideSaisie = true},
};

} // namespace

// Returns a span over the static constant array, valid for the whole run, with exercises 149, 150
// and 151 in that order.
std::span<const Texercice> exercicesEquationsCarres() {
    return exercices;
}

} // namespace exo5ch03
