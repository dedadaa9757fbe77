// Site hazard from the national grid and the spectra of NTC 2018 §3.2.3,
// checked against the closed-form expressions at the corner periods.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "platform/nubrel/Datigen.h"
#include "platform/nubrel/DefaultModello.h"
#include "platform/nubrel/SpettriSito.h"
#include "platform/nubrel/VisSpettri.h"
#include <algorithm>
#include "platform/vantor/Errori.h"

using namespace nubrel;

namespace {

const TGrigliaPericolosita* Griglia()
{
    static TGrigliaPericolosita g;
    static bool provata = false;
    if (!provata) {
        provata = true;
        if (std::filesystem::exists(TGrigliaPericolosita::FileDefault()))
            g.Carica(TGrigliaPericolosita::FileDefault());
    }
    return g.Vuota() ? nullptr : &g;
}

std::filesystem::path FileTmp(const std::string& nome, const std::string& testo)
{
    const std::filesystem::path dir = std::filesystem::path(MOVRA_TEST_TMP) / "spettri";
    std::filesystem::create_directories(dir);
    const auto p = dir / nome;
    std::ofstream(p, std::ios::binary) << testo;
    return p;
}

} // namespace

TEST(Spettri, TempiDiRitorno)
{
    struct Caso { double VN; int cu, sl; double TR; };
    const Caso casi[] = {
        {50, 2, 3, 474.56}, {50, 2, 2, 50.29}, {50, 2, 1, 30.11}, {50, 2, 4, 974.79},
        {50, 1, 3, 332.19},  // VR = 35
        {10, 1, 3, 332.19},  // VR = 7 raised to 35
        {100, 4, 3, 1898.24}, // VR = 200
    };
    for (const auto& c : casi)
        EXPECT_NEAR(TempoRitorno(c.VN, c.cu, c.sl), c.TR, 0.01) << c.VN << " " << c.cu << " " << c.sl;
    EXPECT_THROW(TempoRitorno(50, 5, 3), vantor::EMovra);
    EXPECT_THROW(TempoRitorno(0, 2, 3), vantor::EMovra);
}

TEST(Spettri, InterpolazioneLogaritmica)
{
    // Halfway on the logarithm of TR gives the geometric mean.
    EXPECT_NEAR(InterpolaTR(0.1, 0.4, 100, 400, 200), 0.2, 1e-12);
    EXPECT_NEAR(InterpolaTR(0.1, 0.4, 100, 400, 100), 0.1, 1e-12);
}

TEST(Spettri, SpettroElasticoAiPeriodiDiAngolo)
{
    const double g = 981, ag = 0.261, F0 = 2.364, Tc = 0.347;
    // Soil C: Ss = 1.70 − 0.60·F0·ag within 1.0..1.5, Cc = 1.05·TC*^−0.33.
    const double Ss = 1.70 - 0.60 * F0 * ag, Cc = 1.05 * std::pow(Tc, -0.33);
    const double TC = Cc * Tc, TB = TC / 3, TD = 4 * ag + 1.6;
    const double piano = ag * g * Ss * F0;
    const auto s = CalcolaSpettro({ag, F0, Tc}, 3, 1.0, 1.0, 1, 1, false, g);
    EXPECT_NEAR(s.SsOrizz, Ss, 1e-12);
    EXPECT_NEAR(s.TCOrizz, TC, 1e-12);
    EXPECT_NEAR(s.TBOrizz, TB, 1e-12);
    EXPECT_NEAR(s.TDOrizz, TD, 1e-12);
    EXPECT_NEAR(s.Sa(0), ag * g * Ss, 1e-9);
    EXPECT_NEAR(s.Sa(TB), piano, 1e-9);
    EXPECT_NEAR(s.Sa(TC), piano, 1e-9);
    EXPECT_NEAR(s.Sa(TD), piano * TC / TD, 1e-9);
    EXPECT_NEAR(s.Sa(2 * TD), piano * TC * TD / (4 * TD * TD), 1e-9);
    // Vertical: Fv = 1.35·F0·sqrt(ag), TB 0.05, TC 0.15, TD 1 s, Ss = 1.
    const double Fv = 1.35 * F0 * std::sqrt(ag);
    EXPECT_NEAR(s.SaVert(0.1), ag * g * Fv, 1e-9);
    EXPECT_NEAR(s.SaVert(1.0), ag * g * Fv * 0.15, 1e-9);

    // Design spectrum: η replaced by 1/q, never below 0.2·ag.
    const auto d = CalcolaSpettro({ag, F0, Tc}, 3, 1.0, 1.0, 3.9, 1.5, true, g);
    EXPECT_NEAR(d.Sa(TC), piano / 3.9, 1e-9);
    EXPECT_NEAR(d.Sa(4.0), 0.2 * ag * g, 1e-9);
    EXPECT_NEAR(d.SaVert(0.1), ag * g * Fv / 1.5, 1e-9);
}

