// The drawing written by the first back-end, read back by ezdxf (with its
// audit) and by our own reader.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "support/esegui_comando.h"
#include "platform/vantor/DxfLettura.h"
#include "platform/vantor/DxfScrittura.h"
#include "platform/vantor/Dxfreaderd.h"
#include "platform/vantor/Grafica.h"
#include "support/ControlloDxf.h"

using namespace vantor;

namespace {

std::filesystem::path CartellaScrittura()
{
    auto p = std::filesystem::path(MOVRA_TEST_TMP) / "dxf";
    std::filesystem::create_directories(p);
    return p;
}

// The Python that has ezdxf, looked for once a run and without importing
// it (an import is half a second of CPU).
std::string Python()
{
    static const std::string trovato = [] {
        for (const char* p : {"/usr/bin/python3", "python3"}) {
            std::string c = std::string(p) +
                            " -c 'import importlib.util as u, sys; sys.exit(0 if u.find_spec(\"ezdxf\") else 1)' 2>/dev/null";
            if (std::system(c.c_str()) == 0) return std::string(p);
        }
        return std::string();
    }();
    return trovato;
}

// One drawing with every entity kind the drawings write.
void DisegnoCompleto(TDXFReaderD& d)
{
    d.NewDrawing();
    d.AddLayer("CONTORNI", 170, "", 0.5f);
    d.AddLayer("ASSI", 201, "", 0.18f);
    d.AddLayer("QUOTE", 233, "", 0.25f);
    d.AddLayer("CONTORNI", 1, "", 1.0f); // a second declaration changes nothing
    d.AddLinea(0, 0, 100, 0, "CONTORNI");
    d.AddLineaT(0, 50, 100, 50, "ASSI", 0.0f, -1.0f, 25);
    d.AddLineaP(0, 60, 100, 60, "CONTORNI", 0.0f, -3.0f, 25);
    d.AddBox(0, 0, 100, 40, "CONTORNI");
    d.AddCerchio(50, 20, 5, "CONTORNI");
    d.AddArco(50, 20, 10, 0, 90, "CONTORNI");
    d.AddPunto(1, 2, "CONTORNI");
    std::array<TPointS, 4> q{{{10, 10}, {30, 10}, {30, 30}, {10, 30}}};
    d.AddPoly(4, q, 1, "CONTORNI", 2, 0.0f, -3.0f, -1, 100.0);
    std::array<TPointS, 3> r{{{40, 0}, {60, 5}, {80, 0}}};
    d.AddPolyW(3, r, 0, "CONTORNI", 0.4f, 6.0f);
    d.AddPoly(4, q, 1, "CONTORNI", 1);
    d.AddTesto(10, 70, "Trave 1 è ø²", "CC", 5, 5, 360, "QUOTE");
    d.AddTesto(10, 80, "Verticale", "LD", 5, 0, 450, "QUOTE");
    d.AddEntQuota(0, 0, 0, 100, 0, 50, 0, 10, 5, 5.0f, 10.0f, 0, 0, 0, "QUOTE", "");
    d.AddEntQuota(0, 0, 0, 0, 40, 0, 20, -10, 5, 5.0f, 10.0f, 0, 0, 0, "QUOTE", "L=40");
    d.CreaBlocco("STC1P1", 0, 0, "CONTORNI");
    int l = d.AddLinea(200, 0, 210, 10, "CONTORNI");
    d.AddEntBlocco("STC1P1", l);
    d.AddBlocco("STC1P1", 5, 5, 1, 1, 30);
    d.SetLimits(-10, -10, 300, 200);
}

} // namespace

TEST(DxfScrittura, EzdxfLeggeOgniEntitaSenzaErroriDiAudit)
{
    auto py = Python();
    if (py.empty()) { GTEST_SKIP() << "ezdxf non disponibile"; }
    TDXFReaderD d;
    DisegnoCompleto(d);
    auto file = CartellaScrittura() / "completo.dxf";
    ASSERT_TRUE(d.WriteDXF(file.string(), false, 4, 2000)) << d.UltimoErrore();
    const std::string script = R"PY(
import sys, ezdxf
doc = ezdxf.readfile(sys.argv[1])
a = doc.audit()
print("errori", len(a.errors))
for e in a.errors: print("E", e.message)
msp = doc.modelspace()
from collections import Counter
c = Counter(e.dxftype() for e in msp)
for k in sorted(c): print("n", k, c[k])
for e in msp.query("TEXT"): print("t", e.dxf.text, "%g" % e.dxf.rotation, e.dxf.halign, e.dxf.valign, e.dxf.layer)
for e in msp.query("DIMENSION"):
    b = doc.blocks.get(e.dxf.geometry)
    print("d", round(e.dxf.actual_measurement, 3), e.dxf.text, e.dxf.geometry, len([x for x in b if x.dxftype()=="INSERT"]), len([x for x in b if x.dxftype()=="TEXT"]))
for e in msp.query("LWPOLYLINE"):
    w = e.get_points("xyseb")[0]
    print("p", len(e), int(e.closed), "%g" % w[2], "%g" % w[3])
for l in doc.layers: print("l", l.dxf.name, l.dxf.color, l.dxf.lineweight)
for e in msp.query("LINE"): print("ln", e.dxf.linetype if e.dxf.hasattr("linetype") else "-", e.dxf.ltscale if e.dxf.hasattr("ltscale") else 1)
for e in msp.query("HATCH"): print("h", e.dxf.pattern_name)
for e in msp.query("INSERT"): print("i", e.dxf.name, round(e.dxf.rotation,3))
print("lim", doc.header["$LIMMAX"][0], doc.header["$LIMMAX"][1])
)PY";
    auto spath = CartellaScrittura() / "leggi.py";
    std::ofstream(spath) << script;
    std::string out = EseguiComando(py + " " + spath.string() + " " + file.string() + " 2>&1");
    EXPECT_NE(out.find("errori 0"), std::string::npos) << out;
    for (const char* atteso :
         {"n ARC 1", "n CIRCLE 1", "n DIMENSION 2", "n HATCH 2", "n INSERT 1", "n LINE 3", "n LWPOLYLINE 4",
          "n POINT 1", "n TEXT 2", "t Trave 1 è ø² 0 1 2 QUOTE", "t Verticale 270 0 1 QUOTE",
          "d 100.0 100 *D1 2 1", "d 40.0 L=40 *D2 2 1", "p 3 0 0.4 6", "l CONTORNI 170 50", "l ASSI 201 18",
          "ln DASH 25.0", "ln HIDDEN 25.0", "h ANSI31", "h SOLID", "i STC1P1 30.0", "lim 300.0 200.0"})
        EXPECT_NE(out.find(atteso), std::string::npos) << atteso << "\n" << out;
}

