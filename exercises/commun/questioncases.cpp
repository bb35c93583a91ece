/*
 * Sets up a box question in the shared data. nombreCases counts the labelled boxes.
 * poserQuestionCases switches the answer mode, lays out the grid, adds the boxes numbered from 1,
 * and then writes the statement lines.
 */
#include "exercises/commun/questioncases.h"

#include "core/donneescommunes.h"
#include "core/exercice/cases.h"
#include "core/exercice/enonce.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

int nombreCases(const QuestionCases& q) {
    int n = 0;
    // Stops at the first null label, or after every entry of the array.
    while (n < static_cast<int>(std::size(q.cases)) && q.cases[n].etiquette != nullptr) {
        ++n;
    }
    return n;
}

void poserQuestionCases(TdonneesCommunes& d, const QuestionCases& q, const DispositionCases& g) {
    d.modeReponse = modeReponseCases;
    d.choixUnique = g.choixUnique;
    // Clears the previous question's correct boxes before this loop marks the new ones.
    d.casesJustes.reset();
    if (g.largeur > 0) {
        disposerCases(d, g.lignes, g.colonnes, g.largeur, g.hauteur);
    } else {
        disposerCasesPleineLargeur(d, g.lignes, g.colonnes, g.hauteur);
    }
    const int n = nombreCases(q);
    for (int c = 1; c <= n; ++c) {
        // Box numbers start at 1, while the table index starts at 0.
        const CaseQuestion& k = q.cases[c - 1];
        d.explicationsCases[c] = k.explication;
        if (k.juste) {
            ajouterCaseJuste(d, c, k.etiquette, k.demiLargeur);
            // In single choice, if several boxes are marked correct, the last one wins caseJuste.
            if (g.choixUnique) {
                d.caseJuste = static_cast<std::uint8_t>(c);
            }
        } else {
            ajouterCase(d, c, k.etiquette, k.demiLargeur);
        }
    }
    // A nonzero nombreCases in the layout overrides the counted boxes, and the result is narrowed
    // to uint8_t.
    d.nombreCases = static_cast<std::uint8_t>(g.nombreCases > 0 ? g.nombreCases : n);
    ecrireLignesEnonce(d, q.enonce);
}
