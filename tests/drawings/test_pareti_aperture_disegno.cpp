// The elevation of a storey wall with openings designed by piers and
// lintels, from the piers' and the lintels' own records: every bar group
// with its count, diameter, length and position, the bars inside the wall
// and out of the openings, the records that cannot be drawn, and the walls
// with openings of the walls example on their sheet.
// Expected values from riferimenti/pareti_aperture_disegno.py.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "checkdata/walls/UDatiPareteSismica.h"
#include "checkdata/walls/UDatiPareteSismicaInput.h"
#include "checkdata/preparation/UModelloVerifiche.h"
#include "checkdata/records/UPreferenzeVerifiche.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/bars/UDistinteFerri.h"
#include "checks/walls/UVerificaPareteAperture.h"
#include "checks/walls/UVerificaPareteCA.h"
#include "drawings/UFasePlinti.h"
#include "drawings/pareti/PaCA_DisegnoAperture.h"
#include "drawings/pareti/PaCA_DisegnoParete.h"
#include "drawings/pareti/PaCA_Graficizzazione.h"
#include "drawings/pareti/UFontiFerriPareteTavole.h"
#include "platform/corlin/Sef_udaticalcolo.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Dxfreaderd.h"
#include "support/ControlloDxf.h"

#include "EsempioDisegni.h"

namespace pareti_aperture_disegno {

using namespace drawings::pareti;
namespace fs = std::filesystem;
namespace Z = checks::PezzoPareteCA;
namespace M = checks::PezzoMaschioAperture;
namespace T = checks::PezzoTraveAperture;

void SingleAD(checkdata::TDatiOut_Elem& e, std::size_t o, float v) { std::memcpy(e.data() + o, &v, sizeof v); }
double LunghezzaPoligonale(const vantor::TVetPointS& p)
{
    double l = 0;
    for (std::size_t i = 1; i < p.size(); ++i)
        l += std::hypot(double(p[i].X) - p[i - 1].X, double(p[i].Y) - p[i - 1].Y);
    return l;
}
// A coupling beam's cages as its check keeps them: hoops phi `fi` at
// `passo`, the cages' width and depth between the outer bars' axes, the
// sine of their axis.
void GabbieAD(checkdata::TDatiOut_Elem& e, uint8_t fi, float passo, double larghezza, float altezza, float seno)
{
    const long decimi = std::lround(larghezza * 100); // tenths of a millimetre
    e.data()[T::FiStaffeGabbia] = fi;
    e.data()[T::LarghezzaGabbia] = static_cast<uint8_t>(decimi & 0xFF);
    e.data()[T::LarghezzaGabbia + 1] = static_cast<uint8_t>(decimi >> 8);
    SingleAD(e, T::PassoStaffeGabbia, passo);
    SingleAD(e, T::AltezzaGabbia, altezza);
    SingleAD(e, T::SenoDiagonali, seno);
}

struct TMuroAperture {
    checkdata::TInputPSCA in;
    checkdata::TOutputPSCA out;
};

// 500 × 300, 25 thick, cover 3, a wall above; windows 120 × 140 at 100 and
// 300, sill 90. Piers: φ12 in 6 rows, φ8 at 20, confined 30 with ties φ8 at
// 10. Lintels: 3φ14 top and bottom, φ8 stirrups at 10; those over the
// windows coupling beams with 2φ16 a diagonal in cages 9.8 × 12.5 with
// hoops φ10 at 10, their axis at sin α 0.360045 (the check's geometry).
std::unique_ptr<TMuroAperture> MuroAperture()
{
    auto m = std::make_unique<TMuroAperture>();
    auto& g = m->in.Geom;
    g.Coprif = 3;
    g.Base = 500;
    g.Factor_Fi_ProAncor = 40;
    g.B_PresPareteTesta = true;
    g.VAltezze = {300};
    checkdata::TDatiInp_Elem e;
    e.Geo.Spess = 25;
    for (const float x : {100.0f, 300.0f}) {
        checkdata::TGeomForo f;
        f.P_S = {x, 90};
        f.L_B = 120;
        f.L_H = 140;
        e.Geo.GeomForo.push_back(f);
    }
    m->in.DIP.push_back(e);
    for (int k = 0; k < 6; ++k) {
        checkdata::TDatiOut_Elem d{};
        SingleAD(d, Z::Z, k % 2 == 0 ? 0.0f : 300.0f);
        d.data()[Z::Fi] = 12;
        d.data()[Z::Righe] = 6;
        SingleAD(d, Z::Passo, 18);
        d.data()[M::Base + M::Marca] = M::MarcaMaschio;
        d.data()[M::Base + M::FiOrizz] = 8;
        SingleAD(d, M::Base + M::PassoOrizz, 20);
        SingleAD(d, M::Base + M::LungConfinata, 30);
        d.data()[M::Base + M::DuttilitaEseguita] = 1;
        d.data()[M::Base + M::FiStaffeDutt] = 8;
        SingleAD(d, M::Base + M::PassoDutt, 10);
        m->out.DOP.push_back(d);
    }
    const float travi[4][4] = {{100, 230, 120, 70}, {100, 0, 120, 90}, {300, 230, 120, 70}, {300, 0, 120, 90}};
    for (int t = 0; t < 4; ++t)
        for (int k = 0; k < 2; ++k) {
            checkdata::TDatiOut_Elem d{};
            d.data()[T::Tipo] = T::MarcaTrave;
            d.data()[T::Accoppiamento] = t % 2 == 0 ? 1 : 0;
            d.data()[T::FiLong] = 14;
            d.data()[T::NumLong] = 3;
            d.data()[T::FiStaffe] = 8;
            d.data()[T::FiDiag] = t % 2 == 0 ? 16 : 0;
            d.data()[T::BarreDiag] = t % 2 == 0 ? 2 : 0;
            SingleAD(d, T::PassoStaffe, 10);
            SingleAD(d, T::Da, travi[t][0]);
            SingleAD(d, T::ZBase, travi[t][1]);
            SingleAD(d, T::Luce, travi[t][2]);
            SingleAD(d, T::Altezza, travi[t][3]);
            if (t % 2 == 0)
                GabbieAD(d, 10, 10, 9.8, 12.5f, 0.360045f);
            m->out.DOP.push_back(d);
        }
    return m;
}

// The wall above with a second panel on it (pareti_aperture_pannelli.py):
// 300 high, 20 thick, a door 100 x 210 at 200 on its floor. Its piers
// [0, 200] and [300, 500]: phi 14 in 8 rows, phi 8 at 20, no confined
// zone; the lintel over the door: 2 phi 12, stirrups phi 8 at 15. Every
// record of panel 2 marked with its panel.
std::unique_ptr<TMuroAperture> MuroDuePannelli()
{
    auto m = MuroAperture();
    m->in.Geom.VAltezze.push_back(300);
    checkdata::TDatiInp_Elem e;
    e.Geo.Spess = 20;
    checkdata::TGeomForo f;
    f.P_S = {200, 0};
    f.L_B = 100;
    f.L_H = 210;
    e.Geo.GeomForo.push_back(f);
    m->in.DIP.push_back(e);
    for (int k = 0; k < 4; ++k) {
        checkdata::TDatiOut_Elem d{};
        SingleAD(d, Z::Z, k % 2 == 0 ? 0.0f : 210.0f);
        d.data()[Z::Fi] = 14;
        d.data()[Z::Righe] = 8;
        SingleAD(d, Z::Passo, 27);
        d.data()[M::Base + M::Marca] = M::MarcaMaschio;
        d.data()[M::Base + M::Pannello] = 1;
        d.data()[M::Base + M::FiOrizz] = 8;
        SingleAD(d, M::Base + M::PassoOrizz, 20);
        m->out.DOP.push_back(d);
    }
    for (int k = 0; k < 2; ++k) {
        checkdata::TDatiOut_Elem d{};
        d.data()[T::Tipo] = T::MarcaTrave;
        d.data()[T::Pannello] = 1;
        d.data()[T::FiLong] = 12;
        d.data()[T::NumLong] = 2;
        d.data()[T::FiStaffe] = 8;
        SingleAD(d, T::PassoStaffe, 15);
        SingleAD(d, T::Da, 200);
        SingleAD(d, T::ZBase, 210);
        SingleAD(d, T::Luce, 100);
        SingleAD(d, T::Altezza, 90);
        m->out.DOP.push_back(d);
    }
    return m;
}

bool DentroRettangolo(float x, float y, float x0, float y0, float x1, float y1, float tol)
{
    return x > x0 + tol && x < x1 - tol && y > y0 + tol && y < y1 - tol;
}

fs::path CartellaAD()
{
    const fs::path dir = fs::path(MOVRA_TEST_TMP) / "pareti_aperture_disegno";
    fs::create_directories(dir);
    return dir;
}

// The sheet into a DXF checked by ezdxf and LibreCAD; with `rinviati` only
// written and listed there, for one check of several sheets.
void ScriviEControlla(const std::function<void(fondazioni::TDestinazioneDxf&)>& disegna, const std::string& nome,
                      std::vector<fs::path>* rinviati = nullptr)
{
    vantor::TDXFReaderD dxf;
    {
        drawings::TContestoDisegno ctx;
        drawings::TDestinazioneControlloDxf dest(ctx, drawings::TControlloDxf(dxf));
        disegna(dest);
    }
    const fs::path f = CartellaAD() / nome;
    ASSERT_TRUE(dxf.WriteDXF(f.string(), false, 4, 12));
    if (rinviati) {
        rinviati->push_back(f);
        return;
    }
    const auto esito = controllo_dxf::Controlla(f);
    if (!esito.saltato) {
        EXPECT_TRUE(esito.ok) << esito.log;
    }
}

} // namespace pareti_aperture_disegno

using namespace pareti_aperture_disegno;

// Piers [0, 100], [220, 300], [420, 500]; per pier its verticals, its
// horizontals and its edge ties, per lintel its bars, stirrups and (over
// the windows) diagonals: counts, diameters and lengths by hand.
TEST(PareteApertureDisegno, GruppiDiFerriComeIRecord)
{
    const auto m = MuroAperture();
    const auto g = CalcolaGraficizzAperture(m->in, m->out);
    ASSERT_TRUE(g.Ok) << g.Motivo;
    ASSERT_EQ(g.Maschi.size(), 3u);
    EXPECT_DOUBLE_EQ(g.Maschi[1].Geo.Da, 220);
    EXPECT_DOUBLE_EQ(g.Maschi[1].Geo.A, 300);
    ASSERT_EQ(g.Travi.size(), 4u);
    const struct {
        int n, fi, L;
    } attesi[] = {{12, 12, 348}, {32, 8, 110}, {62, 8, 108}, {12, 12, 348}, {32, 8, 90},  {62, 8, 108},
                  {12, 12, 348}, {32, 8, 90},  {62, 8, 108}, {6, 14, 232},  {12, 8, 182}, {4, 16, 257},
                  {28, 10, 78},  {6, 14, 232}, {12, 8, 222}, {6, 14, 232},  {12, 8, 182}, {4, 16, 257},
                  {28, 10, 78},  {6, 14, 232}, {12, 8, 222}};
    ASSERT_EQ(static_cast<int>(g.Gruppi.size()), 21);
    ASSERT_EQ(g.Gruppi.size(), std::size(attesi));
    for (std::size_t k = 0; k < g.Gruppi.size(); ++k) {
        SCOPED_TRACE("posizione " + std::to_string(k + 1));
        const auto& gr = g.Gruppi[k];
        EXPECT_EQ(gr.Posizione, static_cast<int>(k) + 1);  // one numbering, no gaps
        EXPECT_EQ(gr.Numero, attesi[k].n);
        EXPECT_EQ(gr.Fi, attesi[k].fi);
        EXPECT_EQ(std::lround(gr.Lunghezza), attesi[k].L);
    }
    EXPECT_NEAR(g.Gruppi[0].Barre[0].front().X, 4.4, 1e-4);
    EXPECT_NEAR(g.Gruppi[0].Barre[1].front().X - g.Gruppi[0].Barre[0].front().X, 18.24, 1e-4);
    EXPECT_NEAR(g.Gruppi[1].Barre[1].front().Y - g.Gruppi[1].Barre[0].front().Y, 19.546667, 1e-4);
    EXPECT_NEAR(g.Gruppi[9].Barre[0].front().Y, 234.5, 1e-4);
    EXPECT_NEAR(g.Gruppi[11].Barre[0].front().X, 36, 1e-4);
    // The rising cage's axis at the pier's face, at the check's inclination
    // through the lintel's middle; its hoops square to it, 2 x 7.55 across,
    // the first 61.3994 before the middle along the axis, every one whole
    // between the piers' faces and inside the lintel's cover.
    EXPECT_NEAR(g.Gruppi[11].Barre[0][1].Y, 241.8444, 1e-3);
    const auto& gabbie = g.Gruppi[12];
    EXPECT_EQ(gabbie.Tipo, TTipoFerroAperture::Gabbia);
    EXPECT_DOUBLE_EQ(gabbie.Passo, 10);
    const auto& h0 = gabbie.Barre.front();
    EXPECT_NEAR(std::hypot(h0[1].X - h0[0].X, h0[1].Y - h0[0].Y), 2 * 7.55, 1e-3);
    EXPECT_NEAR(std::hypot((h0[0].X + h0[1].X) / 2 - 160, (h0[0].Y + h0[1].Y) / 2 - 265), 61.3994, 1e-3);
    for (const auto& b : gabbie.Barre)
        for (const auto& p : b) {
            EXPECT_GE(p.X, 100 - 1e-3);
            EXPECT_LE(p.X, 220 + 1e-3);
            EXPECT_GE(p.Y, 230 + 3);
            EXPECT_LE(p.Y, 300 - 3);
        }
    // Every bar inside the wall (the verticals go on into the wall above)
    // and none across an opening but the lintels' own bars, which stop at
    // its edge.
    for (const auto& gr : g.Gruppi)
        for (const auto& b : gr.Barre)
            for (std::size_t k = 0; k < b.size(); ++k) {
                const auto& p = b[k];
                EXPECT_GE(p.X, 0);
                EXPECT_LE(p.X, 500);
                EXPECT_GE(p.Y, 0);
                EXPECT_LE(p.Y, gr.Tipo == TTipoFerroAperture::Verticale ? 300 + 48 : 300);
                for (const auto& f : g.Fori)
                    EXPECT_FALSE(DentroRettangolo(p.X, p.Y, static_cast<float>(f.X), static_cast<float>(f.Z),
                                                  static_cast<float>(f.X + f.B), static_cast<float>(f.Z + f.H), 0.01f))
                        << gr.Descrizione << " " << p.X << " " << p.Y;
                if (k > 0) {
                    const float xm = (p.X + b[k - 1].X) / 2, ym = (p.Y + b[k - 1].Y) / 2;
                    for (const auto& f : g.Fori)
                        EXPECT_FALSE(DentroRettangolo(xm, ym, static_cast<float>(f.X), static_cast<float>(f.Z),
                                                      static_cast<float>(f.X + f.B),
                                                      static_cast<float>(f.Z + f.H), 0.01f))
                            << gr.Descrizione;
                }
            }
    ScriviEControlla([&](fondazioni::TDestinazioneDxf& d) { DisegnaPareteAperture(d, g, "Parete 1   Piano 1"); },
                     "parete_aperture.dxf");
    // No line of the sheet through a bar mark (tests/support/linee_sui_testi.py):
    // the piers' bars fill them, so their marks stand beside the wall or in
    // the openings with a leader to their bar.
    if (controllo_dxf::StrumentoMancante().empty()) {
        int codice = -1;
        const auto incroci = controllo_dxf::LineeSuiTesti(
            {CartellaAD() / "parete_aperture.dxf"},
            "CONTORNI,PAR_VERT_ESP,PAR_ORIZ_ESP,PAR_ORIZINF_ESP,PAR_LEGATURE,PAR_POSFERRI,QUOTE,TABELLA,TESTI", codice,
            0.25, "PAR_POSFERRI");
        EXPECT_EQ(codice, 0) << incroci;
    }
}

