// The sheet of a cast floor: the two-span precast-panel strip of the rib-bar
// tests drawn with its bars, read back from the drawing and from the DXF
// sheet at 1:50. Figures by hand in riferimenti/foglio_solaio.py.
#include <gtest/gtest.h>

#include <cstring>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <set>

#include "modules/pendrel/Pdl_DisegnoSolaio.h"
#include "modules/pendrel/FoglioSolaioProva.h"
#include "modules/pendrel/pdl_class.h"
#include "platform/kestra/Dxfreaderd_vd.h"
#include "platform/vantor/DxfScrittura.h"
#include "platform/vantor/Dxfreaderd.h"
#include "support/ControlloDxf.h"

using namespace pendrel;
using foglio_solaio_prova::ModelloFoglio;
using foglio_solaio_prova::UscitaFoglio;
namespace fs = std::filesystem;

namespace {

double Sviluppo(const std::vector<vantor::TPointD>& p)
{
    double l = 0;
    for (std::size_t i = 1; i < p.size(); ++i) l += std::hypot(p[i].X - p[i - 1].X, p[i].Y - p[i - 1].Y);
    return l;
}

std::multiset<std::string> Testi(const vantor::DxfDisegno& d)
{
    std::multiset<std::string> t;
    for (const auto& e : d.entita)
        if (e.tipo == vantor::DxfTipo::Testo) t.insert(e.testo);
    return t;
}

} // namespace

