// L'auto-vérification de « calvane-banc parcours » sur des lignes d'essai inscrites au
// catalogue : des fautes de mise en page plantées dans des questions à cases (étiquette dans
// la case voisine, case trop basse pour sa fraction, cases l'une sur l'autre, texte de
// l'énoncé sur les cases) la font échouer avec un manquement qui nomme l'exercice, la
// question, la case, les rectangles et la place en lignes et colonnes ; la même question
// juste la passe.

#include "content/cours/pagescours.h"
#include "content/cours/tablepages.h"
#include "content/feuilles/environnementbanc.h"
#include "core/arbres/arbrecours.h"
#include "core/arbres/arbreexercices.h"
#include "core/controles/bouton.h"
#include "core/donneescommunes.h"
#include "core/exercice/placement.h"
#include "core/identifiants.h"
#include "core/plateforme/sansfenetre.h"
#include "display/couleur.h"
#include "display/figures/figures.h"
#include "display/zones/objettexte.h"
#include "display/zones/zoneaffichage.h"
#include "exercises/commun/exercice.h"
#include "exercises/commun/figurequestion.h"
#include "exercises/commun/lignestexte.h"
#include "exercises/commun/registre.h"
#include "exercises/inscriptionchapitres.h"
#include "tools/banc/autoverification.h"
#include "tools/banc/commandes.h"
#include "tools/banc/feuilles.h"
#include "tools/banc/lisibiliteconnue.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <span>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

using json = nlohmann::json;

// Feuilles du chapitre 14.
constexpr int indiceJuste = 555;
constexpr int indiceVoisine = 556;
constexpr int indiceFraction = 558;
constexpr int indiceEnonceSurCases = 559;
constexpr int indiceCasesSuperposees = 561;
constexpr int indiceCadreSurCases = 562;

constexpr LigneTexte consigneCases[] = {{2, "Choisir les nombres positifs."}};
constexpr QuestionCases casesJustes[] = {
    {.cases = {{"$F1;2;", 1, true}, {"-3", 1, false}, {"4", 0.5, true}}}};
// L'étiquette de la case 2 décalée de 30 colonnes vers la gauche : dans la case 1.
constexpr QuestionCases casesVoisine[] = {
    {.cases = {{"1", 0.5, true}, {"-3", 30, false}, {"4", 0.5, true}}}};
constexpr LigneTexte enonceBas[] = {{2, "Choisir les nombres positifs."},
                                    {13.2, "Une ligne écrite trop bas, sur les cases."}};

// Les cases 1 et 2 posées l'une sur l'autre par le tirage propre de l'exercice.
void superposerCases(TdonneesCommunes& d) {
    d.cases[2].xGauche = d.cases[1].xGauche + 10;
    d.cases[2].xDroite = d.cases[1].xDroite + 10;
}

// ---- Une unité de trois lignes écrite sans aucun numéro de ligne ni mesure de cadre : ----
// ---- des exemples de la recette « Un nouvel exercice » (docs/architecture/recettes.md). ----

constexpr int indiceSaisieDeuxLignes = 564;
constexpr int indiceCasesSansMesure = 565;
constexpr int indiceFigure = 567;

using enum TgenreReponse;

// Une série à saisie : consigne de deux lignes dans un cadre mesuré, une ligne d'énoncé par
// question (dont une fraction), une solution de deux ou trois lignes.
constexpr LigneTexte consigneDeuxLignes[] = {
    {.texte = "Résoudre l'équation suivante, puis donner la solution"},
    {.texte = "sous la forme d'un nombre entier ou d'une fraction\u00A0:"}};
constexpr QuestionSaisie questionsDeuxLignes[] = {
    {.enonce = {{.texte = "3 x + 4 = 19"}},
     .champs = {nombreAttendu(5)},
     .solution = {{.texte = "3 x + 4 $r-4$n = 19 $r-4$n"},
                  {.texte = "3 x = 15"},
                  {.texte = "x = 5"}}},
    {.enonce = {{.texte = "$F2;3; x = 4"}},
     .champs = {nombreAttendu(6)},
     .solution = {{.texte = "x = 4 × $F3;2;"}, {.texte = "x = 6"}}},
};

// Une question à cases : les demi-largeurs des étiquettes mesurées, une fraction comprise.
constexpr LigneTexte consigneCasesSansMesure[] = {{.texte = "Choisir les nombres positifs."}};
constexpr QuestionCases casesSansMesure[] = {
    {.cases = {{.etiquette = "$F-1;-2;",
                .juste = true,
                .explication = "Le quotient de deux négatifs est positif."},
               {.etiquette = "-3²", .explication = "-3² est l'opposé de 9."},
               {.etiquette = "(-3)²", .juste = true}},
     .solution = {{.texte = "$F-1;-2; = $F1;2; et (-3)² = 9 sont positifs."}}}};

// Une question avec sa figure : un segment dont la longueur est demandée.
struct FigureSegment {
    double longueur;
};

void figureSegment(TdonneesCommunes& d, const FigureSegment& f) {
    placerFigureEnonceCarree(d);
    if (!d.zoneFigure) {
        return;
    }
    TzoneAffichage& z = *d.zoneFigure;
    pointCache(z, "A", couleurs::noir, -f.longueur / 2, 0);
    pointCache(z, "B", couleurs::noir, f.longueur / 2, 0);
    segmentPointille(z, "A", "B", couleurs::bleu);
}

constexpr LigneTexte consigneFigure[] = {{.texte = "Sur la figure, le segment [AB] est tracé."},
                                         {.texte = "Quelle est sa longueur\u00A0?"}};