// The lintels' top and bottom bars at a pier too short for their
// anchorage (riferimenti/pareti_aperture_longitudinali.py): with the
// wall's count raised to 60 phi (84 cm of phi 14, the user's floor where
// the materials give no length) the right lintels' bars meet the wall's end
// at 497 after 77 and turn towards the lintel's middle by the 7 missing,
// never cut short; at 255 phi (357 cm) the left lintel's bottom bar over
// the window cannot hold its leg either way and the sheet says so.
TEST(PareteApertureDisegno, AncoraggioLongitudinaliAllaFineDellaParete)
{
    const double anc = 84, corsa = 77, gamba = 7;
    const struct {
        const char* desc;
        double y, verso;
    } destre[] = {{"Longitudinali inf. trave sopra il foro 2", 234.5, 1},
                  {"Longitudinali sup. trave sopra il foro 2", 295.5, -1},
                  {"Longitudinali inf. trave sotto il foro 2", 4.5, 1},
                  {"Longitudinali sup. trave sotto il foro 2", 85.5, -1}};
    auto m = MuroAperture();
    m->in.Geom.Factor_Fi_ProAncor = 60;
    const auto g = CalcolaGraficizzAperture(m->in, m->out);
    ASSERT_TRUE(g.Ok) << g.Motivo;
    EXPECT_TRUE(g.Avvisi.empty());
    auto gruppo = [](const TGraficizzAperture& x, const std::string& desc) {
        const auto gr = std::find_if(x.Gruppi.begin(), x.Gruppi.end(),
                                     [&](const auto& y) { return y.Descrizione == desc; });
        return gr == x.Gruppi.end() ? nullptr : &*gr;
    };
    for (const auto& e : destre) {
        SCOPED_TRACE(e.desc);
        const auto* gr = gruppo(g, e.desc);
        ASSERT_NE(gr, nullptr);
        EXPECT_EQ(gr->Numero, 3);
        EXPECT_DOUBLE_EQ(gr->Lunghezza, 288);
        EXPECT_NEAR(LunghezzaPoligonale(gr->Sagoma), 288, 1e-3);
        ASSERT_EQ(gr->Barre.size(), 1u);
        const auto& b = gr->Barre[0];
        ASSERT_EQ(b.size(), 3u);
        EXPECT_NEAR(300 - b[0].X, anc, 1e-3);
        EXPECT_NEAR(b[0].Y, e.y, 1e-3);
        EXPECT_NEAR(b[1].X - 420, corsa, 1e-3);
        EXPECT_NEAR(b[1].Y, e.y, 1e-3);
        EXPECT_NEAR(b[2].X, b[1].X, 1e-6);
        EXPECT_NEAR(b[2].Y - e.y, e.verso * gamba, 1e-3);
    }
    // The left lintels at 60 phi: straight, 16 to 304, one group of 6.
    const auto* sx = gruppo(g, "Longitudinali trave sopra il foro 1");
    ASSERT_NE(sx, nullptr);
    EXPECT_EQ(sx->Numero, 6);
    EXPECT_DOUBLE_EQ(sx->Lunghezza, 288);
    // 357 cm an end: the bottom bar over the left window misses 260 at the
    // wall's start, where the pier holds 62.5 up (drawn) and less down; at
    // the right end the 80 missing turn down, where only that has room.
    m->in.Geom.Factor_Fi_ProAncor = 255;
    EXPECT_NEAR(LunghezzaAncoraggioLongitudinaliPannello(m->in, 0, 14, false), 357.0, 1e-3);
    const auto h = CalcolaGraficizzAperture(m->in, m->out);
    ASSERT_TRUE(h.Ok) << h.Motivo;
    ASSERT_FALSE(h.Avvisi.empty());
    EXPECT_EQ(h.Avvisi.front(), "Ancoraggio delle barre longitudinali della trave sopra il foro 1 non contenuto "
                                "nella parete: da verificare");
    // The schedule's record of the bars carries it to the wall's check
    // outcome (the results window, the report).
    EXPECT_EQ(GrafFerriDaAperture(h).Avvisi, h.Avvisi);
    EXPECT_TRUE(GrafFerriDaAperture(g).Avvisi.empty());
    // Each with the lintel it names, for that lintel's own tab.
    ASSERT_EQ(h.AvvisiTrave.size(), h.Avvisi.size());
    for (std::size_t i = 0; i < h.Avvisi.size(); ++i) {
        const int j = h.AvvisiTrave[i];
        ASSERT_TRUE(j >= 1 && j <= static_cast<int>(h.Travi.size())) << j;
        const auto& t = h.Travi[static_cast<std::size_t>(j - 1)];
        const std::string nome = std::string(t.Geo.Sopra ? "trave sopra il foro " : "trave sotto il foro ") +
                                 std::to_string(t.Geo.Foro + 1) + " ";
        EXPECT_NE(h.Avvisi[i].find(nome), std::string::npos) << h.Avvisi[i];
    }
    EXPECT_EQ(GrafFerriDaAperture(h).AvvisiTrave, h.AvvisiTrave);
    const auto* corta = gruppo(h, "Longitudinali inf. trave sopra il foro 1");
    ASSERT_NE(corta, nullptr);
    ASSERT_EQ(corta->Barre.size(), 1u);
    const auto& b = corta->Barre[0];
    ASSERT_EQ(b.size(), 4u);
    EXPECT_NEAR(b[0].Y - b[1].Y, 62.5, 1e-3);
    EXPECT_NEAR(b[2].Y - b[3].Y, 80.0, 1e-3);
    EXPECT_DOUBLE_EQ(corta->Lunghezza, std::round(636.5));
    EXPECT_NEAR(LunghezzaPoligonale(b), 636.5, 1e-3);
    std::vector<fs::path> fogli;
    ScriviEControlla([&](fondazioni::TDestinazioneDxf& d) { DisegnaPareteAperture(d, g, "Parete 1   Piano 1"); },
                     "parete_aperture_gambe.dxf", &fogli);
    ScriviEControlla([&](fondazioni::TDestinazioneDxf& d) { DisegnaPareteAperture(d, h, "Parete 1   Piano 1"); },
                     "parete_aperture_ancoraggio_corto.dxf", &fogli);
    for (const auto& esito : controllo_dxf::ControllaTutti(fogli))
        if (!esito.saltato) {
            EXPECT_TRUE(esito.ok) << esito.log;
        }
}

// The elevation's marks of bars laid at a spacing say the design's spacing
// as it holds it: piers' horizontal bars φ8 at 22.5 read "Ø8/22.5" (the
// even spacing they are laid at, rounded, read "Ø8/22" or "Ø8/23"), the
// lintels' stirrups φ8 at 10 "Ø8/10", the coupling beams' cage hoops φ10 at
// 10 "Ø10/10" (riferimenti/pareti_aperture_disegno.py).
TEST(PareteApertureDisegno, MarcheColPassoDelProgetto)
{
    namespace M = checks::PezzoMaschioAperture;
    auto m = MuroAperture();
    for (auto& d : m->out.DOP)
        if (d.data()[M::Base + M::Marca] == M::MarcaMaschio)
            SingleAD(d, M::Base + M::PassoOrizz, 22.5f);
    const auto g = CalcolaGraficizzAperture(m->in, m->out);
    ASSERT_TRUE(g.Ok) << g.Motivo;
    vantor::TDXFReaderD dxf;
    {
        drawings::TContestoDisegno ctx;
        drawings::TDestinazioneControlloDxf dest(ctx, drawings::TControlloDxf(dxf));
        DisegnaPareteAperture(dest, g, "Parete 1");
    }
    int orizzontali = 0, staffe = 0, gabbie = 0;
    for (const auto& gr : g.Gruppi) {
        const std::string p = "(" + std::to_string(gr.Posizione) + ") ";
        std::string atteso;
        if (gr.Tipo == TTipoFerroAperture::Orizzontale)
            atteso = p + "Ø8/22.5", ++orizzontali;
        else if (gr.Tipo == TTipoFerroAperture::Staffa)
            atteso = p + "Ø8/10", ++staffe;
        else if (gr.Tipo == TTipoFerroAperture::Gabbia)
            atteso = p + "Ø10/10", ++gabbie;
        else
            continue;
        int n = 0;
        for (const auto& e : dxf.Disegno().entita)
            n += e.tipo == vantor::DxfTipo::Testo && e.testo == atteso;
        EXPECT_GE(n, 1) << atteso;
    }
    EXPECT_EQ(orizzontali, 3);
    EXPECT_GT(staffe, 0);
    EXPECT_EQ(gabbie, 2);
}

// Under the Eurocodes each coupling beam takes the mesh of each lateral
// face (pareti_aperture_disegno.py): φ8 at 20 on the 25 cm wall, rows at
// 249.75, 265 and 280.25 between the lintel's top and bottom bars, 6 bars
// of 150 from 85 (15 cm into each pier), after the cages' hoops, into the
// schedule; the lintels without diagonals and the Italian rules' sheet
// have none. The sheet passes the DXF check, no line through a mark.
TEST(PareteApertureDisegno, RetePelleSottoLEurocodice)
{
    auto m = MuroAperture();
    m->in.DGen.Normativa = vantor::TNormativa::Eurocodici;
    const auto g = CalcolaGraficizzAperture(m->in, m->out);
    ASSERT_TRUE(g.Ok) << g.Motivo;
    ASSERT_EQ(g.Gruppi.size(), 23u);
    for (const std::size_t k : {13u, 20u}) {
        const auto& pe = g.Gruppi[k];
        SCOPED_TRACE(pe.Descrizione);
        EXPECT_EQ(pe.Descrizione.rfind("Pelle trave sopra il foro", 0), 0u);
        EXPECT_EQ(g.Gruppi[k - 1].Tipo, TTipoFerroAperture::Gabbia);
        EXPECT_EQ(pe.Fi, 8);
        EXPECT_EQ(pe.Numero, 6);
        EXPECT_DOUBLE_EQ(pe.Passo, 20);
        EXPECT_EQ(std::lround(pe.Lunghezza), 150);
        ASSERT_EQ(pe.Barre.size(), 3u);
        const double livelli[] = {249.75, 265, 280.25};
        for (std::size_t i = 0; i < 3; ++i)
            EXPECT_NEAR(pe.Barre[i].front().Y, livelli[i], 1e-3);
        EXPECT_NEAR(pe.Barre[0].front().X, (k == 13 ? 100 : 300) - 15, 1e-4);
    }
    int pelle = 0;
    for (const auto& gr : g.Gruppi)
        pelle += gr.Descrizione.rfind("Pelle", 0) == 0;
    EXPECT_EQ(pelle, 2);
    const auto d = GrafFerriDaAperture(g);
    EXPECT_EQ(d.Distinta_AOr.VetPol.size(), 9u);
    ScriviEControlla([&](fondazioni::TDestinazioneDxf& x) { DisegnaPareteAperture(x, g, "Parete 1   Piano 1"); },
                     "parete_aperture_pelle.dxf");
    if (controllo_dxf::StrumentoMancante().empty()) {
        int codice = -1;
        const auto incroci = controllo_dxf::LineeSuiTesti(
            {CartellaAD() / "parete_aperture_pelle.dxf"},
            "CONTORNI,PAR_VERT_ESP,PAR_ORIZ_ESP,PAR_ORIZINF_ESP,PAR_LEGATURE,PAR_POSFERRI,QUOTE,TABELLA,TESTI", codice,
            0.25, "PAR_POSFERRI");
        EXPECT_EQ(codice, 0) << incroci;
        EXPECT_NE(incroci.find("@@totale 0\n"), std::string::npos) << incroci;
    }
}

// The coupling beams' face mesh by the model's code
// (riferimenti/pareti_aperture_pelle.py): under D.M. 2018 phi 10 every 10 cm
// both ways, 6 rows a face from 243.2143 to 286.7857, 150 long, and, the
// phi 8 stirrups not being 10 mm, 12 transverse bars a face from 105, 64
// long; under the Eurocodes the phi 8 at 20 of the earlier test, its
// stirrups at 10 its transverse bars, and at 25 (2.01 cm2/m a face under
// 2.5) 7 transverse phi 8 a face, the second at 123.3333; under the older
// codes none. Every sheet passes the DXF check, no line through a mark.
TEST(PareteApertureDisegno, RetePelleSecondoLaNormativa)
{
    const struct {
        vantor::TNormativa norma;
        float passoStaffe;
        int fi, righe, trasversali;
        double prima, ultima, x2;
    } casi[] = {{vantor::TNormativa::DM2018, 10, 10, 6, 12, 243.2143, 286.7857, 115},
                {vantor::TNormativa::Eurocodici, 10, 8, 3, 0, 249.75, 280.25, 0},
                {vantor::TNormativa::Eurocodici, 25, 8, 3, 7, 249.75, 280.25, 123.3333},
                {vantor::TNormativa::Norm2, 10, 0, 0, 0, 0, 0, 0}};
    std::vector<fs::path> fogli;
    for (const auto& k : casi) {
        SCOPED_TRACE(std::to_string(static_cast<int>(k.norma)) + " " + std::to_string(k.passoStaffe));
        auto m = MuroAperture();
        m->in.DGen.Normativa = k.norma;
        for (auto& d : m->out.DOP)
            if (d.data()[T::Tipo] == T::MarcaTrave)
                SingleAD(d, T::PassoStaffe, k.passoStaffe);
        const auto g = CalcolaGraficizzAperture(m->in, m->out);
        ASSERT_TRUE(g.Ok) << g.Motivo;
        int pelle = 0, trasversali = 0;
        for (const auto& gr : g.Gruppi) {
            if (gr.Descrizione.rfind("Pelle trasversale trave sopra il foro", 0) == 0) {
                ++trasversali;
                EXPECT_TRUE(gr.Trasversale);
                EXPECT_EQ(gr.Fi, k.fi);
                EXPECT_EQ(gr.Numero, 2 * k.trasversali);
                ASSERT_EQ(gr.Barre.size(), static_cast<std::size_t>(k.trasversali));
                EXPECT_EQ(std::lround(gr.Lunghezza), 64);
                const double da = gr.Descrizione.back() == '1' ? 100 : 300;
                EXPECT_NEAR(gr.Barre[0].front().X, da + 5, 1e-3);
                EXPECT_NEAR(gr.Barre[1].front().X, da + k.x2 - 100, 1e-3);
                EXPECT_NEAR(gr.Barre[0].front().Y, 233, 1e-3);
                EXPECT_NEAR(gr.Barre[0].back().Y, 297, 1e-3);
            } else if (gr.Descrizione.rfind("Pelle trave sopra il foro", 0) == 0) {
                ++pelle;
                EXPECT_EQ(gr.Fi, k.fi);
                EXPECT_EQ(gr.Numero, 2 * k.righe);
                EXPECT_EQ(std::lround(gr.Lunghezza), 150);
                ASSERT_EQ(gr.Barre.size(), static_cast<std::size_t>(k.righe));
                EXPECT_NEAR(gr.Barre.front().front().Y, k.prima, 1e-3);
                EXPECT_NEAR(gr.Barre.back().front().Y, k.ultima, 1e-3);
            }
        }
        EXPECT_EQ(pelle, k.fi > 0 ? 2 : 0);
        EXPECT_EQ(trasversali, k.trasversali > 0 ? 2 : 0);
        const std::string nome = "parete_aperture_pelle_" + std::to_string(static_cast<int>(k.norma)) + "_" +
                                 std::to_string(std::lround(k.passoStaffe)) + ".dxf";
        ScriviEControlla([&](fondazioni::TDestinazioneDxf& x) { DisegnaPareteAperture(x, g, "Parete 1   Piano 1"); },
                         nome, &fogli);
    }
    for (const auto& esito : controllo_dxf::ControllaTutti(fogli))
        if (!esito.saltato) {
            EXPECT_TRUE(esito.ok) << esito.log;
        }
    if (controllo_dxf::StrumentoMancante().empty()) {
        int codice = -1;
        const auto incroci = controllo_dxf::LineeSuiTesti(
            fogli, "CONTORNI,PAR_VERT_ESP,PAR_ORIZ_ESP,PAR_ORIZINF_ESP,PAR_LEGATURE,PAR_POSFERRI,QUOTE,TABELLA,TESTI",
            codice, 0.25, "PAR_POSFERRI");
        EXPECT_EQ(codice, 0) << incroci;
    }
}

