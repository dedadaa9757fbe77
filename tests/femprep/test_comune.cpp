// The shared model queries: beam web sizes, column widths under beam ends
// and the generic-column rule.
#include <gtest/gtest.h>

#include <algorithm>

#include "femprep/UPreparaDatiCalcolo_Comune.h"
#include "platform/nubrel/Inputmovra.h"
#include "ModelloProva.h"

using namespace femprep;

namespace {

struct ModelloPilastro {
    nubrel::TInputMovra m;
    int pil = 0, tra = 0, gen = 0;
    ModelloPilastro()
    {
        m.nuovoFile(false);
        vantor2::TSezione s;
        s.Forma = 'R';
        s.Nome = "P30x30";
        s.NumMateriale = 1;
        s.D[1] = 30;
        s.D[2] = 30;
        pil = m.AggiungiTipologia(s);
        s.Nome = "T40x60";
        s.D[1] = 40;
        s.D[2] = 60;
        tra = m.AggiungiTipologia(s);
        s.Forma = 'G';
        s.Nome = "Generica";
        gen = m.AggiungiTipologia(s);
        m.ImpostaPiano(1, "Piano 1", 300);
        m.AggiungiFiloFisso(100, 200);
        m.AggiungiFiloFisso(600, 200);
        m.AggiungiFiloFisso(900, 200);
        m.InserisciPilastro(1, 1, pil);
        m.InserisciPilastro(3, 1, gen);
    }
};

} // namespace

TEST(Comune, InfoTraveDaSezione)
{
    ModelloPilastro t;
    const int n = t.m.InserisciTrave(1, 2, 1, t.tra);
    double b = 0, h = 0;
    EXPECT_TRUE(getInfoTrave(t.m, 1, n, b, h));
    EXPECT_DOUBLE_EQ(b, 40);
    EXPECT_DOUBLE_EQ(h, 60);
    vantor2::TSezione tee;
    tee.Forma = 'T';
    tee.D[1] = 25;
    tee.D[2] = 50;
    tee.D[3] = 80;
    tee.D[4] = 12;
    LarghezzaAltezza(tee, b, h);
    EXPECT_DOUBLE_EQ(b, 25); // the web, not the flange
    EXPECT_DOUBLE_EQ(h, 50);
    EXPECT_DOUBLE_EQ(DimensioneMassimaSezione(tee), 80);
}

// A 30 x 30 column centred on its grid line and a 40 wide beam across it.
TEST(Comune, LarghezzaPilastroSottoTrave)
{
    ModelloPilastro t;
    float s1 = 0, s2 = 0, c = 0;
    // Beam along x: across it is the clockwise angle 360 - 0 + 90.
    EXPECT_FLOAT_EQ(LarghezzaPilastroSuTrave(t.m, 1, 1, s1, s2, c, 40, 450, 100, 200), 30);
    EXPECT_FLOAT_EQ(c, 30);
    EXPECT_NEAR(s1, 5, 1e-4);
    EXPECT_NEAR(s2, 5, 1e-4);
    // Off-centre by 8 across: 13 beyond one face, -3 at the other (inside).
    EXPECT_FLOAT_EQ(SbordiTravePilastro(t.m, 1, 1, 40, 90, 100, 192, s1, s2), 27);
    EXPECT_NEAR(std::max(s1, s2), 13, 1e-4);
    EXPECT_NEAR(std::min(s1, s2), 0, 1e-4);
    // An end that misses the column: overhangs are the sentinel, the width 1 (0 across).
    EXPECT_FLOAT_EQ(LarghezzaPilastroSuTrave(t.m, 1, 1, s1, s2, c, 40, 90, 300, 200), 1);
    EXPECT_EQ(s1, SingoloMassimo);
    EXPECT_EQ(s2, SingoloMassimo);
    EXPECT_FLOAT_EQ(SbordiTravePilastro(t.m, 1, 1, 40, 90, 300, 200, s1, s2), 0);
    // No column on grid line 2.
    s1 = -7;
    EXPECT_EQ(LarghezzaPilastroSuTrave(t.m, 2, 1, s1, s2, c, 40, 90, 600, 200), SingoloMassimo);
    EXPECT_EQ(s1, -7);
    EXPECT_EQ(SbordiTravePilastro(t.m, 2, 1, 40, 90, 600, 200, s1, s2), SingoloMassimo);
}

