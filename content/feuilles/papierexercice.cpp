#include "content/feuilles/papierexercice.h"

#include "content/feuilles/notationreponse.h"
#include "core/controles/champsaisie.h"
#include "core/controles/dispositionexercice.h"
#include "core/donneescommunes.h"
#include "core/exercice/casechoix.h"
#include "core/exercice/cases.h"
#include "core/exercice/enonce.h"
#include "core/plateforme/plateforme.h"
#include "display/figures/objetfigure.h"
#include "display/tableaux/objetdiagramme.h"
#include "display/texte/canevas.h"
#include "display/texte/textemarque.h"
#include "display/zones/boitepeinture.h"
#include "display/zones/objetcadre.h"
#include "display/zones/objettexte.h"
#include "display/zones/zoneaffichage.h"

#include <QPainter>
#include <QPen>

#include <algorithm>
#include <array>
#include <cctype>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

// Assez haut pour tout ce qu'une zone peut tenir : l'encre décide de ce qui est posé.
constexpr int hauteurToile = 1200;
constexpr int largeurToile = 800;
// Le haut d'un champ dans la zone de l'énoncé : son panneau commence 27 pixels plus haut.
constexpr int decalageChamps = 27;
constexpr int hauteurChamp = 21;
// Une ligne de réponse laisse au moins cette place pour écrire à la main.
constexpr int largeurLigneReponse = 200;

// Au-delà de cette précision, un champ numérique accepte un intervalle : une lecture.
constexpr double precisionDeLecture = 1e-6;

constexpr int styleBoutonLien = 11;
constexpr int styleBoutonAide = 12;

bool seulementAEcran(const TobjetZone& objet) {
    if (objet.classe == Tclasse::imageControle) {
        return true;
    }
    const auto* cadre = dynamic_cast<const Tcadre*>(&objet);
    return cadre != nullptr &&
           (cadre->styleCadre == styleBoutonLien || cadre->styleCadre == styleBoutonAide);
}

// Les phrases qui ne parlent qu'à l'élève devant l'écran : le tirage qui change à chaque
// essai, la façon de cliquer ou de taper (les signes à taper, le point-virgule qui sépare
// les éléments d'une réponse). Sur une feuille, elles n'ont pas de sens.
constexpr std::array phrasesDEcran{
    std::string_view{"Remarque : les données sont choisies au hasard"},
    std::string_view{"elles changent à chaque fois qu'on fait l'exercice"},
    std::string_view{"Sélectionner"},
    std::string_view{"Cliquer"},
    std::string_view{"cliquer"},
    std::string_view{"On peut déplacer"},
    std::string_view{"Pour  >=  ou  <= , écrire"},
    std::string_view{"Séparer les coordonnées avec un point"},
    std::string_view{"seront séparées par un point"},
    std::string_view{"Utiliser le point$-virgule pour séparer"},
    std::string_view{"séparées avec point$-virgule"},
    std::string_view{"séparer avec point$-virgule"},
    std::string_view{"n'a pas de solution, écrire"},
    std::string_view{"Pour réaliser le diagramme"},
    std::string_view{"les points bleus à l'aide de la souris."},
    std::string_view{"Taper "},
    std::string_view{"taper "},
};

bool phraseDEcran(const TobjetZone& objet) {
    const auto* texte = dynamic_cast<const Ttexte*>(&objet);
    if (texte == nullptr) {
        return false;
    }
    return std::any_of(phrasesDEcran.begin(), phrasesDEcran.end(), [&](std::string_view p) {
        return texte->texte.find(p) != std::string::npos;
    });
}

// Ce qui se dit à la souris, dit pour le crayon : sur papier on place un point, on ne le
// déplace pas ; les points bleus à déplacer ne sont pas imprimés.
constexpr std::array<std::pair<std::string_view, std::string_view>, 8> motsDuPapier{{
    {" à l'aide de la souris", ""},
    {"Déplacer les points bleus", "Placer les points"},
    {"déplacer les points bleus", "placer les points"},
    {"Déplacer le point bleu", "Placer le point"},
    {"déplacer le point bleu", "placer le point"},
    {"Déplacer", "Placer"},
    {"déplacer", "placer"},
    {"les points bleus", "les points"},
}};

