/*
 * Merges one or more progress databases into activity per pupil and exercise, then renders two
 * semicolon-separated CSV tables from it. ajouterFichier must run before lignesExercices,
 * lignesResume or ecrire, since those only read activites_. Each series and question row is
 * recorded in dejaVus_ under its database identifier, row kind and id, so rereading the same file
 * adds nothing. activites_ is ordered by pupil name, then exercise index, which fixes the row
 * order of both tables.
 */
#include "core/progres/rassemblementprogres.h"

#include "core/arbres/arbreexercices.h"
#include "core/identifiants.h"
#include "core/progres/baseprogres.h"
#include "core/progres/resumechapitre.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>

#include <vector>

namespace {

// Local-time text for the spreadsheet; an invalid date, meaning no activity, gives an empty cell.
QString date(const QDateTime& d) {
    return d.isValid() ? d.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm")) : QString();
}

// A title is the label of the tree node with that index; an index not in the tree gives an empty
// title.
QString titreExercice(int index) {
    const TarbreContenu& arbre = arbreExercices();
    if (!arbre.contient(index)) {
        return {};
    }
    const std::string_view libelle = arbre.noeuds[static_cast<std::size_t>(index)].libelle;
    return QString::fromUtf8(libelle.data(), static_cast<qsizetype>(libelle.size()));
}

// The apostrophe for cells starting with =, +, - or @ is added before quoting, so it ends up
// inside the quotes. Quoting is needed only for a separator, a quote or a line break; inner quotes
// are doubled, so a"b;c becomes "a""b;c".
QString cellule(QString texte) {
    if (!texte.isEmpty() && QStringLiteral("=+-@").contains(texte.front())) {
        texte.prepend(QLatin1Char('\''));
    }
    if (texte.contains(QLatin1Char(';')) || texte.contains(QLatin1Char('"')) ||
        texte.contains(QLatin1Char('\n')) || texte.contains(QLatin1Char('\r'))) {
        texte.replace(QStringLiteral("\""), QStringLiteral("\"\""));
        texte = QLatin1Char('"') + texte + QLatin1Char('"');
    }
    return texte;
}

} // namespace

bool TrassemblementProgres::ajouterFichier(const QString& chemin, QString* erreur) {
    // Une base absente n'est pas créée pour rien.
    if (!QFileInfo(chemin).isFile()) {
        if (erreur != nullptr) {
            *erreur = QStringLiteral("Le fichier «\u00A0%1\u00A0» n'existe pas.").arg(chemin);
        }
        return false;
    }
    TbaseProgres base;
    if (!base.ouvrir(chemin)) {
        if (erreur != nullptr) {
            *erreur = base.erreur();
        }
        return false;
    }
    // Every key built below joins origine with the row id, so two files carrying the same
    // identifier share their keys and count once.
    const QString origine = base.identifiant();
    QSqlQuery q(base.connexion());
    // A query that fails is skipped without an error, and the method still returns true.
    if (q.exec(QStringLiteral("SELECT s.id, e.nom, s.exercice, s.score, s.bareme, s.date "
                              "FROM series s JOIN eleves e ON e.id = s.eleve ORDER BY s.id"))) {
        while (q.next()) {
            if (!dejaVus_.contains(origine + QStringLiteral("/s/") + q.value(0).toString())) {
                dejaVus_.insert(origine + QStringLiteral("/s/") + q.value(0).toString());
                // operator[] creates an empty activity on the first row for a pupil and exercise;
                // names from different files merge because the key is the name text itself.
                Tactivite& a = activites_[{q.value(1).toString(), q.value(2).toInt()}];
                TresultatExercice& r = a.resultat;
                const int score = q.value(3).toInt();
                const int bareme = q.value(4).toInt();
                const QDateTime quand = QDateTime::fromMSecsSinceEpoch(q.value(5).toLongLong());
                r.exercice = q.value(2).toInt();
                // retenirSerie reports whether this series is the latest by date, and only then do
                // the last score and scale change; the row order does not decide it.
                if (r.retenirSerie(score, bareme, quand)) {
                    a.dernierScore = score;
                    a.dernierBareme = bareme;
                }
            }
        }
    }
    // Answers are counted and dated separately from series, so an exercise with judged answers but
    // no finished series still gets a row.
    if (q.exec(QStringLiteral("SELECT q.id, e.nom, q.exercice, q.date FROM questions q "
                              "JOIN eleves e ON e.id = q.eleve ORDER BY q.id"))) {
        while (q.next()) {
            const QString cle = origine + QStringLiteral("/q/") + q.value(0).toString();
            if (dejaVus_.contains(cle)) {
                continue;
            }
            dejaVus_.insert(cle);
            Tactivite& a = activites_[{q.value(1).toString(), q.value(2).toInt()}];
            a.resultat.exercice = q.value(2).toInt();
            a.reponses += 1;
            const QDateTime quand = QDateTime::fromMSecsSinceEpoch(q.value(3).toLongLong());
            // The first answer replaces the invalid default date; later ones replace it only when
            // strictly newer.
            if (!a.derniereReponse.isValid() || quand > a.derniereReponse) {
                a.derniereReponse = quand;
            }
        }
    }
    return true;
}

