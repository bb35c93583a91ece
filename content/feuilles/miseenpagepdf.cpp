/*
 * Lays out a document page by page on a Qt paged device, in units of 96 per inch whatever the
 * device's resolution. A single cursor y_ runs down the usable height. Each writer asks tient()
 * whether its height fits and otherwise calls nouvellePage(), which stamps the footer before
 * turning the page. Drawings are rendered to a transparent image to find their ink, optionally
 * split into bands with long blank stretches squeezed out, and scaled down to fit. hauteurPosee()
 * repeats that measure so callers can reserve room first.
 */
#include "content/feuilles/miseenpagepdf.h"

#include "content/feuilles/pdfreproductible.h"
#include "display/texte/canevas.h"
#include "display/texte/textemarque.h"

#include <QFile>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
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

// Measuring and drawing a paragraph both build their font here, so the wrap computed by
// lignesDuParagraphe matches what ecrireParagraphe draws.
QFont policeDeParagraphe(int taille, bool gras) {
    QFont police(Tcanevas::familleDe("Times New Roman"));
    police.setPixelSize(Tcanevas::pixelsDePoints(taille));
    police.setBold(gras);
    return police;
}

// Rounds down: the 180 mm text width gives 180 / 25.4 × 96 = 680.3, so 680 pixels.
int pixelsDeMillimetres(double mm) {
    return static_cast<int>(std::floor(mm / 25.4 * resolution));
}

// Le strict nécessaire de l'XMP : le titre et l'outil, sans date ni identifiant.
QByteArray metadonneesXmp(const std::string& titre, const std::string& outil) {
    // The title and the tool are escaped so that characters such as & or < cannot break the
    // surrounding XML.
    QString echappe = QString::fromStdString(titre).toHtmlEscaped();
    return QStringLiteral("<?xpacket begin='' id='W5M0MpCehiHzreSzNTczkc9d'?>\n"
                          "<x:xmpmeta xmlns:x='adobe:ns:meta/'>\n"
                          "<rdf:RDF xmlns:rdf='http://www.w3.org/1999/02/22-rdf-syntax-ns#'>\n"
                          "<rdf:Description rdf:about='' "
                          "xmlns:dc='http://purl.org/dc/elements/1.1/' "
                          "xmlns:xmp='http://ns.adobe.com/xap/1.0/'>\n"
                          "<dc:title><rdf:Alt><rdf:li xml:lang='x-default'>%1</rdf:li></rdf:Alt>"
                          "</dc:title>\n"
                          "<xmp:CreatorTool>%2</xmp:CreatorTool>\n"
                          "</rdf:Description>\n</rdf:RDF>\n</x:xmpmeta>\n"
                          "<?xpacket end='w'?>")
        .arg(echappe, QString::fromStdString(outil).toHtmlEscaped())
        .toUtf8();
}

} // namespace

namespace {

// L'image du morceau peint sur fond transparent (nulle pour une toile vide).
QImage imageDuMorceau(const MorceauDessin& morceau) {
    // An empty canvas size yields a null image, which every caller treats as nothing to place.
    if (morceau.toile.isEmpty()) {
        return {};
    }
    QImage image(morceau.toile, QImage::Format_ARGB32_Premultiplied);
    // Filling with transparency first means that any pixel with non-zero alpha afterwards is ink
    // from the piece.
    image.fill(Qt::transparent);
    QPainter peintre(&image);
    morceau.peindre(peintre);
    return image;
}

// L'encre d'une image : son rectangle, et pour chaque rang s'il en porte.
struct EncreImage {
    QRect rectangle;
    std::vector<bool> rangs;
};

// Scans every pixel once. The ink rectangle is widened by bordEncre on each side: ink over x 10–20
// and y 5–8 gives (8,3)–(22,10), which may reach outside the image. With no ink the rectangle
// stays a null, empty QRect.
EncreImage encreDe(const QImage& image) {
    EncreImage encre{{}, std::vector<bool>(static_cast<std::size_t>(image.height()), false)};
    int gauche = image.width();
    int haut = image.height();
    int droite = -1;
    int bas = -1;
    for (int y = 0; y < image.height(); ++y) {
        // A scan line can be read as QRgb because the image uses a 32-bit ARGB format.
        const auto* ligne = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(ligne[x]) != 0) {
                gauche = std::min(gauche, x);
                droite = std::max(droite, x);
                haut = std::min(haut, y);
                bas = std::max(bas, y);
                encre.rangs[static_cast<std::size_t>(y)] = true;
            }
        }
    }
    if (droite >= 0) {
        encre.rectangle = QRect(QPoint(gauche, haut), QPoint(droite, bas))
                              .adjusted(-bordEncre, -bordEncre, bordEncre, bordEncre);
    }
    return encre;
}

