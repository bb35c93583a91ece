#pragma once

// La mise en page d'un document A4 imprimé (QPdfWriter) fait de morceaux de dessin posés
// l'un sous l'autre : chaque morceau est d'abord dessiné sur une image pour mesurer son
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

class QPainter;
class QPdfWriter;

// Un dessin dans un repère de `toile` pixels, qui peut être rejoué.
struct MorceauDessin {
    QSize toile;
    std::function<void(QPainter&)> peindre;
};

// Le rectangle des pixels que le morceau peint (vide s'il ne peint rien).
QRect encreDuMorceau(const MorceauDessin& morceau);

class MiseEnPagePdf {
public:
    // Ouvre le fichier PDF au titre donné (texte simple) ; `pied` (texte balisé) est écrit au
    // bas de chaque page, suivi du numéro.
    MiseEnPagePdf(const std::string& fichier, const std::string& titre, std::string pied);
    ~MiseEnPagePdf();
    MiseEnPagePdf(const MiseEnPagePdf&) = delete;
    MiseEnPagePdf& operator=(const MiseEnPagePdf&) = delete;

    // Largeur et hauteur utiles d'une page, en pixels.
    static int largeurUtile();
    static int hauteurUtile();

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

    // Largeur d'une ligne de texte balisé (avance de la plume), comme ecrireLigne la dessine.
    static int largeurLigneTexte(std::string_view texte, int taille, int style);
    // Hauteur d'une ligne de texte de la taille donnée.
    static int hauteurLigneTexte(int taille);
    // Hauteur que poser() donnera au morceau d'encre donnée, à `retrait` de la marge.
    static int hauteurPosee(const QRect& encre, int retrait = 0);

    int pages() const { return page_; }
    // Ferme le document (le dernier pied de page est écrit) ; faux s'il n'a pas pu s'écrire.
    bool terminer();

private:
    void ecrirePied();

    std::unique_ptr<QPdfWriter> ecrivain_;
    std::unique_ptr<QPainter> peintre_;
    std::string pied_;
    int page_ = 1;
    int y_ = 0;
    bool termine_ = false;
};
