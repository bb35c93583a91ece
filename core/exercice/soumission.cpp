/*
 * Runs the submission of an answer and everything after it. validerReponse reads and normalizes
 * the three fields and refuses an incomplete answer. It then either ends the question with the
 * solution, or calls jugerReponse, whose standard path goes through the verifier functions,
 * jugerChamps and jugerChamp, and always ends in conclureQuestion. terminerQuestion shows the
 * solution, adds the points to the series and global totals, and shows Suite or Sommaire. Clicks
 * on those two are ignored until TimerTimer brings delaiBoutons to zero. reessayer reopens the
 * question after a wrong try, and the button and key handlers route back into these functions.
 */
#include "core/exercice/soumission.h"

#include "analysis/jugement/jugement.h"
#include "analysis/jugement/unites.h"
#include "analysis/jugement/verdict.h"
#include "core/controles/arbre.h"
#include "core/controles/barreetat.h"
#include "core/controles/bouton.h"
#include "core/controles/champsaisie.h"
#include "core/controles/classeur.h"
#include "core/controles/minuterie.h"
#include "core/donneescommunes.h"
#include "core/exercice/bilan.h"
#include "core/exercice/enonce.h"
#include "core/exercice/exercice.h"
#include "core/exercice/repartition.h"
#include "core/exercice/suiviprogres.h"
#include "core/exercice/verdicts.h"
#include "core/plateforme/plateforme.h"
#include "display/tableaux/objetdiagramme.h"
#include "display/zones/objettexte.h"
#include "display/zones/zoneaffichage.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
#include <vector>

namespace {

// Changes fields 1 to 3 whatever nombreChamps is; absent fields are skipped.
void rendreModifiables(TdonneesCommunes& d, bool modifiables) {
    for (int k = 1; k <= 3; ++k) {
        if (TchampSaisie* champ = champReponse(d, k)) {
            champ->lectureSeule = !modifiables;
        }
    }
}

// Trims spaces only, not other whitespace; an empty or all-space text gives an empty string.
// Example: "  4.5 " gives "4.5".
std::string sansEspacesAutour(const std::string& texte) {
    const auto debut = texte.find_first_not_of(' ');
    if (debut == std::string::npos) {
        return {};
    }
    const auto fin = texte.find_last_not_of(' ');
    return texte.substr(debut, fin - debut + 1);
}

void montrer(Tbouton* bouton, bool visible) {
    if (bouton != nullptr) {
        bouton->visible = visible;
    }
}

bool visible(const Tbouton* bouton) {
    return bouton != nullptr && bouton->visible;
}

// Le diagramme de la figure de l'énoncé que l'élève peut encore tracer, nul sinon.
Tdiagramme* diagrammeATracer(const TdonneesCommunes& d) {
    if (!d.zoneFigure || d.zoneFigure->indexDiagramme == 0) {
        return nullptr;
    }
    // indexDiagramme 0 means no diagram. An object of another type, or a frozen diagram, also
    // gives null, which also keeps jugerReponseStandard from choosing the figure check.
    auto* diagramme = dynamic_cast<Tdiagramme*>(d.zoneFigure->objet(d.zoneFigure->indexDiagramme));
    return diagramme != nullptr && !diagramme->fige ? diagramme : nullptr;
}

void activerOnglet(TdonneesCommunes& d, Onglet onglet) {
    if (d.PageControle != nullptr) {
        d.PageControle->pageActive = onglet;
    }
}

} // namespace

namespace {

// Les lignes de l'énoncé : les unités et la forme qu'elles demandent s'y lisent.
std::vector<std::string> lignesEnonce(const TdonneesCommunes& d) {
    // Only the Ttexte objects of the statement zone are kept, in their order in the zone; without
    // a statement zone the list is empty.
    std::vector<std::string> lignes;
    if (d.zoneEnonce) {
        for (const auto& objet : d.zoneEnonce->objets) {
            if (const auto* texte = dynamic_cast<const Ttexte*>(objet.get())) {
                lignes.push_back(texte->texte);
            }
        }
    }
    return lignes;
}

} // namespace