TEST(DxfScrittura, IlLettoreRestituisceCioCheIlWriterHaScritto)
{
    TDXFReaderD d;
    DisegnoCompleto(d);
    auto file = CartellaScrittura() / "andata.dxf";
    ASSERT_TRUE(d.WriteDXF(file.string()));
    TDXFReaderD letto;
    ASSERT_TRUE(letto.ReadDXF(file.string())) << letto.UltimoErrore();
    const auto& a = d.Disegno();
    const auto& b = letto.Disegno();
    ASSERT_EQ(a.entita.size(), b.entita.size());
    for (std::size_t i = 0; i < a.entita.size(); ++i) {
        const auto& x = a.entita[i];
        const auto& y = b.entita[i];
        SCOPED_TRACE(i);
        EXPECT_EQ(x.tipo, y.tipo);
        EXPECT_EQ(x.layer, y.layer);
        EXPECT_EQ(x.testo, y.testo);
        EXPECT_EQ(x.tipoLinea, y.tipoLinea);
        ASSERT_EQ(x.punti.size(), y.punti.size());
        for (std::size_t k = 0; k < x.punti.size(); ++k) {
            if (x.tipo == DxfTipo::Quota && k == 1)
                continue; // the figure's middle, below
            EXPECT_NEAR(x.punti[k].X, y.punti[k].X, 1e-6);
            EXPECT_NEAR(x.punti[k].Y, y.punti[k].Y, 1e-6);
        }
        EXPECT_NEAR(x.rotazione, y.rotazione, 1e-9);
        EXPECT_NEAR(x.larghezzaIniziale, y.larghezzaIniziale, 1e-9);
        EXPECT_NEAR(x.larghezzaFinale, y.larghezzaFinale, 1e-9);
        EXPECT_EQ(x.chiusa, y.chiusa);
        EXPECT_EQ(x.motivo, y.motivo);
        EXPECT_NEAR(x.misura, y.misura, 1e-9);
    }
    // A dimension's text point (group 11) is the middle of its figure, as
    // a program that lays the figure again reads it: the block sets the
    // figure's foot a quarter of its height (5) over the dimension line's
    // middle, so its middle is 1.25 + 2.5 off the line. The line 0-100 at
    // 10 over it: (50, 13.75); the vertical 0-40 10 to its right, its
    // figure turned 90 degrees towards the left: (10 - 3.75, 20). (Before,
    // the foot was written, and LibreCAD drew every figure across its line.)
    std::vector<TPointD> medi;
    for (const auto& e : b.entita)
        if (e.tipo == DxfTipo::Quota) medi.push_back(e.punti.at(1));
    ASSERT_EQ(medi.size(), 2u);
    EXPECT_NEAR(medi[0].X, 50, 1e-6);
    EXPECT_NEAR(medi[0].Y, 13.75, 1e-6);
    EXPECT_NEAR(medi[1].X, 6.25, 1e-6);
    EXPECT_NEAR(medi[1].Y, 20, 1e-6);
    ASSERT_NE(b.TrovaBlocco("STC1P1"), nullptr);
    EXPECT_EQ(b.TrovaBlocco("STC1P1")->entita.size(), 1u);
    EXPECT_EQ(b.TrovaBlocco("*D1"), nullptr); // dimension pictures are rebuilt on writing
    ASSERT_NE(b.TrovaLayer("ASSI"), nullptr);
    EXPECT_EQ(b.TrovaLayer("ASSI")->spessore, 18);
    EXPECT_DOUBLE_EQ(b.limiteMax.X, 300);
    EXPECT_DOUBLE_EQ(b.limiteMax.Y, 200);
    // Written again, the file is the same.
    auto file2 = CartellaScrittura() / "ritorno.dxf";
    ASSERT_TRUE(letto.WriteDXF(file2.string()));
    std::ifstream f1(file), f2(file2);
    std::stringstream s1, s2;
    s1 << f1.rdbuf();
    s2 << f2.rdbuf();
    EXPECT_TRUE(s1.str() == s2.str());
}

