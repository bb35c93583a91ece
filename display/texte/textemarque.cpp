/*
 * Draws text marked up with "$" codes onto a Tcanevas, and can also read it back as a linear
 * transcription with markup faults. dessinerTexteMarque converts UTF-8 to code points and hands it
 * to a Rendu. Rendu::dessiner rewrites shorthands, swaps minus signs, then splits the text at each
 * "$": plain runs go to course, and codes go to executer. Exponents, roots, fractions and systems
 * are drawn by a fresh Rendu one level deeper. The globals enFraction, imbrique and lecture pass
 * state between levels, so every entry point resets them when it returns.
 */
#include "display/texte/textemarque.h"

#include "analysis/texte/texteutf8.h"
#include "display/texte/canevas.h"
#include "display/texte/symbole.h"
#include "display/texte/zonescliquables.h"
#include "display/zones/pixel.h"

#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QRect>
#include <QString>
#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <utility>
#include <vector>

// Set while a part of a "$F" fraction is drawn. It stops dessiner from resetting the font, so the
// part keeps the caller's font, and it lowers the "*" cross by one pixel.
bool enFraction = false;
// True while a nested part is drawn. dessiner then skips the list-dash check and the minus swap,
// which the enclosing text has already done.
bool imbrique = false;
// Horizontal gap in pixels between the pen and the start of an exponent.
int ecartExposant = 2;

namespace {

// Turns a link key into a target number. While it is null, links are drawn but never registered as
// clickable zones.
TresolveurCle resolveurCles = nullptr;

// La lecture en cours (`lireTexteMarque`) : ce que le dessin pose, écrit comme l'élève le
// lit, et les fautes de balisage rencontrées ; nulle pendant un dessin ordinaire.
TlectureBalisage* lecture = nullptr;

// Profondeur d'imbrication au-delà de laquelle une partie imbriquée n'est plus dessinée : un
// texte hostile (« $0$0$0… ») ne doit pas épuiser la pile.
constexpr int profondeurMaximale = 24;
// Longueur maximale des parties d'une fraction.
constexpr std::size_t longueurPartieFraction = 120;
// Nombre de lignes d'un système.
constexpr int lignesSystemeMaximum = 4;

using Texte = std::u32string;
using Vue = std::u32string_view;

// The size is cast because fromUcs4 takes a qsizetype count of code points.
QString enQString(Vue texte) {
    return QString::fromUcs4(texte.data(), static_cast<qsizetype>(texte.size()));
}

// Replaces non-overlapping matches from left to right into a new buffer. When the pattern is
// absent it returns at once, so nothing is allocated.
void remplacerTout(Texte& s, Vue motif, Vue remplacement) {
    std::size_t pos = s.find(motif);
    if (pos == Texte::npos) {
        return;
    }
    Texte r;
    r.reserve(s.size() + 16);
    std::size_t debut = 0;
    while (pos != Texte::npos) {
        r.append(s, debut, pos - debut);
        r.append(remplacement);
        debut = pos + motif.size();
        pos = s.find(motif, debut);
    }
    r.append(s, debut, Texte::npos);
    s = std::move(r);
}

// The rules run in array order, so text produced by a later rule is not rewritten by an earlier
// one. For example, "Supégal" ends as a literal ">=", and "²" becomes the exponent "$02$1".
void substituer(Texte& s) {
    static const std::array<std::pair<Vue, Vue>, 11> regles{{
        {U"$:", U"$~\u00B8"},
        {U">=", U" $~\u00B3 "},
        {U"<=", U" $~\u00A3 "},
        {U"$*", U"$~\u00B4"},
        {U"$x", U"$M2$~\u00B4$D2"},
        {U"perp()", U"$~^"},
        {U"<>", U" $~\u00B9 "},
        {U"$=", U" $~\u00BB "},
        {U"\u00B2", U"$02$1"},
        {U"Sup\u00E9gal", U">="},
        {U"Inf\u00E9gal", U"<="},
    }};
    // This set holds the first character of every pattern. If none of them occurs, no rule can
    // match and all eleven scans are skipped.
    if (s.find_first_of(U"$<>p\u00B2SI") == Texte::npos) {
        return;
    }
    for (const auto& [motif, remplacement] : regles) {
        remplacerTout(s, motif, remplacement);
    }
}

// Chaque « - » devient « $- » et chaque « $- » devient « - », en une passe.
void echangerMoins(Texte& s) {
    if (s.find(U'-') == Texte::npos) {
        return;
    }
    Texte r;
    r.reserve(s.size() + 8);
    for (std::size_t i = 0; i < s.size(); ++i) {
        // The swap is done in one pass so that a "$-" just produced is never turned back. Example:
        // "a-b$-c" becomes "a$-b-c".
        if (s[i] == U'$' && i + 1 < s.size() && s[i + 1] == U'-') {
            r.push_back(U'-');
            ++i;
        } else if (s[i] == U'-') {
            r.append(U"$-");
        } else {
            r.push_back(s[i]);
        }
    }
    s = std::move(r);
}

// Style 13 gives bold, 12 gives italic, 14 gives both, and any other value (such as 11) gives
// plain. Underline is always cleared.
void appliquerStyleDeBase(Tcanevas& c, int styleDeBase) {
    c.definirStyle(styleDeBase == 13 || styleDeBase == 14, styleDeBase == 12 || styleDeBase == 14,
                   false);
}

// Lecture d'un nombre de système : signe moins facultatif, virgule ou point décimal ; un
// texte mal formé vaut 0. La lecture ne dépend pas de la locale.
double lireNombre(Vue champ) {
    // A leading "$" is dropped. Spaces are skipped only before the first kept character.
    if (!champ.empty() && champ.front() == U'$') {
        champ.remove_prefix(1);
    }
    std::string ascii;
    for (char32_t ch : champ) {
        if (ch == U' ' && ascii.empty()) {
            continue;
        }
        if (ch > 0x7F) {
            return 0;
        }
        ascii.push_back(ch == U',' ? '.' : static_cast<char>(ch));
    }
    double valeur = 0;
    // The end pointer is not checked, so trailing text is ignored. " 3,5" reads as 3.5, "2x" reads
    // as 2, and "é" reads as 0.
    const auto [fin, erreur] = std::from_chars(ascii.data(), ascii.data() + ascii.size(), valeur);
    if (erreur != std::errc() || !std::isfinite(valeur)) {
        return 0;
    }
    return valeur;
}

// Champs d'une spécification de système, séparés par « \ » hors parenthèses.
std::vector<Vue> champsSysteme(Vue definition) {
    // A stray ")" cannot drive the depth below zero. There is always at least one field:
    // "2\1\(a\b)" gives "2", "1" and "(a\b)".
    std::vector<Vue> champs;
    int profondeur = 0;
    std::size_t debut = 0;
    for (std::size_t i = 0; i < definition.size(); ++i) {
        if (definition[i] == U'(') {
            ++profondeur;
        } else if (definition[i] == U')') {
            profondeur = std::max(0, profondeur - 1);
        } else if (definition[i] == U'\\' && profondeur == 0) {
            champs.push_back(definition.substr(debut, i - debut));
            debut = i + 1;
        }
    }
    champs.push_back(definition.substr(debut));
    return champs;
}

// Draws one level of marked-up text. It keeps the pen position (x_, y_), the level's starting y
// (y0_), the size and the colour that nested levels inherit.
class Rendu {
public:
    Rendu(Tcanevas& c, int styleDeBase, int profondeur)
        : c_(c), styleDeBase_(styleDeBase), profondeur_(profondeur) {}

