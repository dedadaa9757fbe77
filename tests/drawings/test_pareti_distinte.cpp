// The bar schedules of a layered concrete wall: the vertical bars, one shape
// per distinct run with its count, grouped by length, laid out one column
// per level right of the wall; the horizontal bars piled per storey left of
// it. Expected values from
// riferimenti/pareti_distinte.py.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>
#include <memory>

#include "checkdata/walls/UDatiPareteSismicaInput.h"
#include "checkdata/records/UDistintaFerri.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checkdata/records/UPreferenzeVerifiche.h"
#include "drawings/UElenchiGraficizzazione.h"
#include "drawings/UFaseParetiDissipative.h"
#include "drawings/UFasePlinti.h"
#include "drawings/pareti/PaCA_DisegnoAperture.h"
#include "drawings/pareti/PaCA_DisegnoParete.h"
#include "drawings/pareti/PaCA_Graficizzazione.h"
#include "drawings/pareti/UFontiFerriPareteTavole.h"
#include "platform/vantor/Dxfreaderd.h"
#include "support/ControlloDxf.h"
#include "EsempioDisegni.h"
#include "platform/vantor2/Materiali.h"

namespace pareti_distinte {

using namespace drawings::pareti;
namespace O = ElemArmProg;

struct TParete {
    checkdata::TInputPSCA in;
    checkdata::TOutputPSCA out;
    vantor2::TMaterCls cls;
    vantor2::TMaterAcciaioArmature acc;
};

// `n` storeys `h` high, 500 long, 30 thick, cover 3, C25/30 and B450C,
// vertical phi 14 at 20, horizontal phi 10 at 20.
std::unique_ptr<TParete> Parete(int n, float h)
{
    auto m = std::make_unique<TParete>();
    m->cls.fck = 250;
    m->acc.fyk = 4500;
    m->acc.GammaS = 1.15f;
    auto& g = m->in.Geom;
    g.Coprif = 3;
    g.Base = 500;
    g.Factor_Fi_ProAncor = 40;
    for (int j = 0; j < n; ++j) {
        checkdata::TDatiInp_Elem e;
        e.Geo.Spess = 30;
        const float y = h * static_cast<float>(j);
        e.Geo.Profilo_Sup = {{500, y + h}, {0, y + h}, {0, y}, {500, y}};
        e.Geo.BPolRettangolare = true;
        e.Mat.M_Cls = &m->cls;
        e.Mat.M_Arm_V = &m->acc;
        m->in.DIP.push_back(e);
        g.VAltezze.push_back(h);
        checkdata::TDatiOut_Elem d{};
        checkdata::TDatiArm av{}, ao{};
        av.DiametroProgetto = 14;
        av.Interax = 20;
        ao.DiametroProgetto = 10;
        ao.Interax = 20;
        std::memcpy(d.data() + O::ArmV, &av, sizeof av);
        std::memcpy(d.data() + O::ArmOr, &ao, sizeof ao);
        d.data()[O::BDispUnifArm] = 1;
        m->out.DOP.push_back(d);
    }
    m->in.Vet_AscisseFF = {0, 500};
    return m;
}

// Three storeys, two layers: a pair of shapes per storey, one per face, 26
// bars each; the topmost bent across; Sum n L the bars of both faces; the
// columns laid out from 700 and the storey marks ending at the schedule's end.
TEST(DistintaVerticaliPSCA, TrePianiDueStrati)
{
    auto m = Parete(3, 320);
    TGraficizzPSCA g;
    TDProvv_GrafPSCA P;
    CalcolaGraficizzPSCA(m->in, {}, m->out, g, P);
    ASSERT_TRUE(g.BDatiGraf_Ok);
    const auto& d = g.Distinta_AV;
    EXPECT_EQ(d.LayerC, checkdata::GDL_LIV_PAR_VERT_ESP);
    ASSERT_EQ(d.VetPol.size(), 6u);
    const float L[3] = {396.28f, 396.28f, 336.9f};
    std::map<int, int> inProspetto; // bars of each level in the elevation (one per pair)
    for (int imp : g.ArmV_InProsp.VImp)
        ++inProspetto[imp];
    double somma = 0;
    for (std::size_t k = 0; k < 6; ++k) {
        const int liv = static_cast<int>(k / 2) + 1;
        EXPECT_EQ(d.Vett_indImp[k], liv) << k;
        EXPECT_EQ(d.Vett_Spec[k], k % 2 == 0) << k;
        EXPECT_EQ(d.Vett_Num[k], 26) << k;
        EXPECT_EQ(d.Vett_Num[k], inProspetto[liv]) << k;
        EXPECT_EQ(d.Vett_Fi[k], 14);
        EXPECT_EQ(d.Vett_id[k], 2 * liv); // the panel's vertical position: 2, 4, 6
        EXPECT_NEAR(d.Vet_L_Min[k], L[k / 2], 5e-3) << k;
        EXPECT_NEAR(d.Vet_L_Max[k], L[k / 2], 5e-3) << k;
        EXPECT_NEAR(LunghezzaSagomaBarra(d.VetPol[k]), L[k / 2], 5e-3) << k;
        somma += d.Vett_Num[k] * d.Vet_L_Max[k];
    }
    EXPECT_NEAR(somma, 58731.92, 0.3);
    // Column 0 (level 1) from 700, its pair 45 wide; column 2 (level 3) from
    // 700, the pair 75 wide with its bends facing; column 1 from 895.
    EXPECT_FLOAT_EQ(d.VetPol[0][0].X, 700);
    EXPECT_FLOAT_EQ(d.VetPol[1][0].X, 745);
    EXPECT_FLOAT_EQ(d.VetPol[2][0].X, 895);
    ASSERT_EQ(d.VetPol[4].size(), 3u);
    EXPECT_FLOAT_EQ(d.VetPol[4][0].X, 700);
    EXPECT_NEAR(d.VetPol[4][2].X, 720.6, 1e-3);
    EXPECT_FLOAT_EQ(d.VetPol[5][0].X, 775);
    EXPECT_NEAR(d.VetPol[5][2].X, 775 - 20.6, 1e-3);
    EXPECT_FLOAT_EQ(d.VetPol[4][0].Y, 640); // at the run's real height
    EXPECT_FLOAT_EQ(P.X_Max_Dist_AV, 940);
    EXPECT_FLOAT_EQ(P.X_Max_DistV_Liv0, 745);
    ASSERT_FALSE(g.MarcaPiano.VPol.empty());
    for (const auto& mk : g.MarcaPiano.VPol)
        EXPECT_FLOAT_EQ(mk.back().X, 1000);
}

// One storey 1500 high, one layer: the run beyond the greatest bar length
// 1200 gives two pieces of 824.43, each its own shape, every bar counted in
// both; their sum the bar and the overlap.
TEST(DistintaVerticaliPSCA, PezziEntroLaLunghezzaMassima)
{
    auto m = Parete(1, 1500);
    m->out.PaCA_ArmMonoStrato = true;
    TGraficizzPSCA g;
    TDProvv_GrafPSCA P;
    CalcolaGraficizzPSCA(m->in, {}, m->out, g, P);
    ASSERT_TRUE(g.BDatiGraf_Ok);
    const auto& d = g.Distinta_AV;
    ASSERT_EQ(d.VetPol.size(), 2u);
    const auto barre = static_cast<int>(g.Sez_Tras_Or_PSCA.VettArm.size());
    float somma = 0;
    for (std::size_t k = 0; k < 2; ++k) {
        EXPECT_FALSE(d.Vett_Spec[k]);
        EXPECT_EQ(d.Vett_Num[k], barre) << k;
        EXPECT_NEAR(d.Vet_L_Max[k], 824.43, 5e-3) << k;
        EXPECT_LE(d.Vet_L_Max[k], 1200);
        somma += d.Vet_L_Max[k];
    }
    EXPECT_NEAR(somma, 1648.86, 1e-2);
    // One column: the two shapes 60 apart.
    EXPECT_FLOAT_EQ(d.VetPol[1][0].X - d.VetPol[0][0].X, 60);
}

// Shapes differing only in length form one group: the longest drawn, the
// least and greatest length kept, the counts added.
TEST(DistintaVerticaliPSCA, RaggruppaPerLunghezza)
{
    TDatiGraf_Distinta W;
    auto voce = [&](float zf, int n) {
        W.VetPol.push_back({{0, 0}, {0, zf}});
        W.VetLivSpezz.push_back(0);
        W.Vett_Fi.push_back(14);
        W.Vett_Num.push_back(n);
        W.Vett_Spec.push_back(false);
        W.Vett_indImp.push_back(1);
        W.Vett_id.push_back(0);
        W.Vet_L_Min.push_back(zf);
        W.Vet_L_Max.push_back(zf);
    };
    voce(200, 3);
    voce(300, 2);
    voce(250, 4);
    const auto gr = RaggruppaDistintaBarre(W, false);
    ASSERT_EQ(gr.Rappr.size(), 1u);
    EXPECT_EQ(gr.Rappr[0], 1);
    EXPECT_EQ(gr.Num[0], 9);
    EXPECT_FLOAT_EQ(gr.LMin[0], 200);
    EXPECT_FLOAT_EQ(gr.LMax[0], 300);
    // A run bent at its lower end matches a shape bent there with the same
    // bend and upper end, whatever its lower end; bent at the top, both ends.
    const TArrayPoints basso{{20, 10}, {0, 10}, {0, 300}};
    EXPECT_TRUE(SagomaUgualeTratto(basso, 0, {0, 0, 300, 1, 0, 20, false, true}));
    EXPECT_FALSE(SagomaUgualeTratto(basso, 1, {0, 0, 300, 1, 0, 20, false, true}));
    const TArrayPoints alto{{0, 10}, {0, 300}, {20, 300}};
    EXPECT_FALSE(SagomaUgualeTratto(alto, 0, {0, 0, 300, 1, 20, 0, true, false}));
    EXPECT_TRUE(SagomaUgualeTratto(alto, 0, {0, 10, 300, 1, 20, 0, true, false}));
}

// The horizontal bars of the three-storey wall: 16 per storey and face, each
// a U across the wall (bends 23) 539 long; the shapes left of the wall from
// -666.5 to -173.5, each storey's pile from its base, all in one column.
TEST(DistintaOrizzontaliPSCA, TrePianiDueStratiAU)
{
    auto m = Parete(3, 320);
    TGraficizzPSCA g;
    CalcolaGraficizzPSCA(m->in, {}, m->out, g);
    ASSERT_TRUE(g.BDatiGraf_Ok);
    const auto& d = g.Distinta_AOr;
    EXPECT_EQ(d.LayerC, checkdata::GDL_LIV_PAR_ORIZ_ESP);
    ASSERT_EQ(d.VetPol.size(), 6u);
    double somma = 0;
    for (std::size_t k = 0; k < 6; ++k) {
        const auto& s = d.VetPol[k];
        EXPECT_EQ(d.Vett_indImp[k], static_cast<int>(k / 2) + 1) << k;
        EXPECT_EQ(d.Vett_Spec[k], k % 2 == 0) << k;
        EXPECT_EQ(d.Vett_Num[k], 16) << k;
        EXPECT_EQ(d.Vett_Fi[k], 10);
        EXPECT_NEAR(d.Vet_L_Max[k], 539, 1e-3) << k;
        EXPECT_NEAR(d.Vet_L_Min[k], 539, 1e-3) << k;
        ASSERT_EQ(s.size(), 4u) << k;
        EXPECT_NEAR(s[0].X, -666.5, 1e-3) << k;
        EXPECT_NEAR(s[3].X, -173.5, 1e-3) << k;
        EXPECT_NEAR(std::fabs(s[1].Y - s[0].Y), 23, 1e-3) << k;
        somma += d.Vett_Num[k] * d.Vet_L_Max[k];
        if (k % 2 == 0) {
            // The pile of storey k/2 from its base: the first U's legs up
            // from it, the second's down from 98 above.
            EXPECT_NEAR(std::min(s[0].Y, s[1].Y), 320.0 * static_cast<double>(k / 2), 1e-3) << k;
            EXPECT_NEAR(std::max(d.VetPol[k + 1][1].Y, d.VetPol[k + 1][0].Y) - std::min(s[0].Y, s[1].Y), 98, 1e-3);
        }
    }
    EXPECT_NEAR(somma, 51744, 0.05);
}

// The sheet of every wall of the walls example: the DXF check passes; the
// schedules carry one text per shape with its count and diameter; the phase
// of the dissipative walls is registered.
TEST(TavolaParetePSCA, OgniPareteDellEsempioPareti)
{
    drawings::RegistraFaseParetiDissipative();
    EXPECT_TRUE(drawings::RoutineFaseRegistrata(drawings::Fase_ParetiSismiche));
    auto& e = esempio_disegni::EsempioCalcolato("esempio_pareti.mvq");
    checkdata::ImpostaNomeFileTmp(e.Base);
    checkdata::TParete::FileApri(false);
    const int64_t n = checkdata::TParete::FileSize();
    std::vector<std::unique_ptr<checkdata::TParete>> pareti;
    for (int64_t k = 0; k < n; ++k) {
        pareti.push_back(std::make_unique<checkdata::TParete>());
        pareti.back()->FileRead(k);
    }
    checkdata::TParete::FileChiudi();
    const auto dir = std::filesystem::path(MOVRA_TEST_TMP) / "pareti_psca";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    int disegnate = 0;
    std::vector<std::filesystem::path> fogli;
    for (std::size_t k = 0; k < pareti.size(); ++k) {
        const auto& p = *pareti[k];
        SCOPED_TRACE("parete " + std::to_string(k + 1));
        checkdata::TInputPSCA in;
        checkdata::GeneraDatiPareteSismica(e.Modello, checkdata::PreferenzeVerifiche(), p, 0, nullptr, nullptr, in,
                                           false, 40);
        TGraficizzPSCA g;
        CalcolaGraficizzPSCA(in, {}, p.New_Slu.DatiVer, g);
        vantor::TDXFReaderD dxf;
        drawings::TContestoDisegno ctx;
        drawings::TDestinazioneControlloDxf dest(ctx, drawings::TControlloDxf(dxf));
        TTavolaPSCA t;
        t.In = &in;
        t.Out = &p.New_Slu.DatiVer;
        t.Indice = static_cast<int>(k);
        DisegnaParetePSCA(dest, g, t);
        int testiDistinta = 0, testiChiusi = 0, motivi = 0;
        std::set<std::string> livelli;
        for (const auto& en : dxf.Disegno().entita) {
            livelli.insert(en.layer);
            if (en.tipo == vantor::DxfTipo::Testo && en.testo.find(" \xC3\x98") != std::string::npos)
                ++testiDistinta;
            if (en.tipo == vantor::DxfTipo::Testo && en.testo.find("\xC3\xB8") != std::string::npos)
                ++testiChiusi;
            if (en.tipo == vantor::DxfTipo::Testo && en.testo == g.MotivoNonDisegnabile)
                ++motivi;
        }
        if (!g.BDatiGraf_Ok) {
            // A storey wall with openings designed by piers and lintels is
            // drawn from their records; any other is said, never an empty
            // sheet.
            if (!CalcolaGraficizzAperture(in, p.New_Slu.DatiVer).Ok) {
                EXPECT_EQ(motivi, 1);
                continue;
            }
            int maschi = 0;
            for (const auto& en : dxf.Disegno().entita)
                maschi += en.tipo == vantor::DxfTipo::Testo &&
                          en.testo == "Parete progettata per maschi e travi di collegamento";
            EXPECT_EQ(maschi, 1);
            const auto f = dir / ("parete_" + std::to_string(k + 1) + "_maschi.dxf");
            ASSERT_TRUE(dxf.WriteDXF(f.string(), false, 4, 12));
            fogli.push_back(f);
            continue;
        }
        EXPECT_EQ(testiDistinta, static_cast<int>(g.Distinta_AV.VetPol.size() + g.Distinta_AOr.VetPol.size() +
                                                  g.Distinta_AIncl.VetPol.size()));
        EXPECT_EQ(testiChiusi,
                  static_cast<int>(g.Distinta_InfBordi.VetPol.size() + g.Distinta_Stfe_AInc.VetPol.size()));
        for (const char* l : {"PAR_VERT_ESP", "PAR_ORIZ_ESP", "PAR_VERT"})
            EXPECT_TRUE(livelli.count(l)) << l;
        const auto f = dir / ("parete_" + std::to_string(k + 1) + ".dxf");
        ASSERT_TRUE(dxf.WriteDXF(f.string(), false, 4, 12));
        fogli.push_back(f);
        ++disegnate;
    }
    EXPECT_GE(disegnate, 3);
    // Every sheet through the DXF check, in one run.
    const auto esiti = controllo_dxf::ControllaTutti(fogli);
    for (std::size_t i = 0; i < fogli.size(); ++i)
        if (!esiti[i].saltato) {
            EXPECT_TRUE(esiti[i].ok) << fogli[i] << "\n" << esiti[i].log;
        }
}

} // namespace pareti_distinte

