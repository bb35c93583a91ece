/*
 * Tracks which student is working and records their progress in a database file at chemin_. A tool
 * button with a menu, shown in the status bar only while a student is chosen, offers switching
 * students, viewing progress and exporting the class. The database opens only when first needed,
 * and after one failed open it is never retried. Choosing a student creates a TsuiviEleve: its
 * callbacks refresh the marks appended to the exercise tree's labels, or drop the student after a
 * write error. Messages are kept in dernierMessage_ and shown in a box unless silencieux is set.
 */
#include "ui/progreseleve.h"

#include "core/arbres/arbrecontenu.h"
#include "core/progres/baseprogres.h"
#include "core/progres/dessinprogres.h"
#include "core/progres/marquesarbre.h"
#include "core/progres/rassemblementprogres.h"
#include "core/progres/resumechapitre.h"
#include "core/progres/suivieleve.h"
#include "ui/arbrewidget.h"
#include "ui/dialogueeleve.h"
#include "ui/vueechelle.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QStandardPaths>
#include <QStatusBar>
#include <QToolButton>
#include <QVBoxLayout>

TprogresEleve::TprogresEleve(QWidget* fenetre, QStatusBar* barre, TarbreWidget* arbre,
                             QString chemin, std::uint64_t graine)
    : QObject(fenetre), fenetre_(fenetre), barre_(barre), arbre_(arbre), chemin_(std::move(chemin)),
      graine_(graine), base_(std::make_unique<TbaseProgres>()) {
    bouton_ = new QToolButton(barre_);
    bouton_->setAutoRaise(true);
    // With InstantPopup, a click opens the menu at once instead of triggering a default action.
    bouton_->setPopupMode(QToolButton::InstantPopup);
    bouton_->setToolTip(QStringLiteral("L'élève qui travaille\u00A0: changer d'élève, voir ses "
                                       "progrès"));
    auto* menu = new QMenu(bouton_);
    menu->addAction(QStringLiteral("Changer d'élève…"), this, [this] { demanderEleve(); });
    menu->addAction(QStringLiteral("Mes progrès…"), this, [this] { montrerMesProgres(); });
    menu->addSeparator();
    menu->addAction(QStringLiteral("Exporter les progrès de la classe…"), this,
                    [this] { exporterClasse(); });
    bouton_->setMenu(menu);
    barre_->addPermanentWidget(bouton_);
    // The button stays hidden until choisirEleve succeeds with a name.
    bouton_->hide();
}

TprogresEleve::~TprogresEleve() {
    // suivi_ was built on *base_ and is released explicitly, whatever the order of the member
    // declarations.
    suivi_.reset();
}

const QString& TprogresEleve::eleve() const {
    // With no student, a static empty string is returned, so the reference stays valid for the
    // caller.
    static const QString personne;
    return suivi_ != nullptr ? suivi_->eleve() : personne;
}

void TprogresEleve::signaler(const QString& message) {
    dernierMessage_ = message;
    if (!silencieux) {
        QMessageBox::warning(parentDesDialogues(fenetre_), QStringLiteral("Progrès des élèves"),
                             message);
    }
}

// An open base returns true at once. With creer false, a missing file is not created. After one
// failure, baseRefusee_ makes every later call return false without asking again.
bool TprogresEleve::ouvrirBase(bool creer) {
    if (base_->ouverte()) {
        return true;
    }
    if (baseRefusee_ || (!creer && !QFileInfo::exists(chemin_))) {
        return false;
    }
    if (!base_->ouvrir(chemin_)) {
        // Une seule fois par séance : ensuite, tout se fait sans enregistrer.
        baseRefusee_ = true;
        signaler(base_->erreur());
        return false;
    }
    return true;
}

void TprogresEleve::demanderEleve() {
    ouvrirBase(false);
    TdialogueEleve dialogue(parentDesDialogues(fenetre_), base_->eleves(), eleve());
    // Asks for confirmation above the dialog and returns false if the answer is not Yes or if the
    // deletion fails. Deleting the current student also clears the tracking.
    dialogue.effacer = [this, &dialogue](const QString& nom) {
        const auto reponse = QMessageBox::question(
            &dialogue, QStringLiteral("Effacer mes résultats"),
            QStringLiteral("Effacer tous les résultats de «\u00A0%1\u00A0»\u00A0? Ils ne pourront "
                           "pas être retrouvés.")
                .arg(nom));
        if (reponse != QMessageBox::Yes || !base_->supprimerEleve(nom)) {
            return false;
        }
        if (nom == eleve()) {
            choisirEleve({});
        }
        return true;
    };
    dialogue.exporter = [this] { exporterClasse(); };
    if (dialogue.exec() == QDialog::Accepted) {
        choisirEleve(dialogue.nomChoisi());
    } else {
        choisirEleve({});
    }
}

// The current tracking is always dropped first. The result is true when a student is now tracked
// or when an empty name was asked for. It is false when a non-empty name could not be recorded,
// either because the base was refused or because ajouterEleve failed.
bool TprogresEleve::choisirEleve(const QString& nom) {
    suivi_.reset();
    // Only here is the base opened with creation allowed, so the file appears once a name is
    // actually chosen.
    if (!nom.isEmpty() && ouvrirBase(true) && base_->ajouterEleve(nom)) {
        suivi_ = std::make_unique<TsuiviEleve>(*base_, nom, graine_);
        suivi_->erreurEcriture = [this](const QString& message) {
            signaler(message);
            // La base s'est fermée : plus de nom, plus de marques.
            QMetaObject::invokeMethod(
                this, [this] { choisirEleve({}); }, Qt::QueuedConnection);
        };
        suivi_->serieGardee = [this] { mettreAJourMarques(); };
        bouton_->setText(QStringLiteral("Élève\u00A0: %1").arg(nom));
        bouton_->show();
    } else {
        bouton_->hide();
    }
    mettreAJourMarques();
    return suivi_ != nullptr || nom.isEmpty();
}

