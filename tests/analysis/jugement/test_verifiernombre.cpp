// Correcteur des nombres : formes demandées (entier, décimal, fraction irréductible,
// angles), vrai ou faux, oui ou non, durées et formules de tableur.

#include "analysis/jugement/formedemandee.h"
#include "analysis/jugement/genresreponse.h"
#include "analysis/jugement/lectureduree.h"
#include "analysis/jugement/unites.h"
#include "tests/analysis/jugement/jugeessai.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using namespace jugement;

// The heading line of every reducible-fraction refusal, followed by peutEtreSimplifiee for a
// single field or by a sentence naming the field when there are several.
const std::string simplifiable = "Réponse simplifiable";
// Second line expected when the field is alone, as in the Simplifiable, DemiSimplifiable,
// DenominateurUn, FractionDecimaleSousCode7 and ZeroSurCinq rows.
const std::string peutEtreSimplifiee = "La réponse peut être simplifiée.";
// Expected alone for unreadable numbers such as "1,2,3", and as the first of the four aideDuree
// lines for durations.
const std::string pasComprise = "La réponse n'a pas été comprise.";

// Value-parameterised fixture: each INSTANTIATE_TEST_SUITE_P below feeds CasChamp rows into
// VerdictEtMessages, and NomCas makes each row's nom the test name, so names must be distinct
// inside one suite and must be valid gtest identifiers.
class Nombre : public testing::TestWithParam<CasChamp> {};

TEST_P(Nombre, VerdictEtMessages) {
    const CasChamp& c = GetParam();
    // JugeEssai has no members, so the result depends only on the row passed to juger.
    JugeEssai juge;
    const Tjugement j = juge.juger(c);
    // Verdicts are compared as plain ints because JugeEssai casts the verdict enumeration.
    EXPECT_EQ(j.verdict, c.verdict);
    // The whole vector is compared, order included; a row with {} requires that no line at all be
    // produced.
    EXPECT_EQ(j.messages, c.messages);
    // Un refus sans jugement donne toujours l'image et le bip « incorrect ».
    EXPECT_EQ(j.bipsIncorrect, c.verdict == 6 || c.verdict == 9 ? 1 : 0);
}

