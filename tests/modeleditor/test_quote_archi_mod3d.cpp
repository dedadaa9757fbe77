// The height alignment and the arch split of the 3D editor on the framed
// example: a row of fixed-line nodes picked on one storey takes column
// heights, top levels or fixed-line levels on a straight line; a beam split
// on an arch through a given point. Each edit is checked after it, after
// undo, after redo and after saving and reopening the archive. Hand
// figures: riferimenti/quote_archi_mod3d.py.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>

#include "../femprep/ModelloProva.h"
#include "femprep/UPreparaDatiCalcolo.h"
#include "modeleditor/UAllineaQuoteMod3D.h"
#include "modeleditor/UDisegnoMod3D.h"
#include "modeleditor/UInputMod3D.h"
#include "modeleditor/UPuntiMod3D.h"
#include "modeleditor/UServiziMod3D.h"
#include "modeleditor/UStatoMod3D.h"
#include "modeleditor/UVincoliCarichiMod3D.h"
#include "platform/corlin/Panel3d.h"
#include "platform/corlin/Sef_calcolo_00.h"
#include "platform/nubrel/EsempioEdificio.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Errori.h"

using namespace modeleditor;
using namespace nubrel;
using enum TTipoElemMod3d;
using enum TBottoneMod3D;
namespace fs = std::filesystem;
using vantor::TPoint3DS;

namespace {

std::unique_ptr<TInputMovra> EsempioQ()
{
    auto m = std::make_unique<TInputMovra>();
    CreaEdificioEsempio(*m);
    m->SvuotaStoria();
    return m;
}

std::unique_ptr<TInputMovra> RiapriQ(TInputMovra& m, const std::string& nome)
{
    const fs::path dir = fs::path(MOVRA_TEST_TMP) / "quote_archi_mod3d";
    fs::create_directories(dir);
    m.SalvaFile(dir / nome);
    auto r = std::make_unique<TInputMovra>();
    bool conv = false;
    int esito = -1;
    r->ApriFile(dir / nome, false, conv, esito);
    EXPECT_EQ(esito, 0) << r->MessaggioApertura();
    fs::remove_all(dir);
    return r;
}

// The model after the edit, after undo (as before), after redo and reopened.
void PassiQ(TInputMovra& m, const std::string& nome, const std::function<void(TInputMovra&)>& modifica,
            const std::function<void(const TInputMovra&)>& prima, const std::function<void(const TInputMovra&)>& dopo)
{
    prima(m);
    modifica(m);
    EXPECT_FALSE(m.GruppoAperto());
    { SCOPED_TRACE("dopo"); dopo(m); }
    m.Annulla();
    { SCOPED_TRACE("annulla"); prima(m); }
    m.Ripeti();
    { SCOPED_TRACE("ripeti"); dopo(m); }
    auto r = RiapriQ(m, nome);
    { SCOPED_TRACE("riaperto"); dopo(*r); }
}

int32_t CodiceNodoQ(const TInputMovra& m, int s, int n) { return codificaIdRef(m.GestioneNodi.getIdGlobale(s, n), EM_Nodo); }
int32_t CodiceAstaQ(const TInputMovra& m, int s, int n) { return codificaIdRef(m.GestioneAste.getIdGlobale(s, n), EM_Asta); }

void PremiQ(TStatoMod3D& s, TBottoneMod3D tipo, TBottoneMod3D comando)
{
    for (auto b : BottoniBarraTipi()) s.ImpostaGiu(b, false);
    for (auto b : BottoniBarraComandi()) if (eComandoDelGruppo(b)) s.ImpostaGiu(b, false);
    s.ImpostaGiu(tipo, true);
    s.ImpostaGiu(comando, true);
}

std::vector<float> AltezzeQ(const TInputMovra& m, int piano, std::initializer_list<int> fili)
{
    std::vector<float> v;
    for (int f : fili) {
        const auto p = m.Pilastri.getPilastro(f, piano);
        EXPECT_NEAR(p.QuotaFin, p.QuotaIni + p.Altezza, 1e-3) << "filo " << f;
        v.push_back(p.Altezza);
    }
    return v;
}

std::vector<float> NodiZQ(const TInputMovra& m, int piano, std::initializer_list<int> fili)
{
    std::vector<float> v;
    for (int f : fili)
        v.push_back(m.GestioneNodi.getNodo(piano, f).Z);
    return v;
}

void UgualiQ(const std::vector<float>& v, std::initializer_list<double> attesi, double tol = 1e-3)
{
    ASSERT_EQ(v.size(), attesi.size());
    std::size_t i = 0;
    for (double a : attesi)
        EXPECT_NEAR(v[i++], a, tol) << "elemento " << i;
}

// The nodes of the chain of pieces that starts at node `da` of a storey
// with member `asta`, walking through the nodes two pieces share.
std::vector<TPoint3DS> CatenaQ(const TInputMovra& m, int piano, int asta, int da)
{
    std::vector<TPoint3DS> p;
    int nodo = da, corrente = asta;
    for (;;) {
        const auto n = m.GestioneNodi.getNodo(piano, nodo);
        p.push_back({n.X, n.Y, n.Z});
        const auto a = m.GestioneAste.getAsta1(piano, corrente);
        nodo = a.Filo1 == nodo ? a.Filo2 : a.Filo1;
        if (m.GestioneNodi.getNodo(piano, nodo).Tipo == 0) {
            const auto f = m.GestioneNodi.getNodo(piano, nodo);
            p.push_back({f.X, f.Y, f.Z});
            return p;
        }
        int prossimo = 0;
        for (const auto& pn : m.getAsteNodo(piano, nodo))
            if (pn.Num != corrente)
                prossimo = pn.Num;
        if (prossimo == 0 || p.size() > 100)
            return p;
        corrente = prossimo;
    }
}

constexpr int TraveQ12 = 10; // beam 1-2 of a storey, after its 9 columns
constexpr int AsteEsempioQ = 75;

} // namespace

