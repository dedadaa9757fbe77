// The top bars of a beam span at an end support, given bar by bar as a
// beam line lays them: run past the support's face to its far face less
// the cover, then bent down into the column. At the face they develop the
// share of their force that their length beyond it gives over the design
// anchorage length, measured along the centre line through the bend (the
// leg less what the bend round its mandrel takes off the corner); without
// the leg only the straight run past the face counts, and a bar marked
// anchored counts whole. Reference figures:
// riferimenti/barre_appoggio_estremo.py.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "checks/members/UVerificaCampataCA.h"

using namespace checks;

namespace {

// 30 x 50, bar axes 4 cm from the faces, C25/30, B450C; the span checked
// from the start support's face (x = 0), supports 30 cm wide; a hogging
// moment falling from the face to midspan (one combination, nine sections
// every 62.5 cm).
TDatiCampataCA CampataAppoggioEstremo(vantor::TNormativa norma)
{
    TDatiCampataCA in;
    in.Norma = norma;
    in.B = 30, in.H = 50, in.Copriferro = 4;
    in.fck = 250;
    in.Materiali.fcd = 0.85 * 250 / 1.5;
    in.Materiali.fyd = 4500 / 1.15;
    in.Luce = 500;
    in.AppoggioInizio = in.AppoggioFine = 30;
    for (int i = 0; i < 9; ++i) {
        const float x = 62.5f * static_cast<float>(i);
        in.Ascisse.push_back(x);
        in.Carichi.push_back({{0, -500000.0f * (1 - x / 250), 0, 0, 2000, 0, 0, 0}});
    }
    return in;
}

double AsSupA(const std::vector<TSezioneBarreCA>& s, float x)
{
    for (const auto& z : s)
        if (std::fabs(z.x - x) < 0.01f)
            return z.AsSup;
    ADD_FAILURE() << "nessuna sezione a x = " << x;
    return -1;
}

} // namespace

TEST(BarreAppoggioEstremo, QuotaSviluppataAlFiloDellAppoggio)
{
    using N = vantor::TNormativa;
    // The bar: 2 D16 on top, its level run from 26 cm before the face (the
    // far face less the cover) to the span's end, the leg 42 cm down.
    const float leg = 42.0f - (2.0f - static_cast<float>(M_PI) / 2) * 4.0f; // one bend round a 4-diameter mandrel
    const struct {
        N norma;
        float oltre;
        bool ancorata;
        double asFilo;       // cm², developed at the face
        float fineAncoraggio; // where the whole force is reached (cm; <0 none in the span)
    } casi[] = {
        {N::DM2018, leg, false, 3.0574, 20.893f},
        {N::DM2018, 0.0f, false, 1.1993, 61.176f},
        {N::DM2018, 0.0f, true, 4.0212, -1},
        {N::Eurocodici, leg, false, 3.2104, 16.741f},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(testing::Message() << "oltre " << c.oltre << " ancorata " << c.ancorata);
        const auto in = CampataAppoggioEstremo(c.norma);
        std::vector<TBarraDataCampataCA> barre{{false, 2, 16, -26, 500, true, true},
                                               {true, 2, 16, -26, 500, c.ancorata, true}};
        barre[1].OltreInizio = c.oltre;
        const auto s = SezioniVerificaBarreTraveCA(in, barre, 0);
        EXPECT_NEAR(AsSupA(s, 0), c.asFilo, 1e-3);
        if (c.fineAncoraggio > 0) {
            EXPECT_NEAR(AsSupA(s, c.fineAncoraggio), 4.0212, 1e-3);
            bool trovata = false;
            for (const auto& z : s)
                trovata = trovata || (z.Tipo == TTipoSezioneBarreCA::FineAncoraggio && std::fabs(z.x - c.fineAncoraggio) < 0.01f);
            EXPECT_TRUE(trovata);
        }
        // The bar holds the face only over its level run: beyond its end,
        // however far its force carries, nothing.
        barre[1].Inizio = 10;
        EXPECT_NEAR(AsSupA(SezioniVerificaBarreTraveCA(in, barre, 0), 0), 0, 1e-9);
    }
}