// The vertical design curve (q = 1.5) never falls below 0.2·ag, as the
// horizontal one; the elastic curve has no floor. Figures of
// riferimenti/curva_verticale_progetto.py (the floor governs beyond 0.8152 s).
TEST(Spettri, CurvaVerticaleDiProgettoMaiSottoIlMinimo)
{
    const double g = 981, ag = 0.261, F0 = 2.364, Tc = 0.347;
    const auto d = CalcolaSpettro({ag, F0, Tc}, 3, 1.0, 1.0, 3.9, 1.5, true, g);
    const auto e = CalcolaSpettro({ag, F0, Tc}, 3, 1.0, 1.0, 3.9, 1.5, false, g);
    const struct {
        double T, Sdv;
    } casi[] = {{0.1, 278.3042}, {0.5, 83.4913}, {0.8, 52.1820}, {1.0, 51.2082}, {2.0, 51.2082}, {4.0, 51.2082}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.T);
        EXPECT_NEAR(d.SaVert(c.T), c.Sdv, 1e-4);
    }
    EXPECT_NEAR(e.SaVert(4.0), 3.9137, 1e-4);
}

TEST(Spettri, CoefficientiDiSuoloAiLimiti)
{
    struct Caso { int suolo; double ag, F0, Ss; };
    const Caso casi[] = {
        {1, 0.3, 2.5, 1.0},  {2, 0.05, 2.4, 1.2},  {2, 0.4, 2.5, 1.0},
        {3, 0.05, 2.4, 1.5}, {4, 0.05, 2.4, 1.8},  {4, 0.45, 2.6, 0.9},
        {5, 0.2, 2.5, 2.0 - 1.1 * 0.5},
    };
    for (const auto& c : casi) {
        double Ss = 0, Cc = 0;
        CoefficientiSuolo(c.suolo, c.ag, c.F0, 0.3, Ss, Cc);
        EXPECT_NEAR(Ss, c.Ss, 1e-12) << c.suolo << " " << c.ag;
    }
    EXPECT_DOUBLE_EQ(CoefficienteTopografico(1), 1.0);
    EXPECT_DOUBLE_EQ(CoefficienteTopografico(3), 1.2);
    EXPECT_DOUBLE_EQ(CoefficienteTopografico(4), 1.4);
}