// Every coordinate written as printf's "%.10g" writes it (".0" added to a
// whole number): exponents, negative zero, the largest and smallest floats.
TEST(DxfScrittura, NumeriComeIlFormatoDiPrintf)
{
    const float valori[] = {0.0f, -0.0f, 1.0f, -2.5f, 0.1f, 1.0f / 3.0f, 1e-5f, 1.25e-7f, 123456.789f,
                            9999999.0f, 1e10f, 12345678901.0f, 3.4e38f, 1.2e-38f, -7.0e-45f};
    TDXFReaderD d;
    for (float v : valori)
        d.AddLinea(v, v, 0, 0, "0");
    const std::string testo = ScriviDxf(d.Disegno());
    for (float v : valori) {
        char atteso[64];
        std::snprintf(atteso, sizeof atteso, "%.10g", static_cast<double>(v));
        std::string n = atteso;
        if (n.find_first_of(".eE") == std::string::npos)
            n += ".0";
        EXPECT_NE(testo.find("\n10\n" + n + "\n20\n" + n + "\n"), std::string::npos) << n;
    }
}

TEST(DxfScrittura, AngoliOrariDeiTesti)
{
    struct Caso {
        double orario, antiorario;
    } casi[] = {{360, 0}, {450, 270}, {270, 90}, {0, 0}, {315, 45}, {-90, 90}};
    for (auto c : casi) EXPECT_DOUBLE_EQ(RotazioneDaOraria(c.orario), c.antiorario) << c.orario;
}

TEST(DxfScrittura, CodiciDiAllineamento)
{
    struct Caso {
        const char* codice;
        int h, v;
    } casi[] = {{"LD", 0, 1}, {"CC", 1, 2}, {"RU", 2, 3}, {"C", 1, 2}, {"DC", 1, 1}, {"LC", 0, 2}, {"MC", 4, 0}, {"", 0, 0}};
    for (auto c : casi) {
        int h = -1, v = -1;
        AllineamentoDaCodice(c.codice, h, v);
        EXPECT_EQ(h, c.h) << c.codice;
        EXPECT_EQ(v, c.v) << c.codice;
    }
    EXPECT_EQ(CodiceDaAllineamento(1, 1), "CD");
    EXPECT_EQ(CodiceDaAllineamento(4, 0), "MC");
    EXPECT_EQ(CodiceDaAllineamento(0, 3), "LU");
}

// A picture of a drawing starts each text where its justification puts its
// baseline: "ABCD" 10 high is 32 wide (0.8 of the height a character);
// a line from (0, 0) to (100, 100) fitted into 208 x 208 pixels with the
// 4-pixel margin maps X to 4 + 2 X and Y to 204 - 2 Y. At (50, 50): left
// on the baseline (50, 50) -> (104, 104); centred, hanging from its top
// (34, 40) -> (72, 124); right, middle (18, 45) -> (40, 114).
TEST(DxfScrittura, FiguraConTestiGiustificati)
{
    class Registro : public IRasterizzatore {
    public:
        std::vector<TPointD> testi;
        void Inizia(int, int, TColor) override {}
        void Penna(TColor, double) override {}
        void Linea(double, double, double, double) override {}
        void Polilinea(const std::vector<TPointD>&, bool) override {}
        void Riempi(const std::vector<TPointD>&, TColor) override {}
        void Arco(double, double, double, double, double) override {}
        void Testo(double x, double y, const std::string&, double, double, TColor) override { testi.push_back({x, y}); }
        TBitmap Termina() override { return TBitmap(1, 1); }
    } r;
    TDXFReaderD d;
    d.AddLinea(0, 0, 100, 100, "0");
    for (const char* a : {"LD", "CU", "RC"}) d.AddTesto(50, 50, "ABCD", a, 10, 0, 0, "0");
    RasterizzaDisegno(d.Disegno(), r, 208, 208);
    ASSERT_EQ(r.testi.size(), 3u);
    const double attesi[][2] = {{104, 104}, {72, 124}, {40, 114}};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_NEAR(r.testi[i].X, attesi[i][0], 1e-6) << i;
        EXPECT_NEAR(r.testi[i].Y, attesi[i][1], 1e-6) << i;
    }
}

TEST(DxfScrittura, EntitaNumerateDaUnoEBlocchiControllati)
{
    TDXFReaderD d;
    EXPECT_EQ(d.AddLinea(0, 0, 1, 1, "A"), 1);
    EXPECT_EQ(d.AddCerchio(5, 5, 1, "A"), 2);
    EXPECT_EQ(d.GetEntity(5, 6, 0.1), 2);
    EXPECT_EQ(d.GetEntity(50, 60, 0.1), 0);
    EXPECT_EQ(d.GetEntity(0.5, 0.5, 0.1, "(B)"), 0);
    EXPECT_THROW(d.Entity(3), ERangeError);
    EXPECT_THROW(d.AddEntBlocco("NESSUNO", 1), EMovra);
    EXPECT_THROW(d.AddBlocco("NESSUNO"), EMovra);
    std::array<TPointS, 2> p{};
    EXPECT_THROW(d.AddPoly(5, p, 0, "A"), ERangeError);
    double x0, y0, x1, y1;
    ASSERT_TRUE(d.FindLimits(x0, y0, x1, y1));
    EXPECT_DOUBLE_EQ(x0, 0);
    EXPECT_DOUBLE_EQ(y1, 6);
    EXPECT_FALSE(d.WriteDXF((CartellaScrittura() / "manca" / "x.dxf").string()));
    EXPECT_FALSE(d.UltimoErrore().empty());
}

