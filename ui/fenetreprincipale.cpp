/*
 * Builds the main window: a welcome screen and a binder of five stacked sheets (summary, course,
 * exercise, imagiciel, index). Each widget is bound to a state object held by TcontrolesFenetre or
 * to a tree state. User actions change that state or the shared TdonneesCommunes through content
 * functions, and then synchroniser copies text, visibility, enabled flag, geometry, tree folding,
 * selection and focus back onto the widgets. The enSynchronisation_ flag keeps widget signals
 * raised during that copy from writing back into the state. Mouse events in display zones go
 * through a routing table, keys through an event filter and zone callbacks, and the info window is
 * created on demand and closed by a queued call. The constructor needs construire to run before
 * demarrer.
 */
#include "ui/fenetreprincipale.h"

#include "content/cours/pagescours.h"
#include "content/imagiciels/imagiciels.h"
#include "content/info/fenetreinfo.h"
#include "core/arbres/arbrealphabetique.h"
#include "core/arbres/arbretheme.h"
#include "core/controles/arbre.h"
#include "core/controles/controlesfenetre.h"
#include "core/controles/dispositionexercice.h"
#include "core/donneescommunes.h"
#include "core/exercice/bilan.h"
#include "core/exercice/cases.h"
#include "core/exercice/champsreponse.h"
#include "core/exercice/exercice.h"
#include "core/exercice/soumission.h"
#include "core/identifiants.h"
#include "core/lien.h"
#include "core/renvoiscontenu.h"
#include "display/figures/clavierfigure.h"
#include "display/texte/canevas.h"
#include "display/zones/dossiersdonnees.h"
#include "display/zones/zoneaffichage.h"
#include "ui/accueil.h"
#include "ui/arbrewidget.h"
#include "ui/barreonglets.h"
#include "ui/boutonimage.h"
#include "ui/dessins.h"
#include "ui/dessinsaccueil.h"
#include "ui/dialoguefeuille.h"
#include "ui/fenetreinfo.h"
#include "ui/ongletcours.h"
#include "ui/plateformeqt.h"
#include "ui/progreseleve.h"
#include "ui/vueechelle.h"
#include "ui/widgetzone.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QDateTime>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QSplitter>
#include <QStackedWidget>
#include <QStatusBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <array>
#include <cmath>

namespace {

// Sheet sizes follow from the binder size: 790 − 8 = 782 wide and 570 − 40 = 530 high, the 40
// covering the tab bar.
constexpr int largeurClasseur = 790;
constexpr int hauteurClasseur = 570;
constexpr int largeurFeuille = largeurClasseur - 8;
constexpr int hauteurFeuille = hauteurClasseur - 40;
constexpr int hauteurBarreOutils = 30;
constexpr int hauteurEnonce = 300;
constexpr int hauteurBarreEtat = 19;

// Colours are 0xRRGGBB values, passed to QColor::fromRgb and to the splitter style sheet.
constexpr unsigned sarcelle = 0x008080;
constexpr unsigned vertSommaire = 0x5DC5AE;
constexpr unsigned orangeCours = 0xFF8B23;
constexpr unsigned vertExercice = 0x109102;
constexpr unsigned azurImagiciel = 0x00B2F6;
constexpr unsigned jauneIndex = 0xF7D323;
constexpr unsigned creme = 0xFFF7E0;
constexpr unsigned fondCours = 0xFEF7DA;
constexpr unsigned fondEnonce = 0xFDF2CE;
constexpr unsigned fondSolution = 0xD9FFCC;
constexpr unsigned fondScore = 0xF3F59E;
constexpr unsigned fondAccueil = 0x65CD98;
constexpr unsigned grisFenetre = 0xE0E0E0;

const QString indicationAccueil = QStringLiteral("Vers la page d'accueil");

// QString::fromStdString reads the bytes as UTF-8.
QString texteQt(const std::string& texte) {
    return QString::fromStdString(texte);
}

// Without setAutoFillBackground a child widget does not paint its Window colour, and the parent
// shows through.
void colorer(QWidget* w, unsigned couleur) {
    QPalette palette = w->palette();
    palette.setColor(QPalette::Window, QColor::fromRgb(couleur));
    w->setPalette(palette);
    w->setAutoFillBackground(true);
}

// The parent may be nullptr when a splitter, layout or stacked widget takes ownership of the panel
// later.
QWidget* panneau(QWidget* parent, unsigned couleur) {
    auto* w = new QWidget(parent);
    colorer(w, couleur);
    return w;
}

// Police des titres de chapitre : Liberation Sans grasse de 16 pixels.
QFont policeChapitre() {
    QFont police(QStringLiteral("Liberation Sans"));
    police.setBold(true);
    police.setPixelSize(16);
    return police;
}

// Le titre du chapitre dans la barre d'outils d'une feuille, en blanc, après le bouton
// de l'accueil.
void placerTitreChapitre(QLabel* chapitre, int largeur) {
    // The label starts at x = 34, which leaves room for the home button placed at x = 2 by
    // barreOutils.
    chapitre->setGeometry(34, 0, largeur, hauteurBarreOutils);
    chapitre->setFont(policeChapitre());
    chapitre->setStyleSheet(QStringLiteral("color: white;"));
}

// Étiquette de titre : texte blanc gras sur la couleur de sa barre.
QLabel* titre(const QString& texte, unsigned fond, QWidget* parent, int pixels = 15,
              unsigned encre = 0xFFFFFF) {
    // The label is made without a parent when colonne puts it in a layout, which reparents it; the
    // fixed height of 20 keeps every column header the same.
    auto* l = new QLabel(texte, parent);
    QFont police(QStringLiteral("Liberation Sans"));
    police.setBold(true);
    police.setPixelSize(pixels);
    l->setFont(police);
    colorer(l, fond);
    QPalette palette = l->palette();
    palette.setColor(QPalette::WindowText, QColor::fromRgb(encre));
    l->setPalette(palette);
    l->setFixedHeight(20);
    l->setContentsMargins(4, 0, 0, 0);
    return l;
}

// Non-collapsible children keep a pane from being dragged down to zero width or height.
QSplitter* separateur(Qt::Orientation sens, unsigned couleur, QWidget* parent) {
    auto* s = new QSplitter(sens, parent);
    s->setHandleWidth(4);
    s->setChildrenCollapsible(false);
    // The colour is written as six lowercase hexadecimal digits padded with zeros, so a value such
    // as 0x8080 becomes "#008080".
    s->setStyleSheet(QStringLiteral("QSplitter::handle { background: #%1; }")
                         .arg(couleur, 6, 16, QLatin1Char('0')));
    return s;
}

// The stretch factor of 1 gives all the extra height to the content, while the title keeps its
// fixed 20 pixels.
QWidget* colonne(QWidget* parent, QLabel* etiquette, QWidget* contenu) {
    auto* w = new QWidget(parent);
    auto* boite = new QVBoxLayout(w);
    boite->setContentsMargins(0, 0, 0, 0);
    boite->setSpacing(0);
    boite->addWidget(etiquette);
    boite->addWidget(contenu, 1);
    return w;
}

// Ce que fait un événement de souris dans une zone (table de routage ci-dessous).
enum class Tsouris {
    // router reads these values one per mouse action: press, move or release.
    Rien,
    Noter,           // position et action notées dans l'enregistrement
    NoterEtSuivre,   // noter, puis suivre le lien sous le pointeur
    NoterEtSurvoler, // noter, main sur un lien, flèche ailleurs
    AppuiEnonce,     // noter ; un lien est suivi, sinon une case bascule (question ouverte)
    Souris,          // la zone traite elle-même (points de figure, diagrammes)
    SourisSiOuverte, // la même chose tant que la question attend une réponse
};

// zone is a pointer to member that picks one display zone in TdonneesCommunes; router compares it
// with the member it received, so each zone needs at most one entry.
struct TrouteSouris {
    std::unique_ptr<TzoneAffichage> TdonneesCommunes::*zone;
    Tsouris appui;
    Tsouris mouvement;
    Tsouris relache;
};

// A zone with no entry, such as zoneFigureSolution, makes router return without doing anything;
// zoneAccueil has none either, and its widget's mouse callback is replaced in construire.
constexpr std::array<TrouteSouris, 6> routesSouris{{
    {&TdonneesCommunes::zoneEnonce, Tsouris::AppuiEnonce, Tsouris::NoterEtSurvoler, Tsouris::Rien},
    {&TdonneesCommunes::zoneFigure, Tsouris::SourisSiOuverte, Tsouris::SourisSiOuverte,
     Tsouris::SourisSiOuverte},
    {&TdonneesCommunes::zoneSolution, Tsouris::NoterEtSuivre, Tsouris::NoterEtSurvoler,
     Tsouris::Noter},
    {&TdonneesCommunes::zoneCours, Tsouris::NoterEtSuivre, Tsouris::NoterEtSurvoler,
     Tsouris::Souris},
    {&TdonneesCommunes::zoneTexteImagiciel, Tsouris::NoterEtSuivre, Tsouris::NoterEtSurvoler,
     Tsouris::Noter},
    {&TdonneesCommunes::zoneFigureImagiciel, Tsouris::Souris, Tsouris::Souris, Tsouris::Souris},
}};

} // namespace

