#pragma once

// Un exercice du catalogue tient en une ligne : l'indice de sa feuille dans l'arbre des
// exercices, son titre, son barème, la page de cours qu'il propose, le cadre et les lignes
// de sa consigne, et sa série de questions (questions à saisie ou à cases), plus, s'il en a
// besoin, la construction de sa figure, le tirage de ses données, son propre correcteur, sa
// solution écrite par programme, la reprise de son énoncé quand l'élève réessaie et ses
// réponses modèle et fausse des parcours de contrôle. La conduite commune
// (exercises/commun/conduite.h) fait le reste. Les lignes s'écrivent avec des initialiseurs
// désignés ; seul `.index` est obligatoire.

#include "core/exercice/repartition.h"
#include "core/exercice/soumission.h"
#include "exercises/commun/cadre.h"
#include "exercises/commun/lignestexte.h"
#include "exercises/commun/questioncases.h"
#include "exercises/commun/questionsaisie.h"

#include <span>

// Place d'un texte de l'énoncé : colonne et ligne ; une ligne nulle : pas de texte.
struct PlaceTexte {
    double colonne = 0;
    double ligne = 0;
};

// Valeur de `Texercice::essaiSolution` d'un exercice qui n'offre jamais sa solution.
inline constexpr int solutionJamais = -1;

// Étiquettes des champs : « Réponse : », « Réponse a : »… ; « a : », « b : »… ; aucune.
enum class Etiquettes { reponses, lettres, aucune };

struct Texercice {
    int index = 0;
    const char* titre = "";
    int bareme = 1;
    // Page de cours de BoutonRevoirCours, 0 sans bouton.
    int pageCours = 0;
    // Cadre de la consigne, que le cadre propre d'une question à saisie remplace.
    Cadre cadre{};
    // Lignes de consigne communes à toutes les questions.
    std::span<const LigneTexte> consigne{};
    // La série : questions à saisie, ou questions à cases avec leur grille.
    std::span<const QuestionSaisie> questions{};
    std::span<const QuestionCases> questionsCases{};
    DispositionCases grille{};
    // Nombre de questions d'une série tirée au hasard (0 : la taille de la table, ou 1).
    int nombreQuestions = 0;
    Etiquettes etiquettes = Etiquettes::reponses;
    // Le bouton « ? » de l'aide à la saisie à côté des champs.
    bool aideSaisie = false;
    // La ligne « Pour >= ou <= , écrire : Supégal ou Infégal » des exercices dont les
    // réponses contiennent ≥ ou ≤.
    PlaceTexte aideSupegal{};
    // En jugement à plusieurs champs, ne signaler que le premier champ faux.
    bool premierFauxSeulement = false;
    // La remarque des exercices accessibles depuis plusieurs chapitres, et sa ligne dans la
    // zone de la solution.
    bool multiChapitre = false;
    double ligneRemarqueMultiChapitre = 7;
    // La ligne de la solution où s'écrit l'explication de la première case mal choisie.
    double ligneExplication = 4.5;
    // L'essai faux à partir duquel le bouton Solution est offert (solutionJamais : jamais) ;
    // 0 laisse le moment de la conduite commune.
    int essaiSolution = 0;
    // Construit la figure de la question posée.
    ProcedureChapitre figure = nullptr;
    // Tire et pose les données d'une question au hasard, après la consigne et la question
    // de la table s'il y en a une.
    ProcedureChapitre poserEnonce = nullptr;
    // Nul : le jugement standard (ou celui des cases) ; sinon le correcteur de l'exercice,
    // dont le verdict est conclu selon `notation` ; un verdict faux offre la solution dès le
    // troisième essai.
    TcorrecteurQuestion jugerReponse = nullptr;
    // Les points d'une réponse exacte rendue par ce correcteur : un point par essai, ou deux
    // (les listes de diviseurs et de restes).
    Tnotation notation = Tnotation::pointParEssai;
    // Nul : les lignes de solution de la question de la table, ou la solution préparée
    // (texte1 à la ligne 3) pour une question sans table.
    ProcedureChapitre donnerSolution = nullptr;
    // La reprise de l'énoncé quand l'élève réessaie ; nulle pour la plupart des exercices.
    ProcedureChapitre reprendreEnonce = nullptr;
    // Nulles : les réponses modèle et fausse se déduisent des attendus de la question.
    ProcedureChapitre donnerReponseModele = nullptr;
    ProcedureChapitre donnerReponseFausse = nullptr;
};

// Une ligne qui reprend une ligne de base et n'en change que quelques champs, quand des
// lignes partagent presque tout (la seconde entrée d'un exercice, les séries d'un même
// exercice) :
//   constexpr Texercice e254 = reprise(e95, [](Texercice& e) { e.index = 254; });
template <class Changements> constexpr Texercice reprise(Texercice base, Changements changer) {
    changer(base);
    return base;
}