TEST(DxfScrittura, BlocchiQuoteDiTestataEAvanzamento)
{
    TDXFReaderD d;
    d.CreaBlocco("BAL1", 0, 0, "0");
    d.AddBlock("STC2P1", 0, 0, "0");
    DxfEntita l;
    l.punti = {{0, 0}, {1, 0}};
    d.AddBlockEntity("BAL1", l);
    d.AddBlocco("BAL1", 10, 10);
    d.AddBlocco("STC2P1", 20, 20);
    d.AddLinea(0, 0, 5, 5, "A");
    EXPECT_EQ(d.CountBlocchi(), 2);
    EXPECT_EQ(d.GetItem(1).nome, "BAL1");
    EXPECT_THROW(d.GetItem(3), ERangeError);
    EXPECT_EQ(d.GetItemS("nessuno"), nullptr);
    d.RemoveBlocco("BAL1");
    EXPECT_EQ(d.CountBlocchi(), 1);
    EXPECT_EQ(d.Count(), 2); // its insert went with it
    EXPECT_EQ(d.GetEntityBox(-1, -1, 6, 6), (std::vector<int>{2}));

    TDXFReaderD::TImpostazioniQuote q;
    q.freccia = 4;
    q.altezzaTesto = 3;
    q.sopprimiEstensione2 = true;
    d.FillHeaderDim(q);
    int indiceQuota = d.AddEntQuota(0, 0, 0, 10, 0, 5, 0, 2, 0, 0, 0, 0, 0, 0, "Q", "");
    EXPECT_DOUBLE_EQ(d.Entity(indiceQuota).freccia, 4);
    EXPECT_DOUBLE_EQ(d.Entity(indiceQuota).altezza, 3);
    int totale = 0, fatti = 0;
    d.OnScriviAvanzamento = [&](int t, int f) { totale = t, fatti = f; };
    auto file = CartellaScrittura() / "testata.dxf";
    ASSERT_TRUE(d.WriteDXF(file.string()));
    EXPECT_EQ(totale, 3);
    EXPECT_EQ(fatti, 3);
    long long letti = 0;
    TDXFReaderD r;
    r.OnLeggiAvanzamento = [&](long long t, long long f) { letti = f; EXPECT_LE(f, t); };
    ASSERT_TRUE(r.ReadDXF(file.string()));
    EXPECT_EQ(letti, static_cast<long long>(std::filesystem::file_size(file)));
    auto h = r.HeaderDim();
    EXPECT_DOUBLE_EQ(h.freccia, 4);
    EXPECT_DOUBLE_EQ(h.altezzaTesto, 3);
    EXPECT_FALSE(h.sopprimiEstensione1);
    EXPECT_TRUE(h.sopprimiEstensione2);
}

TEST(DxfScrittura, CollezioneDeiLayer)
{
    TDXFReaderD d;
    d.AddLayer("TRAVI", 5, "", 0.35f);
    auto layers = d.Layers();
    ASSERT_EQ(layers.Count(), 2); // "0" and TRAVI
    int i = layers.IndiceDi("travi");
    ASSERT_EQ(i, 2);
    auto l = layers.GetItem(i);
    EXPECT_EQ(l.Nome(), "TRAVI");
    EXPECT_EQ(l.getColor(), 5);
    EXPECT_EQ(l.GetLineWeight(), 35);
    l.setColor(170);
    l.SetLineWeight(50);
    l.setColor(-1); // outside 1..255: the default colour
    EXPECT_EQ(d.Disegno().TrovaLayer("TRAVI")->colore, 7);
    EXPECT_EQ(d.Disegno().TrovaLayer("TRAVI")->spessore, 50);
    EXPECT_THROW(layers.GetItem(0), ERangeError);
    EXPECT_THROW(layers.GetItem(3), ERangeError);
    EXPECT_EQ(layers.IndiceDi("NESSUNO"), 0);
}

TEST(DxfScrittura, FormatoR12PerLeVersioniVecchie)
{
    TDXFReaderD d;
    DisegnoCompleto(d);
    auto file = CartellaScrittura() / "r12.dxf";
    ASSERT_TRUE(d.WriteDXF(file.string(), false, 4, 12)) << d.UltimoErrore();
    auto letto = CaricaDxf(file);
    int polilinee = 0, solidi = 0, linee = 0, quote = 0, testi = 0;
    for (const auto& e : letto.entita) {
        polilinee += e.tipo == DxfTipo::Polilinea;
        solidi += e.tipo == DxfTipo::Altro && e.nomeTipo == "SOLID";
        linee += e.tipo == DxfTipo::Linea;
        quote += e.tipo == DxfTipo::Quota;
        testi += e.tipo == DxfTipo::Testo;
    }
    EXPECT_EQ(polilinee, 4);
    EXPECT_EQ(solidi, 2); // the solid square as two triangles
    EXPECT_GT(linee, 3);  // the patterned hatch drawn out as lines
    EXPECT_EQ(quote, 2);
    EXPECT_EQ(testi, 2);
    for (const auto& e : letto.entita)
        if (e.tipo == DxfTipo::Polilinea && e.punti.size() == 3) {
            EXPECT_NEAR(e.larghezzaIniziale, 0.4, 1e-6);
            EXPECT_NEAR(e.larghezzaFinale, 6.0, 1e-6);
        }
    auto py = Python();
    if (py.empty()) return;
    std::string out = EseguiComando(py + " -c 'import sys,ezdxf; d=ezdxf.readfile(sys.argv[1]); a=d.audit(); "
                                  "print(d.dxfversion, len(a.errors), len(d.modelspace().query(\"POLYLINE\")))' " +
                             file.string() + " 2>&1");
    EXPECT_EQ(out, "AC1009 0 4\n");
}