TFenetrePrincipale::TFenetrePrincipale(TdonneesCommunes& d, Tplateforme* plateforme)
    : d_(d), controles_(std::make_unique<TcontrolesFenetre>()),
      etatTheme_(std::make_unique<Tarbre>(::arbreTheme())),
      etatAlphabetique_(std::make_unique<Tarbre>(::arbreAlphabetique())) {
    // When no platform is supplied, the window owns a Qt platform and wires it up: a redraw
    // request resynchronises, a cursor shape goes to the zone widget last hovered, and timer ticks
    // go to ticMinuterie.
    if (plateforme == nullptr) {
        plateformePropre_ = std::make_unique<TplateformeQt>(this);
        plateformePropre_->surRedessinControle = [this](const Tcontrole*) { synchroniser(); };
        plateformePropre_->surCurseur = [this](FormeCurseur forme) {
            // zoneSurvolee_ stays null until the first mouse event in a zone, so a cursor request
            // made before that is dropped.
            if (zoneSurvolee_ != nullptr) {
                zoneSurvolee_->setCursor(forme == FormeCurseur::Main    ? Qt::PointingHandCursor
                                         : forme == FormeCurseur::Croix ? Qt::CrossCursor
                                         : forme == FormeCurseur::RedimensionVertical
                                             ? Qt::SizeVerCursor
                                             : Qt::ArrowCursor);
            }
        };
        plateformePropre_->surTic = [this](Tminuterie& minuterie) { ticMinuterie(minuterie); };
        plateforme = plateformePropre_.get();
    }
    plateforme_ = plateforme;
    // montrerInfo reads the pointer and the available desktop only through these two callables.
    positionPointeur = [] { return QCursor::pos(); };
    rectangleBureau = [this] {
        // Before the window is on a screen, an 800 × 600 desktop is assumed.
        return screen() != nullptr ? screen()->availableGeometry() : QRect(0, 0, 800, 600);
    };
    // Content code opens and closes the info window through these hooks; closing hides it before
    // destroying it.
    hoteInfo().montrer = [this](TdonneesCommunes&, int identifiant) { montrerInfo(identifiant); };
    hoteInfo().fermer = [this] {
        if (info_ != nullptr) {
            info_->hide();
            info_.reset();
        }
    };
    // construire creates every widget and state binding; demarrer then initialises the shared
    // data, binds the controls to it and synchronises, which needs the widgets to exist.
    construire();
    demarrer();
}

TFenetrePrincipale::~TFenetrePrincipale() {
    // Les widgets partent avant les objets d'état que leurs rappels désignent : aucun
    // signal émis pendant leur destruction ne doit toucher un état déjà détruit.
    enSynchronisation_ = true;
    // Disconnecting focus tracking first means focus moves caused by deleting child widgets do not
    // reach donnerFocus.
    disconnect(suiviFocus_);
    // Resetting the hooks keeps content code from calling montrerInfo or fermer on a window being
    // destroyed.
    hoteInfo() = ThoteInfo{};
    info_.reset();
    infoOuverte = false;
    // libererZones does nothing the second time, so it causes no harm after closeEvent has already
    // run it.
    libererZones();
    // Child widgets are deleted here, inside the destructor body, before members such as
    // controles_ and the tree states that their lambdas capture are destroyed.
    qDeleteAll(findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly));
    // d_ outlives the window, so its platform pointer is cleared, but only if it still designates
    // this window's platform.
    if (d_.plateforme == plateforme_) {
        d_.plateforme = nullptr;
    }
}

// k counts from 1, so champ(1) is the first of the three answer fields; champ(0) or champ(4) gives
// nullptr.
QLineEdit* TFenetrePrincipale::champ(int k) const {
    return k >= 1 && k <= static_cast<int>(champs_.size())
               ? champs_[static_cast<std::size_t>(k - 1)].second
               : nullptr;
}

// The lookup compares state addresses; a Tbouton never passed to boutonLie gives nullptr.
TboutonImage* TFenetrePrincipale::bouton(const Tbouton& etat) const {
    for (const auto& [lie, widget] : boutons_) {
        if (lie == &etat) {
            return widget;
        }
    }
    return nullptr;
}

// isVisibleTo(this) makes the answer independent of whether the main window itself is shown.
bool TFenetrePrincipale::accueilMontre() const {
    return accueil_->isVisibleTo(this) && !classeur_->isVisibleTo(this);
}

TboutonImage* TFenetrePrincipale::boutonLie(Tbouton& etat, int picto, QWidget* parent, int gauche,
                                            int haut) {
    // The state receives the widget's real position and size, so content code reasons with the
    // same geometry the screen shows.
    auto* b = new TboutonImage(static_cast<Tpicto>(picto), parent);
    b->move(gauche, haut);
    b->setToolTip(texteQt(etat.indication));
    etat.gauche = gauche;
    etat.haut = haut;
    etat.largeur = b->width();
    etat.hauteur = b->height();
    // The pair is recorded twice: boutons_ feeds synchroniser, and liaisons_ feeds focus tracking
    // in both directions.
    boutons_.emplace_back(&etat, b);
    liaisons_.push_back({&etat, b});
    return b;
}

void TFenetrePrincipale::relier(TboutonImage* bouton, void (*action)(TdonneesCommunes&)) {
    connect(bouton, &QAbstractButton::clicked, this, [this, bouton, action] {
        // Seul un bouton montré et actif agit (un appel direct sur un bouton caché ne fait
        // rien).
        if (!bouton->isVisible() || !bouton->isEnabled()) {
            // Once the guard passes, action changes the state through d_, and synchroniser pushes
            // the result back onto all widgets.
            return;
        }
        action(d_);
        synchroniser();
    });
}

QLabel* TFenetrePrincipale::libelleLie(Tlibelle& etat, QWidget* parent) {
    // The label gets no text here; synchroniser fills its text and visibility from the state.
    auto* l = new QLabel(parent);
    libelles_.emplace_back(&etat, l);
    return l;
}

TwidgetZone* TFenetrePrincipale::zoneLiee(QWidget* parent, TmembreZone zone, int largeur,
                                          int hauteur, unsigned couleur) {
    // creerZone builds the display zone in d_ around the widget's box; with the window's own
    // platform, the box is also bound to the widget for redraws and cursors.
    auto* w = new TwidgetZone(parent, largeur, hauteur, couleur);
    creerZone(w->boite, d_.*zone);
    if (plateformePropre_) {
        plateformePropre_->lierBoite(w->boite, w);
    }
    boites_.push_back(w);
    // The zone is read again on each paint because libererZones can empty it; several callers
    // replace this default painter afterwards.
    w->peindre = [this, zone](QPainter& peintre) {
        if (TzoneAffichage* z = (d_.*zone).get()) {
            dessinerZone(*z, peintre);
        }
    };
    w->souris = [this, zone, w](int x, int y, int action) {
        // The widget is recorded as hovered before routing, so a cursor change asked for during
        // routing lands on it.
        zoneSurvolee_ = w;
        router(zone, x, y, action);
    };
    return w;
}

QWidget* TFenetrePrincipale::barreOutils(QWidget* parent, unsigned couleur,
                                         TboutonImage** quitter) {
    // The home button has no bound state, so synchroniser never hides or disables it; only the
    // summary passes quitter to get it back.
    QWidget* barre = panneau(parent, couleur);
    barre->setGeometry(0, 0, largeurFeuille, hauteurBarreOutils);
    auto* b = new TboutonImage(Tpicto::Accueil, barre);
    b->move(2, 1);
    b->setToolTip(indicationAccueil);
    connect(b, &QAbstractButton::clicked, this, [this] { montrerAccueil(); });
    if (quitter != nullptr) {
        *quitter = b;
    }
    return barre;
}

void TFenetrePrincipale::lierArbre(TarbreWidget* widget, Tarbre& etat) {
    // The three handlers write into the state only outside synchronisation, so setExpanded and
    // selectionnerIndex calls made by synchroniser do not echo back. They do not resynchronise by
    // themselves.
    arbres_.emplace_back(&etat, widget);
    liaisons_.push_back({&etat, widget});
    connect(widget, &QTreeWidget::currentItemChanged, this,
            [this, widget, &etat](QTreeWidgetItem* courant) {
                if (!enSynchronisation_) {
                    etat.selection = TarbreWidget::indexDe(courant);
                }
            });
    connect(widget, &QTreeWidget::itemExpanded, this, [this, &etat](QTreeWidgetItem* e) {
        if (!enSynchronisation_) {
            etat.deplier(TarbreWidget::indexDe(e));
        }
    });
    connect(widget, &QTreeWidget::itemCollapsed, this, [this, &etat](QTreeWidgetItem* e) {
        if (!enSynchronisation_) {
            etat.replier(TarbreWidget::indexDe(e));
        }
    });
}