// The schedules' marks: a vertical bar group whose lengths run from 300 to
// 396 (a sloping top) carries "12 Ø14 Pos 4" beside its shape and "da 300
// a 396" along the leg its side rule picks: a bar bent at the top (its
// first leg vertical) along that first leg, right of it; a horizontal group
// whose lengths differ by less than 1 carries a single length, rounded
// (500.8 → 501).
TEST(DistinteFerriPSCA, CampoDiLunghezzeLungoIlLatoDellaSagoma)
{
    TGraficizzPSCA g;
    g.BDatiGraf_Ok = true;
    g.Distinta_AV.VetPol = {{{1000, 0}, {1000, 396}, {1030, 396}}};
    g.Distinta_AV.Vett_Fi = {14};
    g.Distinta_AV.Vett_Num = {12};
    g.Distinta_AV.Vett_id = {4};
    g.Distinta_AV.Vet_L_Min = {300};
    g.Distinta_AV.Vet_L_Max = {396};
    g.Distinta_AOr.VetPol = {{{0, -200}, {500.8f, -200}}};
    g.Distinta_AOr.Vett_Fi = {10};
    g.Distinta_AOr.Vett_Num = {20};
    g.Distinta_AOr.Vett_id = {5};
    g.Distinta_AOr.Vet_L_Min = {500};
    g.Distinta_AOr.Vet_L_Max = {500.8f};
    vantor::TDXFReaderD dxf;
    {
        drawings::TContestoDisegno ctx;
        drawings::TDestinazioneControlloDxf dest(ctx, drawings::TControlloDxf(dxf));
        DisegnaParetePSCA(dest, g, TTavolaPSCA{});
    }
    std::map<std::string, vantor::TPointD> testi;
    for (const auto& e : dxf.Disegno().entita)
        if (e.tipo == vantor::DxfTipo::Testo && !e.punti.empty())
            testi[e.testo] = e.punti[0];
    ASSERT_TRUE(testi.count("12 Ø14 Pos 4"));
    ASSERT_TRUE(testi.count("da 300 a 396"));
    EXPECT_NEAR(testi["da 300 a 396"].X, 1003, 1e-3);
    EXPECT_NEAR(testi["da 300 a 396"].Y, 198, 1e-3);
    EXPECT_TRUE(testi.count("20 Ø10 L=501 Pos 5"));
    for (const auto& [t, p] : testi)
        EXPECT_EQ(t.find("500 a"), std::string::npos) << t;
}