// The wall's bars into the rebar schedule: every group one shape with its
// count, diameter and the sheet's position number; the metres of each
// diameter by hand (φ8 390.64, φ10 43.68 the cages' hoops, φ12 125.28, φ14
// 55.68, φ16 20.5301).
TEST(PareteApertureDisegno, DistintaDeiFerri)
{
    const auto m = MuroAperture();
    const auto g = CalcolaGraficizzAperture(m->in, m->out);
    ASSERT_TRUE(g.Ok) << g.Motivo;
    const auto d = GrafFerriDaAperture(g);
    EXPECT_TRUE(d.MotivoNonDisegnabile.empty());
    std::map<int, double> metri;
    std::set<int> posizioni;
    for (const auto* x : {&d.Distinta_AV, &d.Distinta_AOr, &d.Distinta_InfBordi}) {
        ASSERT_EQ(x->VetPol.size(), x->Vett_Num.size());
        ASSERT_EQ(x->VetPol.size(), x->Vett_id.size());
        for (std::size_t k = 0; k < x->VetPol.size(); ++k) {
            double l = 0;
            for (std::size_t j = 1; j < x->VetPol[k].size(); ++j)
                l += std::hypot(x->VetPol[k][j].X - x->VetPol[k][j - 1].X, x->VetPol[k][j].Y - x->VetPol[k][j - 1].Y);
            metri[x->Vett_Fi[k]] += x->Vett_Num[k] * l / 100;
            EXPECT_TRUE(posizioni.insert(x->Vett_id[k]).second);
        }
    }
    EXPECT_EQ(d.Distinta_AV.VetPol.size(), 5u);   // three piers' verticals, two lintels' diagonals
    EXPECT_EQ(d.Distinta_AOr.VetPol.size(), 7u);
    EXPECT_EQ(d.Distinta_InfBordi.VetPol.size(), 9u);
    EXPECT_EQ(posizioni.size(), 21u);
    EXPECT_EQ(*posizioni.begin(), 1);
    EXPECT_EQ(*posizioni.rbegin(), 21);
    EXPECT_NEAR(metri[8], 390.64, 1e-3);
    EXPECT_NEAR(metri[10], 43.68, 1e-3);
    EXPECT_NEAR(metri[12], 125.28, 1e-3);
    EXPECT_NEAR(metri[14], 55.68, 1e-3);
    EXPECT_NEAR(metri[16], 20.5301, 1e-3);
    // Not drawable: the reason, no bars.
    auto r = MuroAperture();
    r->out.DOP.pop_back();
    const auto n = GrafFerriDaAperture(CalcolaGraficizzAperture(r->in, r->out));
    EXPECT_FALSE(n.MotivoNonDisegnabile.empty());
    EXPECT_TRUE(n.Distinta_AV.VetPol.empty());
}

// Records that do not describe the piers and lintels of the openings are
// not drawn as if they did: the reason instead.
TEST(PareteApertureDisegno, RecordNonCoerentiNonDisegnabili)
{
    const struct {
        const char* caso;
        int modifica;
        const char* motivo;
    } casi[] = {
        {"un record in meno", 0, "diversi dalle sezioni dei maschi"},
        {"trave spostata", 1, "posizione diversa"},
        {"maschio senza ferri", 2, "maschio 2 non registrate"},
        {"trave senza staffe", 3, "trave di collegamento 3 non registrate"},
        {"due pannelli, i record di uno", 4, "diversi dalle sezioni dei maschi"},
        {"foro fuori parete", 5, ""},
        {"pannelli senza le loro altezze", 6, "altezze diverse dai pannelli"},
        // Results written before the cages' hoops were kept: the coupling
        // beam is not drawn without them.
        {"gabbie senza staffe", 7, "Staffe delle gabbie diagonali della trave di collegamento 1 non registrate"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.caso);
        auto m = MuroAperture();
        switch (c.modifica) {
        case 0: m->out.DOP.pop_back(); break;
        case 1: SingleAD(m->out.DOP[6], T::Da, 80); break;
        case 2: m->out.DOP[2].data()[Z::Fi] = 0, m->out.DOP[3].data()[Z::Fi] = 0; break;
        case 3: SingleAD(m->out.DOP[10], T::PassoStaffe, 0), SingleAD(m->out.DOP[11], T::PassoStaffe, 0); break;
        case 4: m->in.DIP.push_back(m->in.DIP[0]), m->in.Geom.VAltezze.push_back(300); break;
        case 5: m->in.DIP[0].Geo.GeomForo[1].P_S.X = 450; break;
        case 6: m->in.DIP.push_back(m->in.DIP[0]); break;
        case 7:
            for (std::size_t k : {6, 7})
                GabbieAD(m->out.DOP[k], 0, 0, 0, 0, 0);
            break;
        }
        const auto g = CalcolaGraficizzAperture(m->in, m->out);
        EXPECT_FALSE(g.Ok);
        EXPECT_TRUE(g.Gruppi.empty());
        EXPECT_FALSE(g.Motivo.empty());
        EXPECT_NE(g.Motivo.find(c.motivo), std::string::npos) << g.Motivo;
    }
}

// The walls example, calculated and checked (the example shared by the
// drawing tests): every storey wall with openings (designed by piers and
// lintels) gets its elevation on the dissipative wall sheet, whose DXF
// passes the check.
TEST(PareteApertureDisegno, EsempioPareti)
{
    auto& e = esempio_disegni::EsempioCalcolato("esempio_pareti.mvq");
    const auto prima = checkdata::PreferenzeVerifiche();
    checkdata::ImpostaNomeFileTmp(e.Base);
    checkdata::TParete::FileApri(false);
    const int64_t n = checkdata::TParete::FileSize();
    int disegnate = 0, bandati = 0, travatiAccoppiate = 0;
    std::vector<fs::path> fogli;
    for (int64_t k = 0; k < n; ++k) {
        SCOPED_TRACE("parete " + std::to_string(k));
        auto p = std::make_unique<checkdata::TParete>();
        p->FileRead(k);
        checkdata::TInputPSCA in;
        checkdata::GeneraDatiPareteSismica(e.Modello, checkdata::PreferenzeVerifiche(), *p, 0, nullptr, nullptr, in,
                                           false, 40, OpzioniDisegnoPareteTavole());
        // The bond the sheets read: the model's materials and code.
        for (auto& d : in.DIP)
            AderenzaPannelloDaModello(e.Modello, d.Mat);
        if (in.DIP.size() != 1 || in.DIP[0].Geo.GeomForo.empty())
            continue;
        const auto a = CalcolaGraficizzAperture(in, p->New_Slu.DatiVer);
        ASSERT_TRUE(a.Ok) << a.Motivo;
        EXPECT_EQ(p->New_Slu.DatiVer.DOP.size(), 2 * a.Maschi.size() + 2 * a.Travi.size());
        // Every coupling beam's cages with their hoops, one group each;
        // those of the fifth wall (storey 1, lintels 120 long, 70 and 90
        // deep, 25 thick) by hand: 28 phi 10 of 80 cm a lintel.
        int accoppiate = 0, gabbie = 0;
        std::set<int> posizioniDiagonali, posizioniLongitudinali;
        for (const auto& t : a.Travi)
            if (t.Diagonali) {
                ++accoppiate;
                EXPECT_TRUE(t.Gabbie.Presenti());
            }
        for (const auto& gr : a.Gruppi)
            if (gr.Tipo == TTipoFerroAperture::Gabbia) {
                ++gabbie;
                EXPECT_EQ(gr.Fi, 10);
                EXPECT_DOUBLE_EQ(gr.Passo, 10);
                if (k == 4) {
                    EXPECT_EQ(gr.Numero, 28);
                    EXPECT_EQ(std::lround(gr.Lunghezza), 80);
                }
            }
        EXPECT_EQ(gabbie, accoppiate);
        travatiAccoppiate += accoppiate;
        // The fifth wall's diagonals (riferimenti/pareti_aperture_diagonali.py):
        // each end 1.5 lbd into its pier with the bond where it lies, to the
        // centimetre above: the high ends of the lintels over the windows in
        // poor bond (99 under the example's NTC 2018, fbd / 1.5; 94 with the
        // Eurocodes' eta1 0.7, 48 = 40 phi before), the others in good (66);
        // the pier at the wall's end too short for the straight run: the bar
        // turns down by the 22 missing. The schedule lists the bars laid.
        if (k == 4) {
            const double luce[4] = {120, 120, 120, 120};
            const double sx[4] = {66, 66, 66, 66}, dx[4] = {99, 66, 99, 66};
            const double lung[4] = {293.7718, 268.6145, 293.7718, 268.6145}, gamba[4] = {0, 0, 22, 0};
            const double distinta[4] = {294, 269, 294, 269};
            // The rule itself, before the rounding: 1.5 lbd of phi 12 in the
            // panel's C25/30 and B450C, good and poor bond.
            EXPECT_NEAR(LunghezzaAncoraggioDiagonaliPannello(in, 0, 12, true), 65.3818, 1e-3);
            EXPECT_NEAR(LunghezzaAncoraggioDiagonaliPannello(in, 0, 12, false), 98.0726, 1e-3);
            std::size_t i = 0;
            for (const auto& gr : a.Gruppi) {
                if (gr.Tipo != TTipoFerroAperture::Diagonale)
                    continue;
                SCOPED_TRACE("diagonali " + std::to_string(i));
                ASSERT_LT(i, 4u);
                EXPECT_EQ(gr.Fi, 12);
                EXPECT_EQ(gr.Numero, 12);
                EXPECT_NEAR(gr.Lunghezza, distinta[i], 1e-9);
                for (const auto& b : gr.Barre) {
                    // Developed along the bar: the run before the first
                    // pier's face, after the second's, the clear span.
                    const auto da = std::find_if(b.begin(), b.end(), [&](const auto& q) { return q.X > b.front().X + 1e-3f && q.X < b.back().X - 1e-3f; });
                    ASSERT_NE(da, b.end());
                    const auto fa = std::next(da);
                    ASSERT_NE(fa, b.end());
                    const vantor::TVetPointS prima(b.begin(), std::next(da)), dopo(fa, b.end());
                    const bool sale = b[static_cast<std::size_t>(da - b.begin())].Y < fa->Y;
                    EXPECT_NEAR(fa->X - da->X, luce[i], 1e-3);
                    EXPECT_NEAR(LunghezzaPoligonale(prima), sale ? sx[i] : dx[i], 2e-3);
                    EXPECT_NEAR(LunghezzaPoligonale(dopo), sale ? dx[i] : sx[i], 2e-3);
                    EXPECT_NEAR(LunghezzaPoligonale(b), lung[i], 5e-3);
                    if (sale && gamba[i] > 0) {
                        ASSERT_EQ(b.size(), 5u);
                        EXPECT_NEAR(b[3].X, 497, 1e-3);
                        EXPECT_NEAR(b[3].X, b[4].X, 1e-6);
                        EXPECT_NEAR(b[3].Y - b[4].Y, gamba[i], 2e-3);
                    }
                }
                posizioniDiagonali.insert(gr.Posizione);
                ++i;
            }
            EXPECT_EQ(i, 4u);
            // The lintels' top and bottom bars (riferimenti/pareti_aperture_longitudinali.py):
            // each end the code's lbd with the bond where it lies, never
            // below 40 phi, to the centimetre above: the top bars over the
            // windows in poor bond (66 under NTC 2018; 63 with eta1 0.7, 48
            // before), the others 48 (lbd 43.59 in good bond under the
            // wall's floor).
            EXPECT_NEAR(LunghezzaAncoraggioLongitudinaliPannello(in, 0, 12, true), 48.0, 1e-4);
            EXPECT_NEAR(LunghezzaAncoraggioLongitudinaliPannello(in, 0, 12, false), 65.3817, 1e-3);
            const struct {
                int n;
                double L, anc, da, a, y1, y2; // y2 < 0: one bar of the group
            } lon[] = {{3, 216, 48, 100, 220, 234.6, -1}, {3, 252, 66, 100, 220, 295.4, -1},
                       {6, 216, 48, 100, 220, 4.6, 85.4},   {3, 216, 48, 300, 420, 234.6, -1},
                       {3, 252, 66, 300, 420, 295.4, -1},   {6, 216, 48, 300, 420, 4.6, 85.4}};
            std::size_t q = 0;
            for (const auto& gr : a.Gruppi) {
                // (The face mesh's rows are the next test's.)
                if (gr.Tipo != TTipoFerroAperture::Longitudinale || gr.Descrizione.rfind("Pelle", 0) == 0)
                    continue;
                SCOPED_TRACE(gr.Descrizione);
                ASSERT_LT(q, std::size(lon));
                const auto& e = lon[q++];
                EXPECT_EQ(gr.Fi, 12);
                EXPECT_EQ(gr.Numero, e.n);
                EXPECT_DOUBLE_EQ(gr.Lunghezza, e.L);
                EXPECT_NEAR(LunghezzaPoligonale(gr.Sagoma), e.L, 1e-3);
                ASSERT_EQ(gr.Barre.size(), e.y2 < 0 ? 1u : 2u);
                for (std::size_t k = 0; k < gr.Barre.size(); ++k) {
                    const auto& b = gr.Barre[k];
                    ASSERT_EQ(b.size(), 2u);
                    EXPECT_NEAR(e.da - b.front().X, e.anc, 1e-3);
                    EXPECT_NEAR(b.back().X - e.a, e.anc, 1e-3);
                    EXPECT_NEAR(b.front().Y, k == 0 ? e.y1 : e.y2, 1e-3);
                }
                posizioniLongitudinali.insert(gr.Posizione);
            }
            EXPECT_EQ(q, std::size(lon));
            // Its coupling beams' face mesh under D.M. 2018
            // (riferimenti/pareti_aperture_pelle.py): phi 10 rows at 10
            // at most between the bars' axes, 6 a face over the windows
            // (234.6 to 295.4), 8 under them (4.6 to 85.4), 150 long; the
            // phi 10 stirrups at 10 are its transverse bars: no others.
            // 84 m of mesh in the wall.
            double pelle = 0;
            int gruppiPelle = 0;
            for (const auto& gr : a.Gruppi) {
                EXPECT_FALSE(gr.Trasversale) << gr.Descrizione;
                if (gr.Descrizione.rfind("Pelle trave", 0) != 0)
                    continue;
                ++gruppiPelle;
                const bool sopra = gr.Descrizione.rfind("Pelle trave sopra", 0) == 0;
                EXPECT_EQ(gr.Fi, 10);
                EXPECT_DOUBLE_EQ(gr.Passo, 10);
                EXPECT_EQ(gr.Numero, sopra ? 12 : 16) << gr.Descrizione;
                EXPECT_DOUBLE_EQ(gr.Lunghezza, 150);
                pelle += gr.Numero * gr.Lunghezza / 100;
            }
            EXPECT_EQ(gruppiPelle, 4);
            EXPECT_NEAR(pelle, 84, 1e-9);
        }
        // The confined end bands of a critical-zone pier where its record
        // keeps them, agreeing with its section's rows; no other record
        // writes those bytes (a pier without bands, a lintel end: zeros).
        for (const auto& el : p->New_Slu.DatiVer.DOP) {
            const uint8_t* x = el.data();
            checks::TBandeVerticaliAperture b;
            if (x[M::Base + M::Marca] == M::MarcaMaschio && checks::BandeMaschioDaRecord(x, true, 1e9, b)) {
                ++bandati;
                EXPECT_EQ(b.Posizioni.size(), x[Z::Righe]);
                EXPECT_EQ(b.FiBordo, x[Z::Fi]);
                continue;
            }
            namespace B = checks::BandeMaschioAperture;
            for (std::size_t i = B::BaseNuovo; i < B::BaseNuovo + B::Fine; ++i)
                EXPECT_EQ(x[i], 0) << i;
        }
        TGraficizzPSCA g;
        CalcolaGraficizzPSCA(in, {}, p->New_Slu.DatiVer, g);
        EXPECT_FALSE(g.BDatiGraf_Ok);
        TTavolaPSCA t;
        t.In = &in;
        t.Out = &p->New_Slu.DatiVer;
        t.Indice = static_cast<int>(k);
        ScriviEControlla([&](fondazioni::TDestinazioneDxf& d) { DisegnaParetePSCA(d, g, t); },
                         "esempio_parete_" + std::to_string(k) + ".dxf", &fogli);
        // The rebar schedule lists its bars, numbered as the sheet.
        checks::TGrafFerriParete f;
        TFontiFerriPareteTavole().GraficizzazioneParete(e.Modello, *p, false, f);
        EXPECT_TRUE(f.MotivoNonDisegnabile.empty()) << f.MotivoNonDisegnabile;
        EXPECT_EQ(f.Distinta_AV.VetPol.size() + f.Distinta_AOr.VetPol.size() + f.Distinta_InfBordi.VetPol.size(),
                  a.Gruppi.size());
        if (k == 4) {
            // The schedule's diagonals: 12 phi 12 a lintel, 134.97 m.
            double metri = 0;
            int voci = 0;
            for (std::size_t q = 0; q < f.Distinta_AV.VetPol.size(); ++q)
                if (posizioniDiagonali.count(f.Distinta_AV.Vett_id[q])) {
                    ++voci;
                    EXPECT_EQ(f.Distinta_AV.Vett_Fi[q], 12);
                    metri += f.Distinta_AV.Vett_Num[q] * LunghezzaPoligonale(f.Distinta_AV.VetPol[q]) / 100;
                }
            EXPECT_EQ(voci, 4);
            EXPECT_NEAR(metri, 134.9727, 5e-3);
            // Its lintels' bars: 54.00 m (53.64 with eta1 0.7, 51.84 at 40 phi).
            metri = 0;
            voci = 0;
            for (std::size_t q = 0; q < f.Distinta_AOr.VetPol.size(); ++q)
                if (posizioniLongitudinali.count(f.Distinta_AOr.Vett_id[q])) {
                    ++voci;
                    metri += f.Distinta_AOr.Vett_Num[q] * LunghezzaPoligonale(f.Distinta_AOr.VetPol[q]) / 100;
                }
            EXPECT_EQ(voci, 6);
            EXPECT_NEAR(metri, 54.0, 1e-3);
        }
        ++disegnate;
    }
    checkdata::TParete::FileChiudi();
    checkdata::PreferenzeVerifiche() = prima;
    for (const auto& esito : controllo_dxf::ControllaTutti(fogli))
        if (!esito.saltato) {
            EXPECT_TRUE(esito.ok) << esito.log;
        }
    // Two storeys, each with its door wall and two window walls; their
    // lintels are coupling beams.
    EXPECT_EQ(disegnate, 6);
    EXPECT_EQ(travatiAccoppiate, 18);
    // Piers of the first storey's walls in the critical zone take confined
    // ends and a web where they can (both sections of each).
    EXPECT_GT(bandati, 0);
    EXPECT_EQ(bandati % 2, 0);
}