// The sheet of the two-span strip: every bar of the check output once in
// place and once in the schedule under it with its mark, the base mesh in
// plan, the enlarged ends that the output asks for, the spans' dimensions;
// every text legible at 1:50 and everything inside the frame, whose size
// comes back; the same sheet twice. Then the sheet at 1:50 on paper through
// the DXF check, its bars read back.
TEST(PdlDisegno, FoglioDueCampateConBarre)
{
    const auto m = ModelloFoglio();
    const auto out = UscitaFoglio(m);
    ASSERT_EQ(out.Barre.size(), 5u);
    kestra::TDXFReaderD_vd doc;
    float L = 0, H = 0;
    const TPointS O{5000, 2500};
    DisegnaDxfSolaioCA(doc, m, out, O, L, H, "", 0);
    const auto& d = doc.Disegno();
    ASSERT_GT(L, 0);
    ASSERT_GT(H, 0);

    // The frame last, from O, as large as returned, holding everything.
    const auto& cornice = d.entita.back();
    ASSERT_EQ(cornice.punti.size(), 4u);
    EXPECT_EQ(cornice.layer, "Quote");
    EXPECT_NEAR(cornice.punti[0].X, O.X, 1e-3);
    EXPECT_NEAR(cornice.punti[0].Y, O.Y, 1e-3);
    EXPECT_NEAR(cornice.punti[2].X - cornice.punti[0].X, L, 1e-2);
    EXPECT_NEAR(cornice.punti[0].Y - cornice.punti[2].Y, H, 1e-2);
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    ASSERT_TRUE(d.Estensione(x1, y1, x2, y2, true));
    EXPECT_NEAR(x1, O.X, 1e-2);
    EXPECT_NEAR(y2, O.Y, 1e-2);
    EXPECT_NEAR(x2, O.X + L, 1e-2);
    EXPECT_NEAR(y1, O.Y - H, 1e-2);
    for (const auto& e : d.entita)
        if (e.tipo == vantor::DxfTipo::Testo || e.tipo == vantor::DxfTipo::Quota) {
            EXPECT_GE(e.altezza, 1.8 * 50) << e.testo;
        }

    // The bars: in place (width 0), then in the schedule (width 3) each
    // with the graph's length, its row under its place.
    std::vector<const vantor::DxfEntita*> inOpera, distinta;
    int longitudinali = 0, trasversali = 0;
    for (const auto& e : d.entita) {
        if (e.layer == "Arm_Long" && e.tipo == vantor::DxfTipo::Polilinea)
            (e.larghezzaIniziale > 0 ? distinta : inOpera).push_back(&e);
        longitudinali += e.layer == "Arm_Long" && e.tipo == vantor::DxfTipo::Linea;
        // In plan the transverse bars run across the strip (the sections'
        // own transverse bar lies along their width).
        trasversali += e.layer == "Arm_Trasv" && e.tipo == vantor::DxfTipo::Linea &&
                       std::abs(e.punti[0].X - e.punti[1].X) < 1e-3;
    }
    EXPECT_EQ(longitudinali, 9);
    EXPECT_EQ(trasversali, 33);
    ASSERT_EQ(inOpera.size(), out.Barre.size());
    ASSERT_EQ(distinta.size(), out.Barre.size());
    const double lunghezze[] = {3027.64, 2227.64, 2327.64, 2327.64, 9107.64};
    const double righe[] = {700, 1200, 1700, 2200, 2700};
    for (std::size_t k = 0; k < out.Barre.size(); ++k) {
        SCOPED_TRACE(k);
        const auto g = GraficoBarraDaImmagine(out.Barre[k]);
        EXPECT_NEAR(Sviluppo(inOpera[k]->punti), lunghezze[k], 0.05);
        EXPECT_NEAR(Sviluppo(distinta[k]->punti), lunghezze[k], 0.05);
        ASSERT_EQ(inOpera[k]->punti.size(), g.Punti.size());
        ASSERT_EQ(distinta[k]->punti.size(), g.Punti.size());
        const double dx = inOpera[k]->punti[0].X - g.Punti[0].x, dy = inOpera[k]->punti[0].Y - g.Punti[0].y;
        for (std::size_t i = 0; i < g.Punti.size(); ++i) {
            EXPECT_NEAR(inOpera[k]->punti[i].X - g.Punti[i].x, dx, 1e-2);
            EXPECT_NEAR(inOpera[k]->punti[i].Y - g.Punti[i].y, dy, 1e-2);
            EXPECT_NEAR(distinta[k]->punti[i].X, inOpera[k]->punti[i].X, 1e-2);
            EXPECT_NEAR(inOpera[k]->punti[i].Y - distinta[k]->punti[i].Y, righe[k], 1e-2);
        }
    }
    const auto testi = Testi(d);
    EXPECT_EQ(testi.count("4ø12 L=3028"), 1u);
    EXPECT_EQ(testi.count("2ø12 L=2228"), 1u);
    EXPECT_EQ(testi.count("2ø12 L=2328"), 2u);
    EXPECT_EQ(testi.count("4ø12 L=9108"), 1u);
    // The straight stretches as cut: a U-bar's top over its node is one.
    for (const char* t : {"2828", "2028", "8160"}) EXPECT_EQ(testi.count(t), 1u) << t;
    EXPECT_EQ(testi.count("1494"), 2u);
    EXPECT_EQ(testi.count("1414"), 0u);
    EXPECT_EQ(testi.count("SOLAIO IN PREDALLE"), 1u);
    EXPECT_EQ(testi.count("- S1 -"), 1u);
    EXPECT_EQ(testi.count("SEZIONE MAGGIORATA ASTA 1-2 (ESTREMO 1)"), 1u);
    EXPECT_EQ(testi.count("Larghezza alleggerimento 200 mm - Profondità di taglio 41 mm."), 1u);
    EXPECT_EQ(testi.count("SEZIONE MAGGIORATA ASTA 1-2 (ESTREMO 2)"), 0u);
    EXPECT_EQ(testi.count("SEZIONE MAGGIORATA ASTA 2-3 (ESTREMO 3)"), 1u);
    EXPECT_EQ(testi.count("Larghezza alleggerimento 0 mm - Profondità di taglio 180 mm."), 1u);
    EXPECT_EQ(testi.count("Calcestruzzo classe C25/30"), 1u);
    EXPECT_EQ(testi.count("Armatura classe B450C"), 1u);
    EXPECT_EQ(testi.count("Armatura long. inf. traliccio 6 ø 6"), 1u);
    EXPECT_EQ(testi.count("Armatura di base Long. ø8/25"), 1u);
    int campate = 0;
    for (const auto& e : d.entita) campate += e.tipo == vantor::DxfTipo::Quota && e.testo == "4000";
    EXPECT_EQ(campate, 2);

    kestra::TDXFReaderD_vd ancora;
    float L2 = 0, H2 = 0;
    DisegnaDxfSolaioCA(ancora, m, out, O, L2, H2, "", 0);
    EXPECT_EQ(L2, L);
    EXPECT_EQ(H2, H);
    EXPECT_EQ(vantor::ScriviDxf(ancora.Disegno()), vantor::ScriviDxf(d));

    // The sheet on paper: a file that passes the DXF check, whose bars read
    // back at 1:50.
    const fs::path dir = fs::path(MOVRA_TEST_TMP) / "pdl_disegno";
    fs::remove_all(dir);
    fs::create_directories(dir);
    const auto file = SalvaFoglioSolaioCA(m, out, (dir / "Predalle").string());
    ASSERT_EQ(file.size(), 1u);
    vantor::TDXFReaderD letto;
    ASSERT_TRUE(letto.ReadDXF(file[0].string())) << letto.UltimoErrore();
    std::vector<double> letti;
    for (const auto& e : letto.Disegno().entita)
        if (e.layer == "Arm_Long" && e.tipo == vantor::DxfTipo::Polilinea) letti.push_back(50 * Sviluppo(e.punti));
    ASSERT_EQ(letti.size(), 2 * out.Barre.size());
    for (std::size_t k = 0; k < letti.size(); ++k) EXPECT_NEAR(letti[k], lunghezze[k % 5], 0.5) << k;
    const auto k = controllo_dxf::Controlla(file[0]);
    if (k.saltato) { GTEST_SKIP() << k.log; }
    EXPECT_TRUE(k.ok) << k.log;
}

