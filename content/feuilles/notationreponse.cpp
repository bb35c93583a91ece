#include "content/feuilles/notationreponse.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <string>

namespace {

bool alphanumerique(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == ',' || c == '.';
}

// La fin (exclue) du groupe parenthésé qui s'ouvre en `debut` ; la fin du texte s'il n'est
// pas fermé.
std::size_t finDuGroupe(std::string_view t, std::size_t debut) {
    int profondeur = 0;
    for (std::size_t i = debut; i < t.size(); ++i) {
        if (t[i] == '(') {
            ++profondeur;
        } else if (t[i] == ')' && --profondeur == 0) {
            return i + 1;
        }
    }
    return t.size();
}

// Un opérande d'un exposant ou d'une fraction, à partir de `i` : un groupe parenthésé, une
// racine « rac(…) », ou une suite de chiffres et de lettres. Rend sa fin (exclue).
std::size_t finOperande(std::string_view t, std::size_t i) {
    if (i < t.size() && t[i] == '(') {
        return finDuGroupe(t, i);
    }
    if (t.substr(i, 4) == "rac(") {
        return finDuGroupe(t, i + 3);
    }
    if (i < t.size() && t[i] == '-') {
        ++i;
    }
    while (i < t.size() && alphanumerique(t[i])) {
        ++i;
    }
    return i;
}

// Sans ses parenthèses extérieures, un opérande posé en fraction ou levé en exposant.
std::string_view sansParentheses(std::string_view t) {
    if (t.size() >= 2 && t.front() == '(' && finDuGroupe(t, 0) == t.size()) {
        return t.substr(1, t.size() - 2);
    }
    return t;
}

std::string baliser(std::string_view t);

// Le texte balisé d'un morceau sans fraction au premier niveau.
std::string baliserTermes(std::string_view t) {
    std::string sortie;
    for (std::size_t i = 0; i < t.size();) {
        if (t.substr(i, 4) == "rac(") {
            const std::size_t fin = finDuGroupe(t, i + 3);
            const std::size_t interieur = fin - (fin <= t.size() && t[fin - 1] == ')' ? 1 : 0);
            sortie += "$4" + baliser(t.substr(i + 4, interieur - (i + 4))) + "$4";
            i = fin;
        } else if (t.substr(i, 2) == "pi") {
            sortie += "$~p";
            i += 2;
        } else if (t[i] == '^') {
            const std::size_t fin = finOperande(t, i + 1);
            sortie += "$0" + baliser(sansParentheses(t.substr(i + 1, fin - i - 1))) + "$1";
            i = fin;
        } else if (t[i] == ';') {
            sortie += " ; ";
            ++i;
        } else if (t[i] == '+' ||
                   (t[i] == '-' && i > 0 && (alphanumerique(t[i - 1]) || t[i - 1] == ')'))) {
            // Un signe d'opération entre deux termes, espacé comme dans un cahier.
            sortie += std::string(" ") + t[i] + " ";
            ++i;
        } else {
            sortie += t[i];
            ++i;
        }
    }
    return sortie;
}

std::string baliser(std::string_view t) {
    // Une fraction « a/b » dont les deux opérandes sont simples est posée ; le reste est
    // récrit terme à terme.
    std::string sortie;
    std::size_t copie = 0;
    for (std::size_t i = 0; i < t.size(); ++i) {
        if (t[i] == '(' || t.substr(i, 4) == "rac(") {
            i = finDuGroupe(t, t[i] == '(' ? i : i + 3) - 1;
            continue;
        }
        if (t[i] != '/' || i == 0) {
            continue;
        }
        // Le numérateur : l'opérande qui finit juste avant la barre.
        std::size_t debut = i;
        if (t[i - 1] == ')') {
            int profondeur = 0;
            for (std::size_t k = i; k-- > 0;) {
                profondeur += t[k] == ')' ? 1 : (t[k] == '(' ? -1 : 0);
                if (profondeur == 0) {
                    debut = k;
                    break;
                }
            }
            if (debut >= 3 && t.substr(debut - 3, 3) == "rac") {
                debut -= 3;
            }
        } else {
            while (debut > copie && alphanumerique(t[debut - 1])) {
                --debut;
            }
        }
        const std::size_t fin = finOperande(t, i + 1);
        if (debut == i || fin == i + 1 || debut < copie) {
            continue;
        }
        sortie += baliserTermes(t.substr(copie, debut - copie));
        sortie += "$F" + baliser(sansParentheses(t.substr(debut, i - debut))) + ";" +
                  baliser(sansParentheses(t.substr(i + 1, fin - i - 1))) + ";";
        copie = fin;
        i = fin - 1;
    }
    sortie += baliserTermes(t.substr(copie));
    return sortie;
}

// x avec exactement `decimales` décimales, la virgule décimale.
std::string nombreFixe(double x, int decimales) {
    char tampon[64];
    std::snprintf(tampon, sizeof tampon, "%.*f", decimales, x);
    std::string s = tampon;
    for (char& c : s) {
        if (c == '.') {
            c = ',';
        }
    }
    return s == "-0" ? "0" : s;
}

// Un nombre à la française, sans zéros inutiles après la virgule.
std::string nombreFrancais(double x, int decimales) {
    std::string s = nombreFixe(x, decimales);
    if (s.find(',') != std::string::npos) {
        while (s.back() == '0') {
            s.pop_back();
        }
        if (s.back() == ',') {
            s.pop_back();
        }
    }
    return s == "-0" ? "0" : s;
}

} // namespace

std::string notationDeReponse(std::string_view tapee) {
    return baliser(tapee);
}

std::string intervalleAccepte(double valeur, double precision) {
    // Assez de décimales pour la précision (0,025 → 3), la borne arrondie au plus près.
    const int decimales = std::clamp(static_cast<int>(std::ceil(-std::log10(precision))) + 1, 0, 6);
    // Les deux bornes avec autant de décimales (« de 1,20 à 1,25 »), sans zéro inutile.
    const auto ecrites = [](const std::string& s) {
        const auto virgule = s.find(',');
        return virgule == std::string::npos ? 0 : static_cast<int>(s.size() - virgule - 1);
    };
    const int communes = std::max(ecrites(nombreFrancais(valeur - precision, decimales)),
                                  ecrites(nombreFrancais(valeur + precision, decimales)));
    return "de " + nombreFixe(valeur - precision, communes) + " à " +
           nombreFixe(valeur + precision, communes);
}
