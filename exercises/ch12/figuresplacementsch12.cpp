/*
 * Runs the chapter 12 exercises where points are placed on a grid, all driven by the
 * ExercicePlacement and QuestionPlacement data found from the exercise number. poserPlacement
 * writes the question's lines and builds the figure: fixed, hidden and constructed points, labels,
 * help points, the blue points to move and the traces. For image exercises it also adds hidden
 * hints, which montrerFauteImage reveals when jugerPlacement finds a wrong point and cacherIndices
 * hides again on reprendrePlacement; solutionPlacement puts the points on their targets. These
 * functions find objects by shared names such as "[XX']", "Med"+X, "I"+X and "Etiquette"+name, so
 * each name must be built the same way everywhere. Point lists hold at most 9 entries, read up to
 * the first null name.
 */
#include "core/donneescommunes.h"
#include "core/exercice/enonce.h"
#include "core/exercice/placement.h"
#include "display/couleur.h"
#include "display/figures/figures.h"
#include "display/figures/mesuresfigure.h"
#include "display/zones/zoneaffichage.h"
#include "exercises/ch12/placementsch12.h"
#include "exercises/commun/placementsattendus.h"
#include "exercises/commun/serie.h"

#include <iterator>
#include <set>
#include <string>

namespace exo5ch12 {

namespace {

using namespace couleurs;

// Teinte::noir falls through to the black returned after the switch.
Tcouleur couleurDe(Teinte t) {
    switch (t) {
    case Teinte::vert:
        return vert;
    case Teinte::rouge:
        return rouge;
    case Teinte::bleu:
        return bleu;
    case Teinte::noir:
        break;
    }
    return noir;
}

// Le nom du segment [ab] dans la figure.
std::string nomSegment(std::string_view a, std::string_view b) {
    // A and A' give "[AA']", the name under which the segment from segmentPointille is hidden and
    // shown again.
    std::string nom;
    nom.reserve(a.size() + b.size() + 2);
    nom.append("[").append(a).append(b).append("]");
    return nom;
}

// Builds one point of the construction and hides it at the end, so it exists for the correction
// without showing; axes collects the axis lines already drawn.
void construire(TzoneAffichage& z, const Construction& c, std::set<std::string>& axes) {
    switch (c.genre) {
    case Construit::symetrieCentrale:
        symetriqueCentral(z, c.nom, c.a, c.m, 0, 0, rouge);
        break;
    case Construit::symetrieAxe: {
        const std::string axe = std::string("(") + c.a + c.b + ")";
        // insert reports false for an axis already in the set, so a line shared by several
        // symmetric points is drawn once.
        if (axes.insert(axe).second) {
            droiteParPoints(z, c.a, c.b, noir, 1, 1);
        }
        symetriqueAxe(z, c.nom, axe, c.m, 0, 0, rouge);
        break;
    }
    case Construit::symetrieMediatrice: {
        // The perpendicular bisector of a and b serves as a hidden axis, named after the point it
        // builds.
        const std::string axe = std::string("Axe") + c.nom;
        mediatrice(z, axe, c.a, c.b, rouge, 1, 1);
        cacherObjet(z, axe);
        symetriqueAxe(z, c.nom, axe, c.m, 0, 0, rouge);
        break;
    }
    case Construit::translation:
        // m + (b − a) : le quatrième sommet du parallélogramme a, m, ?, b.
        quatriemeSommet(z, c.nom, c.a, c.m, c.b, 0, 0, rouge);
        break;
    case Construit::milieu:
        milieu(z, c.nom, c.m, c.a, 0, 0, rouge);
        break;
    }
    cacherObjet(z, c.nom);
}

// Colours the trace from its Teinte; a polygon without a name gets "Poly".
void tracer(TzoneAffichage& z, const TraceFigure& t) {
    const Tcouleur couleur = couleurDe(t.teinte);
    switch (t.genre) {
    case Trace::vecteur:
        segment(z, t.a, t.b, couleur, 6, 1);
        break;
    case Trace::segment:
        segment(z, t.a, t.b, couleur, 1, 1);
        break;
    case Trace::droite:
        droiteParPoints(z, t.a, t.b, couleur, 1, 1);
        break;
    case Trace::polygone:
        polygone(z, t.nom != nullptr ? t.nom : "Poly", t.a, couleur);
        break;
    }
}

// Les objets que le correcteur d'un exercice d'images montre sur la figure, cachés à la
// pose : pour chaque point donné X d'image X', le segment [XX'] et, selon la
// transformation, la médiatrice « MedX », le milieu « IX » ou le vecteur de O à O'.
void preparerIndices(TzoneAffichage& z, const ExercicePlacement& e, const QuestionPlacement& q) {
    // Pairs the k-th point to place with the k-th fixed point, and stops at the first pair with a
    // missing name.
    for (int k = 0; k < 9 && q.aPlacer[k].nom != nullptr; ++k) {
        const char* x = q.fixes[k].nom;
        if (x == nullptr) {
            break;
        }
        const std::string image = q.aPlacer[k].nom;
        segmentPointille(z, x, image, rouge);
        cacherObjet(z, nomSegment(x, image));
        if (e.correction == Correction::axiale) {
            const std::string med = std::string("Med") + x;
            mediatrice(z, med, x, image, rouge, 1, 1);
            cacherObjet(z, med);
        } else if (e.correction == Correction::centrale) {
            const std::string i = std::string("I") + x;
            milieu(z, i, x, image, 0.3, 0.3, rouge);
            degagerEtiquette(z, i);
            cacherObjet(z, i);
        }
    }
}

// Hides every hint name for each pair whatever the correction kind, so hints revealed by an
// earlier correction disappear. It does nothing for generic exercises, without a figure or without
// data.
void cacherIndices(TdonneesCommunes& d) {
    const ExercicePlacement* e = exercicePlacement(d.numeroExercice);
    const QuestionPlacement* q = questionPlacement(d);
    if (e == nullptr || q == nullptr || !d.zoneFigure || e->correction == Correction::generique) {
        return;
    }
    TzoneAffichage& z = *d.zoneFigure;
    for (int k = 0; k < 9 && q->aPlacer[k].nom != nullptr && q->fixes[k].nom != nullptr; ++k) {
        const std::string x = q->fixes[k].nom;
        cacherObjet(z, nomSegment(x, q->aPlacer[k].nom));
        cacherObjet(z, "Med" + x);
        cacherObjet(z, "I" + x);
    }
}

// Le message du premier point mal placé d'un exercice d'images ; X est le k-ième point donné.
void montrerFauteImage(TdonneesCommunes& d, const ExercicePlacement& e, const QuestionPlacement& q,
                       int k) {
    // Needs d.zoneFigure set. When X and its image coincide, there is no segment for a hint to
    // show, so each case prints a message of its own instead.
    TzoneAffichage& z = *d.zoneFigure;
    const std::string x = q.fixes[k].nom;
    const std::string image = q.aPlacer[k].nom;
    switch (e.correction) {
    case Correction::axiale:
        if (pointsConfondus(z, x, image)) {
            ajouterLigneSolution(d, x + " et " + image + " sont du même côté de l'axe\u00A0!", 2.5);
            return;
        }
        montrerObjet(z, nomSegment(x, image));
        montrerObjet(z, "Med" + x);
        ajouterLigneSolution(
            d, "La médiatrice de [" + x + image + "] (en rouge) n'est pas l'axe de symétrie.", 2.5);
        return;
    case Correction::centrale:
        if (pointsConfondus(z, x, image)) {
            ajouterLigneSolution(d,
                                 x + " et " + image + " sont confondus, mais " + x +
                                     " n'est pas le point O\u00A0!",
                                 2.5);
            return;
        }
        montrerObjet(z, nomSegment(x, image));
        montrerObjet(z, "I" + x);
        ajouterLigneSolution(d, "Le milieu de [" + x + image + "] (en rouge) n'est pas le point O.",
                             2.5);
        return;
    case Correction::translation:
        if (pointsConfondus(z, x, image)) {
            ajouterLigneSolution(
                d, x + " et " + image + " sont confondus, mais O et O' ne le sont pas\u00A0!", 2.5);
            return;
        }
        montrerObjet(z, nomSegment(x, image));
        ajouterLigneSolution(
            d, "Le vecteur $5" + x + image + "$1 (en rouge) n'a pas à la fois la même direction,",
            2.5);
        ajouterLigneSolution(d, "le même sens et la même longueur que le vecteur $5OO'$1.", 3.7);
        return;
    // Generic exercises get their message from jugerPlacement instead.
    case Correction::generique:
        break;
    }
}

// Moves each point to place onto its target's coordinates. With ecart nonzero, only the last point
// is shifted, by ecart units: a target at x = 3 puts it at 2, and one at x = −2 puts it at −1.
void placerSurCibles(TdonneesCommunes& d, int ecart) {
    const QuestionPlacement* q = questionPlacement(d);
    if (q == nullptr || !d.zoneFigure) {
        return;
    }
    TzoneAffichage& z = *d.zoneFigure;
    for (int k = 0; k < 9 && q->aPlacer[k].nom != nullptr; ++k) {
        const double x = abscisseObjet(z, q->cibles[k]);
        const double y = ordonneeObjet(z, q->cibles[k]);
        // Le point faux : le dernier point bleu, d'un carreau à gauche ou à droite selon la
        // place qui reste sur le quadrillage.
        const bool ecarte = ecart != 0 && (k + 1 == 9 || q->aPlacer[k + 1].nom == nullptr);
        const double decalage = ecarte ? (x > 0 ? -ecart : ecart) : 0;
        placerPoint(z, q->aPlacer[k].nom, x + decalage, y);
    }
}

} // namespace

// Null when the exercise has no placement data or no questions; otherwise questionCourante chooses
// among them.
const QuestionPlacement* questionPlacement(const TdonneesCommunes& d) {
    const ExercicePlacement* e = exercicePlacement(d.numeroExercice);
    if (e == nullptr || e->questions.empty()) {
        return nullptr;
    }
    return &questionCourante(d, e->questions);
}

// Stops quietly when the data are missing; without a figure zone, the framed lines are still
// written before returning.
void poserPlacement(TdonneesCommunes& d) {
    const ExercicePlacement* e = exercicePlacement(d.numeroExercice);
    const QuestionPlacement* q = questionPlacement(d);
    if (e == nullptr || q == nullptr) {
        return;
    }
    // Les lignes propres à la question, encadrées comme une consigne.
    std::size_t n = 0;
    // Counts the question's lines up to the first null text or the end of the array.
    while (n < std::size(q->enonce) && q->enonce[n].texte != nullptr) {
        ++n;
    }
    if (n > 0) {
        ecrireConsigne(d, cadreMesure, std::span<const LigneTexte>(q->enonce, n));
    }
    if (!d.zoneFigure) {
        return;
    }
    placerFigureEnonceCarree(d);
    TzoneAffichage& z = *d.zoneFigure;
    z.repere.visible = true;
    z.repere.pasX = 1;
    z.repere.pasY = 1;
    // Une figure à lire, sans point à placer, n'a que faire des axes : leurs nombres
    // tomberaient sur ses sommets et à côté de leurs noms.
    z.repere.sansAxes = q->aPlacer[0].nom == nullptr;
    z.echelle /= e->diviseur;
    bornesZone(z);
    // Help points and points to place are kept on the grid from −b to b in steps of 1 on both
    // axes.
    const double b = e->bornes;
    // Fixed points come before the constructions, which are built from them.
    for (const PointGrille& p : q->fixes) {
        if (p.nom != nullptr) {
            pointEtiquete(z, p.nom, noir, p.x, p.y, p.dx, p.dy);
            rendreFixe(z, p.nom);
            degagerEtiquette(z, p.nom);
        }
    }
    for (const PointGrille& p : q->caches) {
        if (p.nom != nullptr) {
            pointCache(z, p.nom, noir, p.x, p.y);
            cacherObjet(z, p.nom);
        }
    }
    std::set<std::string> axes;
    for (const Construction& c : q->constructions) {
        if (c.nom != nullptr) {
            construire(z, c, axes);
        }
    }
    // Each label is a point named "Etiquette" plus the name; the solution labels are also hidden
    // until solutionPlacement shows them.
    for (const PointGrille& p : q->etiquettes) {
        if (p.nom != nullptr) {
            point(z, std::string("Etiquette") + p.nom, p.nom, p.x, p.y, 0, 0, noir, 0);
            degagerEtiquette(z, std::string("Etiquette") + p.nom);
        }
    }
    for (const PointGrille& p : q->etiquettesSolution) {
        if (p.nom != nullptr) {
            point(z, std::string("Etiquette") + p.nom, p.nom, p.x, p.y, 0, 0, noir, 0);
            degagerEtiquette(z, std::string("Etiquette") + p.nom);
            cacherObjet(z, std::string("Etiquette") + p.nom);
        }
    }
    for (const PointGrille& p : q->aides) {
        if (p.nom != nullptr) {
            pointSurGrille(z, p.nom, couleurDe(e->teinteAides), p.x, p.y, -b, b, 1, -b, b, 1, p.dx,
                           p.dy);
            degagerEtiquette(z, p.nom);
        }
    }
    for (const PointGrille& p : q->aPlacer) {
        if (p.nom != nullptr) {
            pointSurGrille(z, p.nom, bleu, p.x, p.y, -b, b, 1, -b, b, 1, p.dx, p.dy);
            degagerEtiquette(z, p.nom);
        }
    }
    for (const TraceFigure& t : q->traces) {
        if (t.a != nullptr) {
            tracer(z, t);
        }
    }
    // Hints come last because they join the fixed points to the points to place.
    if (e->correction != Correction::generique) {
        preparerIndices(z, *e, *q);
    }
}

// With no data, the answer is judged wrong. If the question forbids a point, the first point to
// place must differ from it, with its own message.
Tverdict jugerPlacement(TdonneesCommunes& d) {
    const ExercicePlacement* e = exercicePlacement(d.numeroExercice);
    const QuestionPlacement* q = questionPlacement(d);
    if (e == nullptr || q == nullptr) {
        return Tverdict::faux;
    }
    PlacementsAttendus attendus;
    if (q->interdit != nullptr && q->aPlacer[0].nom != nullptr) {
        attendus.distincts.push_back({q->aPlacer[0].nom, q->interdit, q->messageInterdit});
    }
    // places is filled in aPlacer order, so the index k that the callback gets for a wrong point
    // also indexes aPlacer and fixes.
    for (int k = 0; k < 9 && q->aPlacer[k].nom != nullptr; ++k) {
        attendus.places.push_back({q->aPlacer[k].nom, q->cibles[k]});
    }
    return jugerPlacements(d, attendus, [e, q](TdonneesCommunes& dd, std::size_t k) {
        if (e->correction == Correction::generique) {
            ajouterLigneSolution(dd, messageMalPlace(q->aPlacer[k].nom), 3);
        } else {
            montrerFauteImage(dd, *e, *q, static_cast<int>(k));
        }
    });
}

// The solution lines are always written; the model placement, the solution labels and the segments
// of image exercises appear only when d.solutionDemandee is set.
void solutionPlacement(TdonneesCommunes& d) {
    const QuestionPlacement* q = questionPlacement(d);
    if (q == nullptr) {
        return;
    }
    ecrireLignesSolution(d, q->solution);
    if (d.solutionDemandee) {
        placementModele(d);
        for (const PointGrille& p : q->etiquettesSolution) {
            if (p.nom != nullptr && d.zoneFigure) {
                montrerObjet(*d.zoneFigure, std::string("Etiquette") + p.nom);
            }
        }
        const ExercicePlacement* e = exercicePlacement(d.numeroExercice);
        if (e != nullptr && e->correction != Correction::generique && d.zoneFigure) {
            for (int k = 0; k < 9 && q->aPlacer[k].nom != nullptr && q->fixes[k].nom != nullptr;
                 ++k) {
                montrerObjet(*d.zoneFigure, nomSegment(q->fixes[k].nom, q->aPlacer[k].nom));
            }
        }
    }
}

// Hides the hints that a previous correction revealed.
void reprendrePlacement(TdonneesCommunes& d) {
    cacherIndices(d);
}

void placementModele(TdonneesCommunes& d) {
    placerSurCibles(d, 0);
}

// Shifts the last point by one unit, so the placement is wrong.
void placementFaux(TdonneesCommunes& d) {
    placerSurCibles(d, 1);
}

} // namespace exo5ch12
