// Snow loads against NTC 2018 §3.4 (and the Circolare 2019 / EN 1991-1-3
// shapes it refers to) worked by hand, the ".nev" file and the window's
// input checks. Reference values: qsk = c·[1 + (as/a)²] above 200 m, loads
// qs = μ·qsk·CE·Ct, in daN/m² (kN/m² × 100).
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "modules/neve/CarNeve_Modello.h"
#include "modules/neve/Calcolocarneve.h"
#include "platform/vantor/Flussi.h"
#include "platform/vantor2/MappaImmagine.h"

using namespace neve;
namespace fs = std::filesystem;

namespace {

// Within 0.5 %.
void Vicino(double v, double atteso, const std::string& cosa = {})
{
    EXPECT_NEAR(v, atteso, std::abs(atteso) * 0.005 + 1e-9) << cosa;
}

TMascheraNeve Maschera(int forma, std::initializer_list<std::pair<TCampoNeve, const char*>> valori, int esposizione = 2,
                       const char* ct = "1")
{
    TMascheraNeve m;
    m.Normativa = 3;
    m.Forma = forma;
    m.Esposizione = esposizione;
    for (auto& t : m.Testi)
        t = "0";
    m.T(TCampoNeve::CoeffTermico) = ct;
    m.T(TCampoNeve::PeriodoRitorno) = "50";
    for (const auto& [c, v] : valori)
        m.T(c) = v;
    return m;
}

TNeve Calcola(int zona, TMascheraNeve m)
{
    TCalcolatoreNeve c;
    c.Neve.Zona = zona;
    const auto e = c.Calcola(m);
    EXPECT_FALSE(e) << *e;
    return c.Neve;
}

fs::path Cartella(const char* nome)
{
    const fs::path d = fs::path(MOVRA_TEST_TMP) / "neve" / nome;
    fs::remove_all(d);
    fs::create_directories(d);
    return d;
}

} // namespace

TEST(CaricoNeveSuolo, ZoneEAltitudini)
{
    struct Caso {
        int zona;
        float as;
        double qsk;
    } casi[] = {
        {0, 100, 150.0},    // I-Alpina, as <= 200: 1.50 kN/m²
        {0, 200, 150.0},
        {0, 1000, 401.27},  // 1.39·[1 + (1000/728)²] = 1.39·2.88685
        {1, 0, 150.0},      // I-Mediterranea
        {1, 500, 228.13},   // 1.35·[1 + (500/602)²] = 1.35·1.68984
        {1, 1000, 507.51},  // 1.35·[1 + (1000/602)²]
        {2, 150, 100.0},    // II: 1.00
        {2, 700, 265.02},   // 0.85·[1 + (700/481)²] = 0.85·3.11783
        {3, 100, 60.0},     // III: 0.60
        {3, 800, 192.08},   // 0.51·[1 + (800/481)²] = 0.51·3.76618
    };
    for (const auto& c : casi)
        Vicino(CalcQsk_dm08(c.zona, c.as), c.qsk, "zona " + std::to_string(c.zona) + " as " + std::to_string(c.as));
    EXPECT_EQ(CalcQsk_dm08(-1, 100), 0);
}

TEST(CaricoNeveSuolo, CoefficientiDiEsposizioneEForma)
{
    EXPECT_DOUBLE_EQ(CoeffEsposizioneDM2008(1), 0.9);
    EXPECT_DOUBLE_EQ(CoeffEsposizioneDM2008(2), 1.0);
    EXPECT_DOUBLE_EQ(CoeffEsposizioneDM2008(3), 1.1);
    struct {
        float a;
        double mu1;
    } f[] = {{0, 0.8}, {30, 0.8}, {45, 0.4}, {59, 0.8 / 30}, {60, 0}, {75, 0}};
    for (const auto& k : f)
        Vicino(CoeffForma1(k.a), k.mu1);
    Vicino(CoeffForma2(15), 1.2);
    Vicino(CoeffForma2(45), 1.6);
}

