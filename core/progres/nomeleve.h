#pragma once

// Règle des noms d'élève : le nom tapé, sans les espaces du début et de la fin, est gardé
// tel quel (guillemets, apostrophes, accents compris) ; il est refusé vide, plus long que
// nomEleveMaximum caractères, ou s'il contient un caractère de contrôle.

#include <QString>

inline constexpr int nomEleveMaximum = 60;

// Le nom nettoyé, ou un texte vide si le nom est refusé ; le motif du refus, en français,
// va dans *motif quand il est donné.
QString nomEleveValide(const QString& nom, QString* motif = nullptr);
