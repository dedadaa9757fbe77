// The imperfection effects of every storey summed member by member: which
// members join two storeys and enter the sums (columns always, braces
// rising more than 10 cm, nothing that stays on one level), and, on the
// framed example solved with the equivalent static seismic action, the
// storey sums against the section cuts of the solver through the same
// storey: by equilibrium the columns' forces at their tops are what
// crosses a cut just below the floor. The ratio and the outcome by the
// rule HEd >= 0.15 QEd (riferimenti/globali_imperfezioni.py, NTC 2018
// §4.2.3.5 and EN 1993-1-1 §5.3.2(4)). On the walls example the walls'
// share joins the members', and the two together, with their signs, are
// the solver's cut of the whole model along each floor.
#include <gtest/gtest.h>

#include <cmath>

#include "checks/esempio_calcolato.h"
#include "checks/esempio_condiviso.h"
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

namespace {

// The whole model cut at height z in one condition (the solver's own
// section cut: every plate and every member crossing the plane or ending
// on it from below).
corlin::TForzeSezione TaglioIntero(esempio_test::TEsempioCalcolato& e, double z, int tipo)
{
    const float zz = static_cast<float>(z);
    corlin::TOpzioniSelezione_SC o;
    o.Modo = 0;
    return e.Calcolo.getSectCutForce({0, 0, zz}, {100, 0, zz}, {0, 100, zz}, o,
                                     e.Modello.DatiGenModello.getPosAzione(tipo), 0);
}

double Psi2Piano(esempio_test::TEsempioCalcolato& e, std::size_t i)
{
    const corlin::TSefInput* in = e.Calcolo.GetPSefInput();
    double psi2 = 0;
    for (int n = 1; n <= in->NumNodi; ++n) {
        const auto& nd = in->Nodi[static_cast<std::size_t>(n)];
        if (nd.PianoReale == static_cast<int>(i) && nd.NodoModello > 0)
            psi2 = e.Modello.DatiGenModello.StrutturaDatiGenerali.DestinazioniUso[static_cast<std::size_t>(nd.Piano)]
                       .Psi2;
    }
    return psi2;
}

} // namespace

// The example of walls on a raft under the equivalent static seismic
// action: the walls carry most of each storey, and the sums (members at
// their tops plus the walls' cuts) must be what the solver's cut of the
// whole model finds along the floor's mesh line, by equilibrium of the
// part below it. Each storey's walls are cut once, at the floor.
TEST(GlobaliImperfezioni, SommeDellEdificioAPareteComeIlTaglioDellIntero)
{
    esempio_test::TEsempioCalcolato e;
    esempio_test::CalcolaModello(e, "globali_imperfezioni_pareti", [](nubrel::TInputMovra& m) {
        nubrel::CreaEdificioPareti(m);
        m.ModificaDatiGenerali([](nubrel::TStrutturaDatiGenerali& d) {
            d.Codici.TipoAnalisiOriz = nubrel::TTipoAnalisi::Statica;
        });
    });
    ASSERT_TRUE(e.Riuscito);
    const corlin::TSefInput* in = e.Calcolo.GetPSefInput();
    ASSERT_NE(in, nullptr);
    ASSERT_EQ(in->TipoAnalisiH, 1);
    const TDatiLivelliStruttura d = RaccogliDatiLivelli(e.Modello, e.Calcolo);
    ASSERT_GE(d.Quota.size(), 3u);
    const auto tagli = TagliPareteImperfezioni(*in, d.Quota.size());
    TdatiEffImperf im;
    const bool esito = CalcolaEffettiImperfezioni(e.Modello, e.Calcolo, d, im);
    bool atteso = true;
    for (std::size_t i = 1; i < d.Quota.size(); ++i) {
        SCOPED_TRACE("impalcato " + std::to_string(i));
        ASSERT_EQ(tagli[i].size(), 1u);
        EXPECT_NEAR(tagli[i][0].Z, d.Quota[i], 1e-6);
        EXPECT_FALSE(tagli[i][0].Gruppi.empty());
        const double z = d.Quota[i], psi2 = Psi2Piano(e, i);
        const double Q =
            std::fabs(TaglioIntero(e, z, 1)[3] + TaglioIntero(e, z, 14)[3] + psi2 * TaglioIntero(e, z, 2)[3]);
        const double Hx = std::fabs(TaglioIntero(e, z, 4)[1]), Hy = std::fabs(TaglioIntero(e, z, 5)[2]);
        ASSERT_GT(Q, 0);
        EXPECT_NEAR(im.Qedx[i], Q, 1e-6 * Q);
        EXPECT_DOUBLE_EQ(im.Qedy[i], im.Qedx[i]);
        EXPECT_NEAR(im.Hedx[i], Hx, 1e-6 * Hx);
        EXPECT_NEAR(im.Hedy[i], Hy, 1e-6 * Hy);
        atteso = atteso && im.RisImpX[i] >= 0.15 - 1e-9 && im.RisImpY[i] >= 0.15 - 1e-9;
        std::printf("impalcato %zu: Hedx %.2f Hedy %.2f Qed %.2f -> %.3f %.3f (taglio: %.2f %.2f %.2f)\n", i,
                    im.Hedx[i], im.Hedy[i], im.Qedx[i], im.RisImpX[i], im.RisImpY[i], Hx, Hy, Q);
        // The walls alone carry most of the storey's shear.
        const float zf = static_cast<float>(z);
        corlin::TOpzioniSelezione_SC o;
        o.Modo = 2;
        o.Elementi = tagli[i][0].Gruppi;
        const auto& dg = e.Modello.DatiGenModello;
        EXPECT_GT(std::fabs(e.Calcolo.getSectCutForce({0, 0, zf}, {100, 0, zf}, {0, 100, zf}, o, dg.getPosAzione(4), 0)[1]),
                  0.5 * Hx);
        EXPECT_GT(std::fabs(e.Calcolo.getSectCutForce({0, 0, zf}, {100, 0, zf}, {0, 100, zf}, o, dg.getPosAzione(5), 0)[2]),
                  0.5 * Hy);
    }
    EXPECT_EQ(esito, atteso);
}

