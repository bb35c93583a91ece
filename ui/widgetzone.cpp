/*
 * Wraps a drawing box so that one Qt widget can stand in for it. The constructor wires the box's
 * repaint and cursor callbacks to Qt, and suivreBoite pushes the box's size and visibility onto
 * the widget. In the other direction, painting, mouse, key and focus events are turned into calls
 * to the optional callbacks. resizeEvent copies the widget's size back into the box unless
 * tailleParLaBoite is set.
 */
#include "ui/widgetzone.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

TwidgetZone::TwidgetZone(QWidget* parent, int largeur, int hauteur, Tcouleur couleur)
    : QWidget(parent) {
    // Mouse tracking sends moves (action 3) even when no button is held.
    setMouseTracking(true);
    // With an opaque paint event Qt does not clear the background, so paintEvent must fill the
    // whole rectangle itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    boite.largeur = largeur;
    boite.hauteur = hauteur;
    boite.couleur = couleur;
    boite.repeindre = [this] {
        // repaint() paints at once, so a hidden widget is skipped.
        if (isVisible()) {
            repaint();
        }
    };
    boite.changerCurseur = [this](Tcurseur curseur) {
        // Any other Tcurseur value falls back to the arrow cursor.
        setCursor(curseur == Tcurseur::croix                 ? Qt::CrossCursor
                  : curseur == Tcurseur::main                ? Qt::PointingHandCursor
                  : curseur == Tcurseur::redimensionVertical ? Qt::SizeVerCursor
                                                             : Qt::ArrowCursor);
    };
    resize(largeur, hauteur);
}

void TwidgetZone::suivreBoite() {
    if (width() != boite.largeur || height() != boite.hauteur) {
        resize(boite.largeur, boite.hauteur);
    }
    setVisible(boite.visible);
}

void TwidgetZone::paintEvent(QPaintEvent*) {
    QPainter peintre(this);
    peintre.fillRect(rect(), QColor::fromRgb(boite.couleur));
    if (peindre) {
        peindre(peintre);
    }
}

void TwidgetZone::transmettre(QMouseEvent* evenement, int action) {
    if (souris) {
        const QPoint p = evenement->position().toPoint();
        souris(p.x(), p.y(), action);
    }
}

void TwidgetZone::mousePressEvent(QMouseEvent* evenement) {
    // Only the left button is forwarded for presses and releases.
    if (evenement->button() == Qt::LeftButton) {
        transmettre(evenement, 1);
    }
}

void TwidgetZone::mouseMoveEvent(QMouseEvent* evenement) {
    transmettre(evenement, 3);
}

void TwidgetZone::mouseReleaseEvent(QMouseEvent* evenement) {
    if (evenement->button() == Qt::LeftButton) {
        transmettre(evenement, 2);
    }
}

void TwidgetZone::resizeEvent(QResizeEvent*) {
    if (tailleParLaBoite) {
        return;
    }
    boite.largeur = width();
    boite.hauteur = height();
}

void TwidgetZone::accepterClavier() {
    setFocusPolicy(Qt::StrongFocus);
}

bool TwidgetZone::event(QEvent* evenement) {
    // La tabulation passe d'abord à la zone, qui la garde tant qu'il reste un point à choisir.
    // Maj+Tab arrive comme Key_Backtab avec Maj : la tabulation arrière de la zone.
    if (evenement->type() == QEvent::KeyPress && clavier) {
        const auto* touche = static_cast<QKeyEvent*>(evenement);
        // Shift+Backtab counts as unmodified; other modifier combinations go straight to QWidget.
        const bool sansModificateur =
            touche->modifiers() == Qt::NoModifier ||
            (touche->key() == Qt::Key_Backtab && touche->modifiers() == Qt::ShiftModifier);
        // When clavier returns false, Tab falls through to QWidget::event and moves focus as
        // usual.
        if (sansModificateur && clavier(touche->key())) {
            evenement->accept();
            return true;
        }
    }
    return QWidget::event(evenement);
}

void TwidgetZone::focusInEvent(QFocusEvent* evenement) {
    // Focus gained by a click does not call entreeClavier.
    if (entreeClavier && (evenement->reason() == Qt::TabFocusReason ||
                          evenement->reason() == Qt::BacktabFocusReason)) {
        entreeClavier(evenement->reason() == Qt::BacktabFocusReason);
    }
    QWidget::focusInEvent(evenement);
}

void TwidgetZone::focusOutEvent(QFocusEvent* evenement) {
    if (perteClavier) {
        perteClavier();
    }
    QWidget::focusOutEvent(evenement);
}
