#pragma once

// Les unités qu'un élève écrit après un nombre (« 3 cm », « 53° », « 0,54 kg ») : les
// unités que demande un champ sont lues dans l'énoncé ; une réponse suivie de l'une d'elles se
// juge comme le nombre, une réponse suivie d'une autre unité ou d'un mot est refusée avec la
// ligne qui dit quoi écrire. Les unités permises s'écrivent séparées par « | » (« cm|° »).

#include <span>
#include <string>
#include <string_view>

namespace jugement {

// L'écriture canonique d'une unité connue (« degrés » → « ° », « cm2 » → « cm² »), vide pour
// un mot qui n'en est pas une (« rouge »).
std::string_view uniteConnue(std::string_view mot);

// Les unités permises au champ (1 à nombreChamps) d'un énoncé, ligne par ligne. Les « (en cm) »
// décident seuls : une même unité partout, ou une par champ dans l'ordre des champs. Sans
// eux, chaque unité connue écrite après un nombre (« LV = 4,8 cm. ») et le degré quand
// l'énoncé parle d'angle (« angle », « degré », l'accent d'angle « $3 ») sont permis.
std::string uniteDeLEnonce(std::span<const std::string> lignes, int champ = 1,
                           int nombreChamps = 1);

// Vrai quand l'unité u est dans la liste « a|b ».
bool permise(std::string_view liste, std::string_view u);

// Une réponse séparée de ce qui suit son nombre.
struct TreponseUnite {
    enum Etat { sansUnite, uniteDemandee, autreMot };
    Etat etat = sansUnite;
    // Le nombre seul (uniteDemandee), sinon la réponse telle quelle.
    std::string nombre;
};

// Un nombre suivi d'un mot ou d'une unité : une unité permise (unites, canoniques séparées
// par « | ») est ôtée ; une autre unité ou un mot fait autreMot. Un nombre seul, un texte qui ne
// commence pas par un nombre ou une suite qui n'est pas un mot (« 3,5e4 ») restent sansUnite.
TreponseUnite separerUnite(std::string_view reponse, std::string_view unites);

// Une liste « 90°;54°;36° » : une unité permise est ôtée de chaque élément qui la porte ; les
// autres éléments restent tels quels.
std::string oterUniteDesElements(std::string_view liste, std::string_view unites);

// La ligne qui suit « n'a pas été comprise. » : « Écrire seulement le nombre, en cm. » quand
// une seule unité est permise, sinon « Écrire seulement le nombre. ».
std::string ecrireSeulementLeNombre(std::string_view unites);

} // namespace jugement
