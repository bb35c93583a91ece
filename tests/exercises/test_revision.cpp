// Les exercices de révision que plusieurs chapitres partagent, joués sans fenêtre : le
// correcteur des points à placer de 200 et 247 sur des figures mises dans des états choisis,
// la liste ordonnée de 201 lue sur le graphique, les nombres décimaux de 202, et les
// indices qui écrivent la remarque des exercices de plusieurs chapitres. Les réponses modèles
// de toutes les questions sont vérifiées par « calvane-banc parcours --chapitre 5 » et 6.

#include "analysis/jugement/verdict.h"
#include "analysis/nombres/hasard.h"
#include "core/controles/bouton.h"
#include "display/figures/figures.h"
#include "display/tableaux/objettableau.h"
#include "tests/exercises/exercicesessai.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr const char* remarqueMultiChapitre =
    "Remarque : cet exercice est accessible à partir de plusieurs chapitres.";

class Revision : public ExercicesEssai {
protected:
    // Le tableau de valeurs tel que l'énoncé le montre : (x, y) de chaque colonne. La ligne
    // des y d'un tableau à compléter est lue vide (0).
    std::vector<std::pair<double, double>> colonnesDuTableau() {
        auto* t = dynamic_cast<Ttableau*>(d.zoneEnonce->objet(indiceObjet(*d.zoneEnonce, "t1")));
        std::vector<std::pair<double, double>> colonnes;
        if (t == nullptr) {
            return colonnes;
        }
        for (int j = 2; j <= t->nbColonnes; ++j) {
            const std::string y = t->cellule(2, j)->texteCellule;
            colonnes.emplace_back(std::stod(t->cellule(1, j)->texteCellule),
                                  y.empty() ? 0 : std::stod(y));
        }
        return colonnes;
    }

    bool solutionContient(const std::string& texte) const {
        const std::vector<std::string> t = textes(*d.zoneSolution);
        return std::find(t.begin(), t.end(), texte) != t.end();
    }
};

// ---- 200 et 247 : placer les points du tableau ----

// Chaque point Ak sur la colonne de rang donné (de 1 à 9) ; les autres points restent à
// leur départ.
struct CasRepresentation {
    const char* nom;
    int index;
    // colonneDuPoint[k] : la colonne du tableau où va le point A(k + 1), 0 : il ne bouge pas.
    std::vector<int> colonneDuPoint;
    // Décalage vertical du point A1 une fois placé.
    double decalageA1;
    // 0 : exact ; sinon la colonne annoncée non représentée.
    int colonneNonRepresentee;
};

class Representation : public Revision, public testing::WithParamInterface<CasRepresentation> {};

TEST_P(Representation, ColonneNonRepresentee) {
    const CasRepresentation& c = GetParam();
    nombres::initialiserHasard(7);
    lancer(c.index);
    const auto colonnes = colonnesDuTableau();
    ASSERT_EQ(colonnes.size(), 9u);
    for (std::size_t k = 0; k < c.colonneDuPoint.size(); ++k) {
        if (c.colonneDuPoint[k] > 0) {
            const auto& [x, y] = colonnes[static_cast<std::size_t>(c.colonneDuPoint[k] - 1)];
            placerPoint(*d.zoneFigure, "A" + std::to_string(k + 1), x,
                        y + (k == 0 ? c.decalageA1 : 0));
        }
    }
    validerReponse(d);
    if (c.colonneNonRepresentee == 0) {
        EXPECT_EQ(d.codeVerdict, Tverdict::exact);
        EXPECT_EQ(d.points, 3);
        return;
    }
    EXPECT_EQ(d.codeVerdict, Tverdict::faux);
    EXPECT_EQ(d.essai, 2);
    EXPECT_TRUE(solutionContient("La colonne " + std::to_string(c.colonneNonRepresentee) +
                                 " du tableau n'est pas représentée."));
}

INSTANTIATE_TEST_SUITE_P(
    Tableaux, Representation,
    testing::Values(
        CasRepresentation{"tousPlaces", 200, {1, 2, 3, 4, 5, 6, 7, 8, 9}, 0, 0},
        // Le contrôle accepte n'importe quel point sur n'importe quelle colonne.
        CasRepresentation{"pointsPermutes", 247, {9, 8, 7, 6, 5, 4, 3, 2, 1}, 0, 0},
        CasRepresentation{"premierADemiUnite", 200, {1, 2, 3, 4, 5, 6, 7, 8, 9}, 0.5, 1},
        CasRepresentation{"cinquiemeOublie", 200, {1, 2, 3, 4, 0, 6, 7, 8, 9}, 0, 5},
        CasRepresentation{"dernierOublie", 247, {1, 2, 3, 4, 5, 6, 7, 8, 0}, 0, 9},
        // Deux points sur la colonne 3 : la colonne 7 reste sans point.
        CasRepresentation{"deuxSurUneMemePlace", 200, {1, 2, 3, 4, 5, 6, 3, 8, 9}, 0, 7},
        CasRepresentation{"aucunDeplace", 247, {}, 0, 1}),
    [](const testing::TestParamInfo<CasRepresentation>& info) {
        return std::string(info.param.nom);
    });

