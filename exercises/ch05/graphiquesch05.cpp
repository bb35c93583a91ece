#include "exercises/ch05/graphiquesch05.h"

#include "analysis/nombres/arithmetique.h"
#include "analysis/nombres/ecriturenombre.h"
#include "analysis/nombres/hasard.h"
#include "core/donneescommunes.h"
#include "core/exercice/enonce.h"
#include "core/exercice/verdicts.h"
#include "display/couleur.h"
#include "display/figures/figures.h"
#include "display/zones/zoneaffichage.h"
#include "exercises/commun/conduite.h"
#include "exercises/commun/questionsaisie.h"
#include "exercises/commun/repereoij.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace exo5ch05 {

using namespace couleurs;

std::string texteCoefficient(int q, int r) {
    const std::string signe = (q < 0) != (r < 0) ? "-" : "";
    if (std::abs(r) == 1) {
        return signe + std::to_string(std::abs(q));
    }
    return signe + "$F" + std::to_string(std::abs(q)) + ";" + std::to_string(std::abs(r)) + ";";
}

LectureDroite lireDroite(int q, int r, int xA, int yA, int xB, int yB) {
    LectureDroite l;
    if (xA == xB && yA == yB) {
        l.confondus = true;
        l.lignes[0] = "Les points sont confondus, la droite n'est pas définie.";
        return l;
    }
    // O, K(r, q) et M alignés : yM r = xM q.
    const auto surLaDroite = [q, r](int x, int y) {
        return static_cast<long long>(y) * r == static_cast<long long>(x) * q;
    };
    if (surLaDroite(xA, yA) && surLaDroite(xB, yB)) {
        l.juste = true;
        return l;
    }
    if (static_cast<long long>(xA) * yB != static_cast<long long>(xB) * yA) {
        l.lignes[0] = "La droite ne passe pas par l'origine du repère.";
        l.lignes[1] = "Elle ne représente donc pas une fonction linéaire.";
        return l;
    }
    if (xA == xB) {
        l.lignes[0] = "La droite est parallèle à l'axe des ordonnées.";
        l.lignes[1] = "Elle ne représente pas une fonction.";
        return l;
    }
    // Le point lu : A, ou B quand A est sur l'axe des ordonnées (A est alors l'origine).
    const int x = xA != 0 ? xA : xB;
    const int y = xA != 0 ? yA : yB;
    const std::string coefficient = texteCoefficient(q, r);
    const bool negatif = (q < 0) != (r < 0);
    l.lignes[0] =
        "Sur ce graphique, on lit : f( " + std::to_string(x) + " ) = " + std::to_string(y);
    l.lignes[1] = "";
    l.lignes[2] = "Or  " + std::to_string(x) + " * " +
                  (negatif ? "(" + coefficient + ")" : coefficient) + " n'est pas égal à " +
                  std::to_string(y) + "   f est donc mal représentée.";
    return l;
}

