// The position numbers of a layered wall, one numbering over the elevation,
// its leaders, the bar schedules and the sheet's marks and "Armature"
// table; the title and grid-line texts; the inclined bars split into
// pieces and the stirrups of the bundles; the sheet's tables and material
// designations. Expected values from riferimenti/pareti_posizioni.py.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "checkdata/walls/UDatiPareteSismicaInput.h"
#include "checkdata/records/UPreferenzeVerifiche.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "drawings/UFasePlinti.h"
#include "drawings/pareti/PaCA_DisegnoParete.h"
#include "drawings/pareti/PaCA_Graficizzazione.h"
#include "drawings/pareti/UFontiFerriPareteTavole.h"
#include "platform/vantor/Dxfreaderd.h"
#include "platform/vantor2/Materiali.h"
#include "support/ControlloDxf.h"
#include "EsempioDisegni.h"

namespace pareti_posizioni {

using namespace drawings::pareti;
namespace O = ElemArmProg;
namespace fs = std::filesystem;

struct TMuro {
    checkdata::TInputPSCA in;
    checkdata::TOutputPSCA out;
    vantor2::TMaterCls cls;
    vantor2::TMaterAcciaioArmature acc;
};

void Single(checkdata::TDatiOut_Elem& e, std::size_t o, float v) { std::memcpy(e.data() + o, &v, sizeof v); }

// Three storeys 320 high, 500 long, 30 thick, cover 3, C25/30 and B450C
// under NTC 2018, two layers of phi 14 at 20, phi 10 at 20 horizontal, ties
// phi 8; panel 0 with edge stirrups phi 8 at 10 at both ends and the X of
// inclined bundles 2 phi 16 at 45 degrees in (50, 0)-(450, 320), 20 wide.
std::unique_ptr<TMuro> Muro()
{
    auto m = std::make_unique<TMuro>();
    m->cls.fck = 250;
    m->cls.Rck = 300;
    m->acc.Nome = "B450C";
    m->acc.fyk = 4500;
    m->acc.GammaS = 1.15f;
    m->in.DGen.Normativa = vantor::TNormativa::DM2018;
    m->in.DGen.B_PareteSismica = true;
    auto& g = m->in.Geom;
    g.Coprif = 3;
    g.Base = 500;
    g.Factor_Fi_ProAncor = 40;
    for (int j = 0; j < 3; ++j) {
        checkdata::TDatiInp_Elem e;
        e.Geo.Spess = 30;
        const float y = 320.0f * static_cast<float>(j);
        e.Geo.Profilo_Sup = {{500, y + 320}, {0, y + 320}, {0, y}, {500, y}};
        e.Geo.BPolRettangolare = true;
        e.Mat.M_Cls = &m->cls;
        e.Mat.M_Arm_V = e.Mat.M_Arm_O = &m->acc;
        m->in.DIP.push_back(e);
        g.VAltezze.push_back(320);
        checkdata::TDatiOut_Elem d{};
        checkdata::TDatiArm av{}, ao{};
        av.DiametroProgetto = 14, av.Interax = 20;
        ao.DiametroProgetto = 10, ao.Interax = 20;
        std::memcpy(d.data() + O::ArmV, &av, sizeof av);
        std::memcpy(d.data() + O::ArmOr, &ao, sizeof ao);
        d.data()[O::BDispUnifArm] = 1;
        d.data()[O::Legature + 1] = 8;
        Single(d, O::Legature + 8, 40);
        d.data()[O::Legature + 13] = 1;
        Single(d, O::Coprif_Prog, 3);
        if (j == 0) {
            d.data()[O::Bordi + 5] = 8;
            Single(d, O::Bordi + 8, 10);
            Single(d, O::Bordi + 12, 60);
            Single(d, O::Bordi + 16, 60);
            Single(d, O::Bordi + 20, 50);
            d.data()[O::Bordi + 24] = d.data()[O::Bordi + 25] = 1;
            d.data()[O::ArmIncl] = 2;
            d.data()[O::ArmIncl + 1] = 16;
            Single(d, O::Ang_Incl, 45);
            Single(d, O::Bx, 20);
            Single(d, O::X_M_I, 50);
            Single(d, O::X_M_F, 450);
            Single(d, O::Y_M_F, 320);
        }
        m->out.DOP.push_back(d);
    }
    m->in.N_FiloFisso_Sx = 12, m->in.N_FiloFisso_Dx = 13;
    m->in.Vet_AscisseFF = {0, 500};
    return m;
}

struct TFoglio {
    vantor::TDXFReaderD dxf;
    std::map<int, int> Marche;       // "Pos n" on the position layer -> how many
    std::set<int> InDistinta;        // "... Pos n" of the schedule marks
    std::vector<std::string> Testi;
};

void Disegna(const TGraficizzPSCA& g, const TTavolaPSCA& t, TFoglio& f)
{
    drawings::TContestoDisegno ctx;
    drawings::TDestinazioneControlloDxf dest(ctx, drawings::TControlloDxf(f.dxf));
    DisegnaParetePSCA(dest, g, t);
    for (const auto& e : f.dxf.Disegno().entita) {
        if (e.tipo != vantor::DxfTipo::Testo)
            continue;
        f.Testi.push_back(e.testo);
        const auto p = e.testo.rfind("Pos ");
        if (p == std::string::npos)
            continue;
        const int n = std::stoi(e.testo.substr(p + 4));
        if (p == 0 && e.layer == "PAR_POSFERRI")
            ++f.Marche[n];
        else if (p > 0)
            f.InDistinta.insert(n);
    }
}

bool HaTesto(const TFoglio& f, const std::string& t)
{
    return std::find(f.Testi.begin(), f.Testi.end(), t) != f.Testi.end();
}

// The texts of rows `da` to `a` (0 the heading) of the table titled `titolo`,
// right-aligned ones only when `destra`, row by row, left to right.
std::vector<std::string> RigheTabella(const TFoglio& f, const std::string& titolo, int da, int a, bool destra)
{
    double yt = 0;
    bool trovato = false;
    for (const auto& e : f.dxf.Disegno().entita)
        if (e.tipo == vantor::DxfTipo::Testo && e.testo == titolo && e.layer == "TESTI")
            yt = e.punti[0].Y, trovato = true;
    std::vector<std::tuple<double, double, std::string>> t;
    if (!trovato)
        return {};
    for (const auto& e : f.dxf.Disegno().entita) {
        if (e.tipo != vantor::DxfTipo::Testo || e.layer != "TESTI" || (destra && e.allineaH != 2))
            continue;
        // The tables' rows are 18 high, their title 3.6 over the first row.
        const double r = (yt - 3.6 - e.punti[0].Y) / 18 - 1; // the row's number
        if (std::fabs(r - std::round(r)) < 1e-3 && std::round(r) >= da && std::round(r) <= a)
            t.emplace_back(std::round(r), e.punti[0].X, e.testo);
    }
    std::sort(t.begin(), t.end());
    std::vector<std::string> out;
    for (const auto& [r, x, s] : t)
        out.push_back(s);
    return out;
}

void ControllaDxf(TFoglio& f, const std::string& nome)
{
    const fs::path dir = fs::path(MOVRA_TEST_TMP) / "pareti_posizioni";
    fs::create_directories(dir);
    const fs::path p = dir / nome;
    ASSERT_TRUE(f.dxf.WriteDXF(p.string(), false, 4, 12));
    controllo_dxf::TControlliRinviati::Aggiungi(p);
}

} // namespace pareti_posizioni