TEST(QuoteArchiMod3D, AltezzeDeiPilastriLungoLaRetta)
{
    auto m = EsempioQ();
    TStatoMod3D s;
    s.Apri(*m);
    PremiQ(s, TB_AllineaQuote, TB_Introduci);
    std::string msg;
    EXPECT_FALSE(Panel3D1Input(s, {CodiceNodoQ(*m, 1, 1), CodiceNodoQ(*m, 1, 2), CodiceNodoQ(*m, 1, 6)}, msg));
    EXPECT_EQ(msg, "");
    EXPECT_EQ(s.FrameMostrato, "FrameAllineaQuote");
    EXPECT_EQ(s.TitoloFrameMostrato(), "Allinea altezza");
    EXPECT_EQ(s.AllineaQuote.numeriFili, (std::vector<int>{1, 2, 6}));
    UgualiQ(s.ValoriAllinea, {320, 320, 320});
    const auto v = CalcolaQuote(*m, s.AllineaQuote, 300, 400);
    UgualiQ(v, {300, 341.580, 400});
    EXPECT_FALSE(m->PuoAnnullare());
    PassiQ(*m, "pilastri", [&](TInputMovra& x) { AssegnaQuote(x, s.AllineaQuote, v); },
           [](const TInputMovra& x) { UgualiQ(AltezzeQ(x, 1, {1, 2, 6, 3}), {320, 320, 320, 320}); },
           [](const TInputMovra& x) {
               UgualiQ(AltezzeQ(x, 1, {1, 2, 6, 3}), {300, 341.580, 400, 320});
               // The nodes at the tops follow (the solver's model is the
               // nodes); the storey-2 columns keep their tops at 640.
               UgualiQ(NodiZQ(x, 1, {1, 2, 6, 3}), {300, 341.580, 400, 320});
               UgualiQ(AltezzeQ(x, 2, {1, 2, 6}), {340, 298.420, 240});
               EXPECT_NEAR(x.Pilastri.getPilastro(2, 2).QuotaIni, 341.580, 1e-3);
               EXPECT_FLOAT_EQ(x.GestioneNodi.getNodo(2, 2).Z, 640);
           });
}

