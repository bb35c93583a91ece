#include "ui/vueechelle.h"

#include <QCloseEvent>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QKeyEvent>

#include <algorithm>

namespace {

// En dessous, la fenêtre deviendrait illisible : la vue ne rapetisse pas le dessin davantage.
constexpr double echelleMinimum = 0.25;

} // namespace

TvueEchelle::TvueEchelle(QWidget* contenu) : contenu_(contenu) {
    scene_ = new QGraphicsScene(this);
    mandataire_ = scene_->addWidget(contenu_);
    mandataire_->setPos(0, 0);
    // Portée, la fenêtre n'a plus de fenêtre à elle à l'écran : la montrer montre le mandataire.
    contenu_->show();
    scene_->setSceneRect(0, 0, largeurContenu, hauteurContenu);
    setScene(scene_);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setAlignment(Qt::AlignCenter);
    setBackgroundBrush(QColor(0x20, 0x20, 0x20));
    setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                   QPainter::SmoothPixmapTransform);
    // Toute la vue est repeinte à chaque mise à jour : à une échelle fractionnaire, un
    // rectangle partiel laisserait des bords de pixels mal recouverts.
    setViewportUpdateMode(QGraphicsView::FullViewportUpdate);
    setWindowTitle(contenu_->windowTitle());
    setWindowIcon(contenu_->windowIcon());
    contenu_->installEventFilter(this);
    resize(largeurContenu, hauteurContenu);
}

TvueEchelle::~TvueEchelle() {
    if (contenu_ != nullptr) {
        contenu_->removeEventFilter(this);
    }
}

void TvueEchelle::basculerPleinEcran() {
    if (isFullScreen()) {
        showNormal();
        resize(largeurContenu, hauteurContenu);
    } else {
        showFullScreen();
    }
}

bool TvueEchelle::toucheDeLaVue(const QKeyEvent& touche) const {
    return touche.key() == Qt::Key_F11 || (touche.key() == Qt::Key_Escape && isFullScreen());
}

bool TvueEchelle::event(QEvent* evenement) {
    // Ces touches ne vont pas aux raccourcis de la fenêtre portée (Échap y quitte un onglet) :
    // la vue les reçoit en appui.
    if (evenement->type() == QEvent::ShortcutOverride &&
        toucheDeLaVue(*static_cast<QKeyEvent*>(evenement))) {
        evenement->accept();
        return true;
    }
    return QGraphicsView::event(evenement);
}

void TvueEchelle::keyPressEvent(QKeyEvent* evenement) {
    if (toucheDeLaVue(*evenement)) {
        basculerPleinEcran();
        evenement->accept();
        return;
    }
    QGraphicsView::keyPressEvent(evenement);
}

void TvueEchelle::resizeEvent(QResizeEvent* evenement) {
    QGraphicsView::resizeEvent(evenement);
    ajuster();
}

void TvueEchelle::ajuster() {
    const QSize vue = viewport()->size();
    const double echelle =
        std::max(echelleMinimum, std::min(vue.width() / double(largeurContenu),
                                          vue.height() / double(hauteurContenu)));
    setTransform(QTransform::fromScale(echelle, echelle));
    centerOn(largeurContenu / 2.0, hauteurContenu / 2.0);
    if (echelle != echelle_) {
        echelle_ = echelle;
        if (echelleChangee) {
            echelleChangee(echelle_);
        }
    }
}

void TvueEchelle::closeEvent(QCloseEvent* evenement) {
    // Fermer la vue, c'est demander à la fenêtre portée de se fermer : depuis les onglets,
    // elle revient à l'accueil et reste ouverte.
    if (!fermeture_ && contenu_ != nullptr && contenu_->isVisible() && !contenu_->close()) {
        evenement->ignore();
        return;
    }
    evenement->accept();
}

bool TvueEchelle::eventFilter(QObject* objet, QEvent* evenement) {
    // La fenêtre portée s'est fermée d'elle-même (« Quitter ») : la vue se ferme avec elle.
    if (objet == contenu_ && evenement->type() == QEvent::Hide && !fermeture_) {
        fermeture_ = true;
        QMetaObject::invokeMethod(
            this, [this] { close(); }, Qt::QueuedConnection);
    }
    if (objet == contenu_ && evenement->type() == QEvent::WindowTitleChange) {
        setWindowTitle(contenu_->windowTitle());
    }
    return QGraphicsView::eventFilter(objet, evenement);
}

QWidget* parentDesDialogues(QWidget* widget) {
    if (widget == nullptr) {
        return nullptr;
    }
    const QGraphicsProxyWidget* mandataire = widget->window()->graphicsProxyWidget();
    if (mandataire != nullptr && mandataire->scene() != nullptr &&
        !mandataire->scene()->views().isEmpty()) {
        return mandataire->scene()->views().first();
    }
    return widget;
}
