#pragma once

// Identifiants de contenu et codes de chapitre. Un entier nomme tout ce qui peut être montré
// ou lancé : un nœud de l'arbre des exercices (0 à 604, jusqu'à 999 quand l'arbre grandit
// par le bout ; dernierExercice est le dernier de la table écrite), une page de cours (1000 +
// indice dans l'arbre des cours), un imagiciel (1500 + indice), une entrée d'information (1990 et
// au-delà : aide 1997, « À propos » 1998, bilan 1999, index par thème 2000 + indice, index
// alphabétique 2500 + indice, fiches d'explication partagées 2875 à 2882) ; 0 ne désigne
// rien. Un chapitre se nomme par son code, 2 pour le chapitre 1 jusqu'à 15 pour le
// chapitre 14, 16 pour le formulaire, 17 et au-delà pour les chapitres ajoutés au bout de
// l'arbre des exercices ; le code de titre vaut le code de chapitre + 501.

#include <string_view>

namespace identifiant {

inline constexpr int dernierExercice = 604;
inline constexpr int baseCours = 1000;
inline constexpr int premierePage = 1002;
inline constexpr int dernierePage = 1155;
inline constexpr int baseImagiciel = 1500;
inline constexpr int dernierImagiciel = 1524;
inline constexpr int premiereInfo = 1990;
inline constexpr int aideSaisie = 1997;
inline constexpr int aPropos = 1998;
inline constexpr int bilan = 1999;
inline constexpr int baseTheme = 2000;
inline constexpr int baseAlphabetique = 2500;
inline constexpr int premiereFiche = 2875;
inline constexpr int derniereFiche = 2882;

} // namespace identifiant

inline constexpr int premierCodeChapitre = 2;
inline constexpr int dernierCodeChapitre = 15;
inline constexpr int codeFormulaire = 16;
inline constexpr int decalageTitre = 501;

// Genre de contenu qu'un identifiant désigne, selon la plage où il tombe.
enum class GenreContenu { Aucun, Exercice, PageCours, Imagiciel, Information };

GenreContenu genreContenu(int identifiant);

// Code du chapitre d'un nœud de l'arbre des exercices, lu dans l'arbre : celui de sa racine,
// d'après le rang de la racine (2 pour la première ; le code 16 du formulaire est sauté). Un
// indice hors de l'arbre donne 2 s'il est négatif, 15 sinon.
int chapitreDExercice(int index);

// Code du chapitre d'une page de cours, lu de même dans l'arbre des cours (16 pour le
// formulaire, sa quinzième racine) ; hors de l'arbre, 2 sous les pages et 16 au-delà.
int chapitreDePage(int identifiant);

// Première et dernière pages d'un chapitre, lues dans l'arbre des cours : sa première
// feuille (sa racine et sa section « Le cours » sautées) et son dernier nœud ; 0 pour un code
// qu'aucune racine ne porte.
int premierePageChapitre(int codeChapitre);
int dernierePageChapitre(int codeChapitre);

// Texte d'un code de titre (« ??? » pour un code inconnu).
std::string_view titreChapitre(int codeTitre);
