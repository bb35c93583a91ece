#pragma once

// La boîte « Feuille à imprimer », ouverte depuis l'onglet des exercices : l'arbre des
// exercices avec des cases à cocher (cocher un thème coche ses exercices), le nombre de
// questions, le nombre de versions, le titre, les questions papier seulement, avec ou sans
// corrigé, un aperçu des pages, « Enregistrer en PDF » et « Imprimer » par la boîte
// d'impression du système. Les pages viennent du même moteur que « calvane-banc feuille ».

#include <QDialog>
#include <QString>

#include <memory>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPrinter;
class QPrintPreviewWidget;
class QPushButton;
class QSpinBox;
class QTreeWidget;
class QTreeWidgetItem;
struct DemandeFeuille;
struct PlanFeuille;

class TdialogueFeuille : public QDialog {
public:
    explicit TdialogueFeuille(QWidget* parent);
    ~TdialogueFeuille() override;

    // Coche ou décoche le nœud de l'arbre des exercices (un thème : tous ses exercices).
    void cocher(int index, bool coche);
    // Les exercices cochés, dans l'ordre de l'arbre.
    std::vector<int> exercicesCoches() const;

    // Tire les questions de la demande et repeint l'aperçu ; faux (et le message dit
    // pourquoi) s'il n'y a pas de feuille.
    bool actualiserApercu();
    // Écrit la feuille dans le fichier PDF ; faux (et le message dit pourquoi) sinon.
    bool enregistrer(const QString& chemin);
    // Le nombre de pages de la feuille tirée (0 sans feuille).
    int pages() const { return pages_; }

    // Le message montré sous les réglages (avertissement ou refus), vide sinon.
    QString message() const;
    // Les boîtes de fichier, d'impression et d'erreur ne sont pas ouvertes (tests).
    bool silencieux = false;

    QTreeWidget* arbre() const { return arbre_; }
    QSpinBox* nombreQuestions() const { return questions_; }
    QSpinBox* nombreVersions() const { return versions_; }
    QLineEdit* titre() const { return titre_; }
    QCheckBox* papierSeulement() const { return papier_; }
    QComboBox* parties() const { return parties_; }
    QPrintPreviewWidget* apercu() const { return apercu_; }

private:
    DemandeFeuille demande() const;
    // Tire la feuille demandée ; faux et le message dit pourquoi quand il n'y en a pas.
    bool planifier();
    // Peint la feuille tirée sur l'imprimante (aperçu ou impression).
    void peindre(QPrinter* imprimante);
    void enregistrerSous();
    void imprimer();
    void signaler(const QString& texte, bool erreur);

    QTreeWidget* arbre_ = nullptr;
    QSpinBox* questions_ = nullptr;
    QSpinBox* versions_ = nullptr;
    QSpinBox* graine_ = nullptr;
    QLineEdit* titre_ = nullptr;
    QCheckBox* papier_ = nullptr;
    QComboBox* parties_ = nullptr;
    QLabel* message_ = nullptr;
    QPrintPreviewWidget* apercu_ = nullptr;
    std::unique_ptr<QPrinter> imprimante_;
    std::unique_ptr<DemandeFeuille> demandeTiree_;
    std::unique_ptr<PlanFeuille> plan_;
    int pages_ = 0;
};