Tverdict jugerChamp(TdonneesCommunes& d, int k) {
    if (k < 1 || k > 3) {
        return Tverdict::illisible;
    }
    const std::vector<std::string> lignes = lignesEnonce(d);
    // The unit and the requested form are read from the statement lines; a formeDemandee[k] other
    // than aucune overrides the form read from the text.
    const std::string unite = jugement::uniteDeLEnonce(lignes, k, d.nombreChamps);
    jugement::TchampAJuger champ;
    champ.genre = d.typeReponse[k];
    champ.attendu = d.reponseAttendue[k];
    champ.valeurAttendue = d.valeurAttendue[k];
    champ.lettres = d.lettresPermises[k];
    champ.precision = d.precision[k];
    champ.videPermis = d.reponseVidePermise[k];
    champ.lettresPoints = d.lettresPoints;
    champ.reponse = d.reponseDonnee[k];
    champ.unite = unite;
    champ.forme = d.formeDemandee[k] != TformeDemandee::aucune ? d.formeDemandee[k]
                                                               : jugement::formeDeLEnonce(lignes);
    champ.numero = k;
    champ.nombreChamps = d.nombreChamps;
    const jugement::TjugementChamp j = jugement::jugerChamp(champ);
    // valeurDonnee[k] is overwritten only when the judgment read a number, so an unreadable answer
    // leaves the previous value in place.
    if (j.valeurLue) {
        d.valeurDonnee[k] = *j.valeurLue;
    }
    // The refusal is shown before the judgment's messages are added.
    if (j.refus) {
        verdictIncorrect(d);
    }
    for (const std::string& ligne : j.messages) {
        ajouterMessage(d, ligne);
    }
    d.verdictsChamps[k] = j.verdict;
    return j.verdict;
}

namespace {

// La question suivante, seulement d'une question finie dont le bouton Suite est montré et
// jamais au-delà de la série : un bouton caché qui recevrait une touche ne passe rien.
void passerALaSuite(TdonneesCommunes& d) {
    if (d.questionTerminee && visible(d.BoutonSuite) && d.numeroQuestion < d.nombreQuestions) {
        poserQuestion(d, true);
    }
}

// Le jugement est annoncé à qui garde les progrès, s'il y en a un.
void annoncerJugement(const TdonneesCommunes& d, const TjugementQuestion& jugement) {
    if (suiviProgres().questionJugee) {
        suiviProgres().questionJugee(d, jugement);
    }
}

} // namespace

