// Distributed member loads of the permanent, non-structural and variable
// actions in the solver input: every component the engineer gives reaches
// the solver, the global ones as given and the local ones in the member's
// axes; and a cantilever column under a horizontal load, solved. Hand
// figures: riferimenti/carichi_aste_componenti.py.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ModelloProva.h"
#include "femprep/UPreparaDatiCalcolo.h"
#include "platform/corlin/Fem_Elemento.h"
#include "platform/corlin/Sef_calcolo_00.h"
#include "platform/nubrel/Inputmovra.h"

using namespace nubrel;

namespace {

struct PreparatoAste {
    corlin::TSefInput sef;
    corlin::TNodiEstremiMuro bordi;
    femprep::TDatiPianiCalcolo piani;
    corlin::TPlot3DDatiGr plot;
    femprep::TVetPreparaDatiCalcoloErrori errori;
};

std::unique_ptr<PreparatoAste> PreparaAste(TInputMovra& m)
{
    auto r = std::make_unique<PreparatoAste>();
    femprep::PreparaDatiCalcolo(nullptr, false, m, r->sef, r->bordi, r->piani, r->plot, r->errori, {});
    return r;
}

int NodoSefAste(const TInputMovra& m, int piano, int num)
{
    TTipoIndiceSef k;
    return m.GestioneNodi.getIndiceSEF(piano, num, k);
}

} // namespace

TEST(CarichiAsteComponenti, GlobaliELocaliSullAstaInclinata)
{
    // Lines 1 at (0, 0) and 2 at (400, 300); a member from the head of
    // column 1 (z 300) to the head of column 2 a storey above (z 600).
    // 500 daN/m along global X and 200 daN/m along local y, uniform.
    TCarDist q{};
    q.QxGlob = 500;
    q.QyLoc = 200;
    struct Caso { const char* nome; int tipo; };
    for (const Caso c : {Caso{"permanente", 1}, Caso{"non strutturale", 14}, Caso{"variabile", 2}}) {
        SCOPED_TRACE(c.nome);
        femprep_prova::TelaioProva t(2, {{0, 0}, {400, 300}});
        auto& m = t.m;
        for (int p = 1; p <= 2; ++p) {
            m.InserisciPilastro(1, p, t.pil);
            m.InserisciPilastro(2, p, t.pil);
        }
        t.Incastra(1);
        t.Incastra(2);
        TElementoAsta e;
        e.Asta.Filo1 = 1;
        e.Asta.Piano1 = 1;
        e.Asta.Filo2 = 2;
        e.Asta.Piano2 = 2;
        e.Asta.TipoAsta = TTipoAsta::Asta3D;
        e.Asta.Sezione = static_cast<int16_t>(t.tra);
        const int num = m.GestioneAste.Inserisci(2, e, GetEventoModifica_Info(CodiceElemento::Aste, CodiceOperazione::CreatoUno), true);
        m.GestioneAste.setCaricoRipAsta(2, num, c.tipo, 0, q, q, true);
        auto r = PreparaAste(m);
        const auto& s = r->sef;
        const int k = m.GestioneAste.getIndiceSEF(2, num);
        ASSERT_GT(k, 0);
        const auto& a = s.Aste[static_cast<std::size_t>(k)];
        EXPECT_EQ(a.NodoI, NodoSefAste(m, 1, 1));
        EXPECT_EQ(a.NodoJ, NodoSefAste(m, 2, 2));
        EXPECT_NEAR(femprep::LunghezzaAsta(s, k), 583.095, 1e-3);
        int pos = m.DatiGenModello.getPosAzione(c.tipo);
        if (pos <= 0) // non-structural loads without a condition of their own are permanent
            pos = m.DatiGenModello.getPosAzione(1);
        ASSERT_GT(pos, 0);
        const auto& g = a.CarichiGlobali[static_cast<std::size_t>(pos)];
        const auto& l = a.CarichiLocali[static_cast<std::size_t>(pos)];
        // daN/m to daN/cm, each in its own axes.
        EXPECT_DOUBLE_EQ(g.Xi, 5);
        EXPECT_DOUBLE_EQ(g.Xf, 5);
        EXPECT_DOUBLE_EQ(g.Yi, 0);
        EXPECT_DOUBLE_EQ(l.Yi, 2);
        EXPECT_DOUBLE_EQ(l.Yf, 2);
        EXPECT_DOUBLE_EQ(l.Xi, 0);
        EXPECT_DOUBLE_EQ(l.Zi, 0);
        if (c.tipo != 2)
            continue;
        // The load the solver applies in the member's axes: the global part
        // turned by the member's rotation plus the local part (the variable
        // action carries no own weight).
        const corlin::fem::CaricoLocale ql = corlin::fem::CaricoAsta(a, corlin::fem::GeometriaAsta(s, a), pos);
        EXPECT_NEAR(ql.Qa.x(), 3.4299717, 1e-6);
        EXPECT_NEAR(ql.Qa.y(), -1, 1e-9);
        EXPECT_NEAR(ql.Qa.z(), -2.0579830, 1e-6);
        EXPECT_NEAR(ql.Qb.y(), -1, 1e-9);
    }
}