TEST(QuoteArchiMod3D, QuoteDiTestaEQuoteDeiFili)
{
    auto m = EsempioQ();
    TStatoMod3D s;
    s.Apri(*m);
    PremiQ(s, TB_AllineaQuote, TB_Introduci);
    std::string msg;
    // Top levels of storey 2: the columns start at 320 cm.
    s.AllineaQuote.Modo = TModoAllineaQuote::Quota;
    Panel3D1Input(s, {CodiceNodoQ(*m, 2, 4), CodiceNodoQ(*m, 2, 5), CodiceNodoQ(*m, 2, 6)}, msg);
    ASSERT_EQ(msg, "");
    UgualiQ(s.ValoriAllinea, {640, 640, 640});
    const auto d = s.AllineaQuote;
    const auto q = CalcolaQuote(*m, d, 620, 700);
    UgualiQ(q, {620, 660, 700});
    PassiQ(*m, "quote", [&](TInputMovra& x) { AssegnaQuote(x, d, q); },
           [](const TInputMovra& x) { UgualiQ(AltezzeQ(x, 2, {4, 5, 6}), {320, 320, 320}); },
           [&](const TInputMovra& x) {
               UgualiQ(AltezzeQ(x, 2, {4, 5, 6}), {300, 340, 380});
               UgualiQ(ValoriAllineaQuote(x, d), {620, 660, 700});
               UgualiQ(NodiZQ(x, 2, {4, 5, 6}), {620, 660, 700});
               UgualiQ(AltezzeQ(x, 3, {4, 5, 6}), {340, 300, 260});
           });
    // On storey 0 only the fixed lines' levels: the mode chosen gives way.
    s.AllineaQuote.Modo = TModoAllineaQuote::Pilastri;
    Panel3D1Input(s, {CodiceNodoQ(*m, 0, 1), CodiceNodoQ(*m, 0, 2), CodiceNodoQ(*m, 0, 3)}, msg);
    ASSERT_EQ(msg, "");
    const auto f = s.AllineaQuote;
    EXPECT_EQ(ModoEffettivo(f), TModoAllineaQuote::FiliFissi);
    EXPECT_EQ(PrefissoAllineaQuote(ModoEffettivo(f)), "Filo ");
    UgualiQ(s.ValoriAllinea, {0, 0, 0});
    const auto z = CalcolaQuote(*m, f, 0, -50);
    UgualiQ(z, {0, -25, -50});
    auto livelli = [](const TInputMovra& x) {
        return std::vector<float>{x.FiliFissi.getFilo(1).Z, x.FiliFissi.getFilo(2).Z, x.FiliFissi.getFilo(3).Z,
                                  x.FiliFissi.getFilo(4).Z};
    };
    PassiQ(*m, "fili", [&](TInputMovra& x) { AssegnaQuote(x, f, z); },
           [&](const TInputMovra& x) { UgualiQ(livelli(x), {0, 0, 0, 0}); },
           [&](const TInputMovra& x) {
               UgualiQ(livelli(x), {0, -25, -50, 0});
               EXPECT_NEAR(x.FiliFissi.getFilo(2).X, 500, 1e-3); // the plan position stays
               // the feet go down, the storey-1 columns reach them
               UgualiQ(NodiZQ(x, 0, {1, 2, 3, 4}), {0, -25, -50, 0});
               UgualiQ(AltezzeQ(x, 1, {1, 2, 3, 4}), {320, 345, 370, 320});
           });
}