TEST(CaricoNeveNTC, FaldaSingolaEsposizioneEAltitudine)
{
    // I-Alpina, 100 m, a1 = 20°, normal exposure, Ct 1: 0.8·150 = 120.
    auto n = Calcola(0, Maschera(1, {{TCampoNeve::Quota, "100"}, {TCampoNeve::Alfa1, "20"}}));
    Vicino(n.Ris[3], 120.0);
    // I-Alpina, 1000 m, a1 = 45° (μ1 = 0.4), windswept (0.9): 0.9·401.27·0.4 = 144.46.
    n = Calcola(0, Maschera(1, {{TCampoNeve::Quota, "1000"}, {TCampoNeve::Alfa1, "45"}}, 1));
    Vicino(n.Ris[3], 144.46);
    // Prevented from sliding: 0.8 whatever the angle.
    auto m = Maschera(1, {{TCampoNeve::Quota, "1000"}, {TCampoNeve::Alfa1, "45"}}, 1);
    m.NeveImpedita = true;
    n = Calcola(0, m);
    Vicino(n.Ris[3], 0.9 * 401.27 * 0.8);
}

TEST(CaricoNeveNTC, DueFaldeTreCasi)
{
    // I-Mediterranea, 500 m (qsk 228.13), sheltered (1.1), Ct 0.9,
    // a1 = 10° (μ 0.8), a2 = 40° (μ 0.5333).
    auto n = Calcola(1, Maschera(2, {{TCampoNeve::Quota, "500"}, {TCampoNeve::Alfa1, "10"}, {TCampoNeve::Alfa2, "40"}},
                                 3, "0.9"));
    Vicino(n.Ris[0], 180.68); // case I, a1: 1.1·228.13·0.8·0.9
    Vicino(n.Ris[3], 120.45); // case I, a2: 1.1·228.13·0.5333·0.9
    Vicino(n.Ris[1], 90.34);  // case II, a1 halved
    Vicino(n.Ris[4], 120.45);
    Vicino(n.Ris[2], 180.68); // case III
    Vicino(n.Ris[5], 60.23);  // a2 halved
    // Prevented from sliding, zone II at sea level: four 80 and two 40.
    auto m = Maschera(2, {{TCampoNeve::Alfa1, "35"}, {TCampoNeve::Alfa2, "35"}});
    m.NeveImpedita = true;
    n = Calcola(2, m);
    for (float v : {n.Ris[0], n.Ris[2], n.Ris[3], n.Ris[4]})
        Vicino(v, 80);
    Vicino(n.Ris[1], 40);
    Vicino(n.Ris[5], 40);
}

TEST(CaricoNeveNTC, PiuFaldeCompluvio)
{
    // Zone III at sea level (60), a1 20°, a2 30°: valley μ2 at 25° = 0.8 + 0.8·25/30.
    auto n = Calcola(3, Maschera(3, {{TCampoNeve::Alfa1, "20"}, {TCampoNeve::Alfa2, "30"}}));
    Vicino(n.Ris[0], 48);
    Vicino(n.Ris[3], 48);
    Vicino(n.Ris[6], 60 * (0.8 + 0.8 * 25.0 / 30.0));
}

TEST(CaricoNeveNTC, CoperturaCilindrica)
{
    // Zone II, 150 m (100), rise 3 m over 20 m: μ3 = 0.2 + 10·0.15 = 1.7.
    auto n = Calcola(2, Maschera(4, {{TCampoNeve::Quota, "150"}, {TCampoNeve::Alfa1, "30"},
                                     {TCampoNeve::H, "300"}, {TCampoNeve::L, "2000"}}));
    Vicino(n.Ris[3], 80);  // uniform 0.8
    Vicino(n.Ris[0], 85);  // 0.5·μ3
    Vicino(n.Ris[4], 170); // μ3
    // Rise 6 m: 0.2 + 3 = 3.2 is limited to 2.0.
    n = Calcola(2, Maschera(4, {{TCampoNeve::Quota, "150"}, {TCampoNeve::Alfa1, "30"}, {TCampoNeve::H, "600"},
                                {TCampoNeve::L, "2000"}}));
    Vicino(n.Ris[4], 200);
    // Tangent steeper than 60°: no drift.
    n = Calcola(2, Maschera(4, {{TCampoNeve::Quota, "150"}, {TCampoNeve::Alfa1, "70"}, {TCampoNeve::H, "300"},
                                {TCampoNeve::L, "2000"}}));
    EXPECT_EQ(n.Ris[4], 0);
}