constexpr QuestionSaisie questionsFigure[] = {
    {.champs = {nombreAttendu(4)},
     .solution = {{.texte = "AB = 4"}},
     .figure = &figureDeLaQuestion<FigureSegment{4}, &figureSegment>}};

constexpr Texercice uniteSansMesure[] = {
    {.index = indiceSaisieDeuxLignes,
     .titre = "Équations",
     .cadre = cadreMesure,
     .consigne = consigneDeuxLignes,
     .questions = questionsDeuxLignes},
    {.index = indiceCasesSansMesure,
     .titre = "Nombres positifs",
     .cadre = cadreMesure,
     .consigne = consigneCasesSansMesure,
     .questionsCases = casesSansMesure,
     .grille = {.lignes = 1, .colonnes = 3, .hauteur = 40}},
    {.index = indiceFigure,
     .titre = "Longueur lue sur une figure",
     .cadre = cadreMesure,
     .consigne = consigneFigure,
     .questions = questionsFigure},
};

// Un champ de réponse, à la hauteur où la fenêtre le dessine, et le bouton « ? » à sa droite :
// une ligne de l'énoncé écrite trop bas passe dessous.
constexpr int indiceSousChamp = 568;
constexpr int indiceSousBoutonAide = 569;
constexpr QuestionSaisie questionSousChamp[] = {
    {.enonce = {{13.5, "Une ligne plantée trop bas, qui passe sous le champ"}},
     .champs = {nombreAttendu(5)}}};
constexpr QuestionSaisie questionSousBoutonAide[] = {
    {.enonce = {{13.5, "Une ligne plantée trop bas, et si longue qu'elle passe sous le champ "
                       "puis sous le bouton d'aide"}},
     .champs = {nombreAttendu(5)}}};

// ---- Des figures illisibles plantées sur des lignes d'essai : une étiquette sur un trait, ----
// ---- un rectangle effondré en un segment, une étiquette coupée par le bord de la figure. ----

constexpr int indiceEtiquetteSurTrait = premierIndiceEssai + 100;
constexpr int indiceRectangleEffondre = premierIndiceEssai + 101;
constexpr int indiceEtiquetteCoupee = premierIndiceEssai + 102;

enum class FigureIllisible { etiquetteSurTrait, rectangleEffondre, etiquetteCoupee };

void figureIllisible(TdonneesCommunes& d, const FigureIllisible& faute) {
    placerFigureEnonceCarree(d);
    if (!d.zoneFigure) {
        return;
    }
    TzoneAffichage& z = *d.zoneFigure;
    switch (faute) {
    case FigureIllisible::etiquetteSurTrait:
        point(z, "A", "A", -3, 0, -1.2, -0.5, couleurs::noir, 4);
        point(z, "B", "B", 3, 0, 0.3, -0.5, couleurs::noir, 4);
        segment(z, "A", "B", couleurs::noir, 1, 1);
        // L'étiquette de C descend de son point jusque sur [AB].
        point(z, "C", "C", 0, 0.2, 0.3, 0, couleurs::noir, 4);
        break;
    case FigureIllisible::rectangleEffondre:
        // A, B, C, D tirés sur une même abscisse : ABCD n'est qu'un segment.
        point(z, "A", "A", 0, -2, 0.8, -0.5, couleurs::noir, 4);
        point(z, "B", "B", 0, -1, 0.8, -0.5, couleurs::noir, 4);
        point(z, "C", "C", 0, 1, 0.8, -0.5, couleurs::noir, 4);
        point(z, "D", "D", 0, 2, 0.8, -0.5, couleurs::noir, 4);
        polygone(z, "ABCD", "A B C D", couleurs::noir);
        break;
    case FigureIllisible::etiquetteCoupee:
        point(z, "M", "M", 0, 0, 0.3, -0.5, couleurs::noir, 4);
        // Le bord droit de la figure coupe l'étiquette de N.
        point(z, "N", "N", xReel(z, z.largeur - 4), 0, 0.3, -0.5, couleurs::noir, 4);
        break;
    }
}

constexpr LigneTexte consigneFigureIllisible[] = {{.texte = "Quelle est la longueur AB\u00A0?"}};
template <FigureIllisible faute>
constexpr QuestionSaisie questionFigureIllisible[] = {
    {.champs = {nombreAttendu(6)},
     .solution = {{.texte = "AB = 6"}},
     .figure = &figureDeLaQuestion<faute, &figureIllisible>}};

