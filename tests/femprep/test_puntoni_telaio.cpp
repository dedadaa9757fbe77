// Infills of a prepared model as equivalent struts: the frame around the
// panel is found, the two diagonals join the right corners and their width
// is the one of the closed-form formula worked by hand.
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "ModelloProva.h"
#include "femprep/UPreparaDatiCalcolo.h"
#include "femprep/UPreparaDatiCalcolo_PuntoniTamp.h"
#include "platform/corlin/Sef_calcolo_00.h"

using namespace femprep;

namespace {

// One bay of 500 cm, one storey of 300 cm, 30x30 columns, a 30x50 beam and
// a 30 cm infill (Em = 30000 daN/cm²) between the two columns.
struct Campata : femprep_prova::TelaioProva {
    explicit Campata(float pieni, bool bielle = true, uint8_t tipo = 0)
        : femprep_prova::TelaioProva(1, {{0, 0}, {500, 0}})
    {
        m.InserisciPilastro(1, 1, pil);
        m.InserisciPilastro(2, 1, pil);
        m.InserisciTrave(1, 2, 1, tra);
        Incastra(1);
        Incastra(2);
        m.ModificaDatiGenerali([bielle, tipo](nubrel::TStrutturaDatiGenerali& d) {
            nubrel::TTipoTamponamento t;
            t.Tipo = tipo;
            t.Nome = "Laterizio";
            t.Peso = 300;
            t.Spessore = 30;
            t.ModuloElastico = 30000;
            d.TipiTamponamento = {t};
            d.Opzioni.BielleTamponamenti = bielle ? 1 : 0;
        });
        nubrel::TCarico c;
        c.Filo1 = 1;
        c.Filo2 = 2;
        c.TipoTamponamento = 1;
        c.RapportoPieni = pieni;
        m.InserisciCarico(c, 0);
    }
};

struct PreparatoPuntoni {
    corlin::TSefInput sef;
    corlin::TNodiEstremiMuro bordi;
    TDatiPianiCalcolo piani;
    corlin::TPlot3DDatiGr plot;
    TVetPreparaDatiCalcoloErrori errori;
};

PreparatoPuntoni PreparaPuntoni(nubrel::TInputMovra& m)
{
    PreparatoPuntoni r;
    PreparaDatiCalcolo(nullptr, false, m, r.sef, r.bordi, r.piani, r.plot, r.errori, {});
    return r;
}

int NodoTelaioIn(const corlin::TSefInput& s, double x, double z)
{
    for (int i = 1; i <= s.NumNodi; ++i)
        if (std::hypot(s.Nodi[static_cast<std::size_t>(i)].X - x, s.Nodi[static_cast<std::size_t>(i)].Z - z) < 0.01 &&
            std::fabs(s.Nodi[static_cast<std::size_t>(i)].Y) < 0.01)
            return i;
    return 0;
}

// Struts: pin-ended members whose section is the strut's.
std::vector<int> PuntoniDelModello(const corlin::TSefInput& s)
{
    std::vector<int> r;
    for (int a = 1; a <= s.NumAste; ++a) {
        const auto& x = s.Aste[static_cast<std::size_t>(a)];
        if (x.VincIntFattori && x.VincInt.V[8] == 0 && x.VincInt.V[11] == 0 && x.VincInt.V[0] == 1)
            r.push_back(a);
    }
    return r;
}

} // namespace

