/*
 * Describes the chapter-3 exercises on multiplying square roots, indices 153 to 159, entirely as
 * compile-time constant tables. For each question, a question array gives the statement lines, the
 * expected answer fields in the order they are filled, and the worked solution lines. The
 * exercices table then attaches each array to an index, a title, a course page, a frame and
 * instruction lines. exercicesMultiplication is the only access from outside. It returns that
 * table as a span, which stays valid for the whole run because constexpr arrays at namespace scope
 * have static storage duration.
 */
#include "exercises/ch03/multiplicationch03.h"

#include "exercises/ch03/consignesch03.h"
#include "exercises/ch03/couplesentiersch03.h"

namespace exo5ch03 {

namespace {

using enum TgenreReponse;

// Course page passed as pageCours to indices 153 to 156, so changing it moves all four together.
constexpr int pageProduit = 1024;
// Course page shared by indices 157 to 159, the perfect-square and simplified-sum exercises.
constexpr int pageSortir = 1029;

// Builds an expected field of genre expressionDenominateurs from an answer string such as
// "6+rac(3)" or "8-2rac(15)". Whole results like "4" also go through here for indices 153 to 155,
// 158 and 159. It must stay constexpr because it initialises constexpr arrays. It lives in the
// unnamed namespace, so the helpers of the same name in sibling sources do not clash with it.
constexpr ChampAttendu exacte(const char* attendue) {
    return texteAttendu(expressionDenominateurs, attendue);
}

// Like exacte, but uses genre developpee and passes "x", the only letter in the strings it
// receives, such as "3x^2-1" or "5x^2-rac(5)x-6" at index 156. Powers are written with ^ in these
// expected strings.
constexpr ChampAttendu developpement(const char* attendue) {
    return texteAttendu(developpee, attendue, "x");
}

// Index 153 : √a * √b = √(a b).
constexpr LigneTexte consigneProduit[] = {
    {.texte = "Calculer à la main l'expression ci$-dessous\u00A0:"}};

// Four questions with one field each. Every product under the root is a perfect square, so each
// answer is an integer: 2 * 8 = 16 gives "4", 2 * 10 * 1,8 = 36 gives "6", and 7 * 0,7 * 10 = 49
// gives "7". The answer is still a string passed to exacte, not a nombreAttendu value.
constexpr QuestionSaisie produits[] = {
    {.enonce = {{.texte = "A = $42$4 * $48$4"}},
     .champs = {exacte("4")},
     .solution = {{.texte = "A = $42 * 8$4 = $416$4 = 4"}}},
    {.enonce = {{.texte = "A = $42$4 * $410$4 * $41,8$4"}},
     .champs = {exacte("6")},
     .solution = {{.texte = "A = $42 * 10 * 1,8$4 = $420 * 1,8$4 = $436$4 = 6"}}},
    {.enonce = {{.texte = "A = $43$4 * $427$4"}},
     .champs = {exacte("9")},
     .solution = {{.texte = "A = $43 * 27$4 = $481$4 = 9"}}},
    {.enonce = {{.texte = "A = $47$4 * $40,7$4 * $410$4"}},
     .champs = {exacte("7")},
     .solution = {{.texte = "A = $47 * 0,7 * 10$4 = $47 * 7$4 = $449$4 = 7"}}},
};

// Index 154 : développer, puis calculer les produits de racines.
constexpr QuestionSaisie developperProduits[] = {
    {.enonce = {{.texte = "A = $43$4 ($412$4 + 1)"}},
     .champs = {exacte("6+rac(3)")},
     .solution = {{.texte = "A = $43$4 * $412$4 + $43$4 * 1 = $436$4 + $43$4 = 6 + $43$4"}}},
    {.enonce = {{.texte = "A = $42$4 ($48$4 -$42$4)"}},
     .champs = {exacte("2")},
     .solution = {{.texte = "A = $42$4 * $48$4 -$42$4 * $42$4 = $416$4 -2 = 4 -2 = 2"}}},
    {.enonce = {{.texte = "A = $45$4 (2 $45$4 + $420$4)"}},
     .champs = {exacte("20")},
     .solution = {{.texte =
                       "A = $45$4 * 2 $45$4 + $45$4 * $420$4 = 2 * 5 + $4100$4 = 10 + 10 = 20"}}},
    {.enonce = {{.texte = "A = ($42$4 + $43$4)($42$4 + 2 $43$4)"}},
     .champs = {exacte("8+3rac(6)")},
     .solution = {{.texte =
                       "A = $42$4 * $42$4 + $42$4 * 2 $43$4 + $43$4 * $42$4 + $43$4 * 2 $43$4"},
                  {.texte = "A = 2 + 2 $46$4 + $46$4 + 2 * 3 = 8 + 3 $46$4"}}},
};

// Index 155 : identités remarquables avec des produits de racines.
constexpr QuestionSaisie developperIdentites[] = {
    {.enonce = {{.texte = "A = ($43$4 + $42$4)²"}},
     .champs = {exacte("5+2rac(6)")},
     .solution =
         {{.texte =
               "A = ($43$4)² + 2 * $43$4 * $42$4 + ($42$4)² = 3 + 2 $46$4 + 2 = 5 + 2 $46$4"}}},
    {.enonce = {{.texte = "A = ($45$4 -$43$4)²"}},
     .champs = {exacte("8-2rac(15)")},
     .solution =
         {{.texte = "A = ($45$4)² -2 * $45$4 * $43$4 + ($43$4)² = 5 -2 $415$4 + 3 = 8 -2 $415$4"}}},
    {.enonce = {{.texte = "A = (2 $43$4 -$45$4)(2 $43$4 + $45$4)"}},
     .champs = {exacte("7")},
     .solution = {{.texte = "A = (2 $43$4)² -($45$4)² = 4 * 3 -5 = 12 -5 = 7"}}},
    {.enonce = {{.texte = "A = (3 $42$4 + $46$4)²"}},
     .champs = {exacte("24+12rac(3)")},
     .solution = {{.texte =
                       "A = (3 $42$4)² + 2 * 3 $42$4 * $46$4 + ($46$4)² = 9 * 2 + 6 $412$4 + 6"},
                  {.texte = "A = 18 + 6 * 2 $43$4 + 6 = 24 + 12 $43$4"}}},
};

// Index 156 : développer une expression en x avec des produits de racines.
constexpr QuestionSaisie developperLitteral[] = {
    {.enonce = {{.texte = "A = $42$4 ($48$4 x + 3)"}},
     .champs = {developpement("4x+3rac(2)")},
     .solution = {{.texte =
                       "A = $42$4 * $48$4 x + $42$4 * 3 = $416$4 x + 3 $42$4 = 4 x + 3 $42$4"}}},
    {.enonce = {{.texte = "A = ($43$4 x -1)($43$4 x + 1)"}},
     .champs = {developpement("3x^2-1")},
     .solution = {{.texte = "A = ($43$4 x)² -1² = 3 x² -1"}}},
    {.enonce = {{.texte = "A = ($42$4 x + $43$4)²"}},
     .champs = {developpement("2x^2+2rac(6)x+3")},
     .solution = {{.texte =
                       "A = ($42$4 x)² + 2 * $42$4 x * $43$4 + ($43$4)² = 2 x² + 2 $46$4 x + 3"}}},
    {.enonce = {{.texte = "A = ($45$4 x + 2)($45$4 x -3)"}},
     .champs = {developpement("5x^2-rac(5)x-6")},
     .solution = {{.texte = "A = $45$4 x * $45$4 x -3 $45$4 x + 2 $45$4 x -6"},
                  {.texte = "A = 5 x² -$45$4 x -6"}}},
};

// Index 157 : √(a² b) = a √b, b le plus petit possible.
constexpr LigneTexte consigneSortir[] = {
    {.texte = "Déterminer deux entiers a et b tels que\u00A0:"},
    {.texte = "   a est un entier\u00A0;"},
    {.texte = "   b est un entier le plus petit possible\u00A0;"}};

// Each question has two integer fields, a first and then b, so the nombreAttendu calls must follow
// the order of the statement. The largest perfect-square factor comes out: 200 = 100 * 2 gives a =
// 10 and b = 2; 40 = 4 * 10 gives 2 and 10, since 10 has no square factor above 1; 27 = 9 * 3
// gives 3 and 3. These answers are judged through correcteurSortieRadical, which is set on index
// 157 in the table below.
constexpr QuestionSaisie sortirCarre[] = {
    {.enonce = {{.texte = "   $418$4 = a $4b$4."}},
     .champs = {nombreAttendu(3, entier), nombreAttendu(2, entier)},
     .solution = {{.texte = "$418$4 = $49 * 2$4 = $49$4 * $42$4 = 3 $42$4"}}},
    {.enonce = {{.texte = "   $454$4 = a $4b$4."}},
     .champs = {nombreAttendu(3, entier), nombreAttendu(6, entier)},
     .solution = {{.texte = "$454$4 = $49 * 6$4 = $49$4 * $46$4 = 3 $46$4"}}},
    {.enonce = {{.texte = "   $4200$4 = a $4b$4."}},
     .champs = {nombreAttendu(10, entier), nombreAttendu(2, entier)},
     .solution = {{.texte = "$4200$4 = $4100 * 2$4 = $4100$4 * $42$4 = 10 $42$4"}}},
    {.enonce = {{.texte = "   $428$4 = a $4b$4."}},
     .champs = {nombreAttendu(2, entier), nombreAttendu(7, entier)},
     .solution = {{.texte = "$428$4 = $44 * 7$4 = $44$4 * $47$4 = 2 $47$4"}}},
    {.enonce = {{.texte = "   $463$4 = a $4b$4."}},
     .champs = {nombreAttendu(3, entier), nombreAttendu(7, entier)},
     .solution = {{.texte = "$463$4 = $49 * 7$4 = $49$4 * $47$4 = 3 $47$4"}}},
    {.enonce = {{.texte = "   $412$4 = a $4b$4."}},
     .champs = {nombreAttendu(2, entier), nombreAttendu(3, entier)},
     .solution = {{.texte = "$412$4 = $44 * 3$4 = $44$4 * $43$4 = 2 $43$4"}}},
    {.enonce = {{.texte = "   $440$4 = a $4b$4."}},
     .champs = {nombreAttendu(2, entier), nombreAttendu(10, entier)},
     .solution = {{.texte = "$440$4 = $44 * 10$4 = $44$4 * $410$4 = 2 $410$4"}}},
    {.enonce = {{.texte = "   $427$4 = a $4b$4."}},
     .champs = {nombreAttendu(3, entier), nombreAttendu(3, entier)},
     .solution = {{.texte = "$427$4 = $49 * 3$4 = $49$4 * $43$4 = 3 $43$4"}}},
};

// Index 158 : chaque racine écrite a √b avec le même b, puis réduite.
constexpr QuestionSaisie sommes1[] = {
    {.enonce = {{.texte = "A = $475$4 -$43$4"}},
     .champs = {exacte("4rac(3)")},
     .solution = {{.texte = "$475$4 = $425 * 3$4 = $425$4 * $43$4 = 5 $43$4"},
                  {.texte = "A = 5 $43$4 - $43$4 = (5 - 1) $43$4 = 4 $43$4"}}},
    {.enonce = {{.texte = "A = 2 $48$4 -3 $42$4"}},
     .champs = {exacte("rac(2)")},
     .solution = {{.texte = "$48$4 = $44 * 2$4 = $44$4 * $42$4 = 2 $42$4"},
                  {.texte = "A = 2 * 2 $42$4 - 3 $42$4 = 4 $42$4 - 3 $42$4 = $42$4"}}},
    {.enonce = {{.texte = "A = $412$4 + $427$4"}},
     .champs = {exacte("5rac(3)")},
     .solution = {{.texte = "$412$4 = $44 * 3$4 = $44$4 * $43$4 = 2 $43$4"},
                  {.texte = "$427$4 = $49 * 3$4 = $49$4 * $43$4 = 3 $43$4"},
                  {.texte = "A = 2 $43$4 + 3 $43$4 = 5 $43$4"}}},
    {.enonce = {{.texte = "A = $450$4 -$418$4 + $42$4"}},
     .champs = {exacte("3rac(2)")},
     .solution = {{.texte = "$450$4 = $425 * 2$4 = $425$4 * $42$4 = 5 $42$4"},
                  {.texte = "$418$4 = $49 * 2$4 = $49$4 * $42$4 = 3 $42$4"},
                  {.texte = "A = 5 $42$4 - 3 $42$4 + $42$4 = (5 - 3 + 1) $42$4 = 3 $42$4"}}},
};

// Index 159 : la même chose, série 2.
constexpr QuestionSaisie sommes2[] = {
    {.enonce = {{.texte = "A = 3 $420$4 -2 $445$4"}},
     .champs = {exacte("0")},
     .solution = {{.texte = "$420$4 = $44 * 5$4 = $44$4 * $45$4 = 2 $45$4"},
                  {.texte = "$445$4 = $49 * 5$4 = $49$4 * $45$4 = 3 $45$4"},
                  {.texte = "A = 3 * 2 $45$4 - 2 * 3 $45$4 = 6 $45$4 - 6 $45$4 = 0"}}},
    {.enonce = {{.texte = "A = $428$4 + 2 $463$4"}},
     .champs = {exacte("8rac(7)")},
     .solution = {{.texte = "$428$4 = $44 * 7$4 = $44$4 * $47$4 = 2 $47$4"},
                  {.texte = "$463$4 = $49 * 7$4 = $49$4 * $47$4 = 3 $47$4"},
                  {.texte = "A = 2 $47$4 + 2 * 3 $47$4 = 2 $47$4 + 6 $47$4 = 8 $47$4"}}},
    {.enonce = {{.texte = "A = 2 $412$4 -$448$4 + $43$4"}},
     .champs = {exacte("rac(3)")},
     .solution = {{.texte = "$412$4 = $44 * 3$4 = $44$4 * $43$4 = 2 $43$4"},
                  {.texte = "$448$4 = $416 * 3$4 = $416$4 * $43$4 = 4 $43$4"},
                  {.texte =
                       "A = 2 * 2 $43$4 - 4 $43$4 + $43$4 = 4 $43$4 - 4 $43$4 + $43$4 = $43$4"}}},
    {.enonce = {{.texte = "A = $4200$4 -3 $432$4 + 5 $48$4"}},
     .champs = {exacte("8rac(2)")},
     .solution = {{.texte = "$4200$4 = $4100 * 2$4 = $4100$4 * $42$4 = 10 $42$4"},
                  {.texte = "$432$4 = $416 * 2$4 = $416$4 * $42$4 = 4 $42$4"},
                  {.texte = "$48$4 = $44 * 2$4 = $44$4 * $42$4 = 2 $42$4"},
                  {.texte = "A = 10 $42$4 - 3 * 4 $42$4 + 5 * 2 $42$4"},
                  {.texte = "A = 10 $42$4 - 12 $42$4 + 10 $42$4 = 8 $42$4"}}},
};

// Seven entries, indices 153 to 159 in order. Only 156, 158 and 159 set bareme, to 2; the other
// entries leave that member at its default. Index 157 is the only entry without aideSaisie and the
// only one that sets etiquettes and jugerReponse. Designated initializers must follow the member
// declaration order, so any added field has to keep the sequence used here, for example bareme
// before pageCours and questions before etiquettes.
constexpr Texercice exercices[] = {
    {.index = 153,
     .titre = "Calculer un produit de racines carrées",
     .pageCours = pageProduit,
     .cadre = cadreMesure,
     .consigne = consigneProduit,
     .questions = produits,
     .aideSaisie = true},
    {.index = 154,
     .titre = "Multiplication - Développer une expression numérique",
     .pageCours = pageProduit,
     .cadre = cadreMesure,
     .consigne = consigneDevelopperNumerique,
     .questions = developperProduits,
     .aideSaisie = true},
    {.index = 155,
     .titre = "Multiplication - Développer une identité numérique",
     .pageCours = pageProduit,
     .cadre = cadreMesure,
     .consigne = consigneDevelopperNumerique,
     .questions = developperIdentites,
     .aideSaisie = true},
    {.index = 156,
     .titre = "Multiplication - Développer une expression littérale",
     .bareme = 2,
     .pageCours = pageProduit,
     .cadre = cadreMesure,
     .consigne = consigneDevelopperLitterale,
     .questions = developperLitteral,
     .aideSaisie = true},
    {.index = 157,
     .titre = "\"Sortir\" un carré parfait du radical",
     .pageCours = pageSortir,
     .cadre = cadreMesure,
     .consigne = consigneSortir,
     .questions = sortirCarre,
     .etiquettes = Etiquettes::lettres,
     .jugerReponse = &correcteurSortieRadical},
    {.index = 158,
     .titre = "Simplifier une somme, série 1",
     .bareme = 2,
     .pageCours = pageSortir,
     .cadre = cadreMesure,
     .consigne = consigneSimplifierSomme,
     .questions = sommes1,
     .aideSaisie = true},
    {.index = 159,
     .titre = "Simplifier une somme, série 2",
     .bareme = 2,
     .pageCours = pageSortir,
     .cadre = cadreMesure,
     .consigne = consigneSimplifierSomme,
     .questions = sommes2,
     .aideSaisie = true},
};

} // namespace

// Returns a span over the whole table, with its size of seven deduced from the array. The span
// refers to the static array itself rather than to a copy.
std::span<const Texercice> exercicesMultiplication() {
    return exercices;
}

} // namespace exo5ch03
