// The imperfection effects of every storey summed member by member: which
// members join two storeys and enter the sums (columns always, braces
// rising more than 10 cm, nothing that stays on one level), and, on the
// framed example solved with the equivalent static seismic action, the
// storey sums against the section cuts of the solver through the same
// storey: by equilibrium the columns' forces at their tops are what
// crosses a cut just below the floor. The ratio and the outcome by the
// rule HEd >= 0.15 QEd (riferimenti/globali_imperfezioni.py, NTC 2018
// §4.2.3.5 and EN 1993-1-1 §5.3.2(4)).
#include <gtest/gtest.h>

#include <cmath>

#include "checks/esempio_calcolato.h"
#include "checks/global/UCheck_Struttura.h"
#include "platform/corlin/Sef_udaticalcolo.h"
#include "platform/corlin/Sef_variabili.h"
#include "platform/nubrel/Inputmovra.h"

using namespace checks;

namespace {

int NodoImp(corlin::TSefInput& s, double x, double z, int livello)
{
    corlin::TSefNodo n;
    n.X = x;
    n.Z = z;
    n.PianoReale = livello;
    s.Nodi.push_back(n);
    s.NumNodi = static_cast<int>(s.Nodi.size()) - 1;
    return s.NumNodi;
}

int AstaImp(corlin::TSefInput& s, int i, int j, bool pilastro)
{
    corlin::TSefAsta a;
    a.NodoI = i;
    a.NodoJ = j;
    a.Pilastro = pilastro;
    s.Aste.push_back(a);
    s.NumAste = static_cast<int>(s.Aste.size()) - 1;
    return s.NumAste;
}

} // namespace