using namespace pareti_posizioni;

// Edge stirrups 1 and 2; panel 0: horizontal 3, vertical 4, inclined bars 5
// and their stirrups 6; panel 1: 7, 8; panel 2: 9, 10. The elevation's bars,
// their leaders, every schedule, the sheet's marks and its "Armature" table
// carry the same numbers, 1 to 10 with no gap and no repeat.
TEST(PosizioniPSCA, UnaNumerazioneSuProspettoDistinteETavola)
{
    auto m = Muro();
    TGraficizzPSCA g;
    CalcolaGraficizzPSCA(m->in, {}, m->out, g);
    ASSERT_TRUE(g.BDatiGraf_Ok);
    std::string motivo;
    const auto dop = DatiOutPannelli(m->out, 3, motivo);
    const TNumeriPosizione attesi[3] = {{4, 4, 14, 14, 3, 5, 6}, {8, 8, 14, 14, 7, 5, 6}, {10, 10, 14, 14, 9, 5, 6}};
    for (int i = 0; i < 3; ++i) {
        const auto n = NumeriPosizioneElementoPSCA(dop, g, i);
        const auto& a = attesi[i];
        EXPECT_EQ(std::tie(n.PosV1, n.PosV2, n.FiMax, n.FiMin, n.PosOr, n.PosIncl1, n.PosIncl2),
                  std::tie(a.PosV1, a.PosV2, a.FiMax, a.FiMin, a.PosOr, a.PosIncl1, a.PosIncl2))
            << "pannello " << i;
    }
    const int orizz[4] = {0, 3, 7, 9}, vert[4] = {4, 4, 8, 10}; // by VImp
    std::set<int> tutti;
    const auto& o = g.ArmOr_InProsp;
    ASSERT_FALSE(o.VPol.empty());
    for (std::size_t k = 0; k < o.VPol.size(); ++k)
        EXPECT_EQ(o.VId[k], orizz[o.VImp[k]]) << k;
    const auto& v = g.ArmV_InProsp;
    for (std::size_t k = 0; k < v.VPol.size(); ++k)
        EXPECT_EQ(v.VId[k], vert[v.VImp[k]]) << k;
    // The leaders: one per bar with its number.
    const auto& D = g.DatiPos;
    EXPECT_EQ(D.Layer_VPolPos, checkdata::GDL_LIV_PAR_PosFerri);
    EXPECT_EQ(D.VettIndexPos_AOr, vantor::TVetInteger(o.VId.begin(), o.VId.end()));
    EXPECT_EQ(D.VettIndexPos_AV, vantor::TVetInteger(v.VId.begin(), v.VId.end()));
    EXPECT_EQ(D.VPolPos_AInfBdSx.size(), g.InfBordi_InProsp_SX.VPol.size());
    EXPECT_EQ(D.VPolPos_AInfBdDx.size(), g.InfBordi_InProsp_DX.VPol.size());
    ASSERT_FALSE(D.VPolPos_AInfBdSx.empty());
    // The schedules.
    for (std::size_t k = 0; k < g.Distinta_AV.Vett_id.size(); ++k)
        EXPECT_EQ(g.Distinta_AV.Vett_id[k], vert[g.Distinta_AV.Vett_indImp[k]]) << k;
    for (std::size_t k = 0; k < g.Distinta_AOr.Vett_id.size(); ++k)
        EXPECT_EQ(g.Distinta_AOr.Vett_id[k], orizz[g.Distinta_AOr.Vett_indImp[k]]) << k;
    ASSERT_FALSE(g.Distinta_AIncl.Vett_id.empty());
    for (const int id : g.Distinta_AIncl.Vett_id)
        EXPECT_EQ(id, 5);
    ASSERT_EQ(g.Distinta_Stfe_AInc.Vett_id, (TVettI{6}));
    EXPECT_EQ(g.Distinta_InfBordi.Vett_id, (TVettI{1, 2}));
    for (const auto* d : {&g.Distinta_AV, &g.Distinta_AOr, &g.Distinta_AIncl, &g.Distinta_Stfe_AInc,
                          &g.Distinta_InfBordi})
        tutti.insert(d->Vett_id.begin(), d->Vett_id.end());
    tutti.insert(o.VId.begin(), o.VId.end());
    tutti.insert(v.VId.begin(), v.VId.end());
    EXPECT_EQ(tutti, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));

    // The sheet: every number marked in the elevation once per run of bars
    // and written with its schedule shape; the table's "Pos" cells.
    TTavolaPSCA t;
    t.In = &m->in;
    t.Out = &m->out;
    t.NomePiano = "Piano terra";
    TFoglio f;
    Disegna(g, t, f);
    std::set<int> marcati;
    for (const auto& [n, volte] : f.Marche)
        marcati.insert(n);
    EXPECT_EQ(marcati, (std::set<int>{1, 2, 3, 4, 7, 8, 9, 10})); // the inclined bars have no leader
    EXPECT_EQ(f.InDistinta, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_EQ(f.Marche[1], 1);
    EXPECT_EQ(f.Marche[2], 1);
    // The "Armature" rows: panel 0 Oriz., Oriz. Inf., Vert.; panels 1 and 2
    // Oriz., Vert.; the last cell of each its position.
    EXPECT_EQ(RigheTabella(f, "Armature", 1, 7, true),
              (std::vector<std::string>{"Oriz.", "10", "20", "3", "Oriz. Inf.", "8", "10", "1, 2", "Vert.", "14", "20",
                                        "4", "Oriz.", "10", "20", "7", "Vert.", "14", "20", "8", "Oriz.", "10",
                                        "20", "9", "Vert.", "14", "20", "10"}));
    EXPECT_EQ(RigheTabella(f, "Armatura Inclinata alla base", 1, 2, true),
              (std::vector<std::string>{"Long.", "16", "8", "5", "Trasv.", "8", "25", "6"}));
    // The schedule's inclined shapes: the two outer bars of each bundle, 2
    // Ø16 each, the table's 8 in all, each bar's mark at its own place (the
    // check of the sheet finds no two of them over each other;
    // riferimenti/pareti_posizioni.py, "barre inclinate in distinta").
    std::set<std::pair<long, long>> posti;
    for (const auto& e : f.dxf.Disegno().entita)
        if (e.tipo == vantor::DxfTipo::Testo && e.testo == "2 \xC3\x98" "16 L=484 Pos 5")
            posti.insert({std::lround(e.punti[0].X), std::lround(e.punti[0].Y)});
    EXPECT_EQ(2 * posti.size(), 8u);
    EXPECT_TRUE(HaTesto(f, "Parete Dissipativa 1   Piano terra   Fili Fissi 12- 13"));
    // Dimensions: the wall's height 960 and the three storeys of 320 beside
    // the elevation; the base section's length 500, thickness 30 and its one
    // bar spacing (19.624, equal along the row: one dimension).
    std::multiset<std::string> quote;
    for (const auto& e : f.dxf.Disegno().entita)
        if (e.tipo == vantor::DxfTipo::Quota)
            quote.insert(e.testo);
    EXPECT_EQ(quote.count("960"), 1u);
    EXPECT_EQ(quote.count("320"), 3u);
    EXPECT_EQ(quote.count("500"), 1u);
    EXPECT_EQ(quote.count("30"), 1u);
    EXPECT_GE(quote.count("20"), 1u);
    ControllaDxf(f, "posizioni_tre_piani.dxf");
}