// Every row here expects verdict 1 and no line, and relies on the CasChamp defaults for the
// trailing members. DansLaTolerance passes precision positionally after lettres "", pointsFigure
// "" and nombreChamps 1: |3.14159 − 3.14| = 0.00159 lies within 0.01. ToleranceNulle sets
// precision to 0 and still accepts the exact 2. In OperationParmiPlusieurs, attendu holds two
// operations separated by a blank, and the lowercase "=b1*a1" matches the second one.
// PlageALEnvers and PlageAutresCoins accept a range whose corners are written in another order.
INSTANTIATE_TEST_SUITE_P(
    Acceptes, Nombre,
    testing::Values(
        CasChamp{"FractionIrreductible", TgenreReponse::nombre, "", 0.75, "3/4", 1, {}},
        CasChamp{"Decimal", TgenreReponse::nombre, "", 0.75, "0,75", 1, {}},
        CasChamp{"ZeroInutile", TgenreReponse::nombre, "", 0.75, "0,750", 1, {}},
        CasChamp{"FractionAvecBlancs", TgenreReponse::nombre, "", 0.75, "3 / 4", 1, {}},
        CasChamp{"PointDecimal", TgenreReponse::decimal, "", 0.75, "0.75", 1, {}},
        CasChamp{"EntierNegatif", TgenreReponse::entier, "", -12, "-12", 1, {}},
        // Les signes d'un clavier ou d'un texte copié.
        CasChamp{"MoinsTypographique", TgenreReponse::entier, "", -12, "\u221212", 1, {}},
        CasChamp{"DiviseTypographique", TgenreReponse::fraction, "", 0.75, "3\u00F74", 1, {}},
        CasChamp{"FractionNegative", TgenreReponse::fraction, "", -0.75, "-3/4", 1, {}},
        CasChamp{"AngleAvecDegre", TgenreReponse::angle180, "", 45, "45°", 1, {}},
        CasChamp{"Angle180", TgenreReponse::angle180, "", 180, "180", 1, {}},
        CasChamp{"Angle359", TgenreReponse::angle360, "", 359.5, "359,5 °", 1, {}},
        CasChamp{
            "DansLaTolerance", TgenreReponse::nombre, "", 3.14159, "3,14", 1, {}, "", "", 1, 0.01},
        CasChamp{"ToleranceNulle", TgenreReponse::nombre, "", 2, "2", 1, {}, "", "", 1, 0},
        CasChamp{"GenreSansCorrecteur", TgenreReponse{99}, "", 2.5, "5/2", 1, {}},
        CasChamp{"GenreSansCorrecteurReductible", TgenreReponse::aucun, "", 0.5, "2/4", 1, {}},
        CasChamp{"Vrai", TgenreReponse::vraiFaux, "", 0, "vrai", 1, {}},
        CasChamp{"VAvecBlancs", TgenreReponse::vraiFaux, "", 0, " V ", 1, {}},
        CasChamp{"Faux", TgenreReponse::vraiFaux, "", 1, "FAUX", 1, {}},
        CasChamp{"Oui", TgenreReponse::ouiNon, "", 0, "oui", 1, {}},
        CasChamp{"N", TgenreReponse::ouiNon, "", 1, "n", 1, {}},
        CasChamp{"Duree", TgenreReponse::duree, "", 3723, "1 h 2 min 3 s", 1, {}},
        CasChamp{"DureeMinutes", TgenreReponse::duree, "", 120, "2 min", 1, {}},
        CasChamp{"DureeSecondesDecimales", TgenreReponse::duree, "", 45.5, "45,5 s", 1, {}},
        // 3 h 35 min 2,4 s : la somme en double n'est pas toujours 12902,4 exactement.
        CasChamp{
            "DureeDecimaleAtteinte", TgenreReponse::duree, "", 12902.4, "3 h 35 min 2,4 s", 1, {}},
        CasChamp{"DureeMinuscules", TgenreReponse::duree, "", 14100, "3h55min", 1, {}},
        CasChamp{"Somme", TgenreReponse::formuleTableur, "A1:A5", 1, "= somme(a1:a5)", 1, {}},
        CasChamp{"Mediane", TgenreReponse::formuleTableur, "B2:B9", 5, "=MEDIANE(B2:B9)", 1, {}},
        CasChamp{"OperationParmiPlusieurs",
                 TgenreReponse::formuleTableur,
                 "A1*B1 B1*A1",
                 2,
                 "=b1*a1",
                 1,
                 {}},
        // 331 : la même plage écrite de son dernier coin à son premier.
        CasChamp{
            "PlageALEnvers", TgenreReponse::formuleTableur, "B2:G2", 1, "=SOMME(G2:B2)", 1, {}},
        CasChamp{
            "PlageAutresCoins", TgenreReponse::formuleTableur, "A1:C3", 3, "=MAX(A3:C1)", 1, {}}),
    NomCas{});

INSTANTIATE_TEST_SUITE_P(
    Faux, Nombre,
    testing::Values(
        CasChamp{"HorsTolerance", TgenreReponse::nombre, "", 0.75, "0,76", 3, {}},
        CasChamp{"EntierFaux", TgenreReponse::entier, "", 4, "5", 3, {}},
        CasChamp{"DecimalPourUnEntier", TgenreReponse::entier, "", 4, "4,5", 3, {}},
        CasChamp{"FractionFausseNonSimplifiee", TgenreReponse::nombre, "", 0.75, "2/4", 3, {}},
        CasChamp{"VraiAuLieuDeFaux", TgenreReponse::vraiFaux, "", 1, "V", 3, {}},
        CasChamp{"DureeFausse", TgenreReponse::duree, "", 3723, "1 h 2 min 4 s", 3, {}},
        CasChamp{
            "SommeAutrePlage", TgenreReponse::formuleTableur, "A1:A5", 1, "=SOMME(A1:A4)", 3, {}},
        CasChamp{"OperationAbsente", TgenreReponse::formuleTableur, "A1*B1", 2, "=A1+B1", 3, {}}),
    NomCas{});