void validerReponse(TdonneesCommunes& d) {
    // On a finished question, Enter or Correction acts as Suite, or as Sommaire after the last
    // question; nothing is judged again.
    if (d.questionTerminee) {
        if (visible(d.BoutonSuite)) {
            passerALaSuite(d);
        } else if (visible(d.BoutonSommaire)) {
            activerOnglet(d, Onglet::Sommaire);
        }
        return;
    }

    d.ligneMessage = 2.5;
    // Fields are locked before they are read. They reopen either through the empty-field refusal
    // below or through reessayer.
    rendreModifiables(d, false);
    for (int k = 1; k <= 3; ++k) {
        const TchampSaisie* champ = champReponse(d, k);
        // A missing field is stored as an empty answer.
        d.reponseDonnee[k] = champ != nullptr ? jugement::normaliserReponse(champ->texte) : "";
    }
    effacerSolution(d);

    // A missing required answer refuses the submission without counting a try: the fields reopen
    // and focus goes to the first empty one among the first nombreChamps (at most three). This
    // check is skipped when the solution was asked for, so the solution can be shown over empty
    // fields.
    if (!d.solutionDemandee && d.nombreChamps > 0) {
        for (int k = 1; k <= std::min<int>(d.nombreChamps, 3); ++k) {
            if (d.reponseDonnee[k].empty() && !d.reponseVidePermise[k]) {
                rendreModifiables(d, true);
                donnerFocus(d, champReponse(d, k));
                return;
            }
        }
    }

    montrer(d.BoutonCorrection, false);
    // Reset before judging, so that the points, the field to resume and the per-field verdicts
    // reflect only this try.
    d.points = 0;
    d.champAReprendre = 1;
    d.verdictsChamps.remplir(Tverdict::aucun);

    // Asking for the solution ends the question with the points just reset to 0, and forbids
    // asking again.
    if (d.solutionDemandee) {
        d.questionTerminee = true;
        afficherImageVerdict(d, d.ImageSolution);
        annoncerJugement(d, {d.essai, Tverdict::aucun, 0, true});
        terminerQuestion(d);
        d.solutionPermise = false;
        return;
    }

    // Chosen boxes are copied into casesChoisies, with bit n for box n, only in box mode;
    // verifierCasesMultiples compares this set with casesJustes.
    if (d.modeReponse == modeReponseCases) {
        d.casesChoisies.reset();
        for (int n = 1; n <= nombreMaxCases; ++n) {
            if (d.cases[n].active && d.cases[n].choisie) {
                d.casesChoisies.set(static_cast<std::size_t>(n));
            }
        }
    }

    // The try is captured before judging because conclureQuestion lowers essai for an illegible or
    // badly written answer. The reported points are 0 unless the question is finished, and never
    // negative.
    const int essaiJuge = d.essai;
    jugerReponse(d);
    annoncerJugement(d, {essaiJuge, d.codeVerdict, d.questionTerminee ? std::max(d.points, 0) : 0,
                         d.questionTerminee});

    if (d.questionTerminee) {
        terminerQuestion(d);
        return;
    }
    // The question is still open, so the next try is counted. After an illegible or badly written
    // answer, essai was already lowered by one, so the count stays the same.
    d.essai += 1;
    montrer(d.BoutonSolution, d.solutionPermise);
    montrer(d.BoutonReessayer, true);
    redessinerZonesExercice(d);
    donnerFocus(d, d.BoutonReessayer);
}

void jugerReponseStandard(TdonneesCommunes& d) {
    // Order matters: multiple-choice boxes come first, then the number of fields, so a two-field
    // question in single-choice mode is judged as two fields.
    if (d.modeReponse == modeReponseCases && !d.choixUnique) {
        verifierCasesMultiples(d);
    } else if (d.nombreChamps == 3) {
        verifierTroisReponses(d);
    } else if (d.nombreChamps == 2) {
        verifierDeuxReponses(d);
    } else if (d.choixUnique) {
        verifierChoixUnique(d);
    } else if (diagrammeATracer(d) != nullptr) {
        verifierFigure(d);
    } else {
        verifierUneReponse(d);
    }
}

namespace {

// La formule des points d'une réponse exacte, écrite une seule fois.
int pointsExacts(const TdonneesCommunes& d, Tnotation notation) {
    // Examples with bareme 4, at tries 1, 2 and 3: premierEssai gives 4, 0, -4; deuxPointsParEssai
    // gives 4, 2, 0; pointParEssai gives 4, 3, 2. Negative values are clamped to 0 later, by
    // terminerQuestion.
    switch (notation) {
    case Tnotation::premierEssai:
        return (2 - d.essai) * d.bareme;
    case Tnotation::deuxPointsParEssai:
        return d.bareme - 2 * (d.essai - 1);
    case Tnotation::pointParEssai:
        return d.bareme - d.essai + 1;
    case Tnotation::essaiUnique:
        return d.bareme;
    }
    return 0;
}

} // namespace

void conclureQuestion(TdonneesCommunes& d, Tverdict verdict, Tnotation notation) {
    d.codeVerdict = verdict;
    switch (verdict) {
    case Tverdict::exact:
        d.points = pointsExacts(d, notation);
        d.questionTerminee = true;
        verdictExact(d);
        break;
    case Tverdict::illisible:
    case Tverdict::malEcrit:
        // An illegible or badly written answer uses up no try, because validerReponse adds one
        // back afterwards; questionTerminee and points stay as they were.
        d.essai -= 1;
        break;
    default:
        // Any other verdict is stored as faux.
        d.codeVerdict = Tverdict::faux;
        verdictFaux(d);
        if (notation == Tnotation::essaiUnique) {
            d.points = 0;
            d.questionTerminee = true;
        }
        break;
    }
}

