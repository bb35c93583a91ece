// Le corrigé d'une feuille donne une solution à chaque question : une question à cases que
// l'écran n'explique qu'à la case mal choisie reçoit l'explication de chacune de ses cases ;
// une question qui a ses propres lignes de solution les garde seules. Une lecture sur le
// quart de cercle a pour réponse modèle la valeur lue elle-même (arrondie au centième), et
// non le milieu de la case acceptée.

#include "content/feuilles/papierexercice.h"
#include "content/feuilles/questionposee.h"
#include "core/donneescommunes.h"
#include "core/exercice/soumission.h"
#include "display/zones/objettexte.h"
#include "display/zones/zoneaffichage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <regex>
#include <string>
#include <vector>

namespace {

std::vector<std::string> textesDeLaSolution(const TdonneesCommunes& d) {
    std::vector<std::string> textes;
    for (const auto& objet : d.zoneSolution->objets) {
        const auto* texte = dynamic_cast<const Ttexte*>(objet.get());
        if (texte != nullptr && texte->visible && !texte->texte.empty()) {
            textes.push_back(texte->texte);
        }
    }
    return textes;
}

// La question posée, sa solution demandée comme le corrigé la demande.
std::vector<std::string> solutionSurLeCorrige(QuestionPosee& posee) {
    TdonneesCommunes& d = posee.d();
    d.solutionDemandee = true;
    d.solutionsDemandees += 1;
    validerReponse(d);
    preparerPourLePapier(d);
    expliquerLesCasesSurPapier(d);
    return textesDeLaSolution(d);
}

TEST(SolutionsSurPapier, CasesSansSolutionExpliqueesUneAUne) {
    QuestionPosee posee(2, 1, 1);
    const std::vector<std::string> textes = solutionSurLeCorrige(posee);
    ASSERT_EQ(textes.size(), 6U);
    EXPECT_EQ(textes.front(), "3 x + 4 est la somme de 3 x et de 4.");
    EXPECT_EQ(textes.back(), "3(x + 2) + 5(x + 3) est la somme de 3(x + 2) et de 5(x + 3).");
}

TEST(SolutionsSurPapier, CasesAvecSolutionGardentLaLeur) {
    QuestionPosee posee(185, 1, 1);
    TdonneesCommunes& d = posee.d();
    d.solutionDemandee = true;
    d.solutionsDemandees += 1;
    validerReponse(d);
    preparerPourLePapier(d);
    const std::vector<std::string> avant = textesDeLaSolution(d);
    ASSERT_FALSE(avant.empty());
    EXPECT_EQ(avant.front(), "12 et 14 sont tous les deux divisibles par 2.");
    expliquerLesCasesSurPapier(d);
    EXPECT_EQ(textesDeLaSolution(d), avant);
}

TEST(SolutionsSurPapier, LectureDuQuartDeCercleDonneLaValeurLue) {
    const std::regex angle(R"(de (cos|sin|tan) (\d+)°\.)");
    for (const int index : {364, 366, 368}) {
        for (int question = 1; question <= 3; ++question) {
            QuestionPosee posee(index, question, 1);
            const TdonneesCommunes& d = posee.d();
            std::smatch m;
            std::string lu;
            for (const auto& objet : d.zoneEnonce->objets) {
                const auto* texte = dynamic_cast<const Ttexte*>(objet.get());
                if (texte != nullptr && std::regex_search(texte->texte, m, angle)) {
                    lu = m[1].str() + " " + m[2].str();
                    break;
                }
            }
            ASSERT_FALSE(lu.empty()) << index << " q" << question;
            const double x = std::stod(m[2].str()) * std::numbers::pi / 180;
            const double v = m[1] == "cos"   ? std::cos(x)
                             : m[1] == "sin" ? std::sin(x)
                                             : std::tan(x);
            const double attendu = std::round(v * 100) / 100;
            std::string modele = d.reponseAttendue[1].texte();
            std::replace(modele.begin(), modele.end(), ',', '.');
            EXPECT_NEAR(std::stod(modele), attendu, 1e-9) << lu;
            EXPECT_LE(std::abs(std::stod(modele) - d.valeurAttendue[1]), d.precision[1]) << lu;
        }
    }
}

} // namespace