TEST(QuoteArchiMod3D, IlCalcoloVedeLeAltezzeAllineate)
{
    // Two 30x30 C25/30 columns of a 300 cm storey, fixed at their feet;
    // user condition 1 carries loads.
    femprep_prova::TelaioProva t(1, {{0, 0}, {500, 0}});
    auto& m = t.m;
    for (int f : {1, 2}) {
        m.InserisciPilastro(f, 1, t.pil);
        t.Incastra(f);
    }
    m.ModificaDatiGenerali([](TStrutturaDatiGenerali& g) {
        g.Azioni.NumAzioniUtente = 1;
        g.Azioni.Nomi[1] = "Forze";
        g.Azioni.Tipi[1] = 1;
    });
    AssegnaForzeNodo(m, 1, 2, 1, 0, 0, -10000);
    m.SvuotaStoria();
    TDatiAllineaQuote d;
    d.pianoCor = 1;
    d.numeriFili = {1, 2};
    const auto v = CalcolaQuote(m, d, 300, 350);
    UgualiQ(v, {300, 350});
    // The shortening of the loaded column under F L / (E A), and the
    // solver's node at its top.
    auto risolto = [](TInputMovra& x, double& z, double& w) {
        corlin::TSefInput sef;
        corlin::TNodiEstremiMuro bordi;
        femprep::TDatiPianiCalcolo piani;
        corlin::TPlot3DDatiGr plot;
        femprep::TVetPreparaDatiCalcoloErrori errori;
        femprep::PreparaDatiCalcolo(nullptr, false, x, sef, bordi, piani, plot, errori, {});
        for (const auto& e : errori)
            ADD_FAILURE() << femprep::TestoErrorePreparaDatiCalcolo(x, e);
        TTipoIndiceSef k;
        const int testa = x.GestioneNodi.getIndiceSEF(1, 2, k);
        z = sef.Nodi[static_cast<std::size_t>(testa)].Z;
        const auto c = corlin::Calcolazione(sef);
        ASSERT_EQ(c.Esito.Codice, 0) << c.Esito.Dettaglio;
        w = c.Spostamenti[static_cast<std::size_t>(sef.NumAzioni())][static_cast<std::size_t>(testa)][2];
    };
    double z = 0, w = 0;
    risolto(m, z, w);
    EXPECT_DOUBLE_EQ(z, 300);
    EXPECT_NEAR(w, -0.0105901, 1e-7);
    PassiQ(m, "calcolo", [&](TInputMovra& x) { AssegnaQuote(x, d, v); },
           [](const TInputMovra& x) { EXPECT_FLOAT_EQ(x.GestioneNodi.getNodo(1, 2).Z, 300); },
           [](const TInputMovra& x) {
               EXPECT_FLOAT_EQ(x.GestioneNodi.getNodo(1, 2).Z, 350);
               EXPECT_FLOAT_EQ(x.Pilastri.getPilastro(2, 1).Altezza, 350);
           });
    risolto(m, z, w);
    EXPECT_DOUBLE_EQ(z, 350);
    EXPECT_NEAR(w, -0.0123551, 1e-7);
    // A storey made 100 cm higher carries the node with it, its offset kept.
    m.ImpostaPiano(1, "Piano 1", 400);
    EXPECT_FLOAT_EQ(m.GestioneNodi.getNodo(1, 2).Z, 450);
    EXPECT_FLOAT_EQ(m.GestioneNodi.getNodo(1, 1).Z, 400);
    EXPECT_FLOAT_EQ(m.Pilastri.getPilastro(2, 1).QuotaFin, 450);
    EXPECT_FLOAT_EQ(m.Pilastri.getPilastro(2, 1).Altezza, 450);
}

TEST(QuoteArchiMod3D, AllineamentoRifiutatoSenzaModifiche)
{
    auto m = EsempioQ();
    // A node inserted on beam 1-2 of storey 1 (not a fixed line's).
    const auto sp = SpezzaAsta(*m, 1, TraveQ12, {200, 0, 320});
    m->SvuotaStoria();
    TStatoMod3D s;
    s.Apri(*m);
    PremiQ(s, TB_AllineaQuote, TB_Introduci);
    struct Caso {
        std::vector<int32_t> codici;
        const char* messaggio;
    };
    const Caso casi[] = {
        {{CodiceNodoQ(*m, 1, 1)}, "E' necessario selezionare almeno due nodi"},
        {{CodiceNodoQ(*m, 1, 1), CodiceNodoQ(*m, 2, 2)}, "E' necessario selezionare nodi appartenenti allo stessi piano"},
        {{CodiceNodoQ(*m, 1, 1), CodiceNodoQ(*m, 1, sp.NumNodo)}, "E' necessario selezionare nodi generati da fili fissi"},
    };
    for (const auto& c : casi) {
        std::string msg;
        s.AllineaQuote = {};
        EXPECT_FALSE(Panel3D1Input(s, c.codici, msg));
        EXPECT_EQ(msg, c.messaggio);
        EXPECT_TRUE(s.AllineaQuote.numeriFili.empty());
    }
    // The same line at both ends: no straight line to follow.
    TDatiAllineaQuote d;
    d.pianoCor = 1;
    d.numeriFili = {1, 2, 1};
    EXPECT_THROW(CalcolaQuote(*m, d, 300, 400), vantor::EMovra);
    // A negative height or a value per element missing writes nothing.
    d.numeriFili = {1, 2, 3};
    EXPECT_THROW(AssegnaQuote(*m, d, {300, -10, 400}), vantor::EMovra);
    EXPECT_THROW(AssegnaQuote(*m, d, {300, 400}), vantor::EMovra);
    // The storey-2 column on line 2 would be left 640 - 700 cm high.
    EXPECT_THROW(AssegnaQuote(*m, d, {300, 700, 400}), vantor::EMovra);
    d.Modo = TModoAllineaQuote::Quota;
    d.pianoCor = 2;
    EXPECT_THROW(AssegnaQuote(*m, d, {620, 300, 700}), vantor::EMovra); // below the base at 320
    EXPECT_FALSE(m->PuoAnnullare());
    UgualiQ(AltezzeQ(*m, 1, {1, 2, 3}), {320, 320, 320});
    UgualiQ(AltezzeQ(*m, 2, {1, 2, 3}), {320, 320, 320});
}

