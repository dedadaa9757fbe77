// The second anchorage pass over every beam line of the calculated example,
// as the bar list lays them: no bar end left on a support axis, no bar over
// the stock length, no empty entry, no repeated point, and never less steel
// than the layout gave it.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>

#include "checkdata/records/UPreferenzeVerifiche.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/bars/UAncoraggiTravata.h"
#include "checks/sections/UArmInSezTrasv.h"
#include "checks/esempio_calcolato.h"
#include "checks/esempio_condiviso.h"
#include "checks/generation/UGeneraElementiVerifiche.h"
#include "checks/results/UPreparaDatiGraficizzazione.h"
#include "prefs/UCampiPiano.h"

using namespace checks;

namespace ancoraggi_travata_esempio {

// Bars of every check section of a span record: more top bars towards the
// supports, more bottom bars in the middle of each member, as a design gives.
void ScriviArmature(int64_t rec)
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
            const int agli = std::max(0, 2 - std::min(d, 8 - d));
            a.NumFerriContSup = static_cast<uint8_t>(2 + (e == 0 ? (d < 3 ? agli : 0) : 0) +
                                                      (e == ne - 1 ? (d > 5 ? agli : 0) : 0));
            a.NumFerriContInf = static_cast<uint8_t>(2 + (d >= 3 && d <= 5 ? 2 : 0));
            a.DiamCont = 16;
            a.Scrivi(pf.data() + checkdata::TCampataPreFleSLU::SezioniEx + 96 * (9 * e + d));
        }
    c->FileWrite(rec);
}

double Acciaio(const TFerriOtt& f)
{
    double a = 0;
    for (std::size_t k = 0; k < f.Conta(); ++k) {
        float l = 0;
        LunghezzaPolilinea(f.Coordinate[k], l);
        a += f.nFerriPos[k] * double(l) * f.fi[k] * f.fi[k];
    }
    return a;
}

} // namespace ancoraggi_travata_esempio

using namespace ancoraggi_travata_esempio;

TEST(AncoraggiTravataEsempio, OgniTravataAncorata)
{
    auto e = esempio_test::EsempioCondiviso("checks_ancoraggi_travata_esempio");
    ASSERT_TRUE(e->Riuscito);
    checkdata::ImpostaNomeFileTmp(e->Base);
    GeneraElementiVerifiche(e->Modello, *e->Calcolo.GetPSefInput(), e->Calcolo, nullptr, 0);
    GeneraDatiGraficizzazione(e->Modello, 0);
    auto& pref = checkdata::PreferenzeVerifiche();
    const std::vector<checkdata::TPreferenzeVerifichePiano> prima(std::begin(pref.Piano), std::end(pref.Piano));
    for (auto& b : pref.Piano)
        b.b[prefs::piano::Tra_CA_Lon_Mat] = 1;
    auto& ac = e->Modello.EditorMateriali.AcciaioArm(1);
    const auto acPrima = ac;
    ac.fyk = 4500;
    ac.GammaS = 1.15f;
    std::vector<checkdata::TTravata> linee;
    checkdata::TTravata::FileApri(false);
    for (int64_t i = 0; i < checkdata::TTravata::FileSize(); ++i) {
        checkdata::TTravata t;
        t.FileRead(i);
        linee.push_back(t);
    }
    checkdata::TTravata::FileChiudi();
    checkdata::TCampata::FileApri(false);
    for (const auto& t : linee)
        for (int k = 0; k < t.Ncamp; ++k)
            if (t.Campate[static_cast<std::size_t>(k)].Campata >= 1)
                ScriviArmature(t.Campate[static_cast<std::size_t>(k)].Campata - 1);
    const bool conPareti = std::filesystem::exists(checkdata::NomeFileLavoro(".Pareti"));
    if (conPareti)
        checkdata::TParete::FileApri(false);
    int posate = 0, cambiate = 0;
    for (std::size_t i = 0; i < linee.size(); ++i) {
        TFamiglieLinea fam;
        TFerriOtt f;
        try {
            fam = LeggiFamiglieTravata(e->Modello, linee[i], true);
            PosaFerriLinea(fam, f);
        } catch (const std::exception&) {
            continue; // a line the layout refuses has no bars to anchor
        }
        if (fam.Angolo.Campate.empty() || f.Conta() == 0)
            continue;
        ++posate;
        const double acciaioPrima = Acciaio(f);
        const auto coordPrima = f.Coordinate;
        auto d = DatiAncoraggiLinea(fam.Angolo);
        const auto esito = ElaboraAncoraggiFerriTravata(d, f);
        EXPECT_EQ(esito.FerriNonAncorati, 0) << "travata " << i + 1 << ": "
                                             << (esito.Avvisi.empty() ? "" : esito.Avvisi[0]);
        cambiate += f.Coordinate != coordPrima ? 1 : 0;
        EXPECT_GE(Acciaio(f), acciaioPrima - 1e-6 * acciaioPrima) << "travata " << i + 1;
        for (std::size_t k = 0; k < f.Conta(); ++k) {
            EXPECT_GT(f.nFerriPos[k], 0);
            ASSERT_GE(f.Coordinate[k].size(), 2u);
            float l = 0;
            LunghezzaPolilinea(f.Coordinate[k], l);
            EXPECT_LE(l, d.LunghezzaCommerciale + 0.5f) << "travata " << i + 1 << " ferro " << k;
            for (std::size_t p = 1; p < f.Coordinate[k].size(); ++p) {
                float s = 0;
                DistanzaDuePunti(f.Coordinate[k][p - 1].x, f.Coordinate[k][p - 1].y, f.Coordinate[k][p].x,
                                 f.Coordinate[k][p].y, s);
                EXPECT_GT(s, 0.5f) << "travata " << i + 1 << " ferro " << k << " punto " << p;
            }
        }
    }
    // The customised anchorage on (Italian rule, 50 diameters, double
    // bends): every line through the schedules' road, the support-by-support
    // anchorage before the second pass; none left on an axis, and the bars
    // take more steel than with the customisation off (40 diameters).
    auto acciaioLinee = [&](std::vector<std::string>& avvisi) {
        double a = 0;
        for (auto t : linee) {
            TArrayFerroTravata ferri;
            CreaFerriTravata(e->Modello, false, t, ferri, false, &avvisi);
            for (const auto& r : ferri)
                for (int v = 1; v < r.Nv; ++v)
                    a += r.Num * std::hypot(r.Vertici[v + 1].x - r.Vertici[v].x, r.Vertici[v + 1].y - r.Vertici[v].y);
        }
        return a;
    };
    std::vector<std::string> avvisiSpenta, avvisiAccesa;
    const double spenta = acciaioLinee(avvisiSpenta);
    auto& v = pref.Varie;
    const auto variePrima = v;
    v.PersAncor_Attiva = true;
    v.PersAncor_TipoNormativa = 0;
    v.PersAncor_CalcDaMateriali = false;
    v.PersAncor_NumDiam = 50;
    v.PersAncor_FerSupDoppiaPiega = v.PersAncor_FerInfDoppiaPiega = true;
    ASSERT_TRUE(LeggiFamiglieTravata(e->Modello, linee[0], true).AncoraggioPersonalizzato);
    const double accesa = acciaioLinee(avvisiAccesa);
    v = variePrima;
    EXPECT_TRUE(avvisiAccesa.empty()) << avvisiAccesa.front();
    EXPECT_GT(accesa, spenta);
    std::printf("steel of the lines, customised anchorage off %.0f, on %.0f (mm x bars)\n", spenta, accesa);
    if (conPareti)
        checkdata::TParete::FileChiudi();
    checkdata::TCampata::FileChiudi();
    ac = acPrima;
    std::copy(prima.begin(), prima.end(), std::begin(pref.Piano));
    EXPECT_GT(posate, 0);
    std::printf("%d beam lines laid, %d changed by the second pass\n", posate, cambiate);
}

