/*
 * Builds printable exercise sheets from a checkable exercise tree, a few settings and a print
 * preview. demande() reads the widgets into a DemandeFeuille, and planifier() turns it into a
 * PlanFeuille. Both are kept, so the preview, the PDF export and printing reuse the same draw for
 * as long as the settings stay unchanged. peindre and enregistrer write that plan through
 * MiseEnPagePdf, to a printer or a file. One label carries every message, in red for errors, and
 * pages_ holds the last page count.
 */
#include "ui/dialoguefeuille.h"

#include "analysis/nombres/hasard.h"
#include "content/feuilles/environnementbanc.h"
#include "content/feuilles/feuilleimprimee.h"
#include "content/feuilles/miseenpagepdf.h"
#include "core/arbres/arbreexercices.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Le programme a inscrit le catalogue au démarrage : une question posée pour la feuille ne le
// réinscrit pas (l'exercice en cours garde ses lignes).
void catalogueDejaInscrit() {}

// Combo-box indices, in the order the items are added to parties_.
enum Parties { feuillesEtCorriges = 0, feuillesSeules = 1, corrigesSeuls = 2 };

QString texte(const std::string& s) {
    return QString::fromStdString(s);
}

// Le temps d'un tirage ou d'un dessin de la feuille (des centaines de questions posées pour
// une grande feuille), le pointeur d'attente ; ensuite, le générateur du programme, qui a
// servi aux tirages de la feuille, est réamorcé : les exercices de l'élève reprennent des
// tirages neufs.
struct TravailSurLaFeuille {
    // RAII guard: the wait cursor stays for the guard's lifetime. On every exit, including early
    // returns, the destructor reseeds the generator and restores the cursor. Copying is deleted so
    // the cursor is restored exactly once.
    TravailSurLaFeuille() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~TravailSurLaFeuille() {
        nombres::initialiserHasard();
        QApplication::restoreOverrideCursor();
    }
    TravailSurLaFeuille(const TravailSurLaFeuille&) = delete;
    TravailSurLaFeuille& operator=(const TravailSurLaFeuille&) = delete;
};

} // namespace

