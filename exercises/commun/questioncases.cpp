#include "exercises/commun/questioncases.h"

#include "core/donneescommunes.h"
#include "core/exercice/cases.h"
#include "core/exercice/enonce.h"
#include "core/exercice/soumission.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

int nombreCases(const QuestionCases& q) {
    int n = 0;
    while (n < static_cast<int>(std::size(q.cases)) && q.cases[n].etiquette != nullptr) {
        ++n;
    }
    return n;
}

void poserQuestionCases(TdonneesCommunes& d, const QuestionCases& q, const DispositionCases& g) {
    d.modeReponse = modeReponseCases;
    d.choixUnique = g.choixUnique;
    d.casesJustes.reset();
    if (g.largeur > 0) {
        disposerCases(d, g.lignes, g.colonnes, g.largeur, g.hauteur);
    } else {
        disposerCasesPleineLargeur(d, g.lignes, g.colonnes, g.hauteur);
    }
    const int n = nombreCases(q);
    for (int c = 1; c <= n; ++c) {
        const CaseQuestion& k = q.cases[c - 1];
        if (k.juste) {
            ajouterCaseJuste(d, c, k.etiquette, k.demiLargeur);
            if (g.choixUnique) {
                d.caseJuste = static_cast<std::uint8_t>(c);
            }
        } else {
            ajouterCase(d, c, k.etiquette, k.demiLargeur);
        }
    }
    d.nombreCases = static_cast<std::uint8_t>(g.nombreCases > 0 ? g.nombreCases : n);
    ecrireLignesEnonce(d, q.enonce);
}

void jugerQuestionCases(TdonneesCommunes& d, const QuestionCases& q, double ligneExplication) {
    if (d.casesChoisies == d.casesJustes) {
        conclureQuestion(d, Tverdict::exact, Tnotation::pointParEssai);
        return;
    }
    const int dernier = std::min<int>(d.nombreCases, nombreMaxCases);
    for (int a = 1; a <= dernier; ++a) {
        const auto n = static_cast<std::size_t>(a);
        if (d.casesChoisies.test(n) != d.casesJustes.test(n)) {
            if (a <= nombreCases(q) && q.cases[a - 1].explication != nullptr) {
                ajouterLigneSolution(d, q.cases[a - 1].explication, ligneExplication);
            }
            break;
        }
    }
    conclureQuestion(d, Tverdict::faux, Tnotation::pointParEssai);
}