QWidget* TFenetrePrincipale::construireSommaire() {
    QWidget* feuille = panneau(nullptr, sarcelle);
    barreOutils(feuille, vertSommaire, &quitterSommaire_);

    QSplitter* splitter2 = separateur(Qt::Horizontal, vertSommaire, feuille);
    splitter2->setGeometry(0, hauteurBarreOutils, largeurFeuille,
                           hauteurFeuille - hauteurBarreOutils);

    QWidget* gauche = panneau(splitter2, sarcelle);
    auto* boiteGauche = new QVBoxLayout(gauche);
    boiteGauche->setContentsMargins(0, 0, 0, 0);
    QSplitter* splitter3 = separateur(Qt::Vertical, vertSommaire, gauche);
    boiteGauche->addWidget(splitter3);
    // The trees are created without a parent; colonne and the splitters reparent them.
    arbreCours_ = new TarbreWidget(nullptr, *controles_->ArbreChoixCours.contenu);
    splitter3->addWidget(
        colonne(splitter3, titre(QStringLiteral("Cours (pages du manuel)"), orangeCours, nullptr),
                arbreCours_));
    arbreImagiciel_ = new TarbreWidget(nullptr, *controles_->ArbreChoixImagiciel.contenu);
    splitter3->addWidget(colonne(
        splitter3, titre(QStringLiteral("Imagiciels (figures animables)"), azurImagiciel, nullptr),
        arbreImagiciel_));

    arbreExercice_ = new TarbreWidget(nullptr, *controles_->ArbreChoixExercice.contenu);
    arbreExercice_->descenteParIndice = true;
    arbreExercice_->setSelectionBehavior(QAbstractItemView::SelectRows);
    splitter2->addWidget(gauche);
    splitter2->addWidget(colonne(
        splitter2, titre(QStringLiteral("Exercices"), vertExercice, nullptr), arbreExercice_));

    // Le panneau de gauche prend la moitié de la largeur moins 2 ; l'arbre des cours 63 %
    // de sa hauteur.
    const int largeurGauche = largeurFeuille / 2 - 2;
    // 782 / 2 − 2 = 389 for the left pane, and 782 − 389 − 4 = 389 for the right, the 4 being the
    // splitter handle width.
    splitter2->setSizes({largeurGauche, largeurFeuille - largeurGauche - 4});
    const int hauteurPanneau = hauteurFeuille - hauteurBarreOutils;
    // The panel is 530 − 30 = 500 high, so the course tree gets 20 + 315 = 335 and the imagiciel
    // tree 500 − 335 − 4 = 161.
    const int hauteurHaut = 20 + hauteurPanneau * 63 / 100;
    splitter3->setSizes({hauteurHaut, hauteurPanneau - hauteurHaut - 4});

    lierArbre(arbreCours_, controles_->ArbreChoixCours);
    lierArbre(arbreImagiciel_, controles_->ArbreChoixImagiciel);
    lierArbre(arbreExercice_, controles_->ArbreChoixExercice);
    // L'arbre des cours déplie le nœud qu'on sélectionne.
    connect(arbreCours_, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* e) {
        // This handler is connected after the one from lierArbre, and Qt calls them in connection
        // order: the selection is stored first, then the node is unfolded and the widgets are
        // resynchronised.
        if (!enSynchronisation_ && e != nullptr) {
            controles_->ArbreChoixCours.deplier(TarbreWidget::indexDe(e));
            synchroniser();
        }
    });
    // choisirFeuille tells the trees apart by code: 1 course, 2 exercise, 3 imagiciel, 4 theme
    // index, 5 alphabetical index.
    arbreCours_->feuilleChoisie = [this](int index) { choisirFeuille(1, index); };
    arbreExercice_->feuilleChoisie = [this](int index) { choisirFeuille(2, index); };
    arbreImagiciel_->feuilleChoisie = [this](int index) { choisirFeuille(3, index); };
    return feuille;
}

QWidget* TFenetrePrincipale::construirePageCours() {
    TcontrolesFenetre& c = *controles_;
    QWidget* feuille = panneau(nullptr, fondCours);
    QWidget* barre = barreOutils(feuille, orangeCours, nullptr);
    // The chapter title is 535 wide, stopping before the previous and next buttons at x = 575 and
    // 607.
    placerTitreChapitre(libelleLie(c.LabelChapitreCours, barre), 535);
    // Cours précédent et suivant, dans le chapitre de la page.
    relier(boutonLie(c.BoutonCoursPrecedent, static_cast<int>(Tpicto::Precedent), barre, 575, 1),
           &BoutonCoursPrecedentClick);
    relier(boutonLie(c.BoutonCoursSuivant, static_cast<int>(Tpicto::Suivant), barre, 607, 1),
           &BoutonCoursSuivantClick);

    // The area is not resizable, so contenuCours_ keeps the size its zone gives it and grows
    // vertically with the page, scrolled by the vertical bar alone.
    defilementCours_ = new QScrollArea(feuille);
    defilementCours_->setGeometry(0, hauteurBarreOutils, largeurFeuille,
                                  hauteurFeuille - hauteurBarreOutils);
    defilementCours_->setFrameShape(QFrame::NoFrame);
    defilementCours_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    defilementCours_->setWidgetResizable(false);
    colorer(defilementCours_->viewport(), fondCours);
    contenuCours_ = panneau(nullptr, fondCours);
    TwidgetZone* zone = zoneLiee(contenuCours_, &TdonneesCommunes::zoneCours, 388, 485, fondCours);
    // The scroll area is bound to the course scroll-box state only for focus tracking; it is not
    // in boutons_ or libelles_.
    liaisons_.push_back({&c.ScrollBoiteCours, defilementCours_});
    // « S'exercer » mène au nœud de l'exercice dans le sommaire ; « Retour » revient à la
    // dernière page de l'historique, sans l'y remettre.
    relier(boutonLie(c.BoutonPourSexercer, static_cast<int>(Tpicto::PourSexercer), contenuCours_,
                     662, 20),
           &BoutonPourSexercerClick);
    // Each button and its SF variant sit at the same spot; the state's visible flag decides which
    // one synchroniser shows.
    relier(boutonLie(c.BoutonPourSexercerSF, static_cast<int>(Tpicto::PourSexercer), contenuCours_,
                     662, 20),
           &BoutonPourSexercerClick);
    relier(boutonLie(c.BoutonRetour, static_cast<int>(Tpicto::Retour), contenuCours_, 680, 20),
           &BoutonRetourClick);
    relier(boutonLie(c.BoutonRetourSF, static_cast<int>(Tpicto::Retour), contenuCours_, 680, 20),
           &BoutonRetourClick);
    c.BoutonPourSexercer.visible = false;
    c.BoutonPourSexercerSF.visible = false;
    // La zone du cours prend la largeur cliente moins 15 ; sa hauteur minimale est la
    // hauteur cliente de la boîte de défilement moins 1.
    const int clientLargeur = defilementCours_->width();
    const int clientHauteur = defilementCours_->height();
    // The area was placed at 782 × 500, so the zone box is 767 wide and at least 499 high, and
    // hauteurCours is 499.
    zone->boite.largeur = clientLargeur - 15;
    zone->boite.hauteur = clientHauteur - 1;
    zone->tailleParLaBoite = true;
    d_.hauteurCours = clientHauteur - 1;
    defilementCours_->setWidget(contenuCours_);
    // synchroniser calls suivre on each pass, with the scroll area and its content given here.
    suiviCours_ = std::make_unique<TsuiviCours>(defilementCours_, contenuCours_);
    return feuille;
}

void TFenetrePrincipale::ouvrirFeuilleAImprimer() {
    // The dialog is modal; after exec returns, synchroniser pushes back any state that changed
    // while it was open.
    lacherFigureEnonce(d_);
    TdialogueFeuille dialogue(parentDesDialogues(this));
    dialogue.exec();
    synchroniser();
}

