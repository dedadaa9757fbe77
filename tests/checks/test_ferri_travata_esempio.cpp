// Bars of a beam line of the calculated example laid by span stations:
// every check section keeps the bars it asks for, no bar is longer than a
// stock bar, and the steel laid is at least what the sections ask for.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>

#include "checkdata/records/UPreferenzeVerifiche.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/bars/UFerriTravata_Campata.h"
#include "checks/generation/UGeneraElementiVerifiche.h"
#include "checks/results/UPreparaDatiGraficizzazione.h"
#include "checks/sections/UArmInSezTrasv.h"
#include "checks/esempio_calcolato.h"
#include "checks/esempio_condiviso.h"
#include "prefs/UCampiPiano.h"

using namespace checks;

namespace {

// Bars of every check section of a span record: more top bars towards the
// supports, more bottom bars in the middle of each member, as a design gives.
void ScriviArmatureVariabili(int64_t rec)
{
    auto c = std::make_unique<checkdata::TCampata>();
    c->FileRead(rec);
    const auto pf = c->Mat_CA.PreFle(0);
    int ne = 0;
    for (int32_t j = 1; j <= c->Aste.Conta(); ++j)
        ne += c->Aste.Segmenti[static_cast<std::size_t>(j)];
    pf.SetB(checkdata::TCampataPreFleSLU::NumElemVer, static_cast<uint8_t>(ne));
    pf.SetB(checkdata::TCampataPreFleSLU::NumSezPerElemVer, 9);
    for (int e = 0; e < ne; ++e)
        for (int d = 0; d < 9; ++d) {
            TArmInSezTrasv a;
            const int agli = std::max(0, 2 - std::min(d, 8 - d)); // 2, 1, 0 towards the ends
            a.NumFerriContSup = static_cast<uint8_t>(2 + (e == 0 ? (d < 3 ? agli : 0) : 0) +
                                                      (e == ne - 1 ? (d > 5 ? agli : 0) : 0));
            a.NumFerriContInf = static_cast<uint8_t>(2 + (d >= 3 && d <= 5 ? 2 : 0));
            a.DiamCont = 16;
            a.Scrivi(pf.data() + checkdata::TCampataPreFleSLU::SezioniEx + 96 * (9 * e + d));
        }
    c->FileWrite(rec);
}

} // namespace