TdialogueFeuille::TdialogueFeuille(QWidget* parent)
    : QDialog(parent), imprimante_(std::make_unique<QPrinter>(QPrinter::HighResolution)) {
    setWindowTitle(QStringLiteral("Feuille à imprimer"));
    // The hook handed over is the empty catalogueDejaInscrit, so questions posed for the sheet do
    // not register the catalogue again.
    choisirInscriptionBanc(&catalogueDejaInscrit);
    MiseEnPagePdf::preparerAppareil(*imprimante_);
    imprimante_->setDocName(QStringLiteral("Feuille d'exercices"));

    // L'arbre des exercices : un thème coché coche ses exercices, et montre s'il ne l'est
    // qu'en partie.
    arbre_ = new QTreeWidget(this);
    arbre_->setHeaderHidden(true);
    arbre_->setMinimumWidth(300);
    const TarbreContenu& contenu = arbreExercices();
    // Tree items are stored by node index so children can find their parent. A node whose parent
    // has not been created yet, or lies out of range, becomes a top-level item.
    std::vector<QTreeWidgetItem*> elements(static_cast<std::size_t>(contenu.nombreNoeuds()));
    for (const TnoeudArbre& n : contenu.noeuds) {
        QTreeWidgetItem* parentElement =
            contenu.contient(n.parent) ? elements[static_cast<std::size_t>(n.parent)] : nullptr;
        auto* e = parentElement != nullptr ? new QTreeWidgetItem(parentElement)
                                           : new QTreeWidgetItem(arbre_);
        e->setText(0,
                   QString::fromUtf8(n.libelle.data(), static_cast<qsizetype>(n.libelle.size())));
        // The node index is kept in UserRole; cocher and exercicesCoches use it to map items back
        // to exercises.
        e->setData(0, Qt::UserRole, n.index);
        Qt::ItemFlags drapeaux = Qt::ItemIsEnabled | Qt::ItemIsUserCheckable;
        if (contenu.aDesEnfants(n.index)) {
            // Auto-tristate on nodes with children lets Qt check or uncheck every child when the
            // theme is toggled, and show a partial state when only some are checked.
            drapeaux |= Qt::ItemIsAutoTristate;
        }
        e->setFlags(drapeaux);
        e->setCheckState(0, Qt::Unchecked);
        elements[static_cast<std::size_t>(n.index)] = e;
    }

    // The title field starts with the default title of a fresh DemandeFeuille.
    titre_ = new QLineEdit(texte(DemandeFeuille{}.titre), this);
    questions_ = new QSpinBox(this);
    questions_->setRange(1, questionsFeuilleMaximum);
    questions_->setValue(questionsFeuilleParDefaut);
    versions_ = new QSpinBox(this);
    versions_->setRange(1, versionsFeuilleMaximum);
    graine_ = new QSpinBox(this);
    graine_->setRange(0, 999999);
    graine_->setValue(1);
    graine_->setToolTip(QStringLiteral("Le même numéro de tirage redonne la même feuille"));
    papier_ = new QCheckBox(QStringLiteral("Questions papier seulement"), this);
    papier_->setToolTip(QStringLiteral("Laisser de côté les questions qui se font à la souris"));
    parties_ = new QComboBox(this);
    parties_->addItem(QStringLiteral("Feuilles et corrigés"));
    parties_->addItem(QStringLiteral("Sans corrigé"));
    parties_->addItem(QStringLiteral("Corrigé seul"));

    auto* reglages = new QFormLayout;
    reglages->addRow(QStringLiteral("Titre\u00A0:"), titre_);
    reglages->addRow(QStringLiteral("Questions\u00A0:"), questions_);
    reglages->addRow(QStringLiteral("Versions\u00A0:"), versions_);
    reglages->addRow(QStringLiteral("Tirage n°\u00A0:"), graine_);
    reglages->addRow(QString(), papier_);
    reglages->addRow(QStringLiteral("Imprimer\u00A0:"), parties_);

    message_ = new QLabel(this);
    message_->setWordWrap(true);
    message_->setText(
        QStringLiteral("Cochez des exercices ou des thèmes, puis «\u00A0Aperçu\u00A0»."));

    auto* boutonApercu = new QPushButton(QStringLiteral("Aperçu"), this);
    auto* boutonPdf = new QPushButton(QStringLiteral("Enregistrer en PDF…"), this);
    auto* boutonImprimer = new QPushButton(QStringLiteral("Imprimer…"), this);
    auto* boutonFermer = new QPushButton(QStringLiteral("Fermer"), this);
    connect(boutonApercu, &QPushButton::clicked, this, [this] { actualiserApercu(); });
    connect(boutonPdf, &QPushButton::clicked, this, [this] { enregistrerSous(); });
    connect(boutonImprimer, &QPushButton::clicked, this, [this] { imprimer(); });
    connect(boutonFermer, &QPushButton::clicked, this, &QDialog::reject);

    auto* colonne = new QVBoxLayout;
    colonne->addWidget(new QLabel(QStringLiteral("Exercices\u00A0:"), this));
    colonne->addWidget(arbre_, 1);
    colonne->addLayout(reglages);
    colonne->addWidget(message_);
    auto* boutons = new QHBoxLayout;
    boutons->addWidget(boutonApercu);
    boutons->addWidget(boutonPdf);
    boutons->addWidget(boutonImprimer);
    colonne->addLayout(boutons);

    apercu_ = new QPrintPreviewWidget(imprimante_.get(), this);
    apercu_->setMinimumWidth(360);
    apercu_->fitInView();
    connect(apercu_, &QPrintPreviewWidget::paintRequested, this,
            [this](QPrinter* imprimante) { peindre(imprimante); });

    auto* droite = new QVBoxLayout;
    droite->addWidget(apercu_, 1);
    auto* bas = new QHBoxLayout;
    bas->addStretch(1);
    bas->addWidget(boutonFermer);
    droite->addLayout(bas);

    // Un réglage changé après l'aperçu : l'aperçu montre encore l'ancienne feuille.
    const auto change = [this] {
        // Warns only once a sheet has been drawn and the current settings differ from it. The
        // stored plan is left in place; planifier notices the difference on its next call.
        if (demandeTiree_ != nullptr && !(demande() == *demandeTiree_)) {
            signaler(QStringLiteral("Réglages changés\u00A0: «\u00A0Aperçu\u00A0» montre la "
                                    "nouvelle feuille."),
                     false);
        }
    };
    // itemChanged also fires when Qt updates a parent's tristate, so a cascade can trigger several
    // checks.
    connect(arbre_, &QTreeWidget::itemChanged, this, change);
    connect(titre_, &QLineEdit::textEdited, this, change);
    for (QSpinBox* nombre : {questions_, versions_, graine_}) {
        connect(nombre, &QSpinBox::valueChanged, this, change);
    }
    connect(papier_, &QCheckBox::toggled, this, change);
    connect(parties_, &QComboBox::currentIndexChanged, this, change);

    auto* tout = new QHBoxLayout(this);
    tout->addLayout(colonne, 0);
    tout->addLayout(droite, 1);
    resize(900, 640);
}

