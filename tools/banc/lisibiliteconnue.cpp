/*
 * Loads the known-defects file into a set of (kind, number, question, object) keys, which connu
 * looks up by exact match. lireListeConnue picks the --connus path or the built-in default, and
 * turns a read error into an argument error.
 */
#include "tools/banc/lisibiliteconnue.h"

#include "tools/banc/arguments.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

ListeLisibiliteConnue ListeLisibiliteConnue::lire(const std::string& chemin) {
    ListeLisibiliteConnue liste;
    std::ifstream fichier(chemin);
    std::string ligne;
    for (int n = 1; std::getline(fichier, ligne); ++n) {
        std::istringstream flux(ligne);
        std::string genre;
        // A blank line fails the first read, and a line whose first word starts with « # » is
        // skipped. A file that cannot be opened yields no line, so the list is empty.
        if (!(flux >> genre) || genre[0] == '#') {
            continue;
        }
        int numero = 0;
        int question = 0;
        std::string objet;
        // Only exercice lines carry a QUESTION; the other kinds keep question 0 in their key.
        // Words after OBJET are ignored.
        const bool avecQuestion = genre == "exercice";
        if ((genre != "exercice" && genre != "page" && genre != "imagiciel") || !(flux >> numero) ||
            (avecQuestion && !(flux >> question)) || !(flux >> objet)) {
            throw std::runtime_error(chemin + " ligne " + std::to_string(n) +
                                     " : « exercice INDEX QUESTION OBJET », « page ID OBJET » "
                                     "ou « imagiciel ID OBJET » attendu");
        }
        liste.ajouter(genre, numero, question, objet);
    }
    return liste;
}

std::string ListeLisibiliteConnue::cheminParDefaut() {
    return CALVANE_LISIBILITE_CONNUE;
}

void ListeLisibiliteConnue::ajouter(const std::string& genre, int numero, int question,
                                    const std::string& objet) {
    // A repeated line is stored only once.
    lignes_.emplace(genre, numero, question, objet);
}

bool ListeLisibiliteConnue::connu(const std::string& genre, int numero, int question,
                                  const std::string& objet) const {
    return lignes_.contains({genre, numero, question, objet});
}

ListeLisibiliteConnue lireListeConnue(const Arguments& arguments) {
    try {
        return ListeLisibiliteConnue::lire(
            arguments.valeur("connus").value_or(ListeLisibiliteConnue::cheminParDefaut()));
    } catch (const std::runtime_error& e) {
        throw ErreurArguments(e.what());
    }
}
