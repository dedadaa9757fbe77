// The balcony drawing's primitives and pieces: the support beam under a
// sloping slab drawn as deep as the slab measured plumb plus its rise across
// the beam (riferimenti/primitive_balcone.py), its foot cut by a break mark
// when the beam is not drawn whole, its width dimensioned; the entities go
// into the block named, the file passes ezdxf's audit and LibreCAD.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

#include "CartellaLavoro.h"
#include "checkdata/drawing/UPrimitiveBalcone.h"
#include "platform/vantor/Dxfreaderd.h"
#include "support/ControlloDxf.h"

using namespace checkdata;

namespace {

class PrimitiveBalcone : public CartellaLavoro {};

// The 16 cm slab falling 6 cm over 150 cm each side of the support at the
// origin; its bottom line plumb 16 / cos(a) below.
TAppoggioBalcone AppoggioPb(double larghezza, double spessore)
{
    TAppoggioBalcone a;
    const double giu = spessore / std::cos(std::atan2(6.0, 150.0));
    a.SupA = {-150, 6}, a.SupB = {150, -6};
    a.InfA = {-150, 6 - giu}, a.InfB = {150, -6 - giu};
    a.P = {0, 0};
    a.Larghezza = larghezza, a.Spessore = spessore;
    return a;
}

TEST_F(PrimitiveBalcone, AltezzaDellaTraveDiAppoggio)
{
    struct TCaso {
        const char* nome;
        TAppoggioBalcone a;
        double h;
    } casi[] = {
        {"pendente, senza sezione", AppoggioPb(30, 16), 36.61232},
        {"pendente, trave 50", [] { auto a = AppoggioPb(30, 16); a.TraviReali = true, a.AltezzaTrave = 50; return a; }(), 50.0},
        {"pendente, trave 10", [] { auto a = AppoggioPb(30, 16); a.TraviReali = true, a.AltezzaTrave = 10; return a; }(), 16.61232},
        {"orizzontale", [] {
             TAppoggioBalcone a;
             a.SupA = {-150, 0}, a.SupB = {150, 0}, a.InfA = {-150, -20}, a.InfB = {150, -20};
             a.Larghezza = 30, a.Spessore = 20;
             return a;
         }(), 40.0},
        {"intradosso piu' ripido", [] {
             TAppoggioBalcone a;
             a.SupA = {0, 0}, a.SupB = {150, 0}, a.InfA = {0, -16}, a.InfB = {150, -31};
             a.Spessore = 16;
             return a;
         }(), 36.07980},
    };
    for (const auto& c : casi)
        EXPECT_NEAR(AltezzaAppoggioBalcone(c.a), c.h, 1e-5) << c.nome;

    const auto p = PuntiSegnoInterruzione({-15, -36.61232}, {15, -36.61232});
    ASSERT_EQ(p.size(), 6u);
    const double xs[] = {-21.0, -9.0, -3.0, 3.0, 9.0, 21.0};
    for (std::size_t i = 0; i < 6; ++i)
        EXPECT_NEAR(p[i].X, xs[i], 1e-9) << i;
    EXPECT_NEAR(p[2].Y - p[1].Y, 6.0, 1e-9);
    EXPECT_NEAR(p[3].Y - p[1].Y, -6.0, 1e-9);
    EXPECT_NEAR(PuntiSegnoInterruzione({0, 0}, {500, 0})[2].Y, 20.0, 1e-9);
}

TEST_F(PrimitiveBalcone, TraveDiAppoggioNelBloccoEQuota)
{
    vantor::TDXFReaderD d;
    d.NewDrawing();
    d.AddLayer("TRAVETTI", 7, "CONTINUOUS", 0.35f);
    d.AddLayer("Quote", 7, "CONTINUOUS", 0.05f);
    d.AddLayer("TESTI", 7, "CONTINUOUS", 0.0f);
    TPrimitiveBalcone pb(d, 1.0, "TRAVETTI", "Quote");
    // A beam not drawn whole: its foot is cut.
    const double h = pb.TraveAppoggio("", AppoggioPb(30, 16));
    EXPECT_NEAR(h, 36.61232, 1e-5);
    // The same beam drawn whole into a block: an edge at its foot.
    auto a = AppoggioPb(30, 16);
    a.IndiceTrave = 4;
    a.P = {400, 0};
    a.SupA = {250, 6}, a.SupB = {550, -6};
    a.InfA = {250, 6 - 16.01279}, a.InfB = {550, -6 - 16.01279};
    pb.TraveAppoggio("BalAppoggio", a);
    ASSERT_NE(d.GetItemS("BalAppoggio"), nullptr);
    // Empty texts draw nothing; a numbered outline labels its points.
    const int prima = d.Count();
    pb.Testo("", "", "CC", {});
    EXPECT_EQ(d.Count(), prima);
    TNumerazioneBalcone n;
    n.Valori = {0, 7, 8};
    n.Scarti = {{0, 0}, {100, 10}, {100, 60}};
    n.Angoli = {0, 0, 90};
    n.TestoFinale = "Balcone 1";
    n.ScartoFinale = {50, 100};
    n.LayerTesti = "TESTI";
    pb.ContornoNumerato("", {{0, 100}, {200, 100}, {200, 160}, {0, 160}}, n, "TRAVETTI");
    d.AddBlocco("BalAppoggio", 0, 0);
    const auto f = dir_ / "appoggio.dxf";
    ASSERT_TRUE(d.WriteDXF(f.string(), false, 4, 2000)) << d.UltimoErrore();
    // The model space: two faces from the slab's bottom line (-15.41279 at
    // x -15, -16.61279 at x 15) down to the foot at -36.61232, the break
    // mark and the width's dimension 5 below; the outline with its three
    // texts. The block's beam: its foot an edge.
    const auto atteso = dir_ / "appoggio_atteso.json";
    std::ofstream(atteso) << R"({
 "linee": [{"layer": "TRAVETTI", "da": [-15.0, -15.41279], "a": [-15.0, -36.61232]},
           {"layer": "TRAVETTI", "da": [15.0, -16.61279], "a": [15.0, -36.61232]}],
 "polilinee": [{"layer": "TRAVETTI", "punti": [[-21.0, -36.61232], [-9.0, -36.61232], [-3.0, -30.61232],
                                            [3.0, -42.61232], [9.0, -36.61232], [21.0, -36.61232]]},
               {"layer": "TRAVETTI", "punti": [[0.0, 100.0], [200.0, 100.0], [200.0, 160.0], [0.0, 160.0]]}],
 "quote": [{"layer": "Quote", "testo": "30", "misura": 30.0, "p1": [15.0, -41.61232], "p2": [-15.0, -41.61232]}],
 "testi": [{"testo": "7", "layer": "TESTI"}, {"testo": "8", "layer": "TESTI", "rotazione": 90.0},
           {"testo": "Balcone 1", "layer": "TESTI"}],
 "da_blocchi": {"linee": [{"da": [385.0, -15.41279], "a": [385.0, -36.61232], "blocco": "BalAppoggio"},
                          {"da": [415.0, -16.61279], "a": [415.0, -36.61232], "blocco": "BalAppoggio"},
                          {"da": [385.0, -36.61232], "a": [415.0, -36.61232], "blocco": "BalAppoggio"}],
                "quote": [{"testo": "30", "misura": 30.0, "blocco": "BalAppoggio"}]}})";
    const auto esito = controllo_dxf::Controlla(f, atteso);
    if (esito.saltato) {
        GTEST_SKIP() << esito.log;
    }
    EXPECT_TRUE(esito.ok) << esito.log;
}

