#pragma once

// La liste des manquements de lisibilité connus, en attente de réparation : un fichier texte,
// une ligne par objet (« exercice INDEX QUESTION OBJET … », « page ID OBJET … »,
// « imagiciel ID OBJET … » ; la suite de la ligne dit ce qui a été vu), « # » pour un
// commentaire. Le parcours et le contrôle des pages comptent à part un manquement de la
// liste, sans échouer ; tout autre manquement fait échouer.

#include <set>
#include <string>
#include <tuple>

class Arguments;

class ListeLisibiliteConnue {
public:
    ListeLisibiliteConnue() = default;
    // Lit le fichier ; un fichier absent donne une liste vide. Une ligne mal formée lève
    // std::runtime_error qui nomme le fichier et la ligne.
    static ListeLisibiliteConnue lire(const std::string& chemin);
    // Le fichier du dépôt, quand l'outil est construit dans l'arbre des sources.
    static std::string cheminParDefaut();

    void ajouter(const std::string& genre, int numero, int question, const std::string& objet);
    bool connu(const std::string& genre, int numero, int question, const std::string& objet) const;
    bool vide() const { return lignes_.empty(); }

private:
    std::set<std::tuple<std::string, int, int, std::string>> lignes_;
};

// La liste de l'option --connus FICHIER, celle du dépôt sans l'option ; un fichier mal
// formé est une erreur d'arguments.
ListeLisibiliteConnue lireListeConnue(const Arguments& arguments);