QWidget* TFenetrePrincipale::construirePageExercice() {
    TcontrolesFenetre& c = *controles_;
    QWidget* feuille = panneau(nullptr, fondSolution);
    QWidget* barre = barreOutils(feuille, vertExercice, nullptr);
    placerTitreChapitre(libelleLie(c.LabelChapitreExercice, barre), 615);
    // The bilan button is not made with boutonLie: no state drives it, and only this code and
    // choisirFeuille change its enabled flag.
    bilan_ = new TboutonImage(Tpicto::Bilan, barre);
    bilan_->move(652, 1);
    bilan_->setToolTip(QStringLiteral("Pourcentage de réussite"));
    // Le bilan s'ouvre dans la fenêtre d'information ; le bouton reste inactif jusqu'au
    // premier exercice lancé depuis l'arbre, et tant que cette fenêtre n'est pas inscrite.
    // Un clic ne lui donne pas le focus : Entrée reste au bouton de la question.
    bilan_->setEnabled(false);
    bilan_->setFocusPolicy(Qt::TabFocus);
    // Un appui ferme la fenêtre d'information ouverte, sinon ouvre le bilan.
    connect(bilan_, &QAbstractButton::pressed, this, [this] {
        // The handler acts on press, not click. Pressing the button while the info window is open
        // first deactivates that window, whose queued close has already run or is still counted by
        // infoAffichee, so the press closes the info window instead of reopening it.
        if (infoAffichee()) {
            fermerInfo();
            rendreFocusQuestion();
        } else if (const auto& ouvrir = renvoisContenu().ouvrirInfo) {
            ouvrir(d_, identifiant::bilan);
        }
        synchroniser();
    });

    // La boîte « Feuille à imprimer » : des exercices de l'arbre tirés en feuilles et corrigés,
    // en PDF ou sur l'imprimante (Ctrl+P dans l'onglet).
    feuilleAImprimer_ = new QToolButton(barre);
    feuilleAImprimer_->setText(QStringLiteral("Feuille à imprimer…"));
    feuilleAImprimer_->setToolTip(QStringLiteral("Imprimer une feuille d'exercices et son "
                                                 "corrigé (Ctrl+P)"));
    // The button starts at x = 684 and is 782 − 684 − 2 = 96 wide and 26 high.
    feuilleAImprimer_->setGeometry(684, 2, largeurFeuille - 684 - 2, hauteurBarreOutils - 4);
    QFont policeImprimer(QStringLiteral("Liberation Sans Narrow"));
    policeImprimer.setPixelSize(13);
    feuilleAImprimer_->setFont(policeImprimer);
    feuilleAImprimer_->setFocusPolicy(Qt::TabFocus);
    connect(feuilleAImprimer_, &QToolButton::clicked, this, [this] { ouvrirFeuilleAImprimer(); });
    // The shortcut fires only while the focus is inside the exercise sheet; QKeySequence::Print is
    // the platform's print key, Ctrl+P on common desktops.
    auto* imprimer = new QShortcut(QKeySequence::Print, feuille);
    imprimer->setContext(Qt::WidgetWithChildrenShortcut);
    connect(imprimer, &QShortcut::activated, this, [this] { ouvrirFeuilleAImprimer(); });

    QWidget* enonce = panneau(feuille, fondEnonce);
    enonce->setGeometry(0, hauteurBarreOutils, largeurFeuille, hauteurEnonce);
    QWidget* surTitre = panneau(enonce, fondEnonce);
    surTitre->setGeometry(0, 0, largeurFeuille, 6);
    QLabel* titreExercice = libelleLie(c.LabelTitreExercice, enonce);
    titreExercice->setGeometry(0, 6, 780, 21);
    titreExercice->setFont(policeChapitre());
    colorer(titreExercice, creme);
    // The zone's size and place come from rectangleTexteEnonce, which content code shares; its
    // painter is replaced so the boxes are drawn over the text with the keyboard highlight on
    // caseClavier_.
    TwidgetZone* zoneTexte =
        zoneLiee(enonce, &TdonneesCommunes::zoneEnonce, rectangleTexteEnonce.largeur,
                 rectangleTexteEnonce.hauteur, creme);
    zoneTexte->move(rectangleTexteEnonce.gauche, rectangleTexteEnonce.haut);
    zoneTexte->peindre = [this](QPainter& peintre) {
        if (d_.zoneEnonce != nullptr) {
            dessinerZone(*d_.zoneEnonce, peintre);
            Tcanevas canevas(peintre);
            dessinerCases(d_, canevas, caseClavier_);
        }
    };
    brancherClavierCases(zoneTexte);
    // The figure starts hidden; content code shows it through the box's visible flag.
    TwidgetZone* figure = zoneLiee(enonce, &TdonneesCommunes::zoneFigure, 320, 290, 0xFFFFFF);
    figure->boite.visible = false;
    brancherClavier(figure, &TdonneesCommunes::zoneFigure);

    // The button's bottom edge sits 5 pixels above y = 298; for a picto 24 high, its top is 27 +
    // 271 − 5 − 24 = 269.
    const int hautRevoir = 27 + 271 - 5 - taillePicto(Tpicto::RevoirCours).height();
    relier(boutonLie(c.BoutonRevoirCours, static_cast<int>(Tpicto::RevoirCours), enonce, 5,
                     hautRevoir),
           [](TdonneesCommunes& dd) {
               dd.cibleLien = dd.pageCoursLiee;
               suivreLien(dd);
           });
    c.BoutonRevoirCours.visible = false;

    // The three answer fields are stacked 28 pixels apart, at y = 207, 235 and 263, each 200 wide
    // and hidden at first.
    const std::array<TchampSaisie*, 3> etats{&c.Edit1, &c.Edit2, &c.Edit3};
    for (int k = 1; k <= 3; ++k) {
        TchampSaisie& etat = *etats[static_cast<std::size_t>(k - 1)];
        auto* champ = new QLineEdit(enonce);
        QFont policeChamp(QStringLiteral("Liberation Sans"));
        policeChamp.setPixelSize(15);
        champ->setFont(policeChamp);
        etat.haut = 207 + 28 * (k - 1);
        etat.largeur = 200;
        etat.hauteur = hauteurChampReponse;
        etat.visible = false;
        // The window's eventFilter takes Return, Enter, Up and Down from these fields and hands
        // them to touchesChamp.
        champ->installEventFilter(this);
        // textEdited fires for user edits and not for setText, so the text synchroniser writes
        // into the field does not flow back into the state.
        connect(champ, &QLineEdit::textEdited, this,
                [&etat](const QString& texte) { etat.texte = texte.toStdString(); });
        champs_.emplace_back(&etat, champ);
        liaisons_.push_back({&etat, champ});
    }

    QWidget* separe = panneau(feuille, vertExercice);
    separe->setGeometry(0, hauteurBarreOutils + hauteurEnonce, largeurFeuille, 4);

    const int hautSolution = hauteurBarreOutils + hauteurEnonce + 4;
    // The solution panel starts at 30 + 300 + 4 = 334 and is 530 − 334 − 19 = 177 high; the
    // static_assert keeps that equal to the rectangle content code lays out in.
    const int hauteurSolution = hauteurFeuille - hautSolution - hauteurBarreEtat;
    static_assert(hauteurFeuille - hauteurBarreOutils - hauteurEnonce - 4 - hauteurBarreEtat ==
                      rectangleTexteSolution.hauteur &&
                  largeurFeuille == rectangleTexteSolution.largeur);
    QWidget* solution = panneau(feuille, fondSolution);
    solution->setGeometry(0, hautSolution, largeurFeuille, hauteurSolution);
    zoneLiee(solution, &TdonneesCommunes::zoneSolution, largeurFeuille, hauteurSolution,
             fondSolution);
    TwidgetZone* figureSolution =
        zoneLiee(solution, &TdonneesCommunes::zoneFigureSolution, 248, 155, 0xFFFFFF);
    figureSolution->boite.visible = false;
    // Both exercise figures get a framed painter in place of zoneLiee's default one.
    for (TwidgetZone* f : {figure, figureSolution}) {
        const auto zone =
            f == figure ? &TdonneesCommunes::zoneFigure : &TdonneesCommunes::zoneFigureSolution;
        f->peindre = [this, zone](QPainter& peintre) {
            if (TzoneAffichage* z = (d_.*zone).get()) {
                dessinerZoneEncadree(*z, peintre);
            }
        };
    }
    const struct {
        Tbouton* etat;
        Tpicto picto;
        int gauche;
        void (*action)(TdonneesCommunes&);
    } boutons[] = {
        {&c.BoutonSuite, Tpicto::Suite, 320, &BoutonSuiteClick},
        {&c.BoutonSolution, Tpicto::Solution, 420, &BoutonSolutionClick},
        {&c.BoutonReessayer, Tpicto::Reessayer, 320, &BoutonReessayerClick},
        {&c.BoutonCorrection, Tpicto::Correction, 320, &BoutonCorrectionClick},
        {&c.BoutonSommaire, Tpicto::Sommaire, 320, &BoutonSommaireClick},
    };
    // Suite, Réessayer, Correction and Sommaire share x = 320; content code shows one at a time
    // through the visible flags, while Solution sits at 420.
    for (const auto& b : boutons) {
        relier(boutonLie(*b.etat, static_cast<int>(b.picto), solution, b.gauche, 0), b.action);
    }

    // The status bar sits at y = 530 − 19 = 511; the score state is bound to it for focus
    // tracking, and synchroniser writes its text.
    barreEtat_ = new QStatusBar(feuille);
    barreEtat_->setSizeGripEnabled(false);
    barreEtat_->setGeometry(0, hauteurFeuille - hauteurBarreEtat, largeurFeuille, hauteurBarreEtat);
    colorer(barreEtat_, fondScore);
    liaisons_.push_back({&c.ZoneScoreExercice, barreEtat_});
    c.ZoneScoreExercice.texte = ligneScore();

    // The three answer fields follow one another in tab order.
    setTabOrder(champs_[0].second, champs_[1].second);
    setTabOrder(champs_[1].second, champs_[2].second);
    return feuille;
}

QWidget* TFenetrePrincipale::construirePageImagiciel() {
    TcontrolesFenetre& c = *controles_;
    QWidget* feuille = panneau(nullptr, creme);
    QWidget* barre = barreOutils(feuille, azurImagiciel, nullptr);
    placerTitreChapitre(libelleLie(c.LabelChapitreImagiciel, barre), 690);

    QWidget* boite = panneau(feuille, creme);
    boite->setGeometry(0, hauteurBarreOutils, largeurFeuille, hauteurFeuille - hauteurBarreOutils);
    QLabel* titreImagiciel = libelleLie(c.LabelTitreImagiciel, boite);
    titreImagiciel->setGeometry(0, 6, 700, 21);
    titreImagiciel->setFont(policeChapitre());
    colorer(titreImagiciel, creme);
    // The text zone takes the box height minus the 27 pixels of the title strip, so 500 − 27 =
    // 473.
    TwidgetZone* texte = zoneLiee(boite, &TdonneesCommunes::zoneTexteImagiciel, largeurFeuille,
                                  boite->height() - 27, creme);
    texte->move(0, 27);
    // The imagiciel text has its own painter in place of the default zone drawing.
    texte->peindre = [this](QPainter& peintre) { peindreTexteImagiciel(d_, peintre); };
    TwidgetZone* figure =
        zoneLiee(boite, &TdonneesCommunes::zoneFigureImagiciel, 388, 485, 0xFFFFFF);
    figure->boite.visible = false;
    brancherClavier(figure, &TdonneesCommunes::zoneFigureImagiciel);
    figure->peindre = [this](QPainter& peintre) {
        if (TzoneAffichage* z = d_.zoneFigureImagiciel.get()) {
            dessinerZoneEncadree(*z, peintre);
        }
    };
    // Étapes d'une construction pas à pas : le constructeur place les deux boutons.
    relier(boutonLie(c.BoutonReculer, static_cast<int>(Tpicto::Reculer), boite, 716, 0),
           &etapePrecedente);
    // The step buttons sit at x = 716 and 748 and start hidden.
    relier(boutonLie(c.BoutonAvancer, static_cast<int>(Tpicto::Avancer), boite, 748, 0),
           &etapeSuivante);
    c.BoutonReculer.visible = false;
    c.BoutonAvancer.visible = false;
    return feuille;
}

QWidget* TFenetrePrincipale::construireIndex() {
    QWidget* feuille = panneau(nullptr, jauneIndex);
    barreOutils(feuille, jauneIndex, nullptr);
    QSplitter* splitter1 = separateur(Qt::Horizontal, jauneIndex, feuille);
    splitter1->setGeometry(0, hauteurBarreOutils, largeurFeuille,
                           hauteurFeuille - hauteurBarreOutils);
    // The index trees use states owned by the window (etatTheme_, etatAlphabetique_), not entries
    // of TcontrolesFenetre.
    arbreTheme_ = new TarbreWidget(nullptr, ::arbreTheme());
    arbreAlphabetique_ = new TarbreWidget(nullptr, ::arbreAlphabetique());
    splitter1->addWidget(colonne(
        splitter1, titre(QStringLiteral("Classement par thème"), jauneIndex, nullptr, 15, 0x000000),
        arbreTheme_));
    splitter1->addWidget(
        colonne(splitter1,
                titre(QStringLiteral("Classement alphabétique"), jauneIndex, nullptr, 15, 0x000000),
                arbreAlphabetique_));
    const int largeurGauche = largeurFeuille / 2 - 2;
    splitter1->setSizes({largeurGauche, largeurFeuille - largeurGauche - 4});
    lierArbre(arbreTheme_, *etatTheme_);
    lierArbre(arbreAlphabetique_, *etatAlphabetique_);
    arbreTheme_->feuilleChoisie = [this](int index) { choisirFeuille(4, index); };
    arbreAlphabetique_->feuilleChoisie = [this](int index) { choisirFeuille(5, index); };
    return feuille;
}

