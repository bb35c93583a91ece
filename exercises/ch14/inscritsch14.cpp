/*
 * Builds the inscribed-angle exercises 590, 592 and 593 on a concentric grid. anglesAuCentre turns
 * two indices into central angles BOC, AOC and AOB that sum to 360°. In 590 the three angles of
 * the inscribed triangle are asked as halves of these, and in 593 the pupil places A, B and C so
 * that two of those halves are met. In 592 the pupil builds an angle AMB with A, B and M on a
 * circle of centre O. Each poser stores its drawn values in the zone's entiers, and the judges,
 * solutions and model answers read them back, so they depend on the poser having run on the same
 * zone.
 */
#include "exercises/ch14/inscritsch14.h"

#include "analysis/nombres/hasard.h"
#include "core/donneescommunes.h"
#include "core/exercice/enonce.h"
#include "core/exercice/placement.h"
#include "core/exercice/verdicts.h"
#include "display/couleur.h"
#include "display/figures/figures.h"
#include "display/zones/zoneaffichage.h"
#include "exercises/commun/conduite.h"

#include <cmath>
#include <numbers>
#include <string>

namespace exo5ch14 {

using namespace couleurs;

// BOC = 20 + 10i and AOC = 20 + 10j, and AOB takes the rest of 360°. The triple is accepted only
// when AOB is at least 20 and every angle is at most 160. For example, i = 4, j = 6 gives 60, 80,
// 220 and is rejected, while i = 10, j = 8 gives 120, 100, 140 and is accepted.
bool anglesAuCentre(int i, int j, AnglesAuCentre& a) {
    a.boc = 20 + 10 * i;
    a.aoc = 20 + 10 * j;
    a.aob = 360 - a.boc - a.aoc;
    return a.aob >= 20 && a.aob <= 160 && a.boc <= 160 && a.aoc <= 160;
}

namespace {

// Reads the angles the poser stored in entiers 1 to 3. Without a figure zone it returns 120, 120,
// 120.
AnglesAuCentre anglesPoses(const TdonneesCommunes& d) {
    if (!d.zoneFigure) {
        return {120, 120, 120};
    }
    const auto& e = d.zoneFigure->entiers;
    return {e[1], e[2], e[3]};
}

// Un sommet du triangle sur le cercle de rayon 9, son nom écrit hors du cercle.
void sommet(TzoneAffichage& z, const char* nom, int angle) {
    const double t = angle * std::numbers::pi / 180;
    // The label offset follows the vertex direction, so the name is placed outside the circle.
    pointEtiquete(z, nom, noir, 9 * std::cos(t), 9 * std::sin(t), -0.5 + 1.3 * std::cos(t),
                  -0.5 - 1.0 * std::sin(t));
    degagerEtiquette(z, nom);
}

void poserInscrit(TdonneesCommunes& d) {
    AnglesAuCentre a{};
    // Draws again until anglesAuCentre accepts the triple.
    while (!anglesAuCentre(static_cast<int>(nombres::hasardEntier(15)),
                           static_cast<int>(nombres::hasardEntier(15)), a)) {
    }
    // A's angle is a random multiple of 10 minus 180, which turns the whole triangle.
    const int s = 10 * static_cast<int>(nombres::hasardEntier(36)) - 180;
    preparerChamps(d, 3);
    // Each answer is half the central angle on the arc opposite the vertex: BAC faces arc BC, so
    // it is BOC/2. These are multiples of 5, since the central angles are multiples of 10.
    attendreNombre(d, 1, a.boc / 2);
    attendreNombre(d, 2, a.aoc / 2);
    attendreNombre(d, 3, a.aob / 2);
    for (int k = 1; k <= 3; ++k) {
        d.typeReponse[k] = TgenreReponse::angle180;
    }
    ajouterLigneEnonce(d, "Déterminer les angles du triangle ABC :", 2);
    ajouterLigneEnonce(d, "a. $3BAC$1          b. $3ABC$1          c. $3ACB$1.", 3.5);
    ajouterRemarqueHasard(d, 7);
    if (!d.zoneFigure) {
        return;
    }
    placerFigureEnonceCarree(d);
    TzoneAffichage& z = *d.zoneFigure;
    // Stored so that solutionInscrit gets the same values through anglesPoses.
    z.entiers[1] = a.boc;
    z.entiers[2] = a.aoc;
    z.entiers[3] = a.aob;
    z.entiers[4] = s;
    z.repere.visible = true;
    z.repere.sansAxes = true;
    z.repere.grillePolaire = true;
    z.repere.rayonMin = 1;
    z.repere.rayonMax = 9;
    z.echelle = z.largeur / 22.0;
    bornesZone(z);
    pointEtiquete(z, "O", noir, 0, 0, -1.5, 0.1);
    degagerEtiquette(z, "O");
    // Going counterclockwise from A, B comes after AOB and C after a further BOC. The remaining
    // AOC closes back to A, so each vertex faces the arc named by its central angle.
    sommet(z, "A", s);
    sommet(z, "B", s + a.aob);
    sommet(z, "C", s + a.aob + a.boc);
    cercle(z, "C0", "O", "A", bleu, 1, 1);
    polygone(z, "ABC", "A B C", noir);
    for (const char* s2 : {"A", "B", "C"}) {
        segment(z, "O", s2, rouge, 1, 1);
    }
}

// centre / 2 is exact because every central angle here is a multiple of 10.
std::string ligneInscrit(const char* inscrit, const char* auCentre, int centre) {
    return std::string("L'angle inscrit $3") + inscrit +
           "$1 intercepte le même arc que l'angle "
           "au centre $3" +
           auCentre + "$1. Donc $3" + inscrit + "$1 = $F1;2; $3" + auCentre + "$1 = $F1;2; " +
           std::to_string(centre) + "° = " + std::to_string(centre / 2) + "°.";
}

void solutionInscrit(TdonneesCommunes& d) {
    const AnglesAuCentre a = anglesPoses(d);
    ajouterTexteSolution(d, ligneInscrit("BAC", "BOC", a.boc), 8, 2.6);
    ajouterTexteSolution(d, ligneInscrit("ABC", "AOC", a.aoc), 8, 5);
    ajouterTexteSolution(d, ligneInscrit("ACB", "AOB", a.aob), 8, 7.4);
}

// ---------------------------------------------------------------------------------------
// 593 : placer A, B, C sur le réseau concentrique pour que BAC et ABC aient les mesures
// demandées (les moitiés des angles au centre BOC et AOC tirés comme en 590).

void tirerAngles(AnglesAuCentre& a) {
    // Same rejection loop as in poserInscrit.
    while (!anglesAuCentre(static_cast<int>(nombres::hasardEntier(15)),
                           static_cast<int>(nombres::hasardEntier(15)), a)) {
    }
}

// Declared first because the poser calls it to hide the circle and radii as soon as they are
// drawn.
void reprendreTriangleAngles(TdonneesCommunes& d);

void poserTriangleAngles(TdonneesCommunes& d) {
    AnglesAuCentre a{};
    tirerAngles(a);
    ajouterLigneEnonce(d, "Placer le triangle ABC de façon à avoir :", 2);
    ajouterLigneEnonce(d,
                       "$3BAC$1 = " + std::to_string(a.boc / 2) +
                           "°  et  $3ABC$1 = " + std::to_string(a.aoc / 2) + "°.",
                       3.5);
    ajouterRemarqueHasard(d, 7);
    if (!d.zoneFigure) {
        return;
    }
    placerFigureEnonceCarree(d);
    TzoneAffichage& z = *d.zoneFigure;
    // Only the central angles are stored. The expected answers are rebuilt from them as halves.
    z.entiers[1] = a.boc;
    z.entiers[2] = a.aoc;
    z.entiers[3] = a.aob;
    z.repere.visible = true;
    z.repere.sansAxes = true;
    z.repere.grillePolaire = true;
    z.repere.rayonMin = 5;
    z.repere.rayonMax = 9;
    z.echelle = z.largeur / 22.0;
    bornesZone(z);
    // A and C start at 0° on radii 5 and 9, and B at 10° on radius 7. The three points are
    // therefore neither on one circle nor aligned.
    const double t = 10 * std::numbers::pi / 180;
    pointEtiquete(z, "O", noir, 0, 0, -1.5, 0.1);
    degagerEtiquette(z, "O");
    pointDeplacable(z, "A", bleu, 5, 0);
    degagerEtiquette(z, "A");
    pointDeplacable(z, "B", bleu, 7 * std::cos(t), 7 * std::sin(t));
    degagerEtiquette(z, "B");
    pointDeplacable(z, "C", bleu, 9, 0);
    degagerEtiquette(z, "C");
    polygone(z, "ABC", "A B C", noir);
    // The circle C0 and the radii are hidden by reprendreTriangleAngles below. The judge shows
    // them again by the names C0, [OA], [OB] and [OC].
    cercle(z, "C0", "O", "A", bleu, 1, 1);
    for (const char* s2 : {"A", "B", "C"}) {
        segment(z, "O", s2, rouge, 1, 1);
    }
    reprendreTriangleAngles(d);
}

// Avant un nouvel essai (et à la pose), le cercle et les rayons montrés par le correcteur se
// cachent.
void reprendreTriangleAngles(TdonneesCommunes& d) {
    if (d.zoneFigure) {
        for (const char* nom : {"C0", "[OA]", "[OB]", "[OC]"}) {
            cacherObjet(*d.zoneFigure, nom);
        }
    }
}

struct Sommet {
    double x;
    double y;
};

Sommet lireSommet(const TzoneAffichage& z, const char* nom) {
    return {abscisseObjet(z, nom), ordonneeObjet(z, nom)};
}

// L'angle géométrique POQ en degrés entiers.
int angleArrondi(Sommet p, Sommet o, Sommet q) {
    const double ux = p.x - o.x;
    const double uy = p.y - o.y;
    const double vx = q.x - o.x;
    const double vy = q.y - o.y;
    // atan2 of |cross| and dot gives the unsigned angle from 0 to 180°. For example, u = (1,0) and
    // v = (0,2) give atan2(2, 0) = 90°.
    const double r = std::atan2(std::abs(ux * vy - uy * vx), ux * vx + uy * vy);
    return static_cast<int>(std::lround(r * 180 / std::numbers::pi));
}

Tverdict jugerTriangleAngles(TdonneesCommunes& d) {
    if (!d.zoneFigure) {
        return Tverdict::faux;
    }
    TzoneAffichage& z = *d.zoneFigure;
    const AnglesAuCentre a = anglesPoses(d);
    const Sommet pa = lireSommet(z, "A");
    const Sommet pb = lireSommet(z, "B");
    const Sommet pc = lireSommet(z, "C");
    // A zero cross product means A, B and C are aligned or coincide. The answer is then marked
    // incorrect and returned as illisible.
    if (std::abs((pb.x - pa.x) * (pc.y - pa.y) - (pb.y - pa.y) * (pc.x - pa.x)) < 1e-9) {
        verdictIncorrect(d);
        ajouterMessage(d, "Le triangle ABC n'est pas défini.");
        return Tverdict::illisible;
    }
    // The same circle is judged on radii rounded to whole units, so radii 8.6 and 9.4 both round
    // to 9 and pass.
    const long oa = std::lround(std::hypot(pa.x, pa.y));
    const bool surCercle =
        oa == std::lround(std::hypot(pb.x, pb.y)) && oa == std::lround(std::hypot(pc.x, pc.y));
    if (surCercle) {
        for (const char* nom : {"[OA]", "[OB]", "[OC]"}) {
            montrerObjet(z, nom);
        }
    }
    // Only BAC and ABC are compared, since the third angle of the triangle follows from them.
    const int bac = angleArrondi(pb, pa, pc);
    const int abc = angleArrondi(pa, pb, pc);
    const bool bacJuste = bac == a.boc / 2;
    const bool abcJuste = abc == a.aoc / 2;
    if (bacJuste && abcJuste) {
        if (surCercle) {
            montrerObjet(z, "C0");
        }
        return Tverdict::exact;
    }
    // Off a common circle, the feedback only explains why the inscribed-angle property cannot be
    // used.
    if (!surCercle) {
        ajouterLigneSolution(d, "Les angles demandés ne sont pas respectés.", 3);
        ajouterLigneSolution(d,
                             "Les points A, B et C n'étant pas placés sur le même cercle, les "
                             "propriétés",
                             4.5);
        ajouterLigneSolution(
            d, "des angles inscrits et des angles au centre ne peuvent pas être exploitées...", 6);
        return Tverdict::faux;
    }
    // Writes one line per angle, either confirming its measure or giving the measure found against
    // the one asked.
    const auto ligne = [&](const char* nom, int mesure, int demande, bool juste, double l) {
        ajouterLigneSolution(d,
                             juste ? std::string("L'angle $3") + nom + "$1 mesure bien " +
                                         std::to_string(demande) + "°."
                                   : std::string("L'angle $3") + nom + "$1 mesure " +
                                         std::to_string(mesure) + "° au lieu de " +
                                         std::to_string(demande) + "°.",
                             l);
    };
    ligne("BAC", bac, a.boc / 2, bacJuste, 3);
    ligne("ABC", abc, a.aoc / 2, abcJuste, 5);
    return Tverdict::faux;
}

// Les sommets comme en 590 : A à 0°, B à AOB, C à AOB + BOC, sur le cercle de rayon 9.
void placerSommets(TdonneesCommunes& d, int decalageC) {
    if (!d.zoneFigure) {
        return;
    }
    TzoneAffichage& z = *d.zoneFigure;
    const AnglesAuCentre a = anglesPoses(d);
    const double degre = std::numbers::pi / 180;
    // C sits at AOB + BOC, which leaves the arc AOC from C back to A, as in poserInscrit.
    const int angles[] = {0, a.aob, a.aob + a.boc + decalageC};
    const char* noms[] = {"A", "B", "C"};
    for (int k = 0; k < 3; ++k) {
        placerPoint(z, noms[k], 9 * std::cos(angles[k] * degre), 9 * std::sin(angles[k] * degre));
    }
}

void triangleAnglesModele(TdonneesCommunes& d) {
    placerSommets(d, 0);
}

// C avancé de 10° sur le cercle (reculé quand l'arc CA n'a que 20°) : $3BAC$1 change de 5°.
void triangleAnglesFaux(TdonneesCommunes& d) {
    // Moving C forward adds 10° to arc BC and removes 10° from arc CA. For example, BOC 120 → 130
    // and AOC 100 → 90, so ABC also drops by 5°.
    placerSommets(d, anglesPoses(d).aoc > 20 ? 10 : -10);
}

void solutionTriangleAngles(TdonneesCommunes& d) {
    const AnglesAuCentre a = anglesPoses(d);
    ajouterLigneSolution(d,
                         "Sur un cercle de centre O, on place A, B et C de façon que\u00A0:", 2.2);
    ajouterLigneSolution(d,
                         "$3BOC$1 = 2 * " + std::to_string(a.boc / 2) +
                             "° = " + std::to_string(a.boc) + "° et $3AOC$1 = 2 * " +
                             std::to_string(a.aoc / 2) + "° = " + std::to_string(a.aoc) + "°,",
                         3.5);
    ajouterLigneSolution(d,
                         "car un angle au centre est le double de l'angle inscrit qui intercepte "
                         "le même arc.",
                         4.8);
    // The figure is moved to the model and the circle shown only when the solution is requested.
    if (d.solutionDemandee) {
        triangleAnglesModele(d);
        if (d.zoneFigure) {
            montrerObjet(*d.zoneFigure, "C0");
        }
    }
}

// ---------------------------------------------------------------------------------------
// 592 : construire un angle AMB de mesure donnée (un multiple impair de 5°, que les rayons du
// réseau, tous les 10°, ne donnent pas directement) : A, B et M sur un même cercle de centre
// O avec AOB double de l'angle voulu.

int angleDemande(const TdonneesCommunes& d) {
    // Reads the requested angle stored by poserAngleDonne, or 35 when there is no zone.
    return d.zoneFigure ? d.zoneFigure->entiers[1] : 35;
}

void poserAngleDonne(TdonneesCommunes& d) {
    // 15 + 10·n gives an odd multiple of 5, e.g. n = 3 gives 45°.
    const int t = 15 + 10 * static_cast<int>(nombres::hasardEntier(8));
    ajouterLigneEnonce(d, "Placer les points A, B et M de façon à avoir :", 2);
    ajouterLigneEnonce(d, "$3AMB$1 = " + std::to_string(t) + "°.", 3.5);
    ajouterRemarqueHasard(d, 7);
    if (!d.zoneFigure) {
        return;
    }
    placerFigureEnonceCarree(d);
    TzoneAffichage& z = *d.zoneFigure;
    z.entiers[1] = t;
    z.repere.visible = true;
    z.repere.sansAxes = true;
    z.repere.grillePolaire = true;
    z.repere.rayonMin = 1;
    z.repere.rayonMax = 9;
    z.echelle = z.largeur / 22.0;
    bornesZone(z);
    const double degre = std::numbers::pi / 180;
    pointEtiquete(z, "O", noir, 0, 0, -1.5, 0.1);
    degagerEtiquette(z, "O");
    // A, B and M start on radii 5, 7 and 9, so they are not on a common circle.
    pointDeplacable(z, "A", bleu, 5, 0);
    degagerEtiquette(z, "A");
    pointDeplacable(z, "B", bleu, 7 * std::cos(20 * degre), 7 * std::sin(20 * degre));
    degagerEtiquette(z, "B");
    pointDeplacable(z, "M", bleu, -9, 0);
    degagerEtiquette(z, "M");
    segment(z, "M", "A", noir, 1, 1);
    segment(z, "M", "B", noir, 1, 1);
}

Tverdict jugerAngleDonne(TdonneesCommunes& d) {
    if (!d.zoneFigure) {
        return Tverdict::faux;
    }
    const TzoneAffichage& z = *d.zoneFigure;
    const Sommet pa = lireSommet(z, "A");
    const Sommet pb = lireSommet(z, "B");
    const Sommet pm = lireSommet(z, "M");
    // The angle is refused only when A or B coincides with M. A on B is accepted and measures 0°.
    if (std::hypot(pa.x - pm.x, pa.y - pm.y) < 1e-9 ||
        std::hypot(pb.x - pm.x, pb.y - pm.y) < 1e-9) {
        verdictIncorrect(d);
        ajouterMessage(d, "L'angle $3AMB$1 n'est pas défini.");
        return Tverdict::illisible;
    }
    const int t = angleDemande(d);
    // Only the rounded measure decides, so any placement giving the right whole degree passes,
    // even off a common circle.
    const int mesure = angleArrondi(pa, pm, pb);
    if (mesure == t) {
        return Tverdict::exact;
    }
    ajouterLigneSolution(d,
                         "L'angle $3AMB$1 mesure " + std::to_string(mesure) + "° au lieu de " +
                             std::to_string(t) + "°.",
                         3);
    // The circle remark is added only for a wrong angle, and the radii are compared after
    // rounding.
    const long om = std::lround(std::hypot(pm.x, pm.y));
    if (om != std::lround(std::hypot(pa.x, pa.y)) || om != std::lround(std::hypot(pb.x, pb.y))) {
        ajouterLigneSolution(d, "A, B et M ne sont pas placés sur un même cercle de centre O.",
                             4.5);
    }
    return Tverdict::faux;
}

// A à 0°, B à 2t° et M à 270°, sur le grand arc AB, sur le cercle de rayon 9.
void placerAngleDonne(TdonneesCommunes& d, double rayonM) {
    if (!d.zoneFigure) {
        return;
    }
    TzoneAffichage& z = *d.zoneFigure;
    // For t = 35, B is at 70° and M at 270° on the arc from 70° to 360°, so AMB = 35°.
    const double b = 2 * angleDemande(d) * std::numbers::pi / 180;
    placerPoint(z, "A", 9, 0);
    placerPoint(z, "B", 9 * std::cos(b), 9 * std::sin(b));
    placerPoint(z, "M", 0, -rayonM);
}

void angleDonneModele(TdonneesCommunes& d) {
    placerAngleDonne(d, 9);
}

// M hors du cercle : l'angle n'est plus la moitié de l'angle au centre.
void angleDonneFaux(TdonneesCommunes& d) {
    // For t = 35, M at (0, -3) gives AMB ≈ 57° instead of 35°.
    placerAngleDonne(d, 3);
}

void solutionAngleDonne(TdonneesCommunes& d) {
    const int t = angleDemande(d);
    ajouterLigneSolution(d,
                         "On place A et B sur un cercle de centre O de façon que $3AOB$1 = 2 * " +
                             std::to_string(t) + "° = " + std::to_string(2 * t) + "°,",
                         2.2);
    ajouterLigneSolution(d,
                         "puis M sur le grand arc AB du même cercle\u00A0: l'angle inscrit "
                         "$3AMB$1 intercepte",
                         3.5);
    ajouterLigneSolution(d,
                         "le même arc que l'angle au centre $3AOB$1, donc $3AMB$1 = $F1;2; * " +
                             std::to_string(2 * t) + "° = " + std::to_string(t) + "°.",
                         4.8);
    if (d.solutionDemandee) {
        angleDonneModele(d);
    }
}

// 590 has no judge or model hooks. 592 and 593 are judged on the figure, and only 593 hides its
// correction objects again through reprendreEnonce.
constexpr Texercice exercices[] = {
    {.index = 590,
     .titre = "Calcul de l'angle inscrit à partir de l'angle au centre",
     .bareme = 3,
     .pageCours = 1132,
     .etiquettes = Etiquettes::reponses,
     .poserEnonce = &poserInscrit,
     .donnerSolution = &solutionInscrit},
    {.index = 592,
     .titre = "Construire un angle de mesure donnée",
     .bareme = 3,
     .pageCours = 1132,
     .poserEnonce = &poserAngleDonne,
     .jugerReponse = &jugerAngleDonne,
     .donnerSolution = &solutionAngleDonne,
     .donnerReponseModele = &angleDonneModele,
     .donnerReponseFausse = &angleDonneFaux},
    {.index = 593,
     .titre = "Construire un triangle d'angles donnés",
     .bareme = 3,
     .pageCours = 1132,
     .poserEnonce = &poserTriangleAngles,
     .jugerReponse = &jugerTriangleAngles,
     .donnerSolution = &solutionTriangleAngles,
     .reprendreEnonce = &reprendreTriangleAngles,
     .donnerReponseModele = &triangleAnglesModele,
     .donnerReponseFausse = &triangleAnglesFaux},
};

} // namespace

// The span views the static array, so it stays valid for the whole program.
std::span<const Texercice> exercicesInscrits() {
    return exercices;
}

} // namespace exo5ch14