// The thresholds of the first support's width and of the mesh spacing: its
// edges drawn in plan from 50, the printed cutting depth 30 more from 61;
// the plan's longitudinal mesh bars are the whole bars the 2400 mm plan
// holds at the spacing, as the checks count them: 9 at 250, 2 at 1199 and
// at 1200 (before 3 and 1, from the middle while k·s < W/2).
TEST(PdlDisegno, SogliePerAppoggioERete)
{
    const struct {
        int larghezza, passo;
        int bordi, longitudinali;
        const char* profondita;
    } casi[] = {{49, 250, 8, 9, "11"}, {50, 250, 12, 9, "11"}, {60, 1199, 12, 2, "11"}, {61, 1200, 12, 2, "41"}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.larghezza);
        auto m = ModelloFoglio();
        m.SetVincE(0, Tpdl_VincE::VE_Cerniera, c.larghezza);
        auto g = m.DatiGen();
        g.PassoArmBaseLong(c.passo);
        m.DatiGen(g);
        auto out = UscitaFoglio(m);
        out.Barre.clear();
        kestra::TDXFReaderD_vd doc;
        float L = 0, H = 0;
        DisegnaDxfSolaioCA(doc, m, out, {0, 0}, L, H, "", 0);
        int bordi = 0, longitudinali = 0;
        for (const auto& e : doc.Disegno().entita) {
            bordi += e.layer == "Appoggi";
            longitudinali += e.layer == "Arm_Long" && e.tipo == vantor::DxfTipo::Linea;
        }
        EXPECT_EQ(bordi, c.bordi);
        EXPECT_EQ(longitudinali, c.longitudinali);
        EXPECT_EQ(Testi(doc.Disegno()).count(std::string("Larghezza alleggerimento 200 mm - Profondità di taglio ") +
                                             c.profondita + " mm."),
                  1u);
    }
}

