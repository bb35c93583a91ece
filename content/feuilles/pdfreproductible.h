#pragma once

// Un PDF écrit deux fois par la même commande doit être le même, octet pour octet. Le
// moteur PDF de Qt y met la date de création et un identifiant de document tiré au hasard :
// ils sont remplacés ici par des valeurs fixes de même longueur, si bien que la table des
// renvois du fichier reste juste.

#include <string>

// Le contenu du PDF avec la date de création (et de modification) mise au 1er janvier 2000
// et l'identifiant de document (/ID du trailer, identifiants de l'XMP) mis à zéro.
std::string figerPdf(std::string contenu);

// Fige le fichier en place ; faux s'il ne peut être relu ou réécrit.
bool figerFichierPdf(const std::string& fichier);
