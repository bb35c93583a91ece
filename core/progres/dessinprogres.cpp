/*
 * Paints the pupil's progress picture into a fixed-width RGB image: a header with the pupil's
 * name, then one block per chapter. Each block holds a white text zone on the left and a white
 * bar-chart zone on the right. Every zone is a windowless display zone built by TzoneLibre, filled
 * through ecrire or diagramme, then painted at its offset. The image is 44 pixels plus
 * hauteurBlocChapitre per chapter tall, and y moves down one block after each chapter.
 */
#include "core/progres/dessinprogres.h"

#include "core/identifiants.h"
#include "display/tableaux/objetdiagramme.h"
#include "display/zones/boitepeinture.h"
#include "display/zones/zoneaffichage.h"

#include <QPainter>

#include <cmath>
#include <memory>
#include <string>

namespace {

constexpr int hauteurEntete = 44;
constexpr int largeurDiagramme = 260;
constexpr Tcouleur fondProgres = 0xE0FFE0;
constexpr Tcouleur vertBilan = 0x109102;

// Scales n out of sur to a mark on 20, rounded to the nearest integer; a zero or negative total
// gives 0 instead of dividing by zero. For example 3 of 7 gives 20·3/7 ≈ 8.57, so 9.
int surVingt(int n, int sur) {
    return sur <= 0 ? 0 : static_cast<int>(std::lround(20.0 * n / sur));
}

std::string utf8(const QString& texte) {
    return texte.toStdString();
}

// Une zone d'affichage sans fenêtre, de la taille donnée, peinte à la place donnée.
struct TzoneLibre {
    TboitePeinture boite;
    std::unique_ptr<TzoneAffichage> zone;
    TzoneLibre(int largeur, int hauteur, Tcouleur couleur) {
        boite.largeur = largeur;
        boite.hauteur = hauteur;
        boite.couleur = couleur;
        creerZone(boite, zone);
    }
    // save and restore bracket the translate and clip, so the next zone starts from an unshifted,
    // unclipped painter; the fill lays the background colour before the zone draws over it.
    void peindre(QPainter& peintre, int x, int y) {
        peintre.save();
        peintre.translate(x, y);
        peintre.setClipRect(0, 0, boite.largeur, boite.hauteur);
        peintre.fillRect(0, 0, boite.largeur, boite.hauteur, QColor::fromRgb(boite.couleur));
        dessinerZone(*zone, peintre);
        peintre.restore();
    }
};

} // namespace

std::pair<int, int> barresSurVingt(const TresumeChapitre& c) {
    return {surVingt(c.exercicesFaits, c.exercicesDuChapitre),
            surVingt(c.pointsGagnes, c.pointsPossibles)};
}

QImage dessinerMesProgres(const QString& eleve, const std::vector<TresumeChapitre>& resume) {
    // With an empty summary the image is only the 44-pixel header.
    const int hauteur = hauteurEntete + static_cast<int>(resume.size()) * hauteurBlocChapitre;
    QImage image(largeurMesProgres, hauteur, QImage::Format_RGB32);
    image.fill(QColor::fromRgb(fondProgres));
    QPainter peintre(&image);

    TzoneLibre entete(largeurMesProgres, hauteurEntete, fondProgres);
    ecrire(*entete.zone, "$g$H$VMes progrès$n\u00A0: " + utf8(eleve), 2, 0.6);
    entete.peindre(peintre, 0, 0);

    int y = hauteurEntete;
    for (const TresumeChapitre& c : resume) {
        // The text zone is 6 pixels shorter than the block, leaving a gap for the separator line,
        // and its width leaves room for the chart column.
        TzoneLibre texte(largeurMesProgres - largeurDiagramme, hauteurBlocChapitre - 6, 0xFFFFFF);
        const std::string titre(titreChapitre(c.codeChapitre + decalageTitre));
        ecrire(*texte.zone, "$g$V" + titre, 1, 0.6);
        ecrire(*texte.zone,
               "$nExercices faits\u00A0: " + std::to_string(c.exercicesFaits) + " / " +
                   std::to_string(c.exercicesDuChapitre),
               2, 1.9);
        ecrire(*texte.zone,
               "$nPoints gagnés\u00A0: " + std::to_string(c.pointsGagnes) + " / " +
                   std::to_string(c.pointsPossibles),
               2, 3.0);
        // An invalid date, meaning no recorded activity, is shown as « aucune ».
        const QString derniere =
            c.derniere.isValid()
                ? c.derniere.toLocalTime().toString(QStringLiteral("dd/MM/yyyy 'à' HH'h'mm"))
                : QStringLiteral("aucune");
        ecrire(*texte.zone, "$nDernière activité\u00A0: " + utf8(derniere), 2, 4.1);
        texte.peindre(peintre, 0, y);

        // The chart sits 6 pixels inside its column, so it is 6 pixels narrower; with width 700 it
        // is 254 wide at x = 446.
        TzoneLibre figure(largeurDiagramme - 6, hauteurBlocChapitre - 6, 0xFFFFFF);
        const auto [faits, note] = barresSurVingt(c);
        diagramme(*figure.zone, 2, std::to_string(faits) + ";" + std::to_string(note),
                  "Exercices faits\\Note\\Sur 20", Tdiagramme::barres, true);
        figure.peindre(peintre, largeurMesProgres - largeurDiagramme + 6, y);

        // The separator is drawn 3 pixels above the block's bottom, inside the 6-pixel gap left
        // under both zones.
        peintre.setPen(QColor::fromRgb(vertBilan));
        peintre.drawLine(0, y + hauteurBlocChapitre - 3, largeurMesProgres,
                         y + hauteurBlocChapitre - 3);
        y += hauteurBlocChapitre;
    }
    return image;
}
