#pragma once

// Une fonction affine déterminée par deux nombres et leurs images (indice 300) : le tirage
// commun, l'énoncé, les attendus a et b, et la solution qui pose et résout le système des
// deux égalités.

struct TdonneesCommunes;

namespace exo5ch07 {

void poserFonctionAffine(TdonneesCommunes& d);
void solutionFonctionAffine(TdonneesCommunes& d);

} // namespace exo5ch07
