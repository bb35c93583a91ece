// Un PDF figé : la date de création et l'identifiant de document tirés par le moteur PDF
// sont remplacés par des valeurs fixes de même longueur (la table des renvois reste juste),
// le reste du fichier est intact.

#include "content/feuilles/pdfreproductible.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct CasFige {
    const char* nom;
    std::string avant;
    std::string apres;
};

class FigerPdf : public testing::TestWithParam<CasFige> {};

TEST_P(FigerPdf, ValeursFixesDeMemeLongueur) {
    const std::string fige = figerPdf(GetParam().avant);
    EXPECT_EQ(fige, GetParam().apres);
    EXPECT_EQ(fige.size(), GetParam().avant.size());
}

INSTANTIATE_TEST_SUITE_P(
    Cas, FigerPdf,
    testing::Values(CasFige{"DateAvecFuseau",
                            "/CreationDate (D:20261213221930+01'00')\n/Title (t 42)",
                            "/CreationDate (D:20000101000000+00'00')\n/Title (t 42)"},
                    CasFige{"DateUtc", "/CreationDate (D:20261213221930Z)",
                            "/CreationDate (D:20000101000000Z)"},
                    CasFige{"IdentifiantDuTrailer",
                            "/Size 9\n/ID [<a1b2C3> <a1b2C3>]\n>>\nstartxref\n1234",
                            "/Size 9\n/ID [<000000> <000000>]\n>>\nstartxref\n1234"},
                    CasFige{"UuidDeLXmp", "<xmpMM:DocumentID>uuid:3f2a-9b</xmpMM:DocumentID>",
                            "<xmpMM:DocumentID>uuid:0000-00</xmpMM:DocumentID>"},
                    CasFige{"RienAFiger", "%PDF-1.4\n1 0 obj << /Type /Page >> endobj",
                            "%PDF-1.4\n1 0 obj << /Type /Page >> endobj"}),
    [](const testing::TestParamInfo<CasFige>& info) { return std::string(info.param.nom); });

} // namespace
