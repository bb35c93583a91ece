/*
 * Builds the table of exercises 452 to 463 on sections of solids and exposes it through
 * exercicesSections, together with simplifierRacine. Exercises 452 and 453 are fixed series: each
 * QuestionSaisie carries its text, expected answers, written solution and a figure callback built
 * by figureDeLaQuestion from a small parameter struct. The other exercises are drawn at random. A
 * poser function draws the values, sets the expected answers, writes the statement and figure,
 * then stores the values with garder. The matching solution function reads them back with tire by
 * the same slot numbers and recomputes everything, so the poser must run first and both must agree
 * on slots and formulas.
 */
#include "exercises/ch11/sectionsch11.h"

#include "analysis/nombres/hasard.h"
#include "core/exercice/champsreponse.h"
#include "core/exercice/enonce.h"
#include "exercises/ch11/ecriturech11.h"
#include "exercises/ch11/figuresch11.h"
#include "exercises/commun/conduite.h"
#include "exercises/commun/figurequestion.h"
#include "exercises/commun/questionsaisie.h"

#include <cmath>
#include <numbers>
#include <numeric>
#include <string>
#include <vector>

namespace exo5ch11 {

namespace {

using enum TgenreReponse;

constexpr double pi = std::numbers::pi;
// Course pages for pageCours: the pavé and cylinder entries (452 to 458) use pageSectionPave, and
// the cone and pyramid entries (460 to 463) use pageSectionPyramide.
constexpr int pageSectionPave = 1100;
constexpr int pageSectionPyramide = 1101;

// Narrows the nombres::hasardEntier draw to int. The code treats the result as running from 0 to n
// − 1: hauteurs[hasard(4)] indexes a four-element array, and 3 * (1 + hasard(4)) gives the 3 to 12
// range stated for AB.
int hasard(int n) {
    return static_cast<int>(nombres::hasardEntier(n));
}

// Expected answer of genre expressionDenominateurs, given as text. In 453 even integer results
// such as "24" go through it, so every field of that series is an expression field.
constexpr ChampAttendu exacte(const char* attendue) {
    return texteAttendu(expressionDenominateurs, attendue);
}

// c √b : à taper (« 4rac(5) », « 12 » quand b = 1) et écrit (« 4 $45$4 »).
std::string saisieRacine(int c, int b) {
    // b = 1 means the root was a perfect square, so only the integer is written: saisieRacine(3,
    // 1) gives "3".
    if (b == 1) {
        return std::to_string(c);
    }
    // A coefficient of 1 is dropped: saisieRacine(1, 5) gives "rac(5)", and saisieRacine(2, 5)
    // gives "2rac(5)".
    return (c == 1 ? std::string() : std::to_string(c)) + "rac(" + std::to_string(b) + ")";
}
std::string ecritureRacine(int c, int b) {
    if (b == 1) {
        return std::to_string(c);
    }
    // The written form follows the same rules, with a space before the root markup:
    // ecritureRacine(1, 10) gives "$410$4", and ecritureRacine(2, 5) gives "2 $45$4".
    return (c == 1 ? std::string() : std::to_string(c) + " ") + "$4" + std::to_string(b) + "$4";
}

// ---- 452 : section d'un pavé par un plan parallèle à une face ----

struct FaceCoupee {
    // Selects the face the cutting plane is parallel to for figurePaveSectionFace. The values 0, 1
    // and 2 go with the questions on ABFE, ADHE and ABCD, in that order in sectionsFace.
    int face;
};
void figureFaceCoupee(TdonneesCommunes& d, const FaceCoupee& f) {
    // The dimensions 13, 8 and 9 repeat AB = 13, AD = 8 and AE = 9 from consigneFace, so the
    // figure and the text must be changed together.
    figurePaveSectionFace(d, f.face, 13, 8, 9);
}

constexpr LigneTexte consigneFace[] = {
    {.texte = "ABCDEFGH est un pavé droit."},
    {.texte = "On donne en cm\u00A0: AB = 13 ; AE = 9 ; AD = 8."}};

// Each question expects the perimeter 2 × (length + width) and the area of the face the section
// copies. For ABFE that is 2 × (13 + 9) = 44 and 13 × 9 = 117, and the solution text repeats these
// numbers literally.
constexpr QuestionSaisie sectionsFace[] = {
    {.enonce = {{.texte = "Le plan parallèle à la face ABFE coupe le pavé selon IJKL."},
                {.texte = "a. Calculer le périmètre de IJKL en cm."},
                {.texte = "b. Calculer l'aire de IJKL en cm²."}},
     .champs = {nombreAttendu(44), nombreAttendu(117)},
     .solution = {{.texte = "La section d'un pavé droit par un plan parallèle à une face est un "
                            "rectangle"},
                  {.texte = "de mêmes dimensions que cette face\u00A0: IJ = AB = 13 et JK = BF = "
                            "AE = 9."},
                  {.texte = "a. Périmètre = 2 * (13 + 9) = 44 cm"},
                  {.texte = "b. Aire = 13 * 9 = 117 cm²"}},
     .figure = &figureDeLaQuestion<FaceCoupee{0}, &figureFaceCoupee>},
    {.enonce = {{.texte = "Le plan parallèle à la face ADHE coupe le pavé selon IJKL."},
                {.texte = "a. Calculer le périmètre de IJKL en cm."},
                {.texte = "b. Calculer l'aire de IJKL en cm²."}},
     .champs = {nombreAttendu(34), nombreAttendu(72)},
     .solution = {{.texte = "La section d'un pavé droit par un plan parallèle à une face est un "
                            "rectangle"},
                  {.texte = "de mêmes dimensions que cette face\u00A0: IJ = AD = 8 et JK = DH = "
                            "AE = 9."},
                  {.texte = "a. Périmètre = 2 * (8 + 9) = 34 cm"},
                  {.texte = "b. Aire = 8 * 9 = 72 cm²"}},
     .figure = &figureDeLaQuestion<FaceCoupee{1}, &figureFaceCoupee>},
    {.enonce = {{.texte = "Le plan parallèle à la face ABCD coupe le pavé selon IJKL."},
                {.texte = "a. Calculer le périmètre de IJKL en cm."},
                {.texte = "b. Calculer l'aire de IJKL en cm²."}},
     .champs = {nombreAttendu(42), nombreAttendu(104)},
     .solution = {{.texte = "La section d'un pavé droit par un plan parallèle à une face est un "
                            "rectangle"},
                  {.texte = "de mêmes dimensions que cette face\u00A0: IJ = AB = 13 et JK = BC = "
                            "AD = 8."},
                  {.texte = "a. Périmètre = 2 * (13 + 8) = 42 cm"},
                  {.texte = "b. Aire = 13 * 8 = 104 cm²"}},
     .figure = &figureDeLaQuestion<FaceCoupee{2}, &figureFaceCoupee>},
};

// ---- 453 : section d'un pavé par un plan parallèle à une arête ----

struct AreteCoupee {
    // Lengths handed to figurePaveSectionArete. aj is AD − DJ rather than the DJ given in the
    // statement, and ab appears only in the figure, since no question uses AB.
    double ab, ad, ae, ai, aj;
};
void figureAreteCoupee(TdonneesCommunes& d, const AreteCoupee& f) {
    figurePaveSectionArete(d, f.ab, f.ad, f.ae, f.ai, f.aj);
}

constexpr LigneTexte consigneArete[] = {
    {.texte = "ABCDEFGH est un pavé droit. Le plan parallèle"},
    {.texte = "à l'arête [AE] qui passe par I de [AB] et J de [AD]"},
    {.texte = "coupe le pavé selon le rectangle IJKL."}};

// Answers are exact expressions. With AI = 2 and AJ = 4, IJ = √20 = 2√5 and JK = AE = 6, so the
// perimeter 2 × (2√5 + 6) is typed "12+4rac(5)" and the area "12rac(5)". In the second question IJ
// = √25 = 5, which makes both answers integers.
constexpr QuestionSaisie sectionsArete[] = {
    {.enonce = {{.texte = "On donne en cm : AI = 2 et DJ = 8 ; AD = 12 et AE = 6."},
                {.texte = "a. Calculer la valeur exacte du périmètre de IJKL."},
                {.texte = "b. Calculer la valeur exacte de l'aire de IJKL."}},
     .champs = {exacte("12+4rac(5)"), exacte("12rac(5)")},
     .solution = {{.texte = "AJ = AD - DJ = 12 - 8 = 4. Le triangle AIJ est rectangle en A\u00A0:"},
                  {.texte = "IJ² = AI² + AJ² = 2² + 4² = 20   donc   IJ = $420$4 = 2 $45$4"},
                  {.texte = "IJKL est un rectangle\u00A0: JK = AE = 6."},
                  {.texte = "a. Périmètre = 2 * (2 $45$4 + 6) = 12 + 4 $45$4 cm"},
                  {.texte = "b. Aire = 2 $45$4 * 6 = 12 $45$4 cm²"}},
     .figure = &figureDeLaQuestion<AreteCoupee{10, 12, 6, 2, 4}, &figureAreteCoupee>},
    {.enonce = {{.texte = "On donne en cm : AI = 3 et DJ = 6 ; AD = 10 et AE = 7."},
                {.texte = "a. Calculer la valeur exacte du périmètre de IJKL."},
                {.texte = "b. Calculer la valeur exacte de l'aire de IJKL."}},
     .champs = {exacte("24"), exacte("35")},
     .solution = {{.texte = "AJ = AD - DJ = 10 - 6 = 4. Le triangle AIJ est rectangle en A\u00A0:"},
                  {.texte = "IJ² = AI² + AJ² = 3² + 4² = 25   donc   IJ = $425$4 = 5"},
                  {.texte = "IJKL est un rectangle\u00A0: JK = AE = 7."},
                  {.texte = "a. Périmètre = 2 * (5 + 7) = 24 cm"},
                  {.texte = "b. Aire = 5 * 7 = 35 cm²"}},
     .figure = &figureDeLaQuestion<AreteCoupee{8, 10, 7, 3, 4}, &figureAreteCoupee>},
    {.enonce = {{.texte = "On donne en cm : AI = 1 et DJ = 5 ; AD = 8 et AE = 4."},
                {.texte = "a. Calculer la valeur exacte du périmètre de IJKL."},
                {.texte = "b. Calculer la valeur exacte de l'aire de IJKL."}},
     .champs = {exacte("8+2rac(10)"), exacte("4rac(10)")},
     .solution = {{.texte = "AJ = AD - DJ = 8 - 5 = 3. Le triangle AIJ est rectangle en A\u00A0:"},
                  {.texte = "IJ² = AI² + AJ² = 1² + 3² = 10   donc   IJ = $410$4"},
                  {.texte = "IJKL est un rectangle\u00A0: JK = AE = 4."},
                  {.texte = "a. Périmètre = 2 * ($410$4 + 4) = 8 + 2 $410$4 cm"},
                  {.texte = "b. Aire = $410$4 * 4 = 4 $410$4 cm²"}},
     .figure = &figureDeLaQuestion<AreteCoupee{6, 8, 4, 1, 3}, &figureAreteCoupee>},
};

// ---- 454 : section d'un cylindre perpendiculaire à l'axe ----

void poserSectionDisque(TdonneesCommunes& d) {
    std::vector<std::string> e;
    // h (50 to 79 mm) only appears in the text and figure. The section is a disc of the base
    // radius r (20 to 39 mm), so the answer depends on r alone.
    const int h = 50 + hasard(30), r = 20 + hasard(20);
    preparerChamps(d, 1);
    // lround matches the requested rounding to 1 mm²: r = 20 gives 1256.64…, so 1257 is expected.
    attendreNombre(d, 1, static_cast<double>(std::lround(pi * r * r)));
    e.push_back("Ce cylindre a pour hauteur " + std::to_string(h) + " mm.");
    e.push_back("Le rayon de sa base est de " + std::to_string(r) + " mm.");
    e.push_back("On le coupe par un plan perpendiculaire à son axe.");
    e.push_back("Calculer l'aire de la section arrondie à 1 mm².");
    ecrireEnonce(d, e);
    afficherCalculatrice(d);
    figureCylindre(d, "h = " + std::to_string(h) + " mm", "r = " + std::to_string(r) + " mm", true);
    // Slot 0 holds h and slot 1 holds r; solutionSectionDisque reads only slot 1.
    garder(d, 0, h);
    garder(d, 1, r);
}

void solutionSectionDisque(TdonneesCommunes& d) {
    std::vector<std::string> sol;
    const int r = tire(d, 1);
    // Recomputed from the stored r with the same lround, so the displayed area equals the expected
    // answer.
    const std::string a = std::to_string(std::lround(pi * r * r));
    sol.push_back("La section est un disque de même rayon que la base, " + std::to_string(r) +
                  " mm.");
    sol.push_back("Aire = $~p * r² = $~p * " + std::to_string(r) + "² $= " + a + " mm²");
    ecrireSolution(d, sol);
}

// ---- 456 à 458 : section d'un cylindre parallèle à l'axe ----
// Le rayon OB = r, la distance OI = o, la demi-corde IB = m (r² = o² + m²), la hauteur AD = h.

void ecrireCylindre(std::vector<std::string>& e, const std::string& donnees) {
    // Common setup for 456 to 458, followed by the exercise's own data line. The caller's later
    // push_back calls append the questions after it.
    e.push_back("Un cylindre de révolution d'axe (OO') est coupé par");
    e.push_back("un plan parallèle à son axe selon le rectangle ABCD.");
    e.push_back("I est le milieu de [AB].");
    e.push_back(donnees);
}

void poserSectionAxe(TdonneesCommunes& d) {
    std::vector<std::string> e;
    // One function serves 456, 457 and 458. The branch chosen by numeroExercice decides which of
    // r, o and m are drawn and which are derived; the unused ones stay 0 but are still stored.
    const int i = d.numeroExercice;
    int r = 0, o = 0, m = 0;
    // h runs from 5 to 15 cm.
    const int h = 5 + hasard(11);
    preparerChamps(d, 2);
    if (i == 456) {
        // r runs from 5 to 12 and o from 1 to r − 1, so r² − o² is positive and IB is never zero.
        r = 5 + hasard(8);
        o = 1 + hasard(r - 1);
        // IB = √(r² − o²) is simplified to a√b, giving AB = 2a√b and area AB × AD = 2ah√b. For
        // example, r = 6 and o = 4 give 20 = 2² × 5, so AB is "4rac(5)"; with h = 5 the area is
        // "20rac(5)". valeurAttendue holds the same quantities as decimals.
        const RacineSimplifiee s = simplifierRacine(r * r - o * o);
        d.typeReponse[1] = d.typeReponse[2] = expressionDenominateurs;
        d.reponseAttendue[1] = saisieRacine(2 * s.a, s.b);
        d.valeurAttendue[1] = 2 * s.a * std::sqrt(s.b);
        d.reponseAttendue[2] = saisieRacine(2 * s.a * h, s.b);
        d.valeurAttendue[2] = 2 * s.a * h * std::sqrt(s.b);
        ecrireCylindre(e, "On donne en cm : OB = " + std::to_string(r) + " ; OI = " +
                              std::to_string(o) + " et AD = " + std::to_string(h) + ".");
        e.push_back("a. Calculer la valeur exacte de AB.");
        e.push_back("b. Calculer la valeur exacte de l'aire de ABCD.");
    } else if (i == 457) {
        r = 5 + hasard(8);
        // Here m = IB is drawn instead of o. The statement gives the perimeter p = 2 × (AB + AD) =
        // 2 × (2m + h), and the first answer, AB = 2m, is an integer.
        m = 1 + hasard(r - 1);
        const int p = 2 * (2 * m + h);
        d.typeReponse[1] = d.typeReponse[2] = expressionDenominateurs;
        d.reponseAttendue[1] = std::to_string(2 * m);
        d.valeurAttendue[1] = 2 * m;
        // OI = √(r² − m²) is expected as a√b, without the factor 2 used in 456.
        const RacineSimplifiee s = simplifierRacine(r * r - m * m);
        d.reponseAttendue[2] = saisieRacine(s.a, s.b);
        d.valeurAttendue[2] = s.a * std::sqrt(s.b);
        // OI is the unknown in 457, so slot 1 stores 0.
        o = 0;
        ecrireCylindre(e, "On donne en cm : OB = " + std::to_string(r) +
                              " ; AD = " + std::to_string(h) + " ;");
        e.push_back("le périmètre de ABCD est " + std::to_string(p) + " cm.");
        e.push_back("a. Calculer la valeur exacte de AB.");
        e.push_back("b. Calculer la valeur exacte de la distance OI.");
    } else {
        // 458 draws o and m from 1 to 9 and derives r² = o² + m²; r itself stays 0 because the
        // answers only need r²π and r²hπ, typed with a "pi" suffix. For example, o = 3, m = 4 and
        // h = 5 give "25pi" and "125pi".
        o = 1 + hasard(9);
        m = 1 + hasard(9);
        const int r2 = o * o + m * m;
        d.typeReponse[1] = d.typeReponse[2] = expressionDenominateurs;
        d.reponseAttendue[1] = std::to_string(r2) + "pi";
        d.valeurAttendue[1] = r2 * pi;
        d.reponseAttendue[2] = std::to_string(r2 * h) + "pi";
        d.valeurAttendue[2] = r2 * h * pi;
        ecrireCylindre(e, "On donne en cm : OI = " + std::to_string(o) + " ; AB = " +
                              std::to_string(2 * m) + " et AD = " + std::to_string(h) + ".");
        e.push_back("a. Calculer la valeur exacte de l'aire de la base du cylindre.");
        e.push_back("b. Calculer la valeur exacte du volume du cylindre.");
    }
    ecrireEnonce(d, e);
    afficherCalculatrice(d);
    placerBoutonAideSaisie(d);
    // In every branch the ratio is OI / OB: o / r in 456, √(r² − m²) / r in 457 and o / √(o² + m²)
    // in 458. This ratio is what the figure receives.
    const double rapport = i == 456
                               ? static_cast<double>(o) / r
                               : (i == 457 ? std::sqrt(static_cast<double>(r * r - m * m)) / r
                                           : o / std::sqrt(static_cast<double>(o * o + m * m)));
    figureCylindreSectionAxe(d, rapport);
    // Slots 0 to 3 hold r, o, m and h, and solutionSectionAxe reads them back in this order.
    garder(d, 0, r);
    garder(d, 1, o);
    garder(d, 2, m);
    garder(d, 3, h);
}

void solutionSectionAxe(TdonneesCommunes& d) {
    std::vector<std::string> sol;
    const int i = d.numeroExercice;
    const int r = tire(d, 0), o = tire(d, 1), m = tire(d, 2), h = tire(d, 3);
    const std::string sr = std::to_string(r), so = std::to_string(o), sm = std::to_string(m);
    const std::string sh = std::to_string(h);
    sol.push_back("OA = OB (rayons) et I est le milieu de [AB]\u00A0: dans le triangle isocèle "
                  "OAB, la médiane (OI)");
    sol.push_back("est aussi la hauteur, donc OIB est rectangle en I et, d'après le théorème de "
                  "Pythagore, OB² = OI² + IB².");
    if (i == 456) {
        // Uses the same n and simplification as poserSectionAxe, so the written AB and area match
        // the expected answers.
        const int n = r * r - o * o;
        const RacineSimplifiee rs = simplifierRacine(n);
        const std::string ib = ecritureRacine(rs.a, rs.b);
        sol.push_back("IB² = OB² - OI² = " + sr + "² - " + so + "² = " + std::to_string(n) +
                      "   donc   IB = " + racineCalculee(n));
        sol.push_back("a. AB = 2 * IB = 2 * " + ib + " = " + ecritureRacine(2 * rs.a, rs.b) +
                      " cm");
        sol.push_back("b. Aire de ABCD = AB * AD = " + ecritureRacine(2 * rs.a, rs.b) + " * " + sh +
                      " = " + ecritureRacine(2 * rs.a * h, rs.b) + " cm²");
    } else if (i == 457) {
        // p is rebuilt from m and h as in the poser, and the line derives AB = p / 2 − AD. For
        // example, m = 3 and h = 5 give p = 22, and 11 − 5 = 6 = 2m.
        const int p = 2 * (2 * m + h);
        const int n = r * r - m * m;
        sol.push_back("a. Périmètre = 2 * (AB + AD)   donc   AB = $F" + std::to_string(p) +
                      ";2; - " + sh + " = " + std::to_string(2 * m) + " cm");
        sol.push_back("IB = $FAB;2; = " + sm + "   et   OI² = OB² - IB² = " + sr + "² - " + sm +
                      "² = " + std::to_string(n));
        sol.push_back("b. OI = " + racineCalculee(n) + " cm");
    } else {
        // r² is recomputed from o and m, since slot 0 holds 0 for 458.
        const int r2 = o * o + m * m;
        sol.push_back("IB = $FAB;2; = " + sm + "   et   OB² = OI² + IB² = " + so + "² + " + sm +
                      "² = " + std::to_string(r2));
        sol.push_back("a. Aire de la base = $~p * OB² = " + std::to_string(r2) + " $~p cm²");
        sol.push_back("b. V = Aire de la base * AD = " + std::to_string(r2) + " $~p * " + sh +
                      " = " + std::to_string(r2 * h) + " $~p cm$03$1");
    }
    ecrireSolution(d, sol);
}

// ---- 460 : réduction d'un cône ----

std::string fractionReduite(int p, int q) {
    // Divides both terms by their gcd and drops the denominator when it becomes 1: (4, 10) gives
    // "$F2;5;", and (6, 3) gives "2".
    const int g = std::gcd(p, q);
    p /= g;
    q /= g;
    return q == 1 ? std::to_string(p) : "$F" + std::to_string(p) + ";" + std::to_string(q) + ";";
}

// Le cône réduit garde au moins 3 cm³ : son volume arrondi au cm³ n'est jamais 0 ni un
// arrondi qui en change l'ordre de grandeur.
void poserConeReduit(TdonneesCommunes& d) {
    std::vector<std::string> e;
    int so = 0;
    int sop = 0;
    int r = 0;
    // so runs from 6 to 15, sop from 2 to so − 2 (so the cut lies strictly inside the cone), and r
    // from 3 to 8. The triple is redrawn while the reduced volume k³ × π r² × so / 3 is below 3.
    // For example, so = 6, sop = 2 and r = 3 give 56.55 / 27 ≈ 2.09, so that triple is rejected.
    do {
        so = 6 + hasard(10);
        sop = 2 + hasard(so - 3);
        r = 3 + hasard(6);
    } while (std::pow(static_cast<double>(sop) / so, 3) * pi * r * r * so / 3 < 3);
    const double k = static_cast<double>(sop) / so;
    preparerChamps(d, 2);
    attendreNombre(d, 1, k);
    // Both answers use the same k. Field 2 is k³ times the full cone's volume, rounded to the cm³
    // with lround.
    attendreNombre(d, 2, static_cast<double>(std::lround(k * k * k * pi * r * r * so / 3)));
    e.push_back("Un cône de sommet S a pour hauteur SO = " + std::to_string(so) + " cm");
    e.push_back("et pour rayon OA = " + std::to_string(r) + " cm. Il est coupé par un plan");
    e.push_back("parallèle à sa base en O' tel que SO' = " + std::to_string(sop) + " cm.");
    e.push_back("a. Indiquer la valeur exacte du rapport de réduction.");
    e.push_back("b. En déduire le volume du cône réduit arrondi");
    e.push_back("au cm$03$1.");
    ecrireEnonce(d, e);
    afficherCalculatrice(d);
    figureConeSection(d, k, "SO = " + std::to_string(so) + " cm",
                      "SO' = " + std::to_string(sop) + " cm", std::to_string(r) + " cm");
    // Slots 0, 1 and 2 hold so, sop and r.
    garder(d, 0, so);
    garder(d, 1, sop);
    garder(d, 2, r);
}

void solutionConeReduit(TdonneesCommunes& d) {
    std::vector<std::string> sol;
    const int so = tire(d, 0), sop = tire(d, 1), r = tire(d, 2);
    // std::max(so, 1) only keeps a zero slot out of the division; values stored by poserConeReduit
    // give so of at least 6.
    const double k = static_cast<double>(sop) / std::max(so, 1);
    const std::string f = fractionReduite(sop, std::max(so, 1));
    sol.push_back("a. Le petit cône est une réduction du grand de rapport");
    const std::string brut = "$F" + std::to_string(sop) + ";" + std::to_string(so) + ";";
    // The raw ratio is followed by its reduced form only when reduction changes it: 4/10 is shown
    // as "4/10 = 2/5", while 3/7 appears once.
    sol.push_back("k = $FSO';SO; = " + (brut == f ? f : brut + " = " + f));
    sol.push_back("b. Volume du grand cône\u00A0: V = $F$~p * " + std::to_string(r) + "² * " +
                  std::to_string(so) + ";3;");
    sol.push_back("Volume du cône réduit\u00A0: V' = k$03$1 * V = $(" + f + "$)$03$1 * $F$~p * " +
                  std::to_string(r) + "² * " + std::to_string(so) + ";3; $= " +
                  std::to_string(std::lround(k * k * k * pi * r * r * so / 3)) + " cm$03$1");
    ecrireSolution(d, sol);
}

// ---- 461, 462 : réduction d'une pyramide du pavé ----
// AB multiple de 3 (3 à 12), AD de 2 à 9, AE = 10, DL (ou DK) parmi 4, 5, 6, 8 : à 2 cm
// de D, la section est trop petite pour être lue sur la figure.

void poserPyramideReduite(TdonneesCommunes& d) {
    std::vector<std::string> e;
    // 461 uses the rectangular base EFGH and point L. 462, copied from 461 by reprise, uses the
    // triangular base HEG and point K. 463 replaces both functions.
    const bool rect = d.numeroExercice == 461;
    // c = AE = DH = 10 is fixed, which is why k = DL / 10 and why solutionPyramideReduite
    // hard-codes 10. Changing c means changing both functions.
    const int a = 3 * (1 + hasard(4)), b = 2 + hasard(8), c = 10;
    constexpr int hauteurs[] = {4, 5, 6, 8};
    const int dl = hauteurs[hasard(4)];
    // The large pyramid's base is either EFGH (a × b) or the right triangle HEG (a × b / 2).
    const double base = rect ? a * b : a * b / 2.0;
    const double k = dl / 10.0;
    preparerChamps(d, 3);
    attendreNombre(d, 1, base);
    attendreNombre(d, 2, k);
    // The expected volume is k³ × base × 10 / 3, rounded to three decimals. For example, in 462
    // with a = 6, b = 4 and DK = 5: base 12, V = 40, and V' = 0.125 × 40 = 5.
    attendreNombre(d, 3, std::round(k * k * k * base * c / 3 * 1000) / 1000);
    const std::string point = rect ? "L" : "K";
    e.push_back("ABCDEFGH est un pavé droit\u00A0: AB = " + std::to_string(a) +
                " cm\u00A0; AD = " + std::to_string(b) + " cm\u00A0;");
    e.push_back("AE = 10 cm. Le plan parallèle à EFGH passant par " + point);
    e.push_back("de [DH], D" + point + " = " + std::to_string(dl) +
                (rect ? " cm, coupe DEFGH selon IJKL." : " cm, coupe DEGH selon IJK."));
    e.push_back(rect ? "a. Calculer l'aire de EFGH.   b. Calculer le rapport k."
                     : "a. Calculer l'aire de HEG.   b. Calculer le rapport k.");
    e.push_back(rect ? "c. En déduire le volume de la pyramide DIJKL."
                     : "c. En déduire le volume de la pyramide DIJK.");
    ecrireEnonce(d, e);
    afficherCalculatrice(d);
    figurePyramidePave(d, rect ? PyramideDuPave::rectangulaire : PyramideDuPave::triangulaire, a, b,
                       c, k);
    // Only a, b and DL are stored; c is constant.
    garder(d, 0, a);
    garder(d, 1, b);
    garder(d, 2, dl);
}

void solutionPyramideReduite(TdonneesCommunes& d) {
    std::vector<std::string> sol;
    const bool rect = d.numeroExercice == 461;
    const int a = tire(d, 0), b = tire(d, 1), dl = tire(d, 2);
    const double base = rect ? a * b : a * b / 2.0;
    const double k = dl / 10.0;
    // V = base × 10 / 3 repeats the c = 10 used by the poser.
    const double vol = base * 10 / 3;
    const std::string sa = std::to_string(a), sb = std::to_string(b);
    if (rect) {
        sol.push_back("a. Aire de EFGH = EF * FG = AB * AD = " + sa + " * " + sb + " = " + v(base) +
                      " cm²");
    } else {
        sol.push_back("a. Aire de HEG = $FHE * HG;2; = $F" + sb + " * " + sa + ";2; = " + v(base) +
                      " cm²");
    }
    const char* point = rect ? "L" : "K";
    sol.push_back(std::string("b. Le rapport de réduction est k = $FD") + point + ";DH; = $F" +
                  std::to_string(dl) + ";10; = " + v(k));
    sol.push_back("c. Volume de la grande pyramide\u00A0: V = $F" + v(base) +
                  " * 10;3; = " + v(vol) + " cm$03$1");
    sol.push_back("Volume de la pyramide réduite\u00A0: V' = k$03$1 * V = " + v(k) + "$03$1 * " +
                  v(vol) + " = " + v(std::round(k * k * k * vol * 1000) / 1000) + " cm$03$1");
    ecrireSolution(d, sol);
}

// ---- 463 : réduction d'une pyramide régulière ----

void poserPyramideReguliereReduite(TdonneesCommunes& d) {
    std::vector<std::string> e;
    // SA is 10 or 20 cm, and SE = SA / 10 × (2 to 8). SE therefore runs from 2 to 8 or from 4 to
    // 16, always below SA.
    const int sa = 10 * (1 + hasard(2));
    const int se = sa / 10 * (2 + hasard(7));
    const int ab = 4 + hasard(9);
    const double k = static_cast<double>(se) / sa;
    // EF is rounded to two decimals before squaring, and the area is that rounded EF squared, kept
    // to four decimals. The solution repeats both steps so its numbers match. For example, SA =
    // 20, SE = 6 and AB = 7 give k = 0.3, EF = 2.1 and area 4.41.
    const double ef = std::round(k * ab * 100) / 100;
    preparerChamps(d, 3);
    attendreNombre(d, 1, k);
    attendreNombre(d, 2, ef);
    attendreNombre(d, 3, std::round(ef * ef * 10000) / 10000);
    e.push_back("SABCD est une pyramide régulière\u00A0: SA = " + std::to_string(sa) + " cm et");
    e.push_back("AB = " + std::to_string(ab) + " cm. Le plan parallèle à la base passant par");
    e.push_back("E de [SA] tel que SE = " + std::to_string(se) + " cm la coupe selon EFGH.");
    e.push_back("a. Calculer le rapport k de la réduction.   b. Calculer EF.");
    e.push_back("c. Calculer l'aire de EFGH.");
    ecrireEnonce(d, e);
    afficherCalculatrice(d);
    figurePyramideReguliere(d, k);
    garder(d, 0, sa);
    garder(d, 1, se);
    garder(d, 2, ab);
}

void solutionPyramideReguliereReduite(TdonneesCommunes& d) {
    std::vector<std::string> sol;
    // std::max guards against a zero slot; poserPyramideReguliereReduite stores 10 or 20.
    const int sa = std::max(tire(d, 0), 1), se = tire(d, 1), ab = tire(d, 2);
    const double k = static_cast<double>(se) / sa;
    const double ef = std::round(k * ab * 100) / 100;
    sol.push_back("a. La pyramide SEFGH est une réduction de SABCD de rapport");
    sol.push_back("k = $FSE;SA; = $F" + std::to_string(se) + ";" + std::to_string(sa) +
                  "; = " + v(k));
    sol.push_back("b. EF = k * AB = " + v(k) + " * " + std::to_string(ab) + " = " + v(ef) + " cm");
    sol.push_back("c. EFGH est un carré\u00A0: aire = EF² = " + v(ef) +
                  "² = " + v(std::round(ef * ef * 10000) / 10000) + " cm²");
    ecrireSolution(d, sol);
}

// Named so that reprise can derive 457 and 458 from it, keeping the same functions, bareme and
// page.
constexpr Texercice sectionAxe{.index = 456,
                               .titre = "Calcul des dimensions de la section",
                               .bareme = 3,
                               .pageCours = pageSectionPave,
                               .poserEnonce = &poserSectionAxe,
                               .donnerSolution = &solutionSectionAxe};

// Base entry for 462 and 463, which keep its bareme 5 and pageSectionPyramide.
constexpr Texercice pyramideReduite{.index = 461,
                                    .titre = "Section d'une pyramide à base rectangulaire",
                                    .bareme = 5,
                                    .pageCours = pageSectionPyramide,
                                    .poserEnonce = &poserPyramideReduite,
                                    .donnerSolution = &solutionPyramideReduite};

// Fixed series entries supply consigne and questions instead of poser and solution functions. In
// this array aideSaisie is set only for 453; the random exercises with root answers call
// placerBoutonAideSaisie themselves.
constexpr Texercice exercices[] = {
    {.index = 452,
     .titre = "Section d'un pavé par un plan parallèle à une face",
     .bareme = 2,
     .pageCours = pageSectionPave,
     .cadre = cadreMesure,
     .consigne = consigneFace,
     .questions = sectionsFace},
    {.index = 453,
     .titre = "Section d'un pavé par un plan parallèle à une arête",
     .bareme = 2,
     .pageCours = pageSectionPave,
     .cadre = cadreMesure,
     .consigne = consigneArete,
     .questions = sectionsArete,
     .aideSaisie = true},
    {.index = 454,
     .titre = "Section d'un cylindre par un plan perpendiculaire à l'axe",
     .bareme = 2,
     .pageCours = pageSectionPave,
     .poserEnonce = &poserSectionDisque,
     .donnerSolution = &solutionSectionDisque},
    sectionAxe,
    reprise(sectionAxe,
            [](Texercice& e) {
                e.index = 457;
                e.titre = "Calcul de la distance de la section à l'axe";
            }),
    reprise(sectionAxe,
            [](Texercice& e) {
                e.index = 458;
                e.titre = "Calcul des dimensions du cylindre";
            }),
    {.index = 460,
     .titre = "Section d'un cône et volume de la réduction",
     .bareme = 3,
     .pageCours = pageSectionPyramide,
     .poserEnonce = &poserConeReduit,
     .donnerSolution = &solutionConeReduit},
    pyramideReduite,
    reprise(pyramideReduite,
            [](Texercice& e) {
                e.index = 462;
                e.titre = "Section d'une pyramide à base triangulaire";
            }),
    reprise(pyramideReduite,
            [](Texercice& e) {
                e.index = 463;
                e.titre = "Section d'une pyramide régulière à base carrée";
                // 463 keeps the copied page and bareme but has its own statement and solution,
                // because its data and questions differ from those of 461.
                e.poserEnonce = &poserPyramideReguliereReduite;
                e.donnerSolution = &solutionPyramideReguliereReduite;
            }),
};

} // namespace

RacineSimplifiee simplifierRacine(int n) {
    // For n ≤ 0 the result is {0, 1}, i.e. a root of 0.
    if (n <= 0) {
        return {0, 1};
    }
    int a = 1, b = n;
    // Divides out squares by trial: each f with f² ≤ b is divided out as often as it fits, and f
    // goes into a; the bound uses the already reduced b. For 72: f = 2 gives b = 18 and a = 2; f =
    // 3 gives b = 2 and a = 6; f = 4 fails the bound, so √72 = 6√2.
    for (int f = 2; f * f <= b; ++f) {
        while (b % (f * f) == 0) {
            b /= f * f;
            a *= f;
        }
    }
    return {a, b};
}

std::span<const Texercice> exercicesSections() {
    // The span views the namespace-scope constexpr array, which lives for the whole program.
    return exercices;
}

} // namespace exo5ch11