constexpr Texercice lignesEssai[] = {
    {.index = indiceEtiquetteSurTrait,
     .titre = "Étiquette sur un trait",
     .consigne = consigneFigureIllisible,
     .questions = questionFigureIllisible<FigureIllisible::etiquetteSurTrait>},
    {.index = indiceRectangleEffondre,
     .titre = "Rectangle effondré",
     .consigne = consigneFigureIllisible,
     .questions = questionFigureIllisible<FigureIllisible::rectangleEffondre>},
    {.index = indiceEtiquetteCoupee,
     .titre = "Étiquette coupée",
     .consigne = consigneFigureIllisible,
     .questions = questionFigureIllisible<FigureIllisible::etiquetteCoupee>},
    {.index = indiceSousChamp, .titre = "Ligne sous le champ", .questions = questionSousChamp},
    {.index = indiceSousBoutonAide,
     .titre = "Ligne sous le bouton d'aide",
     .questions = questionSousBoutonAide,
     .aideSaisie = true},
    {.index = indiceJuste,
     .titre = "Cases justes",
     .cadre = {2.3, 40},
     .consigne = consigneCases,
     .questionsCases = casesJustes,
     .grille = {.lignes = 1, .colonnes = 3, .hauteur = 40}},
    {.index = indiceVoisine,
     .titre = "Étiquette dans la case voisine",
     .consigne = consigneCases,
     .questionsCases = casesVoisine,
     .grille = {.lignes = 1, .colonnes = 3}},
    {.index = indiceFraction,
     .titre = "Case trop basse pour sa fraction",
     .consigne = consigneCases,
     .questionsCases = casesJustes,
     .grille = {.lignes = 1, .colonnes = 3, .hauteur = 20}},
    {.index = indiceEnonceSurCases,
     .titre = "Énoncé sur les cases",
     .consigne = enonceBas,
     .questionsCases = casesJustes,
     .grille = {.lignes = 1, .colonnes = 3, .hauteur = 40}},
    {.index = indiceCadreSurCases,
     .titre = "Cadre sur les cases",
     .cadre = {13, 40},
     .consigne = consigneCases,
     .questionsCases = casesJustes,
     .grille = {.lignes = 1, .colonnes = 3, .hauteur = 40}},
    {.index = indiceCasesSuperposees,
     .titre = "Cases l'une sur l'autre",
     .consigne = consigneCases,
     .questionsCases = casesJustes,
     .grille = {.lignes = 1, .colonnes = 3, .hauteur = 40},
     .poserEnonce = &superposerCases},
};

// Les lignes d'essai seules, sans les unités du catalogue : leurs indices sont des feuilles
// de l'arbre que les unités écrivent aussi.
void inscrireAvecEssais() {
    brancherRegistreVide();
    inscrireExercices(lignesEssai);
    inscrireExercices(uniteSansMesure);
}

class AutoVerification : public testing::Test {
protected:
    void SetUp() override { choisirInscriptionBanc(&inscrireAvecEssais); }
    void TearDown() override {
        choisirInscriptionBanc(nullptr);
        effacerExercices();
    }
};

// Les manquements du premier cas en échec de l'exercice.
json manquements(const json& rapport) {
    if (rapport.is_null() || rapport["detail_echecs"].empty()) {
        return json::array();
    }
    return rapport["detail_echecs"][0].value("disposition", json::array());
}

bool aLaRegle(const json& liste, const std::string& objet, const std::string& regle) {
    for (const json& m : liste) {
        if (m["objet"] == objet && m["regle"] == regle) {
            return true;
        }
    }
    return false;
}

// Les feuilles sans ligne sont nommées, celles qui ont la leur non, selon que le chapitre est
// écrit, partiellement écrit ou seulement demandé ; le registre est celui que le parcours fait
// inscrire (ici les seules lignes d'essai).
TEST_F(AutoVerification, FeuillesSansLigneNommees) {
    inscrireRegistreBanc();
    const auto cite = [](std::span<const int> chapitres) {
        return std::ranges::find(chapitres, 14) != chapitres.end();
    };
    constexpr int feuilles[] = {553, 554, indiceJuste, indiceVoisine, 557};
    const std::vector<int> manquantes{553, 554, 557};
    EXPECT_EQ(feuillesSansLigne(feuilles, true),
              cite(chapitresPartiels()) ? std::vector<int>{} : manquantes);
    EXPECT_EQ(feuillesSansLigne(feuilles, false),
              cite(chapitresEcrits()) ? manquantes : std::vector<int>{});
}

TEST_F(AutoVerification, CasesJustesPassent) {
    BilanParcours bilan;
    const json rapport = verifierExercice(indiceJuste, 2, bilan);
    ASSERT_FALSE(rapport.is_null());
    EXPECT_EQ(bilan.echecs, 0) << rapport.dump(1);
    EXPECT_EQ(bilan.reussis, 2);
}

// L'unité écrite sans numéro de ligne ni mesure passe l'auto-vérification : lignes placées
// l'une sous l'autre (la fraction comprise), cadre et cases à la mesure de leurs textes.
TEST_F(AutoVerification, UniteSansMesurePasse) {
    for (const Texercice& e : uniteSansMesure) {
        BilanParcours bilan;
        const json rapport = verifierExercice(e.index, 2, bilan);
        ASSERT_FALSE(rapport.is_null()) << e.index;
        EXPECT_EQ(bilan.echecs, 0) << rapport.dump(1);
        EXPECT_GT(bilan.reussis, 0) << e.index;
    }
}

// Les lignes sans numéro : la première à la ligne 2 de l'énoncé (2,5 de la solution), une
// ligne simple sous une ligne simple à une ligne d'écart, plus autour d'une fraction ; un
// numéro donné reste tel quel.
TEST_F(AutoVerification, LignesSansNumeroSousLaPrecedente) {
    EnvironnementBanc environnement;
    TdonneesCommunes& d = environnement.d;
    constexpr LigneTexte lignes[] = {{.texte = "Première"},   {.texte = "Deuxième"},
                                     {.texte = "A = $F1;2;"}, {.texte = "Après la fraction"},
                                     {9, "À la ligne 9"},     {.texte = "Suivante"}};
    ecrireLignesEnonce(d, lignes);
    ecrireLignesSolution(d, lignes);
    std::vector<double> enonce;
    std::vector<double> solution;
    for (const auto& [zone, hauts, demiLigne] :
         {std::tuple{d.zoneEnonce.get(), &enonce, 0.5},
          std::tuple{d.zoneSolution.get(), &solution, 0.0}}) {
        for (int i = 1; i <= zone->nombreObjets(); ++i) {
            if (const auto* t = dynamic_cast<const Ttexte*>(zone->objet(i))) {
                hauts->push_back(t->y / 18 + demiLigne);
            }
        }
    }
    for (const auto& [hauts, premiere] : {std::pair{&enonce, 2.0}, std::pair{&solution, 2.5}}) {
        ASSERT_EQ(hauts->size(), 6u);
        const std::vector<double>& l = *hauts;
        EXPECT_DOUBLE_EQ(l[0], premiere);
        EXPECT_DOUBLE_EQ(l[1], premiere + 1);
        EXPECT_GT(l[2], l[1] + 1) << "la fraction déborde au-dessus de sa ligne";
        EXPECT_GT(l[3], l[2] + 1) << "et au-dessous";
        EXPECT_LT(l[3], l[1] + 4);
        EXPECT_DOUBLE_EQ(l[4], 9);
        EXPECT_DOUBLE_EQ(l[5], 10);
    }
}

