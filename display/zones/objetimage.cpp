#include "display/zones/objetimage.h"

#include "display/texte/canevas.h"
#include "display/zones/pixel.h"

#include <QPainter>

#include <cmath>

Timage::Timage() : TobjetZone(genreImage, Tclasse::image) {}

std::string Timage::cheminDouble(const std::string& chemin) {
    const std::size_t point = chemin.rfind('.');
    const std::size_t barre = chemin.find_last_of("/\\");
    if (point == std::string::npos || (barre != std::string::npos && point < barre)) {
        return chemin + "@2x";
    }
    return chemin.substr(0, point) + "@2x" + chemin.substr(point);
}

// L'image à peindre pour la densité de la surface : la double quand la densité atteint 2 et
// qu'elle existe au double exact de la taille de l'image, sinon l'image elle-même.
const QImage* Timage::imagePour(double densite) {
    if (densite < 1.5 || chemin.empty()) {
        return &image;
    }
    if (!doubleCherchee_) {
        doubleCherchee_ = true;
        QImage lue;
        if (lue.load(QString::fromStdString(cheminDouble(chemin))) &&
            lue.size() == image.size() * 2) {
            lue.setDevicePixelRatio(2);
            imageDouble_ = std::move(lue);
        }
    }
    return imageDouble_.isNull() ? &image : &imageDouble_;
}

void Timage::peindre(Tcanevas& canevas, TzoneAffichage&) {
    if (image.isNull()) {
        return;
    }
    QPainter& peintre = canevas.peintre();
    // La densité vraie : celle de la surface, multipliée par l'agrandissement du peintre quand
    // la fenêtre est dessinée à l'échelle ; l'image agrandie est alors lissée.
    const QTransform& transformation = peintre.combinedTransform();
    const double agrandissement = std::hypot(transformation.m11(), transformation.m12());
    const double densite =
        (peintre.device() != nullptr ? peintre.device()->devicePixelRatio() : 1) * agrandissement;
    const bool lisser = std::abs(agrandissement - 1) > 1e-9;
    const bool lissageAvant = peintre.testRenderHint(QPainter::SmoothPixmapTransform);
    if (lisser) {
        peintre.setRenderHint(QPainter::SmoothPixmapTransform, true);
    }
    peintre.drawImage(QPoint(enPixel(x), enPixel(y)), *imagePour(densite));
    if (lisser) {
        peintre.setRenderHint(QPainter::SmoothPixmapTransform, lissageAvant);
    }
}
