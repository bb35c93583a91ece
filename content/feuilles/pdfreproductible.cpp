/*
 * Makes a PDF's bytes repeatable by overwriting its dates and document identifiers in place, one
 * character for one character, so no byte moves. figerPdf works on a string in a fixed order: the
 * digits of /CreationDate and /ModDate, the time zone after them, the hexadecimal strings of the
 * trailer /ID, XMP "uuid:" values, and finally the digits inside the XMP date tags.
 * figerFichierPdf reads a whole file, passes it through figerPdf and writes the result back over
 * the same file.
 */
#include "content/feuilles/pdfreproductible.h"

#include <cctype>
#include <fstream>
#include <iterator>
#include <string_view>

namespace {

// Replacement digits for the date, handed out by rank. A date longer than this string gets '0' for
// every digit past its end.
constexpr std::string_view dateFixe = "20000101000000";

// Remplace, après chaque `marque`, les caractères que `garder` accepte par ceux que `valeur`
// donne pour leur rang, jusqu'au premier caractère que `garder` refuse.
template <typename Garder, typename Valeur>
void remplacerApres(std::string& contenu, std::string_view marque, Garder garder, Valeur valeur) {
    // Each new search starts one character after the previous match, so every occurrence of the
    // marker is handled, not just the first.
    for (std::size_t debut = contenu.find(marque); debut != std::string::npos;
         debut = contenu.find(marque, debut + 1)) {
        std::size_t i = debut + marque.size();
        // The run stops at the first refused character or at the end of the string. The string's
        // length never changes.
        for (std::size_t rang = 0; i < contenu.size() && garder(contenu[i]); ++i, ++rang) {
            contenu[i] = valeur(rang, contenu[i]);
        }
    }
}

bool chiffre(char c) {
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

// The original character is ignored; only its position in the run counts.
char chiffreDeLaDate(std::size_t rang, char) {
    return rang < dateFixe.size() ? dateFixe[rang] : '0';
}

// The dash is accepted so a single run covers a whole "uuid:" value, dashes included.
bool hexadecimal(char c) {
    return std::isxdigit(static_cast<unsigned char>(c)) != 0 || c == '-';
}

// Dashes are kept and every hex digit becomes '0', so the uuid keeps its layout and length.
char zeroHexadecimal(std::size_t, char c) {
    return c == '-' ? c : '0';
}

} // namespace

std::string figerPdf(std::string contenu) {
    remplacerApres(contenu, "/CreationDate (D:", chiffre, chiffreDeLaDate);
    remplacerApres(contenu, "/ModDate (D:", chiffre, chiffreDeLaDate);
    // Le fuseau qui suit la date (« +01'00' ») est mis à zéro lui aussi.
    for (const std::string_view marque : {"/CreationDate (D:", "/ModDate (D:"}) {
        for (std::size_t debut = contenu.find(marque); debut != std::string::npos;
             debut = contenu.find(marque, debut + 1)) {
            std::size_t i = debut + marque.size();
            while (i < contenu.size() && chiffre(contenu[i])) {
                ++i;
            }
            // After the date digits, only digits are zeroed up to ')'. Signs and apostrophes stay,
            // so "+01'00'" becomes "+00'00'".
            for (; i < contenu.size() && contenu[i] != ')'; ++i) {
                if (chiffre(contenu[i])) {
                    contenu[i] = '0';
                }
            }
        }
    }
    // L'identifiant du trailer : deux chaînes hexadécimales « /ID [<…> <…>] ».
    for (std::size_t debut = contenu.find("/ID ["); debut != std::string::npos;
         debut = contenu.find("/ID [", debut + 1)) {
        // dedans is true only between '<' and '>', so hex digits outside the two strings are left
        // alone. The scan stops at the closing ']'.
        bool dedans = false;
        for (std::size_t i = debut; i < contenu.size() && contenu[i] != ']'; ++i) {
            if (contenu[i] == '<' || contenu[i] == '>') {
                dedans = contenu[i] == '<';
            } else if (dedans && std::isxdigit(static_cast<unsigned char>(contenu[i])) != 0) {
                contenu[i] = '0';
            }
        }
    }
    remplacerApres(contenu, "uuid:", hexadecimal, zeroHexadecimal);
    for (const std::string_view balise :
         {"<xmp:CreateDate>", "<xmp:ModifyDate>", "<xmp:MetadataDate>"}) {
        // Everything up to the next '<' belongs to the tag's value. Only its digits become '0', so
        // separators such as '-', 'T' and ':' stay in place.
        remplacerApres(
            contenu, balise, [](char c) { return c != '<'; },
            [](std::size_t, char c) { return chiffre(c) ? '0' : c; });
    }
    return contenu;
}

bool figerFichierPdf(const std::string& fichier) {
    std::string contenu;
    {
        // The read stream sits in its own block, so the file is closed before it is reopened for
        // truncation.
        std::ifstream lecture(fichier, std::ios::binary);
        if (!lecture) {
            return false;
        }
        contenu.assign(std::istreambuf_iterator<char>(lecture), std::istreambuf_iterator<char>());
    }
    const std::string fige = figerPdf(std::move(contenu));
    // The file is emptied before the write. If the write then fails, the original content is
    // already lost.
    std::ofstream ecriture(fichier, std::ios::binary | std::ios::trunc);
    ecriture.write(fige.data(), static_cast<std::streamsize>(fige.size()));
    // Returns false if the stream fails at any point during the write.
    return static_cast<bool>(ecriture);
}
