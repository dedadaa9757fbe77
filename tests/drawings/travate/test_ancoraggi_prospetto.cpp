// A sloping beam line drawn with the bars the second anchorage pass leaves:
// the line laid by hand in test_travate.cpp (a level span, then one rising
// 100 over 500 cm), bars of each span stopping on the support axes, the
// pass run on them and the outline and the bars drawn; the DXF check passes
// and every bar point in place lies inside the outline drawn.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "checkdata/drawing/UGestioneDatiLayer.h"
#include "checks/bars/UAncoraggiTravata.h"
#include "checks/bars/UFerriTravata.h"
#include "checks/bars/UFerriTravata_Campata.h"
#include "drawings/travate/UGraficizzazione_Travata.h"
#include "platform/vantor/DxfModello.h"
#include "platform/vantor/Dxfreaderd.h"
#include "support/ControlloDxf.h"

using namespace drawings;
namespace fs = std::filesystem;

namespace travate_prova {

TDatiTravata LineaInclinata();

namespace {

// The same line for the pass, in mm: axes 0, 5000, 10000, top faces 3200,
// 3200, 4200, 500 deep, 300 wide, columns 400, cover 30, C25/30 and B450C.
checks::TDatiAncoraggiTravata DatiLinea()
{
    checks::TDatiAncoraggiTravata d;
    d.nCampate = 2;
    d.Copriferro = 30;
    d.Regola = 1;
    d.Larghezze = {400, 400, 400};
    const float a = std::atan2(100.0f, 500.0f);
    d.Dati.CoordAssePil = {0, 5000, 10000};
    d.Dati.EstradossoTrave = {3200, 3200, 4200};
    d.Dati.InclInizCamp = d.Dati.InclFinCamp = {0, a};
    d.Dati.InclCampate = {false, true};
    d.Dati.AltezzaSez = {500, 500};
    d.Dati.BaseSez = {300, 300};
    d.Dati.Ala = {0, 0};
    d.fyk = {4500, 4500};
    d.fck = {250, 250};
    d.fctk = {0, 0};
    d.GammaC = {1.5f, 1.5f};
    d.GammaS = {1.15f, 1.15f};
    d.LunghezzeAppoggio = {500, 500};
    d.Sezioni.Forme = {u'R', u'R'};
    d.Sezioni.Dimensioni = {{300, 500, 30}, {300, 500, 30}};
    d.Estremi.assign(2, false);
    return d;
}

// y of a bar line `prof` below the top face (across the member) of span k.
float Y(const checks::TDatiAncoraggiTravata& d, std::size_t k, float x, float prof)
{
    const double a = d.Dati.InclInizCamp[k];
    return static_cast<float>(d.Dati.EstradossoTrave[k] + (x - d.Dati.CoordAssePil[k]) * std::tan(a) -
                              prof / std::cos(a));
}

// Inside a member (between the axes, from the top face down by the depth
// across it) or a column (its width about the axis; the line has columns
// below and above every support), mm.
bool NelCalcestruzzo(const checks::TDatiAncoraggiTravata& d, float x, float y)
{
    const auto& D = d.Dati;
    for (std::size_t k = 0; k < 2; ++k)
        if (x >= D.CoordAssePil[k] - 1 && x <= D.CoordAssePil[k + 1] + 1 && y <= Y(d, k, x, 0) + 1 &&
            y >= Y(d, k, x, 500) - 1)
            return true;
    for (std::size_t j = 0; j < 3; ++j)
        if (std::fabs(x - D.CoordAssePil[j]) <= 201)
            return true;
    return false;
}

} // namespace

TEST(TravataAncoraggi, LineaInclinataDisegnata)
{
    using namespace checkdata;
    const auto d = DatiLinea();
    checks::TFerriOtt f;
    for (std::size_t k = 0; k < 2; ++k) {
        const float x0 = d.Dati.CoordAssePil[k], x1 = d.Dati.CoordAssePil[k + 1];
        f.Aggiungi(2, 16, {{x0, Y(d, k, x0, 30)}, {x1, Y(d, k, x1, 30)}}, TF_DirittoSup);
        f.Aggiungi(3, 16, {{x0, Y(d, k, x0, 470)}, {x1, Y(d, k, x1, 470)}}, TF_DirittoInf);
    }
    f.Aggiungi(1, 16, {{5000, Y(d, 1, 5000, 30)}, {6500, Y(d, 1, 6500, 30)}}, TF_MonconeSupSx);
    f.Aggiungi(1, 16, {{5000, -30 + 3200}, {3500, -30 + 3200}}, TF_MonconeSupDx);
    const auto esito = checks::ElaboraAncoraggiFerriTravata(d, f);
    EXPECT_EQ(esito.FerriNonAncorati, 0) << (esito.Avvisi.empty() ? "" : esito.Avvisi[0]);
    // The drawing's records, in cm.
    TArrayFerroTravata ferri;
    for (std::size_t k = 0; k < f.Conta(); ++k) {
        TFerroTravata r;
        r.Num = static_cast<uint8_t>(f.nFerriPos[k]);
        r.fi = f.fi[k];
        r.TipoFerro = f.TipoFerro[k];
        ASSERT_LE(f.Coordinate[k].size(), static_cast<std::size_t>(TFerroTravata::MaxVertici));
        r.Nv = static_cast<uint8_t>(f.Coordinate[k].size());
        for (std::size_t v = 0; v < f.Coordinate[k].size(); ++v) {
            const auto& p = f.Coordinate[k][v];
            EXPECT_TRUE(NelCalcestruzzo(d, p.x, p.y)) << "ferro " << k << " (" << p.x << ", " << p.y << ")";
            r.Vertici[v + 1] = {p.x / 10, p.y / 10};
        }
        ferri.push_back(r);
    }

    TDatiTravata t = LineaInclinata();
    t.TravataOrizzontale = false;
    vantor::TDXFReaderD dxf;
    TContestoDisegno ctx;
    TControlloDxf c(dxf);
    NuovoDisegnoDxf(ctx, c);
    for (int l : {GDL_LIV_CONTORNI, GDL_liv_FiliFissi, GDL_LIV_QUOTE, GDL_LIV_FERRIQ})
        AggiungiLivelloTabellaDxf(ctx, c, l);
    for (int l = GDL_LIV_TRA_DIRITTIS_ESP; l <= GDL_LIV_TRA_FERPAR_IMP; ++l)
        AggiungiLivelloTabellaDxf(ctx, c, l);
    ctx.CopriferroCorrente = t.TravataCorrente.Cop;
    float Ybase = 0;
    QuotaBaseProspettoTravata(t, Ybase);
    CalcolaFaccePilastriInferiori(t, Ybase);
    CalcolaFaccePilastriSuperiori(t, Ybase);
    CalcolaLineeAliTravata(t);
    for (int i = 1; i <= 2; ++i)
        DisegnaContornoTrattoTravata(t, c, i, MatCA);
    for (int i = 1; i <= 3; ++i) {
        DisegnaAppoggioTravata(t, c, i);
        DisegnaPilastroSuperioreAppoggio(t, c, i);
    }
    ctx.RigheDisposizioneFerri.OffsetPrimaRigaFerri = 100;
    AzzeraRigheDisposizioneFerri(ctx);
    ctx.RigheDisposizioneFerri.AltezzaNuovaRigaFerri = 50;
    DisegnaGruppiFerriTravata(t, ctx, c, ferri, 60, false);

    const fs::path dir = fs::path(MOVRA_TEST_TMP) / "travate_ancoraggi_inclinata";
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path file = dir / "ancoraggi_inclinata.dxf";
    ASSERT_TRUE(dxf.WriteDXF(file.string(), false, 4, 2000)) << dxf.UltimoErrore();
    const auto ce = controllo_dxf::Controlla(file);
    if (ce.saltato) {
        GTEST_SKIP() << ce.log;
    }
    EXPECT_TRUE(ce.ok) << ce.log;
}

// The same line laid as the checks lay it (bars along the developed top
// face, bent onto the sloping span, then anchored at the supports): the
// legs at the end of the sloping span stand vertical in the end column,
// its cover in from the column's face, as those at the level start do.
// Before, turned square to the slope with the span, they ran out of the
// column: by 96 mm at 10 degrees, 215 mm at 20. By hand: the end axis at
// 5000 + 5099.02 cos 11.31 = 10000 mm, the face 200 further, the legs at
// 10000 + 200 - 30 = 10170 mm; at the start -200 + 30 = -170 mm.
TEST(TravataAncoraggi, GambeDiEstremitaDellaCampataInclinataNelPilastro)
{
    using namespace checkdata;
    const float a = std::atan2(100.0f, 500.0f), lung = std::hypot(5000.0f, 1000.0f);
    checks::TLineaFerri l;
    l.Copriferro = 30;
    l.LunghezzaMax = 12000;
    l.NumDiametri = 40;
    l.Appoggi = {400, 400, 400};
    for (int v = 0; v < 2; ++v) {
        checks::TCampataLinea c;
        c.Xi = v == 0 ? 0.0f : 5000.0f;
        c.Xf = v == 0 ? 5000.0f : 5000.0f + lung;
        c.Altezza = 500;
        c.Larghezza = 300;
        c.Mat = {4500, 1.15f, 18, 1.5f};
        c.DiamSup = c.DiamInf = 16;
        c.LungAste = {c.Xf - c.Xi};
        c.InclAste = {v == 0 ? 0.0f : a};
        for (int k = 0; k <= 8; ++k)
            c.Sezioni.push_back({c.Xi + (c.Xf - c.Xi) / 8 * static_cast<float>(k), 2, 3});
        l.Campate.push_back(c);
    }
    checks::TFamiglieLinea fam;
    fam.Angolo = l;
    checks::TLineaFerri vuota = l;
    for (auto& c : vuota.Campate)
        for (auto& s : c.Sezioni)
            s.Sup = s.Inf = 0;
    fam.Continui = fam.Aggiunti = fam.Sagomati = fam.Laterali = vuota;
    checks::TFerriOtt f;
    ASSERT_NO_THROW(checks::PosaFerriLinea(fam, f));
    checkdata::TPuntoFerro asse, direzione, nor;
    checks::PuntoFacciaLinea(l, 5000.0f + lung, asse, direzione, nor);
    ASSERT_NEAR(asse.x, 10000, 0.5);
    const auto esito = checks::ElaboraAncoraggiFerriTravata(checks::DatiAncoraggiLinea(l), f);
    EXPECT_EQ(esito.FerriNonAncorati, 0);
    float xmin = 1e30f, xmax = -1e30f;
    int gambeFine = 0;
    TArrayFerroTravata ferri;
    for (std::size_t k = 0; k < f.Conta(); ++k) {
        const auto& p = f.Coordinate[k];
        TFerroTravata r;
        r.Num = f.nFerriPos[k];
        r.fi = f.fi[k];
        r.TipoFerro = f.TipoFerro[k];
        ASSERT_LE(p.size(), static_cast<std::size_t>(TFerroTravata::MaxVertici));
        r.Nv = static_cast<uint8_t>(p.size());
        for (std::size_t v = 0; v < p.size(); ++v) {
            xmin = std::min(xmin, p[v].x), xmax = std::max(xmax, p[v].x);
            r.Vertici[v + 1] = {p[v].x / 10, p[v].y / 10 + 320};
            if (v > 0 && std::fabs(p[v].x - p[v - 1].x) < 0.5f && std::fabs(p[v].x - 10170) < 0.5f)
                ++gambeFine;
        }
        ferri.push_back(r);
    }
    EXPECT_NEAR(xmax, 10170, 0.5);
    EXPECT_NEAR(xmin, -170, 0.5);
    // The top bars' and the bottom bars' end legs, vertical.
    EXPECT_GE(gambeFine, 2);

    TDatiTravata t = LineaInclinata();
    t.TravataOrizzontale = false;
    vantor::TDXFReaderD dxf;
    TContestoDisegno ctx;
    TControlloDxf c(dxf);
    NuovoDisegnoDxf(ctx, c);
    for (int liv : {GDL_LIV_CONTORNI, GDL_LIV_FERRIQ})
        AggiungiLivelloTabellaDxf(ctx, c, liv);
    for (int liv = GDL_LIV_TRA_DIRITTIS_ESP; liv <= GDL_LIV_TRA_FERPAR_IMP; ++liv)
        AggiungiLivelloTabellaDxf(ctx, c, liv);
    float Ybase = 0;
    QuotaBaseProspettoTravata(t, Ybase);
    CalcolaFaccePilastriInferiori(t, Ybase);
    CalcolaFaccePilastriSuperiori(t, Ybase);
    CalcolaLineeAliTravata(t);
    for (int i = 1; i <= 2; ++i)
        DisegnaContornoTrattoTravata(t, c, i, MatCA);
    for (int i = 1; i <= 3; ++i) {
        DisegnaAppoggioTravata(t, c, i);
        DisegnaPilastroSuperioreAppoggio(t, c, i);
    }
    ctx.RigheDisposizioneFerri.OffsetPrimaRigaFerri = 100;
    AzzeraRigheDisposizioneFerri(ctx);
    ctx.RigheDisposizioneFerri.AltezzaNuovaRigaFerri = 50;
    DisegnaGruppiFerriTravata(t, ctx, c, ferri, 60, false);
    // Read back: every bar in place between the outer faces of the end
    // columns (-20 and 1020 cm), its cover in.
    for (const auto& e : dxf.Disegno().entita)
        if (e.tipo == vantor::DxfTipo::Polilinea && e.layer.rfind("TRA_", 0) == 0 &&
            e.layer.find("_ESP") == std::string::npos)
            for (const auto& p : e.punti) {
                EXPECT_LE(p.X, 1017 + 0.05) << e.layer;
                EXPECT_GE(p.X, -17 - 0.05) << e.layer;
            }
    const fs::path dir = fs::path(MOVRA_TEST_TMP) / "travate_gambe_inclinata";
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path file = dir / "gambe_inclinata.dxf";
    ASSERT_TRUE(dxf.WriteDXF(file.string(), false, 4, 2000)) << dxf.UltimoErrore();
    controllo_dxf::TControlliRinviati::Aggiungi(file);
}

} // namespace travate_prova