void TFenetrePrincipale::construire() {
    TcontrolesFenetre& c = *controles_;
    setWindowTitle(QStringLiteral("calvane 3e édition 2003"));
    colorer(this, grisFenetre);
    QFont police(QStringLiteral("Liberation Sans"));
    police.setPixelSize(11);
    setFont(police);
    // The window has a fixed 800 × 600 size; resizeEvent still centres the binder when the client
    // area differs.
    setFixedSize(800, 600);
    move(0, 0);

    fond_ = panneau(this, sarcelle);
    fond_->setGeometry(0, 0, 800, 600);

    // L'accueil : la zone zoneAccueil posée sur le rectangle du classeur. Au clavier, elle
    // prend le focus : Entrée entre, Alt+A ouvre « À propos », Alt+Q quitte, et Alt+C, Alt+X,
    // Alt+I, Alt+N entrent sur les onglets Cours, Exercices, Imagiciels et Index.
    accueil_ = panneau(this, fondAccueil);
    accueil_->setGeometry(0, 0, 800, 600);
    // This is the first zoneLiee call, so zoneAccueil_ is boites_.front(), which resizeEvent moves
    // onto the binder's rectangle.
    zoneAccueil_ = zoneLiee(accueil_, &TdonneesCommunes::zoneAccueil, largeurClasseur,
                            hauteurClasseur, fondAccueil);
    zoneAccueil_->souris = [this](int x, int y, int action) { sourisAccueil(x, y, action); };
    zoneAccueil_->setFocusPolicy(Qt::StrongFocus);
    zoneAccueil_->setToolTip(
        QStringLiteral("Entrée : Entrée ou Alt+E — À propos : Alt+A — Quitter : Alt+Q\n"
                       "Cours : Alt+C — Exercices : Alt+X — Imagiciels : Alt+I — "
                       "Index : Alt+N"));
    // The event filter handles the welcome keys listed in the comment above.
    zoneAccueil_->installEventFilter(this);

    classeur_ = new QWidget(this);
    classeur_->resize(largeurClasseur, hauteurClasseur);
    barre_ = new TbarreOnglets(classeur_);
    barre_->setGeometry(0, 0, largeurClasseur, TbarreOnglets::hauteurBarre);
    pile_ = new QStackedWidget(classeur_);
    // The stack sits 4 pixels in from the left, under the tab bar.
    pile_->setGeometry(4, TbarreOnglets::hauteurBarre, largeurFeuille, hauteurFeuille);
    // The sheets are added in the order of the Onglet values, because synchroniser uses pageActive
    // both as the tab index and as the stack index.
    QWidget* feuilles[] = {construireSommaire(), construirePageCours(), construirePageExercice(),
                           construirePageImagiciel(), construireIndex()};
    Tcontrole* etatsFeuilles[] = {&c.PageMenu, &c.PageCours, &c.PageExercice, &c.PageImagiciel,
                                  nullptr};
    // The index sheet has no Tcontrole, so its size is recorded nowhere.
    for (int i = 0; i < 5; ++i) {
        pile_->addWidget(feuilles[i]);
        if (etatsFeuilles[i] != nullptr) {
            etatsFeuilles[i]->largeur = largeurFeuille;
            etatsFeuilles[i]->hauteur = hauteurFeuille;
        }
    }
    // A tab click sets the active page and resets the window colour; the sheet itself changes in
    // synchroniser.
    barre_->ongletChoisi = [this](int onglet) {
        lacherFigureEnonce(d_);
        controles_->PageControle.pageActive = static_cast<Onglet>(onglet);
        colorer(this, grisFenetre);
        synchroniser();
    };
    liaisons_.push_back({&c.PageControle, barre_});
    // resizeEvent ignores its argument; calling it here places the background, the welcome screen
    // and the binder before the first real resize.
    resizeEvent(nullptr);

    // Ctrl+Tab et Ctrl+Maj+Tab passent à l'onglet suivant ou précédent.
    const auto raccourci = [this](QKeySequence touches, int sens) {
        // WindowShortcut lets the switch work whichever child has the focus.
        auto* r = new QShortcut(touches, this);
        r->setContext(Qt::WindowShortcut);
        connect(r, &QShortcut::activated, this, [this, sens] { changerOnglet(sens); });
    };
    // Shift+Tab is often reported as Key_Backtab, so both backward sequences are registered.
    raccourci(QKeySequence(Qt::CTRL | Qt::Key_Tab), 1);
    raccourci(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab), -1);
    raccourci(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab), -1);

    // Each focus change finds the bound state of the newly focused widget and hands it to
    // donnerFocus; a widget that is not bound gives nullptr. The connection is kept so the
    // destructor can cut it.
    suiviFocus_ =
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* maintenant) {
            if (enSynchronisation_ || maintenant == nullptr) {
                return;
            }
            for (const Tliaison& l : liaisons_) {
                if (l.widget == maintenant) {
                    donnerFocus(d_, l.etat);
                    return;
                }
            }
            donnerFocus(d_, nullptr);
        });
}

void TFenetrePrincipale::demarrer() {
    TcontrolesFenetre& c = *controles_;
    initialiserDonneesCommunes(d_);
    c.lier(d_);
    d_.plateforme = plateforme_;
    // winId forces a native window to be created, and its handle is stored in the shared data.
    d_.handleFenetre = static_cast<std::uintptr_t>(winId());

    // Images du produit, tracées à la densité de l'écran.
    const double rapport = screen() != nullptr ? screen()->devicePixelRatio() : 1.0;
    // Chaque image désignée par l'enregistrement prend sa taille en pixels logiques.
    const auto poser = [this](TimageFenetre& image, QImage dessin) {
        // Each QImage lives in its own unique_ptr, so the pointer handed to the state stays valid
        // when images_ grows.
        images_.push_back(std::make_unique<QImage>(std::move(dessin)));
        image.image = images_.back().get();
        // The logical size is the pixel size divided by the image's device pixel ratio: a 96 × 48
        // image with ratio 2 gives 48 × 24.
        const QSizeF taille = images_.back()->deviceIndependentSize();
        image.largeur = static_cast<int>(taille.width());
        image.hauteur = static_cast<int>(taille.height());
    };
    const std::pair<TimageFenetre*, TimageVerdict> verdicts[] = {
        {&c.ImageExacte, TimageVerdict::Exacte},
        {&c.ImageFausse, TimageVerdict::Fausse},
        {&c.ImageIncorrecte, TimageVerdict::Incorrecte},
        {&c.ImageSolution, TimageVerdict::Solution}};
    for (const auto& [image, verdict] : verdicts) {
        poser(*image, imageVerdict(verdict, rapport));
    }
    const std::pair<TimageFenetre*, TimageAccueil> imagesAccueil[] = {
        {&c.fondAccueil, TimageAccueil::Fond},
        {&c.AproposActif, TimageAccueil::AproposActif},
        {&c.AproposNonActif, TimageAccueil::AproposNonActif},
        {&c.QuitterActif, TimageAccueil::QuitterActif},
        {&c.QuitterNonActif, TimageAccueil::QuitterNonActif},
        {&c.EntreeActif, TimageAccueil::EntreeActif},
        {&c.EntreeNonActif, TimageAccueil::EntreeNonActif}};
    for (const auto& [image, genre] : imagesAccueil) {
        poser(*image, imageAccueil(genre, rapport));
    }
    poser(c.ImageCalculatrice, imageCalculatrice(rapport));
    // The shortcut images are taken from PleinEcranActif through IndexNonActif inclusive, relying
    // on consecutive enum values.
    for (int i = static_cast<int>(TimageAccueil::PleinEcranActif);
         i <= static_cast<int>(TimageAccueil::IndexNonActif); ++i) {
        imagesRaccourcis_.push_back(imageAccueil(static_cast<TimageAccueil>(i), rapport));
    }

    // Dossier des données : celui où se trouve le son d'erreur (à côté de l'exécutable dans le
    // dossier de construction, /usr/share/calvane une fois installé) ; un fichier absent
    // laisse le nom vide.
    const std::string trouve =
        dossiersdonnees::trouver(dossiersdonnees::dossiersDuProgramme(), "erreur.wav");
    // Cutting the ten characters of "erreur.wav" from the path found leaves the directory with its
    // trailing separator; when nothing is found, the executable's directory with a '/' is used.
    d_.dossierProgramme =
        trouve.empty() ? (QCoreApplication::applicationDirPath() + QLatin1Char('/')).toStdString()
                       : trouve.substr(0, trouve.size() - std::string_view("erreur.wav").size());
    const std::string son = d_.dossierProgramme.texte() + "erreur.wav";
    // When the sound cannot be opened, the player's file name stays empty.
    c.MediaPlayerErreur.fichier = plateforme_->ouvrirSon(son) ? son : std::string();

    // Les sections « Le cours » et « Les savoir-faire » sont ouvertes, les chapitres fermés.
    const TarbreContenu& cours = *c.ArbreChoixCours.contenu;
    for (const TnoeudArbre& noeud : cours.noeuds) {
        if (noeud.niveau > 0 && cours.aDesEnfants(noeud.index)) {
            c.ArbreChoixCours.deplier(noeud.index);
        }
    }

    // The binder starts hidden on the summary tab, so the welcome screen shows first.
    c.PageControle.pageActive = Onglet::Sommaire;
    c.PageControle.visible = false;
    ecrire(*d_.zoneCours, "$gChoisir une page de cours dans le sommaire.", 30, 8);
    ecrire(*d_.zoneEnonce, "$gChoisir un exercice dans le sommaire.", 35, 8);
    ecrire(*d_.zoneTexteImagiciel, "$gChoisir un imagiciel dans le sommaire.", 33, 8);
    c.LabelTitreExercice.texte.clear();
    c.LabelTitreImagiciel.texte.clear();
    preparerAccueil(d_, imagesRaccourcis_);
    // The welcome animation timer ticks into ticMinuterie, which only repaints the welcome screen.
    plateforme_->demarrerMinuterie(*d_.TimerAnimationAccueil);
    synchroniser();
    // Le pointeur se pose sur le bouton « Entrée » de l'accueil, qui a aussi le focus ; le
    // bouton est éclairé comme au survol, sans attendre un mouvement de la souris.
    zoneAccueil_->setFocus(Qt::OtherFocusReason);
    // The point is in zoneAccueil_'s coordinates and is mapped to the screen before the pointer
    // moves there.
    const QPoint entree(395, 520);
    QCursor::setPos(zoneAccueil_->mapToGlobal(entree));
    if (survolerAccueil(d_, entree.x(), entree.y()) == TsurvolAccueil::Main) {
        zoneAccueil_->setCursor(Qt::PointingHandCursor);
    }
}

