/*
 * Registers a test-only chapter unit that fills the shared `TdonneesCommunes` for the exercise
 * index in `d.numeroExercice` and then judges the submitted answers. `poser` reads the exercise
 * number and sets up answer fields, checkboxes or a figure, with their expected values. `juger`
 * sends checkboxes and the point to place to local judges, and everything else to
 * `jugerReponseStandard`. `inscrire` hands `poser`, `juger` and `ecrireSolutionPreparee` to
 * `inscrireUniteChapitre`, and `desinscrire` clears the registered units. After a submission,
 * `champsJuges` reports how many of fields 1 to 3 received a verdict.
 */
#include "tests/core/uniteessai.h"

#include "analysis/jugement/verdict.h"
#include "core/donneescommunes.h"
#include "core/exercice/cases.h"
#include "core/exercice/champsreponse.h"
#include "core/exercice/enonce.h"
#include "core/exercice/placement.h"
#include "core/exercice/repartition.h"
#include "core/exercice/soumission.h"
#include "core/exercice/verdicts.h"
#include "display/figures/figures.h"
#include "display/tableaux/objetdiagramme.h"
#include "display/zones/zoneaffichage.h"

#include <string>

namespace uniteessai {

namespace {

// Builds one numeric field that expects 12, with a statement line and a solution text; callers may
// overwrite `valeurAttendue[1]` or the expected text afterwards.
void unChamp(TdonneesCommunes& d, int bareme) {
    d.titreExercice = "Un champ";
    d.bareme = bareme;
    preparerChampsReponse(d, 1);
    etiquetterReponse(d);
    d.valeurAttendue[1] = 12;
    d.texte1 = "La réponse est 12.";
    ajouterLigneEnonce(d, "Combien font 3 × 4 ?", 2);
}

void poser(TdonneesCommunes& d) {
    switch (d.numeroExercice) {
    case serieUnChamp:
        unChamp(d, 1);
        d.nombreQuestions = 3;
        // `unChamp` has just set the expected value to 12, so it is replaced per question:
        // question 1 expects 12, question 2 expects 13 and question 3 expects 14.
        d.valeurAttendue[1] = 11 + d.numeroQuestion;
        break;
    case bareme3:
        unChamp(d, 3);
        break;
    case bareme2:
        unChamp(d, 2);
        break;
    case deuxChamps:
    // Both indices share the same two fields, expecting 1 and 2; only `premierFauxSeulement` tells
    // them apart.
    case premierFaux:
        d.titreExercice = "Deux champs";
        d.bareme = 4;
        preparerChampsReponse(d, 2);
        etiquetterAB(d);
        d.valeurAttendue[1] = 1;
        d.valeurAttendue[2] = 2;
        d.premierFauxSeulement = d.numeroExercice == premierFaux;
        break;
    case troisChamps:
        d.titreExercice = "Trois champs";
        d.bareme = 6;
        preparerChampsReponse(d, 3);
        etiquetterABC(d);
        d.valeurAttendue[1] = 1;
        d.valeurAttendue[2] = 2;
        d.valeurAttendue[3] = 3;
        break;
    case casesMultiples:
        d.titreExercice = "Cases";
        d.modeReponse = modeReponseCases;
        // A grid of 2 × 3 boxes; only boxes 2 and 5 are added as correct ones.
        disposerCases(d, 2, 3, 600, 30);
        for (int n = 1; n <= 6; ++n) {
            if (n == 2 || n == 5) {
                ajouterCaseJuste(d, n, "juste", 2);
            } else {
                ajouterCase(d, n, "faux", 2);
            }
        }
        // `nombreCases` is the upper bound of the comparison loop in `jugerCasesMultiples`, so it
        // must match the boxes added above.
        d.nombreCases = 6;
        break;
    case choixUnique:
        d.titreExercice = "Choix unique";
        d.bareme = 2;
        d.modeReponse = modeReponseCases;
        d.choixUnique = true;
        d.correctionVisible = false;
        disposerCases(d, 1, 3, 600, 30);
        for (int n = 1; n <= 3; ++n) {
            ajouterCase(d, n, "case", 2);
        }
        // Every box is added with `ajouterCase`, so the single right answer is given only by
        // `caseJuste`.
        d.caseJuste = 3;
        d.nombreCases = 3;
        break;
    case barres:
        d.titreExercice = "Diagramme en barres";
        d.bareme = 2;
        placerFigureEnonceCarree(d);
        diagramme(*d.zoneFigure, 3, "2;5;7", "A\\B\\C", Tdiagramme::barres, false);
        // The bars are drawn with 2, 5 and 7, and the expected values are 3, 5 and 7, so only the
        // first bar differs from what is shown.
        lireValeursAttendues(d, "3\\5\\7");
        break;
    case secteurs:
        d.titreExercice = "Diagramme circulaire";
        placerFigureEnonceCarree(d);
        // One value, 120, is drawn for two labels, while the expected angles are 90 and 270; these
        // add up to 360.
        diagramme(*d.zoneFigure, 2, "120", "filles\\garçons", Tdiagramme::secteurs, false);
        lireValeursAttendues(d, "90\\270");
        break;
    case pointAPlacer:
        d.titreExercice = "Point à placer";
        placerFigureEnonceCarree(d);
        // P starts at (1 ; 1) on a grid of step 1, and `jugerPoint` expects (2 ; 1).
        pointSurGrille(*d.zoneFigure, "P", 0x0000FF, 1, 1, -4, 4, 1, -4, 4, 1, 0.2, 0.2);
        ajouterLigneEnonce(d, "Placer le point P en (2 ; 1).", 2);
        break;
    case videPermis:
        unChamp(d, 1);
        d.reponseVidePermise[1] = true;
        // An empty expected text is accepted only because `reponseVidePermise[1]` is set just
        // before.
        d.reponseAttendue[1] = "";
        break;
    default:
        break;
    }
}

// Cases à choix multiple : justes quand les cases choisies sont les justes, notées comme un
// champ de barème 1.
void jugerCasesMultiples(TdonneesCommunes& d) {
    // Compares the chosen and correct bit for each box from 1 to `nombreCases`, and bit 0 is never
    // read. Choosing exactly 2 and 5 gives exact; choosing only 2 leaves box 5 mismatched and
    // gives faux.
    bool justes = true;
    for (int n = 1; n <= d.nombreCases; ++n) {
        justes = justes && d.casesChoisies.test(static_cast<std::size_t>(n)) ==
                               d.casesJustes.test(static_cast<std::size_t>(n));
    }
    conclureQuestion(d, justes ? Tverdict::exact : Tverdict::faux, Tnotation::premierEssai);
    if (!justes) {
        // After a wrong answer, the solution becomes available only when `d.essai` is above 2.
        d.solutionPermise = d.essai > 2;
    }
}

// Point à placer : juste quand P est en (2 ; 1), noté comme un champ de barème 1.
void jugerPoint(TdonneesCommunes& d) {
    // Exact equality on both coordinates, so P must sit exactly on (2 ; 1).
    const bool juste =
        abscisseObjet(*d.zoneFigure, "P") == 2 && ordonneeObjet(*d.zoneFigure, "P") == 1;
    conclureQuestion(d, juste ? Tverdict::exact : Tverdict::faux, Tnotation::premierEssai);
}

// Only boxes and the point to place have their own judges; every other exercise, the diagrams
// included, goes through the standard judge.
void juger(TdonneesCommunes& d) {
    if (d.numeroExercice == casesMultiples) {
        jugerCasesMultiples(d);
    } else if (d.numeroExercice == pointAPlacer) {
        jugerPoint(d);
    } else {
        jugerReponseStandard(d);
    }
}

} // namespace

void inscrire() {
    // The fourth callback is left null.
    inscrireUniteChapitre(2, {poser, juger, ecrireSolutionPreparee, nullptr});
}

void desinscrire() {
    effacerUnitesChapitre();
}

// Counts fields 1 to 3 whose verdict is not `aucun`; index 0 is never looked at.
int champsJuges(const TdonneesCommunes& d) {
    int n = 0;
    for (int k = 1; k <= 3; ++k) {
        n += d.verdictsChamps[k] != Tverdict::aucun ? 1 : 0;
    }
    return n;
}

} // namespace uniteessai