void offrirSolutionSiFaux(TdonneesCommunes& d, int essai) {
    if (d.codeVerdict == Tverdict::faux) {
        // Recomputed on each wrong answer, so with the default of 3 the solution is offered from
        // the third wrong try on. An essai of 0 or below never offers it.
        d.solutionPermise = essai > 0 && d.essai >= essai;
    }
}

void verifierUneReponse(TdonneesCommunes& d) {
    const Tverdict v = jugerChamp(d, 1);
    // With a single field, premierEssai applies when bareme is below 3, so points come only from
    // the first try; otherwise each try costs two points.
    conclureQuestion(d, v, d.bareme < 3 ? Tnotation::premierEssai : Tnotation::deuxPointsParEssai);
    offrirSolutionSiFaux(d);
}

Tverdict jugerChamps(TdonneesCommunes& d, int n) {
    // n outside 1..3 is clamped, and r is indexed from 1.
    n = std::clamp(n, 1, 3);
    TtableauUn<Tverdict, 3> r{Tverdict::aucun};
    for (int k = 1; k <= n; ++k) {
        r[k] = jugerChamp(d, k);
        // An illegible field stops judging at once; later fields are not judged and add no
        // messages.
        if (r[k] == Tverdict::illisible) {
            d.champAReprendre = static_cast<std::uint8_t>(k);
            return Tverdict::illisible;
        }
    }
    bool toutExact = true;
    for (int k = 1; k <= n; ++k) {
        toutExact = toutExact && r[k] == Tverdict::exact;
    }
    if (toutExact) {
        return Tverdict::exact;
    }
    // A badly written field is reported alone only when every earlier field is exact and every
    // later one has a right value by valeurJuste; otherwise the answer is wrong. Example with
    // three fields: exact, malEcrit, exact gives malEcrit, with field 2 to resume.
    for (int k = 1; k <= n; ++k) {
        bool precedentsExacts = true;
        bool suivantsJustes = true;
        for (int j = 1; j <= n; ++j) {
            precedentsExacts = precedentsExacts && (j >= k || r[j] == Tverdict::exact);
            suivantsJustes = suivantsJustes && (j <= k || valeurJuste(r[j]));
        }
        if (r[k] == Tverdict::malEcrit && precedentsExacts && suivantsJustes) {
            d.champAReprendre = static_cast<std::uint8_t>(k);
            return Tverdict::malEcrit;
        }
    }
    d.champAReprendre = 0;
    static constexpr const char* messages[4] = {
        "", "La réponse a est fausse.", "La réponse b est fausse.", "La réponse c est fausse."};
    for (int k = 1; k <= n; ++k) {
        if (valeurJuste(r[k])) {
            continue;
        }
        // Le dernier champ vrai ou faux se tait quand un champ précédent est faux.
        bool precedentFaux = false;
        for (int j = 1; j < k; ++j) {
            precedentFaux = precedentFaux || r[j] == Tverdict::faux;
        }
        // Fields are named in messages only when there are several. A last vraiFaux field after an
        // earlier faux field gets no message, but it can still become the field to resume.
        if (n > 1 && !(k == n && d.typeReponse[k] == TgenreReponse::vraiFaux && precedentFaux)) {
            ajouterMessage(d, messages[k]);
        }
        if (d.champAReprendre == 0) {
            d.champAReprendre = static_cast<std::uint8_t>(k);
        }
        // With premierFauxSeulement, the loop stops after the first field whose value is not
        // right.
        if (k < n && d.premierFauxSeulement) {
            break;
        }
    }
    return Tverdict::faux;
}

