/*
 * Builds the twelve exercises 351 to 362 on the cosine, sine and tangent of an acute angle as
 * constexpr data, and returns them through exercicesRapports as a span over a static array. The
 * three definition exercises are QuestionCases tables. questionDefinition builds each question's
 * six answer cells, and the one-row sixRapports grid lays them out. poserDefinition and
 * solutionDefinition are registered as their poserEnonce and donnerSolution hooks. The nine
 * calculation exercises are QuestionSaisie tables, each question expecting one number through
 * nombreAttendu and carrying its triangle drawing as a figureDeLaQuestion instantiation. Every
 * exercise after 351 comes from reprise, starting from either definitionCosinus or the bare
 * calcul, with a lambda that sets index, title and question table.
 */
#include "exercises/ch09/rapportsch09.h"

#include "core/donneescommunes.h"
#include "exercises/ch09/figuresch09.h"
#include "exercises/commun/conduite.h"
#include "exercises/commun/figurequestion.h"

namespace exo5ch09 {

namespace {

// Course page for all twelve exercises. It is set on definitionCosinus and on calcul, and none of
// the reprise lambdas sets pageCours, so exercises 352 to 362 have to take it from the base they
// are given.
constexpr int pageTrigonometrie = 1078;

// ---- Définitions (351, 355, 359) : une case juste parmi les six rapports ----

// Les six rapports, la case `juste` (1 à 6) étant la bonne.
constexpr QuestionCases questionDefinition(const char* question, int juste, const char* solution,
                                           void (*figure)(TdonneesCommunes&)) {
    // Fixed order of the six cells, shared by every definition question: cell k shows rapports[k −
    // 1], in the $F…;…; fraction notation that the solution lines also use. So juste = 2 marks
    // "$FAB;AC;", which is exactly what the cos A solution line gives. Reordering this array
    // silently changes the right answer of all nine definition questions, because their juste
    // values index into it.
    constexpr const char* rapports[] = {"$FAC;AB;", "$FAB;AC;", "$FBC;BA;",
                                        "$FBA;BC;", "$FBC;CA;", "$FCA;BC;"};
    // Value-initialised, so every enonce and solution line after the first, and every member not
    // assigned below, starts empty or zero.
    QuestionCases q{};
    q.enonce[0] = {3.5, question};
    for (int i = 0; i < 6; ++i) {
        // Exactly one cell is marked right when juste lies in 1..6; a value outside that range
        // leaves all six false. Worked case: sin B passes juste = 6, so only i = 5, the cell
        // "$FCA;BC;", gets juste = true.
        q.cases[i] = {.etiquette = rapports[i], .juste = i + 1 == juste};
    }
    q.solution[0] = {3, solution};
    // A plain function pointer. figureDeLaQuestion is instantiated with the FigureDefinition value
    // as a template argument, so each question gets its own drawing function with its values fixed
    // at compile time and no runtime state to carry.
    q.figure = figure;
    return q;
}

// Cosine questions for the angles A, B and C in that order. Their juste values 2, 3 and 5 pick
// AB/AC, BC/BA and BC/CA from rapports, agreeing with each solution line.
constexpr QuestionCases definitionsCosinus[] = {
    questionDefinition(
        "cos $3A$1 = ...", 2, "cos $3A$1 = $FAB;AC;   ( $F  adjacent;hypoténuse; )",
        &figureDeLaQuestion<FigureDefinition{'B', 'A', 200, false}, &figureDefinition>),
    questionDefinition(
        "cos $3B$1 = ...", 3, "cos $3B$1 = $FBC;BA;   ( $F  adjacent;hypoténuse; )",
        &figureDeLaQuestion<FigureDefinition{'C', 'B', 70, true}, &figureDefinition>),
    questionDefinition(
        "cos $3C$1 = ...", 5, "cos $3C$1 = $FBC;CA;   ( $F  adjacent;hypoténuse; )",
        &figureDeLaQuestion<FigureDefinition{'B', 'C', 320, false}, &figureDefinition>),
};

// Sine questions for A, B and C. Their juste values 5, 6 and 2 pick BC/CA, CA/BC and AB/AC from
// the same rapports order.
constexpr QuestionCases definitionsSinus[] = {
    questionDefinition("sin $3A$1 = ...", 5, "sin $3A$1 = $FBC;CA;   ( $F  opposé;hypoténuse; )",
                       &figureDeLaQuestion<FigureDefinition{'B', 'A', 0, true}, &figureDefinition>),
    questionDefinition(
        "sin $3B$1 = ...", 6, "sin $3B$1 = $FCA;BC;   ( $F  opposé;hypoténuse; )",
        &figureDeLaQuestion<FigureDefinition{'A', 'B', 135, false}, &figureDefinition>),
    questionDefinition(
        "sin $3C$1 = ...", 2, "sin $3C$1 = $FAB;AC;   ( $F  opposé;hypoténuse; )",
        &figureDeLaQuestion<FigureDefinition{'B', 'C', 250, true}, &figureDefinition>),
};

// Tangent questions for A, B and C. Their juste values 3, 1 and 4 pick BC/BA, AC/AB and BA/BC.
constexpr QuestionCases definitionsTangente[] = {
    questionDefinition(
        "tan $3A$1 = ...", 3, "tan $3A$1 = $FBC;BA;   ( $F  opposé;adjacent; )",
        &figureDeLaQuestion<FigureDefinition{'B', 'A', 90, false}, &figureDefinition>),
    questionDefinition(
        "tan $3B$1 = ...", 1, "tan $3B$1 = $FAC;AB;   ( $F  opposé;adjacent; )",
        &figureDeLaQuestion<FigureDefinition{'A', 'B', 300, true}, &figureDefinition>),
    questionDefinition(
        "tan $3C$1 = ...", 4, "tan $3C$1 = $FBA;BC;   ( $F  opposé;adjacent; )",
        &figureDeLaQuestion<FigureDefinition{'B', 'C', 30, true}, &figureDefinition>),
};

// Single instruction line for 351, 355 and 359. The lambdas that build 355 and 359 replace only
// index, title and questionsCases, so this consigne has to come from definitionCosinus.
constexpr LigneTexte consigneDefinition[] = {{2, "Pour le triangle rectangle ci$-contre :"}};

// Le choix unique se juge sans montrer quelle case était juste.
void poserDefinition(TdonneesCommunes& d) {
    // The flag lives in the TdonneesCommunes handed to the hook, so it is written again each time
    // one of the three definition exercises poses a question.
    d.correctionVisible = false;
}

// Registered as donnerSolution for the definition exercises. The question's written solution line
// goes out first, and montrerNomsDesCotes then works on the same data.
void solutionDefinition(TdonneesCommunes& d) {
    ecrireSolutionQuestion(d);
    montrerNomsDesCotes(d);
}

// ---- Rapports exacts et côtés calculés ----

// Index 352 : cos C exact, les trois côtés donnés.
constexpr QuestionSaisie cosinusExact[] = {
    {.enonce = {{.texte = "ABC est un triangle rectangle en A."},
                {.texte = "AB = 8 cm, AC = 6 cm et BC = 10 cm."},
                {.texte = "Donner la valeur exacte de cos $3C$1."}},
     .champs = {nombreAttendu(0.6)},
     .solution = {{.texte = "Dans le triangle ABC rectangle en A\u00A0:"},
                  {.texte = "cos $3C$1 = $FCA;CB; = $F6;10; = 0,6"}},
     .figure = &figureDeLaQuestion<
         FigureTriangle{"ABC", 53.13, 20, false, 'C', {"8 cm", "6 cm", "10 cm"}}, &figureTriangle>},
    {.enonce = {{.texte = "ABC est un triangle rectangle en B."},
                {.texte = "AB = 12 cm, BC = 5 cm et AC = 13 cm."},
                {.texte = "Donner la valeur exacte de cos $3C$1."}},
     .champs = {nombreAttendu(5.0 / 13)},
     .solution = {{.texte = "Dans le triangle ABC rectangle en B\u00A0:"},
                  {.texte = "cos $3C$1 = $FCB;CA; = $F5;13;"}},
     .figure = &figureDeLaQuestion<FigureTriangle{
                                       "BAC", 67.38, 150, true, 'C', {"12 cm", "5 cm", "13 cm"}},
                                   &figureTriangle>},
    {.enonce = {{.texte = "CST est un triangle rectangle en T."},
                {.texte = "CT = 2,8 cm, ST = 2,1 cm et CS = 3,5 cm."},
                {.texte = "Donner la valeur exacte de cos $3C$1."}},
     .champs = {nombreAttendu(0.8)},
     .solution = {{.texte = "Dans le triangle CST rectangle en T\u00A0:"},
                  {.texte = "cos $3C$1 = $FCT;CS; = $F2,8;3,5; = 0,8"}},
     .figure = &figureDeLaQuestion<
         FigureTriangle{"TSC", 36.87, 250, false, 'C', {"2,1 cm", "2,8 cm", "3,5 cm"}},
         &figureTriangle>},
};

// Index 356 : sin C exact.
constexpr QuestionSaisie sinusExact[] = {
    {.enonce = {{.texte = "ABC est un triangle rectangle en A."},
                {.texte = "AB = 8 cm, AC = 6 cm et BC = 10 cm."},
                {.texte = "Donner la valeur exacte de sin $3C$1."}},
     .champs = {nombreAttendu(0.8)},
     .solution = {{.texte = "Dans le triangle ABC rectangle en A\u00A0:"},
                  {.texte = "sin $3C$1 = $FAB;CB; = $F8;10; = 0,8"}},
     .figure =
         &figureDeLaQuestion<FigureTriangle{"ABC", 53.13, 90, true, 'C', {"8 cm", "6 cm", "10 cm"}},
                             &figureTriangle>},
    {.enonce = {{.texte = "ABC est un triangle rectangle en B."},
                {.texte = "AB = 12 cm, BC = 5 cm et AC = 13 cm."},
                {.texte = "Donner la valeur exacte de sin $3C$1."}},
     .champs = {nombreAttendu(12.0 / 13)},
     .solution = {{.texte = "Dans le triangle ABC rectangle en B\u00A0:"},
                  {.texte = "sin $3C$1 = $FAB;CA; = $F12;13;"}},
     .figure = &figureDeLaQuestion<
         FigureTriangle{"BAC", 67.38, 0, false, 'C', {"12 cm", "5 cm", "13 cm"}}, &figureTriangle>},
    {.enonce = {{.texte = "CUV est un triangle rectangle en U."},
                {.texte = "CU = 20 cm, UV = 21 cm et CV = 29 cm."},
                {.texte = "Donner la valeur exacte de sin $3C$1."}},
     .champs = {nombreAttendu(21.0 / 29)},
     .solution = {{.texte = "Dans le triangle CUV rectangle en U\u00A0:"},
                  {.texte = "sin $3C$1 = $FUV;CV; = $F21;29;"}},
     .figure = &figureDeLaQuestion<FigureTriangle{
                                       "UVC", 46.4, 200, false, 'C', {"21 cm", "20 cm", "29 cm"}},
                                   &figureTriangle>},
};

// Index 360 : tan C exact.
constexpr QuestionSaisie tangenteExacte[] = {
    {.enonce = {{.texte = "ABC est un triangle rectangle en A."},
                {.texte = "AB = 8 cm, AC = 6 cm et BC = 10 cm."},
                {.texte = "Donner la valeur exacte de tan $3C$1."}},
     .champs = {nombreAttendu(4.0 / 3)},
     .solution = {{.texte = "Dans le triangle ABC rectangle en A\u00A0:"},
                  {.texte = "tan $3C$1 = $FAB;AC; = $F8;6; = $F4;3;"}},
     .figure = &figureDeLaQuestion<
         FigureTriangle{"ABC", 53.13, 30, false, 'C', {"8 cm", "6 cm", "10 cm"}}, &figureTriangle>},
    {.enonce = {{.texte = "ABC est un triangle rectangle en B."},
                {.texte = "AB = 12 cm, BC = 5 cm et AC = 13 cm."},
                {.texte = "Donner la valeur exacte de tan $3C$1."}},
     .champs = {nombreAttendu(2.4)},
     .solution = {{.texte = "Dans le triangle ABC rectangle en B\u00A0:"},
                  {.texte = "tan $3C$1 = $FAB;BC; = $F12;5; = 2,4"}},
     .figure = &figureDeLaQuestion<FigureTriangle{
                                       "BAC", 67.38, 300, false, 'C', {"12 cm", "5 cm", "13 cm"}},
                                   &figureTriangle>},
    {.enonce = {{.texte = "CUV est un triangle rectangle en U."},
                {.texte = "CU = 20 cm, UV = 21 cm et CV = 29 cm."},
                {.texte = "Donner la valeur exacte de tan $3C$1."}},
     .champs = {nombreAttendu(1.05)},
     .solution = {{.texte = "Dans le triangle CUV rectangle en U\u00A0:"},
                  {.texte = "tan $3C$1 = $FUV;UC; = $F21;20; = 1,05"}},
     .figure = &figureDeLaQuestion<FigureTriangle{
                                       "UVC", 46.4, 120, true, 'C', {"21 cm", "20 cm", "29 cm"}},
                                   &figureTriangle>},
};

// Index 353 : côté adjacent = hypoténuse × cos.
constexpr QuestionSaisie adjacentCosinus[] = {
    {.enonce = {{.texte = "IJK est un triangle rectangle en J."},
                {.texte = "IK = 5 cm."},
                {.texte = "Calculer JK sachant que cos $3K$1 = 0,6."}},
     .champs = {nombreAttendu(3)},
     .solution = {{.texte = "Dans le triangle IJK rectangle en J\u00A0:"},
                  {.texte = "cos $3K$1 = $FJK;IK;   donc   $FJK;5; = 0,6"},
                  {.texte = "JK = 0,6 * 5 = 3 cm"}},
     .figure = &figureDeLaQuestion<FigureTriangle{"JIK", 53.13, 10, false, 'K', {"", "", "5 cm"}},
                                   &figureTriangle>},
    {.enonce = {{.texte = "RST est un triangle rectangle en S."},
                {.texte = "RT = 8 cm."},
                {.texte = "Calculer RS sachant que cos $3R$1 = 0,45."}},
     .champs = {nombreAttendu(3.6)},
     .solution = {{.texte = "Dans le triangle RST rectangle en S\u00A0:"},
                  {.texte = "cos $3R$1 = $FRS;RT;   donc   $FRS;8; = 0,45"},
                  {.texte = "RS = 0,45 * 8 = 3,6 cm"}},
     .figure = &figureDeLaQuestion<FigureTriangle{"STR", 63.26, 180, false, 'R', {"", "", "8 cm"}},
                                   &figureTriangle>},
    {.enonce = {{.texte = "EFG est un triangle rectangle en F."},
                {.texte = "EG = 7,5 cm."},
                {.texte = "Calculer FG sachant que cos $3G$1 = 0,8."}},
     .champs = {nombreAttendu(6)},
     .solution = {{.texte = "Dans le triangle EFG rectangle en F\u00A0:"},
                  {.texte = "cos $3G$1 = $FFG;EG;   donc   $FFG;7,5; = 0,8"},
                  {.texte = "FG = 0,8 * 7,5 = 6 cm"}},
     .figure = &figureDeLaQuestion<FigureTriangle{"FEG", 36.87, 270, true, 'G', {"", "", "7,5 cm"}},
                                   &figureTriangle>},
};

// Index 354 : hypoténuse = côté adjacent ÷ cos.
constexpr QuestionSaisie hypotenuseCosinus[] = {
    {.enonce = {{.texte = "UMV est un triangle rectangle en V."},
                {.texte = "UV = 4,2 cm."},
                {.texte = "Calculer UM sachant que cos $3U$1 = 0,7."}},
     .champs = {nombreAttendu(6)},
     .solution = {{.texte = "Dans le triangle UMV rectangle en V\u00A0:"},
                  {.texte = "cos $3U$1 = $FUV;UM;   donc   $F4,2;UM; = 0,7"},
                  {.texte = "0,7 * UM = 4,2   donc   UM = $F4,2;0,7; = 6 cm"}},
     .figure = &figureDeLaQuestion<FigureTriangle{"VMU", 45.57, 60, false, 'U', {"", "4,2 cm", ""}},
                                   &figureTriangle>},
    {.enonce = {{.texte = "ABC est un triangle rectangle en A."},
                {.texte = "AB = 3 cm."},
                {.texte = "Calculer BC sachant que cos $3B$1 = 0,4."}},
     .champs = {nombreAttendu(7.5)},
     .solution = {{.texte = "Dans le triangle ABC rectangle en A\u00A0:"},
                  {.texte = "cos $3B$1 = $FAB;BC;   donc   $F3;BC; = 0,4"},
                  {.texte = "0,4 * BC = 3   donc   BC = $F3;0,4; = 7,5 cm"}},
     .figure = &figureDeLaQuestion<FigureTriangle{"ACB", 66.42, 215, true, 'B', {"", "3 cm", ""}},
                                   &figureTriangle>},
    {.enonce = {{.texte = "DEF est un triangle rectangle en E."},
                {.texte = "DE = 5 cm."},
                {.texte = "Calculer DF sachant que cos $3D$1 = 0,3."},
                {.texte = "Donner la valeur exacte."}},
     .champs = {nombreAttendu(50.0 / 3)},
     .solution = {{.texte = "Dans le triangle DEF rectangle en E\u00A0:"},
                  {.texte = "cos $3D$1 = $FDE;DF;   donc   $F5;DF; = 0,3"},
                  {.texte = "0,3 * DF = 5   donc   DF = $F5;0,3; = $F50;3; cm"}},
     .figure = &figureDeLaQuestion<FigureTriangle{"EFD", 72.54, 330, false, 'D', {"", "5 cm", ""}},
                                   &figureTriangle>},
};

// Index 357 : côté opposé = hypoténuse × sin.
constexpr QuestionSaisie opposeSinus[] = {
    {.enonce = {{.texte = "IJK est un triangle rectangle en J."},
                {.texte = "IK = 9 cm."},
                {.texte = "Calculer IJ sachant que sin $3K$1 = 0,7."}},
     .champs = {nombreAttendu(6.3)},
     .solution = {{.texte = "Dans le triangle IJK rectangle en J\u00A0:"},
                  {.texte = "sin $3K$1 = $FIJ;IK;   donc   $FIJ;9; = 0,7"},
                  {.texte = "IJ = 0,7 * 9 = 6,3 cm"}},
     .figure = &figureDeLaQuestion<FigureTriangle{"JIK", 44.43, 100, false, 'K', {"", "", "9 cm"}},
                                   &figureTriangle>},
    {.enonce = {{.texte = "LMN est un triangle rectangle en M."},
                {.texte = "LN = 12 cm."},
                {.texte = "Calculer MN sachant que sin $3L$1 = 0,35."}},
     .champs = {nombreAttendu(4.2)},
     .solution = {{.texte = "Dans le triangle LMN rectangle en M\u00A0:"},
                  {.texte = "sin $3L$1 = $FMN;LN;   donc   $FMN;12; = 0,35"},
                  {.texte = "MN = 0,35 * 12 = 4,2 cm"}},
     .figure = &figureDeLaQuestion<FigureTriangle{"MNL", 20.49, 340, true, 'L', {"", "", "12 cm"}},
                                   &figureTriangle>},
    {.enonce = {{.texte = "PQR est un triangle rectangle en Q."},
                {.texte = "PR = 2,5 cm."},
                {.texte = "Calculer PQ sachant que sin $3R$1 = 0,6."}},
     .champs = {nombreAttendu(1.5)},
     .solution = {{.texte = "Dans le triangle PQR rectangle en Q\u00A0:"},
                  {.texte = "sin $3R$1 = $FPQ;PR;   donc   $FPQ;2,5; = 0,6"},
                  {.texte = "PQ = 0,6 * 2,5 = 1,5 cm"}},
     .figure =
         &figureDeLaQuestion<FigureTriangle{"QPR", 36.87, 225, false, 'R', {"", "", "2,5 cm"}},
                             &figureTriangle>},
};

// Index 358 : hypoténuse = côté opposé ÷ sin.
constexpr QuestionSaisie hypotenuseSinus[] = {
    {.enonce = {{.texte = "UMV est un triangle rectangle en V."},
                {.texte = "MV = 2,4 cm."},
                {.texte = "Calculer UM sachant que sin $3U$1 = 0,3."}},
     .champs = {nombreAttendu(8)},
     .solution = {{.texte = "Dans le triangle UMV rectangle en V\u00A0:"},
                  {.texte = "sin $3U$1 = $FMV;UM;   donc   $F2,4;UM; = 0,3"},
                  {.texte = "0,3 * UM = 2,4   donc   UM = $F2,4;0,3; = 8 cm"}},
     .figure = &figureDeLaQuestion<FigureTriangle{"VMU", 17.46, 0, false, 'U', {"2,4 cm", "", ""}},
                                   &figureTriangle>},
    {.enonce = {{.texte = "ABC est un triangle rectangle en C."},
                {.texte = "AC = 6 cm."},
                {.texte = "Calculer AB sachant que sin $3B$1 = 0,75."}},
     .champs = {nombreAttendu(8)},
     .solution = {{.texte = "Dans le triangle ABC rectangle en C\u00A0:"},
                  {.texte = "sin $3B$1 = $FAC;AB;   donc   $F6;AB; = 0,75"},
                  {.texte = "0,75 * AB = 6   donc   AB = $F6;0,75; = 8 cm"}},
     .figure = &figureDeLaQuestion<FigureTriangle{"CAB", 48.59, 135, true, 'B', {"6 cm", "", ""}},
                                   &figureTriangle>},
    {.enonce = {{.texte = "EFG est un triangle rectangle en F."},
                {.texte = "EF = 2 cm."},
                {.texte = "Calculer EG sachant que sin $3G$1 = 0,9."},
                {.texte = "Donner la valeur exacte."}},
     .champs = {nombreAttendu(20.0 / 9)},
     .solution = {{.texte = "Dans le triangle EFG rectangle en F\u00A0:"},
                  {.texte = "sin $3G$1 = $FEF;EG;   donc   $F2;EG; = 0,9"},
                  {.texte = "0,9 * EG = 2   donc   EG = $F2;0,9; = $F20;9; cm"}},
     .figure = &figureDeLaQuestion<FigureTriangle{"FEG", 64.16, 290, false, 'G', {"2 cm", "", ""}},
                                   &figureTriangle>},
};

// Index 361 : côté opposé = côté adjacent × tan.
constexpr QuestionSaisie opposeTangente[] = {
    {.enonce = {{.texte = "IJK est un triangle rectangle en J."},
                {.texte = "JK = 5 cm."},
                {.texte = "Calculer IJ sachant que tan $3K$1 = 1,2."}},
     .champs = {nombreAttendu(6)},
     .solution = {{.texte = "Dans le triangle IJK rectangle en J\u00A0:"},
                  {.texte = "tan $3K$1 = $FIJ;JK;   donc   $FIJ;5; = 1,2"},
                  {.texte = "IJ = 1,2 * 5 = 6 cm"}},
     .figure = &figureDeLaQuestion<FigureTriangle{"JIK", 50.19, 0, true, 'K', {"", "5 cm", ""}},
                                   &figureTriangle>},
    {.enonce = {{.texte = "RST est un triangle rectangle en R."},
                {.texte = "RS = 4 cm."},
                {.texte = "Calculer RT sachant que tan $3S$1 = 0,35."}},
     .champs = {nombreAttendu(1.4)},
     .solution = {{.texte = "Dans le triangle RST rectangle en R\u00A0:"},
                  {.texte = "tan $3S$1 = $FRT;RS;   donc   $FRT;4; = 0,35"},
                  {.texte = "RT = 0,35 * 4 = 1,4 cm"}},
     .figure = &figureDeLaQuestion<FigureTriangle{"RTS", 19.29, 160, false, 'S', {"", "4 cm", ""}},
                                   &figureTriangle>},
    {.enonce = {{.texte = "DEF est un triangle rectangle en D."},
                {.texte = "DE = 7,5 cm."},
                {.texte = "Calculer DF sachant que tan $3E$1 = 0,8."}},
     .champs = {nombreAttendu(6)},
     .solution = {{.texte = "Dans le triangle DEF rectangle en D\u00A0:"},
                  {.texte = "tan $3E$1 = $FDF;DE;   donc   $FDF;7,5; = 0,8"},
                  {.texte = "DF = 0,8 * 7,5 = 6 cm"}},
     .figure = &figureDeLaQuestion<FigureTriangle{"DFE", 38.66, 75, false, 'E', {"", "7,5 cm", ""}},
                                   &figureTriangle>},
};

// Index 362 : côté adjacent = côté opposé ÷ tan.
constexpr QuestionSaisie adjacentTangente[] = {
    {.enonce = {{.texte = "LUV est un triangle rectangle en L."},
                {.texte = "LV = 4,8 cm."},
                {.texte = "Calculer LU sachant que tan $3U$1 = 0,6."}},
     .champs = {nombreAttendu(8)},
     .solution = {{.texte = "Dans le triangle LUV rectangle en L\u00A0:"},
                  {.texte = "tan $3U$1 = $FLV;LU;   donc   $F4,8;LU; = 0,6"},
                  {.texte = "0,6 * LU = 4,8   donc   LU = $F4,8;0,6; = 8 cm"}},
     .figure =
         &figureDeLaQuestion<FigureTriangle{"LVU", 30.96, 190, false, 'U', {"4,8 cm", "", ""}},
                             &figureTriangle>},
    {.enonce = {{.texte = "ABC est un triangle rectangle en B."},
                {.texte = "BC = 9 cm."},
                {.texte = "Calculer AB sachant que tan $3A$1 = 1,5."}},
     .champs = {nombreAttendu(6)},
     .solution = {{.texte = "Dans le triangle ABC rectangle en B\u00A0:"},
                  {.texte = "tan $3A$1 = $FBC;AB;   donc   $F9;AB; = 1,5"},
                  {.texte = "1,5 * AB = 9   donc   AB = $F9;1,5; = 6 cm"}},
     .figure = &figureDeLaQuestion<FigureTriangle{"BCA", 56.31, 45, true, 'A', {"9 cm", "", ""}},
                                   &figureTriangle>},
    {.enonce = {{.texte = "GHK est un triangle rectangle en H."},
                {.texte = "HK = 5 cm."},
                {.texte = "Calculer GH sachant que tan $3G$1 = 0,3."},
                {.texte = "Donner la valeur exacte."}},
     .champs = {nombreAttendu(50.0 / 3)},
     .solution = {{.texte = "Dans le triangle GHK rectangle en H\u00A0:"},
                  {.texte = "tan $3G$1 = $FHK;GH;   donc   $F5;GH; = 0,3"},
                  {.texte = "0,3 * GH = 5   donc   GH = $F5;0,3; = $F50;3; cm"}},
     .figure = &figureDeLaQuestion<FigureTriangle{"HKG", 16.7, 305, false, 'G', {"5 cm", "", ""}},
                                   &figureTriangle>},
};

// One row of six columns, one column per entry of rapports. If questionDefinition ever fills a
// different number of cells, colonnes has to follow. choixUnique makes each answer a single pick
// among the six.
constexpr DispositionCases sixRapports{
    .lignes = 1, .colonnes = 6, .largeur = 360, .hauteur = 50, .choixUnique = true};

// Full model for the three definition exercises. 355 and 359 are built from it through reprise and
// change only index, title and questionsCases, so consigne, grid, course page and both hooks are
// common to all three.
constexpr Texercice definitionCosinus{.index = 351,
                                      .titre = "Définition du cosinus dans un triangle rectangle",
                                      .pageCours = pageTrigonometrie,
                                      .consigne = consigneDefinition,
                                      .questionsCases = definitionsCosinus,
                                      .grille = sixRapports,
                                      .poserEnonce = &poserDefinition,
                                      .donnerSolution = &solutionDefinition};

// Bare model for the nine calculation exercises: only pageCours is set, with no consigne, grid,
// bareme or hooks. Each lambda below supplies the index, the title and a QuestionSaisie table.
constexpr Texercice calcul{.pageCours = pageTrigonometrie};

// Ordered by index: cosine 351–354, sine 355–358, tangent 359–362. Each group runs definition,
// exact ratio, then the two side computations, and exercicesRapports hands the array out in this
// order.
constexpr Texercice exercices[] = {
    definitionCosinus,
    reprise(calcul,
            [](Texercice& e) {
                // The lambda receives the exercise as Texercice& and sets only these three fields.
                // Everything else, pageCours included, is left to what reprise starts from, here
                // calcul.
                e.index = 352;
                e.titre = "Calcul du cosinus";
                // cosinusExact expects the ratio itself: 6/10 = 0.6, then 5/13, written 5.0 / 13
                // so the division is done in double rather than as an integer division giving 0,
                // then CT/CS = 2.8/3.5 = 0.8.
                e.questions = cosinusExact;
            }),
    reprise(calcul,
            [](Texercice& e) {
                e.index = 353;
                e.titre = "Calcul du côté adjacent avec le cosinus";
                // adjacentCosinus multiplies the hypotenuse by the cosine: JK = 0.6 × 5 = 3, RS =
                // 0.45 × 8 = 3.6, FG = 0.8 × 7.5 = 6.
                e.questions = adjacentCosinus;
            }),
    reprise(calcul,
            [](Texercice& e) {
                e.index = 354;
                e.titre = "Calcul de l'hypoténuse avec le cosinus";
                // hypotenuseCosinus divides the adjacent side by the cosine: UM = 4.2 ÷ 0.7 = 6
                // and BC = 3 ÷ 0.4 = 7.5. DF = 5 ÷ 0.3 does not terminate, so its expected value
                // is written 50.0 / 3 and that question asks for the exact value.
                e.questions = hypotenuseCosinus;
            }),
    reprise(definitionCosinus,
            [](Texercice& e) {
                e.index = 355;
                e.titre = "Définition du sinus dans un triangle rectangle";
                // Swapping only questionsCases keeps the sixRapports grid valid, because
                // definitionsSinus is built by the same questionDefinition with six cells per
                // question.
                e.questionsCases = definitionsSinus;
            }),
    reprise(calcul,
            [](Texercice& e) {
                e.index = 356;
                e.titre = "Calcul du sinus";
                // sinusExact expects opposite over hypotenuse: 8/10 = 0.8, then 12/13 and 21/29,
                // the last two kept as double quotients.
                e.questions = sinusExact;
            }),
    reprise(calcul,
            [](Texercice& e) {
                e.index = 357;
                e.titre = "Calcul du côté opposé avec le sinus";
                // opposeSinus multiplies the hypotenuse by the sine: IJ = 0.7 × 9 = 6.3, MN = 0.35
                // × 12 = 4.2, PQ = 0.6 × 2.5 = 1.5.
                e.questions = opposeSinus;
            }),
    reprise(calcul,
            [](Texercice& e) {
                e.index = 358;
                e.titre = "Calcul de l'hypoténuse avec le sinus";
                // hypotenuseSinus divides the opposite side by the sine: UM = 2.4 ÷ 0.3 = 8, AB =
                // 6 ÷ 0.75 = 8, and EG = 2 ÷ 0.9 = 20/9, kept as the quotient 20.0 / 9.
                e.questions = hypotenuseSinus;
            }),
    reprise(definitionCosinus,
            [](Texercice& e) {
                e.index = 359;
                e.titre = "Définition de la tangente dans un triangle rectangle";
                // Same reuse as 355: definitionsTangente also has six cells per question, so grid
                // and hooks from definitionCosinus still fit.
                e.questionsCases = definitionsTangente;
            }),
    reprise(calcul,
            [](Texercice& e) {
                e.index = 360;
                e.titre = "Calcul de la tangente";
                // tangenteExacte expects opposite over adjacent: 8/6 reduced to 4/3, 12/5 = 2.4,
                // 21/20 = 1.05. Only the first stays a non-terminating quotient.
                e.questions = tangenteExacte;
            }),
    reprise(calcul,
            [](Texercice& e) {
                e.index = 361;
                e.titre = "Calcul du côté opposé avec la tangente";
                // opposeTangente multiplies the adjacent side by the tangent: IJ = 1.2 × 5 = 6, RT
                // = 0.35 × 4 = 1.4, DF = 0.8 × 7.5 = 6.
                e.questions = opposeTangente;
            }),
    reprise(calcul,
            [](Texercice& e) {
                e.index = 362;
                e.titre = "Calcul du côté adjacent avec la tangente";
                // adjacentTangente divides the opposite side by the tangent: LU = 4.8 ÷ 0.6 = 8,
                // AB = 9 ÷ 1.5 = 6, GH = 5 ÷ 0.3 = 50/3.
                e.questions = adjacentTangente;
            }),
};

} // namespace

// The span refers to a constexpr array with static storage, so it stays valid for the whole
// program and always holds twelve exercises. The array itself sits in the anonymous namespace, so
// this function is the only way other files reach it.
std::span<const Texercice> exercicesRapports() {
    return exercices;
}

} // namespace exo5ch09
