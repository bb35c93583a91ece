#pragma once

// Dossiers où le programme cherche ses fichiers de données (images des pages de cours, son
// d'erreur), dans l'ordre :
// 1. le dossier nommé par la variable d'environnement CALVANE_IMAGES, où une école dépose ses
//    propres images (même nom de fichier) sans toucher aux fichiers installés ;
// 2. le dossier de l'exécutable : dans le dossier de construction, les images y sont écrites ;
// 3. « ../share/calvane » à côté de lui : le programme installé dans /usr/bin y trouve
//    /usr/share/calvane.
// Un fichier absent d'un dossier est cherché dans le suivant.

#include <string>
#include <string_view>
#include <vector>

namespace dossiersdonnees {

inline constexpr const char* variableImagesEcole = "CALVANE_IMAGES";

// La liste pour un exécutable rangé dans `dossierExecutable` et la valeur de la variable
// (vide quand elle est absente) ; sans doublon ni dossier vide.
std::vector<std::string> dossiers(const std::string& dossierExecutable,
                                  const std::string& imagesEcole);

// La liste du programme en cours : son dossier et la variable lue.
std::vector<std::string> dossiersDuProgramme();

// Chemin du fichier `nom` dans le premier dossier qui le contient, vide s'il n'est nulle part.
std::string trouver(const std::vector<std::string>& dossiers, std::string_view nom);

// Les dossiers où `ajouterImage` cherche les images : ceux fixés par `definir`, sinon ceux du
// programme (lus une fois, quand l'application existe).
const std::vector<std::string>& dossiersImages();
void definir(std::vector<std::string> dossiers);

} // namespace dossiersdonnees