// Rebuilds every node label from its libelle plus the mark at the same index. With no student the
// marks are empty, so the labels return to plain text. A label is only rewritten when its text
// changes.
void TprogresEleve::mettreAJourMarques() {
    const TarbreContenu& contenu = arbre_->contenu();
    const std::vector<QString> marques = suivi_ != nullptr
                                             ? marquesArbreExercices(base_->resultats(eleve()))
                                             : std::vector<QString>{};
    for (int i = 0; i < contenu.nombreNoeuds(); ++i) {
        QTreeWidgetItem* element = arbre_->element(i);
        const std::string_view libelle = contenu.noeuds[static_cast<std::size_t>(i)].libelle;
        QString texte = QString::fromUtf8(libelle.data(), static_cast<qsizetype>(libelle.size()));
        if (static_cast<std::size_t>(i) < marques.size()) {
            texte += marques[static_cast<std::size_t>(i)];
        }
        if (element != nullptr && element->text(0) != texte) {
            element->setText(0, texte);
        }
    }
}

void TprogresEleve::completerBilan(QWidget* bilan) {
    if (suivi_ == nullptr || bilan == nullptr) {
        return;
    }
    auto* bouton = new QPushButton(QStringLiteral("Mes progrès"), bilan);
    // The button is placed 29 px from the left and 30 px above the bottom edge of the summary
    // widget, 242×24.
    bouton->setGeometry(29, bilan->height() - 30, 242, 24);
    bouton->setCursor(Qt::PointingHandCursor);
    connect(bouton, &QPushButton::clicked, this, [this] {
        // Queued so that the modal window opens after the click handler has returned.
        QMetaObject::invokeMethod(
            this, [this] { montrerMesProgres(); }, Qt::QueuedConnection);
    });
    bouton->show();
}

void TprogresEleve::montrerMesProgres() {
    if (suivi_ == nullptr) {
        return;
    }
    const QImage image = dessinerMesProgres(eleve(), resumeParChapitre(base_->resultats(eleve())));
    QDialog fenetre(parentDesDialogues(fenetre_));
    fenetre.setWindowTitle(QStringLiteral("Mes progrès"));
    auto* disposition = new QVBoxLayout(&fenetre);
    auto* defilement = new QScrollArea(&fenetre);
    auto* dessin = new QLabel(defilement);
    dessin->setPixmap(QPixmap::fromImage(image));
    defilement->setWidget(dessin);
    defilement->setMinimumWidth(image.width() + 24);
    disposition->addWidget(defilement);
    auto* boutons = new QDialogButtonBox(QDialogButtonBox::Close, &fenetre);
    boutons->button(QDialogButtonBox::Close)->setText(QStringLiteral("Fermer"));
    connect(boutons, &QDialogButtonBox::rejected, &fenetre, &QDialog::reject);
    disposition->addWidget(boutons);
    // The scroll area is 24 px wider than the image and the window 48 px wider, with a fixed
    // height of 560 px.
    fenetre.resize(image.width() + 48, 560);
    fenetre.exec();
}

void TprogresEleve::exporterClasse() {
    const QString dossier = QFileInfo(chemin_).absolutePath();
    // File selection starts in the folder of this window's own database. Cancelling either dialog
    // ends the export without a message.
    const QStringList fichiers = QFileDialog::getOpenFileNames(
        parentDesDialogues(fenetre_), QStringLiteral("Fichiers de progrès à rassembler"), dossier,
        QStringLiteral("Progrès (*.sqlite);;Tous les fichiers (*)"));
    if (fichiers.isEmpty()) {
        return;
    }
    const QString sortie = QFileDialog::getSaveFileName(
        parentDesDialogues(fenetre_), QStringLiteral("Tableau de la classe"),
        QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) +
            QStringLiteral("/classe.csv"),
        QStringLiteral("Tableau CSV (*.csv)"));
    if (sortie.isEmpty()) {
        return;
    }
    TrassemblementProgres rassemblement;
    QStringList erreurs;
    for (const QString& f : fichiers) {
        QString erreur;
        // Le fichier ouvert par cette fenêtre est lu par une autre connexion : WAL le permet.
        if (!rassemblement.ajouterFichier(f, &erreur)) {
            erreurs << erreur;
        }
    }
    QString erreur;
    if (!rassemblement.ecrire(sortie, &erreur)) {
        erreurs << erreur;
    }
    // The success text appears only when no error occurred at all. Otherwise only the errors are
    // shown, even when the table itself was written.
    QString message = erreurs.isEmpty()
                          ? QStringLiteral("Le tableau de la classe est écrit\u00A0:\n%1\net son "
                                           "résumé par chapitre\u00A0:\n%2")
                                .arg(sortie, TrassemblementProgres::cheminResume(sortie))
                          : erreurs.join(QStringLiteral("\n"));
    dernierMessage_ = message;
    if (!silencieux) {
        QMessageBox::information(parentDesDialogues(fenetre_),
                                 QStringLiteral("Exporter les progrès"), message);
    }
}
