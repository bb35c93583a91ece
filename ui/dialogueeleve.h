#pragma once

// Le court choix « Qui travaille ? » montré à l'entrée : les noms déjà connus sur cet
// ordinateur, un nouveau nom, ou « Sans enregistrer » (Échap) qui garde le déroulement sans
// rien garder. Depuis le même endroit, un élève efface ses résultats, et l'enseignant
// rassemble les progrès de la classe.

#include <QDialog>
#include <QStringList>

#include <functional>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

class TdialogueEleve : public QDialog {
public:
    TdialogueEleve(QWidget* parent, const QStringList& noms, const QString& eleveActuel);

    // Le nom choisi, vide pour « Sans enregistrer ».
    const QString& nomChoisi() const { return choisi_; }

    // Efface les résultats du nom donné (après confirmation) ; rend vrai s'il est effacé.
    std::function<bool(const QString&)> effacer;
    // Ouvre l'export de la classe.
    std::function<void()> exporter;

    QListWidget* liste() const { return liste_; }
    QLineEdit* nouveauNom() const { return nouveau_; }

private:
    void travailler();
    void effacerChoisi();

    QListWidget* liste_ = nullptr;
    QLineEdit* nouveau_ = nullptr;
    QLabel* motif_ = nullptr;
    QPushButton* effacer_ = nullptr;
    QString choisi_;
};
