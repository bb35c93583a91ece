#include "tools/banc/feuilles.h"

#include "content/feuilles/themesarbre.h"
#include "tools/banc/arguments.h"

#include <string>

Arguments argumentsDeChapitres(const std::vector<std::string>& brut,
                               const std::vector<std::string>& autres) {
    std::vector<std::string> options{"graines", "chapitre"};
    options.insert(options.end(), autres.begin(), autres.end());
    Arguments arguments(brut, options, {});
    if (!arguments.positionnels().empty()) {
        throw ErreurArguments("aucun argument positionnel attendu");
    }
    return arguments;
}

int lireGraines(const Arguments& arguments) {
    const long long graines =
        Arguments::entier("graines", arguments.valeur("graines").value_or("1"));
    if (graines < 1 || graines > 1000) {
        throw ErreurArguments("--graines doit être entre 1 et 1000");
    }
    return static_cast<int>(graines);
}

int chapitreValide(long long n) {
    if (n < 1 || n > nombreChapitres()) {
        throw ErreurArguments("--chapitre doit être entre 1 et " +
                              std::to_string(nombreChapitres()));
    }
    return static_cast<int>(n);
}

std::vector<int> feuillesDesChapitres(const Arguments& arguments) {
    if (const auto chapitre = arguments.valeur("chapitre")) {
        return feuillesDuChapitre(chapitreValide(Arguments::entier("chapitre", *chapitre)));
    }
    return feuillesDuChapitre(0);
}