namespace {

// Deux ou trois champs jugés par jugerChamps puis conclus avec deux points de moins par
// essai ; faux, la solution est offerte au troisième essai.
void verifierPlusieursReponses(TdonneesCommunes& d, int n) {
    const Tverdict v = jugerChamps(d, n);
    conclureQuestion(d, v, Tnotation::deuxPointsParEssai);
    if (v != Tverdict::faux) {
        return;
    }
    offrirSolutionSiFaux(d);
    // À deux champs, la reprise reste sur le champ a quand seul le champ b est faux.
    if (d.champAReprendre == 0 || n == 2) {
        d.champAReprendre = 1;
    }
}

} // namespace

void verifierDeuxReponses(TdonneesCommunes& d) {
    verifierPlusieursReponses(d, 2);
}

void verifierTroisReponses(TdonneesCommunes& d) {
    verifierPlusieursReponses(d, 3);
}

void verifierChoixUnique(TdonneesCommunes& d) {
    const int juste = d.caseJuste;
    // A caseJuste outside 1..nombreMaxCases is judged wrong. Only the right box's own state is
    // checked.
    const bool exact = juste >= 1 && juste <= nombreMaxCases && d.cases[juste].choisie;
    conclureQuestion(d, exact ? Tverdict::exact : Tverdict::faux, Tnotation::essaiUnique);
}

void verifierCasesMultiples(TdonneesCommunes& d) {
    if (d.casesChoisies == d.casesJustes) {
        conclureQuestion(d, Tverdict::exact, Tnotation::pointParEssai);
        return;
    }
    const int dernier = std::min<int>(d.nombreCases, nombreMaxCases);
    // Only the first box among the first nombreCases where the choice differs from the right one
    // gets its explanation, written at ligneExplicationCases.
    for (int a = 1; a <= dernier; ++a) {
        const auto n = static_cast<std::size_t>(a);
        if (d.casesChoisies.test(n) != d.casesJustes.test(n)) {
            if (d.explicationsCases[a] != nullptr) {
                ajouterLigneSolution(d, d.explicationsCases[a], d.ligneExplicationCases);
            }
            break;
        }
    }
    conclureQuestion(d, Tverdict::faux, Tnotation::pointParEssai);
    // Comme une réponse tapée : la solution dès le troisième essai faux.
    offrirSolutionSiFaux(d);
}

void verifierFigure(TdonneesCommunes& d) {
    Tdiagramme* diagramme = diagrammeATracer(d);
    if (diagramme == nullptr) {
        return;
    }
    const bool barres = diagramme->typeDiagramme == Tdiagramme::barres;
    // Expected values start at entiers[1], as lireValeursAttendues writes them, while the
    // diagram's values and labels start at index 0, hence the i - 1.
    const auto& attendues = d.zoneFigure->entiers;
    const int n = std::min<int>(diagramme->nbCategories, Tdiagramme::categoriesMaximum);
    std::string message;
    for (int i = 1; i <= n && static_cast<std::size_t>(i) < attendues.size(); ++i) {
        const int attendue = attendues[static_cast<std::size_t>(i)];
        const int actuelle = diagramme->valeurs[static_cast<std::size_t>(i - 1)];
        if (attendue == actuelle) {
            continue;
        }
        // An expected value below the current one means too big. The feminine words agree with
        // barre, the masculine with secteur. Only the first wrong category is described.
        const char* mot =
            attendue < actuelle ? (barres ? "grande" : "grand") : (barres ? "petite" : "petit");
        message =
            std::string(barres ? "La barre pour la catégorie" : "Le secteur pour la catégorie") +
            " \" " + diagramme->libelles[static_cast<std::size_t>(i - 1)] + " \" est trop " + mot +
            ".";
        break;
    }
    if (!message.empty()) {
        conclureQuestion(d, Tverdict::faux, Tnotation::pointParEssai);
        // Comme pour toute autre question : la solution dès le troisième essai faux, sans
        // quoi l'élève qui ne sait pas tracer le diagramme ne peut qu'abandonner la série.
        offrirSolutionSiFaux(d);
        ajouterLigneSolution(d, message, 3.5);
        return;
    }
    conclureQuestion(d, Tverdict::exact, Tnotation::pointParEssai);
    // Freezing the exact diagram makes diagrammeATracer return null from then on.
    diagramme->fige = true;
}

