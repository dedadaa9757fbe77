// Column section type, widths along a direction, beam faces, segment angles
// and wall ends on the example building (3 x 3 fixed lines, columns on
// every line, beams along every grid line).
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <tuple>

#include "checkdata/preparation/UGeometriaFili.h"
#include "platform/nubrel/ConnettivitaNodi.h"
#include "platform/nubrel/EsempioEdificio.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor2/Materiali.h"
#include "platform/vantor2/Tipologie.h"

using namespace checkdata;

// Crossing points by hand: with A on the x axis from 0 to 10 the line of a
// vertical B crosses it at (xB, 0); it lies within A for 0 <= xB <= 10 and
// within B when 0 lies between B's ordinates.
TEST(GeometriaFili, InterSeg)
{
    struct Caso {
        float b[4];
        int codice;
        float x, y;
    };
    const Caso casi[] = {
        {{5, -5, 5, 5}, 3, 5, 0},      // within both
        {{15, -5, 15, 5}, 2, 15, 0},   // beyond A's end, within B
        {{5, 1, 5, 6}, 1, 5, 0},       // within A, below B's start
        {{15, 1, 15, 6}, 0, 15, 0},    // within neither
        {{10, -3, 10, 4}, 3, 10, 0},   // at A's end: ends count
        {{10.01f, -3, 10.01f, 4}, 2, 10.01f, 0}, // 0.01 beyond: no longer within A
        {{0, 4, 10, -6}, 3, 4, 0},     // oblique: y = 4 - x meets y = 0 at x = 4
    };
    for (const auto& c : casi) {
        float X = -7, Y = -7;
        EXPECT_EQ(InterSeg(0, 0, 10, 0, c.b[0], c.b[1], c.b[2], c.b[3], X, Y), c.codice) << c.b[0] << " " << c.b[1];
        EXPECT_NEAR(X, c.x, 1e-5);
        EXPECT_NEAR(Y, c.y, 1e-5);
    }
    // Lines that never cross leave the point as it was.
    struct SenzaPunto {
        float a[4], b[4];
        int codice;
    };
    const SenzaPunto senza[] = {
        {{0, 0, 10, 0}, {0, 5, 10, 5}, 4},  // parallel
        {{0, 0, 10, 0}, {5, 0, 20, 0}, 5},  // on one line
        {{3, 3, 3, 3}, {0, 0, 10, 0}, 4},   // A of zero length
    };
    for (const auto& c : senza) {
        float X = -7, Y = -7;
        EXPECT_EQ(InterSeg(c.a[0], c.a[1], c.a[2], c.a[3], c.b[0], c.b[1], c.b[2], c.b[3], X, Y), c.codice);
        EXPECT_EQ(X, -7.0f);
        EXPECT_EQ(Y, -7.0f);
    }
}

TEST(GeometriaFili, AngoloTraSegmenti)
{
    EXPECT_EQ(AngoloTraSegmenti(0, 0, 10, 0, 0, 5, 10, 5), 360.0f); // parallel
    EXPECT_NEAR(AngoloTraSegmenti(0, 0, 10, 0, 5, -5, 5, 5), 90.0f, 1e-4);
    const double r = 30 * M_PI / 180;
    EXPECT_NEAR(AngoloTraSegmenti(0, 0, 10, 0, 0, 0, static_cast<float>(10 * std::cos(r)),
                                  static_cast<float>(10 * std::sin(r))),
                30.0f, 1e-3);
}

TEST(GeometriaFili, EstremiParete)
{
    TParete p;
    p.NatPilIn2 = NP_PilCa, p.NatPilFi2 = NP_TraOrt, p.ConIn = 30, p.ConFi = 40;
    auto e = LeggiEstremiParete(p, false);
    EXPECT_EQ(e.NatIn, NP_PilCa);
    EXPECT_EQ(e.SegnoIn, 1);
    EXPECT_EQ(e.SegnoFi, -1);
    EXPECT_EQ(e.MezzaIn, 15.0f);
    EXPECT_EQ(e.Altro1, 1);
    e = LeggiEstremiParete(p, true);
    EXPECT_EQ(e.NatIn, NP_TraOrt);
    EXPECT_EQ(e.SegnoIn, -1);
    EXPECT_EQ(e.MezzaIn, 15.0f); // half widths are never swapped
    p.Mater = MatMuratura;
    e = LeggiEstremiParete(p, false);
    EXPECT_EQ(e.SegnoIn, 1);
    EXPECT_EQ(e.SegnoFi, 1);
}