// Les bandes d'encre d'un morceau mesuré, bordées comme son rectangle d'encre.
std::vector<std::pair<int, int>> bandesDe(const EncreImage& encre, bool tasse) {
    const QRect& r = encre.rectangle;
    if (r.isEmpty()) {
        return {};
    }
    if (!tasse) {
        return {{r.top(), r.bottom()}};
    }
    std::vector<std::pair<int, int>> bandes;
    int debut = -1;
    int dernier = -1;
    // Inked rows are grouped, and a blank run longer than blancTolere closes the current band.
    // Example: with inked rows 0–9 and 40–49, and 30 blank rows exceeding blancTolere, the bands
    // are (−2, 11) and (38, 51).
    for (int y = 0; y < static_cast<int>(encre.rangs.size()); ++y) {
        if (!encre.rangs[static_cast<std::size_t>(y)]) {
            continue;
        }
        if (debut < 0) {
            debut = y;
        } else if (y - dernier - 1 > blancTolere) {
            bandes.emplace_back(debut - bordEncre, dernier + bordEncre);
            debut = y;
        }
        dernier = y;
    }
    bandes.emplace_back(debut - bordEncre, dernier + bordEncre);
    bandes.front().first = r.top();
    bandes.back().second = r.bottom();
    return bandes;
}

// Adds one blancTasse per gap between bands: the two bands above give 14 + 14 + blancTasse.
int hauteurDesBandes(const std::vector<std::pair<int, int>>& bandes) {
    int hauteur = 0;
    for (const auto& [haut, bas] : bandes) {
        hauteur += bas - haut + 1;
    }
    return bandes.empty() ? 0 : hauteur + blancTasse * static_cast<int>(bandes.size() - 1);
}

// L'échelle d'un morceau posé : réduit à la largeur et à la hauteur utiles, jamais agrandi.
double echelleDePose(int largeur, int hauteur, int largeurUtile, int hauteurUtile) {
    // Example: ink 1360 wide into 660 usable gives 660 / 1360 ≈ 0.485. A piece that already fits
    // keeps a scale of 1.
    return std::min({1.0, static_cast<double>(largeurUtile) / largeur,
                     static_cast<double>(hauteurUtile) / hauteur});
}

} // namespace

QRect encreDuMorceau(const MorceauDessin& morceau) {
    const QImage image = imageDuMorceau(morceau);
    return image.isNull() ? QRect() : encreDe(image).rectangle;
}

// Returns the bands poser would paint, in image rows, without drawing them.
std::vector<std::pair<int, int>> bandesDuMorceau(const MorceauDessin& morceau) {
    const QImage image = imageDuMorceau(morceau);
    return image.isNull() ? std::vector<std::pair<int, int>>{}
                          : bandesDe(encreDe(image), morceau.tasse);
}

namespace {

// A4 en portrait, marges de 15 mm.
QPageLayout mesureDePage() {
    return QPageLayout(
        QPageSize(QPageSize::A4), QPageLayout::Portrait,
        QMarginsF(margeMillimetres, margeMillimetres, margeMillimetres, margeMillimetres),
        QPageLayout::Millimeter);
}

} // namespace