void afficherSolution(TdonneesCommunes& d) {
    d.ligneMessage = 2.5;
    if (d.zoneEnonce) {
        // Both zones are locked before the unit writes the solution.
        d.zoneEnonce->figee = true;
    }
    if (d.zoneFigure) {
        d.zoneFigure->figee = true;
    }
    donnerSolution(d);
}

void terminerQuestion(TdonneesCommunes& d) {
    // Does nothing while the question is open, so it can be called after any judgment.
    if (!d.questionTerminee) {
        return;
    }
    afficherSolution(d);
    // Negative points are clamped to 0 before reaching the totals, and the maxima grow by bareme
    // even when nothing was scored.
    d.points = std::max(d.points, 0);
    d.scoreSerie += d.points;
    d.scoreSerieMax += d.bareme;
    d.pointsObtenus += d.points;
    d.pointsPossibles += d.bareme;
    if (d.ZoneScoreExercice != nullptr) {
        d.ZoneScoreExercice->texte = ligneScore(d.scoreSerie, d.scoreSerieMax);
    }
    montrer(d.BoutonCorrection, false);
    montrer(d.BoutonReessayer, false);
    redessinerZonesExercice(d);
    const bool suite = d.numeroQuestion < d.nombreQuestions;
    montrer(d.BoutonSuite, suite);
    montrer(d.BoutonSommaire, !suite);
    // Focus moves only while the exercise tab is active.
    if (d.PageControle != nullptr && d.PageControle->pageActive == Onglet::Exercices) {
        donnerFocus(d, suite ? d.BoutonSuite : d.BoutonSommaire);
    }
    // With delaiBoutons at 1 and the timer started, Suite and Sommaire clicks are ignored until
    // the next TimerTimer tick.
    d.delaiBoutons = 1;
    if (d.Timer != nullptr && d.plateforme != nullptr) {
        d.plateforme->demarrerMinuterie(*d.Timer);
    }
    // The exercise ends with the last question; only then are exercicesTraites counted and
    // serieFinie called.
    d.exerciceEnCours = suite;
    montrer(d.BoutonSolution, false);
    if (!d.exerciceEnCours) {
        d.exercicesTraites += 1;
        if (suiviProgres().serieFinie) {
            suiviProgres().serieFinie(d);
        }
    }
}

void reessayer(TdonneesCommunes& d) {
    montrer(d.BoutonReessayer, false);
    montrer(d.BoutonCorrection, true);
    rendreModifiables(d, true);
    // Seuls les exercices qui en ont une restaurent leur énoncé (reprise nulle ailleurs).
    reprendreEnonce(d);
    effacerSolution(d);
    redessinerZonesExercice(d);
    if (d.nombreChamps > 0) {
        // A champAReprendre outside 1..3, including 0, falls back to field 1.
        const int k = d.champAReprendre >= 1 && d.champAReprendre <= 3 ? d.champAReprendre : 1;
        donnerFocus(d, champReponse(d, k));
    } else {
        donnerFocusQuestion(d);
    }
}

Tbouton* boutonDeLaQuestion(const TdonneesCommunes& d) {
    // Réessayer comes first, because a wrong try leaves the question unfinished with Réessayer
    // shown.
    if (visible(d.BoutonReessayer)) {
        return d.BoutonReessayer;
    }
    if (d.questionTerminee) {
        return visible(d.BoutonSuite)      ? d.BoutonSuite
               : visible(d.BoutonSommaire) ? d.BoutonSommaire
                                           : nullptr;
    }
    return visible(d.BoutonCorrection) ? d.BoutonCorrection : nullptr;
}

void appuyerBoutonDeLaQuestion(TdonneesCommunes& d) {
    const Tbouton* bouton = boutonDeLaQuestion(d);
    // An absent or inactive button ignores the key.
    if (bouton == nullptr || !bouton->actif) {
        return;
    }
    if (bouton == d.BoutonReessayer) {
        BoutonReessayerClick(d);
    } else if (bouton == d.BoutonSuite) {
        BoutonSuiteClick(d);
    } else if (bouton == d.BoutonSommaire) {
        BoutonSommaireClick(d);
    } else {
        BoutonCorrectionClick(d);
    }
}

