#pragma once

// Les figures du chapitre 11 : les solides en perspective cavalière (arêtes cachées en
// pointillés), placés dans la zone carrée de l'énoncé, avec les longueurs que donne la
// question écrites à côté de leur segment. Une étiquette vide n'est pas écrite.

#include <string>

struct TdonneesCommunes;

namespace exo5ch11 {

// 430 : le cercle de diamètre [AB] (A(−4 ; 0), B(4 ; 0)), C = (4 cos 2a ; 4 sin 2a), le
// triangle ABC, AC écrit au milieu de [AC], AB au centre O.
void figureCercleDiametre(TdonneesCommunes& d, int angle, const std::string& ab,
                          const std::string& ac);

// Un cylindre ou un cône de révolution : la base de centre O, le point A de son cercle, la
// hauteur (OO' du cylindre, SO du cône) et les deux étiquettes.
// Le cylindre peut montrer en bleu la section par un plan perpendiculaire à son axe.
void figureCylindre(TdonneesCommunes& d, const std::string& hauteur, const std::string& rayon,
                    bool section = false);
void figureCone(TdonneesCommunes& d, const std::string& hauteur, const std::string& rayon);

// Un cône de sommet S coupé par un plan parallèle à sa base en O' (SO' = k SO) ; le point
// de la base nommé `base` (« A » ou « M ») ; pointe en bas : un verre.
void figureConeSection(TdonneesCommunes& d, double k, const std::string& so,
                       const std::string& soPrime, const std::string& rayon, const char* base = "A",
                       bool pointeEnBas = false);

// L'empreinte d'un tronc d'arbre de rayon x : la corde [AB], son milieu H, le point M de
// l'arc sous H (HM = profondeur) et le centre O, à l'échelle du rayon.
void figureEmpreinte(TdonneesCommunes& d, double demiCorde, double profondeur);

// Le jouet : un cône de sommet A posé sur une demi-boule de centre O, [BC] diamètre de la
// base commune.
void figureJouet(TdonneesCommunes& d);

// Le pavé ABCDEFGH (AB = a, AD = b, AE = c, à l'échelle) avec l'une des pyramides de
// sommet D : DEFGH (base rectangulaire) ou DEGH (base triangulaire). k > 0 : la section
// IJKL (ou IJK) par le plan parallèle à la base qui passe par le point M de [DH] tel que
// DM = k DH, dessinée à k = 0,7 au plus.
enum class PyramideDuPave { rectangulaire, triangulaire };
void figurePyramidePave(TdonneesCommunes& d, PyramideDuPave p, double a, double b, double c,
                        double k);

// Le pavé ABCDEFGH coupé par un plan parallèle à une face (face 0 : ABFE, 1 : ADHE,
// 2 : ABCD), la section IJKL en bleu, à la fraction t de l'arête qu'il coupe.
void figurePaveSectionFace(TdonneesCommunes& d, int face, double a, double b, double c);

// Le pavé coupé par le plan parallèle à l'arête [AE] qui passe par I de [AB] et J de
// [AD] : la section IJKL (K sur [EH], L sur [EF]).
void figurePaveSectionArete(TdonneesCommunes& d, double a, double b, double c, double ai,
                            double aj);

// La pyramide régulière SABCD de hauteur SO ; k > 0 : la section EFGH parallèle à la base
// (E sur [SA], SE = k SA), dessinée à k = 0,3 au moins.
void figurePyramideReguliere(TdonneesCommunes& d, double k);

// La sphère de centre O et de diamètre [SN], coupée par le plan perpendiculaire en I à
// (ON) (OI = distance × R), A un point de la section.
void figureSphereSection(TdonneesCommunes& d, double rapport);

// Le cylindre coupé par un plan parallèle à son axe : la section ABCD (AB corde de la base
// du bas, à la distance OI = rapport × rayon de l'axe, dessinée entre 0,15 et 0,8 rayon pour
// que A, I, B et O restent distincts et lisibles).
void figureCylindreSectionAxe(TdonneesCommunes& d, double rapport);

// La Terre, l'équateur et le parallèle de latitude donnée (en degrés).
void figureParallele(TdonneesCommunes& d, int latitude);

} // namespace exo5ch11
