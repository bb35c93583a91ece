#pragma once

// Une fonction affine donnée par deux nombres et leurs images, tirée au hasard : f(x1) = y1 et
// f(x2) = y2, avec x1 et x2 non nuls (sauf demande contraire), l'accroissement dx de x entre 2
// et 9 et celui dy de f(x)
// non nul, toutes les valeurs entre -8 et 8 ; dx et dy sont ensuite divisés par leur PGCD, si
// bien que le coefficient a = dy / dx s'écrit avec eux en fraction irréductible. Les exercices
// qui déterminent a et b le posent, chacun avec sa consigne et sa méthode.

#include <cstdint>

struct FonctionAffineDeuxPoints {
    std::int64_t x1 = 0;
    std::int64_t y1 = 0;
    std::int64_t dx = 1;
    std::int64_t dy = 0;
    std::int64_t x2 = 0;
    std::int64_t y2 = 0;
};

// Le tirage, avec le générateur commun ; `nombresNonNuls` à faux laisse x1 ou x2 (avant la
// réduction) valoir 0, pour les exercices qui ne divisent pas par eux.
FonctionAffineDeuxPoints tirerFonctionAffineDeuxPoints(bool nombresNonNuls = true);

// x1, y1, dx, dy comme tirés (avant la division par le PGCD) : les accroissements réduits et
// x2, y2 qui en découlent ; dx doit être non nul.
FonctionAffineDeuxPoints fonctionAffineDeuxPoints(std::int64_t x1, std::int64_t y1, std::int64_t dx,
                                                  std::int64_t dy);

// b = y1 - a x1, numérateur sur dx : b = numerateurOrdonnee(f) / f.dx.
std::int64_t numerateurOrdonnee(const FonctionAffineDeuxPoints& f);