// Deux lignes de fractions de chiffres l'une sous l'autre : le dénominateur de la première et
// le numérateur de la seconde débordent tous deux, leurs encres ne se touchent pas pour
// autant (un pixel blanc au moins), dans l'énoncé comme dans la solution.
TEST_F(AutoVerification, FractionsEmpileesSansContact) {
    EnvironnementBanc environnement;
    TdonneesCommunes& d = environnement.d;
    constexpr LigneTexte lignes[] = {{.texte = "a. B = $FV;h; = $F86 697;57; = 1 521"},
                                     {.texte = "b. R² = $FB;$~p; = $F1 521;$~p;"},
                                     {.texte = "R = $4$F1 521;$~p;$4 $= 22"}};
    ecrireLignesEnonce(d, lignes);
    ecrireLignesSolution(d, lignes);
    for (TzoneAffichage* zone : {d.zoneEnonce.get(), d.zoneSolution.get()}) {
        std::vector<QRect> encres;
        for (int i = 1; i <= zone->nombreObjets(); ++i) {
            if (dynamic_cast<const Ttexte*>(zone->objet(i)) != nullptr) {
                encres.push_back(emprisePeinte(*zone, i));
            }
        }
        ASSERT_EQ(encres.size(), 3u);
        for (std::size_t k = 1; k < encres.size(); ++k) {
            EXPECT_GE(encres[k].top(), encres[k - 1].bottom() + 2) << "ligne " << k;
        }
    }
}

// Chaque faute plantée, la règle qu'elle enfreint et l'objet qui l'enfreint.
struct Faute {
    int index;
    const char* objet;
    const char* regle;
};

class FautesPlantees : public AutoVerification, public testing::WithParamInterface<Faute> {};

// Joue la première question de l'exercice de la faute plantée : un seul cas échoue, un
// manquement a la règle attendue, et chacun nomme l'exercice, la question et deux rectangles.
// Rend les manquements (vide si la règle attendue manque).
json manquementsDeLaFaute(const Faute& f) {
    BilanParcours bilan;
    const json rapport = verifierExercice(f.index, 1, bilan);
    EXPECT_EQ(bilan.echecs, 1);
    const json liste = manquements(rapport);
    if (!aLaRegle(liste, f.objet, f.regle)) {
        ADD_FAILURE() << "règle « " << f.regle << " » absente pour " << f.objet << "\n"
                      << rapport.dump(1);
        return json::array();
    }
    for (const json& m : liste) {
        EXPECT_EQ(m["exercice"], f.index);
        EXPECT_EQ(m["question"], 1);
        EXPECT_EQ(m["rectangle"].size(), 4u);
        EXPECT_EQ(m["contre"].size(), 4u);
    }
    return liste;
}

