// Le chapitre 8 joué sans fenêtre : le tirage de la série statistique et sa médiane, la
// solution préparée de 315, les tirages de 337 et 338 contre leur énoncé, les diagrammes
// tracés à la souris (barres et secteurs) et leurs messages, les formules de tableur.
// Les réponses modèles de toutes les questions sont vérifiées par
// « calvane-banc parcours --chapitre 8 », les attendus par verifier_statistiques.py.

#include "analysis/jugement/verdict.h"
#include "analysis/nombres/hasard.h"
#include "core/donneescommunes.h"
#include "display/tableaux/objetdiagramme.h"
#include "display/tableaux/objettableau.h"
#include "exercises/ch08/seriestatistique.h"
#include "exercises/commun/diagrammeatracer.h"
#include "tests/exercises/exercicesessai.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace exo5ch08;

// ---- Tirage de la série ----

struct CasTirage {
    int n;
    int mode;
    int valeursAttendues;
    std::set<int> totauxPermis; // vide : le total est mode (0 s'il est négatif)
};

TEST(SerieStatistique, EffectifsDeSommeNEtBornes) {
    const std::vector<CasTirage> cas = {
        {4, 0, 4, {20, 25, 40, 50, 125, 200, 250, 500}},
        {6, 1, 6, {20, 24, 30, 36, 45, 60, 90, 180}},
        {8, 73, 8, {}},
        {5, 2, 5, {}},
        {2, 60, 4, {}},  // trop peu de valeurs : ramené à 4
        {11, 60, 8, {}}, // trop de valeurs : ramené à 8
        {6, -5, 6, {}},  // total négatif : série vide
    };
    for (const CasTirage& c : cas) {
        for (std::uint64_t graine = 1; graine <= 200; ++graine) {
            nombres::initialiserHasard(graine);
            Tserie s;
            serieStatistique(s, c.n, c.mode);
            const std::string ou = "n " + std::to_string(c.n) + " mode " + std::to_string(c.mode) +
                                   " graine " + std::to_string(graine);
            ASSERT_EQ(s.nombreValeurs, c.valeursAttendues) << ou;
            if (c.totauxPermis.empty()) {
                EXPECT_EQ(s.effectifTotal, std::max(c.mode, 0)) << ou;
            } else {
                EXPECT_TRUE(c.totauxPermis.contains(s.effectifTotal)) << ou;
            }
            int somme = 0;
            for (int i = 1; i <= s.nombreValeurs; ++i) {
                EXPECT_GE(s.effectifs[i], 0) << ou;
                EXPECT_LE(s.effectifs[i], s.effectifTotal) << ou;
                EXPECT_EQ(s.valeurs[i], i) << ou;
                EXPECT_GT(s.poids[i], 0) << ou;
                somme += s.effectifs[i];
            }
            EXPECT_EQ(somme, s.effectifTotal) << ou;
        }
    }
}

// ---- Médiane ----

struct CasMediane {
    const char* nom;
    std::vector<int> effectifs;
    double debut;
    std::optional<double> mediane;
};

Tserie serieDe(const std::vector<int>& effectifs, double debut) {
    Tserie s;
    s.nombreValeurs = static_cast<int>(effectifs.size());
    for (int i = 1; i <= s.nombreValeurs; ++i) {
        s.effectifs[i] = effectifs[static_cast<std::size_t>(i - 1)];
        s.effectifTotal += s.effectifs[i];
    }
    valeursSerie(s, 1, debut);
    return s;
}

TEST(MedianeSerie, TableDeCas) {
    const std::vector<CasMediane> cas = {
        {"N impair : la valeur du milieu", {2, 3, 4, 2}, 7, 9},
        {"2c > N : la valeur", {3, 5, 4, 2}, 9, 10},
        {"2c = N : moyenne de 10 et 11", {2, 3, 5, 10, 12, 8}, 7, 10.5},
        {"2c = N et valeur suivante d'effectif nul : moyenne de 10 et 12",
         {2, 3, 5, 10, 0, 20},
         7,
         11},
        {"une seule valeur", {0, 7, 0, 0}, 1, 2},
        {"série vide : pas de médiane", {0, 0, 0, 0}, 1, std::nullopt},
    };
    for (const CasMediane& c : cas) {
        const Tserie s = serieDe(c.effectifs, c.debut);
        EXPECT_EQ(medianeSerie(s), c.mediane) << c.nom;
    }
}

TEST(MedianeSerie, TextesDesEffectifs) {
    const Tserie s = serieDe({4, 9, 12, 8}, 1);
    EXPECT_EQ(texteEffectifs(s), "4\\9\\12\\8");
    EXPECT_EQ(texteEffectifsCumules(s), "4\\13\\25\\33");
    EXPECT_EQ(listeEffectifsCumules(s), "4;13;25;33");
    EXPECT_EQ(listeEffectifsCumulesDecroissants(s), "33;29;20;8");
    EXPECT_EQ(valeurDeRang(s, 0), std::nullopt);
    EXPECT_EQ(valeurDeRang(s, 34), std::nullopt);
    EXPECT_EQ(valeurDeRang(s, 13), 2);
}