TEST(DxfScrittura, TratteggiEsplosi)
{
    DxfEntita h;
    h.tipo = DxfTipo::Tratteggio;
    h.layer = "H";
    // An L-shaped outline, not convex: four triangles, all inside it.
    h.punti = {{0, 0}, {20, 0}, {20, 10}, {10, 10}, {10, 20}, {0, 20}};
    h.motivo = "SOLID";
    auto t = EsplodiTratteggio(h);
    ASSERT_EQ(t.size(), 4u);
    double area = 0;
    for (const auto& s : t) {
        const auto& p = s.punti;
        area += std::abs((p[1].X - p[0].X) * (p[2].Y - p[0].Y) - (p[1].Y - p[0].Y) * (p[2].X - p[0].X)) / 2;
        EXPECT_EQ(s.layer, "H");
    }
    EXPECT_NEAR(area, 300, 1e-9);
    h.motivo = "ANSI31";
    h.scalaMotivo = 1;
    auto l = EsplodiTratteggio(h);
    ASSERT_FALSE(l.empty());
    for (const auto& s : l)
        for (auto p : s.punti) {
            EXPECT_GE(p.X, -1e-9);
            EXPECT_LE(p.X, 20 + 1e-9);
            EXPECT_FALSE(p.X > 10 + 1e-9 && p.Y > 10 + 1e-9); // never in the notch
        }
    // A huge outline with a fine pattern stays bounded.
    h.punti = {{0, 0}, {1e6, 0}, {1e6, 1e6}, {0, 1e6}};
    EXPECT_LE(EsplodiTratteggio(h).size(), 10002u);
}

// Dimensions readable by readers that size them from the header or from
// their style (LibreCAD): $DIMSCALE 1, the header's size that of the
// drawing's most frequent dimension, each distinct (text height, arrow)
// its named style referenced by the dimension, the override kept.
TEST(DxfScrittura, QuoteConStileDellaLoroDimensione)
{
    TDXFReaderD d;
    for (int i = 0; i < 3; ++i)
        d.AddEntQuota(0, 0, 50.0f * i, 100, 50.0f * i, 50, 50.0f * i + 5, 5, 10, 5, 10, 0, 0, 0, "Q", "");
    d.AddEntQuota(0, 0, 200, 100, 200, 50, 205, 5, 4, 2, 10, 0, 0, 0, "Q", "");
    struct Caso {
        int versione;
        const char* dimstyle; // the record's first lines
    };
    for (const Caso& c : {Caso{2000, "DIMSTYLE\n105\n"}, Caso{12, "DIMSTYLE\n2\n"}}) {
        const std::string s = ScriviDxf(d.Disegno(), {}, c.versione);
        SCOPED_TRACE(c.versione);
        EXPECT_NE(s.find("$DIMSCALE\n40\n1.0\n"), std::string::npos);
        EXPECT_NE(s.find("$DIMTXT\n40\n10.0\n"), std::string::npos);
        EXPECT_NE(s.find("$DIMASZ\n40\n5.0\n"), std::string::npos);
        EXPECT_NE(s.find("QUOTA_H10_F5\n"), std::string::npos);
        EXPECT_NE(s.find("QUOTA_H4_F2\n"), std::string::npos);
        // The first three dimensions name the first style, the last its own.
        std::size_t n10 = 0, pos = 0;
        while ((pos = s.find("\n3\nQUOTA_H10_F5\n", pos)) != std::string::npos) ++n10, ++pos;
        EXPECT_EQ(n10, 3u);
        EXPECT_NE(s.find("\n3\nQUOTA_H4_F2\n"), std::string::npos);
        EXPECT_NE(s.find("DSTYLE"), std::string::npos);
        EXPECT_NE(s.find(c.dimstyle), std::string::npos);
    }
}

// A dimension inside a named block gets its geometry block as one of the
// model space does (numbered after those): a reader keeps it (ezdxf's audit
// removes a dimension without one), in both file versions.
TEST(DxfScrittura, QuoteDentroIBlocchiConLaLoroGeometria)
{
    TDXFReaderD d;
    d.AddEntQuota(0, 0, 0, 100, 0, 50, 5, 5, 10, 5, 10, 0, 0, 0, "Q", "");
    d.CreaBlocco("CELLA", 0, 0, "0");
    d.AddEntBlocco("CELLA", d.AddEntQuota(0, 0, 0, 0, 40, 5, 20, 5, 4, 2, 10, 0, 0, 0, "Q", "40"));
    d.AddEntBlocco("CELLA", d.AddLinea(0, 0, 10, 10, "Q"));
    d.AddBlocco("CELLA", 200, 100);
    for (int versione : {2000, 12}) {
        SCOPED_TRACE(versione);
        const std::string s = ScriviDxf(d.Disegno(), {}, versione);
        EXPECT_NE(s.find("\n2\n*D1\n"), std::string::npos);
        EXPECT_NE(s.find("\n2\n*D2\n"), std::string::npos);
        // The block's dimension names the second geometry block and its own style.
        EXPECT_NE(s.find("QUOTA_H4_F2\n"), std::string::npos);
        auto py = Python();
        if (py.empty())
            continue;
        const auto file = CartellaScrittura() / ("quota_in_blocco_" + std::to_string(versione) + ".dxf");
        {
            std::ofstream o(file, std::ios::binary);
            o << s;
        }
        std::string out = EseguiComando(py + " -c 'import sys,ezdxf; d=ezdxf.readfile(sys.argv[1]); a=d.audit(); "
                                      "print(len(a.errors), len(a.fixes), len(d.blocks.get(\"CELLA\").query(\"DIMENSION\")))' " +
                                 file.string() + " 2>&1");
        EXPECT_EQ(out, "0 0 1\n");
    }
}