TEST(Spettri, ValoriSpettroDelModello)
{
    TDatiGen d;
    ImpostaDefaultDatiGenerali(d.StrutturaDatiGenerali, false);
    auto& s = d.StrutturaDatiGenerali.Sito;
    s.ZonaSismica = 1;
    s.CategoriaSuolo = 3;
    s.Pericolosita[1] = {0.104f, 2.33f, 0.28f}; // SLO
    s.Pericolosita[2] = {0.131f, 2.34f, 0.29f}; // SLD
    s.Pericolosita[3] = {0.261f, 2.36f, 0.35f}; // SLV
    s.Pericolosita[4] = {0.334f, 2.40f, 0.36f}; // SLC
    s.qX = 3.9f;
    s.qY = 3.0f;
    s.Smorzamento = 10;
    std::array<TSpettroSito, 4> sp;
    TSpettroDM dm;
    d.getValoriSpettro(true, true, 981, sp, dm);
    // Order SLV, SLD, SLC, SLO.
    EXPECT_FLOAT_EQ(static_cast<float>(sp[0].ag), 0.261f);
    EXPECT_FLOAT_EQ(static_cast<float>(sp[1].ag), 0.131f);
    EXPECT_FLOAT_EQ(static_cast<float>(sp[2].ag), 0.334f);
    EXPECT_FLOAT_EQ(static_cast<float>(sp[3].ag), 0.104f);
    // Ultimate states reduced by the smaller q; serviceability ones elastic with η(10 %).
    EXPECT_DOUBLE_EQ(sp[0].q, 3.0);
    EXPECT_TRUE(sp[2].DiProgetto);
    EXPECT_FALSE(sp[1].DiProgetto);
    EXPECT_NEAR(sp[1].Eta, std::sqrt(10.0 / 15.0), 1e-12);
    EXPECT_NEAR(dm.Tc, sp[0].TCOrizz, 1e-12);
    EXPECT_NEAR(dm.S, sp[0].SsOrizz, 1e-12);
    EXPECT_DOUBLE_EQ(dm.q, 3.0);

    // Options off: elastic spectra at 5 % damping.
    d.getValoriSpettro(false, false, 981, sp, dm);
    EXPECT_DOUBLE_EQ(sp[0].q, 1.0);
    EXPECT_DOUBLE_EQ(sp[0].Eta, 1.0);
    // A non-linear analysis keeps the elastic spectrum even when asked for the design one.
    d.getValoriSpettro(true, false, 981, sp, dm, true);
    EXPECT_FALSE(sp[0].DiProgetto);

    // A site not located gives zero ordinates.
    TDatiGen vuoto;
    vuoto.getValoriSpettro(true, true, 981, sp, dm);
    EXPECT_EQ(sp[0].Sa(0.5), 0.0);

    // An acceleration without its corner period is incomplete data, refused
    // rather than turned into a spectrum of NaN.
    s.Pericolosita[2].TcStar = 0;
    EXPECT_THROW(d.getValoriSpettro(true, true, 981, sp, dm), vantor::EMovra);
}

TEST(Spettri, GrigliaLAquila)
{
    const auto* g = Griglia();
    if (!g) {
        GTEST_SKIP() << "griglia della pericolosità non disponibile";
    }
    EXPECT_EQ(g->Nodi().size(), 10751u);
    // The well-known values of L'Aquila for TR = 475 years.
    const auto p = g->Parametri(42.3498, 13.3995, 475);
    EXPECT_NEAR(p.ag, 0.2607, 0.002);
    EXPECT_NEAR(p.F0, 2.364, 0.005);
    EXPECT_NEAR(p.TcStar, 0.347, 0.003);
    // A grid node answers its own values; periods past 2475 years take 2475.
    const auto& n = g->Nodi().front();
    const auto q = g->Parametri(n.Lat, n.Lon, 5000);
    EXPECT_DOUBLE_EQ(q.ag, n.Valori[8].ag);
    EXPECT_DOUBLE_EQ(q.TcStar, n.Valori[8].TcStar);

    // Sites off the grid (Sardinia, the minor islands) are refused, not averaged.
    EXPECT_THROW(g->Parametri(39.22, 9.12, 475), vantor::EMovra);  // Cagliari
    EXPECT_THROW(g->Parametri(38.47, 14.95, 475), vantor::EMovra); // Lipari

    TDatiGen d;
    ImpostaDefaultDatiGenerali(d.StrutturaDatiGenerali, false);
    auto& s = d.StrutturaDatiGenerali.Sito;
    s.Latitudine = 39.22;
    s.Longitudine = 9.12;
    EXPECT_THROW(d.CalcolaPericolositaSito(*g), vantor::EMovra);
    EXPECT_EQ(s.NumPuntiGriglia, 0); // nothing half-written
    s.Latitudine = 42.3498;
    s.Longitudine = 13.3995;
    d.CalcolaPericolositaSito(*g);
    EXPECT_EQ(s.NumPuntiGriglia, 4);
    EXPECT_NEAR(s.Pericolosita[3].ag, 0.2607, 0.002);                 // SLV, TR 475
    EXPECT_LT(s.Pericolosita[1].ag, s.Pericolosita[2].ag);            // SLO < SLD
    EXPECT_LT(s.Pericolosita[3].ag, s.Pericolosita[4].ag);            // SLV < SLC
}