void BoutonCorrectionClick(TdonneesCommunes& d) {
    validerReponse(d);
}

void BoutonReessayerClick(TdonneesCommunes& d) {
    reessayer(d);
}

void BoutonSolutionClick(TdonneesCommunes& d) {
    // The solution can be asked only on an open question where solutionPermise is set;
    // validerReponse then ends the question without judging it.
    if (d.questionTerminee || !d.solutionPermise) {
        return;
    }
    d.solutionDemandee = true;
    d.solutionsDemandees += 1;
    validerReponse(d);
}

void BoutonSuiteClick(TdonneesCommunes& d) {
    if (d.delaiBoutons <= 0) {
        passerALaSuite(d);
    }
}

void BoutonSommaireClick(TdonneesCommunes& d) {
    if (d.delaiBoutons <= 0 && visible(d.BoutonSommaire)) {
        activerOnglet(d, Onglet::Sommaire);
        donnerFocus(d, d.ArbreChoixExercice);
    }
}

void TimerTimer(TdonneesCommunes& d) {
    // Counts down by one per tick. On the tick where it goes from 1 to 0, it enables whichever of
    // Suite and Sommaire is visible and stops the timer. At 0 or below, ticks do nothing.
    if (d.delaiBoutons > 1) {
        d.delaiBoutons -= 1;
    } else if (d.delaiBoutons == 1) {
        d.delaiBoutons = 0;
        for (Tbouton* bouton : {d.BoutonSuite, d.BoutonSommaire}) {
            if (bouton != nullptr && bouton->visible) {
                bouton->actif = true;
            }
        }
        if (d.Timer != nullptr && d.plateforme != nullptr) {
            d.plateforme->arreterMinuterie(*d.Timer);
        }
    }
}

void EditKeyDown(TdonneesCommunes& d, int k, int touche) {
    if (touche == toucheEntree) {
        validerReponse(d);
    } else if (touche == toucheBas) {
        // Down moves only to a field that exists for nombreChamps; up always moves to the previous
        // field.
        if (k == 1 && d.nombreChamps > 1) {
            donnerFocus(d, d.Edit2);
        } else if (k == 2 && d.nombreChamps > 2) {
            donnerFocus(d, d.Edit3);
        }
    } else if (touche == toucheHaut) {
        if (k == 2) {
            donnerFocus(d, d.Edit1);
        } else if (k == 3) {
            donnerFocus(d, d.Edit2);
        }
    }
}

void lireValeursAttendues(TdonneesCommunes& d, std::string_view texte) {
    if (!d.zoneFigure) {
        return;
    }
    auto& entiers = d.zoneFigure->entiers;
    // Values start at entiers[1], and any value beyond the last index of entiers is dropped.
    std::size_t rang = 1;
    std::size_t debut = 0;
    // Allowing debut to equal the size lets a trailing separator produce a last, empty item, which
    // reads as 0. Example: "3,5\7" gives entiers[1] = 4 and entiers[2] = 7; "1\" gives 1, then 0.
    while (debut <= texte.size() && rang < entiers.size()) {
        const std::size_t fin = std::min(texte.find('\\', debut), texte.size());
        std::string nombre(texte.substr(debut, fin - debut));
        // Decimal commas become points because from_chars reads only points.
        std::replace(nombre.begin(), nombre.end(), ',', '.');
        const std::string propre = sansEspacesAutour(nombre);
        double valeur = 0;
        const auto [fin_lu, erreur] =
            std::from_chars(propre.data(), propre.data() + propre.size(), valeur);
        (void)fin_lu;
        // Unreadable, infinite or too large numbers become 0, and the 2e9 bound keeps the rounded
        // value within int.
        entiers[rang] = erreur == std::errc{} && std::isfinite(valeur) && std::abs(valeur) < 2e9
                            ? static_cast<int>(std::lround(valeur))
                            : 0;
        ++rang;
        debut = fin + 1;
    }
}
