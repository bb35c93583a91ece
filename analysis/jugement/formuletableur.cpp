/*
 * Judges a typed spreadsheet formula through a series of checks, each refusal returning the
 * verdict illisible with help lines. Refused signs are looked for in the raw text, then the text
 * is stripped of blanks and put in capitals and must start with '='. A function genre, looked up
 * in the fonctions table, must then read NAME( … ), and the operation genre must have an operator
 * in the middle. Both cells are checked last, and the read text is compared with attendu.
 */
#include "analysis/jugement/formuletableur.h"

#include "analysis/jugement/messages.h"
#include "analysis/texte/chaines.h"

#include <array>
#include <string>
#include <utility>

namespace jugement {

namespace {

// Help lines shared by several refusals.
constexpr std::string_view aideCellule1 =
    "Le nom d'une cellule est formé de la lettre indiquant la colonne";
constexpr std::string_view aideCellule2 = "suivie du chiffre indiquant la ligne. Exemple : A1";

struct Tfonction {
    int genre;
    std::string_view nom;
};

constexpr std::array fonctions{
    Tfonction{formuleSomme, "SOMME"},
    Tfonction{formuleMax, "MAX"},
    Tfonction{formuleMin, "MIN"},
    Tfonction{formuleMediane, "MEDIANE"},
};

// Linear lookup; formuleOperation and any unknown genre give nullptr.
const Tfonction* fonctionDuGenre(int genre) {
    for (const Tfonction& f : fonctions) {
        if (f.genre == genre) {
            return &f;
        }
    }
    return nullptr;
}

bool estCellule(std::string_view t) {
    // Exactly one capital letter and one digit from 1 to 9, so "A10" and "AA1" are rejected.
    return t.size() == 2 && t[0] >= 'A' && t[0] <= 'Z' && t[1] >= '1' && t[1] <= '9';
}

bool commencePar(std::string_view t, std::string_view debut) {
    // substr clamps to the size of t, so a shorter text never matches.
    return t.substr(0, debut.size()) == debut;
}

// Les signes qu'un tableur ne lit pas, et la touche à taper à leur place.
struct TsigneRefuse {
    std::string_view signe;
    std::string_view ligne;
};

// Searched in the raw UTF-8 answer, before blank removal and capitals; the first sign of the table
// that is found decides.
constexpr std::array signesRefuses{
    TsigneRefuse{"\u00D7", "contient le signe \u00AB\u00A0\u00D7\u00A0\u00BB\u00A0: pour "
                           "multiplier, taper \u00AB\u00A0*\u00A0\u00BB."},
    TsigneRefuse{"\u00F7", "contient le signe \u00AB\u00A0\u00F7\u00A0\u00BB\u00A0: pour "
                           "diviser, taper \u00AB\u00A0/\u00A0\u00BB."},
    TsigneRefuse{"\u2212", "contient un signe moins typographique\u00A0: taper la touche "
                           "\u00AB\u00A0-\u00A0\u00BB."},
    TsigneRefuse{"\u2013", "contient un tiret\u00A0: pour soustraire, taper la touche "
                           "\u00AB\u00A0-\u00A0\u00BB."},
};

// Une plage « G2:B2 » ou « C3:A1 » écrite par deux coins opposés : la même plage, écrite du
// coin en haut à gauche au coin en bas à droite.
std::string plageOrdonnee(std::string_view plage) {
    std::string p(plage);
    if (p.size() == 5 && p[2] == ':') {
        // Letters and digits are swapped independently. Examples: "G2:B2" becomes "B2:G2", and
        // "A3:C1" becomes "A1:C3".
        if (p[0] > p[3]) {
            std::swap(p[0], p[3]);
        }
        if (p[1] > p[4]) {
            std::swap(p[1], p[4]);
        }
    }
    return p;
}

} // namespace

TjugementChamp verifierFormuleTableur(int genre, const std::string& prefixe,
                                      std::string_view attendu, std::string_view reponse) {
    // Un tableur refuse « × », « ÷ » et les signes moins typographiques : le message nomme la
    // touche à taper.
    for (const TsigneRefuse& s : signesRefuses) {
        if (reponse.find(s.signe) != std::string_view::npos) {
            return refuser(Tverdict::illisible, {prefixe + std::string(s.ligne)});
        }
    }
    // Example: "= somme( a1 : a5 )" becomes "=SOMME(A1:A5)".
    std::string t = nombres::majuscules(nombres::supprimerBlancs(reponse));
    if (!commencePar(t, "=")) {
        return refuser(Tverdict::illisible, {prefixe + "doit commencer par le signe \"$g=$N\""});
    }
    t.erase(0, 1);

    if (const Tfonction* f = fonctionDuGenre(genre)) {
        const std::string debut = std::string(f->nom) + "(";
        if (!commencePar(t, debut)) {
            return refuser(Tverdict::illisible, {prefixe + "doit commencer par : \"$g= " +
                                                 std::string(f->nom) + " ($N\""});
        }
        // After the name and '(' are removed, and then the ')', t should be like "A1:A5".
        t.erase(0, debut.size());
        if (t.empty() || t.back() != ')') {
            return refuser(Tverdict::illisible, {prefixe + "doit se terminer par  \"$g)$N\""});
        }
        t.pop_back();
        if (t.size() != 5 || t[2] != ':') {
            return refuser(Tverdict::illisible,
                           {"Indiquer pour la fonction " + std::string(f->nom) +
                                " le nom de la première cellule",
                            "puis le caractère \"$g:$N\" puis le nom de la dernière cellule.",
                            aideCellule1, aideCellule2});
        }
    } else if (genre == formuleOperation) {
        // The operator must be at position 2, between two two-character cells.
        if (t.size() != 5 || std::string_view("*+-/").find(t[2]) == std::string_view::npos) {
            return refuser(Tverdict::illisible,
                           {"Indiquer le nom d'une cellule, puis un opérateur parmi  $g+  -  $e  "
                            "/$N  ",
                            "puis le nom de la deuxième cellule.", aideCellule1, aideCellule2});
        }
    }
    const std::string_view lu = t;
    // For a genre that is neither a function nor the operation, only this test applies, and the
    // middle character is not checked.
    if (lu.size() != 5 || !estCellule(lu.substr(0, 2)) || !estCellule(lu.substr(3, 2))) {
        return refuser(Tverdict::illisible, {aideCellule1, aideCellule2});
    }
    if (genre == formuleOperation) {
        // This is a substring search, so an attendu such as "A1*B1;B1*A1" accepts either order.
        return verdictSeul(attendu.find(lu) != std::string_view::npos ? Tverdict::exact
                                                                      : Tverdict::faux);
    }
    // Both ranges are reordered before comparison; an unknown genre is judged here as well.
    return verdictSeul(plageOrdonnee(lu) == plageOrdonnee(attendu) ? Tverdict::exact
                                                                   : Tverdict::faux);
}

} // namespace jugement
