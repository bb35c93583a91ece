#include "core/progres/baseprogres.h"

#include "core/progres/nomeleve.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QUuid>
#include <QVariant>

#include <atomic>
#include <map>

namespace {

// Passed both to isDriverAvailable and to addDatabase.
constexpr auto pilote = "QSQLITE";

// Codes primaires de SQLite que le pilote rend comme code natif de l'erreur.
constexpr int sqliteLectureSeule = 8;
constexpr int sqliteCorrompu = 11;
constexpr int sqlitePlein = 13;
constexpr int sqliteOuvertureImpossible = 14;
constexpr int sqlitePasUneBase = 26;
constexpr int sqlitePermission = 3;

// Appended as the last sentence of every message this file puts in erreur_.
constexpr auto suiteMessage = "Les résultats de cette séance ne seront pas gardés.";

// Wraps a text in French guillemets with non-breaking spaces: "x" becomes « x ».
QString guillemets(const QString& texte) {
    return QStringLiteral("«\u00A0%1\u00A0»").arg(texte);
}

// La création du schéma, version 1. Les dates sont en millisecondes depuis 1970 (UTC).
const char* const schemaVersion1[] = {
    "CREATE TABLE base (cle TEXT PRIMARY KEY, valeur TEXT NOT NULL)",
    "CREATE TABLE eleves (id INTEGER PRIMARY KEY, nom TEXT NOT NULL UNIQUE, "
    "cree INTEGER NOT NULL)",
    "CREATE TABLE questions (id INTEGER PRIMARY KEY, "
    "eleve INTEGER NOT NULL REFERENCES eleves(id) ON DELETE CASCADE, "
    "exercice INTEGER NOT NULL, question INTEGER NOT NULL, graine INTEGER NOT NULL, "
    "essai INTEGER NOT NULL, verdict INTEGER NOT NULL, points INTEGER NOT NULL, "
    "bareme INTEGER NOT NULL, terminee INTEGER NOT NULL, date INTEGER NOT NULL, "
    "duree INTEGER NOT NULL)",
    "CREATE TABLE series (id INTEGER PRIMARY KEY, "
    "eleve INTEGER NOT NULL REFERENCES eleves(id) ON DELETE CASCADE, "
    "exercice INTEGER NOT NULL, score INTEGER NOT NULL, bareme INTEGER NOT NULL, "
    "questions INTEGER NOT NULL, date INTEGER NOT NULL, duree INTEGER NOT NULL)",
    "CREATE INDEX questions_eleve ON questions (eleve)",
    "CREATE INDEX series_eleve ON series (eleve, exercice)",
};

} // namespace

TbaseProgres::TbaseProgres() = default;

// oublierConnexion also removes the named connection from Qt's registry, which fermer alone leaves
// in place.
TbaseProgres::~TbaseProgres() {
    oublierConnexion();
}

QString TbaseProgres::cheminParDefaut() {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
           QStringLiteral("/progres.sqlite");
}

// The false argument keeps database() from reopening a closed connection, so after fermer this
// returns a closed handle.
QSqlDatabase TbaseProgres::connexion() const {
    return QSqlDatabase::database(nomConnexion_, false);
}

// Ferme le fichier (les requêtes encore en vie deviennent inertes) ; la connexion nommée
// n'est oubliée qu'à la prochaine ouverture ou à la destruction, quand aucune requête de
// l'appelant ne s'en sert plus.
void TbaseProgres::fermer() {
    // The prepared inserts are dropped before the close, and the cached student ids are emptied
    // because they belong to this file.
    insertionQuestion_.reset();
    insertionSerie_.reset();
    ids_.clear();
    ouverte_ = false;
    // The name is empty before the first ouvrir and after oublierConnexion, so there is then
    // nothing to close.
    if (!nomConnexion_.isEmpty()) {
        QSqlDatabase db = QSqlDatabase::database(nomConnexion_, false);
        db.close();
    }
}

