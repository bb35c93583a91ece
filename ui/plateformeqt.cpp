/*
 * Qt side of the platform. Sound files play through a lazily created QSoundEffect, and beeps are
 * synthesised as 16-bit mono PCM and streamed through a QAudioSink. Yes/no questions use a message
 * box, and core timers are backed by QTimers kept in a map keyed by each Tminuterie's address.
 * Paint boxes are mapped to widgets for their geometry. Redraw, cursor and tick requests go to the
 * surRedessinControle, surCurseur and surTic callbacks; a callback left empty drops the request.
 */
#include "ui/plateformeqt.h"

#include "core/controles/minuterie.h"
#include "display/zones/boitepeinture.h"
#include "display/zones/zoneaffichage.h"
#include "ui/vueechelle.h"

#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QFileInfo>
#include <QMediaDevices>
#include <QMessageBox>
#include <QSoundEffect>
#include <QTimer>
#include <QUrl>
#include <QWidget>

#include <cmath>
#include <numbers>

namespace {

// This rate is used both to generate the samples and to declare the sink's format in bip; changing
// one without the other would shift pitch and duration.
constexpr int frequenceEchantillons = 22050;

QString texteQt(std::string_view texte) {
    return QString::fromUtf8(texte.data(), static_cast<qsizetype>(texte.size()));
}

// Ajoute une note sinusoïdale avec attaque et chute douces (pas de claquement).
void ajouterNote(QByteArray& pcm, double frequence, double duree, double volume) {
    // Example: 0.07 s gives 1543 samples (1543.5 truncated), with a ramp of 22050/200 = 110
    // samples at each end.
    const int n = static_cast<int>(duree * frequenceEchantillons);
    const int rampe = frequenceEchantillons / 200;
    for (int i = 0; i < n; ++i) {
        double enveloppe = 1.0;
        if (i < rampe) {
            enveloppe = static_cast<double>(i) / rampe;
        } else if (i > n - rampe) {
            enveloppe = static_cast<double>(n - i) / rampe;
        }
        const double t = static_cast<double>(i) / frequenceEchantillons;
        // With volume 0.35 and the envelope at most 1, the product stays well inside the int16
        // range.
        const auto v = static_cast<qint16>(32767.0 * volume * enveloppe *
                                           std::sin(2.0 * std::numbers::pi * frequence * t));
        // Each sample is appended low byte first, two bytes per sample.
        pcm.append(static_cast<char>(v & 0xFF));
        pcm.append(static_cast<char>((v >> 8) & 0xFF));
    }
}

} // namespace

TplateformeQt::TplateformeQt(QWidget* fenetre) : fenetre_(fenetre) {}

TplateformeQt::~TplateformeQt() {
    // A beep still playing is stopped before the sink and the buffer it reads are destroyed.
    if (sortie_) {
        sortie_->stop();
    }
}

// The kind Main gives a high note followed by a lower one; every other kind gives a low note
// followed by a higher one.
QByteArray TplateformeQt::echantillonsBip(Bip genre) {
    QByteArray pcm;
    if (genre == Bip::Main) {
        // Deux notes descendantes : une réponse juste.
        ajouterNote(pcm, 988.0, 0.07, 0.35);
        ajouterNote(pcm, 740.0, 0.09, 0.35);
    } else {
        // Une note montante plus grave : une écriture à revoir.
        ajouterNote(pcm, 440.0, 0.06, 0.35);
        ajouterNote(pcm, 587.0, 0.10, 0.35);
    }
    return pcm;
}

// Only checks that the path is a readable regular file; nothing is decoded, so a readable file in
// an unsupported format still passes.
bool TplateformeQt::ouvrirSon(const std::string& fichier) {
    const QFileInfo info(QString::fromStdString(fichier));
    return info.isFile() && info.isReadable();
}

void TplateformeQt::jouerSon(const std::string& fichier) {
    if (!ouvrirSon(fichier)) {
        return;
    }
    // Le lecteur naît au premier son : le démarrage du programme n'attend pas le système
    // audio.
    if (!son_) {
        son_ = std::make_unique<QSoundEffect>();
    }
    const QUrl source = QUrl::fromLocalFile(QString::fromStdString(fichier));
    // Setting the source is skipped when it is unchanged, so repeating the same sound reuses what
    // is already loaded.
    if (son_->source() != source) {
        son_->setSource(source);
    }
    son_->play();
}

