/*
 * Runs the modal "who is working" choice and records the chosen name. Known names appear in a list
 * and a new name is typed in a line edit. Selecting a row clears the typed text, and typing clears
 * the selection, so travailler normally sees only one source. Erasing results and exporting the
 * class are delegated to the caller's std::function members, which are checked before each call.
 * The chosen name stays empty when the dialog is left through "Sans enregistrer".
 */
#include "ui/dialogueeleve.h"

#include "core/progres/nomeleve.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

TdialogueEleve::TdialogueEleve(QWidget* parent, const QStringList& noms, const QString& eleveActuel)
    : QDialog(parent) {
    setWindowTitle(QStringLiteral("Qui travaille\u00A0?"));
    setModal(true);
    auto* disposition = new QVBoxLayout(this);
    auto* titre = new QLabel(QStringLiteral("<b>Qui travaille\u00A0?</b>"), this);
    disposition->addWidget(titre);
    disposition->addWidget(new QLabel(
        noms.isEmpty() ? QStringLiteral("Écris ton nom pour garder tes résultats d'un jour à "
                                        "l'autre\u00A0:")
                       : QStringLiteral("Choisis ton nom, ou écris un nouveau nom\u00A0:"),
        this));
    liste_ = new QListWidget(this);
    liste_->addItems(noms);
    // With no known names the list is hidden, and the label above asks for a name instead.
    liste_->setVisible(!noms.isEmpty());
    liste_->setMaximumHeight(160);
    disposition->addWidget(liste_);
    nouveau_ = new QLineEdit(this);
    nouveau_->setMaxLength(nomEleveMaximum);
    nouveau_->setPlaceholderText(QStringLiteral("Nouveau nom"));
    disposition->addWidget(nouveau_);
    motif_ = new QLabel(this);
    motif_->setStyleSheet(QStringLiteral("color: #C00000"));
    motif_->hide();
    disposition->addWidget(motif_);

    auto* boutons = new QHBoxLayout;
    auto* boutonTravailler = new QPushButton(QStringLiteral("Travailler"), this);
    auto* sans = new QPushButton(QStringLiteral("Sans enregistrer"), this);
    effacer_ = new QPushButton(QStringLiteral("Effacer mes résultats…"), this);
    auto* exporter = new QPushButton(QStringLiteral("Exporter la classe…"), this);
    exporter->setToolTip(QStringLiteral("Pour l'enseignant\u00A0: les progrès de tous les élèves "
                                        "en un tableau (CSV)"));
    boutonTravailler->setDefault(true);
    sans->setAutoDefault(false);
    effacer_->setAutoDefault(false);
    exporter->setAutoDefault(false);
    effacer_->setEnabled(false);
    boutons->addWidget(boutonTravailler);
    boutons->addWidget(sans);
    boutons->addStretch();
    boutons->addWidget(effacer_);
    boutons->addWidget(exporter);
    disposition->addLayout(boutons);

    // Preselects the current student when that name is in the list, which also enables erasing.
    // Otherwise focus goes to the new-name field.
    const int actuel = noms.indexOf(eleveActuel);
    if (actuel >= 0) {
        liste_->setCurrentRow(actuel);
        effacer_->setEnabled(true);
        liste_->setFocus();
    } else {
        nouveau_->setFocus();
    }
    // Clearing the typed name here keeps travailler from preferring stale text over the row just
    // picked.
    connect(liste_, &QListWidget::currentRowChanged, this, [this](int rang) {
        effacer_->setEnabled(rang >= 0);
        if (rang >= 0) {
            nouveau_->clear();
        }
    });
    connect(liste_, &QListWidget::itemDoubleClicked, this, [this] { travailler(); });
    connect(nouveau_, &QLineEdit::textEdited, this, [this](const QString& texte) {
        if (!texte.isEmpty()) {
            liste_->setCurrentRow(-1);
            liste_->clearSelection();
        }
        // Any edit hides the previous refusal reason.
        motif_->hide();
    });
    connect(boutonTravailler, &QPushButton::clicked, this, [this] { travailler(); });
    connect(sans, &QPushButton::clicked, this, [this] {
        // Clearing before reject guarantees nomChoisi is empty for this exit.
        choisi_.clear();
        reject();
    });
    connect(effacer_, &QPushButton::clicked, this, [this] { effacerChoisi(); });
    connect(exporter, &QPushButton::clicked, this, [this] {
        if (this->exporter) {
            this->exporter();
        }
    });
}

void TdialogueEleve::travailler() {
    // Typed text wins when it holds more than whitespace, or when no row is selected. It then goes
    // through nomEleveValide, which returns empty and fills motif on refusal; the reason is shown
    // in red and the dialog stays open. A selected row's text is taken as it is.
    if (!nouveau_->text().trimmed().isEmpty() || liste_->currentItem() == nullptr) {
        QString motif;
        const QString nom = nomEleveValide(nouveau_->text(), &motif);
        if (nom.isEmpty()) {
            motif_->setText(motif);
            motif_->show();
            nouveau_->setFocus();
            return;
        }
        choisi_ = nom;
    } else {
        choisi_ = liste_->currentItem()->text();
    }
    accept();
}

void TdialogueEleve::effacerChoisi() {
    const QListWidgetItem* element = liste_->currentItem();
    // Nothing happens without a selected row or an effacer callback.
    if (element == nullptr || !effacer) {
        return;
    }
    const QString nom = element->text();
    // The row is removed only when the callback reports success. takeItem hands the item over,
    // hence the delete, and the list is hidden once it becomes empty.
    if (effacer(nom)) {
        delete liste_->takeItem(liste_->row(element));
        liste_->setVisible(liste_->count() > 0);
    }
}
