// Écrit l'icône du programme aux tailles du bureau, en PNG, dans l'arborescence des thèmes
// d'icônes : DOSSIER/hicolor/NxN/apps/NOM.png.

#include "ui/iconeprogramme.h"

#include <QDir>
#include <QImage>
#include <QString>

#include <iostream>

int main(int argc, char* argv[]) {
    // Exactly two arguments are needed, the root folder and the file name without extension;
    // otherwise the program exits with status 2.
    if (argc != 3) {
        std::cerr << "Usage : calvane-generer-icones DOSSIER NOM\n";
        return 2;
    }
    const QString dossier = QString::fromLocal8Bit(argv[1]);
    const QString nom = QString::fromLocal8Bit(argv[2]);
    for (const int cote : taillesIconeBureau) {
        const QString sousDossier = QStringLiteral("%1/hicolor/%2x%2/apps").arg(dossier).arg(cote);
        // mkpath creates any missing parent folders. The first failure to create a folder or save
        // an image exits with status 1, and sizes already written are kept.
        if (!QDir().mkpath(sousDossier) ||
            !dessinerIconeProgramme(cote).save(sousDossier + "/" + nom + ".png", "PNG")) {
            std::cerr << "calvane-generer-icones : impossible d'écrire dans "
                      << sousDossier.toStdString() << "\n";
            return 1;
        }
    }
    return 0;
}
