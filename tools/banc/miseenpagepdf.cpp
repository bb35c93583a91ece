/*
 * Lays out an A4 PDF as a stack of text lines and drawn pieces, with a cursor y_ in 96-dpi pixels
 * measured from the top margin. The constructor sets the writer to 192 dpi and scales the painter
 * by 2, so all drawing uses screen-pixel coordinates. Each placing call checks tient(), calls
 * nouvellePage() (which writes the footer first) when the item does not fit, then advances y_.
 * terminer() writes the last footer and ends the painter, and the destructor calls it too.
 */
#include "tools/banc/miseenpagepdf.h"

#include "display/texte/canevas.h"
#include "display/texte/textemarque.h"

#include <QImage>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// Le repère de l'écran : 96 pixels par pouce. Le document est écrit au double, comme un
// écran à 200 % : les traits d'un pixel du moteur y gardent la largeur d'un pixel logique
// (un quart de millimètre) au lieu du trait le plus fin que l'imprimante sache faire.
constexpr int resolution = 96;
constexpr int surechantillonnage = 2;
constexpr double margeMillimetres = 15;
// Place réservée au pied de page, sous la hauteur utile.
constexpr int hauteurPied = 24;
// Blanc laissé autour de l'encre d'un morceau, pour ne pas rogner un trait antialiasé.
constexpr int bordEncre = 2;

// Rounds down, so 180 mm gives 680.3, which becomes 680.
int pixelsDeMillimetres(double mm) {
    return static_cast<int>(std::floor(mm / 25.4 * resolution));
}

} // namespace

QRect encreDuMorceau(const MorceauDessin& morceau) {
    if (morceau.toile.isEmpty()) {
        return {};
    }
    // Starts fully transparent, so any pixel with nonzero alpha counts as ink.
    QImage image(morceau.toile, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter peintre(&image);
        morceau.peindre(peintre);
    }
    // The bounds start inverted, and droite stays -1 when nothing was painted.
    int gauche = image.width();
    int haut = image.height();
    int droite = -1;
    int bas = -1;
    for (int y = 0; y < image.height(); ++y) {
        const auto* ligne = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(ligne[x]) != 0) {
                gauche = std::min(gauche, x);
                droite = std::max(droite, x);
                haut = std::min(haut, y);
                bas = std::max(bas, y);
            }
        }
    }
    if (droite < 0) {
        return {};
    }
    // Corner points are inclusive, and the box grows by bordEncre on each side, so it can reach
    // past the toile.
    return QRect(QPoint(gauche, haut), QPoint(droite, bas))
        .adjusted(-bordEncre, -bordEncre, bordEncre, bordEncre);
}

MiseEnPagePdf::MiseEnPagePdf(const std::string& fichier, const std::string& titre, std::string pied)
    : ecrivain_(std::make_unique<QPdfWriter>(QString::fromStdString(fichier))),
      pied_(std::move(pied)) {
    ecrivain_->setResolution(resolution * surechantillonnage);
    ecrivain_->setPageLayout(QPageLayout(
        QPageSize(QPageSize::A4), QPageLayout::Portrait,
        QMarginsF(margeMillimetres, margeMillimetres, margeMillimetres, margeMillimetres),
        QPageLayout::Millimeter));
    ecrivain_->setCreator(QStringLiteral("calvane-banc"));
    ecrivain_->setTitle(QString::fromStdString(titre));
    peintre_ = std::make_unique<QPainter>();
    // On failure, valide() becomes false and every later drawing step is skipped.
    if (!peintre_->begin(ecrivain_.get())) {
        peintre_.reset();
        return;
    }
    peintre_->scale(surechantillonnage, surechantillonnage);
}

MiseEnPagePdf::~MiseEnPagePdf() {
    terminer();
}

int MiseEnPagePdf::largeurUtile() {
    // 210 − 30 = 180 mm, which is 680 px.
    return pixelsDeMillimetres(210 - 2 * margeMillimetres);
}

int MiseEnPagePdf::hauteurUtile() {
    // 297 − 30 = 267 mm gives 1009 px, and 1009 − 24 = 985.
    return pixelsDeMillimetres(297 - 2 * margeMillimetres) - hauteurPied;
}

bool MiseEnPagePdf::valide() const {
    return peintre_ != nullptr;
}