// A strip rising 400 over its second span: the schedule starts the rise
// lower, and its rows stand far enough apart for the tallest bar (its rise
// and the slab's bar lines) to keep clear of the next; the sheet passes
// the DXF check.
TEST(PdlDisegno, StrisciaInclinata)
{
    auto m = ModelloFoglio();
    m.SetPt(2, 8000, 400);
    const auto out = UscitaFoglio(m);
    kestra::TDXFReaderD_vd doc;
    float L = 0, H = 0;
    DisegnaDxfSolaioCA(doc, m, out, {0, 0}, L, H, "", 0);
    std::vector<const vantor::DxfEntita*> inOpera, distinta;
    for (const auto& e : doc.Disegno().entita)
        if (e.layer == "Arm_Long" && e.tipo == vantor::DxfTipo::Polilinea)
            (e.larghezzaIniziale > 0 ? distinta : inOpera).push_back(&e);
    ASSERT_EQ(inOpera.size(), out.Barre.size());
    ASSERT_EQ(distinta.size(), out.Barre.size());
    double alta = 0;
    for (const auto* e : inOpera) {
        double a = 1e30, z = -1e30;
        for (const auto& p : e->punti) a = std::min(a, p.Y), z = std::max(z, p.Y);
        alta = std::max(alta, z - a);
    }
    const double passo = std::max(500.0, alta + 330);
    EXPECT_GT(passo, 500);
    for (std::size_t k = 0; k < inOpera.size(); ++k)
        EXPECT_NEAR(inOpera[k]->punti[0].Y - distinta[k]->punti[0].Y, 400 + 200 + passo * static_cast<double>(k + 1), 1e-2)
            << k;
    const fs::path dir = fs::path(MOVRA_TEST_TMP) / "pdl_disegno_inclinata";
    fs::remove_all(dir);
    fs::create_directories(dir);
    const auto file = SalvaFoglioSolaioCA(m, out, (dir / "Inclinata").string());
    ASSERT_EQ(file.size(), 1u);
    const auto k = controllo_dxf::Controlla(file[0]);
    if (k.saltato) { GTEST_SKIP() << k.log; }
    EXPECT_TRUE(k.ok) << k.log;
}

// A steel deck with a cast topping (six troughs on a 900 mm strip) on the
// same supports: its section, its ribs in plan, its sheet through the DXF
// check; the deck's steel in the materials list, no panel data.
TEST(PdlDisegno, FoglioLamieraGrecata)
{
    auto m = ModelloFoglio();
    TGRUFO_Solaio s;
    s.TipoSolaioGrufo(2);
    s.NumModuli(6);
    s.AltezzaNervatura(55);
    s.LarghezzaAlleggerimento(15);
    s.LarghezzaModulo2(60);
    s.LarghezzaModulo(60);
    s.SpessoreSoletta(60);
    s.SpessoreLamiera(1);
    s.LarghezzaStriscia(900);
    m.solaio(s);
    auto out = UscitaFoglio(m);
    out.ListaL.clear();
    kestra::TDXFReaderD_vd doc;
    float L = 0, H = 0;
    DisegnaDxfSolaioCA(doc, m, out, {0, 0}, L, H, "", 0);
    const auto testi = Testi(doc.Disegno());
    EXPECT_EQ(testi.count("SOLAIO IN LAMIERA GRECATA COLLABORANTE"), 1u);
    EXPECT_EQ(testi.count("Acciaio lamiera classe S235"), 1u);
    EXPECT_EQ(testi.count("Armatura lastra 0 ø 0"), 0u);
    int nervature = 0, lamiera = 0;
    for (const auto& e : doc.Disegno().entita) {
        nervature += e.layer == "Lamiera_Grecata" && e.tipo == vantor::DxfTipo::Linea;
        lamiera += e.layer == "Lamiera_Grecata" && e.tipo == vantor::DxfTipo::Polilinea;
    }
    EXPECT_EQ(nervature, 24); // two edges of each of six troughs, in both spans
    EXPECT_EQ(lamiera, 2); // the sheet and the concrete over it
    const fs::path dir = fs::path(MOVRA_TEST_TMP) / "pdl_disegno_lamiera";
    fs::remove_all(dir);
    fs::create_directories(dir);
    const auto file = SalvaFoglioSolaioCA(m, out, (dir / "Lamiera").string());
    ASSERT_EQ(file.size(), 1u);
    const auto k = controllo_dxf::Controlla(file[0]);
    if (k.saltato) { GTEST_SKIP() << k.log; }
    EXPECT_TRUE(k.ok) << k.log;
}