// When the file cannot be opened for writing, ecrivain_ and peintre_ stay null and valide()
// reports false. The writing methods then skip their painting.
MiseEnPagePdf::MiseEnPagePdf(const std::string& fichier, const std::string& titre, std::string pied,
                             const std::string& outil)
    : fichier_(fichier), pied_(std::move(pied)) {
    // Un fichier qu'on ne peut pas créer est dit par valide(), sans laisser le peintre échouer.
    QFile essai(QString::fromStdString(fichier));
    if (!essai.open(QIODevice::WriteOnly)) {
        return;
    }
    essai.close();
    ecrivain_ = std::make_unique<QPdfWriter>(QString::fromStdString(fichier));
    // The device runs at 192 dots per inch and the painter is scaled by 2, so all coordinates here
    // stay in 96-per-inch units.
    ecrivain_->setResolution(resolution * surechantillonnage);
    ecrivain_->setPageLayout(mesureDePage());
    ecrivain_->setCreator(QString::fromStdString(outil));
    ecrivain_->setTitle(QString::fromStdString(titre));
    // Des métadonnées XMP fixes : celles que Qt écrirait portent la date et un identifiant tiré.
    ecrivain_->setDocumentXmpMetadata(metadonneesXmp(titre, outil));
    appareil_ = ecrivain_.get();
    peintre_ = std::make_unique<QPainter>();
    if (!peintre_->begin(appareil_)) {
        peintre_.reset();
        return;
    }
    peintre_->scale(surechantillonnage, surechantillonnage);
}

void MiseEnPagePdf::preparerAppareil(QPagedPaintDevice& appareil) {
    appareil.setPageLayout(mesureDePage());
}

// Used with a device supplied by the caller. fichier_ stays empty, so terminer() does not
// post-process any file.
MiseEnPagePdf::MiseEnPagePdf(QPagedPaintDevice& appareil, std::string pied)
    : appareil_(&appareil), pied_(std::move(pied)) {
    preparerAppareil(appareil);
    peintre_ = std::make_unique<QPainter>();
    if (!peintre_->begin(appareil_)) {
        peintre_.reset();
        return;
    }
    // Le repère de l'écran, quelle que soit la résolution de l'appareil.
    const double echelle = appareil.logicalDpiX() / static_cast<double>(resolution);
    // Example: a device at 1200 logical dpi is scaled by 1200 / 96 = 12.5.
    peintre_->scale(echelle, echelle);
}

// terminer() returns early once it has run, so calling it explicitly first does not close the
// document twice.
MiseEnPagePdf::~MiseEnPagePdf() {
    terminer();
}

int MiseEnPagePdf::largeurUtile() {
    return pixelsDeMillimetres(210 - 2 * margeMillimetres);
}

// 267 mm of page height is 1009 pixels, minus the 24 reserved for the footer, which gives 985.
int MiseEnPagePdf::hauteurUtile() {
    return pixelsDeMillimetres(297 - 2 * margeMillimetres) - hauteurPied;
}

bool MiseEnPagePdf::valide() const {
    return peintre_ != nullptr;
}

int MiseEnPagePdf::hauteurLigneTexte(int taille) {
    return Tcanevas::pixelsDePoints(taille) * 3 / 2;
}

// Draws onto a throwaway 1×1 image: the marked-text renderer advances x past what it writes, and
// the rounded-up advance is the width.
int MiseEnPagePdf::largeurLigneTexte(std::string_view texte, int taille, int style) {
    QImage image(1, 1, QImage::Format_ARGB32_Premultiplied);
    QPainter peintre(&image);
    Tcanevas canevas(peintre);
    double x = 0;
    dessinerTexteMarque(canevas, texte, x, 0, 0, style, taille);
    return static_cast<int>(std::ceil(x));
}