TEST(GeometriaFili, PilastroETraviAlFilo)
{
    auto m = std::make_unique<nubrel::TInputMovra>();
    nubrel::CreaEdificioEsempio(*m);
    int filo = 5;
    const int t = TipologiaPilastroSuFilo(*m, filo, 1);
    EXPECT_EQ(t, m->Pilastri.getPilastro(5, 1).Sezione);
    EXPECT_EQ(filo, 5);
    int sopra = 5;
    EXPECT_EQ(TipologiaPilastroSopraFilo(*m, sopra, 3), 0); // nothing above the top storey
    vantor2::TSezione s;
    m->EditorTipologie.getTipologia(t, s);
    ASSERT_EQ(s.Forma, 'R');
    const auto f5 = m->FiliFissi.getFilo(5);
    uint8_t nat = 9;
    // Along x the rectangle shows its first side, along y its second (no
    // angles in the example).
    const float lx = LarghezzaPilastroSuDirezione(*m, 5, 1, 0, f5.X - 500, f5.Y, f5.X + 500, f5.Y, nat);
    EXPECT_NEAR(lx, s.D[1], 1e-3);
    EXPECT_EQ(nat, 1);
    EXPECT_NEAR(LarghezzaPilastroSuDirezione(*m, 5, 1, 0, f5.X, f5.Y - 500, f5.X, f5.Y + 500, nat), s.D[2], 1e-3);
    // A line off the centre by more than half the side meets nothing unless
    // the band reaches the column.
    const float off = s.D[2] / 2 + 5;
    EXPECT_EQ(LarghezzaPilastroSuDirezione(*m, 5, 1, 0, f5.X - 500, f5.Y + off, f5.X + 500, f5.Y + off, nat), 0.0f);
    EXPECT_NEAR(LarghezzaPilastroSuDirezione(*m, 5, 1, 2 * off, f5.X - 500, f5.Y + off, f5.X + 500, f5.Y + off, nat),
                s.D[1], 1e-3);
    EXPECT_EQ(LarghezzaPilastroSuDirezione(*m, 5, 9, 0, 0, 0, 1, 0, nat), 0.0f); // above the storeys
    EXPECT_EQ(nat, 0);
    // Nature 2, a masonry column, by the section's material; a steel
    // profile is a column like the concrete one (1).
    for (const auto& [forma, materiale, attesa] :
         {std::tuple{'R', vantor2::TTipoMateriale::Muratura, 2}, std::tuple{'M', vantor2::TTipoMateriale::AcciaioCarpenteria, 1}}) {
        vantor2::TSezione x = s;
        x.Forma = forma;
        x.TipoMateriale = static_cast<uint8_t>(materiale);
        m->ModificaTipologia(t, x);
        LarghezzaPilastroSuDirezione(*m, 5, 1, 0, f5.X - 500, f5.Y, f5.X + 500, f5.Y, nat);
        EXPECT_EQ(nat, attesa) << forma;
    }
    m->ModificaTipologia(t, s);

    // Beam faces along +x from the centre: the beams along y count, at half
    // their width; those along x run with the direction and do not.
    std::vector<int32_t> l;
    nubrel::AsteConvergentiNodo(*m, 1, 5, l, true, false, false, false);
    for (int32_t g : l) {
        const auto pn = m->GestioneAste.getPianoNum(g);
        m->GestioneAste.MutElem(pn.Piano, pn.Num).Asta.PrimoElementoFinito = 1;
    }
    const int ty = m->GestioneAste.getAstaGlob(nubrel::AstaTraDueNodi(*m, 5, 1, 8, 1, false, false)).Sezione;
    vantor2::TSezione sy;
    m->EditorTipologie.getTipologia(ty, sy);
    const auto f8 = m->FiliFissi.getFilo(8);
    ASSERT_NEAR(f8.X, f5.X, 1e-3); // 5 - 8 runs along y
    EXPECT_NEAR(LarghezzaTraviSuDirezione(*m, 5, 1, f5.X, f5.Y, f5.X + 100, f5.Y, nat), sy.D[1] / 2, 1e-3);
    EXPECT_EQ(nat, 0);
}