TEST_P(FautesPlantees, NommeeAvecSaPlace) {
    for (const json& m : manquementsDeLaFaute(GetParam())) {
        EXPECT_EQ(m["moment"], "enonce");
        EXPECT_TRUE(m["place"].contains("ligne") && m["place"].contains("colonne"));
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, FautesPlantees,
                         testing::Values(Faute{indiceVoisine, "case 2", "sort de sa case"},
                                         Faute{indiceVoisine, "case 2", "dans la case 1"},
                                         Faute{indiceFraction, "case 1", "plus haute que sa case"},
                                         Faute{indiceEnonceSurCases, "texte2", "sur la case 1"},
                                         Faute{indiceCasesSuperposees, "case 1", "sur la case 2"},
                                         Faute{indiceCadreSurCases, "cadreSt1", "sur la case 1"}));

INSTANTIATE_TEST_SUITE_P(Champs, FautesPlantees,
                         testing::Values(Faute{indiceSousChamp, "texte2", "sur champ 1"},
                                         Faute{indiceSousBoutonAide, "texte2", "sur champ 1"},
                                         Faute{indiceSousBoutonAide, "texte2", "sur bouton ?"}));

// Une figure illisible fait échouer chaque cas de sa question, à l'énoncé comme après la
// réponse : le manquement nomme l'exercice, la question, l'objet et les deux rectangles.
class FiguresIllisibles : public AutoVerification, public testing::WithParamInterface<Faute> {};

TEST_P(FiguresIllisibles, NommeeAvecSesRectangles) {
    for (const json& m : manquementsDeLaFaute(GetParam())) {
        EXPECT_EQ(m["zone"], "figure");
    }
}

INSTANTIATE_TEST_SUITE_P(Figures, FiguresIllisibles,
                         testing::Values(Faute{indiceEtiquetteSurTrait, "C", "traversée par [AB]"},
                                         Faute{indiceRectangleEffondre, "ABCD",
                                               "polygone aplati à l'écran"},
                                         Faute{indiceEtiquetteCoupee, "N", "hors de la zone"}));

// Un manquement de lisibilité de la liste des connus est compté à part et ne fait plus
// échouer le cas ; un autre objet de la même question reste une faute.
TEST_F(AutoVerification, LisibiliteConnueCompteeAPart) {
    ListeLisibiliteConnue connus;
    connus.ajouter("exercice", indiceEtiquetteSurTrait, 1, "C");
    BilanParcours bilan;
    const json rapport = verifierExercice(indiceEtiquetteSurTrait, 2, bilan, &connus);
    EXPECT_EQ(bilan.echecs, 0) << rapport.dump(1);
    EXPECT_EQ(bilan.reussis, 2);
    EXPECT_GE(bilan.lisibiliteConnus, 2);

    ListeLisibiliteConnue autre;
    autre.ajouter("exercice", indiceEtiquetteSurTrait, 1, "A");
    autre.ajouter("exercice", indiceEtiquetteSurTrait, 2, "C");
    BilanParcours echoue;
    verifierExercice(indiceEtiquetteSurTrait, 1, echoue, &autre);
    EXPECT_EQ(echoue.echecs, 1);
    EXPECT_EQ(echoue.lisibiliteConnus, 0);
}

// La liste se lit ligne par ligne, commentaires et suite de ligne ignorés ; une ligne mal
// formée nomme le fichier et la ligne.
TEST(ListeLisibilite, LueEtRefuseeNommee) {
    const std::filesystem::path dossier = std::filesystem::temp_directory_path();
    const std::string bonne = (dossier / "lisibilite-essai-bonne.txt").string();
    const std::string mauvaise = (dossier / "lisibilite-essai-mauvaise.txt").string();
    {
        std::ofstream f(bonne);
        f << "# commentaire\n\nexercice 456 2 A traversée par sAB (graines 1 à 20)\n"
             "page 1044 txt1 coupée\nimagiciel 1503 M sur la marque de N\n";
        std::ofstream g(mauvaise);
        g << "exercice 456 A\n";
    }
    const ListeLisibiliteConnue liste = ListeLisibiliteConnue::lire(bonne);
    EXPECT_TRUE(liste.connu("exercice", 456, 2, "A"));
    EXPECT_FALSE(liste.connu("exercice", 456, 1, "A"));
    EXPECT_TRUE(liste.connu("page", 1044, 0, "txt1"));
    EXPECT_TRUE(liste.connu("imagiciel", 1503, 0, "M"));
    EXPECT_TRUE(ListeLisibiliteConnue::lire((dossier / "absente-lisibilite.txt").string()).vide());
    try {
        ListeLisibiliteConnue::lire(mauvaise);
        ADD_FAILURE() << "ligne mal formée acceptée";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find(mauvaise + " ligne 1"), std::string::npos) << e.what();
    }
}

// La ligne écrite trop bas est placée en unités de l'auteur : ligne 13,2 et colonne 2, celle
// des lignes d'énoncé.
TEST_F(AutoVerification, PlaceEnLignesEtColonnes) {
    BilanParcours bilan;
    const json liste = manquements(verifierExercice(indiceEnonceSurCases, 1, bilan));
    ASSERT_FALSE(liste.empty());
    const json& m = liste[0];
    EXPECT_EQ(m["texte"], "Une ligne écrite trop bas, sur les cases.");
    EXPECT_DOUBLE_EQ(m["place"]["ligne"].get<double>(), 13.2) << m.dump();
    EXPECT_DOUBLE_EQ(m["place"]["colonne"].get<double>(), 2) << m.dump();
}

// Une série fixe montre le même manquement à chaque graine : il n'est écrit qu'une fois, les
// graines suivantes renvoient à la première.
TEST_F(AutoVerification, ManquementNonRepeteParGraine) {
    BilanParcours bilan;
    const json rapport = verifierExercice(indiceFraction, 3, bilan);
    ASSERT_EQ(rapport["detail_echecs"].size(), 3u) << rapport.dump(1);
    EXPECT_FALSE(rapport["detail_echecs"][0]["disposition"].empty());
    for (int g = 1; g < 3; ++g) {
        const json& cas = rapport["detail_echecs"][static_cast<std::size_t>(g)];
        EXPECT_FALSE(cas.contains("disposition")) << cas.dump();
        EXPECT_EQ(cas["disposition_comme_graine"], 1);
    }
}

// ---- Le parcours joue chaque ligne inscrite et nomme celles qu'il ne peut pas jouer ----

// Une ligne d'essai qu'aucune feuille n'atteint, une ligne d'essai qui ne pose rien, une
// feuille dont la ligne ne pose rien, et deux lignes que le registre refuse.
constexpr Texercice lignesParcours[] = {
    {.index = premierIndiceEssai,
     .titre = "Essai hors de l'arbre",
     .consigne = consigneDeuxLignes,
     .questions = questionsDeuxLignes},
    {.index = premierIndiceEssai + 1, .titre = "Essai sans énoncé"},
    {.index = 570, .titre = "Feuille sans énoncé"},
    {.index = 2001, .titre = "Indice inconnu"},
    {.index = 570, .titre = "Feuille en double"},
};

void inscrireLignesParcours() {
    brancherRegistreVide();
    inscrireExercices(lignesParcours);
}

