/*
 * Finds the units a field accepts from the statement lines, and splits a typed answer into its
 * number and what follows. uniteDeLEnonce builds a '|'-separated list of canonical units, either
 * from '(en …)' notes or from units written after numbers, after 'en', and from mentions of
 * angles. separerUnite and oterUniteDesElements then test the word after an answer's number
 * against that list through uniteConnue and permise. All comparisons are made between canonical
 * forms taken from the fixed unites table.
 */
#include "analysis/jugement/unites.h"

#include <algorithm>
#include <array>
#include <vector>

namespace jugement {

namespace {

// One spelling a pupil may type and the canonical unit it maps to. Several spellings share a
// canonical form, as 'cm2' and 'cm²' do.
struct Tunite {
    std::string_view ecrite;
    std::string_view canonique;
};

// Les unités d'un élève de collège, et les écritures qui leur reviennent.
constexpr std::array unites{
    Tunite{"mm", "mm"},     Tunite{"cm", "cm"},    Tunite{"dm", "dm"},   Tunite{"m", "m"},
    Tunite{"km", "km"},     Tunite{"mm²", "mm²"},  Tunite{"mm2", "mm²"}, Tunite{"cm²", "cm²"},
    Tunite{"cm2", "cm²"},   Tunite{"dm²", "dm²"},  Tunite{"m²", "m²"},   Tunite{"m2", "m²"},
    Tunite{"km²", "km²"},   Tunite{"km2", "km²"},  Tunite{"mm³", "mm³"}, Tunite{"mm3", "mm³"},
    Tunite{"cm³", "cm³"},   Tunite{"cm3", "cm³"},  Tunite{"dm³", "dm³"}, Tunite{"m³", "m³"},
    Tunite{"m3", "m³"},     Tunite{"L", "L"},      Tunite{"l", "L"},     Tunite{"mL", "mL"},
    Tunite{"cL", "cL"},     Tunite{"mg", "mg"},    Tunite{"g", "g"},     Tunite{"kg", "kg"},
    Tunite{"t", "t"},       Tunite{"€", "€"},      Tunite{"euros", "€"}, Tunite{"euro", "€"},
    Tunite{"°", "°"},       Tunite{"degrés", "°"}, Tunite{"degré", "°"}, Tunite{"degres", "°"},
    Tunite{"°C", "°C"},     Tunite{"s", "s"},      Tunite{"min", "min"}, Tunite{"h", "h"},
    Tunite{"km/h", "km/h"}, Tunite{"m/s", "m/s"},  Tunite{"ha", "ha"},
};

bool blanc(char c) {
    return c == ' ' || c == '\t';
}

// Trailing dots are removed along with trailing blanks, so a unit ending a sentence ('cm.') is
// still found.
std::string_view rogner(std::string_view t) {
    while (!t.empty() && blanc(t.front())) {
        t.remove_prefix(1);
    }
    while (!t.empty() && (blanc(t.back()) || t.back() == '.')) {
        t.remove_suffix(1);
    }
    return t;
}

bool chiffre(char c) {
    return c >= '0' && c <= '9';
}

// Longueur du nombre écrit au début de t (chiffres, séparateurs, signes, barre, blancs), 0
// sans chiffre.
std::size_t longueurNombre(std::string_view t) {
    std::size_t i = 0;
    bool unChiffre = false;
    while (i < t.size() && (chiffre(t[i]) || t[i] == ',' || t[i] == '.' || t[i] == '-' ||
                            t[i] == '+' || t[i] == '/' || blanc(t[i]))) {
        unChiffre = unChiffre || chiffre(t[i]);
        ++i;
    }
    // Signs, a slash or blanks alone do not make a number: ' - ' gives 0. For '3 cm' the length is
    // 2, which includes the blank after 3.
    return unChiffre ? i : 0;
}

// Un mot : des lettres (les octets d'un caractère accentué ou d'un symbole comptent pour des
// lettres) et des blancs, sans chiffre ni signe.
bool estUnMot(std::string_view t) {
    for (char c : t) {
        const auto u = static_cast<unsigned char>(c);
        const bool lettre = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || u >= 0x80;
        if (!lettre && !blanc(c) && c != '\'') {
            return false;
        }
    }
    return !t.empty();
}

} // namespace

std::string_view uniteConnue(std::string_view mot) {
    const std::string_view m = rogner(mot);
    for (const Tunite& u : unites) {
        if (u.ecrite == m) {
            return u.canonique;
        }
    }
    return {};
}

namespace {

// Ajoute u à la liste « a|b » s'il n'y est pas.
void ajouterUnite(std::string& liste, std::string_view u) {
    // Empty units and duplicates are skipped, so the list keeps first-seen order without repeats:
    // adding 'cm', then '°', then 'cm' gives 'cm|°'.
    if (u.empty() || permise(liste, u)) {
        return;
    }
    if (!liste.empty()) {
        liste += '|';
    }
    liste += u;
}

bool lettreAscii(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// Les unités des « (en …) » d'une ligne, dans l'ordre.
void unitesEntreParentheses(std::string_view l, std::vector<std::string_view>& unites) {
    // A '(en ' with no ')' after it ends the search for this line. A note whose word is not a
    // known unit is skipped.
    for (std::size_t p = l.find("(en "); p != std::string_view::npos; p = l.find("(en ", p + 1)) {
        const std::size_t fin = l.find(')', p);
        if (fin == std::string_view::npos) {
            return;
        }
        const std::string_view u = uniteConnue(l.substr(p + 4, fin - p - 4));
        if (!u.empty()) {
            unites.push_back(u);
        }
    }
}

// Les unités écrites après les nombres d'une ligne : « 4,8 cm. », « 35° ».
void unitesApresNombres(std::string_view l, std::string& unites) {
    for (std::size_t i = 0; i < l.size(); ++i) {
        // Un nombre, pas la fin d'un autre ni un code de mise en forme (« $3U », « $F4 »).
        const bool suiteDeMot = i > 0 && (chiffre(l[i - 1]) || l[i - 1] == ',' || l[i - 1] == '$' ||
                                          lettreAscii(l[i - 1]));
        if (!chiffre(l[i]) || suiteDeMot) {
            continue;
        }
        std::size_t j = i;
        // Blanks are taken into the number so that j lands on the unit. In '4,8 cm.' j points at
        // 'c' and k stops at the final dot, which gives 'cm'.
        while (j < l.size() && (chiffre(l[j]) || l[j] == ',' || l[j] == ' ')) {
            ++j;
        }
        std::size_t k = j;
        while (k < l.size() && l[k] != ' ' && l[k] != ',' && l[k] != ';' && l[k] != ')' &&
               l[k] != '$' && !(l[k] == '.' && (k + 1 == l.size() || l[k + 1] == ' '))) {
            ++k;
        }
        const std::string_view u = uniteConnue(l.substr(j, k - j));
        // Une lettre seule après un nombre est trop souvent un nom ou une lettre de calcul
        // (« 2 t ») : seule « m » compte.
        if (!u.empty() && !(k - j == 1 && u != "m")) {
            ajouterUnite(unites, u);
        }
        // Scanning resumes just after the unit, so digits inside it ('cm2', 'm3') are not read as
        // a new number.
        i = k > i ? k - 1 : i;
    }
}

// Les unités annoncées par « en » : « les masses, en kg, », « en degrés ».
void unitesApresEn(std::string_view l, std::string& unites) {
    for (std::size_t p = l.find("en "); p != std::string_view::npos; p = l.find("en ", p + 1)) {
        // 'en' must start a word: 'bien sûr' is skipped, while 'masses, en kg' counts.
        if (p > 0 && l[p - 1] != ' ' && l[p - 1] != ',') {
            continue;
        }
        const std::size_t debut = p + 3;
        std::size_t fin = debut;
        while (fin < l.size() && l[fin] != ' ' && l[fin] != ',' && l[fin] != ';' && l[fin] != ')' &&
               l[fin] != ':' && !(l[fin] == '.' && (fin + 1 == l.size() || l[fin + 1] == ' '))) {
            ++fin;
        }
        const std::string_view u = uniteConnue(l.substr(debut, fin - debut));
        if (!u.empty() && !(fin - debut == 1 && u != "m")) {
            ajouterUnite(unites, u);
        }
    }
}

// « angle » en mot (pas dans « triangle » ni « rectangle »), « degré », ou l'accent d'angle.
bool parleDAngle(std::string_view l) {
    for (std::size_t p = l.find("angle"); p != std::string_view::npos; p = l.find("angle", p + 1)) {
        // 'triangle' and 'rectangle' have a letter before 'angle' and are skipped. The search is
        // case-sensitive, so 'Angle' is not matched.
        if (p == 0 || !lettreAscii(l[p - 1])) {
            return true;
        }
    }
    return l.find("degré") != std::string_view::npos || l.find("$3") != std::string_view::npos;
}

} // namespace

bool permise(std::string_view liste, std::string_view u) {
    std::size_t debut = 0;
    // Empty pieces and an empty list never match, so permise("", u) is false for every u.
    while (debut <= liste.size()) {
        const std::size_t fin = liste.find('|', debut);
        const std::string_view element = liste.substr(
            debut, fin == std::string_view::npos ? std::string_view::npos : fin - debut);
        if (!element.empty() && element == u) {
            return true;
        }
        if (fin == std::string_view::npos) {
            break;
        }
        debut = fin + 1;
    }
    return false;
}

std::string uniteDeLEnonce(std::span<const std::string> lignes, int champ, int nombreChamps) {
    std::vector<std::string_view> parentheses;
    for (const std::string& ligne : lignes) {
        unitesEntreParentheses(ligne, parentheses);
    }
    // Parenthesised notes override everything else. With two fields noted '(en cm)' and '(en
    // cm²)', field 2 gets 'cm²'. With three differing notes for two fields, or a field number out
    // of range, the empty string is returned and no unit is allowed.
    if (!parentheses.empty()) {
        const bool memes = std::all_of(parentheses.begin(), parentheses.end(),
                                       [&](std::string_view u) { return u == parentheses[0]; });
        if (memes) {
            return std::string(parentheses[0]);
        }
        if (static_cast<int>(parentheses.size()) == nombreChamps && champ >= 1 &&
            champ <= nombreChamps) {
            return std::string(parentheses[static_cast<std::size_t>(champ - 1)]);
        }
        return {};
    }
    std::string unites;
    bool angle = false;
    for (const std::string& ligne : lignes) {
        unitesApresNombres(ligne, unites);
        unitesApresEn(ligne, unites);
        angle = angle || parleDAngle(ligne);
    }
    // The degree is added after the units found in the text, so a statement about an angle that
    // also contains '4 cm' gives 'cm|°'.
    if (angle) {
        ajouterUnite(unites, "°");
    }
    return unites;
}

TreponseUnite separerUnite(std::string_view reponse, std::string_view unites) {
    TreponseUnite r;
    // r.nombre keeps the untrimmed answer in every outcome except uniteDemandee.
    r.nombre = std::string(reponse);
    const std::string_view t = rogner(reponse);
    const std::size_t n = longueurNombre(t);
    // An answer with no leading number, or with nothing after the number, is sansUnite. '3,5e4'
    // passes this test with n = 3, but its rest 'e4' is neither a unit nor a word, so it also
    // stays sansUnite below.
    if (n == 0 || n == t.size()) {
        return r;
    }
    const std::string_view suite = rogner(t.substr(n));
    const std::string_view connue = uniteConnue(suite);
    if (connue.empty() && !estUnMot(suite)) {
        return r;
    }
    // With unites 'cm|°', '53 °' gives uniteDemandee with nombre '53', while '3 kg' and '12
    // pommes' give autreMot.
    if (!connue.empty() && permise(unites, connue)) {
        r.etat = TreponseUnite::uniteDemandee;
        r.nombre = std::string(rogner(t.substr(0, n)));
        return r;
    }
    r.etat = TreponseUnite::autreMot;
    return r;
}

std::string oterUniteDesElements(std::string_view liste, std::string_view unites) {
    if (unites.empty()) {
        return std::string(liste);
    }
    std::string resultat;
    std::size_t debut = 0;
    while (true) {
        const std::size_t fin = liste.find(';', debut);
        const std::string_view element = liste.substr(
            debut, fin == std::string_view::npos ? std::string_view::npos : fin - debut);
        const TreponseUnite u = separerUnite(element, unites);
        // Only elements carrying an allowed unit change, and they also lose surrounding blanks:
        // '90°; 54 °' with '°' becomes '90;54'. Elements with any other word are copied unchanged.
        resultat += u.etat == TreponseUnite::uniteDemandee ? u.nombre : std::string(element);
        if (fin == std::string_view::npos) {
            return resultat;
        }
        resultat += ';';
        debut = fin + 1;
    }
}

std::string ecrireSeulementLeNombre(std::string_view unites) {
    // Several allowed units ('cm|°'), or none, give the line without a unit, since no single unit
    // can be named.
    if (unites.empty() || unites.find('|') != std::string_view::npos) {
        return "Écrire seulement le nombre.";
    }
    return "Écrire seulement le nombre, en " + std::string(unites) + ".";
}

} // namespace jugement
