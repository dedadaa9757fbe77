#pragma once
// The least safety factor of a section over every combination of an
// ultimate table, straight from the section engine: the reference the
// column design tests hold the designed bars to.
#include <gtest/gtest.h>

#include <algorithm>

#include "checkdata/preparation/USollecitazioniSezioni.h"
#include "platform/quarnet/Ucalcoloslu2.h"

namespace test_sezioni {

inline double MinimoCoeffSic(const quarnet::TSezioneNew& s, const quarnet::TMaterialiSLU& m,
                             const checkdata::TCARICHIELEMENTO& t)
{
    double minimo = 1e30;
    for (const auto& l : t)
        for (const auto& q : l) {
            quarnet::TRisultatoDeviata r;
            quarnet::Calcolo_Sez_FlexCompDev_2Mom_B(q.N, q.M1, q.M2, m, s, r);
            EXPECT_EQ(r.Esito, quarnet::EsitoSezioneOk);
            minimo = std::min(minimo, r.CoeffSic);
        }
    return minimo;
}

} // namespace test_sezioni