// A sloping top, 300 at the wall's start and 396 at its end (one storey,
// two layers, phi 14 at 20): the vertical bars of one shape form one group
// marked "da ... a ..." on the sheet, and reach the schedule each at its own
// length under the group's position, as the elevation lays them; billed at
// the longest with the whole count they overstated the steel.
// riferimenti/pareti_distinta_campo.py.
TEST(DistintaVerticaliPSCA, CampoDiLunghezzeInDistintaLunghezzaPerLunghezza)
{
    auto m = pareti_distinte::Parete(1, 300);
    m->in.DIP[0].Geo.Profilo_Sup = {{500, 396}, {0, 300}, {0, 0}, {500, 0}};
    m->in.DIP[0].Geo.BPolRettangolare = false;
    TGraficizzPSCA g;
    CalcolaGraficizzPSCA(m->in, {}, m->out, g);
    ASSERT_TRUE(g.BDatiGraf_Ok) << g.MotivoNonDisegnabile;
    // On the sheet: one shape a face, 26 bars, from 317.80 to 412.00.
    const auto& d = g.Distinta_AV;
    ASSERT_EQ(d.VetPol.size(), 2u);
    for (std::size_t k = 0; k < 2; ++k) {
        EXPECT_EQ(d.Vett_Num[k], 26);
        EXPECT_NEAR(d.Vet_L_Min[k], 317.80, 5e-3);
        EXPECT_NEAR(d.Vet_L_Max[k], 412.00, 5e-3);
    }
    // In the schedule: every row at its own length, 3.768 apart, each
    // counted once a face, all under the sheet's position.
    checks::TArrayFerro3D ferri;
    vantor::TMatPointS contorni;
    checks::FerriDaGraficizzazioneParete(GrafFerriDaGraficizzazione(g), 1, 1, ferri, contorni);
    std::vector<double> lunghezze;
    int barre = 0;
    double somma = 0;
    for (const auto& f : ferri) {
        if (f.Dia != 14)
            continue;
        double l = 0;
        for (std::size_t j = 1; j < f.Vert.size(); ++j)
            l += std::hypot(f.Vert[j].X - f.Vert[j - 1].X, f.Vert[j].Y - f.Vert[j - 1].Y,
                            f.Vert[j].Z - f.Vert[j - 1].Z);
        EXPECT_EQ(f.Id, d.Vett_id[0]);
        barre += f.Num;
        somma += f.Num * l;
        lunghezze.push_back(l);
    }
    EXPECT_EQ(barre, 52);
    ASSERT_EQ(lunghezze.size(), 52u);
    std::sort(lunghezze.begin(), lunghezze.end());
    EXPECT_NEAR(lunghezze.front(), 317.80, 5e-3);
    EXPECT_NEAR(lunghezze.back(), 412.00, 5e-3);
    EXPECT_NEAR(lunghezze[2] - lunghezze[0], 3.768, 5e-4);
    // At the longest with the whole count it was 2 x 26 x 412.00.
    EXPECT_NEAR(somma, 18974.8, 0.05);
    // The weight the schedule and the bill give those bars (258.89 kg at
    // the longest with the whole count).
    EXPECT_NEAR(checkdata::PesoFerri(14, somma / 100), 229.29, 0.01);
    EXPECT_NEAR(checkdata::PesoFerri(14, 2 * 26 * d.Vet_L_Max[0] / 100), 258.89, 0.01);
}
