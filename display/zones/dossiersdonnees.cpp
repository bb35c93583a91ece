/*
 * Builds the ordered list of data folders and finds a file in it. `dossiers` makes the list from
 * the school variable and the executable folder, and `dossiersDuProgramme` feeds it the live
 * values of the running program. `dossiersImages` stores that result in module state the first
 * time it is asked while an application object exists. `definir` replaces the stored list and ends
 * that lookup. `trouver` walks a list in order, so an earlier folder overrides a later one.
 */
#include "display/zones/dossiersdonnees.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <cstdlib>

namespace dossiersdonnees {

namespace {

std::vector<std::string> dossiersFixes;
// Stays false until a list is stored, so a call made before the application exists returns the
// empty list and tries again on the next call.
bool dossiersDefinis = false;

} // namespace

std::vector<std::string> dossiers(const std::string& dossierExecutable,
                                  const std::string& imagesEcole) {
    std::vector<std::string> liste;
    const auto ajouter = [&liste](const QString& dossier) {
        if (dossier.isEmpty()) {
            return;
        }
        // Cleaning makes "/usr/bin/../share/calvane" into "/usr/share/calvane" before the
        // duplicate test, so one folder reached two ways is kept once, at its first rank.
        const std::string propre = QDir::cleanPath(dossier).toStdString();
        if (std::find(liste.begin(), liste.end(), propre) == liste.end()) {
            liste.push_back(propre);
        }
    };
    ajouter(QString::fromStdString(imagesEcole));
    // With no executable folder only the school folder can enter, and an unset variable arrives
    // empty and is dropped, so the list may be empty.
    if (!dossierExecutable.empty()) {
        const QString executable = QString::fromStdString(dossierExecutable);
        ajouter(executable);
        ajouter(executable + QStringLiteral("/../share/calvane"));
    }
    return liste;
}

std::vector<std::string> dossiersDuProgramme() {
    const char* ecole = std::getenv(variableImagesEcole);
    const std::string executable = QCoreApplication::instance() != nullptr
                                       ? QCoreApplication::applicationDirPath().toStdString()
                                       : std::string();
    return dossiers(executable, ecole != nullptr ? ecole : "");
}

std::string trouver(const std::vector<std::string>& dossiers, std::string_view nom) {
    if (nom.empty()) {
        return {};
    }
    for (const std::string& dossier : dossiers) {
        const QFileInfo fichier(QDir(QString::fromStdString(dossier)),
                                QString::fromUtf8(nom.data(), static_cast<qsizetype>(nom.size())));
        // A folder with the searched name does not match; the first folder holding a regular file
        // wins.
        if (fichier.isFile()) {
            return fichier.filePath().toStdString();
        }
    }
    return {};
}

const std::vector<std::string>& dossiersImages() {
    if (!dossiersDefinis && QCoreApplication::instance() != nullptr) {
        dossiersFixes = dossiersDuProgramme();
        dossiersDefinis = true;
    }
    return dossiersFixes;
}

void definir(std::vector<std::string> dossiers) {
    dossiersFixes = std::move(dossiers);
    dossiersDefinis = true;
}

} // namespace dossiersdonnees