// The bars handed to the rebar schedule file carry the numbers of the
// elevation and of the sheet's schedules: every bar's number is its
// shape's, the numbers 1 to 10 all met, and each number's bars as many as
// its shapes count.
TEST(PosizioniPSCA, LaDistintaFerriPortaLaNumerazioneDelFoglio)
{
    auto m = Muro();
    TGraficizzPSCA g;
    CalcolaGraficizzPSCA(m->in, {}, m->out, g);
    ASSERT_TRUE(g.BDatiGraf_Ok);
    checks::TArrayFerro3D ferri;
    vantor::TMatPointS contorni;
    checks::FerriDaGraficizzazioneParete(GrafFerriDaGraficizzazione(g), 1, 1, ferri, contorni);
    std::map<int, int> perFile, perDistinte;
    for (const auto& f : ferri)
        perFile[f.Id] += f.Num;
    for (const auto* d : {&g.Distinta_AV, &g.Distinta_AOr, &g.Distinta_InfBordi, &g.Distinta_AIncl,
                          &g.Distinta_Stfe_AInc}) {
        ASSERT_EQ(d->Vett_id.size(), d->VetPol.size());
        for (std::size_t k = 0; k < d->Vett_id.size(); ++k)
            perDistinte[d->Vett_id[k]] += d->Vett_Num[k];
    }
    EXPECT_EQ(perFile, perDistinte);
    std::set<int> numeri;
    for (const auto& [n, c] : perFile)
        numeri.insert(n);
    EXPECT_EQ(numeri, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    // The elevation's numbers are the schedules' numbers.
    std::set<int> prospetto(g.ArmV_InProsp.VId.begin(), g.ArmV_InProsp.VId.end());
    prospetto.insert(g.ArmOr_InProsp.VId.begin(), g.ArmOr_InProsp.VId.end());
    for (const int n : prospetto)
        EXPECT_TRUE(perFile.count(n)) << n;
}

// Leaders of 6 at 45 degrees; a bar continuing a row of equal ones gets a
// tail back to the previous leader: the horizontal bars by their spacing 20
// downwards, the vertical bars of one row by the distance of their
// abscissas, the left edge stirrups by their spacing 10.
TEST(PosizioniPSCA, RichiamiConCode)
{
    auto m = Muro();
    TGraficizzPSCA g;
    CalcolaGraficizzPSCA(m->in, {}, m->out, g);
    ASSERT_TRUE(g.BDatiGraf_Ok);
    const auto& D = g.DatiPos;
    const auto& o = g.ArmOr_InProsp.VPol;
    ASSERT_GE(D.VPolPos_AOr.size(), 3u);
    const auto& r0 = D.VPolPos_AOr[0];
    ASSERT_EQ(r0.size(), 2u);
    EXPECT_FLOAT_EQ(r0[1].X, o[0][0].X - 6);
    EXPECT_FLOAT_EQ(r0[1].Y, o[0][0].Y - 6);
    const auto& r1 = D.VPolPos_AOr[1];
    ASSERT_EQ(r1.size(), 3u);
    EXPECT_FLOAT_EQ(r1[2].Y, o[1][0].Y - 6 - 20);
    const auto& v = g.ArmV_InProsp.VPol;
    ASSERT_GE(D.VPolPos_AV.size(), 2u);
    EXPECT_EQ(D.VPolPos_AV[0].size(), 2u);
    ASSERT_EQ(D.VPolPos_AV[1].size(), 3u);
    EXPECT_NEAR(D.VPolPos_AV[1][2].X, v[1][0].X - 6 - std::fabs(v[1][0].X - v[0][0].X), 1e-4);
    EXPECT_FLOAT_EQ(D.VPolPos_AV[1][2].Y, v[1][0].Y - 6);
    const auto& s = g.InfBordi_InProsp_SX.VPol;
    ASSERT_GE(D.VPolPos_AInfBdSx.size(), 2u);
    EXPECT_EQ(D.VPolPos_AInfBdSx[0].size(), 2u);
    EXPECT_FLOAT_EQ(D.VPolPos_AInfBdSx[0][1].X, s[0][1].X + 6);
    ASSERT_EQ(D.VPolPos_AInfBdSx[1].size(), 3u);
    EXPECT_FLOAT_EQ(D.VPolPos_AInfBdSx[1][2].Y, s[1][1].Y - 6 - 10);
    EXPECT_TRUE(std::all_of(D.VettIndexPos_AInfBdDx.begin(), D.VettIndexPos_AInfBdDx.end(),
                            [](int n) { return n == 1; }));
    // Without edge stirrups the numbering starts at 1 and the lists are empty.
    m->out.DOP[0].data()[O::Bordi + 24] = m->out.DOP[0].data()[O::Bordi + 25] = 0;
    TGraficizzPSCA b;
    CalcolaGraficizzPSCA(m->in, {}, m->out, b);
    EXPECT_TRUE(b.DatiPos.VPolPos_AInfBdSx.empty());
    EXPECT_TRUE(b.DatiPos.VPolPos_AInfBdDx.empty());
    std::string motivo;
    EXPECT_EQ(NumeriPosizioneElementoPSCA(DatiOutPannelli(m->out, 3, motivo), b, 0).PosOr, 1);
}

// The wall kind and the grid-line captions, and the grid numbers 50 above
// the elevation.
TEST(PosizioniPSCA, TitoliEFiliFissi)
{
    auto m = Muro();
    TDProvv_GrafPSCA P;
    P.Y_Max_Prosp = 960, P.Base_P = 500;
    TGraficizzPSCA g;
    TitoliQuotaturePSCA(m->in, P, g);
    EXPECT_EQ(g.QuotatureGen.Titolo.Titolo_TipoPar, "Parete Dissipativa ");
    EXPECT_EQ(g.QuotatureGen.Titolo.Titolo_FF, "Fili Fissi 12- 13");
    const auto& q = g.QuotatureGen.Quotatura;
    ASSERT_EQ(q.size(), 3u);
    EXPECT_EQ(q[0].Testo, "");
    EXPECT_FLOAT_EQ(q[0].Pos_Testo.Y, 1055);
    EXPECT_EQ(q[0].LayerC, checkdata::GDL_LIV_TITOLI);
    EXPECT_EQ(q[1].Testo, "12");
    EXPECT_FLOAT_EQ(q[1].Pos_Testo.X, 0);
    EXPECT_EQ(q[2].Testo, "13");
    EXPECT_FLOAT_EQ(q[2].Pos_Testo.X, 500);
    EXPECT_FLOAT_EQ(q[2].Pos_Testo.Y, 1010);
    EXPECT_EQ(q[2].LayerC, checkdata::GDL_liv_FiliFissi);
    m->in.Vet_NumFF = {4, 5, 6};
    m->in.Vet_AscisseFF = {0, 300, 600};
    m->in.DGen.B_DURISOL = true;
    TGraficizzPSCA h;
    TitoliQuotaturePSCA(m->in, P, h);
    EXPECT_EQ(h.QuotatureGen.Titolo.Titolo_TipoPar, "Parete Blocco-cassero ");
    EXPECT_EQ(h.QuotatureGen.Titolo.Titolo_FF, "Fili Fissi 4-5-6");
    ASSERT_EQ(h.QuotatureGen.Quotatura.size(), 4u);
    EXPECT_FLOAT_EQ(h.QuotatureGen.Quotatura[1].Pos_Testo.X, -3);
    EXPECT_FLOAT_EQ(h.QuotatureGen.Quotatura[3].Pos_Testo.X, 597);
    m->in.DGen.B_DURISOL = m->in.DGen.B_PareteSismica = false;
    TGraficizzPSCA n;
    TitoliQuotaturePSCA(m->in, P, n);
    EXPECT_EQ(n.QuotatureGen.Titolo.Titolo_TipoPar, "Parete non Dissipativa ");
}

// A bar C long within Lmax, overlapping D: k splices, pieces D/2 + G at the
// ends and D + G between, G = C/(k + 1); the sum of the pieces C + k D; the
// odd pieces a aside. The wall's bundles with Lmax 300: every bar in two
// pieces of 273.75 at most, the stirrup shape 13.6 deep.
TEST(PosizioniPSCA, ArmatureInclinateInPezziEStaffe)
{
    const TArrayPoints barra{{0, 0}, {900 * 0.6f, 900 * 0.8f}};
    struct Caso {
        float Lmax;
        std::vector<float> pezzi;
    };
    for (const auto& c : {Caso{1200, {900}}, Caso{600, {475, 475}}, Caso{400, {325, 350, 325}}}) {
        TVettPol p;
        ASSERT_TRUE(SpezzaBarraInclinata(barra, p, 10, 50, c.Lmax));
        ASSERT_EQ(p.size(), c.pezzi.size()) << c.Lmax;
        for (std::size_t j = 0; j < p.size(); ++j) {
            EXPECT_NEAR(std::hypot(p[j][1].X - p[j][0].X, p[j][1].Y - p[j][0].Y), c.pezzi[j], 1e-2) << c.Lmax;
            // Distance from the bar's line (0.8 x - 0.6 y = 0): 0, then a.
            EXPECT_NEAR(std::fabs(0.8 * p[j][0].X - 0.6 * p[j][0].Y), j % 2 ? 10 : 0, 1e-2) << c.Lmax;
        }
    }
    TVettPol p;
    EXPECT_FALSE(SpezzaBarraInclinata(barra, p, 10, 50, 50)); // no piece shorter than the overlap
    EXPECT_EQ(p.size(), 1u);

    auto m = Muro();
    TPrefGraficizzazione pref;
    pref.Lung_MaxBarre = 300;
    TGraficizzPSCA g;
    TDProvv_GrafPSCA P;
    CalcolaGraficizzPSCA(m->in, pref, m->out, g, P);
    ASSERT_TRUE(g.BDatiGraf_Ok);
    const auto& d = g.Distinta_AIncl;
    EXPECT_EQ(d.LayerC, checkdata::GDL_LIV_PAR_ARM_INCL);
    ASSERT_EQ(g.Arm_Incl_InProsp.VPol.size(), 4u);
    ASSERT_EQ(d.VetPol.size(), 8u);
    for (std::size_t s = 0; s < 4; ++s) {
        const auto& b = g.Arm_Incl_InProsp.VPol[s];
        const float C = std::hypot(b[1].X - b[0].X, b[1].Y - b[0].Y);
        EXPECT_NEAR(C, 483.55, 1e-2) << s;
        float somma = 0;
        for (std::size_t j = 0; j < 2; ++j) {
            const auto& q = d.VetPol[2 * s + j];
            const float l = std::hypot(q[1].X - q[0].X, q[1].Y - q[0].Y);
            EXPECT_NEAR(l, 273.77, 1e-2);
            EXPECT_LE(l, 300);
            somma += l;
            EXPECT_EQ(d.VetLivSpezz[2 * s + j], static_cast<int>(j + 1));
        }
        EXPECT_NEAR(somma, C + 64, 1e-2); // the bar and one lap of 40 phi
    }
    EXPECT_EQ(d.Vett_Num, TVettI(8, 2));
    EXPECT_EQ(d.Vett_Fi, TVettI(8, 16));
    // The first piece of the first bar moved 100 right of the level-0
    // vertical schedule.
    EXPECT_NEAR(d.VetPol[0][0].X, P.X_Max_DistV_Liv0 + 100 + g.Arm_Incl_InProsp.VPol[0][0].X, 1e-3);
    const auto& st = g.Distinta_Stfe_AInc;
    ASSERT_EQ(st.VetPol.size(), 1u);
    EXPECT_EQ(st.Vett_Num[0], static_cast<int>(g.Arm_Stf_SAIncProsp.VPol.size()));
    EXPECT_EQ(st.Vett_Fi[0], 8);
    float ya = st.VetPol[0][0].Y, yb = ya;
    for (const auto& q : st.VetPol[0])
        ya = std::min(ya, q.Y), yb = std::max(yb, q.Y);
    EXPECT_NEAR(ya, P.Y_Pos_Dist_Stf_AI, 1e-3);
    EXPECT_GE(yb - ya, 13.6 - 1e-3); // the depth d, the hooks reaching above it
    const auto& u = g.Arm_Stf_SAIncProsp.VPol.back();
    const float w = std::hypot(u[1].X - u[0].X, u[1].Y - u[0].Y);
    EXPECT_NEAR(w, 16.047, 5e-3);
    // Its corners (x0, y0), (x0 + w, y0), (x0 + w, y0 + d) at the centre of
    // the pieces' box.
    const float x0 = P.X_Pos_Dist_Stf_AI, y0 = P.Y_Pos_Dist_Stf_AI;
    auto ha = [&](float x, float y) {
        return std::any_of(st.VetPol[0].begin(), st.VetPol[0].end(),
                           [&](const auto& q) { return std::fabs(q.X - x) < 1e-3 && std::fabs(q.Y - y) < 1e-3; });
    };
    EXPECT_TRUE(ha(x0, y0));
    EXPECT_TRUE(ha(x0 + w, y0));
    EXPECT_TRUE(ha(x0 + w, y0 + 13.6f));
}

// The tables: "Materiali" C25/30 and one "Acciaio" B450C; "Armature" with
// its rows per panel; "LEGATURE" 8 at 40 horizontally (every second bar of
// 20) and 40 vertically; "Armatura Inclinata alla base" 8 bars phi 16 and
// their stirrups 8 at 25. A concrete without a class, or a steel without a
// designation, writes a message, never a default class.
TEST(PosizioniPSCA, TabelleEMateriali)
{
    auto m = Muro();
    TGraficizzPSCA g;
    CalcolaGraficizzPSCA(m->in, {}, m->out, g);
    ASSERT_TRUE(g.BDatiGraf_Ok);
    TTavolaPSCA t;
    t.In = &m->in;
    t.Out = &m->out;
    TFoglio f;
    Disegna(g, t, f);
    for (const char* s : {"Materiali", "Cls", "C25/30", "Acciaio", "B450C", "Armature", "Oriz.", "Oriz. Inf.",
                          "Vert.", "LEGATURE", "Non Conf", "Armatura Inclinata alla base", "Long.", "Trasv.", "25"})
        EXPECT_TRUE(HaTesto(f, s)) << s;
    EXPECT_EQ(RigheTabella(f, "LEGATURE", 1, 1, false),
              (std::vector<std::string>{"1", "Non Conf", "8", "40", "40"}));
    EXPECT_EQ(RigheTabella(f, "Materiali", 0, 1, false),
              (std::vector<std::string>{"Cls", "C25/30", "Acciaio", "B450C"}));
    EXPECT_FALSE(HaTesto(f, "Fori")); // no opening
    EXPECT_FALSE(HaTesto(f, "Acciaio Oriz"));
    EXPECT_EQ(std::count(f.Testi.begin(), f.Testi.end(), "Non Conf"), 3);
    ControllaDxf(f, "tabelle_tre_piani.dxf");
    {
        // Ties kept without their vertical spacing: that cell "-", not 0.
        auto z = Muro();
        const float zero = 0;
        std::memcpy(z->out.DOP[0].data() + O::Legature + 8, &zero, sizeof zero);
        TGraficizzPSCA gz;
        CalcolaGraficizzPSCA(z->in, {}, z->out, gz);
        TTavolaPSCA tz;
        tz.In = &z->in;
        tz.Out = &z->out;
        TFoglio fz;
        Disegna(gz, tz, fz);
        EXPECT_EQ(RigheTabella(fz, "LEGATURE", 1, 1, false),
                  (std::vector<std::string>{"1", "Non Conf", "8", "40", "-"}));
    }

    std::string msg;
    EXPECT_EQ(DescrizioneClsPerNorma(vantor::TNormativa::DM2018, &m->cls, msg), "C25/30");
    EXPECT_EQ(DescrizioneClsPerNorma(vantor::TNormativa::DM2008, &m->cls, msg), "C25/30");
    EXPECT_EQ(DescrizioneClsPerNorma(vantor::TNormativa::Eurocodici, &m->cls, msg), "C25/30");
    EXPECT_TRUE(msg.empty());
    vantor2::TMaterCls senza;
    EXPECT_EQ(DescrizioneClsPerNorma(vantor::TNormativa::DM2018, &senza, msg), "");
    EXPECT_FALSE(msg.empty());
    msg.clear();
    EXPECT_EQ(DescrizioneClsPerNorma(vantor::TNormativa::Norm0, &m->cls, msg), "");
    EXPECT_FALSE(msg.empty());
    vantor2::TMaterAcciaioArmature a;
    msg.clear();
    EXPECT_EQ(DescrizioneAcciaioPerNorma(vantor::TNormativa::DM2018, &a, true, msg), "");
    EXPECT_FALSE(msg.empty());
    a.Nome = "B450A";
    EXPECT_EQ(DescrizioneAcciaioPerNorma(vantor::TNormativa::DM2018, &a, true, msg), "B450A");
    a.Nome = "S500";
    EXPECT_EQ(DescrizioneAcciaioPerNorma(vantor::TNormativa::Eurocodici, &a, true, msg), "Utente");

    // Different steels: two rows; the concrete without class said on the sheet.
    vantor2::TMaterAcciaioArmature o = m->acc;
    o.Nome = "B450A";
    for (auto& e : m->in.DIP) {
        e.Mat.M_Arm_O = &o;
        e.Mat.M_Cls = &senza;
    }
    TFoglio h;
    Disegna(g, t, h);
    EXPECT_TRUE(HaTesto(h, "Acciaio Oriz"));
    EXPECT_TRUE(HaTesto(h, "Acciaio Vert"));
    EXPECT_TRUE(HaTesto(h, "B450A"));
    EXPECT_FALSE(HaTesto(h, "C25/30"));
    EXPECT_TRUE(HaTesto(h, "Materiali: calcestruzzo senza classe di resistenza (fck o Rck non assegnati)"));
}

// The "Armature" table prints each spacing as the design holds it: 22.5
// was printed "22" (rounded to the centimetre, half to even), a spacing
// the design never checked (riferimenti/pareti_posizioni.py, tables).
TEST(PosizioniPSCA, PassiDellaTabellaArmatureComeIlProgetto)
{
    const struct {
        float passo;
        const char* testo;
    } casi[] = {{20, "20"}, {22.5f, "22.5"}, {12.25f, "12.25"}, {17.5f, "17.5"}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.testo);
        auto m = Muro();
        for (auto& d : m->out.DOP) {
            checkdata::TDatiArm ao{};
            std::memcpy(&ao, d.data() + O::ArmOr, sizeof ao);
            ao.Interax = c.passo;
            std::memcpy(d.data() + O::ArmOr, &ao, sizeof ao);
        }
        TGraficizzPSCA g;
        CalcolaGraficizzPSCA(m->in, {}, m->out, g);
        ASSERT_TRUE(g.BDatiGraf_Ok) << g.MotivoNonDisegnabile;
        TTavolaPSCA t;
        t.In = &m->in;
        t.Out = &m->out;
        TFoglio f;
        Disegna(g, t, f);
        // Row 1, panel 1's horizontal bars: kind, diameter, spacing, position.
        EXPECT_EQ(RigheTabella(f, "Armature", 1, 1, true), (std::vector<std::string>{"Oriz.", "10", c.testo, "3"}));
        if (c.passo == 22.5f)
            ControllaDxf(f, "passo_22_5.dxf");
    }
    EXPECT_EQ(TestoPassoFerri(20.000002), "20");
    EXPECT_EQ(TestoPassoFerri(22.4999), "22.5");
    EXPECT_EQ(TestoPassoFerri(10.96), "10.96");
}