TEST(GlobaliImperfezioni, AsteCheUnisconoDuePiani)
{
    corlin::TSefInput s;
    s.Nodi.resize(1);
    s.Aste.resize(1);
    s.Master.resize(1);
    const int a0 = NodoImp(s, 0, 0, 0), a1 = NodoImp(s, 0, 320, 1), a2 = NodoImp(s, 0, 640, 2);
    const int b1 = NodoImp(s, 500, 320, 1), b2 = NodoImp(s, 500, 640, 2);
    const int alto5 = NodoImp(s, 500, 325, 2);   // 5 cm above a storey-1 node, on level 2
    const int interno = NodoImp(s, 0, 160, -1);  // an inner node of a column
    const int c2 = NodoImp(s, 900, 640, 1);      // bound to a rigid body of level 2
    corlin::TSefNodoMaster rigido;
    rigido.Tipo = 2;
    rigido.PianoReale = 2;
    s.Master.push_back(rigido);
    s.NumMaster = 1;
    s.Nodi[static_cast<std::size_t>(c2)].Master = 1;
    struct Caso {
        int i, j;
        bool pilastro, escluso;
        const char* nome;
    };
    const Caso casi[] = {
        {a0, a1, true, false, "pilastro del primo piano"},
        {a2, a1, true, false, "pilastro descritto dall'alto"},
        {a1, b1, false, true, "trave di piano"},
        {b1, alto5, false, true, "trave che sale di 5 cm tra due livelli"},
        {a1, b2, false, false, "controvento che sale di 320 cm"},
        {b1, NodoImp(s, 600, 370, 2), false, false, "controvento che sale di 50 cm"},
        {a0, interno, true, true, "tronco di pilastro fino a un nodo interno"},
        {b1, c2, true, false, "pilastro sotto un corpo rigido del livello 2"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        const int k = AstaImp(s, c.i, c.j, c.pilastro);
        EXPECT_EQ(EscludiAstaImperfezioni(s, k), c.escluso);
    }
    EXPECT_EQ(PianoNodoImperfezioni(s, c2), 2);
    EXPECT_EQ(PianoNodoImperfezioni(s, interno), -1);
    EXPECT_TRUE(EscludiAstaImperfezioni(s, 0));
    EXPECT_TRUE(EscludiAstaImperfezioni(s, s.NumAste + 1));
}

// The outcome's threshold on the rounded ratios: 0.15 and 0.2 pass, 0.149
// does not; a storey without vertical load fails.
TEST(GlobaliImperfezioni, SogliaSuiRapportiArrotondati)
{
    struct Caso {
        double hx, hy, q, rapportoX, rapportoY;
        bool esito;
    };
    const Caso casi[] = {
        {15000, 20000, 100000, 0.15, 0.2, true},
        {14900, 20000, 100000, 0.149, 0.2, false},
        {15000, 20000, 0, 0, 0, false},
    };
    for (const auto& c : casi) {
        TdatiEffImperf d;
        d.Hedx = {0, c.hx};
        d.Hedy = {0, c.hy};
        d.Qedx = d.Qedy = {0, -c.q};
        EXPECT_EQ(EsitoEffettiImperfezioni(d), c.esito) << c.hx << " " << c.q;
        EXPECT_DOUBLE_EQ(d.RisImpX[1], c.rapportoX);
        EXPECT_DOUBLE_EQ(d.RisImpY[1], c.rapportoY);
    }
}

// The framed example under the equivalent static seismic action: each
// storey's sums, member by member at the columns' tops, are the forces a
// section cut just below the storey's floor finds: the shears those of a
// cut 5 cm below, the vertical load that of the cut less the own weight of
// the 5 cm of column between (281.25 daN on this frame), taken out by a
// second cut 5 cm lower.
TEST(GlobaliImperfezioni, SommeDelTelaioComeITagliDiSezione)
{
    esempio_test::TEsempioCalcolato e;
    esempio_test::CalcolaModello(e, "globali_imperfezioni", [](nubrel::TInputMovra& m) {
        nubrel::CreaEdificioEsempio(m);
        m.ModificaDatiGenerali([](nubrel::TStrutturaDatiGenerali& d) {
            d.Sito.qX = d.Sito.qY = 2.5f;
            d.Codici.TipoAnalisiOriz = nubrel::TTipoAnalisi::Statica;
        });
    });
    ASSERT_TRUE(e.Riuscito);
    const corlin::TSefInput* in = e.Calcolo.GetPSefInput();
    ASSERT_NE(in, nullptr);
    ASSERT_EQ(in->TipoAnalisiH, 1);
    const TDatiLivelliStruttura d = RaccogliDatiLivelli(e.Modello, e.Calcolo);
    ASSERT_GE(d.Quota.size(), 3u);
    TdatiEffImperf im;
    const bool esito = CalcolaEffettiImperfezioni(e.Modello, e.Calcolo, d, im);
    ASSERT_EQ(im.Qedx.size(), d.Quota.size());
    const auto& dg = e.Modello.DatiGenModello;
    auto taglio = [&](double z, int tipo) {
        const float zz = static_cast<float>(z);
        corlin::TOpzioniSelezione_SC o;
        o.Modo = 0;
        return e.Calcolo.getSectCutForce({0, 0, zz}, {100, 0, zz}, {0, 100, zz}, o, dg.getPosAzione(tipo), 0);
    };
    bool atteso = true;
    for (std::size_t i = 1; i < d.Quota.size(); ++i) {
        SCOPED_TRACE("impalcato " + std::to_string(i));
        const double z = d.Quota[i] - 5;
        double psi2 = 0;
        for (int n = 1; n <= in->NumNodi; ++n)
            if (in->Nodi[static_cast<std::size_t>(n)].PianoReale == static_cast<int>(i) &&
                in->Nodi[static_cast<std::size_t>(n)].NodoModello > 0)
                psi2 = dg.StrutturaDatiGenerali.DestinazioniUso[static_cast<std::size_t>(
                                                                   in->Nodi[static_cast<std::size_t>(n)].Piano)]
                           .Psi2;
        auto carico = [&](double zc) {
            return std::fabs(taglio(zc, 1)[3] + taglio(zc, 14)[3] + psi2 * taglio(zc, 2)[3]);
        };
        // The columns' own weight grows linearly down the 5 cm: the load at
        // the tops by straight extrapolation of two cuts.
        const double Q = 2 * carico(z) - carico(z - 5);
        const double Hx = std::fabs(taglio(z, 4)[1]), Hy = std::fabs(taglio(z, 5)[2]);
        ASSERT_GT(Q, 0);
        ASSERT_GT(Hx, 0);
        EXPECT_NEAR(im.Qedx[i], Q, 1e-6 * Q);
        EXPECT_DOUBLE_EQ(im.Qedy[i], im.Qedx[i]);
        EXPECT_NEAR(im.Hedx[i], Hx, 1e-6 * Hx);
        EXPECT_NEAR(im.Hedy[i], Hy, 1e-6 * Hy);
        EXPECT_DOUBLE_EQ(im.RisImpX[i], std::round(1000.0 * im.Hedx[i] / im.Qedx[i]) / 1000.0);
        EXPECT_DOUBLE_EQ(im.RisImpY[i], std::round(1000.0 * im.Hedy[i] / im.Qedy[i]) / 1000.0);
        atteso = atteso && im.RisImpX[i] >= 0.15 - 1e-9 && im.RisImpY[i] >= 0.15 - 1e-9;
        std::printf("impalcato %zu: Hedx %.2f Hedy %.2f Qed %.2f -> %.3f %.3f (taglio: %.2f %.2f %.2f)\n", i,
                    im.Hedx[i], im.Hedy[i], im.Qedx[i], im.RisImpX[i], im.RisImpY[i], Hx, Hy, Q);
    }
    EXPECT_EQ(esito, atteso);
    EXPECT_EQ(im.Esito, esito);
}