TEST(QuoteArchiMod3D, SpezzaInArcoPerIlPuntoDato)
{
    auto m = EsempioQ();
    TStatoMod3D s;
    s.Apri(*m);
    PremiQ(s, TB_Nodi, TB_SpezzaAstaMultiplo);
    auto& v = s.FrameAste;
    v.Arco = true;
    v.ArcoDaIniziale = true;
    v.DeltaX = 250;
    v.DeltaZ = 100;
    v.PerNumero = true;
    v.NTratti = 4;
    const auto arco = ArcoAsta({0, 0, 320}, {500, 0, 320}, true, 250, 100);
    EXPECT_NEAR(arco.R, 362.5, 1e-3);
    EXPECT_NEAR(arco.Ch, -262.5, 1e-3);
    EXPECT_NEAR(arco.Lunghezza(), 551.734, 1e-3);
    PassiQ(*m, "arco",
           [&](TInputMovra&) { EXPECT_TRUE(Panel3D1Selezione(s, CodiceAstaQ(*m, 1, TraveQ12), {})); },
           [](const TInputMovra& x) {
               EXPECT_EQ(x.GestioneAste.getNumElemsGlob(), AsteEsempioQ);
               EXPECT_EQ(CatenaQ(x, 1, TraveQ12, 1).size(), 2u);
           },
           [](const TInputMovra& x) {
               EXPECT_EQ(x.GestioneAste.getNumElemsGlob(), AsteEsempioQ + 3);
               const auto p = CatenaQ(x, 1, TraveQ12, 1);
               ASSERT_EQ(p.size(), 5u);
               const double attesi[5][2] = {{0, 320}, {115.3709, 394.0728}, {250, 420}, {384.6291, 394.0728}, {500, 320}};
               for (int i = 0; i < 5; ++i) {
                   EXPECT_NEAR(p[i].X, attesi[i][0], 0.01) << i;
                   EXPECT_NEAR(p[i].Y, 0, 1e-3) << i;
                   EXPECT_NEAR(p[i].Z, attesi[i][1], 0.01) << i;
               }
               for (int i = 0; i < 4; ++i)
                   EXPECT_NEAR(std::hypot(p[i + 1].X - p[i].X, p[i + 1].Z - p[i].Z), 137.1030, 0.01) << i;
           });
    // With a longest part of 100 cm the parts are counted along the arc.
    v.PerNumero = false;
    v.Passo = 100;
    EXPECT_EQ(PartiSpezzamento(arco.Lunghezza(), v), 6);
    ASSERT_TRUE(Panel3D1Selezione(s, CodiceAstaQ(*m, 2, TraveQ12), {}));
    EXPECT_EQ(CatenaQ(*m, 2, TraveQ12, 1).size(), 7u);
}

TEST(QuoteArchiMod3D, ArcoDalNodoFinaleVersoIlBasso)
{
    auto m = EsempioQ();
    const auto arco = ArcoAsta({0, 0, 320}, {500, 0, 320}, false, 100, -80);
    EXPECT_NEAR(arco.Ch, 210, 1e-3);
    PassiQ(*m, "arco_finale", [&](TInputMovra& x) { SpezzaAstaInArco(x, 1, TraveQ12, 3, false, 100, -80); },
           [](const TInputMovra& x) { EXPECT_EQ(x.GestioneAste.getNumElemsGlob(), AsteEsempioQ); },
           [](const TInputMovra& x) {
               const auto p = CatenaQ(x, 1, TraveQ12, 1);
               ASSERT_EQ(p.size(), 4u);
               EXPECT_NEAR(p[1].X, 156.4148, 0.01);
               EXPECT_NEAR(p[1].Z, 217.2032, 0.01);
               EXPECT_NEAR(p[2].X, 343.5852, 0.01);
               EXPECT_NEAR(p[2].Z, 217.2032, 0.01);
           });
}