// A dimension's own lines, arrows and figure lie on the dimension's layer
// (they were all on "0", where a reader listing the layer's lines, or a
// user turning the layer off, never met them with their dimension), and a
// figure longer than the room between its extension lines stands outside,
// beside the second one, where no extension line runs through it (it stood
// centred across both). Read back by ezdxf, in both file versions: each
// dimension's block entities' layers, its figure's foot, the flag saying
// the figure stands at group 11 and group 11 itself; then no dimension line
// touches a figure (tests/support/linee_sui_testi.py), and the drawing's
// extent holds the moved figure. In a chain the figure goes to the end no
// other dimension of the line goes on from (beside the second extension
// line it stood over the next piece's figure). Reference:
// tests/platform/vantor/riferimenti/quote_fuori.py.
TEST(DxfScrittura, QuoteSulLoroLayerConLaFiguraFuoriSeNonEntra)
{
    TDXFReaderD d;
    d.AddLayer("QUOTE", 233, "", 0.25f);
    d.AddEntQuota(0, 0, 0, 100, 0, 0, 0, 10, 10, 5, 0, 0, 0, 0, "QUOTE", "");
    d.AddEntQuota(0, 200, 0, 210, 0, 0, 0, 10, 10, 5, 0, 0, 0, 0, "QUOTE", "");
    d.AddEntQuota(0, 300, 40, 300, 30, 0, 0, 10, 10, 5, 0, 0, 0, 0, "QUOTE", "10");
    d.AddEntQuota(0, 400, 0, 405, 0, 0, 0, 10, 10, 5, 0, 0, 0, 0, "QUOTE", " ");
    d.AddEntQuota(0, 500, 0, 545, 0, 0, 0, 10, 10, 5, 0, 0, 0, 0, "QUOTE", "ø8/11");
    // Chains: 10 | 30 | 10 and 10 | 10 | 10.
    for (float x : {600.0f, 640.0f, 700.0f, 710.0f, 720.0f})
        d.AddEntQuota(0, x, 0, x + 10, 0, 0, 0, 10, 10, 5, 0, 0, 0, 0, "QUOTE", "");
    d.AddEntQuota(0, 610, 0, 640, 0, 0, 0, 10, 10, 5, 0, 0, 0, 0, "QUOTE", "");
    struct Caso {
        const char* testo;
        bool fuori;
        double x, y; // the figure's foot
    };
    const Caso casi[] = {{"100", false, 50, 12.5},
                         {"10", true, 220.5, 12.5},
                         {"10", true, 307.5, 19.5},
                         {" ", false, 402.5, 12.5},
                         {"ø8/11", false, 522.5, 12.5},
                         // A chain's end pieces beside their free ends, its
                         // middle piece with both ends taken a line higher.
                         {"10", true, 589.5, 12.5},
                         {"10", true, 660.5, 12.5},
                         {"10", true, 689.5, 12.5},
                         {"10", true, 715, 25},
                         {"10", true, 740.5, 12.5},
                         {"30", false, 625, 12.5}};
    std::size_t k = 0;
    for (const auto& e : d.Disegno().entita) {
        if (e.tipo != DxfTipo::Quota)
            continue;
        ASSERT_LT(k, std::size(casi));
        EXPECT_EQ(FiguraQuotaFuori(e), casi[k].fuori) << casi[k].testo;
        ++k;
    }
    ASSERT_EQ(k, std::size(casi));

    // The moved figure's box (212.5 .. 228.5, 12.5 .. 22.5) is in the
    // drawing's extent, with and without the texts' justification.
    {
        TDXFReaderD sola;
        sola.AddEntQuota(0, 200, 0, 210, 0, 0, 0, 10, 10, 5, 0, 0, 0, 0, "QUOTE", "");
        for (bool giustificati : {false, true}) {
            double x0, y0, x1, y1;
            ASSERT_TRUE(sola.Disegno().Estensione(x0, y0, x1, y1, giustificati));
            EXPECT_NEAR(x1, 228.5, 1e-9) << giustificati;
            EXPECT_NEAR(y1, 22.5, 1e-9) << giustificati;
        }
    }

    auto py = Python();
    if (py.empty())
        GTEST_SKIP() << "ezdxf non disponibile";
    const std::string script = R"PY(
import sys, ezdxf
doc = ezdxf.readfile(sys.argv[1])
a = doc.audit()
print("errori", len(a.errors))
for e in doc.modelspace().query("DIMENSION"):
    figli = list(e.virtual_entities())
    t = [x for x in figli if x.dxftype() == "TEXT"][0]
    p = t.dxf.align_point
    m = e.dxf.text_midpoint
    print("d", ",".join(sorted(set(x.dxf.layer for x in figli))), t.dxf.text.strip() or "-",
          "%.4f %.4f" % (p.x, p.y), 1 if e.dxf.dimtype & 128 else 0, "%.4f %.4f" % (m.x, m.y))
)PY";
    const auto spath = CartellaScrittura() / "quote_fuori.py";
    std::ofstream(spath) << script;
    for (int versione : {2000, 12}) {
        SCOPED_TRACE(versione);
        const auto file = CartellaScrittura() / ("quote_fuori_" + std::to_string(versione) + ".dxf");
        ASSERT_TRUE(d.WriteDXF(file.string(), false, 4, versione)) << d.UltimoErrore();
        const std::string out = EseguiComando(py + " " + spath.string() + " " + file.string() + " 2>&1");
        EXPECT_NE(out.find("errori 0"), std::string::npos) << out;
        std::istringstream righe(out);
        std::string riga;
        std::size_t i = 0;
        while (std::getline(righe, riga)) {
            if (riga.rfind("d ", 0) != 0)
                continue;
            ASSERT_LT(i, std::size(casi)) << out;
            const Caso& c = casi[i++];
            std::istringstream r(riga.substr(2));
            std::string layer, testo;
            double x, y, mx, my;
            int fuori;
            r >> layer >> testo >> x >> y >> fuori >> mx >> my;
            SCOPED_TRACE(riga);
            EXPECT_EQ(layer, "QUOTE");
            EXPECT_NEAR(x, c.x, 1e-4);
            EXPECT_NEAR(y, c.y, 1e-4);
            EXPECT_EQ(fuori, c.fuori ? 1 : 0);
            // Group 11 is the figure's middle, half its height over its foot
            // (turned with the vertical one's figure, towards -x).
            EXPECT_NEAR(mx, i == 3 ? c.x - 5 : c.x, 1e-4);
            EXPECT_NEAR(my, i == 3 ? c.y : c.y + 5, 1e-4);
        }
        EXPECT_EQ(i, std::size(casi)) << out;
        if (controllo_dxf::StrumentoMancante().empty()) {
            int codice = -1;
            const std::string incroci = controllo_dxf::LineeSuiTesti({file}, "QUOTE", codice, 0);
            EXPECT_EQ(codice, 0) << incroci;
        }
    }
}