// La solution n'est offerte qu'au troisième essai faux ; demandée, elle met chaque point
// sur sa colonne, sans point.
TEST_F(Revision, RepresentationSolutionAuTroisiemeEssai) {
    lancer(200);
    for (int essai = 1; essai <= 3; ++essai) {
        validerReponse(d);
        EXPECT_EQ(d.BoutonSolution->visible, essai == 3) << "essai " << essai;
        BoutonReessayerClick(d);
    }
    validerReponse(d);
    BoutonSolutionClick(d);
    EXPECT_TRUE(d.questionTerminee);
    EXPECT_EQ(d.points, 0);
    const auto colonnes = colonnesDuTableau();
    for (std::size_t k = 0; k < colonnes.size(); ++k) {
        const std::string nom = "A" + std::to_string(k + 1);
        EXPECT_DOUBLE_EQ(abscisseObjet(*d.zoneFigure, nom), colonnes[k].first) << nom;
        EXPECT_DOUBLE_EQ(ordonneeObjet(*d.zoneFigure, nom), colonnes[k].second) << nom;
    }
}

// ---- 201 et 248 : lire les ordonnées sur le graphique ----

// Les ordonnées lues sur les points de la figure, dans l'ordre des abscisses du tableau.
class Lecture : public Revision {
protected:
    std::vector<std::string> ordonneesLues() {
        std::vector<std::string> y;
        for (const auto& [x, vide] : colonnesDuTableau()) {
            EXPECT_EQ(vide, 0) << "la ligne des y doit être vide";
            for (int k = 1; k <= 9; ++k) {
                const std::string nom = "A" + std::to_string(k);
                if (abscisseObjet(*d.zoneFigure, nom) == x) {
                    y.push_back(
                        std::to_string(static_cast<int>(ordonneeObjet(*d.zoneFigure, nom))));
                }
            }
        }
        return y;
    }

    static std::string liste(const std::vector<std::string>& valeurs) {
        std::string texte;
        for (const std::string& v : valeurs) {
            texte.append(texte.empty() ? "" : ";").append(v);
        }
        return texte;
    }
};

TEST_F(Lecture, NeufValeursDansLOrdreExactes) {
    nombres::initialiserHasard(3);
    lancer(201);
    const std::vector<std::string> y = ordonneesLues();
    ASSERT_EQ(y.size(), 9u);
    repondre({liste(y).c_str()});
    EXPECT_EQ(d.codeVerdict, Tverdict::exact);
    EXPECT_EQ(d.points, 3);
}

TEST_F(Lecture, QuatriemeValeurFausseNommee) {
    nombres::initialiserHasard(3);
    lancer(248);
    std::vector<std::string> y = ordonneesLues();
    ASSERT_EQ(y.size(), 9u);
    y[3] = std::to_string(std::stoi(y[3]) + 1);
    repondre({liste(y).c_str()});
    EXPECT_EQ(d.codeVerdict, Tverdict::faux);
    EXPECT_TRUE(solutionContient("La valeur numéro 4 de la réponse est fausse."));
}

// ---- 202 : la valeur est jugée, pas son écriture ----

struct CasHausse {
    const char* nom;
    const char* reponse;
    Tverdict verdict;
};

class Hausse : public Revision, public testing::WithParamInterface<CasHausse> {};

TEST_P(Hausse, PremiereQuestion) {
    lancer(202);
    repondre({GetParam().reponse});
    EXPECT_EQ(d.codeVerdict, GetParam().verdict) << GetParam().reponse;
}

INSTANTIATE_TEST_SUITE_P(
    Pourcentages, Hausse,
    testing::Values(CasHausse{"decimal", "169,5", Tverdict::exact},
                    CasHausse{"zeroDeFin", "169,50", Tverdict::exact},
                    // L'augmentation seule, ou un nombre qui n'est pas écrit en décimal.
                    CasHausse{"augmentationSeule", "19,5", Tverdict::faux},
                    CasHausse{"fraction", "339/2", Tverdict::illisible}),
    [](const testing::TestParamInfo<CasHausse>& info) { return std::string(info.param.nom); });

// ---- La remarque des exercices accessibles depuis plusieurs chapitres ----

class RemarqueMultiChapitre : public Revision,
                              public testing::WithParamInterface<std::pair<int, bool>> {};

TEST_P(RemarqueMultiChapitre, SeulementPourLesIndicesPartages) {
    lancer(GetParam().first);
    EXPECT_EQ(solutionContient(remarqueMultiChapitre), GetParam().second);
}

INSTANTIATE_TEST_SUITE_P(Indices, RemarqueMultiChapitre,
                         testing::Values(std::pair{70, true}, std::pair{244, true},
                                         std::pair{200, true}, std::pair{247, true},
                                         std::pair{201, true}, std::pair{248, true},
                                         std::pair{202, false}, std::pair{203, false}),
                         [](const testing::TestParamInfo<std::pair<int, bool>>& info) {
                             return "indice" + std::to_string(info.param.first);
                         });

} // namespace
