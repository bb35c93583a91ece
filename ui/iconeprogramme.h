#pragma once

// L'icône du programme, dessinée par le code comme les autres images du produit : un carré
// arrondi bleu, un triangle rectangle blanc marqué de son angle droit et un radical jaune.
// Elle sert à la fenêtre et, écrite en PNG à la construction, au menu du bureau.

class QImage;

// Les côtés, en pixels, des images de l'icône installées pour le bureau.
inline constexpr int taillesIconeBureau[] = {16, 22, 24, 32, 48, 64, 128, 256};

// L'icône carrée de côté donné (au moins 1 pixel), fond transparent hors du carré arrondi.
QImage dessinerIconeProgramme(int cote);
