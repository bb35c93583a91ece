/*
 * Reads a student's list of solutions separated by « ; » into numbered entries, and parses each
 * entry as a constant expression with no letters declared. lireListeSolutions normalizes the text,
 * splits it and passes each element to analyserSolution. It stops at the first unreadable element
 * and sets a status code. When asked, it then sorts the values in ascending order and flags
 * near-equal values as duplicates. analyserSolution records each element's value, its number kind
 * from lireNombre, and whether that number could be written more simply.
 */
#include "analysis/expressions/solutions.h"

#include "analysis/expressions/analexpr.h"
#include "analysis/expressions/preparation.h"
#include "analysis/nombres/arithmetique.h"
#include "analysis/nombres/lecturenombre.h"
#include "analysis/texte/chaines.h"
#include "analysis/texte/texteutf8.h"

#include <cmath>
#include <memory>
#include <utility>

namespace analexpr {

namespace {

// Rounds only below 9e15 in magnitude, where llround cannot overflow; larger values give 0.
std::int64_t entierDe(double x) {
    return std::abs(x) < 9e15 ? std::llround(x) : 0;
}

} // namespace

void analyserSolution(Tsolution& solution) {
    solution.simplifiable = false;
    // Un élément trop long n'est jamais jugé sur son début : il est illisible.
    solution.tropLong = texteutf8::longueur(solution.texte) > Tsolution::longueurMaximum;
    if (solution.tropLong) {
        solution.forme = Tsolution::illisible;
        return;
    }
    const std::string texte = remplacerSignesTypographiques(solution.texte);
    const auto expression = std::make_unique<Texpression>();
    analyserExpression(*expression, texte, "");
    // A parse error, a non-constant result or a failed calculation makes the element unreadable.
    // divisionParZero is kept only when the text parsed as a constant, so the list can report that
    // case separately.
    if (expression->erreur != TcodeErreur::aucune || !expression->constante ||
        expression->erreurCalcul) {
        solution.forme = Tsolution::illisible;
        solution.divisionParZero = expression->erreur == TcodeErreur::aucune &&
                                   expression->constante && expression->divisionParZero;
        return;
    }
    solution.valeur = expression->resultat;
    const nombres::LectureNombre lu = nombres::lireNombre(texte);
    // An element that lireNombre cannot read as a plain number, such as « rac(2) », keeps its
    // value but gets the form expression.
    if (lu.estIllisible()) {
        solution.forme = Tsolution::expression;
        return;
    }
    solution.forme = lu.genre;
    // A decimal fraction, a fraction over 1 or a reducible fraction, such as « 6/4 », is flagged
    // simplifiable.
    solution.simplifiable =
        lu.genre == nombres::LectureNombre::fractionDecimale ||
        (lu.genre == nombres::LectureNombre::fraction &&
         (lu.denominateur == 1 ||
          nombres::reductible(entierDe(lu.numerateur), entierDe(lu.denominateur))));
}

void lireListeSolutions(TlisteSolutions& liste, std::string_view texte, bool trier) {
    liste.nombreSolutions = 0;
    liste.etatListe = 0;
    liste.doublon = false;
    // Blanks are removed and « ;; » is collapsed before any check, so « 1 ; ; 2 » reads as two
    // elements.
    liste.texte = nombres::remplacerTout(
        nombres::supprimerBlancs(remplacerSignesTypographiques(texte)), ";;", ";");
    std::string reste = liste.texte;
    // « pas de solutions », au pluriel, dit la même chose.
    const std::string capitales = nombres::majuscules(reste);
    // An empty list, a lone « ; » or « pas de solution(s) » in any letter case leaves zero
    // solutions with state 0.
    if (reste.empty() || reste == ";" || capitales == "PASDESOLUTION" ||
        capitales == "PASDESOLUTIONS") {
        return;
    }
    // Once the leading « ; » is dropped and one is appended at the end, every element ends with «
    // ; », so find never returns npos inside the loop.
    if (reste.front() == ';') {
        reste.erase(0, 1);
    }
    if (reste.back() != ';') {
        reste.push_back(';');
    }
    std::size_t debut = 0;
    while (debut < reste.size()) {
        // Entries are stored from index 1, and a list longer than solutionsMaximum stops with
        // state 2.
        if (liste.nombreSolutions == TlisteSolutions::solutionsMaximum) {
            liste.etatListe = 2;
            break;
        }
        const std::size_t fin = reste.find(';', debut);
        Tsolution& s = liste.solutions[++liste.nombreSolutions];
        s = Tsolution{};
        s.texte = reste.substr(debut, fin - debut);
        analyserSolution(s);
        // The first unreadable element stops reading. The state is its own code when the element
        // is too long or divides by zero, and 2 otherwise; nombreSolutions already counts that
        // element.
        if (s.forme == Tsolution::illisible) {
            liste.etatListe = s.tropLong          ? TlisteSolutions::elementTropLong
                              : s.divisionParZero ? TlisteSolutions::elementDivisionParZero
                                                  : 2;
            break;
        }
        debut = fin + 1;
    }
    // Sorting and the duplicate check run only on a fully read list.
    if (!trier || liste.etatListe != 0) {
        return;
    }
    // This is an exchange sort: after pass i, slot i holds the smallest remaining value. A nearly
    // equal pair, as in « 2;4/2 », sets doublon and returns at once, leaving the list only partly
    // sorted.
    for (int i = 1; i < liste.nombreSolutions; ++i) {
        for (int j = i + 1; j <= liste.nombreSolutions; ++j) {
            Tsolution& a = liste.solutions[i];
            Tsolution& b = liste.solutions[j];
            if (nombres::presqueEgaux(a.valeur, b.valeur)) {
                liste.doublon = true;
                return;
            }
            if (a.valeur > b.valeur) {
                std::swap(a, b);
            }
        }
    }
}

} // namespace analexpr