namespace ancoraggi_travata_esempio {

// Two spans of 5000 mm along the top face at the given slopes (degrees) and
// heights, 300 wide on 300 mm supports, cover 40, C25/30 and B450C, 2Ø16 top
// and 3Ø16 bottom asked at every section.
TFamiglieLinea FamiglieLinea(float g0, float g1, float h0, float h1)
{
    TLineaFerri l;
    l.Copriferro = 40;
    l.LunghezzaMax = 12000;
    l.Appoggi = {300, 300, 300};
    const float gradi[2] = {g0, g1}, altezze[2] = {h0, h1};
    for (int v = 0; v < 2; ++v) {
        TCampataLinea c;
        c.Xi = 5000.0f * v;
        c.Xf = c.Xi + 5000;
        c.Altezza = altezze[v];
        c.Larghezza = 300;
        c.Mat = {4500, 1.15f, 17.955f, 1.5f};
        c.DiamSup = c.DiamInf = 16;
        c.LungAste = {5000};
        c.InclAste = {static_cast<float>(gradi[v] * 3.14159265358979323846 / 180.0)};
        for (int k = 0; k <= 8; ++k)
            c.Sezioni.push_back({c.Xi + 625.0f * k, 2, 3});
        l.Campate.push_back(c);
    }
    TFamiglieLinea f;
    f.Angolo = l;
    TLineaFerri vuota = l;
    for (auto& c : vuota.Campate)
        for (auto& s : c.Sezioni)
            s.Sup = s.Inf = 0;
    f.Continui = f.Aggiunti = f.Sagomati = f.Laterali = vuota;
    return f;
}

} // namespace ancoraggi_travata_esempio

// Sloping and stepped lines laid as the bar list lays them: the pass leaves
// no bar end on a support axis, no bar over the stock length, no bar of no
// length and never less steel.
TEST(AncoraggiTravataEsempio, LineeInclinateEAGradini)
{
    struct TCaso {
        float g0, g1, h0, h1;
    };
    for (const TCaso c : {TCaso{20, -20, 500, 500}, TCaso{20, 0, 500, 500}, TCaso{0, 15, 500, 500},
                          TCaso{0, 0, 600, 400}}) {
        const auto fam = FamiglieLinea(c.g0, c.g1, c.h0, c.h1);
        TFerriOtt f;
        ASSERT_NO_THROW(PosaFerriLinea(fam, f));
        ASSERT_GT(f.Conta(), 0u);
        const double acciaioPrima = Acciaio(f);
        const auto d = DatiAncoraggiLinea(fam.Angolo);
        const auto esito = ElaboraAncoraggiFerriTravata(d, f);
        SCOPED_TRACE(testing::Message() << c.g0 << " " << c.g1 << " " << c.h0 << " " << c.h1);
        EXPECT_EQ(esito.FerriNonAncorati, 0) << (esito.Avvisi.empty() ? "" : esito.Avvisi[0]);
        EXPECT_GE(Acciaio(f), acciaioPrima * (1 - 1e-6));
        for (std::size_t k = 0; k < f.Conta(); ++k) {
            EXPECT_GT(f.nFerriPos[k], 0);
            float l = 0;
            LunghezzaPolilinea(f.Coordinate[k], l);
            EXPECT_GT(l, 0.0f);
            EXPECT_LE(l, d.LunghezzaCommerciale + 0.5f);
        }
    }
}
