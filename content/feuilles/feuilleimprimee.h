#pragma once

// Une feuille d'exercices à imprimer, de la demande aux pages : les questions choisies parmi
// les exercices demandés à partir de la graine (la même demande donne toujours la même
// feuille), puis, pour chaque version, la feuille de l'élève (en-tête avec le titre, le nom,
// la classe, la date et le total des points, puis les questions tassées dans l'ordre tiré,
// avec des lignes pour les calculs) et le corrigé (la réponse attendue écrite comme l'élève
// doit l'écrire, puis la solution). Chaque réponse du corrigé est soumise au programme, qui
// doit la juger exacte. La commande « calvane-banc feuille » et la boîte « Feuille à
// imprimer » de la fenêtre passent toutes deux par ici.

#include "content/feuilles/choixfeuille.h"

#include <cstdint>
#include <string>
#include <vector>

class MiseEnPagePdf;

inline constexpr int questionsFeuilleParDefaut = 10;
inline constexpr int questionsFeuilleMaximum = 200;
inline constexpr int versionsFeuilleMaximum = 10;

// Les questions sont posées chacune dans un environnement neuf, avec le générateur du
// programme amorcé par la graine ; le suivi des progrès d'un élève n'en voit rien.

// Ce qu'on demande : les exercices (feuilles de l'arbre, dans l'ordre de l'arbre), le nombre
// de questions, la graine, le titre, le nombre de versions, et quelles parties imprimer.
struct DemandeFeuille {
    std::vector<int> exercices;
    int questions = questionsFeuilleParDefaut;
    std::uint64_t graine = 1;
    std::string titre = "Feuille d'exercices";
    int versions = 1;
    // Les questions sans forme papier (faites à la souris) sont écartées avant le tirage.
    bool papierSeulement = false;
    bool avecEnonces = true;
    bool avecCorrige = true;

    friend bool operator==(const DemandeFeuille&, const DemandeFeuille&) = default;
};

// Une version de la feuille : les questions dans leur ordre, et la graine de leurs tirages.
struct VersionFeuille {
    int numero = 1;
    std::uint64_t graine = 0;
    std::vector<QuestionChoisie> questions;
    int totalPoints = 0;
};

// Les questions choisies et leurs versions, avant tout dessin.
struct PlanFeuille {
    // Les exercices qui ont un énoncé, avec leur nombre de questions et celles écartées.
    std::vector<ExerciceCandidat> offerts;
    // Les exercices demandés qui n'ont pas encore d'énoncé, dans l'ordre de l'arbre.
    std::vector<int> sansEnonce;
    // Les questions sans forme papier laissées hors d'une feuille papier seulement.
    int questionsEcartees = 0;
    // Les exercices demandés qui sont le même exercice qu'un autre, proposé par plusieurs
    // chapitres (200 et 247) : seul le premier dans l'ordre de l'arbre est gardé.
    std::vector<int> enDouble;
    std::vector<QuestionChoisie> questions;
    std::vector<VersionFeuille> versions;
    // Non vide quand il n'y a pas de feuille à écrire : la raison, en français.
    std::string refus;
    // Ce qu'il faut dire à l'enseignant d'une feuille écrite quand même : questions
    // écartées, moins de questions offertes que demandé.
    std::vector<std::string> avertissements;
};

PlanFeuille planifierFeuille(const DemandeFeuille& demande);

// Ce que la feuille écrite dit de chaque question.
struct QuestionImprimee {
    int numero = 0;
    QuestionChoisie question;
    std::uint64_t graine = 0;
    std::string titre;
    int points = 0;
    bool papier = false;
    // La réponse modèle telle que le programme la juge : les textes des champs (trois au
    // plus) et les cases choisies.
    std::vector<std::string> reponses;
    std::vector<int> cases;
    int verdict = 0;
    bool exacte = false;
    // Sur la feuille de l'élève (quand elle est imprimée) : la page de l'énoncé, le nombre
    // d'objets de la figure laissés à l'élève et les textes imprimés de l'énoncé.
    bool imprimee = false;
    int page = 0;
    int aPlacer = 0;
    std::vector<std::string> enoncePapier;
};

struct FeuilleEcrite {
    // Pour chaque version, ses questions dans leur ordre.
    std::vector<std::vector<QuestionImprimee>> versions;
    int pages = 0;
    int pagesEnonces = 0;
    bool toutesExactes = true;
};

// Le titre du document (ses métadonnées) : le titre de la feuille et sa graine.
std::string titreDocumentFeuille(const DemandeFeuille& demande);

// Écrit la feuille planifiée sur la page ouverte : toutes les feuilles d'élèves, puis tous
// les corrigés, chaque version commençant une page. N'achève pas le document.
FeuilleEcrite ecrireFeuille(MiseEnPagePdf& page, const DemandeFeuille& demande,
                            const PlanFeuille& plan);