TEST(PuntoniTelaio, DiagonaliTraGliSpigoliDelTelaioConLaLarghezzaDellaFormula)
{
    Campata t(1.0f);
    auto r = PreparaPuntoni(t.m);
    const auto p = PuntoniDelModello(r.sef);
    ASSERT_EQ(p.size(), 2u);
    // Strut 1 from the top of the first column to the foot of the second,
    // strut 2 from the top of the second to the foot of the first.
    const int A1 = NodoTelaioIn(r.sef, 0, 300), B0 = NodoTelaioIn(r.sef, 500, 0), B1 = NodoTelaioIn(r.sef, 500, 300),
              A0 = NodoTelaioIn(r.sef, 0, 0);
    ASSERT_TRUE(A1 && B0 && B1 && A0);
    const auto& s1 = r.sef.Aste[static_cast<std::size_t>(p[0])];
    const auto& s2 = r.sef.Aste[static_cast<std::size_t>(p[1])];
    EXPECT_EQ(s1.NodoI, A1);
    EXPECT_EQ(s1.NodoJ, B0);
    EXPECT_EQ(s2.NodoI, B1);
    EXPECT_EQ(s2.NodoJ, A0);
    // By hand: the linear model halves Em; the columns are 30x30 squares,
    // so Ic = 30^4 / 12 whatever their turn; R1 = 1 for a solid panel.
    const double Em = 30000.0 / 2, tt = 30, Ec = t.m.EditorMateriali.Cls(1).Ec, Ic = 30.0 * 30 * 30 * 30 / 12;
    const double d = std::sqrt(500.0 * 500 + 300.0 * 300), hd = 300, th = std::asin(hd / d);
    const double lambda = std::pow(Em * tt * std::sin(2 * th) / (4 * Ec * Ic * hd), 0.25);
    const double w = 0.175 * std::pow(lambda * hd, -0.4) * d;
    for (int a : p) {
        const auto& sez = r.sef.Sezioni[static_cast<std::size_t>(r.sef.Aste[static_cast<std::size_t>(a)].Sezione)];
        EXPECT_NEAR(sez.Geo[0], w * tt, 1e-6 * w * tt);
        EXPECT_NEAR(sez.E, Em, 1e-9);
    }
    // The model with its struts still solves.
    const corlin::TSefRisultatoCalcolazione c = corlin::Calcolazione(r.sef);
    EXPECT_EQ(c.Esito.Codice, 0) << c.Esito.Dettaglio;
}

TEST(PuntoniTelaio, PannelloTroppoForatoOSenzaRichiestaNonHaPuntoni)
{
    {
        Campata t(0.39f);
        EXPECT_TRUE(PuntoniDelModello(PreparaPuntoni(t.m).sef).empty());
    }
    {
        Campata t(1.0f, false);
        EXPECT_TRUE(PuntoniDelModello(PreparaPuntoni(t.m).sef).empty());
    }
    {
        // An anchored closure (a ventilated facade) braces nothing.
        Campata t(1.0f, true, 1);
        EXPECT_TRUE(PuntoniDelModello(PreparaPuntoni(t.m).sef).empty());
    }
    // Called on its own, with the linear-model flag off, the moduli are
    // not halved and the entry names the panel.
    Campata t(0.4f, false);
    auto r = PreparaPuntoni(t.m);
    TVetTampNL v;
    const int prima = r.sef.NumAste;
    GeneraPuntoniTamponamentiNL(t.m, nullptr, r.sef, false, v, r.plot);
    ASSERT_EQ(v.size(), 1u);
    EXPECT_EQ(v[0].Piano, 0);
    EXPECT_EQ(v[0].IndCar, 1);
    EXPECT_EQ(v[0].Asta1Sef, prima + 1);
    EXPECT_EQ(v[0].Asta2Sef, prima + 2);
    EXPECT_NEAR(r.sef.Sezioni[static_cast<std::size_t>(v[0].IndSezSef1)].E, 30000, 1e-9);
    EXPECT_GE(v[0].Res1.du, v[0].Res1.d1);
    // The strength by hand (riferimenti/puntone_tamponamento_fk.py): corner
    // crushing with the masonry table's fk = 20 at fbk = Em/1000 = 30 and
    // the weakest mortar, 4507.63 daN (6761.44 with the fk = Em/1000 the
    // strut took before, above the table's for any mortar).
    ASSERT_NEAR(t.m.EditorMateriali.Cls(1).Ec, 314760.0, 0.1);
    EXPECT_NEAR(v[0].Res1.Res, 4507.6293, 1e-4 * 4507.6293);
    EXPECT_NEAR(v[0].Res2.Res, 4507.6293, 1e-4 * 4507.6293);
}