namespace {

// The wall of the island tests: the square [0, 100]² from x = ox with a
// 20 x 20 column at its middle, [40, 60]², left out of the hatch.
DxfEntita ParetePilastro(const std::string& motivo, double scala, double ox)
{
    DxfEntita h;
    h.tipo = DxfTipo::Tratteggio;
    h.layer = "Pareti";
    h.chiusa = true;
    h.punti = {{ox, 0}, {ox + 100, 0}, {ox + 100, 100}, {ox, 100}};
    h.isole = {{{ox + 40, 40}, {ox + 60, 40}, {ox + 60, 60}, {ox + 40, 60}}};
    h.motivo = motivo;
    h.scalaMotivo = scala;
    return h;
}

double LunghezzaLinee(const std::vector<DxfEntita>& v)
{
    double l = 0;
    for (const auto& e : v)
        if (e.tipo == DxfTipo::Linea)
            l += std::hypot(e.punti[1].X - e.punti[0].X, e.punti[1].Y - e.punti[0].Y);
    return l;
}

} // namespace

// A column wholly inside a wall is an island of the wall's hatch: the
// hatch keeps both boundary paths (AutoCAD 2000: two paths, odd parity;
// read back with its island), and R12's drawn-out pieces leave it empty.
// Each hatch code has its own pattern, written with its definition lines;
// ezdxf's own hatching of the 2000 file (an independent reading of the
// paths and the definitions) draws the lengths our R12 pieces draw, and
// nothing inside the island.
// Reference: tests/platform/vantor/riferimenti/tratteggi_isole.py.
TEST(DxfScrittura, TratteggiConIsoleEMotivi)
{
    const struct {
        int codice;
        const char* motivo;
        std::size_t righe;
    } codici[] = {{1, "SOLID", 0},   {2, "ANSI31", 1},  {3, "ANSI37", 2},     {22, "BRICK", 2},
                  {28, "SACNCR", 2}, {42, "AR-PARQ1", 12}, {23, "ANSI32", 2}, {35, "SACNCR", 2},
                  {99, "ANSI31", 1}};
    for (const auto& c : codici) {
        EXPECT_EQ(MotivoTratteggio(c.codice), c.motivo) << c.codice;
        if (c.righe > 0) {
            EXPECT_EQ(RigheMotivo(c.motivo).size(), c.righe) << c.motivo;
        }
    }

    // The solid fill with its island: pieces over 100² - 20² = 9600, none
    // inside the column.
    {
        const auto pezzi = EsplodiTratteggio(ParetePilastro("SOLID", 1, 0));
        ASSERT_FALSE(pezzi.empty());
        double area = 0;
        for (const auto& s : pezzi) {
            ASSERT_EQ(s.punti.size(), 4u);
            // SOLID corners 1, 2, 4, 3: the polygon 1, 2, 3, 4 of the piece.
            const TPointD q[4] = {s.punti[0], s.punti[1], s.punti[3], s.punti[2]};
            double a = 0, cx = 0, cy = 0;
            for (int k = 0; k < 4; ++k) {
                a += (q[k].X * q[(k + 1) % 4].Y - q[(k + 1) % 4].X * q[k].Y) / 2;
                cx += q[k].X / 4, cy += q[k].Y / 4;
            }
            area += std::abs(a);
            EXPECT_FALSE(cx > 40 && cx < 60 && cy > 40 && cy < 60) << cx << " " << cy;
        }
        EXPECT_NEAR(area, 9600, 1e-6);
    }
    // Brick courses by hand: 400 of bed joints and 200 of head joints over
    // [5, 205] x [5, 105]; the same a tenth the size at scale 0.1.
    {
        DxfEntita h = ParetePilastro("BRICK", 1, 0);
        h.isole.clear();
        h.punti = {{5, 5}, {205, 5}, {205, 105}, {5, 105}};
        double letti = 0, giunti = 0;
        for (const auto& e : EsplodiTratteggio(h)) {
            ASSERT_EQ(e.tipo, DxfTipo::Linea);
            const double l = std::hypot(e.punti[1].X - e.punti[0].X, e.punti[1].Y - e.punti[0].Y);
            (std::abs(e.punti[1].Y - e.punti[0].Y) < 1e-9 ? letti : giunti) += l;
        }
        EXPECT_NEAR(letti, 400, 1e-6);
        EXPECT_NEAR(giunti, 200, 1e-6);
        h.scalaMotivo = 0.1;
        h.punti = {{0.5, 0.5}, {20.5, 0.5}, {20.5, 10.5}, {0.5, 10.5}};
        EXPECT_NEAR(LunghezzaLinee(EsplodiTratteggio(h)), 60, 1e-6);
    }

    // The wall under each pattern, side by side; the written file read back.
    const std::vector<std::pair<std::string, double>> motivi = {
        {"SOLID", 1}, {"ANSI31", 1}, {"ANSI37", 1}, {"BRICK", 0.1}, {"SACNCR", 0.1}, {"AR-PARQ1", 0.1},
        {"ANSI32", 1}};
    DxfDisegno d;
    d.AggiungiLayer("Pareti", 1);
    for (std::size_t i = 0; i < motivi.size(); ++i)
        d.entita.push_back(ParetePilastro(motivi[i].first, motivi[i].second, 150.0 * static_cast<double>(i)));
    const auto cartella = CartellaScrittura();
    const auto file = cartella / "tratteggi_isole.dxf", fileR12 = cartella / "tratteggi_isole_r12.dxf";
    SalvaDxf(d, file);
    SalvaDxf(d, fileR12, {}, 12);
    const DxfDisegno letto = CaricaDxf(file);
    ASSERT_EQ(letto.entita.size(), motivi.size());
    for (std::size_t i = 0; i < motivi.size(); ++i) {
        SCOPED_TRACE(motivi[i].first);
        const auto& e = letto.entita[i];
        EXPECT_EQ(e.motivo, motivi[i].first);
        EXPECT_EQ(e.punti.size(), 4u);
        ASSERT_EQ(e.isole.size(), 1u);
        EXPECT_EQ(e.isole[0], d.entita[i].isole[0]);
    }

    const auto esiti = controllo_dxf::ControllaTutti({file, fileR12});
    if (esiti[0].saltato) {
        GTEST_SKIP() << esiti[0].log;
    }
    EXPECT_TRUE(esiti[0].ok) << esiti[0].log;
    EXPECT_TRUE(esiti[1].ok) << esiti[1].log;
    int codice = 0;
    const std::string out = controllo_dxf::Esegui(
        std::string(controllo_dxf::kPython) + " " +
            controllo_dxf::Virgolette(std::filesystem::path(MOVRA_SOURCE_DIR) /
                                      "tests/platform/vantor/riferimenti/tratteggi_isole.py") +
            " " + controllo_dxf::Virgolette(file),
        codice);
    ASSERT_EQ(codice, 0) << out;
    EXPECT_NE(out.find("\"errori\": 0,"), std::string::npos) << out;
    // One object per hatch, in order: the fields the script prints.
    std::size_t pos = 0;
    for (std::size_t i = 0; i < motivi.size(); ++i) {
        SCOPED_TRACE(motivi[i].first);
        pos = out.find("{\"motivo\": \"" + motivi[i].first + "\"", pos);
        ASSERT_NE(pos, std::string::npos) << out;
        auto campo = [&](const std::string& nome) {
            const std::size_t k = out.find("\"" + nome + "\": ", pos);
            return std::stod(out.substr(k + nome.size() + 4));
        };
        EXPECT_EQ(campo("percorsi"), 2);
        EXPECT_EQ(campo("nell_isola"), 0);
        if (motivi[i].first == "SOLID")
            continue;
        EXPECT_EQ(campo("righe"), static_cast<double>(RigheMotivo(motivi[i].first).size()));
        // Our drawn-out lines against ezdxf's: the same pattern within 1 %
        // (a line grazing a corner may fall either side).
        const auto pezzi = EsplodiTratteggio(d.entita[i]);
        const double nostra = LunghezzaLinee(pezzi), loro = campo("lunghezza");
        EXPECT_GT(loro, 0);
        EXPECT_NEAR(nostra, loro, 0.01 * loro);
        for (const auto& e : pezzi) {
            const double mx = (e.punti.front().X + e.punti.back().X) / 2 - 150.0 * static_cast<double>(i);
            const double my = (e.punti.front().Y + e.punti.back().Y) / 2;
            EXPECT_FALSE(mx > 40 && mx < 60 && my > 40 && my < 60) << mx << " " << my;
        }
    }
}