// Every row expects verdict 6 with lines. The rows ending in "", "", 2 judge field 2 of two, and
// their message wording changes from the single-field row with the same fault: compare
// DenominateurNul with DenominateurNulDeuxiemeChamp, and Scientifique with ScientifiqueDeuxChamps,
// which says "pour la réponse 2". ScientifiqueAvecBlancs uses a vraiFaux field, so the
// scientific-notation refusal comes before the genre's own reading. NotationEnE gets only
// pasComprise, not the scientific-notation message, because "e" is not the "p" power form.
INSTANTIATE_TEST_SUITE_P(
    Refuses, Nombre,
    testing::Values(CasChamp{"Pourcentage",
                             TgenreReponse::nombre,
                             "",
                             0.75,
                             "75%",
                             6,
                             {"Ne pas écrire \"%\" dans les réponses numériques."}},
                    CasChamp{"Illisible", TgenreReponse::nombre, "", 1, "1,2,3", 6, {pasComprise}},
                    CasChamp{
                        "NotationEnE", TgenreReponse::nombre, "", 35000, "3,5e4", 6, {pasComprise}},
                    // 126 : une division par zéro est dite comme telle, dans tout genre de champ.
                    CasChamp{"DenominateurNul",
                             TgenreReponse::nombre,
                             "",
                             1,
                             "1/0",
                             6,
                             {"La réponse contient une division par zéro."}},
                    CasChamp{"DenominateurNulDeuxiemeChamp",
                             TgenreReponse::fraction,
                             "",
                             1,
                             "3/0",
                             6,
                             {"La réponse  $gb$N  contient une division par zéro."},
                             "",
                             "",
                             2},
                    CasChamp{"Scientifique",
                             TgenreReponse::nombre,
                             "",
                             35000,
                             "3,5*10p4",
                             6,
                             {"La notation scientifique n'est pas autorisée ici."}},
                    CasChamp{"ScientifiqueFoisTypographique",
                             TgenreReponse::nombre,
                             "",
                             35000,
                             "3,5\u00D710p4",
                             6,
                             {"La notation scientifique n'est pas autorisée ici."}},
                    CasChamp{"ScientifiqueAvecBlancs",
                             TgenreReponse::vraiFaux,
                             "",
                             0,
                             "-2 * 10 p -3",
                             6,
                             {"La notation scientifique n'est pas autorisée ici."}},
                    CasChamp{"ScientifiqueDeuxChamps",
                             TgenreReponse::decimal,
                             "",
                             0,
                             "1*10P2",
                             6,
                             {"La notation scientifique n'est pas autorisée pour la réponse 2."},
                             "",
                             "",
                             2},
                    CasChamp{"FractionPourUnEntier",
                             TgenreReponse::entier,
                             "",
                             0.5,
                             "2/4",
                             6,
                             {"La réponse doit être un nombre entier."}},
                    CasChamp{"AngleNegatif",
                             TgenreReponse::angle180,
                             "",
                             30,
                             "-30",
                             6,
                             {"La réponse doit être un nombre positif."}},
                    CasChamp{"AngleAuDela180",
                             TgenreReponse::angle180,
                             "",
                             190,
                             "190",
                             6,
                             {"La réponse doit être un nombre inférieur ou égal à 180."}},
                    CasChamp{"Angle360",
                             TgenreReponse::angle360,
                             "",
                             0,
                             "360",
                             6,
                             {"La réponse doit être un nombre inférieur à 360."}},
                    CasChamp{"FractionPourUnDecimal",
                             TgenreReponse::decimal,
                             "",
                             0.75,
                             "3/4",
                             6,
                             {"La réponse doit être donnée sous forme décimale."}},
                    CasChamp{"VraiFauxIllisible",
                             TgenreReponse::vraiFaux,
                             "",
                             0,
                             "oui",
                             6,
                             {"La réponse n'a pas été comprise (taper V ou F)."}},
                    CasChamp{"OuiNonIllisible",
                             TgenreReponse::ouiNon,
                             "",
                             0,
                             "vrai",
                             6,
                             {"La réponse n'a pas été comprise (taper O ou N)."}},
                    CasChamp{"VraiFauxDeuxChamps",
                             TgenreReponse::vraiFaux,
                             "",
                             0,
                             "peut-être",
                             6,
                             {"La réponse  $gb$N  n'a pas été comprise (taper V ou F)."},
                             "",
                             "",
                             2}),
    NomCas{});

