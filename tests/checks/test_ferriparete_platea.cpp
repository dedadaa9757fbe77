// The bar generator of rafts: the main bars along x and y, bent down at the
// edges and openings, the anchorage from the materials with forty diameters
// as a floor, the bars a block adds to the main ones. Expected
// values from riferimenti/ferriparete_platea.py.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>

#include "checkdata/records/USolaiVerifiche.h"
#include "checks/bars/UFerriPlatea.h"
#include "platform/vantor/Errori.h"

namespace ferriparete_platea {

using namespace checks;

TGeometriaFerriPlatea Platea()
{
    TGeometriaFerriPlatea g;
    g.Nome = "Platea 2";
    g.Contorno = {{0, 0}, {1000, 0}, {1000, 600}, {0, 600}};
    g.Spess = 60;
    g.Cop = 5;
    g.Principale.FiX = g.Principale.FiY = 16;
    g.Principale.PassoX = g.Principale.PassoY = 20;
    g.Principale.CoprSupX = g.Principale.CoprInfX = g.Principale.CoprSupY = g.Principale.CoprInfY = 5;
    g.fck = 250; // daN/cm2: C25/30
    g.fyk = 4500; // B450C
    return g;
}

TArmBloccoPlatea Blocco()
{
    TArmBloccoPlatea b;
    b.FiX = b.FiY = 12;
    b.PassoX = b.PassoY = 20;
    b.CoprSupX = b.CoprInfX = b.CoprSupY = b.CoprInfY = 5;
    b.Poligono = {{200, 100}, {400, 100}, {400, 300}, {200, 300}};
    b.Punto = {300, 200};
    return b;
}

int ContaPlatea(const TArrayFerro3D& f, TTipoFerro3D t)
{
    return static_cast<int>(std::count_if(f.begin(), f.end(), [t](const TFerro3D& b) { return b.Tipo == t; }));
}

} // namespace ferriparete_platea

using namespace ferriparete_platea;
using namespace checks;

TEST(GeneraFerriPlatea, AncoraggioDaiMaterialiConQuarantaDiametriMinimi)
{
    // Forty diameters were 64 cm for a 16 mm bar; in poor bond C25/30 needs more.
    EXPECT_NEAR(AncoraggioFerroPlatea(16, 250, 4500, 1.5f, 1.15f), 83.02, 5e-3);
    EXPECT_NEAR(AncoraggioFerroPlatea(12, 250, 4500, 1.5f, 1.15f), 62.27, 5e-3);
    EXPECT_GT(64, 4 * 12);
    // Without materials the forty diameters remain.
    EXPECT_NEAR(AncoraggioFerroPlatea(16, 0, 0, 1.5f, 1.15f), 64, 1e-4);
    // The model's Italian code: poor bond fbd / 1.5.
    const auto ntc = vantor::TNormativa::DM2018;
    EXPECT_NEAR(AncoraggioFerroPlatea(16, 250, 4500, 1.5f, 1.15f, ntc), 87.18, 5e-3);
    EXPECT_NEAR(AncoraggioFerroPlatea(12, 250, 4500, 1.5f, 1.15f, ntc), 65.38, 5e-3);
    EXPECT_NEAR(AncoraggioFerroPlatea(16, 0, 0, 1.5f, 1.15f, ntc), 64, 1e-4);
}

TEST(GeneraFerriPlatea, FerriPrincipaliPiegatiAiBordi)
{
    TGeneraFerriPlatea gen(Platea());
    gen.PlateaGeneraFerri();
    const auto& f = gen.FerriPrinc;
    ASSERT_EQ(ContaPlatea(f, TF3D_Oriz_Sup), 30);
    ASSERT_EQ(ContaPlatea(f, TF3D_Vert_Sup), 50);
    const TFerro3D& x = f.front();
    EXPECT_EQ(x.Num, 2);
    EXPECT_EQ(x.Dia, 16);
    ASSERT_EQ(x.Vert.size(), 4u);
    EXPECT_NEAR(x.Vert[1].Y, 5.8, 1e-3);
    EXPECT_NEAR(x.Vert[1].X, 5, 1e-3);
    EXPECT_NEAR(x.Vert[0].Z, -50.0, 1e-4);
    EXPECT_NEAR(LunghezzaFerro3D(x), 1090.0, 1e-2);
    const TFerro3D& y = f.back();
    EXPECT_EQ(y.Tipo, TF3D_Vert_Sup);
    EXPECT_NEAR(LunghezzaFerro3D(y), 690.0, 1e-2);
    EXPECT_TRUE(gen.FerriSecon.empty());
    EXPECT_TRUE(gen.Avvisi.empty());
}