// fermer's local QSqlDatabase copy has gone out of scope by the time removeDatabase runs.
void TbaseProgres::oublierConnexion() {
    fermer();
    if (!nomConnexion_.isEmpty()) {
        QSqlDatabase::removeDatabase(nomConnexion_);
        nomConnexion_.clear();
    }
}

bool TbaseProgres::ouvrir(const QString& chemin) {
    oublierConnexion();
    // Clears what an earlier file left behind, so a failed ouvrir never reports that file's
    // identifier or set-aside name.
    erreur_.clear();
    misDeCote_.clear();
    identifiant_.clear();
    chemin_ = chemin;
    // This is checked before any file is touched. The message is built here rather than by echec,
    // because it concerns no file.
    if (!QSqlDatabase::isDriverAvailable(QString::fromLatin1(pilote))) {
        erreur_ = QStringLiteral("Les progrès ne peuvent pas être gardés\u00A0: le pilote SQLite "
                                 "de Qt (paquet libqt6sql6-sqlite) n'est pas installé. ") +
                  QString::fromUtf8(suiteMessage);
        return false;
    }
    const QFileInfo info(chemin);
    // The folder is created if missing. An existing file that cannot be read or written is
    // reported with the read-only code, so echec gives the write-permission message. No connection
    // exists yet, so its fermer does nothing.
    if (!QDir().mkpath(info.absolutePath()) ||
        (info.exists() && (!info.isReadable() || !info.isWritable()))) {
        return echec(QString::number(sqliteLectureSeule), {}, {});
    }
    // The counter is shared by all objects and is atomic, so each opening gets a name of its own.
    // For example, the third opening in the program uses "calvane-progres-3".
    static std::atomic<int> compteur{0};
    nomConnexion_ = QStringLiteral("calvane-progres-%1").arg(++compteur);
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QString::fromLatin1(pilote), nomConnexion_);
        db.setDatabaseName(chemin);
        if (!db.open()) {
            // The native code lets echec choose the permission, full-disk or corruption message
            // for an open that fails.
            return echec(db.lastError().nativeErrorCode(), db.lastError().databaseText(), {});
        }
    }
    // Set before the schema step, so that any echec there resets it through fermer. ouvrir's
    // result is the schema step's result.
    ouverte_ = true;
    return preparerSchema();
}

bool TbaseProgres::echec(const QSqlQuery& requete, const QString& quoi) {
    return echec(requete.lastError().nativeErrorCode(), requete.lastError().databaseText(), quoi);
}

bool TbaseProgres::echec(const QString& codeNatif, const QString& texte, const QString& quoi) {
    // An extended SQLite code keeps its primary code in the low byte, so the mask reduces it to
    // one of the constants above.
    const int code = codeNatif.toInt() & 0xFF;
    const QString fichier = guillemets(QDir::toNativeSeparators(chemin_));
    const QString suite = QString::fromUtf8(suiteMessage);
    // The base is closed before the file is renamed. The message depends on whether mettreDeCote
    // managed to move the file, which shows in misDeCote_.
    if (code == sqliteCorrompu || code == sqlitePasUneBase) {
        fermer();
        mettreDeCote();
        if (!misDeCote_.isEmpty()) {
            erreur_ = QStringLiteral("Le fichier des progrès %1 est illisible (abîmé, ou ce "
                                     "n'est pas une base de progrès). Il a été mis de côté sous "
                                     "le nom %2. ")
                          .arg(fichier, guillemets(QFileInfo(misDeCote_).fileName())) +
                      suite;
        } else {
            erreur_ = QStringLiteral("Le fichier des progrès %1 est illisible (abîmé, ou ce "
                                     "n'est pas une base de progrès) et n'a pas pu être mis de "
                                     "côté\u00A0; il est laissé tel quel. ")
                          .arg(fichier) +
                      suite;
        }
        return false;
    }
    // The other failures only close the base. The file keeps its name.
    fermer();
    if (code == sqlitePlein) {
        erreur_ = QStringLiteral("Le disque est plein\u00A0: le fichier des progrès %1 ne peut "
                                 "plus grandir. ")
                      .arg(fichier) +
                  suite;
    } else if (code == sqliteLectureSeule || code == sqliteOuvertureImpossible ||
               code == sqlitePermission) {
        erreur_ = QStringLiteral("Impossible d'écrire le fichier des progrès %1 (pas le droit "
                                 "d'écriture dans ce fichier ou son dossier). ")
                      .arg(fichier) +
                  suite;
    } else {
        // quoi is prefixed only when given. For example, quoi "ajout d'un élève" with driver text
        // T gives "(ajout d'un élève : T)".
        erreur_ = QStringLiteral("Le fichier des progrès %1 ne peut pas servir (%2%3). ")
                      .arg(fichier, quoi.isEmpty() ? QString() : quoi + QStringLiteral("\u00A0: "),
                           texte) +
                  suite;
    }
    // This is always false, so callers can write `return echec(...)`.
    return false;
}