// Four help lines expected, in this order, for every unreadable duration in Durees. "1 h 60 min"
// breaks the under-60 rule, "1,5 h" breaks the integer-hours rule, and "2 h 30" leaves a number
// with no unit after it.
const std::vector<std::string> aideDuree{
    pasComprise, "Exemple de réponse comprise : 1 h 2 min 3 s   ou   2 min   ou    3 h 55 min",
    "Le nombre de minutes ou de secondes doit être inférieur à 60.",
    "Le nombre d'heures ou de minutes doit être entier."};

// Every row expects verdict 6 with the same aideDuree lines, so the help does not say which rule
// was broken.
INSTANTIATE_TEST_SUITE_P(
    Durees, Nombre,
    testing::Values(
        CasChamp{"SoixanteMinutes", TgenreReponse::duree, "", 7200, "1 h 60 min", 6, aideDuree},
        CasChamp{"QuatreVingtDixSecondes", TgenreReponse::duree, "", 90, "90 s", 6, aideDuree},
        CasChamp{"ResteNonLu", TgenreReponse::duree, "", 9000, "2 h 30", 6, aideDuree},
        CasChamp{"HeuresDecimales", TgenreReponse::duree, "", 5400, "1,5 h", 6, aideDuree},
        CasChamp{"SansUnite", TgenreReponse::duree, "", 0, "", 6, aideDuree}),
    NomCas{});

// First half of the cell-naming help; aideCellule2 always follows it in the expected lines.
const std::string aideCellule1 = "Le nom d'une cellule est formé de la lettre indiquant la colonne";
// These two lines end the PlageMalEcrite and OperationMalEcrite messages and are the whole message
// for CelluleLigneZero ("A0", with row 0) and GenreInconnuCourt ("=A", with no row number).
const std::string aideCellule2 = "suivie du chiffre indiquant la ligne. Exemple : A1";

// In the formula rows, valeur goes with the function the answer must use: 1 with SOMME, 3 with
// MAX, 4 with MIN, 5 with MEDIANE, and 2 with an operation between two cells. So MauvaiseFonction,
// which writes SOMME with valeur 3, is told to start with MAX. PlageFausseALEnvers gets verdict 3,
// not 6: "G2:C2" is a readable range written backwards, but it covers C2..G2 instead of B2..G2.
// The MoinsTypographique row here judges field 2 of two, which is why its message names the field.
INSTANTIATE_TEST_SUITE_P(
    Tableur, Nombre,
    testing::Values(
        CasChamp{"SansEgal",
                 TgenreReponse::formuleTableur,
                 "A1:A5",
                 1,
                 "SOMME(A1:A5)",
                 6,
                 {"La réponse doit commencer par le signe \"$g=$N\""}},
        CasChamp{"MauvaiseFonction",
                 TgenreReponse::formuleTableur,
                 "A1:A5",
                 3,
                 "=SOMME(A1:A5)",
                 6,
                 {"La réponse doit commencer par : \"$g= MAX ($N\""}},
        CasChamp{"SansParenthese",
                 TgenreReponse::formuleTableur,
                 "A1:A5",
                 4,
                 "=MIN(A1:A5",
                 6,
                 {"La réponse doit se terminer par  \"$g)$N\""}},
        CasChamp{"PlageMalEcrite",
                 TgenreReponse::formuleTableur,
                 "A1:A5",
                 1,
                 "=SOMME(A1;A5)",
                 6,
                 {"Indiquer pour la fonction SOMME le nom de la première cellule",
                  "puis le caractère \"$g:$N\" puis le nom de la dernière cellule.", aideCellule1,
                  aideCellule2}},
        CasChamp{"OperationMalEcrite",
                 TgenreReponse::formuleTableur,
                 "A1*B1",
                 2,
                 "=A1xB1",
                 6,
                 {"Indiquer le nom d'une cellule, puis un opérateur parmi  $g+  -  $e  /$N  ",
                  "puis le nom de la deuxième cellule.", aideCellule1, aideCellule2}},
        CasChamp{"CelluleLigneZero",
                 TgenreReponse::formuleTableur,
                 "A1:A5",
                 1,
                 "=SOMME(A0:A5)",
                 6,
                 {aideCellule1, aideCellule2}},
        // 334 q2, 333 : un tableur refuse les signes typographiques ; le message nomme la
        // touche à taper.
        CasChamp{"SigneFois",
                 TgenreReponse::formuleTableur,
                 "F1*F2",
                 2,
                 "=F1×F2",
                 6,
                 {"La réponse contient le signe « × » : pour "
                  "multiplier, taper « * »."}},
        CasChamp{"SigneDivise",
                 TgenreReponse::formuleTableur,
                 "F1/F2",
                 2,
                 "=F1÷F2",
                 6,
                 {"La réponse contient le signe « ÷ » : pour "
                  "diviser, taper « / »."}},
        CasChamp{"MoinsTypographique",
                 TgenreReponse::formuleTableur,
                 "C3-C2",
                 2,
                 "=C3−C2",
                 6,
                 {"La réponse  $gb$N  contient un signe moins typographique : taper la "
                  "touche « - »."},
                 "",
                 "",
                 2},
        CasChamp{"PlageFausseALEnvers",
                 TgenreReponse::formuleTableur,
                 "B2:G2",
                 1,
                 "=SOMME(G2:C2)",
                 3,
                 {}},
        CasChamp{"GenreInconnuCourt",
                 TgenreReponse::formuleTableur,
                 "A1",
                 9,
                 "=A",
                 6,
                 {aideCellule1, aideCellule2}}),
    NomCas{});