// A cavity wall: the strut is as thick as its connected layers (20 of
// 27 cm: plaster and air are carried mass) and its masonry the table's at
// the blocks' fbk the typology keeps; by hand
// (riferimenti/puntone_strati_connessi.py) the section 1222.4359 cm² and
// the sliding strength 23323.8076 daN.
TEST(PuntoniTelaio, StratiConnessiEResistenzaDeiBlocchi)
{
    Campata t(1.0f, false);
    t.m.ModificaDatiGenerali([](nubrel::TStrutturaDatiGenerali& d) {
        auto& x = d.TipiTamponamento[0];
        x.Strati = {{"Intonaco", 1.5f, 1800, 0}, {"Forati 12", 12, 800, 1}, {"Camera d'aria", 4, 0, 0},
                    {"Forati 8", 8, 800, 1}, {"Intonaco", 1.5f, 1800, 0}};
        x.Spessore = 27;
        x.ClasseMalta = 2;
        x.ResistenzaBlocchi = 100;
    });
    auto r = PreparaPuntoni(t.m);
    TVetTampNL v;
    GeneraPuntoniTamponamentiNL(t.m, nullptr, r.sef, false, v, r.plot);
    ASSERT_EQ(v.size(), 1u);
    for (int k : {v[0].IndSezSef1, v[0].IndSezSef2})
        EXPECT_NEAR(r.sef.Sezioni[static_cast<std::size_t>(k)].Geo[0], 1222.4359, 5e-5 * 1222.4359);
    EXPECT_NEAR(v[0].Res1.Res, 23323.8076, 5e-5 * 23323.8076);
    EXPECT_NEAR(v[0].Res2.Res, 23323.8076, 5e-5 * 23323.8076);
}

// For a non-linear static run the struts only help to find the centres of
// stiffness: the prepared model has them cut back, exactly.
TEST(PuntoniTelaio, AnalisiNonLineareRestituisceIlModelloSenzaPuntoni)
{
    auto prepara = [](bool bielle) {
        Campata t(1.0f, bielle);
        t.m.ModificaDatiGenerali([](nubrel::TStrutturaDatiGenerali& d) { d.Codici.TipoAnalisi = 2; });
        return PreparaPuntoni(t.m);
    };
    const auto con = prepara(true), senza = prepara(false);
    ASSERT_GE(senza.sef.NumAste, 3);
    EXPECT_TRUE(PuntoniDelModello(con.sef).empty());
    EXPECT_EQ(con.sef.NumAste, senza.sef.NumAste);
    EXPECT_EQ(con.sef.NumSezioni, senza.sef.NumSezioni);
    EXPECT_EQ(con.plot.Aste.size(), senza.plot.Aste.size());
}

// A panel between a wall (across the panel's plane, on fixed line 1) and a
// column: the wall side is found, its struts would run from the wall's
// lower edge and its upper edge, so both struts are level and the panel
// gets none.
TEST(PuntoniTelaio, LatoParete)
{
    femprep_prova::TelaioProva t(1, {{0, 0}, {500, 0}, {0, -300}});
    t.m.InserisciPilastro(2, 1, t.pil);
    t.m.InserisciPilastro(3, 1, t.pil);
    t.m.InserisciTrave(1, 2, 1, t.tra);
    t.m.InserisciMuro(1, 3, 1, 20, 0, 1);
    for (int f = 1; f <= 3; ++f)
        t.Incastra(f);
    t.m.ModificaDatiGenerali([](nubrel::TStrutturaDatiGenerali& d) {
        nubrel::TTipoTamponamento tt;
        tt.Spessore = 30;
        tt.ModuloElastico = 30000;
        d.TipiTamponamento = {tt};
        d.Opzioni.BielleTamponamenti = 1;
    });
    nubrel::TCarico c;
    c.Filo1 = 1;
    c.Filo2 = 2;
    c.TipoTamponamento = 1;
    c.RapportoPieni = 1;
    t.m.InserisciCarico(c, 0);
    auto r = PreparaPuntoni(t.m);
    EXPECT_TRUE(PuntoniDelModello(r.sef).empty());
    TLatoTamponamento l1, l2;
    ASSERT_TRUE(CercaElementiContornoTamponamento(t.m, &r.bordi, r.sef, true, 1, 2, 0, l1, l2));
    EXPECT_EQ(l1.tipo, 2);
    EXPECT_EQ(l2.tipo, 1);
    EXPECT_EQ(l1.nodoSopra, NodoTelaioIn(r.sef, 0, 0));
    EXPECT_EQ(l1.nodoSotto, NodoTelaioIn(r.sef, 0, 300));
    EXPECT_EQ(l2.nodoSopra, NodoTelaioIn(r.sef, 500, 300));
    EXPECT_EQ(l2.nodoSotto, NodoTelaioIn(r.sef, 500, 0));
    // Without the linear-model flag no side can be a wall.
    EXPECT_FALSE(CercaElementiContornoTamponamento(t.m, &r.bordi, r.sef, false, 1, 2, 0, l1, l2));
}

