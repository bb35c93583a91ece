// calvane-banc parcours : pose chaque question de chaque exercice qui a un énoncé, pour
// plusieurs graines, y soumet la réponse modèle (elle doit être jugée exacte et terminer la
// question) puis, sur la même question posée de nouveau, une réponse fausse (elle ne doit
// pas l'être). Après l'énoncé, la solution et les messages, vérifie aussi la mise en page
// (disposition.h) : un manquement fait échouer le cas. Écrit un rapport JSON puis, en dernière
// ligne, « N passed, M failed » ; sort avec 1 si un cas a échoué. Une feuille sans ligne du
// registre compte comme un échec, nommée dans « sans_ligne » et sur la sortie d'erreur, quand
// son chapitre est écrit, ou quand il est demandé par --chapitre sans être partiellement écrit
// (liste des unités, exercises/inscriptionchapitres.h). Chaque ligne du registre est jouée :
// une ligne qu'aucune feuille n'atteint (« hors_arbre ») l'est aussi, et compte en échec ; une
// ligne de feuille qui ne pose rien (« non_posees ») et une ligne refusée à l'inscription
// (« lignes_refusees ») comptent en échec. Chacune est nommée sur la sortie d'erreur.

#include "exercises/commun/exercice.h"
#include "exercises/commun/registre.h"
#include "tools/banc/applicationqt.h"
#include "tools/banc/arguments.h"
#include "tools/banc/autoverification.h"
#include "tools/banc/commandes.h"
#include "tools/banc/environnementbanc.h"
#include "tools/banc/feuilles.h"
#include "tools/banc/lisibiliteconnue.h"

#include <nlohmann/json.hpp>

#include <iostream>
#include <map>
#include <string>
#include <vector>

namespace {

using json = nlohmann::json;

} // namespace

int commandeParcours(const std::vector<std::string>& brut) {
    const Arguments arguments = argumentsDeChapitres(brut, {"connus"});
    // Les manquements de lisibilité connus, en attente de réparation : comptés à part.
    const ListeLisibiliteConnue connus = lireListeConnue(arguments);
    const int graines = lireGraines(arguments);
    const std::vector<int> feuilles = feuillesDesChapitres(arguments);

    // Les mesures de la mise en page demandent les polices.
    assurerApplication();
    BilanParcours bilan;
    json exercices = json::array();
    json sansEnonce = json::array();
    json sansLigne = json::array();
    std::map<int, std::string> manquantesParChapitre;
    const bool chapitreDemande = arguments.valeur("chapitre").has_value();
    // Le registre que chaque environnement du parcours inscrira, pour y chercher les lignes.
    inscrireRegistreBanc();
    for (const int index : feuillesSansLigne(feuilles, chapitreDemande)) {
        sansLigne.push_back(index);
        std::string& liste = manquantesParChapitre[numeroChapitre(index)];
        liste += (liste.empty() ? "" : ", ") + std::to_string(index);
        bilan.echecs += 1;
    }
    json refusees = json::array();
    for (const LigneRefusee& refus : lignesRefusees()) {
        refusees.push_back(
            {{"index", refus.index}, {"titre", refus.titre}, {"message", refus.message}});
        std::cerr << "Ligne refusée au registre : " << refus.message << "\n";
        bilan.echecs += 1;
    }
    json nonPosees = json::array();
    const auto jouer = [&](int index) {
        json rapport = verifierExercice(index, graines, bilan, &connus);
        if (!rapport.is_null()) {
            exercices.push_back(std::move(rapport));
            return;
        }
        sansEnonce.push_back(index);
        if (exerciceInscrit(index) != nullptr) {
            nonPosees.push_back(index);
            std::cerr << "Ligne " << index << " : rien n'est posé\n";
            bilan.echecs += 1;
        }
    };
    for (const int index : feuilles) {
        jouer(index);
    }
    json horsArbre = json::array();
    for (const int index : lignesHorsArbre()) {
        horsArbre.push_back(index);
        std::cerr << "Ligne " << index << " « " << exerciceInscrit(index)->titre
                  << " » : aucune feuille de l'arbre des exercices ne l'atteint\n";
        bilan.echecs += 1;
        jouer(index);
    }
    const json sortie{{"graines", graines},
                      {"exercices", exercices},
                      {"sans_enonce", sansEnonce},
                      {"reussis", bilan.reussis},
                      {"echecs", bilan.echecs},
                      {"manquements_disposition", bilan.manquements},
                      {"sans_ligne", sansLigne},
                      {"hors_arbre", horsArbre},
                      {"non_posees", nonPosees},
                      {"lignes_refusees", refusees},
                      {"manquements_lisibilite_connus", bilan.lisibiliteConnus}};
    for (const auto& [chapitre, liste] : manquantesParChapitre) {
        std::cerr << "Chapitre " << chapitre << " : feuilles sans ligne du registre : " << liste
                  << "\n";
    }
    std::cout << sortie.dump() << "\n";
    std::cout << bilan.reussis << " passed, " << bilan.echecs << " failed\n";
    return bilan.echecs == 0 ? 0 : 1;
}
