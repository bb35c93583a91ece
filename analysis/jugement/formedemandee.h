#pragma once

// La forme qu'un énoncé demande pour une réponse (« sous la forme a√b », « en écriture
// décimale », « fraction irréductible », une valeur calculée) : une réponse de bonne valeur
// écrite autrement est refusée sans compter l'essai, avec la forme demandée.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

enum class TformeDemandee : std::uint8_t {
    aucune = 0,
    racineSimplifiee,     // a√b, b entier le plus petit possible, sans racine au dénominateur
    ecritureDecimale,     // ni fraction ni racine
    fractionIrreductible, // une fraction d'entiers qui ne se simplifie pas
    valeurCalculee,       // un nombre, sans opération laissée à faire
};

namespace jugement {

// La ligne qui dit la forme demandée quand la réponse (chaque élément d'une liste) ne l'a
// pas ; rien quand elle l'a. Les zéros après la virgule (« 1,00 ») ne sont pas une faute de
// forme.
std::optional<std::string> ecartDeForme(TformeDemandee forme, std::string_view reponse);

// La forme qu'un énoncé demande, lue dans ses lignes : « sous la forme a √… », « la forme la
// plus simple », « Simplifier la somme » (a√b), « en écriture décimale ». Aucune sinon.
TformeDemandee formeDeLEnonce(std::span<const std::string> lignes);

} // namespace jugement