// A block holds its whole bars, the main ones through it included: only
// the bars beyond them are added, on lines splitting the main spacing, and
// no line falls on a main bar (laid once).
TEST(GeneraFerriPlatea, BloccoConLeSueBarreTotaliSenzaRaddoppiareLePrincipali)
{
    struct TCaso {
        uint8_t Fi;
        float Passo;
        int AggX, AggY;
        double LungX, LungY; // developed length of an added bar (0: none)
    };
    const TCaso casi[] = {{16, 10, 10, 10, 366.05, 366.05}, {16, 15, 10, 10, 366.05, 366.05},
                          {16, 6, 30, 30, 366.05, 366.05},  {20, 20, 10, 10, 407.56, 448.78},
                          {16, 20, 0, 0, 0, 0},             {12, 20, 0, 0, 0, 0}};
    for (const auto& c : casi) {
        SCOPED_TRACE(std::to_string(c.Fi) + "/" + std::to_string(c.Passo));
        auto g = Platea();
        auto b = Blocco();
        b.FiX = b.FiY = c.Fi;
        b.PassoX = b.PassoY = c.Passo;
        g.Secondari.push_back(b);
        TGeneraFerriPlatea gen(g);
        gen.PlateaGeneraFerri();
        const auto& s = gen.FerriSecon;
        EXPECT_EQ(ContaPlatea(s, TF3D_Oriz_Sup), c.AggX);
        EXPECT_EQ(ContaPlatea(s, TF3D_Vert_Sup), c.AggY);
        for (const auto& f : s) {
            EXPECT_EQ(f.Id, 1);
            EXPECT_EQ(f.Dia, c.Fi);
            const bool x = f.Tipo == TF3D_Oriz_Sup;
            EXPECT_NEAR(LunghezzaFerro3D(f), x ? c.LungX : c.LungY, 5e-3);
            const float q = x ? f.Vert.front().Y : f.Vert.front().X;
            EXPECT_GE(q, x ? 100 : 200);
            EXPECT_LE(q, x ? 300 : 400);
            for (const auto& p : gen.FerriPrinc) {
                if (p.Tipo == f.Tipo) {
                    EXPECT_GE(std::fabs((x ? p.Vert.front().Y : p.Vert.front().X) - q), 1) << "sopra un principale";
                }
            }
        }
        // The main bars are untouched and the outline is back.
        EXPECT_EQ(ContaPlatea(gen.FerriPrinc, TF3D_Oriz_Sup), 30);
        EXPECT_EQ(ContaPlatea(gen.FerriPrinc, TF3D_Vert_Sup), 50);
        EXPECT_EQ(gen.Nv, 4);
    }
    // The first added lines: between the main bars at 105.8 and 125.8, and
    // at 200.8 with three between (every 5 cm).
    auto g = Platea();
    auto b = Blocco();
    b.PassoX = b.PassoY = 10;
    b.FiX = b.FiY = 16;
    g.Secondari.push_back(b);
    TGeneraFerriPlatea gen(g);
    gen.PlateaGeneraFerri();
    float yMin = 1e9f;
    for (const auto& f : gen.FerriSecon)
        if (f.Tipo == TF3D_Oriz_Sup)
            yMin = std::min(yMin, f.Vert.front().Y);
    EXPECT_NEAR(yMin, 115.8, 1e-3);
    g.Secondari[0].PassoX = g.Secondari[0].PassoY = 6;
    TGeneraFerriPlatea gen6(g);
    gen6.PlateaGeneraFerri();
    float xMin = 1e9f;
    for (const auto& f : gen6.FerriSecon)
        if (f.Tipo == TF3D_Vert_Sup)
            xMin = std::min(xMin, f.Vert.front().X);
    EXPECT_NEAR(xMin, 200.8, 1e-3);
    // The step rule itself.
    EXPECT_FLOAT_EQ(PassoLineeZonaPlatea(14, 20, 14, 10), 10);
    EXPECT_FLOAT_EQ(PassoLineeZonaPlatea(14, 20, 14, 20), 0);
    EXPECT_FLOAT_EQ(PassoLineeZonaPlatea(0, 0, 14, 12), 12);
}