// Each beep rebuilds its samples and a new sink. It returns silently when there is no output
// device or when the device rejects 22050 Hz mono Int16.
void TplateformeQt::bip(Bip genre) {
    const QAudioDevice appareil = QMediaDevices::defaultAudioOutput();
    if (appareil.isNull()) {
        return;
    }
    QAudioFormat format;
    format.setSampleRate(frequenceEchantillons);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    if (!appareil.isFormatSupported(format)) {
        return;
    }
    // The old sink must stop first: it still reads tampon_, which wraps donneesBip_, and both are
    // about to be replaced.
    if (sortie_) {
        sortie_->stop();
    }
    donneesBip_ = echantillonsBip(genre);
    // QBuffer works directly on donneesBip_, so that array must stay unchanged while the sink
    // plays.
    tampon_ = std::make_unique<QBuffer>(&donneesBip_);
    tampon_->open(QIODevice::ReadOnly);
    sortie_ = std::make_unique<QAudioSink>(appareil, format);
    sortie_->start(tampon_.get());
}

bool TplateformeQt::demanderOuiNon(std::string_view titre, std::string_view question) {
    // No is the default button, and any result other than Yes counts as a refusal.
    return QMessageBox::question(parentDesDialogues(fenetre_), texteQt(titre), texteQt(question),
                                 QMessageBox::Yes | QMessageBox::No,
                                 QMessageBox::No) == QMessageBox::Yes;
}

void TplateformeQt::redessinerZone(const TzoneAffichage* zone) {
    if (zone != nullptr && zone->boite != nullptr && zone->boite->repeindre) {
        zone->boite->repeindre();
    }
}

void TplateformeQt::redessinerControle(const Tcontrole* controle) {
    if (surRedessinControle) {
        surRedessinControle(controle);
    }
}

void TplateformeQt::changerCurseur(FormeCurseur forme) {
    if (surCurseur) {
        surCurseur(forme);
    }
}

void TplateformeQt::demarrerMinuterie(Tminuterie& minuterie) {
    // One QTimer per Tminuterie is created on the first start and reused afterwards. Each start
    // restarts it with the current intervalle. The lambda keeps a reference to the Tminuterie, so
    // that object must outlive its timer.
    auto& minuteur = minuteries_[&minuterie];
    if (!minuteur) {
        minuteur = std::make_unique<QTimer>();
        QObject::connect(minuteur.get(), &QTimer::timeout, [this, &minuterie] {
            if (surTic) {
                surTic(minuterie);
            }
        });
    }
    minuteur->start(minuterie.intervalle);
    minuterie.actif = true;
}

void TplateformeQt::arreterMinuterie(Tminuterie& minuterie) {
    if (const auto trouve = minuteries_.find(&minuterie); trouve != minuteries_.end()) {
        trouve->second->stop();
    }
    // actif is cleared even for a Tminuterie that was never started.
    minuterie.actif = false;
}

void TplateformeQt::lierBoite(const TboitePeinture& boite, QWidget* widget) {
    boites_[&boite] = widget;
}

Trectangle TplateformeQt::rectangleBoite(const TboitePeinture& boite) {
    if (const auto trouve = boites_.find(&boite); trouve != boites_.end()) {
        const QRect r = trouve->second->geometry();
        return {r.x(), r.y(), r.width(), r.height()};
    }
    // A box bound to no widget reports its own width and height at the origin. placerBoite ignores
    // such a box.
    return {0, 0, boite.largeur, boite.hauteur};
}

void TplateformeQt::placerBoite(const TboitePeinture& boite, const Trectangle& rectangle) {
    if (const auto trouve = boites_.find(&boite); trouve != boites_.end()) {
        trouve->second->setGeometry(rectangle.gauche, rectangle.haut, rectangle.largeur,
                                    rectangle.hauteur);
    }
}
