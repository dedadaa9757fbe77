// Balcony bars against a hand design, the floor run behind the support, and
// a balcony of the example building drawn from its working files, read
// back and audited by ezdxf.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <memory>
#include <vector>

#include "CartellaLavoro.h"
#include "EsecuzioneEsterna.h"
#include "checkdata/drawing/UDatiBalcone.h"
#include "checkdata/drawing/UDisegnoBalconi.h"
#include "checkdata/records/USolaiVerifiche.h"
#include "platform/nubrel/EsempioEdificio.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Dxfreaderd.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor2/Tipologie.h"

using namespace checkdata;

namespace ferri_balcone {

// A level cantilever of 150 cm from the axis of a 30 x 50 beam, slab 20 cm,
// cover 3 cm; 6 Ø12 above, 3 Ø10 below.
TInputFerriBalconi Mensola()
{
    TInputFerriBalconi f;
    f.Lc = 150;
    f.bs = 30;
    f.hs = 50;
    f.Cop = 3;
    f.HSolRad = f.HSolPunta = 20 - 6;
    f.Superiori = {6, 12, 0, 0};
    f.Inferiori = {3, 10, 0, 0};
    return f;
}

struct CasoFerri {
    const char* nome;
    bool aggancio;    // bent down the support
    double lungSol;   // run into the floor behind
    double luce, luce2;
    double sup, inf;  // hand lengths (cm)
    std::size_t vertSup;
};

class FerriMano : public ::testing::TestWithParam<CasoFerri> {};

// Top bar, by hand: the back anchorage, the run at the cover from the
// support's back face (or from the floor) to the tip less the cover, and
// the hook at the tip over the slab less two covers.
//   bent down the support: (50 - 2·3) + (30/2 + 150 - 2·3) + (20 - 2·3) = 44 + 159 + 14 = 217
//   hooked in the slab:    (20 - 2·3) + 159 + 14 = 187
//   into the floor (147):  147 + 15 + (150 - 3) + 14 = 323
// Bottom bar: the whole cantilever less two covers, 165 - 6 = 159, or the
// stub lengths from the support's axis.
TEST_P(FerriMano, LunghezzeEVertici)
{
    const CasoFerri c = GetParam();
    TInputFerriBalconi f = Mensola();
    f.TipoAggancio = c.aggancio;
    f.LungSolaio = c.lungSol;
    f.Luce = c.luce;
    f.Luce2 = c.luce2;
    f.GenerazioneFerri(false, false, false, 0, 100, 200);
    EXPECT_NEAR(LunghezzaFerro(f.FerroSup), c.sup, 1e-9);
    EXPECT_NEAR(LunghezzaFerro(f.FerroInf), c.inf, 1e-9);
    EXPECT_EQ(f.FerroSup.size(), c.vertSup);
    // The tip hook ends at the bottom cover of the tip: 200 + 15 + 150 - 3
    // across, the support's bottom at 100, the slab's bottom 30 above it.
    EXPECT_NEAR(f.FerroSup.back().X, 362, 1e-9);
    EXPECT_NEAR(f.FerroSup.back().Y, 100 + 50 - 20 + 3, 1e-9);
    // The bottom bars lie at the bottom cover.
    for (const auto& p : f.FerroInf)
        EXPECT_NEAR(p.Y, 133, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Balcone, FerriMano,
                         ::testing::Values(CasoFerri{"PiegatoNellAppoggio", true, 0, 0, 0, 217, 159, 5},
                                           CasoFerri{"UncinoNellaSoletta", false, 0, 0, 0, 187, 159, 5},
                                           CasoFerri{"NelSolaio", true, 147, 0, 0, 323, 159, 4},
                                           CasoFerri{"MonconiVersoLaPunta", true, 0, 60, 0, 217, 60, 5},
                                           CasoFerri{"MonconiNelSolaio", true, 0, 0, 70, 217, 70, 5}),
                         [](const auto& i) { return std::string(i.param.nome); });

TEST(FerriBalcone, PiantaSpecchioESecondoDiametro)
{
    // In plan, turned and mirrored, the bars keep their lengths; the second
    // diameter copies only the sets that have one.
    TInputFerriBalconi f = Mensola();
    f.Superiori.Numero2 = 2, f.Superiori.Diametro2 = 16;
    f.GenerazioneFerri(false, true, true, 30, 10, 20);
    f.GenerazioneFerriSecondoDiametro();
    EXPECT_NEAR(LunghezzaFerro(f.FerroSup), 217, 1e-9);
    EXPECT_EQ(f.FerroSup2, f.FerroSup);
    EXPECT_TRUE(f.FerroInf2.empty());
    // Mirrored about the support's axis at (20, 10): the tip lies on the
    // other side, turned by 30 degrees.
    const auto& t = f.FerroSup.back();
    const double u = -(15 + 150 - 3 - 15), v = -20 + 3;
    EXPECT_NEAR(t.X, 20 + u * std::cos(M_PI / 6) - v * std::sin(M_PI / 6), 1e-9);
    EXPECT_NEAR(t.Y, 10 + u * std::sin(M_PI / 6) + v * std::cos(M_PI / 6), 1e-9);

    // A lattice slab's lower bars start at the support's back face.
    TInputFerriBalconi g = Mensola();
    g.Luce2 = 100;
    g.GenerazioneFerri(true, false, false, 0, 0, 0);
    EXPECT_NEAR(g.FerroInf.front().X, 3, 1e-9);

    // Values the window cannot accept.
    TInputFerriBalconi h = Mensola();
    h.Superiori.Numero = -1;
    EXPECT_FALSE(h.Controlla().empty());
    EXPECT_THROW(h.GenerazioneFerri(false, false, false, 0, 0, 0), vantor::EMovra);
    h = Mensola();
    h.Lc = std::nan("");
    EXPECT_FALSE(h.Controlla().empty());
    h.AssegnaValoriDefault();
    EXPECT_TRUE(h.Controlla().empty());
}

TEST(FerriBalcone, CorsaNelSolaioRetrostante)
{
    // The floor panel behind a support along x from (0, 0) to (500, 0),
    // 450 deep, seen along the normal to the support (90 degrees).
    const std::vector<std::array<double, 3>> pannello{{0, 0, 320}, {500, 0, 320}, {500, 450, 320}, {0, 450, 320}};
    double ls = 0, alzo = 0;
    ASSERT_TRUE(AgganciaSolaioBalcone(pannello, {250, 0}, 90, 150, 3, {12, 10}, ls, alzo));
    EXPECT_NEAR(ls, 147, 1e-4); // min(Lc, 450) - c
    EXPECT_NEAR(alzo, 0, 1e-9);
    // A shallow panel bounds the run; at least 40 diameters (48 cm for Ø12).
    ASSERT_TRUE(AgganciaSolaioBalcone({{0, 0, 0}, {500, 0, 0}, {500, 60, 0}, {0, 60, 0}}, {250, 0}, 90, 150, 3, {12}, ls,
                                      alzo));
    EXPECT_NEAR(ls, 57, 1e-4);
    ASSERT_TRUE(AgganciaSolaioBalcone({{0, 0, 0}, {500, 0, 0}, {500, 4, 0}, {0, 4, 0}}, {250, 0}, 90, 150, 3, {12}, ls,
                                      alzo));
    EXPECT_NEAR(ls, 48, 1e-9);
    // A floor rising 45 cm over its 450 cm depth.
    ASSERT_TRUE(AgganciaSolaioBalcone({{0, 0, 0}, {500, 0, 0}, {500, 450, 45}, {0, 450, 45}}, {250, 0}, 90, 150, 3,
                                      {12}, ls, alzo));
    EXPECT_NEAR(alzo, std::atan2(45, 450) * 180 / M_PI, 1e-3);
    // A line that misses the panel.
    EXPECT_FALSE(AgganciaSolaioBalcone(pannello, {2000, 0}, 90, 150, 3, {12}, ls, alzo));
}

// ---------------------------------------------------------------------------

const char* Audit = R"(import sys, ezdxf
doc = ezdxf.readfile(sys.argv[1])
a = doc.audit()
print("errori", len(a.errors))
msp = doc.modelspace()
for e in msp.query("TEXT"): print("t", e.dxf.text, e.dxf.layer, e.dxf.style)
for e in msp.query("INSERT"):
    print("i", e.dxf.name)
    if e.has_xdata("MOVRA"): print("x", e.dxf.name, [v for c, v in e.get_xdata("MOVRA")], "%.4g" % e.dxf.xscale)
for e in msp.query("LWPOLYLINE POLYLINE"):
    if e.dxf.layer == "QUOTE_FERRI": print("f", len(list(e.vertices() if e.dxftype() == "LWPOLYLINE" else e.points())))
for b in doc.blocks:
    if b.name.startswith("BalT"): print("b", b.name, len(b))
)";

class DisegnoBalconeEsempio : public CartellaLavoro {
protected:
    std::unique_ptr<nubrel::TInputMovra> m = std::make_unique<nubrel::TInputMovra>();
    int trave = 0;
    double bs = 0, hs = 0;