void ecrireSurPapier(std::string& texte) {
    for (const auto& [ecran, papier] : motsDuPapier) {
        for (std::size_t i = texte.find(ecran); i != std::string::npos;
             i = texte.find(ecran, i + papier.size())) {
            texte.replace(i, ecran.size(), papier);
        }
    }
}

void retirerBleu(std::string& texte) {
    for (const std::string_view couleur : {" bleues", " bleus", " bleue", " bleu"}) {
        for (std::size_t i = texte.find(couleur); i != std::string::npos;
             i = texte.find(couleur, i)) {
            const std::size_t fin = i + couleur.size();
            if (fin < texte.size() && std::isalpha(static_cast<unsigned char>(texte[fin])) != 0) {
                i = fin;
                continue;
            }
            texte.erase(i, couleur.size());
        }
    }
}

// Sur une copie en gris, les couleurs qu'un énoncé nomme se confondent : les lignes vertes
// d'une figure sont tracées en tirets, les lignes fines roses en points (une demi-droite
// épaisse de solutions reste pleine : son épaisseur la distingue), et l'en-tête de la
// question le dit.
bool vert(Tcouleur c) {
    const auto r = (c >> 16) & 0xFF;
    const auto g = (c >> 8) & 0xFF;
    const auto b = c & 0xFF;
    return g >= 0x80 && r < 0x40 && b < 0x40;
}

bool rose(Tcouleur c) {
    const auto r = (c >> 16) & 0xFF;
    const auto g = (c >> 8) & 0xFF;
    const auto b = c & 0xFF;
    return r >= 0xE0 && b >= 0x80 && g < 0xC0;
}

struct CouleurSurPapier {
    bool (*reconnue)(Tcouleur);
    // Le trait de la ligne sur le papier (2 : tirets, 3 : points).
    int style;
    // Seulement les lignes fines (d'un pixel).
    bool finesSeules;
    const char* note;
};

constexpr CouleurSurPapier couleursSurPapier[] = {
    {&vert, 2, false, "en vert\u00A0: les pointillés"},
    {&rose, 3, true, "en rose\u00A0: les points"},
};

// Une ligne de la figure de cette couleur, tracée avec ce style.
bool ligneDeCouleur(const TzoneAffichage& zone, int i, int style, const CouleurSurPapier& couleur) {
    const TobjetZone& objet = *zone.objet(i);
    return objetFigure(zone, i) != nullptr && objet.visible && objet.classe != Tclasse::point &&
           couleur.reconnue(objet.couleur) && objet.style == style &&
           (!couleur.finesSeules || objet.taille <= 1);
}

// Les lignes pleines (style 1) des couleurs nommées prennent leur trait de papier.
void restylerLesCouleurs(TzoneAffichage* zone) {
    for (int i = 1; zone != nullptr && i <= zone->nombreObjets(); ++i) {
        for (const CouleurSurPapier& couleur : couleursSurPapier) {
            if (ligneDeCouleur(*zone, i, 1, couleur)) {
                zone->objet(i)->style = couleur.style;
                break;
            }
        }
    }
}

bool aUneLigneRestylee(const TzoneAffichage* zone, const CouleurSurPapier& couleur) {
    for (int i = 1; zone != nullptr && i <= zone->nombreObjets(); ++i) {
        if (ligneDeCouleur(*zone, i, couleur.style, couleur)) {
            return true;
        }
    }
    return false;
}

void preparerZone(TzoneAffichage* zone, bool enonce) {
    if (zone == nullptr) {
        return;
    }
    zone->fond = false;
    zone->objetClavier = 0;
    for (const auto& objet : zone->objets) {
        if (seulementAEcran(*objet) || (enonce && phraseDEcran(*objet))) {
            objet->visible = false;
        } else if (auto* texte = dynamic_cast<Ttexte*>(objet.get()); enonce && texte != nullptr) {
            ecrireSurPapier(texte->texte);
        }
    }
}