// Sortie JSON et code de sortie de « parcours --chapitre 14 », le registre ne tenant que les
// lignes ci-dessus.
TEST(ParcoursLignes, ChaqueLigneJoueeOuNommee) {
    choisirInscriptionBanc(&inscrireLignesParcours);
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    const int sortie = commandeParcours({"--chapitre", "14", "--graines", "1"});
    const std::string texte = testing::internal::GetCapturedStdout();
    const std::string erreurs = testing::internal::GetCapturedStderr();
    choisirInscriptionBanc(nullptr);
    effacerExercices();

    EXPECT_EQ(sortie, 1);
    const json rapport = json::parse(texte.substr(0, texte.find('\n')));
    EXPECT_EQ(rapport["hors_arbre"], json({9000, 9001}));
    EXPECT_EQ(rapport["non_posees"], json({570, 9001}));
    ASSERT_EQ(rapport["lignes_refusees"].size(), 2u);
    EXPECT_EQ(rapport["lignes_refusees"][0]["index"], 2001);
    EXPECT_EQ(rapport["lignes_refusees"][1]["message"],
              "indice 570 inscrit deux fois : « Feuille sans énoncé » puis « Feuille en double »");
    // La ligne hors de l'arbre est jouée quand même : ses deux questions passent.
    bool jouee = false;
    for (const json& e : rapport["exercices"]) {
        if (e["index"] == 9000) {
            jouee = true;
            EXPECT_EQ(e["questions"], 2);
            EXPECT_EQ(e["echecs"], 0) << e.dump(1);
        }
    }
    EXPECT_TRUE(jouee);
    for (const char* nomme :
         {"Ligne 9000 « Essai hors de l'arbre » : aucune feuille de l'arbre des exercices",
          "Ligne 570 : rien n'est posé", "indice 2001 inconnu : « Indice inconnu »"}) {
        EXPECT_NE(erreurs.find(nomme), std::string::npos) << nomme << "\n" << erreurs;
    }
}

// ---- Un chapitre brouillon ajouté au bout de l'arbre des exercices ----

// Trois lignes de l'arbre : un chapitre, une section, un exercice ; chacune prend l'indice
// suivant et nomme son parent.
constexpr TnoeudArbre chapitreBrouillon[] = {
    {605, 0, -1, "15. Chapitre brouillon"},
    {606, 1, 605, "Essais"},
    {607, 2, 606, "Équations du brouillon"},
};
constexpr Texercice ligneBrouillon[] = {{.index = 607,
                                         .titre = "Équations du brouillon",
                                         .cadre = cadreMesure,
                                         .consigne = consigneDeuxLignes,
                                         .questions = questionsDeuxLignes}};

// Sa page de cours : sa racine, sa section « Le cours » et la page, au bout de l'arbre des
// cours, après le formulaire ; la page prend l'identifiant 1000 + 158.
constexpr TnoeudArbre coursBrouillon[] = {
    {156, 0, -1, "15. Chapitre brouillon"},
    {157, 1, 156, "Le cours"},
    {158, 2, 157, "Équations du brouillon"},
};

void inscrireBrouillon() {
    brancherRegistreVide();
    inscrireExercices(ligneBrouillon);
}

class ChapitreBrouillon : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(ajouterNoeudsExercices(chapitreBrouillon));
        ASSERT_TRUE(ajouterNoeudsCours(coursBrouillon));
        choisirInscriptionBanc(&inscrireBrouillon);
    }
    void TearDown() override {
        choisirInscriptionBanc(nullptr);
        effacerExercices();
        effacerUnitesChapitre();
        retirerNoeudsExercices();
        retirerNoeudsCours();
    }

    // La première ligne de la sortie d'une sous-commande, lue en JSON, et son code de sortie.
    static std::pair<int, json> lancer(int (*commande)(const std::vector<std::string>&),
                                       const std::vector<std::string>& arguments) {
        testing::internal::CaptureStdout();
        const int sortie = commande(arguments);
        const std::string texte = testing::internal::GetCapturedStdout();
        return {sortie, json::parse(texte.substr(0, texte.find('\n')))};
    }
};

// Le chapitre prend le code qui suit ceux de l'arbre (16, celui du formulaire, sauté) ; aucun
// nœud existant ne change d'indice ni de chapitre.
TEST_F(ChapitreBrouillon, ChapitreLuDansLArbre) {
    const TarbreContenu& arbre = arbreExercices();
    EXPECT_EQ(arbre.nombreNoeuds(), 608);
    EXPECT_EQ(chapitreDExercice(607), 17);
    EXPECT_EQ(chapitreDExercice(605), 17);
    EXPECT_EQ(titreChapitre(17 + decalageTitre), "15. Chapitre brouillon");
    EXPECT_EQ(genreContenu(607), GenreContenu::Exercice);
    EXPECT_TRUE(arbre.aDesEnfants(605));
    EXPECT_FALSE(arbre.aDesEnfants(607));
    for (const auto& [index, code] : {std::pair{0, 2}, {62, 2}, {553, 15}, {604, 15}}) {
        EXPECT_EQ(chapitreDExercice(index), code) << index;
    }
    EXPECT_FALSE(arbre.aDesEnfants(604));
    EXPECT_EQ(arbre.noeuds[604].libelle, "Images de 2004");

    // La page est du même chapitre, lu dans l'arbre des cours ; le formulaire et les pages
    // existantes gardent leur identifiant, leur chapitre et leur nom d'image.
    EXPECT_EQ(chapitreDePage(1158), 17);
    EXPECT_EQ(premierePageChapitre(17), 1158);
    EXPECT_EQ(dernierePageChapitre(17), 1158);
    EXPECT_EQ(dernierePageCours(), 1158);
    EXPECT_EQ(genreContenu(1158), GenreContenu::PageCours);
    EXPECT_EQ(genreContenu(1157), GenreContenu::PageCours);
    EXPECT_EQ(genreContenu(1159), GenreContenu::Aucun);
    ASSERT_NE(entreePage(1158), nullptr);
    EXPECT_EQ(entreePage(1158)->nom, "16S1");
    EXPECT_EQ(entreePage(1158)->titre, "Équations du brouillon");
    EXPECT_EQ(chapitreDePage(1155), codeFormulaire);
    EXPECT_EQ(dernierePageChapitre(codeFormulaire), 1155);
    ASSERT_NE(entreePage(1155), nullptr);
    EXPECT_EQ(entreePage(1155)->nom, "15S16");
    EXPECT_EQ(tablePages().size(), 114u);
}