    void SetUp() override
    {
        CartellaLavoro::SetUp();
        nubrel::CreaEdificioEsempio(*m);
        for (int n = 1; n <= m->GestioneAste.numElementi(1) && trave == 0; ++n) {
            const auto a = m->GestioneAste.getAsta1(1, n);
            if (a.TipoAsta == nubrel::TTipoAsta::Trave && a.Filo1 == 1 && a.Filo2 == 2) {
                trave = n;
                vantor2::TSezione s;
                m->EditorTipologie.getTipologia(a.Sezione, s);
                bs = s.D[1], hs = s.D[2];
            }
        }
        ASSERT_GT(trave, 0);
        // Balcony 1 failed its checks; balcony 2, on the beam 1-2 of storey
        // 1, cantilevers 150 cm out of the building.
        std::vector<TBalcone> b(3);
        for (auto& r : b) {
            r.AppTrave = true;
            r.Piano = 1;
            r.NumApp = trave;
            r.lato = nubrel::TLatoSbalzo::Destro;
            r.PuntoBaseIx = 0, r.PuntoBaseIy = 0, r.PuntoBaseFx = 500, r.PuntoBaseFy = 0;
            r.appoggio.Z = 320;
            r.sbalzo.Luce = 150;
            r.NumMaterSolaio = 1;
            r.NumSchema = 4;
            r.NumAppIndVer = 7;
            r.TipoSolaio = 0;
            TDatiVerBalcone v;
            v.Cop_Da_Dan = 3, v.f1 = 12, v.num_FerriLongSup = 6, v.num_MonconeDx = 3, v.lung_MonconeDx = 60;
            v.num_ArmTras = 5, v.fi_ArmTras = 8;
            TDatiVerSolaio e;
            v.Scrivi(e);
            r.Set_Risultati_Stc(e);
        }
        b[0].EsitoVerifica = EV_KO;
        b[1].EsitoVerifica = EV_OK;
        // Balcony 3: a dry slab, drawn by the floor module.
        b[2].EsitoVerifica = EV_OK;
        b[2].TipoSolaio = 5;
        b[2].NumSchema = 12;
        ScriviFileRecord(NomeFileLavoro(".Balconi"), b);
    }

