/*
 * Rewrites an answer so that a fraction's sign moves from the denominator to the front, element by
 * element of a ';' list. signeRemisDevant strips spaces, splits the answer on ';' and passes each
 * element to elementRemis. elementRemis sets the shared flag remis when it rewrites an element.
 * The rewritten text is returned only if at least one element was rewritten and no element was
 * refused.
 */
#include "analysis/jugement/signedenominateur.h"

namespace jugement {

namespace {

// Only digits, ',' and '.' are allowed, with at least one digit. '3,5' passes, while '', '.' and
// '-3' fail, so any sign must already be stripped.
bool nombreEcrit(std::string_view t) {
    if (t.empty()) {
        return false;
    }
    bool chiffre = false;
    for (char c : t) {
        if (c >= '0' && c <= '9') {
            chiffre = true;
        } else if (c != ',' && c != '.') {
            return false;
        }
    }
    return chiffre;
}

// Un élément « [±]N/-D » ou « [±]N/(-D) » réécrit « -N/D » (ou « N/D ») ; l'élément tel quel
// s'il n'a pas de signe au dénominateur ; rien s'il en a un ailleurs.
std::optional<std::string> elementRemis(std::string_view e, bool& remis) {
    const std::size_t barre = e.find('/');
    if (barre == std::string_view::npos ||
        e.find("/-") == std::string_view::npos && e.find("/(-") == std::string_view::npos) {
        return std::string(e);
    }
    std::string_view numerateur = e.substr(0, barre);
    std::string_view denominateur = e.substr(barre + 1);
    // The moved sign combines with a numerator sign: '3/-7' and '+3/-7' both give '-3/7', while
    // '-3/-7' gives '3/7'.
    bool negatif = true;
    if (!numerateur.empty() && (numerateur.front() == '-' || numerateur.front() == '+')) {
        negatif = numerateur.front() == '+';
        numerateur.remove_prefix(1);
    }
    // '(-2)' loses its brackets before the sign test. A bare '()' is too short to strip and then
    // fails that test.
    if (denominateur.size() > 2 && denominateur.front() == '(' && denominateur.back() == ')') {
        denominateur = denominateur.substr(1, denominateur.size() - 2);
    }
    if (denominateur.empty() || denominateur.front() != '-') {
        return std::nullopt;
    }
    denominateur.remove_prefix(1);
    if (!nombreEcrit(numerateur) || !nombreEcrit(denominateur)) {
        return std::nullopt;
    }
    remis = true;
    return (negatif ? "-" : "") + std::string(numerateur) + "/" + std::string(denominateur);
}

} // namespace

std::optional<std::string> signeRemisDevant(std::string_view reponse) {
    std::string texte;
    for (char c : reponse) {
        if (c != ' ') {
            texte += c;
        }
    }
    std::string resultat;
    bool remis = false;
    std::size_t debut = 0;
    while (true) {
        const std::size_t fin = texte.find(';', debut);
        const auto e =
            elementRemis(std::string_view(texte).substr(
                             debut, fin == std::string::npos ? std::string::npos : fin - debut),
                         remis);
        if (!e) {
            return std::nullopt;
        }
        resultat += *e;
        if (fin == std::string::npos) {
            break;
        }
        resultat += ';';
        debut = fin + 1;
    }
    // An answer with no such fraction, such as '3/7;2' or an empty answer, also gives nullopt.
    if (!remis) {
        return std::nullopt;
    }
    return resultat;
}

} // namespace jugement