// Une ligne qui ne prend pas l'indice suivant, dont le parent manque ou dont le niveau ne suit
// pas celui du parent n'ajoute rien, ni elle ni ses voisines.
TEST_F(ChapitreBrouillon, LignesRefusees) {
    const TnoeudArbre fautives[][2] = {
        {{608, 1, 605, "Bonne"}, {700, 2, 608, "Indice sauté"}},
        {{608, 1, 605, "Bonne"}, {609, 2, 650, "Parent absent"}},
        {{608, 1, 605, "Bonne"}, {609, 3, 608, "Niveau faux"}},
        {{608, 1, -1, "Racine de niveau 1"}, {609, 2, 608, "Suivante"}},
    };
    for (const auto& lignes : fautives) {
        EXPECT_FALSE(ajouterNoeudsExercices(lignes)) << lignes[1].libelle;
        EXPECT_EQ(arbreExercices().nombreNoeuds(), 608) << lignes[1].libelle;
    }
    retirerNoeudsExercices();
    EXPECT_EQ(arbreExercices().nombreNoeuds(), 605);
    EXPECT_EQ(titreChapitre(17 + decalageTitre), "???");

    // Les pages de cours suivent les mêmes règles, et s'arrêtent sous les imagiciels (1500).
    EXPECT_FALSE(ajouterNoeudsCours(std::array<TnoeudArbre, 1>{{{160, 1, 156, "Indice sauté"}}}));
    EXPECT_FALSE(ajouterNoeudsCours(std::array<TnoeudArbre, 1>{{{159, 3, 157, "Niveau faux"}}}));
    std::vector<TnoeudArbre> jusquAuxImagiciels;
    for (int index = 159; index <= 500; ++index) {
        jusquAuxImagiciels.push_back({index, 1, 156, "Page"});
    }
    EXPECT_FALSE(ajouterNoeudsCours(jusquAuxImagiciels));
    jusquAuxImagiciels.pop_back();
    EXPECT_TRUE(ajouterNoeudsCours(jusquAuxImagiciels));
    EXPECT_EQ(dernierePageCours(), 1499);
    retirerNoeudsCours();
    EXPECT_EQ(arbreCours().nombreNoeuds(), 156);
    EXPECT_EQ(dernierePageCours(), 1155);
    EXPECT_EQ(genreContenu(1156), GenreContenu::Aucun);
    EXPECT_EQ(entreePage(1158), nullptr);
    EXPECT_EQ(tablePages().size(), 113u);
}

// Le parcours du chapitre 15 joue l'exercice du brouillon ; l'outil de banc le pose ; une
// feuille le prend, et son corrigé est exact.
TEST_F(ChapitreBrouillon, JoueParcouruEtImprime) {
    const auto [sortieParcours, parcours] =
        lancer(&commandeParcours, {"--chapitre", "15", "--graines", "2"});
    EXPECT_EQ(sortieParcours, 0) << parcours.dump(1);
    ASSERT_EQ(parcours["exercices"].size(), 1u) << parcours.dump(1);
    EXPECT_EQ(parcours["exercices"][0]["index"], 607);
    EXPECT_EQ(parcours["exercices"][0]["cas"], 4);
    EXPECT_EQ(parcours["hors_arbre"], json::array());

    const auto [sortieExercice, exercice] = lancer(&commandeExercice, {"607", "--question", "2"});
    EXPECT_EQ(sortieExercice, 0);
    EXPECT_EQ(exercice["titre"], "Équations du brouillon");
    EXPECT_EQ(exercice["nombre_questions"], 2);
    EXPECT_EQ(exercice["champs"].size(), 1u);

    const std::string pdf =
        (std::filesystem::temp_directory_path() / "calvane-brouillon.pdf").string();
    // La feuille le prend par son indice et par son chapitre, le quinzième.
    for (const std::vector<std::string>& choix :
         {std::vector<std::string>{"--exercice", "607"}, {"--chapitre", "15"}}) {
        std::vector<std::string> arguments = choix;
        arguments.insert(arguments.end(), {"--questions", "2", "--pdf", pdf});
        const auto [sortieFeuille, feuille] = lancer(&commandeFeuille, arguments);
        EXPECT_EQ(sortieFeuille, 0) << choix[0] << feuille.dump(1);
        EXPECT_EQ(feuille["exercices_offerts"], 1) << choix[0];
        ASSERT_FALSE(feuille["questions"].empty()) << choix[0] << feuille.dump(1);
        for (const json& q : feuille["questions"]) {
            EXPECT_EQ(q["index"], 607);
            EXPECT_EQ(q["exacte"], true);
        }
    }
    std::filesystem::remove(pdf);
}

