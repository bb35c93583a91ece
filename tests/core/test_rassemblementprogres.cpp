// L'export de l'enseignant : deux fichiers de deux ordinateurs (dont l'un donné deux fois,
// et une copie de l'autre) rassemblés en une table par élève et exercice et un résumé par
// élève et chapitre, en CSV pour un tableur français.

#include "core/arbres/arbreexercices.h"
#include "core/progres/baseprogres.h"
#include "core/progres/rassemblementprogres.h"

#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Times are built on a fixed day of the same month in local time, so the exported timestamps can
// be compared as plain text.
QDateTime jour(int j, int h) {
    return QDateTime(QDate(2026, 11, j), QTime(h, 0), Qt::LocalTime);
}

// Each (score, barème) pair becomes a finished series, stamped one hour later than the previous
// one starting at 8:00. Each judged answer is stamped 7:00 on the same day, earlier than any
// series.
void remplir(const QString& chemin, const QString& eleve, int exercice,
             std::initializer_list<std::pair<int, int>> series, int reponses, int j) {
    TbaseProgres base;
    ASSERT_TRUE(base.ouvrir(chemin)) << base.erreur().toStdString();
    int h = 8;
    for (const auto& [score, bareme] : series) {
        ASSERT_TRUE(base.enregistrerSerie({eleve, exercice, score, bareme, 3, jour(j, h++), 0}));
    }
    for (int i = 0; i < reponses; ++i) {
        TquestionJugee q;
        q.eleve = eleve;
        q.exercice = exercice;
        q.date = jour(j, 7);
        ASSERT_TRUE(base.enregistrerQuestion(q));
    }
}

// The first three bytes go back through debut when it is given, and only the bytes after them are
// decoded as UTF-8, so the caller checks the byte order mark on its own.
QString lireTexte(const QString& chemin, QByteArray* debut = nullptr) {
    QFile f(chemin);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray octets = f.readAll();
    if (debut != nullptr) {
        *debut = octets.left(3);
    }
    return QString::fromUtf8(octets.mid(3));
}

TEST(RassemblementProgres, DeuxFichiersUnDoublonUneCopie) {
    QTemporaryDir dossier;
    const QString salle = dossier.filePath("salle.sqlite");
    const QString maison = dossier.filePath("maison.sqlite");
    // Léa fait l'exercice 2 en salle (deux fois) et à la maison (une fois, meilleure note) ;
    // Noé fait l'exercice 40 (chapitre 3 ou au-delà) en salle ; « =1+1 » est un nom piégé.
    remplir(salle, "Léa", 2, {{2, 3}, {1, 3}}, 4, 2);
    // The semicolon and quotes in this name exercise CSV quoting.
    remplir(salle, "Noé; \"le grand\"", 40, {{5, 6}}, 2, 3);
    remplir(maison, "Léa", 2, {{3, 3}}, 1, 5);
    // This pupil has a judged answer but no series, so the row has blank score columns.
    remplir(maison, "=1+1", 3, {}, 1, 5);
    ASSERT_TRUE(QFile::copy(maison, dossier.filePath("copie.sqlite")));

    TrassemblementProgres r;
    QString erreur;
    // Adding the room file twice and the copy of the home file changes no count: the first pupil
    // ends up with 3 series (2 + 1) and 5 answers (4 + 1).
    for (const QString& f : {salle, maison, salle, dossier.filePath("copie.sqlite")}) {
        ASSERT_TRUE(r.ajouterFichier(f, &erreur)) << erreur.toStdString();
    }
    // A missing file is refused with an error message and is not created as a side effect.
    EXPECT_FALSE(r.ajouterFichier(dossier.filePath("absent.sqlite"), &erreur));
    EXPECT_TRUE(erreur.contains("n'existe pas"));
    EXPECT_FALSE(QFile::exists(dossier.filePath("absent.sqlite")));

    const QString sortie = dossier.filePath("classe.csv");
    ASSERT_TRUE(r.ecrire(sortie, &erreur)) << erreur.toStdString();
    QByteArray bom;
    // Rows end with CRLF, and SkipEmptyParts drops the final empty piece.
    const QStringList lignes = lireTexte(sortie, &bom).split("\r\n", Qt::SkipEmptyParts);
    EXPECT_EQ(bom, QByteArray("\xEF\xBB\xBF"));
    ASSERT_EQ(lignes.size(), 4) << lignes.join('\n').toStdString();
    EXPECT_EQ(lignes[0], "Élève;Chapitre;Exercice;Titre;Séries finies;Meilleur score;Barème;"
                         "Dernier score;Dernier barème;Réponses jugées;Dernière activité");
    const QString titre2 =
        QString::fromUtf8(arbreExercices().noeuds[2].libelle.data(),
                          static_cast<qsizetype>(arbreExercices().noeuds[2].libelle.size()));
    // Par ordre des noms : « =1+1 » (neutralisé), Léa, Noé (guillemets et point-virgule).
    EXPECT_TRUE(lignes[1].startsWith("'=1+1;1;3;")) << lignes[1].toStdString();
    // The leading apostrophe keeps a spreadsheet from reading the name as a formula. With no
    // series, the four score columns are empty, and the last activity is the 7:00 answer.
    EXPECT_TRUE(lignes[1].endsWith(";0;;;;;1;2026-11-05 07:00")) << lignes[1].toStdString();
    // The best and the last score both come from the home file's 3/3 series, which is the latest.
    // The last activity is its 8:00 time, later than the answers.
    EXPECT_EQ(lignes[2], "Léa;1;2;" + titre2 + ";3;3;3;3;3;5;2026-11-05 08:00");
    // The field is wrapped in double quotes, and each inner quote is doubled.
    EXPECT_TRUE(lignes[3].startsWith("\"Noé; \"\"le grand\"\"\";")) << lignes[3].toStdString();
    EXPECT_TRUE(lignes[3].endsWith(";1;5;6;5;6;2;2026-11-03 08:00")) << lignes[3].toStdString();

    const QStringList resume =
        lireTexte(TrassemblementProgres::cheminResume(sortie)).split("\r\n", Qt::SkipEmptyParts);
    // cheminResume inserts -resume before the .csv extension.
    EXPECT_EQ(TrassemblementProgres::cheminResume(sortie), dossier.filePath("classe-resume.csv"));
    // The summary has a header and only two pupil rows: the pupil with no finished series gets no
    // row.
    ASSERT_EQ(resume.size(), 3) << resume.join('\n').toStdString();
    EXPECT_EQ(resume[0], "Élève;Chapitre;Titre du chapitre;Exercices faits;Exercices du chapitre;"
                         "Points gagnés;Points possibles;Dernière activité");
    EXPECT_TRUE(resume[1].startsWith("Léa;1;")) << resume[1].toStdString();
    // The points count the best score once, 3 out of 3, not the sum of every series.
    EXPECT_TRUE(resume[1].endsWith(";3;3;2026-11-05 08:00")) << resume[1].toStdString();
    EXPECT_TRUE(resume[2].startsWith("\"Noé; \"\"le grand\"\"\";")) << resume[2].toStdString();
    EXPECT_TRUE(resume[2].endsWith(";5;6;2026-11-03 08:00")) << resume[2].toStdString();
}

} // namespace
