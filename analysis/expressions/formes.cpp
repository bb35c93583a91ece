/*
 * Works out, node by node, the written-form facts of a parsed expression: whether each subtree is
 * constant, a polynomial or a monomial, what kind of coefficient it has, its factor count and its
 * degree in each letter. It also raises expression-wide flags. calculerFormes walks the branch
 * array from the highest index down, so each node's operands are classified before the node
 * itself. Regles then applies one rule per operator. The rules only ever set simplifiable to true,
 * clear developpee, raise sommeReductible and count non-constant sums in nombreTermes;
 * comparerExpressions reads these to judge the written form. racinesCombinables, which the sum and
 * product rules also use, says whether two root terms could merge into one.
 */
#include "analysis/expressions/formes.h"

#include "analysis/expressions/marqueurs.h"
#include "analysis/nombres/arithmetique.h"
#include "analysis/nombres/lecturenombre.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace analexpr {

namespace {

bool contient(std::string_view texte, std::string_view motif) {
    return texte.find(motif) != std::string_view::npos;
}

// Radicandes (valeurs) des racines d'un texte : le marqueur, « ( », puis tout jusqu'à la
// « ) » suivante ; un radicande illisible est omis.
std::vector<double> radicandes(std::string_view texte) {
    std::vector<double> valeurs;
    std::size_t position = 0;
    // Each occurrence of the root marker is examined; a marker not directly followed by « ( » is
    // skipped, and the search resumes after it.
    while ((position = texte.find(marqueurRacineUtf8, position)) != std::string_view::npos) {
        position += marqueurRacineUtf8.size();
        if (position >= texte.size() || texte[position] != '(') {
            continue;
        }
        // The radicand ends at the first « ) » after it, so a missing « ) » ends the whole scan
        // rather than just one radicand.
        const std::size_t fin = texte.find(')', position + 1);
        if (fin == std::string_view::npos) {
            break;
        }
        const nombres::LectureNombre lecture =
            nombres::lireNombre(texte.substr(position + 1, fin - position - 1));
        if (!lecture.estIllisible()) {
            valeurs.push_back(lecture.valeur);
        }
    }
    return valeurs;
}

// Degrés et nombres de facteurs sont bornés : une tour de puissances (« (x^9)^9^9… »)
// les ferait déborder, alors qu'ils ne servent qu'à des comparaisons.
constexpr std::int64_t compteMaximum = 100'000'000;

// Caps only from above, at 100,000,000. The int64 argument lets callers add or multiply two int
// counts before capping without overflow; for example, degree 9 times exponent 9 gives 81.
int borne(std::int64_t n) {
    return static_cast<int>(std::min(n, compteMaximum));
}

// Rounds to the nearest integer only below 9e15 in magnitude, where llround cannot overflow;
// larger values give 0.
std::int64_t entierDe(double x) {
    return std::abs(x) < 9e15 ? std::llround(x) : 0;
}

// Holds the expression being classified and its count of useful letters. Each degree loop runs
// over letters 1 to that count, so degres[0] is never written here.
class Regles {
public:
    explicit Regles(Texpression& e) : e_(e), lettres_(e.lettresUtiles()) {}

    void appliquer(int indice);

private:
    void marquer() { e_.simplifiable = true; }

    void nombre(Tbranche& n);
    void somme(Tbranche& n, const Tbranche& l, const Tbranche& r);
    void produit(Tbranche& n, const Tbranche& l, const Tbranche& r);
    void quotient(Tbranche& n, const Tbranche& l, const Tbranche& r);
    void puissance(Tbranche& n, const Tbranche& l, const Tbranche& r);
    void signe(Tbranche& n, const Tbranche& c);
    void groupe(Tbranche& n, const Tbranche& c);
    void racine(Tbranche& n);