TEST(CaricoNeveNTC, AccumuloAlGradino)
{
    // Zone III, 800 m (qsk 192.08 = 1.9208 kN/m²), step h = 3 m, flat upper
    // roof b1 = 10 m, lower b2 = 20 m: ls = 6 m; (b1+b2)/2h = 5 exceeds
    // γh/sk = 2·3/1.9208 = 3.1237, so μ2 = 3.1237 and qs = γh = 600.
    auto n = Calcola(3, Maschera(5, {{TCampoNeve::Quota, "800"}, {TCampoNeve::D, "300"}, {TCampoNeve::B1, "1000"},
                                     {TCampoNeve::B2, "2000"}}));
    Vicino(n.Ris[0], 600.0);
    Vicino(n.Ris[3], 0.8 * 192.08); // b2 beyond ls: μ1 = 0.8 at the far end
    Vicino(n.Ls, 6.0);
    // Lower roof b2 = 3 m, shorter than ls: μw = 13/6 = 2.1667; at its far
    // end μ = 0.8 + (2.1667 - 0.8)·(6 - 3)/6 = 1.4833.
    n = Calcola(3, Maschera(5, {{TCampoNeve::Quota, "800"}, {TCampoNeve::D, "300"}, {TCampoNeve::B1, "1000"},
                                {TCampoNeve::B2, "300"}}));
    Vicino(n.Ris[0], 416.17);
    Vicino(n.Ris[3], 284.92);
    // A low step: ls = 2·1 m is raised to 5 m; μw = (4+4)/2 = 4 capped by
    // γh/sk = 2·1/0.6 = 3.33 (zone III at sea level).
    n = Calcola(3, Maschera(5, {{TCampoNeve::D, "100"}, {TCampoNeve::B1, "400"}, {TCampoNeve::B2, "400"}}));
    Vicino(n.Ls, 5.0);
    Vicino(n.Ris[0], 200.0);
}

TEST(CaricoNeveNTC, AccumuloControParapettoSporgenteEParaneve)
{
    // Zone II, 150 m (1 kN/m²), parapet 1 m: γh/sk = 2 (the upper limit), ls 5 m.
    auto n = Calcola(2, Maschera(6, {{TCampoNeve::Quota, "150"}, {TCampoNeve::HParapetto, "100"}}));
    Vicino(n.Ris[3], 200);
    Vicino(n.Ris[0], 80);
    Vicino(n.Ls, 5);
    n = Calcola(2, Maschera(6, {{TCampoNeve::Quota, "150"}, {TCampoNeve::HParapetto, "50"}}));
    Vicino(n.Ris[3], 100); // 2·0.5/1
    n = Calcola(2, Maschera(6, {{TCampoNeve::Quota, "150"}, {TCampoNeve::HParapetto, "1000"}}));
    Vicino(n.Ls, 15);
    // Overhang, d = 0.5 m on a flat roof: s = 0.8 kN/m², k = min(3/0.5, 0.5·3)
    // = 1.5, se = k·s²/γ = 1.5·0.64/3 = 0.32 kN/m.
    n = Calcola(2, Maschera(7, {{TCampoNeve::Quota, "150"}, {TCampoNeve::H, "50"}}));
    Vicino(n.Ris[0], 32);
    // Snow guards 5 m up a 30° slope at sea level, I-Mediterranea:
    // Fs = 0.8·150·5·sin 30° = 300 daN/m.
    n = Calcola(1, Maschera(8, {{TCampoNeve::Alfa1, "30"}, {TCampoNeve::L, "500"}}));
    Vicino(n.Ris[0], 300);
}