    int dessiner(Texte s, double xDepart, double yDepart, Tcouleur couleur, int taille);

private:
    int imbriquer(Vue texte, int x, int y);
    // La partie imbriquée dessinée en (x, y) ; pendant une lecture, ce qu'elle pose est rendu
    // dans `lu` au lieu d'être noté à la suite. Rend la position de la plume.
    int imbriquerLu(Vue texte, int x, int y, Texte& lu);
    // De même, en mesurant l'encre de la partie (rectangle en pixels, vide sans encre) ; le
    // suivi d'emprise en cours la reçoit aussi.
    int imbriquerMesure(Vue texte, int x, int y, Texte& lu, QRect& encre);
    void course(Vue run);
    void ligne(int x1, int y1, int x2, int y2) {
        c_.definirCrayon(c_.couleurPolice(), 1);
        c_.ligne(x1, y1, x2, y2);
    }
    void couleur(Tcouleur couleur) {
        c_.definirCouleurPolice(couleur);
        couleurRun_ = couleur;
    }
    void noter(Vue texte) {
        if (lecture != nullptr) {
            lecture->lu32.append(texte);
        }
    }
    // Une partie (exposant, radicande, terme de fraction) : entre parenthèses quand elle
    // n'est pas un seul nombre ou un seul nom.
    void noterGroupe(const Texte& partie) {
        // An empty part counts as not simple and is transcribed as "()". "12" stays "12", while
        // "x+1" becomes "(x+1)".
        const bool simple =
            !partie.empty() && std::all_of(partie.begin(), partie.end(), [](char32_t c) {
                return (c >= U'0' && c <= U'9') || (c >= U'a' && c <= U'z') ||
                       (c >= U'A' && c <= U'Z') || c == U',' || c == U'.';
            });
        noter(simple ? partie : U"(" + partie + U")");
    }
    // Un « - » en tête de ligne suivi d'un mot est un tiret de liste : le moteur le dessine
    // comme un signe moins (« $- » écrit un tiret).
    void verifierTiretDeListe(const Texte& s) {
        // The check requires "- " followed by at least two characters. "- ab" has its dash at 0
        // and size 4, so 0+3 < 4 passes.
        const std::size_t debut = s.find_first_not_of(U' ');
        if (debut == Texte::npos || s[debut] != U'-' || debut + 3 >= s.size() ||
            s[debut + 1] != U' ') {
            return;
        }
        const auto lettre = [](char32_t c) {
            return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') || c >= 0xC0;
        };
        if (lettre(s[debut + 2]) && lettre(s[debut + 3])) {
            faute("tiret de liste « - » dessiné comme un signe moins");
        }
    }
    void faute(std::string message) {
        if (lecture != nullptr) {
            lecture->fautes.push_back(std::move(message));
        }
    }
    // Après un code de couleur, un nombre ou un nom suivi de « ; » est l'argument d'une racine
    // ou d'une fraction écrit avec le mauvais code : le « ; » serait dessiné.
    void verifierApresCouleur(char32_t code, const Texte& s, std::size_t i) {
        if (lecture == nullptr) {
            return;
        }
        // Example: after "$r", the text "2;" stops at ";" with j > i, so a fault is recorded.
        std::size_t j = i;
        while (j < s.size() && ((s[j] >= U'0' && s[j] <= U'9') || s[j] == U',' ||
                                (s[j] >= U'a' && s[j] <= U'z') || (s[j] >= U'A' && s[j] <= U'Z'))) {
            ++j;
        }
        if (j > i && j < s.size() && s[j] == U';') {
            faute("code de couleur « $" + texteutf8::versUtf8(Vue(&code, 1)) + " » devant « " +
                  texteutf8::versUtf8(Vue(s).substr(i, j - i + 1)) +
                  " » : une racine ou une fraction voulue ?");
        }
    }
    void lien(Vue cle, Vue texte);
    void systeme(Vue definition);
    void executer(char32_t code, const Texte& s, std::size_t& i);