// Les objets de la zone à laisser à l'élève : les points mobiles (ceux qu'il place), tout
// ce qui se construit à partir d'eux (l'image, la droite à tracer) et les lignes de leur
// couleur (un polygone se construit sur ses sommets nommés, hors des parents) : imprimé à la
// place où l'écran les pose, cela montrerait une réponse fausse ou la réponse même. Quand
// l'élève place des points de couleur, un point mobile noir est une donnée de la figure
// (l'écran laisse seulement la déformer) : il est imprimé à sa place, avec ce qui en dépend.
std::vector<bool> objetsAPlacer(const TzoneAffichage& zone) {
    std::vector<bool> aPlacer(static_cast<std::size_t>(zone.nombreObjets()) + 1, false);
    std::vector<Tcouleur> couleursMobiles;
    for (int i = 1; i <= zone.nombreObjets(); ++i) {
        const TobjetZone& objet = *zone.objet(i);
        // Le noir des figures données n'est pas une couleur de glisser.
        if (objet.mobile && objet.classe == Tclasse::point && objet.couleur != 0) {
            couleursMobiles.push_back(objet.couleur);
        }
    }
    for (int i = 1; i <= zone.nombreObjets(); ++i) {
        const TobjetFigure* objet = objetFigure(zone, i);
        if (objet == nullptr) {
            continue;
        }
        const bool pointPlace = objet->mobile && objet->classe == Tclasse::point &&
                                (objet->couleur != 0 || couleursMobiles.empty());
        bool place = pointPlace || std::find(couleursMobiles.begin(), couleursMobiles.end(),
                                             objet->couleur) != couleursMobiles.end();
        for (const int parent : objet->parents) {
            place =
                place || (parent > 0 && parent < i && aPlacer[static_cast<std::size_t>(parent)]);
        }
        aPlacer[static_cast<std::size_t>(i)] = place;
    }
    return aPlacer;
}

// Le diagramme que l'élève réalise à la souris (non figé), s'il y en a un dans la zone.
Tdiagramme* diagrammeARealiser(const TzoneAffichage* zone) {
    if (zone == nullptr) {
        return nullptr;
    }
    auto* diagramme = dynamic_cast<Tdiagramme*>(zone->objet(zone->indexDiagramme));
    return diagramme != nullptr && !diagramme->fige && diagramme->visible ? diagramme : nullptr;
}

// Le temps d'un dessin, le diagramme à réaliser vidé : des barres, les axes et la légende
// seuls ; d'un diagramme circulaire, rien (ses secteurs et leurs angles sont la réponse) :
// l'élève le trace dans le cadre vide.
class DiagrammeVide {
public:
    explicit DiagrammeVide(Tdiagramme* diagramme) : diagramme_(diagramme) {
        if (diagramme_ == nullptr) {
            return;
        }
        avant_.fige = diagramme_->fige;
        avant_.visible = diagramme_->visible;
        avant_.valeurs = diagramme_->valeurs;
        diagramme_->fige = true;
        diagramme_->valeurs.fill(0);
        diagramme_->visible = diagramme_->typeDiagramme == Tdiagramme::barres;
    }
    ~DiagrammeVide() {
        if (diagramme_ != nullptr) {
            diagramme_->fige = avant_.fige;
            diagramme_->valeurs = avant_.valeurs;
            diagramme_->visible = avant_.visible;
        }
    }
    DiagrammeVide(const DiagrammeVide&) = delete;
    DiagrammeVide& operator=(const DiagrammeVide&) = delete;

private:
    Tdiagramme* diagramme_;
    struct {
        bool fige = false;
        bool visible = true;
        std::array<int, Tdiagramme::categoriesMaximum> valeurs{};
    } avant_;
};

int nombreAPlacer(const TzoneAffichage* zone) {
    if (zone == nullptr) {
        return 0;
    }
    const std::vector<bool> aPlacer = objetsAPlacer(*zone);
    int n = 0;
    for (int i = 1; i <= zone->nombreObjets(); ++i) {
        n += aPlacer[static_cast<std::size_t>(i)] && zone->objet(i)->visible ? 1 : 0;
    }
    return n;
}

// Le rectangle d'une boîte dans son panneau.
Trectangle rectangleDe(const TdonneesCommunes& d, const TboitePeinture& boite) {
    return d.plateforme != nullptr ? d.plateforme->rectangleBoite(boite)
                                   : Trectangle{0, 0, boite.largeur, boite.hauteur};
}

