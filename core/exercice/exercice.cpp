/*
 * Drives the question cycle of the exercises tab. lancerExercice checks the index, asks before
 * abandoning a running series, shows the page, stops the timer and calls poserQuestion.
 * poserQuestion resets everything a previous question left in d, lets the chapter unit fill the
 * question through poserEnonce, then updates buttons, title, tree selection and the progress hook
 * from what the unit set. questionAttendReponse and donnerFocusQuestion read that same state to
 * decide what the pupil may do next.
 */
#include "core/exercice/exercice.h"

#include "core/arbres/arbreexercices.h"
#include "core/controles/arbre.h"
#include "core/controles/barreetat.h"
#include "core/controles/bouton.h"
#include "core/controles/champsaisie.h"
#include "core/controles/classeur.h"
#include "core/controles/libelle.h"
#include "core/controles/minuterie.h"
#include "core/donneescommunes.h"
#include "core/exercice/bilan.h"
#include "core/exercice/champsreponse.h"
#include "core/exercice/repartition.h"
#include "core/exercice/suiviprogres.h"
#include "core/identifiants.h"
#include "core/plateforme/plateforme.h"
#include "display/figures/clavierfigure.h"
#include "display/tableaux/objetdiagramme.h"
#include "display/zones/boitepeinture.h"
#include "display/zones/zoneaffichage.h"

#include <string>

namespace {

// Null-tolerant helpers, so missing controls or zones are skipped rather than dereferenced.
void cacher(Tbouton* bouton) {
    if (bouton != nullptr) {
        bouton->visible = false;
    }
}

void montrerSi(Tbouton* bouton, bool visible) {
    if (bouton != nullptr) {
        bouton->visible = visible;
    }
}

void vider(std::unique_ptr<TzoneAffichage>& zone) {
    if (zone) {
        viderZone(*zone);
    }
}

void cacherBoite(std::unique_ptr<TzoneAffichage>& zone) {
    if (zone && zone->boite != nullptr) {
        zone->boite->visible = false;
    }
}

// Sélectionne l'exercice dans l'arbre et replie la racine de tous les autres chapitres.
void montrerDansLArbre(TdonneesCommunes& d) {
    Tarbre* arbre = d.ArbreChoixExercice;
    if (arbre == nullptr || arbre->contenu == nullptr) {
        return;
    }
    arbre->selectionner(d.numeroExercice);
    const int racine = arbre->contenu->racine(d.numeroExercice);
    for (int i = 0; i < arbre->contenu->nombreNoeuds(); ++i) {
        // Only top-level nodes are folded, and the exercise's own root stays open.
        if (arbre->contenu->noeuds[static_cast<std::size_t>(i)].niveau == 0 && i != racine) {
            arbre->replier(i);
        }
    }
}

} // namespace

void effacerSolution(TdonneesCommunes& d) {
    vider(d.zoneSolution);
    cacherBoite(d.zoneFigureSolution);
    vider(d.zoneFigureSolution);
}

void redessinerZonesExercice(TdonneesCommunes& d) {
    if (d.plateforme == nullptr) {
        return;
    }
    // Each bound zone among the four is redrawn; unbound ones are skipped.
    for (const auto* zone :
         {&d.zoneEnonce, &d.zoneFigure, &d.zoneSolution, &d.zoneFigureSolution}) {
        if (*zone) {
            d.plateforme->redessinerZone(zone->get());
        }
    }
}

void lancerExercice(TdonneesCommunes& d, int index) {
    if (!arbreExercices().contient(index)) {
        return;
    }
    // With no platform to ask, a running series is kept and nothing is launched.
    if (d.exerciceEnCours &&
        (d.plateforme == nullptr ||
         !d.plateforme->demanderOuiNon("Confirmation", "Voulez-vous vraiment abandonner\r\n"
                                                       "l'exercice en cours\u00A0?"))) {
        return;
    }
    if (d.PageExercice != nullptr) {
        d.PageExercice->visible = true;
        d.PageExercice->actif = true;
    }
    d.numeroExercice = index;
    // The timer is stopped before the new question is posed.
    if (d.Timer != nullptr && d.plateforme != nullptr) {
        d.plateforme->arreterMinuterie(*d.Timer);
    }
    poserQuestion(d, false);
    if (d.PageControle != nullptr) {
        d.PageControle->pageActive = Onglet::Exercices;
        if (d.plateforme != nullptr) {
            d.plateforme->redessinerControle(d.PageControle);
        }
    }
    donnerFocusQuestion(d);
}

bool questionAttendReponse(const TdonneesCommunes& d) {
    return !d.questionTerminee && (d.BoutonReessayer == nullptr || !d.BoutonReessayer->visible);
}

void donnerFocusQuestion(TdonneesCommunes& d) {
    // A button counts only when it exists and is visible, so a hidden button never takes focus.
    const auto montre = [](Tbouton* b) { return b != nullptr && b->visible; };
    if (montre(d.BoutonReessayer)) {
        donnerFocus(d, d.BoutonReessayer);
    } else if (d.questionTerminee) {
        donnerFocus(d, montre(d.BoutonSuite) ? d.BoutonSuite : d.BoutonSommaire);
    } else if (d.nombreChamps > 0) {
        donnerFocus(d, d.Edit1);
    } else if (d.BoutonCorrection != nullptr && d.BoutonCorrection->visible) {
        donnerFocus(d, d.BoutonCorrection);
    } else {
        donnerFocus(d, nullptr);
    }
}