nubrel::TTipoSolaio TipoSolaioPb(uint8_t tipo, float travetto)
{
    nubrel::TTipoSolaio t;
    t.Solaio.Tipo = tipo;
    t.Solaio.LarghezzaTravetto = tipo == 0 || tipo == 1 ? travetto : 0;
    t.Tralicci.Btral = tipo == 4 ? travetto : 0;
    t.Travetti.BTrav = tipo == 12 ? travetto : 0;
    return t;
}

// The slab of the reference script's first case: falling 12 over 600, 20
// thick at the 30 cm beam at A, 16 at the free tip, allowances 10 and 5.
TSolettaBalcone SolettaPb()
{
    TSolettaBalcone s;
    s.A = {0, 0}, s.B = {600, -12};
    s.AppoggioA = true;
    s.SpessoreA = 20, s.SpessoreB = 16;
    s.LarghezzaA = 30;
    s.RientroA = 10, s.RientroB = 5;
    return s;
}

// The slab's section (riferimenti/soletta_balcone.py): the top line over
// the beam to its outer face, the bottom line from its inner face, the
// face at the beam, the clear length in joist steps of at most 500; the
// joists' width as each floor type keeps it.
TEST_F(PrimitiveBalcone, GeometriaDellaSoletta)
{
    const auto g = GeometriaSolettaBalcone(SolettaPb(), TipoSolaioPb(1, 12));
    EXPECT_NEAR(std::hypot(600.0, 12.0), 600.119988, 1e-6);
    EXPECT_NEAR(g.SupA.X, -15, 1e-9);
    EXPECT_NEAR(g.SupA.Y, 0.3, 1e-9);
    EXPECT_NEAR(g.InfA.X, 15, 1e-9);
    EXPECT_NEAR(g.InfA.Y, -20.20133, 1e-5);
    EXPECT_NEAR(g.InfB.X, 599.68006, 1e-5);
    EXPECT_NEAR(g.InfB.Y, -27.99680, 1e-5);
    ASSERT_TRUE(g.FacciaA);
    EXPECT_FALSE(g.FacciaB);
    EXPECT_NEAR(g.FacciaAInf.Y, -19.80134, 1e-5);
    EXPECT_NEAR(g.Luce, 570.119988, 1e-6);
    EXPECT_EQ(g.Intervalli, 2);
    EXPECT_NEAR(g.Passo, 285.059994, 1e-6);
    EXPECT_DOUBLE_EQ(g.LarghezzaTravetto, 12);

    // Level, beams at both ends: one interval of 160.
    TSolettaBalcone s;
    s.A = {0, 0}, s.B = {200, 0};
    s.AppoggioA = s.AppoggioB = true;
    s.SpessoreA = s.SpessoreB = 20;
    s.LarghezzaA = 30, s.LarghezzaB = 20;
    s.RientroA = 10, s.RientroB = 5;
    const auto h = GeometriaSolettaBalcone(s, TipoSolaioPb(4, 10));
    EXPECT_NEAR(h.Luce, 160.0, 1e-9);
    EXPECT_EQ(h.Intervalli, 1);
    EXPECT_NEAR(h.SupB.X, 210.0, 1e-9);
    EXPECT_NEAR(h.InfB.X, 190.0, 1e-9);
    EXPECT_NEAR(h.FacciaBInf.Y, -20, 1e-9);

    // Each floor type's joist field; a solid slab (2) has none.
    struct Caso {
        uint8_t tipo;
        double larghezza;
    };
    for (const Caso c : {Caso{0, 9}, Caso{1, 12}, Caso{4, 10}, Caso{12, 11}, Caso{2, -1}, Caso{13, -1}}) {
        SCOPED_TRACE(int(c.tipo));
        EXPECT_DOUBLE_EQ(LarghezzaTravettoBalcone(TipoSolaioPb(c.tipo, float(c.larghezza))), c.larghezza);
    }
}