TEST(CarichiAsteComponenti, MensolaConCaricoOrizzontaleRisolta)
{
    // A 30 x 30 column 300 cm high fixed at its foot, free at its head,
    // 500 daN/m along global X in the permanent action.
    femprep_prova::TelaioProva t(1, {{0, 0}});
    auto& m = t.m;
    const int num = m.InserisciPilastro(1, 1, t.pil);
    t.Incastra(1);
    TCarDist q{};
    q.QxGlob = 500;
    m.GestioneAste.setCaricoRipAsta(1, num, 1, 0, q, q, true);
    auto r = PreparaAste(m);
    const int pos = m.DatiGenModello.getPosAzione(1);
    ASSERT_GT(pos, 0);
    const auto c = corlin::Calcolazione(r->sef);
    ASSERT_EQ(c.Esito.Codice, 0) << c.Esito.Dettaglio;
    const int testa = NodoSefAste(m, 1, 1), piede = NodoSefAste(m, 0, 1);
    EXPECT_NEAR(c.Spostamenti[pos][piede][0], 0, 1e-12);
    EXPECT_NEAR(c.Spostamenti[pos][testa][0], 0.2401830, 1e-6);
    EXPECT_NEAR(c.Spostamenti[pos][testa][1], 0, 1e-9);
}

TEST(CarichiAsteComponenti, MensolaConCaricoLocaleRisolta)
{
    // The same cantilever column under 500 daN/m along its local y and z:
    // a column's local y is global +X, its z global -Y (x down the column
    // from its head, y = Y and z = x x y = X before the column's quarter
    // turn), so the head moves as under 500 daN/m along +X or -Y: the
    // 0.2401830 cm of the global case (riferimenti/carichi_aste_componenti.py),
    // along Y with its sign turned. The 3D editor draws these loads along the
    // same axes.
    struct Caso {
        const char* nome;
        float TCarDist::*componente;
        int direzione;  // 0 X, 1 Y
        double atteso;  // cm
    };
    for (const Caso& k : {Caso{"Qy locale", &TCarDist::QyLoc, 0, 0.2401830}, Caso{"Qz locale", &TCarDist::QzLoc, 1, -0.2401830}}) {
        SCOPED_TRACE(k.nome);
        femprep_prova::TelaioProva t(1, {{0, 0}});
        auto& m = t.m;
        const int num = m.InserisciPilastro(1, 1, t.pil);
        t.Incastra(1);
        TCarDist q{};
        q.*k.componente = 500;
        m.GestioneAste.setCaricoRipAsta(1, num, 1, 0, q, q, true);
        auto r = PreparaAste(m);
        const int pos = m.DatiGenModello.getPosAzione(1);
        ASSERT_GT(pos, 0);
        const auto c = corlin::Calcolazione(r->sef);
        ASSERT_EQ(c.Esito.Codice, 0) << c.Esito.Dettaglio;
        const int testa = NodoSefAste(m, 1, 1);
        EXPECT_NEAR(c.Spostamenti[pos][testa][k.direzione], k.atteso, 1e-6);
        EXPECT_NEAR(c.Spostamenti[pos][testa][1 - k.direzione], 0, 1e-9);
    }
}
