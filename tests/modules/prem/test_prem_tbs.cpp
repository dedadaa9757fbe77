// The TBS beam records: their stored sizes per file release, round trips,
// the defaults an older release leaves, the typology presets, the camber of
// a chord on the camber circle and the 3D bars' area, length and volume.
// The figures by hand: riferimenti/tbs_record.py.
#include <gtest/gtest.h>

#include <functional>

#include "modules/prem/TBS2_TipiBase.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor/Flussi.h"

using namespace prem;

namespace {

template <class R>
int64_t Byte(const R& r, int32_t v)
{
    vantor::TFlussoMemoria m;
    r.StreamScrive(m, v);
    return m.Dimensione();
}

// Writes r in the layout of release v and reads it back over base, a copy, so the caller's record
// stays as it was. A field the old layout lacks comes out with what the reader sets or, if the
// reader leaves it alone, with what base held; a marked base tells the two apart.
template <class R>
R Riletto(const R& r, int32_t v, R base = R{})
{
    vantor::TFlussoMemoria m;
    r.StreamScrive(m, v);
    m.Posiziona(0);
    base.StreamLegge(m, v);
    // A reader that stops short of the written bytes would otherwise go unnoticed. EXPECT and not
    // ASSERT, which needs a function returning void.
    EXPECT_TRUE(m.Fine()) << "versione " << v;
    return base;
}

// The later fields differ from the defaults an older release leaves, such as a bar diameter of 14
// against 12 and a pitch of 300 against 500. With equal values the checks in VersioniPrecedenti
// would pass without proving anything.
TTBS2_DatiGen DatiGenProva()
{
    TTBS2_DatiGen d;
    d.Clear();
    d.COMOG = 15, d.Data = "31/12/2026", d.Commessa = "Commessa è", d.Controlli = "Controlli";
    d.PassOtt = true, d.dPrimaStaffa = 50, d.Gm0_Steel = 1.05f, d.BetaPuntone = 0.9f;
    d.TipoRelazione = TTBS2_DatiGen_TipoRel::Tabellare, d.NomeScheda = "T1";
    d.BarreAggPres = true, d.BarreAggFi = 14, d.BarreAggPasso = 300, d.Rollio = 2.5f;
    d.VerTagAnimEquiv = true, d.UsaRiempimenti = true, d.CtgTetaMin = 1.5f, d.FsDefFase1 = 1.2f;
    d.ModGrecaDefo = true, d.EseVerTagApp = false, d.Tbs1_ProgVerDefFase1 = false;
    return d;
}

} // namespace

TEST(RecordTbs, DimensioniPerVersione)
{
    TTBS2_DatiGen d;
    TTBS2_Geometria g;
    TTBS2_Parametri p;
    struct Caso {
        const char* nome;
        // Hides the record's type, so that four types share one table. The lambdas hold d, g and p
        // by reference.
        std::function<int64_t(int32_t)> byte;
        int32_t versione;
        int64_t attesi;
    };
    // From release 8 to 18 the general data grow by 283 - 267 = 16 bytes. Ten typologies take 10 x
    // 750 = 7500, so their vector stores no count or header of its own.
    const Caso casi[] = {
        // 256 always, then the fields of later releases
        {"dati generali", [&](int32_t v) { return Byte(d, v); }, 18, 283},
        {"dati generali", [&](int32_t v) { return Byte(d, v); }, 8, 267},
        {"dati generali", [&](int32_t v) { return Byte(d, v); }, 1, 261},
        {"geometria", [&](int32_t v) { return Byte(g, v); }, 11, 66},
        {"geometria", [&](int32_t v) { return Byte(g, v); }, 10, 62},
        {"geometria", [&](int32_t v) { return Byte(g, v); }, 6, 53},
        {"tipologia", [&](int32_t v) { return Byte(p, v); }, 18, 750},
        {"tipologia", [&](int32_t v) { return Byte(p, v); }, 3, 438},
        {"dieci tipologie", [&](int32_t v) { return Byte(TTBS2_VetParametri{}, v); }, 18, 7500},
    };
    for (const auto& c : casi)
        EXPECT_EQ(c.byte(c.versione), c.attesi) << c.nome << " " << c.versione;
    // The fixed part up to Prof_t, before ConsArmAncor and Rollio.
    EXPECT_EQ(Byte(d, 1) - 5, 256);
    // The four records go into one stream, so the figures are running totals: 149, 305, 454, 487.
    vantor::TFlussoMemoria m;
    quarnet::TMat_Steel{}.Scrivi(m);
    EXPECT_EQ(m.Dimensione(), 149);
    quarnet::TMat_Concrete{}.Scrivi(m);
    EXPECT_EQ(m.Dimensione(), 149 + 156);
    quarnet::TMat_BarraM{}.Scrivi(m);
    EXPECT_EQ(m.Dimensione(), 149 + 156 + 149);
    quarnet::TPiolo{}.Scrivi(m);
    EXPECT_EQ(m.Dimensione(), 149 + 156 + 149 + 33);
}

