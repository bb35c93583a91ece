// calvane-banc progres --exporter SORTIE.csv FICHIER… : rassemble des fichiers de progrès
// (copiés depuis plusieurs ordinateurs) en une table par élève et exercice, SORTIE.csv, et
// un résumé par élève et chapitre, SORTIE-resume.csv.

#include "content/feuilles/applicationqt.h"
#include "core/progres/rassemblementprogres.h"
#include "tools/banc/arguments.h"
#include "tools/banc/commandes.h"

#include <QString>
#include <nlohmann/json.hpp>

#include <iostream>

// Arguments are checked before any file is read. A missing or empty --exporter, or no file at all,
// throws ErreurArguments.
int commandeProgres(const std::vector<std::string>& brut) {
    const Arguments arguments(brut, {"exporter"}, {});
    const auto sortie = arguments.valeur("exporter");
    if (!sortie || sortie->empty()) {
        throw ErreurArguments("--exporter SORTIE.csv est demandé");
    }
    if (arguments.positionnels().empty()) {
        throw ErreurArguments("au moins un fichier de progrès est demandé");
    }
    assurerApplication();
    TrassemblementProgres rassemblement;
    nlohmann::json fichiers = nlohmann::json::array();
    int illisibles = 0;
    // Each file is tried in turn. An unreadable one is reported on stderr and counted, and its
    // entry in "fichiers" carries the error text, but the remaining files are still gathered.
    for (const std::string& f : arguments.positionnels()) {
        QString erreur;
        const bool lu = rassemblement.ajouterFichier(QString::fromStdString(f), &erreur);
        nlohmann::json j{{"fichier", f}, {"lu", lu}};
        if (!lu) {
            j["erreur"] = erreur.toStdString();
            std::cerr << "calvane-banc progres : " << erreur.toStdString() << "\n";
            ++illisibles;
        }
        fichiers.push_back(std::move(j));
    }
    QString erreur;
    const QString chemin = QString::fromStdString(*sortie);
    // If the tables cannot be written, the command returns 1 before anything is printed on stdout.
    if (!rassemblement.ecrire(chemin, &erreur)) {
        std::cerr << "calvane-banc progres : " << erreur.toStdString() << "\n";
        return 1;
    }
    // Each line count is the table's row count less one, so a table of 11 rows reports 10 lines.
    std::cout << nlohmann::json{{"table", *sortie},
                                {"resume",
                                 TrassemblementProgres::cheminResume(chemin).toStdString()},
                                {"lignes", rassemblement.lignesExercices().size() - 1},
                                {"lignes_resume", rassemblement.lignesResume().size() - 1},
                                {"fichiers", fichiers}}
                     .dump()
              << "\n";
    // The tables are written even when some input files were unreadable. The exit code is 0 only
    // when every file was read, and 1 otherwise.
    return illisibles > 0 ? 1 : 0;
}