// The sheet on its own goes on the smallest ISO paper from A4 up that holds
// it at 1:50 with 10 mm margins, upright when it is taller than wide: a
// one-span steel deck without bars (wider than tall) on A4 lying, the
// two-span panel floor with its bars (taller than wide, too wide for an
// upright A3) on an upright A2. Papers by hand in
// riferimenti/foglio_solaio.py.
TEST(PdlDisegno, FoglioSullaCartaPiuPiccola)
{
    auto lamiera = ModelloFoglio();
    TGRUFO_Solaio s;
    s.TipoSolaioGrufo(2);
    s.NumModuli(6);
    s.AltezzaNervatura(55);
    s.LarghezzaAlleggerimento(15);
    s.LarghezzaModulo2(60);
    s.LarghezzaModulo(60);
    s.SpessoreSoletta(60);
    s.SpessoreLamiera(1);
    s.LarghezzaStriscia(900);
    lamiera.solaio(s);
    lamiera.CancNodo(2);
    lamiera.SetPt(1, 3000, 0);
    auto outLamiera = UscitaFoglio(ModelloFoglio());
    outLamiera.Barre.clear();
    outLamiera.ListaL.clear();
    const auto predalle = ModelloFoglio();
    const struct {
        const char* nome;
        const Tpdl_class* m;
        quarnet::Tpdl_Dati_Output_ProgTCont out;
        double carta[2];
    } casi[] = {{"Lamiera", &lamiera, outLamiera, {297, 210}}, {"Predalle", &predalle, UscitaFoglio(predalle), {420, 594}}};
    const fs::path dir = fs::path(MOVRA_TEST_TMP) / "pdl_disegno_carta";
    fs::remove_all(dir);
    fs::create_directories(dir);
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        kestra::TDXFReaderD_vd doc;
        float L = 0, H = 0;
        DisegnaDxfSolaioCA(doc, *c.m, c.out, {0, 0}, L, H, "", 0);
        const auto file = SalvaFoglioSolaioCA(*c.m, c.out, (dir / c.nome).string());
        ASSERT_EQ(file.size(), 1u);
        vantor::TDXFReaderD letto;
        ASSERT_TRUE(letto.ReadDXF(file[0].string())) << letto.UltimoErrore();
        EXPECT_NEAR(letto.Disegno().limiteMax.X, c.carta[0], 1e-6);
        EXPECT_NEAR(letto.Disegno().limiteMax.Y, c.carta[1], 1e-6);
        const auto k = controllo_dxf::Controlla(file[0]);
        if (k.saltato) { GTEST_SKIP() << k.log; }
        EXPECT_TRUE(k.ok) << k.log;
    }
}