// Le fichier illisible et ses fichiers de journal prennent un nom libre
// « progres.sqlite.illisible-AAAAMMJJ-HHMMSS[-n] » : rien d'existant n'est écrasé.
void TbaseProgres::mettreDeCote() {
    if (!QFileInfo::exists(chemin_)) {
        return;
    }
    // The current local time at seconds precision makes the suffix, for example
    // ".illisible-20240101-120000".
    const QString base = chemin_ + QStringLiteral(".illisible-") +
                         QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString cible = base;
    // Numbering starts at 2 on the first collision, then 3, and so on. A name is also taken if its
    // "-wal" file exists, because the journals are renamed alongside.
    for (int n = 2; QFileInfo::exists(cible) || QFileInfo::exists(cible + QStringLiteral("-wal"));
         ++n) {
        cible = base + QStringLiteral("-%1").arg(n);
    }
    // If this rename fails, misDeCote_ stays empty and echec reports the file as left in place.
    if (!QFile::rename(chemin_, cible)) {
        return;
    }
    misDeCote_ = cible;
    // The journals follow the main file. A failure to rename one of them is not reported.
    for (const char* suffixe : {"-wal", "-shm"}) {
        const QString journal = chemin_ + QString::fromLatin1(suffixe);
        if (QFileInfo::exists(journal)) {
            QFile::rename(journal, cible + QString::fromLatin1(suffixe));
        }
    }
}

