#pragma once

// « Mes progrès » dessiné par les objets du programme : pour chaque chapitre, un bloc de
// texte (titre, exercices faits, points gagnés sur points possibles, dernière activité) dans
// une zone d'affichage, et à sa droite un diagramme en barres dans la sienne, deux barres
// notées sur 20 : la part des exercices du chapitre qui sont faits, et la note (points
// gagnés sur points possibles).

#include "core/progres/resumechapitre.h"

#include <QImage>
#include <QString>

#include <vector>

inline constexpr int largeurMesProgres = 700;
inline constexpr int hauteurBlocChapitre = 200;

// Les deux hauteurs de barres (0 à 20) d'un chapitre : exercices faits, puis note.
std::pair<int, int> barresSurVingt(const TresumeChapitre& c);

// L'image entière : un en-tête avec le nom de l'élève, puis un bloc par chapitre.
QImage dessinerMesProgres(const QString& eleve, const std::vector<TresumeChapitre>& resume);
