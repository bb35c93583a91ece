// Un texte balisé tel que l'élève le lit (`lireTexteMarque`) : racines, fractions, exposants
// et systèmes écrits en ligne, codes de couleur et de style retirés ; et les fautes de
// balisage : un code inconnu, une couleur là où une racine ou une fraction est voulue, un
// tiret de liste dessiné comme un signe moins. Un texte juste n'en a aucune.

#include "display/texte/textemarque.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Lecture {
    const char* source;
    const char* lu;
    const char* faute; // début de la faute attendue ; nul : aucune
};

class TexteLu : public testing::TestWithParam<Lecture> {};

TEST_P(TexteLu, CommeLeLitLEleve) {
    const Lecture& l = GetParam();
    const TlectureBalisage lecture = lireTexteMarque(l.source);
    EXPECT_EQ(lecture.lu, l.lu) << l.source;
    if (l.faute == nullptr) {
        EXPECT_TRUE(lecture.fautes.empty()) << l.source << " : " << lecture.fautes.front();
    } else {
        ASSERT_FALSE(lecture.fautes.empty()) << l.source;
        EXPECT_TRUE(lecture.fautes.front().starts_with(l.faute)) << lecture.fautes.front();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Textes, TexteLu,
    testing::Values(Lecture{"OI = $412$4 = 2$43$4 cm", "OI = √12 = 2√3 cm", nullptr},
                    Lecture{"$4x + 1$4", "√(x + 1)", nullptr},
                    Lecture{"a = $F2;3; et b = $Fx + 1;4;", "a = 2/3 et b = (x + 1)/4", nullptr},
                    Lecture{"x² + 10$0-3$1", "x^2 + 10^(-3)", nullptr},
                    Lecture{"$3ABC$1 = 90°", "ABC = 90°", nullptr},
                    Lecture{"$rrouge$n et 2 * 3", "rouge et 2 × 3", nullptr},
                    Lecture{"-3 + x = 0", "-3 + x = 0", nullptr},
                    Lecture{"$- la symétrie d'axe (d)", "- la symétrie d'axe (d)", nullptr},
                    Lecture{"OI = $R12; cm", "OI = 12; cm",
                            "code de couleur « $R » devant « 12; »"},
                    Lecture{"D est sur l'arc $AC", "D est sur l'arc C", "code inconnu « $A »"},
                    Lecture{"- la symétrie de centre O", "- la symétrie de centre O",
                            "tiret de liste « - » dessiné comme un signe moins"}));

} // namespace