// Returns the height of an already measured ink rectangle after the scaling poser would apply;
// retrait narrows the width available.
int MiseEnPagePdf::hauteurPosee(const QRect& encre, int retrait) {
    if (encre.isEmpty()) {
        return 0;
    }
    const double echelle =
        echelleDePose(encre.width(), encre.height(), largeurUtile() - retrait, hauteurUtile());
    return static_cast<int>(std::ceil(encre.height() * echelle));
}

// Repeats poser's measure without drawing, banding included, so a caller can keep a question on
// one page before writing it.
int MiseEnPagePdf::hauteurPosee(const MorceauDessin& morceau, int retrait) {
    const QImage image = imageDuMorceau(morceau);
    if (image.isNull()) {
        return 0;
    }
    const EncreImage encre = encreDe(image);
    const int hauteur = hauteurDesBandes(bandesDe(encre, morceau.tasse));
    if (hauteur == 0) {
        return 0;
    }
    const double echelle =
        echelleDePose(encre.rectangle.width(), hauteur, largeurUtile() - retrait, hauteurUtile());
    return static_cast<int>(std::ceil(hauteur * echelle));
}

bool MiseEnPagePdf::tient(int hauteur) const {
    return y_ + hauteur <= hauteurUtile();
}

void MiseEnPagePdf::espacer(int pixels) {
    // The cursor is clamped to the usable height, so spacing never pushes it past the page; the
    // next tient() decides whether to turn the page.
    y_ = std::min(y_ + pixels, hauteurUtile());
}

void MiseEnPagePdf::nouvellePage() {
    // Does nothing on a page that is still blank, so back-to-back calls never leave an empty page.
    // The footer of the page being closed is written before the page turns.
    if (!valide() || y_ == 0) {
        return;
    }
    ecrirePied();
    peintre_->setClipping(false);
    appareil_->newPage();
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
    // The cursor advances even when nothing is painted, so page breaks fall the same way whether
    // or not the writer is valid.
    y_ += hauteur;
}

std::vector<std::string> MiseEnPagePdf::lignesDuParagraphe(std::string_view texte, int taille,
                                                           bool gras, int largeur) {
    const QFontMetricsF metriques(policeDeParagraphe(taille, gras));
    const QStringList mots = QString::fromUtf8(texte.data(), static_cast<qsizetype>(texte.size()))
                                 .split(QLatin1Char(' '), Qt::SkipEmptyParts);
    std::vector<std::string> lignes;
    QString ligne;
    // Greedy wrap on spaces, with empty runs skipped. If "A B" fits and "A B C" does not, the
    // result is {"A B", "C"}. A word wider than the width still gets a line of its own, and empty
    // text gives no lines.
    for (const QString& mot : mots) {
        const QString essai = ligne.isEmpty() ? mot : ligne + QLatin1Char(' ') + mot;
        if (!ligne.isEmpty() && metriques.horizontalAdvance(essai) > largeur) {
            lignes.push_back(ligne.toStdString());
            ligne = mot;
        } else {
            ligne = essai;
        }
    }
    if (!ligne.isEmpty()) {
        lignes.push_back(ligne.toStdString());
    }
    return lignes;
}

void MiseEnPagePdf::ecrireParagraphe(std::string_view texte, int taille, bool gras, int retrait) {
    const int hauteur = hauteurLigneTexte(taille);
    for (const std::string& ligne :
         lignesDuParagraphe(texte, taille, gras, largeurUtile() - retrait)) {
        if (!tient(hauteur)) {
            nouvellePage();
        }
        if (valide()) {
            peintre_->save();
            peintre_->setFont(policeDeParagraphe(taille, gras));
            peintre_->setPen(Qt::black);
            peintre_->drawText(QRectF(retrait, y_, largeurUtile() - retrait, hauteur),
                               Qt::AlignLeft | Qt::AlignVCenter, QString::fromStdString(ligne));
            peintre_->restore();
        }
        y_ += hauteur;
    }
}