QList<QStringList> TrassemblementProgres::lignesExercices() const {
    QList<QStringList> lignes;
    lignes << QStringList{QStringLiteral("Élève"),
                          QStringLiteral("Chapitre"),
                          QStringLiteral("Exercice"),
                          QStringLiteral("Titre"),
                          QStringLiteral("Séries finies"),
                          QStringLiteral("Meilleur score"),
                          QStringLiteral("Barème"),
                          QStringLiteral("Dernier score"),
                          QStringLiteral("Dernier barème"),
                          QStringLiteral("Réponses jugées"),
                          QStringLiteral("Dernière activité")};
    for (const auto& [cle, a] : activites_) {
        const TresultatExercice& r = a.resultat;
        const QDateTime derniere = std::max(r.derniere, a.derniereReponse);
        // Score columns stay empty when no series was finished, since the result then still holds
        // its zero defaults.
        const bool fait = r.fois > 0;
        lignes << QStringList{cle.first,
                              QString::number(chapitreDExercice(cle.second) - 1),
                              QString::number(cle.second),
                              titreExercice(cle.second),
                              QString::number(r.fois),
                              fait ? QString::number(r.meilleurScore) : QString(),
                              fait ? QString::number(r.bareme) : QString(),
                              fait ? QString::number(a.dernierScore) : QString(),
                              fait ? QString::number(a.dernierBareme) : QString(),
                              QString::number(a.reponses),
                              date(derniere)};
    }
    return lignes;
}

QList<QStringList> TrassemblementProgres::lignesResume() const {
    QList<QStringList> lignes;
    lignes << QStringList{QStringLiteral("Élève"),
                          QStringLiteral("Chapitre"),
                          QStringLiteral("Titre du chapitre"),
                          QStringLiteral("Exercices faits"),
                          QStringLiteral("Exercices du chapitre"),
                          QStringLiteral("Points gagnés"),
                          QStringLiteral("Points possibles"),
                          QStringLiteral("Dernière activité")};
    // Results are regrouped per pupil so each summary uses only that pupil's exercises; the
    // std::map keeps pupils in name order.
    std::map<QString, std::vector<TresultatExercice>> parEleve;
    for (const auto& [cle, a] : activites_) {
        parEleve[cle.first].push_back(a.resultat);
    }
    for (const auto& [eleve, resultats] : parEleve) {
        for (const TresumeChapitre& c : resumeParChapitre(resultats)) {
            // Chapters with no exercise done are left out, although resumeParChapitre returns
            // every chapter.
            if (c.exercicesFaits == 0) {
                continue;
            }
            const std::string_view titre = titreChapitre(c.codeChapitre + decalageTitre);
            lignes << QStringList{
                eleve,
                QString::number(c.codeChapitre - 1),
                QString::fromUtf8(titre.data(), static_cast<qsizetype>(titre.size())),
                QString::number(c.exercicesFaits),
                QString::number(c.exercicesDuChapitre),
                QString::number(c.pointsGagnes),
                QString::number(c.pointsPossibles),
                date(c.derniere)};
        }
    }
    return lignes;
}

QByteArray TrassemblementProgres::enCsv(const QList<QStringList>& lignes) {
    // The UTF-8 byte-order mark lets the spreadsheet detect the encoding; every row, the last
    // included, ends in CRLF.
    QByteArray octets("\xEF\xBB\xBF");
    for (const QStringList& ligne : lignes) {
        QStringList cellules;
        for (const QString& c : ligne) {
            cellules << cellule(c);
        }
        octets += cellules.join(QLatin1Char(';')).toUtf8() + "\r\n";
    }
    return octets;
}

// Places the summary beside the output. A bare name stays bare, so tables.csv gives
// tables-resume.csv, while dir/tables gives dir/tables-resume.csv because the suffix defaults to
// csv. completeBaseName keeps every dot but the last, so a.b.csv gives a.b-resume.csv.
QString TrassemblementProgres::cheminResume(const QString& sortie) {
    const QFileInfo info(sortie);
    const QString dossier =
        info.path() == QStringLiteral(".") && !sortie.startsWith(QStringLiteral("./"))
            ? QString()
            : info.path() + QLatin1Char('/');
    const QString suffixe = info.suffix().isEmpty() ? QStringLiteral("csv") : info.suffix();
    return dossier + info.completeBaseName() + QStringLiteral("-resume.") + suffixe;
}

// Each file goes through QSaveFile and is replaced only when commit succeeds. The loop stops at
// the first failure, so if the summary fails the main table has already been written.
bool TrassemblementProgres::ecrire(const QString& sortie, QString* erreur) const {
    const std::pair<QString, QByteArray> fichiers[] = {
        {sortie, enCsv(lignesExercices())}, {cheminResume(sortie), enCsv(lignesResume())}};
    for (const auto& [chemin, octets] : fichiers) {
        QSaveFile f(chemin);
        if (!f.open(QIODevice::WriteOnly) || f.write(octets) != octets.size() || !f.commit()) {
            if (erreur != nullptr) {
                *erreur = QStringLiteral("Impossible d'écrire «\u00A0%1\u00A0»\u00A0: %2")
                              .arg(chemin, f.errorString());
            }
            return false;
        }
    }
    return true;
}