TEST(QuoteArchiMod3D, ArcoRifiutatoSenzaModifiche)
{
    auto m = EsempioQ();
    struct Caso {
        int piano;
        double dx, dz;
    };
    // a point beyond the member, a point on it, an arch rising above the top storey
    for (const Caso& c : {Caso{1, 500, 100}, Caso{1, 250, 0}, Caso{3, 250, 100}}) {
        EXPECT_THROW(SpezzaAstaInArco(*m, c.piano, TraveQ12, 4, true, c.dx, c.dz), vantor::EMovra) << c.piano;
        EXPECT_EQ(m->GestioneAste.getNumElemsGlob(), AsteEsempioQ);
        EXPECT_FALSE(m->PuoAnnullare());
        EXPECT_FALSE(m->GruppoAperto());
    }
}

TEST(QuoteArchiMod3D, EsempioAllineatoPreparatoPerIlCalcolo)
{
    // The framed example with the storey-1 columns on lines 1, 2, 6 at 300,
    // 341.58 and 400 cm: the preparation takes it and its solver nodes stand
    // at the columns' tops.
    auto m = EsempioQ();
    TDatiAllineaQuote d;
    d.pianoCor = 1;
    d.numeriFili = {1, 2, 6};
    AssegnaQuote(*m, d, CalcolaQuote(*m, d, 300, 400));
    corlin::TSefInput sef;
    corlin::TNodiEstremiMuro bordi;
    femprep::TDatiPianiCalcolo piani;
    corlin::TPlot3DDatiGr plot;
    femprep::TVetPreparaDatiCalcoloErrori errori;
    femprep::PreparaDatiCalcolo(nullptr, false, *m, sef, bordi, piani, plot, errori, {});
    for (const auto& e : errori)
        ADD_FAILURE() << femprep::TestoErrorePreparaDatiCalcolo(*m, e);
    const double attesi[3] = {300, 341.580, 400};
    const int fili[3] = {1, 2, 6};
    for (int i = 0; i < 3; ++i) {
        TTipoIndiceSef k;
        const int n = m->GestioneNodi.getIndiceSEF(1, fili[i], k);
        ASSERT_GT(n, 0);
        ASSERT_EQ(k, TTipoIndiceSef::Nodo);
        EXPECT_NEAR(sef.Nodi[static_cast<std::size_t>(n)].Z, attesi[i], 1e-3) << fili[i];
    }
}

TEST(QuoteArchiMod3D, ColonnaAlzataOltreLUltimoPianoSiSpezza)
{
    // The storey-3 column on line 2 raised to a 1000 cm top (40 above the
    // top level 960): a node at 980 on it lies inside the model.
    auto m = EsempioQ();
    TDatiAllineaQuote d;
    d.pianoCor = 3;
    d.Modo = TModoAllineaQuote::Quota;
    d.numeriFili = {1, 2};
    AssegnaQuote(*m, d, {960, 1000});
    EXPECT_FLOAT_EQ(m->GestioneNodi.getNodo(3, 2).Z, 1000);
    EXPECT_EQ(PianoDelNodo(*m, 980), 3);
    const auto sp = SpezzaAsta(*m, 3, m->Pilastri.getPilastro(2, 3).NumAsta, {500, 0, 980});
    EXPECT_FLOAT_EQ(m->GestioneNodi.getNodo(sp.PianoNodo, sp.NumNodo).Z, 980);
    // Above every node: still outside.
    EXPECT_THROW(PianoDelNodo(*m, 1001), vantor::EMovra);
}