TEST(Comune, PilastriNonGenerici)
{
    ModelloPilastro t;
    EXPECT_TRUE(PilastriNonGenerici(t.m, 1, 1, 2, 1));  // rectangular at one end
    EXPECT_FALSE(PilastriNonGenerici(t.m, 3, 1, 2, 1)); // generic and none
    EXPECT_FALSE(PilastriNonGenerici(t.m, 2, 1, 2, 1)); // none at either end
}

namespace {

// Two grid lines 500 apart, storey 1 at 300: a 30x30 column on line 1 and a
// 30x40 beam from 1 to 2.
struct TelaioSemplice : femprep_prova::TelaioProva {
    int trave = 0;
    TelaioSemplice() : TelaioProva(1, {{0, 0}, {500, 0}}, 40)
    {
        m.InserisciPilastro(1, 1, pil);
        trave = m.InserisciTrave(1, 2, 1, tra);
    }
    double Gamma() const { return m.EditorMateriali.Cls(1).GetPesoSP() / 1e6; }
};

} // namespace

TEST(Comune, LunghezzaLiberaSottoLeTravi)
{
    TelaioSemplice t;
    double d = 0;
    // 300 high, the 40 deep beam reaches 40 below the top: 260 clear.
    EXPECT_TRUE(LunghezzaLiberaPilastro(t.m, 1, 1, d, 0, 3, 0, 300));
    EXPECT_DOUBLE_EQ(d, 40);
    // 35 high under the same beam: no clear length left.
    EXPECT_FALSE(LunghezzaLiberaPilastro(t.m, 1, 1, d, 0, 3, 265, 300));
    EXPECT_DOUBLE_EQ(d, 35);
    // The rigid joint zone of the column is the same overlap.
    double offset = 0;
    EXPECT_TRUE(ZonaRigidaPilastro(t.m, 1, 1, 0, 300, 3, offset));
    EXPECT_DOUBLE_EQ(offset, 40);
    EXPECT_NEAR(PesoZonaRigida(t.m, 1, 1, offset), 40 * 900 * t.Gamma(), 1e-9);
}

TEST(Comune, PesoContatoDueVolteNelNodo)
{
    TelaioSemplice t;
    const double g = t.Gamma();
    EXPECT_NEAR(PesoDoppioConcioRigido(t.m, 1, 1, 40), 40 * 900 * g, 1e-9);
    // A beam whose rigid end at the node is 50 long counts twice its volume.
    t.m.GestioneAste.MutElem(1, t.trave).Asta.LRigidaIni = 50;
    EXPECT_NEAR(PesoDoppioConcioRigido(t.m, 1, 1, 40), 2 * 50 * 1200 * g, 1e-9);
    EXPECT_NEAR(PesoDoppioConcioRigido(t.m, 2, 1, 0), 0, 1e-12); // its other end has none
}

TEST(Comune, NodiFondatiELiberi)
{
    TelaioSemplice t;
    EXPECT_FALSE(NodoFondato(t.m, 1, 1));
    EXPECT_FALSE(NodoFondato(t.m, 0, 2));
    t.m.GestioneNodi.setTipoPlinto(0, 2, 1);
    EXPECT_TRUE(NodoFondato(t.m, 0, 2));
    // A foundation beam framing into the node.
    vantor2::TSezione f = t.m.EditorTipologie.Tipologia(t.tra);
    f.Nome = "Fondazione";
    f.Fondazione = true;
    const int tf = t.m.AggiungiTipologia(f);
    t.m.GestioneAste.setTipSezione(1, t.trave, tf);
    EXPECT_TRUE(NodoFondato(t.m, 1, 2));
    // The beam's far end is a free end; the column head meets two members.
    EXPECT_TRUE(NodoLibero(t.m, 2, 1));
    EXPECT_FALSE(NodoLibero(t.m, 1, 1));
    EXPECT_FALSE(MuroTerminaSuFilo(t.m, 1, 1));
}