// The titles of a wall with openings stand over all that rises above the
// wall (riferimenti/pareti_aperture_titoli.py): the walls example's tallest
// such wall (the first of them, all 300 high; its phi 12 verticals lapped
// 65.38 into the storey above) at 100 diameters of anchorage laps them 120
// over its top, through the titles' old place 95 over it. The subtitle's letters (its line less
// 0.3 of its 10 high descenders) keep 17 over the highest bar, the title 25
// over the subtitle.
TEST(PareteApertureDisegno, TitoliSopraLeRipreseDellaParetePiuAlta)
{
    auto& e = esempio_disegni::EsempioCalcolato("esempio_pareti.mvq");
    const auto prima = checkdata::PreferenzeVerifiche();
    checkdata::ImpostaNomeFileTmp(e.Base);
    checkdata::TParete::FileApri(false);
    const int64_t n = checkdata::TParete::FileSize();
    std::unique_ptr<checkdata::TParete> alta;
    checkdata::TInputPSCA in;
    double hMax = 0;
    for (int64_t k = 0; k < n; ++k) {
        auto p = std::make_unique<checkdata::TParete>();
        p->FileRead(k);
        checkdata::TInputPSCA x;
        checkdata::GeneraDatiPareteSismica(e.Modello, checkdata::PreferenzeVerifiche(), *p, 0, nullptr, nullptr, x,
                                           false, 40, OpzioniDisegnoPareteTavole());
        if (x.DIP.size() != 1 || x.DIP[0].Geo.GeomForo.empty())
            continue;
        const auto a = CalcolaGraficizzAperture(x, p->New_Slu.DatiVer);
        if (a.Ok && a.H > hMax + 1e-6) {
            hMax = a.H;
            alta = std::move(p);
            in = x;
        }
    }
    checkdata::TParete::FileChiudi();
    checkdata::PreferenzeVerifiche() = prima;
    ASSERT_TRUE(alta);
    EXPECT_NEAR(hMax, 300, 1e-6);
    checkdata::ImpostaFattoreAncoraggio(in.Geom, 100);
    EXPECT_NEAR(LunghezzaSovrapposizionePannello(in, 0, 12), 120, 1e-3);
    const auto a = CalcolaGraficizzAperture(in, alta->New_Slu.DatiVer);
    ASSERT_TRUE(a.Ok) << a.Motivo;
    const std::string titolo = "Parete piu alta dell'esempio";
    vantor::TDXFReaderD dxf;
    {
        drawings::TContestoDisegno ctx;
        drawings::TDestinazioneControlloDxf dest(ctx, drawings::TControlloDxf(dxf));
        DisegnaPareteAperture(dest, a, titolo);
    }
    const vantor::DxfEntita *tt = nullptr, *st = nullptr;
    double yBarre = -1e30;
    for (const auto& en : dxf.Disegno().entita) {
        if (en.tipo == vantor::DxfTipo::Testo) {
            if (en.testo == titolo)
                tt = &en;
            else if (en.testo == "Parete progettata per maschi e travi di collegamento")
                st = &en;
            continue;
        }
        if (en.tipo == vantor::DxfTipo::Linea || en.tipo == vantor::DxfTipo::Polilinea)
            for (const auto& q : en.punti)
                yBarre = std::max(yBarre, q.Y);
    }
    ASSERT_NE(tt, nullptr);
    ASSERT_NE(st, nullptr);
    EXPECT_NEAR(yBarre, hMax + 120, 1e-3) << "the laps rise through the titles' old place";
    EXPECT_GE(st->punti[0].Y - 0.3 * st->altezza, yBarre + 17 - 1e-3);
    EXPECT_NEAR(tt->punti[0].Y - st->punti[0].Y, 25, 1e-3);
    std::vector<fs::path> fogli;
    ScriviEControlla([&](fondazioni::TDestinazioneDxf& d) { DisegnaPareteAperture(d, a, titolo); },
                     "esempio_parete_piu_alta_riprese_lunghe.dxf", &fogli);
    int codice = -1;
    const auto incroci = controllo_dxf::LineeSuiTesti(fogli, "PAR_VERT_ESP,PAR_ORIZ_ESP,PAR_LEGATURE,CONTORNI,QUOTE",
                                                      codice, 0.0, "TESTI");
    EXPECT_EQ(incroci.find(titolo), std::string::npos) << incroci;
    EXPECT_EQ(incroci.find("Parete progettata"), std::string::npos) << incroci;
    for (const auto& esito : controllo_dxf::ControllaTutti(fogli))
        if (!esito.saltato) {
            EXPECT_TRUE(esito.ok) << esito.log;
        }
}

// The piers' plan sections below the elevation (pareti_aperture_disegno.py):
// each pier's rows as its verticals, two bars a row at 4.4 and 20.6 across
// (pier 1 from 4.4 at 18.24, piers 2 and 3 at 14.24), 12 bars; a course of
// horizontal bars at 3.4 and 21.6; the two confined ends' ties 3 .. 30 and
// 70 .. 97 across 3 .. 22; every bar inside the section with its cover. On
// the sheet: a caption and the bar count per pier, one circle per bar.
TEST(PareteApertureDisegno, SezioniDeiMaschi)
{
    const auto m = MuroAperture();
    const auto g = CalcolaGraficizzAperture(m->in, m->out);
    ASSERT_TRUE(g.Ok) << g.Motivo;
    ASSERT_EQ(g.Maschi.size(), 3u);
    const double passi[3] = {18.24, 14.24, 14.24};
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const auto& p = g.Maschi[i];
        const auto& s = p.Sezione;
        ASSERT_EQ(s.Barre.size(), 12u);
        for (std::size_t k = 0; k < 12; ++k) {
            const auto& b = s.Barre[k];
            EXPECT_NEAR(b.x, 4.4 + passi[i] * static_cast<double>(k / 2), 1e-9) << k;
            EXPECT_NEAR(b.y, k % 2 == 0 ? 4.4 : 20.6, 1e-9) << k;
            EXPECT_EQ(b.Fi, 12);
            EXPECT_TRUE(b.x - 0.6 >= 3 && b.x + 0.6 <= p.Geo.L() - 3 && b.y - 0.6 >= 3 && b.y + 0.6 <= 22) << k;
        }
        ASSERT_EQ(s.Orizzontali.size(), 2u);
        EXPECT_NEAR(s.Orizzontali[0][0].Y, 3.4, 1e-5);
        EXPECT_NEAR(s.Orizzontali[1][0].Y, 21.6, 1e-5);
        EXPECT_NEAR(s.Orizzontali[0][0].X, 3, 1e-5);
        EXPECT_NEAR(s.Orizzontali[0][1].X, p.Geo.L() - 3, 1e-5);
        ASSERT_EQ(s.Legature.size(), 2u);
        float x0 = 1e9f, x1 = -1e9f, y0 = 1e9f, y1 = -1e9f;
        for (const auto& q : s.Legature[0])
            x0 = std::min(x0, q.X), x1 = std::max(x1, q.X), y0 = std::min(y0, q.Y), y1 = std::max(y1, q.Y);
        EXPECT_NEAR(x0, 3, 1e-5);
        EXPECT_NEAR(x1, 30, 1e-5);
        EXPECT_NEAR(y0, 3, 1e-5);
        EXPECT_NEAR(y1, 22, 1e-5);
        x0 = 1e9f;
        for (const auto& q : s.Legature[1])
            x0 = std::min(x0, q.X);
        EXPECT_NEAR(x0, p.Geo.L() - 30, 1e-5);
        EXPECT_TRUE(s.Nuclei.empty());
    }
    vantor::TDXFReaderD dxf;
    {
        drawings::TContestoDisegno ctx;
        drawings::TDestinazioneControlloDxf dest(ctx, drawings::TControlloDxf(dxf));
        DisegnaPareteAperture(dest, g, "Parete 1");
    }
    int didascalie = 0, conteggi = 0, cerchi = 0;
    for (const auto& e : dxf.Disegno().entita) {
        if (e.tipo == vantor::DxfTipo::Testo) {
            didascalie += e.testo.rfind("Sezione maschio ", 0) == 0;
            conteggi += e.testo == "12Ø12";
        }
        cerchi += e.tipo == vantor::DxfTipo::Cerchio;
    }
    EXPECT_EQ(didascalie, 3);
    EXPECT_EQ(conteggi, 3);
    EXPECT_EQ(cerchi, 36);
}

// The piers' sections print at a scale of their own
// (riferimenti/pareti_sezioni_maschi_scala.py): drawn twice the wall's
// size, on a 1:50 sheet each caption says "(Scala 1:25)" (1:50 on a 1:100
// one) and each dimension's figure over its printed millimetres reads 1:25
// (100 over 40 mm, 80 over 32, 25 over 10); the sheet gives back the three
// sections drawn, for the title box to state their scale.
TEST(PareteApertureDisegno, SezioniDeiMaschiAllaLoroScala)
{
    const auto m = MuroAperture();
    const auto g = CalcolaGraficizzAperture(m->in, m->out);
    ASSERT_TRUE(g.Ok) << g.Motivo;
    EXPECT_EQ(kIngrandimentoSezioniMaschi, 2);
    for (const auto& [scala, testo] : {std::pair{50, "(Scala 1:25)"}, std::pair{100, "(Scala 1:50)"}}) {
        vantor::TDXFReaderD dxf;
        drawings::TContestoDisegno ctx;
        drawings::TDestinazioneControlloDxf dest(ctx, drawings::TControlloDxf(dxf));
        EXPECT_EQ(DisegnaPareteAperture(dest, g, "Parete 1", scala), 3);
        int didascalie = 0;
        std::map<std::string, double> mm; // the sections come last: their figures stay
        for (const auto& e : dxf.Disegno().entita) {
            if (e.tipo == vantor::DxfTipo::Testo && e.testo.rfind("Sezione maschio ", 0) == 0) {
                const std::string fine = std::string(" ") + testo;
                EXPECT_TRUE(e.testo.size() > fine.size() && e.testo.ends_with(fine)) << e.testo;
                ++didascalie;
            }
            if (scala == 50 && e.tipo == vantor::DxfTipo::Quota && e.punti.size() >= 4 &&
                (e.testo == "100" || e.testo == "80" || e.testo == "25"))
                mm[e.testo] = std::hypot(e.punti[3].X - e.punti[2].X, e.punti[3].Y - e.punti[2].Y) * 10 / 50;
        }
        EXPECT_EQ(didascalie, 3) << scala;
        if (scala != 50) continue;
        ASSERT_EQ(mm.size(), 3u);
        for (const auto& [figura, atteso] : {std::pair{"100", 40.0}, std::pair{"80", 32.0}, std::pair{"25", 10.0}}) {
            EXPECT_NEAR(mm[figura], atteso, 1e-4) << figura;
            EXPECT_NEAR(std::stod(figura) * 10 / mm[figura], 25, 1e-3) << figura;
        }
    }
    // Not told the sheet's scale, the captions state none.
    vantor::TDXFReaderD dxf;
    drawings::TContestoDisegno ctx;
    drawings::TDestinazioneControlloDxf dest(ctx, drawings::TControlloDxf(dxf));
    DisegnaPareteAperture(dest, g, "Parete 1");
    for (const auto& e : dxf.Disegno().entita)
        if (e.tipo == vantor::DxfTipo::Testo) EXPECT_EQ(e.testo.find("Scala"), std::string::npos) << e.testo;
}