// The "Fori" table prints each opening's place and size as the model holds
// them (they were rounded to the centimetre: 120.5 read "120" or "121"),
// its figure columns widened for the longest; an opening of the second
// storey stands 320 higher (riferimenti/pareti_posizioni.py, "Fori" table).
TEST(PosizioniPSCA, TabellaForiComeIlModello)
{
    const struct {
        std::size_t piano;
        float x, y, lb, lh;
        std::vector<std::string> riga;
        double larghezza;
    } casi[] = {{0, 120, 90, 90, 210, {"1", "120", "90", "90", "210"}, 180},
                {1, 120.5f, 90.25f, 92.5f, 210.25f, {"1", "120.5", "410.25", "92.5", "210.25"}, 230.4}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.riga[1]);
        auto m = Muro();
        checkdata::TGeomForo o;
        o.P_S = {c.x, c.y};
        o.L_B = c.lb;
        o.L_H = c.lh;
        m->in.DIP[c.piano].Geo.GeomForo.push_back(o);
        TGraficizzPSCA g;
        CalcolaGraficizzPSCA(m->in, {}, m->out, g);
        ASSERT_TRUE(g.BDatiGraf_Ok) << g.MotivoNonDisegnabile;
        TTavolaPSCA t;
        t.In = &m->in;
        t.Out = &m->out;
        TFoglio f;
        Disegna(g, t, f);
        EXPECT_EQ(RigheTabella(f, "Fori", 1, 1, true), c.riga);
        // The rows' frame: its longest line across, between the title and
        // the first row's foot (rows 18 high, the title 3.6 over the first).
        double yt = 0, w = 0;
        for (const auto& e : f.dxf.Disegno().entita)
            if (e.tipo == vantor::DxfTipo::Testo && e.testo == "Fori" && e.layer == "TESTI")
                yt = e.punti[0].Y;
        for (const auto& e : f.dxf.Disegno().entita)
            if (e.tipo == vantor::DxfTipo::Linea && e.layer == "TABELLA" && e.punti.size() == 2 &&
                std::fabs(e.punti[0].Y - e.punti[1].Y) < 1e-3 && e.punti[0].Y < yt && e.punti[0].Y > yt - 3.6 - 37)
                w = std::max(w, std::fabs(e.punti[1].X - e.punti[0].X));
        EXPECT_NEAR(w, c.larghezza, 1e-3);
        if (c.piano == 1)
            ControllaDxf(f, "fori_centesimi.dxf");
    }
}

