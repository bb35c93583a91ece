#pragma once

// La base des progrès : un fichier SQLite (pilote QSQLITE de Qt SQL) qui garde, pour chaque
// élève nommé sur l'ordinateur, chaque réponse jugée et chaque série finie. Une connexion
// nommée par objet ; le schéma porte son numéro de version (PRAGMA user_version) et il est
// créé ou migré à l'ouverture, dans une transaction. Journal WAL et attente de 5 s sur un
// verrou : deux fenêtres ouvertes sur le même fichier écrivent chacune à son tour.
//
// Chaque écriture est une transaction : un arrêt brutal perd au plus l'écriture en cours.
// Un fichier illisible (abîmé, pas une base) est mis de côté sous un autre nom, jamais
// écrasé ; un schéma plus récent, un dossier sans droit d'écriture ou un disque plein
// laissent le fichier en place. Dans tous ces cas la base reste fermée, erreur() dit
// pourquoi en français et le programme continue sans rien garder.
//
// Les noms d'élève passent par nomEleveValide et n'entrent dans le SQL que comme valeurs
// liées de requêtes préparées.

#include "core/progres/questionjugee.h"
#include "core/progres/resultatexercice.h"
#include "core/progres/seriefinie.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

class QSqlDatabase;
class QSqlQuery;

class TbaseProgres {
public:
    // La version du schéma que ce programme écrit.
    static constexpr int versionSchema = 1;

    TbaseProgres();
    ~TbaseProgres();
    TbaseProgres(const TbaseProgres&) = delete;
    TbaseProgres& operator=(const TbaseProgres&) = delete;

    // Le fichier de la base sous le dossier de données de l'utilisateur
    // (QStandardPaths::AppDataLocation), « progres.sqlite ».
    static QString cheminParDefaut();

    // Ouvre ou crée la base ; faux, avec erreur() rempli, si elle ne peut pas servir.
    bool ouvrir(const QString& chemin);
    void fermer();
    bool ouverte() const { return ouverte_; }
    const QString& erreur() const { return erreur_; }
    const QString& chemin() const { return chemin_; }
    // Le nom sous lequel un fichier illisible a été mis de côté (vide sinon).
    const QString& fichierMisDeCote() const { return misDeCote_; }
    // L'identifiant unique de la base, tiré à sa création : il reconnaît les copies d'un même
    // fichier quand l'enseignant les rassemble.
    const QString& identifiant() const { return identifiant_; }

    // Les élèves connus, par ordre alphabétique.
    QStringList eleves() const;
    // Ajoute un élève (sans effet s'il est déjà connu) ; faux si le nom est refusé.
    bool ajouterEleve(const QString& nom);
    // Efface l'élève et tous ses résultats.
    bool supprimerEleve(const QString& nom);

    bool enregistrerQuestion(const TquestionJugee& q);
    bool enregistrerSerie(const TserieFinie& s);

    // Les exercices dont l'élève a fini au moins une série, par indice croissant.
    std::vector<TresultatExercice> resultats(const QString& eleve) const;
    // Nombre de réponses jugées gardées (toutes ou d'un élève).
    int nombreQuestions(const QString& eleve = {}) const;

    // La connexion, pour la lecture par l'export (ouverte seulement).
    QSqlDatabase connexion() const;

private:
    bool preparerSchema();
    bool echec(const QSqlQuery& requete, const QString& quoi);
    bool echec(const QString& codeNatif, const QString& texte, const QString& quoi);
    void mettreDeCote();
    void oublierConnexion();
    qint64 idEleve(const QString& nom, bool creer);
    bool ecrireEnTransaction(const QString& eleve, QSqlQuery& q, const QString& quoi,
                             const std::function<void(QSqlQuery&, qint64)>& lier);

    QString nomConnexion_;
    QString chemin_;
    QString erreur_;
    QString misDeCote_;
    QString identifiant_;
    bool ouverte_ = false;
    QHash<QString, qint64> ids_;
    std::unique_ptr<QSqlQuery> insertionQuestion_;
    std::unique_ptr<QSqlQuery> insertionSerie_;
};
