#pragma once

// La résolution par combinaison (indices 302, guidée, et 303) : un système
// a x + b y = e, c x + d y = f tiré à chaque question, dont la solution est une fraction aux
// termes petits ; l'énoncé, les attendus x et y, et la solution qui multiplie les deux
// équations puis les additionne membre à membre, une fois pour x, une fois pour y.

#include <cstdint>
#include <string>

struct TdonneesCommunes;

namespace exo5ch07 {

struct SystemeCombinaison {
    std::int64_t a = 0;
    std::int64_t b = 0;
    std::int64_t c = 0;
    std::int64_t d = 0;
    std::int64_t e = 0;
    std::int64_t f = 0;

    std::int64_t determinant() const { return a * d - b * c; }
    std::int64_t numerateurX() const { return e * d - f * b; }
    std::int64_t numerateurY() const { return a * f - c * e; }
};

// Les contraintes du tirage : déterminant non nul, |b| et |c| au moins 2, (a, b), (c, d),
// (a, c) et (b, d) premiers entre eux, e et f non nuls, x et y non nuls.
bool systemeConvenable(const SystemeCombinaison& s);

// a et d dans [2, 8], b et c dans [-7, 7], tirés jusqu'aux contraintes des coefficients ;
// puis e et f dans [-8, 8] jusqu'à celles des seconds membres.
SystemeCombinaison tirerSystemeCombinaison();

// « 3 x + 2 y = 1 », « -5 x -y = 3 » : l'équation p x + q y = r ; p et q non nuls.
std::string equationXY(std::int64_t p, std::int64_t q, std::int64_t r);

void poserCombinaisonGuidee(TdonneesCommunes& d);
void poserCombinaison(TdonneesCommunes& d);
void solutionCombinaison(TdonneesCommunes& d);

} // namespace exo5ch07
