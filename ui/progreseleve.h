#pragma once

// Les progrès dans la fenêtre : « Qui travaille ? » à l'entrée, le nom de l'élève dans la
// barre d'état des exercices (un bouton dont le menu change d'élève, montre « Mes progrès »
// et exporte la classe), les marques de l'arbre des exercices, le bouton « Mes progrès » du
// bilan. Sans élève nommé, rien de tout cela ne se montre et rien n'est écrit ; le fichier
// de la base n'est créé qu'au premier nom donné.

#include <QObject>
#include <QString>

#include <cstdint>
#include <memory>

class QStatusBar;
class QToolButton;
class QWidget;
class TarbreWidget;
class TbaseProgres;
class TsuiviEleve;

class TprogresEleve : public QObject {
public:
    TprogresEleve(QWidget* fenetre, QStatusBar* barre, TarbreWidget* arbre, QString chemin,
                  std::uint64_t graine);
    ~TprogresEleve() override;

    // « Qui travaille ? » ; un fichier de progrès illisible est signalé puis la séance
    // continue sans rien garder.
    void demanderEleve();
    // Travailler sous ce nom (vide : sans enregistrer) ; faux si la base ne peut pas servir.
    bool choisirEleve(const QString& nom);
    const QString& eleve() const;

    // Ajoute le bouton « Mes progrès » au bilan ouvert (seulement pour un élève nommé).
    void completerBilan(QWidget* bilan);
    void montrerMesProgres();
    void exporterClasse();

    // Le dernier message d'erreur montré (vide s'il n'y en a pas eu).
    const QString& dernierMessage() const { return dernierMessage_; }
    // Les boîtes de message et de fichier sont remplacées par les tests.
    bool silencieux = false;
    QToolButton* boutonEleve() const { return bouton_; }

private:
    bool ouvrirBase(bool creer);
    void signaler(const QString& message);
    void mettreAJourMarques();

    QWidget* fenetre_;
    QStatusBar* barre_;
    TarbreWidget* arbre_;
    QString chemin_;
    std::uint64_t graine_;
    std::unique_ptr<TbaseProgres> base_;
    std::unique_ptr<TsuiviEleve> suivi_;
    QToolButton* bouton_ = nullptr;
    QString dernierMessage_;
    bool baseRefusee_ = false;
};