// Drawn: the entities the script lists (lines, the two hatched joist
// bands, the allowances' dimensions), audited, through LibreCAD, pictured;
// the lattice-girder slab of one short interval gets 3 band lines, 11
// strokes at 45°, 4 closing lines and its length dimensioned.
TEST_F(PrimitiveBalcone, SezioneDellaSoletta)
{
    vantor::TDXFReaderD d;
    d.NewDrawing();
    d.AddLayer("TRAVETTI", 7, "CONTINUOUS", 0.35f);
    d.AddLayer("Quote", 7, "CONTINUOUS", 0.05f);
    TPrimitiveBalcone pb(d, 1.0, "TRAVETTI", "Quote");
    pb.SezioneSoletta("", SolettaPb(), TipoSolaioPb(1, 12));
    const auto f = dir_ / "soletta.dxf";
    ASSERT_TRUE(d.WriteDXF(f.string(), false, 4, 2000)) << d.UltimoErrore();
    const auto script = std::filesystem::path(MOVRA_SOURCE_DIR) / "tests/checkdata/riferimenti/soletta_balcone.py";
    const auto atteso = dir_ / "soletta_atteso.json";
    std::string log;
    ASSERT_TRUE(controllo_dxf::EseguiRiferimento(script, "dxf", atteso, log)) << log;

    vantor::TDXFReaderD e;
    e.NewDrawing();
    e.AddLayer("TRAVETTI", 7, "CONTINUOUS", 0.35f);
    e.AddLayer("Quote", 7, "CONTINUOUS", 0.05f);
    TPrimitiveBalcone pe(e, 1.0, "TRAVETTI", "Quote");
    TSolettaBalcone s;
    s.A = {0, 0}, s.B = {200, 0};
    s.AppoggioA = s.AppoggioB = true;
    s.SpessoreA = s.SpessoreB = 20;
    s.LarghezzaA = 30, s.LarghezzaB = 20;
    s.RientroA = 10, s.RientroB = 5;
    const int prima = e.Count();
    pe.SezioneSoletta("", s, TipoSolaioPb(4, 10));
    // top, bottom, two faces; two allowances; 3 + 11 + 4 lines; the
    // interval's dimension.
    EXPECT_EQ(e.Count() - prima, 4 + 2 + 3 + 11 + 4 + 1);
    // The same into a block, inserted beside it.
    s.A = {0, -200}, s.B = {200, -200};
    pe.SezioneSoletta("Soletta", s, TipoSolaioPb(4, 10));
    ASSERT_NE(e.GetItemS("Soletta"), nullptr);
    e.AddBlocco("Soletta", 0, 0);
    const auto f2 = dir_ / "soletta_tralicci.dxf";
    ASSERT_TRUE(e.WriteDXF(f2.string(), false, 4, 2000)) << e.UltimoErrore();
    // Both sheets in one check, the first against the script's values.
    const auto esiti = controllo_dxf::ControllaTutti({f, f2}, {atteso, {}});
    if (esiti[0].saltato) {
        GTEST_SKIP() << esiti[0].log;
    }
    EXPECT_TRUE(esiti[0].ok) << esiti[0].log;
    EXPECT_TRUE(esiti[1].ok) << esiti[1].log;
    // A solid slab: its outline alone.
    vantor::TDXFReaderD p;
    p.NewDrawing();
    TPrimitiveBalcone pp(p, 1.0, "TRAVETTI", "Quote");
    const int zero = p.Count();
    pp.SezioneSoletta("", SolettaPb(), TipoSolaioPb(2, 0));
    EXPECT_EQ(p.Count() - zero, 4);
}

} // namespace