// A raft whose bars run at an angle: the same raft and zone turned by it
// get the same bars, the zone's laid in the bars' own directions over its
// box there, between the main bars (the first added line 10 cm past the
// main one at 105.8).
TEST(GeneraFerriPlatea, BloccoNelleDirezioniDeiFerri)
{
    for (const float angolo : {0.0f, 30.0f, -65.0f}) {
        SCOPED_TRACE(angolo);
        const double a = angolo * std::numbers::pi / 180.0;
        auto ruota = [&](vantor::TPointS p, double t) {
            return vantor::TPointS{static_cast<float>(p.X * std::cos(t) - p.Y * std::sin(t)),
                                   static_cast<float>(p.X * std::sin(t) + p.Y * std::cos(t))};
        };
        auto g = Platea();
        auto b = Blocco();
        b.FiX = b.FiY = 16;
        b.PassoX = b.PassoY = 10;
        g.Angolo = angolo;
        for (auto& p : g.Contorno)
            p = ruota(p, a);
        for (auto& p : b.Poligono)
            p = ruota(p, a);
        b.Punto = ruota(b.Punto, a);
        g.Secondari.push_back(b);
        TGeneraFerriPlatea gen(g);
        gen.PlateaGeneraFerri();
        EXPECT_EQ(ContaPlatea(gen.FerriPrinc, TF3D_Oriz_Sup), 30);
        EXPECT_EQ(ContaPlatea(gen.FerriPrinc, TF3D_Vert_Sup), 50);
        EXPECT_EQ(ContaPlatea(gen.FerriSecon, TF3D_Oriz_Sup), 10);
        EXPECT_EQ(ContaPlatea(gen.FerriSecon, TF3D_Vert_Sup), 10);
        float vMin = 1e9f;
        for (const auto& f : gen.FerriSecon) {
            const bool x = f.Tipo == TF3D_Oriz_Sup;
            EXPECT_NEAR(LunghezzaFerro3D(f), 366.05, 5e-3);
            // Every point of the bar in the bars' axes: on its line, across
            // the zone's box.
            const auto q0 = ruota({f.Vert.front().X, f.Vert.front().Y}, -a);
            for (const auto& v : f.Vert) {
                const auto q = ruota({v.X, v.Y}, -a);
                EXPECT_NEAR(x ? q.Y : q.X, x ? q0.Y : q0.X, 1e-2);
            }
            const float c = x ? q0.Y : q0.X;
            EXPECT_GE(c, x ? 100 : 200);
            EXPECT_LE(c, x ? 300 : 400);
            if (x)
                vMin = std::min(vMin, c);
            for (const auto& p : gen.FerriPrinc) {
                if (p.Tipo != f.Tipo)
                    continue;
                const auto qp = ruota({p.Vert.front().X, p.Vert.front().Y}, -a);
                EXPECT_GE(std::fabs((x ? qp.Y : qp.X) - c), 1) << "sopra un principale";
            }
        }
        EXPECT_NEAR(vMin, 115.8, 1e-2);
    }
}

// A zone stored before the outlines were kept (no outline): nothing laid
// for it, the main bars alone.
TEST(GeneraFerriPlatea, BloccoSenzaContornoNonPosaNulla)
{
    auto g = Platea();
    auto b = Blocco();
    b.PassoX = b.PassoY = 10;
    b.FiX = b.FiY = 16;
    b.Poligono.clear();
    b.Punto = {0, 0};
    g.Secondari.push_back(b);
    TGeneraFerriPlatea gen(g);
    gen.PlateaGeneraFerri();
    EXPECT_TRUE(gen.FerriSecon.empty());
    EXPECT_EQ(ContaPlatea(gen.FerriPrinc, TF3D_Oriz_Sup), 30);
}

TEST(GeneraFerriPlatea, ForoFermaEPiegaIFerri)
{
    auto g = Platea();
    g.Fori = {{{450, 250}, {550, 250}, {550, 350}, {450, 350}}};
    TGeneraFerriPlatea gen(g);
    gen.PlateaGeneraFerriOrizontali(0);
    int tagliati = 0;
    for (const auto& b : gen.Ferri)
        if (b.Vert.size() == 4 && std::fabs(b.Vert[2].X - 445) < 1e-2) {
            ++tagliati;
            EXPECT_NEAR(LunghezzaFerro3D(b), 540.0, 1e-2);
            EXPECT_NEAR(b.Vert[3].Z, -50, 1e-4);
        }
    EXPECT_EQ(tagliati, 6);
    EXPECT_EQ(ContaPlatea(gen.Ferri, TF3D_Oriz_Sup), 30 + 6);
}

