// Chaque champ de chaque question du catalogue reçoit des réponses absurdes : vide, lettres,
// parenthèses ouvertes, nombre démesuré, octets qui ne sont pas de l'UTF-8… Une réponse vide
// obligatoire n'est pas jugée ; toute autre reçoit un verdict 1, 3, 6 ou 9, avec un message
// pour 6 et 9, et la question reste jouable : jamais d'arrêt du programme.

#include "analysis/jugement/verdict.h"
#include "analysis/nombres/hasard.h"
#include "core/arbres/arbreexercices.h"
#include "core/controles/champsaisie.h"
#include "exercises/commun/registre.h"
#include "tests/exercises/exercicesessai.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const std::vector<std::string>& entrees() {
    static const std::vector<std::string> toutes{
        "",
        "abc",
        "((((2",
        "2))",
        "9999999999999999999999999999999999999999",
        "1e308*1e308",
        "\xff\xfe\x80",
        std::string("1\0002", 3),
        std::string(120, '('),
        ";;;",
        "x<=<=3",
        "pas de",
        "-",
        "2/0",
        "rac(-4)",
        "%",
    };
    return toutes;
}

class EntreesHostiles : public ExercicesEssai {};

TEST_F(EntreesHostiles, ChaqueChampDuCatalogue) {
    const TarbreContenu& arbre = arbreExercices();
    int champsEssayes = 0;
    for (int index = 0; index < arbre.nombreNoeuds(); ++index) {
        if (arbre.aDesEnfants(index) || exerciceInscrit(index) == nullptr) {
            continue;
        }
        nombres::initialiserHasard(7);
        lancer(index);
        const int questions = d.nombreQuestions;
        for (int q = 1; q <= questions; ++q) {
            if (q > 1) {
                nombres::initialiserHasard(7 + q);
                lancer(index, q);
            }
            const int champs = d.nombreChamps;
            for (int k = 1; k <= champs; ++k) {
                for (const std::string& entree : entrees()) {
                    nombres::initialiserHasard(7 + q);
                    lancer(index, q);
                    for (int j = 1; j <= champs; ++j) {
                        champReponse(d, j)->texte = j == k ? entree : "1";
                    }
                    validerReponse(d);
                    const std::string ou = "exercice " + std::to_string(index) + ", question " +
                                           std::to_string(q) + ", champ " + std::to_string(k);
                    const Tverdict v = d.codeVerdict;
                    if (v == Tverdict::aucun) {
                        // Seule une réponse vide obligatoire n'est pas jugée.
                        EXPECT_TRUE(entree.empty() || d.reponseDonnee[k].empty()) << ou;
                        EXPECT_FALSE(d.questionTerminee) << ou;
                        continue;
                    }
                    EXPECT_TRUE(v == Tverdict::exact || v == Tverdict::faux ||
                                v == Tverdict::illisible || v == Tverdict::malEcrit)
                        << ou;
                    if (v == Tverdict::illisible || v == Tverdict::malEcrit) {
                        EXPECT_FALSE(textesSolution().empty()) << ou << " : refus sans message";
                    }
                    ++champsEssayes;
                }
            }
        }
    }
    EXPECT_GT(champsEssayes, 0);
}

} // namespace