// A wall of two panels (pareti_aperture_pannelli.py): each panel's piers and
// lintels from its own records, panel by panel from the lowest in one
// numbering; panel 2's bars from its floor at 300; pier 2 of panel 1 under
// the door stops with a hook at the floor (309) instead of lapping into
// the door; the top panel laps into the wall above; every bar inside the
// wall and out of every opening; the schedule's metres per diameter.
TEST(PareteApertureDisegno, DuePannelliDalleLoroArmature)
{
    const auto m = MuroDuePannelli();
    const auto g = CalcolaGraficizzAperture(m->in, m->out);
    ASSERT_TRUE(g.Ok) << g.Motivo;
    ASSERT_EQ(g.Pannelli.size(), 2u);
    EXPECT_DOUBLE_EQ(g.H, 600);
    EXPECT_DOUBLE_EQ(g.Pannelli[1].Z0, 300);
    EXPECT_DOUBLE_EQ(g.Pannelli[1].Spessore, 20);
    ASSERT_EQ(g.Maschi.size(), 5u);
    EXPECT_EQ(g.Maschi[3].Pannello, 1);
    EXPECT_DOUBLE_EQ(g.Maschi[3].Geo.ZBase, 300);
    EXPECT_DOUBLE_EQ(g.Maschi[3].Geo.ZTesta, 510);
    EXPECT_DOUBLE_EQ(g.Maschi[4].Geo.Da, 300);
    ASSERT_EQ(g.Travi.size(), 5u);
    EXPECT_DOUBLE_EQ(g.Travi[4].Geo.ZBase, 510);
    const struct {
        int n, fi, L;
    } attesi[] = {{12, 12, 348}, {32, 8, 110}, {62, 8, 108}, {12, 12, 309}, {32, 8, 90},   {62, 8, 108},
                  {12, 12, 348}, {32, 8, 90},  {62, 8, 108}, {6, 14, 232},  {12, 8, 182},  {4, 16, 257},
                  {28, 10, 78},  {6, 14, 232}, {12, 8, 222}, {6, 14, 232},  {12, 8, 182},  {4, 16, 257},
                  {28, 10, 78},  {6, 14, 232}, {12, 8, 222}, {16, 14, 356}, {32, 8, 210},  {16, 14, 356},
                  {32, 8, 210},  {4, 12, 196}, {7, 8, 212}};
    ASSERT_EQ(g.Gruppi.size(), std::size(attesi));
    for (std::size_t k = 0; k < g.Gruppi.size(); ++k) {
        SCOPED_TRACE("posizione " + std::to_string(k + 1) + " " + g.Gruppi[k].Descrizione);
        const auto& gr = g.Gruppi[k];
        EXPECT_EQ(gr.Posizione, static_cast<int>(k) + 1);
        EXPECT_EQ(gr.Pannello, k < 21 ? 0 : 1);
        EXPECT_EQ(gr.Numero, attesi[k].n);
        EXPECT_EQ(gr.Fi, attesi[k].fi);
        EXPECT_EQ(std::lround(gr.Lunghezza), attesi[k].L);
    }
    EXPECT_EQ(g.Gruppi[21].Descrizione, "Verticali maschio 1 pannello 2");
    EXPECT_EQ(g.Gruppi[26].Descrizione, "Staffe trave sopra il foro 1 pannello 2");
    // Panel 2's rows and levels by hand.
    EXPECT_NEAR(g.Gruppi[21].Barre[0].front().X, 4.5, 1e-4);
    EXPECT_NEAR(g.Gruppi[21].Barre[1].front().X - g.Gruppi[21].Barre[0].front().X, 27.285714, 1e-4);
    EXPECT_NEAR(g.Gruppi[21].Barre[0].front().Y, 300, 1e-4);
    EXPECT_NEAR(g.Gruppi[22].Barre[0].front().Y, 303.4, 1e-4);
    // The hooked bars of pier 2 of panel 1 end at the floor less the cover.
    for (const auto& b : g.Gruppi[3].Barre) {
        ASSERT_EQ(b.size(), 3u);
        EXPECT_NEAR(b[1].Y, 297, 1e-4);
    }
    for (const auto& gr : g.Gruppi)
        for (const auto& b : gr.Barre)
            for (std::size_t k = 0; k < b.size(); ++k) {
                const auto& p = b[k];
                EXPECT_GE(p.X, 0);
                EXPECT_LE(p.X, 500);
                EXPECT_GE(p.Y, 0);
                EXPECT_LE(p.Y, gr.Tipo == TTipoFerroAperture::Verticale ? 600 + 56 : 600);
                for (const auto& f : g.Fori)
                    EXPECT_FALSE(DentroRettangolo(p.X, p.Y, static_cast<float>(f.X), static_cast<float>(f.Z),
                                                  static_cast<float>(f.X + f.B), static_cast<float>(f.Z + f.H), 0.01f))
                        << gr.Descrizione << " " << p.X << " " << p.Y;
            }
    // The schedule: every group a shape, the metres of each diameter.
    const auto d = GrafFerriDaAperture(g);
    ASSERT_TRUE(d.MotivoNonDisegnabile.empty());
    std::map<int, double> metri;
    std::set<int> posizioni;
    for (const auto* x : {&d.Distinta_AV, &d.Distinta_AOr, &d.Distinta_InfBordi})
        for (std::size_t k = 0; k < x->VetPol.size(); ++k) {
            double l = 0;
            for (std::size_t j = 1; j < x->VetPol[k].size(); ++j)
                l += std::hypot(x->VetPol[k][j].X - x->VetPol[k][j - 1].X, x->VetPol[k][j].Y - x->VetPol[k][j - 1].Y);
            metri[x->Vett_Fi[k]] += x->Vett_Num[k] * l / 100;
            EXPECT_TRUE(posizioni.insert(x->Vett_id[k]).second);
        }
    EXPECT_EQ(posizioni.size(), 27u);
    EXPECT_NEAR(metri[8], 539.88, 1e-3);
    EXPECT_NEAR(metri[10], 43.68, 1e-3);
    EXPECT_NEAR(metri[12], 128.44, 1e-3);
    EXPECT_NEAR(metri[14], 169.6, 1e-3);
    EXPECT_NEAR(metri[16], 20.5301, 1e-3);
    ASSERT_EQ(d.ContornoProsp.size(), 1u);
    EXPECT_FLOAT_EQ(d.ContornoProsp[0][2].Y, 600);
    // The sheet: both panels' sections captioned, one circle per bar.
    vantor::TDXFReaderD dxf;
    {
        drawings::TContestoDisegno ctx;
        drawings::TDestinazioneControlloDxf dest(ctx, drawings::TControlloDxf(dxf));
        DisegnaPareteAperture(dest, g, "Parete 1");
    }
    int didascalie = 0, cerchi = 0;
    for (const auto& e : dxf.Disegno().entita) {
        if (e.tipo == vantor::DxfTipo::Testo)
            didascalie += e.testo.rfind("Sezione maschio ", 0) == 0 && e.testo.find("pannello") != std::string::npos;
        cerchi += e.tipo == vantor::DxfTipo::Cerchio;
    }
    EXPECT_EQ(didascalie, 5);
    EXPECT_EQ(cerchi, 3 * 12 + 2 * 16);
    ScriviEControlla([&](fondazioni::TDestinazioneDxf& dd) { DisegnaPareteAperture(dd, g, "Parete 1   Piani 1-2"); },
                     "parete_aperture_due_pannelli.dxf");
}

// A record of a wall of several panels marked with another panel than
// where it stands is refused with its reason, never drawn elsewhere.
TEST(PareteApertureDisegno, PannelloDeiRecord)
{
    {
        auto m = MuroDuePannelli();
        m->out.DOP[14].data()[M::Base + M::Pannello] = 0;
        const auto g = CalcolaGraficizzAperture(m->in, m->out);
        EXPECT_FALSE(g.Ok);
        EXPECT_NE(g.Motivo.find("maschio 1 del pannello 2 registrati per un altro pannello"), std::string::npos)
            << g.Motivo;
    }
    {
        auto m = MuroDuePannelli();
        m->out.DOP[19].data()[T::Pannello] = 2;
        const auto g = CalcolaGraficizzAperture(m->in, m->out);
        EXPECT_FALSE(g.Ok);
        EXPECT_NE(g.Motivo.find("trave di collegamento 1 del pannello 2"), std::string::npos) << g.Motivo;
    }
    {
        // A record of panel 2 missing: the counts of the whole wall.
        auto m = MuroDuePannelli();
        m->out.DOP.pop_back();
        const auto g = CalcolaGraficizzAperture(m->in, m->out);
        EXPECT_FALSE(g.Ok);
        EXPECT_NE(g.Motivo.find("(19) diversi"), std::string::npos) << g.Motivo;
        EXPECT_NE(g.Motivo.find("(20)"), std::string::npos) << g.Motivo;
    }
}


namespace pareti_aperture_disegno {

// Forces of a two-storey wall 400 long with a door 100 x 210 at 100 in each
// storey: every piece the same moderate forces (rows: least and largest
// moment and shear, compression).
class TSollDuePiani : public checks::ISollecitazioniMaschi {
public:
    static std::vector<std::vector<double>> Righe(double M, double V, double N)
    {
        return {std::vector<double>(7, 0.0), {0, -V, 0, -N, 0, -M, 0}, {0, V, 0, -N, 0, M, 0}};
    }
    void Sollecitazioni(int, corlin::TTipoVerifica, bool, bool, checks::TMatriceSollMaschio& m) override
    {
        m = {Righe(2e6, 8000, 60000), Righe(1e6, 8000, 50000)};
    }
    checks::TSollCondizioneMaschio SollecitazioniCondizione(int, int, corlin::TTipoVerifica) override { return {}; }
    void SollecitazioniPezzi(int, const std::vector<checks::TPezzoMaschio>& pezzi, corlin::TTipoVerifica, bool,
                             checks::TMatriceSollMaschio& m) override
    {
        m.clear();
        for (const auto& p : pezzi)
            for (int k = 0; k < 2; ++k)
                m.push_back(p.Trave ? Righe(2e5, 2000, 0) : Righe(6e5, 3000, 25000));
    }
};

} // namespace pareti_aperture_disegno

// From the check to the sheet: a two-storey wall checked as two panels, the
// sheet's data from the check's own records (its panels' heights and doors
// as the wall's input gives them): every panel's piers and lintels found,
// their bars as their records, panel 2's from 300 up; the DXF passes.
TEST(PareteApertureDisegno, DuePannelliDallaVerifica)
{
    nubrel::TInputMovra m;
    m.AggiungiFiloFisso(0, 0);
    m.AggiungiFiloFisso(400, 0);
    for (int p = 1; p <= 2; ++p)
        m.ImpostaPiano(p, "Piano " + std::to_string(p), 300.0f);
    m.ModificaMateriali([](vantor2::TEditorMaterialiDialog& e) {
        e.AcciaioArm(1) = vantor2::AcciaioB450C();
        e.Cls(1) = vantor2::MaterClsDaClasse(30, 37);
    });
    int num[3] = {};
    for (int p = 1; p <= 2; ++p) {
        num[p] = m.InserisciMuro(1, 2, p, 30, 0, 1);
        m.Muri.setIndiceSef(num[p], p, p);
        auto& w = m.Muri.MutElem(p, num[p]);
        w.Altezza = 300;
        w.NumFori = 1;
        w.Fori[1] = {100, 0, 100, 210};
    }
    TSollDuePiani soll;
    checks::TContestoPareti c;
    c.Modello = &m;
    c.Sollecitazioni = &soll;
    checks::TDatiPareteCA d;
    d.L = 400;
    d.t = 30;
    d.fck = 249;
    d.fcd = 141.1;
    d.fyd = 3913;
    d.Normativa = vantor::TNormativa::DM2018;
    d.Classe = 'N';
    d.q = 1;
    d.RapportoSe = 1;
    checkdata::TParete p;
    p.Mater = checkdata::MatCA;
    p.Piano = 1;
    p.Luce = 400;
    p.Spess = 30;
    p.H = 300;
    p.NewVer = true;
    p.Elem.SettaLen(2);
    for (int k = 1; k <= 2; ++k)
        p.Elem.Id[static_cast<std::size_t>(k)] = {m.Muri.getIdGlobale(k, num[k]), k, num[k]};
    checks::TRisultatoPareteAperture ris;
    checks::VerificaPareteCAAperture(c, p, m.Muri.getMuro(num[1], 1), d, 1, corlin::TV_SLV, nullptr, &ris);
    ASSERT_EQ(ris.Pannelli.size(), 2u);
    const auto& out = p.New_Slu.DatiVer;
    ASSERT_EQ(out.DOP.size(), 12u);
    // The wall's input as the sheet reads it: two panels of 300, the door
    // in each.
    checkdata::TInputPSCA in;
    in.Geom.Base = 400;
    in.Geom.Coprif = 3;
    in.Geom.Factor_Fi_ProAncor = 40;
    in.Geom.VAltezze = {300, 300};
    for (int k = 0; k < 2; ++k) {
        checkdata::TDatiInp_Elem e;
        e.Geo.Spess = 30;
        checkdata::TGeomForo f;
        f.P_S = {100, 0};
        f.L_B = 100;
        f.L_H = 210;
        e.Geo.GeomForo.push_back(f);
        in.DIP.push_back(e);
    }
    const auto g = CalcolaGraficizzAperture(in, out);
    ASSERT_TRUE(g.Ok) << g.Motivo;
    ASSERT_EQ(g.Maschi.size(), 4u);
    ASSERT_EQ(g.Travi.size(), 2u);
    for (std::size_t j = 0; j < 2; ++j) {
        SCOPED_TRACE(j);
        const auto& r = ris.Pannelli[j];
        for (std::size_t i = 0; i < 2; ++i) {
            const auto& mg = g.Maschi[2 * j + i];
            EXPECT_EQ(mg.Pannello, static_cast<int>(j));
            EXPECT_DOUBLE_EQ(mg.Geo.ZBase, 300.0 * static_cast<double>(j));
            // The heavier section's bars, as the check laid them.
            const auto& s0 = r.Maschi[2 * i];
            const auto& s1 = r.Maschi[2 * i + 1];
            const auto& s = s1.FiVerticali * s1.RigheVerticali > s0.FiVerticali * s0.RigheVerticali ? s1 : s0;
            EXPECT_EQ(mg.FiV, s.FiVerticali);
            EXPECT_EQ(mg.Righe, s.RigheVerticali);
            EXPECT_EQ(mg.FiO, s0.FiOrizzontali);
        }
        const auto& t = g.Travi[j];
        EXPECT_EQ(t.Pannello, static_cast<int>(j));
        EXPECT_DOUBLE_EQ(t.Geo.ZBase, 210.0 + 300.0 * static_cast<double>(j));
        EXPECT_EQ(t.FiLong, std::max(r.Travi[0].FiLongitudinali, r.Travi[1].FiLongitudinali));
    }
    // Panel 2's verticals start at its floor.
    bool secondo = false;
    for (const auto& gr : g.Gruppi)
        if (gr.Pannello == 1 && gr.Tipo == TTipoFerroAperture::Verticale) {
            secondo = true;
            for (const auto& b : gr.Barre)
                EXPECT_FLOAT_EQ(b.front().Y, 300);
        }
    EXPECT_TRUE(secondo);
    ScriviEControlla([&](fondazioni::TDestinazioneDxf& dd) { DisegnaPareteAperture(dd, g, "Parete 2   Piani 1-2"); },
                     "parete_aperture_dalla_verifica.dxf");
}

