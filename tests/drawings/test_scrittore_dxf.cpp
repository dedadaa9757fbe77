// The entity writer over both back-ends: text angles and heights, bar
// lanes, bar labels worked by hand, and one drawing of every entity kind
// written through each back-end, passed through the DXF check (ezdxf audit,
// LibreCAD) against riferimenti/vocabolario.py.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <sstream>
#include <vector>

#include "checks/bars/UDistinteFerri.h"
#include "drawings/UGraficizzazioneEntita.h"
#include "drawings/UGraficizzazioneVar.h"
#include "platform/kestra/Dxfreaderd_vd.h"
#include "platform/vantor/Dxfreaderd.h"
#include "platform/vantor/Errori.h"
#include "support/ControlloDxf.h"

using namespace drawings;
namespace fs = std::filesystem;
constexpr float kPi = std::numbers::pi_v<float>;

namespace scrittore_dxf {

TEST(TestiDxf, AngoloAlBackEnd)
{
    struct Caso {
        float rot;
        bool inverti;
        int atteso;
    };
    // 360 - degrees, no reduction; the flip turns g in [90, 270) by 180.
    const Caso casi[] = {
        {0, false, 360},
        {kPi / 2, false, 270},
        {-kPi / 2, false, 450},
        {160 * kPi / 180, false, 200},
        {160 * kPi / 180, true, 20},
        {kPi / 2, true, 270},
        {-kPi / 2, true, 450},
        {270 * kPi / 180, true, 270}, // g = 90: turned to 270
    };
    for (const auto& c : casi) EXPECT_EQ(AngoloTestoDxf(c.rot, c.inverti), c.atteso) << c.rot << " " << c.inverti;
}

TEST(TestiDxf, AltezzaScalataSoloNelleTavole)
{
    checkdata::TPreferenzeGraficizzazione pref;
    pref.Telai_PercTesto = 150;
    pref.Pilastrate_PercTesto = 80;
    struct Caso {
        TFaseDisegno fase;
        bool tavole, testata;
        float attesa;
    };
    const Caso casi[] = {
        {Fase_Travata, true, false, 15},  // 10 / 100 * 150
        {Fase_Travata, false, false, 10}, // the preview
        {Fase_Travata, true, true, 10},   // a title block
        {Fase_Pilastrata, true, false, 8},
        {Fase_Pareti, true, false, 10},   // percentage 100: unchanged
        {Fase_Solai, true, false, 10},    // no percentage of its own
    };
    for (const auto& c : casi) {
        TContestoDisegno ctx;
        ctx.Pref = &pref;
        ctx.FaseDisegnoCorrente = c.fase;
        ctx.GenerazioneTavoleInCorso = c.tavole;
        ctx.DisegnoTestataInCorso = c.testata;
        float h = 10;
        ScalaAltezzaTesto(ctx, h);
        EXPECT_FLOAT_EQ(h, c.attesa) << static_cast<int>(c.fase);
        // The same through the writer: the text in the drawing.
        vantor::TDXFReaderD d;
        ScriviTestoDxf(ctx, TControlloDxf(d), 0, 0, " T ", "CC", 10, 0, " TESTI ", false);
        ASSERT_EQ(d.Count(), 1);
        EXPECT_FLOAT_EQ(static_cast<float>(d.Entity(1).altezza), c.attesa);
        EXPECT_EQ(d.Entity(1).testo, "T");
        EXPECT_EQ(d.Entity(1).layer, "TESTI");
    }
}

// Lanes worked by hand from the lane algorithm: first lane 30 + 0.2 below
// the elevation, each lane 50 high.
TEST(RigheFerri, CorsieDaAlgoritmo)
{
    TContestoDisegno ctx;
    ctx.RigheDisposizioneFerri.OffsetPrimaRigaFerri = 30;
    ctx.RigheDisposizioneFerri.AltezzaNuovaRigaFerri = 50;
    AzzeraRigheDisposizioneFerri(ctx);
    auto barra = [&](float x0, float x1) {
        const TPointS p[2] = {{x0, 0}, {x1, 0}};
        return AssegnaRigaDisposizioneFerro(ctx, 2, p, 0);
    };
    struct Caso {
        float x0, x1;
        bool chiudiPrima;
        int corsia;
        float offset;
    };
    const Caso casi[] = {
        {0, 500, false, 1, 30.2f},    // lane 1 free
        {400, 900, false, 2, 80.2f},  // overlaps lane 1 up to 500
        {950, 1200, false, 1, 30.2f}, // starts after 500: lane 1 again
        {0, 100, true, 3, 130.2f},    // lanes 1, 2 closed: the first never used
        {100, 200, false, 4, 180.2f}, // starts exactly at lane 3's end: not free (strict)
    };
    for (const auto& c : casi) {
        if (c.chiudiPrima) ChiudiRigheDisposizioneFerri(ctx);
        EXPECT_FLOAT_EQ(barra(c.x0, c.x1), c.offset) << c.x0;
        EXPECT_EQ(ctx.RigheDisposizioneFerri.UltimaCorsia, c.corsia) << c.x0;
    }
    // The middle of the lane with divisor 2.
    const TPointS p[2] = {{5000, 0}, {5100, 0}};
    EXPECT_FLOAT_EQ(AssegnaRigaDisposizioneFerro(ctx, 2, p, 2), 130.2f + 25); // lane 3, free after 100
}

TEST(RigheFerri, CorsieEsauriteNuovaBandaSotto)
{
    TContestoDisegno ctx;
    ctx.RigheDisposizioneFerri.OffsetPrimaRigaFerri = 30;
    ctx.RigheDisposizioneFerri.AltezzaNuovaRigaFerri = 50;
    AzzeraRigheDisposizioneFerri(ctx);
    const TPointS p[2] = {{0, 0}, {100, 0}};
    float ultimo = 0;
    for (int i = 1; i <= 150; ++i) ultimo = AssegnaRigaDisposizioneFerro(ctx, 2, p, 0);
    EXPECT_EQ(ctx.RigheDisposizioneFerri.UltimaCorsia, 150);
    EXPECT_NEAR(ultimo, 30.2 + 149 * 50, 1e-2);
    // The 151st: the lane algorithm gave 30.2 + 149 * 50 again, over lane
    // 150; a new band below every lane instead, and lanes reused from there.
    const float nuovo = AssegnaRigaDisposizioneFerro(ctx, 2, p, 0);
    EXPECT_NEAR(nuovo, 30.2 + 150 * 50, 1e-2);
    EXPECT_EQ(ctx.RigheDisposizioneFerri.UltimaCorsia, 1);
    EXPECT_EQ(ctx.RigheDisposizioneFerri.Banda, 1);
    EXPECT_NEAR(AssegnaRigaDisposizioneFerro(ctx, 2, p, 0), 30.2 + 151 * 50, 1e-2);
    // A new drawing empties the table.
    vantor::TDXFReaderD d;
    NuovoDisegnoDxf(ctx, TControlloDxf(d));
    EXPECT_FLOAT_EQ(AssegnaRigaDisposizioneFerro(ctx, 2, p, 0), 30.2f);
}

// The worked bar: (0,0) (0,-30) (500,-30) (500,0), three bars Ø16, label on
// segment 2. By hand: segments 30, 500, 30; total 560.
TEST(EtichettaFerro, SegmentiEdEtichetta)
{
    const TPointS bar[4] = {{0, 0}, {0, -30}, {500, -30}, {500, 0}};
    struct Caso {
        int NumLatoTestoLung, NumIdFerro;
        float qu2;
        int NFerOgni;
        const char* etichetta;
    };
    const Caso casi[] = {
        {0, 0, 0, 0, "3\xC3\xB8" "16 L=560"},
        {0, 4, 0, 0, "3\xC3\xB8" "16 L=560 Pos 4"},
        {0, 0, -1, 0, "3\xC3\xB8" "16 L=560 FP"},
        {0, 0, 2, 20, "3\xC3\xB8" "16/20+2\xC3\xB8" "12 L=560"},
        {2, 0, 0, 0, "3\xC3\xB8" "16"}, // the long side's text replaces " L="
    };
    for (const auto& c : casi) {
        TContestoDisegno ctx;
        vantor::TDXFReaderD d;
        QuotaSagomaFerroDxf(ctx, TControlloDxf(d), bar, 4, 2, 3, 16, c.qu2, 12, " TRA_DIRITTI_SUP_ESP", 10, false,
                            c.NFerOgni, 0, 1, c.NumLatoTestoLung, "L.var.", c.NumIdFerro);
        ASSERT_EQ(d.Count(), 4);
        EXPECT_EQ(d.Entity(1).testo, "30");
        EXPECT_EQ(d.Entity(2).testo, c.NumLatoTestoLung == 2 ? "L.var." : "500");
        EXPECT_EQ(d.Entity(3).testo, "30");
        EXPECT_EQ(d.Entity(4).testo, c.etichetta);
        for (int i = 1; i <= 4; ++i) EXPECT_EQ(d.Entity(i).layer, "TRA_DIRITTI_SUP_ESP");
    }
    // Lengths not above LungMinCons are not written but count in " L=".
    TContestoDisegno ctx;
    vantor::TDXFReaderD d;
    QuotaSagomaFerroDxf(ctx, TControlloDxf(d), bar, 4, 2, 3, 16, 0, 0, "F", 10, false, 0, 30, 1, 0, "", 0);
    ASSERT_EQ(d.Count(), 2);
    EXPECT_EQ(d.Entity(1).testo, "500");
    EXPECT_EQ(d.Entity(2).testo, "3\xC3\xB8" "16 L=560");
    // The longest segment carries the label; the first of two equal ones.
    const TPointS u[4] = {{0, 0}, {100, 0}, {100, -100}, {0, -100}};
    vantor::TDXFReaderD e;
    QuotaSagomaFerroDxf(ctx, TControlloDxf(e), u, 4, 3, 1, 10, 0, 0, "F", 10, true, 0, 0, 1, 0, "", 0);
    ASSERT_EQ(e.Count(), 4);
    EXPECT_FLOAT_EQ(static_cast<float>(e.Entity(4).punti[0].X), 50); // over segment 1, not 3
    // No drawing: the routine only measures, nothing is written anywhere.
    QuotaSagomaFerroDxf(ctx, TControlloDxf(), bar, 4, 2, 3, 16, 0, 0, "F", 10, false, 0, 0, 1, 0, "", 0);
    EXPECT_FLOAT_EQ(QuotaSegmentiFerroDxf(ctx, TControlloDxf(), bar, 4, "F", 1), 560);
    // A hoop's outline of 100 x 100 (its outer face) of 8 mm: sides 99.2 on
    // the centre line, two hooks of 10 diameters, 2 (99.2 + 99.2) + 16.
    EXPECT_FLOAT_EQ(QuotaStaffaDxf(ctx, TControlloDxf(), 'C', u, 4, "F", 1, 8), 2 * (99.2f + 99.2f) + 16);
    // A count beyond the points is a range error.
    EXPECT_THROW(QuotaSegmentiFerroDxf(ctx, TControlloDxf(d), bar, 5, "F", 1), vantor::ERangeError);
}

// The texts of one bar's pieces where its legs and returns are short: no
// two of them meet, on either back-end, each still beside its own piece.
// The boxes as ezdxf measures digits in its fall-back font (0.85 of the
// height a character along; across 0.85 of the height below the middle
// and 0.5 above, taken 0.85 both ways), drawn in by a quarter of the
// height as the DXF check draws them in (tests/support/controllo_dxf.py,
// _sovrapposti). The first
// shape is the walls example's bottom bar (a 40 leg and a 10 return at each
// end, whose texts met at the left end inside the turn); then a leg of 15,
// a crank of 12 and a hook of 3 with a return of 8 (cm, texts 10 high).
TEST(EtichettaFerro, TestiDeiPezziCortiMaiSovrapposti)
{
    struct Caso {
        std::vector<TPointS> p;
        float sf;
    };
    const Caso casi[] = {
        {{{10, 40}, {0, 40}, {0, 0}, {520, 0}, {520, 40}, {510, 40}}, 3},
        {{{0, -15}, {0, 0}, {300, 0}, {300, -15}}, 2},
        {{{0, 0}, {100, 0}, {100, -12}, {200, -12}}, 1},
        {{{8, 3}, {0, 3}, {0, 0}, {200, 0}}, 3},
    };
    const double h = 10;
    for (bool vd : {false, true}) {
        for (std::size_t k = 0; k < std::size(casi); ++k) {
            const auto& c = casi[k];
            TContestoDisegno ctx;
            vantor::TDXFReaderD gr;
            kestra::TDXFReaderD_vd v;
            const TControlloDxf ctl = vd ? TControlloDxf(v) : TControlloDxf(gr);
            const int np = static_cast<int>(c.p.size());
            QuotaSagomaFerroDxf(ctx, ctl, c.p, np, c.sf, 2, 14, 0, 0, "F", static_cast<float>(h), false, 0, 0, 1, 0,
                                "", 0);
            const auto& ent = vd ? v.Disegno().entita : gr.Disegno().entita;
            struct TB {
                double x0, y0, x1, y1;
            };
            std::vector<TB> box;
            std::vector<TPointS> centri;
            for (const auto& e : ent) {
                if (e.tipo != vantor::DxfTipo::Testo)
                    continue;
                const double l = 0.85 * e.altezza * static_cast<double>(e.testo.size());
                const double a = e.rotazione * std::numbers::pi / 180;
                const double w = 1.7 * e.altezza;
                const double mx = (std::fabs(l * std::cos(a)) + std::fabs(w * std::sin(a))) / 2 - h / 4;
                const double my = (std::fabs(l * std::sin(a)) + std::fabs(w * std::cos(a))) / 2 - h / 4;
                const double x = e.punti[0].X, y = e.punti[0].Y;
                box.push_back({x - mx, y - my, x + mx, y + my});
                centri.push_back({static_cast<float>(x), static_cast<float>(y)});
            }
            // Every piece's length and the label.
            ASSERT_EQ(box.size(), c.p.size()) << vd << " " << k;
            for (std::size_t i = 0; i < box.size(); ++i)
                for (std::size_t j = i + 1; j < box.size(); ++j)
                    EXPECT_FALSE(box[i].x0 < box[j].x1 && box[j].x0 < box[i].x1 && box[i].y0 < box[j].y1 &&
                                 box[j].y0 < box[i].y1)
                        << vd << " caso " << k << ": testi " << i + 1 << " e " << j + 1;
            // A piece's text within two text heights of its piece.
            for (std::size_t i = 0; i + 1 < c.p.size(); ++i) {
                const TPointS a = c.p[i], b = c.p[i + 1], q = centri[i];
                const double dx = b.X - a.X, dy = b.Y - a.Y, L2 = dx * dx + dy * dy;
                const double t = std::clamp(((q.X - a.X) * dx + (q.Y - a.Y) * dy) / L2, 0.0, 1.0);
                EXPECT_LE(std::hypot(q.X - (a.X + t * dx), q.Y - (a.Y + t * dy)), 2 * h) << vd << " " << k << " " << i;
            }
        }
    }
}

// One rounding: a bar of two segments of 110.6 prints L=222 on its lane
// (each segment rounded, 111 + 111), and the rebar editor's list and the
// schedule give 222 too, where the whole length rounded would give 221.
TEST(EtichettaFerro, UnaSolaLunghezzaPerCorsiaEdElenco)
{
    const TPointS bar[3] = {{0, 0}, {110.6f, 0}, {221.2f, 0}};
    TContestoDisegno ctx;
    vantor::TDXFReaderD d;
    QuotaSagomaFerroDxf(ctx, TControlloDxf(d), bar, 3, 2, 2, 14, 0, 0, "F", 10, true, 0, 0, 1, 0, "", 0);
    ASSERT_EQ(d.Count(), 3);
    EXPECT_EQ(d.Entity(3).testo, "2\xC3\xB8" "14 L=222");
    checkdata::TFerroTravata f;
    f.Num = 2;
    f.fi = 14;
    f.Nv = 3;
    for (int k = 0; k < 3; ++k)
        f.Vertici[static_cast<std::size_t>(k + 1)] = {bar[k].X, bar[k].Y};
    EXPECT_EQ(LunghezzaEtichettaFerro(f), 222);
    EXPECT_EQ(LunghezzaSegmentoEtichetta(110.6), 111);
    EXPECT_EQ(LunghezzaSegmentoEtichetta(110.49), 110);
    EXPECT_EQ(LunghezzaSegmentoEtichetta(110.4952), 111); // just short of a half goes up, as the schedule
    // The schedule's length of the same bar in mm.
    for (int k = 1; k <= 3; ++k) {
        f.Vertici[static_cast<std::size_t>(k)].x *= 10;
        f.Vertici[static_cast<std::size_t>(k)].y *= 10;
    }
    EXPECT_FLOAT_EQ(checks::TListaDistinta::LunghezzaFerro(f, false), 222);
}

TEST(Geometria, AiutiDellaFinestra)
{
    const retta r{{0, 0}, {10, 0}};
    EXPECT_EQ(TGraficizzazioneEntita::CtrlAng(r, {5, 1}), 1);
    EXPECT_EQ(TGraficizzazioneEntita::CtrlAng(r, {5, -1}), -1);
    EXPECT_EQ(TGraficizzazioneEntita::CtrlAng(r, {5, 0.05f}), 0);
    EXPECT_EQ(TGraficizzazioneEntita::CtrlAngPrec(r, {5, 0.05f}), 1);
    EXPECT_TRUE(TGraficizzazioneEntita::PappRetta(r, {5, 0.001f}, 0.01f));
    EXPECT_FALSE(TGraficizzazioneEntita::PappRetta(r, {12, 0}, 0.01f));
    struct Caso {
        TPointS a, b;
        float angolo;
    };
    const Caso casi[] = {{{0, 0}, {1, 0}, 0},          {{0, 0}, {0, 1}, kPi / 2},   {{0, 0}, {-1, 0}, kPi},
                         {{0, 0}, {0, -1}, 3 * kPi / 2}, {{0, 0}, {-1, -1}, 5 * kPi / 4}, {{2, 2}, {2, 2}, kPi}};
    for (const auto& c : casi) {
        float a = -1;
        AngoloSegmento(c.a, c.b, a);
        EXPECT_NEAR(a, c.angolo, 1e-6) << c.b.X << " " << c.b.Y;
    }
    TContestoDisegno ctx;
    vantor::TDXFReaderD d;
    TGraficizzazioneEntita w(ctx, TControlloDxf(d));
    bool esportato = false;
    w.EsportaDxf = [&] { esportato = true; };
    w.Dbox(0, 0, 10, 5, "0");
    EXPECT_EQ(d.Count(), 4);
    // DisTesto takes degrees.
    w.DisTesto(0, 0, "x", "CC", 5, 90, "0", false);
    EXPECT_NEAR(d.Entity(5).rotazione, 90, 1e-9);
    w.Rigenera_e_Zooma(true); // a preview: no export
    EXPECT_FALSE(esportato);
    ctx.GenerazioneTavoleInCorso = true;
    w.Rigenera_e_Zooma(true);
    EXPECT_TRUE(esportato);
}

// One drawing of every entity kind, the same calls on either back-end.
void DisegnoCompleto(TContestoDisegno& ctx, const TControlloDxf& c)
{
    using namespace checkdata;
    NuovoDisegnoDxf(ctx, c);
    for (TGestDatLayer l : {GDL_LIV_CONTORNI, GDL_LIV_SEZIONI, GDL_LIV_STAFFE, GDL_LIV_FERRIQ, GDL_LIV_QUOTE,
                            GDL_LIV_ASSI, GDL_LIV_TESTI, GDL_LIV_TRA_DIRITTIS_ESP})
        AggiungiLivelloDatiDxf(c, DatiLivelloDisegno(l));
    const std::string contorni = NomeLivelloDisegno(GDL_LIV_CONTORNI), sezioni = NomeLivelloDisegno(GDL_LIV_SEZIONI),
                      testi = NomeLivelloDisegno(GDL_LIV_TESTI), quote = NomeLivelloDisegno(GDL_LIV_QUOTE);
    ScriviLineaDxf(c, 0, 0, 1000, 0, contorni);
    ScriviLineaTDxf(c, 0, -50, 1000, -50, 0, " ASSI ");
    ScriviLineaPDxf(c, 0, -60, 1000, -60, "ASSI");
    ScriviRettangoloDxf(c, 0, 0, 1000, 300, contorni);
    ScriviCerchioDxf(c, 500, 150, 20, 0, sezioni);
    const TPointS q[4] = {{100, 100}, {200, 100}, {200, 200}, {100, 200}};
    ScriviPoliDxf(c, q, 4, 1, 0, sezioni, 1, 100);
    ScriviTestoSempliceDxf(c, 50, 250, "TITOLO", "LC", 15, 15, 360, testi);
    ScriviTestoDxf(ctx, c, 100, 400, "A0", "CC", 10, 0, testi, false);
    ScriviTestoDxf(ctx, c, 200, 400, "A90", "CC", 10, kPi / 2, testi, false);
    ScriviTestoDxf(ctx, c, 300, 400, "Am90", "CC", 10, -kPi / 2, testi, false);
    ScriviTestoDxf(ctx, c, 400, 400, "F200", "CC", 10, 160 * kPi / 180, testi, true);
    ScriviQuotaAllineataDxf(c, quote, "", 0, 0, 1000, 0, 500, -30, -30, 10);
    ScriviQuotaAllineataDxf(c, quote, "L=1000", 0, 300, 1000, 300, 500, 330, 30, 10);
    ScriviQuotaLineareDxf(c, "", quote, 0, 0, 0, 300, 2);
    TracciaLineaInterruzioneDxf(c, {0, 500}, {100, 500}, contorni);
    const TPointS bar[4] = {{0, 0}, {0, -30}, {500, -30}, {500, 0}};
    ScriviPoliDxf(c, bar, 4, 0, 0, NomeLivelloDisegno(GDL_LIV_TRA_DIRITTIS_ESP), 0, 100);
    QuotaSagomaFerroDxf(ctx, c, bar, 4, 2, 3, 16, 0, 0, NomeLivelloDisegno(GDL_LIV_TRA_DIRITTIS_ESP), 10, false, 0, 0,
                        1, 0, "", 0);
    const TPointS bar2[4] = {{0, -300}, {0, -330}, {500, -330}, {500, -300}};
    ScriviPoliDxf(c, bar2, 4, 0, 0, NomeLivelloDisegno(GDL_LIV_FERRIQ), 0, 100);
    EXPECT_FLOAT_EQ(QuotaSegmentiFerroDxf(ctx, c, bar2, 4, NomeLivelloDisegno(GDL_LIV_FERRIQ), 1), 560);
    const TPointS staffa[4] = {{600, -300}, {640, -300}, {640, -250}, {600, -250}};
    ScriviPoliDxf(c, staffa, 4, 1, 0, NomeLivelloDisegno(GDL_LIV_STAFFE), 0, 100);
    EXPECT_FLOAT_EQ(QuotaStaffaDxf(ctx, c, 'R', staffa, 4, NomeLivelloDisegno(GDL_LIV_STAFFE), 1, 8), 192.8f);
}

class DueBackEnd : public ::testing::TestWithParam<const char*> {};

TEST_P(DueBackEnd, ControlloDxfContro_Riferimento)
{
    const std::string be = GetParam();
    const fs::path dir = fs::path(MOVRA_TEST_TMP) / "drawings" / ("vocabolario_" + be);
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path dxf = dir / ("vocabolario_" + be + ".dxf");
    TContestoDisegno ctx;
    if (be == "gr") {
        vantor::TDXFReaderD d;
        DisegnoCompleto(ctx, TControlloDxf(d));
        ASSERT_TRUE(d.WriteDXF(dxf.string(), false, 4, 2000)) << d.UltimoErrore();
        // R12 too: the same check, audited.
        ASSERT_TRUE(d.WriteDXF((dir / "r12.dxf").string(), false, 4, 12)) << d.UltimoErrore();
    } else {
        kestra::TDXFReaderD_vd d;
        DisegnoCompleto(ctx, TControlloDxf(d));
        EXPECT_NE(d.Get_ActiveDocument().StileQuota("DimBrivon1"), nullptr);
        EXPECT_EQ(d.Get_ActiveDocument().StileQuota("FnhLomiem6")->stileTesto, "TextBrivonDim");
        EXPECT_EQ(d.Get_ActiveDocument().StileQuota("FnhLomiem6")->bloccoFreccia, "FrecciaBrivon");
        ASSERT_TRUE(d.WriteDXF(dxf.string(), 2)) << d.UltimoErrore();
    }
    const fs::path atteso = dir / "atteso.json";
    std::string log;
    ASSERT_TRUE(controllo_dxf::EseguiRiferimento(fs::path(MOVRA_SOURCE_DIR) / "tests/drawings/riferimenti/vocabolario.py",
                                                 be, atteso, log))
        << log;
    const auto esito = controllo_dxf::Controlla(dxf, atteso);
    if (esito.saltato) { GTEST_SKIP() << esito.log; }
    EXPECT_TRUE(esito.ok) << esito.log;
    std::ifstream j(esito.json);
    std::stringstream ss;
    ss << j.rdbuf();
    EXPECT_NE(ss.str().find("TextBrivonDim"), std::string::npos);
    if (be == "gr") {
        const auto r12 = controllo_dxf::Controlla(dir / "r12.dxf");
        EXPECT_TRUE(r12.ok) << r12.log;
    }
}

INSTANTIATE_TEST_SUITE_P(Vocabolario, DueBackEnd, ::testing::Values("gr", "vd"));

} // namespace scrittore_dxf

