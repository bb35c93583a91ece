#pragma once

// Le modèle des exercices du chapitre 12 où l'élève place des points sur un quadrillage :
// chaque question donne ses points fixes, ses tracés, les points bleus à déplacer et la
// construction cachée de la place juste de chacun (symétrie centrale ou axiale, translation,
// milieu). Le correcteur compare chaque point bleu avec son point construit, dans l'ordre, et
// nomme le premier mal placé ; les exercices d'images (474, 477, 480) montrent en plus sur la
// figure pourquoi l'image est fausse, et la reprise de l'énoncé le cache.

#include "analysis/jugement/verdict.h"
#include "exercises/commun/lignestexte.h"

#include <span>

struct TdonneesCommunes;

namespace exo5ch12 {

// Un point de la figure et le décalage de son étiquette.
struct PointGrille {
    const char* nom = nullptr;
    double x = 0;
    double y = 0;
    double dx = -0.8;
    double dy = 0.3;
};

// Construction d'un point caché : l'image de `m` par la symétrie de centre `a`, par la
// symétrie d'axe la droite (ab) (tracée en noir par la première construction qui la
// nomme), par la symétrie d'axe la médiatrice de [ab], par la
// translation de vecteur ab ; ou le milieu de [ma].
enum class Construit { symetrieCentrale, symetrieAxe, symetrieMediatrice, translation, milieu };

struct Construction {
    Construit genre = Construit::milieu;
    const char* nom = nullptr;
    const char* m = nullptr;
    const char* a = nullptr;
    const char* b = nullptr;
};

// Un tracé : vecteur (flèche), segment, droite, polygone (sommets séparés par une espace,
// dans `a`), en noir, vert, rouge ou bleu.
enum class Trace { vecteur, segment, droite, polygone };
enum class Teinte { noir, vert, rouge, bleu };

struct TraceFigure {
    Trace genre = Trace::segment;
    const char* a = nullptr;
    const char* b = nullptr;
    Teinte teinte = Teinte::noir;
    const char* nom = nullptr;
};

// Une question : ses lignes d'énoncé, ses points fixes (étiquetés) et cachés, les
// constructions, les points bleus et la place juste de chacun (le nom d'un point construit),
// les points rouges qui aident sans être jugés, les tracés, et les lignes de la solution.
struct QuestionPlacement {
    LigneTexte enonce[4]{};
    PointGrille fixes[16]{};
    PointGrille caches[4]{};
    Construction constructions[10]{};
    PointGrille aPlacer[9]{};
    const char* cibles[9]{};
    PointGrille aides[3]{};
    TraceFigure traces[10]{};
    LigneTexte solution[4]{};
    // Textes posés sans point sur la figure (le nom d'une droite, d'une figure) : `nom` est
    // le texte.
    PointGrille etiquettes[4]{};
    // Textes qui nomment ce que l'élève doit construire (l'image F₂) : cachés tant que la
    // solution n'est pas montrée, pour ne pas désigner la place de la réponse.
    PointGrille etiquettesSolution[2]{};
    // Le premier point bleu posé sur ce point rend la question impossible à juger (un
    // vecteur nul) : le message est écrit et l'essai ne compte pas.
    const char* interdit = nullptr;
    const char* messageInterdit = nullptr;
};

// La correction d'un exercice : la générique (« Le point X est mal placé. ») ou celle des
// images par une symétrie axiale, centrale, une translation, qui montre la faute.
enum class Correction { generique, axiale, centrale, translation };

struct ExercicePlacement {
    int index = 0;
    std::span<const QuestionPlacement> questions;
    // Les coordonnées vont de −bornes à bornes ; l'échelle de la figure est divisée.
    double bornes = 7;
    double diviseur = 1.5;
    Correction correction = Correction::generique;
    // La couleur des points qui aident sans être jugés.
    Teinte teinteAides = Teinte::rouge;
};

// L'exercice de placement de l'indice donné (les secondes entrées du chapitre 14 lisent
// celui de leur première entrée), nul s'il n'y en a pas.
const ExercicePlacement* exercicePlacement(int index);

// La question en cours de l'exercice en cours.
const QuestionPlacement* questionPlacement(const TdonneesCommunes& d);

void poserPlacement(TdonneesCommunes& d);
Tverdict jugerPlacement(TdonneesCommunes& d);
void solutionPlacement(TdonneesCommunes& d);
void reprendrePlacement(TdonneesCommunes& d);
void placementModele(TdonneesCommunes& d);
void placementFaux(TdonneesCommunes& d);

} // namespace exo5ch12