// « calvane-banc page » montre la page du brouillon : son titre, le titre de son chapitre,
// ni précédente ni suivante dans le chapitre ; son image, qu'aucune source ne dessine ici, est
// nommée manquante. Au-delà de la dernière page de l'arbre, l'identifiant est refusé.
TEST_F(ChapitreBrouillon, PageMontree) {
    const std::filesystem::path dossier =
        std::filesystem::temp_directory_path() / "calvane-brouillon-pages";
    std::filesystem::create_directories(dossier);
    const std::string png = (dossier / "page.png").string();
    const auto [sortie, page] =
        lancer(&commandePage, {"1158", "--png", png, "--dossier", dossier.string()});
    EXPECT_EQ(sortie, 0);
    EXPECT_EQ(page["page"], 1158);
    EXPECT_EQ(page["titre"], "Équations du brouillon");
    EXPECT_EQ(page["chapitre"], "15. Chapitre brouillon");
    EXPECT_EQ(page["savoir_faire"], false);
    EXPECT_EQ(page["image"], false);
    EXPECT_EQ(page["precedent"], false);
    EXPECT_EQ(page["suivant"], false);
    EXPECT_TRUE(std::filesystem::exists(png));
    std::filesystem::remove_all(dossier);

    for (const char* refuse : {"1157", "1159"}) {
        EXPECT_THROW(commandePage({refuse, "--png", png}), ErreurArguments) << refuse;
    }
}

// Une page ajoutée au bout de l'arbre des cours sous la section « Le cours » du chapitre 2 : elle
// est de ce chapitre, nommée à la suite de ses sœurs, et en devient la dernière page ; aucune
// autre page ne change de nom ni de chapitre. Les boutons voisins l'atteignent depuis la
// dernière page du chapitre et y reviennent.
TEST_F(ChapitreBrouillon, PageAjouteeAUnChapitreExistant) {
    std::vector<std::tuple<int, std::string, int>> avant;
    for (const TentreePage& e : tablePages()) {
        avant.emplace_back(e.identifiant, e.nom, chapitreDePage(e.identifiant));
    }
    constexpr TnoeudArbre pageDuChapitre2[] = {{159, 2, 10, "Une page de plus"}};
    ASSERT_TRUE(ajouterNoeudsCours(pageDuChapitre2));
    EXPECT_EQ(chapitreDePage(1159), 3);
    EXPECT_EQ(premierePageChapitre(3), 1011);
    EXPECT_EQ(dernierePageChapitre(3), 1159);
    ASSERT_NE(entreePage(1159), nullptr);
    EXPECT_EQ(entreePage(1159)->nom, "02S5");
    for (const auto& [id, nom, chapitre] : avant) {
        ASSERT_NE(entreePage(id), nullptr) << id;
        EXPECT_EQ(entreePage(id)->nom, nom) << id;
        EXPECT_EQ(chapitreDePage(id), chapitre) << id;
    }

    TsansFenetre environnement;
    TdonneesCommunes& d = environnement.d;
    afficherPageCours(d, 1019);
    EXPECT_TRUE(d.BoutonCoursSuivant->actif);
    BoutonCoursSuivantClick(d);
    EXPECT_EQ(d.pageCours, 1159);
    EXPECT_EQ(d.chapitreCours, 3);
    EXPECT_TRUE(d.BoutonCoursPrecedent->actif);
    EXPECT_FALSE(d.BoutonCoursSuivant->actif);
    BoutonCoursPrecedentClick(d);
    EXPECT_EQ(d.pageCours, 1019);
}

// ---- La recette « Un nouvel exercice » de docs/architecture/recettes.md, telle quelle ----

constexpr TnoeudArbre feuilleRecette[] = {
    {605, 2, 602, "Deux équations"},
};
constexpr LigneTexte consigneEquations[] = {
    {.texte = "Résoudre l'équation suivante, puis donner la solution"},
    {.texte = "sous la forme d'un nombre entier ou d'une fraction\u00A0:"}};
constexpr QuestionSaisie equations[] = {
    {.enonce = {{.texte = "3 x + 4 = 19"}},
     .champs = {nombreAttendu(5)},
     .solution = {{.texte = "3 x = 15"}, {.texte = "x = 5"}}},
    {.enonce = {{.texte = "$F2;3; x = 4"}},
     .champs = {nombreAttendu(6)},
     .solution = {{.texte = "x = 4 × $F3;2;"}, {.texte = "x = 6"}}},
};
constexpr Texercice ligneRecette[] = {{.index = 605,
                                       .titre = "Deux équations",
                                       .cadre = cadreMesure,
                                       .consigne = consigneEquations,
                                       .questions = equations}};

void inscrireRecette() {
    brancherRegistreVide();
    inscrireExercices(ligneRecette);
}

// La feuille ajoutée au bout de l'arbre est du chapitre 14, après les autres feuilles ; sa
// ligne passe le parcours à chaque graine.
TEST(NouvelleFeuille, RecetteJouee) {
    ASSERT_TRUE(ajouterNoeudsExercices(feuilleRecette));
    choisirInscriptionBanc(&inscrireRecette);
    inscrireRegistreBanc();
    EXPECT_TRUE(lignesRefusees().empty());
    EXPECT_EQ(chapitreDExercice(605), 15);
    EXPECT_EQ(feuillesDuChapitre(14).back(), 605);
    EXPECT_TRUE(arbreExercices().aDesEnfants(602));
    BilanParcours bilan;
    const json rapport = verifierExercice(605, 3, bilan);
    choisirInscriptionBanc(nullptr);
    effacerExercices();
    effacerUnitesChapitre();
    retirerNoeudsExercices();
    ASSERT_FALSE(rapport.is_null());
    EXPECT_EQ(rapport["titre"], "Deux équations");
    EXPECT_EQ(bilan.echecs, 0) << rapport.dump(1);
    EXPECT_EQ(bilan.reussis, 6);
}

} // namespace