void lacherFigureEnonce(TdonneesCommunes& d) {
    if (!d.zoneFigure) {
        return;
    }
    TzoneAffichage& zone = *d.zoneFigure;
    zone.objetSaisi = 0;
    // The cast yields null when the object is not a diagram, and then only the grabbed point is
    // released.
    if (auto* diagramme = dynamic_cast<Tdiagramme*>(zone.objet(zone.indexDiagramme))) {
        diagramme->poignee = 0;
    }
    quitterClavierFigure(zone);
}

void poserQuestion(TdonneesCommunes& d, bool suite) {
    if (!suite) {
        // Only the first question of a series resets the chapter, score and counters.
        d.codeChapitre = chapitreDExercice(d.numeroExercice);
        d.scoreSerie = 0;
        d.scoreSerieMax = 0;
        d.exercicesAbordes += 1;
        d.numeroQuestion = 1;
        d.nombreQuestions = 1;
        if (d.ZoneScoreExercice != nullptr) {
            d.ZoneScoreExercice->texte = ligneScore();
        }
        d.exerciceEnCours = true;
        cacher(d.BoutonSommaire);
    }

    // Rien de la question précédente ne reste à l'élève : ni un essai en attente (Réessayer),
    // ni ses boutons de fin, ni un geste commencé dans sa figure.
    lacherFigureEnonce(d);
    cacherBoite(d.zoneFigure);
    d.delaiBoutons = 0;
    cacher(d.BoutonReessayer);
    cacher(d.BoutonSuite);
    cacher(d.BoutonSolution);
    d.pageCoursLiee = 0;
    d.premierFauxSeulement = false;
    d.reponseVidePermise.remplir(false);
    effacerSolution(d);
    vider(d.zoneEnonce);
    vider(d.zoneFigure);
    // Margin reset to 10 columns before the unit writes, since box layout and labels depend on it.
    if (d.zoneEnonce) {
        d.zoneEnonce->marge = 10;
    }
    d.titreExercice.clear();
    d.lettresPoints.clear();
    d.choixUnique = false;
    // Defaults the unit may change: correction button shown, typed answer, one point on the scale.
    d.correctionVisible = true;
    d.modeReponse = modeReponseSaisie;
    d.points = 0;
    d.bareme = 1;
    d.espacementCases = 5;
    // Zero fields hides all three but still stores their tops in hautChamp.
    preparerChampsReponse(d, 0);
    d.questionTerminee = false;
    d.essai = 1;

    if (suite) {
        // The number advances after the reset but before poserEnonce, so the unit sees the new
        // question number.
        d.numeroQuestion += 1;
    }

    // Tout ce que la question possède repart de sa valeur de départ : rien d'une question
    // précédente ne se juge ni ne s'écrit dans la suivante.
    for (int k = 1; k <= 3; ++k) {
        d.reponseDonnee[k].clear();
        d.valeurDonnee[k] = 0;
        d.lettresPermises[k].clear();
        d.precision[k] = 1e-9;
        d.formeDemandee[k] = TformeDemandee::aucune;
        d.typeReponse[k] = TgenreReponse::nombre;
        d.reponseAttendue[k].clear();
        d.valeurAttendue[k] = 0;
    }
    d.codeVerdict = Tverdict::aucun;
    d.verdictsChamps.remplir(Tverdict::aucun);
    d.texte1.clear();
    d.texte2.clear();
    d.texte3.clear();
    d.nombreCases = 0;
    d.champAReprendre = 1;
    d.solutionPermise = false;
    d.solutionDemandee = false;
    for (TcaseChoix& c : d.cases) {
        c.active = false;
    }
    // Les cases justes et choisies d'une question précédente ne doivent pas compter.
    d.casesJustes.reset();
    d.casesChoisies.reset();
    d.explicationsCases.remplir(nullptr);
    d.caseJuste = 0;

    // L'unité ne doit jamais laisser une série vide : au moins une question.
    d.nombreQuestions = 1;
    poserEnonce(d);
    if (d.nombreQuestions < 1) {
        d.nombreQuestions = 1;
    }

    // These are set after poserEnonce because the unit decides pageCoursLiee and
    // correctionVisible.
    montrerSi(d.BoutonRevoirCours, d.pageCoursLiee != 0);
    montrerSi(d.BoutonCorrection, d.correctionVisible);

    if (d.LabelTitreExercice != nullptr) {
        // Example: the title prefixed by 18 spaces, plus " (2/5)" for question 2 of 5; a single
        // question gets no count.
        std::string titre = std::string(18, ' ') + d.titreExercice;
        if (d.nombreQuestions > 1) {
            titre += " (" + std::to_string(d.numeroQuestion) + "/" +
                     std::to_string(d.nombreQuestions) + ")";
        }
        d.LabelTitreExercice->texte = std::move(titre);
    }
    if (d.LabelChapitreExercice != nullptr) {
        d.LabelChapitreExercice->texte = std::string(titreChapitre(d.codeChapitre + decalageTitre));
    }

    // For a first question lancerExercice gives focus itself after switching tabs.
    if (suite) {
        redessinerZonesExercice(d);
        donnerFocusQuestion(d);
    }
    montrerDansLArbre(d);
    // The progress hook is optional and is called only when set.
    if (suiviProgres().questionPosee) {
        suiviProgres().questionPosee(d);
    }
}
