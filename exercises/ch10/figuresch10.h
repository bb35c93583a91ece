#pragma once

// Les figures des séries fixes du chapitre 10, construites à partir des paramètres de la
// question posée (exercises/commun/figurequestion.h) : la configuration de Thalès, les trois
// points alignés de 404, le tableau de 405 et le trapèze de 421.

struct TdonneesCommunes;

namespace exo5ch10 {

// Une configuration de Thalès : un mot de cinq lettres, le sommet commun S puis A, B, C, D,
// avec (AC) et (BD) sécantes en S et (AB)//(CD) ; le rapport k place A = S + k(C − S) et
// B = S + k(D − S) (k > 0 : triangles emboîtés, k < 0 : triangles opposés par le sommet).
// Les lettres sont dans un tableau, pour que les paramètres s'écrivent dans la ligne de la
// question (exercises/commun/figurequestion.h).
struct FigureThales {
    char lettres[6];
    double k;
};

// La figure carrée de l'énoncé : S, C, D fixes, A et B construits, [AC] et [BD] en noir,
// [AB] et [CD] en bleu ([SA] et [SB] en noir pour les triangles emboîtés), les étiquettes à
// l'extérieur de la figure.
void figureThales(TdonneesCommunes& d, const FigureThales& f);

// Le segment [AC] et le point B en bleu à la position AB / AC donnée (404).
void figurePointsAlignes(TdonneesCommunes& d, double positionB);

// Les deux lignes de trois nombres d'un tableau (405), écrit dans la zone de l'énoncé.
struct TableauDeuxLignes {
    double haut[3];
    double bas[3];
};
void tableauProportionnalite(TdonneesCommunes& d, const TableauDeuxLignes& t);

// Le trapèze ABCD de 421, de diagonales perpendiculaires en O (OA = 20, OB = 15, OC = 36,
// OD = 27), au septième, centré dans la vue pour que les noms des sommets y tiennent.
void figureTrapeze(TdonneesCommunes& d);

} // namespace exo5ch10