// Every row expects verdict 9: the value matches, but the writing is not the one required. "3/1"
// and "0/5" count as simplifiable. "1,5/2" gets the simplification lines in a nombre field but
// "seulement des nombres entiers" in a fraction field (TermeDecimal). DeuxChamps judges field 3 of
// three, and its second line names the field instead of using peutEtreSimplifiee.
INSTANTIATE_TEST_SUITE_P(
    MalEcrits, Nombre,
    testing::Values(CasChamp{"Simplifiable",
                             TgenreReponse::nombre,
                             "",
                             0.75,
                             "6/8",
                             9,
                             {simplifiable, peutEtreSimplifiee}},
                    CasChamp{"DemiSimplifiable",
                             TgenreReponse::nombre,
                             "",
                             0.5,
                             "2/4",
                             9,
                             {simplifiable, peutEtreSimplifiee}},
                    CasChamp{"DenominateurUn",
                             TgenreReponse::fraction,
                             "",
                             3,
                             "3/1",
                             9,
                             {simplifiable, peutEtreSimplifiee}},
                    CasChamp{"FractionDecimaleSousCode7",
                             TgenreReponse::nombre,
                             "",
                             0.75,
                             "1,5/2",
                             9,
                             {simplifiable, peutEtreSimplifiee}},
                    CasChamp{"ZeroSurCinq",
                             TgenreReponse::nombre,
                             "",
                             0,
                             "0/5",
                             9,
                             {simplifiable, peutEtreSimplifiee}},
                    CasChamp{"DecimalPourUneFraction",
                             TgenreReponse::fraction,
                             "",
                             0.75,
                             "0,75",
                             9,
                             {"La réponse doit être donnée sous forme de fraction."}},
                    CasChamp{"TermeDecimal",
                             TgenreReponse::fraction,
                             "",
                             0.75,
                             "1,5/2",
                             9,
                             {"La réponse doit utiliser seulement des nombres entiers."}},
                    CasChamp{"DeuxChamps",
                             TgenreReponse::fraction,
                             "",
                             0.5,
                             "2/4",
                             9,
                             {simplifiable, "La réponse  $gc$N  peut être simplifiée."},
                             "",
                             "",
                             3}),
    NomCas{});