namespace {

// r, q (et les deux multiples lus en 225) gardés dans les entiers de la zone de l'énoncé.
struct DroiteTiree {
    int r = 1;
    int q = 1;
    int m1 = 1;
    int m2 = 2;
};

void garder(TdonneesCommunes& d, const DroiteTiree& t) {
    if (d.zoneEnonce) {
        d.zoneEnonce->entiers[0] = t.r;
        d.zoneEnonce->entiers[1] = t.q;
        d.zoneEnonce->entiers[2] = t.m1;
        d.zoneEnonce->entiers[3] = t.m2;
    }
}

DroiteTiree gardee(const TdonneesCommunes& d) {
    DroiteTiree t;
    if (d.zoneEnonce && d.zoneEnonce->entiers[0] != 0) {
        t.r = d.zoneEnonce->entiers[0];
        t.q = d.zoneEnonce->entiers[1];
        t.m1 = d.zoneEnonce->entiers[2];
        t.m2 = d.zoneEnonce->entiers[3];
    }
    return t;
}

int entierNonNul(int max) {
    const int n = 1 + static_cast<int>(nombres::hasardEntier(max));
    return nombres::hasardEntier(2) == 0 ? n : -n;
}

// 225 et 226 : r de 1 à 4, q non nul de −4 à 4, premiers entre eux ; deux multiples m1 ≠ m2
// non nuls tels que (m r ; m q) reste dans le quadrillage (|m| max(r, |q|) <= 9).
DroiteTiree tirerDroiteLue() {
    DroiteTiree t;
    do {
        t.r = 1 + static_cast<int>(nombres::hasardEntier(4));
        t.q = entierNonNul(4);
    } while (nombres::pgcd(t.r, t.q) != 1);
    const int mMax = 9 / std::max(t.r, std::abs(t.q));
    t.m1 = entierNonNul(mMax);
    do {
        t.m2 = entierNonNul(mMax);
    } while (t.m2 == t.m1);
    return t;
}

// La droite noire de 225 et 226, par O et le point caché K(r ; q).
void figureDroiteLue(TdonneesCommunes& d) {
    TzoneAffichage* z = repereOIJ(d);
    if (z == nullptr) {
        return;
    }
    const DroiteTiree t = gardee(d);
    pointCache(*z, "K", noir, t.r, t.q);
    cacherObjet(*z, "K");
    droiteParPoints(*z, "O", "K", noir, 1, 2);
    degagerRepereDeLaDroite(*z, static_cast<double>(t.q) / t.r);
}

constexpr LigneTexte consigneDroite[] = {
    {2, "La droite tracée en noir représente une"},
    {3, "fonction linéaire f."},
};

// ---------------------------------------------------------------------------------------
// 225 : lire une image et un antécédent.

void poserLecture(TdonneesCommunes& d) {
    const DroiteTiree t = tirerDroiteLue();
    garder(d, t);
    preparerChamps(d, 2);
    ajouterLigneEnonce(d, "a. Lire l'image de " + std::to_string(t.m1 * t.r) + ".", 4.5);
    ajouterLigneEnonce(d, "b. Lire le nombre dont l'image est " + std::to_string(t.m2 * t.q) + ".",
                       5.5);
    ajouterRemarqueHasard(d, 8);
    attendreNombre(d, 1, t.m1 * t.q);
    attendreNombre(d, 2, t.m2 * t.r);
}

void solutionLecture(TdonneesCommunes& d) {
    const DroiteTiree t = gardee(d);
    const std::string x1 = std::to_string(t.m1 * t.r);
    const std::string y1 = std::to_string(t.m1 * t.q);
    const std::string x2 = std::to_string(t.m2 * t.r);
    const std::string y2 = std::to_string(t.m2 * t.q);
    ajouterLigneSolution(d,
                         "a. Le point de la droite d'abscisse " + x1 + " a pour ordonnée " + y1 +
                             "\u00A0: f(" + x1 + ") = " + y1,
                         2.5);
    ajouterLigneSolution(d,
                         "b. Le point de la droite d'ordonnée " + y2 + " a pour abscisse " + x2 +
                             "\u00A0: f(" + x2 + ") = " + y2,
                         4);
    ajouterLigneSolution(d, "    Le nombre dont l'image est " + y2 + " est " + x2 + ".", 5.2);
}

// ---------------------------------------------------------------------------------------
// 226 : le coefficient lu sur la droite.

void poserCoefficient(TdonneesCommunes& d) {
    const DroiteTiree t = tirerDroiteLue();
    garder(d, t);
    preparerChamps(d, 1);
    ajouterLigneEnonce(d, "Calculer le coefficient a de cette fonction.", 4.5);
    ajouterRemarqueHasard(d, 8);
    attendreNombre(d, 1, static_cast<double>(t.q) / t.r);
}

void solutionCoefficient(TdonneesCommunes& d) {
    const DroiteTiree t = gardee(d);
    const std::string r = std::to_string(t.r);
    const std::string q = std::to_string(t.q);
    ajouterLigneSolution(d,
                         "La droite passe par l'origine et par le point de coordonnées (" + r +
                             "\u00A0; " + q + ")\u00A0: f(" + r + ") = " + q + ".",
                         2.5);
    if (t.r == 1) {
        ajouterLigneSolution(d, "f(x) = a x, donc a * 1 = " + q + " et a = " + q + ".", 4);
        return;
    }
    // r vaut 2 ou 4 : le quotient a aussi une écriture décimale ; r = 3 : la fraction seule.
    const std::string decimale =
        t.r == 3 ? "" : " = " + nombres::texteReelVirgule(static_cast<double>(t.q) / t.r);
    ajouterLigneSolution(d,
                         "f(x) = a x, donc a * " + r + " = " + q + " et a = $F" + q + ";" + r +
                             ";" + decimale + ".",
                         4);
}

// ---------------------------------------------------------------------------------------
// 227 : placer A et B pour que (AB) représente x ↦ (q/r) x.

DroiteTiree tirerDroiteATracer() {
    DroiteTiree t;
    do {
        t.r = static_cast<int>(nombres::hasardEntre(-9, 9));
        t.q = static_cast<int>(nombres::hasardEntre(-9, 9));
    } while (t.r == 0 || t.q == 0 || nombres::pgcd(t.q, t.r) != 1);
    return t;
}

void poserTrace(TdonneesCommunes& d) {
    const DroiteTiree t = tirerDroiteATracer();
    garder(d, t);
    d.texte2 = texteCoefficient(t.q, t.r);
    d.texte1 = "Cette droite représente bien la fonction x $d " + d.texte2 + " x";
    ajouterLigneEnonce(d, "Déplacer les points bleus sur le quadrillage de façon", 2);
    ajouterLigneEnonce(d, "que la droite représente la fonction linéaire x $d " + d.texte2 + " x.",
                       3.6);
    ajouterRemarqueHasard(d, 8);
}

// A et B partent d'une droite horizontale qui ne passe pas par l'origine : q n'est jamais
// nul, elle n'est jamais juste.
void figureTrace(TdonneesCommunes& d) {
    TzoneAffichage* z = repereOIJ(d);
    if (z == nullptr) {
        return;
    }
    const DroiteTiree t = gardee(d);
    pointCache(*z, "K", noir, t.r, t.q);
    cacherObjet(*z, "K");
    pointSurGrille(*z, "A", bleu, -6, 3, -10, 10, 1, -10, 10, 1, -1.3, -0.2);
    pointSurGrille(*z, "B", bleu, 6, 3, -10, 10, 1, -10, 10, 1, 0.4, -0.2);
    droiteParPoints(*z, "A", "B", bleu, 1, 2);
}

// L'écart en pixels entre un point de la droite tracée et son nom.
constexpr double ecartNomDroite = 4;

int coordonnee(double v) {
    return static_cast<int>(std::lround(v));
}

Tverdict jugerTrace(TdonneesCommunes& d) {
    if (!d.zoneFigure) {
        return Tverdict::faux;
    }
    const TzoneAffichage& z = *d.zoneFigure;
    const DroiteTiree t = gardee(d);
    const LectureDroite l =
        lireDroite(t.q, t.r, coordonnee(abscisseObjet(z, "A")), coordonnee(ordonneeObjet(z, "A")),
                   coordonnee(abscisseObjet(z, "B")), coordonnee(ordonneeObjet(z, "B")));
    if (l.juste) {
        return Tverdict::exact;
    }
    if (l.confondus) {
        verdictIncorrect(d);
        ajouterMessage(d, l.lignes[0]);
        return Tverdict::illisible;
    }
    const int n = l.lignes[2].empty() ? 2 : 3;
    for (int i = 0; i < n; ++i) {
        ajouterMessage(d, l.lignes[i]);
    }
    return Tverdict::faux;
}

// A et B de part et d'autre de l'origine sur la droite par O et K(r ; q) (pour la réponse
// fausse, par un point voisin de K : une droite par l'origine de mauvaise pente, du même signe),
// loin de l'origine mais à une unité au moins du bord quand c'est possible : aucun des deux sur
// l'origine, où leurs noms couvriraient ceux de O, I et J. Chaque nom s'écarte de la droite en
// revenant vers l'axe dont son point est le plus loin, pour rester dans la figure.
void placerTrace(TdonneesCommunes& d, bool juste) {
    if (!d.zoneFigure) {
        return;
    }
    TzoneAffichage& z = *d.zoneFigure;
    const DroiteTiree t = gardee(d);
    int q = t.q;
    if (!juste) {
        // |q| monte d'une unité jusqu'à 8, ou descend depuis 8 ou 9 : jamais nul, et le point
        // de la droite fausse ne va pas dans un coin du quadrillage.
        q += (q > 0) == (std::abs(q) < 8) ? 1 : -1;
    }
    const int m = std::max(1, 8 / std::max(std::abs(t.r), std::abs(q)));
    placerPoint(z, "A", m * t.r, m * q);
    placerPoint(z, "B", -m * t.r, -m * q);
    // La normale (−q ; r) ou son opposée pour A : quand A est plus loin de l'axe des
    // ordonnées que de celui des abscisses, celle dont l'abscisse est du signe contraire à
    // celle de A, sinon celle dont l'ordonnée est du signe contraire à celle de A.
    const bool produitPositif = (q > 0) == (t.r > 0);
    const double sens = (std::abs(t.r) >= std::abs(q)) == produitPositif ? 1 : -1;
    ecarterEtiquette(z, "A", -sens * q, sens * t.r, ecartNomDroite);
    ecarterEtiquette(z, "B", sens * q, -sens * t.r, ecartNomDroite);
    degagerRepereDeLaDroite(z, static_cast<double>(q) / t.r);
}

void traceModele(TdonneesCommunes& d) {
    placerTrace(d, true);
}

// Une droite par l'origine de mauvaise pente : le message « Sur ce graphique, on lit ».
void traceFaux(TdonneesCommunes& d) {
    placerTrace(d, false);
}

void solutionTrace(TdonneesCommunes& d) {
    if (d.solutionDemandee) {
        traceModele(d);
    }
    ecrireSolutionPreparee(d);
}

constexpr Texercice exercices[] = {
    {.index = 225,
     .titre = "Lire sur la représentation graphique d'une fonction linéaire",
     .bareme = 3,
     .pageCours = 1049,
     .cadre = cadreMesure,
     .consigne = consigneDroite,
     .nombreQuestions = 3,
     .figure = &figureDroiteLue,
     .poserEnonce = &poserLecture,
     .donnerSolution = &solutionLecture},
    {.index = 226,
     .titre = "Calculer le coefficient à partir du graphique",
     .pageCours = 1043,
     .cadre = cadreMesure,
     .consigne = consigneDroite,
     .nombreQuestions = 3,
     .figure = &figureDroiteLue,
     .poserEnonce = &poserCoefficient,
     .donnerSolution = &solutionCoefficient},
    {.index = 227,
     .titre = "Construire le graphique d'une fonction linéaire",
     .bareme = 2,
     .pageCours = 1050,
     .cadre = cadreMesure,
     .nombreQuestions = 3,
     .figure = &figureTrace,
     .poserEnonce = &poserTrace,
     .jugerReponse = &jugerTrace,
     .donnerSolution = &solutionTrace,
     .donnerReponseModele = &traceModele,
     .donnerReponseFausse = &traceFaux},
};

} // namespace

std::span<const Texercice> exercicesGraphiques() {
    return exercices;
}

} // namespace exo5ch05
