/*
 * Renders a question to PNG the way the window shows it: the statement panel on top, a 10-pixel
 * gap, then the solution panel. dessinerExercicePng sizes an 800-pixel-wide image from the
 * statement and solution box heights. It paints the statement zone, its boxes, the statement
 * figure and up to three answer fields. It then shifts down and paints the solution zone and its
 * figure. Failure to save the file throws ErreurArguments.
 */
#include "tools/banc/imageexercice.h"

#include "content/feuilles/applicationqt.h"
#include "core/clelien.h"
#include "core/controles/champsaisie.h"
#include "core/controles/dispositionexercice.h"
#include "core/donneescommunes.h"
#include "core/exercice/cases.h"
#include "core/exercice/champsreponse.h"
#include "core/plateforme/plateforme.h"
#include "display/texte/canevas.h"
#include "display/texte/textemarque.h"
#include "display/zones/boitepeinture.h"
#include "display/zones/zoneaffichage.h"
#include "tools/banc/arguments.h"

#include <QImage>
#include <QPainter>

#include <algorithm>

namespace {

constexpr int largeurImage = 800;
constexpr int ecart = 10;
// A zone without a box counts as zero height.
int hauteurBoite(const TzoneAffichage& zone) {
    return zone.boite != nullptr ? zone.boite->hauteur : 0;
}

void dessinerChamps(TdonneesCommunes& d, QPainter& peintre) {
    // Only fields 1 to 3 are drawn, even when nombreChamps is larger. Missing or hidden fields are
    // skipped.
    for (int k = 1; k <= std::min<int>(d.nombreChamps, 3); ++k) {
        const TchampSaisie* champ = champReponse(d, k);
        if (champ == nullptr || !champ->visible) {
            continue;
        }
        const Trectangle r = rectangleChampDansEnonce(d, k);
        const QRect cadre(r.gauche, r.haut, r.largeur, r.hauteur);
        peintre.fillRect(cadre, Qt::white);
        peintre.setPen(Qt::gray);
        peintre.drawRect(cadre);
        peintre.setPen(Qt::black);
        // Each field is drawn as a white box with a grey border holding its current text, indented
        // 3 pixels and vertically centred, rather than through the field's own painting.
        peintre.drawText(cadre.adjusted(3, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft,
                         QString::fromStdString(champ->texte));
    }
}

} // namespace

void dessinerExercicePng(TdonneesCommunes& d, const std::string& png) {
    assurerApplication();
    installerResolveurCles(&identifiantDeCle);
    // The statement area is at least 290 pixels high, even without a statement zone. A box of 200
    // gives 290 and a box of 400 gives 400, so with a 120-pixel solution the image is 400 + 10 +
    // 120 pixels tall.
    const int hautEnonce = d.zoneEnonce ? std::max(hauteurBoite(*d.zoneEnonce), 290) : 290;
    const int hautSolution = d.zoneSolution ? hauteurBoite(*d.zoneSolution) : 0;
    QImage image(largeurImage, hautEnonce + ecart + hautSolution, QImage::Format_RGB32);
    image.fill(QColor(0xE0, 0xE0, 0xE0));
    {
        QPainter peintre(&image);
        // The clip keeps the statement, its boxes and its figure out of the gap and the solution
        // area.
        peintre.setClipRect(0, 0, largeurImage, hautEnonce);
        peintre.fillRect(0, 0, largeurImage, hautEnonce, QColor(0xFF, 0xFF, 0xF0));
        if (d.zoneEnonce) {
            dessinerZone(*d.zoneEnonce, peintre);
            Tcanevas canevas(peintre);
            dessinerCases(d, canevas);
        }
        if (d.zoneFigure && d.zoneFigure->boite != nullptr && d.zoneFigure->boite->visible) {
            // Without a platform, the figure sits at the top-left with its own box size.
            const Trectangle r =
                d.plateforme != nullptr
                    ? d.plateforme->rectangleBoite(*d.zoneFigure->boite)
                    : Trectangle{0, 0, d.zoneFigure->boite->largeur, d.zoneFigure->boite->hauteur};
            // La figure est placée dans le panneau de l'énoncé, dont la zone de texte (le haut
            // de l'image) commence plus bas.
            peintre.save();
            // The offset removes the text zone's origin: the figure's platform rectangle is
            // relative to the panel, while the image's top matches the text zone.
            peintre.translate(r.gauche - rectangleTexteEnonce.gauche,
                              r.haut - rectangleTexteEnonce.haut);
            peintre.setClipRect(0, 0, r.largeur, r.hauteur);
            dessinerZone(*d.zoneFigure, peintre);
            peintre.restore();
        }
        dessinerChamps(d, peintre);
        if (d.zoneSolution) {
            // Clipping is dropped so the solution can use the rest of the image. The translation
            // stays in place for the solution figure drawn below.
            peintre.setClipping(false);
            peintre.translate(0, hautEnonce + ecart);
            dessinerZone(*d.zoneSolution, peintre);
            // La figure de la solution, posée dans le panneau de la solution comme dans la
            // fenêtre : à sa place relative à la zone de texte de la solution.
            const TzoneAffichage* f = d.zoneFigureSolution.get();
            // The solution figure needs a platform and both boxes, because its offset is measured
            // from the solution box.
            if (f != nullptr && f->boite != nullptr && f->boite->visible &&
                d.zoneSolution->boite != nullptr && d.plateforme != nullptr) {
                const Trectangle rs = d.plateforme->rectangleBoite(*d.zoneSolution->boite);
                const Trectangle rf = d.plateforme->rectangleBoite(*f->boite);
                peintre.save();
                peintre.translate(rf.gauche - rs.gauche, rf.haut - rs.haut);
                peintre.setClipRect(0, 0, rf.largeur, rf.hauteur);
                dessinerZone(*d.zoneFigureSolution, peintre);
                peintre.restore();
            }
        }
    }
    if (!image.save(QString::fromStdString(png), "PNG")) {
        throw ErreurArguments("impossible d'écrire « " + png + " »");
    }
}
