// La base des progrès sur de vrais fichiers, dans un dossier temporaire : ce qui est gardé se
// retrouve après réouverture ; un fichier illisible est mis de côté sans être écrasé ; un
// schéma plus récent et un dossier sans droit d'écriture laissent le fichier intact ; deux
// écrivains à la fois ne perdent rien ; un écrivain tué au milieu laisse une base lisible qui
// garde sa dernière question finie ; les noms hostiles sont refusés ou gardés tels quels.

#include "core/progres/baseprogres.h"
#include "core/progres/nomeleve.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QVariant>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

QByteArray lire(const QString& chemin) {
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void ecrire(const QString& chemin, const QByteArray& octets) {
    QFile f(chemin);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(octets);
}

TquestionJugee question(const QString& eleve, int exercice, int numero, int essai, int verdict,
                        int points, bool terminee) {
    TquestionJugee q;
    q.eleve = eleve;
    q.exercice = exercice;
    q.question = numero;
    q.graine = 0xFEDCBA9876543210ULL; // au-delà des entiers signés de SQLite
    q.essai = essai;
    q.verdict = verdict;
    q.points = points;
    q.bareme = 2;
    q.terminee = terminee;
    q.dureeMs = 1234;
    return q;
}

// Valeur d'une requête d'une seule case, par une connexion à part.
QVariant valeur(const QString& chemin, const QString& sql) {
    QVariant v;
    {
        QSqlDatabase db =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("examen"));
        db.setDatabaseName(chemin);
        if (db.open()) {
            QSqlQuery q(db);
            if (q.exec(sql) && q.next()) {
                v = q.value(0);
            }
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("examen"));
    return v;
}

class BaseProgres : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dossier.isValid()); }
    QString chemin() const { return dossier.filePath(QStringLiteral("progres.sqlite")); }
    QTemporaryDir dossier;
};

TEST_F(BaseProgres, SerieRetrouveeApresReouverture) {
    {
        TbaseProgres base;
        ASSERT_TRUE(base.ouvrir(chemin())) << base.erreur().toStdString();
        EXPECT_TRUE(base.eleves().isEmpty());
        ASSERT_TRUE(base.enregistrerQuestion(question("Léa", 2, 1, 1, 3, 0, false)));
        ASSERT_TRUE(base.enregistrerQuestion(question("Léa", 2, 1, 2, 1, 0, true)));
        ASSERT_TRUE(base.enregistrerQuestion(question("Léa", 2, 2, 1, 1, 2, true)));
        TserieFinie s{"Léa", 2, 2, 4, 2, {}, 5000};
        ASSERT_TRUE(base.enregistrerSerie(s));
        s.score = 3;
        ASSERT_TRUE(base.enregistrerSerie(s));
        s.score = 1;
        ASSERT_TRUE(base.enregistrerSerie(s));
        ASSERT_TRUE(base.enregistrerSerie({"Léa", 30, 1, 1, 1, {}, 10}));
    }
    TbaseProgres base;
    ASSERT_TRUE(base.ouvrir(chemin())) << base.erreur().toStdString();
    EXPECT_EQ(base.eleves(), QStringList{"Léa"});
    EXPECT_EQ(base.nombreQuestions(QStringLiteral("Léa")), 3);
    const auto r = base.resultats(QStringLiteral("Léa"));
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0].exercice, 2);
    EXPECT_EQ(r[0].fois, 3);
    EXPECT_EQ(r[0].meilleurScore, 3); // la meilleure note, pas la dernière
    EXPECT_EQ(r[0].bareme, 4);
    EXPECT_TRUE(r[0].derniere.isValid());
    EXPECT_EQ(r[1].exercice, 30);
    EXPECT_FALSE(base.identifiant().isEmpty());
    base.fermer();
    // Ce qui est écrit, tel quel : essai, verdict, graine, durée ; schéma versionné, WAL.
    EXPECT_EQ(valeur(chemin(), "SELECT essai || '/' || verdict || '/' || terminee FROM questions "
                               "WHERE id = 1")
                  .toString(),
              "1/3/0");
    EXPECT_EQ(static_cast<quint64>(valeur(chemin(), "SELECT graine FROM questions").toLongLong()),
              0xFEDCBA9876543210ULL);
    EXPECT_EQ(valeur(chemin(), "SELECT duree FROM questions").toInt(), 1234);
    EXPECT_EQ(valeur(chemin(), "PRAGMA user_version").toInt(), TbaseProgres::versionSchema);
    EXPECT_EQ(valeur(chemin(), "PRAGMA journal_mode").toString(), "wal");
}