// A raft on storey 0 over lines 1, 2, 5, 4 of the framed example: the
// fixed-line levels of its corners, aligned, either keep it on a plane (the
// raft is drawn there, and the calculation meshes it there) or are refused
// with the raft named and nothing written, as the calculation would refuse
// it. Residuals of the plane of least squares in quote_archi_mod3d.py.
TEST(QuoteArchiMod3D, PlateaSeguitaOAllineamentoRifiutato)
{
    struct Caso {
        std::vector<int> fili;
        std::vector<float> quote;
        std::vector<double> chiesti; // heights asked of vertices 1, 2, 5, 4
        double scarto;               // their largest distance from the plane of least squares
        bool accettato;
    };
    const Caso casi[] = {
        {{2, 3}, {-3, 0}, {0, -3, 0, 0}, 0.75, true},
        {{2, 3}, {-5, 0}, {0, -5, 0, 0}, 1.25, false},
        {{1, 2}, {-30, -30}, {-30, -30, 0, 0}, 0, true}, // tilted about X
        {{1, 2, 5, 4}, {-30, -30, -30, -30}, {-30, -30, -30, -30}, 0, true},
        {{1, 5}, {-30, -30}, {-30, 0, -30, 0}, 15, false}, // across the diagonal
    };
    for (const auto& c : casi) {
        vantor::TVetPoint3DS p;
        const float pianta[4][2] = {{0, 0}, {500, 0}, {500, 450}, {0, 450}};
        for (std::size_t k = 0; k < 4; ++k)
            p.push_back({pianta[k][0], pianta[k][1], static_cast<float>(c.chiesti[k])});
        EXPECT_TRUE(PuntiComplanari(p, c.scarto + 1e-3));
        if (c.scarto > 0)
            EXPECT_FALSE(PuntiComplanari(p, c.scarto - 1e-3));
    }
    for (const auto& c : casi) {
        SCOPED_TRACE(::testing::PrintToString(c.fili) + " " + ::testing::PrintToString(c.quote));
        auto m = EsempioQ();
        const int n = m->InserisciSolaio(m->SolaiPlatee, {1, 2, 5, 4}, 0, 0);
        auto sl = m->SolaiPlatee.getMaglia(n, 0);
        sl.Spessore = 50;
        sl.NumMateriale = 1;
        m->SolaiPlatee.Sostituisci(0, n, sl, 0, true);
        m->SvuotaStoria();
        TDatiAllineaQuote d;
        d.pianoCor = 0;
        d.numeriFili = c.fili;
        if (c.accettato) {
            AssegnaQuote(*m, d, c.quote);
        } else {
            try {
                AssegnaQuote(*m, d, c.quote);
                ADD_FAILURE() << "accettato";
            } catch (const vantor::EMovra& e) {
                EXPECT_EQ(std::string(e.what()),
                          "La platea 1 del piano 0 (fili 1-2-5-4) non giacerebbe più su un piano: il calcolo non "
                          "potrebbe generarne la mesh. Dare ai suoi vertici quote che stiano su un piano");
            }
            EXPECT_FALSE(m->PuoAnnullare());
            UgualiQ(NodiZQ(*m, 0, {1, 2, 3, 4, 5}), {0, 0, 0, 0, 0});
        }
        // The raft where the editor draws it.
        TStatoMod3D s;
        s.Apri(*m);
        const auto scena = Panel3D1Paint(*m, s, false);
        const int32_t codice = codificaIdRef(m->SolaiPlatee.getIdGlobale(0, n), EM_Platea);
        int facce = 0;
        for (const auto& o : scena.Oggetti)
            if (o.Codice == codice && o.Forma == corlin::TFormaOggettoPanel3D::Faccia) {
                ++facce;
                ASSERT_EQ(o.P.size(), 4u);
                for (std::size_t k = 0; k < 4; ++k)
                    EXPECT_NEAR(o.P[k][2], c.accettato ? c.chiesti[k] : 0.0, 1e-4) << "vertice " << k;
            }
        EXPECT_EQ(facce, 1);
        // What the calculation says of the same geometry, the editor left
        // aside: the refused ones are refused there too.
        if (!c.accettato)
            for (std::size_t k = 0; k < c.fili.size(); ++k) {
                const auto nd = m->GestioneNodi.getNodo(0, c.fili[k]);
                m->GestioneNodi.setCoordinate(0, c.fili[k], nd.X, nd.Y, c.quote[k]);
            }
        corlin::TSefInput sef;
        corlin::TNodiEstremiMuro bordi;
        femprep::TDatiPianiCalcolo piani;
        corlin::TPlot3DDatiGr plot;
        femprep::TVetPreparaDatiCalcoloErrori errori;
        femprep::PreparaDatiCalcolo(nullptr, false, *m, sef, bordi, piani, plot, errori, {});
        int fuoriPiano = 0;
        for (const auto& e : errori)
            fuoriPiano += e.tipo == femprep::TE_PlateaNonSuPiano;
        EXPECT_EQ(fuoriPiano, c.accettato ? 0 : 1);
        if (!c.accettato)
            continue;
        // The raft meshed on its raised corners: every inner node of its
        // plate elements on the plane of least squares through them, z = a x
        // + b y + c (quote_archi_mod3d.py); its four corners are the model's
        // nodes, at their own heights.
        const double pianoMesh[3][3] = {{-0.003, 0.00333333333, -0.75}, {0, 0.0666666667, -30}, {0, 0, -30}};
        const double* q = pianoMesh[c.quote.size() == 4 ? 2 : c.quote[0] == -30 ? 1 : 0];
        std::size_t nodi = 0;
        for (std::size_t k = 1; k < sef.Piastre.size(); ++k) {
            const auto& pl = sef.Piastre[k];
            if (pl.Tipo != 2)
                continue;
            for (std::size_t e = 1; e < pl.Elementi.size(); ++e)
                for (int v = 0; v < pl.Elementi[e].NumVertici(); ++v) {
                    const auto& n = sef.Nodi[static_cast<std::size_t>(pl.Elementi[e].Nodi[static_cast<std::size_t>(v)])];
                    ++nodi;
                    const bool x0 = std::abs(n.X) < 1e-3, x1 = std::abs(n.X - 500) < 1e-3;
                    const bool y0 = std::abs(n.Y) < 1e-3, y1 = std::abs(n.Y - 450) < 1e-3;
                    if ((x0 || x1) && (y0 || y1))
                        EXPECT_NEAR(n.Z, c.chiesti[y0 ? (x0 ? 0 : 1) : (x1 ? 2 : 3)], 1e-3) << n.X << " " << n.Y;
                    else
                        EXPECT_NEAR(n.Z, q[0] * n.X + q[1] * n.Y + q[2], 1e-3) << n.X << " " << n.Y;
                }
        }
        EXPECT_GT(nodi, 4u);
    }
}

