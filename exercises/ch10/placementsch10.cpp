/*
 * Holds the constant data of exercises 412, 417, 418 and 419, where the pupil answers by moving
 * points. Each exercise has an instruction table and a question table. A register ties each index
 * to the pose, judge, solution, model-answer and wrong-answer functions of
 * figuresplacementsch10.h. Those functions reach the current row through the three accessors,
 * which pass the exercise's table to questionCourante. 417 and 418 share the same five functions
 * and differ only by the table questionPlacerRapport picks from the exercise number. Each entry's
 * question count is the size of its table, so adding a row adds a question.
 */
#include "exercises/ch10/placementsch10.h"

#include "core/donneescommunes.h"
#include "exercises/ch10/figuresplacementsch10.h"
#include "exercises/commun/serie.h"

#include <iterator>

namespace exo5ch10 {

namespace {

// Index 412 : « Théorème de Thalès. Utiliser un rapport ».
constexpr LigneTexte consignePlacerM[] = {
    {2, "(MB) et (NC) sont sécantes en A. (MN) et (BC) sont parallèles."}};

// In every row the target abscissa is minus the ratio times AB, matching the half-line opposite
// [AB): 3/4 × 8 = 6 gives -6, 5/8 × 8 = 5 gives -5, 7/12 × 6 = 3.5 gives -3.5, 1/7 × 7 = 1 gives
// -1. Rows with one solution line leave the second slot value-initialized.
constexpr PlacerM placements[] = {
    {"Placer M pour avoir MN = $F3;4;*BC",
     8,
     -6,
     "$F3;4;",
     "MN doit être égal aux $F3;4; de BC.",
     {{5.5, "AM = $F3;4;*AB  donc MN = $F3;4;*BC"}}},
    {"Placer M pour avoir MN = 35 sachant que BC = 56",
     8,
     -5,
     "$F5;8;",
     "On doit avoir $FMN;BC; = $F35;56; = $F5;8;   soit MN = $F5;8;*BC",
     {{5.5, "AM = $F5;8;*AB  donc MN = $F5;8;*BC = $F5;8;*56 = 35"}}},
    {"Placer M pour avoir AN = 70 sachant que AC = 120",
     6,
     -3.5,
     "$F 7;12;",
     "On doit avoir $FAN;AC; = $F 70;120; = $F 7;12;   soit AN = $F 7;12;*AC",
     {{5.5, "AM = $F 7;12;*AB  donc AN = $F 7;12;*AC = $F 7;12;*120 = 70"}}},
    {"Placer M pour avoir NC = 8 NA",
     7,
     -1,
     "$F1;7;",
     "On doit avoir NC = 8*NA  soit AC = 7*NA  donc AN = $F1;7; AC",
     {{5.5, "AM = $F1;7;*AB  donc AN = $F1;7;*AC"},
      {7.5, "donc NC = $F8;7;*AC   donc  NC = 8*NA"}}},
};

// Index 417 : « Dans un rapport donné en utilisant un quadrillage ».
constexpr LigneTexte consigneQuadrillage[] = {
    {2, "Placer P et Q sur le quadrillage de façon à avoir :"}};

// positionM is the signed ratio AM/AB: numerator over denominator when M lies on [AB), its
// opposite otherwise, e.g. 2/3 ≈ 0.667, 5/4 = 1.25, -1/2 = -0.5, -3/5 = -0.6.
constexpr PlacerRapport rapportsQuadrillage[] = {
    {"M appartient à la demi$-droite [AB)  et  $FAM;AB; = $F2;3;", true, 2, 3, 2.0 / 3},
    {"M appartient à la demi$-droite [AB)  et  $FAM;AB; = $F5;4;", true, 5, 4, 1.25},
    {"M n'appartient pas à la demi$-droite [AB)  et  $FAM;AB; = $F1;2;", false, 1, 2, -0.5},
    {"M n'appartient pas à la demi$-droite [AB)  et  $FAM;AB; = $F3;5;", false, 3, 5, -0.6},
};

// Index 418 : « Dans un rapport donné en utilisant des parallèles graduées ».
constexpr LigneTexte consigneParalleles[] = {
    {2, "Placer P et Q sur les parallèles de façon à avoir :"}};

// Here the ratio is MA/MB, so positionM is n/(n+d) inside [AB] and n/(n−d) outside: 2/5 = 0.4, 3/4
// = 0.75 (the ratio 3 is stored as 3 over 1), 1/(1−2) = −1, 5/(5−3) = 2.5.
constexpr PlacerRapport rapportsParalleles[] = {
    {"M appartient au segment [AB]  et  $FMA;MB; = $F2;3;", true, 2, 3, 0.4},
    {"M appartient au segment [AB]  et  $FMA;MB; = 3", true, 3, 1, 0.75},
    {"M n'appartient pas au segment [AB]  et  $FMA;MB; = $F1;2;", false, 1, 2, -1},
    {"M n'appartient pas au segment [AB]  et  $FMA;MB; = $F5;3;", false, 5, 3, 2.5},
};

// Index 419 : « Partager un segment en utilisant un quadrillage ».
constexpr LigneTexte consignePartage[] = {
    {2, "Placer les points A, B, C sur le quadrillage de façon que :"}};

// Each row names the segment and how many equal parts it must split into.
constexpr PartagerSegment partages[] = {
    {"le segment [BC] puisse être partagé en 3 segments égaux.", "BC", 3},
    {"le segment [AC] puisse être partagé en 5 segments égaux.", "AC", 5},
};

// Only 412's entry sets a course page; the others leave that field at its default.
constexpr int pageRapport = 1089;

// 417 and 418 point to the same functions, so both their tables must use the PlacerRapport layout.
constexpr Texercice exercices[] = {
    {.index = 412,
     .titre = "Théorème de Thalès. Utiliser un rapport",
     .bareme = 2,
     .pageCours = pageRapport,
     .cadre = {3.8, 52},
     .consigne = consignePlacerM,
     .nombreQuestions = static_cast<int>(std::size(placements)),
     .poserEnonce = &poserPlacerM,
     .jugerReponse = &jugerPlacerM,
     .donnerSolution = &solutionPlacerM,
     .donnerReponseModele = &placerMModele,
     .donnerReponseFausse = &placerMFaux},
    {.index = 417,
     .titre = "Placer un point dans un rapport donné en utilisant un quadrillage",
     .bareme = 2,
     .cadre = {3.8, 52},
     .consigne = consigneQuadrillage,
     .nombreQuestions = static_cast<int>(std::size(rapportsQuadrillage)),
     .poserEnonce = &poserRapport,
     .jugerReponse = &jugerRapport,
     .donnerSolution = &solutionRapport,
     .donnerReponseModele = &rapportModele,
     .donnerReponseFausse = &rapportFaux},
    {.index = 418,
     .titre = "Placer un point dans un rapport donné en utilisant des parallèles graduées",
     .bareme = 2,
     .cadre = {3.8, 52},
     .consigne = consigneParalleles,
     .nombreQuestions = static_cast<int>(std::size(rapportsParalleles)),
     .poserEnonce = &poserRapport,
     .jugerReponse = &jugerRapport,
     .donnerSolution = &solutionRapport,
     .donnerReponseModele = &rapportModele,
     .donnerReponseFausse = &rapportFaux},
    {.index = 419,
     .titre = "Partager un segment en utilisant un quadrillage",
     .bareme = 2,
     .cadre = {3.8, 52},
     .consigne = consignePartage,
     .nombreQuestions = static_cast<int>(std::size(partages)),
     .poserEnonce = &poserPartage,
     .jugerReponse = &jugerPartage,
     .donnerSolution = &solutionPartage,
     .donnerReponseModele = &partageModele,
     .donnerReponseFausse = &partageFaux},
};

} // namespace

const PlacerM& questionPlacerM(const TdonneesCommunes& d) {
    return questionCourante(d, std::span<const PlacerM>(placements));
}

// Any exercise number other than 417 reads the parallel-lines table.
const PlacerRapport& questionPlacerRapport(const TdonneesCommunes& d) {
    return d.numeroExercice == 417
               ? questionCourante(d, std::span<const PlacerRapport>(rapportsQuadrillage))
               : questionCourante(d, std::span<const PlacerRapport>(rapportsParalleles));
}

const PartagerSegment& questionPartage(const TdonneesCommunes& d) {
    return questionCourante(d, std::span<const PartagerSegment>(partages));
}

// The view refers to the static array and stays valid for the whole run.
std::span<const Texercice> exercicesPlacements() {
    return exercices;
}

} // namespace exo5ch10
