// calvane-banc feuille : une feuille d'exercices à imprimer, en PDF A4. Les questions sont
// choisies parmi les exercices donnés (par indice de l'arbre, d'exercice ou de thème, ou par
// chapitre) à partir de la graine : la même commande donne toujours le même fichier, octet
// pour octet. La feuille de l'élève porte un en-tête (titre, nom, prénom, classe, date, total
// des points), puis les questions tassées dans l'ordre tiré : les énoncés, les figures, les
// tableaux, une ligne de réponse par champ et des lignes pour les calculs en proportion de ce
// que la question demande. Le corrigé, sur une nouvelle page, donne pour chaque question la
// réponse attendue écrite comme l'élève doit l'écrire, puis les lignes de la solution. Avec
// --versions N, N feuilles des mêmes questions avec d'autres tirages et un autre ordre, les
// feuilles d'abord, les corrigés ensuite. Tout est dessiné par le moteur d'affichage de
// l'écran. La réponse du corrigé est soumise au programme, qui doit la juger exacte ; sinon
// la feuille est écrite quand même et la commande sort avec 1.

#include "content/feuilles/applicationqt.h"
#include "content/feuilles/feuilleimprimee.h"
#include "content/feuilles/miseenpagepdf.h"
#include "content/feuilles/themesarbre.h"
#include "core/arbres/arbreexercices.h"
#include "core/clelien.h"
#include "core/identifiants.h"
#include "display/texte/textemarque.h"
#include "tools/banc/arguments.h"
#include "tools/banc/commandes.h"
#include "tools/banc/feuilles.h"
#include "tools/banc/messagesqt.h"

#include <nlohmann/json.hpp>

#include <QHashFunctions>

#include <algorithm>
#include <cstdint>
#include <iostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

using json = nlohmann::json;

// Les nombres d'une liste « 1,2 » ; chaque option peut aussi être répétée.
std::vector<long long> entiersDeListes(const Arguments& arguments, const std::string& nom) {
    std::vector<long long> entiers;
    for (const std::string& liste : arguments.valeurs(nom)) {
        std::stringstream flux(liste);
        std::string morceau;
        while (std::getline(flux, morceau, ',')) {
            entiers.push_back(Arguments::entier(nom, morceau));
        }
    }
    return entiers;
}

// Les feuilles de l'arbre demandées, sans doublon, dans l'ordre de l'arbre : l'indice d'un
// thème (chapitre, section) demande toutes les feuilles qui en descendent.
std::vector<int> exercicesDemandes(const Arguments& arguments) {
    const TarbreContenu& arbre = arbreExercices();
    std::set<int> demandes;
    for (const long long index : entiersDeListes(arguments, "exercice")) {
        if (index < 0 || index >= arbre.nombreNoeuds()) {
            throw ErreurArguments("--exercice " + std::to_string(index) +
                                  " : il faut l'indice d'un exercice ou d'un thème de l'arbre, "
                                  "de 0 à " +
                                  std::to_string(arbre.nombreNoeuds() - 1) +
                                  " (voir « calvane-banc liste »)");
        }
        for (const int feuille : feuillesSousNoeud(static_cast<int>(index))) {
            demandes.insert(feuille);
        }
    }
    const std::vector<long long> chapitres = entiersDeListes(arguments, "chapitre");
    for (const long long chapitre : chapitres) {
        for (const int index : feuillesDuChapitre(chapitreValide(chapitre))) {
            demandes.insert(index);
        }
    }
    if (demandes.empty() && chapitres.empty()) {
        for (const int index : feuillesDuChapitre(0)) {
            demandes.insert(index);
        }
    }
    return {demandes.begin(), demandes.end()};
}

json rapportJson(const QuestionImprimee& q) {
    json rapport{
        {"numero", q.numero},   {"index", q.question.index}, {"question", q.question.question},
        {"graine", q.graine},   {"titre", q.titre},          {"points", q.points},
        {"papier", q.papier},   {"reponses", q.reponses},    {"cases", q.cases},
        {"verdict", q.verdict}, {"exacte", q.exacte}};
    if (q.imprimee) {
        rapport.update(
            json{{"page", q.page}, {"a_placer", q.aPlacer}, {"enonce_papier", q.enoncePapier}});
    }
    return rapport;
}

} // namespace