TEST(Comune, TipoDaSnellezza)
{
    TelaioSemplice t;
    vantor2::TSezione s = t.m.EditorTipologie.Tipologia(t.pil);
    s.Nome = "P40x40";
    s.D[1] = s.D[2] = 40;
    const int p40 = t.m.AggiungiTipologia(s);
    TLimitiSnellezza lim;
    lim.clsPilastri = 3;
    lim.clsTravi = 10;
    nubrel::TNodo A, B;
    B.Z = 100;
    EXPECT_EQ(TipoAstaDaSnellezza(t.m, p40, A, B, 1, lim), 2);
    B.Z = 150;
    EXPECT_EQ(TipoAstaDaSnellezza(t.m, p40, A, B, 1, lim), 1);
    EXPECT_EQ(TipoAstaDaSnellezza(t.m, p40, A, B, 0, lim), 2); // beam limit 10
    EXPECT_EQ(TipoAstaDaSnellezza(t.m, p40, A, B, 4, lim), 1);
}

TEST(Comune, ConsolidamentiEFlagDelGrafico)
{
    TelaioSemplice t;
    EXPECT_FALSE(PresenzaConsolidamenti(t.m));
    EXPECT_TRUE(FlagAzionePlot(3, t.m));
    EXPECT_FALSE(FlagAzionePlot(1, t.m));
    t.m.GestioneAste.MutElem(1, t.trave).Asta.IdFrp = 1;
    EXPECT_TRUE(PresenzaConsolidamenti(t.m));
    EXPECT_FALSE(FlagAzionePlot(3, t.m));
}


// The members on a node, from the preparation's index and from a scan of the
// members: a beam from x 0 to 500 passes 0.5 cm from a node at x 250 (taken,
// within 1 cm) and 3 cm from one at x 400 (not taken); a column stands on
// each of the two, and the beam's own ends meet it alone
// (riferimenti/aste_sul_nodo.py).
TEST(Comune, AsteSulNodoConESenzaIndice)
{
    femprep_prova::TelaioProva t(1, {{0, 0}, {500, 0}, {250, 0.5f}, {400, 3}});
    const int trave = t.m.InserisciTrave(1, 2, 1, t.tra);
    const int asteCol3 = t.m.InserisciPilastro(3, 1, t.pil), asteCol4 = t.m.InserisciPilastro(4, 1, t.pil);
    using V = nubrel::TVetPiano_Num;
    auto ordinate = [](V v) {
        std::sort(v.begin(), v.end(), [](const auto& a, const auto& b) {
            return a.Piano != b.Piano ? a.Piano < b.Piano : a.Num < b.Num;
        });
        return v;
    };
    struct Caso {
        int piano, filo;
        V attese;
    } const casi[] = {
        {1, 3, ordinate({{1, trave}, {1, asteCol3}})}, // column head and the beam over it
        {1, 4, V{{1, asteCol4}}},                      // 3 cm off the beam: the column only
        {1, 1, V{{1, trave}}},                         // the beam's own end
        {0, 3, V{{1, asteCol3}}},                      // the column's foot
    };
    for (const auto& c : casi) {
        const V scansione = AsteSulNodo(t.m, c.piano, c.filo);
        EXPECT_EQ(scansione, c.attese) << c.piano << "/" << c.filo;
        const nubrel::TIndiceAsteNodi indice(t.m);
        ASSERT_NE(t.m.IndiceAsteNodi(), nullptr);
        EXPECT_EQ(AsteSulNodo(t.m, c.piano, c.filo), scansione) << c.piano << "/" << c.filo;
        EXPECT_EQ(t.m.getAsteNodo(c.piano, c.filo).size(), c.piano == 1 && c.filo == 3 ? 1u : c.attese.size());
    }
    EXPECT_EQ(t.m.IndiceAsteNodi(), nullptr); // gone with its scope
}