void TFenetrePrincipale::synchroniser() {
    // A call made while another is running (for example from a widget signal) returns at once; the
    // running pass copies the state anyway.
    if (enSynchronisation_) {
        return;
    }
    enSynchronisation_ = true;
    TcontrolesFenetre& c = *controles_;

    // Accueil ou classeur.
    classeur_->setVisible(c.PageControle.visible);
    // Only one of the welcome screen and the binder is visible at a time.
    accueil_->setVisible(!c.PageControle.visible);

    const int feuille = static_cast<int>(c.PageControle.pageActive);
    barre_->definirCourant(feuille);
    pile_->setCurrentIndex(feuille);
    // Only the course, exercise and imagiciel tabs are enabled or disabled from state; the summary
    // and index tabs are not changed here.
    barre_->definirActif(1, c.PageCours.actif);
    barre_->definirActif(2, c.PageExercice.actif);
    barre_->definirActif(3, c.PageImagiciel.actif);

    for (auto& [etat, libelle] : libelles_) {
        libelle->setText(texteQt(etat->texte));
        libelle->setVisible(etat->visible);
    }
    for (auto& [etat, champ] : champs_) {
        // The text is replaced only when it differs, because setText moves the cursor to the end
        // and clears the undo history while the user is typing.
        if (champ->text().toStdString() != etat->texte) {
            champ->setText(texteQt(etat->texte));
        }
        champ->setReadOnly(etat->lectureSeule);
        // A zero or negative length limit falls back to 32767, QLineEdit's default.
        champ->setMaxLength(etat->longueurMax > 0 ? etat->longueurMax : 32767);
        // A zero width or height falls back to 200 × hauteurChampReponse.
        champ->setGeometry(etat->gauche, etat->haut, etat->largeur > 0 ? etat->largeur : 200,
                           etat->hauteur > 0 ? etat->hauteur : hauteurChampReponse);
        champ->setVisible(etat->visible);
        champ->setEnabled(etat->actif);
    }
    for (auto& [etat, bouton] : boutons_) {
        bouton->move(etat->gauche, etat->haut);
        bouton->setVisible(etat->visible);
        bouton->setEnabled(etat->actif);
        bouton->setToolTip(texteQt(etat->indication));
    }
    barreEtat_->showMessage(texteQt(c.ZoneScoreExercice.texte));
    // Les cases d'une question qui attend une réponse se prennent au clavier ; sans elles,
    // l'énoncé ne prend pas le focus (un clic sur son texte le laisse au champ).
    const bool cases = casesAuClavier(d_);
    zoneTexteEnonce_->setFocusPolicy(cases ? Qt::StrongFocus : Qt::NoFocus);
    // The keyboard case is dropped when the boxes cannot take keys, when it is outside
    // 1..nombreMaxCases, or when that case is inactive; the range test comes first so d_.cases is
    // never read out of bounds.
    if (!cases || caseClavier_ < 1 || caseClavier_ > nombreMaxCases ||
        !d_.cases[caseClavier_].active) {
        caseClavier_ = 0;
    }

    // Les zones se repeignent : leur contenu a pu changer pendant l'événement.
    for (TwidgetZone* boite : boites_) {
        // suivreBoite applies the box's current geometry and visibility before the repaint is
        // queued.
        boite->suivreBoite();
        boite->update();
    }
    suiviCours_->suivre(d_);

    for (auto& [etat, arbre] : arbres_) {
        // Only nodes with children are compared, and setExpanded runs only on a mismatch; the
        // guard keeps the resulting itemExpanded signals from reaching the state.
        for (int i = 0; i < arbre->nombreNoeuds(); ++i) {
            QTreeWidgetItem* e = arbre->element(i);
            if (e->childCount() > 0 && e->isExpanded() != etat->estDeplie(i)) {
                e->setExpanded(etat->estDeplie(i));
            }
        }
        arbre->selectionnerIndex(etat->selection);
    }

    // Le focus en dernier : le widget doit déjà être visible.
    for (const Tliaison& l : liaisons_) {
        // Only the first flagged widget that is visible, enabled and not already focused receives
        // the focus.
        if (l.etat->focus && l.widget->isVisible() && l.widget->isEnabled() &&
            !l.widget->hasFocus()) {
            l.widget->setFocus(Qt::OtherFocusReason);
            break;
        }
    }
    // Aucun contrôle caché ou inactif ne garde le focus : il irait recevoir Entrée ou Espace
    // sans être vu. La feuille montrée (ou l'accueil) le reprend.
    // (Le widget du focus de la fenêtre, même quand elle n'est pas active.)
    if (QWidget* focus = focusWidget();
        focus != nullptr && (!focus->isVisible() || !focus->isEnabled())) {
        // The fallback is the current sheet while the binder shows, and the welcome zone
        // otherwise.
        QWidget* repli = classeur_->isVisible() ? pile_->currentWidget() : zoneAccueil_;
        repli->setFocus(Qt::OtherFocusReason);
    }
    enSynchronisation_ = false;
}

// Action codes: 1 is a press, 3 a move, and any other value is treated as a release. For example,
// a move (3) in zoneSolution gives NoterEtSurvoler: the position is recorded, the cursor becomes a
// hand over a link, and the method returns without resynchronising.
void TFenetrePrincipale::router(TmembreZone zone, int x, int y, int action) {
    TzoneAffichage* z = (d_.*zone).get();
    if (z == nullptr) {
        return;
    }
    const TrouteSouris* route = nullptr;
    // The loop keeps the last match; each zone appears once in the table.
    for (const TrouteSouris& r : routesSouris) {
        if (r.zone == zone) {
            route = &r;
        }
    }
    if (route == nullptr) {
        return;
    }
    const Tsouris quoi = action == 1   ? route->appui
                         : action == 3 ? route->mouvement
                                       : route->relache;
    // Whether the question is open is read before any action, so a press that answers the question
    // is judged by the state before it.
    const bool questionOuverte = questionAttendReponse(d_);
    const auto noter = [&] {
        d_.sourisX = x;
        d_.sourisY = y;
        d_.actionSouris = action;
        // cibleLien is 0 when no clickable area lies under the point.
        d_.cibleLien = zoneSousPoint(z->zonesCliquables, x, y);
    };
    switch (quoi) {
    case Tsouris::Rien:
        return;
    case Tsouris::Noter:
        noter();
        break;
    case Tsouris::NoterEtSuivre:
        noter();
        // Here an open info window is closed and the link is still followed; in AppuiEnonce,
        // closing it uses up the press.
        if (infoAffichee()) {
            fermerInfo();
        }
        if (d_.cibleLien != 0) {
            suivreLien(d_);
        }
        break;
    case Tsouris::NoterEtSurvoler:
        noter();
        if (z->boite != nullptr && z->boite->changerCurseur) {
            z->boite->changerCurseur(d_.cibleLien != 0 ? Tcurseur::main : Tcurseur::defaut);
        }
        return; // un survol ne change aucun état à recopier
    case Tsouris::AppuiEnonce:
        noter();
        if (infoAffichee()) {
            fermerInfo();
        } else if (d_.cibleLien != 0) {
            suivreLien(d_);
        } else if (questionOuverte) {
            basculerCase(d_);
        }
        break;
    case Tsouris::SourisSiOuverte:
        // When the question no longer waits for an answer, presses and drags on the exercise
        // figure are ignored.
        if (!questionOuverte) {
            return;
        }
        sourisZone(*z, x, y, action);
        break;
    case Tsouris::Souris:
        sourisZone(*z, x, y, action);
        break;
    }
    synchroniser();
}

