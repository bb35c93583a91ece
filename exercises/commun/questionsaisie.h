#pragma once

// La question à saisie : ce que l'élève tape dans un, deux ou trois champs (un nombre, une
// expression avec ses lettres, une liste de solutions, une inégalité, des noms de points).
// Une question d'une série fixe est une ligne de table : les lignes de l'énoncé qui lui sont
// propres, ce qu'attend chaque champ et les lignes de sa solution. Un calcul, une équation,
// une expression à développer ou factoriser, un problème à plusieurs réponses sont tous de
// cette forme ; la conduite commune (exercises/commun/conduite.h) les pose, écrit leur
// solution et en tire les réponses modèle et fausse des parcours de contrôle.

#include "analysis/jugement/formedemandee.h"
#include "analysis/jugement/genresreponse.h"
#include "exercises/commun/cadre.h"
#include "exercises/commun/lignestexte.h"

#include <cstddef>
#include <cstdint>

struct TdonneesCommunes;

// Ce qu'attend un champ. Le genre `aucun` marque un champ absent de la question. Un nombre
// est attendu par sa valeur ; un texte (expression, liste, inégalité, noms de points) par
// `attendue`, avec pour une expression les lettres qu'elle emploie. `modele` est la réponse
// modèle quand l'attendu n'est pas lui-même une réponse juste (un champ qui accepte toute
// expression égale à A sous une forme donnée, où l'attendu est A). `forme` est la forme
// que la question demande sans que son énoncé la nomme (la solution la donne simplifiée).
struct ChampAttendu {
    TgenreReponse genre = TgenreReponse::aucun;
    const char* attendue = nullptr;
    double valeur = 0;
    const char* lettres = nullptr;
    const char* modele = nullptr;
    TformeDemandee forme = TformeDemandee::aucune;
};

// Un nombre attendu (genre 7 par défaut : entier, décimal ou fraction jugés à la tolérance).
constexpr ChampAttendu nombreAttendu(double valeur, TgenreReponse genre = TgenreReponse::nombre) {
    return {.genre = genre, .valeur = valeur};
}

// Un nombre attendu arrondi à la précision que l'énoncé demande, avec pour réponse modèle
// son écriture à autant de décimales (« 39,0 » pour « arrondi à 0,1 »).
constexpr ChampAttendu arrondiAttendu(double valeur, const char* ecrit,
                                      TgenreReponse genre = TgenreReponse::nombre) {
    return {.genre = genre, .valeur = valeur, .modele = ecrit};
}

// Un texte attendu d'un genre donné ; les lettres pour une expression.
constexpr ChampAttendu texteAttendu(TgenreReponse genre, const char* attendue,
                                    const char* lettres = nullptr) {
    return {.genre = genre, .attendue = attendue, .lettres = lettres};
}

// Un texte attendu avec le nombre qu'il vaut (une fraction, un nombre écrit autrement).
constexpr ChampAttendu texteEtValeur(TgenreReponse genre, const char* attendue, double valeur) {
    return {.genre = genre, .attendue = attendue, .valeur = valeur};
}

// Le même champ, qui demande la forme donnée : une réponse de bonne valeur écrite
// autrement est refusée sans compter l'essai, avec la forme demandée.
constexpr ChampAttendu sousLaForme(TformeDemandee forme, ChampAttendu c) {
    c.forme = forme;
    return c;
}

// Une question à saisie. Les lignes de l'énoncé s'ajoutent à la consigne de l'exercice ;
// un barème non nul remplace celui de l'exercice pour cette question, un cadre non nul le
// cadre de sa consigne (une question qui a plus ou moins de lignes que les autres) ; une
// figure propre à la question, construite après celle de l'exercice
// (exercises/commun/figurequestion.h).
struct QuestionSaisie {
    LigneTexte enonce[8];
    ChampAttendu champs[3];
    LigneTexte solution[8];
    int bareme = 0;
    Cadre cadre{};
    void (*figure)(TdonneesCommunes&) = nullptr;
};

// Le nombre de champs de la question : ceux qui précèdent le premier champ absent.
int nombreChamps(const QuestionSaisie& q);

// Met dans l'enregistrement ce qu'attend le champ k (1 à 3) : genre, attendu, lettres ; un
// nombre y est aussi écrit exactement (`attendreNombre`).
void attendreChamp(TdonneesCommunes& d, int k, const ChampAttendu& c);

// Attend le nombre v au champ k : valeurAttendue, et dans reponseAttendue son écriture
// exacte, décimale à la française ou fraction irréductible (« 25/3 ») quand v n'a pas
// d'écriture décimale finie.
void attendreNombre(TdonneesCommunes& d, int k, double v);

// Attend au champ k la valeur v arrondie à `decimales` décimales, écrite avec toutes ses
// décimales (« 59,0 » pour un angle arrondi à 0,1°) comme l'élève doit l'écrire.
void attendreArrondi(TdonneesCommunes& d, int k, double v, int decimales);

// Attend le quotient a/b (b ≠ 0) au champ k, écrit en fraction irréductible (« 7/16 »,
// un entier si b divise a) là où l'énoncé parle de fractions : l'écriture décimale que
// `attendreNombre` choisirait (« 0,4375 ») est juste aussi, mais n'est pas celle du modèle.
void attendreQuotient(TdonneesCommunes& d, int k, std::int64_t a, std::int64_t b);

// Pose la question : champs étiquetés selon l'exercice, attendus, lignes de l'énoncé et
// barème propre.
void poserQuestionSaisie(TdonneesCommunes& d, const QuestionSaisie& q);

// Écrit dans les champs la réponse modèle de la question : les attendus, et la colonne
// `modele` des champs qui en ont une.
void donnerModeleSaisie(TdonneesCommunes& d, const QuestionSaisie& q);
