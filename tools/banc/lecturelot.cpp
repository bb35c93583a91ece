/*
 * Reads one batch line as a flat JSON object without building a JSON tree, and writes a judged
 * result as JSON text directly. lireLigneRapide drives a Lecteur over the line and hands each key
 * to lireValeur, which finds the key's slot and reads a number, a boolean, null or a plain string.
 * Any shape it does not handle returns nothing, and the caller then parses the line with the full
 * JSON reader. Strings come back as views into the line, so the line must outlive the LigneLot.
 * ecrireResultatRapide checks every text with utf8Valide before appending anything, then escapes
 * each one through ecrireChaine.
 */
#include "tools/banc/lecturelot.h"

#include <charconv>
#include <cstdint>

namespace {

// The four whitespace bytes JSON allows between tokens; any other byte, other control bytes
// included, stops sauterBlancs.
bool blanc(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// UTF-8 bien formé, comme le lecteur JSON l'exige : ni forme trop longue, ni demi-code
// d'une paire, ni point de code au-delà de U+10FFFF.
bool utf8Valide(std::string_view t) {
    // Walks one sequence at a time: an ASCII byte advances by one, and a lead byte sets n, the
    // number of continuation bytes that follow, and the allowed range of the first of them.
    std::size_t i = 0;
    while (i < t.size()) {
        const auto c = static_cast<unsigned char>(t[i]);
        if (c < 0x80) {
            ++i;
            continue;
        }
        std::size_t n = 0;
        unsigned char min = 0x80;
        unsigned char max = 0xBF;
        // Lead bytes 0xC0 and 0xC1 fall to the final else because they could only start overlong
        // two-byte forms; bytes 0x80 to 0xBF used as leads, and 0xF5 and above, are rejected the
        // same way.
        if (c >= 0xC2 && c <= 0xDF) {
            n = 1;
        } else if (c >= 0xE0 && c <= 0xEF) {
            n = 2;
            // After 0xE0 the first continuation must be at least 0xA0, which excludes overlong
            // three-byte forms; after 0xED it may be at most 0x9F, which excludes the surrogates
            // U+D800 to U+DFFF.
            min = c == 0xE0 ? 0xA0 : 0x80;
            max = c == 0xED ? 0x9F : 0xBF;
        } else if (c >= 0xF0 && c <= 0xF4) {
            n = 3;
            // After 0xF0 the first continuation starts at 0x90, which excludes overlong four-byte
            // forms; after 0xF4 it stops at 0x8F, which excludes anything above U+10FFFF.
            min = c == 0xF0 ? 0x90 : 0x80;
            max = c == 0xF4 ? 0x8F : 0xBF;
        } else {
            return false;
        }
        for (std::size_t k = 1; k <= n; ++k) {
            if (i + k >= t.size()) {
                return false;
            }
            const auto s = static_cast<unsigned char>(t[i + k]);
            // Example: « é » is C3 A9, so n is 1; A9 lies in 0x80..0xBF and i moves on by 2. ED A0
            // 80 fails here because A0 is above max 0x9F.
            if (s < (k == 1 ? min : 0x80) || s > (k == 1 ? max : 0xBF)) {
                return false;
            }
        }
        i += n + 1;
    }
    return true;
}

// A cursor over one line: t_ is the viewed text and i_ the next unread byte. lire and motCle
// consume input only when they match. chaine and nombre may leave i_ advanced when they fail, but
// each of their failures makes lireLigneRapide give up the line.
class Lecteur {
public:
    explicit Lecteur(std::string_view t) : t_(t) {}

    void sauterBlancs() {
        while (i_ < t_.size() && blanc(t_[i_])) {
            ++i_;
        }
    }

    bool lire(char c) {
        sauterBlancs();
        if (i_ < t_.size() && t_[i_] == c) {
            ++i_;
            return true;
        }
        return false;
    }

    bool fini() {
        sauterBlancs();
        return i_ == t_.size();
    }

    // Une chaîne sans échappement ni caractère de contrôle, en UTF-8 valide.
    std::optional<std::string_view> chaine() {
        // Strings with a backslash escape or a raw control byte are refused, not decoded. The
        // returned view is therefore exactly the string's content, and such lines go to the full
        // JSON reader.
        if (!lire('"')) {
            return std::nullopt;
        }
        const std::size_t debut = i_;
        while (i_ < t_.size() && t_[i_] != '"') {
            const auto c = static_cast<unsigned char>(t_[i_]);
            if (c == '\\' || c < 0x20) {
                return std::nullopt;
            }
            ++i_;
        }
        if (i_ == t_.size()) {
            return std::nullopt;
        }
        const std::string_view s = t_.substr(debut, i_ - debut);
        ++i_;
        if (!utf8Valide(s)) {
            return std::nullopt;
        }
        return s;
    }

    // This is a prefix match only: « nullx » is accepted as null, and the leftover x then fails
    // the next ',' or '}' test.
    bool motCle(std::string_view mot) {
        sauterBlancs();
        if (t_.substr(i_).starts_with(mot)) {
            i_ += mot.size();
            return true;
        }
        return false;
    }

    // Un nombre JSON : son texte, et s'il est entier (sans partie décimale ni exposant).
    std::optional<std::string_view> nombre(bool& entier) {
        sauterBlancs();
        const std::size_t debut = i_;
        auto chiffres = [this] {
            const std::size_t d = i_;
            while (i_ < t_.size() && t_[i_] >= '0' && t_[i_] <= '9') {
                ++i_;
            }
            return i_ - d;
        };
        if (i_ < t_.size() && t_[i_] == '-') {
            ++i_;
        }
        const std::size_t debutEntier = i_;
        const std::size_t n = chiffres();
        // JSON forbids leading zeros: « 0 » and « -0 » pass, while « 01 » and a lone « - » fail.
        if (n == 0 || (n > 1 && t_[debutEntier] == '0')) {
            return std::nullopt;
        }
        // entier is set only once the integer part is valid, and a '.' or an exponent clears it.
        // For example, « 12 » stays integral, while « 12.0 » and « 1e2 » do not.
        entier = true;
        if (i_ < t_.size() && t_[i_] == '.') {
            ++i_;
            entier = false;
            // A '.' must be followed by at least one digit, and so must an exponent marker with
            // its optional sign: « 1. » and « 1e+ » are refused.
            if (chiffres() == 0) {
                return std::nullopt;
            }
        }
        if (i_ < t_.size() && (t_[i_] == 'e' || t_[i_] == 'E')) {
            ++i_;
            entier = false;
            if (i_ < t_.size() && (t_[i_] == '+' || t_[i_] == '-')) {
                ++i_;
            }
            if (chiffres() == 0) {
                return std::nullopt;
            }
        }
        return t_.substr(debut, i_ - debut);
    }

private:
    std::string_view t_;
    std::size_t i_ = 0;
};

// Un entier écrit en chiffres seulement, de 18 chiffres au plus (sans débordement).
std::optional<long long> entierCourt(std::string_view texte, bool entier) {
    // The digit count leaves out a leading minus. Any 18-digit value fits in long long, whose
    // limit has 19 digits, so from_chars cannot overflow. A non-integral number returns nothing.
    const std::size_t chiffres = texte.size() - (texte.starts_with('-') ? 1 : 0);
    long long v = 0;
    if (!entier || chiffres > 18 ||
        std::from_chars(texte.data(), texte.data() + texte.size(), v).ec != std::errc()) {
        return std::nullopt;
    }
    return v;
}

// Un réel : un entier de 15 chiffres au plus (exact en double) ou un décimal, arrondi au
// plus proche comme le lecteur JSON.
std::optional<double> reel(std::string_view texte, bool entier) {
    // An integer of more than 15 digits returns nothing, so the full reader handles it. With 15
    // digits or fewer it converts to double exactly; for example, « -42 » gives -42.0.
    if (entier) {
        const std::size_t chiffres = texte.size() - (texte.starts_with('-') ? 1 : 0);
        if (chiffres > 15) {
            return std::nullopt;
        }
        const auto v = entierCourt(texte, true);
        return v ? std::optional<double>(static_cast<double>(*v)) : std::nullopt;
    }
    double v = 0;
    const auto r = std::from_chars(texte.data(), texte.data() + texte.size(), v);
    if (r.ec != std::errc() || r.ptr != texte.data() + texte.size()) {
        return std::nullopt;
    }
    return v;
}

// Stores the converted value and returns true. An empty conversion, such as too many digits or a
// decimal where an integer is needed, returns false and sends the line to the full reader.
template <typename T> bool poser(std::optional<T>& champ, std::optional<T> valeur, bool& deja) {
    if (deja || !valeur) {
        return false;
    }
    deja = true;
    champ = valeur;
    return true;
}

// Lit la valeur de la clé ; faux quand la ligne doit passer par la lecture complète.
bool lireValeur(Lecteur& l, std::string_view cle, LigneLot& ligne, std::uint16_t& vues) {
    // A key's position in this table is also its bit in vues and its case in the switch below; the
    // nine keys fit in the sixteen bits.
    static constexpr std::string_view cles[] = {"type",        "attendu", "valeur",
                                                "lettres",     "points",  "precision",
                                                "vide_permis", "reponse", "points_figure"};
    std::size_t k = 0;
    while (k < std::size(cles) && cles[k] != cle) {
        ++k;
    }
    // An unknown key, or one already seen on this line, gives false, so the full reader decides
    // what such a line means.
    if (k == std::size(cles) || (vues & (1U << k)) != 0) {
        return false;
    }
    vues = static_cast<std::uint16_t>(vues | (1U << k));
    // null marks the key as seen but leaves its field empty, just like an absent key.
    if (l.motCle("null")) {
        return true;
    }
    bool deja = false;
    bool entier = false;
    switch (k) {
    case 0:
    // type and points must be JSON integers of at most 18 digits; « 3.0 » or a string is refused
    // here.
    case 4: {
        const auto n = l.nombre(entier);
        return n && poser(k == 0 ? ligne.type : ligne.points, entierCourt(*n, entier), deja);
    }
    case 2:
    case 5: {
        const auto n = l.nombre(entier);
        return n && poser(k == 2 ? ligne.valeur : ligne.precision, reel(*n, entier), deja);
    }
    // vide_permis takes only the literals true and false.
    case 6:
        if (l.motCle("true")) {
            ligne.videPermis = true;
            return true;
        }
        if (l.motCle("false")) {
            ligne.videPermis = false;
            return true;
        }
        return false;
    default:
        break;
    }
    // The remaining keys, indices 1, 3, 7 and 8, are plain strings whose views point into the
    // line.
    const auto s = l.chaine();
    if (!s) {
        return false;
    }
    // The null slots belong to non-string keys and are never reached, since their cases return
    // above.
    std::optional<std::string_view>* textes[] = {
        nullptr, &ligne.attendu, nullptr,        &ligne.lettres,     nullptr,
        nullptr, nullptr,        &ligne.reponse, &ligne.pointsFigure};
    *textes[k] = s;
    return true;
}

// Le texte échappé comme la bibliothèque JSON l'écrit (UTF-8 gardé tel quel).
void ecrireChaine(std::string& sortie, std::string_view t) {
    static constexpr char hex[] = "0123456789abcdef";
    sortie += '"';
    for (const char c : t) {
        switch (c) {
        case '"':
            sortie += "\\\"";
            break;
        case '\\':
            sortie += "\\\\";
            break;
        case '\b':
            sortie += "\\b";
            break;
        case '\f':
            sortie += "\\f";
            break;
        case '\n':
            sortie += "\\n";
            break;
        case '\r':
            sortie += "\\r";
            break;
        case '\t':
            sortie += "\\t";
            break;
        default:
            if (static_cast<unsigned char>(c) < 0x20) {
                sortie += "\\u00";
                sortie += hex[(static_cast<unsigned char>(c) >> 4) & 0xF];
                sortie += hex[static_cast<unsigned char>(c) & 0xF];
            } else {
                sortie += c;
            }
        }
    }
    sortie += '"';
}

} // namespace

std::optional<LigneLot> lireLigneRapide(std::string_view texte) {
    Lecteur l(texte);
    LigneLot ligne;
    if (!l.lire('{')) {
        return std::nullopt;
    }
    std::uint16_t vues = 0;
    // « {} » is accepted and yields a LigneLot with every field empty.
    if (!l.lire('}')) {
        do {
            const auto cle = l.chaine();
            // Each pair needs a plain string key, a colon and a value that lireValeur accepts. A
            // trailing comma fails here because chaine then meets '}'.
            if (!cle || !l.lire(':') || !lireValeur(l, *cle, ligne, vues)) {
                return std::nullopt;
            }
        } while (l.lire(','));
        if (!l.lire('}')) {
            return std::nullopt;
        }
    }
    // Only whitespace may follow the closing brace.
    if (!l.fini()) {
        return std::nullopt;
    }
    return ligne;
}

bool ecrireResultatRapide(std::string& sortie, int verdict,
                          const std::vector<std::string>& messages, std::string_view reponse) {
    // Every text is checked before anything is appended, so a false return leaves sortie
    // unchanged.
    if (!utf8Valide(reponse)) {
        return false;
    }
    for (const std::string& m : messages) {
        if (!utf8Valide(m)) {
            return false;
        }
    }
    // Keys are written in alphabetical order (messages, reponse, verdict), which is the order
    // nlohmann::json uses when it dumps the object from enJson, since by default it keeps object
    // keys sorted.
    sortie += "{\"messages\":[";
    for (std::size_t i = 0; i < messages.size(); ++i) {
        if (i > 0) {
            sortie += ',';
        }
        ecrireChaine(sortie, messages[i]);
    }
    sortie += "],\"reponse\":";
    ecrireChaine(sortie, reponse);
    sortie += ",\"verdict\":";
    sortie += std::to_string(verdict);
    sortie += '}';
    return true;
}
