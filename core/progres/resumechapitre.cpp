/*
 * Sums a pupil's per-exercise results into one entry per chapter code from premierCodeChapitre to
 * dernierCodeChapitre. The number of exercises in each chapter is counted once from the exercise
 * tree and cached in a function-local static; exercicesDuChapitre and resumeParChapitre both read
 * that cache.
 */
#include "core/progres/resumechapitre.h"

#include "core/arbres/arbreexercices.h"
#include "core/identifiants.h"

#include <array>

namespace {

constexpr int nombreChapitres = dernierCodeChapitre - premierCodeChapitre + 1;

const std::array<int, nombreChapitres>& feuillesParChapitre() {
    static const std::array<int, nombreChapitres> comptes = [] {
        std::array<int, nombreChapitres> n{};
        const TarbreContenu& arbre = arbreExercices();
        for (int i = 0; i < arbre.nombreNoeuds(); ++i) {
            const int code = chapitreDExercice(i);
            // Only leaves below level 0 whose chapter code is in range count as exercises; nodes
            // with children are not exercises.
            if (!arbre.aDesEnfants(i) && arbre.noeuds[static_cast<std::size_t>(i)].niveau > 0 &&
                code >= premierCodeChapitre && code <= dernierCodeChapitre) {
                n[static_cast<std::size_t>(code - premierCodeChapitre)] += 1;
            }
        }
        return n;
    }();
    return comptes;
}

} // namespace

int exercicesDuChapitre(int codeChapitre) {
    if (codeChapitre < premierCodeChapitre || codeChapitre > dernierCodeChapitre) {
        return 0;
    }
    return feuillesParChapitre()[static_cast<std::size_t>(codeChapitre - premierCodeChapitre)];
}

std::vector<TresumeChapitre> resumeParChapitre(const std::vector<TresultatExercice>& resultats) {
    // One entry per chapter is made up front, so chapters without activity still appear with zero
    // counts and an invalid date.
    std::vector<TresumeChapitre> resume(nombreChapitres);
    for (int i = 0; i < nombreChapitres; ++i) {
        resume[static_cast<std::size_t>(i)].codeChapitre = premierCodeChapitre + i;
        resume[static_cast<std::size_t>(i)].exercicesDuChapitre =
            exercicesDuChapitre(premierCodeChapitre + i);
    }
    for (const TresultatExercice& r : resultats) {
        // Results out of the exercise range or never finished add nothing. Each remaining result
        // adds its best score and its scale once, so 7/10 and 3/5 give 10 points out of 15.
        if (r.exercice < 0 || r.exercice > identifiant::dernierExercice || r.fois == 0) {
            continue;
        }
        TresumeChapitre& c =
            resume[static_cast<std::size_t>(chapitreDExercice(r.exercice) - premierCodeChapitre)];
        c.exercicesFaits += 1;
        c.pointsGagnes += r.meilleurScore;
        c.pointsPossibles += r.bareme;
        if (!c.derniere.isValid() || r.derniere > c.derniere) {
            c.derniere = r.derniere;
        }
    }
    return resume;
}