// The walls example as it stands (spectral seismic action): the ratios
// with the walls against the members alone and against the old cut 5 cm
// under each floor; the walls' share is most of both sums.
TEST(GlobaliImperfezioni, EsempioPareteSpettrale)
{
    auto e = esempio_test::EsempioCondiviso("globali_imperfezioni_pareti_spettrale", true);
    ASSERT_TRUE(e->Riuscito);
    const corlin::TSefInput* in = e->Calcolo.GetPSefInput();
    ASSERT_EQ(in->TipoAnalisiH, 2);
    const TDatiLivelliStruttura d = RaccogliDatiLivelli(e->Modello, e->Calcolo);
    const auto tagli = TagliPareteImperfezioni(*in, d.Quota.size());
    TdatiEffImperf im;
    CalcolaEffettiImperfezioni(e->Modello, e->Calcolo, d, im);
    const auto& dg = e->Modello.DatiGenModello;
    for (std::size_t i = 1; i < d.Quota.size(); ++i) {
        SCOPED_TRACE("impalcato " + std::to_string(i));
        const double psi2 = Psi2Piano(*e, i);
        // The walls alone.
        double Qp = 0, Hxp = 0, Hyp = 0;
        for (const auto& t : tagli[i]) {
            const float z = static_cast<float>(t.Z);
            corlin::TOpzioniSelezione_SC o;
            o.Modo = 2;
            o.Elementi = t.Gruppi;
            auto c = [&](int tipo) {
                return e->Calcolo.getSectCutForce({0, 0, z}, {100, 0, z}, {0, 100, z}, o, dg.getPosAzione(tipo), 0);
            };
            Qp += c(1)[3] + c(14)[3] + psi2 * c(2)[3];
            Hxp += c(4)[1];
            Hyp += c(5)[2];
        }
        const double zc = d.Quota[i] - 5;
        const double Qc =
            std::fabs(TaglioIntero(*e, zc, 1)[3] + TaglioIntero(*e, zc, 14)[3] + psi2 * TaglioIntero(*e, zc, 2)[3]);
        const double Hxc = std::fabs(TaglioIntero(*e, zc, 4)[1]), Hyc = std::fabs(TaglioIntero(*e, zc, 5)[2]);
        const double Qa = im.Qedx[i] - std::fabs(Qp), Hxa = im.Hedx[i] - Hxp, Hya = im.Hedy[i] - Hyp;
        std::printf("impalcato %zu: con le pareti %.3f %.3f (H %.1f %.1f Q %.1f); aste sole %.3f %.3f (H %.1f %.1f Q "
                    "%.1f); taglio 5 cm sotto %.3f %.3f\n",
                    i, im.RisImpX[i], im.RisImpY[i], im.Hedx[i], im.Hedy[i], im.Qedx[i], Hxa / Qa, Hya / Qa, Hxa, Hya,
                    Qa, Hxc / Qc, Hyc / Qc);
        // The walls carry most of the shears, and a share of the load.
        EXPECT_GT(std::fabs(Qp), 0.03 * im.Qedx[i]);
        EXPECT_GT(Hxp, 0.5 * im.Hedx[i]);
        EXPECT_GT(Hyp, 0.5 * im.Hedy[i]);
        // Magnitudes of the modal combination are a norm: the sum of the
        // shares is no less than the whole storey's combined cut along the
        // floor, and the vertical load (no modes in it) is that cut's.
        const double z = d.Quota[i];
        const double Q =
            std::fabs(TaglioIntero(*e, z, 1)[3] + TaglioIntero(*e, z, 14)[3] + psi2 * TaglioIntero(*e, z, 2)[3]);
        EXPECT_NEAR(im.Qedx[i], Q, 1e-6 * Q);
        EXPECT_GE(im.Hedx[i], std::fabs(TaglioIntero(*e, z, 4)[1]) * (1 - 1e-9));
        EXPECT_GE(im.Hedy[i], std::fabs(TaglioIntero(*e, z, 5)[2]) * (1 - 1e-9));
        std::printf("  taglio lungo il piano: Hx %.1f Hy %.1f\n", std::fabs(TaglioIntero(*e, z, 4)[1]), std::fabs(TaglioIntero(*e, z, 5)[2]));
    }
}
