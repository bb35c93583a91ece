// Cible libFuzzer des correcteurs : une réponse quelconque jugée dans chaque genre de champ,
// un champ seul ou l'un de trois, avec ou sans unités permises et forme demandée, et les
// lectures de l'énoncé (unités, forme) sur le même texte. Le premier octet choisit l'attendu,
// le genre, le rang du champ, les unités et la forme ; le reste est la réponse.
// Les invariants vérifiés ici font planter la cible quand ils sont violés.

#include "analysis/jugement/formedemandee.h"
#include "analysis/jugement/jugement.h"
#include "analysis/jugement/signedenominateur.h"
#include "analysis/jugement/unites.h"
#include "analysis/nombres/valeurapprochee.h"

#include <array>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

void verifier(bool condition) {
    if (!condition) {
        std::abort();
    }
}

struct GenreEssai {
    TgenreReponse genre;
    const char* attendu;
    double valeur;
    const char* lettres;
};

// Chaque genre de champ avec un attendu lisible.
constexpr std::array genres{
    GenreEssai{TgenreReponse::entier, "", 4, ""},
    GenreEssai{TgenreReponse::decimal, "", 2.5, ""},
    GenreEssai{TgenreReponse::deuxPoints, "AB", 0, ""},
    GenreEssai{TgenreReponse::fraction, "", 0.75, ""},
    GenreEssai{TgenreReponse::nombre, "", 8.0 / 3, ""},
    GenreEssai{TgenreReponse::couplePoints, "AB", 0, ""},
    GenreEssai{TgenreReponse::angle180, "", 36, ""},
    GenreEssai{TgenreReponse::angle360, "", 300, ""},
    GenreEssai{TgenreReponse::expression, "4rac(5)", 0, ""},
    GenreEssai{TgenreReponse::factorisee, "(x+1)(x-1)", 0, "x"},
    GenreEssai{TgenreReponse::developpee, "2,5x", 0, "x"},
    GenreEssai{TgenreReponse::developpeeSansParentheses, "x^2-1", 0, "x"},
    GenreEssai{TgenreReponse::vraiFaux, "", 0, ""},
    GenreEssai{TgenreReponse::unPoint, "A", 0, ""},
    GenreEssai{TgenreReponse::troisPoints, "ABC", 0, ""},
    GenreEssai{TgenreReponse::ouiNon, "", 1, ""},
    GenreEssai{TgenreReponse::duree, "", 3723, ""},
    GenreEssai{TgenreReponse::formuleTableur, "B2:G2", 1, ""},
    GenreEssai{TgenreReponse::formuleTableur, "F1*F2 F2*F1", 2, ""},
    GenreEssai{TgenreReponse::solutions, "-4rac(5);4rac(5)", 0, ""},
    GenreEssai{TgenreReponse::inegalite, "x>-7/3", 0, ""},
    GenreEssai{TgenreReponse::inegaliteStricte, "x<5", 0, ""},
    GenreEssai{TgenreReponse::encadrement, "1,4<rac(2)<1,5", 0, ""},
    GenreEssai{TgenreReponse::expressionDenominateurs, "-49/11", 0, ""},
    GenreEssai{TgenreReponse::valeursAnnoncees, "-2;3", 0, ""},
    GenreEssai{TgenreReponse::valeursOrdonnees, "0,15;0,25;1", 0, ""},
    GenreEssai{TgenreReponse::coordonnees, "2;-1", 0, "K"},
    GenreEssai{TgenreReponse::quadrilatere, "ABCD", 0, ""},
};

constexpr std::array unites{"", "cm", "°", "cm|°", "kg|€|m²"};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
    if (taille == 0) {
        return 0;
    }
    const std::uint8_t choix = donnees[0];
    const std::string texte(reinterpret_cast<const char*>(donnees + 1), taille - 1);
    const std::string reponse = jugement::normaliserReponse(texte);

    // Les lectures de l'énoncé et de la réponse ne plantent sur aucun texte.
    const std::vector<std::string> lignes{texte};
    const std::string lues = jugement::uniteDeLEnonce(lignes, 1 + choix % 3, 3);
    (void)jugement::formeDeLEnonce(lignes);
    (void)jugement::signeRemisDevant(texte);
    (void)nombres::decimalesEcrites(texte);
    (void)nombres::estValeurApprochee(texte, 2.8284271247461903);
    const jugement::TreponseUnite separee = jugement::separerUnite(texte, lues);
    verifier(separee.etat != jugement::TreponseUnite::uniteDemandee ||
             separee.nombre.size() <= texte.size());

    const GenreEssai& g = genres[choix % genres.size()];
    for (const char* unite : unites) {
        for (int forme = 0; forme <= static_cast<int>(TformeDemandee::valeurCalculee); ++forme) {
            jugement::TchampAJuger champ;
            champ.genre = g.genre;
            champ.attendu = g.attendu;
            champ.valeurAttendue = g.valeur;
            champ.lettres = g.lettres;
            champ.lettresPoints = "ABCD";
            champ.reponse = reponse;
            champ.unite = unite;
            champ.forme = static_cast<TformeDemandee>(forme);
            champ.nombreChamps = (choix & 0x80) != 0 ? 3 : 1;
            champ.numero = champ.nombreChamps == 3 ? 1 + (choix >> 5) % 3 : 1;
            const jugement::TjugementChamp j = jugement::jugerChamp(champ);
            verifier(j.verdict == Tverdict::exact || j.verdict == Tverdict::faux ||
                     j.verdict == Tverdict::illisible || j.verdict == Tverdict::malEcrit);
            // Un refus dit toujours pourquoi, et un verdict exact n'écrit rien.
            verifier(!j.refus || !j.messages.empty());
            verifier(j.verdict != Tverdict::exact || j.messages.empty());
        }
    }
    return 0;
}
