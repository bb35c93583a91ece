/*
 * Shows a borderless tool window that draws one information sheet at a given place and scale, and
 * hands every request to close it back to its owner. montrer stores the pointer, desktop and
 * placement data, sizes the widget to largeurInfo × hauteurInfo times the scale, then moves, shows
 * and activates it. paintEvent scales the painter by the same factor, so the sheet and its border
 * are drawn in unscaled units. A mouse press, or losing activation while visible, calls the
 * owner's callback; the window never closes itself.
 */
#include "ui/fenetreinfo.h"

#include "content/info/dessininfo.h"
#include "core/donneescommunes.h"
#include "display/texte/canevas.h"

#include <QEvent>
#include <QPainter>

#include <cmath>

TInfoObj::TInfoObj(const TdonneesCommunes& d, std::function<void()> demanderFermeture)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint), d_(d),
      demanderFermeture_(std::move(demanderFermeture)) {
    // The window is activated when shown; this lets the WindowDeactivate event handled in event()
    // fire once another window takes the focus.
    setAttribute(Qt::WA_ShowWithoutActivating, false);
    setWindowTitle(QStringLiteral("Info"));
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor::fromRgb(0xE0FFE0));
    setPalette(palette);
    setAutoFillBackground(true);
}

void TInfoObj::montrer(int identifiant, int x, int y, const QRect& rectangleBureau,
                       const TplaceInfo& place, double echelle) {
    identifiantInfo = identifiant;
    echelle_ = echelle;
    pointX = x;
    pointY = y;
    bureau = rectangleBureau;
    placeADroite = place.placeADroite;
    placeAGauche = place.placeAGauche;
    placeEnBas = place.placeEnBas;
    placeEnHaut = place.placeEnHaut;
    setFixedSize(static_cast<int>(std::lround(d_.largeurInfo * echelle)),
                 static_cast<int>(std::lround(d_.hauteurInfo * echelle)));
    move(place.gauche, place.haut);
    show();
    raise();
    activateWindow();
    update();
}

void TInfoObj::paintEvent(QPaintEvent*) {
    QPainter peintre(this);
    // A scale of 1.5 turns a 300-unit-wide sheet into 450 pixels, matching the size set in
    // montrer.
    peintre.scale(echelle_, echelle_);
    Tcanevas canevas(peintre);
    dessinerInfo(canevas, d_, identifiantInfo, d_.largeurInfo, d_.hauteurInfo);
    dessinerBordInfo(canevas, d_.largeurInfo, d_.hauteurInfo);
}

void TInfoObj::mousePressEvent(QMouseEvent*) {
    demanderFermeture_();
}

bool TInfoObj::event(QEvent* evenement) {
    // A hidden window that loses activation does not ask to be closed again.
    if (evenement->type() == QEvent::WindowDeactivate && isVisible()) {
        demanderFermeture_();
    }
    return QWidget::event(evenement);
}