// A critical storey without edge stirrups (NTC 2018), 300 x 300 x 30, its
// design's banded rows: φ14, 6 a face in each 60 cm end 10.96 apart, 6 in
// the web 25.914 apart, φ8 every 10, ties φ6 (riferimenti/pareti_legature_critiche.py).
// The ends hold every other bar (one untied, NTC 2018 §7.4.6.2.4), the web
// two untied: 6 ties on the plan section (before: 5, the web's count over
// the ends too, one tie in each end).
TEST(PosizioniPSCA, LegatureZoneConfinateSenzaStaffe)
{
    auto m = std::make_unique<TMuro>();
    m->cls.fck = 250;
    m->cls.Rck = 300;
    m->acc.Nome = "B450C";
    m->acc.fyk = 4500;
    m->acc.GammaS = 1.15f;
    m->in.DGen.Normativa = vantor::TNormativa::DM2018;
    m->in.DGen.B_PareteSismica = true;
    auto& g0 = m->in.Geom;
    g0.Coprif = 3;
    g0.Base = 300;
    g0.Factor_Fi_ProAncor = 40;
    checkdata::TDatiInp_Elem e;
    e.Geo.Spess = 30;
    e.Geo.Profilo_Sup = {{300, 300}, {0, 300}, {0, 0}, {300, 0}};
    e.Geo.BPolRettangolare = true;
    e.Mat.M_Cls = &m->cls;
    e.Mat.M_Arm_V = e.Mat.M_Arm_O = &m->acc;
    m->in.DIP.push_back(e);
    g0.VAltezze.push_back(300);
    checkdata::TDatiOut_Elem d{};
    checkdata::TDatiArm av{}, ao{};
    av.DiametroProgetto = av.DiamProg_BlocInt = 14;
    av.Interax = 54.8f / 5;
    av.Interax_BlocInt = 181.4f / 7;
    ao.DiametroProgetto = 8, ao.Interax = 10;
    std::memcpy(d.data() + O::ArmV, &av, sizeof av);
    std::memcpy(d.data() + O::ArmOr, &ao, sizeof ao);
    d.data()[O::Legature] = 9;
    d.data()[O::Legature + 1] = 6;
    pareti_posizioni::Single(d, O::Legature + 4, 10);
    pareti_posizioni::Single(d, O::Legature + 8, 10);
    d.data()[O::Legature + 12] = 1;
    d.data()[O::Legature + 13] = 2;
    d.data()[O::Bool_Zona_Conf] = 1;
    pareti_posizioni::Single(d, O::LungConfinata, 60);
    pareti_posizioni::Single(d, O::Coprif_Prog, 3);
    m->out.DOP.push_back(d);
    m->in.N_FiloFisso_Sx = 12, m->in.N_FiloFisso_Dx = 13;
    m->in.Vet_AscisseFF = {0, 300};
    TGraficizzPSCA g;
    CalcolaGraficizzPSCA(m->in, {}, m->out, g);
    ASSERT_TRUE(g.BDatiGraf_Ok);
    const auto& sez = g.Sez_Tras_Or_PSCA;
    ASSERT_EQ(sez.VettArm.size(), 2 * 18u);
    ASSERT_EQ(sez.Legature_Sez.VPol.size(), 6u);
    // The ties of the left end stand on its 2nd and 4th inner rows.
    std::vector<float> xs;
    for (const auto& t : sez.Legature_Sez.VPol) {
        float xm = 0;
        for (const auto& q : t)
            xm += q.X / static_cast<float>(t.size());
        xs.push_back(xm - sez.VettArm[0].p.x + 4.5f);
    }
    std::sort(xs.begin(), xs.end());
    const double attese[] = {26.42, 48.34, 137.043, 214.786, 251.66, 273.58};
    for (std::size_t i = 0; i < 6; ++i)
        EXPECT_NEAR(xs[i], attese[i], 1.0) << i;
    TTavolaPSCA t;
    t.In = &m->in;
    t.Out = &m->out;
    t.NomePiano = "Piano terra";
    TFoglio f;
    Disegna(g, t, f);
    // The sheet's tie table: horizontal spacing (untied + 1) x the rows'
    // spacing, the web's out of the ends (3 x 25.914 = 77.74, printed as
    // laid: 78 before; earlier still the end rows' 3 x 10.96 = 33), 2 x
    // 10.96 = 21.92 in the ends (22 before).
    EXPECT_EQ(RigheTabella(f, "LEGATURE", 1, 2, false),
              (std::vector<std::string>{"Non Conf", "6", "77.74", "10", "Conf", "6", "21.92", "10"}));
    ControllaDxf(f, "legature_zone_confinate.dxf");
}

