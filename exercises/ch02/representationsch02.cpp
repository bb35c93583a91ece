#include "exercises/ch02/representationsch02.h"

#include "analysis/jugement/genresreponse.h"
#include "analysis/nombres/hasard.h"
#include "core/donneescommunes.h"
#include "core/exercice/enonce.h"
#include "display/figures/figures.h"
#include "display/zones/zoneaffichage.h"
#include "exercises/commun/conduite.h"
#include "exercises/commun/droitegraduee.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <string>

namespace exo5ch02 {

namespace {

// Les huit formes : une inégalité « x signe a », ou un encadrement « b signeBas x signe a ».
// 104 pose les quatre premières, 105 les quatre dernières, 103 toutes.
struct Forme {
    const char* signeBas;
    const char* signe;
};

constexpr Forme formes[] = {
    {nullptr, "<"}, {nullptr, "<="}, {nullptr, ">"}, {nullptr, ">="},
    {"<", "<"},     {"<=", "<="},    {"<=", "<"},    {"<", "<="},
};
constexpr int nombreFormes = static_cast<int>(std::size(formes));
constexpr int premierEncadrement = 4;

// Les entiers de la zone de l'énoncé.
constexpr int entierA = 1;
constexpr int entierB = 2;
constexpr int entierForme = 3;
constexpr int entierFormesPosees = 4;

bool estEncadrement(const Forme& f) {
    return f.signeBas != nullptr;
}

bool comprise(const char* signe) {
    return signe[1] == '=';
}

bool solutionsADroite(const char* signe) {
    return signe[0] == '>';
}

Crochet inverse(Crochet c) {
    return c == Crochet::versLaDroite ? Crochet::versLaGauche : Crochet::versLaDroite;
}

// La forme posée et ses bornes.
struct Representation {
    int forme = 0;
    int a = 0;
    int b = 0;
};

const Forme& formeDe(const Representation& r) {
    return formes[std::clamp(r.forme, 0, nombreFormes - 1)];
}

std::string texteRepresentation(const Representation& r) {
    const Forme& f = formeDe(r);
    const std::string a = std::to_string(r.a);
    if (!estEncadrement(f)) {
        return std::string("x ") + f.signe + " " + a;
    }
    return std::to_string(r.b) + " " + f.signeBas + " x " + f.signe + " " + a;
}

Representation representationPosee(const TdonneesCommunes& d) {
    if (!d.zoneEnonce) {
        return {};
    }
    const auto& e = d.zoneEnonce->entiers;
    return {e[entierForme], e[entierA], e[entierB]};
}

// Une forme parmi `nombre` à partir de `premiere`, qu'aucune question précédente de la série
// n'a posée (une série plus longue que les formes les reprend toutes).
int tirerForme(TdonneesCommunes& d, int premiere, int nombre) {
    const auto tirer = [&] { return premiere + static_cast<int>(nombres::hasardEntier(nombre)); };
    if (!d.zoneEnonce) {
        return tirer();
    }
    int& posees = d.zoneEnonce->entiers[entierFormesPosees];
    const int toutes = ((1 << nombre) - 1) << premiere;
    if (d.numeroQuestion <= 1 || (posees & toutes) == toutes) {
        posees = 0;
    }
    int f = tirer();
    while ((posees & (1 << f)) != 0) {
        f = tirer();
    }
    posees |= 1 << f;
    return f;
}

// Tire la forme et ses bornes : a dans [-17 ; 27] quand les solutions sont à sa gauche ou
// pour un encadrement, dans [-27 ; 17] quand elles sont à sa droite ; b dans [-27 ; a - 3].
// Les garde dans la zone de l'énoncé et l'attendu dans texte1.
Representation tirerRepresentation(TdonneesCommunes& d, int premiere, int nombre) {
    Representation r;
    r.forme = tirerForme(d, premiere, nombre);
    const Forme& f = formeDe(r);
    const bool aDroite = !estEncadrement(f) && solutionsADroite(f.signe);
    r.a = static_cast<int>(aDroite ? nombres::hasardEntre(-27, 17) : nombres::hasardEntre(-17, 27));
    if (estEncadrement(f)) {
        r.b = static_cast<int>(nombres::hasardEntre(-27, r.a - 3));
    }
    if (d.zoneEnonce) {
        auto& e = d.zoneEnonce->entiers;
        e[entierForme] = r.forme;
        e[entierA] = r.a;
        e[entierB] = r.b;
    }
    d.texte1 = texteRepresentation(r);
    return r;
}

// Le crochet de la borne a (seule, ou borne du haut d'un encadrement) et celui de la borne b.
Crochet crochetA(const Forme& f) {
    return crochetDeBorne(!estEncadrement(f) && solutionsADroite(f.signe), comprise(f.signe));
}

Crochet crochetB(const Forme& f) {
    return crochetDeBorne(true, estEncadrement(f) && comprise(f.signeBas));
}

// L'état où mettre la figure : juste, ou faux par un crochet tourné à l'envers.
enum class Etat { juste, crochetInverse };

// 104 : M sur a, N à 5 unités du côté des solutions (sans sortir de l'axe), crochet de M.
void placerInegalite(TdonneesCommunes& d, Etat etat) {
    if (!d.zoneFigure) {
        return;
    }
    TzoneAffichage& z = *d.zoneFigure;
    const Representation r = representationPosee(d);
    const Forme& f = formeDe(r);
    const int ecart = solutionsADroite(f.signe) ? 5 : -5;
    placerPoint(z, "M", r.a, 0);
    placerPoint(z, "N", std::clamp(r.a + ecart, -28, 28), 0);
    const Crochet c = crochetA(f);
    tournerCrochet(z, "M", etat == Etat::juste ? c : inverse(c));
}

// 105 : M sur b, N sur a, et leurs crochets.
void placerEncadrement(TdonneesCommunes& d, Etat etat) {
    if (!d.zoneFigure) {
        return;
    }
    TzoneAffichage& z = *d.zoneFigure;
    const Representation r = representationPosee(d);
    const Forme& f = formeDe(r);
    placerPoint(z, "M", r.b, 0);
    placerPoint(z, "N", r.a, 0);
    const Crochet c = crochetB(f);
    tournerCrochet(z, "M", etat == Etat::juste ? c : inverse(c));
    tournerCrochet(z, "N", crochetA(f));
}

// Le crochet d'une borne dans la solution : « 5 est solution : le crochet est tourné vers le
// segment » ou « 5 n'est pas solution : le crochet est tourné vers l'extérieur ».
std::string crochetExplique(int borne, bool estComprise, const char* solutions) {
    return std::to_string(borne) +
           (estComprise
                ? std::string(" est solution\u00A0: le crochet est tourné vers ") + solutions
                : std::string(" n'est pas solution\u00A0: le crochet est tourné vers "
                              "l'extérieur"));
}

// Réponse fausse d'un correcteur de figure, avec son message.
Tverdict representationFausse(TdonneesCommunes& d, const std::string& message) {
    ajouterLigneSolution(d, message, 2.5);
    return Tverdict::faux;
}

Tverdict jugerRepresentation(TdonneesCommunes& d, const std::optional<std::string>& lue,
                             const char* formeDemandee) {
    if (!lue) {
        return representationFausse(d, std::string("La représentation doit être ") + formeDemandee +
                                           ".");
    }
    if (*lue != d.texte1) {
        return representationFausse(d, "Les solutions représentées correspondent à :  " + *lue);
    }
    return Tverdict::exact;
}

} // namespace

void poserLecture(TdonneesCommunes& d) {
    const Representation r = tirerRepresentation(d, 0, nombreFormes);
    preparerChamps(d, 1);
    d.typeReponse[1] =
        estEncadrement(formeDe(r)) ? TgenreReponse::encadrement : TgenreReponse::inegalite;
    d.reponseAttendue[1] = d.texte1;
    ajouterRemarqueHasard(d, 6);
}

void figureLecture(TdonneesCommunes& d) {
    TzoneAffichage* z = placerDroiteGraduee(d);
    if (z == nullptr) {
        return;
    }
    const Representation r = representationPosee(d);
    const Forme& f = formeDe(r);
    ajouterBorne(*z, "M", r.a, crochetA(f), false);
    if (estEncadrement(f)) {
        ajouterBorne(*z, "N", r.b, crochetB(f), false);
        ajouterSegmentSolutions(*z, "N", "M");
        return;
    }
    // La demi-droite passe par un point caché, une unité du côté des solutions.
    ajouterPointSurAxe(*z, "D", r.a + (solutionsADroite(f.signe) ? 1 : -1));
    rendreFixe(*z, "D");
    cacherObjet(*z, "D");
    ajouterDemiDroiteSolutions(*z, "M", "D");
}

void solutionLecture(TdonneesCommunes& d) {
    ajouterLigneSolution(d, "Les solutions représentées correspondent à :   " + d.texte1, 3);
}

void poserRealisationInegalite(TdonneesCommunes& d) {
    tirerRepresentation(d, 0, premierEncadrement);
    ajouterLigneEnonce(d, "Déplacer les points bleus de façon à représenter", 2);
    ajouterLigneEnonce(d, "les solutions de l'inégalité : " + d.texte1 + ".", 3);
    ajouterRemarqueHasard(d, 6);
}

void figureRealisationInegalite(TdonneesCommunes& d) {
    TzoneAffichage* z = placerDroiteGraduee(d);
    if (z == nullptr) {
        return;
    }
    // N part de M : l'élève écarte la borne de N, puis place N du côté des solutions.
    ajouterBorne(*z, "M", 0, Crochet::versLaDroite, true);
    ajouterPointSurAxe(*z, "N", 0);
    ajouterDemiDroiteSolutions(*z, "M", "N");
}

Tverdict jugerRealisationInegalite(TdonneesCommunes& d) {
    const auto lue = d.zoneFigure ? inegaliteRepresentee(*d.zoneFigure, "M", "N") : std::nullopt;
    return jugerRepresentation(d, lue, "une demi$-droite");
}

void solutionRealisationInegalite(TdonneesCommunes& d) {
    const Representation r = representationPosee(d);
    const Forme& f = formeDe(r);
    const std::string a = std::to_string(r.a);
    const bool droite = solutionsADroite(f.signe);
    const bool avecA = comprise(f.signe);
    const char* nombresCherches =
        droite ? (avecA ? "supérieurs ou égaux à " : "strictement supérieurs à ")
               : (avecA ? "inférieurs ou égaux à " : "strictement inférieurs à ");
    ajouterLigneSolution(d,
                         "Les solutions de  " + d.texte1 + "  sont les nombres " + nombresCherches +
                             a + "\u00A0:",
                         2.5);
    ajouterLigneSolution(d,
                         "on trace la demi$-droite qui part de " + a + " vers la " +
                             (droite ? "droite\u00A0;" : "gauche\u00A0;"),
                         3.5);
    ajouterLigneSolution(d, crochetExplique(r.a, avecA, "la demi$-droite") + ".", 4.5);
    if (d.solutionDemandee) {
        placerInegalite(d, Etat::juste);
    }
}

void modeleRealisationInegalite(TdonneesCommunes& d) {
    placerInegalite(d, Etat::juste);
}

void fausseRealisationInegalite(TdonneesCommunes& d) {
    placerInegalite(d, Etat::crochetInverse);
}

void poserRealisationEncadrement(TdonneesCommunes& d) {
    tirerRepresentation(d, premierEncadrement, nombreFormes - premierEncadrement);
    ajouterLigneEnonce(d, "Déplacer les points bleus de façon à représenter", 2);
    ajouterLigneEnonce(d, "les solutions de l'encadrement : " + d.texte1 + ".", 3);
    ajouterRemarqueHasard(d, 6);
}

void figureRealisationEncadrement(TdonneesCommunes& d) {
    TzoneAffichage* z = placerDroiteGraduee(d);
    if (z == nullptr) {
        return;
    }
    ajouterBorne(*z, "M", -5, Crochet::versLaDroite, true);
    ajouterBorne(*z, "N", 5, Crochet::versLaGauche, true);
    ajouterSegmentSolutions(*z, "M", "N");
}

Tverdict jugerRealisationEncadrement(TdonneesCommunes& d) {
    const auto lue = d.zoneFigure ? encadrementRepresente(*d.zoneFigure, "M", "N") : std::nullopt;
    return jugerRepresentation(d, lue, "un segment");
}

void solutionRealisationEncadrement(TdonneesCommunes& d) {
    const Representation r = representationPosee(d);
    const Forme& f = formeDe(r);
    const std::string a = std::to_string(r.a);
    const std::string b = std::to_string(r.b);
    ajouterLigneSolution(d,
                         "Les solutions de  " + d.texte1 + "  sont les nombres compris entre " + b +
                             " et " + a + "\u00A0:",
                         2.5);
    ajouterLigneSolution(d, "on trace le segment de " + b + " à " + a + "\u00A0;", 3.5);
    ajouterLigneSolution(d, crochetExplique(r.b, comprise(f.signeBas), "le segment") + "\u00A0;",
                         4.5);
    ajouterLigneSolution(d, crochetExplique(r.a, comprise(f.signe), "le segment") + ".", 5.5);
    if (d.solutionDemandee) {
        placerEncadrement(d, Etat::juste);
    }
}

void modeleRealisationEncadrement(TdonneesCommunes& d) {
    placerEncadrement(d, Etat::juste);
}

void fausseRealisationEncadrement(TdonneesCommunes& d) {
    placerEncadrement(d, Etat::crochetInverse);
}

} // namespace exo5ch02