TEST(FerriTravataEsempio, OgniSezioneDellaTravataCoperta)
{
    auto e = esempio_test::EsempioCondiviso("checks_ferri_travata_esempio");
    ASSERT_TRUE(e->Riuscito);
    checkdata::ImpostaNomeFileTmp(e->Base);
    GeneraElementiVerifiche(e->Modello, *e->Calcolo.GetPSefInput(), e->Calcolo, nullptr, 0);
    GeneraDatiGraficizzazione(e->Modello, 0);
    // The beams' steel, as the other beam-line tests set it.
    auto& pref = checkdata::PreferenzeVerifiche();
    const std::vector<checkdata::TPreferenzeVerifichePiano> prima(std::begin(pref.Piano), std::end(pref.Piano));
    for (auto& b : pref.Piano)
        b.b[prefs::piano::Tra_CA_Lon_Mat] = 1;
    auto& ac = e->Modello.EditorMateriali.AcciaioArm(1);
    const auto acPrima = ac;
    ac.fyk = 4500;
    ac.GammaS = 1.15f;
    // The beam line of the example with the most spans.
    checkdata::TTravata t, scelta;
    int migliore = 0;
    checkdata::TTravata::FileApri(false);
    for (int64_t i = 0; i < checkdata::TTravata::FileSize(); ++i) {
        t.FileRead(i);
        int campate = 0;
        for (int k = 0; k < t.Ncamp; ++k)
            campate += t.Campate[static_cast<std::size_t>(k)].Campata >= 1 ? 1 : 0;
        if (campate == t.Ncamp && t.Ncamp > migliore) {
            migliore = t.Ncamp;
            scelta = t;
        }
    }
    checkdata::TTravata::FileChiudi();
    ASSERT_GE(migliore, 2) << "no beam line of two beam spans in the example";
    checkdata::TCampata::FileApri(false);
    for (int k = 0; k < scelta.Ncamp; ++k)
        ScriviArmatureVariabili(scelta.Campate[static_cast<std::size_t>(k)].Campata - 1);
    checkdata::TCampata::FileChiudi();

    checkdata::TCampata::FileApri(false);
    const bool conPareti = std::filesystem::exists(checkdata::NomeFileLavoro(".Pareti"));
    if (conPareti)
        checkdata::TParete::FileApri(false);
    const auto fam = LeggiFamiglieTravata(e->Modello, scelta, false);
    if (conPareti)
        checkdata::TParete::FileChiudi();
    checkdata::TCampata::FileChiudi();
    ac = acPrima;
    std::copy(prima.begin(), prima.end(), std::begin(pref.Piano));
    std::size_t sezioni = 0;
    int32_t massimo = 0;
    for (const TLineaFerri* l : {&fam.Angolo, &fam.Continui})
        for (const auto& c : l->Campate)
            for (const auto& s : c.Sezioni) {
                ++sezioni;
                massimo = std::max({massimo, s.Sup, s.Inf});
            }
    ASSERT_GT(sezioni, 0u);
    ASSERT_GT(massimo, 0);
    std::printf("beam line of %d spans, %zu sections, at most %d bars a face\n", migliore, sezioni, massimo);

    for (const TLineaFerri* l : {&fam.Angolo, &fam.Continui}) {
        if (l->Campate.empty())
            continue;
        TLineaFerri linea = *l;
        // Materials as the tables hold B450C and C25/30 where the line has none.
        for (auto& c : linea.Campate) {
            if (c.Mat.fyk <= 0)
                c.Mat = {4500, 1.15f, 17.95f, 1.5f};
            if (c.DiamSup == 0)
                c.DiamSup = 16;
            if (c.DiamInf == 0)
                c.DiamInf = 16;
        }
        TFerriOtt f;
        std::string errore;
        ASSERT_TRUE(FerriTravataPerStazioni(linea, f, errore)) << errore;
        double steso = 0, richiesto = 0;
        const float meta = [&] {
            float h = 0;
            for (const auto& c : linea.Campate)
                h = std::max(h, c.Altezza);
            return -h / 2;
        }();
        for (std::size_t k = 0; k < f.Conta(); ++k) {
            float lung = 0;
            LunghezzaPolilinea(f.Coordinate[k], lung);
            EXPECT_LE(lung, linea.LunghezzaMax) << "bar " << k;
            steso += f.nFerriPos[k] * double(lung) * f.fi[k] * f.fi[k];
        }
        for (const auto& c : linea.Campate) {
            const double d2 = double(std::max(c.DiamSup, c.DiamInf)) * std::max(c.DiamSup, c.DiamInf);
            for (std::size_t j = 0; j < c.Sezioni.size(); ++j) {
                const auto& s = c.Sezioni[j];
                int32_t sup = 0, inf = 0;
                for (std::size_t k = 0; k < f.Conta(); ++k) {
                    float a = 1e30f, b = -1e30f;
                    for (const auto& p : f.Coordinate[k]) {
                        a = std::min(a, p.x);
                        b = std::max(b, p.x);
                    }
                    if (s.X >= a - 0.5f && s.X <= b + 0.5f)
                        (f.Coordinate[k][0].y > meta ? sup : inf) += f.nFerriPos[k];
                }
                EXPECT_GE(sup, s.Sup) << "section at " << s.X;
                EXPECT_GE(inf, s.Inf) << "section at " << s.X;
                // Steel asked along the line: each section's bars over half
                // the distance to its neighbours.
                const float x0 = j > 0 ? (c.Sezioni[j - 1].X + s.X) / 2 : c.Xi;
                const float x1 = j + 1 < c.Sezioni.size() ? (c.Sezioni[j + 1].X + s.X) / 2 : c.Xf;
                richiesto += (s.Sup + s.Inf) * double(x1 - x0) * d2;
            }
        }
        EXPECT_GE(steso, richiesto);
    }
}