TdialogueFeuille::~TdialogueFeuille() = default;

void TdialogueFeuille::cocher(int index, bool coche) {
    // A recursive "*" wildcard search is used to walk the items. The first item carrying the index
    // is set, and on a theme the check cascades to its children.
    const QList<QTreeWidgetItem*> trouves =
        arbre_->findItems(QStringLiteral("*"), Qt::MatchWildcard | Qt::MatchRecursive);
    for (QTreeWidgetItem* e : trouves) {
        if (e->data(0, Qt::UserRole).toInt() == index) {
            e->setCheckState(0, coche ? Qt::Checked : Qt::Unchecked);
            return;
        }
    }
}

std::vector<int> TdialogueFeuille::exercicesCoches() const {
    std::vector<int> coches;
    const TarbreContenu& contenu = arbreExercices();
    const QList<QTreeWidgetItem*> tous =
        arbre_->findItems(QStringLiteral("*"), Qt::MatchWildcard | Qt::MatchRecursive);
    for (const QTreeWidgetItem* e : tous) {
        const int index = e->data(0, Qt::UserRole).toInt();
        // Only leaves are collected, so themes never appear themselves, though the checked
        // exercises of a partly checked theme do. Sorting makes the list independent of tree
        // order, so comparing requests only reacts to real changes.
        if (!contenu.aDesEnfants(index) && e->checkState(0) == Qt::Checked) {
            coches.push_back(index);
        }
    }
    std::sort(coches.begin(), coches.end());
    return coches;
}

DemandeFeuille TdialogueFeuille::demande() const {
    DemandeFeuille d;
    d.exercices = exercicesCoches();
    d.questions = questions_->value();
    d.versions = versions_->value();
    d.graine = static_cast<std::uint64_t>(graine_->value());
    // simplified() trims and collapses whitespace. A blank title keeps DemandeFeuille's default.
    const QString titre = titre_->text().simplified();
    if (!titre.isEmpty()) {
        d.titre = titre.toStdString();
    }
    d.papierSeulement = papier_->isChecked();
    // Index 0 keeps statements and answers, 1 statements only, 2 the answers only.
    d.avecEnonces = parties_->currentIndex() != corrigesSeuls;
    d.avecCorrige = parties_->currentIndex() != feuillesSeules;
    return d;
}

QString TdialogueFeuille::message() const {
    return message_->text();
}

void TdialogueFeuille::signaler(const QString& texteMessage, bool erreur) {
    message_->setText(texteMessage);
    QPalette palette = message_->palette();
    palette.setColor(QPalette::WindowText, erreur ? QColor(0xB0, 0, 0) : QColor(Qt::black));
    message_->setPalette(palette);
}

bool TdialogueFeuille::planifier() {
    const DemandeFeuille nouvelle = demande();
    // If the request matches the last draw, the stored outcome is returned without drawing again.
    if (plan_ != nullptr && demandeTiree_ != nullptr && *demandeTiree_ == nouvelle) {
        return plan_->refus.empty();
    }
    // Cleared before any check so a refused or empty request leaves no stale plan for peindre or
    // the export.
    plan_.reset();
    demandeTiree_.reset();
    pages_ = 0;
    if (nouvelle.exercices.empty()) {
        signaler(QStringLiteral("Aucun exercice n'est coché\u00A0: cochez un thème ou des "
                                "exercices dans l'arbre."),
                 true);
        return false;
    }
    // A large sheet may pose hundreds of questions, so the wait cursor covers the draw.
    const TravailSurLaFeuille travail;
    auto plan = std::make_unique<PlanFeuille>(planifierFeuille(nouvelle));
    if (!plan->refus.empty()) {
        const std::string& refus = plan->refus;
        signaler(QStringLiteral("Pas de feuille\u00A0: ") + texte(refus) + QStringLiteral("."),
                 true);
        return false;
    }
    QString avertissements;
    if (!plan->sansEnonce.empty()) {
        avertissements += QStringLiteral("%1 exercice(s) coché(s) sans énoncé, laissé(s) de "
                                         "côté.\n")
                              .arg(plan->sansEnonce.size());
    }
    for (const std::string& a : plan->avertissements) {
        QString phrase = texte(a);
        // Each warning gets a capital first letter and a full stop, one per line.
        phrase[0] = phrase[0].toUpper();
        avertissements += phrase + QStringLiteral(".\n");
    }
    demandeTiree_ = std::make_unique<DemandeFeuille>(nouvelle);
    plan_ = std::move(plan);
    // With no warnings the label is emptied and shown in black. actualiserApercu relies on that
    // empty text to show the page count instead.
    signaler(avertissements.trimmed(), !avertissements.isEmpty());
    return true;
}