// A critical-zone pier with confined end bands and a web, as its record
// keeps them (pier 1, 100 × 25: lc = max(0.2 L, 1.5 t) = 37.5; three φ12
// rows a band from 3 + 0.8 + 0.6 = 4.4 to 37.5 - 0.6 = 36.9, 16.25 apart;
// one φ8 web row at 50, 13.1 from them): the sheet draws the rows where
// the check laid them, the schedule keeps the end bars ("Vert. Z.C.") and
// the web's ("Vert. Z.N.C.") apart with their diameters, the section's
// caption counts both.
TEST(PareteApertureDisegno, MaschioConBandeConfinate)
{
    auto m = MuroAperture();
    checks::TBandeVerticaliAperture b;
    ASSERT_TRUE(checks::DisponiBandeAperture(100, 37.5, 3, 8, 12, 3, 8, 1, b));
    for (std::size_t k = 0; k < 2; ++k) {
        auto& d = m->out.DOP[k];
        d.data()[Z::Righe] = 7;
        SingleAD(d, Z::Passo, 16.25f);
        checks::ScriviBandeMaschioAperture(d.data(), true, b);
    }
    const auto g = CalcolaGraficizzAperture(m->in, m->out);
    ASSERT_TRUE(g.Ok) << g.Motivo;
    const auto& p = g.Maschi[0];
    const double attese[7] = {4.4, 20.65, 36.9, 50, 63.1, 79.35, 95.6};
    ASSERT_EQ(p.PosizioniV.size(), 7u);
    for (std::size_t i = 0; i < 7; ++i) {
        EXPECT_NEAR(p.PosizioniV[i], attese[i], 1e-4) << i;
        EXPECT_EQ(p.FiRiga(i), i == 3 ? 8 : 12) << i;
    }
    // The web bar against the same horizontal bars: its axis at
    // 3 + 0.8 + 0.4 from the face.
    ASSERT_EQ(p.Sezione.Barre.size(), 14u);
    EXPECT_EQ(p.Sezione.Barre[6].Fi, 8);
    EXPECT_NEAR(p.Sezione.Barre[6].y, 4.2, 1e-9);
    EXPECT_NEAR(p.Sezione.Barre[7].y, 20.8, 1e-9);
    int zc = 0, znc = 0;
    for (const auto& gr : g.Gruppi) {
        if (gr.Descrizione == "Vert. Z.C. maschio 1") {
            ++zc;
            EXPECT_EQ(gr.Fi, 12);
            EXPECT_EQ(gr.Numero, 12);
        }
        if (gr.Descrizione == "Vert. Z.N.C. maschio 1") {
            ++znc;
            EXPECT_EQ(gr.Fi, 8);
            EXPECT_EQ(gr.Numero, 2);
            EXPECT_NEAR(gr.Barre[0].front().X, 50, 1e-4);
            // The web's lap: 40 φ8 into the wall above.
            EXPECT_NEAR(gr.Barre[0].back().Y, 300 + 32, 1e-4);
        }
    }
    EXPECT_EQ(zc, 1);
    EXPECT_EQ(znc, 1);
    vantor::TDXFReaderD dxf;
    {
        drawings::TContestoDisegno ctx;
        drawings::TDestinazioneControlloDxf dest(ctx, drawings::TControlloDxf(dxf));
        DisegnaPareteAperture(dest, g, "Parete 1");
    }
    int didascalia = 0;
    for (const auto& e : dxf.Disegno().entita)
        didascalia += e.tipo == vantor::DxfTipo::Testo && e.testo == "12Ø12 Z.C. + 2Ø8 Z.N.C.";
    EXPECT_EQ(didascalia, 1);
    ScriviEControlla([&](fondazioni::TDestinazioneDxf& d) { DisegnaPareteAperture(d, g, "Parete 1   Piano 1"); },
                     "parete_aperture_bande.dxf");
}

namespace pareti_aperture_disegno {

// 600 × 300, 30 thick, cover 3, a wall above; a door 120 × 210 at 300.
// Piers [0, 300] φ14 in 15 rows and [420, 600] φ16 in 9 rows (20 apart as
// designed), φ8 at 20; the lintel over the door 3φ14, stirrups φ8 at 10.
// Each pier's base section keeps its D.M. 2008 edge bars as the check
// designs them (tests/checks' pareti_aperture_bordi.py): φ6 every 10 from
// 5 over 300, reach 62.0 (pier 1) and 62.2 (pier 2) at both ends.
std::unique_ptr<TMuroAperture> MuroBordi2008()
{
    auto m = std::make_unique<TMuroAperture>();
    auto& g = m->in.Geom;
    g.Coprif = 3;
    g.Base = 600;
    g.Factor_Fi_ProAncor = 40;
    g.B_PresPareteTesta = true;
    g.VAltezze = {300};
    checkdata::TDatiInp_Elem e;
    e.Geo.Spess = 30;
    checkdata::TGeomForo f;
    f.P_S = {300, 0};
    f.L_B = 120;
    f.L_H = 210;
    e.Geo.GeomForo.push_back(f);
    m->in.DIP.push_back(e);
    const struct {
        int fi, righe;
        float sviluppo;
    } maschi[] = {{14, 15, 62.0f}, {16, 9, 62.2f}};
    for (const auto& p : maschi)
        for (int k = 0; k < 2; ++k) {
            checkdata::TDatiOut_Elem d{};
            SingleAD(d, Z::Z, k == 0 ? 0.0f : 300.0f);
            d.data()[Z::Fi] = static_cast<uint8_t>(p.fi);
            d.data()[Z::Righe] = static_cast<uint8_t>(p.righe);
            SingleAD(d, Z::Passo, 20);
            d.data()[M::Base + M::Marca] = M::MarcaMaschio;
            d.data()[M::Base + M::FiOrizz] = 8;
            SingleAD(d, M::Base + M::PassoOrizz, 20);
            if (k == 0) {
                checks::TInfittimentoBordiPareteCA b;
                b.Diametro = 6;
                b.Interasse = 10;
                b.QuotaIniziale = 5;
                b.SviluppoSx = b.SviluppoDx = p.sviluppo;
                b.SviluppoVerticale = 300;
                b.PresenzaSx = b.PresenzaDx = true;
                checks::ScriviBordiMaschioAperture(d.data(), true, b);
            }
            m->out.DOP.push_back(d);
        }
    for (int k = 0; k < 2; ++k) {
        checkdata::TDatiOut_Elem d{};
        d.data()[T::Tipo] = T::MarcaTrave;
        d.data()[T::FiLong] = 14;
        d.data()[T::NumLong] = 3;
        d.data()[T::FiStaffe] = 8;
        SingleAD(d, T::PassoStaffe, 10);
        SingleAD(d, T::Da, 300);
        SingleAD(d, T::ZBase, 210);
        SingleAD(d, T::Luce, 120);
        SingleAD(d, T::Altezza, 90);
        m->out.DOP.push_back(d);
    }
    return m;
}

} // namespace pareti_aperture_disegno

// The D.M. 2008 edge stirrups of each pier's two ends on the sheet
// (riferimenti/pareti_aperture_bordi_disegno.py): 31 φ6 an end from 5 to
// 295, each closed round the laid rows from the end row to the first past
// the designed run (pier 1: 3.5 .. 67.857143 and 232.142857 .. 296.5; pier
// 2: 423.5 .. 489.75 and 530.25 .. 596.5), 186 and 190 cm long, after the
// pier's horizontal bars in the one numbering; their mark with spacing and
// height, the schedule's rows, the sections' stirrups, 233.12 m of φ6. A
// block kept with no diameter is refused, never drawn as none.
TEST(PareteApertureDisegno, StaffeDiBordoDeiMaschi)
{
    const auto m = MuroBordi2008();
    const auto g = CalcolaGraficizzAperture(m->in, m->out);
    ASSERT_TRUE(g.Ok) << g.Motivo;
    ASSERT_EQ(g.Maschi.size(), 2u);
    ASSERT_EQ(g.Gruppi.size(), 10u);
    const struct {
        int pos;
        const char* descrizione;
        double x0, x1;
        int L;
    } attesi[] = {{3, "Oriz. Inf. sx maschio 1", 3.5, 67.857143, 186},
                  {4, "Oriz. Inf. dx maschio 1", 232.142857, 296.5, 186},
                  {7, "Oriz. Inf. sx maschio 2", 423.5, 489.75, 190},
                  {8, "Oriz. Inf. dx maschio 2", 530.25, 596.5, 190}};
    for (const auto& a : attesi) {
        SCOPED_TRACE(a.descrizione);
        const auto& gr = g.Gruppi[static_cast<std::size_t>(a.pos - 1)];
        EXPECT_EQ(gr.Tipo, TTipoFerroAperture::Bordo);
        EXPECT_EQ(gr.Descrizione, a.descrizione);
        EXPECT_EQ(gr.Fi, 6);
        EXPECT_EQ(gr.Numero, 31);
        EXPECT_EQ(std::lround(gr.Lunghezza), a.L);
        ASSERT_EQ(gr.Barre.size(), 31u);
        EXPECT_NEAR(gr.Barre.front().front().Y, 5, 1e-4);
        EXPECT_NEAR(gr.Barre.back().front().Y, 295, 1e-4);
        for (const auto& b : gr.Barre) {
            EXPECT_NEAR(b.front().X, a.x0, 1e-4);
            EXPECT_NEAR(b.back().X, a.x1, 1e-4);
        }
    }
    for (const std::size_t k : {0u, 1u, 4u, 5u, 8u, 9u})
        EXPECT_NE(g.Gruppi[k].Tipo, TTipoFerroAperture::Bordo) << k;
    // The sections: each end's stirrup from the cover at the end, across
    // 3.5 .. 26.5.
    for (std::size_t i = 0; i < 2; ++i) {
        const auto& s = g.Maschi[i].Sezione;
        ASSERT_EQ(s.Bordi.size(), 2u);
        float x0 = 1e9f, x1 = -1e9f, y0 = 1e9f, y1 = -1e9f;
        for (const auto& q : s.Bordi[0])
            x0 = std::min(x0, q.X), x1 = std::max(x1, q.X), y0 = std::min(y0, q.Y), y1 = std::max(y1, q.Y);
        EXPECT_NEAR(x0, 3.5, 1e-4);
        EXPECT_NEAR(x1, attesi[2 * i].x1 - g.Maschi[i].Geo.Da, 1e-4);
        EXPECT_NEAR(y0, 3.5, 1e-4);
        EXPECT_NEAR(y1, 26.5, 1e-4);
    }
    // The schedule: the four ends beside the lintel's stirrups.
    const auto d = GrafFerriDaAperture(g);
    ASSERT_EQ(d.Distinta_InfBordi.VetPol.size(), 5u);
    double metri6 = 0;
    for (std::size_t k = 0; k < d.Distinta_InfBordi.VetPol.size(); ++k) {
        if (d.Distinta_InfBordi.Vett_Fi[k] != 6)
            continue;
        double l = 0;
        const auto& p = d.Distinta_InfBordi.VetPol[k];
        for (std::size_t j = 1; j < p.size(); ++j)
            l += std::hypot(p[j].X - p[j - 1].X, p[j].Y - p[j - 1].Y);
        metri6 += d.Distinta_InfBordi.Vett_Num[k] * l / 100;
    }
    EXPECT_NEAR(metri6, 233.12, 1e-3);
    // The sheet: each end's mark, its schedule row, its bars and section.
    vantor::TDXFReaderD dxf;
    {
        drawings::TContestoDisegno ctx;
        drawings::TDestinazioneControlloDxf dest(ctx, drawings::TControlloDxf(dxf));
        DisegnaPareteAperture(dest, g, "Parete 1");
    }
    std::map<std::string, int> testi;
    int aperte = 0, chiuse = 0;
    const std::string li = checkdata::NomeLivelloDisegno(checkdata::GDL_LIV_PAR_ORIZINF_ESP);
    for (const auto& e : dxf.Disegno().entita) {
        if (e.tipo == vantor::DxfTipo::Testo)
            ++testi[e.testo];
        if (e.tipo == vantor::DxfTipo::Polilinea && e.layer == li)
            ++(e.chiusa ? chiuse : aperte);
    }
    for (const char* t : {"(3) Ø6/10 h=300", "(4) Ø6/10 h=300", "(7) Ø6/10 h=300", "(8) Ø6/10 h=300",
                          "Oriz. Inf. sx maschio 1", "Oriz. Inf. dx maschio 2"})
        EXPECT_EQ(testi[t], 1) << t;
    EXPECT_EQ(aperte, 4 * 31);
    EXPECT_EQ(chiuse, 4);
    ScriviEControlla([&](fondazioni::TDestinazioneDxf& dd) { DisegnaPareteAperture(dd, g, "Parete 1   Piano 1"); },
                     "parete_aperture_bordi_2008.dxf");
    // A block with the ends marked and no diameter: not drawable.
    auto r = MuroBordi2008();
    r->out.DOP[2].data()[checks::BordiMaschioAperture::BaseNuovo + checks::ElemPareteBordi::Diametro] = 0;
    const auto n = CalcolaGraficizzAperture(r->in, r->out);
    EXPECT_FALSE(n.Ok);
    EXPECT_NE(n.Motivo.find("infittimento dei bordi del maschio 2"), std::string::npos) << n.Motivo;
}

namespace pareti_aperture_disegno {

// 250 long, 20 thick, cover 3, no wall above; its top falls from 300 at its
// start to 260 at its end (the level's outline); a door 90 x 210 at 80.
// Piers [0, 80] and [170, 250]: phi 12 in 4 rows, phi 8 at 20, no confined
// zone; the lintel over the door 62.8 deep as the check cut it: 2 phi 12,
// stirrups phi 8 at 10.
std::unique_ptr<TMuroAperture> MuroSommitaInclinata()
{
    auto m = std::make_unique<TMuroAperture>();
    auto& g = m->in.Geom;
    g.Coprif = 3;
    g.Base = 250;
    g.Factor_Fi_ProAncor = 40;
    g.VAltezze = {300};
    checkdata::TDatiInp_Elem e;
    e.Geo.Spess = 20;
    e.Geo.Profilo_Sup = {{250, 0}, {250, 260}, {0, 300}, {0, 0}};
    checkdata::TGeomForo f;
    f.P_S = {80, 0};
    f.L_B = 90;
    f.L_H = 210;
    e.Geo.GeomForo.push_back(f);
    m->in.DIP.push_back(e);
    for (int k = 0; k < 4; ++k) {
        checkdata::TDatiOut_Elem d{};
        SingleAD(d, Z::Z, k % 2 == 0 ? 0.0f : 210.0f);
        d.data()[Z::Fi] = 12;
        d.data()[Z::Righe] = 4;
        SingleAD(d, Z::Passo, 23.7);
        d.data()[M::Base + M::Marca] = M::MarcaMaschio;
        d.data()[M::Base + M::FiOrizz] = 8;
        SingleAD(d, M::Base + M::PassoOrizz, 20);
        m->out.DOP.push_back(d);
    }
    for (int k = 0; k < 2; ++k) {
        checkdata::TDatiOut_Elem d{};
        d.data()[T::Tipo] = T::MarcaTrave;
        d.data()[T::FiLong] = 12;
        d.data()[T::NumLong] = 2;
        d.data()[T::FiStaffe] = 8;
        SingleAD(d, T::PassoStaffe, 10);
        SingleAD(d, T::Da, 80);
        SingleAD(d, T::ZBase, 210);
        SingleAD(d, T::Luce, 90);
        SingleAD(d, T::Altezza, 62.8f);
        m->out.DOP.push_back(d);
    }
    return m;
}

} // namespace pareti_aperture_disegno