// A floor slab of storey 1 follows its columns' aligned tops in the
// picture (the calculation spreads a floor's load over its beams, whatever
// the heights of its corners: floors are not refused).
TEST(QuoteArchiMod3D, SolaioDisegnatoSulleTesteAllineate)
{
    auto m = EsempioQ();
    TDatiAllineaQuote d;
    d.pianoCor = 1;
    d.numeriFili = {1, 2, 6};
    AssegnaQuote(*m, d, CalcolaQuote(*m, d, 300, 400));
    TStatoMod3D s;
    s.Apri(*m);
    const auto scena = Panel3D1Paint(*m, s, false);
    const int n = m->SolaiMaglie.getNumMagliaFF(1, 2, 1, 0) ? m->SolaiMaglie.getNumMagliaFF(1, 2, 1, 0)
                                                            : m->SolaiMaglie.getNumMagliaFF(1, 2, 1, 1);
    ASSERT_GT(n, 0);
    const auto sl = m->SolaiMaglie.getMaglia(n, 1);
    const int32_t codice = codificaIdRef(m->SolaiMaglie.getIdGlobale(1, n), EM_SolaioMaglia);
    int facce = 0;
    for (const auto& o : scena.Oggetti)
        if (o.Codice == codice && o.Forma == corlin::TFormaOggettoPanel3D::Faccia) {
            ++facce;
            ASSERT_EQ(o.P.size(), static_cast<std::size_t>(sl.NumVertici));
            for (int i = 1; i <= sl.NumVertici; ++i) {
                const int f = sl.Vertici[i];
                const double z = f == 1 ? 300 : f == 2 ? 341.580 : 320;
                EXPECT_NEAR(o.P[static_cast<std::size_t>(i - 1)][2], z, 1e-3) << "filo " << f;
            }
        }
    EXPECT_EQ(facce, 1);
}