TEST(GeneraFerriPlatea, BloccoFuoriDallaPlateaEErrori)
{
    auto g = Platea();
    auto b = Blocco();
    b.Poligono = {{2000, 0}, {2100, 0}, {2100, 100}, {2000, 100}};
    g.Secondari.push_back(b);
    TGeneraFerriPlatea gen(g);
    try {
        gen.PlateaGeneraFerri();
        FAIL() << "blocco fuori dalla platea accettato";
    } catch (const vantor::ERangeError& e) {
        EXPECT_NE(std::string(e.what()).find("Platea 2"), std::string::npos);
    }
    auto h = Platea();
    h.Fori.assign(31, {{10, 10}, {20, 10}, {20, 20}, {10, 20}});
    EXPECT_THROW(TGeneraFerriPlatea gen2(h), vantor::ERangeError);
}

// A zone's punching links out to their last perimeter, beyond the zone's
// outline: the zone's grid over its region grown by the reach, each leg
// within the reach of the outline; the raft's own legs left out there, so
// each leg is laid once. A zone kept without its reach (an output written
// before) lays its region alone. Hand count: riferimenti/platea_staffe_oltre_zona.py.
TEST(GeneraFerriPlatea, StaffeDiPunzonamentoFinoAllUltimoPerimetro)
{
    struct TCaso {
        const char* nome;
        float oltre;
        bool principali;
        int zona, fuori, platea; // the zone's legs, those beyond its outline, the raft's
        float lontana;           // the farthest leg from the zone's outline
    };
    const TCaso casi[] = {
        {"senza estensione", 0, false, 24, 0, 0, 0},
        {"fino all'ultimo perimetro", 50, false, 75, 47, 0, 47.17f},
        {"con le staffe della platea", 50, true, 75, 47, 350, 47.17f},
        {"platea, zona senza estensione", 0, true, 24, 0, 366, 0},
    };
    const auto distanza = [](const vantor::TPointS& q) {
        const double dx = std::max({440.0 - q.X, 0.0, q.X - 560.0}), dy = std::max({240.0 - q.Y, 0.0, q.Y - 360.0});
        return std::hypot(dx, dy);
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        auto g = Platea();
        if (c.principali)
            g.Principale.Staffe = {8, 40, 40};
        auto b = Blocco();
        b.Poligono = {{440, 240}, {560, 240}, {560, 360}, {440, 360}};
        b.Punto = {500, 300};
        b.Staffe = {8, 20, 30};
        b.StaffeOltre = c.oltre;
        g.Secondari.push_back(b);
        TGeneraFerriPlatea gen(g);
        gen.PlateaGeneraFerri();
        gen.PlateaGeneraStaffe();
        std::map<int, int> n;
        int fuori = 0;
        double lontana = 0;
        for (const auto& s : gen.StaffePosate) {
            n[s.Blocco] += static_cast<int>(s.Punti.size());
            for (const auto& q : s.Punti) {
                if (s.Blocco == 1) {
                    lontana = std::max(lontana, distanza(q));
                    fuori += distanza(q) > 0 ? 1 : 0;
                    EXPECT_LE(distanza(q), c.oltre + 1e-3);
                } else {
                    EXPECT_GT(distanza(q), c.oltre);
                }
            }
        }
        EXPECT_EQ(n[1], c.zona);
        EXPECT_EQ(fuori, c.fuori);
        EXPECT_EQ(n[0], c.platea);
        EXPECT_NEAR(lontana, c.lontana, 5e-3);
    }
}

// The reach of each zone's links read with the zones, only when the output
// keeps one for every zone (none for an output written before).
TEST(GeneraFerriPlatea, EstensioneStaffeLettaConLeZone)
{
    checkdata::TDatiOutput_Pia o;
    o.BPres_Bl_Sec = true;
    o.DatiArmPia.Arm_Prog_BlocchiSec.resize(2);
    o.DatiArmPia.Arm_T_Punz_BlocciSec.resize(2);
    EXPECT_EQ(BlocchiSecondariPlatea(o).at(1).StaffeOltre, 0);
    o.StaffeOltreZona = {0, 98.9f};
    const auto v = BlocchiSecondariPlatea(o);
    ASSERT_EQ(v.size(), 2u);
    EXPECT_EQ(v[0].StaffeOltre, 0);
    EXPECT_NEAR(v[1].StaffeOltre, 98.9f, 1e-6);
    o.StaffeOltreZona = {98.9f};
    EXPECT_EQ(BlocchiSecondariPlatea(o).at(0).StaffeOltre, 0);
}