TEST(CalcolatoreNeve, ZonaMancanteECampiRichiesti)
{
    TCalcolatoreNeve c;
    c.Neve.Ris[3] = 7;
    auto e = c.Calcola(Maschera(1, {}));
    ASSERT_TRUE(e);
    EXPECT_EQ(*e, "Selezionare una zona nella cartina!");
    EXPECT_FALSE(c.Calcolato);
    c.Neve.Zona = 2;
    e = c.Calcola(Maschera(4, {{TCampoNeve::H, "300"}}));
    ASSERT_TRUE(e);
    EXPECT_EQ(e->rfind("Riempire tutti i campi richiesti!", 0), 0u);
    EXPECT_NE(e->find("«Lunghezza (L)»"), std::string::npos);
    EXPECT_TRUE(c.Calcolato);
    EXPECT_EQ(c.Neve.Ris[3], 7);
    e = c.Calcola(Maschera(1, {{TCampoNeve::Quota, "abc"}}));
    ASSERT_TRUE(e);
    EXPECT_NE(e->find("«Altezza sul liv. mare» richiede un numero (da 0 a 3000)"), std::string::npos);
    e = c.Calcola(Maschera(1, {{TCampoNeve::Alfa1, "95"}}));
    ASSERT_TRUE(e);
    EXPECT_NE(e->find("«Angolo (a1)» accetta valori da 0 a 90"), std::string::npos);
    // The code 2005 is not computed: it says so, and the values of the
    // previous calculation do not stay as its results.
    auto m = Maschera(1, {{TCampoNeve::Alfa1, "10"}});
    m.Normativa = 2;
    m.T(TCampoNeve::PeriodoRitorno) = "200";
    c.Neve.Ris[3] = 5;
    e = c.Calcola(m);
    ASSERT_TRUE(e);
    EXPECT_EQ(*e, "Il calcolo con la normativa N.T.C. - D.M. 14/09/2005 non è disponibile in questa versione: "
                  "scegliere un'altra normativa.");
    EXPECT_EQ(c.Neve.Ris[3], 0);
    EXPECT_FALSE(c.Calcolato);
    EXPECT_TRUE(c.Risultati().empty());
}

TEST(CalcolatoreNeve, ControlliPerForma)
{
    auto a = AggiornaControlli(3, 7);
    EXPECT_TRUE(a.campo[static_cast<int>(TCampoNeve::H)]);
    EXPECT_EQ(a.descrizioneH, "Spessore manto (d)");
    EXPECT_FALSE(a.tipiNeve);
    a = AggiornaControlli(3, 6);
    EXPECT_FALSE(a.campo[static_cast<int>(TCampoNeve::Alfa1)]);
    EXPECT_TRUE(a.campo[static_cast<int>(TCampoNeve::HParapetto)]);
    EXPECT_TRUE(AggiornaControlli(3, 1).neveImpedita);
    EXPECT_FALSE(AggiornaControlli(2, 1).neveImpedita);
    EXPECT_TRUE(AggiornaControlli(2, 5).tipiNeve);
    EXPECT_EQ(ZonaDaColore(3, 0, 128, 0), 1);
    EXPECT_EQ(ZonaDaColore(3, 1, 2, 3), -1);
    EXPECT_EQ(ZonaDaColore(1, 254, 0, 1), 3);
    EXPECT_EQ(CaptionZona(3, 0), "Zona 1 Alpina");
    EXPECT_EQ(CaptionZona(1, 0), "Zona");
}

TEST(FileNeve, ScritturaLetturaEFileDanneggiato)
{
    const fs::path d = Cartella("file");
    TCalcolatoreNeve c;
    c.Neve.Zona = 2;
    ASSERT_FALSE(c.Calcola(Maschera(4, {{TCampoNeve::Quota, "150"}, {TCampoNeve::Alfa1, "30"},
                                        {TCampoNeve::H, "300"}, {TCampoNeve::L, "2000"}})));
    const fs::path f = d / "tetto.nev";
    c.Salva(f);
    EXPECT_EQ(fs::file_size(f), 108u);
    EXPECT_FALSE(fs::exists(f.string() + ".tmp"));
    TCalcolatoreNeve r;
    ASSERT_FALSE(r.Apri(f));
    EXPECT_TRUE(r.Neve == c.Neve);
    EXPECT_EQ(r.NomeFileNeve, f);

    // Truncated, wrong values, missing: Italian error and the defaults.
    const auto bytes = vantor::CaricaFile(f);
    const fs::path corto = d / "corto.nev";
    std::ofstream(corto, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), 50);
    auto e = r.Apri(corto);
    ASSERT_TRUE(e);
    EXPECT_NE(e->find("è danneggiato"), std::string::npos);
    EXPECT_EQ(r.Neve.Zona, -1);
    EXPECT_EQ(r.Neve.Normativa, 3);
    EXPECT_TRUE(r.Nuovo());
    auto guasto = bytes;
    guasto[72] = 9; // code
    const fs::path g = d / "guasto.nev";
    std::ofstream(g, std::ios::binary).write(reinterpret_cast<const char*>(guasto.data()), guasto.size());
    e = r.Apri(g);
    ASSERT_TRUE(e);
    EXPECT_NE(e->find("valori non validi"), std::string::npos);
    EXPECT_TRUE(r.Apri(d / "mancante.nev"));
}