// Two bays of 500 and 400 cm with an infill each: one pair of struts per
// bay, crossing between its own four corners; pin-ended (axial only), with
// the compression-only diagram of the non-linear model; the area w t of the
// width formula (riferimenti/puntoni_due_campate.py): 1887.1709 cm² and
// 1604.6447 cm².
TEST(PuntoniTelaio, DueCampateDuePaiaDiPuntoni)
{
    femprep_prova::TelaioProva t(1, {{0, 0}, {500, 0}, {900, 0}});
    for (int f = 1; f <= 3; ++f) {
        t.m.InserisciPilastro(f, 1, t.pil);
        t.Incastra(f);
    }
    t.m.InserisciTrave(1, 2, 1, t.tra);
    t.m.InserisciTrave(2, 3, 1, t.tra);
    t.m.ModificaDatiGenerali([](nubrel::TStrutturaDatiGenerali& d) {
        nubrel::TTipoTamponamento tt;
        tt.Nome = "Laterizio";
        tt.Peso = 300;
        tt.Spessore = 30;
        tt.ModuloElastico = 30000;
        d.TipiTamponamento = {tt};
        d.Opzioni.BielleTamponamenti = 1;
    });
    for (int b = 1; b <= 2; ++b) {
        nubrel::TCarico c;
        c.Filo1 = b;
        c.Filo2 = b + 1;
        c.TipoTamponamento = 1;
        c.RapportoPieni = 1;
        t.m.InserisciCarico(c, 0);
    }
    auto r = PreparaPuntoni(t.m);
    const auto p = PuntoniDelModello(r.sef);
    ASSERT_EQ(p.size(), 4u);
    const std::array<double, 3> x{0, 500, 900};
    const std::array<double, 2> area{1887.1709, 1604.6447};
    for (std::size_t b = 0; b < 2; ++b) {
        SCOPED_TRACE(b);
        const int A1 = NodoTelaioIn(r.sef, x[b], 300), B0 = NodoTelaioIn(r.sef, x[b + 1], 0),
                  B1 = NodoTelaioIn(r.sef, x[b + 1], 300), A0 = NodoTelaioIn(r.sef, x[b], 0);
        ASSERT_TRUE(A1 && B0 && B1 && A0);
        const auto& s1 = r.sef.Aste[static_cast<std::size_t>(p[2 * b])];
        const auto& s2 = r.sef.Aste[static_cast<std::size_t>(p[2 * b + 1])];
        EXPECT_EQ(s1.NodoI, A1);
        EXPECT_EQ(s1.NodoJ, B0);
        EXPECT_EQ(s2.NodoI, B1);
        EXPECT_EQ(s2.NodoJ, A0);
        for (const auto* s : {&s1, &s2})
            EXPECT_NEAR(r.sef.Sezioni[static_cast<std::size_t>(s->Sezione)].Geo[0], area[b], 1e-4 * area[b]);
    }
    // The entries of the non-linear model: one per bay, each strut's diagram
    // a shortening under a compressive resistance.
    TVetTampNL v;
    GeneraPuntoniTamponamentiNL(t.m, &r.bordi, r.sef, true, v, r.plot);
    ASSERT_EQ(v.size(), 2u);
    for (std::size_t b = 0; b < 2; ++b) {
        EXPECT_EQ(v[b].IndCar, static_cast<int>(b) + 1);
        for (const auto* d : {&v[b].Res1, &v[b].Res2}) {
            EXPECT_GT(d->Res, 0);
            EXPECT_GT(d->d1, 0);
            EXPECT_GE(d->du, d->d1);
        }
    }
    const corlin::TSefRisultatoCalcolazione c = corlin::Calcolazione(r.sef);
    EXPECT_EQ(c.Esito.Codice, 0) << c.Esito.Dettaglio;
}

