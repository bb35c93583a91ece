/*
 * Builds the table of exercises 444 to 450 on the sphere and the ball and exposes it through
 * exercicesSpheres, along with sectionSphere. 444 is a fixed checkbox question. 445 and 446 share
 * poserAireVolume and solutionAireVolume, and 448 to 450 share poserSection and solutionSection;
 * each pair branches on d.numeroExercice after reprise copies the entry with a new index and
 * title. The poser functions store the drawn values with garder and the solutions read them back
 * with tire, so both sides compute the same numbers, through sectionSphere for the section
 * exercises.
 */
#include "exercises/ch11/spheresch11.h"

#include "analysis/nombres/hasard.h"
#include "core/exercice/champsreponse.h"
#include "core/exercice/enonce.h"
#include "exercises/ch11/ecriturech11.h"
#include "exercises/ch11/figuresch11.h"
#include "exercises/commun/conduite.h"
#include "exercises/commun/questioncases.h"

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace exo5ch11 {

namespace {

using enum TgenreReponse;

constexpr double pi = std::numbers::pi;
constexpr int pageSphere = 1097;
constexpr int pageAireVolume = 1098;
constexpr int pageSection = 1103;

// Each caller offsets the draw, which the code treats as running from 0 to n − 1.
int hasard(int n) {
    return static_cast<int>(nombres::hasardEntier(n));
}

// ---- 444 : sphère et boule ----

constexpr LigneTexte consigneSphereBoule[] = {
    {.texte = "O est le centre d'une sphère de rayon 6 cm."},
    {.texte = "OA = 5 cm\u00A0; OB = 6 cm\u00A0; OC = 7 cm."},
    {.texte = "Sélectionner les affirmations exactes."}};

// Only three boxes are marked juste: "A est dans la boule", "B est sur la sphère" and "B est dans
// la boule", since OB = 6 counts both as on the sphere and in the ball. The six boxes match the 3
// rows × 2 columns grid of entry 444.
constexpr QuestionCases sphereBoule[] = {
    {.cases = {{.etiquette = "A est sur la sphère",
                .explication = "OA = 5 cm n'est pas égal au rayon\u00A0: A n'est pas sur la "
                               "sphère."},
               {.etiquette = "A est dans la boule",
                .juste = true,
                .explication = "OA = 5 cm < 6 cm\u00A0: A est dans la boule."},
               {.etiquette = "B est sur la sphère",
                .juste = true,
                .explication = "OB = 6 cm est égal au rayon\u00A0: B est sur la sphère."},
               {.etiquette = "B est dans la boule",
                .juste = true,
                .explication = "OB = 6 cm <= 6 cm\u00A0: B est dans la boule."},
               {.etiquette = "C est sur la sphère",
                .explication = "OC = 7 cm n'est pas égal au rayon\u00A0: C n'est pas sur la "
                               "sphère."},
               {.etiquette = "C est dans la boule",
                .explication = "OC = 7 cm > 6 cm\u00A0: C n'est pas dans la boule."}},
     .solution = {{.texte = "La sphère est formée des points M tels que OM = 6 cm, la boule des "
                            "points M tels que OM <= 6 cm."},
                  {.texte = "A est dans la boule (OA < 6 cm), pas sur la sphère."},
                  {.texte = "B est sur la sphère, donc aussi dans la boule (OB = 6 cm)."},
                  {.texte = "C n'est ni sur la sphère, ni dans la boule (OC > 6 cm)."}}}};

// ---- 445, 446 : aire d'une sphère, volume d'une boule ----

void poserAireVolume(TdonneesCommunes& d) {
    std::vector<std::string> e;
    const bool aire = d.numeroExercice == 445;
    // r runs from 10 to 59 mm. 445 expects 4πr² and 446 expects 4πr³ / 3, each rounded to the
    // unit: r = 10 gives 1257 mm² and 4189 mm³.
    const int r = 10 + hasard(50);
    preparerChamps(d, 1);
    attendreNombre(
        d, 1, static_cast<double>(std::lround(aire ? 4 * pi * r * r : 4 * pi * r * r * r / 3)));
    e.push_back(aire ? "Calculer l'aire (en mm²) d'une sphère"
                     : "Calculer le volume (en mm$03$1) d'une boule");
    e.push_back("de rayon " + std::to_string(r) + " mm (arrondir à l'unité).");
    ecrireEnonce(d, e);
    afficherCalculatrice(d);
    garder(d, 0, r);
}

void solutionAireVolume(TdonneesCommunes& d) {
    std::vector<std::string> sol;
    const int r = tire(d, 0);
    const std::string sr = std::to_string(r);
    if (d.numeroExercice == 445) {
        const std::string a = std::to_string(std::lround(4 * pi * r * r));
        sol.push_back("A = 4 * $~p * r² = 4 * $~p * " + sr + "² $= " + a + " mm²");
        sol.push_back("L'aire de la sphère est environ " + a + " mm².");
        ecrireSolution(d, sol);
        // The early return keeps 445 from also writing the volume lines.
        return;
    }
    const std::string vol = std::to_string(std::lround(4 * pi * r * r * r / 3));
    sol.push_back("V = $F4;3; * $~p * r$03$1 = $F4;3; * $~p * " + sr + "$03$1 $= " + vol +
                  " mm$03$1");
    sol.push_back("Le volume de la boule est environ " + vol + " mm$03$1.");
    ecrireSolution(d, sol);
}

// ---- 448 à 450 : section d'une sphère ----

void poserSection(TdonneesCommunes& d) {
    std::vector<std::string> e;
    const int i = d.numeroExercice;
    int premier = 0, second = 0;
    // In 450, OI and IA are drawn independently from 10 to 29, and OA² is the sum of their
    // squares. In 448 and 449 the second value (OA) exceeds the first by 15 to 34, so OA² minus
    // the first value's square is positive.
    if (i == 450) {
        premier = 10 + hasard(20);
        second = 10 + hasard(20);
    } else {
        premier = 10 + hasard(20);
        second = premier + 15 + hasard(20);
    }
    // sectionSphere gives the squared unknown for this index. The answer is its square root, typed
    // through racineSaisie and also stored as a decimal.
    const SectionSphere s = sectionSphere(i, premier, second);
    preparerChamps(d, 1);
    d.typeReponse[1] = expressionDenominateurs;
    d.reponseAttendue[1] = racineSaisie(s.carre);
    d.valeurAttendue[1] = std::sqrt(static_cast<double>(s.carre));
    const std::string a = std::to_string(premier), b = std::to_string(second);
    e.push_back("Une sphère de centre O et de diamètre [SN] est coupée par un");
    e.push_back("plan P perpendiculaire en I à (ON). A est un point de la section.");
    double rapport = 0;
    if (i == 448) {
        e.push_back("On donne en cm : ON = OA = " + b + "  et  OI = " + a + ".");
        e.push_back("Calculer la valeur exacte en cm du rayon de la section.");
        // The figure always receives OI / OA: first / second in 448, √carre / second in 449 (where
        // OI is the unknown), and first / √carre in 450 (where OA is the unknown).
        rapport = static_cast<double>(premier) / second;
    } else if (i == 449) {
        e.push_back("On donne en cm : ON = OA = " + b + "  et  IA = " + a + ".");
        e.push_back("Calculer la distance exacte en cm du plan");
        e.push_back("au centre de la sphère.");
        rapport = std::sqrt(static_cast<double>(s.carre)) / second;
    } else {
        e.push_back("On donne en cm : OI = " + a + "  et  IA = " + b + ".");
        e.push_back("Calculer la valeur exacte en cm du rayon de la sphère.");
        rapport = premier / std::sqrt(static_cast<double>(s.carre));
    }
    ecrireEnonce(d, e);
    afficherCalculatrice(d);
    placerBoutonAideSaisie(d);
    figureSphereSection(d, rapport);
    // Slot 0 holds the first value and slot 1 the second. solutionSection reads them back and
    // calls sectionSphere with the same index.
    garder(d, 0, premier);
    garder(d, 1, second);
}

void solutionSection(TdonneesCommunes& d) {
    std::vector<std::string> sol;
    const int i = d.numeroExercice;
    const int premier = tire(d, 0), second = tire(d, 1);
    const SectionSphere sec = sectionSphere(i, premier, second);
    const std::string a = std::to_string(premier), b = std::to_string(second);
    const std::string a2 = std::to_string(premier * premier);
    const std::string b2 = std::to_string(second * second);
    sol.push_back("Le triangle OIA est rectangle en I (le plan P est perpendiculaire "
                  "à (ON) en I).");
    sol.push_back("D'après le théorème de Pythagore\u00A0: OA² = OI² + IA²");
    const std::string carre = std::to_string(sec.carre);
    // The three branches solve Pythagoras in OIA for IA, OI or OA. For example, 448 with OI = 12
    // and OA = 30 gives IA² = 900 − 144 = 756.
    if (i == 448) {
        sol.push_back("IA² = OA² - OI² = " + b + "² - " + a + "² = " + b2 + " - " + a2 + " = " +
                      carre);
        sol.push_back("IA = " + racineCalculee(sec.carre) + " cm");
    } else if (i == 449) {
        sol.push_back("OI² = OA² - IA² = " + b + "² - " + a + "² = " + b2 + " - " + a2 + " = " +
                      carre);
        sol.push_back("OI = " + racineCalculee(sec.carre) + " cm");
    } else {
        sol.push_back("OA² = OI² + IA² = " + a + "² + " + b + "² = " + a2 + " + " + b2 + " = " +
                      carre);
        sol.push_back("OA = " + racineCalculee(sec.carre) + " cm");
    }
    ecrireSolution(d, sol);
}

// Named so that reprise can derive 449 and 450, which share its functions, bareme and page.
constexpr Texercice section{.index = 448,
                            .titre = "Calcul du rayon de la section d'une sphère par un plan",
                            .bareme = 2,
                            .pageCours = pageSection,
                            .poserEnonce = &poserSection,
                            .donnerSolution = &solutionSection};

// Base entry for 446, which keeps the same functions and branches on the index.
constexpr Texercice aireVolume{.index = 445,
                               .titre = "Aire d'une sphère",
                               .bareme = 1,
                               .pageCours = pageAireVolume,
                               .poserEnonce = &poserAireVolume,
                               .donnerSolution = &solutionAireVolume};

constexpr Texercice exercices[] = {
    {.index = 444,
     .titre = "Définition de la sphère et de la boule",
     .bareme = 2,
     .pageCours = pageSphere,
     .cadre = cadreMesure,
     .consigne = consigneSphereBoule,
     .questionsCases = sphereBoule,
     .grille = {.lignes = 3, .colonnes = 2, .largeur = 0, .hauteur = 30},
     .ligneExplication = 7},
    aireVolume,
    reprise(aireVolume,
            [](Texercice& e) {
                e.index = 446;
                e.titre = "Volume d'une boule";
            }),
    section,
    reprise(section,
            [](Texercice& e) {
                e.index = 449;
                e.titre = "Calcul de la distance de la section au centre de la sphère";
            }),
    reprise(section,
            [](Texercice& e) {
                e.index = 450;
                e.titre = "Calcul du rayon de la sphère";
            }),
};

} // namespace

SectionSphere sectionSphere(int index, int premier, int second) {
    // 450 adds the squares (OA² = OI² + IA²); any other index subtracts them. The difference stays
    // positive because poserSection draws second above premier for 448 and 449.
    const int carre =
        index == 450 ? premier * premier + second * second : second * second - premier * premier;
    return {premier, second, carre};
}

std::span<const Texercice> exercicesSpheres() {
    return exercices;
}

} // namespace exo5ch11
