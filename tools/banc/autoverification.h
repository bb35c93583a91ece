#pragma once

// L'auto-vérification d'un exercice, que « parcours » passe sur chaque feuille : chaque
// question, pour plusieurs graines, posée dans un environnement neuf ; la réponse modèle doit
// être jugée exacte et terminer la question, une réponse fausse ne pas l'être, et la mise en
// page de l'énoncé, de la solution et des messages être sans manquement (disposition.h).

#include <nlohmann/json_fwd.hpp>

#include <span>
#include <vector>

class ListeLisibiliteConnue;

struct BilanParcours {
    int reussis = 0;
    int echecs = 0;
    int manquements = 0;
    // Manquements de lisibilité de la liste des connus : comptés, sans faire échouer.
    int lisibiliteConnus = 0;
};

// Le rapport de l'exercice d'indice donné (index, titre, questions, cas, echecs,
// detail_echecs), ses cas comptés dans le bilan ; nul quand l'exercice n'a pas d'énoncé. Un
// manquement déjà signalé pour la même question à une graine précédente (une série fixe les
// répète à l'identique) n'est pas recopié : le cas renvoie à la première graine qui l'a montré.
// Un manquement de lisibilité de la liste `connus` (exercice, question, objet) est compté
// dans `bilan.lisibiliteConnus` et ne fait pas échouer le cas.
nlohmann::json verifierExercice(int index, int graines, BilanParcours& bilan,
                                const ListeLisibiliteConnue* connus = nullptr);

// Les lignes du registre qu'aucune feuille de l'arbre des exercices n'atteint (les indices
// d'essai), en ordre croissant : le parcours les joue quand même et les compte en échec.
std::vector<int> lignesHorsArbre();

// Les feuilles parmi `feuilles` qui n'ont pas de ligne au registre alors que toutes celles de
// leur chapitre doivent en avoir une : chapitre écrit, ou chapitre demandé (`chapitreDemande`)
// qui n'est pas partiellement écrit (liste des unités, exercises/inscriptionchapitres.h).
std::vector<int> feuillesSansLigne(std::span<const int> feuilles, bool chapitreDemande);