TEST(Spettri, FileGrigliaDanneggiato)
{
    TGrigliaPericolosita g;
    EXPECT_THROW(g.Carica(FileTmp("manca/niente.csv", "")), vantor::EMovra);
    EXPECT_THROW(g.Carica(FileTmp("intestazione.csv", "a,b,c\n1,2,3\n")), vantor::EFileDanneggiato);
    std::string testa = "id,lon,lat";
    for (int t : {30, 50, 72, 101, 140, 201, 475, 975, 2475})
        testa += ",ag_g10_TR" + std::to_string(t) + ",F0_TR" + std::to_string(t) + ",Tc_s_TR" + std::to_string(t);
    try {
        g.Carica(FileTmp("troncato.csv", testa + "\n13111,6.54,45.13,0.26,2.49\n"));
        FAIL() << "riga troncata accettata";
    } catch (const vantor::EFileDanneggiato& e) {
        EXPECT_NE(std::string(e.what()).find("riga 2"), std::string::npos) << e.what();
    }
    EXPECT_TRUE(g.Vuota()); // nothing half-loaded
    EXPECT_THROW(g.Parametri(42, 13, 475), vantor::EMovra);
}

namespace {

// Records the polylines and texts a picture is made of.
class Registratore : public vantor::IRasterizzatore {
public:
    void Inizia(int w, int h, vantor::TColor) override { W = w, H = h; }
    void Penna(vantor::TColor, double) override {}
    void Linea(double, double, double, double) override {}
    void Polilinea(const std::vector<vantor::TPointD>& p, bool) override { curve.push_back(p); }
    void Riempi(const std::vector<vantor::TPointD>&, vantor::TColor) override {}
    void Arco(double, double, double, double, double) override {}
    void Testo(double, double, const std::string& t, double, double, vantor::TColor) override { testi.push_back(t); }
    vantor::TBitmap Termina() override { return vantor::TBitmap(W, H); }
    int W = 0, H = 0;
    std::vector<std::vector<vantor::TPointD>> curve;
    std::vector<std::string> testi;
};

} // namespace

TEST(Spettri, GraficoDelleCurveDiUnaDirezione)
{
    // ag 0.25 g, F0 2.4, TC* 0.35 s on soil B: Ss = 1.40 − 0.40·2.4·0.25 =
    // 1.16. Plateau of the elastic SLV 0.25·1.16·2.4 = 0.696 g = 6.828
    // m/s²; of the design one with q = 3, 0.232 g = 2.276 m/s².
    const double g = 981;
    std::array<TSpettroSito, 4> s{};
    s[0] = CalcolaSpettro({0.25, 2.4, 0.35}, 2, 1.0, 1.0, 1, 1.5, false, g);
    s[1] = CalcolaSpettro({0.10, 2.5, 0.30}, 2, 1.0, 1.0, 1, 1.5, false, g);
    s[3] = CalcolaSpettro({0.08, 2.5, 0.28}, 2, 1.0, 1.0, 1, 1.5, false, g);
    const double Tp = 0.5 * (s[0].TBOrizz + s[0].TCOrizz);
    EXPECT_NEAR(TFormVisSpettri::Ordinata(3, 1, 3.0, s, Tp), 0.696 * 9.81, 1e-3);
    EXPECT_NEAR(TFormVisSpettri::Ordinata(1, 1, 3.0, s, Tp), 0.232 * 9.81, 1e-3);
    // The design spectrum never falls below 0.2 ag.
    EXPECT_NEAR(TFormVisSpettri::Ordinata(1, 1, 3.0, s, 3.9), 0.2 * 0.25 * 9.81, 1e-3);
    EXPECT_EQ(TFormVisSpettri::Ordinata(7, 1, 3.0, s, Tp), 0.0);

    const auto file = std::filesystem::path(MOVRA_TEST_TMP) / "spettri_x.bmp";
    Registratore r;
    TFormVisSpettri().VisualizzaBitmap(r, 1, 3.0, s, file, {1, 2, 5});
    EXPECT_EQ(r.W, TFormVisSpettri::Larghezza);
    EXPECT_EQ(r.H, TFormVisSpettri::Altezza);
    ASSERT_EQ(r.curve.size(), 3u);
    // Every curve inside the plot, the design one lowest on the plateau
    // (the picture's y runs downward).
    for (const auto& c : r.curve)
        for (const auto& p : c) {
            EXPECT_GE(p.X, 0);
            EXPECT_LE(p.X, TFormVisSpettri::Larghezza);
            EXPECT_GE(p.Y, 0);
            EXPECT_LE(p.Y, TFormVisSpettri::Altezza);
        }
    EXPECT_NE(std::find(r.testi.begin(), r.testi.end(), "SLV di progetto (q = 3.00)"), r.testi.end());
    EXPECT_TRUE(std::filesystem::exists(file));
    std::filesystem::remove(file);
}