TEST(FileNeve, VecchioFormatoPeriodo50Diventa200)
{
    const fs::path d = Cartella("vecchio");
    TNeve n;
    n.Zona = 1;
    n.Quota = 321;
    n.PeriodoRitorno = 50;
    const auto img = vantor2::ImmagineDi(n);
    uint8_t v[96] = {};
    std::memcpy(v, img.data(), 88);
    const fs::path f = d / "vecchio.nev";
    std::ofstream(f, std::ios::binary).write(reinterpret_cast<const char*>(v), sizeof v);
    TNeve letto;
    LeggiFileNeve(f, letto);
    EXPECT_EQ(letto.PeriodoRitorno, 200);
    EXPECT_FLOAT_EQ(letto.Quota, 321);
    EXPECT_EQ(letto.Zona, 1);
}

TEST(FileNeve, RelazioneScritta)
{
    const fs::path d = Cartella("relazione");
    TCalcolatoreNeve c;
    c.Neve.Zona = 2;
    ASSERT_FALSE(c.Calcola(Maschera(1, {{TCampoNeve::Alfa1, "10"}})));
    c.Salva(d / "a.nev");
    const auto rtf = c.Relazione();
    ASSERT_TRUE(fs::exists(rtf));
    const auto b = vantor::CaricaFile(rtf);
    const std::string s(b.begin(), b.end());
    EXPECT_EQ(s.rfind("{\\rtf", 0), 0u);
    EXPECT_NE(s.find("Calcolo del carico neve"), std::string::npos);
}

TEST(CaricoNeveDM96, CilindricaEDiscontinuita)
{
    auto calcola = [](int forma, std::initializer_list<std::pair<TCampoNeve, const char*>> v) {
        auto m = Maschera(forma, v);
        m.Normativa = 1;
        m.T(TCampoNeve::PeriodoRitorno) = "200";
        TCalcolatoreNeve c;
        c.Neve.Normativa = 1;
        c.Neve.Zona = 2; // qsk 100 at sea level
        const auto e = c.Calcola(m);
        EXPECT_FALSE(e) << *e;
        return c.Neve;
    };
    auto n = calcola(4, {{TCampoNeve::Alfa1, "30"}, {TCampoNeve::H, "10"}, {TCampoNeve::L, "400"}});
    Vicino(n.Ris[3], 45); // m = 10·0.1/4 + 0.2 = 0.45
    Vicino(n.Ris[0], 80);
    EXPECT_FLOAT_EQ(n.H, 0.1f); // the 1996 record holds metres
    n = calcola(4, {{TCampoNeve::Alfa1, "30"}, {TCampoNeve::H, "100"}, {TCampoNeve::L, "400"}});
    Vicino(n.Ris[3], 200); // m = 2.7 limited to 2
    n = calcola(4, {{TCampoNeve::Alfa1, "70"}, {TCampoNeve::H, "100"}, {TCampoNeve::L, "400"}});
    EXPECT_EQ(n.Ris[3], 0);
    // b2 beyond ls = 2·d limited to 5 m: the far end carries 0.8·qsk.
    n = calcola(5, {{TCampoNeve::D, "100"}, {TCampoNeve::B1, "500"}, {TCampoNeve::B2, "800"}});
    Vicino(n.Ris[3], 80);
    Vicino(n.Ls, 5);
}
