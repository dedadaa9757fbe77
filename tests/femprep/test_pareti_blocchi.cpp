// A concrete wall cast in formwork blocks goes to the solver as its
// concrete cores: plates as thick as a core, modulus and unit weight scaled
// by the cores' share of the wall's length (riferimenti/parete_blocchi_nuclei.py).
#include <gtest/gtest.h>

#include <cmath>

#include "ModelloProva.h"
#include "femprep/UPreparaDatiCalcolo_Mesh.h"

using namespace femprep;

namespace {

// Module 60, cores 15 at a pitch of 25, 30 wide, no inner deduction.
vantor2::TBloccoCassero BloccoNucleiPB()
{
    vantor2::TBloccoCassero b;
    b.Versione = vantor2::TBloccoCassero::VersioneCorrente;
    b.L = 600;
    b.IsoLung = 150;
    b.T = 300;
    b.I = 0;
    b.S = 250;
    b.a = 60;
    b.b = 80;
    b.Barre = 2;
    b.FiVertMin = 12;
    b.FiVertMax = 16;
    b.FiOrizMin = 8;
    b.FiOrizMax = 10;
    return b;
}

// One wall 30 thick and 300 high between grid lines `Lw` apart, of the
// block type (C25/30).
struct PareteBlocchi : femprep_prova::TelaioProva {
    explicit PareteBlocchi(float Lw, bool blocchi = true) : femprep_prova::TelaioProva(1, {{0, 0}, {Lw, 0}})
    {
        m.ModificaDatiGenerali([](nubrel::TStrutturaDatiGenerali& d) { d.Opzioni.PassoMeshPareti = 50; });
        m.InserisciMuro(1, 2, 1, 30, 0, 1);
        if (!blocchi)
            return;
        vantor2::TTipoMuraturaArmata x;
        x.Nome = "Blocco 30";
        x.Tipo = vantor2::TTipoMuraturaArmata::TipoBloccoCassero;
        x.Cassero = BloccoNucleiPB();
        m.TipiMuraturaArmata.Aggiungi(x);
        m.Muri.Dati()[1][0].TipoMuraturaArmata = 1;
    }
};

} // namespace

TEST(PareteBlocchi, NucleiDellaParete)
{
    double r = 0, l = 0;
    struct Caso {
        double Lw, nuclei;
    };
    // Ten whole blocks; ten and a cut block of 25 at each end holding one
    // core each (the first core from the end).
    for (const Caso& c : {Caso{600, 300}, Caso{650, 330}}) {
        ASSERT_TRUE(NucleiPareteBloccoCassero(BloccoNucleiPB(), c.Lw, r, l));
        EXPECT_NEAR(r, 10, 1e-12);
        EXPECT_NEAR(l, c.nuclei, 1e-9) << c.Lw;
    }
    // A block with no web or no core width makes no core.
    auto b = BloccoNucleiPB();
    b.IsoLung = 300;
    EXPECT_FALSE(NucleiPareteBloccoCassero(b, 600, r, l));
    EXPECT_EQ(l, 0);
    b = BloccoNucleiPB();
    b.I = 100;
    EXPECT_FALSE(NucleiPareteBloccoCassero(b, 600, r, l));
    b = BloccoNucleiPB();
    b.Versione = 0;
    EXPECT_FALSE(NucleiPareteBloccoCassero(b, 600, r, l));
}

// The solver's plates of the block wall: thickness of a core, E and unit
// weight at half (the cores fill half the length), self weight of the
// equivalent 5 cm of concrete: 2250 daN over the 600 x 300 wall.
TEST(PareteBlocchi, PiastreDeiNucleiNelModelloDiCalcolo)
{
    struct Caso {
        float Lw;
        double spessore, E, pesoArea;
    };
    for (const Caso& c : {Caso{600, 10, 157380, 0.0125}, Caso{650, 10, 159801.2308, 2500e-6 * 5.076923}}) {
        PareteBlocchi t(c.Lw);
        femprep_prova::SoloMesh r(t.m);
        ASSERT_EQ(r.gruppi, 1);
        const auto& p = r.sef.Piastre[1];
        EXPECT_NEAR(p.Spessore, c.spessore, 1e-12);
        EXPECT_NEAR(p.E, c.E, 1e-3);
        EXPECT_NEAR(p.Peso * p.Spessore, c.pesoArea, 1e-8);
        EXPECT_NEAR(-p.CarichiGlobali[1].Z, c.pesoArea, 1e-8);
        if (c.Lw == 600) {
            // The whole weight, summed over the elements' areas.
            double A = 0;
            for (std::size_t e = 1; e < p.Elementi.size(); ++e) {
                const auto& el = p.Elementi[e];
                const int n = el.NumVertici();
                for (int k = 0; k < n; ++k) {
                    const auto& P = r.sef.Nodi[static_cast<std::size_t>(el.Nodi[static_cast<std::size_t>(k)])];
                    const auto& Q = r.sef.Nodi[static_cast<std::size_t>(el.Nodi[static_cast<std::size_t>((k + 1) % n)])];
                    A += (P.X * Q.Z - Q.X * P.Z) / 2;
                }
            }
            EXPECT_NEAR(std::fabs(A) * -p.CarichiGlobali[1].Z, 2250, 1e-6);
        }
    }
    // The same wall without the block type keeps its full 30 cm.
    PareteBlocchi piena(600, false);
    femprep_prova::SoloMesh r(piena.m);
    EXPECT_NEAR(r.sef.Piastre[1].Spessore, 30, 1e-12);
    EXPECT_NEAR(r.sef.Piastre[1].E, 314760, 1e-3);
}
