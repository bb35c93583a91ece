// calvane-banc pages : le contrôle de lisibilité des figures des pages de cours. Chaque page
// de la table (ou celle de --page) est mise en page depuis sa source, comme le générateur le
// fait à la construction, et les figures qu'elle dessine sont vérifiées
// (display/figures/lisibilite.h), et le balisage de chaque ligne (un code inconnu, une couleur
// devant une racine, un tiret de liste dessiné en signe moins : textemarque.h), écrite aussi
// telle que l'élève la lit (« lignes »). Un manquement de la liste des connus (lisibiliteconnue.h,
// « page ID OBJET ») est compté à part ; tout autre fait échouer la page. Écrit un rapport
// JSON puis « N passed, M failed » ; sort avec 1 si une page a échoué.

#include "content/cours/sourcepage.h"
#include "content/cours/tablepages.h"
#include "display/texte/textemarque.h"
#include "tools/banc/applicationqt.h"
#include "tools/banc/arguments.h"
#include "tools/banc/commandes.h"
#include "tools/banc/lisibiliteconnue.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <iostream>
#include <sstream>

namespace {

using json = nlohmann::json;

json enJson(const QRect& r) {
    return json::array({r.x(), r.y(), r.width(), r.height()});
}

} // namespace

int commandePages(const std::vector<std::string>& brut) {
    const Arguments arguments(brut, {"page", "connus", "sources"}, {});
    if (!arguments.positionnels().empty()) {
        throw ErreurArguments("aucun argument positionnel attendu");
    }
    const ListeLisibiliteConnue connus = lireListeConnue(arguments);
    const std::string sources = arguments.valeur("sources").value_or(CALVANE_SOURCES_PAGES);
    int seule = 0;
    if (const auto page = arguments.valeur("page")) {
        seule = static_cast<int>(Arguments::entier("page", *page));
        if (entreePage(seule) == nullptr) {
            throw ErreurArguments("--page doit désigner une page de cours");
        }
    }
    assurerApplication();
    json pages = json::array();
    int reussies = 0;
    int echouees = 0;
    int nombreConnus = 0;
    int manquements = 0;
    int fautesBalisage = 0;
    for (const TentreePage& entree : tablePages()) {
        if (seule != 0 && entree.identifiant != seule) {
            continue;
        }
        const std::string chemin = sources + "/" + entree.nom + ".txt";
        std::ifstream fichier(chemin);
        std::stringstream texte;
        texte << fichier.rdbuf();
        if (!fichier) {
            throw ErreurArguments("source illisible : " + chemin);
        }
        const TpageDessinee dessinee = dessinerPageSource(texte.str(), entree);
        json detail = json::array();
        for (const TmanquementLisibilite& m : dessinee.lisibilite) {
            if (connus.connu("page", entree.identifiant, 0, m.objet)) {
                ++nombreConnus;
                continue;
            }
            ++manquements;
            detail.push_back({{"objet", m.objet},
                              {"texte", m.texte},
                              {"rectangle", enJson(m.rectangle)},
                              {"regle", m.regle},
                              {"contre", enJson(m.contre)}});
            std::cerr << "Page " << entree.identifiant << " (" << entree.nom << ") : « " << m.texte
                      << " » (" << m.objet << ") " << m.regle << "\n";
        }
        // Chaque ligne telle que l'élève la lit, et les fautes de son balisage.
        json lignes = json::array();
        json balisage = json::array();
        for (const std::string& t : dessinee.textes) {
            const TlectureBalisage lecture = lireTexteMarque(t);
            lignes.push_back({{"texte", t}, {"lu", lecture.lu}});
            for (const std::string& faute : lecture.fautes) {
                balisage.push_back({{"texte", t}, {"faute", faute}});
                std::cerr << "Page " << entree.identifiant << " (" << entree.nom << ") : « " << t
                          << " » : " << faute << "\n";
            }
        }
        fautesBalisage += static_cast<int>(balisage.size());
        (detail.empty() && balisage.empty() ? reussies : echouees) += 1;
        pages.push_back({{"page", entree.identifiant},
                         {"nom", entree.nom},
                         {"erreurs", dessinee.erreurs},
                         {"manquements_lisibilite", detail},
                         {"fautes_balisage", balisage},
                         {"lignes", lignes}});
    }
    std::cout << json{{"pages", pages},
                      {"reussies", reussies},
                      {"echecs", echouees},
                      {"manquements_lisibilite", manquements},
                      {"manquements_lisibilite_connus", nombreConnus},
                      {"fautes_balisage", fautesBalisage}}
                     .dump()
              << "\n";
    std::cout << reussies << " passed, " << echouees << " failed\n";
    return echouees == 0 ? 0 : 1;
}