bool TbaseProgres::preparerSchema() {
    // One query object serves every statement below in turn.
    QSqlDatabase db = connexion();
    QSqlQuery q(db);
    // Lire l'en-tête d'abord : un fichier qui n'est pas une base échoue ici.
    for (const char* reglage : {"PRAGMA busy_timeout = 5000", "PRAGMA foreign_keys = ON"}) {
        if (!q.exec(QString::fromLatin1(reglage))) {
            return echec(q, {});
        }
    }
    if (!q.exec(QStringLiteral("PRAGMA user_version")) || !q.next()) {
        return echec(q, {});
    }
    const int version = q.value(0).toInt();
    // A newer schema is not passed to echec, so the file is neither renamed nor given the generic
    // message.
    if (version > versionSchema) {
        const QString fichier = guillemets(QDir::toNativeSeparators(chemin_));
        fermer();
        erreur_ = QStringLiteral("Le fichier des progrès %1 vient d'une version plus récente du "
                                 "programme (schéma %2, celui-ci lit le schéma %3). Il est laissé "
                                 "tel quel. ")
                      .arg(fichier)
                      .arg(version)
                      .arg(versionSchema) +
                  QString::fromUtf8(suiteMessage);
        return false;
    }
    // WAL is set only after the version check, so a file from a newer schema is closed before its
    // journal mode changes.
    if (!q.exec(QStringLiteral("PRAGMA journal_mode = WAL"))) {
        return echec(q, {});
    }
    if (!q.exec(QStringLiteral("PRAGMA synchronous = NORMAL"))) {
        return echec(q, {});
    }
    if (version < versionSchema) {
        // Création ou migration, d'un bloc ; une autre fenêtre qui fait de même attend.
        if (!q.exec(QStringLiteral("BEGIN IMMEDIATE"))) {
            return echec(q, {});
        }
        // The version is read again under the lock because another window may have created the
        // schema since the first read. In that case actuelle is already 1 and nothing is created
        // twice.
        if (!q.exec(QStringLiteral("PRAGMA user_version")) || !q.next()) {
            return echec(q, {});
        }
        int actuelle = q.value(0).toInt();
        // Version 0 means a fresh file. All tables are created, and a random UUID, stored without
        // braces, becomes the file's identifier.
        if (actuelle == 0) {
            for (const char* ordre : schemaVersion1) {
                if (!q.exec(QString::fromLatin1(ordre))) {
                    return echec(q, QStringLiteral("création du schéma"));
                }
            }
            q.prepare(QStringLiteral("INSERT INTO base (cle, valeur) VALUES ('identifiant', ?)"));
            q.addBindValue(QUuid::createUuid().toString(QUuid::WithoutBraces));
            if (!q.exec()) {
                return echec(q, QStringLiteral("création du schéma"));
            }
            actuelle = 1;
        }
        // Les migrations des versions suivantes viendront ici, une par version.
        if (!q.exec(QStringLiteral("PRAGMA user_version = %1").arg(actuelle)) ||
            !q.exec(QStringLiteral("COMMIT"))) {
            // On failure, echec closes the connection, which abandons the open transaction, and
            // the version stays as it was.
            return echec(q, QStringLiteral("création du schéma"));
        }
    }
    // quick_check answers a single "ok" row on a sound file. Any other answer is treated as
    // corruption, so the file is set aside.
    if (!q.exec(QStringLiteral("PRAGMA quick_check")) || !q.next() ||
        q.value(0).toString() != QStringLiteral("ok")) {
        return echec(QString::number(sqliteCorrompu), {}, {});
    }
    // A file with the right version but no identifier row cannot be used.
    if (!q.exec(QStringLiteral("SELECT valeur FROM base WHERE cle = 'identifiant'")) || !q.next()) {
        return echec(q, QStringLiteral("lecture de l'identifiant"));
    }
    identifiant_ = q.value(0).toString();

    // Prepared once per opening and reused by every write. They are held by pointer so fermer can
    // release them.
    insertionQuestion_ = std::make_unique<QSqlQuery>(db);
    insertionSerie_ = std::make_unique<QSqlQuery>(db);
    if (!insertionQuestion_->prepare(QStringLiteral(
            "INSERT INTO questions (eleve, exercice, question, graine, essai, verdict, points, "
            "bareme, terminee, date, duree) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")) ||
        !insertionSerie_->prepare(QStringLiteral(
            "INSERT INTO series (eleve, exercice, score, bareme, questions, date, duree) "
            "VALUES (?, ?, ?, ?, ?, ?, ?)"))) {
        return echec(*insertionQuestion_, {});
    }
    return true;
}

QStringList TbaseProgres::eleves() const {
    QStringList noms;
    if (!ouverte_) {
        return noms;
    }
    QSqlQuery q(connexion());
    // SQLite's UNIQUE is case-sensitive here, so "anne" and "Anne" can both exist. NOCASE sorts
    // them together, and the second key orders them exactly.
    if (q.exec(QStringLiteral("SELECT nom FROM eleves ORDER BY nom COLLATE NOCASE, nom"))) {
        while (q.next()) {
            noms << q.value(0).toString();
        }
    }
    return noms;
}