TEST_F(BaseProgres, EleveEffaceAvecSesResultats) {
    TbaseProgres base;
    ASSERT_TRUE(base.ouvrir(chemin()));
    ASSERT_TRUE(base.enregistrerQuestion(question("Léa", 2, 1, 1, 1, 2, true)));
    ASSERT_TRUE(base.enregistrerSerie({"Léa", 2, 2, 2, 1, {}, 0}));
    ASSERT_TRUE(base.enregistrerQuestion(question("Noé", 2, 1, 1, 1, 2, true)));
    EXPECT_TRUE(base.supprimerEleve(QStringLiteral("Léa")));
    EXPECT_EQ(base.eleves(), QStringList{"Noé"});
    EXPECT_EQ(base.nombreQuestions(), 1);
    EXPECT_TRUE(base.resultats(QStringLiteral("Léa")).empty());
    // Un élève effacé puis revenu repart de rien.
    ASSERT_TRUE(base.enregistrerQuestion(question("Léa", 2, 1, 1, 1, 2, true)));
    EXPECT_EQ(base.nombreQuestions(QStringLiteral("Léa")), 1);
}

// Un fichier qui n'est pas une base lisible : message, fichier mis de côté avec ses octets,
// jamais écrasé, et rien de gardé pendant la séance.
struct CasIllisible {
    const char* nom;
    bool pagesEcrasees; // une vraie base dont les pages après la première sont écrasées
};

class FichierIllisible : public BaseProgres, public testing::WithParamInterface<CasIllisible> {};

TEST_P(FichierIllisible, MisDeCoteJamaisEcrase) {
    if (GetParam().pagesEcrasees) {
        {
            TbaseProgres base;
            ASSERT_TRUE(base.ouvrir(chemin()));
            for (int i = 1; i <= 400; ++i) {
                ASSERT_TRUE(base.enregistrerQuestion(question("Léa", 2, i, 1, 1, 2, true)));
            }
            QSqlQuery(base.connexion()).exec("PRAGMA wal_checkpoint(TRUNCATE)");
        }
        QByteArray octets = lire(chemin());
        ASSERT_GT(octets.size(), 8192);
        // L'en-tête reste, les pages de l'arbre sont écrasées de zéros.
        octets.replace(4096, octets.size() - 4096, QByteArray(octets.size() - 4096, '\x5A'));
        ecrire(chemin(), octets);
    } else {
        ecrire(chemin(), QByteArray("Ceci n'est pas une base de progrès.\n").repeated(200));
    }
    const QByteArray avant = lire(chemin());
    // Un fichier au nom de mise de côté existe déjà : il ne doit pas être écrasé.
    TbaseProgres premiere;
    EXPECT_FALSE(premiere.ouvrir(chemin()));
    EXPECT_FALSE(premiere.ouverte());
    EXPECT_TRUE(premiere.erreur().contains("illisible")) << premiere.erreur().toStdString();
    EXPECT_TRUE(premiere.erreur().contains("ne seront pas gardés"));
    ASSERT_FALSE(premiere.fichierMisDeCote().isEmpty());
    EXPECT_EQ(lire(premiere.fichierMisDeCote()), avant);
    EXPECT_FALSE(QFile::exists(chemin()));
    EXPECT_FALSE(premiere.enregistrerQuestion(question("Léa", 2, 1, 1, 1, 2, true)));

    // Le même accident à la même seconde : un autre nom, le premier fichier mis de côté garde
    // ses octets.
    ecrire(chemin(), avant);
    TbaseProgres seconde;
    EXPECT_FALSE(seconde.ouvrir(chemin()));
    ASSERT_FALSE(seconde.fichierMisDeCote().isEmpty());
    EXPECT_NE(seconde.fichierMisDeCote(), premiere.fichierMisDeCote());
    EXPECT_EQ(lire(premiere.fichierMisDeCote()), avant);
    EXPECT_EQ(lire(seconde.fichierMisDeCote()), avant);

    // Le programme suivant repart d'une base neuve.
    TbaseProgres neuve;
    EXPECT_TRUE(neuve.ouvrir(chemin())) << neuve.erreur().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Progres, FichierIllisible,
                         testing::Values(CasIllisible{"octetsQuelconques", false},
                                         CasIllisible{"pagesEcrasees", true}),
                         [](const auto& info) { return std::string(info.param.nom); });

