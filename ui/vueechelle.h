#pragma once

// La fenêtre du programme qui grandit jusqu'au vidéoprojecteur : une vue graphique porte la
// fenêtre principale (800 × 600, dont la taille ne change jamais) dans un mandataire de sa
// scène, et la dessine à l'échelle d'un seul facteur — le plus grand qui tient dans la vue —,
// centrée sur un fond sombre. Le dessin passe par le peintre de la vue : textes et traits
// restent des vecteurs nets, les images sont lissées. La vue ramène elle-même chaque position
// du pointeur dans la scène, donc dans les coordonnées 800 × 600 de la fenêtre : clics,
// glissers et zones cliquables touchent les mêmes objets qu'en taille d'origine.
//
// La vue peut être agrandie par le gestionnaire de fenêtres ; F11 bascule le plein écran,
// Échap en sort, et la sortie rend la taille d'origine 800 × 600.

#include <QGraphicsView>
#include <QPointer>

#include <functional>

class QGraphicsProxyWidget;
class QGraphicsScene;

class TvueEchelle : public QGraphicsView {
public:
    static constexpr int largeurContenu = 800;
    static constexpr int hauteurContenu = 600;

    // La vue prend la fenêtre `contenu` (sans parent, 800 × 600, pas encore montrée) et la
    // détruit avec elle.
    explicit TvueEchelle(QWidget* contenu);
    ~TvueEchelle() override;

    // Le facteur d'échelle du moment (1 à la taille d'origine).
    double echelle() const { return echelle_; }

    // Entre en plein écran, ou en sort vers la taille d'origine.
    void basculerPleinEcran();

    // Appelé à chaque changement du facteur d'échelle.
    std::function<void(double)> echelleChangee;

    QWidget* contenu() const { return contenu_; }

protected:
    bool event(QEvent* evenement) override;
    void keyPressEvent(QKeyEvent* evenement) override;
    void resizeEvent(QResizeEvent* evenement) override;
    void closeEvent(QCloseEvent* evenement) override;
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    // Une touche que la vue garde pour elle : F11 toujours, Échap en plein écran.
    bool toucheDeLaVue(const QKeyEvent& touche) const;
    void ajuster();

    QGraphicsScene* scene_ = nullptr;
    QGraphicsProxyWidget* mandataire_ = nullptr;
    QPointer<QWidget> contenu_;
    double echelle_ = 1;
    bool fermeture_ = false;
};

// Le parent d'une boîte de dialogue ouverte depuis `widget` : la vue à l'échelle quand le
// widget y est porté (sinon Qt poserait la boîte dans la scène, où elle ne serait ni modale
// ni maîtresse du clavier), le widget lui-même sinon.
QWidget* parentDesDialogues(QWidget* widget);