bool figureMontree(const std::unique_ptr<TzoneAffichage>& zone) {
    return zone && zone->boite != nullptr && zone->boite->visible && zone->nombreObjets() > 0;
}

// Dessine la zone de figure à sa place dans le panneau, dont la zone de texte commence en
// `origine`, encadrée comme à l'écran.
void dessinerFigure(const TdonneesCommunes& d, TzoneAffichage& figure, const Trectangle& origine,
                    QPainter& peintre) {
    const Trectangle r = rectangleDe(d, *figure.boite);
    peintre.save();
    peintre.translate(r.gauche - origine.gauche, r.haut - origine.haut);
    peintre.setClipRect(0, 0, r.largeur, r.hauteur, Qt::IntersectClip);
    dessinerZoneEncadree(figure, peintre);
    peintre.restore();
}

QRect rectangleChamp(const TdonneesCommunes& d, int k) {
    const TchampSaisie* champ = champReponse(d, k);
    return QRect(champ->gauche, d.hautChamp[k] - decalageChamps, champ->largeur, hauteurChamp);
}

std::vector<int> champsMontres(const TdonneesCommunes& d) {
    std::vector<int> champs;
    for (int k = 1; k <= std::min<int>(d.nombreChamps, 3); ++k) {
        const TchampSaisie* champ = champReponse(d, k);
        if (champ != nullptr && champ->visible) {
            champs.push_back(k);
        }
    }
    return champs;
}

void dessinerLignesReponse(const TdonneesCommunes& d, QPainter& peintre) {
    peintre.save();
    peintre.setPen(QPen(Qt::black, 1, Qt::DotLine));
    for (const int k : champsMontres(d)) {
        const QRect r = rectangleChamp(d, k);
        const int droite = r.left() + std::max(r.width(), largeurLigneReponse);
        peintre.drawLine(r.left(), r.bottom() - 2, droite, r.bottom() - 2);
    }
    peintre.restore();
}

// Les champs remplis, pour le corrigé : la réponse en notation mathématique (racines,
// exposants, fractions dessinés) à la place du champ ; pour une lecture sur un graphique,
// l'intervalle que le programme accepte.
void dessinerChampsRemplis(const TdonneesCommunes& d, QPainter& peintre) {
    Tcanevas canevas(peintre);
    for (const int k : champsMontres(d)) {
        std::string texte = "$g" + notationDeReponse(champReponse(d, k)->texte) + "$N";
        const double precision = d.precision[k];
        if (precision > precisionDeLecture) {
            texte += "  (accepté " + intervalleAccepte(d.valeurAttendue[k], precision) + ")";
        }
        const QRect r = rectangleChamp(d, k);
        double x = r.left() + 3;
        dessinerTexteMarque(canevas, texte, x, r.top() + 2, 0x000000, 11, 11);
    }
}

// Les cases comme sur une feuille : un carré à cocher devant chaque étiquette, coché d'une
// croix pour une case choisie (le corrigé), au lieu des boutons arrondis de l'écran.
void dessinerCasesPapier(const TdonneesCommunes& d, QPainter& peintre) {
    Tcanevas canevas(peintre);
    for (int n = 1; n <= nombreMaxCases; ++n) {
        const TcaseChoix& c = d.cases[n];
        if (!c.active) {
            continue;
        }
        const int cote = 13;
        const int gauche = static_cast<int>(c.xGauche) + 4;
        const int haut = static_cast<int>((c.yHaut + c.yBas) / 2) - cote / 2;
        canevas.definirCrayon(0x000000, 1);
        canevas.pinceauVide();
        canevas.rectangle(gauche, haut, gauche + cote, haut + cote);
        if (c.choisie) {
            canevas.definirCrayon(0x000000, 2);
            canevas.ligne(gauche + 3, haut + 3, gauche + cote - 3, haut + cote - 3);
            canevas.ligne(gauche + cote - 3, haut + 3, gauche + 3, haut + cote - 3);
        }
        dessinerEtiquetteCase(d, n, canevas);
    }
}