TEST_F(BaseProgres, SchemaPlusRecentLaisseTelQuel) {
    {
        TbaseProgres base;
        ASSERT_TRUE(base.ouvrir(chemin()));
        ASSERT_TRUE(base.enregistrerQuestion(question("Léa", 2, 1, 1, 1, 2, true)));
        QSqlQuery(base.connexion()).exec("PRAGMA user_version = 7");
        QSqlQuery(base.connexion()).exec("PRAGMA wal_checkpoint(TRUNCATE)");
    }
    const QByteArray avant = lire(chemin());
    TbaseProgres base;
    EXPECT_FALSE(base.ouvrir(chemin()));
    EXPECT_TRUE(base.erreur().contains("plus récente")) << base.erreur().toStdString();
    EXPECT_TRUE(base.fichierMisDeCote().isEmpty());
    EXPECT_EQ(lire(chemin()), avant);
    EXPECT_FALSE(base.enregistrerQuestion(question("Léa", 2, 1, 1, 1, 2, true)));
}

// Sans droit d'écriture sur le dossier ni le fichier (le fils perd les droits de
// l'administrateur s'il les a) : message, fichier intact, rien de gardé.
TEST_F(BaseProgres, DossierEnLectureSeule) {
    {
        TbaseProgres base;
        ASSERT_TRUE(base.ouvrir(chemin()));
        ASSERT_TRUE(base.enregistrerQuestion(question("Léa", 2, 1, 1, 1, 2, true)));
        QSqlQuery(base.connexion()).exec("PRAGMA wal_checkpoint(TRUNCATE)");
    }
    QFile::remove(chemin() + "-wal");
    QFile::remove(chemin() + "-shm");
    const QByteArray avant = lire(chemin());
    ASSERT_EQ(::chmod(QFile::encodeName(chemin()).constData(), 0444), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(dossier.path()).constData(), 0555), 0);
    const QString autreFichier = dossier.filePath("sous/progres.sqlite");

    const pid_t fils = ::fork();
    ASSERT_GE(fils, 0);
    if (fils == 0) {
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) {
            ::_exit(10);
        }
        TbaseProgres base;
        int code = 0;
        if (base.ouvrir(chemin()) || !base.erreur().contains("Impossible d'écrire")) {
            code |= 1;
        }
        if (base.enregistrerQuestion(question("Léa", 2, 2, 1, 1, 2, true))) {
            code |= 2;
        }
        // Un fichier neuf dans un dossier qu'on ne peut pas créer.
        if (base.ouvrir(autreFichier) || !base.erreur().contains("Impossible d'écrire")) {
            code |= 4;
        }
        ::_exit(code);
    }
    int etat = 0;
    ASSERT_EQ(::waitpid(fils, &etat, 0), fils);
    ::chmod(QFile::encodeName(dossier.path()).constData(), 0755);
    ::chmod(QFile::encodeName(chemin()).constData(), 0644);
    ASSERT_TRUE(WIFEXITED(etat));
    EXPECT_EQ(WEXITSTATUS(etat), 0);
    EXPECT_EQ(lire(chemin()), avant);
    EXPECT_FALSE(QFile::exists(autreFichier));
}

// Deux fenêtres sur le même fichier : deux processus écrivent à la fois, et deux connexions
// du même processus l'une après l'autre ; rien n'est perdu, la base reste saine.
TEST_F(BaseProgres, DeuxEcrivainsALaFois) {
    constexpr int n = 300;
    QProcess a;
    QProcess b;
    a.start(CALVANE_ECRIVAIN_PROGRES, {chemin(), "Léa", QString::number(n)});
    b.start(CALVANE_ECRIVAIN_PROGRES, {chemin(), "Noé", QString::number(n)});
    TbaseProgres x;
    TbaseProgres y;
    ASSERT_TRUE(x.ouvrir(chemin())) << x.erreur().toStdString();
    ASSERT_TRUE(y.ouvrir(chemin())) << y.erreur().toStdString();
    for (int i = 1; i <= 50; ++i) {
        ASSERT_TRUE(x.enregistrerQuestion(question("Zoé", 3, i, 1, 1, 2, true)));
        ASSERT_TRUE(y.enregistrerQuestion(question("Zoé", 3, i, 2, 1, 0, true)));
    }
    ASSERT_TRUE(a.waitForFinished(60000));
    ASSERT_TRUE(b.waitForFinished(60000));
    EXPECT_EQ(a.exitCode(), 0) << a.readAllStandardError().toStdString();
    EXPECT_EQ(b.exitCode(), 0) << b.readAllStandardError().toStdString();
    EXPECT_EQ(x.nombreQuestions("Léa"), n);
    EXPECT_EQ(x.nombreQuestions("Noé"), n);
    EXPECT_EQ(x.nombreQuestions("Zoé"), 100);
    EXPECT_EQ(x.eleves(), (QStringList{"Léa", "Noé", "Zoé"}));
    QSqlQuery q(x.connexion());
    ASSERT_TRUE(q.exec("PRAGMA integrity_check") && q.next());
    EXPECT_EQ(q.value(0).toString(), "ok");
}

