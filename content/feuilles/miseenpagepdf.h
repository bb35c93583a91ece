#pragma once

// La mise en page d'un document A4 imprimé (un PDF, ou une imprimante) fait de morceaux de dessin
// posés l'un sous l'autre : chaque morceau est d'abord dessiné sur une image pour mesurer son
// encre, puis posé sur la page à la largeur utile (réduit s'il est plus large, jamais
// agrandi), coupé à son encre ; un morceau qui ne tient plus dans la page commence la
// suivante. Le repère est celui de l'écran (pixels à 96 ppp), si bien que le moteur
// d'affichage dessine sur le papier exactement ce qu'il dessine à l'écran.

#include "display/couleur.h"

#include <QRect>
#include <QSize>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class QPainter;
class QPagedPaintDevice;
class QPdfWriter;

// Un dessin dans un repère de `toile` pixels, qui peut être rejoué. Un morceau `tasse` perd
// ses grands blancs horizontaux : une bande sans encre sur toute sa largeur, plus haute que
// `blancTolere`, est ramenée à `blancTasse` pixels (l'énoncé d'écran laisse la place de ses
// contrôles, dont le papier n'a pas besoin).
struct MorceauDessin {
    QSize toile;
    std::function<void(QPainter&)> peindre;
    bool tasse = false;
};

inline constexpr int blancTolere = 24;
inline constexpr int blancTasse = 12;

// Le rectangle des pixels que le morceau peint (vide s'il ne peint rien).
QRect encreDuMorceau(const MorceauDessin& morceau);

// Les bandes de lignes qui portent de l'encre, de haut en bas (premier et dernier rang
// compris, dans le repère du morceau) : deux bandes séparées de plus de `blancTolere` pixels
// de blanc ; une seule bande, celle de l'encre, pour un morceau qui n'est pas tassé.
std::vector<std::pair<int, int>> bandesDuMorceau(const MorceauDessin& morceau);

class MiseEnPagePdf {
public:
    // Ouvre le fichier PDF au titre donné (texte simple) ; `pied` (texte balisé) est écrit au
    // bas de chaque page, suivi du numéro.
    // `outil` est le programme nommé dans les métadonnées.
    MiseEnPagePdf(const std::string& fichier, const std::string& titre, std::string pied,
                  const std::string& outil = "calvane-banc");
    // Peint sur un appareil déjà choisi (une imprimante, l'aperçu avant impression), mis en
    // A4 avec les mêmes marges ; l'appelant le garde vivant jusqu'à terminer().
    MiseEnPagePdf(QPagedPaintDevice& appareil, std::string pied);
    ~MiseEnPagePdf();
    MiseEnPagePdf(const MiseEnPagePdf&) = delete;
    MiseEnPagePdf& operator=(const MiseEnPagePdf&) = delete;

    // Met l'appareil (imprimante) en A4 avec les marges de la feuille, avant son aperçu.
    static void preparerAppareil(QPagedPaintDevice& appareil);

    // Largeur et hauteur utiles d'une page, en pixels.
    static int largeurUtile();
    static int hauteurUtile();

    // Le texte du pied de page (balisé), écrit au bas de chaque page à partir de la suivante.
    void changerPied(std::string pied) { pied_ = std::move(pied); }

    // Vrai tant que la page est bien ouverte (le fichier s'écrit).
    bool valide() const;

    // Une ligne de texte balisé en Times New Roman de la taille et du style donnés
    // (11 normal, 13 gras), à `retrait` pixels de la marge.
    void ecrireLigne(std::string_view texte, int taille, int style, Tcouleur couleur = 0,
                     int retrait = 0);
    // Pose le morceau, à `retrait` pixels de la marge, sur une nouvelle page s'il ne tient
    // plus dans celle-ci ; rend la hauteur posée.
    int poser(const MorceauDessin& morceau, int retrait = 0);
    // Blanc vertical.
    void espacer(int pixels);
    // Vrai si `hauteur` pixels tiennent encore dans la page.
    bool tient(int hauteur) const;
    // Commence une nouvelle page (rien si la page courante est vierge).
    void nouvellePage();
    // Un filet horizontal sur toute la largeur utile.
    void filet();
    // Un texte simple (rien n'y est balisé : « $ » reste « $ ») coupé en lignes à la largeur
    // utile, entre les mots, en Times New Roman de la taille donnée.
    void ecrireParagraphe(std::string_view texte, int taille, bool gras, int retrait = 0);
    // `nombre` lignes pointillées grises pour écrire la réponse à la main, à `retrait` pixels
    // de la marge, sur la page courante (l'appelant a vérifié qu'elles tiennent).
    void lignesDeReponse(int nombre, int retrait);

    // Largeur d'une ligne de texte balisé (avance de la plume), comme ecrireLigne la dessine.
    static int largeurLigneTexte(std::string_view texte, int taille, int style);
    // Hauteur d'une ligne de texte de la taille donnée.
    static int hauteurLigneTexte(int taille);
    // Les lignes d'un texte simple coupé à `largeur` pixels, comme ecrireParagraphe le coupe.
    static std::vector<std::string> lignesDuParagraphe(std::string_view texte, int taille,
                                                       bool gras, int largeur);
    // Écart de deux lignes de réponse.
    static constexpr int interligneReponse = 26;
    // Hauteur que poser() donnera au morceau d'encre donnée, à `retrait` de la marge.
    static int hauteurPosee(const QRect& encre, int retrait = 0);
    // Hauteur que poser() donnera au morceau, tassé s'il doit l'être.
    static int hauteurPosee(const MorceauDessin& morceau, int retrait = 0);

    int pages() const { return page_; }
    // Ferme le document (le dernier pied de page est écrit) et, pour un fichier, le rend
    // reproductible (même commande, mêmes octets) ; faux s'il n'a pas pu s'écrire.
    bool terminer();

private:
    void ecrirePied();

    std::string fichier_;
    std::unique_ptr<QPdfWriter> ecrivain_;
    // L'appareil peint : l'écrivain PDF, ou celui donné.
    QPagedPaintDevice* appareil_ = nullptr;
    std::unique_ptr<QPainter> peintre_;
    std::string pied_;
    int page_ = 1;
    int y_ = 0;
    bool termine_ = false;
};
