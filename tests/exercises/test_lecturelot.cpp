// Le chemin rapide de « calvane-banc juger --lot » lit chaque ligne comme la bibliothèque
// JSON et écrit chaque résultat comme elle ; une ligne qu'il ne sait pas lire exactement
// (échappement, clé inconnue ou répétée, type inattendu, octets invalides) lui est refusée,
// pour passer par la lecture complète.

#include "tools/banc/lecturelot.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

using json = nlohmann::json;

template <typename T> std::optional<T> lu(const json& objet, const char* cle) {
    const auto it = objet.find(cle);
    if (it == objet.end() || it->is_null()) {
        return std::nullopt;
    }
    return it->get<T>();
}

std::optional<std::string_view> texte(const json& objet, const char* cle) {
    const auto it = objet.find(cle);
    if (it == objet.end() || it->is_null()) {
        return std::nullopt;
    }
    return it->get_ref<const std::string&>();
}

class LigneRapide : public testing::TestWithParam<const char*> {};

// Chaque clé lue vaut ce que la bibliothèque JSON en lit (les réels au bit près).
TEST_P(LigneRapide, CommeLaLectureComplete) {
    const std::string ligne = GetParam();
    const std::optional<LigneLot> r = lireLigneRapide(ligne);
    ASSERT_TRUE(r.has_value()) << ligne;
    const json objet = json::parse(ligne);
    EXPECT_EQ(r->type, lu<long long>(objet, "type"));
    EXPECT_EQ(r->points, lu<long long>(objet, "points"));
    EXPECT_EQ(r->videPermis, lu<bool>(objet, "vide_permis"));
    EXPECT_EQ(r->attendu, texte(objet, "attendu"));
    EXPECT_EQ(r->lettres, texte(objet, "lettres"));
    EXPECT_EQ(r->reponse, texte(objet, "reponse"));
    EXPECT_EQ(r->pointsFigure, texte(objet, "points_figure"));
    for (const auto& [cle, valeur] :
         {std::pair{"valeur", r->valeur}, {"precision", r->precision}}) {
        const std::optional<double> attendue = lu<double>(objet, cle);
        ASSERT_EQ(valeur.has_value(), attendue.has_value()) << cle;
        if (valeur) {
            EXPECT_EQ(std::signbit(*valeur), std::signbit(*attendue)) << cle;
            EXPECT_EQ(*valeur, *attendue) << cle;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Lot, LigneRapide,
    testing::Values(
        R"({"type": 7, "valeur": 0.5, "reponse": "2/4"})",
        R"(  {"type":39 , "attendu" : "2;-3","reponse":"-3;2"}  )",
        R"({"type":7,"valeur":-0,"reponse":"0"})",
        R"({"type":7,"valeur":-0.0,"precision":1e-3,"reponse":"0"})",
        R"({"type":7,"valeur":0.1,"precision":1E+2,"reponse":"0,1"})",
        R"({"type":7,"valeur":123456789012345,"reponse":"1"})",
        R"({"type":17,"attendu":"x²+6x+9","lettres":"x","reponse":"(x+3)²","points":3})",
        R"({"type":7,"valeur":null,"attendu":null,"reponse":"","vide_permis":true})",
        R"({"vide_permis":false,"points_figure":"ABC"})", R"({})"));

class LigneRefusee : public testing::TestWithParam<std::string> {};

TEST_P(LigneRefusee, PasseParLaLectureComplete) {
    EXPECT_FALSE(lireLigneRapide(GetParam()).has_value()) << GetParam();
}

INSTANTIATE_TEST_SUITE_P(
    Lot, LigneRefusee,
    testing::Values(
        // Échappements, clés inconnue ou répétée, types que la lecture complète juge.
        R"({"reponse":"x\u00b2"})", R"({"reponse":"a\"b"})", R"({"reponse":"a\\b"})",
        R"({"type":7,"inconnue":[1,2]})", R"({"reponse":"3","reponse":"4"})", R"({"type":"7"})",
        R"({"type":7.0})", R"({"type":true})", R"({"reponse":3})", R"({"vide_permis":1})",
        R"({"valeur":1234567890123456})", R"({"type":1234567890123456789})", R"({"valeur":01})",
        R"({"valeur":1.})", R"({"valeur":.5})", R"({"valeur":nan})",
        // Ce qui n'est pas un objet JSON, ou pas seulement.
        R"([1])", R"({"type":7} x)", R"({"type":7)", R"({"type":7,})", "",
        // Un caractère de contrôle, des octets qui ne sont pas de l'UTF-8 (forme trop longue,
        // demi-code d'une paire, octet isolé, séquence coupée).
        std::string("{\"reponse\":\"a\tb\"}"), std::string("{\"reponse\":\"\xC0\xAF\"}"),
        std::string("{\"reponse\":\"\xED\xA0\x80\"}"), std::string("{\"reponse\":\"\xFF\"}"),
        std::string("{\"reponse\":\"\xC3\"}")));

struct CasResultat {
    std::vector<std::string> messages;
    std::string reponse;
};

class ResultatRapide : public testing::TestWithParam<CasResultat> {};

// Le résultat écrit est celui que la bibliothèque JSON écrirait.
TEST_P(ResultatRapide, CommeLaBibliotheque) {
    const CasResultat& c = GetParam();
    std::string sortie;
    ASSERT_TRUE(ecrireResultatRapide(sortie, 9, c.messages, c.reponse));
    const json attendu{{"verdict", 9}, {"messages", c.messages}, {"reponse", c.reponse}};
    EXPECT_EQ(sortie, attendu.dump());
}

INSTANTIATE_TEST_SUITE_P(
    Lot, ResultatRapide,
    testing::Values(CasResultat{{}, ""}, CasResultat{{"La réponse peut être simplifiée."}, "2/4"},
                    CasResultat{{"un", "deux « trois »"}, "x²"},
                    CasResultat{{"guillemet \" et barre \\"}, "tab\tligne\nretour\r"},
                    CasResultat{{std::string("\x01\x1f\b\f", 4)}, "\x7f/"}));

// Un texte qui n'est pas de l'UTF-8 est laissé à la bibliothèque (et ses remplacements).
TEST(ResultatRapide, OctetsInvalidesLaissesALaBibliotheque) {
    std::string sortie = "avant";
    EXPECT_FALSE(ecrireResultatRapide(sortie, 3, {}, "\xFF"));
    EXPECT_FALSE(ecrireResultatRapide(sortie, 3, {"\xC3"}, "1"));
    EXPECT_EQ(sortie, "avant");
}

} // namespace
