// Les couleurs qu'un énoncé nomme, sur une copie en gris : les lignes vertes d'une figure
// passent en tirets, les lignes fines roses en points, et l'en-tête de la question le dit ;
// une demi-droite de solutions épaisse reste pleine, et une figure sans ces couleurs n'a pas
// de note.

#include "content/feuilles/environnementbanc.h"
#include "content/feuilles/papierexercice.h"
#include "content/feuilles/questionposee.h"
#include "display/zones/objetzone.h"
#include "display/zones/zoneaffichage.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct CasCouleurs {
    const char* nom;
    int index;
    bool vert;
    bool rose;
};

// Vrai si la figure a une ligne visible de cette couleur tracée avec ce style.
bool aUneLigne(const TzoneAffichage* zone, Tcouleur couleur, int style) {
    for (int i = 1; zone != nullptr && i <= zone->nombreObjets(); ++i) {
        const TobjetZone& objet = *zone->objet(i);
        if (objet.visible && objet.classe != Tclasse::point && objet.couleur == couleur &&
            objet.style == style) {
            return true;
        }
    }
    return false;
}

class CouleursSurPapier : public testing::TestWithParam<CasCouleurs> {};

TEST_P(CouleursSurPapier, NoteEtTraits) {
    const CasCouleurs& cas = GetParam();
    QuestionPosee posee(cas.index, 1, 1);
    TdonneesCommunes& d = posee.d();
    ASSERT_TRUE(questionPosee(d) && d.zoneFigure != nullptr);
    preparerPourLePapier(d);
    const std::string note = noteDeCouleurs(d);
    EXPECT_EQ(note.find("en vert") != std::string::npos, cas.vert) << note;
    EXPECT_EQ(note.find("en rose") != std::string::npos, cas.rose) << note;
    if (cas.rose) {
        // Le rose fin des figures de rotation, en points ; aucun trait rose plein ne reste.
        EXPECT_TRUE(aUneLigne(d.zoneFigure.get(), 0xFF80C0, 3));
        EXPECT_FALSE(aUneLigne(d.zoneFigure.get(), 0xFF80C0, 1));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cas, CouleursSurPapier,
    testing::Values(CasCouleurs{"rotationRoseEtVerte", 573, true, true},
                    // Les solutions d'une inéquation : un trait rose épais, lisible en gris.
                    CasCouleurs{"droiteGradueeEpaisse", 103, false, false},
                    CasCouleurs{"thalesNoirEtBleu", 412, false, false}),
    [](const testing::TestParamInfo<CasCouleurs>& info) { return std::string(info.param.nom); });

} // namespace