// Without bars the sheet ends after the plan and is still framed; a strip
// of fewer than two nodes draws nothing and gives back no size; drawn
// through a scratch document the sheet lands in the caller's block.
TEST(PdlDisegno, SenzaBarreUnNodoEBlocco)
{
    auto m = ModelloFoglio();
    auto out = UscitaFoglio(m);
    out.Barre.clear();
    kestra::TDXFReaderD_vd doc, tmp;
    float L = 0, H = 0;
    DisegnaDxfSolaioCA(doc, m, out, {0, 0}, L, H, "", 0);
    EXPECT_GT(L, 0);
    const auto testi = Testi(doc.Disegno());
    EXPECT_EQ(testi.count("STRALCIO PIANTA SOLAIO"), 1u);
    EXPECT_EQ(testi.count("SEZIONE LONG. (con Armat. Aggiunta)"), 0u);
    for (const auto& e : doc.Disegno().entita) EXPECT_FALSE(e.layer == "Arm_Long" && e.tipo == vantor::DxfTipo::Polilinea);

    // The formwork plans' way: their block made beforehand, a scratch
    // document, scale 1; the block holds the sheet, the plan's own
    // drawing keeps what it had and gains no insert.
    out = UscitaFoglio(m);
    kestra::TDXFReaderD_vd pianta;
    pianta.AddLinea(0, 0, 1000, 0, "TRAVETTI");
    pianta.CreaBlocco("Sol_Pdl_1", 0, 0, "TRAVETTI");
    DisegnaDxfSolaioCA(pianta, m, out, {200, -400}, L, H, "Sol_Pdl_1", 1, &tmp);
    const auto* b = pianta.Disegno().TrovaBlocco("Sol_Pdl_1");
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->entita.size(), tmp.Disegno().entita.size());
    EXPECT_EQ(pianta.Base().Count(), 1);
    EXPECT_NE(pianta.Disegno().TrovaLayer("Arm_Long"), nullptr);
    EXPECT_GT(L, 0);

    m.CancNodo(2);
    m.CancNodo(1);
    ASSERT_EQ(m.NumNodi(), 1);
    kestra::TDXFReaderD_vd vuoto;
    DisegnaDxfSolaioCA(vuoto, m, out, {0, 0}, L, H, "", 0);
    EXPECT_EQ(L, 0);
    EXPECT_EQ(H, 0);
    EXPECT_EQ(vuoto.Base().Count(), 0);
    EXPECT_NE(vuoto.Disegno().TrovaLayer("Arm_Long"), nullptr);
}

namespace {

// Two 4 m spans on three pinned 200 mm supports, two joists 500 apart
// under 25 mm planking: type 11 with its 50 mm topping on studs Ø16 every
// 150 mm, type 12 with beams 120 × 200 under a 50 mm slab on two rows of
// connectors Ø16, 60 apart across and 100 along.
Tpdl_class ModelloComposto(int tipo)
{
    Tpdl_class m;
    m.Clear();
    TGRUFO_Solaio s;
    s.TipoSolaioGrufo(static_cast<uint8_t>(tipo));
    s.NumModuli(2);
    s.Interasse(500);
    s.LarghezzaStriscia(1000);
    s.SpessoreLamiera(25);
    if (tipo == 7) {
        // IPE 160 flange to flange (82 mm wide).
        s.MisuraProfilo(82);
        s.Interasse(82);
        s.NomeProfilo("IPE 160");
    } else if (tipo == 9) {
        s.MisuraProfilo(160);
        s.SpessoreAlaProfilo(7);
        s.LarghezzaTravetto(82);
        s.SpessoreLamiera(60);
        s.NomeProfilo("IPE 160");
    } else if (tipo == 8) {
        s.MisuraProfilo(200);
        s.LarghezzaTravetto(100);
    } else if (tipo == 11) {
        s.MisuraProfilo(200);
        s.LarghezzaTravetto(100);
        auto& b = s.DatiLegnoCls;
        b.SpessSoletta(50);
        b.FerriNumMetro(5);
        b.FerriDia(8);
        b.DiamConnettori(16);
        b.AltezzaConnettori(75);
        b.PassoConnettori(15);
        b.KConnettori(10000);
        b.ResistenzaMaxConnettori(5000);
    } else {
        s.AltezzaNervatura(200);
        s.LarghezzaAlleggerimento(120);
        s.LarghezzaModulo(500);
        s.SpessoreSoletta(50);
        s.InterasseConnLong(100);
        s.InterasseConnTrasv(60);
        s.DiamConnettori(16);
        s.NumFileConnettori(2);
        s.DatiConnettori1(40);
        s.DatiConnettori2(60);
    }
    m.solaio(s);
    while (m.NumNodi() < 3) m.AddNodo();
    for (int i = 0; i < 3; ++i) {
        m.SetPt(i, 4000.0f * static_cast<float>(i), 0);
        m.SetVincE(i, Tpdl_VincE::VE_Cerniera, 200);
    }
    auto g = m.DatiGen();
    g.CopriferroSup(20);
    m.DatiGen(g);
    auto legno = m.MatLegno();
    legno.Nome("C24");
    m.SetMateriali(m.MatCLS(), m.MatSteel(), m.MatBarra(), m.MatTavolato(), legno);
    return m;
}

} // namespace