TEST(RecordTbs, AndataERitorno)
{
    const TTBS2_DatiGen d = DatiGenProva();
    EXPECT_TRUE(Riletto(d, 18) == d);

    TTBS2_Geometria g;
    g.Sup_Fi = 20, g.Sup_Num = 3, g.Sup_Spezzato = true, g.Inf_Fi = 24, g.Inf_Num = 4, g.Staf_Fi = 8;
    g.Staf_Step = 150, g.Staf_Num = 6, g.Ret_Num = 2, g.Ret_NumVDim = 3, g.Ret_Fi = 14, g.Ret_H = 250.5f;
    g.Ret_B = 120, g.Ret_Step = 500, g.App_Num = 2, g.Pio_Step = 200, g.Pio_NumPerSez = 2;
    g.Fond_FiStaffe = 8, g.Fond_StepStaffe = 200, g.Fond_FiCorr = 10, g.Staf_c_Fi = 8, g.Staf_c_Step = 400;
    g.Staf_c_Num = 9;
    EXPECT_TRUE(Riletto(g, 18) == g);

    TTBS2_VetParametri v;
    v.Clear();
    v.Params[0].DefaultTbs3();
    v.Params[1].DefaultTbs1();
    v.Params[2].DefaultTbs2();
    v.Params[2].ContrFrecciaAtt = true, v.Params[2].ContrFrecciaRag = 350;
    EXPECT_TRUE(Riletto(v, 18) == v);
}