void TFenetrePrincipale::choisirFeuille(int arbre, int index) {
    switch (arbre) {
    case 1:
        // Identifiers are the tree index plus a base per kind; for example, index 7 in the theme
        // tree opens baseTheme + 7.
        if (const auto& afficher = renvoisContenu().afficherPageCours) {
            afficher(d_, identifiant::baseCours + index);
        }
        break;
    case 2:
        donnerFocus(d_, &controles_->ArbreChoixExercice);
        bilan_->setEnabled(static_cast<bool>(renvoisContenu().ouvrirInfo));
        // The exercise tree takes the focus before the exercise starts, and the bilan button
        // follows the presence of the ouvrirInfo hook.
        lancerExercice(d_, index);
        break;
    case 3:
        donnerFocus(d_, &controles_->ArbreChoixImagiciel);
        d_.numeroImagiciel = identifiant::baseImagiciel + index;
        if (const auto& ouvrir = renvoisContenu().ouvrirImagiciel) {
            ouvrir(d_);
        }
        break;
    case 4:
    case 5:
        if (const auto& ouvrir = renvoisContenu().ouvrirInfo) {
            ouvrir(d_,
                   (arbre == 4 ? identifiant::baseTheme : identifiant::baseAlphabetique) + index);
        }
        break;
    default:
        break;
    }
    synchroniser();
}

void TFenetrePrincipale::touchesChamp(int k, int touche) {
    // Up and Down map to their own codes; every other key sent here, which from the filter means
    // Return or Enter, counts as Enter.
    EditKeyDown(d_, k,
                touche == Qt::Key_Up     ? toucheHaut
                : touche == Qt::Key_Down ? toucheBas
                                         : toucheEntree);
    synchroniser();
}

void TFenetrePrincipale::brancherClavier(TwidgetZone* widget, TmembreZone zone) {
    widget->accepterClavier();
    // The callback's return value tells the widget whether the key was used; an unused key
    // continues its normal path.
    widget->clavier = [this, zone](int touche) { return toucheFigureZone(zone, touche); };
    // Entrée dans la zone par la tabulation : le premier point (ou le dernier, en arrière).
    widget->entreeClavier = [this, zone](bool arriere) {
        toucheFigureZone(zone, arriere ? Qt::Key_Backtab : Qt::Key_Tab);
    };
    widget->perteClavier = [this, zone, widget] {
        // The zone is repainted only when quitterClavierFigure reports that keyboard selection was
        // on.
        if (TzoneAffichage* z = (d_.*zone).get(); z != nullptr && quitterClavierFigure(*z)) {
            widget->update();
        }
    };
}

bool TFenetrePrincipale::toucheFigureZone(TmembreZone zone, int touche) {
    TzoneAffichage* z = (d_.*zone).get();
    if (z == nullptr) {
        return false;
    }
    // Return and Enter press the question's button only in an exercise figure; in the imagiciel
    // figure they are left unused.
    const bool exercice = zone == &TdonneesCommunes::zoneFigure;
    if (touche == Qt::Key_Return || touche == Qt::Key_Enter) {
        if (!exercice) {
            return false;
        }
        appuyerBoutonDeLaQuestion(d_);
        synchroniser();
        return true;
    }
    const bool fleche = touche == Qt::Key_Left || touche == Qt::Key_Right || touche == Qt::Key_Up ||
                        touche == Qt::Key_Down;
    // La figure d'un énoncé ne bouge que tant que la question attend une réponse, comme à
    // la souris ; ses flèches ne vont jamais à un autre contrôle (la barre des onglets).
    if (exercice && !questionAttendReponse(d_)) {
        // With the question closed, arrows are reported as used and go nowhere, while Tab and
        // other keys are reported unused so focus can move on.
        return fleche;
    }
    // Keys other than Tab, Backtab and the arrows map to bas here, but the next test returns
    // before that value is used.
    const ToucheFigure t = touche == Qt::Key_Tab       ? ToucheFigure::suivant
                           : touche == Qt::Key_Backtab ? ToucheFigure::precedent
                           : touche == Qt::Key_Left    ? ToucheFigure::gauche
                           : touche == Qt::Key_Right   ? ToucheFigure::droite
                           : touche == Qt::Key_Up      ? ToucheFigure::haut
                                                       : ToucheFigure::bas;
    if (!fleche && touche != Qt::Key_Tab && touche != Qt::Key_Backtab) {
        return false;
    }
    const bool servi = toucheFigure(*z, t);
    synchroniser();
    // Arrows count as used even when the figure did not move, so they never reach another control.
    return servi || fleche;
}

void TFenetrePrincipale::brancherClavierCases(TwidgetZone* widget) {
    // The widget is kept so that keyboard moves among the boxes can repaint it.
    zoneTexteEnonce_ = widget;
    widget->clavier = [this](int touche) { return toucheCases(touche); };
    widget->entreeClavier = [this](bool arriere) {
        // Entering from the front asks caseVoisine for the case after 0, and entering backwards
        // asks for the one before 0.
        caseClavier_ = caseVoisine(d_, 0, arriere ? -1 : 1);
        zoneTexteEnonce_->update();
    };
    widget->perteClavier = [this] {
        caseClavier_ = 0;
        zoneTexteEnonce_->update();
    };
}

bool TFenetrePrincipale::toucheCases(int touche) {
    // Return and Enter press the question's button even when the boxes cannot take keys.
    if (touche == Qt::Key_Return || touche == Qt::Key_Enter) {
        appuyerBoutonDeLaQuestion(d_);
        synchroniser();
        return true;
    }
    if (!casesAuClavier(d_)) {
        return false;
    }
    if (touche == Qt::Key_Space) {
        // Space toggles the highlighted case and counts as used only when a case is highlighted.
        basculerCaseNumero(d_, caseClavier_);
        synchroniser();
        return caseClavier_ != 0;
    }
    const bool tabulation = touche == Qt::Key_Tab || touche == Qt::Key_Backtab;
    // Tab, Right and Down move forward; Backtab, Left and Up move back; any other key gives 0 and
    // is left unused.
    const int sens = touche == Qt::Key_Tab || touche == Qt::Key_Right || touche == Qt::Key_Down ? 1
                     : tabulation || touche == Qt::Key_Left || touche == Qt::Key_Up             ? -1
                                                                                                : 0;
    if (sens == 0) {
        return false;
    }
    // Les flèches s'arrêtent à la première et à la dernière case ; la tabulation au-delà
    // quitte les cases pour le contrôle voisin.
    const int voisine = caseVoisine(d_, caseClavier_, sens);
    // On the last case, Right gives 0: the highlight stays and the key counts as used. Tab gives 0
    // too, but the highlight is cleared and the key is reported unused, so Qt moves the focus to
    // the next control.
    if (voisine != 0 || tabulation) {
        caseClavier_ = voisine;
    }
    zoneTexteEnonce_->update();
    return voisine != 0 || !tabulation;
}

void TFenetrePrincipale::rendreFocusQuestion() {
    // Nothing happens unless the binder shows the exercise tab.
    if (controles_->PageControle.visible &&
        controles_->PageControle.pageActive == Onglet::Exercices) {
        donnerFocusQuestion(d_);
    }
}

void TFenetrePrincipale::ticMinuterie(Tminuterie& minuterie) {
    // Timers are told apart by address; a tick of any timer other than the welcome animation
    // resynchronises.
    if (&minuterie == d_.Timer) {
        TimerTimer(d_);
    } else if (&minuterie == d_.TimerAnimationAccueil) {
        // L'accueil se repeint tant qu'il est montré ; rien d'autre n'a changé.
        if (accueil_->isVisible()) {
            // The animation changes nothing in the bound state, so repainting the welcome screen
            // is enough and synchroniser is skipped.
            accueil_->update();
        }
        return;
    }
    synchroniser();
}

bool TFenetrePrincipale::eventFilter(QObject* objet, QEvent* evenement) {
    if (evenement->type() == QEvent::KeyPress && objet == zoneAccueil_) {
        const auto* touche = static_cast<QKeyEvent*>(evenement);
        // Alt is tested alone: other modifiers held with it do not stop the welcome shortcuts.
        const bool alt = touche->modifiers() & Qt::AltModifier;
        if (touche->key() == Qt::Key_Return || touche->key() == Qt::Key_Enter ||
            (alt && touche->key() == Qt::Key_E)) {
            appuyerBoutonAccueil(static_cast<int>(TboutonAccueil::Entree));
            return true;
        }
        if (alt && touche->key() == Qt::Key_A) {
            appuyerBoutonAccueil(static_cast<int>(TboutonAccueil::APropos));
            return true;
        }
        if (alt && touche->key() == Qt::Key_Q) {
            appuyerBoutonAccueil(static_cast<int>(TboutonAccueil::Quitter));
            return true;
        }
        const std::pair<int, TboutonAccueil> raccourcis[] = {
            {Qt::Key_C, TboutonAccueil::Cours},
            {Qt::Key_X, TboutonAccueil::Exercices},
            {Qt::Key_I, TboutonAccueil::Imagiciels},
            {Qt::Key_N, TboutonAccueil::Index}};
        for (const auto& [cle, bouton] : raccourcis) {
            if (alt && touche->key() == cle) {
                appuyerBoutonAccueil(static_cast<int>(bouton));
                return true;
            }
        }
    }
    if (evenement->type() == QEvent::KeyPress) {
        const int touche = static_cast<QKeyEvent*>(evenement)->key();
        for (std::size_t i = 0; i < champs_.size(); ++i) {
            // The index found gives touchesChamp its 1-based field number; other keys in a field
            // go on to QLineEdit.
            if (champs_[i].second == objet &&
                (touche == Qt::Key_Return || touche == Qt::Key_Enter || touche == Qt::Key_Up ||
                 touche == Qt::Key_Down)) {
                touchesChamp(static_cast<int>(i) + 1, touche);
                return true;
            }
        }
    }
    return QWidget::eventFilter(objet, evenement);
}

void TFenetrePrincipale::montrerAccueil() {
    // The focus is set after synchroniser, which may have sent it to the welcome zone or a sheet
    // as a fallback.
    lacherFigureEnonce(d_);
    controles_->PageControle.visible = false;
    synchroniser();
    zoneAccueil_->setFocus(Qt::OtherFocusReason);
}