// The sheet of the timber and timber-concrete floors and of steel beams
// with hollow tiles (riferimenti/soletta_legno.py, "foglio"): the joists
// enter each 200 mm support by 60, 3 920 mm of joist a span; type 11 lays 26 studs a joist and span, 85 from the joist's end,
// and names them once a span on the last joist; type 12 two rows of 39
// columns 100 apart, every other one in the span's middle third (32 drawn);
// six joist or profile outlines (four in plan, two in the section); the
// timber floors' section with its sum of heights; the frame as large
// as the size returned; the sheet at 1:50 through the DXF check.
TEST(PdlDisegno, FoglioSolaioComposto)
{
    struct Caso {
        int tipo;
        int cerchi, richiami;
        const char *titolo, *sezione, *materiale, *layer;
        const char* nome = nullptr; // the profile's name in place of the fixture's
        int travi = 6;
    };
    for (const auto& c : {Caso{11, 104, 2, "LEGNO E CALCESTRUZZO COLLABORANTE", "H = 200 + 25 + 50 = 275 mm",
                               "Calcestruzzo Classe C25/30", "Travi_Legno"},
                          Caso{12, 256, 0, "LEGNO E CALCESTRUZZO COLLABORANTE", "H = 200 + 25 + 50 = 275 mm",
                               "Legno massiccio per travetti classe C24", "Travi_Legno"},
                          Caso{8, 0, 0, "TRAVI IN LEGNO E TAVOLATO", "H = 200 + 25 = 225 mm",
                               "Legno massiccio per travetti classe C24", "Travi_Legno"},
                          Caso{9, 0, 0, "PUTRELLE E TAVELLONI", "IPE 160", "acciaio profilato S235", "Profilato"},
                          Caso{9, 0, 0, "PUTRELLE E TAVELLONI", "Profilo non assegnato (H 160 mm)",
                               "acciaio profilato S235", "Profilato", ""},
                          Caso{7, 0, 0, "PROFILI AFFIANCATI A SECCO", "IPE 160", "acciaio profilato S235",
                               "Profilato"},
                          Caso{7, 0, 0, "PROFILI AFFIANCATI A SECCO", "Profilo non assegnato", "acciaio profilato S235",
                               "Profilato", " ", 4},
                          Caso{7, 0, 0, "PROFILI AFFIANCATI A SECCO", "IPE 999 (non in archivio)",
                               "acciaio profilato S235", "Profilato", "IPE 999", 4}}) {
        SCOPED_TRACE(std::to_string(c.tipo) + (c.nome ? std::string(" '") + c.nome + "'" : std::string()));
        auto m = ModelloComposto(c.tipo);
        if (c.nome) {
            auto s = m.solaio();
            s.NomeProfilo(c.nome);
            m.solaio(s);
        }
        kestra::TDXFReaderD_vd doc;
        float L = 0, H = 0;
        DisegnaDxfSolaioComposto(doc, m, {0, 0}, L, H, "", 0);
        ASSERT_GT(L, 0);
        const auto testi = Testi(doc.Disegno());
        EXPECT_EQ(testi.count(std::string("SOLAIO IN ") + c.titolo), 1u);
        EXPECT_EQ(testi.count("Conn. ø16/150mm"), static_cast<std::size_t>(c.richiami));
        EXPECT_EQ(testi.count(c.sezione), 1u);
        EXPECT_EQ(testi.count(c.materiale), 1u);
        int cerchi = 0, travi = 0;
        std::vector<double> inizi, lunghezze;
        double primoCerchio = 1e30;
        for (const auto& e : doc.Disegno().entita) {
            if (e.layer == "CONNETTORI" && e.tipo == vantor::DxfTipo::Cerchio) {
                ++cerchi;
                primoCerchio = std::min(primoCerchio, e.punti.at(0).X);
            }
            if (e.layer == c.layer && e.tipo == vantor::DxfTipo::Polilinea) {
                ++travi;
                double a = 1e30, b = -1e30;
                for (const auto& p : e.punti) a = std::min(a, p.X), b = std::max(b, p.X);
                if (b - a > 1000) inizi.push_back(a), lunghezze.push_back(b - a);
            }
        }
        EXPECT_EQ(cerchi, c.cerchi);
        EXPECT_EQ(travi, c.travi);
        ASSERT_EQ(lunghezze.size(), 4u);
        for (double l : lunghezze) EXPECT_NEAR(l, 3920.0, 1e-2);
        if (c.tipo == 11)
            EXPECT_NEAR(primoCerchio - *std::min_element(inizi.begin(), inizi.end()), 85.0, 1e-2);
        double fx0 = 0, fy0 = 0, fx1 = 0, fy1 = 0;
        ASSERT_TRUE(doc.Disegno().Estensione(fx0, fy0, fx1, fy1, true));
        EXPECT_NEAR(fx1 - fx0, L, 1);
        EXPECT_NEAR(fy1 - fy0, H, 1);
        const fs::path dir = fs::path(MOVRA_TEST_TMP) / "pdl_disegno_composto";
        fs::create_directories(dir);
        const auto file = SalvaFoglioSolaioComposto(
            m, (dir / ("Composto" + std::to_string(c.tipo) + (c.nome ? "_" + std::to_string(std::strlen(c.nome)) : "")))
                   .string());
        ASSERT_EQ(file.size(), 1u);
        const auto k = controllo_dxf::Controlla(file[0]);
        if (k.saltato) { GTEST_SKIP() << k.log; }
        EXPECT_TRUE(k.ok) << k.log;
    }
}

