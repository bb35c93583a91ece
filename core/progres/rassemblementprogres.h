#pragma once

// L'enseignant rassemble un ou plusieurs fichiers de progrès (copiés depuis plusieurs
// ordinateurs) en une table : une ligne par élève et exercice, et un résumé par élève et
// chapitre. Chaque enregistrement est reconnu par l'identifiant de sa base et son numéro :
// un même fichier (ou une copie de lui) rassemblé deux fois ne compte qu'une fois. Un même
// nom d'élève venu de plusieurs fichiers est un seul élève.
//
// Les tables s'écrivent en CSV pour un tableur réglé en français : séparateur « ; », marque
// UTF-8 en tête, fins de ligne CRLF ; une cellule qui commencerait par =, +, - ou @ est
// précédée d'une apostrophe pour qu'un tableur ne la prenne jamais pour une formule.

#include "core/progres/resultatexercice.h"

#include <QDateTime>
#include <QSet>
#include <QString>
#include <QStringList>

#include <map>
#include <utility>

class TrassemblementProgres {
public:
    // Lit un fichier ; faux, avec le message dans *erreur, s'il ne peut pas être lu.
    bool ajouterFichier(const QString& chemin, QString* erreur = nullptr);

    // Les lignes de la table par exercice et du résumé, en-tête compris.
    QList<QStringList> lignesExercices() const;
    QList<QStringList> lignesResume() const;

    // Écrit la table dans sortie et le résumé à côté, « <nom>-resume.csv ».
    bool ecrire(const QString& sortie, QString* erreur = nullptr) const;
    static QString cheminResume(const QString& sortie);
    static QByteArray enCsv(const QList<QStringList>& lignes);

private:
    struct Tactivite {
        TresultatExercice resultat;
        int dernierScore = 0;
        int dernierBareme = 0;
        int reponses = 0;
        QDateTime derniereReponse;
    };
    // Élève puis indice d'exercice.
    std::map<std::pair<QString, int>, Tactivite> activites_;
    QSet<QString> dejaVus_;
};