// Scaling a drawing scales its patterns with it: the same number of lines
// and dashes, each ten times longer, on the outline ten times larger.
TEST(DxfScrittura, ScalaDelDisegnoScalaIMotivi)
{
    vantor::TDXFReaderD r;
    DxfEntita h;
    h.tipo = DxfTipo::Tratteggio;
    h.layer = "Pilastri";
    h.motivo = "SACNCR";
    h.scalaMotivo = 0.1;
    h.punti = {{0, 0}, {30, 0}, {30, 30}, {0, 30}};
    DxfEntita pieno = h;
    pieno.motivo = "SOLID";
    pieno.scalaMotivo = 1;
    r.Disegno().entita = {h, pieno};
    const auto prima = EsplodiTratteggio(h);
    r.ScalaDisegno(10.0);
    const auto& scalato = r.Disegno().entita[0];
    EXPECT_DOUBLE_EQ(scalato.scalaMotivo, 1.0);
    EXPECT_DOUBLE_EQ(r.Disegno().entita[1].scalaMotivo, 1.0);
    const auto dopo = EsplodiTratteggio(scalato);
    // Dashes cut at the outline may fall either side of a rounding.
    EXPECT_NEAR(static_cast<double>(dopo.size()), static_cast<double>(prima.size()), 0.02 * prima.size());
    EXPECT_NEAR(LunghezzaLinee(dopo), 10 * LunghezzaLinee(prima), 1e-6 * LunghezzaLinee(dopo));
}