void dessinerEnonce(TdonneesCommunes& d, QPainter& peintre) {
    if (d.zoneEnonce) {
        dessinerZone(*d.zoneEnonce, peintre);
        dessinerCasesPapier(d, peintre);
    }
    if (figureMontree(d.zoneFigure)) {
        dessinerFigure(d, *d.zoneFigure, rectangleTexteEnonce, peintre);
    }
}

// Cache, le temps d'un dessin, les objets de la zone que `garder` ne retient pas.
template <typename Garder> class ObjetsRetenus {
public:
    ObjetsRetenus(TzoneAffichage& zone, Garder garder) : zone_(zone) {
        for (int i = 1; i <= zone.nombreObjets(); ++i) {
            TobjetZone& objet = *zone.objet(i);
            if (objet.visible && !garder(i, objet)) {
                objet.visible = false;
                caches_.push_back(i);
            }
        }
    }
    ~ObjetsRetenus() {
        for (const int i : caches_) {
            zone_.objet(i)->visible = true;
        }
    }
    ObjetsRetenus(const ObjetsRetenus&) = delete;
    ObjetsRetenus& operator=(const ObjetsRetenus&) = delete;

private:
    TzoneAffichage& zone_;
    std::vector<int> caches_;
};

// Un texte de l'énoncé est l'étiquette d'un champ s'il est sur la ligne du champ et finit
// avant lui.
bool etiquetteDeChamp(TdonneesCommunes& d, int i, const TobjetZone& objet) {
    if (dynamic_cast<const Ttexte*>(&objet) == nullptr) {
        return false;
    }
    const QRect encre = emprisePeinte(*d.zoneEnonce, i);
    for (const int k : champsMontres(d)) {
        const QRect champ = rectangleChamp(d, k);
        if (encre.top() < champ.bottom() && encre.bottom() > champ.top() &&
            encre.right() <= champ.left() + 2) {
            return true;
        }
    }
    return false;
}

} // namespace

int objetsLaissesAEleve(const TdonneesCommunes& d) {
    return nombreAPlacer(d.zoneEnonce.get()) + nombreAPlacer(d.zoneFigure.get()) +
           (diagrammeARealiser(d.zoneEnonce.get()) != nullptr ? 1 : 0) +
           (diagrammeARealiser(d.zoneFigure.get()) != nullptr ? 1 : 0);
}

bool aUneFormePapier(const TdonneesCommunes& d) {
    return !champsMontres(d).empty() || d.modeReponse == modeReponseCases ||
           objetsLaissesAEleve(d) > 0;
}

std::string noteDeCouleurs(const TdonneesCommunes& d) {
    std::string note;
    for (const CouleurSurPapier& couleur : couleursSurPapier) {
        if (aUneLigneRestylee(d.zoneFigure.get(), couleur) ||
            aUneLigneRestylee(d.zoneEnonce.get(), couleur)) {
            note += (note.empty() ? "" : "\u00A0; ") + std::string(couleur.note);
        }
    }
    return note;
}

std::vector<std::string> textesSurPapier(const TdonneesCommunes& d) {
    std::vector<std::string> textes;
    if (d.zoneEnonce) {
        for (const auto& objet : d.zoneEnonce->objets) {
            const auto* texte = dynamic_cast<const Ttexte*>(objet.get());
            if (texte != nullptr && texte->visible) {
                textes.push_back(texte->texte);
            }
        }
    }
    return textes;
}

int lignesDeReponse(const TdonneesCommunes& d, int hauteurSolution) {
    if (champsMontres(d).empty()) {
        return 0;
    }
    // Une ligne écrite à la main pour deux lignes de la solution imprimée.
    constexpr int pixelsParLigne = 30;
    return std::clamp((hauteurSolution + pixelsParLigne / 2) / pixelsParLigne, 1, 8);
}