// Looks in the cache, then in the table, then inserts when creer is set. It returns -1 when the
// name is absent and creer is false, or when the insert failed, in which case echec has already
// closed the base. Both paths fill ids_.
qint64 TbaseProgres::idEleve(const QString& nom, bool creer) {
    if (const auto it = ids_.constFind(nom); it != ids_.constEnd()) {
        return *it;
    }
    QSqlQuery q(connexion());
    q.prepare(QStringLiteral("SELECT id FROM eleves WHERE nom = ?"));
    q.addBindValue(nom);
    if (q.exec() && q.next()) {
        const qint64 id = q.value(0).toLongLong();
        ids_.insert(nom, id);
        return id;
    }
    if (!creer) {
        return -1;
    }
    q.prepare(QStringLiteral("INSERT INTO eleves (nom, cree) VALUES (?, ?)"));
    q.addBindValue(nom);
    q.addBindValue(QDateTime::currentMSecsSinceEpoch());
    if (!q.exec()) {
        echec(q, QStringLiteral("ajout d'un élève"));
        return -1;
    }
    // The INTEGER PRIMARY KEY is the rowid, so the last insert id is the new student's id.
    const qint64 id = q.lastInsertId().toLongLong();
    ids_.insert(nom, id);
    return id;
}

bool TbaseProgres::ajouterEleve(const QString& nom) {
    // The name is cleaned first. A name that nomEleveValide refuses yields false without touching
    // the file.
    const QString propre = nomEleveValide(nom);
    if (!ouverte_ || propre.isEmpty()) {
        return false;
    }
    QSqlQuery q(connexion());
    if (!q.exec(QStringLiteral("BEGIN IMMEDIATE"))) {
        return echec(q, {});
    }
    const bool fait = idEleve(propre, true) >= 0;
    // A failed insert has closed the base through echec, so no ROLLBACK is sent on a closed
    // connection.
    if (!ouverte_) {
        return false;
    }
    if (!q.exec(fait ? QStringLiteral("COMMIT") : QStringLiteral("ROLLBACK"))) {
        return echec(q, {});
    }
    return fait;
}

// The name is matched as given, without nomEleveValide. The cascade removes the student's
// questions and series. The result is true only when a row was deleted.
bool TbaseProgres::supprimerEleve(const QString& nom) {
    if (!ouverte_) {
        return false;
    }
    QSqlQuery q(connexion());
    q.prepare(QStringLiteral("DELETE FROM eleves WHERE nom = ?"));
    q.addBindValue(nom);
    if (!q.exec()) {
        return echec(q, QStringLiteral("effacement d'un élève"));
    }
    ids_.remove(nom);
    return q.numRowsAffected() > 0;
}

// Une écriture d'un élève dans sa propre transaction : l'élève (créé au besoin) puis la ligne
// que `lier` remplit dans la requête préparée `q`. Un échec ferme la base (`echec`), ce qui
// abandonne la transaction.
bool TbaseProgres::ecrireEnTransaction(const QString& eleve, QSqlQuery& q, const QString& quoi,
                                       const std::function<void(QSqlQuery&, qint64)>& lier) {
    const QString nom = nomEleveValide(eleve);
    // Reached directly from ecrireEnTransaction, the name check holds for both kinds of write.
    if (!ouverte_ || nom.isEmpty()) {
        return false;
    }
    QSqlQuery debut(connexion());
    if (!debut.exec(QStringLiteral("BEGIN IMMEDIATE"))) {
        return echec(debut, {});
    }
    // With creer set, -1 comes only after echec has closed the base, so no COMMIT or ROLLBACK
    // follows.
    const qint64 id = idEleve(nom, true);
    if (id < 0) {
        return false;
    }
    // lier must bind exactly as many values, and in the same order, as the prepared insert has
    // placeholders.
    lier(q, id);
    if (!q.exec()) {
        return echec(q, quoi);
    }
    if (!debut.exec(QStringLiteral("COMMIT"))) {
        return echec(debut, quoi);
    }
    return true;
}

