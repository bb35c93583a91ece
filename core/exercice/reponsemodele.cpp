/*
 * Writes a right or a wrong answer to the current question into the answer state. It calls the
 * chapter unit's hooks when they are set, and otherwise derives the answer from the expected
 * answers. reponseModeleChamp and reponseFausseChamp build each field's text. The default
 * procedures write that text into the first nombreChamps fields (at most three) and, in box mode,
 * choose boxes. The default wrong answer is the model answer with only field 1 and one box choice
 * changed.
 */
#include "core/exercice/reponsemodele.h"

#include "analysis/nombres/ecriturenombre.h"
#include "core/controles/champsaisie.h"
#include "core/donneescommunes.h"
#include "core/exercice/cases.h"
#include "core/exercice/repartition.h"

#include <algorithm>

namespace {

int nombreChampsPoses(const TdonneesCommunes& d) {
    // Keeps the field loops within 0 to 3 fields even when nombreChamps is out of range.
    return std::clamp<int>(d.nombreChamps, 0, 3);
}

bool videAttendu(const TdonneesCommunes& d, int k) {
    return d.reponseVidePermise[k] && d.reponseAttendue[k].empty();
}

void ecrireChamp(TdonneesCommunes& d, int k, const std::string& texte) {
    if (TchampSaisie* champ = champReponse(d, k)) {
        champ->texte = texte;
    }
}

} // namespace

std::string reponseModeleChamp(const TdonneesCommunes& d, int k) {
    if (k < 1 || k > 3 || videAttendu(d, k)) {
        return {};
    }
    // An expected text takes precedence over the expected value; the value is written by
    // texteReelVirgule.
    if (!d.reponseAttendue[k].empty()) {
        return d.reponseAttendue[k].texte();
    }
    return nombres::texteReelVirgule(d.valeurAttendue[k]);
}

std::string reponseFausseChamp(const TdonneesCommunes& d, int k) {
    if (k < 1 || k > 3) {
        return {};
    }
    if (videAttendu(d, k)) {
        // When the expected answer is an empty one, any non-empty text differs from it.
        return "1";
    }
    if (!d.reponseAttendue[k].empty()) {
        return d.reponseAttendue[k].texte() + "+1";
    }
    // Example: an expected value of 2.5 gives the text of 3.5.
    return nombres::texteReelVirgule(d.valeurAttendue[k] + 1);
}

void donnerReponseModeleParDefaut(TdonneesCommunes& d) {
    for (int k = 1; k <= nombreChampsPoses(d); ++k) {
        ecrireChamp(d, k, reponseModeleChamp(d, k));
    }
    if (d.modeReponse == modeReponseCases) {
        choisirCasesJustes(d);
    }
}

void donnerReponseFausseParDefaut(TdonneesCommunes& d) {
    donnerReponseModeleParDefaut(d);
    if (nombreChampsPoses(d) > 0) {
        ecrireChamp(d, 1, reponseFausseChamp(d, 1));
    }
    if (d.modeReponse != modeReponseCases) {
        return;
    }
    // Acts on the first active box only. With multiple choice, its choice is toggled. With single
    // choice, the first active box other than caseJuste becomes the only chosen box, after every
    // box in cases is cleared. If caseJuste is the only active box, nothing changes.
    for (int n = 1; n <= nombreMaxCases; ++n) {
        TcaseChoix& c = d.cases[n];
        if (!c.active) {
            continue;
        }
        if (!d.choixUnique) {
            c.choisie = !c.choisie;
            return;
        }
        if (n != d.caseJuste) {
            for (TcaseChoix& autre : d.cases) {
                autre.choisie = false;
            }
            c.choisie = true;
            return;
        }
    }
}

void donnerReponseModele(TdonneesCommunes& d) {
    const TuniteChapitre* unite = uniteChapitre(d.codeChapitre);
    if (unite != nullptr && unite->donnerReponseModele != nullptr) {
        unite->donnerReponseModele(d);
    } else {
        donnerReponseModeleParDefaut(d);
    }
}

void donnerReponseFausse(TdonneesCommunes& d) {
    const TuniteChapitre* unite = uniteChapitre(d.codeChapitre);
    if (unite != nullptr && unite->donnerReponseFausse != nullptr) {
        unite->donnerReponseFausse(d);
    } else {
        donnerReponseFausseParDefaut(d);
    }
}