// Under the falling top the lintel over the door reaches 272.8, the lower
// top at the door's sides (62.8 deep, not the 90 of a flat 300 top), each
// vertical bar the top over it less the cover with its hook, one position
// per length, the horizontal bars of each pier up to the lowest top over
// it, the lintel's top bars bent down along the top into the lower pier
// (their own position); every bar inside the sloping outline
// (riferimenti/pareti_aperture_sommita_inclinata.py). The level's outline
// a rectangle, the same wall draws as under a flat top.
TEST(PareteApertureDisegno, PortaSottoSommitaInclinata)
{
    const auto m = MuroSommitaInclinata();
    const auto g = CalcolaGraficizzAperture(m->in, m->out);
    ASSERT_TRUE(g.Ok) << g.Motivo;
    ASSERT_EQ(g.Pannelli.size(), 1u);
    EXPECT_DOUBLE_EQ(g.Pannelli[0].HIni, 300);
    EXPECT_DOUBLE_EQ(g.Pannelli[0].HFin, 260);
    ASSERT_EQ(g.Travi.size(), 1u);
    EXPECT_NEAR(g.Travi[0].Geo.ZTesta, 272.8, 1e-9);
    EXPECT_NEAR(g.Travi[0].Geo.Altezza(), 62.8, 1e-9);
    const struct {
        int n, fi, L;
    } attesi[] = {{2, 12, 308}, {2, 12, 304}, {2, 12, 301}, {2, 12, 297}, {32, 8, 90},
                  {2, 12, 281}, {2, 12, 277}, {2, 12, 274}, {2, 12, 270}, {28, 8, 90},
                  {2, 12, 186}, {2, 12, 187}, {9, 8, 158}};
    ASSERT_EQ(static_cast<int>(g.Gruppi.size()), 13);
    for (std::size_t k = 0; k < g.Gruppi.size(); ++k) {
        SCOPED_TRACE("posizione " + std::to_string(k + 1));
        const auto& gr = g.Gruppi[k];
        EXPECT_EQ(gr.Posizione, static_cast<int>(k) + 1);
        EXPECT_EQ(gr.Numero, attesi[k].n);
        EXPECT_EQ(gr.Fi, attesi[k].fi);
        EXPECT_EQ(std::lround(gr.Lunghezza), attesi[k].L);
    }
    EXPECT_NEAR(g.Gruppi[4].Barre.back().front().Y, 283.8, 1e-4);
    EXPECT_NEAR(g.Gruppi[9].Barre.back().front().Y, 256.6, 1e-4);
    // The top bars bent down along the top into the lower pier.
    EXPECT_NEAR(g.Gruppi[11].Barre[0].front().Y, 268.4, 1e-4);
    EXPECT_NEAR(g.Gruppi[11].Barre[0].back().Y, 260.72, 1e-4);
    EXPECT_NEAR(g.Gruppi[12].Sagoma[1].Y - g.Gruppi[12].Sagoma[2].Y, 57, 1e-4);
    auto sommita = [](double x) { return 300 - 40 * x / 250; };
    for (const auto& gr : g.Gruppi)
        for (const auto& b : gr.Barre)
            for (const auto& p : b)
                EXPECT_LE(p.Y, sommita(p.X) + 1e-3) << gr.Descrizione << " " << p.X;
    const auto d = GrafFerriDaAperture(g);
    ASSERT_EQ(d.ContornoProsp.size(), 1u);
    ASSERT_EQ(d.ContornoProsp[0].size(), 4u);
    EXPECT_FLOAT_EQ(d.ContornoProsp[0][2].Y, 260);
    EXPECT_FLOAT_EQ(d.ContornoProsp[0][3].Y, 300);
    ScriviEControlla([&](fondazioni::TDestinazioneDxf& x) { DisegnaPareteAperture(x, g, "Parete 1   Piano 1"); },
                     "parete_aperture_sommita_inclinata.dxf");

    // The lintel a coupling beam with diagonals: the one rising to the
    // lower pier bends under the top too, each its own position.
    auto diag = MuroSommitaInclinata();
    for (std::size_t k = 4; k < 6; ++k) {
        diag->out.DOP[k].data()[T::Accoppiamento] = 1;
        diag->out.DOP[k].data()[T::FiDiag] = 14;
        diag->out.DOP[k].data()[T::BarreDiag] = 2;
        GabbieAD(diag->out.DOP[k], 10, 10, 5.8, 10, 0.418256f);
    }
    const auto gd = CalcolaGraficizzAperture(diag->in, diag->out);
    ASSERT_TRUE(gd.Ok) << gd.Motivo;
    int diagonali = 0;
    for (const auto& gr : gd.Gruppi) {
        if (gr.Tipo == TTipoFerroAperture::Diagonale) {
            ++diagonali;
            EXPECT_EQ(gr.Numero, 2);
        }
        for (const auto& b : gr.Barre)
            for (const auto& p : b)
                EXPECT_LE(p.Y, sommita(p.X) + 1e-3) << gr.Descrizione << " " << p.X;
    }
    EXPECT_EQ(diagonali, 2);
    ScriviEControlla([&](fondazioni::TDestinazioneDxf& x) { DisegnaPareteAperture(x, gd, "Parete 1   Piano 1"); },
                     "parete_aperture_sommita_inclinata_diagonali.dxf");

    // A flat top: the lintel 90 deep, every vertical 309, one position.
    auto piana = MuroSommitaInclinata();
    piana->in.DIP[0].Geo.Profilo_Sup = {{250, 0}, {250, 300}, {0, 300}, {0, 0}};
    piana->in.DIP[0].Geo.BPolRettangolare = true;
    for (std::size_t k = 4; k < 6; ++k)
        SingleAD(piana->out.DOP[k], T::Altezza, 90);
    const auto f = CalcolaGraficizzAperture(piana->in, piana->out);
    ASSERT_TRUE(f.Ok) << f.Motivo;
    ASSERT_EQ(f.Travi.size(), 1u);
    EXPECT_NEAR(f.Travi[0].Geo.Altezza(), 90, 1e-9);
    EXPECT_EQ(f.Gruppi[0].Numero, 8);
    EXPECT_EQ(std::lround(f.Gruppi[0].Lunghezza), 309);
}

// From the check to the sheet under a falling top: a storey wall 250 long
// whose top falls from 300 to 260, a door 90 x 210 at 80, checked from the
// model; the sheet's data from the wall's input as the model gives it (its
// level's outline) and the check's records: the lintel as deep as the
// check's, 62.8 (riferimenti/pareti_aperture_sommita_inclinata.py).
TEST(PareteApertureDisegno, SommitaInclinataDallaVerifica)
{
    nubrel::TInputMovra m;
    m.AggiungiFiloFisso(0, 0);
    m.AggiungiFiloFisso(250, 0);
    m.ImpostaPiano(1, "Piano 1", 300.0f);
    m.ModificaMateriali([](vantor2::TEditorMaterialiDialog& e) {
        e.AcciaioArm(1) = vantor2::AcciaioB450C();
        e.Cls(1) = vantor2::MaterClsDaClasse(30, 37);
    });
    const int num = m.InserisciMuro(1, 2, 1, 20, 0, 1);
    m.Muri.setIndiceSef(num, 1, 1);
    {
        auto& w = m.Muri.MutElem(1, num);
        w.Altezza = 300;
        w.DeltaZFin = -40;
        w.NumFori = 1;
        w.Fori[1] = {80, 0, 90, 210};
    }
    TSollDuePiani soll;
    checks::TContestoPareti c;
    c.Modello = &m;
    c.Sollecitazioni = &soll;
    checks::TDatiPareteCA d;
    d.L = 250;
    d.t = 20;
    d.fck = 249;
    d.fcd = 141.1;
    d.fyd = 3913;
    d.Normativa = vantor::TNormativa::DM2018;
    d.Classe = 'N';
    d.q = 1;
    d.RapportoSe = 1;
    checkdata::TParete p;
    p.Mater = checkdata::MatCA;
    p.Piano = 1;
    p.PianoTerra = 1;
    p.Luce = 250;
    p.Spess = 20;
    p.H = 300;
    p.Cop = 3;
    p.NewVer = true;
    p.Pi = {0, 0};
    p.Pf = {250, 0};
    p.Ni = 1;
    p.Nf = 2;
    p.Elem.SettaLen(1);
    p.Elem.Id[1] = {m.Muri.getIdGlobale(1, num), 1, num};
    checks::TRisultatoPareteAperture ris;
    checks::VerificaPareteCAAperture(c, p, m.Muri.getMuro(num, 1), d, 1, corlin::TV_SLV, nullptr, &ris);
    ASSERT_EQ(ris.Geometria.Travi.size(), 1u);
    // The storey's bar preferences: steel 1 both ways.
    auto pref = std::make_unique<checkdata::TPreferenzeVerifiche>(checkdata::PreferenzeVerifiche());
    const uint8_t blocco[10] = {8, 20, 10, 30, 1, 12, 26, 10, 35, 1};
    std::copy(std::begin(blocco), std::end(blocco), pref->Piano[1].b + 831);
    checkdata::TInputPSCA in;
    checkdata::GeneraDatiPareteSismica(m, *pref, p, 0, nullptr, nullptr, in, false, 40);
    ASSERT_EQ(in.DIP.size(), 1u);
    const auto g = CalcolaGraficizzAperture(in, p.New_Slu.DatiVer);
    ASSERT_TRUE(g.Ok) << g.Motivo;
    ASSERT_EQ(g.Pannelli.size(), 1u);
    EXPECT_NEAR(g.Pannelli[0].HIni, 300, 1e-4);
    EXPECT_NEAR(g.Pannelli[0].HFin, 260, 1e-4);
    ASSERT_EQ(g.Travi.size(), 1u);
    EXPECT_NEAR(g.Travi[0].Geo.Altezza(), 62.8, 1e-4);
    EXPECT_NEAR(ris.Geometria.Travi[0].Altezza(), 62.8, 1e-4);
}

// A wall between two 40 cm concrete columns on fixed lines 500 apart, a
// door 100 x 210 at 150 from the first line (riferimenti/pareti_aperture_disegno.py):
// the check measures from the column face (door at 130, wall 460 long),
// the sheets' input did from the fixed line, so the sheet refused the
// lintel the check had recorded. Measured from the face: door 150 -> 130,
// outline 0..500 -> 0..460, piers 130 and 230 wide, the sheet drawn.
TEST(PareteApertureDisegno, PareteTraPilastriDallaFaccia)
{
    const TGuardiaPreferenzeVerifiche guardia;
    nubrel::TInputMovra m;
    m.AggiungiFiloFisso(0, 0);
    m.AggiungiFiloFisso(500, 0);
    m.ImpostaPiano(1, "Piano 1", 300.0f);
    m.ModificaMateriali([](vantor2::TEditorMaterialiDialog& e) {
        e.AcciaioArm(1) = vantor2::AcciaioB450C();
        e.Cls(1) = vantor2::MaterClsDaClasse(30, 37);
    });
    const int num = m.InserisciMuro(1, 2, 1, 20, 0, 1);
    m.Muri.setIndiceSef(num, 1, 1);
    {
        auto& w = m.Muri.MutElem(1, num);
        w.Altezza = 300;
        w.NumFori = 1;
        w.Fori[1] = {150, 0, 100, 210};
    }
    TSollDuePiani soll;
    checks::TContestoPareti c;
    c.Modello = &m;
    c.Sollecitazioni = &soll;
    checks::TDatiPareteCA d;
    d.L = 460;
    d.t = 20;
    d.fck = 249;
    d.fcd = 141.1;
    d.fyd = 3913;
    d.Normativa = vantor::TNormativa::DM2018;
    d.Classe = 'N';
    d.q = 1;
    d.RapportoSe = 1;
    checkdata::TParete p;
    p.Mater = checkdata::MatCA;
    p.Piano = 1;
    p.PianoTerra = 1;
    p.Luce = 460;
    p.Spess = 20;
    p.H = 300;
    p.Cop = 3;
    p.NewVer = true;
    p.Pi = {0, 0};
    p.Pf = {500, 0};
    p.Ni = 1;
    p.Nf = 2;
    p.NatPilIn = p.NatPilFi = checkdata::NP_PilCa;
    p.ConIn = p.ConFi = 40;
    p.Elem.SettaLen(1);
    p.Elem.Id[1] = {m.Muri.getIdGlobale(1, num), 1, num};
    // The storey's wall bar preferences, steel 1 both ways, that both sheet
    // inputs read (each test starts from empty preferences).
    const uint8_t blocco[10] = {8, 20, 10, 30, 1, 12, 26, 10, 35, 1};
    std::copy(std::begin(blocco), std::end(blocco), checkdata::PreferenzeVerifiche().Piano[1].b + 831);
    ASSERT_DOUBLE_EQ(checks::InizioPareteDaFilo(p), 20);
    checks::TRisultatoPareteAperture ris;
    checks::VerificaPareteCAAperture(c, p, m.Muri.getMuro(num, 1), d, 1, corlin::TV_SLV, nullptr, &ris);
    ASSERT_EQ(ris.Geometria.Maschi.size(), 2u);
    ASSERT_EQ(ris.Geometria.Travi.size(), 1u);
    EXPECT_NEAR(ris.Geometria.Travi[0].Da, 130, 1e-4);
    // From the fixed line, as before: the lintel is not where the record has it.
    {
        checkdata::TInputPSCA vecchio;
        checkdata::GeneraDatiPareteSismica(m, checkdata::PreferenzeVerifiche(), p, 0, nullptr, nullptr, vecchio,
                                           false, 40, OpzioniDisegnoPareteTavole());
        ASSERT_EQ(vecchio.DIP.size(), 1u);
        ASSERT_EQ(vecchio.DIP[0].Geo.GeomForo.size(), 1u);
        EXPECT_NEAR(vecchio.DIP[0].Geo.GeomForo[0].P_S.X, 150, 1e-4);
        const auto g = CalcolaGraficizzAperture(vecchio, p.New_Slu.DatiVer);
        EXPECT_FALSE(g.Ok);
        EXPECT_NE(g.Motivo.find("Trave di collegamento 1 registrata in una posizione diversa da quella del foro"),
                  std::string::npos)
            << g.Motivo;
    }
    checkdata::TInputPSCA in;
    GeneraDatiPareteTavole(m, p, in);
    ASSERT_EQ(in.DIP.size(), 1u);
    ASSERT_EQ(in.DIP[0].Geo.GeomForo.size(), 1u);
    EXPECT_NEAR(in.DIP[0].Geo.GeomForo[0].P_S.X, 130, 1e-4);
    EXPECT_NEAR(in.Geom.Base, 460, 1e-4);
    const auto& pr = in.DIP[0].Geo.Profilo_Sup;
    ASSERT_GE(pr.size(), 3u);
    const auto [xMin, xMax] =
        std::minmax_element(pr.begin(), pr.end(), [](const auto& a, const auto& b) { return a.X < b.X; });
    EXPECT_NEAR(xMin->X, 0, 1e-4);
    EXPECT_NEAR(xMax->X, 460, 1e-4);
    const auto g = CalcolaGraficizzAperture(in, p.New_Slu.DatiVer);
    ASSERT_TRUE(g.Ok) << g.Motivo;
    ASSERT_EQ(g.Maschi.size(), 2u);
    EXPECT_NEAR(g.Maschi[0].Geo.A - g.Maschi[0].Geo.Da, 130, 1e-4);
    EXPECT_NEAR(g.Maschi[1].Geo.A - g.Maschi[1].Geo.Da, 230, 1e-4);
    ASSERT_EQ(g.Travi.size(), 1u);
    EXPECT_NEAR(g.Travi[0].Geo.Da, 130, 1e-4);
    EXPECT_NEAR(g.Travi[0].Geo.Luce(), 100, 1e-4);
    ScriviEControlla([&](fondazioni::TDestinazioneDxf& dest) { DisegnaPareteAperture(dest, g, "Parete tra pilastri"); },
                     "parete_tra_pilastri.dxf");
}