    Tcanevas& c_;
    int styleDeBase_;
    int profondeur_;
    int x_ = 0;
    int y_ = 0;
    // Vertical origin of this level. systeme places the brace and the lines relative to it, not
    // relative to the current y_, which "$D"/"$M" may have moved.
    int y0_ = 0;
    // Changed by "$<" and "$>" together with the canvas size, and passed to nested levels as their
    // starting size.
    int taille_ = 12;
    // Colour handed to nested parts. Colour codes update it along with the canvas colour.
    Tcouleur couleurRun_ = 0;
};

// Sets the outer transcription aside so that the nested part writes into an empty buffer. That
// buffer is moved into lu and the outer one is restored, letting the caller place the part (after
// "^", "√" or "/").
int Rendu::imbriquerLu(Vue texte, int x, int y, Texte& lu) {
    if (lecture == nullptr) {
        return imbriquer(texte, x, y);
    }
    Texte avant = std::move(lecture->lu32);
    lecture->lu32.clear();
    const int fin = imbriquer(texte, x, y);
    lu = std::move(lecture->lu32);
    lecture->lu32 = std::move(avant);
    return fin;
}

// Tracking is pointed at the local rectangle, and the caller's ink list is kept. After tracking is
// restored, the part's ink is merged into the outer rectangle so that outer measurement still
// covers it.
int Rendu::imbriquerMesure(Vue texte, int x, int y, Texte& lu, QRect& encre) {
    QRect* suivi = c_.empriseSuivie();
    std::vector<QRect>* encres = c_.encresSuivies();
    encre = QRect();
    c_.suivreEmprise(&encre, encres);
    const int fin = imbriquerLu(texte, x, y, lu);
    c_.suivreEmprise(suivi, encres);
    if (suivi != nullptr) {
        *suivi |= encre;
    }
    return fin;
}

// At the depth cap the part is skipped and the pen does not move.
int Rendu::imbriquer(Vue texte, int x, int y) {
    if (profondeur_ >= profondeurMaximale) {
        return x;
    }
    Rendu r(c_, styleDeBase_, profondeur_ + 1);
    return r.dessiner(Texte(texte), x, y, couleurRun_, taille_);
}

// Each "*" becomes a cross drawn from two 6-pixel diagonals, one space wide before it and two
// spaces after. It is transcribed as "×". A trailing "*" leaves debut equal to the size, which
// yields an empty piece and then returns.
void Rendu::course(Vue run) {
    std::size_t debut = 0;
    while (debut <= run.size()) {
        const std::size_t etoile = run.find(U'*', debut);
        const Vue morceau = run.substr(debut, etoile == Vue::npos ? Vue::npos : etoile - debut);
        noter(morceau);
        if (etoile != Vue::npos) {
            noter(U"×");
        }
        if (!morceau.empty()) {
            const QString q = enQString(morceau);
            c_.ecrire(x_, y_, q);
            x_ += c_.largeurTexte(q);
        }
        if (etoile == Vue::npos) {
            return;
        }
        const int espace = c_.largeurTexte(QStringLiteral(" "));
        x_ += espace;
        const int d = enFraction ? 1 : 0;
        ligne(x_ - 1, y_ + 7 + d, x_ + 5, y_ + 13 + d);
        ligne(x_ - 1, y_ + 12 + d, x_ + 5, y_ + 6 + d);
        x_ += 2 * espace;
        debut = etoile + 1;
    }
}

// The clickable rectangle starts one pixel left of the pen and extends 2 pixels past the text on
// the right and below. The key is cut to 10 code points before it is resolved. A target of 0, or a
// failed registration, leaves the text plain.
void Rendu::lien(Vue cle, Vue texte) {
    noter(texte);
    const QString q = enQString(texte);
    const int x0 = x_ - 1;
    const int haut = y_;
    x_ += c_.largeurTexte(q);
    const int droite = x_ + 2;
    const int bas = y_ + c_.hauteurTexte() + 2;
    bool inscrit = false;
    TzonesCliquables* liste = listeCourante();
    if (liste != nullptr && resolveurCles != nullptr) {
        const std::string cleUtf8 = texteutf8::versUtf8(cle.substr(0, 10));
        const int cible = resolveurCles(cleUtf8);
        inscrit = cible != 0 && ajouterZoneCliquable(*liste, cible, x0, haut, droite, bas) != 0;
    }
    if (inscrit) {
        // The key is never empty here, because executer handles empty keys itself. Keys starting
        // with "P" are underlined, and others get a highlighted background.
        if (cle.front() == U'P') {
            c_.definirStyle(c_.gras(), false, true);
        } else {
            c_.remplir(x0, haut, droite, bas, liste->couleurSurbrillance);
        }
    }
    c_.ecrire(x0 + 1, y_, q);
    // Afterwards italic and underline are cleared, and bold survives only if the style was bold,
    // underlined and not italic.
    const bool grasSouligne = c_.gras() && c_.souligne() && !c_.italique();
    c_.definirStyle(grasSouligne, false, false);
}

// Fields are the line count, the brace factor, n vertical offsets and then n texts. Example:
// "2\1\0\1,5\a\b" has six fields, so n = min(2, (6−2)/2) = 2, with offsets 0 and 1.5 line heights
// and texts "a" and "b".
void Rendu::systeme(Vue definition) {
    std::vector<Vue> champs = champsSysteme(definition);
    champs.resize(std::max<std::size_t>(champs.size(), 2));
    const double brut = lireNombre(champs[0]);
    // Le nombre de lignes est borné par les champs présents ; au plus 4 lignes sont dessinées.
    const int demandees = static_cast<int>(std::clamp(brut, 0.0, 1000.0));
    const int n = std::min(demandees, static_cast<int>(champs.size() - 2) / 2);
    const double facteur = champs.size() > 1 ? std::clamp(lireNombre(champs[1]), -100.0, 100.0) : 0;
    const int hauteur = hauteurLigne(c_);
    const int largeur = largeurCaractere(c_);
    // The brace spans h pixels in 16 steps of d. At the default size (height 15) with factor 1, h
    // = 31, d = 1.9375 and haut = y0_ − 6.
    const double h = 2 * facteur * hauteur + 1;
    const double d = h / 16;
    const double haut = y0_ + hauteur / 2.0 - facteur * hauteur + 0.1 * hauteur;
    static constexpr std::array<std::pair<int, int>, 11> accolade{{{1, 0},
                                                                   {0, 2},
                                                                   {0, 4},
                                                                   {1, 6},
                                                                   {1, 7},
                                                                   {0, 8},
                                                                   {1, 9},
                                                                   {1, 10},
                                                                   {0, 12},
                                                                   {0, 14},
                                                                   {1, 16}}};
    std::array<QPoint, 11> points;
    for (std::size_t k = 0; k < accolade.size(); ++k) {
        points[k] =
            QPoint(enPixel(x_ + d * accolade[k].first), enPixel(haut + d * accolade[k].second));
    }
    c_.definirCrayon(c_.couleurPolice(), 1);
    c_.polyligne(points.data(), static_cast<int>(points.size()));
    const int xDepart = x_;
    int fin = x_;
    noter(U"{");
    // The index 2+n+i stays within the fields, because n was capped at (size−2)/2. Lines are
    // placed one character width right of the brace, and the pen ends at the widest line.
    for (int i = 0; i < std::min(n, lignesSystemeMaximum); ++i) {
        const double decalage =
            std::clamp(lireNombre(champs[static_cast<std::size_t>(2 + i)]), -1000.0, 1000.0);
        const Vue texte = champs[static_cast<std::size_t>(2 + n + i)];
        noter(i == 0 ? U"" : U" ; ");
        imbrique = true;
        fin = std::max(fin, imbriquer(texte, xDepart + largeur, enPixel(y0_ + hauteur * decalage)));
        imbrique = false;
    }
    noter(U"}");
    x_ = fin;
}

// Texte d'un argument jusqu'au terminateur (exclu) ; la position i passe sur le terminateur
// quand `consommer` est vrai, s'arrête dessus sinon, va à la fin quand il manque.
Vue argument(const Texte& s, std::size_t& i, Vue terminateur, bool consommer) {
    const std::size_t fin = s.find(terminateur, i);
    const Vue arg = Vue(s).substr(i, fin == Texte::npos ? Texte::npos : fin - i);
    i = fin == Texte::npos ? s.size() : (consommer ? fin + terminateur.size() : fin);
    return arg;
}

// On entry, i is just past the code character. Each case moves i past whatever argument it reads.
void Rendu::executer(char32_t code, const Texte& s, std::size_t& i) {
    if (std::u32string_view(U"CKPQRVYbcknpqrvy").find(code) != std::u32string_view::npos) {
        verifierApresCouleur(code, s, i);
    }
    switch (code) {
    // The bracket is drawn 10 points larger and raised 8 pixels, then the size is restored.
    case U'(':
    case U')': {
        const int taille = c_.taillePolice();
        c_.definirTaillePolice(taille + 10);
        const QString q(QChar(static_cast<char16_t>(code)));
        noter(Vue(&code, 1));
        c_.ecrire(x_, y_ - 8, q);
        x_ += c_.largeurTexte(q);
        c_.definirTaillePolice(taille);
        break;
    }
    case U'-': {
        noter(U"-");
        const int k = c_.demiHauteur();
        ligne(x_, y_ + k + 1, x_ + 6, y_ + k + 1);
        const char32_t suivant = i < s.size() ? s[i] : 0;
        // The minus advances 8 pixels before a space, "1" or "8", and 9 pixels otherwise.
        x_ += (suivant == U' ' || suivant == U'1' || suivant == U'8') ? 8 : 9;
        break;
    }
    case U'0': {
        const Vue texte = argument(s, i, U"$1", false);
        const int k = c_.demiHauteur();
        // The exponent is wrapped in two size steps down and two back up, so the canvas size is
        // restored even when the closing "$1" is missing. It is raised by half the font height
        // minus 2, and the pen ends 2 pixels before its end.
        Texte exposant = U"$<$<";
        exposant.append(texte);
        exposant.append(U"$>$>");
        imbrique = true;
        Texte lu;
        x_ = imbriquerLu(exposant, x_ + ecartExposant, y_ - k + 2, lu) - 2;
        imbrique = false;
        noter(U"^");
        noterGroupe(lu);
        break;
    }
    case U'2': {
        const Vue texte = argument(s, i, U"$1", false);
        const int taille = c_.taillePolice();
        // demiHauteur is measured after the size drops, so the subscript is lowered by half of the
        // smaller font's height.
        c_.definirTaillePolice(taille - 2);
        noter(texte);
        const QString q = enQString(texte);
        c_.ecrire(x_, y_ + c_.demiHauteur(), q);
        x_ += c_.largeurTexte(q);
        c_.definirTaillePolice(taille);
        break;
    }
    case U'3':
    case U'5': {
        // The argument runs to the next "$" and is not consumed. "3" draws a peak 3 pixels above
        // the text at mid-width, and "5" draws a line one pixel above with a 5-pixel head at the
        // right end.
        const Vue texte = argument(s, i, U"$", false);
        noter(texte);
        const QString q = enQString(texte);
        c_.ecrire(x_, y_, q);
        const int w = c_.largeurTexte(q);
        if (code == U'3') {
            ligne(x_, y_ + 2, x_ + w / 2, y_ - 3);
            ligne(x_ + w, y_ + 2, x_ + w / 2, y_ - 3);
        } else {
            ligne(x_, y_ - 1, x_ + w, y_ - 1);
            ligne(x_ + w, y_ - 1, x_ + w - 5, y_ - 3);
            ligne(x_ + w, y_ - 1, x_ + w - 5, y_ + 1);
        }
        x_ += w;
        break;
    }
    case U'4': {
        // The radicand runs to "$4", which is consumed. A fraction inside lowers the foot to y_+25
        // and raises the bar to y_−8, and an exponent raises the bar to y_−5.
        const Vue texte = argument(s, i, U"$4", true);
        int haut = y_;
        int pied = y_ + 16;
        if (texte.find(U"$F") != Vue::npos) {
            haut = y_ - 8;
            pied = y_ + 25;
        } else if (texte.find(U"$0") != Vue::npos) {
            haut = y_ - 5;
        }
        // The colour is saved before drawing the radicand, because colour codes inside it change
        // the canvas colour.
        const Tcouleur trait = c_.couleurPolice();
        imbrique = true;
        Texte lu;
        QRect encre;
        const int fin = imbriquerMesure(texte, x_ + 10, y_, lu, encre);
        imbrique = false;
        noter(U"√");
        noterGroupe(lu);
        // Un exposant, une lettre haute du radicande laissent un pixel libre sous la barre.
        if (!encre.isEmpty()) {
            // Example: ink topping at y_−3 moves the bar from y_ to y_−5.
            haut = std::min(haut, encre.top() - 2);
        }
        c_.definirCrayon(trait, 1);
        c_.ligne(x_, y_ + 8, x_ + 4, pied);
        c_.ligne(x_ + 8, haut, x_ + 4, pied);
        c_.ligne(x_ + 8, haut, fin, haut);
        x_ = fin;
        break;
    }
    case U'<':
    case U'>': {
        // Each step changes the size by one point on both the canvas and taille_, so nested parts
        // start at the new size.
        const int pas = code == U'<' ? -1 : 1;
        taille_ += pas;
        c_.definirTaillePolice(c_.taillePolice() + pas);
        break;
    }
    // Each colour code sets both the canvas colour and the colour inherited by later nested parts.
    case U'C':
        couleur(0x008080);
        break;
    case U'K':
        couleur(0x000080);
        break;
    case U'P':
        couleur(0xF72096);
        break;
    case U'Q':
        couleur(0x808080);
        break;
    case U'R':
        couleur(0x800000);
        break;
    case U'V':
        couleur(0x008000);
        break;
    case U'Y':
        couleur(0x808000);
        break;
    case U'b':
        couleur(0xFFFFFF);
        break;
    case U'c':
        couleur(0x00FFFF);
        break;
    case U'k':
        couleur(0x0000FF);
        break;
    case U'n':
        couleur(0x000000);
        break;
    case U'p':
        couleur(0xFF00FF);
        break;
    case U'q':
        couleur(0xC0C0C0);
        break;
    case U'r':
        couleur(0xFF0000);
        break;
    case U'v':
        couleur(0x00FF00);
        break;
    case U'y':
        couleur(0xFFFF80);
        break;
    case U'D':
    case U'M':
        if (i < s.size()) {
            // The next character is consumed. A digit moves the line down ("D") or up ("M") by
            // that many pixels, and any other character moves it by 0.
            const char32_t chiffre = s[i++];
            const int d =
                (chiffre >= U'0' && chiffre <= U'9') ? static_cast<int>(chiffre - U'0') : 0;
            y_ += code == U'D' ? d : -d;
        }
        break;
    case U'F':
    case U'W': {
        const Vue separateur = code == U'F' ? Vue(U";") : Vue(U"\\");
        // "F" separates its parts with ";" and "W" with "\". Each part is cut to 120 code points.
        const Vue num = argument(s, i, separateur, true).substr(0, longueurPartieFraction);
        const Vue den = argument(s, i, separateur, true).substr(0, longueurPartieFraction);
        const int k = c_.demiHauteur();
        int yNum = y_ - k - 1;
        int yDen = y_ + k + 1;
        if (code == U'F') {
            // Under "$F", the denominator drops 6 pixels for an exponent and 4 for a root. Under
            // "$W", a fraction in either part pushes that part a full font height away.
            yDen += (den.find(U"$0") != Vue::npos ? 6 : 0) + (den.find(U"$4") != Vue::npos ? 4 : 0);
        } else {
            if (num.find(U"$F") != Vue::npos) {
                yNum = y_ - 2 * k - 2;
            }
            if (den.find(U"$F") != Vue::npos) {
                yDen = y_ + 2 * k + 2;
            }
        }
        enFraction = code == U'F';
        imbrique = true;
        Texte luNum;
        QRect encre;
        const int finNum = imbriquerMesure(num, x_, yNum, luNum, encre);
        // The flags are set again before the denominator, because a fraction inside the numerator
        // clears both globals when it finishes.
        enFraction = code == U'F';
        imbrique = true;
        Texte luDen;
        QRect encreDen;
        const int finDen = imbriquerMesure(den, x_, yDen, luDen, encreDen);
        encre |= encreDen;
        enFraction = false;
        imbrique = false;
        noterGroupe(luNum);
        noter(U"/");
        noterGroupe(luDen);
        const int fin = std::max(finNum, finDen);
        // La barre couvre toute l'encre des deux parties, un pixel de plus de chaque côté (une
        // lettre penchée ou un « s » final dépassent de leur avance).
        const int gauche = encre.isEmpty() ? x_ : std::min(x_, encre.left() - 1);
        const int droite = encre.isEmpty() ? fin : std::max(fin, encre.right() + 2);
        ligne(gauche, y_ + k + 1, droite, y_ + k + 1);
        x_ = fin;
        break;
    }
    case U'G':
        // Each style code sets all three flags at once, so it does not add to the previous style.
        c_.definirStyle(true, false, true);
        break;
    case U'I':
        c_.definirStyle(false, true, true);
        break;
    case U'J':
        c_.definirStyle(true, true, false);
        break;
    case U'N':
        c_.definirStyle(false, false, false);
        break;
    case U'S':
        c_.definirStyle(false, false, true);
        break;
    case U'g':
        c_.definirStyle(true, false, false);
        break;
    case U'i':
        c_.definirStyle(false, true, false);
        break;
    case U'H':
        c_.definirNomPolice("Arial");
        break;
    case U'T':
        c_.definirNomPolice("Times New Roman");
        break;
    case U'L': {
        // The key and the text each run to ";", which is consumed. An empty key draws plain text
        // without a link.
        const Vue cle = argument(s, i, U";", true);
        const Vue texte = argument(s, i, U";", true);
        if (cle.empty()) {
            noter(texte);
            const QString q = enQString(texte);
            c_.ecrire(x_, y_, q);
            x_ += c_.largeurTexte(q);
        } else {
            lien(cle, texte);
        }
        break;
    }
    case U'Z':
        noter(U"■");
        // Under the half-open convention, this fills a 6×6 square covering columns x+1..x+6 and
        // rows y+9..y+14.
        c_.remplir(x_ + 1, y_ + 9, x_ + 7, y_ + 15, c_.couleurPolice());
        x_ += 10;
        break;
    case U'd':
        noter(U"→");
        ligne(x_, y_ + 11, x_ + 13, y_ + 11);
        ligne(x_ + 13, y_ + 11, x_ + 8, y_ + 10);
        ligne(x_ + 13, y_ + 11, x_ + 8, y_ + 12);
        x_ += 16;
        break;
    case U'e':
        noter(U"*");
        c_.ecrire(x_, y_ + 2, QStringLiteral("*"));
        x_ += 8;
        break;
    case U'f':
        // Five strokes within 4 pixels of width and 19 of height. Nothing is transcribed for them.
        ligne(x_, y_, x_ + 4, y_ + 6);
        ligne(x_ + 4, y_ + 14, x_ + 4, y_ + 5);
        ligne(x_, y_ + 19, x_ + 4, y_ + 14);
        ligne(x_, y_ + 19, x_ + 2, y_ + 14);
        ligne(x_, y_ + 19, x_ + 4, y_ + 18);
        x_ += 10;
        break;
    case U'z':
        noter(U"·");
        // The dot is filled without an outline, and the brush is then emptied again for later
        // shapes.
        c_.definirCrayon(0, 1, Qt::NoPen);
        c_.definirPinceau(c_.couleurPolice());
        c_.ellipse(x_ + 1, y_ + 10, x_ + 4, y_ + 15);
        c_.pinceauVide();
        x_ += 6;
        break;
    case U's':
        systeme(argument(s, i, U"$s", true));
        break;
    case U'~':
        if (i < s.size()) {
            // The next character is consumed, mapped and drawn one pixel right in "Symbol". The
            // font then returns to Times New Roman, even after "$H".
            const char32_t signe = unicodeDeSymbole(s[i++]);
            noter(Vue(&signe, 1));
            c_.definirNomPolice("Symbol");
            const QString q = enQString(Vue(&signe, 1));
            c_.ecrire(x_ + 1, y_, q);
            x_ += c_.largeurTexte(q) + 2;
            c_.definirNomPolice("Times New Roman");
        }
        break;
    case U'1':
        // La fin d'un exposant, d'un indice ou d'un angle : rien à dessiner.
        break;
    default:
        // Un code inconnu ne dessine rien : ce que l'auteur voulait n'est pas montré.
        faute("code inconnu « $" + texteutf8::versUtf8(Vue(&code, 1)) + " »");
        break;
    }
}

int Rendu::dessiner(Texte s, double xDepart, double yDepart, Tcouleur couleurDepart, int taille) {
    // Only the outermost, non-nested call checks for a list dash, so a fault is reported once per
    // text.
    if (profondeur_ == 0 && !imbrique) {
        verifierTiretDeListe(s);
    }
    substituer(s);
    if (!imbrique) {
        echangerMoins(s);
    }
    // Inside a fraction, the caller's font, size and style are kept, so the parameters only set
    // the pen, taille_ and the inherited colour.
    if (!enFraction) {
        c_.definirNomPolice("Times New Roman");
        c_.definirCouleurPolice(couleurDepart);
        c_.definirTaillePolice(taille);
        appliquerStyleDeBase(c_, styleDeBase_);
    }
    x_ = enPixel(xDepart);
    y_ = enPixel(yDepart);
    y0_ = y_;
    taille_ = taille;
    couleurRun_ = couleurDepart;
    std::size_t i = 0;
    while (i < s.size()) {
        const std::size_t dollar = s.find(U'$', i);
        if (dollar == Texte::npos) {
            course(Vue(s).substr(i));
            break;
        }
        if (dollar > i) {
            course(Vue(s).substr(i, dollar - i));
        }
        i = dollar + 1;
        // A "$" at the very end of the text is ignored.
        if (i >= s.size()) {
            break;
        }
        const char32_t code = s[i++];
        executer(code, s, i);
    }
    return x_;
}

} // namespace