void preparerPourLePapier(TdonneesCommunes& d) {
    preparerZone(d.zoneEnonce.get(), true);
    preparerZone(d.zoneFigure.get(), true);
    preparerZone(d.zoneSolution.get(), false);
    preparerZone(d.zoneFigureSolution.get(), false);
    restylerLesCouleurs(d.zoneFigure.get());
    restylerLesCouleurs(d.zoneEnonce.get());
    // Ce que l'élève place est bleu à l'écran ; sur sa feuille il n'est pas imprimé, et sa
    // couleur ne désigne plus rien : « le triangle bleu » devient « le triangle ».
    if (d.zoneEnonce && objetsLaissesAEleve(d) > 0) {
        for (const auto& objet : d.zoneEnonce->objets) {
            if (auto* texte = dynamic_cast<Ttexte*>(objet.get())) {
                retirerBleu(texte->texte);
            }
        }
    }
}

void expliquerLesCasesSurPapier(TdonneesCommunes& d) {
    if (d.modeReponse != modeReponseCases || !d.zoneSolution) {
        return;
    }
    for (const auto& objet : d.zoneSolution->objets) {
        const auto* texte = dynamic_cast<const Ttexte*>(objet.get());
        if (texte != nullptr && texte->visible && !texte->texte.empty()) {
            return;
        }
    }
    double ligne = 1.5;
    const int dernier = std::min<int>(d.nombreCases, nombreMaxCases);
    for (int a = 1; a <= dernier; ++a) {
        if (d.cases[a].active && d.explicationsCases[a] != nullptr) {
            ajouterLigneSolution(d, d.explicationsCases[a], ligne);
            // Un peu plus d'une ligne : un exposant ne touche pas la ligne du dessus.
            ligne += 1.2;
        }
    }
}

MorceauDessin enonceSurPapier(TdonneesCommunes& d) {
    return {QSize(largeurToile, hauteurToile),
            [&d](QPainter& peintre) {
                // La figure sans ce que l'élève doit placer lui-même.
                using Garder = std::function<bool(int, const TobjetZone&)>;
                const auto laisser = [](const TzoneAffichage& zone) -> Garder {
                    return [aPlacer = objetsAPlacer(zone)](int i, const TobjetZone&) {
                        return !aPlacer[static_cast<std::size_t>(i)];
                    };
                };
                std::optional<ObjetsRetenus<Garder>> figure;
                std::optional<ObjetsRetenus<Garder>> texte;
                if (d.zoneFigure) {
                    figure.emplace(*d.zoneFigure, laisser(*d.zoneFigure));
                }
                if (d.zoneEnonce) {
                    texte.emplace(*d.zoneEnonce, laisser(*d.zoneEnonce));
                }
                const DiagrammeVide diagrammeFigure(diagrammeARealiser(d.zoneFigure.get()));
                const DiagrammeVide diagrammeEnonce(diagrammeARealiser(d.zoneEnonce.get()));
                dessinerEnonce(d, peintre);
                dessinerLignesReponse(d, peintre);
            },
            true};
}

MorceauDessin reponseSurPapier(TdonneesCommunes& d) {
    if (!champsMontres(d).empty() && d.zoneEnonce) {
        return {QSize(largeurToile, hauteurToile),
                [&d](QPainter& peintre) {
                    {
                        ObjetsRetenus etiquettes(*d.zoneEnonce,
                                                 [&d](int i, const TobjetZone& objet) {
                                                     return etiquetteDeChamp(d, i, objet);
                                                 });
                        dessinerZone(*d.zoneEnonce, peintre);
                    }
                    dessinerChampsRemplis(d, peintre);
                },
                true};
    }
    if (d.modeReponse == modeReponseCases) {
        return {QSize(largeurToile, hauteurToile),
                [&d](QPainter& peintre) { dessinerCasesPapier(d, peintre); }, true};
    }
    return {QSize(largeurToile, hauteurToile),
            [&d](QPainter& peintre) { dessinerEnonce(d, peintre); }, true};
}

MorceauDessin solutionSurPapier(TdonneesCommunes& d) {
    return {QSize(largeurToile, hauteurToile),
            [&d](QPainter& peintre) {
                if (d.zoneSolution) {
                    dessinerZone(*d.zoneSolution, peintre);
                }
                if (figureMontree(d.zoneFigureSolution)) {
                    dessinerFigure(d, *d.zoneFigureSolution, rectangleTexteSolution, peintre);
                }
            },
            true};
}