// Does not check the page: callers measure the whole block with tient() first. Each line moves the
// cursor by interligneReponse, and the dotted rule is drawn 4 pixels above the new cursor.
void MiseEnPagePdf::lignesDeReponse(int nombre, int retrait) {
    for (int k = 0; k < nombre; ++k) {
        y_ += interligneReponse;
        if (valide()) {
            peintre_->save();
            peintre_->setPen(QPen(QColor(0x90, 0x90, 0x90), 1, Qt::DotLine));
            peintre_->drawLine(retrait, y_ - 4, largeurUtile(), y_ - 4);
            peintre_->restore();
        }
    }
}

void MiseEnPagePdf::filet() {
    // Draws a 6-pixel strip with a grey rule near its middle, turning the page first when the
    // strip does not fit.
    if (!tient(6)) {
        nouvellePage();
    }
    if (valide()) {
        peintre_->setPen(QPen(QColor(0x80, 0x80, 0x80), 1));
        peintre_->drawLine(0, y_ + 2, largeurUtile(), y_ + 2);
    }
    y_ += 6;
}

// Returns the height used, or 0 with the cursor unmoved when there is nothing to draw or no valid
// painter.
int MiseEnPagePdf::poser(const MorceauDessin& morceau, int retrait) {
    const QImage image = imageDuMorceau(morceau);
    if (image.isNull() || !valide()) {
        return 0;
    }
    const EncreImage encre = encreDe(image);
    const std::vector<std::pair<int, int>> bandes = bandesDe(encre, morceau.tasse);
    const int hauteurTassee = hauteurDesBandes(bandes);
    if (hauteurTassee == 0) {
        return 0;
    }
    const QRect& r = encre.rectangle;
    const double echelle =
        echelleDePose(r.width(), hauteurTassee, largeurUtile() - retrait, hauteurUtile());
    // The scale is capped by hauteurUtile, so the scaled height always fits on a fresh page.
    const int hauteur = static_cast<int>(std::ceil(hauteurTassee * echelle));
    if (!tient(hauteur)) {
        nouvellePage();
    }
    // Chaque bande est peinte à sa place tassée, coupée à ses rangs.
    int decalage = 0;
    for (const auto& [haut, bas] : bandes) {
        peintre_->save();
        peintre_->translate(retrait, y_);
        peintre_->scale(echelle, echelle);
        // For each band, move to the cursor, scale, then shift so that image row haut lands at the
        // squeezed offset decalage. The clip hides the ink of other bands.
        peintre_->translate(-r.left(), decalage - haut);
        peintre_->setClipRect(QRect(r.left(), haut, r.width(), bas - haut + 1));
        morceau.peindre(*peintre_);
        peintre_->restore();
        // decalage is counted in unscaled image rows, like hauteurDesBandes, so the last band ends
        // at hauteurTassee.
        decalage += bas - haut + 1 + blancTasse;
    }
    y_ += hauteur;
    return hauteur;
}

// Needs a valid painter, which its callers check first. The footer is drawn at y = 985 + 24 − 12 =
// 997, inside the strip reserved below the usable height.
void MiseEnPagePdf::ecrirePied() {
    Tcanevas canevas(*peintre_);
    const std::string texte = pied_ + " — page " + std::to_string(page_);
    double x = 0;
    dessinerTexteMarque(canevas, texte, x, hauteurUtile() + hauteurPied - 12, couleurs::gris, 11,
                        8);
}

// Repeated calls return the same validity without ending again. The PDF is complete only once the
// painter ends, so figerFichierPdf runs after end().
bool MiseEnPagePdf::terminer() {
    if (termine_) {
        return valide();
    }
    termine_ = true;
    if (!valide()) {
        return false;
    }
    ecrirePied();
    return peintre_->end() && (fichier_.empty() || figerFichierPdf(fichier_));
}