bool TbaseProgres::enregistrerQuestion(const TquestionJugee& r) {
    if (!ouverte_) {
        return false;
    }
    return ecrireEnTransaction(
        r.eleve, *insertionQuestion_, QStringLiteral("écriture d'une réponse"),
        [&r](QSqlQuery& q, qint64 eleve) {
            q.addBindValue(eleve);
            q.addBindValue(r.exercice);
            q.addBindValue(r.question);
            q.addBindValue(static_cast<qint64>(r.graine));
            q.addBindValue(r.essai);
            q.addBindValue(r.verdict);
            q.addBindValue(r.points);
            q.addBindValue(r.bareme);
            // The flag is stored as 0 or 1 in an INTEGER column.
            q.addBindValue(r.terminee ? 1 : 0);
            // An invalid date is replaced by the current time. Both are milliseconds since 1970 in
            // UTC, as the schema requires.
            q.addBindValue(r.date.isValid() ? r.date.toMSecsSinceEpoch()
                                            : QDateTime::currentMSecsSinceEpoch());
            q.addBindValue(r.dureeMs);
        });
}

bool TbaseProgres::enregistrerSerie(const TserieFinie& s) {
    if (!ouverte_) {
        return false;
    }
    return ecrireEnTransaction(s.eleve, *insertionSerie_, QStringLiteral("écriture d'une série"),
                               [&s](QSqlQuery& q, qint64 eleve) {
                                   q.addBindValue(eleve);
                                   q.addBindValue(s.exercice);
                                   q.addBindValue(s.score);
                                   q.addBindValue(s.bareme);
                                   q.addBindValue(s.questions);
                                   q.addBindValue(s.date.isValid()
                                                      ? s.date.toMSecsSinceEpoch()
                                                      : QDateTime::currentMSecsSinceEpoch());
                                   q.addBindValue(s.dureeMs);
                               });
}

std::vector<TresultatExercice> TbaseProgres::resultats(const QString& eleve) const {
    // The map is keyed by exercise index, so the returned list comes out sorted by increasing
    // index.
    std::map<int, TresultatExercice> parExercice;
    if (ouverte_) {
        QSqlQuery q(connexion());
        q.prepare(QStringLiteral("SELECT s.exercice, s.score, s.bareme, s.date FROM series s "
                                 "JOIN eleves e ON e.id = s.eleve WHERE e.nom = ?"));
        q.addBindValue(eleve);
        if (q.exec()) {
            while (q.next()) {
                const int exercice = q.value(0).toInt();
                const int score = q.value(1).toInt();
                const int bareme = q.value(2).toInt();
                const QDateTime date = QDateTime::fromMSecsSinceEpoch(q.value(3).toLongLong());
                // The first series of an exercise creates a default entry. Each series, including
                // that first one, is then folded in by retenirSerie.
                TresultatExercice& r = parExercice[exercice];
                r.exercice = exercice;
                r.retenirSerie(score, bareme, date);
            }
        }
    }
    std::vector<TresultatExercice> liste;
    liste.reserve(parExercice.size());
    for (const auto& [exercice, r] : parExercice) {
        liste.push_back(r);
    }
    return liste;
}

int TbaseProgres::nombreQuestions(const QString& eleve) const {
    if (!ouverte_) {
        return 0;
    }
    QSqlQuery q(connexion());
    // An empty name counts the answers of all students.
    if (eleve.isEmpty()) {
        q.prepare(QStringLiteral("SELECT COUNT(*) FROM questions"));
    } else {
        q.prepare(QStringLiteral("SELECT COUNT(*) FROM questions q JOIN eleves e ON "
                                 "e.id = q.eleve WHERE e.nom = ?"));
        q.addBindValue(eleve);
    }
    // A failed query counts as 0.
    return q.exec() && q.next() ? q.value(0).toInt() : 0;
}