// ---- Exercices joués ----

class ExercicesCh08 : public ExercicesEssai {
protected:
    const Ttableau* tableauEnonce() const {
        for (const auto& objet : d.zoneEnonce->objets) {
            if (const auto* t = dynamic_cast<const Ttableau*>(objet.get())) {
                return t;
            }
        }
        return nullptr;
    }

    Tdiagramme* diagrammeFigure() const {
        return dynamic_cast<Tdiagramme*>(d.zoneFigure->objet(d.zoneFigure->indexDiagramme));
    }

    std::vector<std::string> solution() const {
        std::vector<std::string> t;
        for (const TexteLigne& l : textesSolution()) {
            t.push_back(l.texte);
        }
        return t;
    }
};

// 315 : la solution préparée joint les six effectifs par « + » dans l'ordre des valeurs, et
// le tableau les montre dans le même ordre.
TEST_F(ExercicesCh08, EffectifTotalSolutionPreparee) {
    for (std::uint64_t graine = 1; graine <= 20; ++graine) {
        nombres::initialiserHasard(graine);
        lancer(315);
        const Tserie& s = d.serie;
        std::string somme;
        for (int i = 1; i <= 6; ++i) {
            somme += (i > 1 ? " + " : "") + std::to_string(s.effectifs[i]);
            EXPECT_EQ(tableauEnonce()->cellules[1][static_cast<std::size_t>(i)].texteCellule,
                      std::to_string(s.effectifs[i]));
        }
        const std::string n = std::to_string(s.effectifTotal);
        EXPECT_EQ(d.texte1, somme + " = " + n + ". L'effectif total est " + n + ".");
        EXPECT_GE(s.effectifTotal, 50);
        EXPECT_LE(s.effectifTotal, 149);
        repondre({n.c_str()});
        EXPECT_EQ(d.codeVerdict, Tverdict::exact);
    }
}

// 337 et 338 : sur beaucoup de graines, la médiane de la série montrée est l'une des médianes
// visées, et c'est elle qu'on attend ; la ligne des effectifs cumulés est juste.
TEST_F(ExercicesCh08, MedianesTireesContreLeurTableau) {
    for (const int index : {337, 338}) {
        std::set<double> vues;
        for (std::uint64_t graine = 1; graine <= 60; ++graine) {
            nombres::initialiserHasard(graine);
            lancer(index);
            const Ttableau* t = tableauEnonce();
            ASSERT_NE(t, nullptr);
            std::vector<int> effectifs;
            for (int j = 2; j <= 9; ++j) {
                effectifs.push_back(
                    std::stoi(t->cellules[1][static_cast<std::size_t>(j - 1)].texteCellule));
                EXPECT_EQ(t->cellules[0][static_cast<std::size_t>(j - 1)].texteCellule,
                          std::to_string(j + 5));
            }
            const Tserie s = serieDe(effectifs, 7);
            const std::string ou = std::to_string(index) + " graine " + std::to_string(graine);
            ASSERT_GE(s.effectifTotal, 50) << ou;
            ASSERT_LE(s.effectifTotal, 99) << ou;
            const double m = medianeSerie(s).value_or(-1);
            EXPECT_TRUE(m == 10 || m == 11 || m == 10.5) << ou;
            vues.insert(m);
            EXPECT_EQ(d.valeurAttendue[d.nombreChamps], m) << ou;
            if (index == 337) {
                int c = 0;
                for (int j = 2; j <= 9; ++j) {
                    c += effectifs[static_cast<std::size_t>(j - 2)];
                    EXPECT_EQ(t->cellules[2][static_cast<std::size_t>(j - 1)].texteCellule,
                              std::to_string(c))
                        << ou;
                }
            } else {
                EXPECT_EQ(d.valeurAttendue[1], s.effectifTotal) << ou;
            }
        }
        EXPECT_EQ(vues.size(), 3U) << index << " : les trois médianes visées sont tirées";
    }
}