    Texpression& e_;
    int lettres_;
};

// Both operand slots are read for every node, leaves included; only the operators that have
// operands use them.
void Regles::appliquer(int indice) {
    Tbranche& n = e_.branches[indice];
    const Tbranche& l = e_.branches[n.gauche];
    const Tbranche& r = e_.branches[n.droite];
    switch (n.operateur) {
    case Tbranche::nombre:
        nombre(n);
        break;
    case Tbranche::lettre:
        // A letter is a non-constant single factor of degree 1 in its own letter.
        n.constante = false;
        n.nombreFacteurs = 1;
        n.degres[n.variable] = 1;
        break;
    case Tbranche::somme:
    case Tbranche::difference:
        somme(n, l, r);
        break;
    case Tbranche::produit:
        produit(n, l, r);
        break;
    case Tbranche::quotient:
        quotient(n, l, r);
        break;
    case Tbranche::puissance:
        puissance(n, l, r);
        break;
    case Tbranche::oppose:
    case Tbranche::plusUnaire:
        signe(n, l);
        break;
    case Tbranche::groupe:
        groupe(n, l);
        break;
    case Tbranche::racine:
        racine(n);
        break;
    default:
        break;
    }
}

void Regles::nombre(Tbranche& n) {
    // A number without the pi marker counts as a plain numeric coefficient; a number with it does
    // not get these flags here.
    if (!contient(n.texte, marqueurPiUtf8)) {
        n.avecCoefficient = true;
        n.numerique = true;
        n.sommeNumerique = true;
    }
    // Un terme ou un facteur nul ne reste jamais dans une réponse.
    if (n.valeur == 0 && e_.texte != "0") {
        marquer();
    }
}

void Regles::somme(Tbranche& n, const Tbranche& l, const Tbranche& r) {
    n.constante = l.constante && r.constante;
    // Subtracting a negative operand, as in « x-(-3) », is marked.
    if (n.operateur == Tbranche::difference && r.negatif) {
        marquer();
    }
    n.polynome = l.polynome && r.polynome;
    // Each non-constant sum or difference node adds one to nombreTermes. The comparison only
    // weighs this count against the expected expression's count, which is computed the same way.
    if (!n.constante) {
        ++e_.nombreTermes;
        // A polynomial sum is reducible when one side is not a monomial, or when both monomials
        // have the same degree in letter 1: « 3x+2x » (1 and 1) is reducible, but « x²+x » (2 and
        // 1) is not. Texts containing a root marker are excluded.
        if (n.polynome && (!l.monome || !r.monome || l.degres[1] == r.degres[1]) &&
            !contient(n.texte, marqueurRacineUtf8)) {
            e_.sommeReductible = true;
        }
        // From here on the sum acts as one factor with no coefficient, and its degree in each
        // letter is the larger of its two sides'.
        n.monome = false;
        n.avecCoefficient = false;
        n.negatif = false;
        n.nombreFacteurs = 1;
        for (int k = 1; k <= lettres_; ++k) {
            n.degres[k] = std::max(l.degres[k], r.degres[k]);
        }
    }
    // Only constant sums keep a coefficient. For them, the sign, numeric and root flags combine
    // both sides', and two negative sides are marked.
    n.avecCoefficient = n.constante;
    if (n.avecCoefficient) {
        n.negatif = l.negatif || r.negatif;
        if (l.negatif && r.negatif) {
            marquer();
        }
        n.numerique = l.numerique || r.numerique;
        n.avecRacine = l.avecRacine || r.avecRacine;
    }
    // Sums of numbers are marked when they can be combined: a rational term beside a root-free
    // one, two rational terms, or two numeric sums as in « 2+3 ». So are two roots whose radicands
    // multiply to a perfect square, such as 2 and 8, which give 16.
    if (n.constante) {
        if (!l.avecRacine && r.termeRationnel) {
            marquer();
        }
        if (!r.avecRacine && l.termeRationnel) {
            marquer();
        }
        if (l.termeRationnel && r.termeRationnel) {
            marquer();
        }
        // A constant sum counts as rational as soon as either side has no root.
        n.termeRationnel = l.termeRationnel || r.termeRationnel || !l.avecRacine || !r.avecRacine;
        n.sommeNumerique = l.sommeNumerique || r.sommeNumerique;
        if (l.sommeNumerique && r.sommeNumerique) {
            marquer();
        }
        if (l.avecRacine && r.avecRacine && racinesCombinables(l.texte, r.texte)) {
            marquer();
        }
    }
}

void Regles::produit(Tbranche& n, const Tbranche& l, const Tbranche& r) {
    n.constante = l.constante && r.constante;
    n.polynome = l.polynome && r.polynome;
    n.avecCoefficient = n.constante || l.avecCoefficient || r.avecCoefficient;
    if (n.avecCoefficient) {
        n.negatif = l.negatif || r.negatif;
        // Two negative factors, as in « (-2)(-x) », make a positive product written with two
        // signs.
        if (l.negatif && r.negatif) {
            marquer();
        }
        n.numerique = l.numerique || r.numerique;
        n.avecRacine = l.avecRacine || r.avecRacine;
    }
    if (!n.constante) {
        n.monome = n.polynome && l.monome && r.monome;
        // Inside a monomial, two numeric coefficients (« 2·3x ») or two combinable roots should
        // already have been multiplied out.
        if (n.monome && l.avecCoefficient && r.avecCoefficient) {
            n.numerique = l.numerique || r.numerique;
            if (l.numerique && r.numerique) {
                marquer();
            }
            if (l.avecRacine && r.avecRacine && racinesCombinables(l.texte, r.texte)) {
                marquer();
            }
        }
        n.avecCoefficient = n.monome && (l.avecCoefficient || r.avecCoefficient);
        // A product that is not a monomial, such as « x(x+1) », means the answer is not expanded.
        if (!n.monome) {
            e_.developpee = false;
        }
        // Factor counts and degrees add up, capped by borne; for example, « x²·x³ » has degree 5
        // in x.
        n.nombreFacteurs = borne(std::int64_t{l.nombreFacteurs} + r.nombreFacteurs);
        for (int k = 1; k <= lettres_; ++k) {
            n.degres[k] = borne(std::int64_t{l.degres[k]} + r.degres[k]);
        }
    }
    // A factor equal to 1 or -1, as in « 1x » or « -1·x », is always marked, whether or not the
    // product is constant.
    if ((l.entier && std::abs(l.valeurEntiere) == 1) ||
        (r.entier && std::abs(r.valeurEntiere) == 1)) {
        marquer();
    }
    // A product of numbers is no longer a numeric sum. Two numeric factors (« 2·3 ») or two roots
    // (« rac(2)·rac(3) ») are marked.
    if (n.constante) {
        n.sommeNumerique = false;
        if (l.numerique && r.numerique) {
            marquer();
        }
        if (l.avecRacine && r.avecRacine) {
            marquer();
        }
    }
}

void Regles::quotient(Tbranche& n, const Tbranche& l, const Tbranche& r) {
    n.constante = l.constante && r.constante;
    // A quotient of two integers is marked when the divisor is 1 (« 5/1 ») or when the pair is
    // reducible (« 6/4 »); a zero on either side skips the reducibility test.
    if (n.constante && l.entier && r.entier) {
        if (r.valeurEntiere == 1) {
            marquer();
        } else if (l.valeurEntiere != 0 && r.valeurEntiere != 0 &&
                   nombres::reductible(l.valeurEntiere, r.valeurEntiere)) {
            marquer();
        }
    }
    // « rac(6)/rac(24) » : un quotient de deux racines s'écrit avec une seule, comme leur
    // produit.
    if (n.constante && l.avecRacine && r.avecRacine) {
        marquer();
    }
    // Only a constant divisor keeps the quotient polynomial, so « x/(x+1) » is neither a
    // polynomial nor a monomial.
    n.polynome = l.polynome && r.polynome && r.constante;
    n.monome = n.polynome && l.monome;
    // « 10x/4 », « 18x/100 » : le coefficient entier du monôme et le diviseur se simplifient,
    // comme dans « (10/4)x ».
    if (n.monome && !l.constante && r.entier && std::abs(r.valeurEntiere) > 1 &&
        l.operateur == Tbranche::produit) {
        // The coefficient is taken from the left operand of the numerator's product. This catches
        // « 10x/4 », where 10 and 4 are reducible, but not a coefficient written on the right.
        const Tbranche& facteur = e_.branches[static_cast<std::size_t>(l.gauche)];
        if (facteur.entier && facteur.valeurEntiere != 0 &&
            nombres::reductible(facteur.valeurEntiere, r.valeurEntiere)) {
            marquer();
        }
    }
    // A monomial quotient carries a coefficient, and a negative divisor, as in « x/(-2) », is
    // marked. Any other quotient makes the answer count as not expanded.
    if (n.monome) {
        n.avecCoefficient = true;
        if (r.negatif) {
            marquer();
        }
        n.negatif = l.negatif || r.negatif;
    } else {
        e_.developpee = false;
    }
    // The divisor is constant here, so the degrees and the factor count come from the numerator
    // alone.
    if (n.polynome) {
        n.degres = l.degres;
        n.nombreFacteurs = l.nombreFacteurs;
    }
}

void Regles::puissance(Tbranche& n, const Tbranche& l, const Tbranche& r) {
    // The exponent is read from the right operand's integer value, and the power stays polynomial
    // only if that operand is constant.
    const int exposant = static_cast<int>(r.valeurEntiere);
    n.constante = l.constante && r.constante;
    n.polynome = l.polynome && r.polynome && r.constante;
    n.monome = n.polynome && l.monome;
    if (!n.monome) {
        e_.developpee = false;
    }
    // Raising a monomial that has a coefficient, as in « (2x)² », is marked.
    if (n.monome && l.avecCoefficient) {
        marquer();
    }
    // Degrees and the factor count are multiplied by the exponent, then capped; for example, «
    // (x^9)^9 » has degree 81 in x.
    if (n.polynome) {
        for (int k = 1; k <= lettres_; ++k) {
            n.degres[k] = borne(std::int64_t{l.degres[k]} * exposant);
        }
        n.nombreFacteurs = borne(std::int64_t{l.nombreFacteurs} * exposant);
    }
    // A base that contains a root, as in « rac(2)^2 », is marked.
    if (l.avecRacine) {
        marquer();
    }
}

void Regles::signe(Tbranche& n, const Tbranche& c) {
    const bool oppose = n.operateur == Tbranche::oppose;
    n.constante = c.constante;
    // « -(-x) » is marked. The opposite of a monomial becomes a negative monomial with a
    // coefficient.
    if (oppose && c.negatif) {
        marquer();
    }
    n.polynome = c.polynome;
    n.monome = c.monome;
    if (oppose && n.monome) {
        n.avecCoefficient = true;
        n.negatif = true;
    }
    if (n.avecCoefficient) {
        n.avecRacine = c.avecRacine;
        n.numerique = c.numerique;
    }
    // Shape, factors and degrees pass through the sign unchanged, and a non-monomial operand makes
    // the answer count as not expanded.
    if (!n.monome) {
        e_.developpee = false;
    }
    n.nombreFacteurs = c.nombreFacteurs;
    n.degres = c.degres;
}

// Parentheses are transparent: the group copies its content's value and shape flags, so the rules
// on its parent see « (6)/(4) » just like « 6/4 ».
void Regles::groupe(Tbranche& n, const Tbranche& c) {
    n.constante = c.constante;
    n.entier = c.entier;
    n.valeur = c.valeur;
    n.valeurEntiere = c.valeurEntiere;
    n.polynome = c.polynome;
    n.monome = c.monome;
    n.avecCoefficient = c.avecCoefficient;
    n.negatif = c.negatif;
    n.termeRationnel = c.termeRationnel;
    n.sommeNumerique = c.sommeNumerique;
    n.nombreFacteurs = c.nombreFacteurs;
    n.degres = c.degres;
    if (n.avecCoefficient) {
        n.avecRacine = c.avecRacine;
        n.numerique = c.numerique;
    }
}

// A root counts as a constant monomial of degree 0 whose coefficient contains a root. When the pi
// marker is inside, the radicand is not checked.
void Regles::racine(Tbranche& n) {
    n.constante = true;
    n.polynome = true;
    n.monome = true;
    n.degres = {};
    n.avecCoefficient = true;
    n.avecRacine = true;
    n.numerique = false;
    n.sommeNumerique = false;
    if (contient(n.texte, marqueurPiUtf8)) {
        return;
    }
    // Le radicande : entre le marqueur suivi de « ( » et la dernière « ) ».
    const std::size_t debut = marqueurRacineUtf8.size() + 1;
    const std::size_t fin = n.texte.rfind(')');
    if (fin == std::string::npos || fin < debut) {
        marquer();
        return;
    }
    const nombres::LectureNombre lu =
        nombres::lireNombre(std::string_view(n.texte).substr(debut, fin - debut));
    using G = nombres::LectureNombre;
    const std::int64_t p = entierDe(lu.numerateur);
    const std::int64_t q = entierDe(lu.denominateur);
    // Marked radicands are: unreadable ones, negatives, decimals, decimal fractions, fractions
    // over 1, reducible fractions (« 6/4 »), integers that entierNonCarre rejects, and fractions
    // whose numerator or denominator it rejects.
    const bool simplifiable =
        lu.estIllisible() || lu.valeur < 0 || lu.genre == G::decimal ||
        lu.genre == G::fractionDecimale || (lu.genre == G::fraction && q == 1) ||
        (lu.genre == G::fraction && nombres::reductible(p, q)) ||
        (lu.genre == G::entier && !nombres::entierNonCarre(lu.valeur)) ||
        (lu.genre == G::fraction && !nombres::entierNonCarre(lu.numerateur)) ||
        (lu.genre == G::fraction && !nombres::entierNonCarre(lu.denominateur));
    if (simplifiable) {
        marquer();
    }
}

} // namespace

void calculerFormes(Texpression& expression) {
    Regles regles(expression);
    // Les opérandes d'un nœud ont des indices plus grands : en descendant les indices, chaque
    // nœud est traité après ses opérandes.
    for (int i = expression.nombreBranches; i >= 1; --i) {
        regles.appliquer(i);
    }
}

bool racinesCombinables(std::string_view texteA, std::string_view texteB) {
    if (contient(texteA, marqueurPiUtf8) || contient(texteB, marqueurPiUtf8)) {
        return false;
    }
    // Radicands of the two texts are compared pairwise. Any product that passes estCarreParfait
    // means the roots combine; for example, 2 and 8 give 16. Texts with the pi marker never
    // combine.
    for (double a : radicandes(texteA)) {
        for (double b : radicandes(texteB)) {
            if (nombres::estCarreParfait(a * b)) {
                return true;
            }
        }
    }
    return false;
}

} // namespace analexpr
