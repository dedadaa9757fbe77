// The biaxial domain the result windows draw (columns, walls, the slices of
// a column's domain) is the sections' shared domain routine: the same
// points, in daN·m, as the section engine's biaxial domain at that axial
// force, and the same refusal outside the axial range.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "checks/results/URisultatiElementi.h"
#include "checks/sections/UDominiRottura.h"
#include "platform/quarnet/Ucalcoloslu2.h"
#include "platform/vantor/Errori.h"

namespace {

quarnet::TSezioneNew SezioneFinestraDeviata()
{
    quarnet::TSezioneNew s;
    quarnet::TPoligonoSezione p;
    p.Vertici = {{-15, -25}, {15, -25}, {15, 25}, {-15, 25}};
    s.Poligoni.push_back(p);
    for (float x : {-11.0f, 0.0f, 11.0f})
        s.Ferri.push_back({x, -21, 20, 20.0f});
    for (float x : {-11.0f, 11.0f})
        s.Ferri.push_back({x, 21, 16, 16.0f});
    return s;
}

quarnet::TMaterialiSLU MaterialiFinestraDeviata()
{
    quarnet::TMaterialiSLU m;
    m.fcd = 0.85 * 250 / 1.5;
    m.fyd = 4500 / 1.15;
    m.Es = 2.0e6;
    m.eps_ud = 0.0675;
    return m;
}

} // namespace

TEST(DominioDeviataFinestre, PuntiDellaRoutineComuneDelleSezioni)
{
    const auto s = SezioneFinestraDeviata();
    const auto m = MaterialiFinestraDeviata();
    for (double N : {0.0, 60000.0, -20000.0}) {
        const auto d = checks::DominioMxMySezioneCA(s, m, N, 72);
        checks::TCalcestruzzoDominio cls;
        cls.fcd = m.fcd, cls.eps_c2 = m.eps_c2, cls.eps_cu = m.eps_cu;
        checks::TVetPointD_L v;
        const auto e = checks::CAM_DominioRott_FC_Deviata(1.0, m, cls, N, 1.0e5, 0.0, s, {}, 72, v, false);
        ASSERT_EQ(e.Esito, quarnet::EsitoSezioneOk) << N;
        std::vector<quarnet::TPuntoDominioDeviata> q;
        ASSERT_EQ(quarnet::DominioFlessioneDeviata(N, 72, m, s, q), quarnet::EsitoSezioneOk);
        ASSERT_EQ(d.Punti.size(), q.size()) << N;
        ASSERT_EQ(v.size(), q.size());
        // The window orders its points by the moment's direction.
        std::sort(q.begin(), q.end(), [](const auto& a, const auto& b) {
            return std::atan2(a.MRy, a.MRx) < std::atan2(b.MRy, b.MRx);
        });
        for (std::size_t i = 0; i < q.size(); ++i) {
            EXPECT_NEAR(d.Punti[i].X, q[i].MRx / 100.0, 1e-9) << N << " " << i;
            EXPECT_NEAR(d.Punti[i].Y, q[i].MRy / 100.0, 1e-9) << N << " " << i;
            EXPECT_EQ(d.Punti[i].Campo, q[i].Campo);
        }
        EXPECT_DOUBLE_EQ(d.N, N);
    }
    // Beyond the section's axial resistance: no domain, an Italian reason.
    EXPECT_THROW(checks::DominioMxMySezioneCA(s, m, 1.0e7, 72), vantor::EMovra);
}