// Called from the preview's paintRequested and from imprimer. It draws nothing until planifier has
// stored a plan, and it updates pages_.
void TdialogueFeuille::peindre(QPrinter* imprimante) {
    if (plan_ == nullptr || imprimante == nullptr) {
        return;
    }
    const TravailSurLaFeuille travail;
    MiseEnPagePdf page(*imprimante, "");
    if (!page.valide()) {
        signaler(QStringLiteral("L'imprimante n'a pas pu commencer l'impression."), true);
        return;
    }
    pages_ = ecrireFeuille(page, *demandeTiree_, *plan_).pages;
    page.terminer();
}

bool TdialogueFeuille::actualiserApercu() {
    const bool tiree = planifier();
    apercu_->updatePreview();
    // The page count replaces the message only when planifier left it empty, so warnings and
    // refusals stay visible.
    if (tiree && message_->text().isEmpty()) {
        signaler(QStringLiteral("%1 page%2.").arg(pages_).arg(pages_ > 1 ? "s" : ""), false);
    }
    return tiree;
}

bool TdialogueFeuille::enregistrer(const QString& chemin) {
    if (!planifier()) {
        return false;
    }
    const TravailSurLaFeuille travail;
    // Shows the failure in red in the label, and also in a message box unless silencieux is set.
    const auto echec = [&] {
        const QString texteEchec = QStringLiteral("Impossible d'écrire «\u00A0%1\u00A0»\u00A0: le "
                                                  "dossier n'existe pas ou n'accepte pas "
                                                  "l'écriture.")
                                       .arg(QDir::toNativeSeparators(chemin));
        signaler(texteEchec, true);
        if (!silencieux) {
            QMessageBox::warning(this, QStringLiteral("Feuille à imprimer"), texteEchec);
        }
        return false;
    };
    MiseEnPagePdf page(chemin.toStdString(), titreDocumentFeuille(*demandeTiree_), "", "calvane");
    if (!page.valide()) {
        return echec();
    }
    const int pages = ecrireFeuille(page, *demandeTiree_, *plan_).pages;
    // Finishing the file can still fail, so pages_ and the success message are only updated after
    // terminer succeeds.
    if (!page.terminer()) {
        return echec();
    }
    pages_ = pages;
    signaler(QStringLiteral("Feuille enregistrée (%1 page%2) dans «\u00A0%3\u00A0».")
                 .arg(pages)
                 .arg(pages > 1 ? "s" : "")
                 .arg(QDir::toNativeSeparators(chemin)),
             false);
    return true;
}

void TdialogueFeuille::enregistrerSous() {
    if (!planifier()) {
        return;
    }
    // Le dossier des documents de l'utilisateur, ou son dossier personnel s'il n'en a pas.
    QString dossier = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // Falls back to the home folder when no documents folder is known or it does not exist.
    if (dossier.isEmpty() || !QDir(dossier).exists()) {
        dossier = QDir::homePath();
    }
    const QString chemin =
        QFileDialog::getSaveFileName(this, QStringLiteral("Enregistrer la feuille en PDF"),
                                     QDir(dossier).filePath(QStringLiteral("feuille.pdf")),
                                     QStringLiteral("Documents PDF (*.pdf)"));
    if (!chemin.isEmpty()) {
        // .pdf is appended only when it is missing, compared without case, so "Feuille.PDF" is
        // kept as it is.
        enregistrer(chemin.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive)
                        ? chemin
                        : chemin + QStringLiteral(".pdf"));
    }
}

void TdialogueFeuille::imprimer() {
    if (!planifier()) {
        return;
    }
    // The dialog edits the same printer that the preview uses, so printer choices carry over to
    // the preview.
    QPrintDialog boite(imprimante_.get(), this);
    boite.setWindowTitle(QStringLiteral("Imprimer la feuille"));
    if (boite.exec() == QDialog::Accepted) {
        peindre(imprimante_.get());
        signaler(QStringLiteral("Feuille envoyée à l'imprimante (%1 page%2).")
                     .arg(pages_)
                     .arg(pages_ > 1 ? "s" : ""),
                 false);
    }
}