// The same two bays under one beam line from grid line 1 to grid line 3,
// continuous over the middle column: each bay is framed by it as by a beam
// of its own, and gets its pair of struts of the same widths
// (riferimenti/puntoni_due_campate.py). Without a beam over the bay none.
TEST(PuntoniTelaio, TraveContinuaSuDueCampateDuePaiaDiPuntoni)
{
    for (const bool trave : {true, false}) {
        SCOPED_TRACE(trave);
        femprep_prova::TelaioProva t(1, {{0, 0}, {500, 0}, {900, 0}});
        for (int f = 1; f <= 3; ++f) {
            t.m.InserisciPilastro(f, 1, t.pil);
            t.Incastra(f);
        }
        if (trave)
            t.m.InserisciTrave(1, 3, 1, t.tra);
        EXPECT_EQ(CercaTravataContinuaFili(t.m, 1, 2, 1), trave ? 1 : 0);
        EXPECT_EQ(CercaTravataContinuaFili(t.m, 3, 2, 1), trave ? 1 : 0);
        t.m.ModificaDatiGenerali([](nubrel::TStrutturaDatiGenerali& d) {
            nubrel::TTipoTamponamento tt;
            tt.Nome = "Laterizio";
            tt.Peso = 300;
            tt.Spessore = 30;
            tt.ModuloElastico = 30000;
            d.TipiTamponamento = {tt};
            d.Opzioni.BielleTamponamenti = 1;
        });
        for (int b = 1; b <= 2; ++b) {
            nubrel::TCarico c;
            c.Filo1 = b;
            c.Filo2 = b + 1;
            c.TipoTamponamento = 1;
            c.RapportoPieni = 1;
            t.m.InserisciCarico(c, 0);
        }
        auto r = PreparaPuntoni(t.m);
        const auto p = PuntoniDelModello(r.sef);
        if (!trave) {
            EXPECT_TRUE(p.empty());
            continue;
        }
        ASSERT_EQ(p.size(), 4u);
        const std::array<double, 3> x{0, 500, 900};
        const std::array<double, 2> area{1887.1709, 1604.6447};
        for (std::size_t b = 0; b < 2; ++b) {
            SCOPED_TRACE(b);
            const int A1 = NodoTelaioIn(r.sef, x[b], 300), B0 = NodoTelaioIn(r.sef, x[b + 1], 0);
            const auto& s1 = r.sef.Aste[static_cast<std::size_t>(p[2 * b])];
            EXPECT_EQ(s1.NodoI, A1);
            EXPECT_EQ(s1.NodoJ, B0);
            for (std::size_t k : {2 * b, 2 * b + 1})
                EXPECT_NEAR(r.sef.Sezioni[static_cast<std::size_t>(r.sef.Aste[static_cast<std::size_t>(p[k])].Sezione)].Geo[0],
                            area[b], 1e-4 * area[b]);
        }
        const corlin::TSefRisultatoCalcolazione c = corlin::Calcolazione(r.sef);
        EXPECT_EQ(c.Esito.Codice, 0) << c.Esito.Dettaglio;
    }
}