// Into a caller's drawing: the block the caller made holds the composite
// sheet, the caller's own entities stay; one node draws nothing, size 0.
TEST(PdlDisegno, SolaioCompostoNelBloccoDelChiamante)
{
    auto m = ModelloComposto(11);
    kestra::TDXFReaderD_vd pianta, tmp;
    pianta.AddLinea(0, 0, 1000, 0, "TRAVETTI");
    pianta.CreaBlocco("Sol_Pdl_2", 0, 0, "TRAVETTI");
    float L = 0, H = 0;
    DisegnaDxfSolaioComposto(pianta, m, {200, -400}, L, H, "Sol_Pdl_2", 1, &tmp);
    const auto* b = pianta.Disegno().TrovaBlocco("Sol_Pdl_2");
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->entita.size(), tmp.Disegno().entita.size());
    EXPECT_EQ(pianta.Base().Count(), 1);
    EXPECT_NE(pianta.Disegno().TrovaLayer("CONNETTORI"), nullptr);
    EXPECT_GT(L, 0);
    m.CancNodo(2);
    m.CancNodo(1);
    kestra::TDXFReaderD_vd vuoto;
    DisegnaDxfSolaioComposto(vuoto, m, {0, 0}, L, H, "", 0);
    EXPECT_EQ(L, 0);
    EXPECT_EQ(H, 0);
    EXPECT_EQ(vuoto.Base().Count(), 0);
}