namespace pareti_aperture_disegno {

// The walls example's vertical bars from the raft to the roof
// (riferimenti/pareti_riprese.py): the first storey's walls stand on the
// 50 cm raft and get starter bars anchored in it and lapped into the wall
// by l0 = 1.5 lb,rqd (C25/30, B450C, good bond); their bars lap by l0 into
// the second storey's walls, whose bars end under the roof. Both kinds of
// sheet: the piers of the walls with openings and the panels of the core
// walls, on the sheet and in the schedule the bill reads.
TEST(PareteApertureDisegno, EsempioRipreseESovrapposizioni)
{
    auto& e = esempio_disegni::EsempioCalcolato("esempio_pareti.mvq");
    checkdata::ImpostaNomeFileTmp(e.Base);
    checkdata::TParete::FileApri(false);
    auto leggi = [&](int64_t k) {
        auto p = std::make_unique<checkdata::TParete>();
        p->FileRead(k);
        return p;
    };
    auto ingresso = [&](const checkdata::TParete& p) {
        checkdata::TInputPSCA in;
        checkdata::GeneraDatiPareteSismica(e.Modello, checkdata::PreferenzeVerifiche(), p, 0, nullptr, nullptr, in,
                                           false, 40, OpzioniDisegnoPareteTavole());
        return in;
    };
    // Laps and anchorages of the walls' materials.
    {
        const auto p = leggi(0);
        const auto in = ingresso(*p);
        EXPECT_NEAR(LunghezzaSovrapposizionePannello(in, 0, 10), 54.48, 5e-3);
        EXPECT_NEAR(LunghezzaSovrapposizionePannello(in, 0, 12), 65.38, 5e-3);
        EXPECT_NEAR(LunghezzaSovrapposizionePannello(in, 0, 14), 76.28, 5e-3);
        EXPECT_NEAR(LunghezzaAncoraggioPannello(in, 0, 12), 48, 5e-3);
        EXPECT_NEAR(LunghezzaAncoraggioPannello(in, 0, 14), 56, 5e-3);
        EXPECT_TRUE(in.Geom.PresFond_Base);
        EXPECT_NEAR(in.Geom.H_Fond, 50, 1e-4);
        EXPECT_TRUE(in.Geom.B_PresPareteTesta);
    }
    // Walls with openings: a pier's first bar group and its starters.
    struct Maschio {
        int64_t record;
        const char* verticali;
        const char* riprese; // "": none
        int fi;
        double cima, gancio, L, Lr;
    };
    const Maschio maschi[] = {
        {0, "Vert. Z.C. maschio 1", "Riprese Z.C. maschio 1", 12, 365.38, 0, 365, 124},
        {0, "Vert. Z.N.C. maschio 1", "Riprese Z.N.C. maschio 1", 10, 354.48, 0, 354, 111},
        {4, "Verticali maschio 1", "Riprese maschio 1", 14, 376.28, 0, 376, 137},
        {6, "Verticali maschio 1", "", 10, 297, 10, 307, 0},
    };
    for (const auto& c : maschi) {
        SCOPED_TRACE(std::to_string(c.record) + " " + c.verticali);
        const auto p = leggi(c.record);
        const auto in = ingresso(*p);
        const auto a = CalcolaGraficizzAperture(in, p->New_Slu.DatiVer);
        ASSERT_TRUE(a.Ok) << a.Motivo;
        const TGruppoFerriAperture *v = nullptr, *r = nullptr;
        int riprese = 0;
        for (const auto& g : a.Gruppi) {
            if (g.Descrizione == c.verticali)
                v = &g;
            if (*c.riprese && g.Descrizione == c.riprese)
                r = &g;
            riprese += g.Ripresa;
        }
        ASSERT_NE(v, nullptr);
        EXPECT_EQ(v->Fi, c.fi);
        EXPECT_NEAR(v->Sagoma.front().Y, 0, 1e-4);
        EXPECT_NEAR(v->Sagoma[1].Y, c.cima, 5e-3);
        EXPECT_NEAR(v->Lunghezza, c.L, 1e-9);
        if (c.gancio > 0) {
            ASSERT_EQ(v->Sagoma.size(), 3u);
            EXPECT_NEAR(std::fabs(v->Sagoma[2].X - v->Sagoma[1].X), c.gancio, 1e-4);
        }
        if (!*c.riprese) {
            EXPECT_EQ(riprese, 0);
            continue;
        }
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->Fi, c.fi);
        EXPECT_EQ(r->Numero, v->Numero);
        EXPECT_EQ(r->Barre.size(), v->Barre.size());
        ASSERT_EQ(r->Sagoma.size(), 3u);
        // Foot on the raft's bottom cover, up past the wall's base by l0.
        EXPECT_NEAR(r->Sagoma[0].Y, -47, 1e-4);
        EXPECT_NEAR(r->Sagoma[1].Y, -47, 1e-4);
        EXPECT_NEAR(std::fabs(r->Sagoma[0].X - r->Sagoma[1].X), c.fi, 1e-4);
        EXPECT_NEAR(r->Sagoma[2].Y, c.cima - 300, 5e-3);
        EXPECT_NEAR(r->Lunghezza, c.Lr, 1e-9);
        // In the schedule the bill reads, as the sheet numbers it.
        checks::TGrafFerriParete f;
        TFontiFerriPareteTavole().GraficizzazioneParete(e.Modello, *p, false, f);
        const auto& d = f.Distinta_AV;
        const auto it = std::find(d.Vett_id.begin(), d.Vett_id.end(), r->Posizione);
        ASSERT_NE(it, d.Vett_id.end());
        const std::size_t k = static_cast<std::size_t>(it - d.Vett_id.begin());
        EXPECT_EQ(d.Vett_Num[k], r->Numero);
        EXPECT_EQ(d.VetPol[k].size(), 3u);
    }
    // Core walls, laid by panel: starters (level 0) and the storey's run.
    struct Nucleo {
        int64_t record;
        double zi, zf, bend, L; // the first bar's run; its schedule length
        double ziR, zfR, bendR, LR; // its starter (zfR 0: none)
    };
    const Nucleo nuclei[] = {
        {1, 0, 365.38, 0, 365.38, -46.4, 65.38, 10.8, 122.58},
        {7, 0, 296.5, 11.0, 307.5, 0, 0, 0, 0},
    };
    for (const auto& c : nuclei) {
        SCOPED_TRACE(c.record);
        const auto p = leggi(c.record);
        const auto in = ingresso(*p);
        TGraficizzPSCA g;
        CalcolaGraficizzPSCA(in, PrefGraficizzazioneTavole(), p->New_Slu.DatiVer, g);
        ASSERT_TRUE(g.BDatiGraf_Ok) << g.MotivoNonDisegnabile;
        const auto& v = g.ArmV_InProsp;
        int avvii = 0, tratti = 0;
        for (std::size_t i = 0; i < v.VPol.size(); ++i) {
            const bool avvio = v.VImp[i] == 0;
            (avvio ? avvii : tratti) += 1;
            EXPECT_NEAR(v.VPol[i].front().Y, avvio ? c.ziR : c.zi, 5e-3) << i;
            EXPECT_NEAR(v.VPol[i].back().Y, avvio ? c.zfR : c.zf, 5e-3) << i;
        }
        EXPECT_GT(tratti, 0);
        EXPECT_EQ(avvii, c.zfR > 0 ? tratti : 0);
        const auto& d = g.Distinta_AV;
        bool trovato = false, trovatoR = false;
        for (std::size_t i = 0; i < d.VetPol.size(); ++i) {
            const bool avvio = d.Vett_indImp[i] == 0;
            EXPECT_NEAR(d.Vet_L_Max[i], avvio ? c.LR : c.L, 5e-3) << i;
            // The bend lies in the foundation, or under the roof.
            const auto& q = d.VetPol[i];
            if (avvio || c.bend > 0) {
                ASSERT_EQ(q.size(), 3u) << i;
                const auto& a = avvio ? q[0] : q[2];
                const auto& b = q[1];
                EXPECT_NEAR(std::fabs(a.X - b.X), avvio ? c.bendR : c.bend, 5e-3) << i;
            }
            (avvio ? trovatoR : trovato) = true;
        }
        EXPECT_TRUE(trovato);
        EXPECT_EQ(trovatoR, c.zfR > 0);
    }
    checkdata::TParete::FileChiudi();
}

namespace {

// What a sheet or the schedule says of one position: its bars and the
// diameters and lengths (cm) of its shapes.
struct TPosizioneFoglio {
    int Barre = 0;
    std::set<std::pair<int, long>> Sagome;
    bool operator==(const TPosizioneFoglio&) const = default;
};

// The positions a wall sheet lists with their counts, diameters and
// lengths: the "Distinta ferri" table of a wall with openings (its
// columns "Pos.", "N.", "Ø", "L [cm]"), or the marks "12 Ø14 L=396 Pos 4"
// and "2ø8 L=150 Pos 1" of the shapes of a layered wall; a mark of a
// group of lengths ("12 Ø14 Pos 4", its range beside it) adds its bars
// only. `elevazione` gets the positions marked on the elevation.
std::map<int, TPosizioneFoglio> PosizioniDelFoglio(const vantor::TDXFReaderD& dxf, std::set<int>& elevazione)
{
    std::map<int, TPosizioneFoglio> v;
    const auto& ent = dxf.Disegno().entita;
    const vantor::DxfEntita* testata = nullptr;
    for (const auto& e : ent)
        if (e.tipo == vantor::DxfTipo::Testo && e.testo == "Pos.")
            testata = &e;
    auto testoIn = [&](double x, double y, const std::string& layer) -> std::string {
        for (const auto& e : ent)
            if (e.tipo == vantor::DxfTipo::Testo && e.layer == layer && std::fabs(e.punti[0].X - x) < 0.01 &&
                std::fabs(e.punti[0].Y - y) < 0.01)
                return e.testo;
        return {};
    };
    if (testata) {
        double xc[4] = {testata->punti[0].X, 0, 0, 0};
        for (const auto& e : ent)
            if (e.tipo == vantor::DxfTipo::Testo && e.layer == testata->layer &&
                std::fabs(e.punti[0].Y - testata->punti[0].Y) < 0.01) {
                if (e.testo == "N.")
                    xc[1] = e.punti[0].X;
                else if (e.testo == "\xC3\x98")
                    xc[2] = e.punti[0].X;
                else if (e.testo == "L [cm]")
                    xc[3] = e.punti[0].X;
            }
        for (const auto& e : ent) {
            if (e.tipo != vantor::DxfTipo::Testo || e.layer != testata->layer ||
                std::fabs(e.punti[0].X - xc[0]) > 0.01 || e.punti[0].Y > testata->punti[0].Y - 1)
                continue;
            const double y = e.punti[0].Y;
            auto& p = v[std::stoi(e.testo)];
            p.Barre += std::stoi(testoIn(xc[1], y, e.layer));
            p.Sagome.insert({std::stoi(testoIn(xc[2], y, e.layer)), std::stol(testoIn(xc[3], y, e.layer))});
        }
    }
    static const std::regex marca("^(\\d+) ?\xC3\x98(\\d+)(?: L=(\\d+))? Pos (\\d+)$");
    static const std::regex richiamo("^\\((\\d+)\\) .*");
    for (const auto& e : ent) {
        if (e.tipo != vantor::DxfTipo::Testo)
            continue;
        std::smatch m;
        if (std::regex_match(e.testo, m, marca)) {
            auto& p = v[std::stoi(m[4])];
            p.Barre += std::stoi(m[1]);
            if (m[3].matched)
                p.Sagome.insert({std::stoi(m[2]), std::stol(m[3])});
        } else if (e.layer == "PAR_POSFERRI" && e.testo.rfind("Pos ", 0) == 0)
            elevazione.insert(std::stoi(e.testo.substr(4)));
        else if (std::regex_match(e.testo, m, richiamo))
            elevazione.insert(std::stoi(m[1]));
    }
    return v;
}

} // namespace

// One numbering from the sheet to the schedule file, on every wall of the
// walls example: the positions of each wall's sheet (the elevation's marks,
// the sheet's own schedule) are the entries of the schedule file under that
// wall, with the same counts, diameters and lengths; no entry of the file
// holds the bars of two walls, every wall bar has its position and no
// position two shapes.
TEST(PareteApertureDisegno, EsempioPosizioniDalFoglioAllaDistinta)
{
    auto& e = esempio_disegni::EsempioCalcolato("esempio_pareti.mvq");
    checkdata::ImpostaNomeFileTmp(e.Base);
    checks::CreaDistinteFerri(e.Modello, nullptr);
    const auto voci = checkdata::LeggiDistintaFerri();
    std::map<int, std::map<int, TPosizioneFoglio>> distinta;
    for (const auto& v : voci) {
        const bool diParete = v.TipoFerro == checkdata::TDF_OrizParete || v.TipoFerro == checkdata::TDF_VertParete ||
                              v.TipoFerro == checkdata::TDF_StafParete;
        EXPECT_EQ(diParete, v.Elemento > 0) << static_cast<int>(v.TipoFerro);
        if (!diParete)
            continue;
        EXPECT_GT(v.Posizione, 0) << "parete " << v.Elemento;
        auto& p = distinta[v.Elemento][v.Posizione];
        p.Barre += v.Ferro.Num;
        p.Sagome.insert({v.Ferro.fi, std::lround(v.Luce)});
    }
    checkdata::TParete::FileApri(false);
    const int64_t n = checkdata::TParete::FileSize();
    int confrontate = 0;
    for (int64_t k = 0; k < n; ++k) {
        SCOPED_TRACE("parete " + std::to_string(k + 1));
        auto p = std::make_unique<checkdata::TParete>();
        p->FileRead(k);
        checkdata::TInputPSCA in;
        GeneraDatiPareteTavole(e.Modello, *p, in);
        TGraficizzPSCA g;
        TTavolaPSCA t;
        t.In = &in;
        t.Out = &p->New_Slu.DatiVer;
        t.Indice = static_cast<int>(k);
        CalcolaGraficizzPSCA(in, t.Pref, *t.Out, g);
        vantor::TDXFReaderD dxf;
        {
            drawings::TContestoDisegno ctx;
            drawings::TDestinazioneControlloDxf dest(ctx, drawings::TControlloDxf(dxf));
            DisegnaParetePSCA(dest, g, t);
        }
        std::set<int> elevazione;
        const auto foglio = PosizioniDelFoglio(dxf, elevazione);
        ASSERT_FALSE(foglio.empty());
        EXPECT_EQ(foglio, distinta[static_cast<int>(k + 1)]);
        // One shape per position, on the sheet and in the file: a site
        // cuts every bar of a position to one length (wall 2's starters,
        // L=123, and its storey bars, L=365, were both "Pos 2").
        for (const auto& [q, f] : foglio)
            EXPECT_EQ(f.Sagome.size(), 1u) << "Pos " << q << " del foglio";
        for (const auto& [q, f] : distinta[static_cast<int>(k + 1)])
            EXPECT_EQ(f.Sagome.size(), 1u) << "Pos " << q << " della distinta";
        for (const int q : elevazione)
            EXPECT_TRUE(foglio.count(q)) << "Pos " << q << " of the elevation not in the sheet's schedule";
        EXPECT_FALSE(elevazione.empty());
        ++confrontate;
    }
    checkdata::TParete::FileChiudi();
    EXPECT_EQ(confrontate, static_cast<int>(distinta.size()));
    EXPECT_GE(confrontate, 6);
}

} // namespace pareti_aperture_disegno