// lireDuree is called directly here, without JugeEssai, to check its seconds total and its
// readable flag.
TEST(Duree, LectureDesParties) {
    // 1 h 2 min 3 s = 3600 + 120 + 3 = 3723 seconds.
    EXPECT_DOUBLE_EQ(lireDuree("1 h 2 min 3 s").secondes, 3723);
    // Uppercase units are read: 3 × 3600 + 55 × 60 = 10800 + 3300 = 14100.
    EXPECT_DOUBLE_EQ(lireDuree("3 H 55 MIN").secondes, 14100);
    // A decimal point and a unit written against the number are both read.
    EXPECT_DOUBLE_EQ(lireDuree("45.5s").secondes, 45.5);
    // A zero duration is still readable.
    EXPECT_TRUE(lireDuree("0 s").lisible);
    // Units out of the h, min, s order make the text unreadable, even though each part is valid.
    EXPECT_FALSE(lireDuree("1 h 2 s 3 min").lisible);
    // A 16-digit count of hours is refused rather than turned into a seconds total.
    EXPECT_FALSE(lireDuree("1234567890123456 h").lisible);
    // A unit with no number before it is unreadable.
    EXPECT_FALSE(lireDuree("h").lisible);
}

TEST(Duree, ValeurLueRendue) {
    JugeEssai juge;
    // Only verdict 1 is asserted indirectly; this test checks that valeurLue carries the duration
    // in seconds ("1 min" gives 60).
    const Tjugement j = juge.juger(CasChamp{"", TgenreReponse::duree, "", 60, "1 min", 1, {}});
    ASSERT_TRUE(j.valeurLue.has_value());
    EXPECT_DOUBLE_EQ(*j.valeurLue, 60);
}

// Le nombre lu est rendu même quand son écriture est refusée ; un texte illisible n'en rend
// aucun.
TEST(Nombre, ValeurLueMemeRefusee) {
    JugeEssai juge;
    // The verdict and message members of these rows are not compared here; only valeurLue is
    // checked.
    const Tjugement refuse = juge.juger(CasChamp{"", TgenreReponse::entier, "", 2, "3/2", 6, {}});
    ASSERT_TRUE(refuse.valeurLue.has_value());
    // "3/2" is refused for an integer field, yet the quotient 1.5 is still returned.
    EXPECT_DOUBLE_EQ(*refuse.valeurLue, 1.5);
    // A word gives no number at all, so valeurLue stays empty.
    EXPECT_FALSE(juge.juger(CasChamp{"", TgenreReponse::nombre, "", 2, "deux", 6, {}})
                     .valeurLue.has_value());
}

// Un nombre suivi de l'unité que demande la question se juge comme le nombre ; une autre
// unité ou un mot est refusé avec ce qu'il faut écrire. Les angles demandent des degrés.
CasChamp avecUnite(const char* nom, TgenreReponse genre, double valeur, const char* reponse,
                   int verdict, std::vector<std::string> messages, const char* unite) {
    // Builds a single-field case with no letters and default precision; only the unit differs from
    // the positional defaults.
    CasChamp c{nom, genre, "", valeur, reponse, verdict, std::move(messages)};
    // Set after construction because unite comes after lettres, pointsFigure, nombreChamps,
    // precision and videPermis in CasChamp, so a positional initialiser would have to spell out
    // all of them.
    c.unite = unite;
    return c;
}

// First line of each unit refusal. The second line names the unit only when one unit is allowed:
// "cm" gives "en cm", an angle field with no unit gives "en °", while "" or "cm|°" name none.
const std::string pasCompriseUnite = "La réponse n'a pas été comprise.";