int MiseEnPagePdf::hauteurLigneTexte(int taille) {
    return Tcanevas::pixelsDePoints(taille) * 3 / 2;
}

int MiseEnPagePdf::largeurLigneTexte(std::string_view texte, int taille, int style) {
    // A 1×1 target is enough, because only the pen advance left in x is read.
    QImage image(1, 1, QImage::Format_ARGB32_Premultiplied);
    QPainter peintre(&image);
    Tcanevas canevas(peintre);
    double x = 0;
    dessinerTexteMarque(canevas, texte, x, 0, 0, style, taille);
    return static_cast<int>(std::ceil(x));
}

int MiseEnPagePdf::hauteurPosee(const QRect& encre, int retrait) {
    if (encre.isEmpty()) {
        return 0;
    }
    // The scale never exceeds 1. For example, ink 1360 wide at indent 0 gives 680/1360 = 0.5, so
    // 400 px of ink is placed at 200.
    const double echelle =
        std::min({1.0, static_cast<double>(largeurUtile() - retrait) / encre.width(),
                  static_cast<double>(hauteurUtile()) / encre.height()});
    return static_cast<int>(std::ceil(encre.height() * echelle));
}

bool MiseEnPagePdf::tient(int hauteur) const {
    return y_ + hauteur <= hauteurUtile();
}

void MiseEnPagePdf::espacer(int pixels) {
    y_ = std::min(y_ + pixels, hauteurUtile());
}

void MiseEnPagePdf::nouvellePage() {
    // Skipping at y_ == 0 means repeated calls never emit blank pages.
    if (!valide() || y_ == 0) {
        return;
    }
    ecrirePied();
    peintre_->setClipping(false);
    ecrivain_->newPage();
    ++page_;
    y_ = 0;
}

void MiseEnPagePdf::ecrireLigne(std::string_view texte, int taille, int style, Tcouleur couleur,
                                int retrait) {
    const int hauteur = hauteurLigneTexte(taille);
    if (!tient(hauteur)) {
        nouvellePage();
    }
    if (valide()) {
        Tcanevas canevas(*peintre_);
        double x = retrait;
        dessinerTexteMarque(canevas, texte, x, y_, couleur, style, taille);
    }
    y_ += hauteur;
}

void MiseEnPagePdf::filet() {
    if (!tient(6)) {
        nouvellePage();
    }
    if (valide()) {
        peintre_->setPen(QPen(QColor(0x80, 0x80, 0x80), 1));
        // The rule is drawn 2 px into its 6-px band.
        peintre_->drawLine(0, y_ + 2, largeurUtile(), y_ + 2);
    }
    y_ += 6;
}

int MiseEnPagePdf::poser(const MorceauDessin& morceau, int retrait) {
    const QRect encre = encreDuMorceau(morceau);
    const int hauteur = hauteurPosee(encre, retrait);
    // An empty piece, or a layout without a painter, places nothing and leaves y_ unchanged.
    if (hauteur == 0 || !valide()) {
        return 0;
    }
    if (!tient(hauteur)) {
        nouvellePage();
    }
    // The scale is recomputed from the rounded height, so the drawn height matches the advance of
    // y_.
    const double echelle = static_cast<double>(hauteur) / encre.height();
    peintre_->save();
    // Moves to the cursor, scales, then shifts the ink corner to the origin. The clip is set in
    // the piece's own coordinates.
    peintre_->translate(retrait, y_);
    peintre_->scale(echelle, echelle);
    peintre_->translate(-encre.left(), -encre.top());
    peintre_->setClipRect(encre);
    morceau.peindre(*peintre_);
    peintre_->restore();
    y_ += hauteur;
    return hauteur;
}

void MiseEnPagePdf::ecrirePied() {
    Tcanevas canevas(*peintre_);
    const std::string texte = pied_ + " — page " + std::to_string(page_);
    double x = 0;
    // The footer sits in the hauteurPied band below the usable height, drawn in style 11 at size
    // 9.
    dessinerTexteMarque(canevas, texte, x, hauteurUtile() + hauteurPied - 14, couleurs::gris, 11,
                        9);
}

bool MiseEnPagePdf::terminer() {
    // A second call writes nothing, so the destructor does not add another footer after an
    // explicit terminer().
    if (termine_) {
        return valide();
    }
    termine_ = true;
    if (!valide()) {
        return false;
    }
    ecrirePied();
    return peintre_->end();
}