void TFenetrePrincipale::entrer() {
    // The welcome hover highlights and hand cursor are cleared before the binder replaces the
    // welcome screen.
    effacerSurvolsAccueil(d_);
    zoneAccueil_->setCursor(Qt::ArrowCursor);
    controles_->PageControle.visible = true;
    synchroniser();
    // After entry the focus goes to the tab bar.
    barre_->setFocus(Qt::OtherFocusReason);
    if (progres_ != nullptr) {
        // Après l'appui : le classeur est peint, puis le choix de l'élève vient par-dessus.
        QMetaObject::invokeMethod(
            progres_, [this] { progres_->demanderEleve(); }, Qt::QueuedConnection);
    }
}

void TFenetrePrincipale::activerProgres(const QString& chemin, std::uint64_t graine) {
    // Only the first call creates the progress object, which has this window as its Qt parent;
    // later calls leave it, and their path and seed, unchanged.
    if (progres_ == nullptr) {
        progres_ = new TprogresEleve(this, barreEtat_, arbreExercice_, chemin, graine);
    }
}

void TFenetrePrincipale::entrerSurOnglet(int onglet) {
    // The tab is chosen before entrer, so the binder appears directly on it.
    controles_->PageControle.pageActive = static_cast<Onglet>(onglet);
    colorer(this, grisFenetre);
    entrer();
}

void TFenetrePrincipale::sourisAccueil(int x, int y, int action) {
    // Once the binder shows, the welcome zone ignores the mouse.
    if (controles_->PageControle.visible) {
        return;
    }
    if (action == 3) {
        const TsurvolAccueil survol = survolerAccueil(d_, x, y);
        // The cursor and repaint change only when survolerAccueil reports something other than
        // Aucun.
        if (survol != TsurvolAccueil::Aucun) {
            zoneAccueil_->setCursor(survol == TsurvolAccueil::Main ? Qt::PointingHandCursor
                                                                   : Qt::ArrowCursor);
            zoneAccueil_->update();
        }
    } else if (action == 1) {
        // A press that closes the info window presses no welcome button.
        if (infoAffichee()) {
            fermerInfo();
            return;
        }
        // A press away from every button gives Aucun, which does nothing.
        appuyerBoutonAccueil(static_cast<int>(boutonAccueilSous(x, y)));
    }
}

void TFenetrePrincipale::appuyerBoutonAccueil(int bouton) {
    switch (static_cast<TboutonAccueil>(bouton)) {
    case TboutonAccueil::APropos:
        if (const auto& ouvrir = renvoisContenu().ouvrirInfo) {
            ouvrir(d_, identifiant::aPropos);
        }
        break;
    case TboutonAccueil::Quitter:
        close();
        break;
    case TboutonAccueil::Entree:
        entrer();
        break;
    case TboutonAccueil::PleinEcran:
        // Full-screen switching depends on a callback that may be unset; then the button does
        // nothing.
        if (basculerPleinEcran) {
            basculerPleinEcran();
        }
        break;
    case TboutonAccueil::Cours:
        entrerSurOnglet(static_cast<int>(Onglet::Cours));
        break;
    case TboutonAccueil::Exercices:
        entrerSurOnglet(static_cast<int>(Onglet::Exercices));
        break;
    case TboutonAccueil::Imagiciels:
        entrerSurOnglet(static_cast<int>(Onglet::Imagiciels));
        break;
    case TboutonAccueil::Index:
        entrerSurOnglet(static_cast<int>(Onglet::Index));
        break;
    case TboutonAccueil::Aucun:
        break;
    }
}

void TFenetrePrincipale::montrerInfo(int identifiant) {
    const QPoint pointeur = positionPointeur();
    const QRect bureau = rectangleBureau();
    // Tailles à l'écran : celles de la fenêtre et de la fiche multipliées par l'échelle.
    const auto ecran = [this](int logique) {
        // Screen sizes are logical sizes times the window's scale: with echelle_ at 1.5, a
        // 300-wide sheet takes 450 pixels.
        return static_cast<int>(std::lround(logique * echelle_));
    };
    TplaceInfo place;
    if (identifiant == identifiant::bilan) {
        // The bilan is placed against the binder, in screen coordinates; every other sheet is
        // placed near the pointer.
        const QPoint coin = classeur_->mapToGlobal(QPoint(0, 0));
        place =
            placerBilan({coin.x(), coin.y(), ecran(classeur_->width()), ecran(classeur_->height())},
                        ecran(d_.largeurInfo));
    } else {
        // Dans la fenêtre quand la fiche y tient, plutôt qu'à cheval sur son bord.
        const QPoint coin = mapToGlobal(QPoint(0, 0));
        place = placerInfoDansFenetre(pointeur.x(), pointeur.y(), ecran(d_.largeurInfo),
                                      ecran(d_.hauteurInfo),
                                      {coin.x(), coin.y(), ecran(width()), ecran(height())},
                                      {bureau.x(), bureau.y(), bureau.width(), bureau.height()});
    }
    if (info_ == nullptr) {
        // One info window is kept and reused; its close request is queued so it runs after the
        // event that caused it.
        info_ = std::make_unique<TInfoObj>(d_, [this] {
            // Le message de fermeture est traité une fois l'événement de la fenêtre fini.
            QMetaObject::invokeMethod(
                this, [this] { fermerInfoDemandee(); }, Qt::QueuedConnection);
        });
    }
    info_->montrer(identifiant, pointeur.x(), pointeur.y(), bureau, place, echelle_);
    if (identifiant == identifiant::bilan && progres_ != nullptr) {
        // The progress object adds its data to the bilan once the window shows it.
        progres_->completerBilan(info_.get());
    }
    infoOuverte = true;
    // Opening cancels the grace period that infoAffichee grants after a close.
    fermetureInfo_ = -1;
}

void TFenetrePrincipale::fermerInfoDemandee() {
    // A request arriving after the window is already gone does nothing.
    if (info_ == nullptr) {
        return;
    }
    fermerInfo();
    // The close time feeds the 250-millisecond grace period in infoAffichee.
    fermetureInfo_ = QDateTime::currentMSecsSinceEpoch();
    activateWindow();
    // Le focus ne revient pas au bouton qui a ouvert la fenêtre : Entrée va au bouton de la
    // question.
    rendreFocusQuestion();
    // activateWindow gives the main window back the activation the info window held.
    synchroniser();
}

// For example, after a close at time t, a press at t + 100 milliseconds still counts as an open
// window and a press at t + 300 does not.
bool TFenetrePrincipale::infoAffichee() const {
    // L'appui sur la fenêtre principale lui ôte d'abord le focus : la fermeture qu'il a
    // causée compte encore comme une fenêtre ouverte pendant cet appui.
    return infoOuverte ||
           (fermetureInfo_ >= 0 && QDateTime::currentMSecsSinceEpoch() - fermetureInfo_ < 250);
}

void TFenetrePrincipale::changerOnglet(int sens) {
    // Tabs cannot be changed while the welcome screen shows.
    if (!controles_->PageControle.visible) {
        return;
    }
    const Tcontrole* feuilles[] = {&controles_->PageMenu, &controles_->PageCours,
                                   &controles_->PageExercice, &controles_->PageImagiciel, nullptr};
    int onglet = static_cast<int>(controles_->PageControle.pageActive);
    for (int essai = 0; essai < TbarreOnglets::nombreOnglets; ++essai) {
        // The step is cyclic and skips inactive sheets, with at most one full turn; the index slot
        // has no control and is always accepted. From the summary going forward with the course
        // tab inactive, the exercise tab is chosen if it is active.
        onglet = (onglet + sens + TbarreOnglets::nombreOnglets) % TbarreOnglets::nombreOnglets;
        if (feuilles[onglet] == nullptr || feuilles[onglet]->actif) {
            break;
        }
    }
    lacherFigureEnonce(d_);
    controles_->PageControle.pageActive = static_cast<Onglet>(onglet);
    colorer(this, grisFenetre);
    synchroniser();
}

void TFenetrePrincipale::closeEvent(QCloseEvent* evenement) {
    // Closing from the binder returns to the welcome screen instead of closing the window; only a
    // close from the welcome screen goes through.
    if (controles_->PageControle.visible) {
        evenement->ignore();
        montrerAccueil();
        return;
    }
    fermerInfo();
    libererZones();
    evenement->accept();
}

void TFenetrePrincipale::libererZones() {
    // The flag makes the release happen once, whether closeEvent or the destructor runs first.
    if (zonesLiberees_) {
        return;
    }
    zonesLiberees_ = true;
    for (TmembreZone zone :
         {&TdonneesCommunes::zoneFigure, &TdonneesCommunes::zoneFigureSolution,
          &TdonneesCommunes::zoneEnonce, &TdonneesCommunes::zoneSolution,
          &TdonneesCommunes::zoneCours, &TdonneesCommunes::zoneTexteImagiciel,
          &TdonneesCommunes::zoneFigureImagiciel, &TdonneesCommunes::zoneAccueil}) {
        // Each zone is released through its own member of d_, which libererZone takes by
        // reference.
        libererZone(d_.*zone);
    }
}

void TFenetrePrincipale::resizeEvent(QResizeEvent*) {
    // Le classeur est centré dans la zone cliente, collé à gauche ou en haut si elle est
    // plus petite ; la zone de l'accueil se pose sur son rectangle.
    const int gauche = std::max(0, (width() - largeurClasseur) / 2);
    // In the fixed 800 × 600 window the binder sits at (800 − 790) / 2 = 5 and (600 − 570) / 2 =
    // 15; on a 1920 × 1080 client area it sits at 565, 255.
    const int haut = std::max(0, (height() - hauteurClasseur) / 2);
    fond_->setGeometry(rect());
    accueil_->setGeometry(rect());
    classeur_->move(gauche, haut);
    if (!boites_.empty()) {
        // boites_.front() is the welcome zone, so it stays over the binder's rectangle.
        boites_.front()->move(gauche, haut);
    }
}