// unite lists the allowed units separated by "|"; "" allows none, except that an angle field
// accepts degrees anyway (ChampAngle). ListeDeDegres spells out every member up to unite, because
// avecUnite cannot set attendu; the single "°" then applies to each value of the ordered list.
INSTANTIATE_TEST_SUITE_P(
    Unites, Nombre,
    testing::Values(
        // 353, 515, 597 : des cm.
        avecUnite("Centimetres", TgenreReponse::nombre, 3, "3 cm", 1, {}, "cm"),
        avecUnite("CentimetresColles", TgenreReponse::nombre, 2.5, "2,5cm", 1, {}, "cm"),
        avecUnite("CentimetresFaux", TgenreReponse::nombre, 3, "4 cm", 3, {}, "cm"),
        avecUnite("AutreUnite", TgenreReponse::nombre, 3, "30 mm", 6,
                  {pasCompriseUnite, "Écrire seulement le nombre, en cm."}, "cm"),
        avecUnite("UnMot", TgenreReponse::nombre, 3, "3 centimètres", 6,
                  {pasCompriseUnite, "Écrire seulement le nombre, en cm."}, "cm"),
        avecUnite("SansUniteDemandee", TgenreReponse::nombre, 3, "3 cm", 6,
                  {pasCompriseUnite, "Écrire seulement le nombre."}, ""),
        // 341, 345 c : des kg, des °C.
        avecUnite("Kilogrammes", TgenreReponse::decimal, 0.54, "0,54 kg", 1, {}, "kg"),
        avecUnite("DegresCelsius", TgenreReponse::nombre, 1.4, "1,4 °C", 1, {}, "°C"),
        // 365, 372 : un angle dans un champ de nombre dont l'énoncé parle de degrés.
        avecUnite("DegresNombre", TgenreReponse::nombre, 53, "53°", 1, {}, "°"),
        avecUnite("DegresDecimaux", TgenreReponse::decimal, 76.6, "76,60°", 1, {}, "°"),
        avecUnite("DegresEnMots", TgenreReponse::nombre, 53, "53 degrés", 1, {}, "°"),
        // 378 : un champ d'angle demande des degrés sans le dire.
        avecUnite("ChampAngle", TgenreReponse::angle180, 36, "36,0°", 1, {}, ""),
        // 556 : l'angle demandé calculé ; un champ d'angle lit les fractions.
        [] {
            // Built in a lambda because forme, the last member, cannot be set through avecUnite.
            CasChamp c{"AngleACalculer",
                       TgenreReponse::angle180,
                       "",
                       75,
                       "150/2",
                       9,
                       {"La réponse n'est pas sous la forme demandée.",
                        "Écrire seulement la valeur calculée, sans opération."}};
            // With forme valeurCalculee, "150/2" equals 75 but is still an operation, so it gets
            // verdict 9; AngleACalculerSansForme shows that an angle field gives the same result
            // without forme.
            c.forme = TformeDemandee::valeurCalculee;
            return c;
        }(),
        avecUnite("AngleACalculerSansForme", TgenreReponse::angle180, 75, "150/2", 9,
                  {"La réponse n'est pas sous la forme demandée.",
                   "Écrire seulement la valeur calculée, sans opération."},
                  ""),
        avecUnite("ChampAngleAutreUnite", TgenreReponse::angle180, 36, "36 cm", 6,
                  {pasCompriseUnite, "Écrire seulement le nombre, en °."}, ""),
        // Un énoncé aux longueurs en cm qui demande un angle : les deux unités sont permises,
        // le refus ne nomme pas d'unité.
        avecUnite("DeuxUnitesPermises", TgenreReponse::nombre, 53, "53°", 1, {}, "cm|°"),
        avecUnite("DeuxUnitesAutre", TgenreReponse::nombre, 53, "53 kg", 6,
                  {pasCompriseUnite, "Écrire seulement le nombre."}, "cm|°"),
        // Une suite qui n'est pas un mot reste illisible comme avant.
        avecUnite("NotationEnE", TgenreReponse::nombre, 35000, "3,5e4", 6, {pasCompriseUnite},
                  "cm"),
        // 328 b : une liste de degrés.
        CasChamp{"ListeDeDegres",
                 TgenreReponse::valeursOrdonnees,
                 "90;54;36",
                 0,
                 "90°;54°;36°",
                 1,
                 {},
                 "",
                 "",
                 1,
                 1e-9,
                 false,
                 "°"}),
    NomCas{});

