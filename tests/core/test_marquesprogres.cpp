// Les marques de l'arbre des exercices et « Mes progrès » tirés d'une base réelle : une
// feuille faite porte sa meilleure note, ses ancêtres le compte de leurs exercices faits ;
// le diagramme de chaque chapitre a ses barres sur 20.

#include "core/arbres/arbreexercices.h"
#include "core/identifiants.h"
#include "core/progres/baseprogres.h"
#include "core/progres/dessinprogres.h"
#include "core/progres/marquesarbre.h"
#include "core/progres/resumechapitre.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Les deux premières feuilles de l'arbre des exercices.
std::pair<int, int> deuxFeuilles() {
    const TarbreContenu& arbre = arbreExercices();
    std::vector<int> feuilles;
    for (int i = 0; i < arbre.nombreNoeuds() && feuilles.size() < 2; ++i) {
        if (!arbre.aDesEnfants(i) && arbre.noeuds[static_cast<std::size_t>(i)].niveau > 0) {
            feuilles.push_back(i);
        }
    }
    return {feuilles.at(0), feuilles.at(1)};
}

// Pixels de la couleur donnée dans la bande [haut, haut + hauteur) de l'image.
int compter(const QImage& image, int haut, int hauteur, QRgb couleur) {
    int n = 0;
    for (int y = haut; y < haut + hauteur && y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            n += (image.pixel(x, y) & 0xFFFFFF) == (couleur & 0xFFFFFF) ? 1 : 0;
        }
    }
    return n;
}

TEST(MarquesProgres, ArbreEtDiagrammeDepuisLaBase) {
    QTemporaryDir dossier;
    const auto [premiere, seconde] = deuxFeuilles();
    {
        TbaseProgres base;
        ASSERT_TRUE(base.ouvrir(dossier.filePath("progres.sqlite")));
        ASSERT_TRUE(base.enregistrerSerie({"Léa", premiere, 1, 3, 3, {}, 0}));
        ASSERT_TRUE(base.enregistrerSerie({"Léa", premiere, 3, 3, 3, {}, 0}));
        ASSERT_TRUE(base.enregistrerSerie({"Léa", premiere, 2, 3, 3, {}, 0}));
        // Une réponse jugée sans série finie ne fait pas l'exercice.
        TquestionJugee q;
        q.eleve = "Léa";
        q.exercice = seconde;
        ASSERT_TRUE(base.enregistrerQuestion(q));
    }
    TbaseProgres base;
    ASSERT_TRUE(base.ouvrir(dossier.filePath("progres.sqlite")));
    const auto resultats = base.resultats("Léa");
    const std::vector<QString> marques = marquesArbreExercices(resultats);
    const TarbreContenu& arbre = arbreExercices();
    ASSERT_EQ(marques.size(), static_cast<std::size_t>(arbre.nombreNoeuds()));
    EXPECT_EQ(marques[static_cast<std::size_t>(premiere)], QString::fromUtf8("   ✓ 3/3"));
    EXPECT_TRUE(marques[static_cast<std::size_t>(seconde)].isEmpty());
    const int chapitre = arbre.racine(premiere);
    const int total = exercicesDuChapitre(chapitreDExercice(premiere));
    EXPECT_EQ(marques[static_cast<std::size_t>(chapitre)], QStringLiteral("   (1/%1)").arg(total));
    const int parent = arbre.noeuds[static_cast<std::size_t>(premiere)].parent;
    EXPECT_TRUE(marques[static_cast<std::size_t>(parent)].startsWith("   (1/"));
    // Un autre chapitre : rien de fait.
    const int autreChapitre = arbre.racine(arbre.nombreNoeuds() - 1);
    EXPECT_TRUE(marques[static_cast<std::size_t>(autreChapitre)].startsWith("   (0/"));

    const auto resume = resumeParChapitre(resultats);
    ASSERT_EQ(resume.size(), 14u);
    EXPECT_EQ(resume[0].exercicesFaits, 1);
    EXPECT_EQ(resume[0].pointsGagnes, 3);
    EXPECT_EQ(resume[0].pointsPossibles, 3);
    EXPECT_EQ(barresSurVingt(resume[0]),
              std::make_pair(static_cast<int>(std::lround(20.0 / total)), 20));
    EXPECT_EQ(barresSurVingt(resume[1]), std::make_pair(0, 0));

    // Le dessin : un en-tête puis un bloc par chapitre. La barre de la note (vert pâle, la
    // deuxième couleur des diagrammes) monte à 20 dans le chapitre 1 et manque au chapitre 2 ;
    // celle des exercices faits (jaune pâle) n'y est pas plus haute.
    const QImage image = dessinerMesProgres("Léa", resume);
    EXPECT_EQ(image.width(), largeurMesProgres);
    const int entete = image.height() - 14 * hauteurBlocChapitre;
    ASSERT_GT(entete, 0);
    const int jauneChapitre1 = compter(image, entete, hauteurBlocChapitre, 0xFFFF80);
    const int jauneChapitre2 =
        compter(image, entete + hauteurBlocChapitre, hauteurBlocChapitre, 0xFFFF80);
    const int vertChapitre1 = compter(image, entete, hauteurBlocChapitre, 0xE0FFE0);
    const int vertChapitre2 =
        compter(image, entete + hauteurBlocChapitre, hauteurBlocChapitre, 0xE0FFE0);
    EXPECT_GE(jauneChapitre1, jauneChapitre2);
    EXPECT_GT(vertChapitre1, vertChapitre2 + 200) << vertChapitre1 << " " << vertChapitre2;
}

} // namespace