// Wall 8 of the walls example (one storey, no edge stirrups, no inclined
// bars): horizontal phi 10 at 25 position 1 (within the storey's limits),
// vertical phi 10 at 20 position 2 (thirteen rows 20.08 cm apart); its
// sheet marks exactly these.
TEST(PosizioniPSCA, Parete8DellEsempioPareti)
{
    auto& e = esempio_disegni::EsempioCalcolato("esempio_pareti.mvq");
    checkdata::ImpostaNomeFileTmp(e.Base);
    checkdata::TParete::FileApri(false);
    auto p = std::make_unique<checkdata::TParete>();
    p->FileRead(7);
    checkdata::TParete::FileChiudi();
    checkdata::TInputPSCA in;
    checkdata::GeneraDatiPareteSismica(e.Modello, checkdata::PreferenzeVerifiche(), *p, 0, nullptr, nullptr, in, false,
                                       40);
    TGraficizzPSCA g;
    CalcolaGraficizzPSCA(in, {}, p->New_Slu.DatiVer, g);
    ASSERT_TRUE(g.BDatiGraf_Ok);
    for (const int id : g.ArmOr_InProsp.VId)
        EXPECT_EQ(id, 1);
    for (const int id : g.ArmV_InProsp.VId)
        EXPECT_EQ(id, 2);
    TTavolaPSCA t;
    t.In = &in;
    t.Out = &p->New_Slu.DatiVer;
    t.Indice = 7;
    TFoglio f;
    Disegna(g, t, f);
    std::set<int> marcati;
    for (const auto& [n, volte] : f.Marche)
        marcati.insert(n);
    EXPECT_EQ(marcati, (std::set<int>{1, 2}));
    EXPECT_EQ(f.InDistinta, (std::set<int>{1, 2}));
    // One row of thirteen vertical bars from the base (its pile's uniform
    // spacing): one leader run, one mark.
    EXPECT_EQ(f.Marche[2], 1);
    // The vertical rows' spacing as the design holds it, 20.0833 to the
    // hundredth (printed "20" before, rounded).
    EXPECT_EQ(RigheTabella(f, "Armature", 1, 2, true),
              (std::vector<std::string>{"Oriz.", "10", "25", "1", "Vert.", "10", "20.08", "2"}));
    // Its storey's ties (riferimenti/pareti_legature_parete8.py): 9 a m²
    // over rows 20.08 cm apart and horizontal bars every 25 leave no bar
    // untied; no critical zone, no "Conf" row.
    EXPECT_EQ(RigheTabella(f, "LEGATURE", 1, 2, false), (std::vector<std::string>{"Non Conf", "6", "20.08", "25"}));
    // The plan section: a Ø6 tie on each row but the two end ones, hooks
    // 5 Ø long, bent round the far face's bar at (φv + φl)/20.
    const auto& sez = g.Sez_Tras_Or_PSCA;
    ASSERT_EQ(sez.Legature_Sez.VPol.size(), 11u);
    ASSERT_GE(sez.VettArm.size(), 4u);
    const auto& t0 = sez.Legature_Sez.VPol[0];
    ASSERT_GE(t0.size(), 2u);
    EXPECT_NEAR(std::hypot(t0[0].X - t0[1].X, t0[0].Y - t0[1].Y), 3.0, 1e-3);
    EXPECT_NEAR(std::hypot(t0[1].X - sez.VettArm[3].p.x, t0[1].Y - (-104.3)), 0.8, 1e-3);
    ControllaDxf(f, "parete_8.dxf");
}