// Les unités d'un énoncé : celles des « (en …) », une par champ quand elles diffèrent, sinon
// les unités écrites après ses nombres et le degré d'un énoncé qui parle d'angle ; ni une
// couleur, ni un code de mise en forme.
TEST(Unites, LuesDansLEnonce) {
    // lignes are the statement lines, champ is the 1-based field asked about out of champs fields,
    // and unites is the expected result, with "|" between several units or "" for none.
    struct Cas {
        std::vector<std::string> lignes;
        int champ;
        int champs;
        std::string unites;
    };
    // Each line has its own "(en …)". With two fields, field 1 gets cm² and field 2 gets cm; with
    // one field the two differ, so no unit is returned.
    const std::vector<std::string> cantal{"a. Calculer r² (en cm²).", "b. En déduire r (en cm)."};
    // The "(en rouge)" row shows that a bracketed word which is not a unit gives nothing; "cm|mm"
    // shows that several units written after numbers are all kept; and an angle mentioned next to
    // a length in cm gives "cm|°".
    const Cas cas[] = {
        {{"Calculer l'aire du disque (en cm²)."}, 1, 1, "cm²"},
        // 165 : une unité par champ.
        {cantal, 1, 2, "cm²"},
        {cantal, 2, 2, "cm"},
        {cantal, 1, 1, ""},
        {{"LUV est un triangle rectangle en L.", "LV = 4,8 cm.", "Calculer LU."}, 1, 1, "cm"},
        {{"Tracer (en rouge) la droite."}, 1, 1, ""},
        {{"Calculer $3U$1 sachant que tan $3U$1 = 0,6."}, 1, 1, "°"},
        {{"AB = 5 cm et CD = 30 mm."}, 1, 1, "cm|mm"},
        {{"L'angle $3ABC$1 mesure 35°."}, 1, 1, "°"},
        {{"Exprimer le résultat (en degrés)."}, 1, 1, "°"},
        {{"Le prix est 12 € ; il baisse de 3 €."}, 1, 1, "€"},
        {{"Résoudre 3 x = 2."}, 1, 1, ""},
        {{"ABC est un triangle rectangle en A.", "AB = 3 cm."}, 1, 1, "cm"},
        {{"Calculer l'angle en A.", "AB = 3 cm."}, 1, 1, "cm|°"},
        // 341, 345, 328 b : l'unité annoncée par « en ».
        {{"Voici les masses, en kg, de douze melons :", "1,25   0,98"}, 1, 1, "kg"},
        {{"Voici les températures, en °C, relevées à 8 h :"}, 1, 1, "°C"},
        {{"Donner les angles en degrés, dans l'ordre du tableau."}, 1, 1, "°"},
    };
    // A plain loop rather than a parameterised suite, so each failure streams the first statement
    // line and the field number to tell the rows apart.
    for (const Cas& c : cas) {
        EXPECT_EQ(jugement::uniteDeLEnonce(c.lignes, c.champ, c.champs), c.unites)
            << c.lignes.front() << " champ " << c.champ;
    }
}

// La forme qu'un énoncé demande, lue dans ses lignes.
TEST(Formes, LuesDansLEnonce) {
    using enum TformeDemandee;
    // Each row is one statement line and the form it should yield; "Simplifier la somme" gives
    // racineSimplifiee but "Simplifier l'expression" gives aucune.
    struct Cas {
        std::string ligne;
        TformeDemandee forme;
    };
    const Cas cas[] = {
        {"Écrire A sous la forme a $45$4, où a est un entier :", racineSimplifiee},
        {"sous la forme la plus simple possible :", racineSimplifiee},
        {"Simplifier la somme ci$-dessous :", racineSimplifiee},
        {"Écrire les fréquences en écriture décimale.", ecritureDecimale},
        // 161 : simplifier un quotient n'est pas demander a√b.
        {"Simplifier l'expression ci$-dessous :", aucune},
        {"Calculer la valeur exacte de BC.", aucune},
    };
    for (const Cas& c : cas) {
        // Each line is wrapped alone in a vector, so the detection never depends on neighbouring
        // lines.
        EXPECT_EQ(jugement::formeDeLEnonce(std::vector<std::string>{c.ligne}), c.forme) << c.ligne;
    }
}

} // namespace
