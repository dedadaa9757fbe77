// The cells of the plate section-capacity table from one results record:
// condition k is entry k of the capacity record (A1, A2, A3, A4, A5, A6 in
// the order the check writes them), its value, the relation in the Symbol
// font, its bound and the outcome of its safety factor.
//
// Hand figures: A1 = -(mud_x - m_x)(mud_y - m_y) + m_xy² with mud_x 5,
// m_x 3, mud_y 4, m_y 1, m_xy 2 gives -(2)(3) + 4 = -2.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <string>

#include "checkdata/records/USolaiVerifiche.h"
#include "platform/vantor/Rtfdoc.h"
#include "report/walls/URelazione_VerifichePiastre.h"

namespace test_piastre_capacita_condizioni {

struct TVoceCapCond {
    float m[7];
    int32_t comb;
    float calc, confronto, s;
};

void ScriviVoceCapCond(checkdata::TDatiOutput_Pia& o, int k, const TVoceCapCond& v)
{
    uint8_t* e = o.RecordVerCapPortante_Pia.data() + 44 * static_cast<std::size_t>(k);
    std::memcpy(e, v.m, sizeof v.m);
    std::memcpy(e + 28, &v.comb, 4);
    std::memcpy(e + 32, &v.calc, 4);
    std::memcpy(e + 36, &v.confronto, 4);
    std::memcpy(e + 40, &v.s, 4);
}

TEST(PiastreCapacitaCondizioni, CelleDelleVociDelRecord)
{
    auto o = std::make_unique<checkdata::TDatiOutput_Pia>();
    const std::string leq = vantor::Rtf_Fs + "£" + vantor::Rtf_Ft, geq = vantor::Rtf_Fs + "³" + vantor::Rtf_Ft;
    // A1: the value the check computed (-2 by hand), a factor of exactly 1.
    ScriviVoceCapCond(*o, 0, {{3, 1, 2, 5, 4, 0, 0}, 7, -2.0f, 0.0f, 1.0f});
    // A2: a positive value (the top bars do not carry the combination).
    ScriviVoceCapCond(*o, 1, {{3, 1, 2, 0, 0, 1, 1}, 7, 0.5f, 0.0f, 0.99f});
    // A3, A4: bottom moments against the bars' resistances.
    ScriviVoceCapCond(*o, 2, {{}, 3, 1234.5f, 2000.25f, 1.62f});
    ScriviVoceCapCond(*o, 3, {{}, 3, 2500.0f, 2000.0f, 0.8f});
    // A5, A6: top moments against the (negative) resistances of the top bars.
    ScriviVoceCapCond(*o, 4, {{}, 4, -500.0f, -800.0f, 1.6f});
    ScriviVoceCapCond(*o, 5, {{}, 4, -900.0f, -800.0f, std::numeric_limits<float>::quiet_NaN()});
    // The entries past the sixth are never printed.
    ScriviVoceCapCond(*o, 6, {{}, 1, 99.0f, 1.0f, 0.1f});

    EXPECT_EQ(report::TestoCondizioneCapacitaPiastra(*o, 1), "-2.00" + vantor::Rtf_Fs + " £ " + vantor::Rtf_Ft + "0 (V)");
    EXPECT_EQ(report::TestoCondizioneCapacitaPiastra(*o, 2), "0.50" + vantor::Rtf_Fs + " £ " + vantor::Rtf_Ft + "0 (NV)");
    EXPECT_EQ(report::TestoCondizioneCapacitaPiastra(*o, 3), "1234.50 " + leq + " 2000.25 (V)");
    EXPECT_EQ(report::TestoCondizioneCapacitaPiastra(*o, 4), "2500.00 " + leq + " 2000.00 (NV)");
    EXPECT_EQ(report::TestoCondizioneCapacitaPiastra(*o, 5), "-500.00 " + geq + " -800.00 (V)");
    // A factor that is not a number never reads as passed.
    EXPECT_EQ(report::TestoCondizioneCapacitaPiastra(*o, 6), "-900.00 " + geq + " -800.00 (NV)");
    EXPECT_EQ(report::TestoCondizioneCapacitaPiastra(*o, 0), "");
    EXPECT_EQ(report::TestoCondizioneCapacitaPiastra(*o, 7), "");
    // The hand figure of A1 from the entry's moments.
    const float mx = 3, my = 1, mxy = 2, udx = 5, udy = 4;
    EXPECT_FLOAT_EQ(-(udx - mx) * (udy - my) + mxy * mxy, -2.0f);
}

} // namespace test_piastre_capacita_condizioni