TEST(RecordTbs, VersioniPrecedenti)
{
    // General data of release 8: the later fields take their older defaults.
    TTBS2_DatiGen d = DatiGenProva();
    // The base keeps the values of d except the flag below. Release 8 gives a diameter of 12
    // although record and base both hold 14, so the reader itself sets the older default.
    TTBS2_DatiGen vecchio = d;
    // False here and true in d: the true found at release 8 comes from the stream, and the false
    // at release 2 shows that the flag is not taken from the record there.
    vecchio.UsaRiempimenti = false;
    const TTBS2_DatiGen l = Riletto(d, 8, vecchio);
    EXPECT_FALSE(l.BarreAggPres);
    EXPECT_EQ(l.BarreAggFi, 12);
    EXPECT_EQ(l.BarreAggPasso, 500);
    EXPECT_EQ(l.FsDefFase1, 1.0f);
    EXPECT_EQ(l.CtgTetaMin, 1.5f);
    EXPECT_FALSE(l.ModGrecaDefo);
    EXPECT_TRUE(l.EseVerTagApp);
    EXPECT_TRUE(l.Tbs1_ProgVerDefFase1);
    EXPECT_TRUE(l.UsaRiempimenti);
    EXPECT_EQ(Riletto(d, 6, vecchio).CtgTetaMin, 1.0f);
    EXPECT_FALSE(Riletto(d, 2, vecchio).UsaRiempimenti);

    TTBS2_Geometria g;
    g.Ret_NumVDim = 4, g.Staf_c_Num = 7, g.Pio_Step = 250;
    TTBS2_Geometria gb;
    // Written as 7 and held as 3 in the base, the count stays 3 at release 6; Ret_NumVDim, written
    // as 4, is set to 2.
    gb.Staf_c_Num = 3;
    const TTBS2_Geometria gl = Riletto(g, 6, gb);
    EXPECT_EQ(gl.Ret_NumVDim, 2);
    EXPECT_EQ(gl.Staf_c_Num, 3);
    EXPECT_EQ(gl.Pio_Step, 250);

    // A typology of release 3: kind 1 in two phases, at most 4 lattices, the
    // reset's concrete and bar steel, no camber; eight bytes passed after
    // the plates' length.
    TTBS2_Parametri p;
    // This preset has kind 0 yet comes back as 1 from release 3, and the limit of 3 lattices set
    // below comes back as 4.
    p.DefaultTbs1();
    p.NonUsato = 77, p.SpessFondo = 120;
    p.Ret_NumMax = 3;
    const TTBS2_Parametri p3 = Riletto(p, 3);
    EXPECT_EQ(p3.TipoTBS, 1);
    EXPECT_TRUE(p3.DueFasi);
    EXPECT_EQ(p3.Ret_NumMax, 4);
    EXPECT_EQ(p3.NonUsato, 77);
    EXPECT_EQ(p3.SpessFondo, 120);
    EXPECT_EQ(p3.MatClsFondo.Classe, 4);
    EXPECT_EQ(p3.MatBarre.Classe, 1);
    EXPECT_FALSE(p3.ContrFrecciaAtt);
    EXPECT_EQ(p3.ContrFrecciaRag, 500.0f);
    EXPECT_EQ(p3.Pioli, p.Pioli);
    // Release 4: the base's corner bars take the stirrups' diameter.
    EXPECT_EQ(Riletto(p, 4).Fond_FiCorrDef, 8);
    EXPECT_EQ(Riletto(p, 5).Fond_FiCorrDef, 10);
    // Release 16: kind 2 works in one phase, kinds 0 and 1 in two.
    for (uint8_t kind : {0, 1, 2}) {
        // DueFasi is written false for the three kinds, so the true read back for 0 and 1 follows
        // from the kind, not from the flag.
        TTBS2_Parametri k;
        k.TipoTBS = kind;
        k.DueFasi = false;
        EXPECT_EQ(Riletto(k, 16).DueFasi, kind != 2) << int(kind);
    }
    // A stream cut short is refused.
    vantor::TFlussoMemoria corto;
    p.StreamScrive(corto, 18);
    // A typology takes 750 bytes at release 18, so 700 ends inside it. The read goes into p, which
    // is not used after the throw.
    corto.Dati().resize(700);
    corto.Posiziona(0);
    EXPECT_THROW(p.StreamLegge(corto, 18), vantor::EFileDanneggiato);
}

