// Les illustrations du concours des droites remarquables d'un triangle (1506 à 1509) :
// médiatrices, hauteurs, médianes et bissectrices, avec leurs marques et leurs codages.

#include "content/imagiciels/etapes.h"
#include "core/donneescommunes.h"
#include "display/figures/figures.h"
#include "display/figures/marquesfigure.h"
#include "display/zones/zoneaffichage.h"

#include <initializer_list>
#include <tuple>

namespace imagiciels {

namespace {

// Le rectangle commun, les sommets bleus déplaçables sans étiquette et le fond du triangle
// (le contour bleu vient après les remplissages de la figure, par `contourTriangle`).
TzoneAffichage& triangle(TdonneesCommunes& d, std::string_view titre) {
    // Zero steps: the figure is a single illustration with no step sequence.
    annoncer(d, titre, 0, 0);
    TzoneAffichage& z = placerFigure(d, 315, 60, 450, 430);
    // Vertices A(−4;−4), B(4;−4), C(1;4). Every construction below refers to them by these names.
    for (const auto& [nom, x, y] :
         {std::tuple{"A", -4.0, -4.0}, std::tuple{"B", 4.0, -4.0}, std::tuple{"C", 1.0, 4.0}}) {
        point(z, nom, "", x, y, 0, 0, bleu, 5);
        rendreMobile(z, nom);
    }
    // The zone is d.zoneFigureImagiciel, returned by placerFigure.
    return z;
}

void fondTriangle(TzoneAffichage& z) {
    // The polygon "t1" is filled light yellow, which replaces its colour, so the visible edge
    // comes from contourTriangle.
    remplir(z, polygone(z, "t1", "A B C", noir), jauneClair);
}

void contourTriangle(TzoneAffichage& z) {
    // A separate unfilled polygon "t1b" on the same vertices, so its outline can be created after
    // the other fills.
    polygone(z, "t1b", "A B C", bleu);
}

// Le point de concours, rouge, sans étiquette.
void concours(TzoneAffichage& z, Tnom nom) {
    // The point must already exist. It is usually created hidden, then stripped of its label,
    // coloured red and shown last.
    changerEtiquette(z, nom, "");
    changerCouleur(z, nom, rouge);
    montrerObjet(z, nom);
}

// The shared text for all four illustrations: the explanation frame of the given width, then the
// action note about moving the vertices.
void texte(TdonneesCommunes& d, std::initializer_list<const char*> lignes, double largeur) {
    ecrireExplication(*d.zoneTexteImagiciel, largeur, lignes);
    // 22 colonnes plutôt que 21 : le « e » final de « triangle » passait sur le bord du cadre.
    ecrireAction(*d.zoneTexteImagiciel, 22, "Les sommets du triangle", "peuvent être déplacés.");
}

} // namespace

void construire1506(TdonneesCommunes& d) {
    TzoneAffichage& z = triangle(d, "Concours des médiatrices d'un triangle");
    // Vue resserrée : le cercle circonscrit du triangle de départ (rayon 5,04, centre
    // (0 ; −0,94)) tient entier dans la zone.
    z.echelle *= 0.8;
    // This follows the scale reduction, so the bounds are taken at the reduced scale.
    bornesZone(z);
    // Hidden midpoints that anchor the right-angle marks and the segment codings.
    cacher(z, milieu(z, "I", "A", "B", 0, 0, noir));
    cacher(z, milieu(z, "J", "A", "C", 0, 0, noir));
    cacher(z, milieu(z, "K", "B", "C", 0, 0, noir));
    // Only two bisectors fix O. The third, m3, is drawn later and passes through it.
    cacher(z, mediatrice(z, "m1", "A", "B", noir, 1, 1));
    cacher(z, mediatrice(z, "m2", "A", "C", noir, 1, 1));
    cacher(z, pointIntersectionDroites(z, "O", "m1", "m2", 0, 0, rouge));
    // The circle is built twice: filled before the triangle fill, and outlined after it, so its
    // full outline stays visible over the yellow triangle.
    remplir(z, cercle(z, "c1", "O", "A", noir, 1, 1), vertPale);
    fondTriangle(z);
    cercle(z, "c1b", "O", "A", noir, 1, 1);
    contourTriangle(z);
    // m1 and m2 were hidden at creation and are shown only after the fills.
    montrerObjet(z, "m1");
    montrerObjet(z, "m2");
    mediatrice(z, "m3", "B", "C", noir, 1, 1);
    angleDroit(z, "ad1", "I", "B", "O", 0.15, noir, 0);
    angleDroit(z, "ad2", "J", "C", "O", 0.15, noir, 0);
    angleDroit(z, "ad3", "K", "C", "O", 0.15, noir, 0);
    // Equal halves share a coding style: 1 for AB, 4 for AC and 2 for BC.
    codageSegment(z, "k1", "A", "I", 0.2, noir, 1);
    codageSegment(z, "k2", "I", "B", 0.2, noir, 1);
    codageSegment(z, "k3", "A", "J", 0.2, noir, 4);
    codageSegment(z, "k4", "J", "C", 0.2, noir, 4);
    codageSegment(z, "k5", "B", "K", 0.2, noir, 2);
    codageSegment(z, "k6", "K", "C", 0.2, noir, 2);
    concours(z, "O");
    texte(d,
          {"Dans un triangle, les médiatrices", "sont concourantes en un point", "appelé",
           "$gcentre du cercle circonscrit$N.", "Le cercle circonscrit passe par",
           "les trois sommets du triangle."},
          28.5);
}

void construire1507(TdonneesCommunes& d) {
    TzoneAffichage& z = triangle(d, "Concours des hauteurs d'un triangle");
    fondTriangle(z);
    // Full lines rather than sides, so an altitude whose foot falls outside a side still meets it.
    droiteParPoints(z, "A", "B", bleu, 1, 1);
    droiteParPoints(z, "A", "C", bleu, 1, 1);
    droiteParPoints(z, "B", "C", bleu, 1, 1);
    // "(AB)" names the line that droiteParPoints has just created.
    perpendiculaire(z, "h1", "C", "(AB)", noir, 1, 1);
    perpendiculaire(z, "h2", "B", "(AC)", noir, 1, 1);
    perpendiculaire(z, "h3", "A", "(BC)", noir, 1, 1);
    // Hidden feet of the altitudes, used only to place the right-angle marks.
    cacher(z, pointIntersectionDroites(z, "P1", "h1", "(AB)", 0, 0, noir));
    cacher(z, pointIntersectionDroites(z, "P2", "h2", "(AC)", 0, 0, noir));
    cacher(z, pointIntersectionDroites(z, "P3", "h3", "(BC)", 0, 0, noir));
    angleDroit(z, "ad1", "P1", "B", "C", 0.15, noir, 0);
    angleDroit(z, "ad2", "P2", "C", "B", 0.15, noir, 0);
    angleDroit(z, "ad3", "P3", "C", "A", 0.15, noir, 0);
    // H comes from h1 and h2 alone, and h3 passes through it.
    cacher(z, pointIntersectionDroites(z, "H", "h1", "h2", 0, 0, rouge));
    concours(z, "H");
    texte(d,
          {"Dans un triangle, les hauteurs", "sont concourantes en un point",
           "appelé $gorthocentre$N."},
          26.5);
}

void construire1508(TdonneesCommunes& d) {
    TzoneAffichage& z = triangle(d, "Concours des médianes d'un triangle");
    fondTriangle(z);
    contourTriangle(z);
    cacher(z, milieu(z, "I", "A", "B", 0, 0, noir));
    cacher(z, milieu(z, "J", "A", "C", 0, 0, noir));
    cacher(z, milieu(z, "K", "B", "C", 0, 0, noir));
    segment(z, "C", "I", noir, 1, 1);
    segment(z, "B", "J", noir, 1, 1);
    segment(z, "A", "K", noir, 1, 1);
    // G = A + (B − A)/3 + (C − A)/3, the mean of the vertices, which is (1/3 ; −4/3) at the start.
    cacher(z, pointAffine(z, "G", "A", "B", "C", 1.0 / 3, 1.0 / 3, 0, 0, rouge));
    // F, the midpoint of CG, lets codings k3 to k5 show CF = FG = GI, so G lies at two thirds of
    // CI from C.
    cacher(z, milieu(z, "F", "C", "G", 0, 0, noir));
    codageSegment(z, "k1", "A", "I", 0.2, bleu, 2);
    codageSegment(z, "k2", "I", "B", 0.2, bleu, 2);
    codageSegment(z, "k3", "C", "F", 0.2, noir, 1);
    codageSegment(z, "k4", "F", "G", 0.2, noir, 1);
    codageSegment(z, "k5", "G", "I", 0.2, noir, 1);
    concours(z, "G");
    texte(d,
          {"Dans un triangle, les médianes", "sont concourantes en un point",
           "appelé $gcentre de gravité$N.", "Ce point est situé aux $F2;3; de",
           "chaque médiane en partant du", "sommet."},
          27);
}

void construire1509(TdonneesCommunes& d) {
    TzoneAffichage& z = triangle(d, "Concours des bissectrices d'un triangle");
    // O is the incentre. The foot H of the perpendicular from O to (AB) gives the radius OH of the
    // inscribed circle.
    cacher(z, centreCercleInscrit(z, "O", "A", "B", "C", 0, 0, rouge));
    cacher(z, droiteParPoints(z, "A", "B", noir, 1, 1));
    cacher(z, perpendiculaire(z, "p1", "O", "(AB)", noir, 1, 1));
    cacher(z, pointIntersectionDroites(z, "H", "p1", "(AB)", 0, 0, noir));
    fondTriangle(z);
    // This is the same two-pass circle as in 1506: filled, then outlined over the triangle fill.
    remplir(z, cercle(z, "c1", "O", "H", noir, 1, 1), vertPale);
    cercle(z, "c1b", "O", "H", noir, 1, 1);
    contourTriangle(z);
    // The rays from each vertex through O are the bisectors.
    demiDroite(z, "A", "O", noir, 1, 1);
    demiDroite(z, "B", "O", noir, 1, 1);
    demiDroite(z, "C", "O", noir, 1, 1);
    concours(z, "O");
    texte(d,
          {"Dans un triangle, les bissectrices", "sont concourantes en un point", "appelé",
           "$gcentre du cercle inscrit$N.", "Le cercle inscrit est tangent aux",
           "trois côtés du triangle."},
          28.5);
}

} // namespace imagiciels