    std::string Leggi(vantor::TDXFReaderD& d, const std::string& nome, int versioneCad = 2000)
    {
        const auto f = dir_ / nome;
        EXPECT_TRUE(d.WriteDXF(f.string(), false, 4, versioneCad)) << d.UltimoErrore();
        const auto script = dir_ / "audit.py";
        std::ofstream(script) << Audit;
        return EseguiComando(PythonCon("ezdxf") + " " + script.string() + " " + f.string());
    }
};

TEST_F(DisegnoBalconeEsempio, FerriNelSolaioControProgettoAMano)
{
    vantor::TDXFReaderD d;
    d.NewDrawing();
    TOpzioniDisegnaBalconi o;
    double x = 0, y = 0, w = -1, h = -1;
    // The failed one is skipped and both outputs stay 0.
    EXPECT_FALSE(DisegnaBalconi(d, *m, o, 1, x, y, w, h));
    EXPECT_EQ(w, 0);
    EXPECT_EQ(h, 0);
    EXPECT_EQ(d.Count(), 0);
    ASSERT_TRUE(DisegnaBalconi(d, *m, o, 2, x, y, w, h));
    // The floor panel behind is 450 deep: the top bars run min(150, 450) - 3
    // = 147 into it. Frame: bs + Lc + 147 + 2·20 wide.
    EXPECT_DOUBLE_EQ(w, bs + 150 + 147 + 40);
    // Top bar by hand: 147 + bs/2 + (150 - 3) + (24 - 2·3), the floor type
    // 24 cm deep; bottom stubs 60 from the support's axis.
    const double sup = 147 + bs / 2 + 147 + 18;
    char atteso[64];
    std::snprintf(atteso, sizeof atteso, "t 6\xC3\x98" "12 L=%.0f BALCONI_FERRI STANDARD2\n", sup);
    if (PythonCon("ezdxf").empty()) {
        GTEST_SKIP() << "ezdxf non disponibile";
    }
    const std::string out = Leggi(d, "balcone.dxf");
    EXPECT_NE(out.find("errori 0\n"), std::string::npos) << out;
    EXPECT_NE(out.find(atteso), std::string::npos) << out;
    EXPECT_NE(out.find("t 3\xC3\x98" "12 L=60 BALCONI_FERRI STANDARD2\n"), std::string::npos) << out;
    EXPECT_NE(out.find("t Schema Bal4 TITOLI"), std::string::npos);
    EXPECT_NE(out.find("t T7 TESTI"), std::string::npos);
    EXPECT_NE(out.find("t Q=320 TESTI"), std::string::npos);
    // The top bar runs straight from the floor: four vertices.
    EXPECT_NE(out.find("f 4\n"), std::string::npos) << out;
}

// A cast slab (kind 0) stands on temporary props while it sets: the scheme
// marks them at the spacing its floor type gives. Reference:
// riferimenti/puntelli_balcone.py.
TEST_F(DisegnoBalconeEsempio, PuntelliDelSolaioGettato)
{
    ASSERT_DOUBLE_EQ(bs, 30);
    auto conta = [&](double passo, std::vector<double>& xs, int& note) {
        m->ModificaDatiGenerali(
            [&](nubrel::TStrutturaDatiGenerali& g) { g.TipiSolaio[0].Disegno.PassoPuntelli = float(passo); }, {},
            false);
        vantor::TDXFReaderD d;
        d.NewDrawing();
        TOpzioniDisegnaBalconi o;
        double x = 0, y = 0, w = 0, h = 0;
        ASSERT_TRUE(DisegnaBalconi(d, *m, o, 2, x, y, w, h));
        xs.clear(), note = 0;
        const std::string tabella = NomeLivelloDisegno(GDL_LIV_TABELLA);
        for (const auto& e : d.Disegno().entita) {
            if (e.tipo == vantor::DxfTipo::Testo && e.testo.rfind("App. 1/", 0) == 0) {
                ++note;
                EXPECT_EQ(e.testo, "App. 1/50 cm");
            }
            // A prop: its upright, 10 high, on the table layer.
            if (e.tipo == vantor::DxfTipo::Linea && e.layer == tabella && e.punti.size() == 2 &&
                std::abs(e.punti[0].X - e.punti[1].X) < 1e-4 &&
                std::abs(std::abs(e.punti[1].Y - e.punti[0].Y) - 10) < 1e-4)
                xs.push_back(e.punti[0].X);
        }
        std::sort(xs.begin(), xs.end());
        if (passo > 0 && !PythonCon("ezdxf").empty()) {
            const std::string out = Leggi(d, "puntelli.dxf");
            EXPECT_NE(out.find("errori 0\n"), std::string::npos) << out;
            EXPECT_NE(out.find("t App. 1/50 cm BALCONI_FERRI"), std::string::npos) << out;
        }
    };
    std::vector<double> xs;
    int note = 0;
    conta(50, xs, note);
    EXPECT_EQ(note, 1);
    ASSERT_EQ(xs.size(), 5u);
    for (std::size_t i = 1; i < xs.size(); ++i)
        EXPECT_NEAR(xs[i] - xs[i - 1], 33.75, 1e-3) << i;
    EXPECT_NEAR(xs.back() - xs.front(), 135.0, 1e-3);
    // No spacing given: no props marked.
    conta(0, xs, note);
    EXPECT_EQ(note, 0);
    EXPECT_TRUE(xs.empty());
}

TEST_F(DisegnoBalconeEsempio, BlocchiSoloFerriEFinestra)
{
    vantor::TDXFReaderD d;
    d.NewDrawing();
    TOpzioniDisegnaBalconi o;
    o.Genera_Balconi_Blocco = true;
    o.LineaBase = true;
    double x = 0, y = 0, w, h;
    ASSERT_TRUE(DisegnaBalconi(d, *m, o, 2, x, y, w, h));
    x = w + 10;
    ASSERT_TRUE(DisegnaBalconi(d, *m, o, 2, x, y, w, h));
    EXPECT_NE(d.GetItemS("BalT" + std::to_string(trave) + "P1_1"), nullptr);

    // Manual bars: the window's defaults, edited by the user; cancelled, nothing.
    struct Finestra : IFinestraFerriBalconi {
        bool ok = true;
        int volte = 0;
        bool Mostra(TInputFerriBalconi& f) override
        {
            ++volte;
            f.Superiori.Numero = 9;
            return ok;
        }
    } fin;
    TOpzioniDisegnaBalconi om;
    om.FerriManuali = true;
    vantor::TDXFReaderD e;
    e.NewDrawing();
    fin.ok = false;
    EXPECT_FALSE(DisegnaBalconi(e, *m, om, 2, x, y, w, h, &fin));
    EXPECT_EQ(e.Count(), 0);
    fin.ok = true;
    EXPECT_TRUE(DisegnaBalconi(e, *m, om, 2, x, y, w, h, &fin));
    EXPECT_EQ(fin.volte, 2);

    // Bars alone, in plan at the support's middle.
    vantor::TDXFReaderD p;
    p.NewDrawing();
    TOpzioniDisegnaBalconi os;
    os.Bal_Soloferri = true;
    ASSERT_TRUE(DisegnaBalconi(p, *m, os, 2, x, y, w, h));

    // A number outside the file.
    EXPECT_THROW(DisegnaBalconi(p, *m, o, 4, x, y, w, h), vantor::EFileDanneggiato);
    EXPECT_THROW(DisegnaBalconi(p, *m, o, 0, x, y, w, h), vantor::EFileDanneggiato);

    // The floor module's drawing of a dry slab, framed, in a block scaled
    // by 0.1; without the module nothing is drawn.
    struct Modulo : IDisegnoSolaioBalcone {
        bool DisegnaSolaio(const TBalcone& b, vantor::TDXFReaderD& d, const std::string& blocco, double x0, double y0,
                           double& larghezza, double& altezza) override
        {
            EXPECT_EQ(b.NumSchema, 12);
            d.AddLinea(float(x0), float(y0), float(x0 + 1600), float(y0 - 300), "TRAVI");
            larghezza = 1600;
            altezza = -300;
            return true;
        }
    } mod;
    double xm = 700, ym = 0;
    EXPECT_FALSE(DisegnaBalconi(d, *m, o, 3, xm, ym, w, h));
    ASSERT_TRUE(DisegnaBalconi(d, *m, o, 3, xm, ym, w, h, nullptr, &mod));
    EXPECT_DOUBLE_EQ(w, (1600 + 400) / 10.0);
    EXPECT_DOUBLE_EQ(h, (300 + 600) / 10.0);
    if (PythonCon("ezdxf").empty()) {
        GTEST_SKIP() << "ezdxf non disponibile";
    }
    const std::string out = Leggi(d, "blocchi.dxf");
    EXPECT_NE(out.find("errori 0\n"), std::string::npos) << out;
    EXPECT_NE(out.find("i BalT" + std::to_string(trave) + "P1\n"), std::string::npos) << out;
    EXPECT_NE(out.find("i BalT" + std::to_string(trave) + "P1_1\n"), std::string::npos) << out;
    EXPECT_NE(out.find("t Bal4 TRAVETTI"), std::string::npos) << out;
    // Both kinds of block carry the balcony's angle and number: the base
    // line runs along +x, so the angle is 360.
    EXPECT_NE(out.find("x BalT" + std::to_string(trave) + "P1 ['AngoloSolaio', 360.0, 'NumeroBalcone', 4] 1"),
              std::string::npos) << out;
    EXPECT_NE(out.find("x Bal_Pdl_T" + std::to_string(trave) + "P1 ['AngoloSolaio', 360.0, 'NumeroBalcone', 12] 0.1"),
              std::string::npos) << out;
    // The same in the R12 format.
    const std::string r12 = Leggi(d, "blocchi12.dxf", 12);
    EXPECT_NE(r12.find("errori 0\n"), std::string::npos) << r12;
    EXPECT_NE(r12.find("x Bal_Pdl_T" + std::to_string(trave) + "P1 ['AngoloSolaio', 360.0, 'NumeroBalcone', 12] 0.1"),
              std::string::npos) << r12;
    const std::string om2 = Leggi(e, "manuali.dxf");
    EXPECT_NE(om2.find("errori 0\n"), std::string::npos) << om2;
    EXPECT_NE(om2.find("t 9\xC3\x98"), std::string::npos) << om2;
    EXPECT_EQ(om2.find("Arm.Trasv."), std::string::npos);
    const std::string op = Leggi(p, "pianta.dxf");
    EXPECT_NE(op.find("errori 0\n"), std::string::npos) << op;
    EXPECT_EQ(op.find("Schema Bal"), std::string::npos);
    EXPECT_NE(op.find("t 6\xC3\x98" "12"), std::string::npos) << op;
}

TEST(LivelliBalconi, NomiDellaTabella)
{
    // The drawing-layer table's names: GDL_liv_Trv is "TRAVETTI" (65),
    // GDL_LIV_FERRIQ "QUOTE_FERRI" (10); 0 is the layer "0", 98 is outside.
    EXPECT_EQ(NomeLivelloDisegno(GDL_liv_Trv), "TRAVETTI");
    EXPECT_EQ(NomeLivelloDisegno(GDL_LIV_FERRIQ), "QUOTE_FERRI");
    EXPECT_EQ(NomeLivelloDisegno(0), "0");
    EXPECT_THROW(NomeLivelloDisegno(98), vantor::ERangeError);
    EXPECT_TRUE(TFEditSolai_Dati::ModuloSolai(5));
    EXPECT_FALSE(TFEditSolai_Dati::ModuloSolai(0));
}

} // namespace ferri_balcone