TEST(RecordTbs, PresetEAzzeramenti)
{
    TTBS2_DatiGen d;
    d.Clear();
    EXPECT_EQ(d.UmiditaRel, 20);
    EXPECT_EQ(d.TipoRelazione, TTBS2_DatiGen_TipoRel::Estesa);
    EXPECT_EQ(d.HSolSx, 210);
    EXPECT_EQ(d.Gm0_Steel, 0.0f);
    TTBS2_Geometria g;
    g.Clear();
    EXPECT_EQ(g.Ret_NumVDim, 2);

    TTBS2_Parametri c;
    EXPECT_EQ(c.LungAncoraggio, 500);
    EXPECT_EQ(c.TipoTBS, 1);
    EXPECT_EQ(c.MatClsFondo.PesoUnita, 2200.0f);
    EXPECT_EQ(c.MatBarre.Fyk, 450.0f);
    EXPECT_EQ(c.MatAccPiatto.Codice, 0);
    EXPECT_EQ(c.Pioli, quarnet::TPiolo{});
    struct Caso {
        void (TTBS2_Parametri::*preset)();
        const char* nome;
        uint8_t tipo;
        bool dueFasi;
        int spessPiastra, stepMin, stepC, fondo;
        uint8_t numDiv, fiCorr, barre;
    };
    // Name, kind and place are three separate numberings: Tbs1 has kind 0, Tbs2 kind 1 and Tbs3
    // kind 2, while a new beam line holds Tbs3, Tbs1 and Tbs2 at places 0, 1 and 2.
    const Caso casi[] = {
        {&TTBS2_Parametri::DefaultTbs2, "Tbs2", 1, true, 35, 350, 400, 10, 2, 0, 1},
        {&TTBS2_Parametri::DefaultTbs1, "Tbs1", 0, true, 35, 350, 400, 100, 2, 10, 1},
        {&TTBS2_Parametri::DefaultTbs3, "Tbs3", 2, false, 30, 400, 250, 0, 3, 8, 0},
    };
    for (const auto& k : casi) {
        TTBS2_Parametri p;
        (p.*k.preset)();
        EXPECT_EQ(p.Nome, k.nome);
        EXPECT_EQ(p.TipoTBS, k.tipo) << k.nome;
        EXPECT_EQ(p.DueFasi, k.dueFasi) << k.nome;
        EXPECT_EQ(p.SpessPiastra, k.spessPiastra) << k.nome;
        EXPECT_EQ(p.Ret_StepMin, k.stepMin) << k.nome;
        EXPECT_EQ(p.Staf_c_StepDef, k.stepC) << k.nome;
        EXPECT_EQ(p.SpessFondo, k.fondo) << k.nome;
        EXPECT_EQ(p.CTV_NumDiv, k.numDiv) << k.nome;
        EXPECT_EQ(p.Fond_FiCorrDef, k.fiCorr) << k.nome;
        EXPECT_EQ(p.MatBarre.Classe, k.barre) << k.nome;
        EXPECT_EQ(p.MatAccPioli.Codice, 2) << k.nome;
        // The outer parentheses keep the commas between the braces from splitting the macro's
        // arguments.
        EXPECT_EQ(p.Pioli, (quarnet::TPiolo{16, 22, 100, 12, 80, 0, 0, 200, 1})) << k.nome;
        EXPECT_EQ(p.Sup_NumMax, 6);
        EXPECT_EQ(p.LungAncoraggio, 500);
    }
}

// Premonta takes the chord in mm and the radius in m and gives whole mm: for 10000, 500000 -
// sqrt(500000² - 5000²) = 25.0006, so 25.
TEST(RecordTbs, PremontaETondini)
{
    TTBS2_Parametri p;
    // 500 m radius: f = R - sqrt(R^2 - L^2/4)
    EXPECT_EQ(p.Premonta(10000), 25);
    EXPECT_EQ(p.Premonta(40000), 400);
    // Half the chord equals the radius here and exceeds it at 2000000, where the root would be of
    // a negative number; both give 0.
    EXPECT_EQ(p.Premonta(1000000), 0);
    EXPECT_EQ(p.Premonta(2000000), 0);
    p.ContrFrecciaRag = 0.2f; // 200 mm: nearly a half circle on a 400 mm chord
    // 200 - sqrt(200² - 199.995²) = 198.59 comes out as 199: rounded to the nearest, not cut off.
    EXPECT_EQ(p.Premonta(399.99f), 199);

    TBS2_Tondino t;
    t.Pi = {0, 0, 0}, t.Pf = {300, 400, 1200}, t.Fi = 16;
    EXPECT_NEAR(t.AreaSez(), 201.06193f, 1e-3);
    EXPECT_FLOAT_EQ(t.Luce(), 1300.0f);
    EXPECT_NEAR(t.Volume(), 261380.51f, 0.5);
    // Prof switches the section from the circle to the rectangle, 40 x 10 = 400; Fi is still 16
    // but no longer counts. The volume is 400 x 1300 = 520000.
    t.Prof = true, t.B = 40, t.H = 10;
    EXPECT_FLOAT_EQ(t.AreaSez(), 400.0f);
    EXPECT_FLOAT_EQ(t.Volume(), 520000.0f);
}
