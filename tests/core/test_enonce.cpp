/*
 * Tests, on the SoumissionEssai fixture used here as Enonce, how a statement and its solution are
 * put on screen: message and solution lines, fraction signs in solutions, answer fields, a
 * clickable grid of boxes, verdict sounds, figure placement and the end-of-session report. Each
 * test calls the free functions on the fixture's shared data d, its scripted platform and its
 * controls. It then reads back zone objects, field geometry or the platform's call journal. Text
 * positions divide back to whole grid cells at 8 pixels per column and 18 per line.
 */
#include "core/controles/champsaisie.h"
#include "core/controles/lecteurson.h"
#include "core/exercice/bilan.h"
#include "core/exercice/cases.h"
#include "core/exercice/champsreponse.h"
#include "core/exercice/enonce.h"
#include "core/exercice/placement.h"
#include "core/exercice/soumission.h"
#include "core/exercice/verdicts.h"
#include "display/zones/boitepeinture.h"
#include "display/zones/objetcadre.h"
#include "display/zones/objettexte.h"
#include "display/zones/zoneaffichage.h"
#include "tests/core/soumissionessai.h"

#include <string>
#include <vector>

namespace {

using Appel = TplateformeScriptee::Appel;
using Enonce = SoumissionEssai;

TEST_F(Enonce, MessagesAvecFraction) {
    d.ligneMessage = 2.5;
    ajouterMessage(d, "$5un demi$1");
    ajouterMessage(d, "$5un tiers$1");
    ajouterMessage(d, "suite");
    const std::vector<double> attendues{2.5, 3.7, 4.7};
    const std::vector<double> lignes = lignesSolution();
    ASSERT_EQ(lignes.size(), attendues.size());
    for (std::size_t i = 0; i < lignes.size(); ++i) {
        EXPECT_NEAR(lignes[i], attendues[i], 1e-9) << i;
    }
    EXPECT_NEAR(d.ligneMessage, 5.7, 1e-9);
}

TEST_F(Enonce, LignesDeLEnonceEtDeLaSolution) {
    viderZone(*d.zoneEnonce);
    ajouterLigneEnonce(d, "énoncé", 3);
    const auto* ligne = dynamic_cast<const Ttexte*>(d.zoneEnonce->objets.at(0).get());
    ASSERT_NE(ligne, nullptr);
    EXPECT_DOUBLE_EQ(ligne->x, 16);
    EXPECT_DOUBLE_EQ(ligne->y, 2.5 * 18);
    ajouterLigneSolution(d, "a", 3);
    ajouterTexteSolution(d, "b", 20, 4);
    ajouterLigneSolutionDroite(d, "c", 5);
    std::vector<std::pair<double, double>> positions;
    for (const auto& objet : d.zoneSolution->objets) {
        const auto* t = dynamic_cast<const Ttexte*>(objet.get());
        positions.emplace_back(t->x / 8, t->y / 18);
    }
    EXPECT_EQ(positions, (std::vector<std::pair<double, double>>{{14, 3}, {20, 4}, {58, 5}}));

    ajouterRemarqueHasard(d, 10);
    ajouterRemarqueHasardCourte(d, 12);
    // objet() counts from 1, as the frame added next is read as objet(5) after four objects, so
    // this checks the third object written by the two chance remarks.
    ASSERT_EQ(d.zoneEnonce->nombreObjets(), 4);
    EXPECT_EQ(dynamic_cast<const Ttexte*>(d.zoneEnonce->objet(3))->texte,
              "elles changent à chaque fois qu'on fait l'exercice.");
    encadrerConsigne(d, 3, 50);
    const auto* cadre = dynamic_cast<const Tcadre*>(d.zoneEnonce->objet(5));
    ASSERT_NE(cadre, nullptr);
    // The frame around the instruction is expected to use frame style 6.
    EXPECT_EQ(cadre->styleCadre, 6);
}

TEST_F(Enonce, SolutionsPreparees) {
    d.texte1 = "";
    d.texte2 = "deuxième";
    ecrireSolutionsPreparees(d);
    EXPECT_EQ(textesSolution(), std::vector<std::string>{"deuxième"});
    EXPECT_EQ(lignesSolution(), std::vector<double>{5});
}

// Une solution écrite avec le signe moins en bas de sa fraction l'affiche devant ; l'énoncé,
// lui, est écrit tel quel.
TEST_F(Enonce, SolutionAvecLeSigneDevantLaFraction) {
    viderZone(*d.zoneEnonce);
    ajouterLigneSolution(d, "x = $F9;-2; = -4,5", 3);
    ajouterTexteSolution(d, "x = $F-10;-6;", 20, 4);
    ajouterMessage(d, "2 - $F3;-7;");
    ajouterLigneEnonce(d, "$F9;-2;", 3);
    // Besides the single minus moved in front, two minus signs cancel (-10 over -6 gives 10 over
    // 6), and a subtraction of a fraction with a negative bottom becomes an addition.
    EXPECT_EQ(textesSolution(),
              (std::vector<std::string>{"x = -$F9;2; = -4,5", "x = $F10;6;", "2 + $F3;7;"}));
    EXPECT_EQ(dynamic_cast<const Ttexte*>(d.zoneEnonce->objet(1))->texte, "$F9;-2;");
}

TEST_F(Enonce, ChampsDeReponse) {
    // With no field asked for, all three fields are hidden, but their tops are still set 28 pixels
    // apart: 207, 235 and 263.
    preparerChampsReponse(d, 0);
    for (int k = 1; k <= 3; ++k) {
        EXPECT_FALSE(champReponse(d, k)->visible);
    }
    EXPECT_EQ(d.hautChamp[1], 207);
    EXPECT_EQ(d.hautChamp[2], 235);
    EXPECT_EQ(d.hautChamp[3], 263);

    controles.Edit2.texte = "ancien";
    controles.Edit2.lectureSeule = true;
    // Two fields take the tops 235 and 263, and the width given is applied. The field that was
    // left read-only with old text is emptied and made editable again.
    preparerChampsReponse(d, 2, 200);
    EXPECT_EQ(d.nombreChamps, 2);
    EXPECT_TRUE(controles.Edit1.visible);
    EXPECT_TRUE(controles.Edit2.visible);
    EXPECT_FALSE(controles.Edit3.visible);
    EXPECT_EQ(controles.Edit1.haut, 235);
    EXPECT_EQ(controles.Edit2.haut, 263);
    EXPECT_EQ(controles.Edit2.gauche, 221);
    EXPECT_EQ(controles.Edit2.largeur, 200);
    EXPECT_EQ(controles.Edit2.longueurMax, 78);
    EXPECT_TRUE(controles.Edit2.texte.empty());
    EXPECT_FALSE(controles.Edit2.lectureSeule);

    preparerChampsReponse(d, 1);
    // A single field does not reuse a slot of the two-field layout: its top is 251.
    EXPECT_EQ(d.hautChamp[1], 251);
    preparerChampsReponse(d, 7);
    // A count above three is clamped to three.
    EXPECT_EQ(d.nombreChamps, 3) << "ramené à 3";
}

TEST_F(Enonce, EtiquettesALaHauteurDesChamps) {
    viderZone(*d.zoneEnonce);
    d.zoneEnonce->marge = 10;
    // With a margin of 10, label b is placed at x 220, 27 pixels above field 2's top of 263. The
    // help button frame sits 13 pixels above field 1's top of 235.
    preparerChampsReponse(d, 2);
    etiquetterReponsesAB(d);
    placerBoutonAideSaisie(d);
    ASSERT_EQ(d.zoneEnonce->nombreObjets(), 3);
    const auto* b = dynamic_cast<const Ttexte*>(d.zoneEnonce->objet(2));
    EXPECT_EQ(b->texte, "Réponse b :");
    EXPECT_DOUBLE_EQ(b->x, 300 - 80);
    EXPECT_DOUBLE_EQ(b->y, 263 - 27);
    const auto* aide = dynamic_cast<const Tcadre*>(d.zoneEnonce->objet(3));
    ASSERT_NE(aide, nullptr);
    EXPECT_EQ(aide->cible, 1997);
    EXPECT_DOUBLE_EQ(aide->y, 235 - 13);
}

TEST_F(Enonce, GrilleDeCases) {
    viderZone(*d.zoneEnonce);
    d.espacementCases = 5;
    // Two rows of three over a width of 600 with spacing 5: each box is (600 - 20) / 3 wide and
    // the first starts at x 30. The row bottoms, 220 and 255, are 35 apart, which is one box
    // height of 30 plus the spacing. Box 7 stays inactive.
    disposerCases(d, 2, 3, 600, 30);
    const double largeur = (600.0 - 20) / 3;
    for (int n = 1; n <= 6; ++n) {
        EXPECT_TRUE(d.cases[n].active);
        EXPECT_DOUBLE_EQ(d.cases[n].xDroite - d.cases[n].xGauche, largeur);
        EXPECT_DOUBLE_EQ(d.cases[n].yBas, n <= 3 ? 220 : 255) << n;
        EXPECT_DOUBLE_EQ(d.cases[n].yHaut, d.cases[n].yBas - 30);
    }
    EXPECT_DOUBLE_EQ(d.cases[1].xGauche, 30);
    EXPECT_DOUBLE_EQ(d.cases[2].xGauche, 30 + 5 + largeur);
    EXPECT_FALSE(d.cases[7].active);

    // Les bords ne sont pas dans la case ; la plus petite case contenant le point gagne.
    d.sourisX = 30;
    d.sourisY = 240;
    // Box 4 spans x 30 to the width's end and y 225 to 255, so x 30 lies on its left edge and hits
    // nothing, x 31 is inside, and y 255 lies on its bottom edge.
    EXPECT_EQ(caseSousSouris(d), 0);
    d.sourisX = 31;
    EXPECT_EQ(caseSousSouris(d), 4);
    d.sourisY = 255;
    EXPECT_EQ(caseSousSouris(d), 0);
}

TEST_F(Enonce, PasPlusDeTrenteCases) {
    // A 6 by 6 request activates only 30 boxes. Labelling box 31, passing 0 as the second
    // argument, or marking box 40 as correct all leave the boxes untouched.
    disposerCases(d, 6, 6, 600, 10);
    int actives = 0;
    for (const TcaseChoix& c : d.cases) {
        actives += c.active ? 1 : 0;
    }
    EXPECT_EQ(actives, 30);
    etiquetterCase(d, 31, 1, "hors", 1);
    etiquetterCase(d, 1, 0, "hors", 1);
    ajouterCaseJuste(d, 40, "hors", 1);
    EXPECT_EQ(d.cases[1].etiquette, 0);
    EXPECT_TRUE(d.casesJustes.none());
    disposerCases(d, 0, 3, 600, 10);
    // Zero rows deactivates every box, even those left over from the 6 by 6 grid.
    EXPECT_FALSE(d.cases[1].active);
    ajouterCase(d, 2, std::string(200, 'x'), 3);
    // A label text of 200 characters is cut to 120.
    EXPECT_EQ(d.etiquettes[2].texte.texte().size(), 120u);
}

TEST_F(Enonce, SonEtBips) {
    plateforme.sonsPresents = false;
    plateforme.fichiersPresents = {"/prog/erreur.wav"};
    // Although sonsPresents is false, verdictFaux still plays the existing erreur.wav, while a
    // missing file sets no player file and makes no platform call.
    jouerSon(d, "absent");
    EXPECT_TRUE(controles.MediaPlayerErreur.fichier.empty());
    EXPECT_EQ(plateforme.nombre(Appel::JouerSon), 0);
    verdictFaux(d);
    EXPECT_EQ(controles.MediaPlayerErreur.fichier, "/prog/erreur.wav");
    ASSERT_EQ(plateforme.nombre(Appel::JouerSon), 1);
    verdictExact(d);
    verdictIncorrect(d);
    EXPECT_EQ(plateforme.journal[plateforme.journal.size() - 2].detail, "main");
    EXPECT_EQ(plateforme.journal.back().detail, "question");
    EXPECT_EQ(d.zoneSolution->nombreObjets(), 3) << "une image par verdict";
    jouerSon(d, std::string(300, 'n'));
    // A long sound name is cut to 120 characters before the program folder and the .wav extension
    // are added.
    EXPECT_EQ(plateforme.journal.back().detail, "/prog/" + std::string(120, 'n') + ".wav");
}

TEST_F(Enonce, ValeursAttenduesDUnDiagramme) {
    // Values are split on backslashes, use a decimal comma and ignore spaces. 7,6 rounds to 8, a
    // non-number gives 0, and -2,5 gives -3, so halves round away from zero. The table fills from
    // index 1.
    lireValeursAttendues(d, "12\\7,6\\ 3 \\x\\-2,5");
    const auto& e = d.zoneFigure->entiers;
    EXPECT_EQ(e[1], 12);
    EXPECT_EQ(e[2], 8);
    EXPECT_EQ(e[3], 3);
    EXPECT_EQ(e[4], 0);
    EXPECT_EQ(e[5], -3);
    std::string longue;
    for (int i = 0; i < 40; ++i) {
        longue += "1\\";
    }
    lireValeursAttendues(d, longue);
    // Forty values do not overflow the table: index 12 still holds 1.
    EXPECT_EQ(e[12], 1) << "table remplie sans déborder";
}

TEST_F(Enonce, ChampVidePermisJugeSansCorrecteur) {
    d.reponseVidePermise[2] = true;
    const struct {
        const char* attendu;
        const char* donne;
        Tverdict verdict;
    } cas[] = {{"", "", Tverdict::exact}, {"", "4", Tverdict::faux}, {"4", "", Tverdict::faux}};
    for (const auto& c : cas) {
        d.reponseAttendue[2] = c.attendu;
        d.reponseDonnee[2] = c.donne;
        EXPECT_EQ(jugerChamp(d, 2), c.verdict) << c.attendu << "|" << c.donne;
    }
    EXPECT_EQ(jugerChamp(d, 0), Tverdict::illisible);
    // Field 0 and field 4 are outside 1 to 3 and come back unreadable.
    EXPECT_EQ(jugerChamp(d, 4), Tverdict::illisible);
}

TEST_F(Enonce, PlacementDesFigures) {
    plateforme.rectangles[&controles.ZoneTexteSolution] = {0, 0, 528, 155};
    plateforme.rectangles[&controles.zoneTexteEnonce] = {0, 28, 780, 271};
    ecrire(*d.zoneFigureSolution, "ancien", 1, 1);
    // The solution figure, 200 wide, goes to the right edge of the 528 by 155 text zone with a
    // 5-pixel gap: x = 528 - 200 - 5 = 323, y = 5, height = 155 - 10 = 145.
    placerFigureSolution(d, 200);
    EXPECT_EQ(plateforme.rectangles[&controles.ZoneFigureSolution], (Trectangle{323, 5, 200, 145}));
    EXPECT_TRUE(controles.ZoneFigureSolution.visible);
    EXPECT_EQ(controles.ZoneFigureSolution.largeur, 200);
    EXPECT_EQ(d.zoneFigureSolution->largeur, 200) << "la zone prend la taille de sa boîte";
    EXPECT_EQ(d.zoneFigureSolution->nombreObjets(), 0) << "et elle est vidée";

    placerFigureEnonceCarree(d);
    // The square side is 271 - 10 = 261. The square is right-aligned at 780 - 261 - 5 = 514 and
    // placed 5 below the statement's top of 28.
    EXPECT_EQ(plateforme.rectangles[&controles.zoneFigureEnonce], (Trectangle{514, 33, 261, 261}));
    placerFigureEnonce(d, 300, 200);
    // A 300 by 200 figure keeps the right gap and sits on the bottom: y = 28 + 271 - 200 - 5 = 94.
    EXPECT_EQ(plateforme.rectangles[&controles.zoneFigureEnonce], (Trectangle{475, 94, 300, 200}));
    // Un rectangle donné depuis le coin haut gauche de l'énoncé.
    placerFigureEnonceDans(d, 60, 84, 660, 130);
    // Only the statement's top of 28 is added: y = 28 + 84 = 112, while x stays at 60.
    EXPECT_EQ(plateforme.rectangles[&controles.zoneFigureEnonce], (Trectangle{60, 112, 660, 130}));
    EXPECT_EQ(d.zoneFigure->largeur, 660);
    EXPECT_EQ(plateforme.nombre(Appel::PlacerBoite), 4);
}

TEST(Bilan, PourcentageArrondiAuPair) {
    const struct {
        int obtenus;
        int possibles;
        int pourcentage;
    } cas[] = {{2, 3, 67}, {1, 8, 12},  {3, 8, 38}, {1, 200, 0}, {3, 200, 2},
               {0, 5, 0},  {5, 5, 100}, {1, 0, 0},  {-1, 3, 0}};
    for (const auto& c : cas) {
        EXPECT_EQ(pourcentageReussite(c.obtenus, c.possibles), c.pourcentage)
            << c.obtenus << "/" << c.possibles;
    }
}

TEST(Bilan, Lignes) {
    TdonneesCommunes d;
    // Without possible points the percentage line is dropped, which leaves five lines.
    EXPECT_EQ(lignesBilan(d).size(), 5u) << "pas de pourcentage sans points possibles";
    d.exercicesAbordes = 3;
    d.exercicesTraites = 2;
    d.solutionsDemandees = 1;
    d.pointsObtenus = 2;
    d.pointsPossibles = 3;
    const auto lignes = lignesBilan(d);
    ASSERT_EQ(lignes.size(), 6u);
    EXPECT_EQ(lignes[0].texte, "$g$H$bBilan");
    // A non-breaking space stands before each colon, as French typography requires.
    EXPECT_EQ(lignes[1].texte, "$nNombre d'exercices abordés\u00A0: 3");
    EXPECT_EQ(lignes[2].texte, "$nNombre d'exercices traités\u00A0: 2");
    EXPECT_EQ(lignes[3].texte, "$nNombre de solutions demandées\u00A0: 1");
    EXPECT_EQ(lignes[4].texte, "$nNombre de points obtenus\u00A0: 2 / 3");
    EXPECT_EQ(lignes[5].texte, "$nPourcentage de réussite\u00A0: 67 %");
    EXPECT_DOUBLE_EQ(lignes[5].ligne, 8);
    EXPECT_DOUBLE_EQ(lignes[5].colonne, 4);
}

} // namespace
