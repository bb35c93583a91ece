#pragma once

// La figure des exercices de polygones réguliers (595, 596, 597) : le polygone de centre O,
// ses premiers sommets nommés A, B, C…, les rayons [OA] et [OB] et, s'il est demandé, le
// milieu I de [AB] avec le segment [OI].

struct TdonneesCommunes;

namespace exo5ch14 {

struct FigurePolygone {
    int cotes;
    // Nombre de sommets nommés (les autres restent sans nom), au plus 8.
    int nommes;
    bool milieuI;
};

void figurePolygone(TdonneesCommunes& d, FigurePolygone f);

} // namespace exo5ch14
