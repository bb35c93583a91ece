#include "exercises/ch05/reconnaissancech05.h"

#include "core/donneescommunes.h"
#include "core/exercice/enonce.h"
#include "core/exercice/placement.h"
#include "display/couleur.h"
#include "display/figures/figures.h"
#include "display/zones/zoneaffichage.h"
#include "exercises/commun/conduite.h"
#include "exercises/commun/figurequestion.h"

#include <algorithm>
#include <initializer_list>
#include <string>

namespace exo5ch05 {

namespace {

using namespace couleurs;

// Un graphique : une droite y = pente x + ordonnee, une parabole y = pente x², une courbe
// y = pente x³ ou une ligne brisée par l'origine (pente à gauche, ordonnee à droite).
enum class Trace { droite, parabole, cubique, brisee };

struct Graphique {
    Trace trace = Trace::droite;
    double pente = 1;
    double ordonnee = 0;
};

struct Position2 {
    double x, y;
};

struct QuatreGraphiques {
    Graphique g[4];
};

constexpr int nombreGraphiques = 4;
// Bande de 660 × 130 pixels sous les deux lignes de consigne, au-dessus des cases ; chaque
// repère va de −5 à 5 dans les deux sens, 13 unités séparent deux repères.
constexpr int largeurBande = 660;
constexpr int hauteurBande = 130;
constexpr double demiRepere = 5;
constexpr double ecart = 13;
constexpr double borne = 4.6;

double fonction(const Graphique& g, double x) {
    switch (g.trace) {
    case Trace::droite:
        return g.pente * x + g.ordonnee;
    case Trace::parabole:
        return g.pente * x * x;
    case Trace::cubique:
        return g.pente * x * x * x;
    case Trace::brisee:
        return x < 0 ? g.pente * x : g.ordonnee * x;
    }
    return 0;
}

// Trace la courbe du graphique i (de centre cx) en segments, gardée dans le carré ±borne.
void tracer(TzoneAffichage& z, const Graphique& g, int i, double cx) {
    constexpr int pas = 40;
    std::string precedent;
    for (int k = 0; k <= pas; ++k) {
        const double x = -borne + 2 * borne * k / pas;
        const double y = fonction(g, x);
        const std::string nom = "g" + std::to_string(i) + "_" + std::to_string(k);
        if (y < -borne || y > borne) {
            precedent.clear();
            continue;
        }
        pointCache(z, nom, bleu, cx + x, y);
        cacherObjet(z, nom);
        if (!precedent.empty()) {
            segment(z, precedent, nom, bleu, 1, 2);
        }
        precedent = nom;
    }
}

// Un texte posé en (x ; y) du repère d'un graphique, décalé de (dx ; dy) caractères et
// lignes, de `largeur` pixels d'encre sur les lignes 2 à 12 de sa ligne : la courbe y
// passe-t-elle (un pixel de marge) ? La courbe est suivie par demi-pixels.
bool courbeSousTexte(const TzoneAffichage& z, const Graphique& g, double x, double y, double dx,
                     double dy, double largeur) {
    const double e = z.echelle;
    if (e <= 0) {
        return false;
    }
    const double gauche = x + (8 * dx - 1) / e;
    const double droite = x + (8 * dx + largeur + 1) / e;
    const double haut = y - (15 * dy + 1) / e;
    const double bas = y - (15 * dy + 13) / e;
    for (double u = gauche; u <= droite; u += 0.5 / e) {
        const double v = fonction(g, u);
        if (u >= -borne && u <= borne && v >= -borne && v <= borne && v >= bas && v <= haut) {
            return true;
        }
    }
    return false;
}

struct Decalage {
    double dx, dy;
};

// La première place de la liste que la courbe ne traverse pas (la première sinon).
Decalage placeLibre(const TzoneAffichage& z, const Graphique& g, double x, double y, double largeur,
                    std::initializer_list<Decalage> places) {
    for (const Decalage& p : places) {
        if (!courbeSousTexte(z, g, x, y, p.dx, p.dy, largeur)) {
            return p;
        }
    }
    return *places.begin();
}

// Le repère du graphique i : ses axes, son origine O et son numéro en rouge dans un coin. O
// va dans un coin des axes, et le numéro dans un coin du carré, que la courbe ne traverse pas.
void repereNumerote(TzoneAffichage& z, int i, double cx, const Graphique& g) {
    const std::string n = std::to_string(i + 1);
    pointCache(z, "x" + n, noir, cx - demiRepere, 0);
    pointCache(z, "X" + n, noir, cx + demiRepere, 0);
    pointCache(z, "y" + n, noir, cx, -demiRepere);
    pointCache(z, "Y" + n, noir, cx, demiRepere);
    for (const std::string& nom : {"x" + n, "X" + n, "y" + n, "Y" + n}) {
        cacherObjet(z, nom);
    }
    segment(z, "x" + n, "X" + n, gris, 1, 1);
    segment(z, "y" + n, "Y" + n, gris, 1, 1);
    const Decalage o =
        placeLibre(z, g, 0, 0, 11, {{-1.2, 0.1}, {0.3, 0.1}, {-1.2, -1.0}, {0.3, -1.0}});
    point(z, "O" + n, "O", cx, 0, o.dx, o.dy, noir, 2);
    // Le numéro en haut à gauche, sinon en haut à droite, en bas à gauche ou à droite.
    const double coin = demiRepere - 0.2;
    const double e = z.echelle > 0 ? z.echelle : 1;
    const double versLaGauche = -8.0 / e - 0.4;
    const Position2 coins[] = {{-coin, coin},
                               {coin + versLaGauche, coin},
                               {-coin, -coin + 15.0 / e},
                               {coin + versLaGauche, -coin + 15.0 / e}};
    Position2 choisi = coins[0];
    for (const Position2& c : coins) {
        if (!courbeSousTexte(z, g, c.x, c.y, 0, 0, 8)) {
            choisi = c;
            break;
        }
    }
    point(z, "n" + n, n, cx + choisi.x, choisi.y, 0, 0, rouge, 0);
}

void bandeGraphiques(TdonneesCommunes& d, const QuatreGraphiques& q) {
    if (!d.zoneFigure) {
        return;
    }
    placerFigureEnonceDans(d, (780 - largeurBande) / 2, 84, largeurBande, hauteurBande);
    TzoneAffichage& z = *d.zoneFigure;
    z.echelle = hauteurBande / (2 * demiRepere + 0.6);
    bornesZone(z);
    for (int i = 0; i < nombreGraphiques; ++i) {
        const double cx = (i - 1.5) * ecart;
        repereNumerote(z, i, cx, q.g[i]);
        tracer(z, q.g[i], i, cx);
    }
}

constexpr Graphique droite(double pente, double ordonnee = 0) {
    return {Trace::droite, pente, ordonnee};
}

constexpr DispositionCases grille{.lignes = 1, .colonnes = 4, .largeur = largeurBande};

// ---------------------------------------------------------------------------------------
// 224 : l'explication d'une case mal choisie est celle du premier graphique mal jugé.

constexpr LigneTexte consigneReconnaitre[] = {
    {2, "Parmi ces graphiques, quels sont ceux qui"},
    {3, "représentent une fonction linéaire ?"},
};

constexpr const char* nEstPas[] = {
    "Le graphique 1 n'est pas une droite passant par l'origine du repère.",
    "Le graphique 2 n'est pas une droite passant par l'origine du repère.",
    "Le graphique 3 n'est pas une droite passant par l'origine du repère.",
    "Le graphique 4 n'est pas une droite passant par l'origine du repère."};
constexpr const char* est[] = {"Le graphique 1 est une droite passant par l'origine du repère.",
                               "Le graphique 2 est une droite passant par l'origine du repère.",
                               "Le graphique 3 est une droite passant par l'origine du repère.",
                               "Le graphique 4 est une droite passant par l'origine du repère."};

constexpr CaseQuestion lineaire(int i) {
    return {.etiquette = i == 0   ? "1"
                         : i == 1 ? "2"
                         : i == 2 ? "3"
                                  : "4",
            .juste = true,
            .explication = est[i]};
}
constexpr CaseQuestion pasLineaire(int i) {
    return {.etiquette = i == 0   ? "1"
                         : i == 1 ? "2"
                         : i == 2 ? "3"
                                  : "4",
            .explication = nEstPas[i]};
}

constexpr QuestionCases reconnaitre[] = {
    {.cases = {lineaire(0), pasLineaire(1), pasLineaire(2), lineaire(3)},
     .solution =
         {{2.5, "Les graphiques 1 et 4 sont des droites passant par l'origine du repère\u00A0:"},
          {3.7, "ils représentent des fonctions linéaires."},
          {4.9, "Le graphique 2 ne passe pas par l'origine, le graphique 3 n'est pas une droite."}},
     .figure = &figureDeLaQuestion<
         QuatreGraphiques{{droite(0.5), droite(1, 2), {Trace::parabole, 0.3, 0}, droite(-2)}},
         &bandeGraphiques>},
    {.cases = {pasLineaire(0), lineaire(1), pasLineaire(2), pasLineaire(3)},
     .solution = {{2.5,
                   "Seul le graphique 2 est une droite passant par l'origine du repère\u00A0:"},
                  {3.7, "il représente une fonction linéaire."},
                  {4.9, "Les droites 1 et 4 ne passent pas par l'origine, le graphique 3 n'est pas "
                        "une droite."}},
     .figure = &figureDeLaQuestion<
         QuatreGraphiques{{droite(0, 2), droite(-0.5), {Trace::brisee, 2, 0.5}, droite(-1, -2)}},
         &bandeGraphiques>},
    {.cases = {lineaire(0), pasLineaire(1), lineaire(2), pasLineaire(3)},
     .solution = {{2.5,
                   "Les graphiques 1 et 3 sont des droites passant par l'origine du repère\u00A0:"},
                  {3.7, "ils représentent des fonctions linéaires."},
                  {4.9,
                   "La droite 2 ne passe pas par l'origine, le graphique 4 n'est pas une droite."}},
     .figure = &figureDeLaQuestion<
         QuatreGraphiques{{droite(3), droite(1, -3), droite(-1), {Trace::cubique, 0.05, 0}}},
         &bandeGraphiques>},
};

// ---------------------------------------------------------------------------------------
// 228 : le coefficient est positif quand la droite monte de gauche à droite.

constexpr LigneTexte consigneCoefficient[] = {
    {2, "Ces graphiques représentent des fonctions linéaires."},
    {3, "Parmi ces fonctions, lesquelles ont un coefficient positif ?"},
};

constexpr CaseQuestion positif(const char* n) {
    return {.etiquette = n, .juste = true};
}
constexpr CaseQuestion negatif(const char* n) {
    return {.etiquette = n};
}

constexpr QuestionCases coefficients[] = {
    {.cases = {positif("1"), negatif("2"), positif("3"), negatif("4")},
     .solution =
         {{2.5, "Les droites 1 et 3 montent de gauche à droite\u00A0: leurs fonctions ont"},
          {3.7,
           "un coefficient positif. Les droites 2 et 4 descendent\u00A0: coefficient négatif."}},
     .figure =
         &figureDeLaQuestion<QuatreGraphiques{{droite(2), droite(-1), droite(0.5), droite(-3)}},
                             &bandeGraphiques>},
    {.cases = {negatif("1"), positif("2"), negatif("3"), positif("4")},
     .solution =
         {{2.5, "Les droites 2 et 4 montent de gauche à droite\u00A0: leurs fonctions ont"},
          {3.7,
           "un coefficient positif. Les droites 1 et 3 descendent\u00A0: coefficient négatif."}},
     .figure =
         &figureDeLaQuestion<QuatreGraphiques{{droite(-0.5), droite(1), droite(-2), droite(0.25)}},
                             &bandeGraphiques>},
    {.cases = {positif("1"), positif("2"), negatif("3"), negatif("4")},
     .solution =
         {{2.5, "Les droites 1 et 2 montent de gauche à droite\u00A0: leurs fonctions ont"},
          {3.7,
           "un coefficient positif. Les droites 3 et 4 descendent\u00A0: coefficient négatif."}},
     .figure =
         &figureDeLaQuestion<QuatreGraphiques{{droite(1.5), droite(3), droite(-1), droite(-0.25)}},
                             &bandeGraphiques>},
};

// Le premier graphique dont la case n'est pas dans l'état juste est nommé.
Tverdict jugerCoefficients(TdonneesCommunes& d) {
    for (int a = 1; a <= nombreGraphiques; ++a) {
        const auto n = static_cast<std::size_t>(a);
        if (d.casesChoisies.test(n) != d.casesJustes.test(n)) {
            ajouterMessage(d, "Réponse fausse pour le graphique " + std::to_string(a) + ".");
            ajouterMessage(d, "N'hésitez pas à revoir le cours.");
            return Tverdict::faux;
        }
    }
    return Tverdict::exact;
}

constexpr Texercice exercices[] = {
    {.index = 224,
     .titre = "Reconnaître le graphique d'une fonction linéaire",
     .bareme = 2,
     .pageCours = 1043,
     .cadre = cadreMesure,
     .consigne = consigneReconnaitre,
     .questionsCases = reconnaitre,
     .grille = grille},
    {.index = 228,
     .titre = "Interprétation du coefficient d'une fonction linéaire",
     .bareme = 2,
     .pageCours = 1044,
     .cadre = cadreMesure,
     .consigne = consigneCoefficient,
     .questionsCases = coefficients,
     .grille = grille,
     .jugerReponse = &jugerCoefficients},
};

} // namespace

std::span<const Texercice> exercicesReconnaissance() {
    return exercices;
}

} // namespace exo5ch05