// Diagramme en barres : une barre tirée bien au-dessus de la zone s'arrête à 20 et le
// message dit qu'elle est trop grande ; tirée loin en dessous, à 0 (trop petite).
TEST_F(ExercicesCh08, BarresTireesHorsDeLaFigure) {
    lancer(327);
    Tdiagramme* g = diagrammeFigure();
    ASSERT_NE(g, nullptr);
    g->calculerGeometrie(d.zoneFigure->boite->largeur, d.zoneFigure->boite->hauteur);
    const int x = static_cast<int>(g->xBarre[0]);
    sourisZone(*d.zoneFigure, x, static_cast<int>(g->yBarre[0]), 1);
    sourisZone(*d.zoneFigure, x, -5000, 3);
    sourisZone(*d.zoneFigure, x, -5000, 2);
    EXPECT_EQ(g->valeurs[0], 20);
    validerReponse(d);
    EXPECT_EQ(d.codeVerdict, Tverdict::faux);
    EXPECT_EQ(solution().back(), "La barre pour la catégorie \" < 30 min \" est trop grande.");

    lancer(327);
    g = diagrammeFigure();
    placerValeursAttendues(d);
    g->calculerGeometrie(d.zoneFigure->boite->largeur, d.zoneFigure->boite->hauteur);
    const int x2 = static_cast<int>(g->xBarre[1]);
    sourisZone(*d.zoneFigure, x2, static_cast<int>(g->yBarre[1]), 1);
    sourisZone(*d.zoneFigure, x2, 5000, 2);
    EXPECT_EQ(g->valeurs[1], 0);
    validerReponse(d);
    EXPECT_EQ(solution().back(), "La barre pour la catégorie \" 30 à 45 min \" est trop petite.");
}

// Diagramme circulaire : les angles attendus sont exacts et figent le diagramme ; un degré
// de trop au premier secteur est refusé avec son message ; la solution demandée montre le
// diagramme juste.
TEST_F(ExercicesCh08, SecteursJugesEtSolution) {
    lancer(329);
    Tdiagramme* g = diagrammeFigure();
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->typeDiagramme, Tdiagramme::secteurs);
    placerValeursFausses(d);
    validerReponse(d);
    EXPECT_EQ(d.codeVerdict, Tverdict::faux);
    EXPECT_EQ(solution().back(), "Le secteur pour la catégorie \" A \" est trop grand.");
    placerValeursAttendues(d);
    validerReponse(d);
    EXPECT_EQ(d.codeVerdict, Tverdict::exact);
    EXPECT_TRUE(g->fige);

    lancer(329, 2);
    g = diagrammeFigure();
    d.solutionDemandee = true;
    validerReponse(d);
    EXPECT_EQ((std::vector<int>{g->valeurs[0], g->valeurs[1], g->valeurs[2], g->valeurs[3]}),
              (std::vector<int>{108, 72, 144, 36}));
}

// Réponse fausse d'un diagramme en barres : une unité de plus à la première barre, une de
// moins quand elle est déjà en haut (20) ; sans diagramme, rien.
TEST_F(ExercicesCh08, BarresFaussesRestentDansLaFigure) {
    lancer(327);
    Tdiagramme* g = diagrammeFigure();
    ASSERT_NE(g, nullptr);
    placerValeursFausses(d);
    EXPECT_EQ(g->valeurs[0], 17);
    d.zoneFigure->entiers[1] = 20;
    placerValeursFausses(d);
    EXPECT_EQ(g->valeurs[0], 19);
    lancer(331);
    placerValeursAttendues(d);
    placerValeursFausses(d);
    EXPECT_EQ(d.zoneFigure->indexDiagramme, 0);
}

// Formules de tableur : la formule juste (en minuscules et avec des blancs aussi), une autre
// plage, une formule sans « = » ou sans la fonction demandée.
struct CasFormule {
    int index;
    int question;
    const char* reponse;
    Tverdict verdict;
};

TEST_F(ExercicesCh08, FormulesDeTableur) {
    const std::vector<CasFormule> cas = {
        {331, 1, "=SOMME(B2:G2)", Tverdict::exact},
        {331, 1, "= somme( b2 : g2 )", Tverdict::exact},
        {331, 1, "=SOMME(B1:G1)", Tverdict::faux},
        {331, 1, "SOMME(B2:G2)", Tverdict::illisible},
        {331, 1, "=MAX(B2:G2)", Tverdict::illisible},
        {332, 1, "=E2+D3", Tverdict::exact},
        {332, 1, "=D3+D2", Tverdict::faux},
        {333, 1, "=C3-C2", Tverdict::exact},
        {333, 1, "=C2-C3", Tverdict::faux},
        {334, 2, "=F2*F1", Tverdict::exact},
        {334, 4, "=J3/J2", Tverdict::exact},
        {334, 4, "=J2/J3", Tverdict::faux},
        {339, 1, "=MEDIANE(B1:J1)", Tverdict::exact},
        {339, 1, "=MEDIANE(B1:J1", Tverdict::illisible},
        {339, 1, "=MEDIANE(B1;J1)", Tverdict::illisible},
    };
    for (const CasFormule& c : cas) {
        lancer(c.index, c.question);
        repondre({c.reponse});
        EXPECT_EQ(d.codeVerdict, c.verdict) << c.index << " « " << c.reponse << " »";
    }
    lancer(342);
    repondre({"=MIN(B1:H1)", "=MAX(B1:H1)", "=D2-B2"});
    EXPECT_EQ(d.codeVerdict, Tverdict::exact);
}

} // namespace