// Un écrivain tué (SIGKILL) au milieu de sa boucle : la base s'ouvre, saine, et garde au moins
// toutes les questions qu'il avait annoncées gardées.
TEST_F(BaseProgres, TueAuMilieuDeLEcriture) {
    QProcess ecrivain;
    ecrivain.start(CALVANE_ECRIVAIN_PROGRES, {chemin(), "Léa", "100000000"});
    ASSERT_TRUE(ecrivain.waitForStarted());
    int derniere = 0;
    QByteArray reste;
    while (derniere < 500 && ecrivain.waitForReadyRead(20000)) {
        reste += ecrivain.readAllStandardOutput();
        const int fin = reste.lastIndexOf('\n');
        if (fin < 0) {
            continue;
        }
        const QList<QByteArray> lignes = reste.left(fin).split('\n');
        derniere = lignes.back().toInt();
        reste = reste.mid(fin + 1);
    }
    ASSERT_GE(derniere, 500) << ecrivain.readAllStandardError().toStdString();
    ecrivain.kill(); // SIGKILL
    ASSERT_TRUE(ecrivain.waitForFinished(10000));
    EXPECT_EQ(ecrivain.exitStatus(), QProcess::CrashExit);

    TbaseProgres base;
    ASSERT_TRUE(base.ouvrir(chemin())) << base.erreur().toStdString();
    EXPECT_GE(base.nombreQuestions("Léa"), derniere);
    QSqlQuery q(base.connexion());
    ASSERT_TRUE(
        q.exec(
            QStringLiteral("SELECT COUNT(*) FROM questions WHERE question = %1").arg(derniere)) &&
        q.next());
    EXPECT_EQ(q.value(0).toInt(), 1);
    ASSERT_TRUE(q.exec("PRAGMA integrity_check") && q.next());
    EXPECT_EQ(q.value(0).toString(), "ok");
}

struct CasNom {
    const char* nom;
    QString tape;
    QString garde; // vide : refusé
};

class NomsHostiles : public BaseProgres, public testing::WithParamInterface<CasNom> {};

TEST_P(NomsHostiles, RefusesOuGardesTelsQuels) {
    const CasNom& cas = GetParam();
    EXPECT_EQ(nomEleveValide(cas.tape), cas.garde);
    TbaseProgres base;
    ASSERT_TRUE(base.ouvrir(chemin()));
    EXPECT_EQ(base.ajouterEleve(cas.tape), !cas.garde.isEmpty());
    EXPECT_EQ(base.enregistrerQuestion(question(cas.tape, 2, 1, 1, 1, 1, true)),
              !cas.garde.isEmpty());
    EXPECT_EQ(base.eleves(), cas.garde.isEmpty() ? QStringList{} : QStringList{cas.garde});
    // Les tables sont toujours là, et la base sert encore.
    EXPECT_TRUE(base.enregistrerQuestion(question("Léa", 2, 1, 1, 1, 1, true)));
    EXPECT_EQ(base.nombreQuestions("Léa"), 1);
    EXPECT_EQ(base.nombreQuestions(), cas.garde.isEmpty() ? 1 : 2);
}

INSTANTIATE_TEST_SUITE_P(
    Progres, NomsHostiles,
    testing::Values(
        CasNom{"vide", "", ""}, CasNom{"espaces", "   \t ", ""},
        CasNom{"tropLong", QString(nomEleveMaximum + 1, 'a'), ""},
        CasNom{"longueurMaximum", QString(nomEleveMaximum, 'a'), QString(nomEleveMaximum, 'a')},
        CasNom{"controle", QString("Lé") + QChar(1) + "a", ""},
        CasNom{"retourALaLigne", "Léa\nNoé", ""},
        CasNom{"injection", "Robert'); DROP TABLE eleves;--", "Robert'); DROP TABLE eleves;--"},
        CasNom{"guillemets", "\"Zoé\" l'« élève »", "\"Zoé\" l'« élève »"},
        CasNom{"espacesAutour", "  Élise  ", "Élise"}, CasNom{"pourcent", "100% _ %", "100% _ %"}),
    [](const auto& info) { return std::string(info.param.nom); });

} // namespace
