// Every RC span of every beam line of the example buildings (a new one
// and an existing one, whose lines lay the bars the user put in) after
// their checks: the bars the beam line lays (as the elevation and the schedules
// lay them from the span records, and as the rebar editor takes them, with
// a point where each anchorage begins) give, at each check section, the
// bars the span's record was checked with (count and diameter of each
// face; the two pieces of a lap once).
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <memory>
#include <vector>

#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/bars/UFerriTravata.h"
#include "checks/sections/UFerriFacceCampata.h"
#include "drawings/EsempioDisegni.h"
#include "drawings/UElenchiGraficizzazione.h"
#include "drawings/travate/UGraficizzazione_Travata.h"

namespace travate_ferri_verifica {

class TravataFerriComeVerifica : public ::testing::TestWithParam<const char*> {};

TEST_P(TravataFerriComeVerifica, LeBarrePosateSonoQuelleVerificate)
{
    auto& e = esempio_disegni::EsempioCalcolato(GetParam());
    // The drawing options in force as the drawing window puts them.
    drawings::PreparaDatiDisegni(e.Modello, nullptr, false);
    checkdata::ImpostaNomeFileTmp(e.Base);
    std::vector<checkdata::TTravata> linee;
    checkdata::TTravata::FileApri(false);
    for (int64_t i = 0; i < checkdata::TTravata::FileSize(); ++i) {
        checkdata::TTravata t;
        t.FileRead(i);
        linee.push_back(t);
    }
    checkdata::TTravata::FileChiudi();
    ASSERT_FALSE(linee.empty());
    int campate = 0, diverse = 0;
    for (std::size_t i = 0; i < linee.size(); ++i) {
        auto t = linee[i];
        checks::TArrayFerroTravata ferri;
        checks::CreaFerriTravata(e.Modello, true, t, ferri, false);
        ASSERT_EQ(t.EsitoVerifica, checkdata::EV_OK) << "travata " << i + 1;
        auto editor = ferri;
        for (auto& f : editor)
            if (f.Nv > 0)
                drawings::InserisciPuntiAncoraggioFerro(f);
        checkdata::TCampata::FileApri(false);
        std::vector<checkdata::TCampata> reg, pos, pe;
        for (const auto& tc : t.Campate) {
            auto c = std::make_unique<checkdata::TCampata>();
            if (tc.Campata >= 1)
                c->FileRead(tc.Campata - 1);
            reg.push_back(*c);
        }
        pos = pe = reg;
        checks::RegistraFerriPosatiCampate(e.Modello, t, ferri, pos);
        checks::RegistraFerriPosatiCampate(e.Modello, t, editor, pe);
        checkdata::TCampata::FileChiudi();
        pos.insert(pos.end(), pe.begin(), pe.end());
        for (std::size_t w = 0; w < pos.size(); ++w) {
            const std::size_t v = w % reg.size();
            if (t.Campate[v].Campata < 1 || reg[v].Mater != checkdata::MatCA)
                continue;
            const char* come = w < reg.size() ? "" : " (come nell'editor)";
            const auto a = checks::LeggiFerriFacceCampata(reg[v]), b = checks::LeggiFerriFacceCampata(pos[w]);
            if (a.empty())
                continue;
            campate += w < reg.size() ? 1 : 0;
            ASSERT_EQ(a.size(), b.size());
            bool uguali = true;
            for (std::size_t el = 0; el < a.size(); ++el)
                for (std::size_t s = 0; s < a[el].size(); ++s) {
                    const auto &x = a[el][s], &y = b[el][s];
                    if (x.NumSup == y.NumSup && x.DiamSup == y.DiamSup && x.NumInf == y.NumInf &&
                        x.DiamInf == y.DiamInf)
                        continue;
                    uguali = false;
                    ADD_FAILURE() << "travata " << i + 1 << come << ", campata " << v + 1 << " (record "
                                  << t.Campate[v].Campata << "), elemento " << el + 1 << ", sezione " << s + 1
                                  << ": verificate " << x.NumSup << "Ø" << int(x.DiamSup) << " sup + " << x.NumInf
                                  << "Ø" << int(x.DiamInf) << " inf, posate " << y.NumSup << "Ø" << int(y.DiamSup)
                                  << " sup + " << y.NumInf << "Ø" << int(y.DiamInf) << " inf";
                }
            diverse += uguali ? 0 : 1;
        }
    }
    std::printf("campate %d, posate diverse dalla verifica %d\n", campate, diverse);
    EXPECT_GT(campate, 0);
}

INSTANTIATE_TEST_SUITE_P(Esempi, TravataFerriComeVerifica, ::testing::Values("esempio.mvq", "esempio_esistente.mvq"),
                         [](const auto& i) {
                             std::string n = i.param;
                             return n.substr(0, n.find('.')) == "esempio" ? std::string("Nuovo")
                                                                          : std::string("Esistente");
                         });

} // namespace travate_ferri_verifica