int commandeFeuille(const std::vector<std::string>& brut) {
    const Arguments arguments(
        brut, {"exercice", "chapitre", "questions", "graine", "pdf", "titre", "versions"},
        {"corrige-seul", "sans-corrige", "papier-seulement"});
    if (!arguments.positionnels().empty()) {
        throw ErreurArguments("aucun argument positionnel attendu");
    }
    const auto pdf = arguments.valeur("pdf");
    if (!pdf || pdf->empty()) {
        throw ErreurArguments("--pdf FICHIER est demandé");
    }
    const long long nombre = Arguments::entier(
        "questions",
        arguments.valeur("questions").value_or(std::to_string(questionsFeuilleParDefaut)));
    if (nombre < 1 || nombre > questionsFeuilleMaximum) {
        throw ErreurArguments("--questions doit être entre 1 et " +
                              std::to_string(questionsFeuilleMaximum));
    }
    const long long graineLue =
        Arguments::entier("graine", arguments.valeur("graine").value_or("1"));
    if (graineLue < 0) {
        throw ErreurArguments("--graine doit être un entier positif ou nul");
    }
    const long long versions =
        Arguments::entier("versions", arguments.valeur("versions").value_or("1"));
    if (versions < 1 || versions > versionsFeuilleMaximum) {
        throw ErreurArguments("--versions doit être entre 1 et " +
                              std::to_string(versionsFeuilleMaximum));
    }
    const bool avecEnonces = !arguments.drapeau("corrige-seul");
    const bool avecCorrige = !arguments.drapeau("sans-corrige");
    if (!avecEnonces && !avecCorrige) {
        throw ErreurArguments("--corrige-seul et --sans-corrige ne vont pas ensemble");
    }
    DemandeFeuille demande;
    demande.questions = static_cast<int>(nombre);
    demande.graine = static_cast<std::uint64_t>(graineLue);
    demande.titre = arguments.valeur("titre").value_or(demande.titre);
    demande.versions = static_cast<int>(versions);
    demande.papierSeulement = arguments.drapeau("papier-seulement");
    demande.avecEnonces = avecEnonces;
    demande.avecCorrige = avecCorrige;

    // Les tables de hachage de Qt (polices du PDF) rangées toujours de la même façon.
    QHashSeed::setDeterministicGlobalSeed();
    taireMessagesQt();
    assurerApplication();
    installerResolveurCles(&identifiantDeCle);
    demande.exercices = exercicesDemandes(arguments);
    const PlanFeuille plan = planifierFeuille(demande);
    // Un exercice demandé par son indice qui n'a pas encore d'énoncé est une erreur
    // d'arguments ; un thème peut en contenir.
    const std::vector<long long> parIndice = entiersDeListes(arguments, "exercice");
    for (const int index : plan.sansEnonce) {
        if (std::find(parIndice.begin(), parIndice.end(), index) != parIndice.end()) {
            throw ErreurArguments("l'exercice " + std::to_string(index) +
                                  " n'a pas encore d'énoncé");
        }
    }
    if (!plan.refus.empty()) {
        throw ErreurArguments(plan.refus);
    }
    for (const std::string& avertissement : plan.avertissements) {
        std::cerr << "calvane-banc feuille : " << avertissement << "\n";
    }

    MiseEnPagePdf page(*pdf, titreDocumentFeuille(demande), "");
    if (!page.valide()) {
        throw ErreurArguments("impossible d'écrire « " + *pdf + " »");
    }
    const FeuilleEcrite ecrite = ecrireFeuille(page, demande, plan);
    json rapportsVersions = json::array();
    for (std::size_t v = 0; v < ecrite.versions.size(); ++v) {
        const VersionFeuille& version = plan.versions[v];
        json rapports = json::array();
        for (const QuestionImprimee& q : ecrite.versions[v]) {
            if (!q.exacte) {
                std::cerr << "calvane-banc feuille : la réponse du corrigé de la question "
                          << q.numero << " (exercice " << q.question.index << ", question "
                          << q.question.question << ", graine " << q.graine
                          << ") n'est pas jugée exacte\n";
            }
            rapports.push_back(rapportJson(q));
        }
        rapportsVersions.push_back(json{{"version", version.numero},
                                        {"graine", version.graine},
                                        {"total_points", version.totalPoints},
                                        {"questions", std::move(rapports)}});
    }
    if (!page.terminer()) {
        throw ErreurArguments("impossible d'écrire « " + *pdf + " »");
    }
    std::cout << json{{"pdf", *pdf},
                      {"graine", demande.graine},
                      {"questions_demandees", nombre},
                      {"exercices_offerts", plan.offerts.size()},
                      {"questions_ecartees", plan.questionsEcartees},
                      {"pages", ecrite.pages},
                      {"pages_enonces", ecrite.pagesEnonces},
                      {"pages_corrige", ecrite.pages - ecrite.pagesEnonces},
                      {"total_points", plan.versions.front().totalPoints},
                      {"questions", rapportsVersions.front()["questions"]},
                      {"versions", rapportsVersions}}
                     .dump()
              << "\n";
    return ecrite.toutesExactes ? 0 : 1;
}