// The check of several sheets in one run gives each file the outcome and
// the dump the check of that file alone gives, its own reference values
// compared; a file that cannot be read, or that differs from its values,
// fails alone and the files after it are still checked. The PNG is drawn
// only on request.
TEST(ControlloDxf, TuttiInUnaCorsaComeUnoAllaVolta)
{
    const fs::path dir = fs::path(MOVRA_TEST_TMP) / "drawings" / "controllo_tutti";
    fs::remove_all(dir);
    fs::create_directories(dir);
    TContestoDisegno ctx;
    vantor::TDXFReaderD d;
    scrittore_dxf::DisegnoCompleto(ctx, TControlloDxf(d));
    const fs::path a = dir / "a.dxf", b = dir / "b.dxf", mancante = dir / "mancante.dxf", c = dir / "c.dxf",
                   e = dir / "e.dxf";
    ASSERT_TRUE(d.WriteDXF(a.string(), false, 4, 2000)) << d.UltimoErrore();
    ASSERT_TRUE(d.WriteDXF(b.string(), false, 4, 12)) << d.UltimoErrore();
    ASSERT_TRUE(d.WriteDXF(c.string(), false, 4, 2000)) << d.UltimoErrore();
    ASSERT_TRUE(d.WriteDXF(e.string(), false, 4, 2000)) << d.UltimoErrore();
    const fs::path atteso = dir / "atteso.json", sbagliato = dir / "sbagliato.json";
    std::string log;
    ASSERT_TRUE(controllo_dxf::EseguiRiferimento(fs::path(MOVRA_SOURCE_DIR) / "tests/drawings/riferimenti/vocabolario.py",
                                                 "gr", atteso, log))
        << log;
    std::ofstream(sbagliato) << R"({"layers": {"NESSUNO": {}}})";
    unsetenv("MOVRA_IMMAGINI_DXF");
    const auto uno = controllo_dxf::Controlla(a, atteso);
    if (uno.saltato) { GTEST_SKIP() << uno.log; }
    ASSERT_TRUE(uno.ok) << uno.log;
    EXPECT_FALSE(fs::exists(uno.png)) << uno.png;
    const auto leggi = [](const fs::path& f) {
        std::ifstream in(f, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    };
    const std::string dumpUno = leggi(uno.json);
    fs::remove(uno.json);
    setenv("MOVRA_IMMAGINI_DXF", "1", 1);
    const auto tutti = controllo_dxf::ControllaTutti({a, b, mancante, c, e}, {atteso, {}, {}, {}, sbagliato});
    unsetenv("MOVRA_IMMAGINI_DXF");
    ASSERT_EQ(tutti.size(), 5u);
    EXPECT_TRUE(tutti[0].ok) << tutti[0].log;
    EXPECT_TRUE(tutti[1].ok) << tutti[1].log;
    EXPECT_FALSE(tutti[2].ok) << tutti[2].log;
    EXPECT_TRUE(tutti[3].ok) << tutti[3].log;
    EXPECT_FALSE(tutti[4].ok) << tutti[4].log;
    EXPECT_EQ(leggi(tutti[0].json), dumpUno);
    for (const std::size_t k : {0u, 1u, 3u})
        EXPECT_TRUE(fs::exists(tutti[k].png)) << tutti[k].png;
    EXPECT_NE(tutti[2].log.find("errore"), std::string::npos) << tutti[2].log;
    EXPECT_NE(tutti[4].log.find("differenza: /layers/NESSUNO: mancante"), std::string::npos) << tutti[4].log;
    EXPECT_GT(fs::file_size(tutti[3].pdf), 0u);
    EXPECT_TRUE(controllo_dxf::ControllaTutti({}).empty());
}

// The sheets a program queues are checked after its last test: a sheet that
// fails there must fail the program (ctest reads only its exit code), and one
// that passes must not. The queuing test runs in a second start of this same
// program, disabled in the ordinary run.
TEST(ControlloDxfRinviato, DISABLED_CodaDelFoglio)
{
    const char* foglio = std::getenv("MOVRA_FOGLIO_RINVIATO");
    ASSERT_NE(foglio, nullptr);
    controllo_dxf::TControlliRinviati::Aggiungi(foglio);
}

TEST(ControlloDxfRinviato, UnFoglioCheNonPassaFallisceIlProgramma)
{
    if (const std::string m = controllo_dxf::StrumentoMancante(); !m.empty()) {
        if (controllo_dxf::InCI()) { FAIL() << "strumento mancante: " << m; }
        GTEST_SKIP() << "strumento mancante: " << m;
    }
    const fs::path dir = fs::path(MOVRA_TEST_TMP) / "drawings" / "controllo_rinviato";
    fs::remove_all(dir);
    fs::create_directories(dir);
    TContestoDisegno ctx;
    vantor::TDXFReaderD d;
    scrittore_dxf::DisegnoCompleto(ctx, TControlloDxf(d));
    // A sheet the test queued and never wrote fails (a damaged one would too,
    // but LibreCAD can wait on it until its time limit).
    const fs::path buono = dir / "buono.dxf", rotto = dir / "mai_scritto.dxf";
    ASSERT_TRUE(d.WriteDXF(buono.string(), false, 4, 2000)) << d.UltimoErrore();
    const std::string programma = fs::read_symlink("/proc/self/exe").string();
    const auto corsa = [&](const fs::path& foglio, int& codice) {
        return controllo_dxf::Esegui("MOVRA_FOGLIO_RINVIATO=" + controllo_dxf::Virgolette(foglio) + " MOVRA_TEST_TMP=" +
                                         controllo_dxf::Virgolette(dir) + " " + controllo_dxf::Virgolette(programma) +
                                         " --gtest_filter=ControlloDxfRinviato.DISABLED_CodaDelFoglio"
                                         " --gtest_also_run_disabled_tests",
                                     codice);
    };
    int codice = -1;
    std::string uscita = corsa(buono, codice);
    EXPECT_EQ(codice, 0) << uscita;
    uscita = corsa(rotto, codice);
    EXPECT_NE(codice, 0) << uscita;
    EXPECT_NE(uscita.find(rotto.string()), std::string::npos) << uscita;
}
