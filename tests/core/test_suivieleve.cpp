// Le suivi d'un élève branché sur le vrai déroulement d'un exercice (unité d'essai, sans
// fenêtre) : chaque réponse jugée et la série finie sont gardées, et se retrouvent après
// réouverture ; sans élève, les renvois sont vides et rien n'est écrit.

#include "core/exercice/exercice.h"
#include "core/exercice/soumission.h"
#include "core/exercice/suiviprogres.h"
#include "core/progres/baseprogres.h"
#include "core/progres/resumechapitre.h"
#include "core/progres/suivieleve.h"
#include "tests/core/soumissionessai.h"
#include "tests/core/uniteessai.h"

#include <QSqlQuery>
#include <QTemporaryDir>
#include <QVariant>

namespace {

class SuiviEleve : public SoumissionEssai {
protected:
    QString chemin() const { return dossier.filePath(QStringLiteral("progres.sqlite")); }
    // La série de trois questions (12, 13, 14) : la première fausse puis illisible puis
    // exacte, les deux autres exactes du premier coup.
    void faireLaSerie() {
        lancerExercice(d, uniteessai::serieUnChamp);
        repondre({"0"});
        reessayer(d);
        repondre({"?"});
        reessayer(d);
        repondre({"12"});
        for (const char* r : {"13", "14"}) {
            d.delaiBoutons = 0;
            BoutonSuiteClick(d);
            repondre({r});
        }
        ASSERT_FALSE(d.exerciceEnCours);
    }
    QTemporaryDir dossier;
};

TEST_F(SuiviEleve, ReponsesEtSerieGardees) {
    {
        TbaseProgres base;
        ASSERT_TRUE(base.ouvrir(chemin()));
        TsuiviEleve suivi(base, QStringLiteral("Léa"), 77);
        int seriesGardees = 0;
        suivi.serieGardee = [&] { ++seriesGardees; };
        faireLaSerie();
        EXPECT_EQ(seriesGardees, 1);
    }
    // Le suivi détruit, les renvois sont vides : une autre série n'écrit rien.
    EXPECT_FALSE(suiviProgres().questionJugee);
    faireLaSerie();

    TbaseProgres base;
    ASSERT_TRUE(base.ouvrir(chemin()));
    QSqlQuery q(base.connexion());
    ASSERT_TRUE(q.exec("SELECT question, essai, verdict, points, terminee, graine FROM questions "
                       "ORDER BY id"));
    std::vector<std::string> lignes;
    while (q.next()) {
        lignes.push_back(
            q.value(0).toString().toStdString() + " " + q.value(1).toString().toStdString() + " " +
            q.value(2).toString().toStdString() + " " + q.value(3).toString().toStdString() + " " +
            q.value(4).toString().toStdString() + " " + q.value(5).toString().toStdString());
    }
    // question, essai, verdict, points, terminée, graine : l'essai illisible n'est pas compté,
    // l'exact vient au deuxième essai compté (barème 1 : 0 point).
    EXPECT_EQ(lignes, (std::vector<std::string>{"1 1 3 0 0 77", "1 2 6 0 0 77", "1 2 1 0 1 77",
                                                "2 1 1 1 1 77", "3 1 1 1 1 77"}));
    const auto r = base.resultats(QStringLiteral("Léa"));
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].exercice, uniteessai::serieUnChamp);
    EXPECT_EQ(r[0].meilleurScore, 2);
    EXPECT_EQ(r[0].bareme, 3);
    const auto resume = resumeParChapitre(r);
    EXPECT_EQ(resume[0].exercicesFaits, 1);
    EXPECT_EQ(resume[0].pointsGagnes, 2);
    EXPECT_EQ(resume[0].pointsPossibles, 3);
    EXPECT_EQ(resume[0].exercicesDuChapitre, exercicesDuChapitre(2));
    EXPECT_GT(resume[0].exercicesDuChapitre, 10);
}

TEST_F(SuiviEleve, SolutionDemandeeGardeeSansPoint) {
    TbaseProgres base;
    ASSERT_TRUE(base.ouvrir(chemin()));
    TsuiviEleve suivi(base, QStringLiteral("Noé"), 1);
    lancerExercice(d, uniteessai::bareme3);
    for (int i = 0; i < 3; ++i) {
        repondre({"0"});
        reessayer(d);
    }
    BoutonSolutionClick(d);
    ASSERT_TRUE(d.questionTerminee);
    QSqlQuery q(base.connexion());
    ASSERT_TRUE(
        q.exec("SELECT verdict, points, terminee FROM questions ORDER BY id DESC LIMIT 1") &&
        q.next());
    EXPECT_EQ(q.value(0).toInt(), 0);
    EXPECT_EQ(q.value(1).toInt(), 0);
    EXPECT_EQ(q.value(2).toInt(), 1);
    ASSERT_TRUE(q.exec("SELECT score, bareme FROM series") && q.next());
    EXPECT_EQ(q.value(0).toInt(), 0);
    EXPECT_EQ(q.value(1).toInt(), 3);
}

// Une écriture qui échoue (la base fermée sous le suivi) : le message est signalé une fois,
// et l'exercice continue comme sans élève.
TEST_F(SuiviEleve, EchecSignaleUneFois) {
    TbaseProgres base;
    ASSERT_TRUE(base.ouvrir(chemin()));
    TsuiviEleve suivi(base, QStringLiteral("Léa"), 1);
    QStringList messages;
    suivi.erreurEcriture = [&](const QString& m) { messages << m; };
    // La table des réponses disparaît sous la connexion : la prochaine écriture échoue.
    QSqlQuery(base.connexion()).exec("DROP TABLE questions");
    faireLaSerie();
    EXPECT_EQ(messages.size(), 1);
    EXPECT_FALSE(base.ouverte());
    EXPECT_EQ(d.exercicesTraites, 1);
}

} // namespace
