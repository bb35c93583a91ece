#include "core/identifiants.h"

#include "core/arbres/arbrecours.h"
#include "core/arbres/arbreexercices.h"

#include <array>

namespace {

constexpr std::array<std::string_view, 19> titres{
    "Lu",
    "Valider",
    "Suivant",
    "Numérique : Vérifier les acquis",
    "1. Calcul littéral - Identités remarquables",
    "2. Équations, inéquations - Résolution de problèmes",
    "3. Calculs sur les racines carrées",
    "4. Nombres entiers et rationnels",
    "5. Proportionnalité et fonctions linéaires",
    "6. Fonctions affines",
    "7. Systèmes d'équations - Résolution de problèmes",
    "8. Statistique",
    "9. Trigonométrie",
    "10. Théorème de Thalès",
    "11. Géométrie dans l'espace",
    "12. Vecteurs et translations",
    "13. Coordonnées et distances",
    "14. Rotations, angles, polygones réguliers",
    "Formulaire",
};
constexpr int premierCodeTitre = 499;

} // namespace

GenreContenu genreContenu(int id) {
    if (id >= identifiant::premiereInfo) {
        return GenreContenu::Information;
    }
    if (id >= identifiant::baseImagiciel) {
        return id <= identifiant::dernierImagiciel ? GenreContenu::Imagiciel : GenreContenu::Aucun;
    }
    if (id >= identifiant::premierePage) {
        return id <= dernierePageCours() ? GenreContenu::PageCours : GenreContenu::Aucun;
    }
    if (id >= 1 && arbreExercices().contient(id)) {
        return GenreContenu::Exercice;
    }
    return GenreContenu::Aucun;
}

namespace {

// Le code de chapitre d'une racine, d'après son rang parmi les racines de son arbre : 2 pour
// la première. Dans l'arbre des cours, la quinzième racine est le formulaire (16) ; dans
// celui des exercices, qui n'en a pas, les racines au-delà de la quatorzième sautent ce code.
int codeDeRacine(const TarbreContenu& arbre, int racine, bool sauterFormulaire) {
    int rang = 0;
    for (const TnoeudArbre& n : arbre.noeuds) {
        if (n.index == racine) {
            break;
        }
        rang += n.niveau == 0 ? 1 : 0;
    }
    const int code = premierCodeChapitre + rang;
    return sauterFormulaire && code >= codeFormulaire ? code + 1 : code;
}

} // namespace

int chapitreDExercice(int index) {
    const TarbreContenu& arbre = arbreExercices();
    if (!arbre.contient(index)) {
        return index < 0 ? premierCodeChapitre : dernierCodeChapitre;
    }
    return codeDeRacine(arbre, arbre.racine(index), true);
}

int chapitreDePage(int id) {
    const TarbreContenu& arbre = arbreCours();
    const int index = arbre.indexDIdentifiant(id);
    if (index < 0) {
        return id < identifiant::baseCours ? premierCodeChapitre : codeFormulaire;
    }
    return codeDeRacine(arbre, arbre.racine(index), false);
}

namespace {

// Les pages d'un chapitre dans l'arbre des cours, les nœuds qui descendent de sa racine : de
// sa première feuille (après la section « Le cours ») à son dernier nœud dans la table ;
// {0, 0} pour un code qui n'est celui d'aucune racine.
struct PagesChapitre {
    int premiere = 0;
    int derniere = 0;
};

PagesChapitre pagesChapitre(int code) {
    const TarbreContenu& arbre = arbreCours();
    PagesChapitre pages;
    for (const TnoeudArbre& n : arbre.noeuds) {
        if (n.niveau == 0 || codeDeRacine(arbre, arbre.racine(n.index), false) != code) {
            continue;
        }
        if (pages.premiere == 0 && !arbre.aDesEnfants(n.index)) {
            pages.premiere = arbre.identifiant(n.index);
        }
        pages.derniere = arbre.identifiant(n.index);
    }
    return pages;
}

} // namespace

int premierePageChapitre(int code) {
    return pagesChapitre(code).premiere;
}

int dernierePageChapitre(int code) {
    return pagesChapitre(code).derniere;
}

std::string_view titreChapitre(int code) {
    const int rang = code - premierCodeTitre;
    if (rang >= static_cast<int>(titres.size())) {
        // Un chapitre ajouté au bout de l'arbre des exercices : le libellé de sa racine.
        for (const TnoeudArbre& n : arbreExercices().noeuds) {
            if (n.niveau == 0 && chapitreDExercice(n.index) + decalageTitre == code) {
                return n.libelle;
            }
        }
    }
    if (rang < 0 || rang >= static_cast<int>(titres.size())) {
        return "???";
    }
    return titres[static_cast<std::size_t>(rang)];
}
