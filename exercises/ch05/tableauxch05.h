#pragma once

// Les tableaux de l'énoncé des séries fixes du chapitre 5 : deux lignes de cellules écrites
// dans la zone de l'énoncé, sous la consigne.

struct TdonneesCommunes;

namespace exo5ch05 {

// Les cellules, ligne par ligne, séparées par « \ » (« 3\6\1\c\7\a\b\28 ») ; le nombre de
// colonnes ; la ligne de l'énoncé où le tableau commence.
struct TableauEnonce {
    char cellules[64];
    int colonnes;
    double ligne;
};

void tableauEnonce(TdonneesCommunes& d, const TableauEnonce& t);

} // namespace exo5ch05