// x is in and out: it receives the pen position after the text. The globals are cleared
// afterwards, so a drawing that stopped inside a nested part cannot leak them into the next call.
void dessinerTexteMarque(Tcanevas& canevas, std::string_view texte, double& x, double y,
                         Tcouleur couleur, int styleDeBase, int taille) {
    Rendu rendu(canevas, styleDeBase, 0);
    x = rendu.dessiner(texteutf8::versPointsDeCode(texte), x, y, couleur, taille);
    enFraction = false;
    imbrique = false;
}

// The text is drawn onto a 1×1 image only to run the engine. The previous reading and flags are
// saved and restored, so this can run while another drawing is in progress. Style 11 is plain at
// 12 points.
TlectureBalisage lireTexteMarque(std::string_view texte) {
    TlectureBalisage resultat;
    QImage image(1, 1, QImage::Format_ARGB32_Premultiplied);
    QPainter peintre(&image);
    Tcanevas canevas(peintre);
    TlectureBalisage* avant = lecture;
    lecture = &resultat;
    double x = 0;
    const bool fraction = enFraction;
    const bool dedans = imbrique;
    enFraction = false;
    imbrique = false;
    dessinerTexteMarque(canevas, texte, x, 0, 0, 11, 12);
    enFraction = fraction;
    imbrique = dedans;
    lecture = avant;
    resultat.lu = texteutf8::versUtf8(resultat.lu32);
    resultat.lu32.clear();
    return resultat;
}

// Fixed widths for sizes 8, 14 and 24; every other size gets 8.
int largeurCaractere(const Tcanevas& canevas) {
    switch (canevas.taillePolice()) {
    case 8:
        return 7;
    case 14:
        return 14;
    case 24:
        return 26;
    default:
        return 8;
    }
}

// Fixed line heights in pixels by point size; sizes other than 8, 14 and 24 get 15. systeme uses
// them for spacing.
int hauteurLigne(const Tcanevas& canevas) {
    switch (canevas.taillePolice()) {
    case 8:
        return 10;
    case 14:
        return 18;
    case 24:
        return 45;
    default:
        return 15;
    }
}

// Measures the same way course lays out text: each "*" adds three spaces (one before the cross,
// two after). "$" codes are not interpreted.
int largeurTexteSimple(Tcanevas& canevas, std::string_view texte) {
    const Texte s = texteutf8::versPointsDeCode(texte);
    const Vue v(s);
    int largeur = 0;
    std::size_t debut = 0;
    while (true) {
        const std::size_t etoile = v.find(U'*', debut);
        largeur += canevas.largeurTexte(
            enQString(v.substr(debut, etoile == Vue::npos ? Vue::npos : etoile - debut)));
        if (etoile == Vue::npos) {
            return largeur;
        }
        largeur += 3 * canevas.largeurTexte(QStringLiteral(" "));
        debut = etoile + 1;
    }
}

// Black, plain style, at 11 points.
void dessinerTextePixel(Tcanevas& canevas, std::string_view texte, int x, int y) {
    double px = x;
    dessinerTexteMarque(canevas, texte, px, y, 0x000000, 11, 11);
}

// Replaces the resolver used by every later link. Passing null stops link registration.
void installerResolveurCles(TresolveurCle resolveur) {
    resolveurCles = resolveur;
}
